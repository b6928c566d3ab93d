#pragma once
// "Report Generator Pick Test": a modeless list of the saved tests (".cvf" files) of one folder. "Load"
// applies the chosen file's layout and test; the folder is kept in the settings store.
#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;

/// What picking a test does; each may stay empty.
struct TPickTestHooks {
    /// A file is about to replace the test now loaded; false keeps the test and loads nothing.
    std::function<bool()> BeforeLoad;
    std::function<bool(const QString& path)> LoadLayoutFile;
    std::function<bool(const QString& path)> LoadReportSettings;
    /// The file was loaded: the report generator names its next scan after it.
    std::function<void(const QString& path, int index)> Picked;
    /// The dialog closed: locks taken for it are released.
    std::function<void()> Closed;
};

class TRepGenPickTest : public QDialog
{
    Q_OBJECT
public:
    /// \a language widens the dialog for French (1), German (2) and Italian (3).
    TRepGenPickTest(TPickTestHooks hooks, int language, QWidget* parent = nullptr);
    ~TRepGenPickTest() override;

    /// The folder listed now.
    [[nodiscard]] QString Folder() const { return m_folder; }
    [[nodiscard]] QListWidget* TestList() const { return m_list; }
    /// "Load": the selected test; nothing when none is selected or its file has gone.
    void LoadClick();
    /// "Select Directory".
    void SelectDirectoryClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();

    TPickTestHooks m_hooks;
    QString m_folder;
    QListWidget* m_list = nullptr;
    QLabel* m_status = nullptr;
    QAction* m_load = nullptr;
    bool m_closedOnce = false;
};

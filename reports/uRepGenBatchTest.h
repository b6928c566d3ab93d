#pragma once
// "Report Generator Batch Test Setup": the list of saved tests a batch test runs in order, kept in batch
// test files (".btf", uBatchTestFile). The list is the report generator's batch record; the dialog copies it
// in at creation and back on "Load Test" and "Save Test".
#include "reports/uRepGenModel.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;

class TRepGenBatchTestSetup : public QDialog
{
    Q_OBJECT
public:
    /// \a openTest loads a listed test and shows its set-up (double click); false when it could not.
    TRepGenBatchTestSetup(TBatchTest& batch, std::function<void(const QString& path)> openTest,
                          QWidget* parent = nullptr);

    /// Loads a ".btf" file the user picks (or the default list); false when nothing was loaded.
    bool LoadBatchFile(bool fromDefault);
    /// Saves the list to a file the user names (or as the default list); false when nothing was written.
    bool SaveBatchFile(bool toDefault);
    /// Asks for a file with \a filter when \a fileName is empty; true when the file holds \a line. A chosen
    /// file without it is told.
    bool FileHasLine(const QString& filter, const QString& line, QString& fileName);

    // Toolbar items.
    void LoadClick();
    void SaveClick();
    void AddClick();
    void RemoveClick();
    void MoveClick(int direction); ///< -1 up, +1 down
    void RemoveAllClick();

    [[nodiscard]] bool Modified() const { return m_modified; }
    [[nodiscard]] QListWidget* List() const { return m_list; }
    [[nodiscard]] QString BatchName() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edited();
    void showEntries(const QString& name, const QStringList& entries);
    [[nodiscard]] QStringList entries() const;

    TBatchTest& m_batch;
    std::function<void(const QString&)> m_openTest;
    QListWidget* m_list = nullptr;
    QLabel* m_name = nullptr;
    bool m_modified = false;
};

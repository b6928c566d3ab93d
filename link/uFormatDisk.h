#pragma once
// The "Format Disk" window: lists the memory cards that may be formatted, asks before formatting the one
// clicked, shows the progress while mkfs.fat runs, and tells how it ended. The work is TCardFormatter's.
#include "uCardFormat.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

class TFormatDisk : public QDialog
{
    Q_OBJECT
public:
    /// \a language 0 English, 1 French, 2 German, 3 Italian (the window is wider for the longer texts).
    TFormatDisk(ICardSystem& system, const QString& dataFolder, int language, QWidget* parent = nullptr);

    /// Lists the cards and runs the window modally.
    void FormatSelected();
    /// Fills the list with the cards; false when the system did not describe its devices (the user was told).
    bool ListDrives();
    /// Formats the selected card after asking; nothing without a selection.
    void ListBox1Click();
    /// A format runs.
    [[nodiscard]] bool Formatting() const { return m_formatting; }
    /// The cards shown, in list order.
    [[nodiscard]] const QList<TCardEntry>& Cards() const { return m_cards; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildWindow(int language);
    void showProgressPage(bool progress);
    void attemptStarted(const QString& clusterText);
    void report(const TFormatResult& result);
    void message(const QString& text, bool warning);

    TCardFormatter m_formatter;
    QList<TCardEntry> m_cards;
    bool m_formatting = false;
    bool m_cancelRequested = false;

    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* NoCard_Label = nullptr; ///< shown instead of an empty list
    QListWidget* ListBox1 = nullptr;
    QPushButton* m_close = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* m_cancel = nullptr;
    QTimer* Timer1 = nullptr;
};

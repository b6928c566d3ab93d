#pragma once
// The summary window: with the file source the load report of run slot 0, with the logger as source the
// logger's settings, modules, the software versions and the computer in four coloured sections (three for
// model 8), which can be printed or mailed. Every way of closing it brings back the windows the logger read
// hid; it frees itself on close.
#include "uLoggerSummary.h"

#include "platform/PlotModule.h"

#include <QWidget>

#include <vector>

class QAction;
class QTextEdit;
class QToolBox;
class TGlobalVariables;
class TMain;

class TZAVOSummaryForm : public QWidget
{
    Q_OBJECT
public:
    TZAVOSummaryForm(TGlobalVariables& globals, TMain& main);

    /// Shows slot 0's load report, or closes the window when slot 0 holds no file.
    void ShowFileSummary();
    /// Reads the logger through the set-up service (mode 1) and shows its summary; an aborted or failed read
    /// shows nothing.
    void ShowLoggerSummary();
    /// Fills the sections from the logger record and settings and shows the window.
    void FillLoggerSummary(const TZAVOSummarySettings& settings);

    void Email_ItemClick();
    void Print_ItemClick();
    void Close_ItemClick() { close(); }

    /// The sections shown (empty in file mode).
    [[nodiscard]] const std::vector<TSummarySection>& Sections() const { return m_sections; }
    [[nodiscard]] QString Text() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restoreHiddenWindows();
    /// The file summary's width: its widest line of the load report on one line, within the screen.
    [[nodiscard]] int fileSummaryWidth() const;

    TGlobalVariables& m_globals;
    TMain& m_main;
    QTextEdit* m_richEdit1 = nullptr;
    QWidget* m_panel1 = nullptr;
    QToolBox* m_sections1 = nullptr;
    QAction* m_email = nullptr;
    bool m_loggerMode = false;
    bool m_windowsHidden = false;
    std::vector<TSummarySection> m_sections;
};

/// The open summary window, nullptr while it is closed.
[[nodiscard]] TZAVOSummaryForm* ZAVOSummaryForm();
/// The Summary item's work: the file summary with the file source, the logger summary with the real-time
/// source.
void OpenSummary(TMain& main);
/// OpenSummary, as the graph module offers it to the rest of the program (the window prints).
extern "C" ZAVO_PLOT_EXPORT void zavoOpenSummary(TMain& main);

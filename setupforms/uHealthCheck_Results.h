#pragma once
// The health check's report window: the report's lines, "email" (a new message in the user's mail
// program), "Print" and "Close". One exists at a time.
#include <QDialog>
#include <QStringList>
#include <QUrl>

#include "platform/PlotModule.h"

class QAction;
class QTextEdit;

class TResults_Form : public QDialog
{
    Q_OBJECT
public:
    /// The support address the "email" item writes to.
    static constexpr char SupportAddress[] = "support@corvantis.example";

    /// edition3 hides "email".
    explicit TResults_Form(bool edition3, QWidget* parent = nullptr);
    ~TResults_Form() override;

    /// Virtual: the window prints, so it is the graph module's, reached through the object.
    virtual void SetLines(const QStringList& lines);
    [[nodiscard]] QStringList Lines() const;
    [[nodiscard]] QTextEdit* Memo1() const { return m_memo; }
    [[nodiscard]] QAction* EmailItem() const { return m_email; }
    [[nodiscard]] QAction* PrintItem() const { return m_print; }
    [[nodiscard]] QAction* CloseItem() const { return m_close; }

    /// The "mailto:" link of the report: each line percent-encoded and ended by a line break.
    [[nodiscard]] QUrl EmailUrl() const;
    /// "email": the report as the body of a new message; false when no mail program took it.
    bool Email();
    /// "Print": the print dialog, then the report as "ZAVO Test Report"; false when cancelled.
    bool Print();

private:
    QTextEdit* m_memo = nullptr;
    QAction* m_email = nullptr;
    QAction* m_print = nullptr;
    QAction* m_close = nullptr;
};

/// The report window when one exists; nullptr otherwise.
[[nodiscard]] TResults_Form* ResultsForm();
/// The report window, made with \a edition3 and \a parent when none exists (the graph module's entry point).
extern "C" ZAVO_PLOT_EXPORT TResults_Form* zavoHealthCheckResults(bool edition3, QWidget* parent);

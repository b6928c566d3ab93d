#pragma once
// The window that shows the load report of the last file loaded, with Print and Close.
#include <QStringList>
#include <QWidget>

#include "platform/PlotModule.h"

class QAction;
class QPlainTextEdit;

class TLoadReport_Form : public QWidget {
    Q_OBJECT
public:
    explicit TLoadReport_Form(QWidget* parent = nullptr);

    /// Shows \a report (one text line per entry) and raises the window. Virtual: the window prints, so it is
    /// the graph module's, reached through the object.
    virtual void ShowReport(const QStringList& report);
    /// The text shown.
    QString Text() const;
    /// Prints the report with the window's caption as the document title.
    void PrintLoad_ItemClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitWidthToLines(const QStringList& report);

    QPlainTextEdit* m_text = nullptr;
    QAction* m_print = nullptr;
    QAction* m_close = nullptr;
};

/// Makes the load report window (the graph module's).
extern "C" ZAVO_PLOT_EXPORT TLoadReport_Form* zavoMakeLoadReportForm(QWidget* parent);

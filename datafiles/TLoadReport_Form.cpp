#include "TLoadReport_Form.h"

#include "core/uWindowPositions.h"
#include "platform/Translations.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TLoadReport_Form::TLoadReport_Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TZAV_File_Routines"));
    setWindowTitle(Translations::tr("IDS_INFORMATION"));
    resize(458, 380);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QToolBar(this);
    QAction* summary = toolbar->addAction(Translations::tr("IDS_FILESUMMARY"));
    summary->setEnabled(false);
    m_print = toolbar->addAction(Translations::tr("IDS_PRINTREPORT"));
    m_print->setObjectName(QStringLiteral("PrintLoad_Item"));
    m_close = toolbar->addAction(Translations::tr("IDS_CLOSEREPORT"));
    m_close->setObjectName(QStringLiteral("CloseLoad_Item"));
    layout->addWidget(toolbar);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("RichEdit1"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The report lines its columns up with blanks.
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(m_text);
    connect(m_print, &QAction::triggered, this, &TLoadReport_Form::PrintLoad_ItemClick);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

void TLoadReport_Form::ShowReport(const QStringList& report)
{
    setWindowTitle(Translations::tr("IDS_INFORMATION"));
    m_text->setPlainText(report.join(QLatin1Char('\n')));
    fitWidthToLines(report);
    if (!isVisible()) CentreWindowFrameOnScreen(*this, parentWidget());
    show();
    raise();
    activateWindow();
}

void TLoadReport_Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Given the focus as the graph it reports on opens, the report stays in front: the graph's windows come
    // forward as they are activated, which the window system may tell after this window's own raise.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        raise();
}

void TLoadReport_Form::fitWidthToLines(const QStringList& report)
{
    // The labels' length depends on the language ("Fr\u00e9quence d'\u00e9chantillonnage" is twice "Sample
    // Rate"): the window widens to the longest line, within the screen, so no value is cut off.
    const QFontMetrics metrics(m_text->font());
    int longest = 0;
    for (const QString& line : report)
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int chrome = width() - m_text->viewport()->width() + 2 * int(m_text->document()->documentMargin()) +
                       m_text->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
    int wanted = longest + chrome;
    if (const QScreen* display = screen())
        wanted = std::min(wanted, display->availableGeometry().width());
    if (wanted > width())
        resize(wanted, height());
}

QString TLoadReport_Form::Text() const { return m_text->toPlainText(); }

void TLoadReport_Form::PrintLoad_ItemClick()
{
    QPrinter printer;
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setDefaultFont(m_text->font());
    document.setPlainText(m_text->toPlainText());
    document.print(&printer);
}

TLoadReport_Form* zavoMakeLoadReportForm(QWidget* parent)
{
    return new TLoadReport_Form(parent);
}

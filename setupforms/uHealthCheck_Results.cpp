/*
 * Shows the health check's report as plain text in a single window that can mail or print it.
 * zavoHealthCheckResults hands out the existing window or makes one, but leaves filling and
 * showing it to the caller. Email and Print both take the report from the text box, so they send
 * what is on display. Closing deletes the window, and a later request makes a new one.
 */
#include "uHealthCheck_Results.h"

#include "platform/Printing.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <QAction>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// A QPointer turns null by itself when the window is destroyed, so the destructor has nothing to
// reset.
QPointer<TResults_Form> current;
constexpr int Width = 282;
constexpr int Height = 559;
} // namespace

TResults_Form* ResultsForm()
{
    return current.data();
}

TResults_Form::TResults_Form(bool edition3, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Results_Form"));
    setWindowTitle(QStringLiteral("Results_Form"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Width, Height);
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_email = tools->addAction(Translations::tr("IDS_RESULTS_EMAIL"));
    m_email->setObjectName(QStringLiteral("TBItem3"));
    m_email->setVisible(!edition3);
    m_print = tools->addAction(Translations::tr("IDS_RESULTS_PRINT"));
    m_print->setObjectName(QStringLiteral("TBItem2"));
    m_close = tools->addAction(Translations::tr("IDS_RESULTS_CLOSE"));
    m_close->setObjectName(QStringLiteral("TBItem1"));
    layout->addWidget(tools);
    m_memo = new QTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    layout->addWidget(m_memo, 1);
    connect(m_email, &QAction::triggered, this, [this] { (void)Email(); });
    connect(m_print, &QAction::triggered, this, [this] { (void)Print(); });
    connect(m_close, &QAction::triggered, this, &QDialog::close);
    current = this;
}

TResults_Form::~TResults_Form() = default;

void TResults_Form::SetLines(const QStringList& lines)
{
    // Set as plain text, so "<" or "&" in a line appears as it is instead of being read as HTML.
    m_memo->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TResults_Form::Lines() const
{
    // An empty box gives a list with one empty line, not an empty list.
    return m_memo->toPlainText().split(QLatin1Char('\n'));
}

QUrl TResults_Form::EmailUrl() const
{
    // Each line is percent-encoded, so '&', '#' or '?' in a line cannot cut the message short.
    QStringList lines = Lines();
    lines.append(QString()); // every line ends with a line break
    return Shell::mailtoUrl(QLatin1String(SupportAddress), QStringLiteral("ZAVO Test Results"), lines);
}

bool TResults_Form::Email()
{
    return Shell::openUrl(EmailUrl());
}

bool TResults_Form::Print()
{
    QPrinter printer;
    if (!Printing::choose(printer, this, true))
        return false;
    printer.setDocName(QStringLiteral("ZAVO Test Report"));
    m_memo->document()->print(&printer);
    return true;
}

TResults_Form* zavoHealthCheckResults(bool edition3, QWidget* parent)
{
    TResults_Form* results = ResultsForm();
    // An existing window keeps the edition3 and parent it was made with; the arguments are then
    // ignored.
    return results != nullptr ? results : new TResults_Form(edition3, parent);
}

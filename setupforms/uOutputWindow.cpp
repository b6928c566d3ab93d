/*
 * Provides the common frame of the output configuration windows and their test windows, and passes
 * the screen from one window to the next. A window that is shown hides the one it was opened from
 * and remembers its place; closing brings that one back. Closing a configuration window first
 * closes the test windows it owns, and closing a test window ends its test, so the logger
 * conversation takes place while both objects still exist. Derived classes fill the body or test
 * layout and supply the actions behind Apply, Test and Continue.
 */
#include "uOutputWindow.h"

#include "core/uWindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{

const QString RedStyle = QStringLiteral("background-color: #ff0000;");

} // namespace

// The sequences are built from m_context because the context parameter has already been moved
// from. This relies on m_context being declared before m_sequences.
TOutputWindow::TOutputWindow(TOutputWindowContext context, QWidget* opener, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(std::move(context)),
      m_sequences(m_context.Transfer, m_context.Layer, m_context.GPS, m_context.Info), m_opener(opener)
{
    // The window frees itself when closed, so it must be created with new, and pointers kept
    // elsewhere need to notice its end, as QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    m_sequences.ReloadSettings = m_context.ReloadSettings;
    auto* layout = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("OPConfig_Menu"));
    m_menu = new QMenu(this);
    m_test = m_menu->addAction(Translations::tr("IDS_OPCONFIG_TEST"));
    m_test->setObjectName(QStringLiteral("Test_Item"));
    m_apply = m_menu->addAction(Translations::tr("IDS_OPCONFIG_APPLY"));
    m_apply->setObjectName(QStringLiteral("Apply_Item"));
    m_close = m_menu->addAction(Translations::tr("IDS_OPCONFIG_CLOSE"));
    m_close->setObjectName(QStringLiteral("Close_Item"));
    m_toolbar->addActions(m_menu->actions());
    m_menuShown = static_cast<int>(m_menu->actions().size());
    layout->addWidget(m_toolbar);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);
    m_apply->setEnabled(false);
    connect(m_apply, &QAction::triggered, this, [this] { (void)ApplySettings(); });
    connect(m_test, &QAction::triggered, this, [this] { TestClick(); });
    connect(m_close, &QAction::triggered, this, [this] { CloseClick(); });
}

TOutputWindow::~TOutputWindow() = default;

void TOutputWindow::ShowMenuItems()
{
    const QList<QAction*> items = m_menu->actions();
    // Items are told apart by position alone: with three on the toolbar, a fourth in the menu is
    // added from index 3, and a repeated call adds nothing. New items must therefore be appended
    // to the menu, not inserted.
    for (qsizetype i = m_menuShown; i < items.size(); ++i)
        m_toolbar->addAction(items[i]);
    m_menuShown = static_cast<int>(items.size());
}

void TOutputWindow::TypeText(QLineEdit& edit, const QString& text)
{
    if (edit.text() == text)
        return;
    edit.setText(text);
    // setText does not emit textEdited, so it is emitted here for handlers that listen to typing.
    emit edit.textEdited(text);
}

void TOutputWindow::SetRed(QLineEdit& edit, bool red)
{
    // The property carries the state and the style sheet just shows it. An edit never marked has
    // no such property, which IsRed reads as false.
    edit.setProperty("red", red);
    edit.setStyleSheet(red ? RedStyle : QString());
}

bool TOutputWindow::IsRed(const QLineEdit& edit)
{
    return edit.property("red").toBool();
}

void TOutputWindow::Tell(const QString& text, bool error)
{
    dialogs().message(this, error ? MessageKind::Error : MessageKind::Information, windowTitle(), text,
                      QMessageBox::Ok);
}

void TOutputWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // If this window is shown again while the opener is already hidden, the place saved the first
    // time is kept.
    if (m_opener && !m_opener->isHidden())
        m_openerPlace = HideWindowKeepingPlace(*m_opener);
}

void TOutputWindow::closeEvent(QCloseEvent* event)
{
    // A test window dies with this one: it must leave the output test mode first.
    for (TOutputTestWindow* test : findChildren<TOutputTestWindow*>())
        test->close();
    QWidget::closeEvent(event);
    // m_opener becomes null if the opener was destroyed meanwhile, and there is then nothing to
    // bring back.
    if (m_opener)
        ShowWindowAgain(*m_opener, m_openerPlace);
}

void TOutputWindow::CloseClick()
{
    // An enabled Apply is the sign of unwritten edits; answering No keeps the window open.
    if (m_apply->isEnabled()) {
        const QString text =
            Translations::tr("IDS_OPCONFIG_CHANGED") + QLatin1Char('\n') + Translations::tr("IDS_OPCONFIG_CLOSEANYWAY");
        if (dialogs().message(this, MessageKind::Warning, windowTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
            QMessageBox::No)
            return;
    }
    close();
}

// The parent decides who frees the window, while configWindow is the one hidden and brought back.
// They differ when an owner is given.
TOutputTestWindow::TOutputTestWindow(const QStringList& warning, QWidget* configWindow, QWidget* owner)
    : QWidget(owner != nullptr ? owner : configWindow, Qt::Window), m_configWindow(configWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("OPConfig_Menu"));
    m_continue = toolbar->addAction(Translations::tr("IDS_OPCONFIG_CONTINUE"));
    m_continue->setObjectName(QStringLiteral("Apply_Item"));
    m_closeItem = toolbar->addAction(Translations::tr("IDS_OPCONFIG_TESTCLOSE"));
    m_closeItem->setObjectName(QStringLiteral("TBItem1"));
    layout->addWidget(toolbar);
    m_warningPage = new QWidget(this);
    auto* warningLayout = new QVBoxLayout(m_warningPage);
    auto* memo = new QPlainTextEdit(m_warningPage);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setPlainText(warning.join(QLatin1Char('\n')));
    warningLayout->addWidget(memo);
    layout->addWidget(m_warningPage);
    m_testPage = new QWidget(this);
    m_testLayout = new QVBoxLayout(m_testPage);
    // Hidden explicitly, since showing the window would otherwise show this page along with the
    // warning.
    m_testPage->hide();
    layout->addWidget(m_testPage);
    connect(m_continue, &QAction::triggered, this, [this] { ContinueClick(); });
    connect(m_closeItem, &QAction::triggered, this, &QWidget::close);
}

bool TOutputTestWindow::OnTestPage() const
{
    // isHidden tells whether the page itself was hidden; isVisible would also be false whenever
    // the window is not on screen.
    return !m_testPage->isHidden();
}

void TOutputTestWindow::ShowTestPage()
{
    m_warningPage->hide();
    m_testPage->show();
    m_continue->setText(Translations::tr("IDS_OPCONFIG_APPLY"));
}

void TOutputTestWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_configWindow && !m_configWindow->isHidden())
        m_configPlace = HideWindowKeepingPlace(*m_configWindow);
}

void TOutputTestWindow::closeEvent(QCloseEvent* event)
{
    if (!m_ended) {
        // Set before EndTest, so that another close event arriving while it runs, for instance
        // during a message box, does not end the test twice.
        m_ended = true;
        EndTest();
    }
    QWidget::closeEvent(event);
    if (m_configWindow)
        ShowWindowAgain(*m_configWindow, m_configPlace);
}

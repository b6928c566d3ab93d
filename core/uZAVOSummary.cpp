/*
 * Shows one summary window with two faces: a load report as plain text, or the logger's data as
 * coloured sections. OpenSummary creates the window when none is open and picks the face by the
 * source in use. The logger path reads the set-up first, turns the result into m_sections and
 * builds the visible lists from that. Mailing and printing go back to m_sections rather than to
 * the lists, and m_loggerMode tells them which face is filled. Closing runs through closeEvent,
 * which undoes the hiding done for the read before the window is freed.
 */
#include "uZAVOSummary.h"

#include "uAboutLogic.h"
#include "uGlobal_Variables.h"
#include "uMain.h"
#include "uWindowPositions.h"
#include "platform/Printing.h"
#include "platform/Shell.h"
#include "platform/SystemInfo.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// A QPointer becomes null by itself when the window is deleted, so closing needs no code to reset
// it and the next OpenSummary creates a new one.
QPointer<TZAVOSummaryForm> OpenWindow;

// The file summary's outer size when its lines are short.
constexpr int FileSummaryWidth = 287;
constexpr int FileSummaryHeight = 673;

// Mail bodies are built with this separator and split at it again before they are handed over.
const QString CrLf = QStringLiteral("\r\n");
} // namespace

TZAVOSummaryForm* ZAVOSummaryForm()
{
    return OpenWindow.data();
}

// The window has no parent and deletes itself on close, so create it with new. It keeps references
// to both arguments, which must outlive it. The window flags ask for a title bar without a close
// button, which leaves the toolbar item and Ctrl+F4 as the window's own ways out.
TZAVOSummaryForm::TZAVOSummaryForm(TGlobalVariables& globals, TMain& main)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_globals(globals), m_main(main)
{
    setObjectName(QStringLiteral("ZAVOSummaryForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(globals.Constants.Edition == 3 ? Translations::tr("IDS_TDLBOX_SUMMARAY")
                                                  : Translations::tr("IDS_ZAVO_SUMMARY"));
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("TBToolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A disabled action serves as a caption at the start of the toolbar.
    QAction* title = toolbar->addAction(Translations::tr("IDS_SUMMARY"));
    title->setEnabled(false);
    m_email = toolbar->addAction(Translations::tr("IDS_EMAIL"), this, &TZAVOSummaryForm::Email_ItemClick);
    m_email->setObjectName(QStringLiteral("Email_Item"));
    m_email->setVisible(globals.Constants.Edition != 3);
    QAction* print = toolbar->addAction(Translations::tr("IDS_PRINT"), this, &TZAVOSummaryForm::Print_ItemClick);
    print->setObjectName(QStringLiteral("Print_Item"));
    QAction* closeItem =
        toolbar->addAction(Translations::tr("IDS_CLOSESUMMARY"), this, &TZAVOSummaryForm::Close_ItemClick);
    closeItem->setObjectName(QStringLiteral("Close_Item"));

    m_richEdit1 = new QTextEdit(this);
    m_richEdit1->setObjectName(QStringLiteral("RichEdit1"));
    m_richEdit1->setReadOnly(true);
    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_sections1 = new QToolBox(m_panel1);
    m_sections1->setObjectName(QStringLiteral("SectionListBox2"));
    m_sections1->setToolTip(Translations::tr("IDS_EXPANDSECTION"));
    auto* panelLayout = new QVBoxLayout(m_panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(m_sections1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_richEdit1);
    layout->addWidget(m_panel1);
    m_richEdit1->hide();
    resize(567, 402);
}

QString TZAVOSummaryForm::Text() const
{
    return m_richEdit1->toPlainText();
}

void TZAVOSummaryForm::ShowFileSummary()
{
    QString name;
    // An empty name counts as no file too, even when GetFileName reports success.
    if (!m_globals.FileData.GetFileName(0, name) || name.isEmpty()) {
        close();
        return;
    }
    m_loggerMode = false;
    m_panel1->hide();
    m_richEdit1->show();
    m_richEdit1->setPlainText(m_globals.FileData.LoadReport.join(QLatin1Char('\n')));
    // The size is set before centring, because the position depends on it. A window that is
    // already visible is refilled where it stands.
    resize(fileSummaryWidth(), FileSummaryHeight);
    if (!isVisible()) CentreWindowFrameOnScreen(*this, &m_main);
    show();
    raise();
}

int TZAVOSummaryForm::fileSummaryWidth() const
{
    // As narrow as the report's lines allow, each on one line where the screen is wide enough.
    const QFontMetrics metrics(m_richEdit1->font());
    // Measured in the text box's own font; an empty report leaves 0, so the minimum width applies.
    int widest = 0;
    for (const QString& line : m_globals.FileData.LoadReport)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Space beside the text: the document margin on both sides (rounded up, as it may be
    // fractional), the frame on both sides, and a vertical scroll bar whether or not one is
    // showing.
    const int around = 2 * int(std::ceil(m_richEdit1->document()->documentMargin())) + 2 * m_richEdit1->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_richEdit1) + 2;
    // With 30 pixels around the text, a widest line of 200 stays at the minimum of 287, while one
    // of 400 gives 430. The screen limit comes last, so it wins over both.
    int width = std::max(FileSummaryWidth, widest + around);
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().width());
    return width;
}

// Order matters here: the set-up is read first, and only then does SummarySettings tell whether
// there is anything to show. Both failure exits go through close(), so the clean-up is the same as
// for a normal close.
void TZAVOSummaryForm::ShowLoggerSummary()
{
    ILoggerSetupService* setup = m_main.Services().LoggerSetup;
    if (setup == nullptr) {
        close();
        return;
    }
    // The read hides the report generator, the live windows and the disk-logging window.
    m_windowsHidden = true;
    // The flag above is set before this call, so that closing after an aborted read still brings
    // the windows back.
    setup->ReadSetup(1);
    const std::optional<TZAVOSummarySettings> settings = setup->SummarySettings();
    if (!settings) {
        // Nothing is shown; the hidden windows come back at once.
        close();
        return;
    }
    m_main.LinkNavigator({});
    FillLoggerSummary(*settings);
}

void TZAVOSummaryForm::FillLoggerSummary(const TZAVOSummarySettings& settings)
{
    m_loggerMode = true;
    TSummaryInputs inputs;
    // Without a link service MemoryUsed keeps its initial value from TSummaryInputs.
    inputs.Settings = settings;
    if (ILoggerLinkService* link = m_main.Services().LoggerLink)
        inputs.MemoryUsed = link->MemoryUsed();
    const SystemInfo::MemoryStatus memory = SystemInfo::memoryStatus();
    inputs.TotalMemory = memory.TotalBytes;
    inputs.AvailableMemory = memory.AvailableBytes;
    const QFontMetrics metrics(font());
    // The leading :: is needed, as the member of the same name would hide the free function. The
    // text measurer refers to the local metrics, so it is valid only during this call.
    m_sections = ::FillLoggerSummary(m_globals, inputs,
                                     [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    // Removing an item from a QToolBox does not delete its page, so the page is fetched first and
    // deleted afterwards. Without this a second fill would add its sections behind the old ones.
    while (m_sections1->count() > 0) {
        QWidget* page = m_sections1->widget(0);
        m_sections1->removeItem(0);
        delete page;
    }
    for (const TSummarySection& section : m_sections) {
        auto* list = new QListWidget(m_sections1);
        list->addItems(section.Items);
        list->setStyleSheet(QStringLiteral("background: %1;").arg(section.Colour.name()));
        m_sections1->addItem(list, section.Caption);
    }
    m_sections1->setCurrentIndex(0);
    m_richEdit1->hide();
    m_panel1->show();
    // Sets the size again, since the window may still have the narrow, tall shape of a file
    // summary.
    resize(567, 402);
    if (!isVisible()) CentreWindowFrameOnScreen(*this, &m_main);
    show();
    raise();
}

// A section "Modules" with the single item "A" becomes an empty line, "MODULES :-", "A" and a
// final empty line. A file summary is sent line by line as the text box holds it.
void TZAVOSummaryForm::Email_ItemClick()
{
    QString body;
    QString subject;
    if (m_loggerMode) {
        subject = QStringLiteral("ZAVO Test Results");
        for (const TSummarySection& section : m_sections) {
            body += CrLf + section.Caption.toUpper() + QStringLiteral(" :-") + CrLf;
            for (const QString& item : section.Items)
                body += item + CrLf;
        }
    } else {
        subject = QStringLiteral("ZAVO File Summary");
        for (const QString& line : m_richEdit1->toPlainText().split(QLatin1Char('\n')))
            body += line + CrLf;
    }
    (void)Shell::openMail(AboutLogic::Contacts(0).SupportAddress, subject, body.split(CrLf));
}

void TZAVOSummaryForm::Print_ItemClick()
{
    QPrinter printer;
    printer.setDocName(windowTitle());
    // The choice also depends on the mode; when it returns false, nothing is printed and the text
    // box keeps its content.
    if (!Printing::choose(printer, this, m_loggerMode))
        return;
    QCoreApplication::processEvents();
    // The sections are lists, not a document, so they are written into the hidden text box as
    // text: for each one a blank line, the caption and the items. Text() returns this text
    // afterwards, until the box is filled again.
    if (m_loggerMode) {
        QStringList lines;
        for (const TSummarySection& section : m_sections)
            lines << QString() << section.Caption << section.Items;
        m_richEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    }
    m_richEdit1->document()->print(&printer);
    QCoreApplication::processEvents();
}

void TZAVOSummaryForm::keyPressEvent(QKeyEvent* event)
{
    // Other keys go on to QWidget, so its standard handling still works.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TZAVOSummaryForm::closeEvent(QCloseEvent* event)
{
    restoreHiddenWindows();
    QWidget::closeEvent(event);
}

// Runs on every way out (Close item, Ctrl+F4, an aborted read), so no window stays hidden.
void TZAVOSummaryForm::restoreHiddenWindows()
{
    if (!m_windowsHidden || !m_globals.RealTimeMode)
        return;
    // Cleared before the calls below, so a further close event does not release the windows a
    // second time.
    m_windowsHidden = false;
    m_main.LockReportGeneratorWindows(false, true);
    m_main.LockLiveWindowsEx(false, true);
    m_main.LockDiskLoggingWindow(false, true);
    m_main.LinkToolbarToActiveWindow();
}

void OpenSummary(TMain& main)
{
    // The window's constructor takes a reference, so there must be an object to bind it to.
    if (GlobalVariables == nullptr)
        return;
    if (OpenWindow.isNull())
        OpenWindow = new TZAVOSummaryForm(*GlobalVariables, main);
    // Decided on each call, so an open window can change from one face to the other when the
    // source has changed.
    if (GlobalVariables->RealTimeMode)
        OpenWindow->ShowLoggerSummary();
    else
        OpenWindow->ShowFileSummary();
}

void zavoOpenSummary(TMain& main)
{
    OpenSummary(main);
}

/*
 * Supplies what both test programs do around their own windows: the command-line answers, the
 * start sequence, the splash, the port menu, the manual, and helpers that thin out restyling and
 * chart drawing. AnswerWithoutDisplay and StartTestProgram build the same syntax from title and
 * aboutKey, so both judge a command line alike. CreateComPortMenu only reports a pick through
 * choose; the switching itself is in ChoosePort. For live charts TLiveReplot queues drawings from
 * a timer, and TLiveValueAxis fits the axis from the signal each chart sends just before it draws.
 */
#include "uTestShell.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgramStart.h"
#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <utility>

namespace TestPrograms
{
namespace
{
// Raised by Beep whether or not the platform makes a sound, and read through BeepsSounded.
int g_beeps = 0;

// The two programs take options only: no file argument.
TCommandLineSyntax commandLineSyntax(const QString& title, const char* aboutKey)
{
    return {title, aboutKey, {}, nullptr, nullptr};
}
} // namespace

TTestSplash::TTestSplash(const QString& title, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    setFixedSize(620, 274);
    setStyleSheet(QStringLiteral("background: white; font-size: 28pt;"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // The dialog is the timer's context, so a splash closed by a click and destroyed earlier takes
    // the pending accept with it.
    QTimer::singleShot(5000, this, &QDialog::accept);
}

void TTestSplash::ShowOnce(const QString& title, QWidget* parent)
{
    if (qgetenv("ZAVO_NO_SPLASH") == "1")
        return;
    // exec returns only after a click or the timer has accepted the dialog, so the splash can live
    // on the stack.
    TTestSplash splash(title, parent);
    splash.exec();
}

void TTestSplash::mousePressEvent(QMouseEvent*)
{
    accept();
}

QMenu* CreateComPortMenu(TCOMPort& port, QWidget* parent, std::function<void(const TPortEntry&)> choose)
{
    auto* menu = new QMenu(Translations::tr("IDS_COMPORT"), parent);
    menu->menuAction()->setObjectName(QStringLiteral("COMPort_Menu"));
    // The lambda holds port by reference, so the port object must outlive the menu; choose is
    // copied.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&port, menu, choose] {
        menu->clear();
        auto* group = new QActionGroup(menu);
        for (const TPortEntry& entry : port.RefreshPortMenu()) {
            QAction* item = menu->addAction(entry.DevicePath);
            item->setObjectName(entry.DevicePath);
            item->setCheckable(true);
            // A port that is selected but closed shows no tick, so a tick means an open link.
            item->setChecked(entry.DevicePath == port.SelectedPort() && port.Comm1().isOpen());
            item->setEnabled(entry.Enabled);
            group->addAction(item);
            // The entry is captured by value because the click comes after this loop has ended.
            QObject::connect(item, &QAction::triggered, menu, [entry, choose] { choose(entry); });
        }
    });
    return menu;
}

bool ChoosePort(TCOMPort& port, const TPortEntry& entry, QWidget* parent)
{
    // Another path needs both a successful SelectPort and an open Comm1. The same path is left
    // alone while open, so picking the ticked entry does not interrupt the link; when closed, it
    // is tried again below.
    if (entry.DevicePath != port.SelectedPort())
        return port.SelectPort(entry.DevicePath, entry.Kind, true, false) && port.Comm1().isOpen();
    if (port.Comm1().isOpen())
        return true;
    const SerialOpenResult result = port.OpenSelected();
    if (!result.ok)
        dialogs().message(parent, MessageKind::Warning, QCoreApplication::applicationName(),
                          Translations::tr("IDS_UNABLETOOPENCOMPORT"), QMessageBox::Ok);
    return result.ok;
}

std::optional<int> AnswerWithoutDisplay(int argc, char** argv, const QString& title, const char* aboutKey)
{
    const TCommandLineSyntax syntax = commandLineSyntax(title, aboutKey);
    return ProgramStart::AnswerWithoutDisplay(argc, argv, [&](const QStringList& arguments) {
        return ProgramStart::TEarlyCommandLine{title, syntax,
                                               ProgramStart::ParseCommandLine(syntax, arguments)};
    });
}

std::optional<int> StartTestProgram(const QString& title, const char* aboutKey, TSingleInstance& instance)
{
    // Set first because the settings and the data folder go by this name, and the language and
    // folder steps below use them.
    QApplication::setApplicationName(title);
    const TCommandLineSyntax syntax = commandLineSyntax(title, aboutKey);
    const TCommandLine line = ProgramStart::ParseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    // Decided before the instance check, so "--help" is answered even while another instance runs.
    if (line.Do != TCommandLine::Action::Run)
        return ProgramStart::AnswerCommandLine(syntax, line);
    if (instance.Check(line.Arguments) == TSingleInstance::Outcome::HandedOver)
        return 0;
    ProgramStart::InstallWindowHelpers();
    ProgramStart::LoadStoredLanguage(true);
    (void)ProgramFolders().ensureFolders();
    return std::nullopt;
}

void RaiseOnHandOver(TSingleInstance& instance, QWidget& window)
{
    const auto raise = [&window] {
        if (window.isMinimized()) window.showNormal();
        window.raise();
        window.activateWindow();
    };
    // Connected before the pending hand-over is taken, so that none can fall between the two.
    QObject::connect(&instance, &TSingleInstance::handOver, &window, raise);
    if (!instance.TakePending().isEmpty()) raise();
}

void ShowManual(QWidget* parent, const QString& manualName)
{
    const ProgramFolders folders;
    QString path = folders.filePath(ProgramFolders::Folder::Documents, manualName);
    // The path goes in as the default and comes back as the stored location when there is one.
    RegistryRoutines.StringValue(QStringLiteral("\\Manual"), QStringLiteral("Location"), path, RegistryRead, true);
    if (!QFileInfo::exists(path)) {
        path = dialogs().openFileName(parent, Translations::tr("IDS_RZ_OPENMANUAL"), folders.root(),
                                      fileFilter(Translations::tr("IDS_PDFFILES"), {QStringLiteral("pdf")}));
        // Cancelling leaves the stored location as it was.
        if (path.isEmpty())
            return;
        RegistryRoutines.StringValue(QStringLiteral("\\Manual"), QStringLiteral("Location"), path, RegistryWrite,
                                     true);
    }
    if (!Shell::openFile(path))
        dialogs().message(parent, MessageKind::Warning, QCoreApplication::applicationName(),
                          Translations::tr("IDS_CANNOTOPENFILE").arg(path), QMessageBox::Ok);
}

void ShowPanel(QLabel& panel, const QString& text, const QString& styleSheet)
{
    panel.setText(text);
    if (panel.styleSheet() != styleSheet)
        panel.setStyleSheet(styleSheet);
}

TLiveValueAxis::TLiveValueAxis(QCustomPlot& chart)
{
    // Reading the flag also clears it, so a redraw without new points, as after a resize, keeps
    // the axis. The lambda holds this, so the object must stay in place while the chart can draw.
    QObject::connect(&chart, &QCustomPlot::beforeReplot, &chart, [this, &chart] {
        if (std::exchange(m_stale, false))
            chart.yAxis->rescale();
    });
}

TLiveReplot::TLiveReplot(std::vector<QCustomPlot*> charts) : m_charts(std::move(charts))
{
    m_frame.setSingleShot(true);
    m_frame.setInterval(FrameMs);
    QObject::connect(&m_frame, &QTimer::timeout, [this] {
        for (QCustomPlot* chart : m_charts)
            chart->replot(QCustomPlot::rpQueuedReplot);
    });
}

void TLiveReplot::PointsAdded()
{
    // A running timer is not restarted: samples closer together than 40 ms would otherwise put the
    // drawing off for as long as they came. Points at 0, 10 and 30 ms give one drawing at about 40
    // ms.
    if (!m_frame.isActive())
        m_frame.start();
}

void Beep()
{
    ++g_beeps;
    QApplication::beep();
}

int BeepsSounded()
{
    return g_beeps;
}

} // namespace TestPrograms

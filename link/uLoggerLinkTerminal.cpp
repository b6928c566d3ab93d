// The link service's side of the serial terminal: opening it puts PC logging and the live, report and
// disk-logging windows aside and hands it the port's receive event; closing puts back what was found (the
// logging state, the baud rate, the live-stream reader) even when the port cannot be opened again, and
// switches the logger's live stream on again when the terminal had switched it off.
#include "uLoggerLinkService.h"

#include "uGPSEngineSelect.h"
#include "uTerminal.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <array>

namespace
{
// The position in this table is the tag BaudRateItemClick() takes: tag 0 is 115200, tag 4 is 9600,
// tag 6 is 2400. The menu is built from the same table, so an added speed gets its item and its
// tag here alone.
constexpr std::array<qint32, 7> BaudRates{115200, 57600, 38400, 19200, 9600, 4800, 2400};
const char* const BaudRateProperty = "baudRate";
} // namespace

void TLoggerLinkService::ShowTerminal()
{
    // A second call while the terminal is open only brings its window forward; going through
    // openTerminal() again would overwrite the saved state with the state the terminal itself had
    // set up.
    if (m_terminal.isNull())
        openTerminal();
    m_terminal->show();
    m_terminal->raise();
    m_terminal->activateWindow();
}

void TLoggerLinkService::openTerminal()
{
    // Saved before the log is stopped and the reader detached below, because terminalClosed() must
    // put back what was found and not what this method leaves behind.
    m_terminalRestore = {m_comms.PCLogging, m_reader.Attached(), m_port.Comm1().baudRate()};
    m_pcLogger.StopPCLog();
    m_main.SetModuleToolbarEnabled(false);
    m_main.LockReportGeneratorWindows(true, true);
    m_main.LockLiveWindowsEx(true, true);
    m_main.LockDiskLoggingWindow(true, true);
    m_reader.Detach();
    m_reader.StopNoCommsTimer();

    TTerminalHooks hooks;
    hooks.Polynomial = m_layer.Polynomial();
    hooks.UnitType = [this] { return m_globals.ZAVOType.GPSRevision; };
    hooks.ChooseReceiver = Hooks.ChooseReceiver;
    // The caller's hook wins; the dialog is only the fallback. The lambda reads m_terminal when it
    // is called, since the window that becomes the dialog's parent does not exist yet at this
    // point.
    if (!hooks.ChooseReceiver)
        hooks.ChooseReceiver = [this] { return AskGPSEngine(m_terminal.data()); };
    hooks.ToggleConnection = [this] { toggleTerminalConnection(); };
    hooks.LinkNavigator = [this](const QList<QAction*>& actions) { m_main.LinkNavigator(actions); };
    const QAction* release = m_main.Item(QStringLiteral("BetaRelease_Item"));
    // Without the menu item the build counts as a normal release.
    hooks.DevelopmentBuild = release != nullptr && release->text().contains(QStringLiteral("DEVELOPMENT"));
    hooks.DataFolder = ProgramFolders().root();
    m_terminal = new TTerminalForm(m_port, m_comms, m_gps, std::move(hooks), &m_main);
    connect(&m_port.Comm1(), &SerialPort::rxChar, m_terminal.data(), &TTerminalForm::ReceiveText);
    connect(m_terminal.data(), &TTerminalForm::closing, this, &TLoggerLinkService::terminalClosed);
    (void)m_layer.DrainInput();
    m_terminal->PlaceBelow(m_main);
    // The submenu may not have been built yet; addBaudRateMenu() then sets its visibility itself
    // from TerminalOpen().
    if (m_baudMenu)
        m_baudMenu->menuAction()->setVisible(true);
    checkBaudItem(m_port.Comm1().baudRate());
    ComPortStateChanged(0, 0);
}

// Runs on the window's closing signal, while the form can still be asked for its state. The order
// matters: first what needs the form, then the port, then the windows and the logging that depend
// on the port.
void TLoggerLinkService::terminalClosed()
{
    if (m_baudMenu)
        m_baudMenu->menuAction()->setVisible(false);
    m_port.Comm1().setBaudRate(m_terminalRestore.BaudRate);
    checkBaudItem(m_terminalRestore.BaudRate);
    // Must come before m_terminal is cleared: with a null receiver Qt would cut every connection
    // of rxChar, not just the terminal's.
    disconnect(&m_port.Comm1(), &SerialPort::rxChar, m_terminal.data(), nullptr);
    const bool loggerOutputOff = m_terminal->LoggerOutputOff();
    m_terminal.clear(); // the window frees itself; from here on the terminal counts as closed
    m_main.SetModuleToolbarEnabled(true);
    if (m_terminalRestore.ReaderAttached)
        m_reader.Attach();
    (void)m_layer.DrainInput();
    // The terminal's connection toggle can leave a chosen port closed, so it is opened again here.
    // If that fails, the message is shown before ClearSelection(), as it names the selected port.
    if (!m_port.Comm1().isOpen() && m_port.PortChosen()) {
        const SerialOpenResult opened = m_port.OpenSelected();
        if (!opened.ok) {
            dialogs().message(&m_main, MessageKind::Warning, QCoreApplication::applicationName(),
                              m_port.SelectedPort() + QLatin1Char(' ') + Translations::tr("IDS_NOTAVAILABLE"),
                              QMessageBox::Ok);
            m_port.ClearSelection();
            m_main.SetSourceLabels(QStringLiteral("COM "), Translations::tr("IDS_SELECTCOMPORT"), SourceRed);
        }
    }
    m_main.SetSourceLabels(m_main.SourceLabel()->text(), Translations::tr("IDS_NOCOMMS"), SourceRed);
    if (m_terminalRestore.ReaderAttached && m_port.Comm1().isOpen())
        m_reader.StartNoCommsTimer();
    m_main.LockReportGeneratorWindows(false, true);
    m_main.LockLiveWindowsEx(false, true);
    m_main.LockDiskLoggingWindow(false, true);
    // While the command layer still waits, the busy flag belongs to that exchange and is left
    // alone.
    if (!m_layer.Waiting())
        m_comms.SetBusy(false);
    // Comes after the port was reopened, because the command can only be sent through an open
    // port.
    if (loggerOutputOff)
        switchLoggerOutputOn();
    if (m_terminalRestore.PCLogArmed)
        m_pcLogger.StartPCLog();
    m_main.LinkToolbarToActiveWindow();
}

void TLoggerLinkService::switchLoggerOutputOn()
{
    // Left off, the stream would never come back: neither the source switch nor reopening the port asks the
    // logger for it.
    if (m_port.Comm1().isOpen() && m_commands.SetSerialOutput(0).ok())
        return;
    dialogs().message(&m_main, MessageKind::Warning, QCoreApplication::applicationName(),
                      Translations::tr("IDS_TERM_OUTPUTSTILLOFF"), QMessageBox::Ok);
}

// Closes an open port or opens a closed one. A failed opening keeps the port chosen, so the user
// can try again from the terminal.
void TLoggerLinkService::toggleTerminalConnection()
{
    if (!m_port.PortChosen()) {
        dialogs().message(m_terminal.data(), MessageKind::Information, QCoreApplication::applicationName(),
                          Translations::tr("IDS_SELECTCOMPORT"), QMessageBox::Ok);
        return;
    }
    if (m_port.Comm1().isOpen()) {
        m_port.Close();
        return;
    }
    const SerialOpenResult opened = m_port.OpenSelected();
    if (!opened.ok)
        dialogs().message(m_terminal.data(), MessageKind::Warning, QCoreApplication::applicationName(),
                          m_port.SelectedPort() + QLatin1Char(' ') + Translations::tr("IDS_NOTAVAILABLE"),
                          QMessageBox::Ok);
}

void TLoggerLinkService::addBaudRateMenu(QMenu& comPortMenu)
{
    // The submenu belongs to comPortMenu and is deleted with it; m_baudMenu then turns null and
    // the next call builds a new one. Otherwise the existing submenu is reused.
    if (m_baudMenu.isNull()) {
        m_baudMenu = new QMenu(Translations::tr("IDS_BAUDRATE"), &comPortMenu);
        m_baudMenu->menuAction()->setObjectName(QStringLiteral("BaudRate_Menu"));
        // The group is exclusive by default, so a click on one speed unchecks the previous one.
        auto* group = new QActionGroup(m_baudMenu);
        for (int tag = 0; tag < int(BaudRates.size()); ++tag) {
            const qint32 rate = BaudRates[static_cast<std::size_t>(tag)];
            QAction* item = m_baudMenu->addAction(QString::number(rate));
            item->setObjectName(QStringLiteral("_%1_Item").arg(rate));
            item->setCheckable(true);
            item->setProperty(BaudRateProperty, rate);
            group->addAction(item);
            connect(item, &QAction::triggered, this, [this, tag] { BaudRateItemClick(tag); });
        }
        checkBaudItem(m_port.Comm1().baudRate());
    }
    comPortMenu.addSeparator();
    comPortMenu.addAction(m_baudMenu->menuAction());
    // The speeds are offered only while the terminal is open.
    m_baudMenu->menuAction()->setVisible(TerminalOpen());
}

// The chosen speed lasts until the terminal closes, when terminalClosed() sets the saved one
// again. A tag outside 0 to 6 changes nothing.
void TLoggerLinkService::BaudRateItemClick(int tag)
{
    if (tag < 0 || tag >= int(BaudRates.size()))
        return;
    const qint32 rate = BaudRates[static_cast<std::size_t>(tag)];
    m_port.Comm1().setBaudRate(rate);
    checkBaudItem(rate);
}

void TLoggerLinkService::checkBaudItem(qint32 rate)
{
    if (m_baudMenu.isNull())
        return;
    // A rate that is not in the table, such as 14400, matches no item and leaves them all
    // unchecked.
    for (QAction* item : m_baudMenu->actions())
        item->setChecked(item->property(BaudRateProperty).toInt() == rate);
}

// Null once the terminal has closed, so callers must check the result.
TTerminalForm* TLoggerLinkService::Terminal() const
{
    return m_terminal.data();
}

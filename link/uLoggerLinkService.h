#pragma once
// The logger link as the main window sees it: the source switch between loaded files and the live logger,
// the port and live-stream state in the source labels, the "COM Port" submenu with the system's serial
// devices, reopening the chosen port when its device comes back, and the telemetry link between two copies
// of the program. Owns the port, the live sample, the live-stream reader, the command layer and the
// telemetry link; the main window reaches it through ILoggerLinkService.
//
// Also owns PC logging and its disk-logging window, and the serial terminal: while the terminal is open it
// has the port's receive event, the "Baud Rate" items show in the "COM Port" submenu, and PC logging and the
// live, report and disk-logging windows are put aside; closing it puts back what was found.
#include "uCOMPort.h"
#include "uCommandLayer.h"
#include "uGPSCommands.h"
#include "uComms.h"
#include "uLiveReader.h"
#include "uLoggerCommands.h"
#include "uPCLogger.h"
#include "uVoiceTagRecorder.h"
#include "uTelemetry.h"

#include "core/uMainServices.h"
#include "platform/UsbMonitor.h"

#include <QFile>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class TGlobalVariables;
class TMain;
class TMathsFunctions;

/// What the service needs of other subsystems; empty members do nothing.
struct TLoggerLinkHooks {
    /// Empties the run slots on the switch to the live source: graphOpen tells whether the graph was
    /// closed for it (slots 2 to 4 are then emptied by the graph's closing).
    std::function<void(bool graphOpen)> ClearRunSlots;
    /// Filters the main run without a window (the disk-logging window's filter and rescan); false when it
    /// could not be filtered.
    std::function<bool()> FilterAutomatically;
    /// The voice-tag recorder of a new disk-logging window; empty: the default microphone.
    std::function<std::unique_ptr<IVoiceTagRecorder>()> MakeVoiceRecorder;
    /// Asks for a text (the disk-logging prefix); empty: an input dialog.
    std::function<std::optional<QString>(const QString& caption, const QString& prompt)> AskText;
    /// Asks which of two receivers takes the terminal's receiver text: 1 or 2, 0 cancels; empty: the
    /// engine-choice dialog.
    std::function<int()> ChooseReceiver;
};

class TTerminalForm;

class TDiskLogging;

class TLoggerLinkService : public QObject, public ILoggerLinkService
{
    Q_OBJECT
public:
    /// Builds the link of main's program; devices may be nullptr (the system's device events).
    TLoggerLinkService(TMain& main, TGlobalVariables& globals, TMathsFunctions* maths,
                       std::unique_ptr<DeviceEventSource> devices = nullptr);
    ~TLoggerLinkService() override;

    TLoggerLinkHooks Hooks;

    // ---- ILoggerLinkService ----
    [[nodiscard]] bool TransactionRunning() const override { return m_comms.Busy; }
    [[nodiscard]] bool PCLogging() const override { return m_comms.PCLogging; }
    void SetPositionReset() override { m_comms.SetPositionReset(true); }
    void SourceItemClick(bool fromItem) override;
    void RequestSourceSwitch() override;
    void ComPortStateChanged(qintptr wParam, qintptr lParam) override;
    [[nodiscard]] QMenu* CreateComPortMenu(QWidget* parent) override;
    [[nodiscard]] bool PortChosen() const override { return m_port.PortChosen(); }
    [[nodiscard]] bool TerminalOpen() const override { return !m_terminal.isNull(); }
    void ShowTerminal() override;
    /// The terminal while it is open.
    [[nodiscard]] TTerminalForm* Terminal() const;
    /// The baud-rate item of tag 0..6 (115200 .. 2400 baud) chosen: the port takes that speed.
    void BaudRateItemClick(int tag);
    void SendColdStart() override;
    void ClosePort() override;
    [[nodiscard]] bool DiskLoggingExists() const override;
    void ShowDiskLogging() override;
    bool DiskLoggingKey(int qtKey) override;
    void LockDiskLogging(bool lock, bool hide) override;
    void CloseDiskLogging() override;
    /// The disk-logging window while it exists.
    [[nodiscard]] TDiskLogging* DiskLogging() const;
    [[nodiscard]] TPCLogger& PCLogger() { return m_pcLogger; }

    /// Chooses a port from the COM Port submenu: closes the old one, opens the new one in real-time mode and
    /// stores the choice; the port's kind sets the backlog the live windows tolerate. False when it could not
    /// be opened (the user was told).
    bool ChoosePort(const TPortEntry& entry);

    void StartTelemetry() override;
    void StopTelemetry() override;
    [[nodiscard]] std::optional<qint64> TelemetryRecordsDropped() const override;
    void ResetRadiusOfTurn() override;
    [[nodiscard]] double MemoryUsed() const override { return m_comms.MemoryAddress; }

    [[nodiscard]] TCOMPort& Port() { return m_port; }
    [[nodiscard]] TComms& Comms() { return m_comms; }
    [[nodiscard]] TLiveReader& Reader() { return m_reader; }
    [[nodiscard]] TCommandLayer& Layer() { return m_layer; }
    [[nodiscard]] TLoggerCommands& Commands() { return m_commands; }
    /// The receiver commands, for the set-up forms (which also set its Board hook while they are open).
    [[nodiscard]] TGPSCommands& GPS() { return m_gps; }
    [[nodiscard]] TTelemetryLink& Telemetry() { return m_telemetry; }
    [[nodiscard]] UsbMonitor& Devices() { return m_devices; }

private:
    void installConsumers();
    void openUsbLog();
    void switchToRealTime();
    void switchToFile(bool fromItem);
    [[nodiscard]] bool sourceSwitchable() const;
    void runQueuedSwitch();
    /// Starts PC logging that waited for the link, once the conversation that ended has returned.
    void startDueLog();
    void openChosenPort();
    void setItemEnabled(const char* name, bool enabled);
    void showSourceItem(bool realTime);
    void fillPortMenu(QMenu& menu);
    void telemetryReceived(const TelemetryRecord& record);
    void telemetryConnected(bool connected);
    void telemetryFailed(bool clientSide);
    void conversationAborted();
    /// The disk-logging window's hand-over of its files (see TDiskLoggingHooks::HandOver).
    bool handOverFiles(const QStringList& paths, bool filter);
    /// Loads \a path as the main run and names it in the main window; false when it is not what slot 0 holds.
    bool loadHandedOverFile(const QString& path);
    /// Filters the main run and has the report generator scan it, its results emptied first with
    /// \a resetResults; with \a anotherFollows, returns once the scan ended (false when it did not in time).
    bool filterAndScan(bool resetResults, bool anotherFollows);
    [[nodiscard]] QString portLabel() const;
    void openTerminal();
    void terminalClosed();
    void toggleTerminalConnection();
    /// Asks the logger for its live stream again; tells the user how to get it when that fails.
    void switchLoggerOutputOn();
    void addBaudRateMenu(QMenu& comPortMenu);
    void checkBaudItem(qint32 rate);
    /// What the terminal put aside, to be put back when it closes.
    struct TerminalRestore {
        bool PCLogArmed = false;
        bool ReaderAttached = false;
        qint32 BaudRate = 0;
    };

    TMain& m_main;
    TGlobalVariables& m_globals;
    TCOMPort m_port;
    TComms m_comms;
    TLiveReader m_reader;
    TCommandLayer m_layer;
    TLoggerCommands m_commands;
    TGPSCommands m_gps;
    TTelemetryLink m_telemetry;
    UsbMonitor m_devices;
    TPCLogger m_pcLogger;
    QPointer<TDiskLogging> m_diskLogging;
    QPointer<TTerminalForm> m_terminal;
    TerminalRestore m_terminalRestore;
    QPointer<QMenu> m_baudMenu;
    QString m_mainCaption;
    QFile m_usbLog;
    bool m_switchQueued = false; ///< a switch the user asked for while the source was held
};

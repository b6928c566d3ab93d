#pragma once
// The logger read sequence and the end of every session with the logger. A run silences the live stream,
// identifies the unit from its serial number, unlocks its settings memory, checks its firmware, reads every
// setting into the model and finds the modules on its bus; a set-up run then hands over to the set-up form,
// a summary run to the summary window, a CAN-names run to the live windows. FinishSession puts the logger
// back as it was found: GPS output on, card file reopened, live stream running; an Abort of a read or a write
// ends the transfer and then does the same (GiveBackAfterAbort). The progress bar moves part by part through
// the read (the module channels are most of it) and the write.
//
// Plain logic over the link's command layer: what the program around it must do (captions, locking the
// other windows, message boxes, the set-up form) goes through TLoggerSetupHooks. Each step writes its label
// into the run's transcript, and the command layer adds every frame to the same file.
#include "uLoggerSettings.h"
#include "uSettingsTransfer.h"
#include "uSetupTranscript.h"

#include "core/uLoggerSummary.h"
#include "link/uLinkVerdict.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TCommandLayer;
class TComms;
class TProgressStretch;
namespace ModuleList
{
struct TModuleRecord;
}
class TGPSCommands;
class TGlobalVariables;
class TLoggerCommands;
class TZAVOType;

/// What the sequence asks of the program around it; an empty hook does nothing.
struct TLoggerSetupHooks {
    /// The main window caption after the title: the run's caption, or "No serial data" at the end.
    std::function<void(const QString& text)> ShowCaption;
    /// Locks and hides (true) or unlocks and shows (false) the report-generator, live and disk-logging windows.
    std::function<void(bool lock)> LockWindows;
    /// Stops PC logging of the live stream.
    std::function<void()> StopPCLog;
    /// Opens the chosen port when it is closed; false when it cannot be opened (the sequence then tells).
    std::function<bool()> OpenPort;
    /// The port's name for the "not available" message.
    std::function<QString()> PortName;
    /// Tells the user (a message box).
    std::function<void(const TLinkMessage& message)> Tell;
    /// A ZAVO Teko asked for a set-up gets the summary instead.
    std::function<void()> RunSummary;
    /// Creates and shows the set-up form of the model; false when the model has none.
    std::function<bool()> ShowSetupForm;
    /// The channel names are known, or a set-up was written back: the live windows and the report generator
    /// are told (posted, so never inside a conversation).
    std::function<void()> ChannelsChanged;
    /// One parameter group of channel (1..16) of the module in slot (1..16): an empty data reads it into the
    /// model, 8 bytes write it (checked against the module's echo). Empty: the module steps are left out.
    std::function<TLinkStatus(TZAVO_Info& info, int slot, int channel, int group, const QByteArray& data)>
        ModuleGroup;
    /// The transcript's folder; empty: the program's "Setup Log Files".
    QString TranscriptFolder;
};

/// One row of the unit-type table.
struct TUnitIdentity {
    QString Name;
    bool IsLogger = false;
    std::optional<std::uint8_t> Model;  ///< nothing: unchanged
    std::optional<std::uint8_t> Engine; ///< nothing: unchanged
};

class TLoggerSetup
{
public:
    using RunKind = SetupTranscript::RunKind;

    /// How a read sequence ended.
    enum class Outcome {
        SetupOpen,       ///< set-up run: the set-up form shows, the session stays open
        Completed,       ///< summary or CAN-names run read everything
        Failed,          ///< a step failed; the session was finished and the link released
        Aborted,         ///< the user pressed Abort
        Busy,            ///< another transaction held the link; nothing was sent
        PortUnavailable, ///< the port could not be opened
        SummaryInstead,  ///< a ZAVO Teko: the summary ran in place of the set-up
        NoSetupForm,     ///< the logger's model has no set-up form
    };
    struct TReadOutcome {
        Outcome End = Outcome::Failed;
        QString FailedStep; ///< the step that failed, when one did
        bool GivenBack = false; ///< Aborted: the session's end ran, the logger streams again
        bool OtherUnit = false; ///< Aborted: another unit than a logger answered (and was told)
        [[nodiscard]] bool ok() const { return End == Outcome::SetupOpen || End == Outcome::Completed; }
    };

    TLoggerSetup(TCommandLayer& layer, TLoggerCommands& commands, TGPSCommands& gps, TComms& comms,
                 TGlobalVariables& globals, TLoggerSetupHooks hooks);
    ~TLoggerSetup();
    TLoggerSetup(const TLoggerSetup&) = delete;
    TLoggerSetup& operator=(const TLoggerSetup&) = delete;

    /// The settings model this session reads and writes.
    [[nodiscard]] TZAVO_Info& Info() { return m_info; }
    [[nodiscard]] const TZAVO_Info& Info() const { return m_info; }
    /// The transfers of this session, once the unit is identified; nullptr before.
    [[nodiscard]] TSettingsTransfer* Transfer() { return m_transfer.get(); }
    /// Options of the transfers (masks, units); taken when the unit is identified.
    TTransferContext Context{};
    /// Runs after the module list was read into the slots (the third-generation form checks the IMU
    /// module's firmware); empty: nothing.
    std::function<void()> ModulesFound;

    /// The read sequence of a run kind. A set-up run that ends with the form open keeps the link busy and
    /// the transcript open until Close(); every other end releases them.
    TReadOutcome ReadSetup(RunKind kind);
    /// The write sequence when a set-up ends: the user's changes written back, then FinishSession. A step
    /// that fails is named, the model keeps the edits and the session stays open, so running it again
    /// retries; Abort ends the session.
    TSettingsTransfer::TWriteBackResult WriteSetup(bool checkMemory,
                                                   const TSettingsTransfer::ClearMemoryOffer& clearMemory = {});
    /// After a write-back failed, the logger may have restarted and streams again: the next write first
    /// quiets it and drops what the port holds. Nothing otherwise.
    void QuietBeforeRetry();
    /// The written and unwritten parts of a write-back, each on its own line after a line break.
    [[nodiscard]] static QString WrittenPartsText(const TSettingsTransfer::TWriteBackResult& result);
    /// Ends a session: GPS output on, settings reloaded (kind SetUp), card file reopened, stream on. False when
    /// an Abort stopped it (nothing is done after an Abort already set).
    bool FinishSession(RunKind kind);
    /// After an Abort of a run: the session's end, so that the logger logs and streams again as it was found;
    /// the third generation's receiver gets the log rate read from it unless newLogRate. False when a second
    /// Abort stopped it too (the user must power-cycle the logger then).
    bool GiveBackAfterAbort(RunKind kind, bool newLogRate = false);
    /// Clears busy and shows "No serial data".
    void EndNoComms();
    /// Releases the link and the other windows and closes the transcript (the service closes).
    void Close();
    /// The summary window's settings, from the model.
    [[nodiscard]] TZAVOSummarySettings SummarySettings() const;

    // ---- steps, each true on success ----
    bool QuietNoise(int mode);
    bool CloseOpenCard(int mode);
    bool StartStopGPS(int mode);
    bool GetSerialNumber(bool& notLogger);
    /// The unit-type table; identification sets model and engine as the row says.
    [[nodiscard]] static TUnitIdentity UnitType(int code);
    bool IdentifyUnitType(int code);
    /// The 16-bit seed; 0 when none came.
    std::uint16_t GetSeed();
    bool Unlock(std::uint16_t seed);
    void SetDebugMode(std::uint8_t a, std::uint8_t b);
    void SetCompatibilityMode(std::uint8_t a);
    bool CheckFirmware();
    void ReadGPSFirmware();
    void ReadHardwareRevision();
    [[nodiscard]] double ReadBatteryVoltage(int which);
    void ReadLoggerClock();
    void ReadPCClock();
    bool ReloadSettings();
    void SetDynamics6();
    void SaveGPSSettings();
    /// Scans the module bus and, withList, reads the module list into the slots.
    void ScanCAN(bool withList);
    /// Reads the module list into the slots (firmware warnings told).
    void GetModulesFound();
    /// Builds the available-channel list of the live windows and marks the names known.
    void ReadCANNames();
    /// Reads every channel of a slot's module (groups 1 to 6), then sets its bus word and reads its
    /// configuration; false when a request failed. Each channel moves the bar a part of stretch on.
    bool ReadModuleChannels(int slot, TProgressStretch* stretch = nullptr);
    /// Tells the module in slot to store its settings.
    bool SaveModuleEEPROM(int slot);
    /// The write-back's module part: settings stored where the kind needs it, the bus word sent to every
    /// module present; a failure ends the loop but not the write-back.
    void WriteModuleWords();

    /// Module channel capacity of a unit-type code.
    [[nodiscard]] static std::uint8_t ChannelCapacity(int unitType);

private:
    [[nodiscard]] TLoggerKind kind() const;
    /// The channels the module steps read of the modules in a module list.
    [[nodiscard]] int channelsToRead(const std::vector<ModuleList::TModuleRecord>& records) const;
    [[nodiscard]] bool isVariant() const;
    [[nodiscard]] bool aborted() const;
    bool runStep(int step, RunKind kind, bool& done);
    /// False, told once, when a value of the read did not come.
    bool readComplete();
    bool stepCloseCard(RunKind kind, bool& done);
    bool stepUnlock(RunKind kind, bool& done);
    void label(const char* key, bool transcript = true);
    void progress(int position);
    void tell(const TLinkMessage& message);
    void tellUnlessAborted(const TLinkMessage& message);
    /// After an Abort of the write-back: what the logger holds of the new settings, and a power cycle when it
    /// was not given back.
    void tellWriteAborted(const TSettingsTransfer::TWriteBackResult& result, bool givenBack);
    void makeTransfer();
    void openTranscript(RunKind kind);
    void closeTranscript();
    void endSequence(RunKind kind, TReadOutcome& outcome);
    /// A reply of a command with start byte (status and data), empty when none came.
    QByteArray request(std::uint8_t command, int waits, int replyLength);

    TCommandLayer& m_layer;
    TLoggerCommands& m_commands;
    TGPSCommands& m_gps;
    TComms& m_comms;
    TGlobalVariables& m_globals;
    TZAVOType& m_type;
    TLoggerSetupHooks m_hooks;
    TZAVO_Info m_info;
    std::unique_ptr<TSettingsTransfer> m_transfer;
    std::unique_ptr<TTranscript> m_transcript;
    std::uint16_t m_seed = 0;
    bool m_sessionOpen = false;
    bool m_formShown = false;
    bool m_readIncomplete = false;
    bool m_quietBeforeWrite = false;
    bool m_gpsRateTaken = false; ///< the third generation's receiver confirmed the log rate sent at its start
    bool m_logRateAsRead = false; ///< the receiver is started at the log rate read, not the one edited
    bool m_otherUnit = false;     ///< another unit than a logger answered: the run ends as aborted
};

#pragma once
// Moves the logger settings model to and from the logger's settings memory over the link's command layer.
// The byte layouts live in the codecs (uSettingsMemory, uChannelMasks, uModuleList, uOutputBlocks); this
// class only sends what they make and stores what they decode. Each step returns the link's verdict with
// the messages for the user; the form that asked shows them, so a write-back can stop at the step that
// failed and be retried. The "as read" copies change only when a write succeeded.
#include "uChannelMasks.h"
#include "uLoggerSettings.h"
#include "uOutputBlocks.h"
#include "uSettingsMemory.h"

#include "link/uLinkVerdict.h"

#include <functional>
#include <vector>

class TCommandLayer;
class TGPSCommands;
class TProgressStretch;
class TLoggerCommands;
class TZAVOType;
struct TAvailableCAN;

/// What the transfers need to know besides the model.
struct TTransferContext {
    TLoggerKind Kind;
    bool DebugSerial = false;       ///< the serial mask is taken as read
    bool DesignMode = false;        ///< staff mode keeps more mask bits
    bool DgpsMenuVisible = true;    ///< third generation: which mask limits apply
    double MovingThreshold = 0.27;  ///< km/h of "log only when moving"
    OutputBlocks::TLevelUnits Units; ///< display units of the level output's threshold
    std::uint8_t Engine = 0;         ///< the receiver's engine kind (chooses its smoothing question)
};

class TSettingsTransfer
{
public:
    enum class Direction { Write = 0, Read = 1 };

    TSettingsTransfer(TLoggerCommands& commands, TCommandLayer& layer, TZAVO_Info& info,
                      const TTransferContext& context);

    /// The writes in order; stops at the first that fails.
    TLinkStatus Execute(const std::vector<TMemoryWrite>& writes);
    /// Bytes at address; empty when no valid reply came (count 1..256), which counts as a value not read.
    QByteArray Read(std::uint32_t address, int count);
    /// Values whose reads brought no valid reply since the count was last cleared: the model holds
    /// defaults in their place, which must never be written back as the logger's.
    [[nodiscard]] int UnreadCount() const { return m_unread; }
    void ClearUnread() { m_unread = 0; }

    /// The settings sub-sequence: every reader (Read) or writer (Write) in the logger's order, stopping on
    /// Abort. A failed read leaves its default and goes on; a failed write is reported and the sequence goes
    /// on. Verdict: Done unless a write failed or the user aborted. With StopAtFirstFailure a read that
    /// brought nothing also stops it (verdict NoResponse).
    TLinkStatus TransferSettings(Direction direction);

    TLinkStatus TransferLogRate(Direction direction);
    TLinkStatus TransferStopLogDelay(Direction direction);
    TLinkStatus TransferCANMode(Direction direction);
    TLinkStatus TransferCANTxIdents(Direction direction);
    TLinkStatus TransferCANBaudRate(Direction direction);
    TLinkStatus TransferBusSetting(Direction direction);
    TLinkStatus TransferLogOptions(Direction direction);
    TLinkStatus TransferSerialRate(Direction direction);
    TLinkStatus TransferKalmanFilter(Direction direction);
    TLinkStatus TransferIMUKalman(Direction direction);
    /// Third generation: the receiver's smoothing asked (Read) or set (Write), then written to 450.
    TLinkStatus TransferDopplerSmoothing(Direction direction);
    /// Second generation: the receiver's smoothing level, asked in its own words (both directions). NoResponse
    /// when the receiver gave no answer (the level is then left as it was).
    TLinkStatus ReadReceiverSmoothing();
    /// The receiver commands of the smoothing steps; nullptr leaves those steps out.
    TGPSCommands* Receiver = nullptr;
    TLinkStatus TransferGPSFormat(Direction direction);
    TLinkStatus TransferCANTermination(Direction direction);
    TLinkStatus ReadLogOnlyWhenMoving();
    /// ReinitCAN when one is due; clears the flag on success.
    TLinkStatus ReinitIfPending();

    // ---- channel masks and CAN log list ----
    /// Reads the mask block; the serial bits always sent are added unless in debug-serial mode.
    TLinkStatus ReadMasks();
    /// Reads the CAN log list into the slots: entries of scanned modules tick their channels, others fill
    /// the first free slots as log-list-only modules. Ends at the first entry that does not come.
    TLinkStatus ReadCANLogChannels();
    /// Offers to empty the logger's memory (download first or not); true when the user's clear ran.
    using ClearMemoryOffer = std::function<bool()>;
    /// The close request's write: memory check first (when it applies), then the log list (when the
    /// modules changed), then the masks. Nothing is written while logged data is left in the memory, or
    /// when more than 32 module channels are ticked. ModulesChanged is cleared only when all succeeded.
    TLinkStatus WriteLogChannels(bool checkMemory, const ClearMemoryOffer& clearMemory = {});
    /// The named channels the live windows may show: logged log-list entries sent on the serial output
    /// (the Teko's own name blocks), the third generation's internal analogue channels and the yaw
    /// sensor's two. Entries whose names do not come are left out.
    TLinkResult<QList<TAvailableCAN>> ReadCANNames();
    /// Copies the module list into the logger record's module summary (name, serial and firmware texts).
    TLinkStatus ReadModuleSummary(TZAVOType& type);
    /// Whether the memory check applies to this logger and these edits.
    [[nodiscard]] bool MemoryCheckDue(bool checkMemory) const;
    /// Set once the logger's memory was cleared in this session (the check is then skipped).
    bool RamCleared = false;

    // ---- write-back ----
    /// What a write-back did: Done, or the verdict and name of the step it stopped at.
    struct TWriteBackResult {
        TLinkStatus Status;
        QString FailedStep; ///< empty when every step succeeded
        /// The part of the settings the user knows the failed step as (an IDS_ key); nullptr when none.
        const char* FailedPart = nullptr;
        /// The parts the logger took before the write-back stopped, then those it did not, in order (IDS_ keys).
        QList<const char*> WrittenParts;
        QList<const char*> UnwrittenParts;
        [[nodiscard]] bool ok() const { return Status.ok(); }
    };
    /// Part keys as the user reads them, joined by ", ".
    [[nodiscard]] static QString PartsText(const QList<const char*>& parts);
    /// The close path: log list and masks (memory check first), the module-bus word, the settings and the
    /// level output's module source; stops at the first step that fails, leaving the model's edits, so that
    /// running it again retries from the start.
    TWriteBackResult WriteBack(bool checkMemory, const ClearMemoryOffer& clearMemory = {});
    /// Runs in the write-back just before the module-bus word (the modules take theirs first).
    std::function<void()> BeforeModuleBusWord;
    /// The third-generation form's vehicle-separation write, run after the settings while that form is open;
    /// its failure is told, the level output's source is still written, and the write-back then fails.
    std::function<TLinkStatus()> VehicleSeparationWrite;
    /// The third generation's log rate was read from the logger in this session (its receiver is started
    /// at that rate when the session ends).
    bool LogRateKnown = false;
    /// While set, TransferSettings stops at the first failed step and names it.
    bool StopAtFirstFailure = false;
    QString FailedStep;
    /// The part of the settings the user knows FailedStep as (an IDS_ key); nullptr when none.
    [[nodiscard]] const char* FailedPart() const;
    /// Where the progress bar stands when TransferSettings or WriteBack ends, reached in equal steps from where
    /// it stands as they start; negative: the bar is left to the commands.
    int ProgressEnd = -1;

    // ---- write sequence pieces ----
    /// The module-bus word at 241..244, one byte at a time; Done only when all four were accepted.
    TLinkStatus WriteModuleBusWord();
    /// The level output's module source at 691 (when its source is a module channel).
    TLinkStatus WriteLevelModuleSource();

    // ---- output blocks and test mode ----
    /// Kind 0 the voltage block into Output, kind 1 the frequency block into Frequency[1]. Refused while
    /// the block's address is not known; a block that does not come leaves the model as it is (NoResponse).
    TLinkStatus ReadOutputSettings(OutputBlocks::OutputKind kind);
    /// Third generation: kind 0 the two analogue blocks, kind 1 the two frequency blocks; blocks that do not
    /// come leave the model as it is (NoResponse).
    TLinkStatus ReadZVLOutputSettings(OutputBlocks::OutputKind kind, double (*speedToDisplay)(double));
    /// Third generation: both 13-byte analogue outputs of the output window read into the model (values in
    /// display units). A block that does not come leaves the model as it is (NoResponse).
    TLinkStatus ReadAnalogueOutputs();
    TLinkStatus WriteFrequencyOutputBlock();
    TLinkStatus WriteVoltageOutputBlock();
    /// The level output as the logger holds it (source as a list index); the model is left as it was when
    /// the block does not come (NoResponse) or names no list entry.
    TLinkStatus ReadLevelOutputBlock();
    /// sourceListCount: entries of the output window's source list.
    TLinkStatus WriteLevelOutputBlock(int sourceListCount);
    /// Mode 255 enters the test mode, 0 leaves it.
    TLinkStatus SetOutputTestMode(std::uint8_t mode);
    TLinkStatus SetDebugVelocity(std::uint16_t value);

private:
    using StepCall = TLinkStatus (TSettingsTransfer::*)(Direction);
    struct TSettingsStep {
        StepCall Run;
        const char* Name;
        const char* Part; ///< IDS_ key of what the step writes
    };
    /// The settings sub-sequence's steps for this logger, in order.
    [[nodiscard]] std::vector<TSettingsStep> settingsSteps() const;
    /// The settings sub-sequence, each step moving the bar one part of stretch on (none: not moved).
    TLinkStatus runSettingsSteps(Direction direction, TProgressStretch* stretch);
    /// Every part a write-back of this logger writes, in order.
    [[nodiscard]] QList<const char*> writeBackParts() const;
    TLinkStatus readReceiverSmoothingStep(Direction direction);
    TLinkStatus writeBlock(const TOP_Config& output);
    /// A CAN change: the inertial unit re-initialises at once (then taken() runs), others at the end.
    TLinkStatus reinitNowOrLater(const std::function<void()>& taken);
    TLinkStatus writeByte(std::uint32_t address, std::uint8_t value, const char* failKey);
    /// Names a step: on the progress strip and in the transcript.
    void label(const char* key);
    void transcriptLine(const QString& text);
    /// Adds the message unless the user aborted (then the failure speaks for itself).
    void report(TLinkStatus& status, const char* key) const;
    TLinkResult<bool> memoryEmpty(const ClearMemoryOffer& clearMemory);
    void applyLogListEntry(int i, const ChannelMasks::TLogListEntry& entry);

    TLoggerCommands& m_commands;
    TCommandLayer& m_layer;
    TZAVO_Info& m_info;
    TTransferContext m_context;
    int m_unread = 0;
    QList<const char*> m_written; ///< the parts of the write-back taken so far
    bool m_stepDeferred = false;  ///< the step's value reaches the logger only when the session ends
};

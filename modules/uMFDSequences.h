#pragma once
// The two conversations with a multi-function display: the read that fills the settings image step by step,
// and the write-back (Apply) that sends only the groups whose values differ from their shadows and moves each
// group's shadows once it is written, so a retried Apply rewrites only what failed. Both stop between steps
// when the abort flag is set. Progress texts go to a callback; nothing is shown here.
#include "uMFDExchange.h"
#include "uMFDInfo.h"

#include <QString>

#include <functional>

struct TSplitInfo;

namespace MFD
{
enum class TOutcome {
    Done,
    Failed,     ///< an exchange failed
    Aborted,    ///< the user's Abort
    OldVersion, ///< firmware below 16
    BadNumber,  ///< a number field of the display holds no number
};

struct TSequenceHooks {
    /// The progress text of the step running.
    std::function<void(const QString&)> Progress;
    /// The link's abort flag; nullptr: never aborted.
    const bool* Abort = nullptr;
};

/// Reads a display into the image: unlock, version, parameter names, settings, accel/decel, presets.
class TMFDReader
{
public:
    TMFDReader(TDisplayExchange& exchange, TMFDInfo& info, TSequenceHooks hooks = {})
        : m_exchange(exchange), m_info(info), m_hooks(std::move(hooks))
    {
    }

    /// Every step in order, stopping at the first that fails; the snapshot is taken when all were done.
    TOutcome Run();

    bool UnlockDisplay();
    TOutcome ReadVersion();
    bool ReadParameterNames();
    TOutcome ReadDisplaySettings();
    TOutcome ReadAccelDecel();
    bool ReadPresetTests();

private:
    bool aborted() const { return m_hooks.Abort != nullptr && *m_hooks.Abort; }
    void progress(const QString& text) const;
    bool readScreens();
    bool readCANNames();
    TOutcome readTarget();
    bool readLapTimes();

    TDisplayExchange& m_exchange;
    TMFDInfo& m_info;
    TSequenceHooks m_hooks;
};

enum class TSplitSync { None, Upload, Download };

/// What Apply does besides the settings; the flags are cleared as their writes succeed.
struct TApplyRequests {
    bool ClearLaps = false;
    bool ClearSplits = false;
    TSplitSync Sync = TSplitSync::None;
};

/// Writes what changed back to the display and stores it.
class TMFDApplier
{
public:
    /// splits: the program's gate lines (upload reads them, download fills them); nullptr: none.
    TMFDApplier(TDisplayExchange& exchange, TMFDInfo& info, TApplyRequests& requests, TSplitInfo* splits,
                TSequenceHooks hooks = {})
        : m_exchange(exchange), m_info(info), m_requests(requests), m_splits(splits), m_hooks(std::move(hooks))
    {
    }

    /// The steps in order. A step that fails is tried once more after unlocking the display again (it may
    /// have been power-cycled since the read); a second failure ends the sequence.
    TOutcome Run();

    bool WriteMainScreen(int screen);
    bool WriteTarget();
    bool WriteLapScreen();
    bool WriteConfig();
    bool WriteAccelDecel();
    bool WritePresetTests();
    bool StoreSettings();
    bool DownloadSplits();
    bool UploadSplits();

private:
    bool aborted() const { return m_hooks.Abort != nullptr && *m_hooks.Abort; }
    void progress(const QString& text) const;
    bool step(const std::function<bool()>& body);

    TDisplayExchange& m_exchange;
    TMFDInfo& m_info;
    TApplyRequests& m_requests;
    TSplitInfo* m_splits;
    TSequenceHooks m_hooks;
};
} // namespace MFD

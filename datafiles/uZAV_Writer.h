#pragma once
// Writing a run slot as a logged-data text file (".zav", ".cir", or the comma-delimited ".csv" with quoted
// values), the columns chosen by the save panel's boxes. The file goes to a temporary file beside the target
// and replaces it only when complete, so a cancelled or failed save keeps the old file.
#include "core/uGlobal_Variables.h"
#include "uZAV_Format.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>

/// The ticked boxes of the save panel: one per standard column of ZavFormat::StandardColumns() (same index)
/// and one per module channel 1..32.
struct TSaveChannels {
    static constexpr int StandardCount = int(ZavFormat::StandardColumnCount);
    std::array<bool, StandardCount> Standard{};
    std::array<bool, CANChannelCount> Modules{};

    /// Index of a standard column by its check box name ("Vel_CheckBox"); -1 for an unknown name.
    static int IndexOf(const char* checkBox);
    bool& operator[](const char* checkBox);
    bool Ticked(const char* checkBox) const;
};

/// Boxes ticked for the save panel of \a slot: measured and pre-filter channels by their data in
/// \a referenceSlot, velocity quality, video and slip angle by their data in \a slot, the other calculated
/// columns unticked, module channels 1..the loaded file's module count.
TSaveChannels TicksForSave(const TGlobalVariables& globals, int slot, int referenceSlot);
/// Boxes for a save without the panel: every presence test on \a slot itself, event time, x/y, video and the
/// calculated columns unticked, slip angle by its data.
TSaveChannels TicksForSaveAs(const TGlobalVariables& globals, int slot);
/// The channel set of the video-overlay export, added to \a channels.
void TickTrackVision(TSaveChannels& channels);

/// One save.
struct TWriteSettings {
    int Slot = 1;
    int First = -1; ///< -1 with Last -1: the whole run
    int Last = -1;
    bool TrackVision = false;       ///< comma-delimited whatever the name, whole run, y reversed
    QChar DecimalPoint = QLatin1Char('.'); ///< the program's decimal separator
    QDateTime Created;              ///< invalid: now
    QStringList Comments;           ///< the comment lines to write again; empty: the default set
    /// Asked every 1024 samples (where the progress moves and events run): true ends the save as cancelled.
    std::function<bool()> Cancelled;
    /// Samples written so far and the number to write, every 1024 samples.
    std::function<void(qint64 done, qint64 total)> Progress;
};

/// Called by the writers before each sample: every 1024 samples moves the progress and asks whether the
/// save is cancelled.
[[nodiscard]] inline bool WriteCancelledAt(qint64 done, qint64 total, const std::function<bool()>& cancelled,
                                           const std::function<void(qint64, qint64)>& progress)
{
    if (done % 1024 != 0 || done == 0)
        return false;
    if (progress)
        progress(done, total);
    return cancelled && cancelled();
}

enum class TWriteStatus { Written, Cancelled, Failed };

struct TWriteOutcome {
    TWriteStatus Status = TWriteStatus::Failed;
    QString Message;       ///< translated, for the user; empty when written or cancelled
    QStringList Comments;  ///< the comment lines as written (stamp and track offset renewed)
    qint64 LinesWritten = 0;
};

/// Writes \a slot of \a globals to \a path. The file name of the slot changes only after a complete save
/// to a ".zav" or ".ksn" name (and slot 0's with slot 1, and the last-file name).
[[nodiscard]] TWriteOutcome WriteTextRun(TGlobalVariables& globals, const QString& path,
                                         const TSaveChannels& channels, const TWriteSettings& settings);

/// The comment lines a save writes: \a comments without their stamp and track offset lines, then a fresh
/// stamp (only when there was one) and the current track offset line.
QStringList RenewComments(const QStringList& comments, const QString& stamp, const QString& trackOffsetLine);

/// The run's name after a complete save to \a path, as the slot and the last-file name keep it.
void RenameSavedRun(TGlobalVariables& globals, int slot, const QString& path);

namespace ZavWriterDetail {
/// What FormatFixed and FormatExponential give, appended to \a out without building strings.
void AppendFixed(std::string& out, int intDigits, int decimals, double value, bool isSigned, char decimalPoint);
void AppendExponential(std::string& out, double value, char decimalPoint);
} // namespace ZavWriterDetail

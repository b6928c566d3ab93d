#pragma once
// How the report generator fills its sample window: one entry from a sample of the file in run slot 0 (with
// the status of the next sample and the speeds of the ten after it), or from the live sample; the
// centre-line deviation the file copy computes; and the small conversions the run needs. Plain functions
// over the program's state, no widgets.
#include "reports/uRepGenModel.h"

#include <QString>

class TComms;
class TGlobalVariables;

/// Seconds of the day as the number hhmmss.ss (h * 10000 + m * 100 + s).
[[nodiscard]] double SecondsToHhmmss(double seconds);

/// Seconds of the day of a file's start time "hh:mm:ss" ("hh:mm" also reads); 0 when it cannot be read.
[[nodiscard]] double ParseFileStartTime(const QString& text);

/// How far a live test runs behind the newest sample and how many samples it waits after a start.
struct TLiveLag {
    int Delay = 2;
    int Lead = 10;
};
/// The lag for a logger rate (Hz; 0 is taken as 20): 10 and 50 above 20 Hz, else 2 and 10.
[[nodiscard]] TLiveLag LiveLagFor(double rate);
/// The samples a file scan copies ahead of its first step: 50 above 20 Hz, else 10.
[[nodiscard]] int ScanLeadFor(double logRate);

/// Fills window entry \a e from sample \a sample of run slot 0 (values outside the slot read as 0): the
/// channels of the file, the status of entry e+1 from the next sample and the speeds of the ten samples
/// after it in entries e+1 to e+10. Speeds are in the display unit, heights in metres. The centre-line
/// deviation is UpdateFileDeviation's.
void FillFromFileSample(TRepGenSampleWindow& window, const TGlobalVariables& globals, int sample, quint8 e);

/// What the deviation step needs to know of the test.
struct TDeviationState {
    bool TestRunning = false;
    bool EndOnBrakeTrigger = false;
    bool ResetPending = false; ///< cleared by the step that used it
};
/// The centre-line deviation of sample \a sample of run slot 0, computed from the previous one and the
/// previous window entry, written into the slot and into entry \a e. A rising trigger edge restarts it
/// (carried on during a running brake-trigger test); sample 0 is 0.
void UpdateFileDeviation(TRepGenSampleWindow& window, TGlobalVariables& globals, int sample, quint8 e,
                         TDeviationState& state);

/// Fills window entry \a e from the live sample (speed in the display unit, height in metres).
void FillFromLiveSample(TRepGenSampleWindow& window, const TComms& comms, const TGlobalVariables& globals, quint8 e);

/// Writes sample \a sample of run slot 0 into the live sample, as a replay does, so live windows show it.
void WriteFileSampleToComms(TComms& comms, TGlobalVariables& globals, int sample);

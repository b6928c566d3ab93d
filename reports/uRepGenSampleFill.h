#pragma once
// What the report generator's window takes from the program for its sample window: the values of a sample of
// the file in run slot 0 or of the live sample (TSampleFeeder puts them into the window and steps the engine),
// the centre-line deviation a file run computes, and the small conversions the run needs. Plain functions
// over the program's state, no widgets.
#include "reports/uRepGenModel.h"
#include "reports/uSampleFeeder.h"

#include <QString>

class TComms;
class TGlobalVariables;

/// Seconds of the day as the number hhmmss.ss (h * 10000 + m * 100 + s).
[[nodiscard]] double SecondsToHhmmss(double seconds);

/// Seconds of the day of a file's start time "hh:mm:ss" ("hh:mm" also reads); 0 when it cannot be read.
[[nodiscard]] double ParseFileStartTime(const QString& text);

/// The values of sample \a sample of run slot 0 (speeds in the display unit, heights in metres); false when
/// the sample lies outside the slot. The centre-line deviation is UpdateFileDeviation's.
[[nodiscard]] bool FileSampleValues(const TGlobalVariables& globals, int sample, TSampleValues& values);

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

/// The values of the live sample (speed in the display unit, height in metres).
[[nodiscard]] TSampleValues LiveSampleValues(const TComms& comms, const TGlobalVariables& globals);

/// Writes sample \a sample of run slot 0 into the live sample, as a replay does, so live windows show it.
void WriteFileSampleToComms(TComms& comms, TGlobalVariables& globals, int sample);

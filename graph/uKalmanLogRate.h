#pragma once
// Saving the main run at another log rate: 100 Hz down to 20 Hz, 20 or 10 Hz up to 100 Hz by repeating each
// sample (speed interpolated), or 20 or 10 Hz down to 5 Hz. Every channel is converted, so nothing stays at
// the old rate's indices. The window asks the questions and saves; this decides what can be offered and
// converts.
#include "uRunSlotEdit.h"

#include <QString>

#include <vector>

enum class TRateConversion { None, DownTo20, InterpolateTo100, DownTo5 };

/// The conversions to offer, in the order they are asked, for a run logged at \a rate Hz (compared after
/// rounding, so a detected 99.8 Hz counts as 100): 100 gives DownTo20; 20 and 10 give InterpolateTo100 then
/// DownTo5; any other rate nothing.
std::vector<TRateConversion> OfferedRateConversions(double rate);

/// The translation key of the question asking for \a conversion.
QString RateConversionQuestionKey(TRateConversion conversion);

/// The comment line carrying the new rate, e.g. "Log Rate (Hz) : 20.0".
QString LogRateCommentLine(double rate);

enum class TRateStatus { Done, NotOffered, NoSamples, OutOfMemory };

/// Converts the samples of slot 0 at slot 1's rate into slots 1 and 0 (every channel), sets both slots' rate
/// and the log-rate comment line. Anything but Done leaves both slots unchanged. The caller then reloads
/// slot 1 from memory so the derived channels are recalculated, and saves.
[[nodiscard]] TRateStatus ConvertLogRate(TGlobalVariables& globals, TRateConversion conversion);

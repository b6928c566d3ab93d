#pragma once
// The log rate and decimal separator of a file, settled between its sections and its samples: the rate is
// the reciprocal of a time step seen unchanged 20 times in the time column, else the comments' rate, else
// the user's answer.
#include "uVar_To_Load.h"

#include <functional>
#include <optional>
#include <string_view>

class TZAV_FileReader;

/// What the detection settled.
struct TDetectedRate {
    double Rate = 0.0;    ///< Hz; 0 when not settled
    char Separator = '.'; ///< the decimal separator the time column converts with
};

/// The text kind's detection over the lines from the reader's position (the first data line): lines with
/// more than 3 satellites (bit 256 cleared) and a time not 0 count; "buffer" lines, empty lines, and lines
/// whose time or satellites do not read are passed over. A time that does not read with \a separator is
/// tried with the other one, which then stays. The last line of the file is never judged.
TDetectedRate DetectLogRate(TZAV_FileReader& reader, const TVar_To_Load& vars, char separator);

/// The decimal separator of a file without a time column: the first character of its first data line that
/// is not a digit, a blank, "+", "-", "e" or "E", when that is '.' or ','; otherwise \a current.
char SeparatorFromLine(std::string_view line, char current);

/// A rate the samples can be spaced by: finite and above 0.
bool UsableLogRate(double rate);

/// The comments' rate rounded to two decimals, as the time column's rate is compared with it.
double RoundCommentsRate(double rate);

/// Asks until the answer is a usable rate; nothing when the user cancels.
std::optional<double> AskUntilUsable(const std::function<std::optional<double>()>& ask);

#pragma once
// Reading a logged-data text file for a coastdown replay: the header names the columns ("time",
// "velocity ..." with its unit word, "satellites", "x_accel", "y_accel"), the data lines hold one sample
// each, fields split at blanks, the time as hhmmss.ss. The file is read line by line; only the four values
// the test uses are kept, thinned to 20 Hz.
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

/// One replayed sample: seconds of the day, speed in the display unit, accelerations in g.
struct TReplayEntry {
    double Time = 0;
    double Speed = 0;
    double X = 0;
    double Y = 0;
};

struct TReplayOptions {
    /// 20: every line; 100: every fifth line. Used only when the file's time steps do not tell its rate.
    int FileRate = 100;
    bool Mph = false;    ///< display unit, else km/h
    /// Progress in per cent now and then; returning false abandons the load.
    std::function<bool(int percent)> Progress;
};

struct TReplayLoad {
    bool Ok = false;
    QString Message;  ///< translated; names the line when a line is at fault
    int Line = 0;     ///< 1-based line at fault, 0 when none
    std::vector<TReplayEntry> Entries;
    double PeriodMs = 100; ///< the file's sample period once thinned; 100 when no steady period was found
};

/// hhmmss.ss as seconds of the day: everything before the last 7 characters is hours, of the rest
/// everything before the last 5 minutes, the remainder seconds. nothing when a part is not a number.
[[nodiscard]] std::optional<double> TimeTextToSeconds(QStringView text);

/// Reads a whole file; never throws.
[[nodiscard]] TReplayLoad LoadReplayFile(QIODevice& file, const TReplayOptions& options);

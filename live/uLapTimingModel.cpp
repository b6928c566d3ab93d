/*
 * Decides which samples may redraw the track, loads and stores the options, turns a loaded file
 * into samples and formats the lap times for saving. The replay source keeps no copy of the file:
 * its calls read the global data afresh, so a count holds only while the same file stays loaded.
 * Both exports take their cells from SavedCellText() and share one row order: row 1 is the lap
 * time, rows 2 to splitCount + 1 are the splits and row splitCount + 2 is the last sector.
 */
#include "uLapTimingModel.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uRegistryRoutines.h"
#include "core/uUnitConversion.h"

#include <QLocale>

#include <cmath>

namespace
{
const QString Section = QStringLiteral("\\Lap Timing");
const QString ReplaySpeedName = QStringLiteral("Replay Speed");
// Despite this name, the stored number is a rate in Hz and not a delay.
const QString UpdateDelayName = QStringLiteral("Update Delay");
const QString AccumulativeName = QStringLiteral("Accumulative");
constexpr double KmhPerKnot = 1.852;
constexpr double DefaultReplayRate = 20.0; // a file that gives no rate
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

int validReplaySpeed(int speed)
{
    return speed == 0 || speed == 1 || speed == 2 ? speed : 5;
}
} // namespace

int TScreenUpdate::ValidRate(int rate)
{
    return rate == 1 || rate == 2 || rate == 10 || rate == 20 ? rate : 5;
}

int TScreenUpdate::FirstCountdown(int updateRate)
{
    switch (ValidRate(updateRate)) {
    case 1:
        return 20;
    case 2:
        return 10;
    case 10:
        return 1;
    case 20:
        return 0;
    default:
        return 4;
    }
}

bool TScreenUpdate::Step(double loggerRate)
{
    if (m_countdown > 0) {
        --m_countdown;
        return false;
    }
    // A 100 Hz logger at 5 updates per second gives 20, so the countdown becomes 19 and every 20th
    // sample redraws. A logger rate that is zero, negative or not finite gives 0, as does one
    // below the update rate, and then each sample redraws. m_rate can't be zero, because SetRate()
    // stores only offered rates.
    const double perUpdate = std::isfinite(loggerRate) && loggerRate > 0 ? std::trunc(loggerRate / m_rate) : 0;
    m_countdown = std::max(0, int(perUpdate) - 1);
    return true;
}

TLapTimingOptions TLapTimingOptions::Read()
{
    TRegistryRoutines registry;
    TLapTimingOptions options;
    // Stored values may be anything, so they are narrowed before use; the quick scan's 0 is valid
    // and must not be taken for a missing value.
    options.ReplaySpeed = validReplaySpeed(registry.IntegerValue(Section, ReplaySpeedName, 5, RegistryRead, true));
    options.UpdateRate = TScreenUpdate::ValidRate(registry.IntegerValue(Section, UpdateDelayName, 5, RegistryRead, true));
    options.Accumulative = registry.BoolValue(Section, AccumulativeName, false, RegistryRead, true);
    return options;
}

void TLapTimingOptions::WriteReplaySpeed(int speed)
{
    TRegistryRoutines().IntegerValue(Section, ReplaySpeedName, speed, RegistryWrite, true);
}

void TLapTimingOptions::WriteUpdateRate(int rate)
{
    TRegistryRoutines().IntegerValue(Section, UpdateDelayName, rate, RegistryWrite, true);
}

void TLapTimingOptions::WriteAccumulative(bool accumulative)
{
    TRegistryRoutines().BoolValue(Section, AccumulativeName, accumulative, RegistryWrite, true);
}

int TLapReplaySource::Count() const
{
    const TFileData& files = m_globals.FileData;
    return std::max(0, std::min(files.GetSampleCount(0), files.GetSampleCount(1)));
}

double TLapReplaySource::Rate() const
{
    const double rate = m_globals.FileData.GetLogRate(0);
    return std::isfinite(rate) && rate > 0 ? rate : DefaultReplayRate;
}

int TLapReplaySource::IntervalMs() const
{
    // 20 Hz gives 50 ms. Rates above 1000 Hz would truncate to 0, so the interval is held at 1 ms
    // or more.
    return std::max(1, int(1000.0 / Rate()));
}

TLapTimingSample TLapReplaySource::Sample(int index) const
{
    const TStandardChannel& ch = m_globals.StandardChannel;
    TLapTimingSample s;
    s.Satellites = int(ch.Sats.GetValue(0, index));
    s.Heading = ch.Heading.GetValue(0, index);
    s.Longitude = ch.Longitude.GetValue(0, index);
    s.Latitude = ch.Latitude.GetValue(0, index);
    const double seconds = TMathsFunctions::UTCToSeconds(ch.UTCTime.GetValue(1, index));
    // A time that can't be converted to a finite number becomes 0, so later arithmetic doesn't
    // meet a NaN.
    s.Time = std::isfinite(seconds) ? seconds : 0;
    // The channel is in the display unit, so it goes to km/h first and then to knots: 185.2 km/h
    // gives 100.
    s.SpeedKnots = SpeedToKmh(ch.Velocity.GetValue(1, index), m_globals.UnitsOfMeasurement.VelocityUnit) / KmhPerKnot;
    return s;
}

namespace
{
// With 3 splits, row 1 is "Time", rows 2 to 4 are "Split 1" to "Split 3" and row 5 is "Last
// Sector".
QString firstColumnCaption(int row, int splitCount)
{
    if (row == 1)
        return QStringLiteral("Time");
    if (row <= splitCount + 1)
        return QStringLiteral("Split %1").arg(row - 1);
    return QStringLiteral("Last Sector");
}

// A cell as comma-separated text: quoted when it holds a separator or a quote.
QByteArray csvCell(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n')) {
        // Inner quotes are doubled before the outer pair is added; the other way round, the outer
        // pair would be doubled too. A "B" becomes "A ""B""".
        bytes.replace('"', "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}
} // namespace

QByteArray LapTimesCsv(const TLapTimes& times, int splitCount)
{
    QByteArray out;
    for (int lap = 1; lap <= times.ColumnCount(); ++lap)
        out += ',' + csvCell(QStringLiteral("Lap %1").arg(lap));
    out += LineEnd;
    for (int row = 1; row <= splitCount + 2; ++row) {
        out += csvCell(firstColumnCaption(row, splitCount));
        for (int lap = 1; lap <= times.ColumnCount(); ++lap)
            out += ',' + csvCell(times.SavedCellText(row, lap, splitCount));
        out += LineEnd;
    }
    return out;
}

QByteArray LapTimesText(const TLapTimes& times, int splitCount)
{
    const QLocale locale = QLocale::system();
    QByteArray out;
    auto line = [&out](const QString& text) { out += text.toUtf8() + LineEnd; };
    const int lastSectorRow = splitCount + 2;
    for (int lap = 1; lap <= times.ColumnCount(); ++lap) {
        // A lap cut where the clock broke keeps the splits it was timed to, and is saved as no lap; a lap that
        // has not ended has no last sector yet, and says so where its time would stand.
        const bool cut = times.Column(lap).Cut;
        const bool unfinished = times.LapUnfinished(lap);
        // Starting as true suppresses the last sector line for cut and unfinished laps.
        bool lastSectorWritten = cut || unfinished;
        for (int split = 1; split <= splitCount; ++split) {
            const QString cell = times.SavedCellText(split + 1, lap, splitCount);
            if (!cell.isEmpty()) {
                line(QStringLiteral("Split%1 time = %2").arg(split).arg(cell));
            } else if (!lastSectorWritten) {
                // The first empty split ends the timed ones, so the last sector is written in its
                // place, and only once. With 3 splits of which 2 are timed, the lines are Split1,
                // Split2 and the last sector.
                line(QStringLiteral("Last sector time = ") +
                     times.SavedCellText(lastSectorRow, lap, splitCount));
                lastSectorWritten = true;
            }
        }
        // Reached with the flag still false when no split was empty, so the last sector follows
        // the final split.
        if (!lastSectorWritten)
            line(QStringLiteral("Last sector time = ") + times.SavedCellText(lastSectorRow, lap, splitCount));
        const QString lapTime = times.SavedCellText(1, lap, splitCount);
        if (lapTime.isEmpty() || cut)
            continue;
        const QDateTime end = times.EndStamp(lap);
        // Without a valid end stamp, or for a lap still running, the line has no moment to give
        // and shows the lap time cell alone.
        if (end.isValid() && !unfinished)
            line(QStringLiteral("Lap Time = %1 at %2 on %3")
                     .arg(lapTime, locale.toString(end.time(), QStringLiteral("HH:mm:ss")),
                          locale.toString(end.date(), QLocale::ShortFormat)));
        else
            line(QStringLiteral("Lap Time = ") + lapTime);
    }
    return out;
}

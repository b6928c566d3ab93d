/*
 * Works out two channels from others, the radius of turn and the relative height, and lays out the
 * load report as text lines. The radius takes two passes with TTurnRadiusSteps: SumTo adds up the
 * heading changes, then RadiiTo smooths that sum and sets the speed against its rate of change.
 * CalculateTurnRadius lends it the channel arrays and cuts both passes into pieces for progress
 * reports. The height is a single integration over smoothed vertical velocity. BuildLoadReport
 * touches no channel and takes its figures from the TReportData it is handed.
 */
#include "uZAV_AfterLoad.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uSampleStep.h"
#include "core/uUnitConversion.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QDir>

#include <climits>
#include <limits>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {
constexpr double MetresPerFoot = 0.3048;
constexpr double StillRate = 1e-7; ///< degrees per second standing in for no turn at all
// Counted on each side of a sample: 4 before, the sample itself and 4 after make a window of 9.
constexpr int RelativeHeightHalfWidth = 4;
constexpr qsizetype FolderLineLength = 50;
constexpr qsizetype ListedErrors = 100;

using Translations::tr;

const QString& asterisks()
{
    static const QString line(62, QLatin1Char('*'));
    return line;
}

const QString& dashes()
{
    static const QString line = QString(10, QLatin1Char(' ')) + QString(76, QLatin1Char('-')) +
                                QString(10, QLatin1Char(' '));
    return line;
}

// A long folder goes on two lines, the first holding whole leading pieces within 50 characters.
void addFolder(QStringList& report, const QString& folder)
{
    const QString label = tr("IDS_FILEDIRECTORY") + QStringLiteral(" :   ");
    if (folder.size() <= FolderLineLength) {
        report << label + folder;
        return;
    }
    const QChar separator = QDir::separator();
    qsizetype split = 0;
    // With separators at 2, 20, 48 and 60 the split ends up at 49, so the first line holds
    // characters 0 to 48 and ends with a separator.
    for (qsizetype at = folder.indexOf(separator); at >= 0 && at + 1 <= FolderLineLength;
         at = folder.indexOf(separator, at + 1))
        split = at + 1;
    // Without a separator in the first 50 characters the folder stays whole on one line, however
    // long it is.
    if (split == 0) {
        report << label + folder;
        return;
    }
    report << label + folder.left(split);
    report << QString(25, QLatin1Char(' ')) + folder.mid(split);
}
} // namespace

// Gives 512 up to 102,400 lines and a two-hundredth of the count above that: 200,000 lines report
// every 1,000 samples.
qint64 CalculationProgressStep(qint64 lineCount) { return std::max<qint64>(512, lineCount / 200); }

void TTurnRadiusSteps::SumTo(qint64 end)
{
    // The first sample has no predecessor to turn from, so its sum is 0 and the loop starts at 1.
    if (m_summed == 0) {
        if (!Sum.empty())
            Sum[0] = 0.0;
        m_summed = 1;
    }
    // The running sum is kept here as well as stored: read back from the array, each step waited for the
    // store before it.
    qint64 i = m_summed;
    for (; i < end && size_t(i) < Sum.size() && size_t(i) < Heading.size(); ++i) {
        // Takes the short way round north: 350 to 10 gives -340 and so +20, 10 to 350 gives 340
        // and so -20.
        double d = Heading[size_t(i)] - Heading[size_t(i - 1)];
        if (d > 180.0)
            d -= 360.0;
        if (d < -180.0)
            d += 360.0;
        // A speed missing from the array counts as 0, which is not below the minimum of 0, so its
        // heading change is still added.
        const double kmh = (size_t(i) < Velocity.size() ? Velocity[size_t(i)] : 0.0) * KmhPerSpeedUnit;
        if (kmh < MinimumHeadingSpeed)
            d = 0.0;
        m_running += d;
        Sum[size_t(i)] = m_running;
    }
    // A sum past the arrays is never made, nor any after it.
    m_summed = i < end ? std::numeric_limits<qint64>::max() / 2 : i;
}

// The mean time step, in sample periods, of the samples whose heading changes the smoothing of sample \a i
// and the one before it take in: the smoothed heading turns by what they turn, so a hole among them counts
// for as long as it lasted.
double TTurnRadiusSteps::windowPeriods(qint64 i, qint64 held) const
{
    // Smoothing sample i takes in i - SmoothBy to i + SmoothBy, and sample i - 1 starts one
    // earlier. With SmoothBy 2 and i = 10 the span is 7 to 12, five steps; near the ends of the
    // run it shrinks to what is there.
    const qint64 first = std::max<qint64>(i - 1 - std::max(0, SmoothBy), 0);
    const qint64 last = std::min<qint64>({i + std::max(0, SmoothBy), held - 1, qint64(Elapsed.size()) - 1});
    // Without two different samples to compare, the step counts as one regular period, and the
    // division below cannot meet a zero count.
    if (last <= first) return 1.0;
    return ElapsedPeriods(0.0, (Elapsed[size_t(last)] - Elapsed[size_t(first)]) / double(last - first),
                          1.0 / LogRate);
}

bool TTurnRadiusSteps::RadiiTo(qint64 end, qint64 held)
{
    // Smoothed as the maths helper smooths, a block at a time, without a second array of the run's length.
    const TMovingAverage smoothed(std::span<const double>(Sum), std::min<qint64>(held, qint64(Sum.size())), SmoothBy);
    // Tested ahead of the writes to Radius, so a refused call leaves the radii as they were.
    if (!smoothed.Usable())
        return false;
    // Sample 0 gets radius 0 and supplies the first m_before. After that m_before carries the
    // previous smoothed sum across blocks and calls, which is why the radii have to be made in
    // order without gaps.
    if (m_radii == 0 && end > 0) {
        if (!Radius.empty())
            Radius[0] = 0.0;
        m_before = smoothed.At(0);
        m_radii = 1;
    }
    for (qint64 first = m_radii; first < end; first += Block) {
        const qint64 last = std::min(end, first + Block);
        // A block covers at most the 1024 samples reserved in the constructor, so refilling it
        // needs no new memory.
        m_block.clear();
        smoothed.AppendRange(m_block, first, last);
        for (qint64 i = first; i < last; ++i) {
            const double here = m_block[size_t(i - first)];
            // Degrees per second: a smoothed change of 0.2 at 100 samples a second over one
            // regular period gives 20. The direction of the turn is dropped.
            double rate = std::fabs(m_before - here) * LogRate / windowPeriods(i, held);
            m_before = here;
            // A straight path would otherwise divide by zero below.
            if (rate == 0.0)
                rate = StillRate;
            const double speed = (size_t(i) < Velocity.size() ? Velocity[size_t(i)] : 0.0) * KmhPerSpeedUnit / 3.6;
            // 360 / rate is the time of a full circle, times the speed its circumference, over 2
            // pi its radius: 20 degrees per second at 20 m/s gives 18 s, 360 m and about 57.3 m.
            double radius = 360.0 / rate * speed / 2.0 / std::numbers::pi;
            // The limit is applied in metres, before the conversion to feet. Without satellites a
            // nearly straight path keeps its huge radius.
            if (HasSatellites && radius > MaxTurnRadius)
                radius = MaxTurnRadius;
            if (size_t(i) < Radius.size())
                Radius[size_t(i)] = Feet ? radius / MetresPerFoot : radius;
        }
    }
    // A call with a smaller end than an earlier one must not take the count back.
    m_radii = std::max(m_radii, end);
    return true;
}

// Finishes the whole sum pass before the first radius, because smoothing a sample looks ahead at
// the sums of later ones. A progress index is therefore reported once in each pass.
bool CalculateTurnRadius(TGlobalVariables& globals, int slot, bool hasSatellites,
                         qint64 progressStep, const TProgressStep& progress)
{
    TStandardChannel& channels = globals.StandardChannel;
    const qint64 n = globals.FileData.GetSampleCount(slot);
    TTurnRadiusSteps steps;
    // Taken again after each progress report: the events may have given the arrays new memory. An empty
    // array is left alone, as a write past it would be.
    const auto arrays = [&] {
        steps.Heading = std::as_const(channels.Heading).GetData(slot);
        steps.Velocity = std::as_const(channels.Velocity).GetData(slot);
        steps.Elapsed = std::as_const(channels.ElapsedTime).GetData(slot);
        steps.Sum = channels.HeadingSum.GetData(slot);
        steps.Radius = std::as_const(channels.TurnRadius).GetData(slot).empty() ? std::span<double>()
                                                                                : channels.TurnRadius.GetData(slot);
    };
    arrays();
    // The unit does not change during the pass; a speed past the array reads as 0.
    steps.KmhPerSpeedUnit = SpeedToKmh(1.0, globals.UnitsOfMeasurement.VelocityUnit);
    steps.LogRate = globals.FileData.GetLogRate(slot);
    steps.MaxTurnRadius = globals.MaxTurnRadius;
    steps.SmoothBy = globals.SmoothBy;
    steps.HasSatellites = hasSatellites;
    steps.Feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    // Each piece ends with a sample due for progress: every multiple of the step.
    const bool reports = progress && progressStep > 0;
    // The single first sample lines the pieces up: with a step of 512 and 2,000 samples they end
    // at 1, 513, 1025, 1537 and 2000, and progress gets 512, 1024 and 1536.
    const auto inPieces = [&](auto&& work) {
        if (!work(std::min<qint64>(1, n)))
            return false;
        for (qint64 done = 1; done < n;) {
            const qint64 end = reports ? std::min(n, (done / progressStep + 1) * progressStep + 1) : n;
            if (!work(end))
                return false;
            if (reports && (end - 1) % progressStep == 0) {
                progress(end - 1);
                arrays();
            }
            done = end;
        }
        return true;
    };
    // The smoothing may use no more sums than the array holds, even when the sample count is
    // larger.
    const qint64 held = std::min<qint64>(n, qint64(steps.Sum.size()));
    (void)inPieces([&](qint64 end) {
        steps.SumTo(end);
        return true;
    });
    return inPieces([&](qint64 end) { return steps.RadiiTo(end, held); });
}

bool CalculateRelativeHeight(TGlobalVariables& globals, int slot)
{
    TStandardChannel& channels = globals.StandardChannel;
    const qint64 n = globals.FileData.GetSampleCount(slot);
    const double rate = globals.FileData.GetLogRate(slot);
    const std::span<const float> vertical = std::as_const(channels.VerticalVelocity).GetData(slot);
    const TMovingAverage smoothed(vertical, std::min<qint64>(n, qint64(vertical.size())), RelativeHeightHalfWidth);
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones. Nothing has been stored at this point.
    if (!(rate > 0.0) || !smoothed.Usable())
        return false;
    const double period = 1.0 / rate;
    const std::span<const double> elapsed = std::as_const(channels.ElapsedTime).GetData(slot);
    const auto at = [elapsed](qint64 k) { return size_t(k) < elapsed.size() ? elapsed[size_t(k)] : 0.0; };
    const bool feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    double previous = 0.0;
    double sum = 0.0;
    for (qint64 i = 0; i < n; ++i) {
        // Goes through km/h to m/s whatever speed unit is set, so the height adds up in metres.
        const double w = SpeedToKmh(smoothed.At(i), globals.UnitsOfMeasurement.VelocityUnit) / 3.6;
        // The climb across a hole in the logging takes as long as the hole.
        const double step = i == 0 ? period : period * ElapsedPeriods(at(i - 1), at(i), period);
        const double a = (w - previous) / step;
        double h = 0.0;
        if (i > 0) {
            // Constant acceleration over the step, which equals the mean velocity times the time:
            // from 1 to 3 m/s in 0.1 s, a is 20 and the climb is 0.1 + 0.1 = 0.2 m.
            h = step * step * (a * 0.5) + previous * step + sum;
            sum = h;
        }
        // Also set at sample 0, whose height is fixed at 0, so that sample 1 integrates from a
        // measured velocity.
        previous = w;
        const double stored = feet ? h / MetresPerFoot : h;
        // Keeps the value within the range of a float, which ends near 3.4e38; the running sum
        // itself goes on in metres and unclamped.
        channels.RelativeHeight.SetValue(slot, i, float(std::clamp(stored, -3.0e38, 3.0e38)));
    }
    return true;
}

QStringList BuildLoadReport(const TReportData& data)
{
    QStringList report;
    const QString empty;
    if (data.Slot != 1)
        report << asterisks() << empty;
    report << tr("IDS_FILEINFO") << empty;
    report << tr("IDS_FILENAME") + QStringLiteral(" :        ") + data.FileName;
    addFolder(report, data.Folder);
    // Whole kilobytes, rounded down: 1,500 bytes show as 1 and anything under 1,024 as 0.
    report << tr("IDS_FILESIZE") + QStringLiteral(" :          ") + QString::number(data.FileSize / 1024) +
                  QLatin1Char(' ') + tr("IDS_KB")
           << empty << dashes() << empty;
    report << tr("IDS_SAMPLERATE") + QStringLiteral(" (Hz) :                             ") +
                  RegionalSettings::ShownNumber(data.LogRate, 2);
    if (data.HasTimeColumn)
        report << tr("IDS_REPORTRUNTIME") + QStringLiteral(" (") + tr("IDS_SECONDS") +
                      QStringLiteral(") :                         ") +
                      RegionalSettings::ShownNumber(data.RunTime, 2);
    report << tr("IDS_TOTALCHANNELSLOADED") + QStringLiteral(" :     ") + QString::number(data.ColumnCount);
    report << tr("IDS_CANCHANNELSLOADED") + QStringLiteral(" :     ") + QString::number(data.ModuleCount) << empty
           << dashes() << empty;
    const TLoadCounters& c = data.Counters;
    report << tr("IDS_LINESLOADED") + QStringLiteral(" :                       ") + QString::number(data.SampleCount);
    report << tr("IDS_DROPOUT") + QStringLiteral(" :   ") + QString::number(c.Dropouts);
    report << tr("IDS_TIMEERROR") + QStringLiteral(" :   ") + QString::number(c.TimeErrors);
    if (data.HasTimeColumn)
        report << tr("IDS_TIMEGAPS") + QStringLiteral(" :   ") + QString::number(data.TimeGaps.Count) +
                      QStringLiteral(" (") + RegionalSettings::ShownNumber(data.TimeGaps.Seconds, 2) +
                      QLatin1Char(' ') + tr("IDS_SECONDS") + QLatin1Char(')')
               << tr("IDS_CLOCKRESTARTS") + QStringLiteral(" :   ") + QString::number(data.TimeGaps.Restarts);
    report << tr("IDS_BADLINES") + QStringLiteral(" :     ") + QString::number(c.BadLines);
    report << tr("IDS_BUFFER_OVERFLOW") + QStringLiteral(" :      ") + QString::number(c.BufferOverflows);
    // The number shown is one more than the counter: 2 is reported as 3, and 0 leaves the line
    // out.
    if (c.SeparateRuns != 0)
        report << tr("IDS_RUNCOUNT") + QStringLiteral(" :       ") + QString::number(c.SeparateRuns + 1);
    if (data.Errors.Count > 0) {
        report << empty << dashes() << empty << tr("IDS_FILEERROR") << empty;
        if (data.Errors.Count > ListedErrors)
            report << tr("IDS_TOOMANYERRORS") << empty;
        // Ends at the last stored line or at 100, whichever comes first, while the notice above
        // goes by Count.
        for (qsizetype i = 0; i < data.Errors.Lines.size() && i < ListedErrors; ++i)
            report << QString::number(i + 1) + QStringLiteral(" : ") + data.Errors.Lines[i];
    }
    report << empty << asterisks() << empty;
    return report;
}

#include "uZAV_AfterLoad.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"
#include "uZAV_Numbers.h"

#include <QDir>

#include <climits>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {
constexpr double MetresPerFoot = 0.3048;
constexpr double StillRate = 1e-7; ///< degrees per second standing in for no turn at all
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
    for (qsizetype at = folder.indexOf(separator); at >= 0 && at + 1 <= FolderLineLength;
         at = folder.indexOf(separator, at + 1))
        split = at + 1;
    if (split == 0) {
        report << label + folder;
        return;
    }
    report << label + folder.left(split);
    report << QString(25, QLatin1Char(' ')) + folder.mid(split);
}
} // namespace

qint64 CalculationProgressStep(qint64 lineCount) { return std::max<qint64>(512, lineCount / 200); }

bool CalculateTurnRadius(TGlobalVariables& globals, int slot, bool hasSatellites,
                         qint64 progressStep, const TProgressStep& progress)
{
    TStandardChannel& channels = globals.StandardChannel;
    const qint64 n = globals.FileData.GetSampleCount(slot);
    std::span<double> sum = channels.HeadingSum.GetData(slot);
    const std::span<const double> heading = std::as_const(channels.Heading).GetData(slot);
    std::span<const double> velocity = std::as_const(channels.Velocity).GetData(slot);
    // The unit does not change during the pass; a speed past the array reads as 0.
    const double kmhPerSpeedUnit = SpeedToKmh(1.0, globals.UnitsOfMeasurement.VelocityUnit);
    const auto kmh = [&](qint64 i) {
        return (size_t(i) < velocity.size() ? velocity[size_t(i)] : 0.0) * kmhPerSpeedUnit;
    };
    // The next index due for progress, kept instead of a division per sample.
    qint64 nextDue = 0;
    const auto due = [progressStep, &nextDue](qint64 i) {
        if (progressStep <= 0 || i < nextDue)
            return false;
        nextDue = (i / progressStep + 1) * progressStep;
        return i % progressStep == 0;
    };
    if (!sum.empty())
        sum[0] = 0.0;
    // The running sum is kept here as well as stored: read back from the array, each step waited for the
    // store before it.
    double running = 0.0;
    for (qint64 i = 1; i < n && size_t(i) < sum.size() && size_t(i) < heading.size(); ++i) {
        double d = heading[size_t(i)] - heading[size_t(i - 1)];
        if (d > 180.0)
            d -= 360.0;
        if (d < -180.0)
            d += 360.0;
        if (kmh(i) < MinimumHeadingSpeed)
            d = 0.0;
        running += d;
        sum[size_t(i)] = running;
        if (progress && due(i))
            progress(i);
    }
    // Smoothed as the maths helper smooths, a block at a time, without a second array of the run's length.
    const TMovingAverage smoothed(std::as_const(channels.HeadingSum).GetData(slot),
                                  std::min<qint64>(n, qint64(sum.size())), globals.SmoothBy);
    if (!smoothed.Usable())
        return false;
    const double logRate = globals.FileData.GetLogRate(slot);
    const bool feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    // Written through a span taken once; an empty array is left alone, as a write past it would be.
    const auto target = [&channels, slot] {
        return std::as_const(channels.TurnRadius).GetData(slot).empty() ? std::span<double>()
                                                                        : channels.TurnRadius.GetData(slot);
    };
    std::span<double> radii = target();
    if (!radii.empty())
        radii[0] = 0.0;
    constexpr qint64 Block = 1024;
    std::vector<double> block;
    block.reserve(size_t(Block));
    double before = smoothed.At(0);
    nextDue = 0;
    for (qint64 first = 1; first < n; first += Block) {
        const qint64 last = std::min(n, first + Block);
        block.clear();
        smoothed.AppendRange(block, first, last);
        for (qint64 i = first; i < last; ++i) {
            const double here = block[size_t(i - first)];
            double rate = std::fabs(before - here) * logRate;
            before = here;
            if (rate == 0.0)
                rate = StillRate;
            const double speed = kmh(i) / 3.6;
            double radius = 360.0 / rate * speed / 2.0 / std::numbers::pi;
            if (hasSatellites && radius > globals.MaxTurnRadius)
                radius = globals.MaxTurnRadius;
            if (size_t(i) < radii.size())
                radii[size_t(i)] = feet ? radius / MetresPerFoot : radius;
            if (progress && due(i)) {
                progress(i);
                // The events may have given the arrays new memory.
                radii = target();
                velocity = std::as_const(channels.Velocity).GetData(slot);
            }
        }
    }
    return true;
}

bool CalculateRelativeHeight(TGlobalVariables& globals, int slot)
{
    TStandardChannel& channels = globals.StandardChannel;
    const qint64 n = globals.FileData.GetSampleCount(slot);
    const double rate = globals.FileData.GetLogRate(slot);
    const std::span<const float> vertical = std::as_const(channels.VerticalVelocity).GetData(slot);
    const TMovingAverage smoothed(vertical, std::min<qint64>(n, qint64(vertical.size())), RelativeHeightHalfWidth);
    if (!(rate > 0.0) || !smoothed.Usable())
        return false;
    const double period = 1.0 / rate;
    const bool feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    double previous = 0.0;
    double sum = 0.0;
    for (qint64 i = 0; i < n; ++i) {
        const double w = SpeedToKmh(smoothed.At(i), globals.UnitsOfMeasurement.VelocityUnit) / 3.6;
        const double a = (w - previous) / period;
        double h = 0.0;
        if (i > 0) {
            h = period * period * (a * 0.5) + previous * period + sum;
            sum = h;
        }
        previous = w;
        const double stored = feet ? h / MetresPerFoot : h;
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
    report << tr("IDS_FILESIZE") + QStringLiteral(" :          ") + QString::number(data.FileSize / 1024) +
                  QLatin1Char(' ') + tr("IDS_KB")
           << empty << dashes() << empty;
    report << tr("IDS_SAMPLERATE") + QStringLiteral(" (Hz) :                             ") +
                  ZavNumbers::FixedText(data.LogRate, 5, 2, data.Separator);
    if (data.HasTimeColumn)
        report << tr("IDS_REPORTRUNTIME") + QStringLiteral(" (") + tr("IDS_SECONDS") +
                      QStringLiteral(") :                         ") +
                      ZavNumbers::FixedText(data.RunTime, 11, 2, data.Separator);
    report << tr("IDS_TOTALCHANNELSLOADED") + QStringLiteral(" :     ") + QString::number(data.ColumnCount);
    report << tr("IDS_CANCHANNELSLOADED") + QStringLiteral(" :     ") + QString::number(data.ModuleCount) << empty
           << dashes() << empty;
    const TLoadCounters& c = data.Counters;
    report << tr("IDS_LINESLOADED") + QStringLiteral(" :                       ") + QString::number(data.SampleCount);
    report << tr("IDS_DROPOUT") + QStringLiteral(" :   ") + QString::number(c.Dropouts);
    report << tr("IDS_TIMEERROR") + QStringLiteral(" :   ") + QString::number(c.TimeErrors);
    report << tr("IDS_BADLINES") + QStringLiteral(" :     ") + QString::number(c.BadLines);
    report << tr("IDS_BUFFER_OVERFLOW") + QStringLiteral(" :      ") + QString::number(c.BufferOverflows);
    if (c.SeparateRuns != 0)
        report << tr("IDS_RUNCOUNT") + QStringLiteral(" :       ") + QString::number(c.SeparateRuns + 1);
    if (data.Errors.Count > 0) {
        report << empty << dashes() << empty << tr("IDS_FILEERROR") << empty;
        if (data.Errors.Count > ListedErrors)
            report << tr("IDS_TOOMANYERRORS") << empty;
        for (qsizetype i = 0; i < data.Errors.Lines.size() && i < ListedErrors; ++i)
            report << QString::number(i + 1) + QStringLiteral(" : ") + data.Errors.Lines[i];
    }
    report << empty << asterisks() << empty;
    return report;
}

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
    const quint8 unit = globals.UnitsOfMeasurement.VelocityUnit;
    const qint64 n = globals.FileData.GetSampleCount(slot);
    std::span<double> sum = channels.HeadingSum.GetData(slot);
    const std::span<const double> heading = std::as_const(channels.Heading).GetData(slot);
    const auto due = [progressStep](qint64 i) { return progressStep > 0 && i % progressStep == 0; };
    if (!sum.empty())
        sum[0] = 0.0;
    for (qint64 i = 1; i < n && size_t(i) < sum.size() && size_t(i) < heading.size(); ++i) {
        double d = heading[size_t(i)] - heading[size_t(i - 1)];
        if (d > 180.0)
            d -= 360.0;
        if (d < -180.0)
            d += 360.0;
        if (SpeedToKmh(channels.Velocity.GetValue(slot, i), unit) < MinimumHeadingSpeed)
            d = 0.0;
        sum[size_t(i)] = sum[size_t(i - 1)] + d;
        if (progress && due(i))
            progress(i);
    }
    // Smoothed as the maths helper smooths, without a second array of the run's length.
    const TMovingAverage smoothed(std::as_const(channels.HeadingSum).GetData(slot),
                                  std::min<qint64>(n, qint64(sum.size())), globals.SmoothBy);
    if (!smoothed.Usable())
        return false;
    const double logRate = globals.FileData.GetLogRate(slot);
    const bool feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    channels.TurnRadius.SetValue(slot, 0, 0.0);
    double before = smoothed.At(0);
    for (qint64 i = 1; i < n; ++i) {
        const double here = smoothed.At(i);
        double rate = std::fabs(before - here) * logRate;
        before = here;
        if (rate == 0.0)
            rate = StillRate;
        const double speed = SpeedToKmh(channels.Velocity.GetValue(slot, i), unit) / 3.6;
        double radius = 360.0 / rate * speed / 2.0 / std::numbers::pi;
        if (hasSatellites && radius > globals.MaxTurnRadius)
            radius = globals.MaxTurnRadius;
        channels.TurnRadius.SetValue(slot, i, feet ? radius / MetresPerFoot : radius);
        if (progress && due(i))
            progress(i);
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

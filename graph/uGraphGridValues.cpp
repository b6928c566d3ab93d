/*
 * Turns a cursor position into the texts of one grid column and into a video position.
 * GridColumnAt finds the sample at the cursor, asks CursorFraction how far the cursor lies towards
 * the next one, and lets slotText blend the two samples by that percentage. VideoPositionAt then
 * works from the finished column, so it needs the column of the same run. Nothing is kept between
 * calls: run 1's cursor text is passed in, so run 1's column has to be computed before the others.
 */
#include "uGraphGridValues.h"

#include "core/uGlobal_Variables.h"
#include "core/uSampleStep.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <cmath>

namespace
{

// Values in the data are decimal numbers held in binary: a hundredth may sit a few ulps below itself.
constexpr double TruncationSlack = 1e-7;

// The slack points away from zero on both sides, so negative values truncate like positive ones:
// 0.29 scales to 28.999999999999996, the slack lifts it past 29, and the result is 0.29 instead of
// 0.28.
double truncatedHundredths(double value)
{
    const double scaled = value * 100.0;
    return std::trunc(scaled + (scaled < 0 ? -TruncationSlack : TruncationSlack)) / 100.0;
}

constexpr int TimeSlot = 17;

} // namespace

QString TruncatedText(double value)
{
    if (!std::isfinite(value)) return QString::fromLatin1(NoValueText);
    return RegionalSettings::ShownNumber(truncatedHundredths(value), 2);
}

// Samples that differ only beyond the fourth decimal become equal, which the d1 == d0 test in
// CursorFraction relies on: 12.00001 and 12.00002 both give 12. NaN and infinity pass through
// unchanged.
double RoundTo4(double value)
{
    return std::isfinite(value) ? std::round(value * 10000.0) / 10000.0 : value;
}

QString FixedText(double value, int decimals)
{
    if (!std::isfinite(value)) return QString::fromLatin1(NoValueText);
    return RegionalSettings::ShownNumber(value, std::clamp(decimals, 0, 9));
}

QString RunTimeText(std::optional<double> seconds)
{
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) return QString();
    // The slack is added before the split so that a carry reaches the minutes: 59.99999995 becomes
    // just over 60 and reads 1 minute 00.00, not 59.99.
    const double t = *seconds + TruncationSlack;
    const long long whole = static_cast<long long>(std::trunc(t));
    const long long minutes = whole / 60;
    const long long secs = whole % 60;
    const int hundredths = std::clamp(int(std::trunc((t - double(whole)) * 100.0)), 0, 99);
    return QStringLiteral("%1 %2 %3%4%5 %6")
        .arg(minutes)
        .arg(Translations::tr(minutes < 2 ? "IDS_MINUTE" : "IDS_MINUTES"))
        .arg(secs, 2, 10, QLatin1Char('0'))
        .arg(RegionalSettings::DecimalSeparator())
        .arg(hundredths, 2, 10, QLatin1Char('0'))
        .arg(Translations::tr("IDS_SECONDS"));
}

std::optional<TCursorFraction> CursorFraction(const TRunData& run, TGraphType type, int c, double x)
{
    const int last = run.SampleCount - 1;
    if (c < 0 || c > last) return std::nullopt;
    // On the last sample next equals c, so s0 and s1 are equal and the speed stays that of the
    // last sample in a speed/time graph.
    const int next = std::min(c + 1, last);
    const double s0 = RoundTo4(run.MainYAt(c, TGraphType::SpeedTime));
    const double s1 = RoundTo4(run.MainYAt(next, TGraphType::SpeedTime));
    TCursorFraction out;
    switch (type) {
    case TGraphType::SpeedTime: {
        const double t = RoundTo4(run.XAt(c, type));
        // Inside a hole the step to the next sample is the hole's length, not a period.
        const double period = run.LogRate > 0.0 ? 1.0 / run.LogRate : 0.0;
        const double step = period * ElapsedPeriods(t, RoundTo4(run.XAt(next, type)), period);
        // Without a usable step the distance from the sample is measured in log periods: at a
        // LogRate of 100, 0.005 past the sample gives 50 percent.
        out.Percent = step > 0.0 ? (x - t) / step * 100.0 : (x - t) * run.LogRate * 100.0;
        break;
    }
    case TGraphType::SpeedDistance: {
        const double d0 = RoundTo4(run.XAt(c, type));
        const double d1 = RoundTo4(run.XAt(next, type));
        if (d1 == d0) return out; // two samples at one distance: no fraction and no speed
        out.Percent = (x - d0) / (d1 - d0) * 100.0;
        break;
    }
    case TGraphType::DistanceTime:
        return std::nullopt;
    }
    out.Speed = s0 + (s1 - s0) * out.Percent / 100.0;
    return out;
}

namespace
{

QString slotText(const TGraphModel& model, const TRunData& run, int slot, const TGridColumn& column,
                 const QString& run1Cursor)
{
    const TChannelInfo& info = model.Slot(slot);
    const int c = column.Sample;
    const bool atLast = c >= run.SampleCount - 1;
    const double a = run.SlotValue(slot, c);
    const double b = atLast ? a : run.SlotValue(slot, c + 1);
    if (std::isnan(a) || std::isnan(b)) return QString::fromLatin1(NoValueText);
    // This follows the NaN test, so a time slot without data shows NoValueText rather than the
    // cursor.
    if (slot == TimeSlot && model.GraphType == TGraphType::SpeedTime) return run1Cursor;
    if (!info.Interpolate) return FixedText(a, info.Decimals);
    if (model.GraphType == TGraphType::DistanceTime) return QString::fromLatin1(NoValueText);
    const double ra = RoundTo4(a), rb = RoundTo4(b);
    // Values 10 and 20 at 25 percent give 10 - (10 - 20) * 0.25 = 12.5. On the last sample both
    // values are the same, so the percentage has no effect.
    return FixedText(ra - (ra - rb) * column.Percent / 100.0, info.Decimals);
}

} // namespace

TGridColumn GridColumnAt(const TGraphModel& model, int run, double x, const QString& run1Cursor)
{
    TGridColumn column;
    const TRunData* data = model.Run(run);
    const std::optional<TSampleAt> at = model.SampleIndexAt(run, x);
    if (!data || !at || !at->Inside()) return column;
    column.Sample = at->Index;
    const std::optional<TCursorFraction> fraction = CursorFraction(*data, model.GraphType, at->Index, x);
    if (fraction) {
        column.Percent = fraction->Percent;
        // The last sample holds for one more period: 40 percent past it is reset to 0 and the
        // column is still filled, while 120 percent returns below with Outside still true.
        if (column.Percent < 100.0 && at->Index == data->SampleCount - 1) column.Percent = 0.0;
        if (column.Percent > 100.0) return column;
        column.Cursor = TruncatedText(x);
        column.Speed = TruncatedText(fraction->Speed);
    } else {
        column.Cursor = TruncatedText(x);
    }
    column.Outside = false;
    const QString cursor = run == 1 ? column.Cursor : run1Cursor;
    for (int n = 0; n < SlotCount; ++n) {
        if (model.Slot(n).GridRow >= 0) column.Slots[size_t(n)] = slotText(model, *data, n, column, cursor);
    }
    return column;
}

std::optional<TVideoPosition> VideoPositionAt(const TGraphModel& model, int run, const TGridColumn& column)
{
    const TRunData* data = model.Run(run);
    if (!data || column.Outside) return std::nullopt;
    const TChannelBase* index = model.Globals().ChannelById(GraphChannel::AviFileIndex);
    const TChannelBase* sync = model.Globals().ChannelById(GraphChannel::AviSyncTime);
    const int c = column.Sample;
    if (!index || !sync || c >= std::min<qint64>(sync->GetLength(run), data->SampleCount))
        return std::nullopt;
    // The end of the shorter of sync channel and run bounds the next sample, so at that end t1
    // equals t0 and the time stands still. Elsewhere 12.00 and 12.04 at 50 percent give 12.02; the
    // file index comes from sample c alone.
    const int next =
        int(std::min<qint64>(c + 1, std::min<qint64>(sync->GetLength(run), data->SampleCount) - 1));
    const double t0 = sync->ValueAsDouble(run, c);
    const double t1 = sync->ValueAsDouble(run, next);
    return TVideoPosition{int(index->ValueAsDouble(run, c)), t0 + column.Percent * (t1 - t0) / 100.0};
}

/*
 * Computes the figures of one run from the two marked points and the samples between them, then
 * formats single figures as text. MeasureRun takes the value on the graph's x axis from the marks
 * and looks the remaining ones up by sample index. Unknown values travel through the arithmetic as
 * NaN and become dashes only in MeasureCellText, so no step needs a separate flag for them.
 */
#include "uGraphMeasure_Results.h"
#include "platform/RegionalSettings.h"


#include <algorithm>

namespace
{

double at(std::span<const double> values, int index)
{
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : MeasureUnknown;
}

// Start, End and Difference ordered by sample index: the earlier point first (the second on a tie).
void startEnd(TMeasureRow& row, double first, double second, bool firstIsEarlier)
{
    // With the first mark at sample 40 (value 5) and the second at 10 (value 3), Start is 3, End
    // is 5 and Difference is 2. A NaN on either side makes the difference NaN too.
    row[0] = firstIsEarlier ? first : second;
    row[1] = firstIsEarlier ? second : first;
    row[2] = row[1] - row[0];
}

} // namespace

TMeasureResult MeasureRun(const TMeasureInput& in)
{
    TMeasureResult result;
    // Time and distance get only their first three figures, so the other three must start as
    // unknown; the speed row is filled completely below.
    result.Time.fill(MeasureUnknown);
    result.Distance.fill(MeasureUnknown);
    const int lower = std::min(in.StartSample, in.EndSample);
    const int upper = std::max(in.StartSample, in.EndSample);
    // Both ends count: samples 10 and 14 give 5, and two marks on one sample give 1, so the
    // averages never divide by zero.
    const int count = upper - lower + 1;
    const bool firstIsEarlier = in.StartSample < in.EndSample;
    double time1, time2, speed1, speed2, distance1, distance2;
    const auto orSpeed = [&](double y, int index) { return std::isnan(y) ? at(in.Speed, index) : y; };
    switch (in.GraphType) {
    case 1:
        distance1 = in.StartX, distance2 = in.EndX;
        speed1 = result.StartY = orSpeed(in.StartSpeed, in.StartSample);
        speed2 = result.EndY = orSpeed(in.EndSpeed, in.EndSample);
        time1 = at(in.Time, in.StartSample), time2 = at(in.Time, in.EndSample);
        break;
    case 2:
        time1 = in.StartX, time2 = in.EndX;
        distance1 = result.StartY =
            std::isnan(in.StartSpeed) ? at(in.Distance, in.StartSample) : in.StartSpeed;
        distance2 = result.EndY = std::isnan(in.EndSpeed) ? at(in.Distance, in.EndSample) : in.EndSpeed;
        speed1 = at(in.Speed, in.StartSample), speed2 = at(in.Speed, in.EndSample);
        break;
    default:
        time1 = in.StartX, time2 = in.EndX;
        speed1 = result.StartY = orSpeed(in.StartSpeed, in.StartSample);
        speed2 = result.EndY = orSpeed(in.EndSpeed, in.EndSample);
        distance1 = at(in.Distance, in.StartSample), distance2 = at(in.Distance, in.EndSample);
        break;
    }
    startEnd(result.Time, time1, time2, firstIsEarlier);
    startEnd(result.Distance, distance1, distance2, firstIsEarlier);
    startEnd(result.Speed, speed1, speed2, firstIsEarlier);

    // In a distance/time graph the marks carry no speed, so the search starts from the sample at
    // the lower index.
    double maximum = in.GraphType == 2 ? at(in.Speed, lower) : speed1;
    if (std::isnan(maximum)) maximum = at(in.Speed, lower);
    double minimum = maximum, sum = 0.0;
    // A missing speed at the start of the span must not hide every speed after it.
    const auto takeIn = [&maximum, &minimum](double v) {
        if (std::isnan(v)) return;
        if (v > maximum || std::isnan(maximum)) maximum = v;
        if (v < minimum || std::isnan(minimum)) minimum = v;
    };
    for (int i = lower; i <= upper; ++i) {
        const double v = at(in.Speed, i);
        takeIn(v);
        // A NaN is added as well, so one missing speed leaves the average unknown while maximum
        // and minimum skip it.
        sum += v;
    }
    // Marked speeds may lie between samples and so beyond those in the span: with a highest sample
    // of 50 and a mark at 50.4 the maximum is 50.4. They do not enter the average.
    takeIn(speed1);
    takeIn(speed2);
    result.Speed[3] = maximum;
    result.Speed[4] = minimum;
    result.Speed[5] = sum / count;

    for (const TMeasureInput::Channel& channel : in.Channels) {
        TMeasureRow row;
        row.fill(MeasureUnknown);
        startEnd(row, channel.StartValue, channel.EndValue, firstIsEarlier);
        if (channel.UtcTime) {
            // Start and End stay, but the difference just computed is withdrawn, and the last
            // three figures keep their NaN.
            row[2] = MeasureUnknown;
        } else {
            double high = channel.StartValue, low = channel.EndValue, total = 0.0;
            for (int i = lower; i <= upper; ++i) {
                const double v = at(channel.Series, i);
                // An unknown starting value gives way to the first known sample, and a NaN sample
                // never replaces a known value.
                if (v > high || std::isnan(high)) high = v;
                if (v < low || std::isnan(low)) low = v;
                total += v;
            }
            const double average = total / count;
            row[3] = high;
            row[4] = low;
            row[5] = channel.Satellites ? std::round(average) : average;
        }
        result.Channels.push_back(row);
    }
    return result;
}

QString MeasureCellText(double value)
{
    // Infinity is shown as dashes too, not only NaN.
    if (!std::isfinite(value)) return QStringLiteral("------");
    return RegionalSettings::ShownNumber(value, 3);
}

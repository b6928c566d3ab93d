#include "uKalmanRepair.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr std::uint8_t FilledMark = 32; // a sample made by gap filling; also never a gap end
constexpr double StandstillSpeed = 0.8;

double wrap180(double d)
{
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

// The channels the scan reads, refreshed whenever samples are inserted or removed.
struct ScanChannels {
    explicit ScanChannels(const TRunView& run)
        : sats(run, 0), time(run, 1), lat(run, 2), lon(run, 3), speed(run, 4), heading(run, 5),
          elapsed(run, 107), videoIndex(run, 115), videoSync(run, 116)
    {
    }
    TChannelRef sats, time, lat, lon, speed, heading, elapsed, videoIndex, videoSync;
};

// Cumulative heading with one element before the first sample (index -1), so differences of it cross north
// without a jump.
class Cumulative {
public:
    explicit Cumulative(int count) : m_values(size_t(count) + 2, 0.0) {}
    double operator()(qint64 i) const
    {
        return i + 1 >= 0 && i + 1 < qint64(m_values.size()) ? m_values[size_t(i + 1)] : 0.0;
    }
    void set(qint64 i, double v)
    {
        if (i + 1 >= 0 && i + 1 < qint64(m_values.size()))
            m_values[size_t(i + 1)] = v;
    }
    void remove(qint64 i)
    {
        if (i + 1 >= 0 && i + 1 < qint64(m_values.size()))
            m_values.erase(m_values.begin() + (i + 1));
    }
    void insert(qint64 at, qint64 n) { m_values.insert(m_values.begin() + std::min<qint64>(at + 1, qint64(m_values.size())), size_t(n), 0.0); }

private:
    std::vector<double> m_values;
};

void repairSpeedsAndHeadings(const ScanChannels& c, int count, Cumulative& cumulative)
{
    double sum = 0.0;
    for (qint64 k = 0; k <= count; ++k) {
        const double v = c.speed(k);
        if (k < count && v - c.speed(k - 1) > 10.0 && v - c.speed(k + 3) > 5.0 && c.speed(k - 1) > 5.0)
            c.speed.Set(k, c.speed(k - 1));
        sum += c.speed(k);
        const double smoothed = sum / 5.0;
        sum -= sum / 5.0;
        double d = wrap180(c.heading(k) - c.heading(k - 1));
        if (c.heading(k) == 0.0 && c.heading(k - 1) != 0.0 && c.heading(k + 1) != 0.0)
            d = wrap180(c.heading(k + 1) - c.heading(k - 1));
        if (c.heading(k - 1) == 0.0 && c.heading(k) != 0.0)
            d = 0.0;
        if (smoothed < 2.5)
            d = 0.0;
        cumulative.set(k, cumulative(k - 1) + d);
    }
}

double wrapHeading(double h)
{
    if (h >= 360.0)
        h -= 360.0;
    if (h < 0.0)
        h += 360.0;
    return h;
}

// Fills the w samples inserted after sample a: linear speed, position, elapsed time and cumulative heading.
void fillGap(const ScanChannels& c, Cumulative& cumulative, qint64 a, qint64 w, double t1, double rate)
{
    const qint64 b = a + w + 1;
    double heading = c.heading(a);
    const double headingStep = (cumulative(b) - cumulative(a)) / double(w + 1);
    for (qint64 k = 1; k <= w; ++k) {
        const double f = double(k) / double(w + 1);
        const qint64 s = a + k;
        c.speed.Set(s, c.speed(a) + f * (c.speed(b) - c.speed(a)));
        heading = wrapHeading(heading + headingStep);
        c.heading.Set(s, heading);
        c.time.Set(s, SecondsToTime(t1 + double(k) / rate));
        c.lat.Set(s, c.lat(a) + f * (c.lat(b) - c.lat(a)));
        c.lon.Set(s, c.lon(a) + f * (c.lon(b) - c.lon(a)));
        c.elapsed.Set(s, c.elapsed(a) + f * (c.elapsed(b) - c.elapsed(a)));
        c.sats.Set(s, FilledMark);
        cumulative.set(s, cumulative(a) + f * (cumulative(b) - cumulative(a)));
    }
}

bool isSingleDropout(const ScanChannels& c, qint64 v)
{
    return (c.speed(v) == 0.0 && c.speed(v - 1) > 10.0 && c.speed(v + 1) > 10.0) ||
           (c.lon(v) == 0.0 && c.lon(v - 1) != 0.0 && c.lon(v + 1) != 0.0) ||
           (c.lat(v) == 0.0 && c.lat(v - 1) != 0.0 && c.lat(v + 1) != 0.0);
}

void repairSingle(const ScanChannels& c, const Cumulative& cumulative, qint64 v)
{
    if (c.speed(v) == 0.0 && c.speed(v - 1) > 10.0 && c.speed(v + 1) > 10.0)
        c.speed.Set(v, (c.speed(v - 1) + c.speed(v + 1)) / 2.0);
    if (c.heading(v) == 0.0 && c.heading(v - 1) != 0.0 && c.heading(v + 1) != 0.0) {
        double h = c.heading(v - 1) + (cumulative(v + 1) - cumulative(v - 1)) / 2.0;
        // Exactly 360 is kept: 0 means a missing heading to the scan.
        if (h > 360.0)
            h -= 360.0;
        if (h < 0.0)
            h += 360.0;
        c.heading.Set(v, h);
    }
    for (const TChannelRef* position : {&c.lon, &c.lat}) {
        const TChannelRef& p = *position;
        if (p(v) == 0.0 && p(v - 1) != 0.0 && p(v + 1) != 0.0)
            p.Set(v, (p(v - 1) + p(v + 1)) / 2.0);
        if (p(v) == 0.0 && p(v - 1) != 0.0) {
            p.Set(v, p(v - 1) + (p(v - 1) - p(v - 2)));
            c.speed.Set(v, c.speed(v - 1));
        }
    }
    if (c.heading(v) == 0.0 && c.heading(v - 1) != 0.0)
        c.heading.Set(v, c.heading(v - 1));
    if (c.videoIndex(v) == 0.0)
        c.videoIndex.Set(v, c.videoIndex(v - 1));
    if (c.videoSync(v) == 0.0)
        c.videoSync.Set(v, c.videoSync(v - 1));
}

} // namespace

double TimeToSeconds(double time)
{
    if (!(time > 0.0) || !std::isfinite(time))
        return 0.0;
    const double hundredths = std::round(time * 100.0);
    const double hours = std::floor(hundredths / 1e6);
    const double rest = hundredths - hours * 1e6;
    const double minutes = std::floor(rest / 1e4);
    return hours * 3600.0 + minutes * 60.0 + (rest - minutes * 1e4) / 100.0;
}

double SecondsToTime(double seconds)
{
    if (!std::isfinite(seconds))
        return 0.0;
    // Worked on whole ten-thousandths so that no step lands on 59.99999 or 60 seconds.
    double units = std::round(seconds * 10000.0);
    const double day = SecondsPerDay * 10000.0;
    units = std::fmod(units, day);
    if (units < 0.0)
        units += day;
    const double hours = std::floor(units / 36e6);
    const double minutes = std::floor((units - hours * 36e6) / 6e5);
    const double rest = units - hours * 36e6 - minutes * 6e5;
    return hours * 10000.0 + minutes * 100.0 + rest / 10000.0;
}

QString FormatFixedPadded(double value, int width, int decimals)
{
    return QLocale::c().toString(value, 'f', decimals).rightJustified(width, QLatin1Char('0'));
}

TScanResult ScanAndRepair(TRunView& run, bool scanOnly, double rate)
{
    TScanResult result;
    Cumulative cumulative(run.Count);
    ScanChannels c(run);
    if (!scanOnly)
        repairSpeedsAndHeadings(c, run.Count, cumulative);
    const bool findGaps = rate > 0.0 && std::isfinite(rate);
    double sum = 0.0;
    for (qint64 i = 0; i <= run.Count; ++i) {
        const qint64 v = i + 1;
        sum += c.speed(v);
        const double smoothed = sum / 5.0;
        sum -= sum / 5.0;
        if (!scanOnly && v < run.Count && c.time(v) == 0.0 && c.time(v - 1) != 0.0 && smoothed > 10.0) {
            RemoveRunSamples(run, v, 1);
            cumulative.remove(v);
        }
        if (findGaps && !(std::uint8_t(c.sats(v)) & FilledMark) && smoothed > 5.0) {
            const double t1 = TimeToSeconds(c.time(v - 1));
            double t2 = TimeToSeconds(c.time(v));
            if (t1 != 0.0 && t2 != 0.0 && t2 < t1)
                t2 += SecondsPerDay; // a gap across midnight
            const double gap = std::round((t2 - t1) * 10000.0);
            if (gap > 10000.0 / rate && gap < rate * 10.0 * 10000.0 && c.speed(v - 1) > 10.0 &&
                c.speed(v + 1) > 10.0 && v < run.Count - 1) {
                const qint64 w = qint64(std::round(rate * (t2 - t1))) - 1;
                if (w > 0) {
                    result.Count += int(w);
                    if (!scanOnly && c.speed(v - 21) > 10.0 && c.speed(v - 41) > 10.0) {
                        if (!InsertRunSamples(run, v, w)) {
                            result.Ok = false;
                            return result;
                        }
                        cumulative.insert(v, w);
                        fillGap(c, cumulative, v - 1, w, t1, rate);
                    }
                }
            }
        }
        if (v >= run.Count)
            continue; // nothing past the last sample is counted or written
        if (scanOnly) {
            if (isSingleDropout(c, v))
                ++result.Count;
        } else {
            repairSingle(c, cumulative, v);
        }
    }
    return result;
}

void FixStandstillHeading(TRunView& run)
{
    const TChannelRef speed(run, 4);
    const TChannelRef heading(run, 5);
    const qint64 count = run.Count;
    if (count <= 0)
        return;
    const auto moving = [&](qint64 n) { return speed(n) > StandstillSpeed && heading(n) != 0.0; };
    const auto clampIndex = [&](qint64 n) { return std::clamp<qint64>(n, 0, count - 1); };
    qint64 first = -1;
    for (qint64 n = 0; n < count && first < 0; ++n)
        if (moving(n))
            first = n;
    if (first < 0)
        return;
    const double startHeading = heading(clampIndex(first + 5));
    for (qint64 k = 0; k <= first; ++k)
        heading.Set(k, startHeading);
    qint64 last = -1;
    for (qint64 n = count - 1; n >= 0 && last < 0; --n)
        if (moving(n))
            last = n;
    const double endHeading = heading(clampIndex(last - 5));
    for (qint64 k = last; k < count; ++k)
        heading.Set(k, endHeading);
}

bool TrimAndPadRun(TRunView& run, double rate, double kmhPerSpeed)
{
    if (run.Count <= 0 || !(rate > 0.0))
        return true;
    const qint64 c = run.Count;
    const double threshold = 0.8 / kmhPerSpeed;
    {
        const TChannelRef speed(run, 4);
        const qint64 from = std::max<qint64>(0, c - qint64(rate));
        qint64 e = -1;
        for (qint64 k = from; k < c && e < 0; ++k)
            if (speed(k) < threshold && speed(k) < speed(k + 1))
                e = k;
        if (e >= 0)
            for (qint64 k = e + 1; k < c; ++k)
                speed.Set(k, 0.0);
        FixStandstillHeading(run);
        const qint64 n = qint64(rate / 4.0);
        if (n <= 0)
            return true;
        if (e < 0)
            e = c - 1;
        const double h = speed(n), m = speed(0), r = speed(e - n), u = speed(e);
        if (!InsertRunSamples(run, 0, n) || !InsertRunSamples(run, run.Count, n))
            return false;
        const TChannelRef sats(run, 0), time(run, 1), lat(run, 2), lon(run, 3), heading(run, 5);
        const double startSeconds = TimeToSeconds(time(n));
        for (qint64 k = n - 1; k >= 0; --k) {
            speed.Set(k, std::max(0.0, speed(k + 1) - (h - m) / double(n)));
            lon.Set(k, lon(n + 1));
            lat.Set(k, lat(n + 1));
            heading.Set(k, heading(n + 1));
            time.Set(k, SecondsToTime(startSeconds - double(n - k) / rate));
            sats.Set(k, sats(n));
        }
        const qint64 end = e + n;
        const double endSeconds = TimeToSeconds(time(end));
        for (qint64 k = end + 1; k <= end + n; ++k) {
            speed.Set(k, std::max(0.0, speed(k - 1) - (r - u) / double(n)));
            lon.Set(k, lon(end));
            lat.Set(k, lat(end));
            heading.Set(k, heading(end));
            sats.Set(k, sats(end));
            time.Set(k, SecondsToTime(endSeconds + double(k - end) / rate));
        }
    }
    return true;
}

int ScanRunDropouts(const TGlobalVariables& globals)
{
    auto& writable = const_cast<TGlobalVariables&>(globals); // the scan only reads
    TRunView run{TChannelSet::Of(writable), 0, globals.FileData.GetSampleCount(0)};
    return ScanAndRepair(run, true, globals.FileData.GetLogRate(1)).Count;
}

TScanResult RepairRun(TGlobalVariables& globals)
{
    TRunWorkCopy work(globals, 0);
    if (!work.Valid())
        return {0, false};
    TScanResult result = ScanAndRepair(work.View(), false, globals.FileData.GetLogRate(1));
    if (!result.Ok || !work.Commit(0, {1}))
        return {result.Count, false};
    return result;
}

/*
 * Finds and mends dropouts and time gaps in a run, and prepares its ends. A repair first flattens
 * speed spikes and builds a cumulative heading, then walks the samples once, dropping some without
 * a time, interpolating across gaps and mending single zeros from neighbours. The channels read on
 * that walk are streamed; each insertion or removal is logged as an edit and replayed on the
 * remaining channels at the end, so sample numbers agree. A scan takes the same walk but only
 * counts. Stopping early leaves a run half changed, so the program's data is repaired as a copy.
 */
#include "uKalmanRepair.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <stdexcept>
#include <vector>

namespace
{

constexpr double SecondsPerDay = 86400.0;
constexpr std::uint8_t FilledMark = 32; // a sample made by gap filling; also never a gap end
constexpr double StandstillSpeed = 0.8;
constexpr int RepairProgressEvery = 512;

// Corrects the difference of two headings by at most one turn, so both must lie within 0 to 360.
// From 350 to 10 the difference is -340, which becomes 20, the short way across north.
double wrap180(double d)
{
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

// One channel streamed through the repair: samples before the point reached are in the output, the rest
// still in the input, so inserting or removing at that point costs nothing and the whole repair is one pass.
// Reads outside the channel give 0 and writes there are ignored; an absent channel reads 0 everywhere.
class Series
{
public:
    Series() = default;
    /// Streams \a channel, which must hold data; it is read and written in place until finish().
    explicit Series(const TChannelRef& channel)
        : m_in(channel), m_inLength(size_t(channel.Length())), m_present(true)
    {
    }
    double operator()(qint64 l) const
    {
        if (l < 0) return 0.0;
        if (size_t(l) < m_out.size()) return m_out[size_t(l)];
        // With 103 samples in the output and 100 taken from the input, sample 105 is input sample
        // 100 + (105 - 103) = 102.
        const size_t i = m_src + (size_t(l) - m_out.size());
        return i < m_inLength ? m_in(qint64(i)) : 0.0;
    }
    void Set(qint64 l, double value)
    {
        if (l < 0) return;
        if (size_t(l) < m_out.size()) {
            m_out[size_t(l)] = value;
            return;
        }
        const size_t i = m_src + (size_t(l) - m_out.size());
        if (i < m_inLength) m_in.Set(qint64(i), value);
    }
    /// Inserts n copies of the sample before \a at (of sample 0 when at is 0).
    void insert(qint64 at, qint64 n)
    {
        // The output must end at this index before the copies are appended. fillGap then
        // overwrites them in most streamed channels; the video channels keep the held value.
        advance(at);
        const double held = !m_out.empty() ? m_out.back() : m_src < m_inLength ? m_in(qint64(m_src)) : 0.0;
        m_out.insert(m_out.end(), size_t(n), held);
    }
    void remove(qint64 at)
    {
        advance(at);
        // Skipping the input sample is the removal. The length test ignores a removal past the
        // channel's end or before the point already streamed.
        if (m_out.size() == size_t(at) && m_src < m_inLength) ++m_src;
    }
    bool present() const { return m_present; }
    /// Every sample, in order; the stream is then used up.
    std::vector<double> finish()
    {
        advance(qint64(m_out.size() + (m_inLength - std::min(m_src, m_inLength))));
        return std::move(m_out);
    }

private:
    void advance(qint64 at)
    {
        if (m_out.empty()) m_out.reserve(m_inLength + 64);
        while (m_out.size() < size_t(at) && m_src < m_inLength)
            m_out.push_back(m_in(qint64(m_src++)));
    }

    TChannelRef m_in;
    size_t m_inLength = 0;
    std::vector<double> m_out;
    size_t m_src = 0;
    bool m_present = false;
};

struct Edit {
    // Index in the run as changed by the earlier edits, so edits must be replayed in the order
    // logged. After 3 samples are inserted at 100, the old sample 100 is addressed as 103.
    qint64 At = 0;
    qint64 Inserted = 0; ///< 0: one sample removed
};

// The channels the repair reads and writes, streamed; every other channel takes the same edits afterwards.
constexpr std::array<int, 9> ScanIds{0, 1, 2, 3, 4, 5, 107, 115, 116};

Series seriesOf(const TRunView& run, int id)
{
    const TChannelRef channel(run, id);
    return channel.HasData() ? Series(channel) : Series();
}

struct ScanChannels {
    explicit ScanChannels(const TRunView& run)
        : sats(seriesOf(run, 0)), time(seriesOf(run, 1)), lat(seriesOf(run, 2)), lon(seriesOf(run, 3)),
          speed(seriesOf(run, 4)), heading(seriesOf(run, 5)), elapsed(seriesOf(run, 107)),
          videoIndex(seriesOf(run, 115)), videoSync(seriesOf(run, 116))
    {
    }
    std::array<Series*, ScanIds.size()> all()
    {
        return {&sats, &time, &lat, &lon, &speed, &heading, &elapsed, &videoIndex, &videoSync};
    }
    void insert(qint64 at, qint64 n)
    {
        for (Series* series : all())
            if (series->present()) series->insert(at, n);
        edits.push_back({at, n});
    }
    void remove(qint64 at)
    {
        for (Series* series : all())
            if (series->present()) series->remove(at);
        edits.push_back({at, 0});
    }
    Series sats, time, lat, lon, speed, heading, elapsed, videoIndex, videoSync;
    std::vector<Edit> edits;
};

// The same edits on one channel's array, in one pass.
template <typename T> void applyEdits(std::vector<T>& array, const std::vector<Edit>& edits, qint64 inserted)
{
    if (array.empty() || edits.empty()) return;
    std::vector<T> out;
    out.reserve(array.size() + size_t(std::max<qint64>(inserted, 0)));
    size_t src = 0;
    const auto advance = [&](qint64 at) {
        if (out.size() >= size_t(at) || src >= array.size()) return;
        const size_t n = std::min(size_t(at) - out.size(), array.size() - src);
        out.insert(out.end(), array.begin() + qsizetype(src), array.begin() + qsizetype(src + n));
        src += n;
    };
    // Take a b c d with 3 samples inserted at 2 and then one removed at 6: the first edit repeats
    // b three times, the second copies c and skips d, leaving a b b b b c.
    for (const Edit& edit : edits) {
        advance(edit.At);
        if (edit.Inserted > 0) {
            const T held = !out.empty() ? out.back() : src < array.size() ? array[src] : T(0);
            out.insert(out.end(), size_t(edit.Inserted), held);
        } else if (out.size() == size_t(edit.At) && src < array.size()) {
            ++src;
        }
    }
    out.insert(out.end(), array.begin() + qsizetype(std::min(src, array.size())), array.end());
    array.swap(out);
}

// Writes the streamed channels back and gives every other channel the same edits.
void commitEdits(TRunView& run, ScanChannels& c)
{
    qint64 inserted = 0;
    for (const Edit& edit : c.edits)
        inserted += edit.Inserted;
    for (TChannelBase* channel : run.Channels.All()) {
        const auto id = std::find(ScanIds.begin(), ScanIds.end(), int(channel->Id));
        const bool streamed = id != ScanIds.end() && channel->Id < 300;
        if (streamed) {
            Series& series = *c.all()[size_t(id - ScanIds.begin())];
            if (!series.present()) continue;
            // finish() empties the stream, so it can be written back once, and the values are
            // complete before SetLength touches the channel they came from.
            const std::vector<double> values = series.finish();
            if (!channel->SetLength(run.Slot, qint64(values.size()))) throw std::bad_alloc();
            for (size_t i = 0; i < values.size(); ++i)
                channel->SetValueFromDouble(run.Slot, qint64(i), values[i]);
        } else {
            (void)VisitChannel(channel, [&](auto& typed) { applyEdits(typed.Data[size_t(run.Slot)], c.edits, inserted); });
        }
    }
}

// Cumulative heading with one element before the first sample (index -1), so differences of it cross north
// without a jump.
class Cumulative
{
public:
    explicit Cumulative(int count) : m_storage(size_t(count) + 2, 0.0), m_values(TChannelRef(m_storage)) {}
    Cumulative(const Cumulative&) = delete; // the stream points into the storage
    Cumulative& operator=(const Cumulative&) = delete;
    double operator()(qint64 i) const { return m_values(i + 1); }
    void set(qint64 i, double v) { m_values.Set(i + 1, v); }
    void remove(qint64 i) { m_values.remove(i + 1); }
    void insert(qint64 at, qint64 n) { m_values.insert(at + 1, n); }

private:
    // Must stay declared before m_values, which is built from it; members are initialised in
    // declaration order.
    std::vector<double> m_storage;
    Series m_values;
};

void repairSpeedsAndHeadings(ScanChannels& c, int count, Cumulative& cumulative)
{
    double sum = 0.0;
    for (qint64 k = 0; k <= count; ++k) {
        const double v = c.speed(k);
        // A spike rises more than 10 above the sample before, stands more than 5 above the one
        // three later, and starts from above 5. With 50 before and 52 three later, 70 becomes 50;
        // a rise that lasts is kept.
        if (k < count && v - c.speed(k - 1) > 10.0 && v - c.speed(k + 3) > 5.0 && c.speed(k - 1) > 5.0)
            c.speed.Set(k, c.speed(k - 1));
        sum += c.speed(k);
        // A running mean in which the newest sample weighs a fifth. At a steady 50 the sum settles
        // at 250 here and 200 after the subtraction; a first sample of 50 gives only 10.
        const double smoothed = sum / 5.0;
        sum -= sum / 5.0;
        double d = wrap180(c.heading(k) - c.heading(k - 1));
        // A zero between two headings counts as missing, so the whole turn is booked here and the
        // next sample adds none. For 350, 0, 10 this adds 20 at the zero and nothing at the 10.
        if (c.heading(k) == 0.0 && c.heading(k - 1) != 0.0 && c.heading(k + 1) != 0.0)
            d = wrap180(c.heading(k + 1) - c.heading(k - 1));
        if (c.heading(k - 1) == 0.0 && c.heading(k) != 0.0) d = 0.0;
        if (smoothed < 2.5) d = 0.0;
        cumulative.set(k, cumulative(k - 1) + d);
    }
}

double wrapHeading(double h)
{
    if (h >= 360.0) h -= 360.0;
    if (h < 0.0) h += 360.0;
    return h;
}

// Fills the w samples inserted after sample a: linear speed, position, elapsed time and cumulative heading.
void fillGap(ScanChannels& c, Cumulative& cumulative, qint64 a, qint64 w, double t1, double rate)
{
    const qint64 b = a + w + 1;
    double heading = c.heading(a);
    // Taken from the cumulative heading so that the filled samples go the short way across north.
    // From 350 to 10 with 3 samples to fill, the step is 20 / 4 = 5 and the headings are 355, 0
    // and 5; repairSingle later turns that 0 into 360.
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
        // The walk goes on through the filled samples, and this mark keeps it from looking for a
        // new gap at them.
        c.sats.Set(s, FilledMark);
        cumulative.set(s, cumulative(a) + f * (cumulative(b) - cumulative(a)));
    }
}

// A time of 0 is a time the logger did not have, unless the clock went through midnight there.
bool missingTime(const ScanChannels& c, qint64 v)
{
    if (c.time(v) != 0.0 || c.time(v - 1) == 0.0) return false;
    const double next = TimeToSeconds(c.time(v + 1));
    // For 235959.95, 0, 0.05 the next time is above 0 but below the previous one, so the clock
    // passed midnight and the 0 is real. For 120000.00, 0, 120000.10 the next time is later, so
    // the 0 is missing.
    return !(next > 0.0 && next < TimeToSeconds(c.time(v - 1)));
}

// The outcome of a scan or repair that memory failed.
TScanResult failed(int count = 0)
{
    TScanResult result;
    result.Count = count;
    result.Ok = false;
    return result;
}

bool isSingleDropout(ScanChannels& c, qint64 v)
{
    // Both neighbours must hold a value, above 10 for speed, so a genuine stop or a longer dropout
    // is not counted; nor is an absent channel, which reads 0 throughout.
    return (c.speed(v) == 0.0 && c.speed(v - 1) > 10.0 && c.speed(v + 1) > 10.0) ||
           (c.lon(v) == 0.0 && c.lon(v - 1) != 0.0 && c.lon(v + 1) != 0.0) ||
           (c.lat(v) == 0.0 && c.lat(v - 1) != 0.0 && c.lat(v + 1) != 0.0);
}

void repairSingle(ScanChannels& c, const Cumulative& cumulative, qint64 v)
{
    if (c.speed(v) == 0.0 && c.speed(v - 1) > 10.0 && c.speed(v + 1) > 10.0)
        c.speed.Set(v, (c.speed(v - 1) + c.speed(v + 1)) / 2.0);
    if (c.heading(v) == 0.0 && c.heading(v - 1) != 0.0 && c.heading(v + 1) != 0.0) {
        double h = c.heading(v - 1) + (cumulative(v + 1) - cumulative(v - 1)) / 2.0;
        // Exactly 360 is kept: 0 means a missing heading to the scan.
        if (h > 360.0) h -= 360.0;
        if (h < 0.0) h += 360.0;
        c.heading.Set(v, h);
    }
    for (Series* position : {&c.lon, &c.lat}) {
        Series& p = *position;
        if (p(v) == 0.0 && p(v - 1) != 0.0 && p(v + 1) != 0.0) p.Set(v, (p(v - 1) + p(v + 1)) / 2.0);
        // The next sample is missing too, so the last movement is repeated. Mended samples serve
        // the following ones: 10, 12, 0, 0, 18 becomes 10, 12, 14, 16, 18, with the 16 being the
        // mean of 14 and 18.
        if (p(v) == 0.0 && p(v - 1) != 0.0) {
            p.Set(v, p(v - 1) + (p(v - 1) - p(v - 2)));
            c.speed.Set(v, c.speed(v - 1));
        }
    }
    if (c.heading(v) == 0.0 && c.heading(v - 1) != 0.0) c.heading.Set(v, c.heading(v - 1));
    if (c.videoIndex(v) == 0.0) c.videoIndex.Set(v, c.videoIndex(v - 1));
    if (c.videoSync(v) == 0.0) c.videoSync.Set(v, c.videoSync(v - 1));
}

} // namespace

double TimeToSeconds(double time)
{
    if (!(time > 0.0) || !std::isfinite(time)) return 0.0;
    // 123456.78 becomes 12345678 hundredths, then 12 hours, 34 minutes and 56.78 seconds, so
    // 45296.78.
    const double hundredths = std::round(time * 100.0);
    const double hours = std::floor(hundredths / 1e6);
    const double rest = hundredths - hours * 1e6;
    const double minutes = std::floor(rest / 1e4);
    return hours * 3600.0 + minutes * 60.0 + (rest - minutes * 1e4) / 100.0;
}

double SecondsToTime(double seconds)
{
    if (!std::isfinite(seconds)) return 0.0;
    // Worked on whole ten-thousandths so that no step lands on 59.99999 or 60 seconds.
    double units = std::round(seconds * 10000.0);
    const double day = SecondsPerDay * 10000.0;
    units = std::fmod(units, day);
    // fmod keeps the sign, so a time before midnight needs a day added: -0.05 becomes 235959.95.
    if (units < 0.0) units += day;
    const double hours = std::floor(units / 36e6);
    const double minutes = std::floor((units - hours * 36e6) / 6e5);
    const double rest = units - hours * 36e6 - minutes * 6e5;
    return hours * 10000.0 + minutes * 100.0 + rest / 10000.0;
}

QString FormatFixedPadded(double value, int width, int decimals)
{
    return QLocale::c().toString(value, 'f', decimals).rightJustified(width, QLatin1Char('0'));
}

namespace
{

TScanResult scanAndRepair(TRunView& run, bool scanOnly, double rate, const TRepairProgress& progress)
{
    TScanResult result;
    Cumulative cumulative(run.Count);
    ScanChannels c(run);
    if (!scanOnly) repairSpeedsAndHeadings(c, run.Count, cumulative);
    const bool findGaps = rate > 0.0 && std::isfinite(rate);
    double sum = 0.0;
    // Each step handles sample v = i + 1 with its neighbours. run.Count moves with the edits, so
    // the loop also visits the samples it has filled.
    for (qint64 i = 0; i <= run.Count; ++i) {
        // Returning here skips commitEdits, so after an aborted repair the channels may be out of
        // step and the caller must discard the run.
        if (progress && i % RepairProgressEvery == 0 && !progress(int(i), run.Count)) {
            result.Aborted = true;
            return result;
        }
        const qint64 v = i + 1;
        sum += c.speed(v);
        const double smoothed = sum / 5.0;
        sum -= sum / 5.0;
        // Dropping the sample leaves a hole in time between v - 1 and the new sample v, which the
        // gap test below can fill in the same step.
        if (!scanOnly && v < run.Count && missingTime(c, v) && smoothed > 10.0) {
            c.remove(v);
            cumulative.remove(v);
            --run.Count;
        }
        if (findGaps && !(std::uint8_t(c.sats(v)) & FilledMark) && smoothed > 5.0) {
            const double t1 = TimeToSeconds(c.time(v - 1));
            double t2 = TimeToSeconds(c.time(v));
            if (t1 != 0.0 && t2 != 0.0 && t2 < t1) t2 += SecondsPerDay; // a gap across midnight
            // Counted in ten-thousandths of a second, rounded to keep floating-point noise out of
            // the comparison. At 20 Hz one period is 500 and the upper limit 2000000, which is 200
            // seconds.
            const double gap = std::round((t2 - t1) * 10000.0);
            if (gap > 10000.0 / rate && gap < rate * 10.0 * 10000.0 && c.speed(v - 1) > FillSpeed &&
                c.speed(v + 1) > FillSpeed && v < run.Count - 1) {
                // At 20 Hz a gap of 0.20 s lacks round(4) - 1 = 3 samples. One of 0.07 s is longer
                // than a period but gives round(1.4) - 1 = 0 and is left alone.
                const qint64 w = qint64(std::round(rate * (t2 - t1))) - 1;
                if (w > 0) {
                    result.Count += int(w);
                    // For v below FillSamplesBefore the second index is negative and reads 0, so
                    // the gap is not filled and is reported with RunStart set.
                    if (c.speed(v - 21) > FillSpeed && c.speed(v - FillSamplesBefore) > FillSpeed) {
                        result.Repairable += int(w);
                        if (!scanOnly) {
                            // Streams, count and cumulative heading must all have grown before
                            // fillGap runs, because it finds the sample after the gap at v + w.
                            c.insert(v, w);
                            run.Count += int(w);
                            cumulative.insert(v, w);
                            fillGap(c, cumulative, v - 1, w, t1, rate);
                        }
                    } else {
                        result.Unfilled.push_back({t2 - t1, c.elapsed(v - 1), v < FillSamplesBefore});
                    }
                }
            }
        }
        if (v >= run.Count) continue; // nothing past the last sample is counted or written
        if (scanOnly) {
            if (isSingleDropout(c, v)) {
                ++result.Count;
                ++result.Repairable;
            }
        } else {
            repairSingle(c, cumulative, v);
        }
    }
    if (!scanOnly) commitEdits(run, c);
    return result;
}

} // namespace

TScanResult ScanAndRepair(TRunView& run, bool scanOnly, double rate, const TRepairProgress& progress)
{
    // Vectors throw when memory runs out; either exception becomes a result with Ok false and a
    // count of 0.
    try {
        return scanAndRepair(run, scanOnly, rate, progress);
    } catch (const std::bad_alloc&) {
        return failed();
    } catch (const std::length_error&) {
        return failed();
    }
}

void FixStandstillHeading(TRunView& run)
{
    const TChannelRef speed(run, 4);
    const TChannelRef heading(run, 5);
    const qint64 count = run.Count;
    if (count <= 0) return;
    const auto moving = [&](qint64 n) { return speed(n) > StandstillSpeed && heading(n) != 0.0; };
    const auto clampIndex = [&](qint64 n) { return std::clamp<qint64>(n, 0, count - 1); };
    qint64 first = -1;
    for (qint64 n = 0; n < count && first < 0; ++n)
        if (moving(n)) first = n;
    if (first < 0) return;
    // With the first moving sample at 3, samples 0 to 3 take the heading of sample 8. The index is
    // clamped for a run that ends sooner.
    const double startHeading = heading(clampIndex(first + 5));
    for (qint64 k = 0; k <= first; ++k)
        heading.Set(k, startHeading);
    qint64 last = -1;
    for (qint64 n = count - 1; n >= 0 && last < 0; --n)
        if (moving(n)) last = n;
    const double endHeading = heading(clampIndex(last - 5));
    for (qint64 k = last; k < count; ++k)
        heading.Set(k, endHeading);
}

bool TrimAndPadRun(TRunView& run, double rate, double kmhPerSpeed)
{
    if (run.Count <= 0 || !(rate > 0.0)) return true;
    const qint64 c = run.Count;
    const double threshold = 0.8 / kmhPerSpeed;
    {
        const TChannelRef speed(run, 4);
        const qint64 from = std::max<qint64>(0, c - qint64(rate));
        qint64 e = -1;
        // Finds the first sample of the last second that is nearly still while the next is faster,
        // the point where speed picks up again after the stop. Without one, e becomes the last
        // sample further down.
        for (qint64 k = from; k < c && e < 0; ++k)
            if (speed(k) < threshold && speed(k) < speed(k + 1)) e = k;
        if (e >= 0)
            for (qint64 k = e + 1; k < c; ++k)
                speed.Set(k, 0.0);
        FixStandstillHeading(run);
        // At 20 Hz this gives 5 samples; below 4 Hz it gives 0 and no padding is added.
        const qint64 n = qint64(rate / 4.0);
        if (n <= 0) return true;
        if (e < 0) e = c - 1;
        // Read before the insertion at the front moves the old samples up: afterwards old sample 0
        // is at n and old sample e at e + n.
        const double h = speed(n), m = speed(0), r = speed(e - n), u = speed(e);
        if (!InsertRunSamples(run, 0, n) || !InsertRunSamples(run, run.Count, n)) return false;
        const TChannelRef sats(run, 0), time(run, 1), lat(run, 2), lon(run, 3), heading(run, 5);
        const double startSeconds = TimeToSeconds(time(n));
        for (qint64 k = n - 1; k >= 0; --k) {
            // Continues the slope of the first n samples backwards, stopping at 0. With speed 1 at
            // the start and 2 five samples on, the lead-in falls through 0.8, 0.6, 0.4 and 0.2 to
            // 0.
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
            // Continues the slope of the n samples before e. A fall from 3 to 1 over 5 samples is
            // 0.4 a step, so 0.6, 0.2 and then 0.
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

TScanResult ScanRun(const TGlobalVariables& globals)
{
    auto& writable = const_cast<TGlobalVariables&>(globals); // the scan only reads
    TRunView run{TChannelSet::Of(writable), 0, globals.FileData.GetSampleCount(0)};
    return ScanAndRepair(run, true, globals.FileData.GetLogRate(1));
}

int ScanRunDropouts(const TGlobalVariables& globals)
{
    return ScanRun(globals).Count;
}

TScanResult RepairRun(TGlobalVariables& globals, const TRepairProgress& progress)
{
    TRunWorkCopy work(globals, 0);
    if (!work.Valid()) return failed();
    TScanResult result = ScanAndRepair(work.View(), false, globals.FileData.GetLogRate(1), progress);
    // Leaves before Commit, since the copy may hold only part of the edits.
    if (result.Aborted || !result.Ok) return result;
    if (!work.Commit(0, {1})) return failed(result.Count);
    return result;
}

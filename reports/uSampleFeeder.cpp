/*
 * Writes samples into a ring of window entries, places each on a clock and then lets the engine
 * step it. A file sample passes through fetch, write, stamp and the look-ahead copy to step, and
 * the caller then moves the index on with Advance. A live sample does all of this in FeedLive,
 * which steps an older entry than the one it writes. Both paths share the window index and
 * m_lastPlaced, which links each entry to its predecessor. An entry must be stamped before it is
 * stepped, because the engine takes its time and its previous entry from the stamp.
 */
#include "reports/uSampleFeeder.h"

#include "core/uUnitConversion.h"
#include "reports/uTestEngine.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int LookAheadSpeeds = 10;
constexpr double FastRate = 20.0;
} // namespace

TSampleFeeder::TSampleFeeder(TRepGenModel& model, TTestEngine& engine) : m_model(model), m_engine(engine) {}

int TSampleFeeder::FileLead(double rate) { return rate > FastRate ? 50 : 10; }
int TSampleFeeder::LiveDelay(double rate) { return rate > FastRate ? 10 : 2; }
int TSampleFeeder::LiveLead(double rate) { return rate > FastRate ? 50 : 10; }

void TSampleFeeder::Reset()
{
    m_index = 0;
    m_warmUp = true;
    m_model.Window().clear();
    m_model.Data().FirstPass = true;
    m_model.Data().WindowWrapped = false;
    restartFileClock(0);
    m_liveClock.Reset();
    m_lastPlaced.reset();
    ForgetFileSamples();
}

void TSampleFeeder::ForgetFileSamples()
{
    for (TFetched& kept : m_fetched)
        kept.Source = nullptr;
}

const TSampleFeeder::TFetched& TSampleFeeder::fetch(const FileSource& source, int sample)
{
    // A copy needs sample to sample + 10, eleven consecutive numbers, and these fall into
    // different slots of sixteen. Sample 20 takes slot 4 and evicts sample 4, which a copy at 20
    // no longer needs.
    static_assert(LookAheadSpeeds < FetchedCount);
    TFetched& kept = m_fetched[static_cast<size_t>(sample) % FetchedCount];
    // The source is recognised by its address alone, so data that changes behind the same function
    // object is seen only after ForgetFileSamples.
    if (kept.Source != &source || kept.Sample != sample) {
        kept.Values = {}; // the source may fill only some channels
        kept.InFile = source(sample, kept.Values);
        if (!kept.InFile)
            kept.Values = {}; // beyond the file's end: zeros
        kept.Sample = sample;
        kept.Source = &source;
    }
    return kept;
}

void TSampleFeeder::write(quint8 entry, const TSampleValues& values)
{
    TRepGenSampleWindow& window = m_model.Window();
    // The two accelerations are left out because UpdateDerivedChannels computes them into the
    // window itself.
    for (int ch = 1; ch <= SampleChannel::Count; ++ch)
        if (ch != SampleChannel::LongAcc && ch != SampleChannel::LatAcc)
            window.at(ch, entry) = values[ch];
}

void TSampleFeeder::followRate()
{
    const double rate = m_model.Window().Rate;
    if (rate != m_clockRate) {
        m_clockRate = rate;
        m_fileClock.Clock().SetRate(rate);
        m_liveClock.Clock().SetRate(rate);
    }
}

TClockEvidence TSampleFeeder::evidence(const TSampleValues& values) const
{
    TClockEvidence e;
    e.SpeedKmh = SpeedToKmh(values[SampleChannel::Speed], m_engine.Settings().Units.Velocity);
    e.Heading = values[SampleChannel::Heading];
    e.Latitude = values[SampleChannel::Latitude];
    e.Longitude = values[SampleChannel::Longitude];
    return e;
}

void TSampleFeeder::stamp(quint8 entry, const TClockTick& tick)
{
    TRepGenSampleWindow& window = m_model.Window();
    window.Clock[entry] = tick.Elapsed;
    window.Skipped[entry] = tick.Skip();
    window.BreakBefore[entry] = tick.Breaks();
    // An entry with no predecessor names itself. The link is taken before m_lastPlaced moves on,
    // and a skipped entry never becomes a predecessor.
    window.Previous[entry] = m_lastPlaced.value_or(entry);
    if (!tick.Skip())
        m_lastPlaced = entry;
}

void TSampleFeeder::restartFileClock(int sample)
{
    m_fileClock.Reset();
    m_lastPlaced.reset();
    m_firstTick = m_nextTick = sample;
    m_fileEnded = false;
}

const TClockTick& TSampleFeeder::fileTick(const FileSource& source, int sample)
{
    static_assert(TickCount > TSampleClock::MostHeld && TSampleClock::MostHeld < LookAheadSpeeds);
    // The tick ring reaches back eight samples: with m_nextTick at 20 it can still have 12 to 19,
    // and 20 can be read next, while 11 or 21 starts the clock afresh.
    if (sample < m_firstTick || sample < m_nextTick - TickCount || sample > m_nextTick)
        restartFileClock(sample); // not where the scan was: the clock starts again there
    followRate();
    const auto keep = [this](int n, const TClockTick& tick) {
        m_ticks[static_cast<size_t>(n) % TickCount] = tick;
    };
    // Far enough ahead that the clock holds none up to this sample.
    while (!m_fileEnded && m_nextTick <= sample + TSampleClock::MostHeld) {
        const TFetched& next = fetch(source, m_nextTick);
        if (!next.InFile) {
            m_fileEnded = true;
            m_fileClock.Finish(keep);
            break;
        }
        const int n = m_nextTick++;
        const TClockTick tick =
            m_fileClock.Next(next.Values[SampleChannel::SecondsOfDay], evidence(next.Values), n, keep);
        // A held sample gets its pending tick as a placeholder, which keep overwrites once the
        // clock settles it.
        if (tick.Kind == TClockStep::Pending) keep(n, tick);
    }
    // Beyond the file's end a sample has no time.
    while (m_nextTick <= sample) {
        const int n = m_nextTick++;
        keep(n, m_fileClock.Next(std::nan(""), {}, n, keep));
    }
    return m_ticks[static_cast<size_t>(sample) % TickCount];
}

void TSampleFeeder::stampLive(quint8 entry, const TSampleValues& values)
{
    followRate();
    // The oldest held entries first: each is placed from the one placed before it.
    const TClockTick tick =
        m_liveClock.Next(values[SampleChannel::SecondsOfDay], evidence(values), entry,
                         [this](quint8 placed, const TClockTick& settled) { stamp(placed, settled); });
    if (tick.Kind != TClockStep::Pending) return;
    // Skipped until the clock settles it; nothing is stepped out of it meanwhile.
    TRepGenSampleWindow& window = m_model.Window();
    window.Clock[entry] = tick.Elapsed;
    window.Skipped[entry] = true;
    window.BreakBefore[entry] = false;
    window.Previous[entry] = m_lastPlaced.value_or(entry);
}

void TSampleFeeder::stepLive(quint8 due)
{
    // Entries the clock still holds wait, and so do those after them.
    const quint8 end = static_cast<quint8>(due + 1);
    // Compared with != because entries wrap: a due of 255 makes end 0, and the step past 255
    // arrives there.
    while (m_nextStep != end && (m_liveClock.Oldest() == nullptr || m_nextStep != *m_liveClock.Oldest())) {
        if (!m_model.Window().Skipped[m_nextStep])
            step(m_nextStep);
        ++m_nextStep;
    }
}

void TSampleFeeder::PrimeFile(const FileSource& source)
{
    const int lead = FileLead(m_model.Window().Rate);
    for (int n = 0; n <= lead; ++n) {
        TSampleValues values;
        if (source(n, values))
            write(static_cast<quint8>(n), values);
    }
    m_index = 0;
    restartFileClock(0);
    ForgetFileSamples();
}

void TSampleFeeder::CopyFileSample(const FileSource& source, int sample, bool runEngine, const FileEntryFilled& filled)
{
    TRepGenSampleWindow& window = m_model.Window();
    // Each sample is read from the source once per pass, not once more for every look-ahead that covers it.
    const TSampleValues& values = fetch(source, sample).Values;
    write(m_index, values);
    stamp(m_index, fileTick(source, sample));
    // In a file the engine tests the next entry for being empty and compares speeds up to ten
    // entries on, so these must be in place before the step. Index 250 plus 10 wraps to entry 4.
    window.at(SampleChannel::Status, static_cast<quint8>(m_index + 1)) =
        fetch(source, sample + 1).Values[SampleChannel::Status];
    for (int k = 1; k <= LookAheadSpeeds; ++k)
        window.at(SampleChannel::Speed, static_cast<quint8>(m_index + k)) =
            fetch(source, sample + k).Values[SampleChannel::Speed];
    if (filled)
        filled(sample, m_index);
    if (!runEngine || window.Skipped[m_index])
        return;
    step(m_index);
    if (m_index == 255)
        m_model.Data().WindowWrapped = true;
}

void TSampleFeeder::step(quint8 entry)
{
    TTestData& data = m_model.Data();
    m_engine.RunTestStep(entry);
    // The flag is cleared before the repeat, so one entry gets two steps at the most.
    if (data.SecondStepRequested) {
        data.SecondStepRequested = false;
        m_engine.RunTestStep(entry);
    }
}

void TSampleFeeder::Advance()
{
    TTestData& data = m_model.Data();
    // FirstPass holds backIndex at entry 0 while nothing older exists. The quint8 index wraps from
    // 255 to 0 by itself.
    if (m_index >= 254)
        data.FirstPass = false;
    ++m_index;
    ++data.SampleCount;
}

void TSampleFeeder::FeedLive(const TSampleValues& values, bool running)
{
    TTestData& data = m_model.Data();
    data.LiveMode = true;
    write(m_index, values);
    stampLive(m_index, values);
    // While idle the index stays, so each new sample overwrites the same entry.
    if (!running) {
        m_warmUp = true;
        data.WindowWrapped = false;
        return;
    }
    const double rate = m_model.Window().Rate;
    const int delay = LiveDelay(rate);
    if (!m_warmUp) {
        stepLive(static_cast<quint8>(m_index - delay));
        if (data.FirstSampleTime == -1.0)
            data.FirstSampleTime = m_model.Window().at(SampleChannel::Time, 0);
    } else if (m_index >= delay + LiveLead(rate)) {
        // At 20 Hz or less the warm-up ends at index 12 and sets m_nextStep to 11; the next
        // sample, at index 13, makes entry 11 due.
        m_warmUp = false;
        m_nextStep = static_cast<quint8>(m_index + 1 - delay);
    }
    if (m_index == 255) {
        data.WindowWrapped = true;
        data.FirstPass = false;
    }
    ++m_index;
    ++data.SampleCount;
}

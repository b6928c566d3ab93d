#include "reports/uSampleFeeder.h"

#include "reports/uTestEngine.h"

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
    m_clock.Reset();
    m_lastFed.reset();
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
    static_assert(LookAheadSpeeds < FetchedCount);
    TFetched& kept = m_fetched[static_cast<size_t>(sample) % FetchedCount];
    if (kept.Source != &source || kept.Sample != sample) {
        kept.Values = {}; // the source may fill only some channels
        if (!source(sample, kept.Values))
            kept.Values = {}; // beyond the file's end: zeros
        kept.Sample = sample;
        kept.Source = &source;
    }
    return kept;
}

void TSampleFeeder::write(quint8 entry, const TSampleValues& values)
{
    TRepGenSampleWindow& window = m_model.Window();
    for (int ch = 1; ch <= SampleChannel::Count; ++ch)
        if (ch != SampleChannel::LongAcc && ch != SampleChannel::LatAcc)
            window.at(ch, entry) = values[ch];
}

void TSampleFeeder::stamp(quint8 entry, const TSampleValues& values)
{
    TRepGenSampleWindow& window = m_model.Window();
    if (window.Rate != m_clockRate) {
        m_clockRate = window.Rate;
        m_clock.SetRate(m_clockRate);
    }
    const TClockTick tick = m_clock.Next(values[SampleChannel::SecondsOfDay]);
    if (tick.Revises && m_lastFed)
        window.Clock[*m_lastFed] = tick.Revised;
    window.Clock[entry] = tick.Elapsed;
    window.Skipped[entry] = tick.Skip();
    window.BreakBefore[entry] = tick.Breaks();
    window.Previous[entry] = m_lastPlaced.value_or(entry);
    m_lastFed = entry;
    if (!tick.Skip())
        m_lastPlaced = entry;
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
    ForgetFileSamples();
}

void TSampleFeeder::CopyFileSample(const FileSource& source, int sample, bool runEngine, const FileEntryFilled& filled)
{
    TRepGenSampleWindow& window = m_model.Window();
    // Each sample is read from the source once per pass, not once more for every look-ahead that covers it.
    const TSampleValues& values = fetch(source, sample).Values;
    write(m_index, values);
    stamp(m_index, values);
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
    if (data.SecondStepRequested) {
        data.SecondStepRequested = false;
        m_engine.RunTestStep(entry);
    }
}

void TSampleFeeder::Advance()
{
    TTestData& data = m_model.Data();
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
    stamp(m_index, values);
    if (!running) {
        m_warmUp = true;
        data.WindowWrapped = false;
        return;
    }
    const double rate = m_model.Window().Rate;
    const int delay = LiveDelay(rate);
    if (!m_warmUp) {
        const auto entry = static_cast<quint8>(m_index - delay);
        if (!m_model.Window().Skipped[entry])
            step(entry);
        if (data.FirstSampleTime == -1.0)
            data.FirstSampleTime = m_model.Window().at(SampleChannel::Time, 0);
    } else if (m_index >= delay + LiveLead(rate)) {
        m_warmUp = false;
    }
    if (m_index == 255) {
        data.WindowWrapped = true;
        data.FirstPass = false;
    }
    ++m_index;
    ++data.SampleCount;
}

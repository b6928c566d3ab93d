#pragma once
// Puts samples into the sample window and steps the engine, the way a file scan and a live test do: a file
// sample also fills the look-ahead entries (the next ten speeds, the next status), a live sample is stepped a
// fixed delay behind the newest one after a warm-up. The window feeds this from slot 0 or from the live record.
//
// Every entry is placed on the run's clock before the engine steps it. A file's clock reads ahead of the copy
// by the samples it may hold, so a file sample is placed where the clock settles it (the file's end settling
// the last ones). A live sample the clock holds waits: the engine steps it, and those after it, once the
// clock has settled it.
#include "reports/uRepGenModel.h"

#include "core/uSampleClock.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

class TTestEngine;

/// The values of one sample by sample-window channel (channel n at index n - 1).
struct TSampleValues {
    std::array<double, SampleChannel::Count> Values{};
    double& operator[](int channel) { return Values[static_cast<size_t>(channel - 1)]; }
    double operator[](int channel) const { return Values[static_cast<size_t>(channel - 1)]; }
};

class TSampleFeeder {
public:
    /// Gives file sample n; false when n lies beyond the file (the entry then reads 0).
    using FileSource = std::function<bool(int sample, TSampleValues& values)>;
    /// Told of file sample \a sample once it is in its entry, before the engine steps it.
    using FileEntryFilled = std::function<void(int sample, quint8 entry)>;

    TSampleFeeder(TRepGenModel& model, TTestEngine& engine);

    /// Entries a file run fills before its first step: 50 above 20 Hz, else 10.
    static int FileLead(double rate);
    /// Live: steps run this many entries behind the newest (10 above 20 Hz, else 2)...
    static int LiveDelay(double rate);
    /// ...once the window index has reached delay + lead after a warm-up (60 above 20 Hz, else 12).
    static int LiveLead(double rate);

    /// Back to entry 0 with everything cleared (the run's test-state reset).
    void Reset();
    /// A fresh file run: samples 0..lead copied to entries 0..lead without stepping; the index stays at 0.
    void PrimeFile(const FileSource& source);
    /// Copies file sample \a sample into the entry at the window index (look-ahead included), tells \a filled
    /// and runs the engine for it when \a runEngine (twice when it asks for a second step).
    void CopyFileSample(const FileSource& source, int sample, bool runEngine, const FileEntryFilled& filled = {});
    /// After a file sample: the window index and the sample count move on.
    void Advance();
    /// The file samples fetched ahead are read again from the source (a scan starts or resumes).
    void ForgetFileSamples();
    /// One live sample. Not running: the warm-up starts again and nothing moves. Running: the sample goes into
    /// the newest entry, the engine steps the entry the delay behind it once warmed up, and the index moves on.
    void FeedLive(const TSampleValues& values, bool running);
    /// A live run starts: it waits out the warm-up again before its first step.
    void RestartWarmUp() { m_warmUp = true; }

    quint8 WindowIndex() const { return m_index; }
    bool WarmingUp() const { return m_warmUp; }

private:
    /// A file sample as the source gave it, kept while the look-ahead still needs it.
    struct TFetched {
        const FileSource* Source = nullptr;
        int Sample = -1;
        bool InFile = false; ///< false beyond the file's end
        TSampleValues Values;
    };
    /// Holds more than the sample and its look-ahead, so one copy never evicts another it needs.
    static constexpr int FetchedCount = 16;
    /// File samples whose clock ticks are kept: the one copied and those the clock read ahead.
    static constexpr int TickCount = 8;

    void step(quint8 entry);
    void write(quint8 entry, const TSampleValues& values);
    /// Places the entry on the run's clock as \a tick has it: its time, whether the clock breaks before it
    /// or the engine skips it, and the entry the engine stepped before it.
    void stamp(quint8 entry, const TClockTick& tick);
    /// Puts a live entry on the clock: the entries the clock settled get their places, and the entry gets
    /// its own, or waits skipped while the clock holds it.
    void stampLive(quint8 entry, const TSampleValues& values);
    /// Steps the live entries up to \a due the clock has settled, in order.
    void stepLive(quint8 due);
    void followRate();
    /// What a sample's values tell the clock of the vehicle.
    TClockEvidence evidence(const TSampleValues& values) const;
    /// Where file sample \a sample lies, settled: the clock reads the file ahead as far as it must.
    const TClockTick& fileTick(const FileSource& source, int sample);
    /// The file's clock starts again at \a sample.
    void restartFileClock(int sample);
    /// File sample \a sample from the kept ones or, when not kept, from \a source.
    const TFetched& fetch(const FileSource& source, int sample);

    TRepGenModel& m_model;
    TTestEngine& m_engine;
    quint8 m_index = 0;
    bool m_warmUp = true;
    std::array<TFetched, FetchedCount> m_fetched;
    double m_clockRate = 0.0;
    std::optional<quint8> m_lastPlaced; ///< the entry placed last: the one the engine steps before the next
    // A file: the clock, holding samples by their number, and its ticks by sample, from m_firstTick up to
    // m_nextTick (the next sample it reads).
    TClockQueue<int> m_fileClock;
    std::array<TClockTick, TickCount> m_ticks{};
    int m_firstTick = 0;
    int m_nextTick = 0;
    bool m_fileEnded = false;
    // Live: the clock, holding samples by their entry, and the next entry to step.
    TClockQueue<quint8> m_liveClock;
    quint8 m_nextStep = 0;
};

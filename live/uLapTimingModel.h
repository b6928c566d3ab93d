#pragma once
// What real-time lap timing keeps between samples, apart from its windows: the vehicle's recent positions,
// the current sample's values, the countdown that lets the track redraw on every n-th sample, the options
// stored under "\Lap Timing", the replay of a loaded file and the lap-time exports. Plain logic: the
// controller window TLapTiming only calls it.
//
// Speeds are held in knots from both sources (the live sample's knots, a file's speed channel converted from
// the display unit), so the track's moving test and the speeds stored at the gates agree whatever the display
// unit. A replay reads no further than the shorter of the two run slots it reads, and a file rate of 0 is
// replayed as 20 Hz.
#include "uCircuitTrackLogic.h"
#include "uLapTimes.h"

#include <QByteArray>
#include <QString>

class TGlobalVariables;

/// One sample as lap timing takes it, from the live stream or from a replayed file.
struct TLapTimingSample {
    double Latitude = 0, Longitude = 0; ///< minutes; longitude in the live sample's sign
    double Time = 0;                     ///< seconds since midnight
    double SpeedKnots = 0;
    double Heading = 0; ///< degrees
    int Satellites = 0;
};

/// The countdown that lets the track redraw on every n-th sample, n = Trunc(logger rate / update rate).
class TScreenUpdate
{
public:
    /// The update rates offered, in Hz; any other stored value is taken as 5.
    static int ValidRate(int rate);
    /// The first countdown of a start or a replay: 20, 10, 4, 1 or 0 samples for 1, 2, 5, 10 or 20 Hz.
    static int FirstCountdown(int updateRate);

    void SetRate(int updateRate) { m_rate = ValidRate(updateRate); }
    [[nodiscard]] int Rate() const { return m_rate; }
    /// Reloads the first countdown for the current rate.
    void Restart() { m_countdown = FirstCountdown(m_rate); }
    /// One sample: true when the track may redraw for it.
    bool Step(double loggerRate);
    [[nodiscard]] int Countdown() const { return m_countdown; }

private:
    int m_rate = 5;
    int m_countdown = 0;
};

/// The options stored in the settings section "\Lap Timing".
struct TLapTimingOptions {
    int ReplaySpeed = 5;  ///< 0 quick scan, 1, 2 or 5
    int UpdateRate = 5;   ///< Hz
    bool Accumulative = false;

    /// Reads the three values, writing the defaults that are missing; unknown values become 5.
    static TLapTimingOptions Read();
    static void WriteReplaySpeed(int speed);
    static void WriteUpdateRate(int rate);
    static void WriteAccumulative(bool accumulative);
};

/// The samples of the loaded file as lap timing replays them: positions, satellites and heading from run
/// slot 0, time and speed from run slot 1.
class TLapReplaySource
{
public:
    explicit TLapReplaySource(const TGlobalVariables& globals) : m_globals(globals) {}
    /// Samples that both slots hold.
    [[nodiscard]] int Count() const;
    /// The file's sample rate in Hz; 20 when the file gives none.
    [[nodiscard]] double Rate() const;
    /// Timer interval of a replay in ms: Trunc(1000 / rate).
    [[nodiscard]] int IntervalMs() const;
    /// Sample \a index (0 <= index < Count()).
    [[nodiscard]] TLapTimingSample Sample(int index) const;

private:
    const TGlobalVariables& m_globals;
};

/// The lap times as comma-separated text: a header row with an empty cell and "Lap n" per lap column, then the
/// rows "Time", "Split n" and "Last Sector" with the grid's cells as saved (a lap that has not ended has the
/// word "Unfinished" for its time); lines end with CR LF.
QByteArray LapTimesCsv(const TLapTimes& times, int splitCount);
/// The lap times as text lines ending with CR LF: per lap its split times, the last sector and
/// "Lap Time = ..." with the moment it ended; a lap that has not ended has its splits and
/// "Lap Time = Unfinished" (translated), a cut lap its splits alone.
QByteArray LapTimesText(const TLapTimes& times, int splitCount);

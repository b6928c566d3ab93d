#pragma once
// The coastdown test: a vehicle rolls down from a start speed to an end speed in both directions, and the
// time it takes to lose each speed band is measured per direction, averaged per test and summed up over
// the tests (mean, standard deviation, statistical accuracy) until every band is accurate enough.
//
// One call of Process per sample at a fixed 20 Hz; the result grid is held as text here, the window shows it.
#include "uCoastdownLog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/// One speed range: start above end, stepped down by the increment.
struct TTestRange {
    int StartSpeed = 45;
    int EndSpeed = 15;
    int Increment = 10;
};

/// The most bands a range may have.
inline constexpr int MaxBands = 40;
/// Why a range cannot be used; empty when it can.
[[nodiscard]] QString RangeProblem(const TTestRange& range);

/// One sample as the routine takes it: speed in the display unit, seconds of the day, accelerations in g.
struct TCoastdownInput {
    double Speed = 0;
    double Time = 0;
    double X = 0;
    double Y = 0;
};

/// What the status panel shows.
enum class TCoastdownStatus { Stopped, StoppedByUser, TestArmed, WaitingForStartSpeed, Running, TestOK, Simulating };
/// Colour of an accuracy cell.
enum class TCellColour { None, Good, Poor };

/// A running average over about n samples: the accumulator keeps n - 1 parts of the last value.
struct TRunningAverage {
    double N = 1;
    double Accumulator = 0;
    double Value = 0;
    double Add(double x)
    {
        Accumulator += x;
        Value = Accumulator / N;
        Accumulator -= Value;
        return Value;
    }
    void Clear() { Accumulator = Value = 0; }
};

/// The accuracy factor for n tests (n >= 4); 0.57 from 15 tests on.
[[nodiscard]] double StatAccuracyFactor(int tests);

class TCoastdown
{
public:
    static constexpr int GridRows = 7;

    explicit TCoastdown(TCoastdownLog& log);

    // ---- settings ----
    TTestRange Range;
    bool UseIMU = true;
    bool Mph = false; ///< display unit mph, else km/h
    /// "Live data" or "Simulation: " + file name; the second line of a new log.
    QString SourceLine;

    // ---- operations ----
    /// Bands and grid titles for Range; the stopped state.
    void SetupTestBands();
    /// The filters' start values (no previous sample, every filter empty).
    void ResetFilters();
    /// Takes the speed unit to mph (else km/h) outside a series: the speeds the filters hold go over into the
    /// new unit, so that the corrected speed carries on from where it was. Returns the factor the speeds were
    /// multiplied by (1 when the unit was already that one).
    double ChangeSpeedUnit(bool mph);
    /// Reset: ends any run and the series (the log gets its summary), back to the stopped state.
    void Reset();
    /// Start: a stopped test opens its log and is armed; a test under way is stopped and its log closed.
    /// Returns the error text of a log that cannot be opened; empty otherwise.
    [[nodiscard]] QString Start();
    /// Takes back the current or last run without results.
    void ResetDirection();
    /// One sample. draw: the chart gets a point (every sample live, every fifth in a replay).
    void Process(const TCoastdownInput& in, bool draw);
    /// The inputs of a live sample: accelerations from the channels the IMU mask names (first set bit i of
    /// 0..15: X is slot i + 1, Y slot i + 2; no bit: last values kept), over 2 g taken as 0, a speed below 0.5
    /// taken as 0. channel gives the extra channel of a slot.
    [[nodiscard]] TCoastdownInput LiveInput(double speed, double time, std::uint32_t imuMask,
                                            const std::function<double(int)>& channel);

    // ---- what the window shows ----
    [[nodiscard]] int BandCount() const { return int(m_boundaries.size()); }
    [[nodiscard]] int Columns() const { return int(m_cells.size()); }
    [[nodiscard]] QString Cell(int column, int row) const;
    [[nodiscard]] TCellColour CellColour(int column) const;
    [[nodiscard]] QString RangesLine() const;
    /// "Speed (km/h)" or "Speed (mph)" in the program's language: the unit every speed and band of the test
    /// is in, as the window names it (the log names it in English, as it writes all its words).
    [[nodiscard]] QString UnitLine() const;
    [[nodiscard]] TCoastdownStatus Status() const { return m_status; }
    /// The Start button says "Stop F2".
    [[nodiscard]] bool StartShowsStop() const { return m_startShowsStop; }
    [[nodiscard]] bool Started() const { return m_started; }
    [[nodiscard]] bool Armed() const { return m_armed; }
    [[nodiscard]] bool Running() const { return m_running; }
    /// A series is under way: started, armed or running, or its log still open. Its bands, times and log are
    /// all in the unit it started with.
    [[nodiscard]] bool UnderWay() const { return m_started || m_armed || m_running || m_log.IsOpen(); }
    [[nodiscard]] int TestCount() const { return m_testCount; }
    [[nodiscard]] int RunCount() const { return m_runCount; }
    [[nodiscard]] int Direction() const { return m_direction; }
    [[nodiscard]] int BandIndex() const { return m_bandIndex; }
    [[nodiscard]] double Accuracy(int band) const { return m_accuracy.at(size_t(band)); }

    /// Beeps still to sound (the window's 100 ms timer sounds and counts them).
    int BeepCount = 0;
    /// Readouts of the last sample.
    double UsedSpeed = 0;
    double X1 = 0, Y1 = 0, X3 = 0, Y2 = 0;
    double Offset = 0;
    bool Decelerating = false;
    bool AlignmentError = false;
    /// Chart points drawn so far.
    int ChartCount = 0;

    /// A chart point: x seconds, raw speed, used speed, smoothed X acceleration.
    std::function<void(double x, double speed, double used, double x3)> ChartPoint;
    /// The log could not be opened at a run start; the text says why.
    std::function<void(const QString& error)> LogError;

private:
    void setCell(int column, int row, const QString& text);
    void clearRow(int row);
    void titleRows();
    void setStatus(TCoastdownStatus status) { m_status = status; }
    void runStart(double time);
    void bandEnd(double tc, double bandTime);
    void runEnd(double time);
    [[nodiscard]] QString openLog();
    void closeLog();
    [[nodiscard]] QStringList summary() const;
    [[nodiscard]] double speedFactor() const;

    TCoastdownLog& m_log;
    std::vector<int> m_boundaries; ///< lower speed of each band
    std::vector<std::vector<QString>> m_cells; ///< [column][row]
    std::vector<TCellColour> m_colours;
    TCoastdownStatus m_status = TCoastdownStatus::Stopped;
    bool m_startShowsStop = false;

    // filters
    TRunningAverage m_f1{100}, m_f2{10}, m_x1{100}, m_x2{55}, m_x3{5}, m_y1{20}, m_y2{5}, m_offset{1250}, m_dir{6};
    double m_d = 0;
    double m_lastX = 0, m_lastY = 0;
    double m_corrected = -99;
    double m_peak = 0;
    double m_previousSpeed = -99, m_previousUsed = -99, m_previousTime = 0;
    std::array<double, 100> m_history{};

    // test state
    bool m_started = false, m_armed = false, m_running = false;
    int m_direction = 0; ///< 0 direction 1, 1 direction 2
    int m_testCount = 0, m_runCount = 0;
    int m_bandIndex = 1;
    int m_nextBoundary = 0;
    double m_runStartTime = 0, m_lastBoundaryTime = 0, m_runEndTime = 0;
    std::vector<double> m_dir1, m_dir2;           ///< by band 1..n
    std::vector<std::vector<double>> m_testTable; ///< [test 1..][band 1..]
    std::vector<double> m_accuracy;               ///< by band 1..n
    QString m_dir1Line, m_dir2Line, m_avgLine;
};

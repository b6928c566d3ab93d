#pragma once
// The lap and split state machine of real-time lap timing: every sample's step is tested against the
// start/finish gate, the finish gate and the split gates of the shared split information, and turns the
// crossings into lap, split and last-sector times, one column per lap. Lap and split times are differences
// of the sample times on the run's clock (core/uSampleClock.h), so a lap ends at the elapsed time of the
// sample on which the next crossing is detected. Plain logic: the split-times window shows what it holds.
//
// Against a plain reading of the rules, this state machine resets the last split time at every start/finish
// crossing (a lap without splits would otherwise be measured against an earlier lap), ignores a finish
// crossed again while waiting (it would rewrite the last lap with a longer time), counts a lap through
// midnight, makes no sample-period correction for a sample rate of 0, skips a sample the clock finds bad,
// and cuts the running lap where the clock breaks (a hole in the stream, a logger restarted with its clock
// set back): a cut lap shows no lap time and is saved as none, and no gate is crossed across the break.
// The running lap shows its time as it grows, but is saved as unfinished until a crossing ends it. A sample
// whose time the clock holds waits, and those after it, until the clock has placed it: lap timing runs that
// many samples late while it does, and a crossing made by a held sample takes that sample's speed and the
// moment it arrived, not those of the sample that settled it.
#include "core/uGlobal_Variables.h"
#include "core/uSampleClock.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

/// One sample as the state machine reads it: positions in minutes (longitude in the live sample's sign).
struct TLapSample {
    double Time = 0;        ///< seconds since midnight
    double Latitude = 0, Longitude = 0;
    double PreviousLatitude = 0, PreviousLongitude = 0;
    double SpeedKnots = 0;
};

/// The times of one lap column.
struct TLapColumn {
    std::optional<double> LapTime;
    std::map<int, double> Splits;         ///< by split number 1..N
    std::optional<double> LastSector;
    bool LastSectorNotApplicable = false; ///< accumulative split times: "N/A"
    bool Cut = false; ///< the run's clock broke while the lap ran: it has no lap time
    bool Ended = false; ///< closed at a start/finish or finish crossing: its lap time is a lap time
};

/// Which gates one sample crossed, and the speeds (knots) of the samples that crossed them (the last one's
/// where several samples timed in one call crossed the same kind of gate).
struct TLapCrossings {
    bool StartFinish = false;
    bool Finish = false;
    std::vector<int> Splits;
    double StartFinishSpeed = 0;
    double FinishSpeed = 0;
    double SplitSpeed = 0;
    [[nodiscard]] bool Any() const { return StartFinish || Finish || !Splits.empty(); }
};

class TLapTimes
{
public:
    /// \a gates must outlive the state machine.
    explicit TLapTimes(const TSplitInfo& gates) : m_gates(gates) {}

    /// Waiting for the first start/finish crossing, no laps, every column emptied ("Reset Data").
    void Reset();
    /// The gates or the number of splits changed: the columns are emptied and cut back to one; the lap count
    /// stays, so the next start/finish crossing opens column lap count + 1.
    void ClearColumns();
    /// A replay ended: no lap is timed and the next start/finish crossing opens lap 1 again; the columns stay.
    void RestartLaps();

    /// One sample. \a now is the wall-clock moment that stamps a lap's end on this sample; \a sampleRate in
    /// Hz (0: unknown).
    TLapCrossings Update(const TLapSample& sample, int splitCount, bool accumulative, double sampleRate,
                         const QDateTime& now);
    /// The same, asking \a clock for the moment only when a lap ends or the run's clock holds the sample
    /// (reading the clock costs more than a sample's gate tests). The crossings are those of every sample
    /// timed in this call.
    TLapCrossings Update(const TLapSample& sample, int splitCount, bool accumulative, double sampleRate,
                         const std::function<QDateTime()>& clock);
    /// The run ended (a replay reached the file's end): the samples still waiting for the clock are timed,
    /// as the last Update would have them.
    TLapCrossings FinishRun(const std::function<QDateTime()>& clock);

    [[nodiscard]] int LapCount() const { return m_lap; }
    [[nodiscard]] bool Waiting() const { return m_waiting; }
    /// Lap columns shown: at least one.
    [[nodiscard]] int ColumnCount() const { return m_columnCount; }
    /// The column of lap \a lap (1-based); an empty column when it holds nothing.
    [[nodiscard]] TLapColumn Column(int lap) const;
    /// Whether the clock broke while lap \a lap ran (read in place, for the grid at every sample).
    [[nodiscard]] bool LapCut(int lap) const { return findColumn(lap).Cut; }
    /// When lap \a lap ended; invalid when it has not.
    [[nodiscard]] QDateTime EndStamp(int lap) const;
    /// The text of a grid cell as the window shows it: row 1 the lap time ("Cut" for a cut lap), rows 2..N+1
    /// the splits, row N+2 the last sector, each "mm:ss" and the seconds in the language's form ("01:23,45"
    /// in French); empty when there is no time.
    [[nodiscard]] QString CellText(int row, int lap, int splitCount) const;
    /// Whether lap \a lap was opened but never ended (still timed, or left running when a replay ended).
    [[nodiscard]] bool LapUnfinished(int lap) const;
    /// A cell as saved, copied and printed: as CellText, but its time keeps the point (LapTimeText) and an
    /// unfinished lap's time reads "Unfinished", as its running time is no lap time.
    [[nodiscard]] QString SavedCellText(int row, int lap, int splitCount) const;

    /// A cell whose time changed.
    struct TChangedCell {
        int Lap = 0;
        int Split = 0; ///< 0 the lap time, s split s, -1 the last sector
        bool operator==(const TChangedCell&) const = default;
    };
    /// The cells changed since the last call, oldest first, each at least once; \a all is set instead when
    /// every cell may have changed (the columns were emptied). Both are cleared.
    std::vector<TChangedCell> TakeChangedCells(bool& all);

private:
    [[nodiscard]] bool crossed(const TSplitRecord& gate, const TLapSample& sample) const;
    void changed(int lap, int split);
    TLapColumn& columnAt(int lap);
    [[nodiscard]] const TLapColumn& findColumn(int lap) const;
    /// A cell's text with its time as kept (LapTimeText).
    [[nodiscard]] QString keptCellText(int row, int lap, int splitCount) const;
    void closeLap(double elapsed, bool accumulative);
    void openLap();
    void cutLap();
    /// A sample waiting for the run's clock, with the moment it came (invalid for one placed at once).
    struct THeldSample {
        TLapSample Sample;
        QDateTime Arrived;
    };
    /// One sample placed where \a tick says, \a arrived the moment it came; its crossings are added to
    /// \a crossings.
    void timeSample(const TLapSample& sample, const TClockTick& tick, TLapCrossings& crossings,
                    const std::function<QDateTime()>& arrived);
    /// A sample the clock placed: timed at the moment it came, or now (\a clock) for one placed at once.
    void timeHeld(const THeldSample& held, const TClockTick& tick, TLapCrossings& crossings,
                  const std::function<QDateTime()>& clock);

    const TSplitInfo& m_gates;
    std::vector<TLapColumn> m_columns; ///< by lap number; laps are numbered 1, 2, ... without gaps
    std::map<int, QDateTime> m_endStamps;
    int m_columnCount = 1;
    int m_lap = 0;
    bool m_waiting = true;
    double m_lapStart = 0; ///< on the clock
    double m_lastSplitTime = 0;
    TClockQueue<THeldSample> m_clock;
    int m_splitCount = 0; ///< of the last Update
    bool m_accumulative = false;
    double m_sampleRate = 0;
    struct TLapPosition {
        double Latitude = 0, Longitude = 0;
    };
    std::optional<TLapPosition> m_lastTimed; ///< where the last sample timed was
    bool m_skipped = false;                  ///< a sample was skipped since
    // What the grid has not shown yet: the lap time changes at every sample, the rest at crossings only.
    std::vector<TChangedCell> m_changed;
    bool m_allChanged = true;
};

/// "mm:ss.ss" as files keep it, rounded to the hundredth before the minutes are taken (59.996 s is
/// "01:00.00"); a negative time is written as 0.
QString LapTimeText(double seconds);

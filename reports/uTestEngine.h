#pragma once
// The test engine: once per sample of the sample window it decides whether a test starts, is reset, ends or
// meets a line condition, and writes each event as a result row. It has no window: whatever it needs from the
// program (pumping events, beeping, pausing the run, telling live windows, the maths evaluator) comes in as
// hooks, so tests drive it with sample arrays.
#include "core/uGlobal_Variables.h"
#include "core/uMemoryStore.h"
#include "reports/uRepGenModel.h"
#include "reports/uResultRows.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

/// What the engine asks of the program. Every hook may be left empty: it then does nothing (or, for the
/// evaluator, gives 0).
struct TEngineHooks {
    /// Lets pending events run (a long scan stays responsive).
    std::function<void()> ProcessEvents;
    std::function<void()> Beep;
    /// Pauses the run the way F3 does (posted to the main window's key hook).
    std::function<void()> PostPause;
    /// Shows an information message given by its key (e.g. "IDS_GRIDFULL").
    std::function<void(const QString& key)> ShowInformation;
    /// Sends new-data notices to every open live window; one failing window must not stop the others.
    std::function<void()> NotifyLiveWindows;
    /// The window's reaction to a test becoming active or idle (colours); the engine keeps TestRunning itself.
    std::function<void(bool active)> SetTestActive;
    std::function<void()> ClearLapStatistics;
    /// Sets the live record's centre-line deviation.
    std::function<void(double value)> SetCentreLineDeviation;
    /// Sets the centre-line deviation of the file in run slot 0 at a sample to 0; ignored when no file is loaded.
    std::function<void(int sample)> ResetFileDeviation;
    /// Evaluates a formula over the 71 maths variables; nullopt when it fails.
    std::function<std::optional<double>(const QString& formula, std::span<const double> variables)> Evaluate;
    /// File name of run slot 0 (full path); empty when none is loaded.
    std::function<QString()> SlotFileName;
    /// The data file a finished test's GRAPH and SAVE icons open: slot 0's file, for a live test its PC
    /// log; empty when there is none. Empty hook: SlotFileName.
    std::function<QString()> TestDataFile;
    /// Saves the results after a test when auto-save is on (the exporters); returns false on failure, having
    /// told the user.
    std::function<bool(TRepGenModel& model)> AutoSave;
};

/// Everything known about the logger that the engine's corrections depend on.
struct TLoggerTraits {
    quint8 Model = 0;          ///< 1: third generation, event time in seconds
    int UnitType = 0;          ///< unit-type character code
    double GPSLatency = 0.0;   ///< seconds
    QString SerialNumber;

    /// Event time counts in seconds (not in 1/11570 of a sample).
    bool EventTimeInSeconds() const;
    /// The "<" kind: event time counted back in whole samples.
    bool StepsBackOnEvent() const { return UnitType == '<'; }
};

/// The units the rings hold their values in.
struct TEngineUnits {
    quint8 Velocity = TUnitsOfMeasurement::Kmh;
    quint8 Distance = TUnitsOfMeasurement::Metres;
};

/// The program's settings the engine reads during a run; copied in before a run (TakeSettings) or set by tests.
struct TEngineSettings {
    TEngineUnits Units;
    TLoggerTraits Logger;
    TSplitInfo Gates;          ///< start/finish, finish and split gates with their origin
    TMathsData Maths;          ///< formulas and modes of the five maths channels
    bool MathsEnabled = false; ///< maths channels are computed
    bool ThirdGenAnalogues = false; ///< live analogue inputs replace extra-channel variables
    int AnaloguePosition = 0;       ///< the extra channel (0-based) where the analogue inputs begin
};

class TTestEngine {
public:
    static constexpr double MetresPerFoot = 0.3048;
    static constexpr double Gravity = 9.8065;
    static constexpr int MathsVariableCount = 71;

    /// \a memoryStores: the ten stores (store n at index n - 1).
    TTestEngine(TRepGenModel& model, TEngineHooks hooks, std::span<TMemoryStores> memoryStores);
    ~TTestEngine();

    /// Takes units, logger traits, gates, splits and maths formulas from the program's state.
    void TakeSettings(const TGlobalVariables& globals);
    TEngineSettings& Settings() { return m_settings; }
    const TEngineSettings& Settings() const { return m_settings; }
    TRepGenModel& Model() { return m_model; }

    /// Clears the engine's own working state (latches, maths rings, event flags) before a run.
    void ResetRun();
    /// The run ends with a test still on: the statistics rows that gave way at its start come back, as it
    /// writes none of its own.
    void PutBackStatisticsRows();
    /// The per-sample entry at window index \a index.
    void RunTestStep(quint8 index);
    /// Maths channel n (1..5) as computed at window entry \a index.
    double MathsValue(int n, quint8 index) const;

    /// Standstill speed in the display unit (0.50004 km/h).
    double StandstillSpeed() const;
    TResultRows& Rows() { return *m_rows; }

    /// The distance between a trigger instant and the sample that reports it, in metres, for a speed of
    /// \a speedMs m/s: event time in seconds gives (1 / rate - event) x v, otherwise event counts 1/11570 of
    /// a sample: v x (11570 - event) / 11570 / rate.
    static double EventTimeCorrection(bool eventInSeconds, double eventTime, double speedMs, double rate);
    /// (a - c) / (a - b), or 0 when a equals b.
    static double InterpolationFraction(double a, double b, double c);

    // The steps of RunTestStep, public for tests of single rules.
    void UpdateSpeedTrend(quint8 i);
    void UpdateDerivedChannels(quint8 i);
    void UpdateMathsChannels(quint8 i);
    void CheckStartConditions(quint8 i);
    bool SpeedStartReached(quint8 i, quint8 prev, double speed);
    bool TriggerStartReached(quint8 i, quint8 prev, double speed);
    void StartOnTrigger(quint8 i);
    void CheckTestResets(quint8 i);
    bool CheckMinimumSpeed(quint8 i);
    bool CheckEndConditions(quint8 i);
    bool EndSpeedReached(quint8 i, quint8 prev, int samplesSinceStart, bool useGuard, double speed);
    void FinishTest(quint8 i);
    void CheckLineConditions(quint8 i);
    void QueueLine(quint8 windowIndex, RowKind kind, double time, double speed, double distance);
    void FlushLines();
    void CaptureMFDDDistances(quint8 i);
    void StartSpeedColumns(quint8 i);
    void EndSpeedColumns(quint8 i);

    bool Rising() const { return m_rising; }
    bool Falling() const { return m_falling; }
    /// Events dropped because one sample queued more lines than the queue holds.
    int DroppedLines() const { return m_droppedLines; }

private:
    friend class TResultRows;
    struct State;

    double rate() const;
    /// The time of the sample being stepped, by the samples' clock (seconds since the run's first sample).
    double now() const;
    /// Seconds from the sample before entry \a k to entry \a k: one sample period where it has no sample
    /// before it.
    double interval(quint8 k) const;
    // Read many times per sample: kept in the header so that they inline.
    double S(int k) const { return channel(SampleChannel::Speed, k); }
    double channel(int channel, int k) const { return m_model.Window().at(channel, static_cast<quint8>(k)); }
    bool triggerAt(int k) const;
    bool triggerRises(quint8 i, quint8 prev) const;
    quint8 previousIndex(quint8 i) const;
    /// The first sample of a pass is its own previous index: it has no sample before it, so nothing can be
    /// seen to cross on it (a speed, the trigger, a gate).
    static bool hasPrevious(quint8 i, quint8 prev) { return prev != i; }
    quint8 backIndex(quint8 i, int back) const;
    /// The entry \a back before \a i that the speed trend compares with, but none before a break of the clock.
    quint8 trendBackIndex(quint8 i, int back) const;
    double toKmh(double speed) const;
    double toMetres(double distance) const;
    double fromMetres(double metres) const;
    int smoothing() const;
    void setTestActive(bool active);
    void pumpEvents();
    void beep(quint8 bit);
    void notifyLiveWindows();
    void idleSpeedColumns();
    /// The run's clock breaks before entry \a i: a running test cannot be measured across it.
    void breakAtClockBreak(quint8 i);
    void writeBlankRow();
    bool blankRowWanted() const;
    void beginTestRows(quint8 i);
    void writeEndRow(quint8 i);
    void checkGridFull();
    void loadMathsVariables(quint8 i);
    double evaluate(const QString& formula);
    void setMFDDWindow(double startSpeedKmh);
    void startLines(double speed, double clock, bool fromSpeedStart);
    void startOnSpeed(quint8 i, quint8 prev);
    void startOnLine(quint8 i, RowKind kind, double startTime);
    std::optional<double> gateCrossing(const TSplitRecord& gate, quint8 i, quint8 prev) const;
    const TSplitRecord& finishGate() const;
    double eventCorrection(quint8 i, quint8& foundEntry, int& stepsBack);
    void resetTest(quint8 i, int rule);
    void deleteTestRows(int rule);
    void fixMFDDSpeeds();
    bool gateEnd(const TSplitRecord& gate, quint8 i, quint8 prev);
    void queueSpeedLines(quint8 i, quint8 prev);
    void queueDistanceLines(quint8 i);
    void queueTimeLines(quint8 i, quint8 prev);
    void queueMathsLines(quint8 i);
    void queueGateLines(quint8 i, quint8 prev);
    void writeSpeedColumnValue(int column, double value);

    TRepGenModel& m_model;
    TEngineHooks m_hooks;
    std::span<TMemoryStores> m_stores;
    TEngineSettings m_settings;
    std::unique_ptr<TResultRows> m_rows;
    std::unique_ptr<State> m_state;
    bool m_rising = false;
    bool m_falling = false;
    int m_droppedLines = 0;
    quint8 m_current = 0; ///< the entry being stepped
};

#pragma once
// Scoring of the drift sectors: one sample at a time, each sector entered on its start line and finished on
// its end line, the largest slip angle, the average filtered lateral acceleration, the average speed and a
// score from 0 to 10. Plain logic on the program's sector table; the windows are told through callbacks.
#include "core/uGateCrossing.h"
#include "core/uGlobal_Variables.h"
#include "core/uSectorTable.h"

#include <QString>

#include <functional>

/// Nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

/// The drift score of a sector from its average absolute slip angle (degrees) and average filtered lateral
/// acceleration (g), held within 0..10.
double SectorScore(double averageAngle, double averageLatAcc);

/// What one sample brings to the scoring: slot 1's channels at that sample.
struct TSectorSample {
    double Latitude = 0.0;   ///< minutes
    double Longitude = 0.0;  ///< minutes
    double Velocity = 0.0;   ///< display velocity unit
    double SlipAngle = 0.0;  ///< degrees
    double LatAccCalc = 0.0; ///< g
};

/// The texts of a sector's results column: rows 1, 2, 3 and 5 of the results grid.
struct TSectorResultTexts {
    QString PeakDrift;
    QString AverageG;
    QString AverageSpeed;
    QString Score;
};

/// The results column of a finished sector; \a unitName follows the speed without a blank ("35 @ 62km/h").
/// A sector that ended without a sample has no averages: they read "------".
TSectorResultTexts SectorResultTexts(const TSectorRecord& sector, const QString& unitName);

/// Where the gates are tested: the track origin and the gate width, metres.
struct TSectorGates {
    TTrackOrigin Origin;
    double GateWidth = 25.0;
};

class TSectorScoring
{
public:
    /// The header of sector n (1..6) turns running (start line crossed) or back (end line crossed).
    std::function<void(int sector, bool running)> HeaderChanged;
    /// Sector n finished on its end line; its record holds the results.
    std::function<void(int sector, const TSectorRecord& record)> SectorEnded;

    explicit TSectorScoring(TSectorTable& table) : m_table(table) {}

    /// Every sector not running and its results 0 (the lines and colours stay).
    void ResetResults();
    /// Starts a pass over a run: the next sample has no step before it, so it is tested against no gate, and
    /// the lateral-acceleration filter starts again from 0.
    void StartPass();
    /// Forgets the previous position only (the cursor jumped): the next sample crosses nothing.
    void BreakStep() { m_havePrevious = false; }
    /// Processes one sample for all six sectors. \a velocityUnit converts the lowest speed for the 25 km/h
    /// limit.
    void AddSample(const TSectorSample& sample, const TSectorGates& gates, quint8 velocityUnit);

    /// The running sum of the lateral-acceleration filter.
    double LatAccFilterSum = 0.0;

private:
    bool crossed(const TSectorLine& line, const TSectorGates& gates) const;
    void finish(int n, TSectorRecord& sector, quint8 velocityUnit);

    TSectorTable& m_table;
    GatePoint m_current;
    GatePoint m_previous;
    bool m_havePrevious = false;
};

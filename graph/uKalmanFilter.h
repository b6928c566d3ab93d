#pragma once
// The run filter: a nine-state Kalman filter (north, east and vertical axes, each with position, velocity and
// acceleration) run backwards, forwards or both over the main run, rebuilding latitude, longitude, speed,
// heading, height and vertical velocity. It works on a copy of run slot 0 and writes the result into slots 0
// and 1 only when it completes; an abort or a refusal leaves both exactly as they were.
#include "uKalmanMatrix.h"
#include "uRunSlotEdit.h"

#include <QString>

class TRegistryRoutines;

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Kalman
{
inline constexpr double MetresPerMinute = 1853.3404; ///< one minute of latitude
inline constexpr double KmhPerMetrePerSecond = 3.6;
inline constexpr double MaxSpeedKmh = 400.0; ///< rebuilt speeds above are stored as this
inline constexpr int MinSatellites = 3;      ///< fewer: the sample is a pure prediction
inline constexpr int ProgressEvery = 512;    ///< samples between progress reports and abort tests
inline constexpr int SliderMaximum = 10;
} // namespace Kalman

/// Reports progress (samples done of \a maximum); returning false asks the work to stop.
using TKalmanProgress = std::function<bool(int position, int maximum)>;

/// The state component order: north pos, vel, acc; east pos, vel, acc; height, vertical vel, vertical acc.
enum TKalmanComponent : int { NPos = 0, NVel, NAcc, EPos, EVel, EAcc, Up, UpVel, UpAcc, StateSize };

/// The measurement noise (speed filter sn, position filter pn) of a slider position 0..10, before scaling by
/// the log rate. Positions outside 0..10 are clamped.
struct TSliderNoise {
    double Speed = 0.0;
    double Position = 0.0;
};
TSliderNoise KalmanSliderNoise(int position);

/// The fixed matrices of one filter run.
struct TKalmanSetup {
    TMatrix9 R, Q, P0, PhiForward, PhiBackward;
    double Dt = 0.0;
    bool NoPositions = false; ///< the transitions stay the identity whatever the time between samples
};
/// R, Q, P0 and both transition matrices for the slider positions (already lowered for a run without
/// positions), the log rate in Hz (above 0) and whether the run has positions (without: Phi is the identity).
TKalmanSetup BuildKalmanSetup(int velocitySlider, int positionSlider, double rate, bool noPositions);

/// The measurement inputs of a pass, one value per sample each.
struct TKalmanInputs {
    std::vector<double> NorthPosition, NorthVelocity, EastPosition, EastVelocity, Height, VerticalVelocity;
    /// The measurement vector of sample \a s (the accelerations are always 0).
    TVector9 Measurement(size_t s) const;
    void Resize(size_t count);
};

/// The filter outputs: the nine state components per sample.
struct TKalmanOutputs {
    std::array<std::vector<double>, StateSize> State;
};

/// What a filter pass met.
struct TKalmanPassResult {
    bool Aborted = false;
    int SingularSamples = 0; ///< samples whose innovation matrix could not be inverted (kept as predictions)
};

/// Progress shared by the passes of one run.
struct TKalmanProgressState {
    TKalmanProgress Report;
    int Position = 0;
    int Maximum = 0;
};

/// One pass over samples \a first to \a last (inclusive, stepping towards \a last) with transition \a phi,
/// continuing from state \a x, P starting at P0. A sample with fewer than three satellites (or a singular
/// innovation matrix) keeps the prediction. Writes the state of every sample into \a outputs.
/// \a steps holds, per sample, the seconds from the sample before it (see KalmanSteps): a step other than the
/// setup's Dt predicts over the time that really passed. Empty: every step is Dt.
TKalmanPassResult KalmanFilterPass(int first, int last, TVector9& x, const TMatrix9& phi,
                                   const TKalmanSetup& setup, const TKalmanInputs& inputs,
                                   std::span<const std::uint8_t> sats, TKalmanOutputs& outputs,
                                   TKalmanProgressState& progress, std::span<const double> steps = {});

/// Both passes as the filter runs them: backwards over the measurements when \a backwards, then forwards over
/// the backward outputs (or the measurements) when \a forwards. The start state is the measurement of the
/// last sample when going backwards, else of the first. \a outputs is sized here. \a steps as for a pass.
TKalmanPassResult RunKalmanPasses(const TKalmanSetup& setup, const TKalmanInputs& measured,
                                  std::span<const std::uint8_t> sats, bool forwards, bool backwards,
                                  TKalmanOutputs& outputs, TKalmanProgressState& progress,
                                  std::span<const double> steps = {});

/// The seconds from each sample of \a run to the one before, from its elapsed times (the first gets \a dt): a
/// step within the logged hundredths of \a dt is exactly \a dt.
std::vector<double> KalmanSteps(const TRunView& run, double dt);

/// Longitude scale (metres east per metre north for a minute of arc) at a position in minutes; 1 when it
/// comes out 0.
double KalmanLongitudeScale(double latitudeMinutes, double longitudeMinutes);
/// Heading in degrees 0..360 clockwise from north of a north and east velocity.
double KalmanHeading(double northVelocity, double eastVelocity);

/// The run turned into local metres and metres per second.
struct TKalmanPrepared {
    double OriginLatitude = 0.0;
    double OriginLongitude = 0.0;
    double LongitudeScale = 1.0;
    bool NoPositions = false;
    TKalmanInputs Inputs;
};
/// Prepares the measurement inputs of \a run; \a kmhPerSpeed converts the stored speeds to km/h.
TKalmanPrepared PrepareKalmanData(const TRunView& run, double kmhPerSpeed);
/// Writes the filtered outputs back into \a run as latitude, longitude, speed (stored unit, at most 400
/// km/h), heading, height and vertical velocity.
void RebuildKalmanData(const TRunView& run, const TKalmanPrepared& prepared, const TKalmanOutputs& outputs,
                       double kmhPerSpeed);

enum class TKalmanStatus {
    Done,
    Aborted,     ///< the run is as it was
    NoDirection, ///< neither direction chosen: nothing to do, nothing changed
    NoLogRate,   ///< the run has no valid log rate
    NoSamples,
    MissingChannels, ///< satellites, speed or heading absent
    OutOfMemory,
};

struct TKalmanRunOptions {
    int Velocity = 5; ///< speed filter slider 0..10
    int Position = 5; ///< position filter slider 0..10
    bool Forwards = true;
    bool Backwards = true;
    bool Automatic = false; ///< trim and pad the ends instead of the standstill heading fix
    TKalmanProgress Progress;
};

struct TKalmanRunResult {
    TKalmanStatus Status = TKalmanStatus::Done;
    int SingularSamples = 0;
    bool NoPositions = false;
    QString MessageKey; ///< the text to show for a refusal; empty when done or aborted
};

/// What the filter window shows about the loaded run before any filtering.
struct TKalmanAnalysis {
    bool Ready = false; ///< satellites, speed and heading are there: Repair and Run Filter may be offered
    bool MissingSatellites = false, MissingVelocity = false, MissingHeading = false;
    bool NoPositions = false; ///< no latitude or no longitude: the sliders act two positions lower
    int SampleCount = 0;      ///< of the main run
    double RunTime = 0.0;     ///< last elapsed time of the main run, seconds
    int Dropouts = 0;         ///< the dropout scan's count
    int Repairable = 0;       ///< of those, the ones Repair mends
    double LogRate = 0.0;     ///< of the main run
};
/// Analyses run slot 0 (channels, dropouts) and slot 1 (figures), changing nothing.
TKalmanAnalysis AnalyseKalmanRun(const TGlobalVariables& globals);

/// The filter window's stored choices, section "\Kalman Filter".
struct TKalmanSettings {
    int Velocity = 5;
    int Position = 5;
    bool Forwards = true;
    bool Backwards = true;

    /// Reads the stored values, writing the defaults of missing ones; sliders kept within 0..10.
    void Read(TRegistryRoutines& registry);
    void Write(TRegistryRoutines& registry) const;
};

/// The filter window's logic on the program's run slots.
class TKalmanFilter
{
public:
    explicit TKalmanFilter(TGlobalVariables& globals) : m_globals(globals) {}

    /// Filters run slot 0 and copies the result into slots 0 and 1 with every channel. Anything but Done
    /// leaves both slots unchanged.
    [[nodiscard]] TKalmanRunResult RunFilter(const TKalmanRunOptions& options);
    /// True once a run completed (the save then offers no rate change).
    bool Filtered() const { return m_filtered; }
    /// Clears the filtered mark, as a new analysis of a run does.
    void ResetFiltered() { m_filtered = false; }

private:
    TGlobalVariables& m_globals;
    bool m_filtered = false;
};

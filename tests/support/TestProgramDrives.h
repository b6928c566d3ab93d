#pragma once
// Scripted drives for the two vehicle test programs, sample by sample at 20 Hz or 100 Hz, and a way to put
// one sample into the simulated logger or to write a whole drive as a logged-data text file.
//
// Coastdown: speed up above the start speed + 5, roll down through the range, turn at low speed, repeat;
// the IMU accelerations travel in the extra-channel packet at the masked slots. Speeds are whole quarter
// knots, so that the km/h values are exact to three decimals in a file.
// Aquaplaning: a straight track north over three line positions, wheel-speed channels at fixed ratios of
// the GPS speed, a slip burst in the bath, and a pass 30 m to the side.
#include "SimulatedCircuit.h"
#include "SimulatedLogger.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace Drives
{

/// One sample of a drive.
struct Sample {
    std::uint32_t Time = 0;     ///< hundredths of a second since midnight
    std::uint16_t Velocity = 0; ///< hundredths of a knot
    float X = 0, Y = 0;         ///< g
    std::uint8_t Satellites = 9;
    double Latitude = 0, Longitude = 0; ///< minutes
    std::array<float, 4> Wheels{};      ///< wheel-speed channels 1..4
};

struct CoastdownOptions {
    int Runs = 10;
    int RateHz = 20; ///< 100, or 20 or a rate that divides it (every 20 / rate-th sample of the 20 Hz drive)
    std::uint32_t StartTime = 36000 * 100; ///< 10:00:00
    double TopKnots = 30;                  ///< 55.6 km/h, above 45 + 5
    double LowKnots = 5;
    int ImuSlot = 3; ///< X in this slot, Y in the next; the mask bit is slot - 1
};
[[nodiscard]] std::vector<Sample> Coastdown(const CoastdownOptions& options = {});

struct AquaplaningOptions {
    int RateHz = 20;
    std::uint32_t StartTime = 36000 * 100;
};
/// The aquaplaning drive and where its events are.
struct AquaplaningDrive {
    std::vector<Sample> Samples;
    double StartLineNorth = 0, BathNorth = 0, EndLineNorth = 0; ///< metres from the origin
    /// First sample of each part: the set-line pass, the calibration pass, the "Yes" run, the "No" run and
    /// the side pass; and the samples at which each line is passed in the set-line pass.
    int SetPass = 0, CalibrationPass = 0, YesRun = 0, NoRun = 0, SidePass = 0;
    std::array<int, 3> LineSamples{};
};
[[nodiscard]] AquaplaningDrive Aquaplaning(const AquaplaningOptions& options = {});
/// The wheel ratios of the aquaplaning drive: wheel n reads ratio n times the GPS speed in km/h.
inline constexpr std::array<float, 4> WheelRatios{1.02f, 0.98f, 1.05f, 0.95f};

/// Puts a sample into the logger as a third-generation logger sends it: status, time, position and speed
/// in the main packet; IMU X/Y at imuSlot / imuSlot + 1 and wheels at 1..4 in the extra-channel packet.
/// The extra-channel packet follows its main packet, so the program reads it with the next sample: with
/// extraFrom the extra channels carry that (next) sample's values, and each sample meets its own.
void Apply(SimulatedLogger& logger, const Sample& sample, int imuSlot = 3, bool wheels = false,
           const Sample* extraFrom = nullptr);

/// Writes the samples as a logged-data text file with the program's own writer ("time", "velocity kmh",
/// "satellites", "x_accel", "y_accel"); false when it could not be written.
[[nodiscard]] bool WriteDriveFile(const QString& path, const std::vector<Sample>& samples, double rateHz);
/// Writes the circuit's samples the same way with their positions and headings ("time", "latitude",
/// "longitude", "velocity kmh", "heading", "satellites"); false when it could not be written.
[[nodiscard]] bool WriteCircuitFile(const QString& path, const QList<SimulatedCircuit::TSample>& samples,
                                    double rateHz);

} // namespace Drives

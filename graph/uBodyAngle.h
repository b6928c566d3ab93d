#pragma once
// Body-angle channels: pitch and roll from the logged accelerometers compared with the acceleration the GPS
// speed and heading give, and the slip angle from the yaw rate integrated into a heading that is re-aligned
// with the GPS heading whenever the vehicle drives straight. Reads run slot 0, writes slots 0 and 1.
#include "uRunSlotEdit.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace BodyAngle
{
inline constexpr double SmoothingWindow = 0.2; ///< seconds
inline const QString PitchName = QStringLiteral("PitchAngle");
inline const QString RollName = QStringLiteral("RollAngle");
inline const QString Units = QStringLiteral("\u00B0");
} // namespace BodyAngle

/// Two-stage smoother: a centred moving average over window/2 each side (cut at the run's ends), then a
/// zero-phase exponential stage of the same half-width. \a window and \a period in seconds. A half-width of
/// 0 copies the source.
std::vector<double> SmoothSeries(std::span<const double> source, double window, double period);

/// The tilt in degrees at which a sensor axis reads \a sensor (g) while the vehicle accelerates by \a gps
/// (g); negative when the sensor reads more.
double AngleFromAccel(double sensor, double gps);

/// The module channels (1..32) named "X_Accel", "Y_Accel" and "YawRate", the last of each name; 0 if absent.
struct TInertialChannels {
    int XAccel = 0;
    int YAccel = 0;
    int YawRate = 0;
    bool Any() const { return XAccel || YAccel || YawRate; }
};
TInertialChannels FindInertialChannels(const TGlobalVariables& globals);

enum class TBodyAngleStatus {
    Done,
    NoInertialData,  ///< none of the three channels: nothing created
    NoLogRate,       ///< slot 0 has no valid rate: nothing created
    NoSpareChannels, ///< pitch and roll not created (slip done when the yaw rate is there)
};

struct TBodyAngleResult {
    TBodyAngleStatus Status = TBodyAngleStatus::Done;
    QString MessageKey;
    int PitchChannel = 0; ///< module channel numbers written; 0 when not
    int RollChannel = 0;
    bool Slip = false;
};

/// Appends a PitchAngle and a RollAngle channel (another pair on every run) and recomputes the slip angle.
/// \a progress, when set, is told the sample reached every 512 samples; \a stage the translation key of
/// each step as it starts ("IDS_SMOOTHDATA", "IDS_CALCROLLPITCH", "IDS_POSTSMOOTHING", "IDS_CALCSLIP").
[[nodiscard]] TBodyAngleResult CreateBodyAngleChannels(TGlobalVariables& globals,
                                                       const std::function<void(int, int)>& progress = {},
                                                       const std::function<void(const char*)>& stage = {});

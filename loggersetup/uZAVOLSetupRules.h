#pragma once
// The rules of the third-generation set-up form that tie its choices together: log-rate list, channel
// capacity by Kalman levels, serial-rate codes, the IMU Kalman filter's firmware and log-rate demands, RTK
// against the 100 Hz log rate, and the receiver's board answer. Plain functions the form calls.
#include "uLoggerSettings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace ZAVOLRules
{
inline constexpr int HundredHzIndex = 0;
inline constexpr int TwentyHzIndex = 4;
inline constexpr int FullCapacity = 32;
inline constexpr int KalmanCapacity = 16;
inline constexpr int SerialCodeShiftBelowRevision = 31;
inline constexpr std::uint8_t IMUModuleKind = 23;
inline constexpr double IMUMinFirmware = 1.25;
inline constexpr double FirmwareTolerance = 0.0005;
inline constexpr std::uint8_t OptimisationNormal = 6;
inline constexpr std::uint8_t OptimisationHigh = 10;
inline constexpr std::uint8_t OptimisationLow = 4;

/// "100", "50", "33.3", "25", "20", "10", "5", "2", "1": the item index is the code stored.
[[nodiscard]] QStringList LogRates();
/// "5 Hz", "20 Hz", "50 Hz", "100 Hz"; firmware below revision 31 has no "5 Hz" (its codes start at 20 Hz).
[[nodiscard]] QStringList SerialRates(int firmwareRevision);
/// The "20 Hz" item of SerialRates().
[[nodiscard]] int TwentyHzSerialItem(int firmwareRevision);

/// Module-channel capacity: 16 while either Kalman level is above 0, else 32.
[[nodiscard]] int ModuleCapacity(int speedLevel, int positionLevel);
/// The serial-rate code of an item: the index, one more on firmware below revision 31.
[[nodiscard]] std::uint8_t SerialRateCode(int item, int firmwareRevision);
/// The item of a stored serial-rate code (inverse of SerialRateCode, clamped to the list).
[[nodiscard]] int SerialRateItem(std::uint8_t code, int firmwareRevision);
/// Optimisation byte of a radio item (Normal, High dynamics, Low dynamics) and back (unknown: Normal).
[[nodiscard]] std::uint8_t OptimisationByte(int item);
[[nodiscard]] int OptimisationItem(std::uint8_t value);

/// The firmware of the first IMU module (kind 23) below 1.25; nothing when every one is new enough.
[[nodiscard]] std::optional<double> OutdatedIMUFirmware(const TZAVO_Info& info);
/// The IMU Kalman filter needs the 100 Hz log rate.
[[nodiscard]] bool IMUNeedsHundredHz(bool imuAvailable, bool imuTicked, int logRateIndex);
/// RTK can be enabled only below 100 Hz.
[[nodiscard]] bool RTKAllowed(int logRateIndex);
/// The receiver is in RTK use: the port-mode answer has "RE" and "jps", the position-mode one "RE" and "pd".
[[nodiscard]] bool ReceiverInRTK(const QString& portAnswer, const QString& positionAnswer);

/// What the form shows and hides for a logger model and unit type: the speed-sensor logger (model 2) and the
/// slip-angle sensor unit (model 9) keep only the Info, CAN and GPS pages, with the CAN baud rate on the
/// transmit identifiers' page and the module bus set to RS232; the slip sensor unit has no clock, supply
/// readings or "Config" tab; the inertial unit (type 60) shows the CAN termination items.
struct TShowRules {
    bool BoardQuery = false;         ///< the receiver's board asked (models 1 and 2)
    bool ModuleChannels = true;      ///< module tabs, internal analogue grid, the module-bus image
    bool SlipInfo = false;           ///< the slip sensor's group replaces the receiver group
    bool RW2BaseStation = false;     ///< the base-station submenu replaces "Enable Local (BaseStation)"
    bool BaudRateMenu = false;       ///< "Baud Rate" of the identifiers' page, ticked as the "Config" tab's
    bool ModuleBusRS232 = false;     ///< the module-bus byte set to 255
    bool ChannelsAndLogging = true;  ///< the "Channels" and "Logging" items
    bool OpenInfo = false;           ///< the Info page opened
    const char* CaptionKey = nullptr; ///< nullptr: the form's own caption
    bool ConfigTab = true;
    bool TimeDate = true;
    bool Synchronise = true;
    bool PowerSupply = true;
    bool InternalBattery = true;
    bool Termination = false;        ///< the CAN termination submenu, ticked from the two flags
};
[[nodiscard]] TShowRules ShowRules(int model, int unitType);

/// What the board answer says.
struct TBoardAnswer {
    QString BoardText;       ///< from the sixth character after "RE" on, without the last character
    bool Older = true;       ///< neither "TR_G2" nor "TR_G3"
    bool SecondFamily = false; ///< "JGG100GG" or "TR_G3": the second family's DGPS menu
};
[[nodiscard]] TBoardAnswer ParseBoardAnswer(const QString& answer);

/// A firmware version "major.minor.build" from the version text: the 5 characters after the last "V"
/// (either case), and the last 4 characters of the text without its trailing non-digits; each part digits
/// only, or the text holds no version.
struct TVersion {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    [[nodiscard]] bool atLeast(const TVersion& other) const;
};
[[nodiscard]] std::optional<TVersion> ParseVersion(const QString& text);

/// The slip-angle sensor unit's values on the Info page, each read from the logger's memory; singles are
/// least significant byte first and shown with two decimals. A value that does not come keeps its text
/// empty (or the "----" of the smoothing line); the pitch lines are absent (nothing) for older firmware.
struct TSlipInfo {
    QString SlipOffset;
    QString Separation;
    QString SwapAntenna;
    QString VelSmooth;
    QString SlipSmooth;
    QString Level;
    std::optional<QString> PitchOffset;
    std::optional<QString> Gyro;
    std::optional<QString> PitchSmooth;
};
/// read(address, count) gives the bytes read, empty when no reply came.
using TMemoryReader = std::function<QByteArray(std::uint32_t address, int count)>;
[[nodiscard]] TSlipInfo ReadSlipInfo(const TMemoryReader& read, const QString& firmwareVersion);
/// The single at address with two decimals; nothing when no 4 bytes came.
[[nodiscard]] std::optional<QString> ReadSingleText(const TMemoryReader& read, std::uint32_t address);
/// The translated key, the value and, when given, the translated unit, each after a blank.
[[nodiscard]] QString SpacedValue(const char* key, const QString& value, const char* unitKey = nullptr);
/// The pitch offset and gyro lines (offsetAndGyro) and the pitch smoothing line (smooth) into info.
void ReadPitchValues(const TMemoryReader& read, bool offsetAndGyro, bool smooth, TSlipInfo& info);
} // namespace ZAVOLRules

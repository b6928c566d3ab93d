#pragma once
// The rules of the second-generation and entry set-up forms, free of widgets: the log-rate and serial-rate
// lists by unit type and the check between them, the acceleration-smoothing levels, the channel capacity the
// Kalman levels leave, the GPS optimisation texts sent to the receiver, the GPS message format, and the
// acceleration-smoothing block of the logger's memory.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace GenerationFormRules
{

/// One list item: its text and the code it stores.
using TRateItem = std::pair<QString, int>;

/// The second-generation log-rate list: "20" 0 .. "0.5" 5; the newer units (the RW set) without "0.5";
/// unit type 48 from "10", 62 from "5".
[[nodiscard]] std::vector<TRateItem> LogRateItems(int unitType);
/// The serial-rate list of the newer units: "20" 0 .. "1" 4, trimmed like the log rate.
[[nodiscard]] std::vector<TRateItem> SerialRateItems(int unitType);
/// The entry models' log-rate list: "20" 0 .. "0.5" 5.
[[nodiscard]] std::vector<TRateItem> EntryLogRateItems();
/// The rate the log-rate warning names: 20, or 10 on unit type 48 and 5 on 62.
[[nodiscard]] int WarningRate(int unitType);
/// Whether the serial-rate group shows: the newer units except 36 and 50.
[[nodiscard]] bool SerialRateGroupVisible(int unitType);

/// The serial-rate check: when both texts read as whole numbers, whether the warning shows (the log rate
/// lower than the serial rate); nothing when either does not ("0.5"), and then nothing changes.
[[nodiscard]] std::optional<bool> SerialRateWarning(const QString& logRate, const QString& serialRate);

/// A smoothing edit's text as the rule leaves it: nothing for an empty text; 256 or more "255"; 0 or less,
/// or no number, "1".
[[nodiscard]] std::optional<int> SmoothingLevel(const QString& text);

/// Module-channel capacity and standard-channel count the Kalman levels leave.
struct TCapacity {
    int Capacity = 0;
    int StandardCount = 0;
    bool operator==(const TCapacity&) const = default;
};
[[nodiscard]] TCapacity SecondGenerationCapacity(int unitType, int speedLevel, int positionLevel);

/// The GPS optimisation items: 0 "Normal", 1 "High dynamics", 2 "Low dynamics".
struct TOptimisationCommand {
    QString Text;   ///< sent to the receiver
    QString Failed; ///< an answer holding this means the receiver refused
};
[[nodiscard]] TOptimisationCommand OptimisationCommand(int engineKind, int unitType, int item);
/// Whether the receiver's answer tells the optimisation failed.
[[nodiscard]] bool OptimisationFailed(const QByteArray& answer, const TOptimisationCommand& command);

/// The entry form's GPS message format: 0 the own format, 255 NMEA.
[[nodiscard]] std::uint8_t GPSFormatByte(int item);
/// The item shown: NMEA (1) only when the group is enabled and the byte is not 0.
[[nodiscard]] int GPSFormatItem(bool groupEnabled, std::uint8_t formatByte);

/// The acceleration-smoothing block: 4 bytes at 178; bytes 1 and 2 kept as read, 3 lateral, 4 longitudinal.
inline constexpr std::uint32_t SmoothingAddress = 178;
inline constexpr int SmoothingLength = 4;

} // namespace GenerationFormRules

#pragma once
// The advanced log conditions of third-generation loggers as the user edits them: the channel list the
// window offers, the comparison list, the values in display units, and the check of all eight rows before
// any is stored. The logger's own codes (uSettingsMemory) are not involved here: the model keeps list
// positions, speeds in knots and heights in metres.
#include "uLoggerSettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace LogConditions
{
inline constexpr int Rows = 8;
inline constexpr int SpeedChannel = 4;
inline constexpr int HeightChannel = 6;
inline constexpr int FirstInternalADChannel = 12;
inline constexpr int FirstModuleChannel = 17;
inline constexpr double KmhPerKnot = 1.852;
inline constexpr double MetresPerFoot = 0.3048;

/// The display units the values are shown in.
struct TUnits {
    std::uint8_t Velocity = 1; ///< 0 mph, 1 km/h, 2 knots
    std::uint8_t Distance = 0; ///< 0 metres, 1 feet
    QString SpeedName;         ///< shown after "Speed"
    QString DistanceName;      ///< shown after "Height"
};

/// The channel list: twelve fixed texts, the four internal analogue names, "Trigger Event Time", then
/// every module channel ticked to be logged (slots 1 to 16, channels in order).
[[nodiscard]] QStringList ChannelList(const TZAVO_Info& info, const std::array<QString, 4>& internalADNames,
                                      const TUnits& units);
/// "=", ">=", "<", "<>": list position + 1 is the condition code.
[[nodiscard]] QStringList ComparisonList();

/// A stored value in display units (speed from knots, height from metres).
[[nodiscard]] double StoredToShown(int channel, float stored, const TUnits& units);
/// A shown value as stored.
[[nodiscard]] double ShownToStored(int channel, double shown, const TUnits& units);
/// The shown text of a stored value: three decimals in the locale's format.
[[nodiscard]] QString ValueText(int channel, float stored, const TUnits& units);
/// A typed value: the locale's format, or '.' as the separator; nothing when it is no number.
[[nodiscard]] std::optional<double> ParseValue(const QString& text);

/// One row as the window holds it.
struct TRow {
    bool Used = false;
    std::uint8_t Channel = 0;   ///< channel list position (kept as stored when not chosen again)
    std::uint8_t Condition = 0; ///< comparison position + 1; 0 when none is chosen
    QString ValueText;
};

/// The rows of a model's conditions, values in display units.
[[nodiscard]] std::array<TRow, Rows> RowsOf(const TZAVOLLogOptions& options, const TUnits& units);

/// The outcome of the close check.
struct TCheck {
    enum class Problem { None, NotANumber, NoCondition };
    Problem Fault = Problem::None;
    int Row = 0; ///< 1..8 of the first bad row
    TZAVOLLogOptions Options; ///< every row's new value when Fault is None
    [[nodiscard]] bool ok() const { return Fault == Problem::None; }
};

/// Checks every row first and builds the eight conditions only when all are good: a refused close stores
/// nothing. A used row needs a number and a comparison; an unused row is stored as not used (0, 0, 0).
[[nodiscard]] TCheck Check(const std::array<TRow, Rows>& rows, const TUnits& units);
} // namespace LogConditions

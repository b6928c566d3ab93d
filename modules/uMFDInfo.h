#pragma once
// The settings image of a multi-function display as the set-up window holds it: every setting with the value
// last read from or written to the display (its shadow), so that Apply writes only what changed. The display
// memory addresses and the text forms of its number fields live here too, so the read, the write-back and
// the configuration file agree on them.
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace MFD
{
/// Module kinds that are a multi-function display, and the graph display's.
[[nodiscard]] bool IsMultiFunctionDisplay(int kind);
inline constexpr int GraphDisplayKind = 30;

// Display memory (decimal addresses).
inline constexpr std::uint32_t VersionAddress = 0;
inline constexpr int VersionBytes = 3;
inline constexpr std::uint32_t ScreensAddress = 200;
inline constexpr std::uint32_t Screen2Address = 208;
inline constexpr std::uint32_t TargetCodeAddress = 216;
inline constexpr std::uint32_t LapCodesAddress = 218;
inline constexpr std::uint32_t BrightnessAddress = 223;
inline constexpr std::uint32_t UnitsAddress = 226;
inline constexpr std::uint32_t GatesAddress = 234;
inline constexpr int GateClearBytes = 128;
inline constexpr std::uint32_t SecondLanguageAddress = 367;
inline constexpr std::uint32_t BuzzerAddress = 368;
inline constexpr std::uint32_t AccelDecelAddress = 381;
inline constexpr std::uint32_t DecelAddress = 387;
inline constexpr std::uint32_t AccelDistanceAddress = 393;
inline constexpr std::uint32_t CANCountAddress = 400;
inline constexpr std::uint32_t CANNamesAddress = 405;
inline constexpr int CANRecordBytes = 26;
inline constexpr int CANNameBytes = 11;
inline constexpr std::uint32_t LapTimesAddress = 1328;
inline constexpr std::uint32_t BoundsAddress = 1425;
inline constexpr std::uint32_t PresetAddress = 1752;
inline constexpr std::uint32_t BeepAddress = 1936;

inline constexpr int MaxCANParameters = 32;
inline constexpr int LapCount = 20;
inline constexpr int GateCount = 7; ///< start/finish and six splits
inline constexpr int PresetBlockBytes = 190;
inline constexpr int PresetRecordBytes = 23;
inline constexpr int PresetCount = 8;
inline constexpr int PresetWorkBytes = PresetRecordBytes * PresetCount + 3;
inline constexpr int BeepOffset = PresetRecordBytes * PresetCount; ///< 184: the beep-velocity digits
inline constexpr int NameChars = 10;
inline constexpr double CoordinateScale = 100000.0;

/// Oldest firmware this program can set up; presets from 17; second language from 18.
inline constexpr int OldestVersion = 16, PresetVersion = 17, SecondLanguageVersion = 18;

/// The parameter categories, in the order of the category bounds.
enum class Category { General = 0, Accel, Brake, Lap };

struct TMFDCorner {
    std::uint8_t Code = 0;
    std::uint8_t CAN = 0; ///< 1: Code is a CAN parameter index
    bool operator==(const TMFDCorner&) const = default;
};

/// One screen: top left, top right, bottom left, bottom right, with their shadows.
struct TMFDDisp {
    std::array<TMFDCorner, 4> Corners{};
    std::array<TMFDCorner, 4> Shadow{};
    [[nodiscard]] bool Changed() const { return Corners != Shadow; }
};

template <typename T> struct TShadowed {
    T Value{};
    T Shadow{};
    [[nodiscard]] bool Changed() const { return !(Value == Shadow); }
    void Take() { Shadow = Value; }
};

struct TTargetDisp {
    TShadowed<std::uint8_t> Code, CAN, Buzzer;
    TShadowed<float> Minimum, Value;
};

struct TMFDAccel_Decel {
    TShadowed<std::int32_t> Start, End, Distance;
};

/// A gate's four coordinates (minutes): longitude 1, latitude 1, longitude 2, latitude 2.
using TSplitPositions = std::array<double, 4>;

struct TMFDInfo {
    /// general first, general last, accel first, accel last, brake first, brake last, lap first, lap last
    std::array<std::uint32_t, 8> CategoryBounds{};
    std::uint32_t Seed = 0;
    bool PresetsChanged = false;
    TMFDDisp Main1, Main2, Lap;
    std::array<QByteArray, MaxCANParameters> CANNames{}; ///< 11 characters each, as read
    TTargetDisp Target;
    TShadowed<std::uint8_t> Brightness, Contrast, VelocityUnits, DistanceUnits, ParamsPerScreen, Language,
        SplitFromStart, DigitalOutput;
    std::uint8_t Spare = 0;
    std::uint8_t CANCount = 0;
    std::uint8_t Version = 0;
    std::uint8_t SecondLanguage = 0; ///< 1 French, 2 German, 3 Italian (version 18 on)
    TMFDAccel_Decel Accel, Decel; ///< the decel distance is not used
    std::uint32_t ParameterCount = 0;
    std::array<double, LapCount> LapTimes{}; ///< seconds
    std::array<TSplitPositions, 8> Splits{}; ///< 0 start/finish, 1..6 splits; the eighth is never used
    QByteArray PresetBlock = QByteArray(PresetBlockBytes, '\0');
    QByteArray PresetWork = QByteArray(PresetWorkBytes, '\0');
    bool BeepChanged = false;
    std::uint32_t ModuleSerial = 0;
    int ModuleSlot = 0;
    /// Entry c names parameter code c (exactly 10 characters).
    QList<QByteArray> Parameters;

    /// Every shadow takes its current value; the beep change is forgotten.
    void TakeSnapshot();
    /// The working copy takes the block's eight records and beep digits.
    void PresetsFromBlock();
    /// The block takes the working copy's eight records and beep digits.
    void PresetsToBlock();
    /// A display slot's text: the CAN parameter (code & 0x7F) + 1 when can (or bit 7 of code), else the
    /// parameter name of code; empty when the index is outside what the display reported.
    [[nodiscard]] QString SlotName(std::uint8_t code, bool can) const;
    /// First and last code of a category, clamped to the names held; nullopt for an empty category.
    [[nodiscard]] std::optional<std::pair<int, int>> CategoryRange(Category category) const;
    /// The names of a category's codes, first to last.
    [[nodiscard]] QStringList CategoryNames(Category category) const;
    /// The CAN parameter names the display reported (at most 32).
    [[nodiscard]] QStringList CANNameList() const;
};

/// Puts "0" after a leading "-" (or in front) until the text is width characters long.
/// "-1.5", 5 -> "-01.5"; "60", 3 -> "060"; a text already that long is left as it is.
[[nodiscard]] QString PadNumber(const QString& text, int width);
/// A target number as the display's 5 characters: plain text with "." (rounded to fit, never cut, never an
/// exponent), padded to 5. nullopt when the number cannot be shown in 5 characters.
[[nodiscard]] std::optional<QByteArray> TargetText(double value);
/// A whole-number field (speeds 3, distance 5 digits): nullopt when negative or too long.
[[nodiscard]] std::optional<QByteArray> DigitsText(std::int64_t value, int width);
/// Reads a display number field ("-01.5", "060"); "," is taken as ".". nullopt when it is no number.
[[nodiscard]] std::optional<double> ParseField(QByteArrayView text);
/// A coordinate as the display's 32-bit value for the write to the display: times 100000, rounded half away
/// from zero (the same for both signs).
[[nodiscard]] std::int32_t GateValue(double coordinate);
} // namespace MFD

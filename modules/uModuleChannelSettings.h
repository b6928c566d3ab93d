#pragma once
// What the module channel dialogs compute, without a widget: the typing rules of the channel edits, the
// settings each module kind keeps in its channel's parameter words (analogue frequency range, input module
// modes, frequency module modes and fuel units, vehicle-separation units), the temperature presets, the
// wheel diameter of a tyre size and the two flow-rate channels a frequency module derives from its fuel flow.
#include "uModuleTransaction.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class TModuleChannel;
class TModuleGridOps;
class TZAVO_Info;

namespace ModuleChannelSettings
{
constexpr double KmPerMile = 1.609344;
constexpr double MetresPerFoot = 0.3048;

// ---- typing rules ----
/// The character a name or units key gives: a blank "_", "(" "[", ")" "]", others themselves.
[[nodiscard]] QChar NameKey(QChar key);
/// Whether a key typed into a scale or offset text at caret is taken: digits, "-" only at the start and
/// only once, the decimal separator only once.
[[nodiscard]] bool AcceptNumberKey(const QString& text, int caret, QChar key, QChar separator);
/// A whole number 0..65535; nothing otherwise.
[[nodiscard]] std::optional<std::uint16_t> ParseWord(const QString& text);

// ---- analogue module (kind 4): frequency range of channel index 8 (word 1 low byte) and 9 (high byte) ----
constexpr int RangeCount = 6;
[[nodiscard]] QStringList FrequencyRanges();
/// The range index shown for a channel; -1 for channels without a range.
[[nodiscard]] int FrequencyRange(std::uint16_t word1, int index);
/// Word 1 with the range of the channel stored; other channels keep word 1.
[[nodiscard]] std::uint16_t StoreFrequencyRange(std::uint16_t word1, int index, int range);

// ---- temperature presets (thermocouple and input modules) ----
struct TTemperaturePreset {
    QString Units; ///< empty: unchanged
    QString Scale;
    QString Offset;
    bool Editable = false;
};
constexpr int UserDefinedPreset = 3;
[[nodiscard]] QStringList TemperaturePresetNames();
[[nodiscard]] TTemperaturePreset TemperaturePreset(int preset);
/// The preset a units text selects: the text up to its first blank is compared with the three units.
[[nodiscard]] int PresetOfUnits(const QString& units);

// ---- input module (kind 40) ----
enum class InputMode { Frequency = 0, PulseCount = 1, EventMarker = 2 };
/// Writes mode, edge and pulses per revolution into the channel's words by its index (10, 11, 12); a pulses
/// text that is no whole number 0..65535 is stored as 0.
void StoreInputSettings(TModuleChannel& channel, int index, int mode, int edge, const QString& pulses);
/// An item index from a stored word (word - 1), the first item when out of range.
[[nodiscard]] int ItemOfWord(std::uint16_t word, int items);

// ---- vehicle separation (kind 63) ----
struct TUnitsChoice {
    QString Units;
    double Factor = 1.0;
    QString Caption; ///< what the list shows; empty: the units themselves
};
[[nodiscard]] QList<TUnitsChoice> SeparationUnits(int index);

// ---- frequency modules (kinds 17, 19, 32) ----
constexpr int FuelMode = 5;
constexpr double DefaultPulsesPerCC = 1500.0;
struct TFrequencySettings {
    int Mode = 0;
    std::uint16_t PulsesPerRev = 0;
    std::uint16_t WheelDiameter = 0;
    int SpeedSource = 0;
    int Smoothing = 0;
    bool CounterReset = false;
    double PulsesPerCC = DefaultPulsesPerCC;
};
/// The mode list of a channel: "Frequency", "RPM", "Speed (Kmh)", "Speed(MPH)", "Pulse Counter", and the
/// fuel entry on index 1 and 2; kinds other than 32 lose the last entry.
[[nodiscard]] QStringList FrequencyModes(int index, std::uint8_t kind);
/// Fuel units and their factors of channel index 1 (used) or 2 (flow).
[[nodiscard]] QList<TUnitsChoice> FuelUnits(int index);
/// The factor a fuel units text is read back with ("UK", "US", otherwise litres).
[[nodiscard]] double ReadBackFactor(int index, const QString& units);
/// Pulses per cc from a stored fuel scale; the default when the scale gives no finite positive number.
[[nodiscard]] double PulsesPerCC(double scale, double factor);
/// The dialog's settings from the channel's words and scale.
[[nodiscard]] TFrequencySettings ReadFrequencySettings(const TModuleChannel& channel, int index);
/// Writes the settings into the words; in fuel mode on index 1 and 2 the scale becomes the units per pulse.
void StoreFrequencySettings(TModuleChannel& channel, int index, const TFrequencySettings& settings, float& scale);
/// Whether Apply also writes the two flow-rate channels: channel index 2 of a module at firmware 1.13 or
/// later that has channels 5 and 6.
[[nodiscard]] bool WantsFlowRates(int index, double firmware, int channelCount);
/// The wheel diameter in mm of a tyre: width mm / height % R rim inches.
[[nodiscard]] int WheelDiameter(double width, double height, double rim);
[[nodiscard]] QStringList TyreWidths();
[[nodiscard]] QStringList TyreHeights();
[[nodiscard]] QStringList RimSizes();

struct TFlowRateChannel {
    int Index = 0;
    QString Name;
    QString Units;
    float Scale = 1.0f;
};
/// The two flow-rate channels (index 4 and 5) for a fuel units text.
[[nodiscard]] std::array<TFlowRateChannel, 2> FlowRateChannels(const QString& units);
/// Writes the flow-rate channels of the selected channel's module, then selects the channel again; stops at
/// the first failure.
TLinkStatus WriteFlowRateChannels(TZAVO_Info& info, TModuleGridOps& ops, const QString& units);
} // namespace ModuleChannelSettings

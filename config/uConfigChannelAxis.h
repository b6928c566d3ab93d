#pragma once
// The "[Channel / Axis]" section: how the graph shows its channels. A "Chart" line (margins, graph type, two
// display options), 66 "Extra Axis n" lines (one per channel slot's axis), one line per standard channel
// (shown, axis, smoothing, four run colours; "Velocity" adds the speed axis) and 32 "CAN Channel n" lines.
// The section works on the graph records of the global state, never on the graph's windows.
#include "config/uConfigFile.h"

#include "core/uGlobal_Variables.h"

#include <array>
#include <optional>

/// One channel's line: whether it is drawn, on which axis (-1 the left axis), its smoothing and its colour
/// in runs 1 to 4.
struct TChannelGraphSettings {
    bool Shown = false;
    int Axis = 0;
    int Smoothing = 0;
    std::array<ConfigFile::TColorValue, 4> Colours{};
    bool operator==(const TChannelGraphSettings&) const = default;
};

/// Everything the section holds.
struct TChannelAxisSettings {
    static constexpr int AxisCount = TGraphModuleData::AxisCount;
    static constexpr int StandardCount = 34;
    static constexpr int CANCount = 32;

    int MarginLeft = 3, MarginRight = 3, MarginTop = 3, MarginBottom = 3;
    int GraphType = 0;
    bool ShowSelectedOnly = false;
    bool ShowSplitInfo = false;
    std::array<TExtraAxis, AxisCount> Axes{};
    /// In the order the lines are written ("Velocity" first).
    std::array<TChannelGraphSettings, StandardCount> Standard{};
    std::array<TChannelGraphSettings, CANCount> CAN{};
    bool SpeedAxisAuto = true;
    double SpeedAxisMinimum = 0.0;
    double SpeedAxisMaximum = 30.0;
};

/// The standard channel id of the section's standard line \a index (0 = "Velocity").
[[nodiscard]] int ChannelAxisStandardId(int index);

/// The records as the global state holds them now.
[[nodiscard]] TChannelAxisSettings CaptureChannelAxis(const TGlobalVariables& globals);
/// Puts \a settings into the global state. With \a withSpeedAxis the speed axis's scaling is taken too.
void ApplyChannelAxis(const TChannelAxisSettings& settings, bool withSpeedAxis, TGlobalVariables& globals);
/// The built-in defaults: speed shown in red, blue, lime and aqua on the left axis, every other channel
/// hidden on its own axis in grey, fixed ranges for accelerations, headings, satellites and status channels.
[[nodiscard]] TChannelAxisSettings DefaultChannelAxis();
/// Puts the defaults into the global state, also resetting the standard channels the section has no line
/// for.
void ApplyChannelDefaults(TGlobalVariables& globals);

/// Appends the section.
void WriteChannelAxisSection(ConfigFile::TConfigWriter& writer, const TChannelAxisSettings& settings);

struct TChannelAxisReadResult {
    enum class Status { Read, NoSection, TooNew, BadLine };
    Status State = Status::NoSection;
    int LineNumber = 0; ///< 1-based line of the file that did not convert
    QString LineTitle;
};
/// Reads the section of \a text over \a settings: only what the file's lines name changes. A line that does
/// not convert leaves \a settings as it was and tells which line. The speed axis is taken only with
/// \a withSpeedAxis (a file older than the speed axis turns automatic scaling on). Axis titles stay as they
/// were: the graph names an axis after its channel unless the user named it.
[[nodiscard]] TChannelAxisReadResult ReadChannelAxisSection(const ConfigFile::TConfigText& text,
                                                            bool withSpeedAxis, TChannelAxisSettings& settings);

#pragma once
// The "[Advanced Graph]" section: the look of the graph's chart beyond its channels and axes. How zooming and
// scrolling behave, the four chart titles (title, subtitle, subfoot, footnote) with frames, fonts and
// gradients, the chart panel, the margins, the marker style and colour of each run's position cursor and the
// map's background picture. Values are kept in the chart's own property forms so a file reads back exactly.
#include "config/uConfigFile.h"

#include <QStringList>

#include <array>

/// One chart title: its main line and its "Extra ... Info" line.
struct TChartTitleLook {
    bool Visible = false;
    bool AdjustFrame = false;
    int Alignment = 2; ///< centred
    bool CustomPosition = false;
    int Left = 0;
    int Top = 0;
    ConfigFile::TColorValue Color = 0xFFFFFF;
    int Bevel = 0;
    int BevelWidth = 2;
    int ShapeStyle = 0;
    ConfigFile::TColorValue FontColor = 0xFF0000;
    int FontSize = 8;
    ConfigFile::TColorValue ShadowColor = 0xC0C0C0;
    int ShadowHorizSize = 0;
    int ShadowVertSize = 0;
    bool GradientVisible = false;
    ConfigFile::TColorValue GradientStart = 0xFFFFFF;
    ConfigFile::TColorValue GradientEnd = 0x00FFFF;
    ConfigFile::TColorValue GradientMid = 0x1FFFFFFF; ///< none
    QStringList Text;
    QString FontName = QStringLiteral("Arial");
    // the "Extra ... Info" line
    bool Transparent = true;
    bool FrameVisible = false;
    bool FrameSmallDots = false;
    ConfigFile::TColorValue FrameColor = 0;
    int FrameEndStyle = 0;
    int FrameStyle = 0;
    int FrameWidth = 1;
    ConfigFile::TColorValue BrushColor = 0xFFFFFF;
    int BrushStyle = 0;
    int InterCharSize = 0;
    bool OutlineVisible = false;
    int OutlineWidth = 1;
    int OutlineEndStyle = 0;
    int OutlineStyle = 0;
    ConfigFile::TColorValue OutlineColor = 0;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    bool operator==(const TChartTitleLook&) const = default;
};

/// Title, subtitle, subfoot and footnote as the graph starts; only the title adjusts its frame.
inline std::array<TChartTitleLook, 4> DefaultChartTitles()
{
    std::array<TChartTitleLook, 4> titles{};
    titles[0].AdjustFrame = true;
    return titles;
}

/// Everything the section holds; the defaults are the graph's built-in look.
struct TAdvancedGraphSettings {
    // zoom
    bool ZoomAllow = true;
    bool ZoomAnimated = false;
    int ZoomAnimatedSteps = 5;
    int ZoomMinimumPixels = 16;
    int ZoomDirection = 0;
    int ZoomMouseButton = 0; ///< left
    ConfigFile::TColorValue ZoomPenColor = 0xFF0000;
    int ZoomPenStyle = 0;
    bool ZoomPenVisible = true;
    int ZoomPenWidth = 1;
    int ZoomBrushStyle = 1; ///< clear
    ConfigFile::TColorValue ZoomBrushColor = 0xFFFFFF;
    // scroll
    int AllowPanning = 1;      ///< horizontal
    int ScrollMouseButton = 1; ///< right
    /// Title, subtitle, subfoot and footnote.
    std::array<TChartTitleLook, 4> Titles = DefaultChartTitles();
    // panel
    ConfigFile::TColorValue PanelColor = 0xFFFFFF;
    int PanelBorderStyle = 0;
    int PanelBorderWidth = 0;
    int PanelBevelInner = 0;
    int PanelBevelOuter = 2; ///< raised
    int PanelBevelWidth = 1;
    bool PanelGradientVisible = false;
    int PanelGradientDirection = 0;
    ConfigFile::TColorValue PanelGradientStart = 0xFFFFFF;
    ConfigFile::TColorValue PanelGradientEnd = 0x00FFFF;
    // margins, in the file's order
    int MarginTop = 3, MarginBottom = 3, MarginLeft = 3, MarginRight = 3;
    /// Position-cursor marker style (0 rectangle .. 9 nothing) and colour of runs 1..4.
    std::array<int, 4> CursorStyle{5, 5, 5, 5};
    std::array<ConfigFile::TColorValue, 4> CursorColour{0x0000FF, 0xFF0000, 0x00FF00, 0xFFFF00};
    /// The map's background picture; empty for none.
    QString BackgroundImage;
    bool operator==(const TAdvancedGraphSettings&) const = default;
};

/// Appends the section.
void WriteAdvancedGraphSection(ConfigFile::TConfigWriter& writer, const TAdvancedGraphSettings& settings);

struct TAdvancedGraphReadResult {
    enum class Status { Read, NoSection, TooNew, BadLine };
    Status State = Status::NoSection;
    int LineNumber = 0; ///< 1-based line of the file that did not convert
    QString LineTitle;
};
/// Reads the section of \a text over \a settings. The margins start at 3 and the background picture empty,
/// as the graph clears them before it applies a file. Files older than the cursor styles set every style to
/// diagonal cross; files older than the cursor colours take \a runColours (the speed trace's run colours).
/// A line that does not convert leaves \a settings as it was.
[[nodiscard]] TAdvancedGraphReadResult ReadAdvancedGraphSection(
    const ConfigFile::TConfigText& text, const std::array<ConfigFile::TColorValue, 4>& runColours,
    TAdvancedGraphSettings& settings);

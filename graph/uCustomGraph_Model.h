#pragma once
// The custom X-Y graph's logic: which channel entries are offered and drawn, the smoothed point series of one
// Y axis against X, the placing of the extra Y axes, zoom and cursor arithmetic, and the range dialog's input
// filter and checks. The window and the dialog only show what these give.
#include "core/uGlobal_Variables.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace CustomGraph
{
inline constexpr int EntryCount = 59; ///< entries 0..58; 0 clears an axis
inline constexpr int MaxSmoothing = 999;
inline constexpr int FirstModuleEntry = 27;
} // namespace CustomGraph

/// The channel an entry draws (-1 for entry 0 or a number outside the list). Entry 25 draws channel 29.
int CustomGraphEntryChannel(int entry);
/// The channel whose data makes the entry offered (entry 25: channel 25); -1 for entry 0.
int CustomGraphEntryTestChannel(int entry);
/// The entries the X and Y menus offer for the main run (slot 1): entry 0 always, every other one whose
/// test channel holds data there.
std::vector<int> OfferedCustomGraphEntries(const TGlobalVariables& globals);

/// Centred moving average of half-width \a halfWidth with the window's indices clamped to the samples (the
/// run's first and last samples repeat beyond its ends), in one pass. Half-width 0 copies.
std::vector<double> CustomGraphSmooth(const std::vector<double>& samples, int halfWidth);

/// One Y axis's points against X, in sample order.
struct TCustomSeries {
    std::vector<double> X, Y;
};
/// The points of channel \a yId (smoothed by \a ySmoothing) against channel \a xId (by \a xSmoothing) over
/// every sample of run slot 1. Empty when either id is -1 or either channel holds no data.
TCustomSeries BuildCustomSeries(const TGlobalVariables& globals, int xId, int xSmoothing, int yId,
                                int ySmoothing);

/// A smoothing entry: a whole number 0..999, else nothing (the box goes back to the axis's value).
std::optional<int> ParseCustomSmoothing(const QString& text);

/// Where the extra Y axes (Y2..Y4) go: a position in percent of the chart width for each one drawn, and the
/// left margin.
struct TCustomAxisLayout {
    std::array<std::optional<double>, 3> Position; ///< Y2, Y3, Y4
    int LeftMargin = 3;
};
TCustomAxisLayout CustomAxisLayout(bool y2Drawn, bool y3Drawn, bool y4Drawn);

/// The layout in pixels, for a chart \a width pixels wide whose left axis needs \a leftAxisSpace pixels for
/// its labels: the left margin, and each drawn extra axis's distance out from the left axis's labels.
struct TCustomAxisPixels {
    int LeftMargin = 0;
    std::array<std::optional<int>, 3> Offset; ///< Y2, Y3, Y4
};
TCustomAxisPixels CustomAxisPixels(const TCustomAxisLayout& layout, int width, int leftAxisSpace);

struct TCustomAxisRange {
    double Minimum = 0.0;
    double Maximum = 0.0;
};
/// Zooms in by a hundredth (a twentieth when coarse) of the range at each end, centred on \a cursor when
/// there is one.
TCustomAxisRange CustomZoomIn(TCustomAxisRange range, bool coarse, std::optional<double> cursor);
/// Zooms out by the same step at each end.
TCustomAxisRange CustomZoomOut(TCustomAxisRange range, bool coarse);

enum class TCursorKey { Left, Right, Home, End };
/// The cursor's new sample: one (ten when coarse) either way, or the first or last, within 0..count-1.
int MoveCustomCursor(int index, TCursorKey key, bool coarse, int count);

/// The G circle keeps a square: the longer side becomes the shorter one.
QSize KeepSquare(QSize size);

/// Whether a range box accepts \a key typed at \a caret into \a text: backspace, digits, one leading "-" and
/// one decimal separator.
bool AcceptRangeKey(const QString& text, int caret, QChar key, QChar decimalSeparator);

/// The boxes of one range page; the X boxes are used on page 1 only.
struct TRangePage {
    QString MaxX, MinX, MaxY, MinY;
};
/// What Apply does with one page: the ranges to set and the messages (translation keys) to show, each
/// after the page caption.
struct TRangeApply {
    std::optional<TCustomAxisRange> X, Y;
    QStringList MessageKeys;
};
/// Each box is read as every typed number (RegionalSettings::ReadNumber).
TRangeApply ApplyCustomRange(const TRangePage& page, bool firstPage);

/*
 * Turns menu entries into channels, channels into smoothed points, and typed or computed numbers
 * into axis ranges and positions for the custom X-Y graph. The functions are free and keep no
 * state: each takes what it needs and returns a new value, so they can be called in any order. For
 * a series, an entry is first mapped to a channel id, then BuildCustomSeries copies run slot 1 of
 * the X and Y channels, smooths each one and cuts both to one length. Input that can't be used
 * comes back as -1, an empty series, an empty optional or a message key, so callers have to test
 * for these.
 */
#include "uCustomGraph_Model.h"

#include "platform/RegionalSettings.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace
{

// Entries 1..26 and the channels they draw.
constexpr std::array<int, 27> StandardEntries{-1, 4,   104, 103, 5,   6,   102, 7,   0,  16,  17, 18, 19, 2,
                                              3,  101, 100, 1,   107, 105, 106, 111, 24, 112, 23, 29, 110};

// Copies the first count samples of run slot 1, or fewer when the channel is shorter. A negative
// count gives an empty vector.
std::vector<double> slotValues(const TChannelBase& channel, int count)
{
    const int held = int(std::min<qint64>(count, channel.GetLength(1)));
    std::vector<double> values(size_t(std::max(held, 0)));
    for (int i = 0; i < held; ++i)
        values[size_t(i)] = channel.ValueAsDouble(1, i);
    return values;
}

} // namespace

// Entries up to 26 come from the table, and those from 27 run on from channel 301: entry 27 gives
// 301 and entry 58 gives 332. Entry 8 gives channel 0, so only a negative result means no channel.
int CustomGraphEntryChannel(int entry)
{
    if (entry >= 0 && entry < int(StandardEntries.size())) return StandardEntries[size_t(entry)];
    if (entry >= CustomGraph::FirstModuleEntry && entry < CustomGraph::EntryCount)
        return 301 + entry - CustomGraph::FirstModuleEntry;
    return -1;
}

// Entry 25 is offered when channel 25 holds data, though channel 29 is the one drawn.
int CustomGraphEntryTestChannel(int entry)
{
    return entry == 25 ? 25 : CustomGraphEntryChannel(entry);
}

std::vector<int> OfferedCustomGraphEntries(const TGlobalVariables& globals)
{
    // Entry 0 has no channel to test and goes in unconditionally, which is why the loop starts at
    // 1.
    std::vector<int> entries{0};
    for (int entry = 1; entry < CustomGraph::EntryCount; ++entry) {
        const TChannelBase* channel = globals.ChannelById(CustomGraphEntryTestChannel(entry));
        if (channel && channel->HasData(1)) entries.push_back(entry);
    }
    return entries;
}

// Keeps a running sum of the window, so the cost per sample doesn't grow with the half-width. With
// samples 3, 6, 9 and half-width 1, the sum starts as 3+3+6 = 12, then becomes 18 and 24, giving
// 4, 6 and 8.
std::vector<double> CustomGraphSmooth(const std::vector<double>& samples, int halfWidth)
{
    const qint64 n = qint64(samples.size());
    // The empty case must leave here: with n at 0 the clamp below would have its upper bound under
    // its lower one.
    if (halfWidth <= 0 || n == 0) return samples;
    // Indices are signed because the window starts before sample 0; an unsigned index would wrap
    // there instead of clamping to the first sample.
    const auto at = [&](qint64 j) { return samples[size_t(std::clamp<qint64>(j, 0, n - 1))]; };
    const double width = 2.0 * halfWidth + 1.0;
    std::vector<double> result(samples.size());
    double sum = 0.0;
    for (qint64 j = -halfWidth; j <= halfWidth; ++j)
        sum += at(j);
    for (qint64 i = 0; i < n; ++i) {
        result[size_t(i)] = sum / width;
        // Moves the window on by one: the sample entering on the right is added and the one
        // leaving on the left is taken off. Both go through the clamp, so the divisor stays right
        // at the ends.
        sum += at(i + halfWidth + 1) - at(i - halfWidth);
    }
    return result;
}

TCustomSeries BuildCustomSeries(const TGlobalVariables& globals, int xId, int xSmoothing, int yId,
                                int ySmoothing)
{
    TCustomSeries series;
    // Ids are tested with >= 0 because 0 is a real channel.
    const TChannelBase* x = xId >= 0 ? globals.ChannelById(xId) : nullptr;
    const TChannelBase* y = yId >= 0 ? globals.ChannelById(yId) : nullptr;
    if (!x || !y || !x->HasData(1) || !y->HasData(1)) return series;
    const int count = globals.FileData.GetSampleCount(1);
    series.X = CustomGraphSmooth(slotValues(*x, count), std::clamp(xSmoothing, 0, CustomGraph::MaxSmoothing));
    series.Y = CustomGraphSmooth(slotValues(*y, count), std::clamp(ySmoothing, 0, CustomGraph::MaxSmoothing));
    // X and Y are paired by index, so the longer one is cut: 100 X and 80 Y values give 80 points.
    // The cut follows the smoothing, so each channel is smoothed over all its own copied samples.
    const size_t points = std::min(series.X.size(), series.Y.size());
    series.X.resize(points);
    series.Y.resize(points);
    return series;
}

std::optional<int> ParseCustomSmoothing(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // The flag has to be tested too, since a failed conversion yields 0, which is a valid
    // smoothing.
    if (!ok || value < 0 || value > CustomGraph::MaxSmoothing) return std::nullopt;
    return value;
}

// Each drawn axis takes the next free place, so a hidden one leaves no gap. With Y2 and Y4 drawn,
// they stand at -2 and -4, Y3 stays empty and the margin is 3+6+6 = 15.
TCustomAxisLayout CustomAxisLayout(bool y2Drawn, bool y3Drawn, bool y4Drawn)
{
    TCustomAxisLayout layout;
    int drawn = 0;
    const std::array<bool, 3> axes{y2Drawn, y3Drawn, y4Drawn};
    for (size_t i = 0; i < axes.size(); ++i)
        if (axes[i]) {
            ++drawn;
            layout.Position[i] = -2.0 * drawn;
            layout.LeftMargin += 6;
        }
    return layout;
}

// Positions are negative percentages to the left, so they are negated into outward distances. At
// width 800 with 40 pixels for labels, Y2 and Y4 alone give a margin of 40+120 = 160 and offsets
// of 56 and 72.
TCustomAxisPixels CustomAxisPixels(const TCustomAxisLayout& layout, int width, int leftAxisSpace)
{
    const auto percent = [width](double p) { return int(std::lround(width * p / 100.0)); };
    TCustomAxisPixels pixels;
    pixels.LeftMargin = leftAxisSpace + percent(layout.LeftMargin);
    for (size_t i = 0; i < layout.Position.size(); ++i)
        if (layout.Position[i])
            pixels.Offset[i] = leftAxisSpace + percent(-*layout.Position[i]);
    return pixels;
}

// A coarse zoom of 0..100 gives 5..95. With the cursor at 20 the new width of 90 is kept but
// centred there, giving -25..65, so the result may reach outside the old range.
TCustomAxisRange CustomZoomIn(TCustomAxisRange range, bool coarse, std::optional<double> cursor)
{
    const double step = (range.Maximum - range.Minimum) / (coarse ? 20.0 : 100.0);
    if (!cursor) return {range.Minimum + step, range.Maximum - step};
    const double half = ((range.Maximum - step) - (range.Minimum + step)) / 2.0;
    return {*cursor - half, *cursor + half};
}

TCustomAxisRange CustomZoomOut(TCustomAxisRange range, bool coarse)
{
    const double step = (range.Maximum - range.Minimum) / (coarse ? 20.0 : 100.0);
    return {range.Minimum - step, range.Maximum + step};
}

int MoveCustomCursor(int index, TCursorKey key, bool coarse, int count)
{
    if (count <= 0) return 0;
    const int step = coarse ? 10 : 1;
    switch (key) {
    case TCursorKey::Left:
        index -= step;
        break;
    case TCursorKey::Right:
        index += step;
        break;
    case TCursorKey::Home:
        index = 0;
        break;
    case TCursorKey::End:
        index = count - 1;
        break;
    }
    // Also pulls back an index that was out of range before the move. The test for count above
    // keeps the bounds in order.
    return std::clamp(index, 0, count - 1);
}

QSize KeepSquare(QSize size)
{
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

// Judges one key against the text so far, not the text as a number, so ApplyCustomRange still has
// to read the whole box.
bool AcceptRangeKey(const QString& text, int caret, QChar key, QChar decimalSeparator)
{
    if (key == QChar(u'\b') || key.isDigit()) return true;
    if (key == decimalSeparator) return !text.contains(decimalSeparator);
    if (key == QLatin1Char('-')) return caret == 0 && !text.contains(QLatin1Char('-'));
    return false;
}

// X and Y are judged apart: a refused X range doesn't keep Y from being set. Each gives either a
// range or one message, with the maximum checked first. Equal limits are refused, so 5 and 5 on
// the X axis give IDS_MAXMINX.
TRangeApply ApplyCustomRange(const TRangePage& page, bool firstPage)
{
    TRangeApply result;
    if (firstPage) {
        const std::optional<double> maxX = RegionalSettings::ReadNumber(page.MaxX);
        if (!maxX) {
            result.MessageKeys.append(QStringLiteral("IDS_MAXX_INVALID"));
        } else {
            const std::optional<double> minX = RegionalSettings::ReadNumber(page.MinX);
            if (!minX)
                result.MessageKeys.append(QStringLiteral("IDS_MINX_INVALID"));
            else if (*maxX > *minX)
                result.X = TCustomAxisRange{*minX, *maxX};
            else
                result.MessageKeys.append(QStringLiteral("IDS_MAXMINX"));
        }
    }
    const std::optional<double> maxY = RegionalSettings::ReadNumber(page.MaxY);
    if (!maxY) {
        result.MessageKeys.append(QStringLiteral("IDS_MAXY_INVALID"));
        return result;
    }
    const std::optional<double> minY = RegionalSettings::ReadNumber(page.MinY);
    if (!minY) {
        result.MessageKeys.append(QStringLiteral("IDS_MINY_INVALID"));
        return result;
    }
    if (*maxY > *minY)
        result.Y = TCustomAxisRange{*minY, *maxY};
    else
        result.MessageKeys.append(QStringLiteral("IDS_MAXMINY"));
    return result;
}

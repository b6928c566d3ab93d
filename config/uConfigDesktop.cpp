/*
 * Stores where the program's windows stand and what its live data windows show, as one block of
 * lines per data source. A block starts with its source's label, and the lines up to the other
 * label belong to it. Writing goes through walkBlockLines, which feeds both the section writer and
 * the plain string list, so the two cannot differ in order or content. Reading splits the section
 * at the labels, converts the lines of the wanted source and keeps those of the other as text, so
 * that WriteDesktopSection can put them back.
 */
#include "uConfigDesktop.h"

#include <type_traits>

using namespace ConfigFile;

namespace
{
const QString LoggerLabel = QStringLiteral("ZAVO Source");
const QString FileLabel = QStringLiteral("File Source");
const QString LivePrefix = QStringLiteral("live data - {");
// Used for files of version 4 or older, which hold no update rate.
constexpr int DefaultUpdateRate = 20;

QString label(bool loggerSource)
{
    return loggerSource ? LoggerLabel : FileLabel;
}

// Spaces around the label and its case do not matter, so a hand-edited label is still found.
bool isLabel(const QString& line, bool loggerSource)
{
    return line.trimmed().compare(label(loggerSource), Qt::CaseInsensitive) == 0;
}

// The order is top, left, height, width. Without the height, the width moves up to third place,
// which is the form readPlace expects for a count of 3.
TValueLine placeLine(const char* name, const TWindowPlace& p, bool withHeight = true)
{
    TValueLine line{QLatin1StringView(name)};
    line.Int(p.Top).Int(p.Left);
    if (withHeight)
        line.Int(p.Height);
    line.Int(p.Width);
    return line;
}

// The file holds height and width instead of the bottom and right edges: top 100 and bottom 250
// give 150. The values must stay in the order ParseLiveWindowLine reads them, with the extra
// channels last because their number varies.
TValueLine liveWindowValues(const TZAVOLiveData& r)
{
    TValueLine line{QLatin1StringView("Live Data")};
    line.Int(r.Top).Int(r.Left).Int(r.Bottom - r.Top).Int(r.Right - r.Left).Text(r.Caption);
    line.Int(r.ChannelTag).Int(r.Kind).Int(r.Samples).Real(r.RangeMin).Real(r.RangeMax);
    line.Bool(r.OnlyWhenMoving).Bool(r.AutoScale).Int(r.DigitsDecimals).Colour(r.Colour).Colour(r.BackgroundColour);
    line.Bool(r.HighAlert.Enabled).Colour(r.HighAlert.Colour).Real(r.HighAlert.Value);
    line.Bool(r.LowAlert.Enabled).Colour(r.LowAlert.Colour).Real(r.LowAlert.Value);
    // The beep bits are written as above (2), below (1), between (4), not in the order of their
    // values. Flags of 5 give false, true, true.
    line.Int(r.SmoothLevel).Bool(r.BeepFlags & 2).Bool(r.BeepFlags & 1).Bool(r.BeepFlags & 4).Int(r.UpdateRate);
    if (r.Kind == 1)
        for (const TExtraData& extra : r.ExtraChannels)
            line.Text(extra.Name).Int(extra.Tag);
    return line;
}

/// Hands each line of the block to \a out in file order: the label as a string, the others as setting lines.
template <typename Out> void walkBlockLines(const TDesktopBlock& b, Out&& out)
{
    // The label has to come first, because ReadDesktopSection ignores lines in front of a label.
    out(label(b.LoggerSource));
    if (b.Main)
        out(placeLine("Main", *b.Main, false));
    if (b.ReportGenerator)
        out(placeLine("Report Generator", *b.ReportGenerator));
    if (b.GraphChart)
        out(placeLine("Graph Chart", *b.GraphChart));
    if (b.GraphGrid)
        out(placeLine("Graph Grid", *b.GraphGrid));
    if (b.GraphMap)
        out(placeLine("Graph Map", *b.GraphMap));
    for (const TZAVOLiveData& record : b.LiveWindows)
        out(liveWindowValues(record));
    if (b.DiskLogging)
        out(TValueLine(QLatin1StringView("Disk Logging")).Int(b.DiskLogging->Top).Int(b.DiskLogging->Left));
    if (b.DriftResults)
        out(placeLine("Drift Results", *b.DriftResults));
    if (b.DriftMeter)
        out(placeLine("Drift Meter", *b.DriftMeter));
    if (b.DriftG)
        out(placeLine("Drift G", *b.DriftG));
}

// A count of 2 reads top and left, 3 adds the width, 4 puts the height before the width. With 3
// values 10, 20, 300 the width is 300 and the height keeps its initial value.
std::optional<TWindowPlace> readPlace(const TSettingValues& values, int count)
{
    TValueReader in(values);
    TWindowPlace p;
    in.Int(p.Top);
    in.Int(p.Left);
    if (count == 4)
        in.Int(p.Height);
    if (count >= 3)
        in.Int(p.Width);
    return in.Failed() ? std::nullopt : std::optional<TWindowPlace>(p);
}

/// Applies one line of the block; false when it does not convert.
bool readBlockLine(const QString& line, int version, TDesktopBlock& block)
{
    auto values = [&](QLatin1StringView prefix) { return MatchSettingLine(prefix, line).value_or(TSettingValues()); };
    struct TPlaceLine {
        const char* Prefix;
        std::optional<TWindowPlace> TDesktopBlock::*Field;
        int Count;
    };
    // Each count must agree with what walkBlockLines writes: "Main" goes out without a height and
    // "Disk Logging" with its position only.
    static const TPlaceLine places[] = {
        {"main - {", &TDesktopBlock::Main, 3},
        {"report generator - {", &TDesktopBlock::ReportGenerator, 4},
        {"graph chart - {", &TDesktopBlock::GraphChart, 4},
        {"graph map - {", &TDesktopBlock::GraphMap, 4},
        {"graph grid - {", &TDesktopBlock::GraphGrid, 4},
        {"disk logging - {", &TDesktopBlock::DiskLogging, 2},
        {"drift results - {", &TDesktopBlock::DriftResults, 4},
        {"drift meter - {", &TDesktopBlock::DriftMeter, 4},
        {"drift g - {", &TDesktopBlock::DriftG, 4},
    };
    for (const TPlaceLine& p : places) {
        const QLatin1StringView prefix(p.Prefix);
        if (!line.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const std::optional<TWindowPlace> place = readPlace(values(prefix), p.Count);
        if (!place)
            return false;
        // A second line for the same window replaces the first, whereas live data lines add up,
        // one window each.
        block.*p.Field = place;
        return true;
    }
    if (line.startsWith(LivePrefix, Qt::CaseInsensitive)) {
        const std::optional<TZAVOLiveData> record = ParseLiveWindowLine(line, version);
        if (!record)
            return false;
        block.LiveWindows.push_back(*record);
    }
    // Lines with an unknown name are accepted and left out of the block.
    return true;
}
} // namespace

QString LiveWindowLine(const TZAVOLiveData& r)
{
    return liveWindowValues(r).Line();
}

// Values that came with later versions are read only if the given version has them; otherwise the
// ones behind would be read from the wrong places. LiveWindowLine writes them all, so its lines
// need a version above 4 here.
std::optional<TZAVOLiveData> ParseLiveWindowLine(const QString& line, int version)
{
    const std::optional<TSettingValues> values = MatchSettingLine(LivePrefix, line);
    if (!values)
        return std::nullopt;
    TValueReader in(*values);
    TZAVOLiveData r;
    r.BackgroundColour = 0;
    r.UpdateRate = DefaultUpdateRate;
    // Held apart until the end, because the record keeps edges and not sizes.
    int height = 0, width = 0;
    in.Int(r.Top);
    in.Int(r.Left);
    in.Int(height);
    in.Int(width);
    in.BalancedText(r.Caption);
    in.Int(r.ChannelTag);
    in.Int(r.Kind);
    in.Int(r.Samples);
    in.Real(r.RangeMin);
    in.Real(r.RangeMax);
    in.Bool(r.OnlyWhenMoving);
    in.Bool(r.AutoScale);
    in.Int(r.DigitsDecimals);
    TColorValue colour = 0, background = 0, high = 0, low = 0;
    in.Colour(colour);
    // Files up to version 2 have no background colour here, and the record gets 0.
    if (version > 2)
        in.Colour(background);
    in.Bool(r.HighAlert.Enabled);
    in.Colour(high);
    in.Real(r.HighAlert.Value);
    in.Bool(r.LowAlert.Enabled);
    in.Colour(low);
    in.Real(r.LowAlert.Value);
    in.Int(r.SmoothLevel);
    if (version > 3) {
        bool above = false, below = false, between = false;
        in.Bool(above);
        in.Bool(below);
        in.Bool(between);
        // Turns the three booleans back into the bits liveWindowValues took apart: true, false,
        // true gives 6.
        r.BeepFlags = quint8((above ? 2 : 0) | (below ? 1 : 0) | (between ? 4 : 0));
    }
    if (version > 4)
        in.Int(r.UpdateRate);
    // Extra channels follow the last value the file's version holds.
    while (r.Kind == 1 && !in.Failed() && !in.AtEnd()) {
        TExtraData extra;
        in.BalancedText(extra.Name);
        in.Int(extra.Tag);
        r.ExtraChannels.push_back(extra);
    }
    if (in.Failed())
        return std::nullopt;
    // The reverse of the subtraction in liveWindowValues: left 20 and width 300 give a right edge
    // of 320.
    r.Right = r.Left + width;
    r.Bottom = r.Top + height;
    r.Colour = colour;
    r.BackgroundColour = background;
    r.HighAlert.Colour = high;
    r.LowAlert.Colour = low;
    return r;
}

QStringList DesktopBlockLines(const TDesktopBlock& b)
{
    QStringList lines;
    walkBlockLines(b, [&lines](const auto& line) {
        // The label arrives as a string and the rest as setting lines, so the branch has to be
        // chosen at compile time for each type.
        if constexpr (std::is_same_v<std::decay_t<decltype(line)>, TValueLine>)
            lines << line.Line();
        else
            lines << line;
    });
    return lines;
}

// The other source's lines go out unchanged behind this block. Passing the OtherBlock of an
// earlier read keeps that source's layout in the file.
void WriteDesktopSection(TConfigWriter& writer, const TDesktopBlock& block, const QStringList& otherBlock)
{
    writer.Line(QString());
    writer.Line(Header(Section::Desktop));
    walkBlockLines(block, [&writer](const auto& line) { writer.Line(line); });
    for (const QString& line : otherBlock)
        writer.Line(line);
}

// A block is returned even when the state is BadLine, but it then holds only the lines before the
// bad one, so the state has to be checked first.
TDesktopReadResult ReadDesktopSection(const TConfigText& text, bool loggerSource)
{
    TDesktopReadResult result;
    const qsizetype start = text.HeaderIndex(Section::Desktop);
    if (start < 0)
        return result;
    const int version = text.Version[DesktopVersion];
    if (version > WrittenVersion[DesktopVersion]) {
        result.State = TDesktopReadResult::Status::TooNew;
        return result;
    }
    const qsizetype end = text.SectionEnd(start + 1);
    bool found = false;
    result.Block.LoggerSource = loggerSource;
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString& line = text.Lines[i];
        if (isLabel(line, !loggerSource)) {
            // Copying starts at the label itself, so the kept lines form a complete block that can
            // be written back as text.
            for (qsizetype j = i; j < end && !isLabel(text.Lines[j], loggerSource); ++j)
                result.OtherBlock << text.Lines[j];
            continue;
        }
        if (!isLabel(line, loggerSource))
            continue;
        found = true;
        for (++i; i < end && !isLabel(text.Lines[i], !loggerSource); ++i) {
            // A repeated label of the same source is skipped, and the lines behind it join the
            // same block.
            if (isLabel(text.Lines[i], loggerSource))
                continue;
            if (!readBlockLine(text.Lines[i], version, result.Block)) {
                result.State = TDesktopReadResult::Status::BadLine;
                result.LineNumber = int(i + 1);
                result.LineTitle = text.Lines[i].section(QStringLiteral(" - {"), 0, 0);
                return result;
            }
        }
        // The inner loop stops on the other label, and the outer loop is about to step forward. If
        // it stopped at index 40, going back to 39 lets the outer loop see 40; without this the
        // other block would be missed.
        --i;
    }
    // A section that has no label for this source is told apart from a file without the section.
    result.State = found ? TDesktopReadResult::Status::Read : TDesktopReadResult::Status::NoBlock;
    return result;
}

// Builds a whole file with the desktop section alone, laid out as in WriteDesktopSection. The
// lines must include the source label, as DesktopBlockLines gives them, or reading the file back
// finds no block.
QByteArray SourceDefaultsBytes(const QStringList& blockLines)
{
    TConfigWriter writer;
    writer.Frame({Section::Desktop});
    writer.Line(QString());
    writer.Line(Header(Section::Desktop));
    for (const QString& line : blockLines)
        writer.Line(line);
    return writer.Bytes();
}

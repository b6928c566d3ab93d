/*
 * Turns the chart's look (zoom, scrolling, four titles, panel, margins, position cursors,
 * background picture) into the lines of a configuration file's advanced graph section and back.
 * Each line is a title followed by " - {" and values that carry no names, so the writing and
 * reading code must list the same fields in the same order. Reading works through nested copies: a
 * line's values reach the section's copy only when the whole line converts, and that copy reaches
 * the caller's settings only when every line did. What older files lack is filled in at the end,
 * by the section's version.
 */
#include "uConfigAdvancedGraph.h"

using namespace ConfigFile;

namespace
{
// Stands for a line break inside a title, because a setting has to fit on one line of the file:
// the title lines "Run 1" and "Wet" are stored as "Run 1¬Wet".
const QChar TitleLineBreak(0xAC);
// The cursor style given to all four runs when the section's version is below 2.
constexpr int DiagonalCross = 5;

// One chart title is spread over two file lines. Both fill the same TChartTitleLook, each its own
// part of the fields.
struct TTitleNames {
    const char* Main;
    const char* Extra;
};
// The position in this table is the index into the settings' Titles, for writing and reading
// alike, so reordering the rows would hand a title's look to another title.
constexpr std::array<TTitleNames, 4> TitleNames{{
    {"Chart Title", "Extra Title Info"},
    {"Subtitle", "Extra SubTitle Info"},
    {"SubFoot", "Extra SubFoot Info"},
    {"Footnote", "Extra Footnote Info"},
}};

// The order here is the file format, and readTitle must follow any change. The two free texts come
// last, after all numbers and colours.
TValueLine titleLine(const char* name, const TChartTitleLook& t)
{
    TValueLine line{QLatin1StringView(name)};
    line.Bool(t.Visible).Bool(t.AdjustFrame).Int(t.Alignment).Bool(t.CustomPosition).Int(t.Left).Int(t.Top);
    line.Colour(t.Color).Int(t.Bevel).Int(t.BevelWidth).Int(t.ShapeStyle).Colour(t.FontColor).Int(t.FontSize);
    line.Colour(t.ShadowColor).Int(t.ShadowHorizSize).Int(t.ShadowVertSize).Bool(t.GradientVisible);
    line.Colour(t.GradientStart).Colour(t.GradientEnd).Colour(t.GradientMid);
    line.Text(t.Text.join(TitleLineBreak)).Text(t.FontName);
    return line;
}

// Carries the frame, brush, outline and font style fields that titleLine leaves out; readExtra
// reads them back in this order.
TValueLine extraLine(const char* name, const TChartTitleLook& t)
{
    TValueLine line{QLatin1StringView(name)};
    line.Bool(t.Transparent).Bool(t.FrameVisible).Bool(t.FrameSmallDots).Colour(t.FrameColor);
    line.Int(t.FrameEndStyle).Int(t.FrameStyle).Int(t.FrameWidth).Colour(t.BrushColor).Int(t.BrushStyle);
    line.Int(t.InterCharSize).Bool(t.OutlineVisible).Int(t.OutlineWidth).Int(t.OutlineEndStyle);
    line.Int(t.OutlineStyle).Colour(t.OutlineColor).Bool(t.Bold).Bool(t.Italic).Bool(t.Underline).Bool(t.StrikeOut);
    return line;
}

// Starts from the title as it stands, so the fields belonging to the extra line survive, and
// changes it only when the whole line converted.
bool readTitle(TValueReader& in, TChartTitleLook& out)
{
    TChartTitleLook t = out;
    // The place goes into locals first: both values must be taken from the line to reach the ones
    // behind them, even when they are not used. Without a custom position the title keeps the Left
    // and Top it had.
    int left = t.Left, top = t.Top;
    in.Bool(t.Visible);
    in.Bool(t.AdjustFrame);
    in.Int(t.Alignment);
    in.Bool(t.CustomPosition);
    in.Int(left);
    in.Int(top);
    in.Colour(t.Color);
    in.Int(t.Bevel);
    in.Int(t.BevelWidth);
    in.Int(t.ShapeStyle);
    in.Colour(t.FontColor);
    in.Int(t.FontSize);
    in.Colour(t.ShadowColor);
    in.Int(t.ShadowHorizSize);
    in.Int(t.ShadowVertSize);
    in.Bool(t.GradientVisible);
    in.Colour(t.GradientStart);
    in.Colour(t.GradientEnd);
    in.Colour(t.GradientMid);
    // Joined until the brackets balance, so a title holding "(wet)" is read whole.
    QString text;
    in.BalancedText(text);
    in.BalancedText(t.FontName);
    if (in.Failed())
        return false;
    // A title's place is only the stored one when the title is placed by hand.
    if (t.CustomPosition) {
        t.Left = left;
        t.Top = top;
    }
    // Splitting an empty text would give a list of one empty line, so a title without text is made
    // an empty list explicitly.
    t.Text = text.isEmpty() ? QStringList() : text.split(TitleLineBreak);
    out = t;
    return true;
}

// The counterpart of extraLine. It keeps the fields set by the title's main line and leaves the
// title untouched when a value fails.
bool readExtra(TValueReader& in, TChartTitleLook& out)
{
    TChartTitleLook t = out;
    in.Bool(t.Transparent);
    in.Bool(t.FrameVisible);
    in.Bool(t.FrameSmallDots);
    in.Colour(t.FrameColor);
    in.Int(t.FrameEndStyle);
    in.Int(t.FrameStyle);
    in.Int(t.FrameWidth);
    in.Colour(t.BrushColor);
    in.Int(t.BrushStyle);
    in.Int(t.InterCharSize);
    in.Bool(t.OutlineVisible);
    in.Int(t.OutlineWidth);
    in.Int(t.OutlineEndStyle);
    in.Int(t.OutlineStyle);
    in.Colour(t.OutlineColor);
    // Unlike the other fields, the four font styles start from off and not from the title's
    // present values.
    t.Bold = t.Italic = t.Underline = t.StrikeOut = false;
    in.Bool(t.Bold);
    in.Bool(t.Italic);
    in.Bool(t.Underline);
    in.Bool(t.StrikeOut);
    if (in.Failed())
        return false;
    out = t;
    return true;
}

// Lets the given function read a line's values into a copy and takes the copy over only if none
// failed, so a line that breaks off halfway leaves no half-set group behind.
template <typename Read> bool readInto(TValueReader& in, TAdvancedGraphSettings& s, Read read)
{
    TAdvancedGraphSettings copy = s;
    read(copy);
    if (in.Failed())
        return false;
    s = copy;
    return true;
}

/// Applies one line; false when it is one of the section's and does not convert.
bool readLine(const QString& line, TAdvancedGraphSettings& s)
{
    // The title and " - {" compared in place, without building the prefix for every title and line.
    auto match = [&line](QLatin1StringView title) -> std::optional<TSettingValues> {
        if (!line.startsWith(title, Qt::CaseInsensitive) ||
            !QStringView(line).mid(title.size()).startsWith(QLatin1StringView(" - {")))
            return std::nullopt;
        // The 4 is the length of " - {": for "Zoom" the first 8 characters, "Zoom - {", are passed
        // on as the prefix, in the file's own upper and lower case.
        return MatchSettingLine(QStringView(line).left(title.size() + 4), line);
    };
    if (auto v = match(QLatin1StringView("Zoom"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            in.Bool(c.ZoomAllow);
            in.Bool(c.ZoomAnimated);
            in.Int(c.ZoomAnimatedSteps);
            in.Int(c.ZoomMinimumPixels);
            in.Int(c.ZoomDirection);
            in.Int(c.ZoomMouseButton);
            in.Colour(c.ZoomPenColor);
            in.Int(c.ZoomPenStyle);
            in.Bool(c.ZoomPenVisible);
            in.Int(c.ZoomPenWidth);
            in.Int(c.ZoomBrushStyle);
            in.Colour(c.ZoomBrushColor);
        });
    }
    if (auto v = match(QLatin1StringView("Scroll"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            in.Int(c.AllowPanning);
            in.Int(c.ScrollMouseButton);
        });
    }
    for (size_t t = 0; t < TitleNames.size(); ++t) {
        if (auto v = match(QLatin1StringView(TitleNames[t].Main))) {
            TValueReader in(*v);
            return readTitle(in, s.Titles[t]);
        }
        if (auto v = match(QLatin1StringView(TitleNames[t].Extra))) {
            TValueReader in(*v);
            return readExtra(in, s.Titles[t]);
        }
    }
    if (auto v = match(QLatin1StringView("Panel"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            in.Colour(c.PanelColor);
            in.Int(c.PanelBorderStyle);
            in.Int(c.PanelBorderWidth);
            in.Int(c.PanelBevelInner);
            in.Int(c.PanelBevelOuter);
            in.Int(c.PanelBevelWidth);
            in.Bool(c.PanelGradientVisible);
            in.Int(c.PanelGradientDirection);
            in.Colour(c.PanelGradientStart);
            in.Colour(c.PanelGradientEnd);
        });
    }
    if (auto v = match(QLatin1StringView("Margin"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            in.Int(c.MarginTop);
            in.Int(c.MarginBottom);
            in.Int(c.MarginLeft);
            in.Int(c.MarginRight);
        });
    }
    if (auto v = match(QLatin1StringView("Cursor Position Style"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            // The loop runs by reference over the array, one value per run, in the order the
            // writer puts them.
            for (int& style : c.CursorStyle)
                in.Int(style);
        });
    }
    if (auto v = match(QLatin1StringView("Cursor Position Colour"))) {
        TValueReader in(*v);
        return readInto(in, s, [&](TAdvancedGraphSettings& c) {
            for (TColorValue& colour : c.CursorColour)
                in.Colour(colour);
        });
    }
    const QLatin1StringView bkgnd("bkgndimage - {");
    if (line.startsWith(bkgnd, Qt::CaseInsensitive)) {
        // The last brace ends the name, so a file name may hold braces itself: "BkGndImage -
        // {a}b.png}" gives "a}b.png". Without a closing brace the search gives -1 and the picture
        // becomes empty, which does not count as a bad line.
        const qsizetype end = line.lastIndexOf(QLatin1Char('}'));
        s.BackgroundImage = end >= bkgnd.size() ? line.mid(bkgnd.size(), end - bkgnd.size()) : QString();
    }
    // A line with an unknown title is passed over, not refused; only a known line whose values
    // fail stops the section.
    return true;
}
} // namespace

void WriteAdvancedGraphSection(TConfigWriter& writer, const TAdvancedGraphSettings& s)
{
    writer.Line(QString());
    writer.Line(Header(Section::AdvancedGraph));
    writer.Line(TValueLine(QStringLiteral("Zoom"))
                    .Bool(s.ZoomAllow).Bool(s.ZoomAnimated).Int(s.ZoomAnimatedSteps).Int(s.ZoomMinimumPixels)
                    .Int(s.ZoomDirection).Int(s.ZoomMouseButton).Colour(s.ZoomPenColor).Int(s.ZoomPenStyle)
                    .Bool(s.ZoomPenVisible).Int(s.ZoomPenWidth).Int(s.ZoomBrushStyle).Colour(s.ZoomBrushColor));
    writer.Line(TValueLine(QStringLiteral("Scroll")).Int(s.AllowPanning).Int(s.ScrollMouseButton));
    for (size_t t = 0; t < TitleNames.size(); ++t) {
        writer.Line(titleLine(TitleNames[t].Main, s.Titles[t]));
        writer.Line(extraLine(TitleNames[t].Extra, s.Titles[t]));
    }
    writer.Line(TValueLine(QStringLiteral("Panel"))
                    .Colour(s.PanelColor).Int(s.PanelBorderStyle).Int(s.PanelBorderWidth).Int(s.PanelBevelInner)
                    .Int(s.PanelBevelOuter).Int(s.PanelBevelWidth).Bool(s.PanelGradientVisible)
                    .Int(s.PanelGradientDirection).Colour(s.PanelGradientStart).Colour(s.PanelGradientEnd));
    writer.Line(TValueLine(QStringLiteral("Margin"))
                    .Int(s.MarginTop).Int(s.MarginBottom).Int(s.MarginLeft).Int(s.MarginRight));
    TValueLine styles(QStringLiteral("Cursor Position Style"));
    for (int style : s.CursorStyle)
        styles.Int(style);
    writer.Line(styles);
    TValueLine colours(QStringLiteral("Cursor Position Colour"));
    for (TColorValue colour : s.CursorColour)
        colours.Colour(colour);
    writer.Line(colours);
    // Written directly, without TValueLine, as the reader also takes this text as it stands
    // between the first and the last brace.
    writer.Line(QStringLiteral("BkGndImage - {") + s.BackgroundImage + QLatin1Char('}'));
}

// Leaves the settings as they were unless the result is Read. Without the section's header the
// result keeps its initial state.
TAdvancedGraphReadResult ReadAdvancedGraphSection(const TConfigText& text,
                                                  const std::array<TColorValue, 4>& runColours,
                                                  TAdvancedGraphSettings& settings)
{
    TAdvancedGraphReadResult result;
    const qsizetype start = text.HeaderIndex(Section::AdvancedGraph);
    if (start < 0)
        return result;
    const int version = text.Version[AdvancedGraphVersion];
    // Checked before any line is read, since the order of values in a newer format is not known
    // here.
    if (version > WrittenVersion[AdvancedGraphVersion]) {
        result.State = TAdvancedGraphReadResult::Status::TooNew;
        return result;
    }
    TAdvancedGraphSettings copy = settings;
    // Margins and picture do not carry over from the present settings: a file without these lines
    // gets margins of 3 and no picture. Other settings that the file does not mention keep their
    // present values.
    copy.MarginTop = copy.MarginBottom = copy.MarginLeft = copy.MarginRight = 3;
    copy.BackgroundImage.clear();
    const qsizetype end = text.SectionEnd(start + 1);
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString& line = text.Lines[i];
        if (!readLine(line, copy)) {
            result.State = TAdvancedGraphReadResult::Status::BadLine;
            result.LineNumber = int(i + 1);
            result.LineTitle = line.section(QStringLiteral(" - {"), 0, 0);
            return result;
        }
    }
    // Done after the loop, so these values win over anything the lines gave. A version 1 section
    // gets both the style and the run colours; version 2 keeps its own styles and takes only the
    // colours.
    if (version < 2)
        copy.CursorStyle.fill(DiagonalCross);
    if (version < 3)
        copy.CursorColour = runColours;
    settings = copy;
    result.State = TAdvancedGraphReadResult::Status::Read;
    return result;
}

/*
 * Moves the graph's channel and axis settings between the global state, a plain settings record
 * and the text lines of a configuration file. CaptureChannelAxis fills the record from the global
 * state, WriteChannelAxisSection turns it into lines, ReadChannelAxisSection lays a file's lines
 * over it and ApplyChannelAxis puts it back. StandardLines ties the parts together: its row number
 * is also the index into Standard, so lines, channel ids and default axes stay matched through
 * that one table. Writing and reading rely on the same order of values in a line, so a change to
 * one side needs the same change on the other.
 */
#include "uConfigChannelAxis.h"

#include "core/uChannelStorage.h"

#include <QColor>

#include <charconv>
#include <cstring>

using namespace ConfigFile;

namespace
{
// A row's position gives the line's place in the file and its index in Standard. Row 0 must stay
// "Velocity", because the code that adds the speed axis and the default colours tests for index 0.
struct TStandardLine {
    const char* Name;
    int Id;   ///< standard channel id
    int Slot; ///< graph slot, the channel's own axis; -1 for the speed trace
};
// Written in this order; "Time" and "Elapsed Time" come before "Distance" although their slots do not.
constexpr std::array<TStandardLine, TChannelAxisSettings::StandardCount> StandardLines{{
    {"Velocity", 4, -1},          {"Latacc", 9, 0},        {"Longacc", 8, 1},         {"Heading", 5, 2},
    {"Height", 6, 3},             {"Rel Height", 102, 4},  {"Vert Velocity", 7, 5},   {"Sats", 0, 6},
    {"Glonass Sats", 16, 7},      {"GPS Sats", 17, 8},     {"Yaw", 18, 9},            {"Yaw Latacc", 19, 10},
    {"Y Data", 2, 11},            {"X Data", 3, 12},       {"Trigger Status", 100, 13}, {"DGPS Status", 101, 14},
    {"Time", 1, 15},              {"Elapsed Time", 107, 17}, {"Distance", 106, 16},   {"Turn Radius", 111, 18},
    {"Slip Angle", 110, 19},      {"Velocity Quality", 24, 20}, {"Centre Line Deviation", 112, 21},
    {"Solution Type", 23, 22},    {"IMU Kalman Filter Status", 25, 23}, {"_latitude", 117, 24},
    {"_longitude", 118, 25},      {"_height", 119, 26},    {"_speed", 120, 27},       {"_vertical_speed", 121, 28},
    {"_heading", 122, 29},        {"_pitch", 123, 30},     {"_roll", 124, 31},        {"_yaw", 125, 32},
}};

// Standard channels the section has no line for; the defaults still reset them.
constexpr std::array<int, 5> UnlistedIds{21, 22, 28, 103, 104};

// The three colour bytes are equal, so this grey reads the same in either byte order.
constexpr TColorValue DefaultGrey = 0x00646464;
// Red sits in the lowest byte and blue in the highest, so 0x0000FF is red, 0xFF0000 blue, 0x00FF00
// lime and 0xFFFF00 aqua, for runs 1 to 4.
constexpr std::array<TColorValue, 4> SpeedColours{0x0000FF, 0xFF0000, 0x00FF00, 0xFFFF00};

// Channels 1 to 32 land on axes 33 to 64; axis 32 itself belongs to "_yaw" in the table above.
constexpr int CANFirstAxis = 32; ///< CAN channel n draws on axis 32 + n

TColorValue fromRgb(QRgb rgb)
{
    return ToColorValue(QColor::fromRgb(rgb));
}

// The result is fully opaque, since QColor::rgb() sets alpha to 255.
QRgb toRgb(TColorValue value)
{
    return ToQColor(value).rgb();
}

// A channel that does not exist gives the default record: hidden, axis 0, no smoothing. A line is
// therefore still written for it.
TChannelGraphSettings capture(const TChannelBase* channel)
{
    TChannelGraphSettings out;
    if (channel == nullptr)
        return out;
    out.Shown = channel->Shown;
    out.Axis = channel->Axis;
    out.Smoothing = channel->GraphOption;
    // Runs count from 1 in the channel and from 0 in the array.
    for (int r = 1; r <= 4; ++r)
        out.Colours[size_t(r - 1)] = fromRgb(channel->GetColour(r));
    return out;
}

// The counterpart of capture; settings for a channel that does not exist are dropped without an
// error.
void apply(const TChannelGraphSettings& in, TChannelBase* channel)
{
    if (channel == nullptr)
        return;
    channel->SetShown(in.Shown);
    channel->SetAxis(in.Axis);
    channel->SetGraphOption(in.Smoothing);
    for (int r = 1; r <= 4; ++r)
        channel->SetColour(r, toRgb(in.Colours[size_t(r - 1)]));
}

/// The values of "Extra Axis 12" and the like, the name made without a string.
TValueLine numbered(QLatin1StringView name, int n)
{
    std::array<char, 48> text{};
    // The name is cut at 32 characters, which leaves 16 of the 48 for the number. An int needs at
    // most 11 with its sign, so to_chars cannot run out of room.
    const qsizetype length = std::min<qsizetype>(name.size(), 32);
    std::memcpy(text.data(), name.data(), size_t(length));
    const char* end = std::to_chars(text.data() + length, text.data() + text.size(), n).ptr;
    return TValueLine(QLatin1StringView(text.data(), end - text.data()));
}

// Hands back the line it was given, so the caller can add the speed axis values behind the colours
// or pass it straight to the writer. The order here must match readChannel.
TValueLine& addChannel(TValueLine& out, const TChannelGraphSettings& c)
{
    out.Bool(c.Shown).Int(c.Axis).Int(c.Smoothing);
    for (TColorValue colour : c.Colours)
        out.Colour(colour);
    return out;
}

// Reads into a copy, so a line that fails halfway leaves the channel as it was. The reader comes
// by reference and stays behind the fourth colour, where readLine goes on with the speed axis.
bool readChannel(TValueReader& in, TChannelGraphSettings& out)
{
    TChannelGraphSettings c = out;
    in.Bool(c.Shown);
    in.Int(c.Axis);
    in.Int(c.Smoothing);
    for (TColorValue& colour : c.Colours)
        in.Colour(colour);
    if (in.Failed())
        return false;
    out = c;
    return true;
}

// The seven values stand in the order WriteChannelAxisSection gives them, and they are taken
// together or not at all.
bool readChart(TValueReader in, TChannelAxisSettings& s)
{
    TChannelAxisSettings c = s;
    in.Int(c.MarginLeft);
    in.Int(c.MarginRight);
    in.Int(c.MarginTop);
    in.Int(c.MarginBottom);
    in.Int(c.GraphType);
    in.Bool(c.ShowSelectedOnly);
    in.Bool(c.ShowSplitInfo);
    if (in.Failed())
        return false;
    s = c;
    return true;
}

// The axis records keep their flags as bytes while the file holds booleans. When the value does
// not convert, the flag keeps what it had.
bool readFlag(TValueReader& in, quint8& out)
{
    bool value = false;
    if (!in.Bool(value))
        return false;
    out = value ? 1 : 0;
    return true;
}

/// "Extra Axis n - {...}" and "CAN Channel n - {...}": the number before " - {", nullopt when the line is
/// not of that kind; a number outside the range gives -1 (the line is passed over).
std::optional<int> numberedLine(const QString& line, QLatin1StringView prefix, int first, int last,
                                TSettingValues& values)
{
    if (!line.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    // In "Extra Axis 12 - {5" the prefix is 11 characters long, the mark is found at 13, the
    // number lies between them and the values start at 17.
    const qsizetype mark = line.indexOf(QLatin1StringView(" - {"), prefix.size());
    if (mark < 0)
        return -1;
    const std::optional<int> n = ParseInt(QStringView(line).mid(prefix.size(), mark - prefix.size()).trimmed());
    // Searching from the back keeps a brace inside a title from ending the values early. Without a
    // closing brace behind the mark, the values run to the end of the line.
    qsizetype end = line.lastIndexOf(QLatin1Char('}'));
    if (end < mark + 4)
        end = line.size();
    values = TSettingValues::Split(line, mark + 4, end);
    // Text that is no number and a number such as 66 for an axis both end as -1, so the index a
    // caller gets is within its range or negative.
    return n && *n >= first && *n <= last ? *n : -1;
}

/// Applies one line to \a s; false when the line is one of the section's and does not convert.
bool readLine(const QString& line, int version, bool withSpeedAxis, TChannelAxisSettings& s)
{
    if (const std::optional<TSettingValues> values = MatchSettingLine(QLatin1StringView("chart - {"), line))
        return readChart(TValueReader(*values), s);
    TSettingValues values;
    // A negative number means the line is of this kind but names no axis here, and it counts as
    // read rather than as an error.
    if (const std::optional<int> n = numberedLine(line, QLatin1StringView("extra axis "), 0, 65, values)) {
        if (*n < 0)
            return true;
        TValueReader in(values);
        // Starting from the present axis keeps its title, which the file holds as the last value
        // but which is not read here.
        TExtraAxis axis = s.Axes[size_t(*n)];
        in.Real(axis.Maximum);
        in.Real(axis.Minimum);
        readFlag(in, axis.OtherSide);
        in.Real(axis.Position);
        readFlag(in, axis.Symmetric);
        readFlag(in, axis.AutoScale);
        readFlag(in, axis.Visible);
        if (in.Failed())
            return false;
        s.Axes[size_t(*n)] = axis;
        return true;
    }
    // The negative number has to be tested first, as it would otherwise be used as an index.
    // Channel 1 is kept at index 0.
    if (const std::optional<int> n = numberedLine(line, QLatin1StringView("can channel "), 1, 32, values)) {
        TValueReader in(values);
        return *n < 0 || readChannel(in, s.CAN[size_t(*n - 1)]);
    }
    // Built once, on the first call that gets this far. The " - {" belongs to the prefix so that
    // "Yaw" does not take the line of "Yaw Latacc".
    static const std::array<QString, StandardLines.size()> prefixes = [] {
        std::array<QString, StandardLines.size()> out;
        for (size_t i = 0; i < StandardLines.size(); ++i)
            out[i] = QString::fromLatin1(StandardLines[i].Name).toLower() + QStringLiteral(" - {");
        return out;
    }();
    for (size_t i = 0; i < StandardLines.size(); ++i) {
        const std::optional<TSettingValues> found = MatchSettingLine(prefixes[i], line);
        if (!found)
            continue;
        TValueReader in(*found);
        // The channel is stored only after the speed axis values have converted too, so a bad
        // "Velocity" line changes nothing.
        TChannelGraphSettings channel = s.Standard[i];
        if (!readChannel(in, channel))
            return false;
        if (i == 0 && withSpeedAxis) {
            // Version 1 lines end after the colours. From version 2 on, a line that ends there as
            // well leaves the speed axis unchanged.
            if (version < 2) {
                s.SpeedAxisAuto = true;
            } else if (!in.AtEnd()) {
                // A scratch copy, from which only the three speed axis values are taken over once
                // all of them have converted.
                TChannelAxisSettings speed = s;
                in.Bool(speed.SpeedAxisAuto);
                in.Real(speed.SpeedAxisMinimum);
                in.Real(speed.SpeedAxisMaximum);
                if (in.Failed())
                    return false;
                s.SpeedAxisAuto = speed.SpeedAxisAuto;
                s.SpeedAxisMinimum = speed.SpeedAxisMinimum;
                s.SpeedAxisMaximum = speed.SpeedAxisMaximum;
            }
        }
        s.Standard[i] = channel;
        return true;
    }
    // A line that matches nothing is passed over, so blank or unknown lines do not make the
    // section fail.
    return true;
}
} // namespace

// An index outside 0 to 33 gives -1.
int ChannelAxisStandardId(int index)
{
    return index >= 0 && index < TChannelAxisSettings::StandardCount ? StandardLines[size_t(index)].Id : -1;
}

TChannelAxisSettings CaptureChannelAxis(const TGlobalVariables& globals)
{
    TChannelAxisSettings s;
    const TGraphModuleData& data = globals.GraphModuleData;
    s.MarginLeft = data.LeftMargin;
    s.MarginRight = data.RightMargin;
    s.MarginTop = data.TopMargin;
    s.MarginBottom = data.BottomMargin;
    s.GraphType = data.GraphType;
    s.ShowSelectedOnly = data.ShowSelectedOnly;
    s.ShowSplitInfo = data.ShowSplitInfo;
    s.Axes = data.ExtraAxes;
    for (size_t i = 0; i < StandardLines.size(); ++i)
        s.Standard[i] = capture(globals.ChannelById(StandardLines[i].Id));
    for (int n = 1; n <= TChannelAxisSettings::CANCount; ++n)
        s.CAN[size_t(n - 1)] = capture(globals.CANChannel(n));
    s.SpeedAxisAuto = data.MainAxis.AutoScale != 0;
    s.SpeedAxisMinimum = data.MainAxis.Minimum;
    s.SpeedAxisMaximum = data.MainAxis.Maximum;
    return s;
}

// The axis numbers are checked here and not while reading, so a record can hold an odd number
// until it is applied. Capturing, changing and applying again keeps whatever was not changed.
void ApplyChannelAxis(const TChannelAxisSettings& s, bool withSpeedAxis, TGlobalVariables& globals)
{
    TGraphModuleData& data = globals.GraphModuleData;
    data.LeftMargin = s.MarginLeft;
    data.RightMargin = s.MarginRight;
    data.TopMargin = s.MarginTop;
    data.BottomMargin = s.MarginBottom;
    data.GraphType = s.GraphType;
    data.ShowSelectedOnly = s.ShowSelectedOnly;
    data.ShowSplitInfo = s.ShowSplitInfo;
    for (size_t n = 0; n < s.Axes.size(); ++n) {
        // The record's title is left out on purpose of the copy: the title the graph has now is
        // saved, the whole axis is overwritten and the title is put back.
        const QString title = data.ExtraAxes[n].Title;
        data.ExtraAxes[n] = s.Axes[n];
        data.ExtraAxes[n].Title = title;
    }
    for (size_t i = 0; i < StandardLines.size(); ++i) {
        TChannelGraphSettings channel = s.Standard[i];
        // An axis number from a file that names no axis would index past the graph's axes.
        if (channel.Axis < -1 || channel.Axis >= TChannelAxisSettings::AxisCount)
            channel.Axis = StandardLines[i].Slot;
        apply(channel, globals.ChannelById(StandardLines[i].Id));
    }
    for (int n = 1; n <= TChannelAxisSettings::CANCount; ++n) {
        TChannelGraphSettings channel = s.CAN[size_t(n - 1)];
        // The value -1 is allowed, as it stands for the left axis. CAN channel 5 with axis 70
        // falls back to axis 37.
        if (channel.Axis < -1 || channel.Axis >= TChannelAxisSettings::AxisCount)
            channel.Axis = CANFirstAxis + n;
        apply(channel, globals.CANChannel(n));
    }
    if (withSpeedAxis) {
        data.MainAxis.AutoScale = s.SpeedAxisAuto ? 1 : 0;
        data.MainAxis.Minimum = s.SpeedAxisMinimum;
        data.MainAxis.Maximum = s.SpeedAxisMaximum;
    }
}

TChannelAxisSettings DefaultChannelAxis()
{
    TChannelAxisSettings s;
    for (int n = 0; n < TChannelAxisSettings::AxisCount; ++n) {
        TExtraAxis& axis = s.Axes[size_t(n)];
        axis = TExtraAxis{};
        // The case numbers are the slots of StandardLines: 0, 1 and 10 are the accelerations, 2
        // and 29 the headings, 6 to 8 the satellite counts, 13 and 14 the trigger and DGPS status,
        // 22 the solution type. The status ranges reach half a unit past their whole numbers. A
        // change of slots in the table needs a change here.
        switch (n) {
        case 0: case 1: case 10: axis.Maximum = 2; axis.Minimum = -2; break;
        case 2: case 29: axis.Maximum = 360; axis.Minimum = 0; break;
        case 6: case 7: case 8: axis.Maximum = 15; axis.Minimum = 0; break;
        case 13: case 14: axis.Maximum = 1.5; axis.Minimum = -0.5; break;
        case 22: axis.Maximum = 5.5; axis.Minimum = -0.5; break;
        default: axis.AutoScale = 1; break;
        }
    }
    for (size_t i = 0; i < StandardLines.size(); ++i) {
        TChannelGraphSettings& c = s.Standard[i];
        c.Axis = StandardLines[i].Slot;
        c.Colours.fill(DefaultGrey);
    }
    // Must come after the loop, which has just painted "Velocity" grey like the others.
    s.Standard[0].Shown = true;
    s.Standard[0].Colours = SpeedColours;
    for (int n = 1; n <= TChannelAxisSettings::CANCount; ++n) {
        s.CAN[size_t(n - 1)].Axis = CANFirstAxis + n;
        s.CAN[size_t(n - 1)].Colours.fill(DefaultGrey);
    }
    return s;
}

// Passing true also resets the speed axis to automatic scaling with the range 0 to 30. Axis titles
// survive, because ApplyChannelAxis keeps them.
void ApplyChannelDefaults(TGlobalVariables& globals)
{
    ApplyChannelAxis(DefaultChannelAxis(), true, globals);
    for (int id : UnlistedIds)
        apply({false, -1, 0, {DefaultGrey, DefaultGrey, DefaultGrey, DefaultGrey}}, globals.ChannelById(id));
}

// The lines go out in a fixed order, but readLine recognises each by its name, so reading does not
// depend on that order.
void WriteChannelAxisSection(TConfigWriter& writer, const TChannelAxisSettings& s)
{
    writer.Line(QString());
    writer.Line(Header(Section::ChannelAxis));
    writer.Line(TValueLine(QStringLiteral("Chart"))
                    .Int(s.MarginLeft).Int(s.MarginRight).Int(s.MarginTop).Int(s.MarginBottom)
                    .Int(s.GraphType).Bool(s.ShowSelectedOnly).Bool(s.ShowSplitInfo));
    for (int n = 0; n < TChannelAxisSettings::AxisCount; ++n) {
        const TExtraAxis& a = s.Axes[size_t(n)];
        writer.Line(numbered(QLatin1StringView("Extra Axis "), n)
                        .Real(a.Maximum).Real(a.Minimum).Bool(a.OtherSide != 0).Real(a.Position)
                        .Bool(a.Symmetric != 0).Bool(a.AutoScale != 0).Bool(a.Visible != 0).Text(a.Title));
    }
    for (size_t i = 0; i < StandardLines.size(); ++i) {
        TValueLine line{QLatin1StringView(StandardLines[i].Name)};
        addChannel(line, s.Standard[i]);
        // Only "Velocity" carries these three values; readLine expects them right behind the
        // colours.
        if (i == 0)
            line.Bool(s.SpeedAxisAuto).Real(s.SpeedAxisMinimum).Real(s.SpeedAxisMaximum);
        writer.Line(line);
    }
    for (int n = 1; n <= TChannelAxisSettings::CANCount; ++n) {
        TValueLine line = numbered(QLatin1StringView("CAN Channel "), n);
        writer.Line(addChannel(line, s.CAN[size_t(n - 1)]));
    }
}

// Lines are applied to a copy that replaces the settings only when the whole section has
// converted. If a line occurs twice, the later one wins.
TChannelAxisReadResult ReadChannelAxisSection(const TConfigText& text, bool withSpeedAxis,
                                              TChannelAxisSettings& settings)
{
    TChannelAxisReadResult result;
    const qsizetype start = text.HeaderIndex(Section::ChannelAxis);
    if (start < 0)
        return result;
    // A section of a newer version is refused before any line is read, since its values could be
    // laid out differently.
    if (text.Version[ChannelAxisVersion] > WrittenVersion[ChannelAxisVersion]) {
        result.State = TChannelAxisReadResult::Status::TooNew;
        return result;
    }
    TChannelAxisSettings copy = settings;
    const qsizetype end = text.SectionEnd(start + 1);
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString& line = text.Lines[i];
        if (!readLine(line, text.Version[ChannelAxisVersion], withSpeedAxis, copy)) {
            result.State = TChannelAxisReadResult::Status::BadLine;
            result.LineNumber = int(i + 1);
            // The part in front of the values, so "Latacc - {1,0" is reported as "Latacc".
            result.LineTitle = line.section(QStringLiteral(" - {"), 0, 0);
            return result;
        }
    }
    settings = copy;
    result.State = TChannelAxisReadResult::Status::Read;
    return result;
}

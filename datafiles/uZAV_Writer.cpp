/*
 * Writes one run as a text file: a head made of section lines, then one line per sample, with
 * fields either separated by spaces or quoted and separated by commas. A set of ticked boxes picks
 * the columns; makePlan turns it into lists of headings, tokens and value sources, and
 * WriteTextRun uses these first for the head and then for the data lines. LineWriter carries state
 * from sample to sample, so Sample must run for an index before Append does. Numbers are formatted
 * digit by digit into a string buffer. The run takes over the new file's name only after the
 * commit has succeeded.
 */
#include "uZAV_Writer.h"

#include "platform/SafeSave.h"
#include "core/uSplitFiles.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"
#include "uZAV_Format.h"
#include "uZAV_Numbers.h"
#include "uZAV_Sections.h"

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace ZavWriterDetail {
namespace {
// Text of a double, never through the C locale.
char* put(char* first, char* last, double value, std::chars_format format, int precision)
{
    const auto result = std::to_chars(first, last, value, format, precision);
    // When the text does not fit, the single digit 0 stands in for it, so the caller gets a usable
    // end pointer either way.
    if (result.ec != std::errc()) {
        *first = '0';
        return first + 1;
    }
    return result.ptr;
}

// The fixed text of a value already rounded to \a precision significant digits (\a sci, from to_chars
// scientific), rounded again to \a decimals decimals, worked on the decimal digits instead of going through
// a double again. Nothing (nullptr) where that could differ from the double's own rounding: a tie at the
// cut, more digits than a double keeps, or a value too large for fixed notation.
char* fastFixed(const char* sci, const char* sciEnd, int precision, int decimals, char* out)
{
    // These limits also keep the arrays below in bounds. With at most 15 digits and the lowest
    // accepted exponent of -40, fraction receives at most 39 zeros and 15 digits, and padding
    // stops at 30 decimals.
    if (precision > 15 || decimals > 30)
        return nullptr;
    char digits[20];
    int count = 0;
    const char* p = sci;
    for (; p != sciEnd && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits[count++] = *p;
    // The fallback text of put has no 'e', so it ends here and the caller takes the slower path.
    if (p == sciEnd || count != precision)
        return nullptr;
    int exponent = 0;
    // std::from_chars accepts a minus but no plus, so "e+02" is read from behind the plus and
    // "e-02" from the minus on.
    if (std::from_chars(p + (p[1] == '+' ? 2 : 1), sciEnd, exponent).ec != std::errc())
        return nullptr;
    // Here the digits would not reach the decimal point: 1234 at precision 3 is 1.23e+03, which
    // needs four integer digits but has only three.
    if (exponent + 1 > precision || exponent < -40)
        return nullptr;
    // The whole number as integer digits and fraction digits.
    char whole[80];
    int wholeLength = 0;
    char fraction[80];
    int fractionLength = 0;
    // The exponent tells where the point falls: 1.2346e+01 splits into whole 12 and fraction 346.
    if (exponent >= 0) {
        wholeLength = exponent + 1;
        std::memcpy(whole, digits, size_t(wholeLength));
        fractionLength = precision - wholeLength;
        std::memcpy(fraction, digits + wholeLength, size_t(fractionLength));
    } else {
        // Below one, the zeros behind the point are written out first: 1.5e-03 gives whole 0 and
        // fraction 0015.
        whole[wholeLength++] = '0';
        for (int z = 0; z < -exponent - 1; ++z)
            fraction[fractionLength++] = '0';
        std::memcpy(fraction + fractionLength, digits, size_t(precision));
        fractionLength += precision;
    }
    // Rounding is needed only when there are more fraction digits than wanted. 12.346 cut to two
    // decimals looks at the 6 and becomes 12.35.
    if (fractionLength > decimals) {
        const char cut = fraction[decimals];
        bool restZero = true;
        for (int k = decimals + 1; k < fractionLength; ++k)
            restZero = restZero && fraction[k] == '0';
        // On a decimal tie the double itself may lie just above or below. 1.005 is stored slightly
        // below its decimal value, so two decimals give 1.00 and not 1.01; the caller leaves that
        // choice to std::to_chars.
        if (cut == '5' && restZero)
            return nullptr;
        fractionLength = decimals;
        if (cut >= '5') {
            // The carry runs left through the nines, so 12.996 becomes 13.00. With no decimals k
            // starts at -1 and the carry goes straight to the integer digits.
            int k = decimals - 1;
            for (; k >= 0 && fraction[k] == '9'; --k)
                fraction[k] = '0';
            if (k >= 0) {
                ++fraction[k];
            } else {
                int w = wholeLength - 1;
                for (; w >= 0 && whole[w] == '9'; --w)
                    whole[w] = '0';
                if (w >= 0) {
                    ++whole[w];
                } else {
                    // The integer digits were all nines and are now zeros, so a leading 1 is put
                    // in front: 99.97 with one decimal becomes 100.0.
                    std::memmove(whole + 1, whole, size_t(wholeLength));
                    whole[0] = '1';
                    ++wholeLength;
                }
            }
        }
    }
    while (fractionLength < decimals)
        fraction[fractionLength++] = '0';
    std::memcpy(out, whole, size_t(wholeLength));
    char* end = out + wholeLength;
    if (decimals > 0) {
        *end++ = '.';
        std::memcpy(end, fraction, size_t(decimals));
        end += decimals;
    }
    return end;
}

void replacePoint(char* first, char* last, char decimalPoint)
{
    if (decimalPoint == '.')
        return;
    for (char* p = first; p != last; ++p)
        if (*p == '.')
            *p = decimalPoint;
}
} // namespace

// Appends value padded with zeros to intDigits places before the point and decimals behind it. It
// rounds first to intDigits + decimals significant digits and then to the decimals: with 3 and 2,
// 12.3456 goes through 12.346 to 012.35. The sign is not counted in the width, and a longer number
// widens its field instead of being cut.
void AppendFixed(std::string& out, int intDigits, int decimals, double value, bool isSigned, char decimalPoint)
{
    // NaN is written as zero here, unlike in AppendExponential, which writes NAN.
    if (std::isnan(value))
        value = 0.0;
    // Negative zero does not compare below zero, so a signed column shows it with a plus.
    const bool negative = value < 0.0;
    const double magnitude = std::fabs(value);
    // The upper limit of 17 is the number of significant digits that identifies a double; the
    // lower limit keeps the precision - 1 passed to put from going negative.
    const int precision = std::clamp(intDigits + decimals, 1, 17);
    decimals = std::clamp(decimals, 0, 20);
    char text[400];
    char* end = text;
    if (std::isinf(magnitude)) {
        std::memcpy(text, "INF", 3);
        end = text + 3;
    } else {
        char scratch[64];
        char* s = put(scratch, scratch + sizeof scratch, magnitude, std::chars_format::scientific, precision - 1);
        end = fastFixed(scratch, s, precision, decimals, text);
        if (end == nullptr) {
            double rounded = 0.0;
            (void)std::from_chars(scratch, s, rounded);
            // A number with more integer digits than the precision is written in scientific form:
            // with 3 and 2, 123456 becomes 1.2346E+05. Zero is tested first because log10 has no
            // finite result for it.
            if (rounded != 0.0 && std::floor(std::log10(rounded)) + 1 > precision) {
                end = put(text, text + sizeof text, magnitude, std::chars_format::scientific, precision - 1);
                for (char* p = text; p != end; ++p)
                    if (*p == 'e')
                        *p = 'E';
            } else {
                // The value already rounded is formatted, not the magnitude, so this path rounds
                // in the same two steps as fastFixed.
                end = put(text, text + sizeof text, rounded, std::chars_format::fixed, decimals);
            }
        }
    }
    const int length = int(end - text);
    // The point takes one place, but only when there are decimals. With 3 and 2 the width is 6, so
    // 5.5 is padded to 005.50.
    const int width = decimals == 0 ? intDigits + decimals : intDigits + decimals + 1;
    if (isSigned) {
        out.push_back(negative ? '-' : '+');
    } else if (negative) {
        // An unsigned column with a negative value keeps its sign in front of the padding, so it reads back.
        for (const char* p = text; p != end; ++p)
            if (*p >= '1' && *p <= '9') {
                // The minus is written only if a digit other than zero is left, so -0.001 with two
                // decimals does not turn into a negative zero.
                out.push_back('-');
                break;
            }
    }
    if (length < width)
        out.append(size_t(width - length), '0');
    // An offset is kept, not a pointer, because append may move the buffer. Starting there also
    // leaves the text of earlier fields untouched.
    const size_t at = out.size();
    out.append(text, size_t(length));
    replacePoint(out.data() + at, out.data() + out.size(), decimalPoint);
}

// Appends value with its sign, five decimals and a capital E, so 1234.5 becomes +1.23450E+03.
// std::to_chars supplies the minus itself, which is why only the plus is added by hand.
void AppendExponential(std::string& out, double value, char decimalPoint)
{
    if (std::isnan(value)) {
        out.append("NAN");
        return;
    }
    // This assignment turns negative zero into positive zero. Without it the plus below would be
    // followed by the minus from std::to_chars.
    if (value == 0.0)
        value = 0.0;
    if (value >= 0.0)
        out.push_back('+');
    if (std::isinf(value)) {
        out.append(value > 0 ? "INF" : "-INF");
        return;
    }
    char text[64];
    char* end = put(text, text + sizeof text, value, std::chars_format::scientific, 5);
    for (char* p = text; p != end; ++p)
        if (*p == 'e')
            *p = 'E';
    replacePoint(text, end, decimalPoint);
    out.append(text, size_t(end - text));
}
} // namespace ZavWriterDetail

// ---------------------------------------------------------------------------------------------------------
// Boxes

int TSaveChannels::IndexOf(const char* checkBox)
{
    // The names are C strings, so their text is compared and not their addresses. The index found
    // is also the index into Standard, and -1 means that no column has this box.
    const auto& columns = ZavFormat::StandardColumns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].CheckBox, checkBox) == 0)
            return int(i);
    return -1;
}

// A name without a column yields a shared dummy that is set to false again on each such call.
// Assigning to it is therefore harmless and ticks nothing, so a misspelt box name goes unnoticed.
bool& TSaveChannels::operator[](const char* checkBox)
{
    static bool unknown = false;
    const int index = IndexOf(checkBox);
    return index >= 0 ? Standard[size_t(index)] : (unknown = false);
}

bool TSaveChannels::Ticked(const char* checkBox) const
{
    const int index = IndexOf(checkBox);
    return index >= 0 && Standard[size_t(index)];
}

namespace {
// An id without a channel counts as having no data.
bool hasData(const TGlobalVariables& globals, int id, int slot)
{
    const TChannelBase* channel = globals.ChannelById(id);
    return channel != nullptr && channel->HasData(slot);
}

// The measured and pre-filter boxes that follow their channel's data.
constexpr std::pair<const char*, int> PresenceBoxes[] = {
    {"Sats_CheckBox", 0},          {"Time_CheckBox", 1},           {"Lat_CheckBox", 2},
    {"Long_CheckBox", 3},          {"Vel_CheckBox", 4},            {"Head_CheckBox", 5},
    {"Height_CheckBox", 6},        {"ZVel_CheckBox", 7},           {"Yaw_CheckBox", 18},
    {"Yaw2_CheckBox", 21},         {"LataccYaw_CheckBox", 19},     {"LataccYaw2_CheckBox", 22},
    {"Event1_CheckBox", 28},       {"GPSLongacc_CheckBox", 8},     {"GPSLatacc_CheckBox", 9},
    {"GlonassSats_CheckBox", 16},  {"GPSSats_CheckBox", 17},       {"_latitude_CheckBox", 117},
    {"_longitude_CheckBox", 118},  {"_height_CheckBox", 119},      {"_speed_CheckBox", 120},
    {"_vertical_speed_CheckBox", 121}, {"_heading_CheckBox", 122}, {"_pitch_CheckBox", 123},
    {"_roll_CheckBox", 124},       {"_yaw_CheckBox", 125},         {"IMUKalmanFilterStatus_CheckBox", 25}};

// Ticks the modules up to the run's channel count, limited to the size of the array, and clears
// the ones beyond it.
void tickModules(const TGlobalVariables& globals, TSaveChannels& channels)
{
    const int count = std::min<int>(globals.FileData.CANChannelCount, CANChannelCount);
    for (int n = 1; n <= CANChannelCount; ++n)
        channels.Modules[size_t(n - 1)] = n <= count;
}
} // namespace

// Looks at two slots: the boxes in PresenceBoxes follow the data of referenceSlot, while velocity
// quality, slip and the video columns follow the slot being saved.
TSaveChannels TicksForSave(const TGlobalVariables& globals, int slot, int referenceSlot)
{
    TSaveChannels channels;
    for (const auto& [box, id] : PresenceBoxes)
        channels[box] = hasData(globals, id, referenceSlot);
    channels["VelQuality_CheckBox"] = hasData(globals, 24, slot);
    // Ticked by the data, not by the logger kind: a slip logger's file without the column would get one of
    // zeros, and a slip angle made after the load (body-angle channels) would be left out.
    channels["Slip_CheckBox"] = hasData(globals, 110, slot);
    // Data in either video channel ticks both columns, so they are written as a pair.
    const bool video = hasData(globals, 115, slot) || hasData(globals, 116, slot);
    channels["aviFileIndex_CheckBox"] = video;
    channels["aviSyncTime_CheckBox"] = video;
    tickModules(globals, channels);
    return channels;
}

// Here one slot decides everything. Unlike TicksForSave, it leaves the event column off even when
// there is data for it, and does not tick the video columns.
TSaveChannels TicksForSaveAs(const TGlobalVariables& globals, int slot)
{
    TSaveChannels channels;
    for (const auto& [box, id] : PresenceBoxes)
        channels[box] = hasData(globals, id, slot);
    channels["Event1_CheckBox"] = false;
    channels["VelQuality_CheckBox"] = hasData(globals, 24, slot);
    channels["Slip_CheckBox"] = hasData(globals, 110, slot);
    tickModules(globals, channels);
    return channels;
}

// Only adds ticks: boxes outside this list keep the state they came with. The listed columns are
// written even where the run has no data for them.
void TickTrackVision(TSaveChannels& channels)
{
    for (const char* box : {"Sats_CheckBox", "Time_CheckBox", "Lat_CheckBox", "Long_CheckBox", "Vel_CheckBox",
                            "Head_CheckBox", "Height_CheckBox", "Yaw_CheckBox", "XY_CheckBox", "IncTime_CheckBox",
                            "LongG_CheckBox", "LatG_CheckBox", "Slip_CheckBox", "Event1_CheckBox"})
        channels[box] = true;
}

// ---------------------------------------------------------------------------------------------------------
// Comments

QStringList RenewComments(const QStringList& comments, const QString& stamp, const QString& trackOffsetLine)
{
    // Old stamp and track offset lines are dropped and fresh ones go to the end, so repeated saves
    // do not pile them up. The new lines contain the same texts that are searched for here, and a
    // change to one needs the same change to the other.
    QStringList lines;
    bool hadStamp = false;
    for (const QString& line : comments) {
        const QString lower = line.toLower();
        if (lower.contains(QLatin1String("security code : "))) {
            hadStamp = true;
            continue;
        }
        if (lower.contains(QLatin1String("track offset (")))
            continue;
        lines << line;
    }
    // A stamp is written only if there was one before; several old ones shrink to one. The track
    // offset line is added in either case.
    if (hadStamp)
        lines << QStringLiteral("Security Code : ") + stamp;
    lines << trackOffsetLine;
    return lines;
}

// Makes the run carry the name of the file just written. Files ending in csv or cir leave the name
// alone, and for slot 1 the name is also given to slot 0 and stored as the last file name.
void RenameSavedRun(TGlobalVariables& globals, int slot, const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("cir"))
        return;
    globals.FileData.SetFileName(slot, info.fileName());
    globals.FileData.SetFilePath(slot, info.absoluteFilePath());
    if (slot == 1) {
        globals.FileData.SetFileName(0, info.fileName());
        globals.FileData.SetFilePath(0, info.absoluteFilePath());
        globals.FileData.SetLastFileName(info.absoluteFilePath());
    }
}

// ---------------------------------------------------------------------------------------------------------
// The writer

namespace {
// Kinds of value that need more than a plain channel read; LineWriter::Value has a case for each.
enum class Special { None, Sats, AbsHead, GpsDist, XPos, YPos, AviTime, Slip, Height };

// One value of a data line.
struct ValueSource {
    // May be null for the plain kind, which then writes 0.
    const TChannelBase* Channel = nullptr;
    Special Kind = Special::None;
    ZavFormat::FieldKind Format = ZavFormat::FieldKind::Fixed;
    int IntDigits = 0;
    int Decimals = 0;
    bool Signed = false;
};

bool isBox(const ZavFormat::TColumnFormat& column, const char* box)
{
    return std::strcmp(column.CheckBox, box) == 0;
}

// Where the values of a standard column come from.
int valueChannel(const ZavFormat::TColumnFormat& column)
{
    // These boxes read the channel id given here in place of the ChannelId of their column.
    constexpr std::pair<const char*, int> Sources[] = {
        {"Yaw2_CheckBox", 21},  // yaw rate 2
        {"LataccYaw2_CheckBox", 22}, // lateral accel of yaw sensor 2
        {"Dist_CheckBox", 106}, {"IncTime_CheckBox", 107}};
    for (const auto& [box, id] : Sources)
        if (isBox(column, box))
            return id;
    return column.ChannelId;
}

// The XY box is missing here because it stands for two values; makePlan sets XPos and YPos itself.
Special specialOf(const ZavFormat::TColumnFormat& column)
{
    constexpr std::pair<const char*, Special> Specials[] = {
        {"Sats_CheckBox", Special::Sats},       {"Height_CheckBox", Special::Height},
        {"Slip_CheckBox", Special::Slip},       {"AbsHead_CheckBox", Special::AbsHead},
        {"GPSDist_CheckBox", Special::GpsDist}, {"aviSyncTime_CheckBox", Special::AviTime}};
    for (const auto& [box, kind] : Specials)
        if (isBox(column, box))
            return kind;
    return Special::None;
}

// Header, Tokens and Values run in the same order and must stay in step, or headings and data
// would no longer match. Units is shorter: it has entries only for slip and the module channels.
struct Plan {
    QStringList Header;
    QStringList Units;
    QStringList Tokens;
    std::vector<ValueSource> Values;
};

// Fills in the user's units. The replacement is case sensitive, so %D and %d remain two different
// forms of the distance word.
QString headerName(QString name, const TUnitsOfMeasurement& units)
{
    name.replace(QLatin1String("%v"), ZavFormat::VelocityWord(units.VelocityUnit));
    name.replace(QLatin1String("%D"), ZavFormat::DistanceWord(units.DistanceUnit, true));
    name.replace(QLatin1String("%d"), ZavFormat::DistanceWord(units.DistanceUnit, false));
    return name;
}

// Builds the columns in the order of the standard table, followed by the modules. The result
// depends on the ticks, the logger's model and revision, and the display units.
Plan makePlan(const TGlobalVariables& globals, const TSaveChannels& channels)
{
    Plan plan;
    const auto& columns = ZavFormat::StandardColumns();
    const int revision = globals.ZAVOType.GPSRevision;
    const bool thirdGeneration = globals.ZAVOType.Model == 1;
    // Decides whether the event column keeps its heading and format from the table or is headed
    // and sized as clock counts further down.
    const bool eventSeconds = thirdGeneration || revision == '\'' || revision == '0' || revision == '>' ||
                              revision == ':' || revision == ')';
    for (int i = 0; i < int(columns.size()); ++i) {
        if (!channels.Standard[size_t(i)])
            continue;
        const ZavFormat::TColumnFormat& column = columns[size_t(i)];
        ValueSource source;
        source.Channel = globals.ChannelById(valueChannel(column));
        source.Kind = specialOf(column);
        source.Format = column.Kind;
        source.IntDigits = column.IntDigits;
        source.Decimals = column.Decimals;
        source.Signed = column.Signed;
        QString name = headerName(QString::fromLatin1(column.HeaderName), globals.UnitsOfMeasurement);
        // The logger model sets the decimals of positions here, overriding the table.
        if (isBox(column, "Lat_CheckBox") || isBox(column, "Long_CheckBox") || isBox(column, "_latitude_CheckBox") ||
            isBox(column, "_longitude_CheckBox"))
            source.Decimals = thirdGeneration ? 6 : 5;
        if (isBox(column, "Event1_CheckBox") && !eventSeconds) {
            name = QStringLiteral("trigger event time in clock counts");
            source.IntDigits = 5;
            source.Decimals = 0;
        }
        // One box gives two columns. Its heading holds both names separated by '|', and the
        // continue skips the common code below, which would add a third entry.
        if (isBox(column, "XY_CheckBox")) {
            const QStringList names = name.split(QLatin1Char('|'));
            plan.Header << names;
            plan.Tokens << QStringLiteral("xpos") << QStringLiteral("ypos");
            source.Kind = Special::XPos;
            plan.Values.push_back(source);
            source.Kind = Special::YPos;
            plan.Values.push_back(source);
            continue;
        }
        // Standard columns come before the modules, so the slip unit is the first line in the
        // units section.
        if (isBox(column, "Slip_CheckBox"))
            plan.Units << Translations::tr("IDS_DEGREES");
        plan.Header << name;
        plan.Tokens << QString::fromLatin1(column.Token);
        plan.Values.push_back(source);
    }
    // Module channels count from 1 but their ticks from 0. The channel name serves as both heading
    // and token.
    const int modules = std::min<int>(globals.FileData.CANChannelCount, CANChannelCount);
    for (int n = 1; n <= modules; ++n) {
        if (!channels.Modules[size_t(n - 1)])
            continue;
        const TCANChannelData* channel = globals.CANChannel(n);
        ValueSource source;
        source.Channel = channel;
        source.Format = ZavFormat::FieldKind::Exponential;
        plan.Header << channel->Name;
        plan.Tokens << channel->Name;
        plan.Units << channel->Units;
        plan.Values.push_back(source);
    }
    return plan;
}

// The derived columns, each computed from the samples written so far.
struct DerivedState {
    // Sum of the heading steps. It is not wrapped, so it can pass 360 or fall below 0 when the
    // vehicle keeps turning.
    double AbsHead = 0.0;
    // Set at the first sample with a position. That sample then stays the origin for the distance
    // and the x and y columns.
    bool HaveStart = false;
    double StartLat = 0.0, StartLong = 0.0;
};

// Works out the fields of one sample at a time. Value depends on what the last call of Sample
// stored, so samples must be passed in ascending order. The globals are held by reference and must
// outlive the writer.
class LineWriter {
public:
    LineWriter(const TGlobalVariables& globals, int slot, bool trackVision, char decimalPoint)
        : m_globals(globals), m_slot(slot), m_trackVision(trackVision), m_point(decimalPoint),
          m_feet(globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet)
    {
        const TStandardChannel& s = globals.StandardChannel;
        m_lat = &s.Latitude;
        m_long = &s.Longitude;
        m_heading = &s.Heading;
    }

    void Sample(qint64 i, bool firstWritten)
    {
        const double lat = m_lat->ValueAsDouble(m_slot, i);
        const double lon = m_long->ValueAsDouble(m_slot, i);
        // A latitude or longitude of exactly zero counts as no position. Such a sample cannot
        // become the origin, and its derived distances are written as 0.
        m_positioned = lat != 0.0 && lon != 0.0;
        if (m_positioned && !m_state.HaveStart) {
            m_state.HaveStart = true;
            m_state.StartLat = lat;
            m_state.StartLong = lon;
        }
        m_lat_i = lat;
        m_long_i = lon;
        if (i == 0 || firstWritten) {
            m_state.AbsHead = 0.0;
        }
        // The step is taken the short way round: from 359 to 2 degrees the difference of -357
        // becomes +3. When the range starts after sample 0, its first line already contains the
        // step from the sample before it.
        if (i > 0) {
            double step = m_heading->ValueAsDouble(m_slot, i) - m_heading->ValueAsDouble(m_slot, i - 1);
            if (step > 180.0)
                step -= 360.0;
            else if (step < -180.0)
                step += 360.0;
            m_state.AbsHead += step;
        }
    }

    double Value(const ValueSource& source, qint64 i) const
    {
        switch (source.Kind) {
        case Special::None:
            return source.Channel != nullptr ? source.Channel->ValueAsDouble(m_slot, i) : 0.0;
        // The flags are packed above the satellite count. With a count below 32 and flags of 0 or
        // 1 they do not overlap: 9 satellites with only DGPS set give 137.
        case Special::Sats: {
            const TStandardChannel& s = m_globals.StandardChannel;
            return s.Sats.GetValue(m_slot, i) + 32.0 * s.StatusBit5.GetValue(m_slot, i) +
                   64.0 * s.BrakeTrigger.GetValue(m_slot, i) + 128.0 * s.DGPS.GetValue(m_slot, i) +
                   256.0 * s.VoiceMemo.GetValue(m_slot, i);
        }
        case Special::Height:
            return DistanceToMetres(source.Channel->ValueAsDouble(m_slot, i));
        // Values above 32767 are read as negative 16-bit numbers, so 65526 becomes -10.
        case Special::Slip: {
            const double v = source.Channel->ValueAsDouble(m_slot, i);
            return v > 32767.0 ? v - 65536.0 : v;
        }
        case Special::AbsHead:
            return m_state.AbsHead;
        // The direct distance from the origin to this sample, not the length of the path driven.
        case Special::GpsDist:
            return m_positioned ? feet(ZavFormat::GreatCircleDistance(m_state.StartLat, m_state.StartLong, m_lat_i,
                                                                      m_long_i))
                                : 0.0;
        // Measured along the sample's own latitude, so only the longitude differs. The sign is
        // turned at the end: a longitude above the origin's gives a negative x.
        case Special::XPos: {
            if (!m_positioned)
                return 0.0;
            double d = ZavFormat::GreatCircleDistance(m_lat_i, m_state.StartLong, m_lat_i, m_long_i);
            if (m_state.StartLong > m_long_i)
                d = -d;
            return -feet(d);
        }
        // Measured along the sample's own longitude. A latitude above the origin's gives a
        // negative y, or a positive one with m_trackVision, which turns the sign once more.
        case Special::YPos: {
            if (!m_positioned)
                return 0.0;
            double d = ZavFormat::GreatCircleDistance(m_state.StartLat, m_long_i, m_lat_i, m_long_i);
            if (m_state.StartLat > m_lat_i)
                d = -d;
            if (m_trackVision)
                d = -d;
            return -feet(d);
        }
        case Special::AviTime:
            return double(ZavNumbers::TruncateToInteger(source.Channel->ValueAsDouble(m_slot, i) * 1000.0));
        }
        return 0.0;
    }

    void Append(std::string& out, const ValueSource& source, qint64 i, bool quoted) const
    {
        if (quoted)
            out.push_back('"');
        const double value = Value(source, i);
        if (source.Format == ZavFormat::FieldKind::Exponential) {
            ZavWriterDetail::AppendExponential(out, value, m_point);
        } else {
            // The offset marks where this field begins, since out already holds the earlier ones.
            const size_t at = out.size();
            ZavWriterDetail::AppendFixed(out, source.IntDigits, source.Decimals, value, source.Signed, m_point);
            // Only a plus that begins the field becomes a zero; inside quotes it stays.
            if (source.Kind == Special::AviTime && !quoted && out[at] == '+')
                out[at] = '0';
        }
        if (quoted)
            out.push_back('"');
    }

private:
    double feet(double metres) const { return m_feet ? metres / 0.3048 : metres; }

    const TGlobalVariables& m_globals;
    int m_slot;
    bool m_trackVision;
    char m_point;
    bool m_feet;
    const TChannelBase* m_lat;
    const TChannelBase* m_long;
    const TChannelBase* m_heading;
    DerivedState m_state;
    bool m_positioned = false;
    double m_lat_i = 0.0, m_long_i = 0.0;
};

// A semicolon separates the two offsets because the decimal point may be a comma.
QString trackOffsetLine(const TGlobalVariables& globals, int slot, QChar point)
{
    const auto offset = [point](double value) {
        return ZavNumbers::FixedText(value, 17, 2, char(point.toLatin1()));
    };
    return QStringLiteral("Track Offset (") + DistanceUnitName() + QStringLiteral("):") +
           offset(globals.FileData.GetTrackOffsetX(slot)) + QLatin1Char(';') +
           offset(globals.FileData.GetTrackOffsetY(slot));
}

} // namespace

// Writes the head, then the samples, and commits at the end. Returning early leaves the run's name
// and path as they were; the outcome tells whether the file was written or cancelled, or holds a
// message.
TWriteOutcome WriteTextRun(TGlobalVariables& globals, const QString& path, const TSaveChannels& channels,
                           const TWriteSettings& settings)
{
    TWriteOutcome outcome;
    const int slot = settings.Slot;
    const qint64 count = globals.FileData.GetSampleCount(slot);
    qint64 first = settings.First;
    qint64 last = settings.Last;
    // A negative bound means the whole run, and TrackVision ignores the range altogether. An empty
    // run makes last -1, so the loop is skipped and only the head is written.
    if (first < 0 || last < 0 || settings.TrackVision) {
        first = 0;
        last = count - 1;
    }
    last = std::min(last, count - 1);
    const bool csv = settings.TrackVision || QFileInfo(path).suffix().toLower() == QLatin1String("csv");
    const char separator = csv ? ',' : ' ';
    // Characters other than a comma become a point. A decimal comma does not clash with the comma
    // separator because fields in that form are quoted.
    const char point = settings.DecimalPoint.toLatin1() == ',' ? ',' : '.';
    const QDateTime created = settings.Created.isValid() ? settings.Created : QDateTime::currentDateTime();

    TSafeSave save(path);
    if (!save.Open()) {
        outcome.Message = save.CantCreateMessage();
        return outcome;
    }
    const Plan plan = makePlan(globals, channels);
    QStringList comments = settings.Comments;
    if (comments.isEmpty())
        comments = MakeDefaultComments(globals.FileData.GetLogRate(slot), globals.FileData.GetTrackOffsetX(slot),
                                       globals.FileData.GetTrackOffsetY(slot), DistanceUnitName(),
                                       globals.VersionInfo.ProgramVersion, QLatin1Char(point));
    // The renewed list goes into the outcome as well as into the file; the settings are not
    // changed.
    outcome.Comments = RenewComments(
        comments,
        ZavFormat::SecurityCode(created, globals.Constants.CRCPolynomial, globals.Constants.StampConstant),
        trackOffsetLine(globals, slot, QLatin1Char(point)));

    // The empty strings become the blank lines that close the sections. TZAV_HeaderReader relies
    // on the one after the column names and does not count it as a column.
    QStringList head{ZavFormat::CreatedLine(created), QString(), QStringLiteral("[header]")};
    head << plan.Header << QString() << QStringLiteral("[channel units]") << plan.Units << QString();
    if (channels.Ticked("aviFileIndex_CheckBox")) {
        QString video;
        globals.FileData.GetVideoFileName(slot, video);
        head << QStringLiteral("[avi]") << video << QString();
    }
    head << QStringLiteral("[comments]") << outcome.Comments << QString() << QStringLiteral("[column names]");
    QString tokens;
    for (const QString& token : plan.Tokens)
        tokens += token + QLatin1Char(separator);
    // The token line ends with a separator, just as the data lines do. "[data]" must come last,
    // since the samples start right behind its line end.
    head << tokens << QStringLiteral("[data]");
    save.Write(SplitFiles::ToWindows1252(head.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));

    LineWriter writer(globals, slot, settings.TrackVision, point);
    std::string buffer;
    buffer.reserve(1 << 20);
    const qint64 total = std::max<qint64>(0, last - first + 1);
    for (qint64 i = first; i <= last; ++i) {
        // Asked before each sample, with a position counted from the start of the range so that
        // progress begins at 0. Cancelling drops the save without a commit.
        if (WriteCancelledAt(i - first, total, settings.Cancelled, settings.Progress)) {
            save.Cancel();
            outcome.Status = TWriteStatus::Cancelled;
            return outcome;
        }
        // Must come before the fields are appended, because the derived columns read the position
        // and heading sum stored here.
        writer.Sample(i, i == first);
        for (const ValueSource& source : plan.Values) {
            writer.Append(buffer, source, i, csv);
            buffer.push_back(separator);
        }
        buffer.append("\r\n");
        // Lines are collected and written in blocks of about 1 MB. The margin of 4096 bytes lets a
        // normal line fit into the reserved space without the buffer growing.
        if (buffer.size() >= (1 << 20) - 4096) {
            if (!save.Write(QByteArrayView(buffer.data(), qsizetype(buffer.size()))))
                break;
            buffer.clear();
        }
        ++outcome.LinesWritten;
    }
    // Writes the lines left over since the last full block.
    save.Write(QByteArrayView(buffer.data(), qsizetype(buffer.size())));
    if (settings.Progress)
        settings.Progress(total, total);
    if (!save.Commit()) {
        outcome.Message = save.SaveFailedMessage();
        return outcome;
    }
    outcome.Status = TWriteStatus::Written;
    // Done only after the commit, so a failed save does not leave the run named after a file that
    // was not written.
    RenameSavedRun(globals, slot, path);
    return outcome;
}

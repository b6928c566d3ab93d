/*
 * Turns live samples into the text of a log file: a header that names the columns, then data lines
 * with the matching fields. Header and DataLine walk the same masks from bit 0 upwards, presence
 * bits first and extra channels after them, so both must skip the same bits or values land under
 * the wrong names. Header also returns NamedBits, which the caller passes back in TLineContext so
 * that DataLine knows which optional columns exist. CurrentSample and PreviousSample bring the two
 * sources into one TLineSample, so a single writer serves both. No state is kept between calls.
 */
#include "uPCLogFormat.h"

#include "core/uUnitConversion.h"
#include "datafiles/uZAV_Format.h"
#include "datafiles/uZAV_Sections.h"
#include "datafiles/uZAV_Writer.h"
#include "platform/RegionalSettings.h"

#include <bit>
#include <cmath>

namespace PCLogFormat {

namespace
{
struct TNames {
    // Two velocity entries end in a blank because headerColumns appends the unit word to them.
    const char* Header;
    // The trailing blank separates the tokens, which Header joins without adding anything between
    // them.
    const char* Short;
};
// The index is the presence-mask bit, so the order is fixed by the stream and no entry may be
// moved.
constexpr std::array<TNames, 32> ChannelNames{{
    {"satellites", "sats "},
    {"time", "time "},
    {"latitude", "lat "},
    {"longitude", "long "},
    {"velocity ", "velocity "},
    {"heading", "heading "},
    {"height", "height "},
    {"Vertical velocity ", "vert-vel "},
    {"Long accel g", "Longacc "},
    {"Lat accel g", "Latacc "},
    {"Brake Distance m", "Brake_Distance "},
    {"Distance m", "Distance "},
    {"ADC41-1", "ADC41-1 "},
    {"ADC41-2", "ADC41-2 "},
    {"ADC41-3", "ADC41-3 "},
    {"ADC41-4", "ADC41-4 "},
    {"Glonass_Sats", "Glonass_Sats "},
    {"GPS_Sats", "GPS_Sats "},
    {"Yaw Rate", "Yaw_Rate "},
    {"Latacc", "Latacc "},
    {"Reserved", "Reserved "},
    {"Spare 1", "Spare_1 "},
    {"Spare 2", "Spare_2 "},
    {"Solution Type", "Solution_Type "},
    {"Velocity Quality", "Velocity_Quality "},
    {"Internal Temperature", "Int_Temperature "},
    {"CF_BufferSize", "CF_BufferSize "},
    {"RamAddress", "RamAddress "},
    {"Event 1 time", "event-1 "},
    {"Event 2 time", "event-2 "},
    {"Battery 1 voltage", "batt1 "},
    {"Battery 2 voltage", "batt2 "},
}};

// Bits whose header name comes from the logger's channel descriptors.
constexpr std::uint32_t DescriptorBits = 0xFu << 12 | 1u << 18 | 1u << 19;
// This bit may be set in the mask but gets neither a header column nor a data field; headerColumns
// and writeField must both leave it out.
constexpr int RamAddressBit = 27;

bool inSet(int code, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), code) != set.end();
}

// Loggers whose positions carry six decimals of a minute.
bool finePositions(const TLineContext& c)
{
    return c.Model == 1 || inSet(c.UnitType, {39, 41, 48, 58, 62});
}

// Expects 0 to 99; a larger value would give a character beyond '9' instead of a third digit.
void appendTwoDigits(std::string& text, long long value)
{
    text += char('0' + value / 10);
    text += char('0' + value % 10);
}

// "hhmmss.cc": the time of day rounded to the hundredth before it is split.
void appendTime(std::string& text, double secondsOfDay, char point)
{
    // Rounding a NaN or an infinity has no defined result, and a negative time would give
    // characters below '0', so all of these are written as midnight.
    if (!std::isfinite(secondsOfDay) || secondsOfDay < 0)
        secondsOfDay = 0;
    // The remainder keeps the hour at two digits: 86399.996 s rounds to 8640000 hundredths, a full
    // day, and becomes 000000.00. An ordinary time such as 45296.789 s gives 4529679 hundredths,
    // hence 123456.79.
    const long long hundredths = std::llround(secondsOfDay * 100.0) % (24LL * 360000);
    const long long seconds = hundredths / 100;
    appendTwoDigits(text, seconds / 3600);
    appendTwoDigits(text, seconds / 60 % 60);
    appendTwoDigits(text, seconds % 60);
    text += point;
    appendTwoDigits(text, hundredths % 100);
}

// Fields appended to one byte string: a line at 100 Hz is built without a string per field.
class TLineBuilder
{
public:
    explicit TLineBuilder(QChar point) : m_point(char(point.unicode())) { m_text.reserve(320); }
    void fixed(int i, int d, double v, bool isSigned = false)
    {
        ZavWriterDetail::AppendFixed(m_text, i, d, v, isSigned, m_point);
        m_text += ' ';
    }
    void exponential(double v)
    {
        ZavWriterDetail::AppendExponential(m_text, std::isnan(v) ? 0.0 : v, m_point); // no "NAN" in a log
        m_text += ' ';
    }
    void time(double secondsOfDay)
    {
        appendTime(m_text, secondsOfDay, m_point);
        m_text += ' ';
    }
    QByteArray take()
    {
        m_text += "\r\n";
        return QByteArray(m_text.data(), qsizetype(m_text.size()));
    }

private:
    std::string m_text;
    char m_point;
};

// Appends one field or none for a mask bit. Whatever is skipped here must be skipped in
// headerColumns too, and a column without a live value still gets a zero so that later fields keep
// their places.
void writeField(TLineBuilder& b, int bit, const TLineSample& s, const TLineContext& c, bool voiceTag)
{
    switch (bit) {
    case 0:
        // The flags are added to the satellite count as separate powers of two, which works while
        // the count stays below 32: 9 satellites with the trigger set give 73, and a voice tag on
        // the same line makes it 329. A previous sample never carries the tag, as the tag starts
        // at the current one.
        b.fixed(3, 0, s.Satellites + (s.StatusBit5 ? 32 : 0) + (s.Trigger ? 64 : 0) + (s.StatusBit7 ? 128 : 0) +
                          (voiceTag && !s.Previous ? 256 : 0));
        break;
    case 1: b.time(s.Time); break;
    case 2: b.fixed(5, finePositions(c) ? 6 : 5, s.Latitude, true); break;
    case 3: b.fixed(5, finePositions(c) ? 6 : 5, s.Longitude, true); break;
    case 4: b.fixed(3, 3, s.Speed); break;
    case 5: b.fixed(3, 2, s.Heading); break;
    // The factor turns feet into metres, so a height of 100 ft is written as 30.48 whatever unit
    // is selected.
    case 6: b.fixed(5, 2, c.HeightInFeet ? s.Height * 0.3048 : s.Height, true); break;
    // The factor 3.6 takes metres per second to km/h, the unit KmhToSpeed starts from; the result
    // is in the unit that the column's header name states.
    case 7: b.fixed(3, 3, KmhToSpeed(s.VerticalVelocity * 3.6, quint8(c.VelocityUnit)), true); break;
    case 8: b.fixed(2, 2, s.LongAccel, true); break;
    case 9: b.fixed(2, 2, s.LatAccel, true); break;
    case 10: b.fixed(12, 2, 0); break;
    case 11: b.fixed(12, 2, s.Distance); break;
    case 12: case 13: case 14: case 15:
        // The stream's 32 bits are reinterpreted as a float, not converted: 0x3F800000 becomes
        // 1.0. Without a descriptor the header has no column for this bit, so writing the field
        // would shift the rest of the line.
        if (c.NamedBits & (1u << bit))
            b.exponential(std::bit_cast<float>(s.AnalogueRaw[std::size_t(bit - 12)]));
        break;
    case 16: b.fixed(3, 0, s.GlonassSats); break;
    case 17: b.fixed(3, 0, s.GPSSats); break;
    case 18:
        if (c.NamedBits & (1u << bit))
            b.fixed(3, 1, s.YawRate, true);
        break;
    case 19:
        if (c.NamedBits & (1u << bit))
            b.fixed(1, 3, s.YawLatAcc, true);
        break;
    case 20: b.fixed(4, 0, 0); break;
    case 21: b.exponential(s.Spare1); break;
    case 22:
        if (s.Previous && c.Model == 1)
            b.fixed(1, 0, s.Spare2);
        else
            b.exponential(s.YawRate);
        break;
    case 23: b.fixed(3, 0, 0); break;
    case 24: b.fixed(3, 3, s.VelocityQuality); break;
    case 25: b.fixed(3, 3, 0); break;
    case 26: b.fixed(3, 2, s.MemoryAddress); break;
    case RamAddressBit: break;
    case 28:
        if (c.Model == 1 || c.Model == 8 || inSet(c.UnitType, {36, 39, 41, 48, 58, 62}))
            b.fixed(1, 5, s.Event1Time);
        else
            b.fixed(5, 0, s.Event1Time);
        break;
    // Bits 29 to 31 end up here: they have a header column but no value in the sample.
    default: b.fixed(3, 3, 0); break;
    }
}

struct THeaderColumn {
    QString Name;  ///< its [header] line
    QString Token; ///< its part of the column-name line
    QString Units;
};

// The [channel units] lines. A loader gives them, in order, to the columns whose header names it does not
// know as the logger's standard channels (its module channels): each of those gets its line, empty when it
// has no unit, so that no unit lands on another channel.
QStringList unitsLines(const QList<THeaderColumn>& columns)
{
    // The names are run through the reader that parses such headers, so which columns count as
    // module channels is decided by the same rules as on loading and not by a second list here.
    TSectionResult names;
    const TSectionContext context;
    TZAV_HeaderReader reader(names, context);
    for (const THeaderColumn& column : columns)
        reader.Line(column.Name, column.Name.toLower());
    (void)reader.Finish();
    QStringList lines;
    for (int m = 0; m < std::min(names.ModuleCount, ModuleColumnCount); ++m) {
        const int column = names.Vars.ModuleCol[std::size_t(m)];
        // A column number outside the list still produces an empty line, which keeps the following
        // units in step with their channels.
        lines << (column >= 0 && column < columns.size() ? columns[column].Units : QString());
    }
    return lines;
}

// An empty result means that the model has no line of its own, and Header then leaves the line out
// instead of writing a blank one.
QString loggerLine(const THeaderInput& in)
{
    const QString& v = in.FirmwareVersion;
    switch (in.Model) {
    case 0: return inSet(in.UnitType, {39, 41, 48, 58}) ? v : QStringLiteral("ZavoKA ") + v;
    case 1: return v;
    case 3: return QStringLiteral("ZVVesk ") + v;
    case 4: return QStringLiteral("ZVProVesk ") + v;
    case 8: return QStringLiteral("Zavo Teko ") + v;
    default: return QString();
    }
}

QStringList gpsLines(const THeaderInput& in)
{
    if (in.Model == 1) {
        const QString engine = in.GPSEngine == 1   ? QStringLiteral("Other")
                               : in.GPSEngine == 7 ? QStringLiteral("TR_G2")
                               : in.GPSEngine == 8 ? QStringLiteral("TR_G3")
                                                   : QStringLiteral("Unknown");
        return {QStringLiteral("GPS Firmware : ") + in.GPSVersion, QStringLiteral("GPS Engine : ") + engine};
    }
    static const std::array<const char*, 7> Letters{"A-", "J-", "S-", "U-", "S-", "S-", "S-"};
    // The letter table covers engines 0 to 6 only, so the range test must precede the indexing;
    // other engines get no GPS line. Engine 1 with version "2.1" gives "GPS : J-2.1".
    if (in.GPSEngine < 0 || in.GPSEngine > 6)
        return {};
    return {QStringLiteral("GPS : ") + QLatin1String(Letters[std::size_t(in.GPSEngine)]) + in.GPSVersion};
}
} // namespace

// Keeps only the lowest set extra bits, as many as there are descriptors: bits 0, 2, 3 and 5 with
// two descriptors leave bits 0 and 2. The logger compares this result with the open file's columns
// and starts a new file when they differ, so a change in surplus bits alone does not split a log.
TColumns StreamColumns(std::uint32_t mask1, std::uint32_t extraMask, const QList<TAvailableCAN>& descriptors)
{
    TColumns columns{mask1, 0, descriptors};
    int named = 0;
    for (int n = 0; n < 32 && named < descriptors.size(); ++n)
        if (extraMask & (1u << n)) {
            columns.ExtraMask |= 1u << n;
            ++named;
        }
    return columns;
}

QString HeaderName(int bit)
{
    return bit >= 0 && bit < 32 ? QString::fromLatin1(ChannelNames[std::size_t(bit)].Header) : QString();
}

QString ShortName(int bit)
{
    return bit >= 0 && bit < 32 ? QString::fromLatin1(ChannelNames[std::size_t(bit)].Short) : QString();
}

TLineSample CurrentSample(const TComms& c)
{
    TLineSample s;
    s.Satellites = c.Satellites;
    s.StatusBit5 = c.StatusBit5;
    s.Trigger = c.Trigger;
    s.StatusBit7 = c.StatusBit7;
    s.Time = c.Time;
    s.Latitude = c.Latitude;
    s.Longitude = c.Longitude;
    s.Speed = c.Speed;
    s.Heading = c.Heading;
    s.Height = c.Height;
    s.VerticalVelocity = c.VerticalVelocity;
    s.LongAccel = c.LoggerLongAccel;
    s.LatAccel = c.LoggerLatAccel;
    s.Distance = c.Distance;
    s.AnalogueRaw = c.AnalogueRaw;
    s.GlonassSats = c.GlonassSats;
    s.GPSSats = c.GPSSats;
    s.YawRate = c.YawRate[0];
    s.YawLatAcc = c.YawLatAcc[0];
    s.Spare1 = c.Spare1;
    s.Spare2 = c.Spare2;
    s.VelocityQuality = c.VelocityQuality;
    s.MemoryAddress = c.MemoryAddress;
    s.Event1Time = c.ExtraChannels[0];
    // Element 0 was taken as the event 1 time just above, so the rest moves down by one: channel n
    // lands at Extra[n - 1]. The source may hold at most 33 values, or the copy would run past the
    // end of Extra.
    std::copy(c.ExtraChannels.begin() + 1, c.ExtraChannels.end(), s.Extra.begin());
    return s;
}

TLineSample PreviousSample(const TComms& comms)
{
    const TPreviousSample& p = comms.Previous;
    TLineSample s;
    s.Previous = true;
    s.Satellites = p.Satellites;
    s.StatusBit5 = p.StatusBit5;
    s.Trigger = p.Trigger;
    s.StatusBit7 = p.StatusBit7;
    s.Time = p.Time;
    s.Latitude = p.Latitude;
    s.Longitude = p.Longitude;
    s.Speed = p.Speed;
    s.Heading = p.Heading;
    s.Height = p.Height;
    s.VerticalVelocity = p.VerticalVelocity;
    s.LongAccel = p.LoggerLongAccel;
    s.LatAccel = p.LoggerLatAccel;
    s.Distance = p.Distance;
    s.AnalogueRaw = p.AnalogueRaw;
    s.GlonassSats = p.GlonassSats;
    s.GPSSats = p.GPSSats;
    s.YawRate = p.YawRate1;
    s.YawLatAcc = p.YawLatAcc1;
    s.Spare1 = p.Spare1;
    s.Spare2 = p.Spare2;
    s.VelocityQuality = p.VelocityQuality;
    s.MemoryAddress = p.MemoryAddress;
    s.Event1Time = p.Event1Time;
    // The stored copy is already without the event time, so it is taken whole, unlike in
    // CurrentSample.
    s.Extra = p.ExtraChannels;
    return s;
}

QString TimeField(double secondsOfDay, QChar decimalPoint)
{
    std::string text;
    appendTime(text, secondsOfDay, '.');
    QString field = QString::fromLatin1(text.data(), qsizetype(text.size()));
    // Two digits each for hours, minutes and seconds put the separator at index 6. Replacing it
    // here keeps a separator that does not fit into the single char appendTime takes.
    field[6] = decimalPoint;
    return field;
}

QByteArray DataLine(const TLineSample& sample, const TLineContext& context, bool voiceTag)
{
    TLineBuilder b(context.DecimalPoint);
    for (int bit = 0; bit < 32; ++bit)
        if (context.Mask1 & (1u << bit))
            writeField(b, bit, sample, context, voiceTag);
    // Counts fields, not bits, so the line stops after as many extra columns as the header has
    // descriptors for, even if more bits are set.
    int written = 0;
    for (int n = 0; n < 32 && written < context.Descriptors; ++n)
        if (context.ExtraMask & (1u << n)) {
            b.exponential(sample.Extra[std::size_t(n)]);
            ++written;
        }
    return b.take();
}

namespace
{
struct THeaderColumns {
    QList<THeaderColumn> Columns;
    // Bits that really got a column; writeField tests them before it writes an optional field.
    std::uint32_t NamedBits = 0;
};

// The columns in file order: the fields of mask 1, then one per extra channel that has a descriptor.
THeaderColumns headerColumns(const THeaderInput& in)
{
    THeaderColumns made;
    QList<THeaderColumn>& columns = made.Columns;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(in.Mask1 & (1u << bit)) || bit == RamAddressBit)
            continue;
        // The name comes from the descriptor whose tag equals the bit. If none matches, the bit
        // gets no column and stays out of NamedBits, which makes writeField drop its value as
        // well.
        if (DescriptorBits & (1u << bit)) {
            for (const TAvailableCAN& d : in.Descriptors)
                if (d.ChannelTag == bit) {
                    columns.append({d.Name, d.Name + QLatin1Char(' '), d.Units});
                    made.NamedBits |= 1u << bit;
                }
            continue;
        }
        QString name = HeaderName(bit);
        if (bit == 4 || bit == 7)
            name += ZavFormat::VelocityWord(in.VelocityUnit);
        columns.append({name, ShortName(bit), QString()});
    }
    qsizetype extras = 0;
    for (int n = 0; n < 32 && extras < in.Descriptors.size(); ++n)
        if (in.ExtraMask & (1u << n)) {
            // Pairing is by position: the first set extra bit takes the first descriptor, the
            // second bit the second, whatever the bit numbers are.
            const TAvailableCAN& d = in.Descriptors[extras++];
            columns.append({d.Name, d.Name + QLatin1Char(' '), d.Units});
        }
    return made;
}
} // namespace

THeader Header(const THeaderInput& in)
{
    const QString end = QStringLiteral("\r\n");
    const THeaderColumns made = headerColumns(in);
    const QList<THeaderColumn>& columns = made.Columns;
    THeader h;
    h.NamedBits = made.NamedBits;
    QString text = ZavFormat::CreatedLine(in.Created) + end + end + QStringLiteral("[header]") + end;
    QString names;
    for (const THeaderColumn& column : columns) {
        text += column.Name + end;
        names += column.Token;
    }
    text += end + QStringLiteral("[channel units]") + end;
    for (const QString& units : unitsLines(columns))
        text += units + end;
    text += end + QStringLiteral("[comments]") + end;
    if (const QString logger = loggerLine(in); !logger.isEmpty())
        text += logger + end;
    text += QStringLiteral("Firmware Revision : %1").arg(in.FirmwareRevision, 3, 10, QLatin1Char('0')) + end;
    for (const QString& line : gpsLines(in))
        text += line + end;
    text += QStringLiteral("Serial Number : ") + in.SerialNumber + end;
    text += QStringLiteral("Software Version : ") + in.SoftwareVersion + end;
    text += QStringLiteral("Disk Logging Version : ") + in.DiskLoggingVersion + end;
    // Computed from the same creation time as the first line of the text, so both have to come
    // from one in.Created.
    text += QStringLiteral("Security Code : ") + ZavFormat::SecurityCode(in.Created, in.Polynomial, in.StampConstant) +
            end + end;
    text += QStringLiteral("[column names]") + end + names + end + QStringLiteral("[data]") + end;
    h.Text = text;
    return h;
}

QString FileSizeText(qint64 size, const QString& bytesWord)
{
    // The unit is chosen from the exact byte count, before rounding: 1048576 is the first size
    // shown in M, 1024 the first in K. Smaller values, including the -1 the logger passes for a
    // missing file, are shown as plain bytes.
    if (size >= 1048576)
        return RegionalSettings::ShownNumber(double(size) / 1048576.0, 2) + QStringLiteral(" M") + bytesWord;
    if (size >= 1024)
        return RegionalSettings::ShownNumber(double(size) / 1024.0, 2) + QStringLiteral(" K") + bytesWord;
    return QString::number(size) + QLatin1Char(' ') + bytesWord;
}

// An empty prefix passes, since the loop has nothing to reject; the file name is then just the
// number.
bool ValidPrefix(const QString& prefix)
{
    for (const QChar c : prefix)
        if (QStringLiteral("\"*./:<>?\\|").contains(c))
            return false;
    return true;
}

} // namespace PCLogFormat

/*
 * Reads and writes the text form of configuration files: Latin-1 lines, a version line first, then
 * a list of section titles and the sections themselves. On the way in, ReadConfigFile hands the
 * bytes to ParseConfigText, the sections are cut out of the resulting TConfigText,
 * MatchSettingLine splits a line into pieces, and TValueReader and the Parse functions turn the
 * pieces into values. On the way out, TValueLine builds a line from values, TConfigWriter gathers
 * the lines as bytes and SaveBytes puts them on disk. The two directions have to agree on value
 * forms, so a change to a writer needs a look at its reader.
 */
#include "uConfigFile.h"

#include "platform/SafeSave.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace ConfigFile
{
namespace
{
// Title is what the list under "[Sections Saved]" shows; Header is the line that opens the section
// itself.
struct TSectionName {
    const char* Title;
    const char* Header;
};
// Indexed by the Section value, so the rows must stand in the order of that enumeration.
constexpr std::array<TSectionName, SectionCount> SectionNames{{
    {"Desktop Layout", "[Desktop]"},
    {"Graph Channels / Axis", "[Channel / Axis]"},
    {"Advanced Graph Settings", "[Advanced Graph]"},
    {"Graph Runs", "[Graph Runs]"},
    {"Report Generator Settings", "[Report Generator]"},
    {"ZAVO Settings", "[ZAVO Options]"},
}};

// Value holds red in the lowest byte, then green, then blue: clRed is 0x0000FF and clBlue
// 0xFF0000. A top byte of 0xFF marks a system colour.
struct TNamedColour {
    const char* Name;
    TColorValue Value;
};
// The colour names files carry: the sixteen standard colours, four extra ones, the system colours and the
// two special values.
constexpr std::array<TNamedColour, 47> ColourNames{{
    {"clBlack", 0x000000},    {"clMaroon", 0x000080},  {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},     {"clPurple", 0x800080},  {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},   {"clRed", 0x0000FF},     {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},     {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},      {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0xFF000000}, {"clBackground", 0xFF000001}, {"clActiveCaption", 0xFF000002},
    {"clInactiveCaption", 0xFF000003}, {"clMenu", 0xFF000004}, {"clWindow", 0xFF000005},
    {"clWindowFrame", 0xFF000006}, {"clMenuText", 0xFF000007}, {"clWindowText", 0xFF000008},
    {"clCaptionText", 0xFF000009}, {"clActiveBorder", 0xFF00000A}, {"clInactiveBorder", 0xFF00000B},
    {"clAppWorkSpace", 0xFF00000C}, {"clHighlight", 0xFF00000D}, {"clHighlightText", 0xFF00000E},
    {"clBtnFace", 0xFF00000F}, {"clBtnShadow", 0xFF000010}, {"clGrayText", 0xFF000011},
    {"clBtnText", 0xFF000012}, {"clInactiveCaptionText", 0xFF000013}, {"clBtnHighlight", 0xFF000014},
    {"cl3DDkShadow", 0xFF000015}, {"cl3DLight", 0xFF000016}, {"clInfoText", 0xFF000017},
    {"clInfoBk", 0xFF000018}, {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
}};

const QString SectionsSaved = QStringLiteral("[Sections Saved]");
} // namespace

QString Title(Section section)
{
    return QString::fromLatin1(SectionNames[size_t(section)].Title);
}

QString Header(Section section)
{
    return QString::fromLatin1(SectionNames[size_t(section)].Header);
}

QString VersionLine()
{
    // Built on the first call and kept, since the numbers in WrittenVersion do not change while
    // the program runs.
    static const QString line = [] {
        QStringList numbers;
        for (int n : WrittenVersion)
            numbers << QString::number(n);
        return QStringLiteral("cvf ") + numbers.join(QLatin1Char('.'));
    }();
    return line;
}

std::optional<TVersion> ParseVersionLine(const QString& line, const TVersion& previous)
{
    if (!line.contains(QStringLiteral("cvf ")))
        return std::nullopt;
    QStringList items;
    for (const QString& part : line.mid(4).split(QLatin1Char('.')))
        for (const QString& piece : part.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            items << piece;
    if (items.size() < 5)
        return std::nullopt;
    // Starting from previous means that a line with only five numbers keeps the sixth number of
    // that earlier version.
    TVersion version = previous;
    for (int i = 0; i < std::min<qsizetype>(items.size(), 6); ++i) {
        const std::optional<int> n = ParseInt(items[i]);
        if (!n)
            return std::nullopt;
        version[size_t(i)] = *n;
    }
    return version;
}

// Cuts at each line feed and drops one carriage return before it, so both line-end styles read
// alike. Blank lines are kept, because they end sections: "a\r\n\r\nb" gives "a", "" and "b". A
// line feed at the very end adds no empty line, and empty input gives an empty list.
QStringList SplitLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines << QString::fromLatin1(bytes.constData() + start, stop - start);
        start = end + 1;
    }
    return lines;
}

// Gives the index of the first line that equals the header, ignoring case and surrounding blanks,
// or -1 when there is none.
qsizetype TConfigText::HeaderIndex(Section section) const
{
    const QLatin1StringView header(SectionNames[size_t(section)].Header);
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (QStringView(Lines[i]).trimmed().compare(header, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Takes the index of the first line after a header and returns the index just past the section's
// last line. A blank line, a line whose first character is "[" or the end of the file closes the
// section; when that comes at once, the result equals from.
qsizetype TConfigText::SectionEnd(qsizetype from) const
{
    qsizetype end = from;
    while (end < Lines.size() && !QStringView(Lines[end]).trimmed().isEmpty() &&
           !Lines[end].startsWith(QLatin1Char('[')))
        ++end;
    return end;
}

std::optional<QStringList> TConfigText::SectionLines(const QString& header) const
{
    // Compared in place: no lower-cased copy of every line of the file for each section read.
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (QStringView(Lines[i]).trimmed().compare(header, Qt::CaseInsensitive) != 0)
            continue;
        // The header line itself is left out. A header with nothing under it gives an empty list,
        // which callers can tell from nullopt, the answer for a missing header.
        return Lines.mid(i + 1, SectionEnd(i + 1) - (i + 1));
    }
    return std::nullopt;
}

TReadOutcome ParseConfigText(const QByteArray& bytes)
{
    TReadOutcome outcome;
    TConfigText text;
    text.Lines = SplitLines(bytes);
    const std::optional<TVersion> version =
        text.Lines.isEmpty() ? std::nullopt : ParseVersionLine(text.Lines.first());
    if (!version) {
        // all_of is true for an empty list as well, so a file of no bytes and one of blank lines
        // both count as empty. Otherwise the first line is handed over with the error.
        const bool empty = std::all_of(text.Lines.cbegin(), text.Lines.cend(),
                                       [](const QString& line) { return line.trimmed().isEmpty(); });
        outcome.Error = empty ? ReadError::EmptyFile : ReadError::InvalidFile;
        if (!empty)
            outcome.FirstLine = text.Lines.first();
        return outcome;
    }
    text.Version = *version;
    // The titles run from the line after the heading to the first empty line. A file without this
    // heading is still accepted and simply has no titles.
    const qsizetype list = text.Lines.indexOf(SectionsSaved);
    if (list >= 0)
        for (qsizetype i = list + 1; i < text.Lines.size() && !text.Lines[i].isEmpty(); ++i)
            text.Titles << text.Lines[i];
    outcome.Text = std::move(text);
    return outcome;
}

TReadOutcome ReadConfigFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, ReadError::CannotOpen, {}};
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so the error state is checked to keep a partly
    // read file from being parsed as a whole one.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, ReadError::CannotOpen, {}};
    return ParseConfigText(bytes);
}

TSettingValues::TSettingValues(const QStringList& pieces)
{
    // Each piece is stored as start and length within m_text, and the start is taken before the
    // text is appended: "12" and "ab" give (0, 2) and (2, 2). Pieces given this way may contain
    // blanks, unlike those from Split.
    for (const QString& piece : pieces) {
        m_pieces.append({m_text.size(), piece.size()});
        m_text += piece;
    }
}

// Cuts the characters from "from" up to, but not including, "to" at blanks. The positions count
// from the start of the whole line, which is why the full line is kept in m_text. Several blanks
// in a row make no empty piece.
TSettingValues TSettingValues::Split(const QString& line, qsizetype from, qsizetype to)
{
    TSettingValues values;
    values.m_text = line;
    const QChar* data = line.constData();
    qsizetype i = from;
    while (i < to) {
        while (i < to && data[i] == u' ')
            ++i;
        const qsizetype start = i;
        while (i < to && data[i] != u' ')
            ++i;
        if (i > start)
            values.m_pieces.append({start, i - start});
    }
    return values;
}

QStringList TSettingValues::ToList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i).toString());
    return list;
}

namespace
{
template <typename Prefix> std::optional<TSettingValues> matchSetting(Prefix prefix, const QString& line)
{
    // Compared in place, without a lower-cased copy of the line for every title tried.
    if (!line.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    // The last "}" closes the values, so one inside a text value does no harm. For the prefix
    // "Grid - {" and the line "Grid - {1 2}" the values run from index 8 to 11 and give "1" and
    // "2". Without a "}" after the prefix, the values run to the end of the line.
    qsizetype end = line.lastIndexOf(QLatin1Char('}'));
    if (end < prefix.size())
        end = line.size();
    return TSettingValues::Split(line, prefix.size(), end);
}
} // namespace

std::optional<TSettingValues> MatchSettingLine(QStringView prefix, const QString& line)
{
    return matchSetting(prefix, line);
}

std::optional<TSettingValues> MatchSettingLine(QLatin1StringView prefix, const QString& line)
{
    return matchSetting(prefix, line);
}

// ---- value forms -------------------------------------------------------------------------------------------

namespace
{
/// Room for the longest value form below: "-1.23456789012346e-308" or "$" and eight digits.
using TValueChars = std::array<char, 32>;

// True is written as -1, while ParseBool takes every non-zero number as true.
QLatin1StringView boolText(bool value)
{
    return value ? QLatin1StringView("-1") : QLatin1StringView("0");
}

/// Fifteen significant digits in the shorter of the fixed and exponent forms, as printf's "%.15g" (the
/// exponent of at least two digits); anything not finite, and minus zero, as "0".
QLatin1StringView realText(double value, TValueChars& out)
{
    if (!std::isfinite(value) || value == 0.0)
        return QLatin1StringView("0");
    // A whole number below 1e15 has at most fifteen digits: written as it stands in either form.
    if (std::abs(value) < 1e15 && value == std::trunc(value)) {
        const auto result = std::to_chars(out.data(), out.data() + out.size(), qint64(value));
        return QLatin1StringView(out.data(), result.ptr - out.data());
    }
    // A value that is a whole number of millionths or coarser, with fifteen digits at most, lies within a
    // rounding of that decimal, which is then the fifteen-digit form: its digits with the point put in.
    if (std::abs(value) >= 1e-4 && std::abs(value) < 1e9) {
        // Tries one to six decimals until the scaled value is whole. For -12.5 the first try gives
        // -125: digits "125", one decimal, two integral digits, so "-12.5".
        double scale = 1;
        for (int decimals = 1; decimals <= 6; ++decimals) {
            scale *= 10;
            const double scaled = value * scale;
            if (scaled != std::trunc(scaled) || std::abs(scaled) >= 1e15)
                continue;
            std::array<char, 24> digits{};
            const qint64 whole = qint64(std::abs(scaled));
            const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr;
            const int count = int(end - digits.data());
            int kept = decimals; // decimals left once the trailing zeros go
            // Rounding can make the product miss a whole number at fewer decimals and hit it at
            // more, which leaves zeros at the end; %.15g shows none, so they are cut here.
            while (kept > 0 && digits[size_t(count - 1 - (decimals - kept))] == '0')
                --kept;
            char* o = out.data();
            if (value < 0)
                *o++ = '-';
            // The number of digits before the point. Zero or less means the value is below 1 and
            // needs a "0" there: 0.05 is whole at two decimals with the single digit "5", so
            // integral is -1.
            const int integral = count - decimals;
            if (integral <= 0) {
                *o++ = '0';
            } else {
                std::memcpy(o, digits.data(), size_t(integral));
                o += integral;
            }
            if (kept > 0) {
                *o++ = '.';
                // Fills the gap between the point and the first digit. For 0.05 one zero is
                // written, then zerosBefore is 1 and kept is 2, so one digit follows and the text
                // is "0.05".
                for (int z = integral; z < 0; ++z)
                    *o++ = '0';
                const int from = std::max(integral, 0);
                const int zerosBefore = std::max(-integral, 0);
                std::memcpy(o, digits.data() + from, size_t(kept - zerosBefore));
                o += kept - zerosBefore;
            }
            return QLatin1StringView(out.data(), o - out.data());
        }
    }
    // Files always held Qt's form, which rounds an exact half away from zero where to_chars rounds it to
    // even. A value whose sixteenth and seventeenth digits are near a half takes Qt's formatter itself.
    std::array<char, 40> wide{};
    (void)std::to_chars(wide.data(), wide.data() + wide.size(), value, std::chars_format::scientific, 16);
    const char* digits = wide.data() + (value < 0 ? 1 : 0); // "d.dddddddddddddddde+xx"
    // The point takes index 1, so from the second digit on, the significant digit number n stands
    // at index n.
    const char sixteenth = digits[16], seventeenth = digits[17];
    // Only the pairs 49, 50 and 51 lie close enough to a half for the two ways of rounding to
    // differ; the other values take the faster path below.
    if ((sixteenth == '4' && seventeenth == '9') || (sixteenth == '5' && (seventeenth == '0' || seventeenth == '1'))) {
        const QByteArray qt = QString::number(value, 'g', 15).toLatin1();
        const qsizetype length = std::min<qsizetype>(qt.size(), qsizetype(out.size()));
        std::memcpy(out.data(), qt.constData(), size_t(length));
        return QLatin1StringView(out.data(), length);
    }
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::general, 15);
    return QLatin1StringView(out.data(), result.ptr - out.data());
}

/// The names in the order of their values, for a look-up by value.
constexpr std::array<TNamedColour, ColourNames.size()> ColoursByValue = [] {
    std::array<TNamedColour, ColourNames.size()> sorted = ColourNames;
    std::sort(sorted.begin(), sorted.end(), [](const TNamedColour& a, const TNamedColour& b) { return a.Value < b.Value; });
    return sorted;
}();
// colourText returns the first match of a binary search, so two names sharing a value would leave
// one of them never written.
static_assert(std::adjacent_find(ColoursByValue.begin(), ColoursByValue.end(),
                                 [](const TNamedColour& a, const TNamedColour& b) { return a.Value == b.Value; }) ==
                  ColoursByValue.end(),
              "each value has one name");

/// The bytes that occur in the named colours below the system ones, so that most other colours are told
/// from them without a search.
constexpr std::array<bool, 256> NamedBytes = [] {
    std::array<bool, 256> bytes{};
    for (const TNamedColour& named : ColourNames)
        if (named.Value <= 0xFFFFFF)
            for (int shift : {0, 8, 16})
                bytes[(named.Value >> shift) & 0xFF] = true;
    return bytes;
}();

QLatin1StringView colourText(TColorValue colour, TValueChars& out)
{
    // One byte that occurs in no named colour rules out a match, so 0x123456 skips the search
    // because of 0x56. The reverse does not hold: 0x0080FF has only listed bytes but no name, and
    // the search has to find that out.
    const bool plain = colour <= 0xFFFFFF && (!NamedBytes[colour & 0xFF] || !NamedBytes[(colour >> 8) & 0xFF] ||
                                              !NamedBytes[(colour >> 16) & 0xFF]);
    const auto named = plain ? ColoursByValue.end() : std::lower_bound(ColoursByValue.begin(), ColoursByValue.end(), colour,
                                        [](const TNamedColour& n, TColorValue v) { return n.Value < v; });
    // lower_bound gives the first entry not below the colour, which need not be equal to it, hence
    // the second test.
    if (named != ColoursByValue.end() && named->Value == colour)
        return QLatin1StringView(named->Name);
    // "$" and the four bytes as two hexadecimal digits each, most significant first.
    static constexpr std::array<char, 512> HexPairs = [] {
        std::array<char, 512> pairs{};
        for (int b = 0; b < 256; ++b) {
            pairs[size_t(2 * b)] = "0123456789ABCDEF"[b >> 4];
            pairs[size_t(2 * b + 1)] = "0123456789ABCDEF"[b & 0xF];
        }
        return pairs;
    }();
    out[0] = '$';
    // Shifts by 24, 16, 8 and 0, so 0x0080FF becomes "$000080FF", nine characters with the sign in
    // front.
    for (int i = 0; i < 4; ++i)
        std::memcpy(out.data() + 1 + 2 * i, HexPairs.data() + 2 * ((colour >> (24 - 8 * i)) & 0xFF), 2);
    return QLatin1StringView(out.data(), 9);
}

QLatin1StringView intText(qint64 value, TValueChars& out)
{
    const auto result = std::to_chars(out.data(), out.data() + out.size(), value);
    return QLatin1StringView(out.data(), result.ptr - out.data());
}
} // namespace

QString FormatBool(bool value)
{
    return boolText(value);
}

QString FormatReal(double value)
{
    TValueChars chars;
    // realText may return a view into chars, so the conversion to QString has to happen before
    // chars goes out of scope.
    return realText(value, chars);
}

// Red goes to the lowest byte, so red 255, green 128, blue 0 gives 0x0080FF. The alpha of the
// colour is dropped.
TColorValue ToColorValue(const QColor& colour)
{
    return TColorValue(colour.red()) | (TColorValue(colour.green()) << 8) | (TColorValue(colour.blue()) << 16);
}

QColor ToQColor(TColorValue value)
{
    // The low byte numbers the system colour: 0x05 (clWindow) and 0x0F (clBtnFace) are drawn
    // white, the others black.
    if ((value & 0xFF000000U) == 0xFF000000U) {
        // System colours follow the desktop's palette; the nearest fixed choice is enough for drawing.
        return (value & 0xFFU) == 0x05 || (value & 0xFFU) == 0x0F ? QColor(Qt::white) : QColor(Qt::black);
    }
    // The two special values also end here and use their low three bytes: clNone comes out white
    // and clDefault black.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString FormatColour(TColorValue colour)
{
    TValueChars chars;
    return colourText(colour, chars);
}

namespace
{
/// Plain decimal digits with an optional leading "-", read without the general number reader; nullopt for
/// any other form, which the caller then hands to that reader.
template <typename T> std::optional<T> plainDecimal(QStringView text)
{
    // Room enough for a 64-bit number, which takes at most 20 characters with its sign. A longer
    // text, for example one with many leading zeros, is left to the general reader.
    constexpr qsizetype Longest = 24;
    if (text.isEmpty() || text.size() > Longest)
        return std::nullopt;
    std::array<char, Longest> digits{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!((c >= u'0' && c <= u'9') || (c == u'-' && i == 0)))
            return std::nullopt;
        digits[size_t(i)] = char(c);
    }
    T value{};
    const char* end = digits.data() + text.size();
    const auto [at, error] = std::from_chars(digits.data(), end, value);
    // A number out of range, a lone "-" or characters left over all give nullopt, never a
    // shortened value.
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int> ParseInt(QStringView text)
{
    if (const std::optional<int> plain = plainDecimal<int>(text))
        return plain;
    // Reached by forms such as "+5", and by numbers that do not fit an int, which toInt refuses as
    // well.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<quint32> ParseUnsigned32(QStringView text)
{
    bool ok = true;
    qint64 value = 0;
    if (const std::optional<qint64> plain = plainDecimal<qint64>(text))
        value = *plain;
    else
        value = text.toLongLong(&ok, 10);
    // Accepts the signed and the unsigned spelling of the same 32 bits, so the range runs from the
    // lowest int to the highest quint32. Masking then maps the negative ones: "-16777211" becomes
    // 0xFF000005, the value of clWindow.
    if (!ok || value < -2147483648LL || value > 4294967295LL)
        return std::nullopt;
    return quint32(quint64(value) & 0xFFFFFFFFU);
}

std::optional<bool> ParseBool(QStringView text)
{
    // Written files hold numbers; the words are the rarer form.
    if (!text.isEmpty() && (text.at(0).isDigit() || text.at(0) == u'-')) {
        const std::optional<int> n = ParseInt(text);
        return n ? std::optional<bool>(*n != 0) : std::nullopt;
    }
    if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Catches numbers that begin with neither a digit nor "-", such as "+1". Empty text and
    // unknown words end as nullopt.
    const std::optional<int> n = ParseInt(text);
    return n ? std::optional<bool>(*n != 0) : std::nullopt;
}

std::optional<double> ParseReal(QStringView text)
{
    // The forms the writer makes ("-12.5", "1e-05", "3E+20") are read straight from their digits; anything
    // else goes through the C locale's reader, which decides what else is a number.
    constexpr qsizetype Plain = 40;
    if (text.size() > 0 && text.size() <= Plain) {
        std::array<char, Plain> digits{};
        bool simple = true;
        for (qsizetype i = 0; i < text.size() && simple; ++i) {
            const char16_t c = text.at(i).unicode();
            // A leading "+" is left out because from_chars does not accept it; inside the text it
            // may only be the sign of an exponent, and from_chars refuses it elsewhere.
            simple = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' ||
                     (c == u'+' && i > 0);
            digits[size_t(i)] = char(c);
        }
        double value = 0;
        const char* end = digits.data() + text.size();
        if (simple) {
            const auto [at, error] = std::from_chars(digits.data(), end, value);
            // The whole text must have been used. If not, the value found so far is discarded and
            // the locale's reader below decides.
            if (error == std::errc() && at == end)
                return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // That reader also knows words for infinity and not-a-number; the finite test turns those into
    // nullopt.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<TColorValue> ParseColour(QStringView text)
{
    // Names all begin "cl"; the other forms need not be held against the table.
    const bool byName = text.size() > 2 && text.at(0).toLower() == u'c' && text.at(1).toLower() == u'l';
    // The comparison ignores case. An unknown name beginning with "cl" drops through to the number
    // forms and fails there.
    for (const TNamedColour& named : byName ? std::span<const TNamedColour>(ColourNames) : std::span<const TNamedColour>())
        if (text.compare(QLatin1StringView(named.Name), Qt::CaseInsensitive) == 0)
            return named.Value;
    bool ok = false;
    // The hexadecimal form that colourText writes; "$000080FF" gives 0x0080FF back. More digits
    // than 32 bits can hold make it fail.
    if (text.startsWith(QLatin1Char('$'))) {
        const uint value = text.mid(1).toUInt(&ok, 16);
        return ok ? std::optional<TColorValue>(value) : std::nullopt;
    }
    const std::optional<quint32> value = ParseUnsigned32(text);
    return value ? std::optional<TColorValue>(*value) : std::nullopt;
}

// ---- reading values ----------------------------------------------------------------------------------------

std::optional<QStringView> TValueReader::next()
{
    // Running out of pieces sets m_failed, and from then on each call here gives nullopt, even if
    // pieces remain. A series of reads therefore cannot carry on past a missing value.
    if (m_failed || m_pos >= m_values.size()) {
        m_failed = true;
        return std::nullopt;
    }
    return m_values.at(m_pos++);
}

// Returns false so that a reader can record the failure and leave in one statement.
bool TValueReader::fail()
{
    m_failed = true;
    return false;
}

// Puts together a text in parentheses that Split cut at its blanks, taking pieces until closed
// says the text is complete. "(Run" and "1)" become "Run 1". A first piece without "(" or a
// missing end fails the reader and leaves out untouched.
bool TValueReader::joinText(bool (*closed)(const QString& joined), QString& out)
{
    std::optional<QStringView> piece = next();
    if (!piece || !piece->startsWith(QLatin1Char('(')))
        return fail();
    QString joined = piece->toString();
    while (!closed(joined)) {
        piece = next();
        if (!piece)
            return fail();
        joined += QLatin1Char(' ');
        joined += *piece;
    }
    // Drops the first and last characters, the outer parentheses.
    out = joined.mid(1, joined.size() - 2);
    return true;
}

// Ends when there are as many ")" as "(", so parentheses within the text may hold blanks: "(a(b)
// c)" gives "a(b) c". A text with an unmatched "(" would read on into the following values.
bool TValueReader::BalancedText(QString& out)
{
    return joinText([](const QString& joined) {
        return joined.count(QLatin1Char(')')) >= joined.count(QLatin1Char('('));
    }, out);
}

// Ends at the first piece whose last character is ")", without counting, so an unmatched "(" is
// allowed: "(a ( b)" gives "a ( b". On the other hand "(a(b) c)" would stop after "(a(b)".
bool TValueReader::ClosedText(QString& out)
{
    return joinText([](const QString& joined) { return joined.size() > 1 && joined.endsWith(QLatin1Char(')')); },
                    out);
}

bool TValueReader::LengthText(int length, QString& out)
{
    if (m_failed)
        return false;
    QString joined;
    // Each piece adds a blank that counts towards the length. For "Run 1" with length 5, "Run "
    // has four characters, so "1" is taken too, and the last blank is cut off afterwards. Length 0
    // takes no piece, and running out of pieces ends the text without failing the reader.
    while (joined.size() < length && m_pos < m_values.size()) {
        joined += m_values.at(m_pos++);
        joined += QLatin1Char(' ');
    }
    joined.chop(joined.isEmpty() ? 0 : 1);
    out = joined;
    return true;
}

// ---- writing -----------------------------------------------------------------------------------------------

void TConfigWriter::Line(const QString& text)
{
    put(text, {});
}

void TConfigWriter::put(QStringView text, QLatin1StringView tail)
{
    // Straight into the file's bytes; a character outside Latin-1 becomes "?" as the text forms say.
    const qsizetype at = m_bytes.size();
    // Grown once for the text, the tail and the two line-end characters, then filled through a
    // pointer. That pointer is valid only until m_bytes is resized again.
    m_bytes.resize(at + text.size() + tail.size() + 2);
    char* out = m_bytes.data() + at;
    for (const QChar c : text)
        *out++ = c.unicode() < 0x100 ? char(c.unicode()) : '?';
    for (const char c : tail)
        *out++ = c;
    *out++ = '\r';
    *out = '\n';
}

// Writes the version line, the heading and one title per section. No empty line follows, and
// ParseConfigText takes titles up to the first empty one, so whatever is written next has to begin
// with it.
void TConfigWriter::Frame(std::initializer_list<Section> sections)
{
    Line(VersionLine());
    Line(SectionsSaved);
    for (Section section : sections)
        put({}, QLatin1StringView(SectionNames[size_t(section)].Title));
}

void TConfigWriter::Line(const TValueLine& line)
{
    if (line.m_isWide) {
        put(line.wideText(true), QLatin1StringView("}"));
        return;
    }
    // The blank after the last value is dropped before "}" is added; the three extra bytes are the
    // brace and the line end. The wide branch above does the same through put.
    const QLatin1StringView text = line.latin1Text(true);
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + text.size() + 3);
    char* out = m_bytes.data() + at;
    std::memcpy(out, text.data(), size_t(text.size()));
    std::memcpy(out + text.size(), "}\r\n", 3);
}

TValueLine::TValueLine(QStringView name)
{
    // The buffer is stretched to its full capacity at once and m_used counts the characters
    // filled, so the length of the line is m_used and not the buffer's size.
    m_latin1.resize(m_latin1.capacity());
    add(name);
    add(QLatin1StringView(" - {"), false);
}

TValueLine::TValueLine(QLatin1StringView name)
{
    m_latin1.resize(m_latin1.capacity());
    add(name, false);
    add(QLatin1StringView(" - {"), false);
}

// Adds the text as Latin-1 while it fits. The first character above 0xFF moves what has been
// gathered so far to m_wide, and the line stays wide from then on.
void TValueLine::add(QStringView text)
{
    if (!m_isWide) {
        const auto outside = std::find_if(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
        if (outside == text.end()) {
            char* out = room(text.size());
            for (const QChar c : text)
                *out++ = char(c.unicode());
            return;
        }
        // From here on the line is kept as it is, so that Line() gives such a text back whole.
        m_wide = QString::fromLatin1(m_latin1.constData(), m_used);
        // From here on m_latin1 is out of date, so readers of the line must check m_isWide first.
        m_isWide = true;
    }
    m_wide += text;
}

void TValueLine::addWide(QLatin1StringView text, bool blank)
{
    m_wide += text;
    if (blank)
        m_wide += QLatin1Char(' ');
}

void TValueLine::grow(qsizetype count)
{
    // At least doubles the buffer, so that many small additions do not each cause a resize; the
    // second term covers a single piece longer than that.
    m_latin1.resize(std::max(2 * m_latin1.size(), m_used + count));
}

// The values added leave a blank behind them, so "Grid - {1 2 " is returned without its last
// character on request. A line with no values ends in "{" and stays as it is.
QLatin1StringView TValueLine::latin1Text(bool dropLastBlank) const
{
    const QLatin1StringView all(m_latin1.constData(), m_used);
    return dropLastBlank && all.endsWith(QLatin1Char(' ')) ? all.chopped(1) : all;
}

QStringView TValueLine::wideText(bool dropLastBlank) const
{
    const QStringView all(m_wide);
    return dropLastBlank && all.endsWith(QLatin1Char(' ')) ? all.chopped(1) : all;
}

TValueLine& TValueLine::number(qint64 v)
{
    TValueChars chars;
    return append(intText(v, chars));
}

TValueLine& TValueLine::Real(double v)
{
    TValueChars chars;
    return append(realText(v, chars));
}

TValueLine& TValueLine::Colour(TColorValue v)
{
    TValueChars chars;
    return append(colourText(v, chars));
}

// Wraps the text in the parentheses that BalancedText and ClosedText look for. The text itself is
// not escaped.
TValueLine& TValueLine::Text(const QString& text)
{
    add(QLatin1StringView("("), false);
    add(text);
    add(QLatin1StringView(") "), false);
    return *this;
}

// No parentheses are added, so blanks inside the text split it into several pieces when it is read
// back. The empty second add only supplies the separating blank.
TValueLine& TValueLine::Raw(const QString& text)
{
    add(text);
    add(QLatin1StringView(), true);
    return *this;
}

QString TValueLine::closed(bool dropLastBlank) const
{
    QString line = m_isWide ? wideText(dropLastBlank).toString() : QString(latin1Text(dropLastBlank));
    line += QLatin1Char('}');
    return line;
}

QString TValueLine::Line() const
{
    return closed(true);
}

// Gives "Grid - {1 2 }" where Line gives "Grid - {1 2}". Split skips blanks, so both read back as
// the same pieces.
QString TValueLine::LineWithBlank() const
{
    return closed(false);
}

// Returns an empty string on success and otherwise the message to show, either for a file that
// could not be created or for a save that failed at Commit.
QString SaveBytes(const QString& path, const QByteArray& bytes)
{
    TSafeSave save(path);
    if (!save.Open())
        return save.CantCreateMessage();
    (void)save.Write(bytes);
    if (!save.Commit())
        return save.SaveFailedMessage();
    return {};
}
} // namespace ConfigFile

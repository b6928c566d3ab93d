/*
 * Converts settings between UTF-8 text and a Document of sections, each holding named values of
 * kind text, bool, int or float. Reading runs from parse through Parser, which sorts each line
 * into blank, comment, header or value and stores through Document::ensure and Section::set; the
 * first damaged line ends it with a reason. Writing runs from serialize through the escape and
 * format helpers, whose output the parsing helpers must be able to read back, so the two sides
 * change together. Section and Document look things up by case-folded name in hash indexes of
 * positions, which must be renewed whenever an element is erased.
 */
#include "SettingsFormat.h"

#include <QStringDecoder>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace SettingsFormat
{

namespace
{

constexpr QChar Separator = u'\\';
// The tags stand in saved files before the colon of every value, so renaming one makes values
// already saved under it unreadable.
constexpr QLatin1StringView TextTag("text");
constexpr QLatin1StringView BoolTag("bool");
constexpr QLatin1StringView IntTag("int");
constexpr QLatin1StringView FloatTag("float");
constexpr int FloatDigits = 17; // enough for every Double to read back bit-exact

// Space and tab alone count as blank. Any other Unicode space, such as a no-break space, belongs
// to the name or text it stands in.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Strips exactly what isBlank() accepts. Qt's own trimmed() would also take other Unicode spaces,
// which appendEscaped() writes unescaped even at the edge of a text, and they would be lost on
// reading.
QStringView trimmed(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.sliced(begin, end - begin);
}

QString hexCode(char16_t code, int digits)
{
    return QString::number(code, 16).rightJustified(digits, u'0').toUpper();
}

// Appends one character of a name or text, escaped where it could not be read back as itself.
void appendEscaped(QString& out, const QString& s, qsizetype& i, bool isName)
{
    // Edges matter because the reader trims names and texts: a space there is written as \x20,
    // while one inside stays plain. The characters [ ; # need escaping only at the start of a
    // name, where the line would otherwise be taken for a header or a comment.
    const QChar c = s[i];
    const bool atEdge = i == 0 || i == s.size() - 1;
    if (c == u'\\')
        out += QLatin1StringView("\\\\");
    else if (isName && c == u'=')
        out += QLatin1StringView("\\=");
    else if (isName && i == 0 && (c == u'[' || c == u';' || c == u'#'))
        out += QString(u'\\') + c;
    else if (c == u'\n')
        out += QLatin1StringView("\\n");
    else if (c == u'\r')
        out += QLatin1StringView("\\r");
    else if (c == u'\t')
        out += QLatin1StringView("\\t");
    else if (isControl(c) || (atEdge && c == u' '))
        out += QLatin1StringView("\\x") + hexCode(c.unicode(), 2);
    else if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
        out += c;
        out += s[++i];
    } else if (c.isSurrogate())
        out += QLatin1StringView("\\u") + hexCode(c.unicode(), 4);
    else
        out += c;
}

// The equals sign is escaped in names only: "a=b" becomes "a\=b" as a name but stays as it is in a
// text, since a line is split at its first unescaped equals sign.
QString escape(const QString& s, bool isName)
{
    QString out;
    out.reserve(s.size() + 8);
    for (qsizetype i = 0; i < s.size(); ++i)
        appendEscaped(out, s, i, isName);
    return out;
}

// Gives nothing unless every character is a hex digit, so "+1" is refused although toUInt() would
// read it as 1.
std::optional<char16_t> parseHex(QStringView digits)
{
    bool ok = false;
    const uint code = digits.toUInt(&ok, 16);
    // toUInt accepts signs and blanks; escapes must be plain hex digits
    for (QChar c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7F)
            return std::nullopt;
    if (!ok || code > 0xFFFF) return std::nullopt;
    return static_cast<char16_t>(code);
}

// Decodes the escape that starts at raw[i] (the backslash); advances i past it.
std::optional<QChar> unescapeOne(QStringView raw, qsizetype& i)
{
    // A backslash at the end of the text has nothing to escape and makes the whole text malformed.
    if (i + 1 >= raw.size()) return std::nullopt;
    const QChar c = raw[i + 1];
    i += 2;
    switch (c.unicode()) {
    case u'\\':
    case u'=':
    case u'[':
    case u';':
    case u'#':
        return c;
    case u'n':
        return QChar(u'\n');
    case u'r':
        return QChar(u'\r');
    case u't':
        return QChar(u'\t');
    case u'x':
    case u'u': {
        const qsizetype digits = c == u'x' ? 2 : 4;
        if (i + digits > raw.size()) return std::nullopt;
        const std::optional<char16_t> code = parseHex(raw.sliced(i, digits));
        i += digits;
        return code ? std::optional<QChar>(QChar(*code)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// Gives an empty array as soon as one character is outside ASCII, so callers must treat empty as
// malformed and not as zero.
QByteArray toAscii(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() > 0x7F) return {};
        out += static_cast<char>(c.unicode());
    }
    return out;
}

std::optional<qint32> parseInt(QStringView text)
{
    QByteArray ascii = toAscii(trimmed(text));
    // from_chars() takes no leading plus, so one is removed. "+-5" keeps its plus and is refused,
    // where removing it would have let it pass as -5.
    if (ascii.startsWith('+') && !ascii.startsWith("+-")) ascii.remove(0, 1);
    qint32 value = 0;
    const char* end = ascii.constData() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.constData(), end, value);
    // The number must fill the whole text and fit: "12x" stops before the end, and 2147483648 is
    // out of range for 32 bits. Both give nothing, not a cut or clamped value.
    if (ascii.isEmpty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> parseBool(QStringView text)
{
    const QStringView t = trimmed(text);
    if (t.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1StringView("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<Value> parsePayload(QStringView tag, QStringView payload)
{
    if (tag.compare(TextTag, Qt::CaseInsensitive) == 0) {
        // Trimming comes before unescaping; the other way round, an edge space saved as \x20 would
        // be turned back into a blank and then stripped.
        std::optional<QString> text = unescape(trimmed(payload));
        return text ? std::optional<Value>(std::move(*text)) : std::nullopt;
    }
    if (tag.compare(BoolTag, Qt::CaseInsensitive) == 0) {
        const std::optional<bool> b = parseBool(payload);
        return b ? std::optional<Value>(*b) : std::nullopt;
    }
    if (tag.compare(IntTag, Qt::CaseInsensitive) == 0) {
        const std::optional<qint32> n = parseInt(payload);
        return n ? std::optional<Value>(*n) : std::nullopt;
    }
    if (tag.compare(FloatTag, Qt::CaseInsensitive) == 0) {
        const std::optional<double> d = parseFloat(payload);
        return d ? std::optional<Value>(*d) : std::nullopt;
    }
    return std::nullopt;
}

QString formatPayload(const Value& value)
{
    switch (kindOf(value)) {
    case Kind::Text:
        return TextTag + u':' + escapeText(std::get<QString>(value));
    case Kind::Bool:
        return BoolTag + u':' + QLatin1StringView(std::get<bool>(value) ? "true" : "false");
    case Kind::Integer:
        return IntTag + u':' + QString::number(std::get<qint32>(value));
    case Kind::Float:
        break;
    }
    return FloatTag + u':' + formatFloat(std::get<double>(value));
}

// Skips the character after each backslash, so in "a\=b=int:1" the equals sign at 2 is passed over
// and 4 is returned. Gives -1 when there is none.
qsizetype firstUnescapedEquals(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\')
            ++i;
        else if (line[i] == u'=')
            return i;
    }
    return -1;
}

// The parser's working state: the document so far and the section that value lines go to.
struct Parser {
    Document document;
    qsizetype current = -1; // values before any header belong to the program key itself

    // Returns an empty text when the line was taken, else the reason it is damaged.
    QString takeLine(QStringView line)
    {
        // Raw control characters are refused anywhere in the line, comments included; in names and
        // texts they must come as escapes. Only a tab may stand as itself.
        for (QChar c : line)
            if (isControl(c) && c != u'\t') return QStringLiteral("control character");
        const QStringView t = trimmed(line);
        if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#')) return {};
        if (t.startsWith(u'[')) return takeHeader(t);
        return takeValue(t);
    }

    QString takeHeader(QStringView t)
    {
        if (t.size() < 2 || !t.endsWith(u']')) return QStringLiteral("unterminated section header");
        // Header text is not unescaped, as the backslash separates the parts of a path there. "[]"
        // gives the empty path, the program key itself.
        const std::optional<QString> path = normalizeSectionPath(t.sliced(1, t.size() - 2));
        if (!path) return QStringLiteral("bad section name");
        // A header that appears again continues the section already there. The spelling in the
        // file is kept as it stands.
        current = document.ensure(*path, false);
        return {};
    }

    QString takeValue(QStringView t)
    {
        const qsizetype eq = firstUnescapedEquals(t);
        if (eq < 0) return QStringLiteral("neither section, value nor comment");
        const std::optional<QString> name = unescape(trimmed(t.first(eq)));
        if (!name) return QStringLiteral("bad escape in value name");
        const QStringView rest = t.sliced(eq + 1);
        // The first colon ends the tag, so a text payload may hold further colons and equals signs
        // unescaped.
        const qsizetype colon = rest.indexOf(u':');
        if (colon < 0) return QStringLiteral("value without kind");
        const std::optional<Value> value = parsePayload(trimmed(rest.first(colon)), rest.sliced(colon + 1));
        if (!value) return QStringLiteral("unknown kind or malformed value");
        // The section with the empty path is made only when a value needs it, so a file that
        // starts with a header gains no empty "[]" section.
        if (current < 0) current = document.ensure(QString(), false);
        // A name given twice in one section keeps its first place and spelling and takes the last
        // value.
        document.at(current).set(*name, *value);
        return {};
    }
};

} // namespace

// The cast holds only while the enumerators of Kind stand in the same order as the alternatives of
// Value.
Kind kindOf(const Value& value)
{
    return static_cast<Kind>(value.index());
}

Section::Section(const QString& path) : m_path(path), m_key(path.toCaseFolded()) {}

// The pointer leads into the section's own storage, so it must not be kept across a call that adds
// or removes entries.
const Entry* Section::find(const QString& name) const
{
    const auto it = m_index.constFind(name.toCaseFolded());
    return it == m_index.cend() ? nullptr : &m_entries[*it];
}

void Section::set(const QString& name, const Value& value)
{
    const QString key = name.toCaseFolded();
    const auto it = m_index.constFind(key);
    if (it != m_index.cend()) {
        m_entries[*it].value = value;
        return;
    }
    m_index.insert(key, static_cast<qsizetype>(m_entries.size()));
    m_entries.push_back(Entry{name, value});
}

bool Section::remove(const QString& name)
{
    const auto it = m_index.constFind(name.toCaseFolded());
    if (it == m_index.cend()) return false;
    m_entries.erase(m_entries.begin() + *it);
    // Every entry after the erased one has moved down a place, so the stored positions are rebuilt
    // from the entries.
    m_index.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_entries.size()); ++i)
        m_index.insert(m_entries[i].name.toCaseFolded(), i);
    return true;
}

const Section* Document::find(const QString& path) const
{
    const auto it = m_index.constFind(path.toCaseFolded());
    return it == m_index.cend() ? nullptr : &m_sections[*it];
}

// Returns the position of the section, adding it at the end when missing. A position stays good
// until removeTree() erases sections.
qsizetype Document::ensure(const QString& path, bool adoptSpelling)
{
    const auto it = m_index.constFind(path.toCaseFolded());
    if (it != m_index.cend()) return *it;
    const qsizetype position = static_cast<qsizetype>(m_sections.size());
    m_sections.emplace_back(adoptSpelling ? storedSpelling(path) : path);
    m_index.insert(m_sections.back().key(), position);
    noteAncestors(position);
    return position;
}

// Records each proper ancestor of the section's key with the first section found below it: "a\b\c"
// notes "a" and "a\b". This makes a parent count as present though it has no header of its own.
void Document::noteAncestors(qsizetype position)
{
    const QString& key = m_sections[position].key();
    for (qsizetype cut = key.indexOf(Separator); cut > 0; cut = key.indexOf(Separator, cut + 1)) {
        const QString ancestor = key.first(cut);
        if (!m_below.contains(ancestor)) m_below.insert(ancestor, position);
    }
}

QString Document::storedSpelling(const QString& path) const
{
    // the longest stored ancestor decides how the shared part is spelt, as the registry keeps a key's first
    // name; an ancestor only implied by a deeper section is spelt as in that section
    for (qsizetype cut = path.lastIndexOf(Separator); cut > 0; cut = path.lastIndexOf(Separator, cut - 1)) {
        // With only "Tools\View\Grid" stored, "tools\view\List" finds "tools\view" implied at
        // depth 2, takes "Tools\View" from the stored path and becomes "Tools\View\List".
        const QString ancestor = path.first(cut);
        if (const Section* stored = find(ancestor)) return stored->path() + path.sliced(cut);
        const auto below = m_below.constFind(ancestor.toCaseFolded());
        if (below != m_below.cend()) {
            const qsizetype depth = ancestor.count(Separator) + 1;
            return m_sections[*below].path().section(Separator, 0, depth - 1) + path.sliced(cut);
        }
    }
    return path;
}

bool Document::contains(const QString& path) const
{
    // The program key itself is always present, even in an empty document.
    if (path.isEmpty()) return true;
    const QString key = path.toCaseFolded();
    return m_index.contains(key) || m_below.contains(key);
}

bool Document::removeTree(const QString& path)
{
    if (!contains(path) || (path.isEmpty() && m_sections.empty())) return false;
    // the parent survives even when only this subsection made it present
    const Section* stored = find(path);
    // The spelling is copied before ensure() runs, as adding a section may move the stored ones
    // and leave the pointer dangling.
    const QString spelt = stored ? stored->path() : path;
    const qsizetype cut = spelt.lastIndexOf(Separator);
    if (cut > 0) ensure(spelt.first(cut));
    const QString key = path.toCaseFolded();
    // The separator at the end keeps siblings apart: removing "ab" takes "ab\c" but leaves "abc".
    // An empty path removes every section.
    const QString prefix = key + Separator;
    std::erase_if(m_sections, [&](const Section& s) {
        return path.isEmpty() || s.key() == key || s.key().startsWith(prefix);
    });
    reindex();
    return true;
}

void Document::reindex()
{
    m_index.clear();
    m_below.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_sections.size()); ++i) {
        m_index.insert(m_sections[i].key(), i);
        noteAncestors(i);
    }
}

// Drops leading, doubled and trailing separators, so "\a\\b\" becomes "a\b". Blanks inside the
// brackets stay part of the name. Control characters, tab included, and lone surrogates give
// nothing, since serialize() writes paths without escaping; an empty result is valid.
std::optional<QString> normalizeSectionPath(QStringView section)
{
    QString out;
    out.reserve(section.size());
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == Separator) {
            if (!out.isEmpty() && !out.endsWith(Separator)) out += c;
            continue;
        }
        if (isControl(c)) return std::nullopt;
        if (c.isHighSurrogate() && i + 1 < section.size() && section[i + 1].isLowSurrogate()) {
            out += c;
            out += section[++i];
        } else if (c.isSurrogate())
            return std::nullopt;
        else
            out += c;
    }
    if (out.endsWith(Separator)) out.chop(1);
    return out;
}

ParseResult parse(QByteArrayView bytes)
{
    ParseResult result;
    if (bytes.contains('\0')) {
        result.error = QStringLiteral("NUL byte");
        return result;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion takes place when the decoder's result becomes a QString, so hasError() tells
    // something only after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        result.error = QStringLiteral("invalid UTF-8");
        return result;
    }
    Parser parser;
    qsizetype lineNumber = 0;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) line.chop(1);
        const QString fault = parser.takeLine(line);
        if (!fault.isEmpty()) {
            result.errorLine = lineNumber;
            result.error = fault;
            // The document read so far stays behind in the parser, so a caller never receives half
            // of the settings.
            return result;
        }
    }
    result.document = std::move(parser.document);
    return result;
}

// Sections and entries go out in stored order, with a blank line between sections. Empty sections
// keep their header and so survive a round trip; comments are not held in a Document and are lost.
QByteArray serialize(const Document& document)
{
    QString out;
    for (const Section& section : document.sections()) {
        if (!out.isEmpty()) out += u'\n';
        out += u'[' + section.path() + QLatin1StringView("]\n");
        for (const Entry& entry : section.entries())
            out += escapeName(entry.name) + u'=' + formatPayload(entry.value) + u'\n';
    }
    return out.toUtf8();
}

QString escapeName(const QString& name)
{
    return escape(name, true);
}

QString escapeText(const QString& text)
{
    return escape(text, false);
}

std::optional<QString> unescape(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    qsizetype i = 0;
    while (i < raw.size()) {
        if (raw[i] != u'\\') {
            out += raw[i++];
            continue;
        }
        const std::optional<QChar> c = unescapeOne(raw, i);
        if (!c) return std::nullopt;
        out += *c;
    }
    return out;
}

QString formatFloat(double value)
{
    if (std::isnan(value)) {
        // NaN payloads carry meaning (the "no value" marker), so keep every bit
        const quint64 bits = std::bit_cast<quint64>(value);
        // Always 16 digits, padded with zeros, because parseFloat() knows this form by its total
        // length of 18.
        return QLatin1StringView("0x") + QString::number(bits, 16).rightJustified(16, u'0');
    }
    char buffer[64];
    // Seventeen digits bring back the same bits, at the price of 0.1 being written as
    // 0.10000000000000001. The output does not depend on the locale.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, FloatDigits);
    if (ec != std::errc()) return QStringLiteral("0");
    return QString::fromLatin1(buffer, end - buffer);
}

std::optional<double> parseFloat(QStringView text)
{
    QByteArray ascii = toAscii(trimmed(text));
    // Reads the bit pattern of any double, not just NaN: 0x3ff0000000000000 gives 1. A shorter
    // form such as "0x10" falls through to from_chars(), which stops at the x, and is refused.
    if (ascii.size() == 18 && (ascii.startsWith("0x") || ascii.startsWith("0X"))) {
        bool ok = false;
        const quint64 bits = ascii.mid(2).toULongLong(&ok, 16);
        if (!ok ||
            !std::all_of(ascii.cbegin() + 2, ascii.cend(), [](char c) { return std::isxdigit(uchar(c)); }))
            return std::nullopt;
        return std::bit_cast<double>(bits);
    }
    if (ascii.startsWith('+') && !ascii.startsWith("+-")) ascii.remove(0, 1);
    double value = 0;
    const char* end = ascii.constData() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.constData(), end, value);
    // As with integers, leftover characters or a number out of range, such as 1e999, give nothing.
    if (ascii.isEmpty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace SettingsFormat

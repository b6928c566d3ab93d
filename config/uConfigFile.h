#pragma once
// The frame of a configuration file (".cvf"): Latin-1 text, every line ended by CR LF (LF alone and a last
// line without an end are read as well). Line 1 is the version line "cvf 5.2.3.14.3.1", line 2
// "[Sections Saved]", then one title per section the file holds, then the sections in a fixed order, each an
// empty line, its header and its setting lines "Name - {v1 v2 ... vn}". Each section has its own number in
// the version line; a reader refuses a section whose number is above the highest it knows.
//
// A file is read whole into lines and closed at once; section readers work on those lines, so nothing is
// ever left open and a nested load cannot disturb another file's version numbers.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <optional>

namespace ConfigFile
{
/// The sections in the order of the title list and of the file.
enum class Section { Desktop = 0, ChannelAxis, AdvancedGraph, GraphRuns, ReportGenerator, LoggerOptions };
inline constexpr int SectionCount = 6;

/// The title under "[Sections Saved]" ("Desktop Layout" ...).
[[nodiscard]] QString Title(Section section);
/// The section's header line ("[Desktop]" ...).
[[nodiscard]] QString Header(Section section);

/// The six numbers of a version line; position n at index n - 1.
using TVersion = std::array<int, 6>;
/// What this program writes: 5.2.3.14.3.1.
inline constexpr TVersion WrittenVersion{5, 2, 3, 14, 3, 1};
/// Index into TVersion of each numbered section.
inline constexpr int DesktopVersion = 0, ChannelAxisVersion = 1, AdvancedGraphVersion = 2, ReportVersion = 3,
                     LoggerVersion = 4;

/// "cvf 5.2.3.14.3.1".
[[nodiscard]] QString VersionLine();
/// Reads a version line: "cvf " anywhere in it, then from its fifth character on five or six integers joined
/// by "." (blanks ignored). A missing sixth number keeps \a previous's. nullopt when the line is not one.
[[nodiscard]] std::optional<TVersion> ParseVersionLine(const QString& line, const TVersion& previous = {});

/// Splits file bytes (Latin-1) into lines at CR LF or LF; a last line without an end is kept, an empty end
/// adds no line.
[[nodiscard]] QStringList SplitLines(const QByteArray& bytes);

/// A whole configuration file in memory.
struct TConfigText {
    QStringList Lines;
    TVersion Version{};
    /// The titles listed under "[Sections Saved]", exactly as written.
    QStringList Titles;

    /// The file holds the title of \a section.
    [[nodiscard]] bool Lists(Section section) const { return Titles.contains(Title(section)); }
    /// The index of the line \a header (compared without regard to case); -1 when the file has none.
    [[nodiscard]] qsizetype HeaderIndex(Section section) const;
    /// The index of the first line at or after \a from that ends a section: an empty line or a header.
    [[nodiscard]] qsizetype SectionEnd(qsizetype from) const;
    /// The setting lines of the section headed \a header (compared without regard to case): from the line
    /// after the header up to the first empty line or the next header; nullopt when the header is missing.
    [[nodiscard]] std::optional<QStringList> SectionLines(const QString& header) const;
};

/// Why a file could not be taken.
enum class ReadError { None, CannotOpen, EmptyFile, InvalidFile };

struct TReadOutcome {
    std::optional<TConfigText> Text;
    ReadError Error = ReadError::None;
    QString FirstLine; ///< InvalidFile: the line that is no version line
};

/// Parses file bytes: the version line and the title list. EmptyFile when there is no byte or only empty
/// lines, InvalidFile when the first line is no version line.
[[nodiscard]] TReadOutcome ParseConfigText(const QByteArray& bytes);
/// Reads the file at \a path whole and parses it; CannotOpen when it cannot be read.
[[nodiscard]] TReadOutcome ReadConfigFile(const QString& path);

/// The values of one setting line. The pieces are kept as places in one shared copy of the line, so that
/// taking a line apart costs no allocation per value.
class TSettingValues
{
public:
    TSettingValues() = default;
    /// The pieces given one by one (a piece may hold blanks).
    explicit TSettingValues(const QStringList& pieces);
    /// The text of \a line from \a from up to \a to, split at runs of blanks.
    [[nodiscard]] static TSettingValues Split(const QString& line, qsizetype from, qsizetype to);

    [[nodiscard]] qsizetype size() const { return m_pieces.size(); }
    [[nodiscard]] bool isEmpty() const { return m_pieces.isEmpty(); }
    [[nodiscard]] QStringView at(qsizetype i) const
    {
        return QStringView(m_text).mid(m_pieces[i].From, m_pieces[i].Length);
    }
    [[nodiscard]] QStringView first() const { return at(0); }
    [[nodiscard]] QStringList ToList() const;
    friend bool operator==(const TSettingValues& values, const QStringList& pieces) { return values.ToList() == pieces; }

private:
    struct TPiece {
        qsizetype From;
        qsizetype Length;
    };
    QString m_text;
    QVarLengthArray<TPiece, 32> m_pieces;
};

/// A setting line: when \a line, lower-cased, begins with \a prefix (lower case, ending in " - {"), the text
/// after the prefix up to the line's last "}" split at runs of blanks; nullopt otherwise.
[[nodiscard]] std::optional<TSettingValues> MatchSettingLine(QStringView prefix, const QString& line);
[[nodiscard]] std::optional<TSettingValues> MatchSettingLine(QLatin1StringView prefix, const QString& line);

// ---- value forms ----
[[nodiscard]] QString FormatBool(bool value);
[[nodiscard]] QString FormatReal(double value);
/// Colours as the files hold them: 0x00BBGGRR, or a system colour 0xFF0000nn kept as it is.
using TColorValue = quint32;
[[nodiscard]] TColorValue ToColorValue(const QColor& colour);
[[nodiscard]] QColor ToQColor(TColorValue value);
/// The colour's name where the table has one ("clRed"), else "$" and eight hexadecimal digits.
[[nodiscard]] QString FormatColour(TColorValue colour);
[[nodiscard]] std::optional<int> ParseInt(QStringView text);
/// A 32-bit unsigned value also read from its signed form; the low 32 bits of -2147483648..4294967295.
[[nodiscard]] std::optional<quint32> ParseUnsigned32(QStringView text);
/// A number (0 false, else true) or "True"/"False" in any case.
[[nodiscard]] std::optional<bool> ParseBool(QStringView text);
/// A decimal number with "."; exponent forms "1E-5" and "1e-05" both read.
[[nodiscard]] std::optional<double> ParseReal(QStringView text);
/// A colour name of the table, "$" and hexadecimal digits (00BBGGRR), or a decimal integer.
[[nodiscard]] std::optional<TColorValue> ParseColour(QStringView text);

/// Reads the values of one setting line in order. The first value that is missing or does not convert marks
/// the reader failed; every later read then gives a default and changes nothing.
class TValueReader
{
public:
    explicit TValueReader(TSettingValues values) : m_values(std::move(values)) {}
    explicit TValueReader(const QStringList& values) : m_values(values) {}

    [[nodiscard]] bool AtEnd() const { return m_pos >= m_values.size(); }
    [[nodiscard]] bool Failed() const { return m_failed; }
    [[nodiscard]] int Position() const { return m_pos; }
    void SetPosition(int pos) { m_pos = pos; }
    /// Forgets a failure, for the parts of a line that may end early.
    void ClearFailure() { m_failed = false; }

    bool Int(int& out) { return take(out, ParseInt); }
    bool Bool(bool& out) { return take(out, ParseBool); }
    bool Real(double& out) { return take(out, ParseReal); }
    bool Colour(TColorValue& out) { return take(out, ParseColour); }
    /// A 32-bit unsigned value, also from its signed form.
    bool Unsigned(quint32& out) { return take(out, ParseUnsigned32); }
    [[nodiscard]] int Count() const { return int(m_values.size()); }
    bool Read(int& out) { return Int(out); }
    bool Read(bool& out) { return Bool(out); }
    bool Read(double& out) { return Real(out); }
    /// "(text)" rejoined with single blanks until its brackets balance (at least as many ")" as "("); the
    /// outer brackets dropped.
    bool BalancedText(QString& out);
    /// "(text)" rejoined with single blanks up to the first piece that ends with ")"; outer brackets dropped.
    bool ClosedText(QString& out);
    /// Pieces joined with a blank after each until at least \a length characters, the last blank dropped;
    /// stops at the line's end. Length 0 takes no piece.
    bool LengthText(int length, QString& out);

private:
    std::optional<QStringView> next();
    bool fail();
    /// Pieces from one beginning with "(" joined with single blanks until \a closed says the text is complete;
    /// the outer brackets dropped.
    bool joinText(bool (*closed)(const QString& joined), QString& out);
    /// The next value converted by \a parse into \a out; a failure leaves \a out as it was.
    template <typename T, typename Parse> bool take(T& out, Parse parse)
    {
        const std::optional<QStringView> text = next();
        const auto value = text ? parse(*text) : decltype(parse(QStringView()))();
        if (!value)
            return fail();
        out = T(*value);
        return true;
    }

    TSettingValues m_values;
    int m_pos = 0;
    bool m_failed = false;
};

class TValueLine;

/// Builds a file's bytes: Latin-1, CR LF after every line.
class TConfigWriter
{
public:
    void Line(const QString& text);
    /// The finished setting line, as TValueLine::Line() gives it, without making that copy first.
    void Line(const TValueLine& line);
    /// The version line, "[Sections Saved]" and the titles of \a sections.
    void Frame(std::initializer_list<Section> sections);
    [[nodiscard]] const QByteArray& Bytes() const { return m_bytes; }

private:
    /// \a text, then \a tail, then CR LF.
    void put(QStringView text, QLatin1StringView tail);

    QByteArray m_bytes;
};

/// Builds the values of a setting line with a blank after each; Line() replaces the last blank by "}".
class TValueLine
{
public:
    explicit TValueLine(QStringView name);
    explicit TValueLine(QLatin1StringView name);
    TValueLine& Int(qint64 v)
    {
        if (v < 0 || v > 9 || m_isWide)
            return number(v);
        char* out = room(2);
        out[0] = char('0' + v);
        out[1] = ' ';
        return *this;
    }
    TValueLine& Bool(bool v) { return append(v ? QLatin1StringView("-1") : QLatin1StringView("0")); }
    TValueLine& Real(double v);
    TValueLine& Colour(TColorValue v);
    /// "(" text ")".
    TValueLine& Text(const QString& text);
    /// A value written as it stands.
    TValueLine& Raw(const QString& text);
    /// The finished line; a line without values ends " - {}".
    [[nodiscard]] QString Line() const;
    /// The finished line keeping the blank after the last value: "... }".
    [[nodiscard]] QString LineWithBlank() const;

private:
    friend class TConfigWriter;
    /// \a value and the blank after it.
    TValueLine& append(QLatin1StringView value)
    {
        add(value, true);
        return *this;
    }
    TValueLine& number(qint64 v);
    void add(QStringView text);
    /// \a text, and a blank after it when \a blank says so.
    void add(QLatin1StringView text, bool blank)
    {
        if (m_isWide)
            return addWide(text, blank);
        char* out = room(text.size() + (blank ? 1 : 0));
        for (const char c : text)
            *out++ = c;
        if (blank)
            *out = ' ';
    }
    void addWide(QLatin1StringView text, bool blank);
    /// The line so far, without "}"; \a dropLastBlank leaves out the blank after the last value.
    [[nodiscard]] QLatin1StringView latin1Text(bool dropLastBlank) const;
    [[nodiscard]] QStringView wideText(bool dropLastBlank) const;
    [[nodiscard]] QString closed(bool dropLastBlank) const;

    /// Room for \a count more bytes after the m_used ones; where they go.
    char* room(qsizetype count)
    {
        if (m_used + count > m_latin1.size())
            grow(count);
        char* at = m_latin1.data() + m_used;
        m_used += count;
        return at;
    }
    void grow(qsizetype count);

    /// The line's bytes (the first m_used of m_latin1), kept in place for a usual line so that building
    /// one allocates nothing, while every character is Latin-1; a text with any other character moves the
    /// line to m_wide for good.
    QVarLengthArray<char, 512> m_latin1;
    qsizetype m_used = 0;
    QString m_wide;
    bool m_isWide = false;
};

/// Writes \a bytes to \a path through a temporary file; an old file stays as it was on any failure.
/// Empty on success, else the message for the user (translated).
[[nodiscard]] QString SaveBytes(const QString& path, const QByteArray& bytes);
} // namespace ConfigFile

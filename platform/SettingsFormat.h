#pragma once
// Text form of one settings file: sections named by their key path ("[Options\Radius of Turn]"), one value
// per line with its kind ("Max Turn Radius=float:1000"). Section and value names are matched without regard
// to case; the stored spelling is the one first written. Names and text are escaped so that any character
// survives a round trip, floating-point values are written with 17 significant digits so that every Double
// comes back bit-exact.
//
//   name escapes: \\  \=  \[  \;  \#  \n  \r  \t  \xHH  \uHHHH    (text uses the same set)
//   kinds:        text:<escaped>  int:<decimal int32>  bool:true|false  float:<decimal> | float:0x<16 hex
//   bits>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

namespace SettingsFormat
{

/// Kind of a stored value; the order matches the alternatives of Value.
enum class Kind { Text, Bool, Integer, Float };

/// A stored value of one of the four kinds.
using Value = std::variant<QString, bool, qint32, double>;

/// Kind of a value.
[[nodiscard]] Kind kindOf(const Value& value);

/// One named value of a section.
struct Entry {
    QString name;
    Value value;
};

/// One section: its path as first written and its values in file order.
class Section
{
public:
    /// A section with a normalised path (see normalizeSectionPath).
    explicit Section(const QString& path);

    /// Path as stored, components joined by single backslashes ("Options\Radius of Turn"; "" = program key).
    [[nodiscard]] const QString& path() const { return m_path; }
    /// Case-folded path, used for comparisons.
    [[nodiscard]] const QString& key() const { return m_key; }
    /// Values in file order.
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    /// The value whose name matches without regard to case, or nullptr.
    [[nodiscard]] const Entry* find(const QString& name) const;
    /// Sets a value; a value whose name matches without regard to case is replaced but keeps its stored name.
    void set(const QString& name, const Value& value);
    /// Removes the value matching name without regard to case; false when there is none.
    [[nodiscard]] bool remove(const QString& name);

private:
    QString m_path;
    QString m_key;
    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index; // case-folded name -> position in m_entries
};

/// All sections of one file, in file order. A section implies its parents: "Options\Internet" alone makes
/// "Options" present too, as creating a registry key creates the keys above it.
class Document
{
public:
    /// The section with this normalised path (compared without regard to case), or nullptr.
    [[nodiscard]] const Section* find(const QString& path) const;
    /// Position of the section with this normalised path, created when missing. With adoptSpelling a new
    /// section below a stored one takes over the stored spelling of the part they share.
    qsizetype ensure(const QString& path, bool adoptSpelling = true);
    /// The section at a position returned by ensure.
    [[nodiscard]] Section& at(qsizetype position) { return m_sections[position]; }
    /// True when the section or any section below it is present; the program key ("") always is.
    [[nodiscard]] bool contains(const QString& path) const;
    /// Removes the section and every section below it; its parent stays. "" removes everything. False when
    /// nothing was present.
    [[nodiscard]] bool removeTree(const QString& path);
    /// Sections in file order.
    [[nodiscard]] const std::vector<Section>& sections() const { return m_sections; }

private:
    QString storedSpelling(const QString& path) const;
    void reindex();
    void noteAncestors(qsizetype position);

    std::vector<Section> m_sections;
    QHash<QString, qsizetype> m_index; // case-folded path -> position in m_sections
    // case-folded path of every section implied by sections below it -> position of the first of those
    QHash<QString, qsizetype> m_below;
};

/// Outcome of parsing a file: the document, or the 1-based line and reason of the first fault.
struct ParseResult {
    std::optional<Document> document;
    qsizetype errorLine = 0; // 0 when the fault is not tied to a line (encoding)
    QString error;
};

/// Normalises a section given like "\\Options\\Radius of Turn\\" to "Options\\Radius of Turn": leading,
/// trailing and doubled backslashes are dropped; "" names the program's own key. nullopt when the section
/// holds a character a section header cannot carry (control characters, unpaired surrogates).
[[nodiscard]] std::optional<QString> normalizeSectionPath(QStringView section);

/// Parses the bytes of a settings file (UTF-8, optional byte order mark, LF or CRLF lines). Any line that is
/// not blank, a comment (';' or '#'), a section header or a well-formed value makes the whole file damaged.
[[nodiscard]] ParseResult parse(QByteArrayView bytes);

/// The bytes of a settings file holding the document.
[[nodiscard]] QByteArray serialize(const Document& document);

/// Escapes a value name so that it reads back unchanged from the left of a value line.
[[nodiscard]] QString escapeName(const QString& name);
/// Escapes a text value so that it reads back unchanged from the right of "text:".
[[nodiscard]] QString escapeText(const QString& text);
/// Reverses escapeName / escapeText; nullopt on a malformed escape.
[[nodiscard]] std::optional<QString> unescape(QStringView raw);

/// Writes a Double so that it reads back bit-exact ('.' always, 17 significant digits, NaN as its bits).
[[nodiscard]] QString formatFloat(double value);
/// Reads a Double written by formatFloat (also plain decimals, "inf", "nan"); nullopt when malformed.
[[nodiscard]] std::optional<double> parseFloat(QStringView text);

} // namespace SettingsFormat

/*
 * Turns a results sheet into the bytes of a text, CSV, HTML, rich text or Excel file, either in
 * memory or through a safe save. Both public ways in go through encode, which picks one encoder
 * and gives it a Sink. The row-based encoders append to the sink's buffer and let it spill after
 * each row; the workbook is built whole first, because its tables depend on the final size. In
 * each encoder a tick of 0 or more makes the cell a check box and its text is not used. Two
 * helpers at the end adjust file names.
 */
#include "reports/uResultsExport.h"

#include "platform/SafeSave.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <cstring>

namespace
{

// Fixed, so text and CSV files get the same line ends on every platform.
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Where encoded bytes go: a whole file in memory, or the safe save in pieces so that a full grid never
// needs its whole file in memory at once.
class Sink
{
public:
    // The extra 4096 bytes leave room for the row that crosses the piece limit, since spill is
    // called only between rows.
    explicit Sink(std::function<bool(QByteArrayView)> write) : m_write(std::move(write)) { m_out.reserve(Piece + 4096); }
    QByteArray& out() { return m_out; }
    /// Hands on what is collected once a piece is full.
    void spill()
    {
        if (m_out.size() >= Piece)
            flush();
    }
    // Returns false once any write has failed, so the result of the last call speaks for the whole
    // output.
    bool flush()
    {
        if (!m_out.isEmpty()) {
            // The write comes first in the condition, so later pieces are still handed on after a
            // failure; m_ok then stays false.
            m_ok = m_write(m_out) && m_ok;
            // resize(0) keeps the reserved memory for the next piece, which clear() would give
            // back. Encoders hold a reference to this same buffer for a row.
            m_out.resize(0);
        }
        return m_ok;
    }

private:
    static constexpr qsizetype Piece = 256 * 1024;
    std::function<bool(QByteArrayView)> m_write;
    QByteArray m_out;
    bool m_ok = true;
};

// Most cells are plain ASCII and are copied byte for byte without a temporary. The scan ends
// before anything is appended, so a text with one character from 0x80 up is converted whole and
// nothing appears twice.
void appendUtf8(QByteArray& out, QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            out += text.toUtf8();
            return;
        }
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char* p = out.data() + at;
    for (const QChar c : text)
        *p++ = char(c.unicode());
}

// Callers have already ruled out negative ticks, so "not above zero" means an unticked box.
QString tickText(qint8 tick) { return tick > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

// ---- plain text and CSV

void encodeText(const TResultsSheet& sheet, Sink& sink)
{
    // Tabs separate cells and line ends separate rows here, and the format has no quoting, so such
    // characters inside a cell become spaces.
    QString flat;
    for (int r = 0; r < sheet.Rows(); ++r) {
        QByteArray& out = sink.out();
        for (int c = 0; c < sheet.Columns(); ++c) {
            if (c > 0)
                out += '\t';
            const qint8 tick = sheet.Tick(r, c);
            if (tick >= 0) {
                appendUtf8(out, tickText(tick));
                continue;
            }
            const QString& text = sheet.Text(r, c);
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\t'))) {
                flat = text;
                // The pair must be replaced before its single characters: "a\r\nb" becomes "a b"
                // with one space, not two.
                flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
                flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
                flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
                flat.replace(QLatin1Char('\t'), QLatin1Char(' '));
                appendUtf8(out, flat);
            } else {
                appendUtf8(out, text);
            }
        }
        out += LineEnd;
        sink.spill();
    }
}

// These are the characters that would end a CSV field or row early, or be taken for its quoting.
bool needsQuotes(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u',' || u == u'"' || u == u'\n' || u == u'\r')
            return true;
    }
    return false;
}

void encodeCsv(const TResultsSheet& sheet, Sink& sink)
{
    for (int r = 0; r < sheet.Rows(); ++r) {
        QByteArray& out = sink.out();
        for (int c = 0; c < sheet.Columns(); ++c) {
            if (c > 0)
                out += ',';
            const qint8 tick = sheet.Tick(r, c);
            if (tick >= 0) {
                appendUtf8(out, tickText(tick));
                continue;
            }
            const QString& text = sheet.Text(r, c);
            if (needsQuotes(text)) {
                QString quoted = text;
                // Inside quotes a quote is written twice: the cell 5" pipe becomes "5"" pipe".
                quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out += '"';
                appendUtf8(out, quoted);
                out += '"';
            } else {
                appendUtf8(out, text);
            }
        }
        out += LineEnd;
        sink.spill();
    }
}

// ---- HTML

QString htmlEscaped(const QString& text)
{
    // Escaping comes before the line breaks are turned into tags; the other way round the <br>
    // itself would be escaped. "a<b\nc" gives "a&lt;b<br>c".
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

void encodeHtml(const TResultsSheet& sheet, Sink& sink)
{
    // The declared charset must match appendUtf8, which writes the cell texts.
    sink.out() += "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Results</title>\r\n"
                  "</head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
    for (int r = 0; r < sheet.Rows(); ++r) {
        QByteArray& out = sink.out();
        out += "<tr>";
        for (int c = 0; c < sheet.Columns(); ++c) {
            const qint8 tick = sheet.Tick(r, c);
            out += "<td>";
            if (tick >= 0)
                out += tick > 0 ? "<input type=\"checkbox\" checked disabled>" : "<input type=\"checkbox\" disabled>";
            else
                appendUtf8(out, htmlEscaped(sheet.Text(r, c)));
            out += "</td>";
        }
        out += "</tr>\r\n";
        sink.spill();
    }
    sink.out() += "</table>\r\n</body>\r\n</html>\r\n";
}

// ---- Word document (rich text)

void appendRtfText(QByteArray& out, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Backslash and braces are RTF syntax and need a backslash in front to appear as text.
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\r') {
            // Skips the line feed of a pair, so "\r\n" gives one line break and not two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            // The space ends the control word and is not shown; without it the letters that follow
            // would be read as part of the word.
            out += "\\line ";
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            // Remaining control characters have no place in the text, and a space keeps the words
            // around them apart.
            out += ' ';
        } else if (u < 0x80) {
            // Beyond ASCII the unit is written as a signed number: U+20AC gives 8364, while U+FFFD
            // is 65533 and wraps to -3. A character outside the 16-bit range is two units in the
            // string and so gives two such numbers.
            out += char(u);
        } else {
            // \u takes a signed 16-bit number; '?' is what a reader without Unicode shows.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

void encodeWord(const TResultsSheet& sheet, Sink& sink)
{
    sink.out() += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                  "\\paperw16838\\paperh11906\\landscape\\margl567\\margr567\\margt567\\margb567\\f0\\fs16\r\n";
    // Columns share the printable width of a landscape A4 page, at least about 1.5 cm each.
    const int columns = std::max(sheet.Columns(), 1);
    // Ten columns get 1570 twips each. Twenty would get 785 and are raised to 850, so the table
    // then runs wider than the printable area.
    const int width = std::max(15704 / columns, 850);
    // The row definition is the same for each row, so it is built once; RTF wants it repeated at
    // the start of every row.
    QByteArray rowHead = "\\trowd\\trgaph57\\trleft0";
    // \cellx takes the right edge of the cell measured from the table's left, not its width: 1570,
    // 3140 and so on for ten columns.
    for (int c = 0; c < sheet.Columns(); ++c)
        rowHead += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                   "\\clbrdrr\\brdrs\\brdrw10\\cellx" +
                   QByteArray::number((c + 1) * width);
    rowHead += "\r\n";
    for (int r = 0; r < sheet.Rows(); ++r) {
        QByteArray& out = sink.out();
        out += rowHead;
        for (int c = 0; c < sheet.Columns(); ++c) {
            const qint8 tick = sheet.Tick(r, c);
            out += "\\pard\\intbl ";
            if (tick >= 0)
                out += tick > 0 ? "[X]" : "[ ]";
            else
                appendRtfText(out, sheet.Text(r, c));
            out += "\\cell\r\n";
        }
        out += "\\row\r\n";
        sink.spill();
    }
    sink.out() += "\\pard\\par\r\n}\r\n";
}

// ---- Excel workbook: BIFF8 records in a compound file

void put16(QByteArray& out, quint16 v)
{
    // Low byte first, as both the workbook records and the compound file require, whatever the
    // byte order of the machine.
    out += char(v & 0xFF);
    out += char(v >> 8);
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}
// Overwrites four bytes already in the buffer; at + 3 must lie inside it. Used to fill in an
// offset known only later.
void set32(QByteArray& out, qsizetype at, quint32 v)
{
    out[at] = char(v & 0xFF);
    out[at + 1] = char((v >> 8) & 0xFF);
    out[at + 2] = char((v >> 16) & 0xFF);
    out[at + 3] = char(v >> 24);
}
void putDouble(QByteArray& out, double v)
{
    quint64 bits = 0;
    // Copies the bit pattern of the double; a cast would convert the value instead.
    std::memcpy(&bits, &v, sizeof bits);
    put32(out, quint32(bits & 0xFFFFFFFFu));
    put32(out, quint32(bits >> 32));
}

// The length field has 16 bits and excludes these four header bytes. Nothing is split here, so the
// caller must keep the body within the record limit.
void record(QByteArray& out, quint16 id, const QByteArray& body)
{
    put16(out, id);
    put16(out, quint16(body.size()));
    out += body;
}

// A string as BIFF8 stores it: length, then Latin-1 bytes or UTF-16 units.
void putXlString(QByteArray& out, QStringView text, bool longLength)
{
    // The count is in characters, not bytes. Cell labels use the 16-bit form; the font and sheet
    // names use the 8-bit one, which allows 255 at most.
    if (longLength)
        put16(out, quint16(text.size()));
    else
        out += char(text.size());
    // One character above 0xFF makes the whole string two bytes per character, and the flag byte
    // that follows tells the reader which form it is. "Arial" takes 5, 0 and five bytes.
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    out += char(wide ? 1 : 0);
    for (const QChar c : text) {
        if (wide)
            put16(out, c.unicode());
        else
            out += char(c.unicode());
    }
}

// Opening record of a part of the workbook stream: kind 0x0005 for the globals, 0x0010 for the
// sheet.
QByteArray bof(quint16 kind)
{
    QByteArray body;
    put16(body, 0x0600);
    put16(body, kind);
    put16(body, 0x0DBB);
    put16(body, 0x07CC);
    put32(body, 0);
    put32(body, 0x06);
    return body;
}

// A plain decimal as the grid writes numbers ("-12.34", "5"); times in minutes and other texts stay labels.
bool plainNumber(const QString& text, double& value)
{
    // The limit of 40 characters keeps the copy inside the 48-byte buffer.
    if (text.isEmpty() || text.size() > 40)
        return false;
    std::array<char, 48> buffer{};
    int digits = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only digits, one point and a leading minus pass, so "1e5", "+3" and "01:05.25" stay
        // labels although some of them could be read as numbers.
        const char16_t u = text[i].unicode();
        if (u >= u'0' && u <= u'9')
            ++digits;
        else if (u == u'.' && !point)
            point = true;
        else if (!(u == u'-' && i == 0))
            return false;
        buffer[size_t(i)] = char(u);
    }
    // Catches "-", "." and "-.", which pass the character check.
    if (digits == 0)
        return false;
    // from_chars does not depend on the locale, and the whole text must be used up for the cell to
    // count as a number.
    const char* end = buffer.data() + text.size();
    const auto result = std::from_chars(buffer.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// At two bytes per character this makes 8000 bytes, plus 6 for row, column and format and 3 for
// the string's count and flag: 8009.
constexpr qsizetype XlCellTextLimit = 4000; // keeps a label record below the 8224-byte record limit
constexpr quint16 XlCellFormat = 15;        // the one cell format after the 15 style formats

// Writes the global records first and the one sheet after them. The globals must contain the
// sheet's position in the stream, which is known only when they are complete, so it is filled in
// afterwards.
QByteArray workbookStream(const TResultsSheet& sheet)
{
    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    {
        QByteArray body;
        put16(body, 1200); // UTF-16
        record(globals, 0x0042, body);
    }
    {
        QByteArray body;
        for (const quint16 v : {0, 0, 0x4000, 0x2000, 0x38, 0, 0, 1, 0x258})
            put16(body, v);
        record(globals, 0x003D, body);
    }
    for (int f = 0; f < 5; ++f) {
        QByteArray body;
        for (const quint16 v : {200, 0, 0x7FFF, 400, 0})
            put16(body, v);
        body += QByteArray(4, '\0');
        putXlString(body, u"Arial", false);
        record(globals, 0x0031, body);
    }
    // Formats are addressed by their order here: 0 to 14 are the style formats, and the last, 15,
    // is the one XlCellFormat names. Adding or removing one shifts that index.
    for (int x = 0; x < 16; ++x) {
        QByteArray body;
        const bool style = x < 15;
        put16(body, 0);
        put16(body, 0);
        put16(body, style ? 0xFFF5 : 0x0001);
        body += char(0x20);
        body += char(0);
        body += char(0);
        body += char(style ? 0xF4 : 0);
        put32(body, 0);
        put32(body, 0);
        put16(body, 0x20C0);
        record(globals, 0x00E0, body);
    }
    {
        QByteArray body;
        put16(body, 0x8000);
        body += char(0);
        body += char(0xFF);
        record(globals, 0x0293, body);
    }
    qsizetype sheetOffsetAt = 0;
    {
        QByteArray body;
        put32(body, 0);
        put16(body, 0);
        putXlString(body, u"Results", false);
        // Taken before the record is appended: the offset field is the first in the body, right
        // behind the 4-byte record header.
        sheetOffsetAt = globals.size() + 4;
        record(globals, 0x0085, body);
    }
    record(globals, 0x000A, QByteArray());
    // With the closing record in place, the current size is exactly where the sheet's opening
    // record will start.
    set32(globals, sheetOffsetAt, quint32(globals.size()));

    QByteArray out = globals;
    // An estimate that saves repeated growth; a number cell takes 18 bytes and a check box 12.
    // Longer labels simply make the buffer grow.
    out.reserve(globals.size() + qsizetype(sheet.Rows()) * sheet.Columns() * 20 + 256);
    record(out, 0x0809, bof(0x0010));
    {
        QByteArray body;
        put32(body, 0);
        put32(body, quint32(sheet.Rows()));
        put16(body, 0);
        put16(body, quint16(sheet.Columns()));
        put16(body, 0);
        record(out, 0x0200, body);
    }
    {
        QByteArray body;
        for (const quint16 v : {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})
            put16(body, v);
        record(out, 0x023E, body);
    }
    // Excel's sheets hold at most 65536 rows and 256 columns; the results grid stays well inside.
    const int rows = std::min(sheet.Rows(), 65536);
    const int columns = std::min(sheet.Columns(), 256);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const qint8 tick = sheet.Tick(r, c);
            double value = 0;
            if (tick >= 0) {
                // Check boxes and numbers are written straight to the output, without a temporary
                // body per cell. The length must therefore be kept right by hand: 6 bytes for row,
                // column and format plus 2 here.
                put16(out, 0x0205);
                put16(out, 8);
                put16(out, quint16(r));
                put16(out, quint16(c));
                put16(out, XlCellFormat);
                out += char(tick > 0 ? 1 : 0);
                // The second byte marks the value as a truth value and not an error code.
                out += char(0);
                continue;
            }
            const QString& text = sheet.Text(r, c);
            // Empty cells get no record at all; the reader shows a missing cell as blank.
            if (text.isEmpty())
                continue;
            if (plainNumber(text, value)) {
                put16(out, 0x0203);
                // 6 bytes for row, column and format plus the 8 of the double.
                put16(out, 14);
                put16(out, quint16(r));
                put16(out, quint16(c));
                put16(out, XlCellFormat);
                putDouble(out, value);
            } else {
                // A longer text is cut at the limit, as the label has to fit in one record.
                const QStringView label = QStringView(text).left(XlCellTextLimit);
                QByteArray body;
                put16(body, quint16(r));
                put16(body, quint16(c));
                put16(body, XlCellFormat);
                putXlString(body, label, true);
                record(out, 0x0204, body);
            }
        }
    }
    record(out, 0x000A, QByteArray());
    return out;
}

// The four marks below stand in the allocation table in place of a next-sector number.
constexpr quint32 FreeSector = 0xFFFFFFFFu;
constexpr quint32 EndOfChain = 0xFFFFFFFEu;
constexpr quint32 FatSector = 0xFFFFFFFDu;
constexpr quint32 DifatSector = 0xFFFFFFFCu;
constexpr qsizetype SectorSize = 512;
// The file header has room for this many allocation table sectors; further ones need index sectors
// of their own.
constexpr qsizetype HeaderDifatEntries = 109;

// Writes exactly 128 bytes, so four entries fill a sector. The name field takes 64 bytes including
// its closing zero, which limits a name to 31 characters.
void directoryEntry(QByteArray& out, const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    const qsizetype at = out.size();
    for (const QChar c : name)
        put16(out, c.unicode());
    out += QByteArray(64 - (out.size() - at), '\0');
    // Length in bytes with the closing zero: 18 for "Workbook", and 0 for an unused entry.
    put16(out, quint16(name.isEmpty() ? 0 : (name.size() + 1) * 2));
    out += char(type);
    out += char(type == 0 ? 0 : 1); // black
    put32(out, FreeSector);           // left sibling
    put32(out, FreeSector);           // right sibling
    put32(out, child);
    out += QByteArray(16 + 4 + 8 + 8, '\0');
    put32(out, start);
    put32(out, size);
    put32(out, 0);
}

// One stream named "Workbook" in a compound file of 512-byte sectors: the stream's sectors, then the
// allocation table, then any extra table-index sectors, then the directory.
QByteArray compoundFile(QByteArray stream)
{
    // Streams below 4096 bytes would belong in the small-block store; padding keeps to one store.
    if (stream.size() < 4096)
        stream += QByteArray(4096 - stream.size(), '\0');
    // The stream is filled up to a whole number of sectors, so the sector after it starts at a
    // multiple of 512.
    const qsizetype streamSectors = (stream.size() + SectorSize - 1) / SectorSize;
    stream += QByteArray(streamSectors * SectorSize - stream.size(), '\0');

    qsizetype fatSectors = 1;
    qsizetype difatSectors = 0;
    // The table must also cover its own sectors, the index sectors and the directory, so its size
    // is found by growing it until it fits. 126 stream sectors make 128 in total and fit one table
    // sector; 127 make 129 and need two.
    for (;;) {
        // An index sector lists 127 table sectors, its last entry being the link to the next one.
        // 110 table sectors need one index sector, 237 need two.
        difatSectors = fatSectors > HeaderDifatEntries ? (fatSectors - HeaderDifatEntries + 126) / 127 : 0;
        const qsizetype total = streamSectors + fatSectors + difatSectors + 1;
        if (total <= fatSectors * 128)
            break;
        ++fatSectors;
    }
    // Sector numbers count from the end of the 512-byte header, so the stream starts at sector 0.
    // These positions must match the order in which the parts are appended below.
    const quint32 firstFat = quint32(streamSectors);
    const quint32 firstDifat = quint32(streamSectors + fatSectors);
    const quint32 directory = quint32(streamSectors + fatSectors + difatSectors);

    QByteArray out;
    out.reserve(SectorSize * (2 + streamSectors + fatSectors + difatSectors));
    out += QByteArray::fromHex("D0CF11E0A1B11AE1");
    out += QByteArray(16, '\0');
    for (const quint16 v : {0x003E, 0x0003, 0xFFFE, 9, 6})
        put16(out, v);
    out += QByteArray(6, '\0');
    put32(out, 0);
    put32(out, quint32(fatSectors));
    put32(out, directory);
    put32(out, 0);
    put32(out, 0x1000);
    put32(out, EndOfChain);
    put32(out, 0);
    put32(out, difatSectors > 0 ? firstDifat : EndOfChain);
    put32(out, quint32(difatSectors));
    // The fields so far take 76 bytes; with 109 entries of 4 bytes the header comes to exactly
    // 512.
    for (qsizetype i = 0; i < HeaderDifatEntries; ++i)
        put32(out, i < fatSectors ? firstFat + quint32(i) : FreeSector);

    out += stream;

    std::vector<quint32> fat(size_t(fatSectors * 128), FreeSector);
    // Each stream sector points to the one after it, and the last closes the chain.
    for (qsizetype s = 0; s < streamSectors; ++s)
        fat[size_t(s)] = s + 1 < streamSectors ? quint32(s + 1) : EndOfChain;
    for (qsizetype s = 0; s < fatSectors; ++s)
        fat[size_t(firstFat + s)] = FatSector;
    for (qsizetype s = 0; s < difatSectors; ++s)
        fat[size_t(firstDifat + s)] = DifatSector;
    // The directory is a chain of a single sector, as its four entries fill just one.
    fat[directory] = EndOfChain;
    for (const quint32 entry : fat)
        put32(out, entry);

    for (qsizetype d = 0; d < difatSectors; ++d) {
        for (qsizetype i = 0; i < 127; ++i) {
            // Continues the numbering after the 109 entries in the header: the first index sector
            // lists table sectors 109 to 235.
            const qsizetype index = HeaderDifatEntries + d * 127 + i;
            put32(out, index < fatSectors ? firstFat + quint32(index) : FreeSector);
        }
        put32(out, d + 1 < difatSectors ? firstDifat + quint32(d + 1) : EndOfChain);
    }

    // Child 1 is the position of the "Workbook" entry in this directory, so the order of these
    // entries matters. The root has no small-block data of its own.
    directoryEntry(out, QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    // The size given is the padded one, which keeps it at 4096 or more and so in the normal
    // sectors.
    directoryEntry(out, QStringLiteral("Workbook"), 2, FreeSector, 0, quint32(streamSectors * SectorSize));
    // Two unused entries fill the directory sector up to 512 bytes.
    directoryEntry(out, QString(), 0, FreeSector, 0, 0);
    directoryEntry(out, QString(), 0, FreeSector, 0, 0);
    return out;
}

} // namespace

// Negative counts give an empty sheet. The cell count is computed from the members already set, so
// m_rows and m_columns must be declared before m_cells.
TResultsCells::TResultsCells(int rows, int columns)
    : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)), m_cells(size_t(m_rows) * size_t(m_columns))
{
}

QString ResultsFileExtension(TResultsFileFormat format)
{
    switch (format) {
    case TResultsFileFormat::Text:
        return QStringLiteral(".txt");
    case TResultsFileFormat::Csv:
        return QStringLiteral(".csv");
    case TResultsFileFormat::Excel:
        return QStringLiteral(".xls");
    case TResultsFileFormat::Html:
        return QStringLiteral(".html");
    case TResultsFileFormat::Word:
        return QStringLiteral(".doc");
    }
    return QStringLiteral(".txt");
}

// Choices count from 1 while the cast takes them from 0, so the enumerators have to stay in the
// order of the choices without gaps.
std::optional<TResultsFileFormat> ResultsFormatFromChoice(int choice)
{
    if (choice < 1 || choice > 5)
        return std::nullopt;
    return TResultsFileFormat(choice - 1);
}

namespace
{

// Runs one encoder and hands on what is left in the buffer; the result is false if any piece could
// not be written.
bool encode(const TResultsSheet& sheet, TResultsFileFormat format, const std::function<bool(QByteArrayView)>& write)
{
    Sink sink(write);
    switch (format) {
    case TResultsFileFormat::Excel:
        // The finished workbook replaces the sink's buffer and goes out as one piece in the final
        // flush.
        sink.out() = compoundFile(workbookStream(sheet));
        break;
    case TResultsFileFormat::Csv:
        encodeCsv(sheet, sink);
        break;
    case TResultsFileFormat::Html:
        encodeHtml(sheet, sink);
        break;
    case TResultsFileFormat::Word:
        encodeWord(sheet, sink);
        break;
    case TResultsFileFormat::Text:
        encodeText(sheet, sink);
        break;
    }
    return sink.flush();
}

} // namespace

QByteArray EncodeResults(const TResultsSheet& sheet, TResultsFileFormat format)
{
    // Appending in memory always reports success, so the result of encode has nothing to tell
    // here.
    QByteArray bytes;
    (void)encode(sheet, format, [&bytes](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

TResultsSaveOutcome SaveResultsFile(const TResultsSheet& sheet, TResultsFileFormat format, const QString& path)
{
    TSafeSave save(path);
    // Nothing is encoded unless the target could be opened.
    if (!save.Open())
        return {false, save.CantCreateMessage()};
    (void)encode(sheet, format, [&save](QByteArrayView piece) { return save.Write(piece); });
    if (!save.Commit())
        return {false, save.SaveFailedMessage()};
    return {true, QString()};
}

QString ForceResultsExtension(const QString& path, TResultsFileFormat format)
{
    const QString extension = ResultsFileExtension(format);
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // "report" becomes "report.csv"; "report." loses its dot first, so that it does not become
    // "report..csv".
    if (suffix.isEmpty())
        return path.endsWith(QLatin1Char('.')) ? path.chopped(1) + extension : path + extension;
    // Only the part after the last dot is replaced, together with that dot: "run.a.txt" becomes
    // "run.a.csv".
    return path.left(path.size() - suffix.size() - 1) + extension;
}

QString SafeFileNameComponent(const QString& label)
{
    QString name;
    name.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label[i];
        // Line ends are handled before the general control characters, which would turn them into
        // '_'; a "\r\n" pair gives one space. "A/B: 5\r\n" ends up as "A_B_ 5".
        if (c == QLatin1Char('\r')) {
            if (i + 1 < label.size() && label[i + 1] == QLatin1Char('\n'))
                ++i;
            name += QLatin1Char(' ');
        } else if (c == QLatin1Char('\n')) {
            name += QLatin1Char(' ');
        } else if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c)) {
            name += QLatin1Char('_');
        } else {
            name += c;
        }
    }
    name = name.trimmed();
    // Checked after trimming, so a label of blanks is caught too. "." and ".." would name folders,
    // not a file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

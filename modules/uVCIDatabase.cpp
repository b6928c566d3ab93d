/*
 * Turns the bytes of a signal list or CAN database into a TDataBase whose values mostly stay text.
 * LoadFile picks the reader by extension, splits the bytes into lines and passes them to LoadVCI,
 * which takes fixed groups of lines, or to ImportDBC, which acts on the first token of a line. For
 * the latter, order matters: a signal joins the message read last, and a value type line finds
 * just the signals read before it. A stop by the progress callback is no load error.
 */
#include "uVCIDatabase.h"

#include <QFile>
#include <QFileInfo>

namespace VCIDatabase
{
namespace
{
constexpr int Bits = 256; // start bits wrap as bytes

using Tokens = QList<QByteArrayView>;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The tokens are views into the line, so they must not outlive its bytes. A run of blanks counts
// as one separator, and blanks at either end give no empty token.
Tokens split(QByteArrayView line)
{
    Tokens tokens;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i > start)
            tokens << line.sliced(start, i - start);
    }
    return tokens;
}

// Latin-1 maps each byte to one character, so a degree sign stored as byte 0xB0 comes through and
// no byte can fail to decode.
QString text(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

// The remainder of a negative number is negative in C++, hence the second step: -1 becomes 255.
int wrap(int value)
{
    return ((value % Bits) + Bits) % Bits;
}

bool report(const TDataBaseProgress& progress, int done, int count)
{
    return !progress || done % ProgressEvery != 0 || progress(done, count);
}

// "7|16@0+": start, length, byte order and sign.
void takePosition(TDataBaseInfo& record, QByteArrayView token)
{
    const qsizetype bar = token.indexOf('|');
    const qsizetype at = token.indexOf('@');
    if (bar < 0 || at < bar)
        return;
    record.StartBit = text(token.first(bar));
    record.Length = text(token.sliced(bar + 1, at - bar - 1));
    const QByteArrayView kind = token.sliced(at + 1);
    const bool intel = kind.startsWith('1');
    record.ByteOrder = intel ? QStringLiteral("intel") : QStringLiteral("motorola");
    record.Sign = kind.size() > 1 && kind[1] == '-' ? QStringLiteral("signed") : QStringLiteral("unsigned");
    bool startOk = false;
    bool lengthOk = false;
    const int start = record.StartBit.toInt(&startOk);
    const int length = record.Length.toInt(&lengthOk);
    // For "7|16@0+" the file's 7 is the top bit of byte 0; it becomes 48, the lowest bit of byte
    // 1. Intel starts already name the lowest bit, and a text that is no number stays as it was.
    if (!intel && startOk && lengthOk)
        record.StartBit = QString::number(MotorolaStart(start, length));
}

// "(scale,offset)" and "[minimum|maximum]".
bool takeBracketed(QByteArrayView token, char open, char separator, char close, QString& first, QString& second)
{
    // "(0.1,-40)" gives 0.1 and -40. When the pattern does not match, neither output is touched.
    const qsizetype from = token.indexOf(open);
    const qsizetype to = token.lastIndexOf(close);
    if (from < 0 || to <= from)
        return false;
    const QByteArrayView inside = token.sliced(from + 1, to - from - 1);
    const qsizetype mid = inside.indexOf(separator);
    if (mid < 0)
        return false;
    first = text(inside.first(mid));
    second = text(inside.sliced(mid + 1));
    return true;
}

// Works on the whole line, not on its tokens, because units may hold blanks, as in "km / h".
QString quotedUnits(QByteArrayView line)
{
    const qsizetype first = line.indexOf('"');
    if (first < 0)
        return {};
    const qsizetype second = line.indexOf('"', first + 1);
    if (second < 0)
        return {};
    return text(line.sliced(first + 1, second - first - 1));
}

// A text that is no number counts as 8; numbers are clamped, so 12 becomes 8 and -1 becomes 0.
std::uint8_t dlcOf(const QString& dlc)
{
    bool ok = false;
    const int value = dlc.toInt(&ok);
    if (!ok)
        return 8;
    return static_cast<std::uint8_t>(std::clamp(value, 0, 8));
}

// Needs at least one message in db, which ImportDBC checks before the call.
void importSignal(TDataBase& db, QByteArrayView line, const Tokens& tokens)
{
    const TDataBaseMessage& message = db.Messages.constLast();
    TDataBaseInfo record;
    record.Message = static_cast<int>(db.Messages.size() - 1);
    record.Name = tokens.size() > 1 ? text(tokens[1]) : QString();
    record.Units = quotedUnits(line);
    record.Identifier = message.Identifier;
    record.DLC = dlcOf(message.DLC);
    // Only the tokens before the quoted units: units text may look like any of the patterns.
    for (qsizetype i = 2; i < tokens.size() && !tokens[i].contains('"'); ++i) {
        const QByteArrayView token = tokens[i];
        if (token.contains('|') && token.contains('@'))
            takePosition(record, token);
        else if (token.contains('(') && token.contains(',') && token.contains(')'))
            (void)takeBracketed(token, '(', ',', ')', record.Scale, record.Offset);
        else if (token.contains('[') && token.contains('|') && token.contains(']'))
            (void)takeBracketed(token, '[', '|', ']', record.Minimum, record.Maximum);
    }
    db.Records.push_back(std::move(record));
}

// The colon counts as a token of its own: in "SIG_VALTYPE_ 100 Speed : 1;" the type is tokens[4],
// "1;", so only its first character is compared.
void importValueType(TDataBase& db, const Tokens& tokens)
{
    if (tokens.size() < 5)
        return;
    const QString identifier = text(tokens[1]);
    const QString name = text(tokens[2]);
    for (TDataBaseInfo& record : db.Records) {
        if (record.Identifier != identifier || record.Name != name)
            continue;
        if (tokens[4].startsWith('1')) {
            record.Float32 = true;
            record.Float64 = false;
        } else if (tokens[4].startsWith('2')) {
            record.Float64 = true;
            record.Float32 = false;
        }
        // The search ends at the first record with this identifier and name, even when the type
        // digit set no flag.
        return;
    }
}
} // namespace

FileType TypeOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("vci"))
        return FileType::Vci;
    if (suffix == QLatin1String("dbc"))
        return FileType::Dbc;
    return FileType::None;
}

// The two numberings count bits alike within a byte but the bytes in opposite order. v / 8 is the
// byte counted from byte 7 and 7 - v % 8 the bit in it; taking off length - 1 goes from the
// highest bit to the lowest. Start 7, length 16: v = 56, then 56 + 7 - 16 + 1 = 48.
int MotorolaStart(int start, int length)
{
    const int v = wrap(63 - start);
    return wrap(8 * (v / 8) + (7 - v % 8) - length + 1);
}

// An LF at the very end adds no empty line, but empty lines in between are kept, so that positions
// in the list match the file's line numbers. Empty input gives an empty list.
QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > from && bytes[stop - 1] == '\r')
            --stop;
        lines << bytes.sliced(from, stop - from);
        from = end + 1;
    }
    return lines;
}

TDataBase LoadVCI(const QList<QByteArray>& lines, const TDataBaseProgress& progress)
{
    TDataBase db;
    const int count = static_cast<int>(lines.size());
    int line = 0;
    for (; line + VciLinesPerRecord <= count; line += VciLinesPerRecord) {
        const auto at = [&](int i) { return text(lines[line + i]); };
        TDataBaseInfo r;
        r.Name = at(0);
        r.Identifier = at(1);
        r.Units = at(2);
        r.StartBit = at(3);
        r.Length = at(4);
        r.Offset = at(5);
        r.Scale = at(6);
        r.Maximum = at(7);
        r.Minimum = at(8);
        r.Sign = at(9);
        r.ByteOrder = at(10);
        db.Records.push_back(std::move(r));
        // Asked after each record, not at the ProgressEvery step, and only once the record is
        // stored, so a stop keeps it.
        if (progress && !progress(line + VciLinesPerRecord, count)) {
            db.Stopped = true;
            return db;
        }
    }
    if (line < count)
        db.Warnings << TDataBaseWarning{TDataBaseWarning::Kind::IncompleteRecord, line + 1};
    return db;
}

TDataBase ImportDBC(const QList<QByteArray>& lines, const TDataBaseProgress& progress)
{
    TDataBase db;
    const int count = static_cast<int>(lines.size());
    for (int n = 0; n < count; ++n) {
        const QByteArrayView line = lines[n];
        const Tokens tokens = split(line);
        if (!tokens.isEmpty()) {
            const QByteArrayView first = tokens[0];
            if (first == "BO_") {
                TDataBaseMessage message;
                message.Identifier = tokens.size() > 1 ? text(tokens[1]) : QString();
                message.Name = tokens.size() > 2 ? text(tokens[2].chopped(1)) : QString();
                message.DLC = tokens.size() > 3 ? text(tokens[3]) : QString();
                db.Messages << message;
            } else if (first == "SG_") {
                if (db.Messages.isEmpty())
                    db.Warnings << TDataBaseWarning{TDataBaseWarning::Kind::SignalWithoutMessage, n + 1};
                else
                    importSignal(db, line, tokens);
            } else if (first == "SIG_VALTYPE_") {
                importValueType(db, tokens);
            }
        }
        // Blank and unknown lines count too, so the number reported is the position in the file.
        if (!report(progress, n + 1, count)) {
            db.Stopped = true;
            break;
        }
    }
    return db;
}

} // namespace VCIDatabase

const char* TDataBaseWarning::MessageKey() const
{
    switch (What) {
    case Kind::IncompleteRecord: return "IDS_DB_INCOMPLETERECORD";
    case Kind::SignalWithoutMessage: return "IDS_DB_SIGNALWITHOUTMESSAGE";
    }
    return nullptr;
}

namespace VCIDatabase
{
const char* TDataBaseLoad::MessageKey() const
{
    switch (Error) {
    case LoadError::InvalidType: return "IDS_INVALID_FILETYPE";
    case LoadError::Unreadable: return "IDS_UNABLE_TOREAD";
    case LoadError::None: break;
    }
    return nullptr;
}

TDataBaseLoad LoadFile(const QString& path, const TDataBaseProgress& progress)
{
    TDataBaseLoad load;
    const FileType type = TypeOf(path);
    if (type == FileType::None) {
        load.Error = LoadError::InvalidType;
        return load;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.Error = LoadError::Unreadable;
        return load;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading broke off, so the error state is what tells a
    // partial file from a whole one.
    if (file.error() != QFileDevice::NoError) {
        load.Error = LoadError::Unreadable;
        return load;
    }
    const QList<QByteArray> lines = SplitLines(bytes);
    load.DataBase = type == FileType::Vci ? LoadVCI(lines, progress) : ImportDBC(lines, progress);
    return load;
}
} // namespace VCIDatabase

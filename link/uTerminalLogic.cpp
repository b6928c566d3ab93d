/*
 * Turns received bytes into display text and typed text into bytes to send, and keeps the transmit
 * list and the log on disk, without touching a window or a port. On the way in, receiveText and
 * sideText format raw bytes and DebugDecoder turns a debug stream into lines; BoundedText stores
 * text and hands out what is new, and DisplayLines breaks it up for a memo. On the way out,
 * parseTransmit sorts a typed text into a request and builds its bytes. DebugDecoder, BoundedText,
 * DisplayLines and LogFile carry state between calls, so each stream needs its own object, fed in
 * order of arrival.
 */
#include "uTerminalLogic.h"

#include "uCommandLayer.h"

#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "platform/Translations.h"
#include "core/uZAVOCommands.h"
#include "platform/WireBytes.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSet>

#include <bit>
#include <cmath>
#include <limits>

namespace Terminal
{
namespace
{
const QString LineBreak = QStringLiteral("\r\n");
constexpr qint64 MebiByte = 1 << 20;
const QString DebugScreen = QStringLiteral("ZAVO DEBUG SCREEN");
const QString DebugOn = QStringLiteral("ZAVO TEKO DEBUG");
const QString DebugOff = QStringLiteral("ZAVO TEKO DEBUG OFF");
const QString ReceiverPrefix = QStringLiteral("<GPS>");
constexpr int LogRuleWidth = 38;
constexpr char DebugStart = '$';
constexpr char DebugMarker = char(0x80);
constexpr qsizetype DebugValuesOffset = 8; // after the start pair and six unused bytes

// Masks to the low four bits, so a caller passes value >> 4 for the first digit and the whole
// value for the second: 0x3F gives "3", then "F".
QChar hexDigit(int value)
{
    return QLatin1Char("0123456789ABCDEF"[value & 0x0F]);
}

// A whole number as typed between "<" and ">": decimal (a leading minus allowed) or "$" hexadecimal.
std::optional<qint64> parseEscapeNumber(QStringView digits)
{
    bool ok = false;
    qint64 value = 0;
    if (digits.startsWith(QLatin1Char('$'))) {
        const QStringView hex = digits.mid(1);
        // Eight digits reach at most 0xFFFFFFFF, which a qint64 holds as a positive number;
        // expandByteEscapes then turns down what is above 255.
        if (hex.isEmpty() || hex.size() > 8)
            return std::nullopt;
        value = hex.toLongLong(&ok, 16);
        // toLongLong accepts a sign of its own, so "$-1" would read as -1 without this test.
        if (!ok || hex.startsWith(QLatin1Char('-')) || hex.startsWith(QLatin1Char('+')))
            return std::nullopt;
        return value;
    }
    // Eleven characters is the length of "-2147483648", the smallest number let through below; no
    // number that short can overflow a qint64.
    if (digits.isEmpty() || digits.size() > 11 || digits.startsWith(QLatin1Char('+')))
        return std::nullopt;
    value = digits.toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return value;
}
} // namespace

QString receiveText(QByteArrayView bytes, ReceiveFormat format)
{
    QString text;
    if (format == ReceiveFormat::Hex) {
        // Written in place: this runs on every byte at full line speed.
        static constexpr char16_t Digits[] = u"0123456789ABCDEF";
        // Three characters per byte, exactly what the loop writes. The size and the three writes
        // must change together, or the pointer leaves the buffer or characters stay unset.
        text.resize(bytes.size() * 3);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (const char byte : bytes) {
            const auto value = static_cast<std::uint8_t>(byte);
            *out++ = Digits[value >> 4];
            *out++ = Digits[value & 0x0F];
            *out++ = u' ';
        }
        return text;
    }
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // Goes through an unsigned byte because a plain char may be signed: 0xE9 must give
        // character 233, not a negative number.
        const auto value = static_cast<std::uint8_t>(byte);
        if (value == 0)
            text.append(QLatin1String("<0>"));
        else if (value == 13)
            text.append(LineBreak);
        else
            text.append(QChar(value));
    }
    return text;
}

QString sideText(QByteArrayView bytes, SideFormat format)
{
    QString text;
    for (const char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        switch (format) {
        case SideFormat::None:
            return {};
        case SideFormat::Hex:
            text.append(hexDigit(value >> 4));
            text.append(hexDigit(value));
            break;
        case SideFormat::Dec:
            text.append(QString::number(value));
            break;
        case SideFormat::Binary:
            // Counts down from bit 7 and keeps leading zeros, so 5 gives 00000101.
            for (int bit = 7; bit >= 0; --bit)
                text.append(QLatin1Char((value >> bit) & 1 ? '1' : '0'));
            break;
        }
        text.append(QLatin1Char('\n'));
    }
    return text;
}

QByteArray lineEndBytes(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::CR:
        return QByteArray("\r");
    case LineEnd::LF:
        return QByteArray("\n");
    case LineEnd::CRLF:
        return QByteArray("\r\n");
    case LineEnd::None:
        break;
    }
    return {};
}

int transmitDelayMs(int step)
{
    // The clamp comes before the cast, since a negative step would become a huge index. Step 4
    // gives 20 ms; 13 gives the last entry, 10000 ms.
    return TransmitDelaysMs[static_cast<std::size_t>(std::clamp(step, 0, int(TransmitDelaysMs.size()) - 1))];
}

void Counters::count(QByteArrayView bytes)
{
    Total += static_cast<std::uint32_t>(bytes.size());
    for (const char byte : bytes)
        if (static_cast<std::uint8_t>(byte) == SpecialByte)
            ++Special;
}

// The order is part of the contract: readyMadeFrame answers for positions 0 to 2,
// readyMadeReceiverText for 3 and 4, and parseTransmit passes the position found here to them.
const QStringList& readyMadeTexts()
{
    static const QStringList texts{QStringLiteral("ColdStart"), QStringLiteral("Serial data OFF"),
                                   QStringLiteral("serial data ON"), QStringLiteral("GPS data OFF"),
                                   QStringLiteral("GPS data ON")};
    return texts;
}

QByteArray readyMadeReceiverText(int position)
{
    if (position == 3)
        return QByteArray("$PASHS,NME,POS,A,OFF");
    if (position == 4)
        return QByteArray("$PASHS,NME,POS,A,ON");
    return {};
}

QByteArray readyMadeFrame(int position, int polynomial)
{
    // The length byte counts the whole frame, so nothing may be added inside it: no line end.
    constexpr quint8 ColdStartLength = 5;
    // One more than the cold start's 5, for the single data byte that says on or off.
    constexpr quint8 SerialOutputLength = 6;
    constexpr char OutputOff = char(0xFF);
    constexpr char OutputOn = 0x00;
    switch (position) {
    case 0:
        return TCommandLayer::BuildCommandFrame(ZAVOCommands.ColdStart, ColdStartLength, {}, polynomial);
    case 1:
        return TCommandLayer::BuildCommandFrame(ZAVOCommands.SerialOutput, SerialOutputLength,
                                                QByteArray(1, OutputOff), polynomial);
    case 2:
        return TCommandLayer::BuildCommandFrame(ZAVOCommands.SerialOutput, SerialOutputLength,
                                                QByteArray(1, OutputOn), polynomial);
    default:
        return {};
    }
}

// Builds both frames afresh and compares them as a prefix, so bytes after the frame do not matter.
// The polynomial must be the one used for sending, because the CRC takes part in the comparison.
std::optional<bool> loggerOutputSetBy(QByteArrayView sent, int polynomial)
{
    constexpr int OffPosition = 1;
    constexpr int OnPosition = 2;
    if (sent.startsWith(readyMadeFrame(OffPosition, polynomial)))
        return false;
    if (sent.startsWith(readyMadeFrame(OnPosition, polynomial)))
        return true;
    return std::nullopt;
}

// Walks the text once, with i on the next character not yet consumed. One bad escape gives up the
// whole text, so no half-expanded command is returned: "A<13><$42>" becomes the bytes 65, 13, 66,
// while "<256>", "<>" and "<x>" give nothing.
std::optional<QByteArray> expandByteEscapes(const QString& text)
{
    QByteArray out;
    const QByteArray latin = text.toLatin1();
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('<')) {
            out.append(latin.at(i));
            ++i;
            continue;
        }
        // Tested before the search for ">", so "<<5>" yields the text "<5>" and not byte 5.
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('<')) {
            out.append('<');
            i += 2;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0) { // no ">" after it: the rest stays as typed
            out.append(latin.mid(i));
            break;
        }
        const std::optional<qint64> number = parseEscapeNumber(QStringView(text).mid(i + 1, close - i - 1));
        if (!number || *number > 255)
            return std::nullopt;
        // A negative number passes the test above and keeps only its low byte: "<-1>" gives 255.
        out.append(static_cast<char>(static_cast<std::uint8_t>(*number & 0xFF)));
        i = close + 1;
    }
    return out;
}

TransmitRequest parseTransmit(const QString& text, LineEnd lineEnd, int polynomial)
{
    using Kind = TransmitRequest::Kind;
    const QString upper = text.toUpper();
    // The switches are compared as whole texts, so the "off" text is not taken for the "on" text
    // it begins with.
    if (upper == DebugScreen)
        return {Kind::Nothing, {}};
    if (upper == DebugOn)
        return {Kind::DebugOn, {}};
    if (upper == DebugOff)
        return {Kind::DebugOff, {}};
    // Must come before the escapes, where "<GPS>" would fail as a number. Escapes are not expanded
    // in receiver text: "<GPS>A<13>" sends the characters A<13> and then the line end.
    if (text.startsWith(ReceiverPrefix, Qt::CaseInsensitive))
        return {Kind::ReceiverText, text.mid(ReceiverPrefix.size()).toLatin1() + lineEndBytes(lineEnd)};
    const QStringList& readyMade = readyMadeTexts();
    for (int position = 0; position < readyMade.size(); ++position) {
        if (text.compare(readyMade[position], Qt::CaseInsensitive) != 0)
            continue;
        if (position >= 3)
            return {Kind::ReceiverText, readyMadeReceiverText(position) + lineEndBytes(lineEnd)};
        return {Kind::Frame, readyMadeFrame(position, polynomial)};
    }
    const std::optional<QByteArray> bytes = expandByteEscapes(text);
    if (!bytes)
        return {Kind::Error, {}};
    return {Kind::Bytes, *bytes + lineEndBytes(lineEnd)};
}

// ---- debug stream ---------------------------------------------------------------------------------------------

QString DebugDecoder::feed(QByteArrayView bytes)
{
    // Bytes wait here until a frame is complete, so one may arrive over several calls, even with
    // its two start bytes apart.
    m_buffer.append(bytes);
    QString lines;
    for (;;) {
        qsizetype start = -1;
        for (qsizetype i = 0; i + 1 < m_buffer.size(); ++i)
            if (m_buffer[i] == DebugStart && m_buffer[i + 1] == DebugMarker) {
                start = i;
                break;
            }
        if (start < 0) {
            // Only a last "$" may still begin a frame.
            const bool keepLast = !m_buffer.isEmpty() && m_buffer.back() == DebugStart;
            m_buffer = keepLast ? QByteArray(1, DebugStart) : QByteArray();
            return lines;
        }
        // What precedes the start pair is lost for good; from here on the frame begins at index 0,
        // which the offsets below rely on.
        m_buffer.remove(0, start);
        if (m_buffer.size() < FrameSize)
            return lines;
        QString line;
        for (int n = 0; n < Values; ++n) {
            // Value n starts at 8 + 4 * n, so the values fill bytes 8 to 63, and 64 and 65 close
            // the frame. The bits are reinterpreted as a float, not converted.
            const float value = std::bit_cast<float>(Wire::readBe32(m_buffer, DebugValuesOffset + 4 * n));
            const double shown = std::isfinite(value) ? double(value) : 0.0;
            line += QString::number(n + 1) + QStringLiteral(" - ") + RegionalSettings::ShownNumber(shown, 2) +
                    QStringLiteral("  ");
        }
        lines += line + LineBreak;
        // Removes the frame whole, so a start pair that happens to occur among its values is not
        // searched for, and loops because one call may bring several frames.
        m_buffer.remove(0, FrameSize);
    }
}

// ---- bounded text ---------------------------------------------------------------------------------------------

void BoundedText::append(const QString& text)
{
    m_text.append(text);
    if (m_text.size() <= m_limit)
        return;
    // Cuts well below the limit so that the removal and the full redraw it causes do not come with
    // every append. With a limit of 1000, a text of 1001 loses 251 characters and keeps 750.
    const qsizetype drop = m_text.size() - m_limit * 3 / 4;
    m_text.remove(0, drop);
    m_dropped = true;
    m_shown = 0;
}

void BoundedText::clear()
{
    m_text.clear();
    m_shown = 0;
    // Makes the next take() replace the view with what is there; an update that only adds would
    // leave the old text showing.
    m_dropped = true;
}

BoundedText::Update BoundedText::take()
{
    Update update;
    update.Replace = m_dropped;
    // Chosen before the flag and the position are reset below. A second take() with no append
    // between them gives an empty text and no replacement.
    update.Text = m_dropped ? m_text : m_text.mid(m_shown);
    m_dropped = false;
    m_shown = m_text.size();
    return update;
}

QString DisplayLines::convert(const QString& text)
{
    QString shown;
    // Room for the text and its extra breaks; the division needs a width above zero.
    shown.reserve(text.size() + text.size() / m_width + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        // Past the width a line breaks after a blank (so hex pairs stay whole), at the latest a little later.
        const bool afterBlank = !shown.isEmpty() ? shown.back() == QLatin1Char(' ') : m_lastBlank;
        // The width test is in the else branch, so a line filled exactly to the width and then
        // ended gets one break, not two.
        if (c == QLatin1Char('\n')) {
            m_column = 0;
        } else if (m_column >= m_width && (afterBlank || m_column >= m_width + Slack)) {
            // With a width of 80, hex text in groups of three breaks at column 81, the first place
            // after a blank; text without blanks breaks at column 96.
            shown.append(QLatin1Char('\n'));
            m_column = 0;
        }
        shown.append(c);
        if (c != QLatin1Char('\n'))
            ++m_column;
    }
    // The next call has nothing in shown to look back at for its first character, so the last one
    // is remembered here.
    if (!shown.isEmpty())
        m_lastBlank = shown.back() == QLatin1Char(' ');
    return shown;
}

// ---- transmit list --------------------------------------------------------------------------------------------

bool addToTransmitList(QStringList& list, const QString& text)
{
    if (text.isEmpty() || list.contains(text, Qt::CaseInsensitive))
        return false;
    list << text;
    return true;
}

MergedTransmitList mergeTransmitList(QStringList list, const QStringList& lines)
{
    // One set of the entries' case-folded texts: a search of the whole list per line made a long file take
    // minutes.
    QSet<QString> present;
    present.reserve(list.size() + lines.size());
    for (const QString& entry : list)
        present.insert(entry.toCaseFolded());
    MergedTransmitList merged;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const QString key = line.toCaseFolded();
        if (present.contains(key))
            continue;
        // Comes after the duplicate test, so lines already present do not count as left out when
        // the list is full. A list that arrives above the limit is not shortened.
        if (list.size() >= MaxTransmitEntries) {
            merged.Truncated = true;
            break;
        }
        present.insert(key);
        list << line;
    }
    merged.List = std::move(list);
    return merged;
}

TransmitFile parseTransmitFile(QByteArrayView bytes, bool truncated)
{
    TransmitFile file;
    file.Truncated = truncated;
    // split returns at least one piece, so removeLast has something to remove even for empty
    // bytes. A final line end leaves an empty last piece, which mergeTransmitList skips.
    QList<QByteArray> lines = bytes.toByteArray().split('\n');
    if (truncated)
        lines.removeLast(); // cut by the byte limit: no line of the file
    file.Lines.reserve(lines.size());
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        file.Lines << QString::fromUtf8(line);
    }
    return file;
}

TransmitFile readTransmitFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The one byte beyond the limit tells a longer file from one of exactly 1048576 bytes; it is
    // cut off again before parsing.
    const QByteArray bytes = file.read(MaxTransmitFileBytes + 1);
    const bool truncated = bytes.size() > MaxTransmitFileBytes;
    return parseTransmitFile(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), MaxTransmitFileBytes)),
                             truncated);
}

QString transmitListTruncatedText(const QString& path)
{
    return Translations::tr("IDS_TERM_LISTTOOLONG")
        .arg(QDir::toNativeSeparators(path))
        .arg(MaxTransmitEntries)
        .arg(MaxTransmitFileBytes / MebiByte);
}

QString writeTransmitFile(const QString& path, const QStringList& list)
{
    TSafeSave save(path);
    if (!save.Open())
        return save.CantCreateMessage();
    // UTF-8 here pairs with fromUtf8 in parseTransmitFile. An entry must hold no line break, or it
    // would be read back as two.
    for (const QString& entry : list)
        save.Write((entry + LineBreak).toUtf8());
    if (!save.Commit())
        return save.SaveFailedMessage();
    return {};
}

// ---- log file -------------------------------------------------------------------------------------------------

QString logStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps the stamp the same whatever the user's regional settings are.
    return QLocale::c().toString(now, QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
           QLocale::c().toString(now, QStringLiteral("hh:mm:ss"));
}

bool LogFile::start(const QString& path)
{
    (void)stop();
    // The stop() above has to run first, so that the end lines of a running log go to the old file
    // before the name changes.
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray head = (QStringLiteral("Start Log ") + logStamp() + LineBreak +
                             QString(LogRuleWidth, QLatin1Char('-')) + LineBreak)
                                .toLatin1();
    // Flushed at once, so that a disk that takes no data fails the start and not a later write.
    if (m_file.write(head) != head.size() || !m_file.flush()) {
        m_file.close();
        return false;
    }
    return true;
}

bool LogFile::write(const QString& text)
{
    if (!m_file.isOpen())
        return false;
    const QByteArray bytes = text.toLatin1();
    if (m_file.write(bytes) == bytes.size() && m_file.flush())
        return true;
    // Once closed, later writes return false without trying, and stop() finds nothing to end.
    m_file.close();
    return false;
}

bool LogFile::stop()
{
    if (!m_file.isOpen())
        return true;
    const QByteArray tail =
        (LineBreak + QString(LogRuleWidth, QLatin1Char('-')) + LineBreak + QStringLiteral("End Log ") + logStamp() +
         LineBreak)
            .toLatin1();
    // The file is closed whether or not the end lines got through, so a second stop(), such as the
    // destructor's, does nothing.
    const bool ok = m_file.write(tail) == tail.size() && m_file.flush();
    m_file.close();
    return ok;
}
} // namespace Terminal

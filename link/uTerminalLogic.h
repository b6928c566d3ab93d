#pragma once
// The serial terminal's logic, apart from its window: how received bytes are shown (receive view as text or
// hex, side view one line per byte), the byte counters, the transmit delay steps, what a typed text means
// (debug switches, receiver text, a ready-made logger command, or bytes with "<n>" escapes), the decoder of
// the logger's debug stream, a text that keeps only its newest part, the transmit list file and the log file.
//
// Debug stream frame (66 bytes): "$", 0x80, six bytes not used here, 14 IEEE singles most significant byte
// first, two closing bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace Terminal
{
/// Format of the receive view.
enum class ReceiveFormat { Ascii = 0, Hex = 1 };
/// Format of the side view; None shows nothing.
enum class SideFormat { None = 0, Hex = 1, Dec = 2, Binary = 3 };
/// Line end added to what is sent.
enum class LineEnd { None = 0, CR = 1, LF = 2, CRLF = 3 };

/// Receive-view text of received bytes: Ascii shows byte 0 as "<0>", byte 13 as CR LF and every other byte as
/// its Latin-1 character; Hex shows two upper-case digits and a space per byte.
[[nodiscard]] QString receiveText(QByteArrayView bytes, ReceiveFormat format);
/// Side-view text, one line per byte ending in '\n': Hex two upper-case digits, Dec the value, Binary eight
/// digits most significant first; empty for None.
[[nodiscard]] QString sideText(QByteArrayView bytes, SideFormat format);
/// The bytes of a line end.
[[nodiscard]] QByteArray lineEndBytes(LineEnd lineEnd);

/// The timer interval in ms of each transmit-delay step 0..12.
inline constexpr std::array<int, 13> TransmitDelaysMs{1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
/// The interval of a step; steps outside 0..12 are clamped.
[[nodiscard]] int transmitDelayMs(int step);

/// The total and special-byte counters (32 bits, wrapping).
struct Counters {
    std::uint32_t Total = 0;
    std::uint32_t Special = 0;
    std::uint8_t SpecialByte = 13;
    void count(QByteArrayView bytes);
    void reset() { Total = Special = 0; }
};

/// The five ready-made commands, in list order.
[[nodiscard]] const QStringList& readyMadeTexts();
/// Receiver text of the ready-made commands 3 and 4 (without line end).
[[nodiscard]] QByteArray readyMadeReceiverText(int position);
/// The logger frame of the ready-made commands 0..2 (cold start, serial output off, on): the command frame
/// exactly as the command layer builds it, CRC last; empty for other positions.
[[nodiscard]] QByteArray readyMadeFrame(int position, int polynomial);

/// The logger's live stream as a frame sent from the terminal sets it: false for the ready-made "Serial data
/// OFF" frame, true for "serial data ON" (however it was typed, line end after it or not); nothing for any
/// other bytes.
[[nodiscard]] std::optional<bool> loggerOutputSetBy(QByteArrayView sent, int polynomial);

/// What a typed text asks for.
struct TransmitRequest {
    enum class Kind {
        Nothing,      ///< "ZAVO DEBUG SCREEN": nothing is sent
        DebugOn,      ///< the receive event goes to the debug decoder
        DebugOff,     ///< and back
        ReceiverText, ///< Text goes to the GPS receiver (line end included)
        Frame,        ///< a ready-made logger frame in Bytes
        Bytes,        ///< typed bytes with their line end in Bytes
        Error         ///< an escape that does not read as a byte: nothing is sent
    };
    Kind Action = Kind::Nothing;
    QByteArray Bytes;
};
/// Reads a typed text: the debug switches, "<GPS>" + receiver text, the ready-made commands (letter case
/// ignored), otherwise the text with its escapes ("<<" one "<", "<n>" byte n, decimal or "$" hexadecimal,
/// below 256, a negative number its low byte; a "<" without ">" stays) and the line end.
[[nodiscard]] TransmitRequest parseTransmit(const QString& text, LineEnd lineEnd, int polynomial);
/// The escapes of a text expanded; nothing when one does not read as a byte.
[[nodiscard]] std::optional<QByteArray> expandByteEscapes(const QString& text);

/// Decodes the debug stream: finds the frame start at any byte offset, decodes whole frames only and keeps
/// the rest for the next call. Holds at most one frame's worth of bytes.
class DebugDecoder
{
public:
    static constexpr qsizetype FrameSize = 66;
    static constexpr int Values = 14;
    /// One line per whole frame: "n - value  " for n = 1..14 (values "0.00", non-numbers 0) and CR LF.
    [[nodiscard]] QString feed(QByteArrayView bytes);
    void clear() { m_buffer.clear(); }
    [[nodiscard]] qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};

/// A text that keeps only its newest part: past Limit characters the oldest are dropped down to three
/// quarters of it, so the view stays bounded however long the terminal runs.
class BoundedText
{
public:
    explicit BoundedText(qsizetype limit) : m_limit(limit) {}
    void append(const QString& text);
    void clear();
    [[nodiscard]] const QString& text() const { return m_text; }
    /// The part appended since the last take; everything when older text was dropped meanwhile.
    struct Update {
        bool Replace = false; ///< the whole text must be shown anew
        QString Text;
    };
    [[nodiscard]] Update take();
    [[nodiscard]] qsizetype limit() const { return m_limit; }

private:
    QString m_text;
    qsizetype m_shown = 0; ///< characters of m_text already taken
    bool m_dropped = false;
    qsizetype m_limit;
};

/// How a memo shows received text: CR LF as one line break, and a break after every Width characters of a
/// line (after a blank when one comes within Slack more characters), so a stream without line ends (hex) does
/// not become one line that the memo lays out whole at every change. Only the display is broken up; the text
/// itself (and the log) stays as received.
class DisplayLines
{
public:
    static constexpr int Slack = 16;
    explicit DisplayLines(int width) : m_width(width) {}
    /// The display text of text appended after what was converted before.
    [[nodiscard]] QString convert(const QString& text);
    /// The next text starts a line.
    void reset()
    {
        m_column = 0;
        m_lastBlank = false;
    }

private:
    int m_width;
    int m_column = 0;
    bool m_lastBlank = false;
};

/// The most entries the transmit list takes from its file, and the most bytes of the file that are read: a
/// list is a user's own commands, and a file far beyond that is not one.
inline constexpr qsizetype MaxTransmitEntries = 2000;
inline constexpr qint64 MaxTransmitFileBytes = 1 << 20;

/// A transmit list with a file's lines merged in.
struct MergedTransmitList {
    QStringList List;
    bool Truncated = false; ///< lines were left out to keep the list within MaxTransmitEntries
};
/// The transmit list with a file's lines merged in, in one pass: each non-empty line not yet in it (letter
/// case ignored), up to MaxTransmitEntries entries in all.
[[nodiscard]] MergedTransmitList mergeTransmitList(QStringList list, const QStringList& lines);
/// Adds text when it is not in the list (letter case ignored); false when it was there or is empty.
bool addToTransmitList(QStringList& list, const QString& text);

/// The lines of a transmit-list file.
struct TransmitFile {
    QStringList Lines;
    bool Truncated = false; ///< the file is longer than MaxTransmitFileBytes: its lines after that were not read
};
/// The lines of the transmit-list file's bytes, CR LF or LF ended; a line cut by the byte limit is left out.
[[nodiscard]] TransmitFile parseTransmitFile(QByteArrayView bytes, bool truncated = false);
/// The lines of the transmit-list file, its first MaxTransmitFileBytes at most; no lines when it cannot be read.
[[nodiscard]] TransmitFile readTransmitFile(const QString& path);
/// The message for the user when a list file held more than the list takes, in the loaded language.
[[nodiscard]] QString transmitListTruncatedText(const QString& path);
/// Writes the list whole, one entry per line, through a temporary that replaces the old file; the message
/// for the user when it failed (the old file is then unchanged), empty on success.
[[nodiscard]] QString writeTransmitFile(const QString& path, const QStringList& list);

/// The log file of received text, framed by "Start Log" and "End Log" lines.
class LogFile
{
public:
    ~LogFile() { (void)stop(); }
    /// Creates (empties) the file and writes the start lines; false when it could not be created.
    [[nodiscard]] bool start(const QString& path);
    /// Writes received text (Latin-1) and flushes; false when the write failed (the log is then closed).
    [[nodiscard]] bool write(const QString& text);
    /// Writes the end lines and closes; false when they could not be written.
    bool stop();
    [[nodiscard]] bool isOpen() const { return m_file.isOpen(); }
    [[nodiscard]] QString path() const { return m_file.fileName(); }

private:
    QFile m_file;
};
/// "dd/mm/yyyy - hh:mm:ss" of now.
[[nodiscard]] QString logStamp();
} // namespace Terminal

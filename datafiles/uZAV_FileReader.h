#pragma once
// Streams a data file in fixed-size pieces: text lines ending in CR LF, LF or CR, and raw bytes for the
// records of the binary kind. A file of any size is read with the same small buffer; a line longer than
// MaxLineLength is handed out cut to that length and marked, and its rest is skipped, so a file without
// line ends cannot exhaust memory.
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QIODevice;

class TZAV_FileReader {
public:
    static constexpr qint64 MaxLineLength = 1 << 20;

    /// Reads from \a device, which must be open for reading and stay alive while the reader is used; it is
    /// positioned at 0 first.
    explicit TZAV_FileReader(QIODevice& device);

    /// Called after every piece read from the device (at most a quarter of a megabyte), so that a long
    /// read can keep the window responsive.
    std::function<void()> OnPiece;

    /// Total size of the file in bytes.
    [[nodiscard]] qint64 Size() const { return m_size; }
    /// Offset of the next byte not yet handed out.
    [[nodiscard]] qint64 Position() const { return m_position; }
    /// True when every byte has been handed out.
    [[nodiscard]] bool AtEnd() const;
    /// True once the device reported an error.
    [[nodiscard]] bool Failed() const { return m_failed; }

    /// Goes to byte \a offset (0..Size()); false when the device refuses.
    [[nodiscard]] bool Seek(qint64 offset);

    /// The next line without its line end; false at the end of the file. A last line without a line end
    /// counts; a line end at the very end of the file adds no empty line. \a line stays valid until the next
    /// call. \a overlong is set when the line was longer than MaxLineLength (its text is then cut).
    [[nodiscard]] bool ReadLine(std::string_view& line, bool& overlong);

    /// Copies up to \a count bytes into \a target; returns how many were copied (fewer only at the end).
    qint64 ReadBytes(std::uint8_t* target, qint64 count);

    /// Counts the lines from here to the end as ReadLine would give them: \a total is every line, \a longEnough
    /// those of at least \a minimumLength bytes. Leaves the position at the end of the file. Stops early, returning
    /// false, once \a stop (when given) turns true: a day's file takes seconds to count.
    bool CountLines(qint64 minimumLength, qint64& total, qint64& longEnough, const bool* stop = nullptr);

private:
    bool fill();
    std::size_t available() const { return m_end - m_begin; }
    void consume(std::size_t count);
    void skipRestOfLine();
    /// Counts, as CountLines does, the lines of the buffer that ReadLine would give without reading more,
    /// up to the first one that needs it.
    void countWholeLines(qint64 minimumLength, qint64& total, qint64& longEnough);

    QIODevice& m_device;
    std::unique_ptr<char[]> m_buffer;
    std::vector<char> m_longLine; ///< the kept start of an over-long line
    std::size_t m_begin = 0; ///< first unread byte in the buffer
    std::size_t m_end = 0;   ///< one past the last byte in the buffer
    qint64 m_size = 0;
    qint64 m_position = 0;   ///< file offset of m_begin
    bool m_deviceAtEnd = false;
    bool m_failed = false;
};

#include "uZAV_FileReader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
constexpr std::size_t Capacity = 2 * std::size_t(TZAV_FileReader::MaxLineLength) + 64;
constexpr std::size_t NotFound = ~std::size_t(0);
// Each read asks for a piece that stays in the processor's cache while its lines are taken apart; a longer
// line is gathered from several pieces.
constexpr std::size_t ReadPiece = std::size_t(256) << 10;

// Index of the first CR or LF in data[0..size), or NotFound.
std::size_t findLineEnd(const char* data, std::size_t size)
{
#if defined(__SSE2__)
    // Both ends are looked for in one walk, sixteen bytes a step: a line is a few dozen bytes, and two
    // memchr calls over it cost more in starting than in scanning.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (ends != 0)
            return i + std::size_t(__builtin_ctz(unsigned(ends)));
    }
    for (; i < size; ++i)
        if (data[i] == '\r' || data[i] == '\n')
            return i;
    return NotFound;
#else
    const void* lf = std::memchr(data, '\n', size);
    const std::size_t limit = lf ? std::size_t(static_cast<const char*>(lf) - data) : size;
    const void* cr = std::memchr(data, '\r', limit);
    if (cr)
        return std::size_t(static_cast<const char*>(cr) - data);
    return lf ? limit : NotFound;
#endif
}
} // namespace

// The buffer is left uninitialised: only the bytes read are ever looked at, and zeroing two megabytes cost a
// small file most of its load.
TZAV_FileReader::TZAV_FileReader(QIODevice& device) : m_device(device), m_buffer(new char[Capacity])
{
    m_size = std::max<qint64>(0, device.size());
    (void)Seek(0);
}

bool TZAV_FileReader::AtEnd() const
{
    return available() == 0 && (m_deviceAtEnd || m_position >= m_size);
}

bool TZAV_FileReader::Seek(qint64 offset)
{
    // Back to a byte still in the buffer (the start of the file after a look at it): nothing is read again.
    const qint64 bufferStart = m_position - qint64(m_begin);
    if (offset >= bufferStart && offset <= m_position + qint64(available()) && !m_failed) {
        m_begin = std::size_t(offset - bufferStart);
        m_position = offset;
        return true;
    }
    m_begin = m_end = 0;
    m_deviceAtEnd = false;
    m_position = std::clamp<qint64>(offset, 0, m_size);
    if (!m_device.seek(m_position)) {
        m_failed = true;
        m_deviceAtEnd = true;
        return false;
    }
    return true;
}

void TZAV_FileReader::consume(std::size_t count)
{
    m_begin += count;
    m_position += qint64(count);
}

bool TZAV_FileReader::fill()
{
    if (m_deviceAtEnd)
        return false;
    if (m_begin > 0) {
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, available());
        m_end -= m_begin;
        m_begin = 0;
    }
    const std::size_t room = std::min(Capacity - m_end, ReadPiece);
    if (room == 0)
        return false;
    const qint64 got = m_device.read(m_buffer.get() + m_end, qint64(room));
    if (got < 0)
        m_failed = true;
    if (got <= 0) {
        m_deviceAtEnd = true;
        return false;
    }
    m_end += std::size_t(got);
    if (OnPiece)
        OnPiece();
    return true;
}

bool TZAV_FileReader::ReadLine(std::string_view& line, bool& overlong)
{
    overlong = false;
    for (;;) {
        const char* data = m_buffer.get() + m_begin;
        const std::size_t size = available();
        const std::size_t end = findLineEnd(data, size);
        if (end != NotFound && end <= std::size_t(MaxLineLength)) {
            // A CR at the end of what is buffered may be the first half of CR LF.
            if (data[end] == '\r' && end + 1 == size && !m_deviceAtEnd) {
                (void)fill();
                continue;
            }
            const std::size_t endLength = data[end] == '\r' && end + 1 < size && data[end + 1] == '\n' ? 2 : 1;
            line = std::string_view(data, end);
            consume(end + endLength);
            return true;
        }
        if (end != NotFound || size > std::size_t(MaxLineLength)) {
            // Keep the start of the line apart and drop the rest without holding it.
            m_longLine.assign(data, data + MaxLineLength);
            consume(std::size_t(MaxLineLength));
            skipRestOfLine();
            line = std::string_view(m_longLine.data(), m_longLine.size());
            overlong = true;
            return true;
        }
        if (m_deviceAtEnd) {
            if (size == 0)
                return false;
            line = std::string_view(data, size);
            consume(size);
            return true;
        }
        (void)fill();
    }
}

void TZAV_FileReader::skipRestOfLine()
{
    for (;;) {
        const char* data = m_buffer.get() + m_begin;
        const std::size_t end = findLineEnd(data, available());
        if (end != NotFound) {
            const bool cr = data[end] == '\r';
            consume(end + 1);
            if (cr && available() == 0)
                (void)fill();
            if (cr && available() > 0 && m_buffer[m_begin] == '\n')
                consume(1);
            return;
        }
        consume(available());
        if (!fill())
            return;
    }
}

qint64 TZAV_FileReader::ReadBytes(std::uint8_t* target, qint64 count)
{
    qint64 copied = 0;
    while (copied < count) {
        if (available() == 0 && !fill())
            break;
        const std::size_t piece = std::min<std::size_t>(available(), std::size_t(count - copied));
        std::memcpy(target + copied, m_buffer.get() + m_begin, piece);
        consume(piece);
        copied += qint64(piece);
    }
    return copied;
}

bool TZAV_FileReader::CountLines(qint64 minimumLength, qint64& total, qint64& longEnough, const bool* stop)
{
    total = 0;
    longEnough = 0;
    std::string_view line;
    bool overlong = false;
    for (;;) {
        // The flag changes only when a new piece is read (the piece lets events run).
        if (stop && *stop)
            return false;
        countWholeLines(minimumLength, total, longEnough);
        // What is left for ReadLine: a line that goes on in the next piece, a CR that may be half of a CR LF,
        // an over-long line or the last line of the file.
        if (!ReadLine(line, overlong))
            break;
        ++total;
        if (overlong || qint64(line.size()) >= minimumLength)
            ++longEnough;
    }
    return !(stop && *stop);
}

void TZAV_FileReader::countWholeLines(qint64 minimumLength, qint64& total, qint64& longEnough)
{
    // The line ends of the buffer are found 64 bytes a step and the lines between them counted as ReadLine
    // would give them, without a call per line: a day's file has millions.
    const char* const data = m_buffer.get();
    std::size_t lineStart = m_begin;
    const auto count = [&](std::size_t end) {
        if (end < lineStart)
            return true; // the LF of a CR LF just counted
        const std::size_t length = end - lineStart;
        if (length > std::size_t(MaxLineLength))
            return false;
        std::size_t next = end + 1;
        if (data[end] == '\r') {
            if (next == m_end && !m_deviceAtEnd)
                return false;
            if (next < m_end && data[next] == '\n')
                ++next;
        }
        ++total;
        if (qint64(length) >= minimumLength)
            ++longEnough;
        lineStart = next;
        return true;
    };
    for (std::size_t at = m_begin; at < m_end; at += 64) {
        const std::size_t block = std::min<std::size_t>(64, m_end - at);
        std::uint64_t ends = 0;
#if defined(__SSE2__)
        if (block == 64) {
            const __m128i cr = _mm_set1_epi8('\r');
            const __m128i lf = _mm_set1_epi8('\n');
            for (int k = 0; k < 4; ++k) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + 16 * k));
                const auto hits = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr),
                                                                          _mm_cmpeq_epi8(bytes, lf))));
                ends |= std::uint64_t(hits) << (16 * k);
            }
        } else
#endif
        {
            for (std::size_t i = 0; i < block; ++i)
                if (data[at + i] == '\r' || data[at + i] == '\n')
                    ends |= std::uint64_t(1) << i;
        }
        for (; ends != 0; ends &= ends - 1)
            if (!count(at + std::size_t(__builtin_ctzll(ends)))) {
                consume(lineStart - m_begin);
                return;
            }
    }
    consume(lineStart - m_begin);
}

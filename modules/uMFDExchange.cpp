/*
 * Carries display memory access over the module bus. TModuleDisplayBus sends one frame to a slot
 * and returns an answer of fixed length, keeping the link status for a later failure message.
 * TDisplayExchange builds on any such bus: it sets an address once, then moves a block in small
 * transfers that rely on the display advancing the address itself. Unlocking is a seed request
 * answered by a key computed from that seed.
 */
#include "uMFDExchange.h"

#include "uModuleTransaction.h"

#include "core/uMathsFunctions.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <QStringList>

namespace MFD
{
namespace
{
constexpr int DisplayChannel = 1;
constexpr int DisplayGroup = 8; // no write flag: a write's echo is the display's answer, not the data
constexpr std::uint8_t Accepted = 0xFF;
constexpr std::uint8_t Unlocked = 1;

// Either mark alone is enough. The two-byte minimum keeps both lookups in range.
bool accepted(const QByteArray& reply)
{
    return reply.size() >= 2 && (std::uint8_t(reply[0]) == Accepted || std::uint8_t(reply[1]) == Unlocked);
}
} // namespace

std::uint16_t DisplayKey(std::uint16_t seed)
{
    // The high byte goes first, as in the seed reply; another order would give a different key.
    const char bytes[2] = {char(seed >> 8), char(seed & 0xFF)};
    return TMathsFunctions::CRC16(QByteArrayView(bytes, 2), 2, DisplayKeyPolynomial);
}

std::optional<QByteArray> TModuleDisplayBus::Exchange(const QByteArray& data)
{
    TLinkResult<QByteArray> result = m_exchange.ModuleTransaction(m_slot, DisplayChannel, TModuleExchange::ParameterWaits,
                                                                  data, int(data.size()), DisplayGroup);
    // Kept before the result is judged, so FailureReason can tell a silent link from a display
    // that answered but refused.
    m_last = result.Status;
    if (!result.ok())
        return std::nullopt;
    // Exactly 8 bytes come back, padded with zeros or cut, so callers can index the seed bytes and
    // up to seven data bytes without checking the length.
    return result.Value.leftJustified(ReplyBytes, '\0', true);
}

QString TModuleDisplayBus::FailureReason() const
{
    QStringList lines;
    for (const TLinkMessage& message : m_last.Messages)
        lines << message.text();
    if (!lines.isEmpty())
        return lines.join(QStringLiteral("\r\n"));
    return Translations::tr(m_last.ok() ? "IDS_DISPLAYREFUSED" : "IDS_DISPLAYNOANSWER");
}

QByteArray TDisplayExchange::addressFrame(Mode mode, std::uint32_t address)
{
    QByteArray frame;
    frame.append(char(mode));
    Wire::appendBe24(frame, address);
    return frame;
}

bool TDisplayExchange::SetAddressAndTransfer(Mode mode, std::uint32_t address, QByteArray& buffer, int count)
{
    if (!m_bus.Exchange(addressFrame(mode, address)))
        return false;
    return TransferNext(mode, count, buffer);
}

bool TDisplayExchange::TransferNext(Mode mode, int count, QByteArray& buffer)
{
    const int limit = mode == Mode::Read ? MaxReadCount : MaxWriteCount;
    if ((mode != Mode::Read && mode != Mode::Write) || count < 1 || count > limit)
        return false;
    // Only bytes 0 and 1 are overwritten below, so the data a writer placed from byte 2 on
    // survives.
    buffer = buffer.leftJustified(ReplyBytes, '\0', true);
    buffer[0] = char(Transfer);
    buffer[1] = char(count);
    // A write of 6 bytes fills the 8-byte frame, which is where its limit comes from; a read sends
    // just the command and the count.
    const QByteArray frame = mode == Mode::Write ? buffer.left(count + 2) : buffer.left(2);
    const std::optional<QByteArray> reply = m_bus.Exchange(frame);
    if (!reply)
        return false;
    if (mode == Mode::Read) {
        // Only a read's reply is examined; for a write it is enough that an answer came.
        if (std::uint8_t(reply->at(0)) != Transfer)
            return false;
        for (int i = 1; i <= count; ++i)
            buffer[i] = reply->at(i);
    }
    return true;
}

std::optional<QByteArray> TDisplayExchange::Read(std::uint32_t address, int count, int chunk)
{
    QByteArray bytes;
    QByteArray buffer(ReplyBytes, '\0');
    chunk = std::clamp(chunk, 1, MaxReadCount);
    while (bytes.size() < count) {
        // Reading 20 bytes in chunks of 7 takes transfers of 7, 7 and 6, the address being sent
        // with the first only. A failure discards what was read so far, and a count of 0 returns
        // an empty array without bus traffic.
        const int n = std::min<int>(chunk, count - int(bytes.size()));
        const bool ok = bytes.isEmpty() ? SetAddressAndTransfer(Mode::Read, address, buffer, n)
                                        : TransferNext(Mode::Read, n, buffer);
        if (!ok)
            return std::nullopt;
        bytes += buffer.mid(1, n);
    }
    return bytes;
}

bool TDisplayExchange::Write(std::uint32_t address, const QByteArray& bytes, int chunk)
{
    QByteArray buffer(ReplyBytes, '\0');
    chunk = std::clamp(chunk, 1, MaxWriteCount);
    for (qsizetype done = 0; done < bytes.size();) {
        const int n = int(std::min<qsizetype>(chunk, bytes.size() - done));
        buffer = buffer.leftJustified(ReplyBytes, '\0', true);
        for (int i = 0; i < n; ++i)
            buffer[2 + i] = bytes[done + i];
        // Only the first pass sends the address. When a later transfer fails, the earlier ones
        // have already been sent and are not undone.
        const bool ok = done == 0 ? SetAddressAndTransfer(Mode::Write, address, buffer, n)
                                  : TransferNext(Mode::Write, n, buffer);
        if (!ok)
            return false;
        done += n;
    }
    return true;
}

bool TDisplayExchange::Unlock(std::uint32_t& seed)
{
    const std::optional<QByteArray> reply = m_bus.Exchange(QByteArray(1, char(SeedCommand)));
    if (!reply || !accepted(*reply))
        return false;
    // The high byte comes first: reply bytes 12 34 (hex) give the seed 1234. The caller's seed is
    // left untouched if the request is refused.
    seed = (std::uint32_t(std::uint8_t(reply->at(2))) << 8) | std::uint8_t(reply->at(3));
    const std::uint16_t key = DisplayKey(std::uint16_t(seed));
    QByteArray frame;
    frame.append(char(KeyCommand));
    frame.append(char(key >> 8));
    frame.append(char(key & 0xFF));
    const std::optional<QByteArray> answer = m_bus.Exchange(frame);
    return answer && accepted(*answer);
}

bool TDisplayExchange::Command(std::uint8_t command)
{
    return m_bus.Exchange(QByteArray(1, char(command))).has_value();
}
} // namespace MFD

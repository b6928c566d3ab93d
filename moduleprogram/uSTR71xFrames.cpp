/*
 * Builds the request frames of the fast protocol and judges the replies, without touching the
 * port. buildFrame() and replyLength() both work from the command table, so a request and the
 * length awaited for it agree. checkReply() sorts a reply into data, an error message or a call
 * for more bytes, and checkErrorReply() finishes the last case.
 */
#include "uSTR71xFrames.h"

#include "uModuleFrames.h"

#include "platform/WireBytes.h"

namespace Ostrelle::STR71x
{
namespace
{
// The position is the error code, so the order must not change.
constexpr const char* ErrorKeys[] = {
    "IDS_FASTERR_NORESPONSE", "IDS_FASTERR_INCORRECT", "IDS_FASTERR_CHECKSUM", "IDS_FASTERR_UNKNOWNCMD",
    "IDS_FASTERR_UNLOCK",     "IDS_FASTERR_LOCKED",    "IDS_FASTERR_ADDRESS",  "IDS_FASTERR_LENGTH",
    "IDS_FASTERR_SECTORS",    "IDS_FASTERR_SERIAL",    "IDS_FASTERR_SECURITY",
};
constexpr int InvalidResponse = 1;
constexpr int BadChecksum = 2;
constexpr std::uint32_t FirstFlashError = 128;
constexpr std::uint32_t LastFlashError = 255;

bool begins(QByteArrayView bytes, std::uint8_t first, std::uint8_t second)
{
    return bytes.size() >= 2 && Wire::readU8(bytes, 0) == first && Wire::readU8(bytes, 1) == second;
}

Checked failed(const QString& message)
{
    return {false, {}, message, 0};
}
} // namespace

std::optional<QByteArray> buildFrame(int index, QByteArrayView data)
{
    if (index < 0 || index >= int(Commands.size()))
        return std::nullopt;
    const Command& command = Commands[index];
    // A length of -1 means the data plus 6 bytes of frame: FF, command, two length bytes and two
    // CRC bytes. A block write has 1028 data bytes, so its length is 1034, sent as 04 0A. For a
    // fixed length the data must fill it exactly, as the 6 bytes of a read request fill 12.
    const int length = command.RequestLength == -1 ? int(data.size()) + 6 : command.RequestLength;
    QByteArray frame;
    Wire::appendU8(frame, 0xFF);
    Wire::appendU8(frame, command.Byte);
    Wire::appendBe16(frame, static_cast<std::uint32_t>(length));
    frame.append(data);
    return ModuleFrames::withCrc(frame);
}

std::optional<int> replyLength(int index, QByteArrayView data)
{
    if (index < 0 || index >= int(Commands.size()))
        return std::nullopt;
    const int length = Commands[index].ReplyLength;
    if (length != -1)
        return length;
    // The count sits in request bytes 4 and 5; 1024 gives a reply of 1030 bytes.
    if (index == ReadBlock)
        return data.size() >= 6 ? std::optional(int(Wire::readBe16(data, 4)) + 6) : std::nullopt;
    if (index == 8)
        return 0;
    return std::nullopt;
}

QByteArray readRequest(std::uint32_t address)
{
    QByteArray data;
    Wire::appendU8(data, BlockMarker);
    Wire::appendBe24(data, address);
    Wire::appendBe16(data, BlockSize);
    return data;
}

QByteArray writeRequest(std::uint32_t address, QByteArrayView block)
{
    QByteArray data;
    Wire::appendU8(data, BlockMarker);
    Wire::appendBe24(data, address);
    data.append(block);
    return data;
}

bool checkCrc(QByteArrayView frame)
{
    return ModuleFrames::checkFrameCrc(frame);
}

QString errorText(int code)
{
    return code >= 0 && code < int(std::size(ErrorKeys)) ? qtTrId(ErrorKeys[code]) : qtTrId(ErrorKeys[InvalidResponse]);
}

QString errorMessage(std::uint32_t code, bool full)
{
    // Codes 0 and 1 fall through to the invalid-response text, as does any code outside both
    // ranges.
    if (code >= 2 && code <= (full ? 9u : 8u))
        return errorText(int(code));
    if (code >= FirstFlashError && code <= LastFlashError)
        return qtTrId("IDS_FLASHERROR") + QString::number(code);
    return errorText(InvalidResponse);
}

bool isErrorReply(QByteArrayView bytes)
{
    // Only the first 10 bytes are judged, so more bytes may follow them in the queue.
    return bytes.size() >= ErrorReplyLength && begins(bytes, 0xFF, 0x00) &&
           checkCrc(bytes.first(ErrorReplyLength));
}

Checked checkReply(QByteArrayView reply, int expected)
{
    if (reply.size() != expected) {
        if (reply.isEmpty())
            return failed(errorText(0));
        // The code occupies bytes 4 to 7, so 8 bytes are enough to read it even if the CRC is not
        // there yet.
        if (begins(reply, 0xFF, 0x00) && reply.size() >= 8)
            return failed(errorMessage(Wire::readBe32(reply, 4), false));
        return failed(errorText(InvalidResponse));
    }
    if (begins(reply, 0xFF, 0x00)) {
        // With 6 bytes awaited, 4 more complete the error reply.
        if (expected < ErrorReplyLength)
            return {false, {}, {}, ErrorReplyLength - expected};
        return checkErrorReply(reply);
    }
    if (!begins(reply, 0xFF, 0x01))
        return failed(errorText(InvalidResponse));
    if (!checkCrc(reply))
        return failed(errorText(BadChecksum));
    if (reply.size() == EmptyReplyLength)
        return {true, {}, {}, 0};
    // Drops the 4 head bytes and the CRC: 1030 bytes leave 1024.
    return {true, reply.sliced(4, reply.size() - 6).toByteArray(), {}, 0};
}

Checked checkErrorReply(QByteArrayView reply)
{
    if (reply.size() != ErrorReplyLength)
        return failed(errorText(InvalidResponse));
    return failed(errorMessage(Wire::readBe32(reply, 4), true));
}

QString serialFromIdentity(QByteArrayView data)
{
    if (data.size() < 16)
        return {};
    bool blank = true;
    for (int i = 0; i < 16; ++i)
        blank = blank && Wire::readU8(data, i) == 0xFF;
    if (blank)
        return {};
    // A byte 8 of 32 gives character 65, "A"; with "0" and seven more characters the text has
    // nine.
    QString serial(QChar(char16_t(Wire::readU8(data, 8) + 33)));
    serial += QLatin1Char('0');
    serial += QString::fromLatin1(data.sliced(9, 7));
    return serial;
}

} // namespace Ostrelle::STR71x

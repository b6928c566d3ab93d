// The fast transfer's frames, reply lengths and reply checks.
#include "ModuleFixtures.h"

#include "moduleprogram/uModuleFrames.h"
#include "moduleprogram/uSTR71xFrames.h"

#include <gtest/gtest.h>

using namespace Ostrelle;
using ModuleFixtures::hex;

// Checks the fast transfer's byte layout in both directions without a port or a unit. Requests are
// compared with a table of frames, the reply length follows from the command and its request data,
// and a received reply is judged against the length awaited. That length matters: the same error
// reply is reported differently when another length was awaited. The last test turns the 16
// identity bytes into a serial number.
TEST(FastFrames, RequestsAreTheBytesOfTheTable)
{
    const QMap<QString, QByteArray> table = ModuleFixtures::frameTable();
    EXPECT_EQ(STR71x::buildFrame(STR71x::ReadIdentity, {})->toHex(' '), table.value("fast-identity").toHex(' '));
    EXPECT_EQ(STR71x::buildFrame(STR71x::ReadSeed, {})->toHex(' '), table.value("fast-seed").toHex(' '));
    EXPECT_EQ(STR71x::buildFrame(STR71x::Unlock, hex("AB CD"))->toHex(' '), table.value("fast-unlock-ABCD").toHex(' '));
    EXPECT_EQ(STR71x::buildFrame(STR71x::ReadBlock, STR71x::readRequest(0x10000))->toHex(' '),
              table.value("fast-read-10000").toHex(' '));
    // a write's length is its data plus 6: C0, three address bytes and 1024 data bytes
    const QByteArray write = *STR71x::buildFrame(STR71x::WriteBlock, STR71x::writeRequest(0x2FC00, QByteArray(1024, 'x')));
    // The 1028 bytes of request data gain two head bytes, two length bytes and two CRC bytes:
    // 1034, or 0x040A, sent high byte first as the 04 0A below.
    EXPECT_EQ(write.size(), 1034);
    EXPECT_EQ(write.left(8).toHex(' '), QByteArray("ff 03 04 0a c0 02 fc 00"));
    // A command number without a frame gives an empty optional, so test the result before
    // dereferencing it.
    EXPECT_FALSE(STR71x::buildFrame(15, {}));
}

TEST(FastFrames, ReplyLengthsFollowTheTable)
{
    EXPECT_EQ(STR71x::replyLength(STR71x::ReadIdentity, {}), 22);
    // Six bytes surround a reply's data: 1024 + 6 here, 16 + 6 for the identity.
    EXPECT_EQ(STR71x::replyLength(STR71x::ReadBlock, STR71x::readRequest(0x10000)), 1030);
    EXPECT_EQ(STR71x::replyLength(1, {}), 0); // no reply read
    EXPECT_EQ(STR71x::replyLength(8, {}), 0);
    EXPECT_EQ(STR71x::replyLength(7, {}), 6);
    EXPECT_FALSE(STR71x::replyLength(STR71x::ReadBlock, QByteArray(3, '\0')).has_value()); // reported
}

TEST(FastFrames, RepliesAndErrorCodes)
{
    const QByteArray seed = ModuleFixtures::frameTable().value("fast-seed-reply");
    STR71x::Checked checked = STR71x::checkReply(seed, 8);
    ASSERT_TRUE(checked.Ok);
    EXPECT_EQ(checked.Data, hex("12 34"));
    EXPECT_TRUE(STR71x::checkReply(ModuleFrames::withCrc(hex("FF 01 00 00")), 6).Ok);

    EXPECT_EQ(STR71x::checkReply({}, 8).Error, QStringLiteral("The unit did not respond"));
    QByteArray badCrc = seed;
    // Byte 6 is the first CRC byte, after four head and two data bytes.
    badCrc[6] = static_cast<char>(badCrc[6] ^ 0x80);
    EXPECT_EQ(STR71x::checkReply(badCrc, 8).Error, QStringLiteral("The message checksum was incorrect"));
    EXPECT_EQ(STR71x::checkReply(hex("FE 01 00 00 12 34 00 00"), 8).Error,
              QStringLiteral("The unit returned an invalid response"));

    // Builds a ten-byte error reply: four head bytes, the code with its highest byte first, then
    // the CRC. Code 200 becomes 00 00 00 C8.
    const auto error = [](std::uint32_t code) {
        QByteArray reply = hex("FF 00 00 00");
        for (int i = 3; i >= 0; --i)
            reply.append(static_cast<char>((code >> (8 * i)) & 0xFF));
        return ModuleFrames::withCrc(reply);
    };
    // a long awaited reply that came as an error reply
    EXPECT_EQ(STR71x::checkReply(error(5), 1030).Error, QStringLiteral("An attempt was made to read or write to memory whilst its locked"));
    EXPECT_EQ(STR71x::checkReply(error(200), 1030).Error, QStringLiteral("Flash Error - 200"));
    // While 1030 bytes are awaited, code 9 is not taken as an error code, unlike 5 and 200 above.
    EXPECT_EQ(STR71x::checkReply(error(9), 1030).Error, QStringLiteral("The unit returned an invalid response"));
    // at full length code 9 has its message
    EXPECT_EQ(STR71x::checkReply(error(9), 10).Error,
              QStringLiteral("An attempt was made to overwrite an existing serial number in flash"));
    // an error reply to a six-byte request asks for the rest first
    const STR71x::Checked partial = STR71x::checkReply(error(4).left(6), 6);
    // Six of the ten bytes have arrived, so four are still to be read.
    EXPECT_EQ(partial.MoreBytesNeeded, 4);
    EXPECT_EQ(STR71x::checkErrorReply(error(4)).Error, QStringLiteral("The sent key in UNLOCKED was incorrect"));
}

TEST(FastFrames, SerialFromIdentity)
{
    QByteArray identity(16, '\0');
    // The letter is stored less 33, so 'A' (65) is held as 32; the seven digits follow it.
    identity[8] = static_cast<char>('A' - 33);
    identity.replace(9, 7, "1234567");
    EXPECT_EQ(STR71x::serialFromIdentity(identity), QStringLiteral("A01234567"));
    // Blank identity bytes, like too few of them, give an empty serial number and not a garbled
    // one.
    EXPECT_EQ(STR71x::serialFromIdentity(QByteArray(16, '\xFF')), QString());
    EXPECT_EQ(STR71x::serialFromIdentity(QByteArray(15, '\0')), QString());
}

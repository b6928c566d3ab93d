// The settings protocol's frames and reply checks against byte strings written out by hand.
#include "ModuleFixtures.h"

#include "moduleprogram/uModuleFrames.h"
#include "moduleprogram/uUnlockKeys.h"

#include <gtest/gtest.h>

using namespace Ostrelle;
using ModuleFixtures::hex;

namespace
{
// Checks the settings protocol's frames as plain bytes, with no port involved. Requests built by
// the frame functions are compared with a shared table of named frames, and replies from the same
// table, some of them damaged on purpose, go through the check that belongs to their request. A
// check gives a verdict and the data it took out of the reply. The unlock key, which is worked out
// from the seed, is tested last.
const QMap<QString, QByteArray>& table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QMap<QString, QByteArray> frames = ModuleFixtures::frameTable();
    return frames;
}
} // namespace

TEST(ModuleFrames, RequestsAreTheBytesOfTheTable)
{
    // A missing name yields empty bytes from the map, so an empty table would fail each case below
    // with a misleading difference. This stops with one clear failure instead.
    ASSERT_FALSE(table().isEmpty());
    const std::pair<const char*, QByteArray> cases[] = {
        {"quiet", ModuleFrames::quietFrame(true)},
        {"noise", ModuleFrames::quietFrame(false)},
        {"serial", ModuleFrames::serialFrame()},
        {"seed", ModuleFrames::seedFrame()},
        {"unlock-1234", ModuleFrames::unlockFrame(0x1234)},
        {"reload", ModuleFrames::reloadFrame()},
        // a read of 256 bytes sends the count byte 00
        {"read-256-at-0100", ModuleFrames::readFrame(0x100, 256)},
        {"read-16-at-0F00", ModuleFrames::readFrame(0xF00, 16)},
        // the write frame's second byte is the data count, not the frame length
        {"write-7D00-at-012C", ModuleFrames::writeFrame(0x12C, hex("7D 00"))},
    };
    for (const auto& [name, frame] : cases)
        EXPECT_EQ(frame.toHex(' '), table().value(QLatin1String(name)).toHex(' ')) << name;
}

TEST(ModuleFrames, RepliesAreCheckedInTheirOrder)
{
    struct Case {
        const char* Name;
        ModuleFrames::Reply Reply;
        ModuleFrames::ReplyCheck Check;
        QByteArray Data;
    };
    const QByteArray serial = table().value("serial-reply");
    QByteArray serialBadCrcHigh = serial;
    // A check that compared just the low CRC byte would let this reply through.
    serialBadCrcHigh[10] = static_cast<char>(serialBadCrcHigh[10] ^ 0x01); // only the high byte differs
    QByteArray serialBadHead = serial;
    // The CRC is not worked out again, so this reply has two faults and the verdict shows which
    // test comes first.
    serialBadHead[1] = 0x07;
    // The same bytes mean different things to different requests: the locked reply is Refused for
    // an unlock but Locked for a write, and the accepted reply yields the byte 01 for a reload but
    // no data for an unlock or a write.
    const Case cases[] = {
        {"serial", ModuleFrames::checkSerialReply(serial), ModuleFrames::ReplyCheck::Good, hex("04 30 31 32 33 34 35 36")},
        {"serial crc high byte", ModuleFrames::checkSerialReply(serialBadCrcHigh), ModuleFrames::ReplyCheck::Checksum, {}},
        // the head is tested before the CRC
        {"serial head", ModuleFrames::checkSerialReply(serialBadHead), ModuleFrames::ReplyCheck::BadHead, {}},
        {"seed", ModuleFrames::checkSeedReply(table().value("seed-reply")), ModuleFrames::ReplyCheck::Good, hex("01 2A 5C")},
        {"unlock", ModuleFrames::checkUnlockReply(table().value("accepted-reply")), ModuleFrames::ReplyCheck::Good, {}},
        {"unlock refused", ModuleFrames::checkUnlockReply(table().value("locked-reply")), ModuleFrames::ReplyCheck::Refused, {}},
        {"reload", ModuleFrames::checkReloadReply(table().value("accepted-reply"), 4), ModuleFrames::ReplyCheck::Good, hex("01")},
        {"write", ModuleFrames::checkWriteReply(table().value("accepted-reply")), ModuleFrames::ReplyCheck::Good, {}},
        {"write locked", ModuleFrames::checkWriteReply(table().value("locked-reply")), ModuleFrames::ReplyCheck::Locked, {}},
        {"write short", ModuleFrames::checkWriteReply(hex("FF 01 13")), ModuleFrames::ReplyCheck::BadHead, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Reply.Check, c.Check) << c.Name;
        EXPECT_EQ(c.Reply.Data.toHex(' '), c.Data.toHex(' ')) << c.Name;
    }
}

TEST(ModuleFrames, ABlockReadOf256CarriesCountByteZero)
{
    QByteArray reply = hex("FF 01 00");
    reply += QByteArray(256, '\x5A');
    const QByteArray whole = ModuleFrames::withCrc(reply);
    // The requested count has to be passed in, because 256 does not fit in the count byte and
    // arrives as 00. The whole reply is 3 + 256 + 2 = 261 bytes.
    const ModuleFrames::Reply checked = ModuleFrames::checkReadReply(whole, 256);
    EXPECT_EQ(checked.Check, ModuleFrames::ReplyCheck::Good);
    EXPECT_EQ(checked.Data, QByteArray(256, '\x5A'));
    // a count byte that does not match the request is refused
    EXPECT_EQ(ModuleFrames::checkReadReply(ModuleFrames::withCrc(hex("FF 01 02 AA BB")), 3).Check,
              ModuleFrames::ReplyCheck::BadHead);
}

TEST(ModuleFrames, UnlockKeyIsTheCrcOfTheSeedWithTheKeyConstant)
{
    const std::uint16_t key = ModuleFrames::unlockKey(0x2A5C, ModuleUnlockKey);
    // The seed enters the CRC high byte first: 0x2A5C as 2A, then 5C.
    EXPECT_EQ(key, ModuleFrames::crc16(hex("2A 5C"), ModuleUnlockKey));
    // Guards against the frame polynomial being used where the key constant belongs.
    EXPECT_NE(key, ModuleFrames::crc16(hex("2A 5C"), ModuleFrames::Polynomial));
    // An empty frame must fail, since it has no CRC bytes to compare.
    EXPECT_FALSE(ModuleFrames::checkFrameCrc({}));
    EXPECT_EQ(ModuleFrames::hexDump(hex("07 0a")), QStringLiteral("$07 $0A "));
}

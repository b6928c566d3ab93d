// The judges of the logger's replies, against replies written out by hand (CRC-16 with polynomial 1021).
#include "LinkFixture.h"

#include "link/uCommandReplies.h"

namespace
{
struct AckCase {
    const char* reply;
    AckResult expected;
};
struct CommandCase {
    const char* reply;
    // The length handed to the judge, kept apart from the real size of reply so that a case can
    // make the two disagree.
    int replyLength;
    ReplyVerdict verdict;
    const char* data;
};
} // namespace

TEST(CommandReplies, Acknowledgements)
{
    // The CRC covers the bytes before it: FF 01 gives 13 DE, so the same reply ending in DF is a
    // checksum error. FE 01 20 EF has a matching CRC and fails on its first byte, which keeps
    // Invalid apart from ChecksumError. No bytes at all is None, but a lone FF, too short to hold
    // a CRC, is a checksum error.
    const QList<AckCase> cases{
        {"FF 01 13 DE", AckResult::Accepted}, {"FF 00 03 FF", AckResult::Locked},
        {"FF 01 13 DF", AckResult::ChecksumError}, {"FE 01 20 EF", AckResult::Invalid},
        {"", AckResult::None}, {"FF", AckResult::ChecksumError},
    };
    for (const AckCase& c : cases)
        EXPECT_EQ(CommandReplies::ack(hex(c.reply), 0x1021), c.expected) << c.reply;
    EXPECT_TRUE(CommandReplies::lockedAck(hex("FF 00 03 FF"), 0x1021));
    EXPECT_FALSE(CommandReplies::lockedAck(hex("FF 01 13 DE"), 0x1021));
}

TEST(CommandReplies, CommandRepliesGiveTheirData)
{
    // FF 00 03 FF passes its CRC, so its Incorrect verdict comes from the 00 in the second byte.
    const QList<CommandCase> cases{
        {"FF 01 13 DE", 4, ReplyVerdict::Good, "01"},
        {"FF 01 13 DE", 3, ReplyVerdict::Good, "01"},
        {"FF 01 06 AA C2 95", 6, ReplyVerdict::Good, "AA"},
        {"FF 01 07 AA C2 95", 7, ReplyVerdict::ChecksumError, ""},
        {"FF 01 06 AA C2 94", 6, ReplyVerdict::ChecksumError, ""},
        {"FF 00 03 FF", 4, ReplyVerdict::Incorrect, ""},
        // a short reply that passes its CRC must not be cut before its start
        {"FF 01 13 DE", 5, ReplyVerdict::Incorrect, ""},
    };
    for (const CommandCase& c : cases) {
        const TReplyOutcome outcome = CommandReplies::commandReply(hex(c.reply), c.replyLength, 0x1021);
        EXPECT_EQ(outcome.Verdict, c.verdict) << c.reply;
        // For the refused replies hex("") is expected, so a bad verdict must not come with
        // leftover data.
        EXPECT_EQ(outcome.Data, hex(c.data)) << c.reply;
    }
}

TEST(CommandReplies, RequestMemorySeedAndSerialNumber)
{
    EXPECT_EQ(CommandReplies::requestReply(hex("FF 01 13 DE"), 0x1021).Data, hex("01"));
    EXPECT_EQ(CommandReplies::requestReply(hex("FE 01 20 EF"), 0x1021).Verdict, ReplyVerdict::Incorrect);

    QByteArray data;
    EXPECT_EQ(CommandReplies::memoryReply(hex("FF 01 01 AA 5B 02"), 1, 0x1021, data), ReadStatus::Read);
    EXPECT_EQ(data, hex("AA"));
    // This reply has a matching CRC and was Good as a command reply above; here it is refused
    // because its third byte is 06, not the 01 asked for. data still holds AA from the read
    // before, so the next check proves that a refusal empties it.
    EXPECT_EQ(CommandReplies::memoryReply(hex("FF 01 06 AA C2 95"), 1, 0x1021, data), ReadStatus::Invalid);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(CommandReplies::memoryReply({}, 1, 0x1021, data), ReadStatus::NoResponse);

    // The two bytes after the 01 are read high byte first: 12 34 gives 0x1234.
    EXPECT_EQ(CommandReplies::seed(hex("01 12 34")), std::optional<std::uint16_t>(0x1234));
    EXPECT_EQ(CommandReplies::seed(hex("01 00 00")), std::optional<std::uint16_t>(0)); // a seed of 0 is a seed
    EXPECT_EQ(CommandReplies::seed(hex("00 12 34")), std::nullopt);
    EXPECT_EQ(CommandReplies::seed(hex("01 12")), std::nullopt);
    EXPECT_EQ(CommandReplies::serialNumber(hex("FF 08 3A 31 32"), 0x1021), std::nullopt);
}

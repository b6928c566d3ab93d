// Telemetry records written out by hand, the parser with split, joined and junk input, and the link
// over loopback in both modes.
#include "LinkFixture.h"

#include "link/uTelemetry.h"
#include "platform/Waiting.h"

#include <QSignalSpy>
#include <QTcpSocket>

namespace
{
// Status 08, time 80.00 s, latitude -0.5 minutes, longitude 60 minutes, 36.00 knots.
const char* const RecordHex = "24 5A 41 56 4F 08 00 1F 40 FF FF 3C B0 00 5B 8D 80 0E 10";
} // namespace

TEST(TelemetryRecord, EncodedAsWrittenOutByHand)
{
    const TelemetryRecord r{0x08, 8000, -50000, 6000000, 3600};
    EXPECT_EQ(encodeTelemetryRecord(r), hex(RecordHex));
    const auto back = decodeTelemetryRecord(hex(RecordHex));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Latitude, -50000);
    EXPECT_EQ(back->Speed, 3600);
    EXPECT_FALSE(decodeTelemetryRecord(hex(RecordHex).left(18)));
}

TEST(TelemetryRecord, SecondGenerationPositionInMinutes)
{
    MainPacketFields f;
    f.Identity = identityFor(PacketKind::ZavoKA);
    f.RawLatitude = 0x9E93F279; // -(51 degrees 30.12345 minutes)
    const TelemetryRecord r = telemetryRecordFor(f);
    EXPECT_EQ(r.Latitude, -309012345);
}

TEST(TelemetryParser, SplitJoinedAndJunk)
{
    const QByteArray one = hex(RecordHex);
    TelemetryParser parser;
    EXPECT_TRUE(parser.feed(one.left(7)).isEmpty());
    EXPECT_EQ(parser.feed(one.mid(7)).size(), 1);
    EXPECT_EQ(parser.feed("xy" + one + one + "junk" + one).size(), 3);
    EXPECT_EQ(parser.buffered(), 0);
    // Data bytes that spell the tag inside a record are not taken for another record.
    TelemetryRecord tricky{0x24, 0x5A4156, 0x4F000000, 0, 0};
    EXPECT_EQ(parser.feed(encodeTelemetryRecord(tricky)).size(), 1);
    EXPECT_EQ(parser.buffered(), 0);
}

TEST(TelemetryParser, TwoMegabytesOfJunkInBoundedMemory)
{
    TelemetryParser parser;
    const QByteArray junk(64 * 1024, '$');
    for (int i = 0; i < 32; ++i) {
        EXPECT_TRUE(parser.feed(junk).isEmpty());
        EXPECT_LT(parser.buffered(), 5);
    }
    EXPECT_EQ(parser.feed(hex(RecordHex)).size(), 1);
}

TEST(TelemetryLink, ServerAndClientOverLoopbackWithSkipCount)
{
    TTelemetryLink server;
    ASSERT_TRUE(server.StartServer(0));
    TTelemetryLink client;
    QSignalSpy received(&client, &TTelemetryLink::recordReceived);
    QSignalSpy atServer(&server, &TTelemetryLink::recordReceived);
    client.StartClient(QStringLiteral("127.0.0.1"), server.ServerPort());
    ASSERT_EQ(Waiting::waitUntil([&] { return client.Connected() && server.Connected(); }, 3000),
              Waiting::WaitResult::Done);

    server.SetSkipCount(4);
    int sent = 0;
    for (int packet = 1; packet <= 11; ++packet)
        if (server.Offer(hex(RecordHex)))
            ++sent;
    EXPECT_EQ(sent, 3); // packets 1, 6 and 11
    EXPECT_EQ(Waiting::waitUntil([&] { return received.size() >= 3; }, 3000), Waiting::WaitResult::Done);

    EXPECT_TRUE(client.Offer(hex(RecordHex)));
    EXPECT_EQ(Waiting::waitUntil([&] { return atServer.size() >= 1; }, 3000), Waiting::WaitResult::Done);

    client.Stop();
    EXPECT_EQ(Waiting::waitUntil([&] { return !server.Connected(); }, 3000), Waiting::WaitResult::Done);
}

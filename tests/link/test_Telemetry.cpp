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
    // Data bytes that spell the tag inside a record are not taken for another record (longitude and speed
    // bytes 24 5A 41 56 4F: 101.6 degrees, 202 knots).
    TelemetryRecord tricky{0x08, 8000, 0, 0x245A4156, 0x4F00};
    EXPECT_EQ(parser.feed(encodeTelemetryRecord(tricky)).size(), 1);
    EXPECT_EQ(parser.buffered(), 0);
}

TEST(TelemetryParser, MalformedAndForeignRecordsAreCountedAndDropped)
{
    const QByteArray good = hex(RecordHex);
    const auto record = [](std::uint32_t time, std::int32_t latitude, std::int32_t longitude) {
        return encodeTelemetryRecord({0x08, time, latitude, longitude, 3600});
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        int records;
        qint64 dropped;
    };
    const QList<Case> cases{
        {"a good record", good, 1, 0},
        {"the last hundredth of the day", record(8639999, 0, 0), 1, 0},
        {"a time of day past midnight", record(8640000, 0, 0), 0, 1},
        {"the poles and the date line", record(0, -540000000, 1080000000), 1, 0},
        {"a latitude past the pole", record(0, 540000001, 0), 0, 1},
        {"a longitude past the date line", record(0, 0, -1080000001), 0, 1},
        {"a line of another protocol", "NOT TELEMETRY\r\n", 0, 1},
        {"noise between two records", good + "xyz" + good, 2, 1},
        // Each started 19 bytes of a stretch outside records counts as one record.
        {"noise as long as two records", QByteArray(38, 'x') + good, 1, 2},
        {"noise a byte longer than two records", QByteArray(39, 'x') + good, 1, 3},
        // The cut record's bytes up to the next tag count with it, not as noise of their own.
        {"a record cut short by the next one", good.left(10) + good, 1, 1},
        {"a tag followed by noise", "$ZAVO" + QByteArray(40, 'x'), 0, 3},
        {"noise ending in a partial tag", "xy$ZA", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TelemetryParser whole;
        EXPECT_EQ(whole.feed(c.bytes).size(), c.records);
        EXPECT_EQ(whole.dropped(), c.dropped);
        // Read a byte at a time, the same records and the same count.
        TelemetryParser bytewise;
        qsizetype records = 0;
        for (qsizetype k = 0; k < c.bytes.size(); ++k)
            records += bytewise.feed(c.bytes.mid(k, 1)).size();
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(bytewise.dropped(), c.dropped);
    }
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

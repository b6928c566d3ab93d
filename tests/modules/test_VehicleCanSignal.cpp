// Vehicle CAN channels: the parameter words of a signal and back, the bit grid, the bit-rate pairs, the
// signal a database record gives, and for the .dbc fixture's signals the value a simulated vehicle CAN
// module reports through the stored words against an independent decoding of the same frame
// (python3-canmatrix).
#include "ModuleBusFixture.h"

#include "support/SimulatedVehicleCan.h"
#include "support/TestSupport.h"

#include "modules/uVCIDatabase.h"
#include "modules/uVehicleCanSignal.h"
#include "platform/WireBytes.h"

#include <QProcess>

using namespace VehicleCanSignal;

namespace
{
using Format = TVehicleSignal::Format;

// Eight bytes each in hex, handed to the script as text and to the simulated module through
// QByteArray::fromHex. The module test picks the second frame by index, so its position matters.
constexpr const char* SampleFrames[] = {"0123456789ABCDEF", "F00D5AA5C3E71881", "0000000000000000"};

/// id|name -> value, as canmatrix decodes the frame.
QMap<QString, double> independentDecoding(const QString& dbc, const char* frame)
{
    // A timeout, a process that does not start or a non-zero exit yields an empty map, not a test
    // failure. The caller has to check the size, or a loop that skips missing keys would pass
    // without comparing anything.
    QProcess oracle;
    oracle.start(QStringLiteral("/usr/bin/python3"), {TestSupport::fixture(QStringLiteral("../modules/candb_oracle.py")),
                                                     QStringLiteral("decode"), dbc, QLatin1String(frame)});
    QMap<QString, double> values;
    if (!oracle.waitForFinished(60000) || oracle.exitCode() != 0)
        return values;
    for (const QString& line : QString::fromUtf8(oracle.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('|'));
        // Only lines of exactly three fields count, which also drops the empty piece after the
        // last newline. The key has to equal record.Identifier + '|' + record.Name, with the
        // identifier in decimal as in "256|Speed".
        if (f.size() == 3)
            values.insert(f[0] + QLatin1Char('|') + f[1], f[2].toDouble());
    }
    return values;
}

// Gives eight bytes, scale first and offset second, each as the bit pattern of a 32-bit float.
// Narrowing from double loses digits, for instance with 0.1, so values read back through a channel
// are compared with a tolerance.
QByteArray scaleBytes(double scale, double offset)
{
    QByteArray data;
    Wire::appendLe32(data, std::bit_cast<std::uint32_t>(float(scale)));
    Wire::appendLe32(data, std::bit_cast<std::uint32_t>(float(offset)));
    return data;
}

// Gives eight bytes with the words in array order, so the low half of the identifier leads.
QByteArray wordBytes(const std::array<std::uint16_t, 4>& words)
{
    QByteArray data;
    for (const std::uint16_t w : words)
        Wire::appendLe16(data, w);
    return data;
}
} // namespace

TEST(VehicleCanSignal, WordsAndBack)
{
    TVehicleSignal signal;
    signal.Identifier = 0x12345678;
    signal.Start = 8;
    signal.Length = 16;
    signal.Intel = true;
    signal.Kind = Format::Signed;
    signal.DLC = 8;
    signal.Extended = true;
    // The identifier is split low half first. In the third word 0x10 is the length 16 and 0x08 the
    // start 8. In the last word 0xC0 is 0x80 for Intel plus 0x40 for signed.
    EXPECT_EQ(Words(signal, false), (std::array<std::uint16_t, 4>{0x5678, 0x1234, 0x1008, 0x00C0}));
    // The second argument changes only the last word, adding 0x8800. The round trip starts from
    // this fuller form because it expects DLC and Extended back as well.
    EXPECT_EQ(Words(signal, true), (std::array<std::uint16_t, 4>{0x5678, 0x1234, 0x1008, 0x88C0}));
    const TVehicleSignal back = FromWords(Words(signal, true));
    EXPECT_EQ(back.Identifier, signal.Identifier);
    EXPECT_EQ(back.Start, 8);
    EXPECT_EQ(back.Length, 16);
    EXPECT_TRUE(back.Intel);
    EXPECT_EQ(back.Kind, Format::Signed);
    EXPECT_EQ(back.DLC, 8);
    EXPECT_TRUE(back.Extended);

    struct Case {
        std::uint16_t Word4;
        Format Kind;
    };
    // Pseudo signed wins, then the floats, then signed.
    const Case cases[] = {{0x00, Format::Unsigned}, {0x40, Format::Signed},  {0x48, Format::PseudoSigned},
                          {0x18, Format::PseudoSigned}, {0x50, Format::Float32}, {0x60, Format::Float64},
                          {0x30, Format::Float32}};
    // The identifier, start and length words are zero, so only the flags of the last word decide
    // the kind. 0x48 holds both 0x08 and 0x40 and reads as pseudo signed. 0x30 holds both float
    // flags, and 0x10 (Float32) beats 0x20 (Float64).
    for (const Case& c : cases)
        EXPECT_EQ(FromWords({0, 0, 0, c.Word4}).Kind, c.Kind) << c.Word4;
    signal.Kind = Format::PseudoSigned;
    signal.Intel = false;
    // Both 0x80 and 0x40 are gone, leaving the pseudo signed flag alone. DLC and Extended are
    // still set in the signal, which shows that they stay out of the word when the second argument
    // is false.
    EXPECT_EQ(Words(signal, false)[3], 0x08);
}

TEST(VehicleCanSignal, BitGridCells)
{
    // Motorola start 48, 16 bits: byte 1 bits 0-7 (cells 17..10), then byte 0 (cells 8..1).
    EXPECT_EQ(BitCells(48, 16, false),
              (QList<int>{17, 16, 15, 14, 13, 12, 11, 10, 8, 7, 6, 5, 4, 3, 2, 1}));
    // Intel start 8, 16 bits: byte 1 (cells 17..10), then bit 0 of byte 2 (cell 26) onwards.
    EXPECT_EQ(BitCells(8, 16, true), (QList<int>{17, 16, 15, 14, 13, 12, 11, 10, 26, 25, 24, 23, 22, 21, 20, 19}));
    // A row has nine cells, and bit i of byte b lies in cell 9 * b + 8 - i. Motorola starts count
    // from the last byte, so start 0 is bit 0 of byte 7: 63 + 8 = 71.
    EXPECT_EQ(BitCells(0, 1, false), QList<int>{71});
    // Intel starts count from byte 0, so start 63 is bit 7 of byte 7: 63 + 8 - 7 = 64.
    EXPECT_EQ(BitCells(63, 1, true), QList<int>{64});
    EXPECT_EQ(BitCells(0, 64, true)->size(), 64);
    // Length 0 is valid and gives an empty list, unlike a signal that does not fit, which gives no
    // list at all.
    EXPECT_EQ(BitCells(0, 0, true), QList<int>{});
    EXPECT_FALSE(BitCells(60, 8, true)); // too large for the message
    EXPECT_FALSE(BitCells(-1, 4, false));
    for (const bool intel : {true, false}) {
        const QList<int> cells = BitCells(0, 64, intel).value();
        // A full message must avoid the first cell of each row (0, 9, 18 and so on), which holds
        // no bit, in both byte orders.
        for (const int cell : cells)
            EXPECT_TRUE(cell > 0 && cell < GridCells && cell % 9 != 0) << cell;
    }
}

TEST(VehicleCanSignal, BitRatePairs)
{
    EXPECT_EQ(BitRateChoice(128, 50), 0);
    EXPECT_EQ(BitRateChoice(129, 50), 1);
    EXPECT_EQ(BitRateChoice(131, 50), 2);
    EXPECT_EQ(BitRateChoice(135, 50), 3);
    // Both bytes have to match a known pair. The first byte alone is not enough, since 135 with 50
    // is choice 3.
    EXPECT_EQ(BitRateChoice(135, 51), OtherBitRate);
    EXPECT_EQ(BitRateChoice(0, 0), OtherBitRate);
    EXPECT_EQ(BitRateBytes(2), (std::array<std::uint8_t, 2>{131, 50}));
    // OtherBitRate stands for no particular pair, so there are no bytes to give back for it.
    EXPECT_FALSE(BitRateBytes(OtherBitRate));
}

TEST(VehicleCanSignal, SignalOfADatabaseRecord)
{
    TDataBaseInfo record;
    // This is 0x98FF0000. A .dbc file marks an extended identifier with bit 31, so the record must
    // give 0x18FF0000 with Extended set.
    record.Identifier = QStringLiteral("2566848512");
    record.StartBit = QStringLiteral("0");
    record.Length = QStringLiteral("32");
    record.ByteOrder = QStringLiteral("Intel");
    record.Sign = QStringLiteral("signed");
    // The float flag outranks the "signed" text. Once it is cleared further down, the same record
    // gives Signed.
    record.Float32 = true;
    record.DLC = 6;
    const std::optional<TVehicleSignal> signal = FromRecord(record);
    ASSERT_TRUE(signal);
    EXPECT_EQ(QString::number(signal->Identifier, 16).toUpper(), QStringLiteral("18FF0000"));
    EXPECT_TRUE(signal->Extended);
    EXPECT_TRUE(signal->Intel);
    EXPECT_EQ(signal->Kind, Format::Float32);
    EXPECT_EQ(signal->DLC, 6);
    record.Float32 = false;
    EXPECT_EQ(FromRecord(record)->Kind, Format::Signed);
    record.StartBit.clear(); // a signal without a position line
    EXPECT_FALSE(FromRecord(record));
}

TEST(VehicleCanSignal, StoredWordsDecodeFramesAsTheDatabaseSays)
{
    const QString dbc = TestSupport::fixture(QStringLiteral("candb/vehicle.dbc"));
    const VCIDatabase::TDataBaseLoad load = VCIDatabase::LoadFile(dbc);
    ASSERT_EQ(load.Error, VCIDatabase::LoadError::None);
    for (const char* frame : SampleFrames) {
        const QMap<QString, double> expected = independentDecoding(dbc, frame);
        // Also catches a failed script run: with an empty map the loop would skip each record and
        // the test would pass.
        ASSERT_GE(expected.size(), 13) << frame; // all but the multiplexed signals of the other mode
        for (const TDataBaseInfo& record : load.DataBase.Records) {
            const QString key = record.Identifier + QLatin1Char('|') + record.Name;
            if (!expected.contains(key))
                continue; // a multiplexed signal not present in this frame
            const std::optional<TVehicleSignal> signal = FromRecord(record);
            ASSERT_TRUE(signal) << key.toStdString();
            const double value = SimulatedVehicleCan::decode(Words(*signal, false), record.Scale.toDouble(),
                                                             record.Offset.toDouble(), QByteArray::fromHex(frame));
            // Scale and offset go in as doubles here, without the narrowing to float that a
            // channel write brings, so the comparison can be this tight.
            EXPECT_DOUBLE_EQ(value, expected[key]) << key.toStdString() << " in " << frame;
        }
    }
}

TEST_F(ModuleBusTest, VehicleCanModuleReportsTheDatabasesValuesThroughItsChannels)
{
    const QString dbc = TestSupport::fixture(QStringLiteral("candb/vehicle.dbc"));
    const VCIDatabase::TDataBaseLoad load = VCIDatabase::LoadFile(dbc);
    ASSERT_EQ(load.Error, VCIDatabase::LoadError::None);
    info.Module(1).Kind = 11;
    const char* frame = SampleFrames[1];
    // The frame is put on the simulated bus before live values start, so the later fetch has data
    // to decode.
    settings.Bus.setVehicleFrame(Serial, QByteArray::fromHex(frame));
    const QMap<QString, double> expected = independentDecoding(dbc, frame);

    // Speed on channel 1 and WheelFL on channel 2 (one live pair), set up as the dialog writes them.
    int channelNumber = 1;
    for (const char* name : {"Speed", "WheelFL"}) {
        const auto record = std::find_if(load.DataBase.Records.begin(), load.DataBase.Records.end(),
                                         [&](const TDataBaseInfo& r) { return r.Name == QLatin1String(name); });
        // Has to stop the test here, because the iterator is dereferenced next.
        ASSERT_NE(record, load.DataBase.Records.end());
        const std::optional<TVehicleSignal> signal = FromRecord(*record);
        ASSERT_TRUE(signal);
        ASSERT_TRUE(exchange.WriteGroup(1, channelNumber, WordsGroup, wordBytes(Words(*signal, false))).ok());
        ASSERT_TRUE(exchange
                        .WriteGroup(1, channelNumber, ScaleGroup,
                                    scaleBytes(record->Scale.toDouble(), record->Offset.toDouble()))
                        .ok());
        // Moves on only after both groups are written, so Speed fills channel 1 and WheelFL
        // channel 2, the order in which the pair is unpacked below.
        ++channelNumber;
    }
    ASSERT_TRUE(exchange.StartLiveValue(1, 0).ok());
    const auto [speed, wheel] = exchange.FetchLiveValues(1, 0);
    // The scale and offset passed through 32-bit floats on their way to the channel, hence a
    // tolerance instead of an exact match.
    EXPECT_NEAR(speed, expected.value(QStringLiteral("256|Speed")), 1e-4);
    EXPECT_NEAR(wheel, expected.value(QStringLiteral("256|WheelFL")), 1e-4);
    EXPECT_TRUE(exchange.StopLiveValue().ok());
}

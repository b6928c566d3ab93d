// The logger's settings section: the kind check, byte-exact lines, round trips and staged reading.
#include "config/uConfigLoggerOptions.h"

#include "support/TestSupport.h"

#include "core/uGlobal_Variables.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ConfigFile;

namespace
{
// The base identity of these tests: thirdGeneration() copies it and changes just Model and
// UnitType, so the versions and the serial number are the same in each file written here.
TLoggerIdentity speedSensor()
{
    TLoggerIdentity id;
    id.Model = 5;
    id.UnitType = 9;
    id.FirmwareRevision = 31;
    id.HardwareRevision = 2;
    id.FirmwareVersion = QStringLiteral("4.2n");
    id.GPSVersion = QStringLiteral("1.00");
    id.SerialNumber = QStringLiteral("012345");
    return id;
}

// The unit type decides which extra lines a file holds. The round trip below expects an OP Config
// line for '0', a CAN Termination line for '<' and neither for 0x16.
TLoggerIdentity thirdGeneration(int unitType)
{
    TLoggerIdentity id = speedSensor();
    id.Model = 1;
    id.UnitType = unitType;
    return id;
}

// Builds a whole file, with the version line and the section list from Frame() ahead of the
// settings, so the result can go straight to the parser. The A/D records are passed apart from the
// info; left out, they are four default records.
QByteArray fileBytes(const TZAVO_Info& info, const TLoggerIdentity& id,
                     const std::array<TIntADRecord, IntAD::Channels>& records = {})
{
    TConfigWriter writer;
    writer.Frame({Section::LoggerOptions});
    WriteLoggerOptionsSection(writer, info, id, records);
    return writer.Bytes();
}

// The bytes must parse as configuration text, because Text is dereferenced without a check. Lines
// with wrong values still pass here and are judged by ReadLoggerOptionsSection().
TConfigText parseLoggerOptions(const QByteArray& bytes)
{
    return *ParseConfigText(bytes).Text;
}

// Used both for the model that is written and for the one read into, so that the two have the same
// module with the same two channels.
void fillThirdGeneration(TZAVO_Info& info)
{
    info.LogMask = 0x0000F00F; // four internal A/D channels logged
    info.SerialMask = 0x00003003;
    info.ChannelCount = 8;
    // 0.1 has no exact binary form. The byte comparison after a round trip holds only if the
    // written text reads back to the same float.
    info.LogOptions.Conditions[2] = {17, 3, 0.1f};
    TSetupTabInfo& s = info.SetupTabInfo;
    s.CAN.SetTxIdent(3, QStringLiteral("7FF x"));
    s.CAN.SetExtendedId(3, 1);
    s.CAN.SetBitTiming(0, 5);
    s.Frequency[1] = {};
    s.Frequency[1].PulsesPerMetre = 12.5;
    // As an unsigned 32-bit number -1 is 4294967295, which is how it shows in the OP Config line
    // that the round trip looks for.
    s.Frequency[1].Source = -1;
    // The largest signed 32-bit value is 2147483647, so a detour through int on writing or reading
    // would change this number.
    s.Analogue[0].Source = 4000000000U; // above the signed range
    s.Analogue[0].ValueAt5V = 0.1f;
    s.Level.Source = 3;
    s.Level.Value = 2.75;
    TCorvantisModule& vci = info.Module(3);
    vci.Kind = 11;
    vci.SerialNumber = 12345;
    vci.SetInfoByte(2, 7);
    vci.SetConfigByte(8, 9);
    // The channels have to be made before they are indexed below. A file written from this model
    // gives two entries in Stage.VCIChannels.
    vci.MakeChannels(2);
    vci.Channels[0].SetNameText(QStringLiteral("Rpm"));
    vci.Channels[0].SetUnitsText(QStringLiteral("1/min"));
    vci.Channels[0].SetScale(0.25f);
    // Bit 0x80 is what Logged() reports. The file shows it as the decimal 128.
    vci.Channels[0].SetFlags(0x80);
    vci.Channels[0].SetLongParameter(3000000000U);
    vci.Channels[0].SerialTicked = true;
    // Texts stand between parentheses in the file, so a name with its own pair shows whether the
    // reader stops at the first closing one.
    vci.Channels[1].SetNameText(QStringLiteral("Oil (hot)x"));
}

// One record for each text case: shorter than its field, exactly filling it (10 characters for the
// name, 9 for the units), empty, and with parentheses inside.
std::array<TIntADRecord, IntAD::Channels> records()
{
    return {{{1.5f, -0.25f, QStringLiteral("Brake"), QStringLiteral("bar")},
             {1.0f, 0.0f, QStringLiteral("ExactlyTen"), QStringLiteral("NineChars")},
             {1.0f, 0.0f, QString(), QString()},
             {2.0f, 1.0f, QStringLiteral("A (b)"), QStringLiteral("V")}}};
}
} // namespace

// Compares with a stored file instead of reading back, since a round trip cannot notice a mistake
// that writer and reader share.
TEST(ConfigLoggerOptions, ASpeedSensorsFileIsWrittenByteForByte)
{
    TZAVO_Info info;
    info.LogMask = 7;
    TSetupTabInfo& s = info.SetupTabInfo;
    s.CAN.BaudRate = 2;
    s.CAN.SetBitTiming(0, 3);
    s.CAN.SetBitTiming(1, 28);
    s.Log.LogRate = 2;
    s.Log.StopLogDelay = 1;
    s.GPS.SetVelocityFilter(2);
    s.GPS.SetPositionFilter(2);
    QFile fixture(TestSupport::fixture(QStringLiteral("config/logger_speed_sensor.cvf")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The file of the display set-up ends with one more empty line.
    EXPECT_EQ(fileBytes(info, speedSensor()) + "\r\n", fixture.readAll());
}

// The word in the kind line is matched with the connected model. A known word of another model
// gives WrongKind; an unknown word, no word or no kind line gives UnknownKind. Model 6, for
// example, takes 100hzspeedsensor but refuses SpeedSensor.
TEST(ConfigLoggerOptions, OnlyAFileOfTheConnectedLoggersKindIsTaken)
{
    struct Case {
        const char* kindLine;
        quint8 connected;
        TLoggerOptionsReadResult::Status expected;
    };
    using S = TLoggerOptionsReadResult::Status;
    const Case cases[] = {
        {"ZAVO - {100hzspeedsensor 21 1 (a) (b) (000001)}", 6, S::Read},
        {"ZAVO - {SpeedSensor 21 1 (a) (b) (000001)}", 6, S::WrongKind},
        {"ZAVO - {ZVLRP 21 1 (a) (b) (000001)}", 1, S::Read},
        {"ZAVO - {ZVL 21 1 (a) (b) (000001)}", 2, S::Read},
        {"ZAVO - {ZVKA 21 1 (a) (b) (000001)}", 1, S::WrongKind},
        {"ZAVO - {ZVS-RN 21 1 (a) (b) (000001)}", 9, S::Read},
        {"ZAVO - {21 1 (a) (b) (000001)}", 7, S::UnknownKind}, // models 7 and 8 write no word
        {"ZAVO - {Other 21 1 (a) (b) (000001)}", 5, S::UnknownKind},
        {"GPS - {1 1 0}", 5, S::UnknownKind}, // no kind line before the settings
    };
    for (const Case& c : cases) {
        // The fifth number of the version line, here 3, is the version of this section. The GPS
        // line follows the kind line, so its first value shows that reading went on after the
        // check.
        const QByteArray bytes =
            QByteArray("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nZAVO Settings\r\n\r\n[ZAVO Options]\r\n") + c.kindLine +
            "\r\nGPS - {3 3 1}\r\n";
        TZAVO_Info info;
        TLoggerIdentity id = speedSensor();
        id.Model = c.connected;
        const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bytes), info, id);
        EXPECT_EQ(result.State, c.expected) << c.kindLine << " on " << int(c.connected);
        if (result.State == S::Read)
            EXPECT_EQ(result.Stage.Setup.GPS.VelocityFilter, 3);
    }
}

TEST(ConfigLoggerOptions, AThirdGenerationFileReadsBackToTheSameBytes)
{
    // Each type takes its own path through the writer. The flags {1, 0} of the termination come
    // out as {-1 0}, because true is written as -1.
    for (int unitType : {int('0'), int('<'), 0x16}) {
        TZAVO_Info info;
        fillThirdGeneration(info);
        info.SetupTabInfo.CAN.Termination = {1, 0};
        const TLoggerIdentity id = thirdGeneration(unitType);
        const QByteArray bytes = fileBytes(info, id, records());
        EXPECT_EQ(bytes.contains("\r\nCAN Termination - {-1 0}\r\n"), unitType == '<') << unitType;
        EXPECT_EQ(bytes.contains("\r\nOP Config - {0 0 0 0 0 0 0 12.5 0 0 0 0 0 4294967295 "), unitType == '0') << unitType;

        TZAVO_Info other;
        fillThirdGeneration(other);
        // 0xA000 sets bits 13 and 15, the internal A/D channels 2 and 4. The file's 0xF00F sets
        // bits 12 to 15, so applying it switches on channels 1 and 3 and raises the count from 8
        // to 10.
        other.LogMask = 0x0000A000; // internal A/D 2 and 4 logged before
        // Clearing the settings after the fill keeps the module but makes sure that the values
        // compared below come from the file.
        other.SetupTabInfo = {};
        other.LogOptions = {};
        other.ChannelCount = 8;
        const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bytes), other, id);
        ASSERT_EQ(result.State, TLoggerOptionsReadResult::Status::Read) << result.LineTitle.toStdString();
        ApplyLoggerOptions(result.Stage, other);
        // fileBytes() takes the records separately, so they are copied from the stage by hand
        // before the second writing.
        std::array<TIntADRecord, IntAD::Channels> back{};
        for (int n = 0; n < IntAD::Channels; ++n)
            back[size_t(n)] = (*result.Stage.InternalAD)[size_t(n)].Record;
        EXPECT_EQ(fileBytes(other, id, back), bytes) << unitType;
        EXPECT_EQ(other.ChannelCount, 10); // channels 1 and 3 switched on
        EXPECT_EQ(other.LogMask, 0x0000F00FU);
        EXPECT_EQ(other.SetupTabInfo.Analogue[0].Source, 4000000000U);
        EXPECT_EQ(other.Module(3).Channels[0].GetLongParameter(), 3000000000U);
        EXPECT_TRUE(other.ModulesChanged);
    }
}

TEST(ConfigLoggerOptions, ApplyingLeavesTheModuleChannelTicksToTheGridOperations)
{
    TZAVO_Info info;
    fillThirdGeneration(info); // vehicle CAN channel 1 logged and sent
    const QByteArray bytes = fileBytes(info, thirdGeneration(0x16), records());
    TZAVO_Info other;
    fillThirdGeneration(other);
    // The ticks are set opposite to those in the file: channel 0 off here and on there, channel 1
    // on here and off there. A tick copied in either direction would therefore show.
    other.Module(3).Channels[0].SetFlags(0);
    other.Module(3).Channels[0].SerialTicked = false;
    other.Module(3).Channels[1].SetFlags(0x80);
    const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bytes), other, thirdGeneration(0x16));
    ASSERT_EQ(result.State, TLoggerOptionsReadResult::Status::Read);
    EXPECT_TRUE(result.Stage.LoggingRead);
    ASSERT_EQ(result.Stage.VCIChannels.size(), 2U);
    // The stage does carry the file's ticks, which is how a caller can learn what to switch after
    // applying.
    EXPECT_TRUE(result.Stage.VCIChannels[0].Logged());
    EXPECT_TRUE(result.Stage.VCIChannels[0].SerialTicked);
    // The model keeps the logger's ticks: switching a channel on or off is the module's business and the
    // counts', which the grid's operations see to.
    ApplyLoggerOptions(result.Stage, other);
    EXPECT_FALSE(other.Module(3).Channels[0].Logged());
    EXPECT_FALSE(other.Module(3).Channels[0].SerialTicked);
    EXPECT_TRUE(other.Module(3).Channels[1].Logged());
    EXPECT_EQ(other.Module(3).Channels[0].GetLongParameter(), 3000000000U);
    EXPECT_EQ(other.Module(3).Channels[0].NameText(), QStringLiteral("Rpm"));
}

TEST(ConfigLoggerOptions, NamesComeBackWithoutTheirPadding)
{
    TZAVO_Info info;
    fillThirdGeneration(info);
    const QByteArray bytes = fileBytes(info, thirdGeneration(0x16), records());
    EXPECT_TRUE(bytes.contains("Internal AD - {(Brake     ) (bar      ) 1.5 -0.25 -1 -1 (ExactlyTen) (NineChars) 1 0"));
    // After the scale and the zeros come the long parameter, 128 for the flag 0x80 and -1 for the
    // serial tick.
    EXPECT_TRUE(bytes.contains(" (Rpm        ) (1/min     ) 0.25 0 0 0 0 0 0 0 3000000000 128 -1 "));
    const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bytes), info, thirdGeneration(0x16));
    ASSERT_EQ(result.State, TLoggerOptionsReadResult::Status::Read);
    const auto& ad = *result.Stage.InternalAD;
    EXPECT_EQ(ad[0].Record.Name, QStringLiteral("Brake"));
    // A name that fills its field has no blank to lose, so it must come back with its last
    // character.
    EXPECT_EQ(ad[1].Record.Name, QStringLiteral("ExactlyTen"));
    EXPECT_EQ(ad[3].Record.Name, QStringLiteral("A (b)"));
    EXPECT_EQ(ad[2].Record.Units, QString());
    ASSERT_EQ(result.Stage.VCIChannels.size(), 2U);
    EXPECT_EQ(result.Stage.VCIChannels[0].NameText(), QStringLiteral("Rpm"));
    EXPECT_EQ(result.Stage.VCIChannels[1].NameText(), QStringLiteral("Oil (hot)x"));
}

TEST(ConfigLoggerOptions, OlderLinesAndMissingValuesReadAsTheirVersionSays)
{
    const QByteArray head = "[Sections Saved]\r\nZAVO Settings\r\n\r\n[ZAVO Options]\r\n"
                            "ZAVO - {ZVL 31 2 (a) (b) (012345)}\r\n";
    // Bit timing left out: kept. Condition -1: not in use. Version 1 on an output unit: the older layout.
    const QByteArray bytes = "cvf 5.2.3.14.1.1\r\n" + head +
                             "CAN - {1 0 0 (301) 0 (302) 0 (303) 0 (304) 0 (305) 0 (306) -1}\r\n"
                             "Logging - {3 0 2 0 1 0 5 -1 0 6 2 1.5 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0}\r\n"
                             "OP Config - {1 2 10 100 0 0 0 0 0 10 0 2 20 0}\r\n";
    TZAVO_Info info;
    info.SetupTabInfo.CAN.SetBitTiming(0, 77);
    TLoggerIdentity id = thirdGeneration('0');
    // The older output values are in fixed units, so the reader needs the user's units to convert
    // them: 10 knots become 18.52 km/h and 20 metres about 65.6 feet.
    id.VelocityUnit = TUnitsOfMeasurement::Kmh;
    id.DistanceUnit = TUnitsOfMeasurement::Feet;
    const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bytes), info, id);
    ASSERT_EQ(result.State, TLoggerOptionsReadResult::Status::Read) << result.LineTitle.toStdString();
    const TLoggerOptionsStage& s = result.Stage;
    EXPECT_EQ(s.Setup.CAN.GetBitTiming(0), 77);
    EXPECT_EQ(s.Setup.CAN.GetExtendedId(5), 1);
    EXPECT_EQ(s.LogOptions.Conditions[0].Condition, 0);
    EXPECT_EQ(s.LogOptions.Conditions[1].Condition, 3);
    EXPECT_FLOAT_EQ(s.LogOptions.Conditions[1].Value, 1.5f);
    EXPECT_DOUBLE_EQ(s.Setup.Output.MinVelocity, 10 * 1.852);
    EXPECT_DOUBLE_EQ(s.Setup.Output.MaxVelocity, 100 * 1.852);
    EXPECT_FLOAT_EQ(s.Setup.Analogue[0].ValueAt5V, 10 * 1.852f); // speed: knots to km/h
    EXPECT_FLOAT_EQ(s.Setup.Analogue[1].ValueAt5V, float(20 / 0.3048)); // height: metres to feet
}

TEST(ConfigLoggerOptions, ABadLineOrANewerSectionTakesNothing)
{
    TZAVO_Info info;
    fillThirdGeneration(info);
    const QByteArray good = fileBytes(info, thirdGeneration(0x16), records());
    QByteArray bad = good;
    // The search text has to match the padded line exactly, or nothing is replaced and the file
    // stays good.
    bad.replace("Internal AD - {(Brake     ) (bar      ) 1.5", "Internal AD - {(Brake     ) (bar      ) x");
    const TLoggerOptionsReadResult result = ReadLoggerOptionsSection(parseLoggerOptions(bad), info, thirdGeneration(0x16));
    EXPECT_EQ(result.State, TLoggerOptionsReadResult::Status::BadLine);
    EXPECT_EQ(result.LineTitle, QStringLiteral("Internal AD"));
    QByteArray newer = good;
    // Raises only this section's version from 3 to 4; the other numbers stay as written.
    newer.replace("cvf 5.2.3.14.3.1", "cvf 5.2.3.14.4.1");
    EXPECT_EQ(ReadLoggerOptionsSection(parseLoggerOptions(newer), info, thirdGeneration(0x16)).State,
              TLoggerOptionsReadResult::Status::TooNew);
    QByteArray shortLine = good;
    // Two values instead of three make the GPS line bad, unlike the CAN line above, where the
    // missing bit timing is accepted.
    shortLine.replace("GPS - {0 0 0}", "GPS - {0 0}");
    EXPECT_EQ(ReadLoggerOptionsSection(parseLoggerOptions(shortLine), info, thirdGeneration(0x16)).State,
              TLoggerOptionsReadResult::Status::BadLine);
}

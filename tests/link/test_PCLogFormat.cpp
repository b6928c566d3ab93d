// The text of PC log files: time fields, data lines, header sections, sizes and prefixes.
#include "datafiles/uZAV_Format.h"
#include "link/uPCLogFormat.h"

#include <gtest/gtest.h>

using namespace PCLogFormat;

TEST(PCLogFormat, TheTimeFieldIsRoundedToTheHundredthBeforeItIsSplit)
{
    // Each case pairs seconds since midnight with hhmmss.cc text. 52501.25 is 14 h (50400 s), 35
    // min (2100 s) and 1.25 s. 59.996 rounds to 60.00 first, so the carry reaches the minutes;
    // splitting first would leave 60 in the seconds field. 86399.994 rounds down and stays within
    // the day.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {52501.25, "143501.25"},
        {59.996, "000100.00"}, // once written as "0000059.100"
        {3599.999, "010000.00"},
        {0.004, "000000.00"},
        {86399.994, "235959.99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeField(c.seconds, QLatin1Char('.')), QString::fromLatin1(c.text)) << c.seconds;
    EXPECT_EQ(TimeField(52501.25, QLatin1Char(',')), QStringLiteral("143501,25"));
}

TEST(PCLogFormat, ADataLineHasOneFieldPerColumnEachFollowedByOneBlank)
{
    TComms comms;
    // The first field combines two members: 9 satellites plus 128 for the status bit gives the 137
    // expected below.
    comms.Satellites = 9;
    comms.StatusBit7 = true;
    comms.Time = 52501.25;
    comms.Latitude = 3120.5;
    comms.Longitude = -61.25;
    comms.Speed = 123.456;
    comms.Heading = 359.99;
    TLineContext context;
    // Bits 0 to 5 select the six columns satellites, time, latitude, longitude, velocity and
    // heading, in that order.
    context.Mask1 = 0x3F;
    EXPECT_EQ(DataLine(CurrentSample(comms), context, false),
              QByteArray("137 143501.25 +03120.50000 -00061.25000 123.456 359.99 \r\n"));
    // A voice tag marks its line with 256 in the satellites field; a line of the sample before never.
    EXPECT_TRUE(DataLine(CurrentSample(comms), context, true).startsWith("393 "));
    // The current values must be copied first, so that both samples hold the same data and only
    // the missing 256 can tell the lines apart: 137 here against 137 + 256 = 393 above.
    comms.CopyPreviousSample();
    EXPECT_TRUE(DataLine(PreviousSample(comms), context, true).startsWith("137 "));
    // Third-generation positions carry six decimals; a ',' locale writes ','.
    context.Model = 1;
    // The separator applies to every decimal field of the line, not just the time. Speed and
    // heading keep three and two decimals; only the positions gain a digit.
    context.DecimalPoint = QLatin1Char(',');
    EXPECT_EQ(DataLine(CurrentSample(comms), context, false),
              QByteArray("137 143501,25 +03120,500000 -00061,250000 123,456 359,99 \r\n"));
}

TEST(PCLogFormat, ExtraChannelColumnsFollowTheMaskWhileDescriptorsLast)
{
    TComms comms;
    // Mask bit n reads element n + 1: bit 0 takes ExtraChannels[1], bit 4 takes [5] and bit 5
    // would take [6]. The 7.0 is there to show up if the descriptor limit were ignored.
    comms.ExtraChannels[1] = 1.5F;
    comms.ExtraChannels[5] = -2.0F;
    comms.ExtraChannels[6] = 7.0F;
    TLineContext context;
    context.Mask1 = 0;
    context.ExtraMask = 0x31; // bits 0, 4 and 5
    context.Descriptors = 2;  // the third set bit has no descriptor
    EXPECT_EQ(DataLine(CurrentSample(comms), context, false), QByteArray("+1.50000E+00 -2.00000E+00 \r\n"));

    THeaderInput in;
    in.Created = QDateTime(QDate(2024, 3, 9), QTime(14, 25, 1));
    // Bits 0 and 4 are not adjacent, yet they take the first and second descriptor: names go by
    // the count of set bits, not by bit position.
    in.ExtraMask = 0x11;
    in.Descriptors = {{QStringLiteral("Oil"), QStringLiteral("bar"), {}, 0},
                      {QStringLiteral("Water"), QStringLiteral("C"), {}, 0}};
    const QString text = Header(in).Text;
    EXPECT_TRUE(text.contains(QStringLiteral("[header]\r\nOil\r\nWater\r\n\r\n[channel units]\r\nbar\r\nC\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("[column names]\r\nOil Water \r\n[data]\r\n")));
}

TEST(PCLogFormat, TheHeaderNamesTheVelocityUnitAndStampsTheComments)
{
    THeaderInput in;
    in.Created = QDateTime(QDate(2024, 3, 9), QTime(14, 25, 1));
    // 0xFF yields the eight standard columns up to vertical velocity. Bit 12 takes its name from
    // the descriptor whose last value is 12. Bit 27 adds no column name and is absent from
    // NamedBits.
    in.Mask1 = 0xFF | 1u << 12 | 1u << 27; // velocity and vertical velocity, an analogue input, the RAM address
    in.VelocityUnit = 2;
    in.Descriptors = {{QStringLiteral("Brake pressure"), QStringLiteral("bar"), {}, 12}};
    in.Model = 0;
    in.UnitType = 22;
    in.GPSEngine = 3;
    in.FirmwareVersion = QStringLiteral("V2.1");
    in.GPSVersion = QStringLiteral("7.03");
    in.FirmwareRevision = 7;
    in.SerialNumber = QStringLiteral("D123456");
    const THeader header = Header(in);
    // Splitting at CRLF turns the blank line after the date into an empty element, so the
    // comparison checks it too. The seconds are expected as 00 although Created holds 01.
    const QStringList lines = header.Text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 12),
              QStringList({"File created on 09/03/2024 at 14:25:00", "", "[header]", "satellites", "time", "latitude",
                           "longitude", "velocity knots", "heading", "height", "Vertical velocity knots",
                           "Brake pressure"}));
    EXPECT_TRUE(header.Text.contains(QStringLiteral("[comments]\r\nZavoKA V2.1\r\nFirmware Revision : 007\r\n"
                                                    "GPS : U-7.03\r\nSerial Number : D123456\r\n")));
    // The expected code comes from the same function the format uses, so this checks its arguments
    // and its place in the text, not its value.
    EXPECT_TRUE(header.Text.contains(QStringLiteral("\r\nSecurity Code : ") +
                                     ZavFormat::SecurityCode(in.Created, 0x1021, 33) + QStringLiteral("\r\n\r\n[column names]\r\n")));
    EXPECT_TRUE(header.Text.endsWith(
        QStringLiteral("sats time lat long velocity heading height vert-vel Brake pressure \r\n[data]\r\n")));
    EXPECT_EQ(header.NamedBits, 1u << 12);
}

// A loader gives the [channel units] lines, in order, to the columns whose names are not the logger's standard
// channels: a standard field without a unit (CF_BufferSize) gets its empty line, so that "degC" is not shown
// on it and taken from "Oil Temp".
TEST(PCLogFormat, EveryColumnALoaderTakesAsAModuleChannelGetsItsUnitsLine)
{
    THeaderInput in;
    in.Created = QDateTime(QDate(2024, 3, 9), QTime(14, 25, 1));
    in.Mask1 = 0x3F | 1u << 12 | 1u << 26;
    in.ExtraMask = 0x1;
    // The descriptors are deliberately not in column order: the Mask1 column Brake pressure must
    // come before the extra channel Oil Temp, in the names and in the units alike.
    in.Descriptors = {{QStringLiteral("Oil Temp"), QStringLiteral("degC"), {}, 32},
                      {QStringLiteral("Brake pressure"), QStringLiteral("bar"), {}, 12}};
    const QString text = Header(in).Text;
    EXPECT_TRUE(text.contains(QStringLiteral("heading\r\nBrake pressure\r\nCF_BufferSize\r\nOil Temp\r\n\r\n"
                                             "[channel units]\r\nbar\r\n\r\ndegC\r\n\r\n[comments]\r\n")))
        << text.toStdString();
}

TEST(PCLogFormat, FileSizesAndPrefixes)
{
    // 1536 / 1024 gives 1.50. Below 1024 the number stays whole with the caller's unit, and a
    // negative size passes through unscaled.
    EXPECT_EQ(FileSizeText(1536, QStringLiteral("bytes")), QStringLiteral("1.50 Kbytes"));
    EXPECT_EQ(FileSizeText(-1, QStringLiteral("bytes")), QStringLiteral("-1 bytes"));
    EXPECT_EQ(FileSizeText(1023, QStringLiteral("bytes")), QStringLiteral("1023 bytes"));
    EXPECT_EQ(FileSizeText(3 * 1048576 / 2, QStringLiteral("bytes")), QStringLiteral("1.50 Mbytes"));
    // Besides the characters Windows forbids in file names, a dot is refused as well. An empty
    // prefix, blanks and underscores are accepted.
    for (const char* bad : {"run.1", "a/b", "a\\b", "x:y", "q?", "s*", "<", ">", "|", "\"q\""})
        EXPECT_FALSE(ValidPrefix(QString::fromLatin1(bad))) << bad;
    for (const char* good : {"run1", "", "Track day_"})
        EXPECT_TRUE(ValidPrefix(QString::fromLatin1(good))) << good;
}

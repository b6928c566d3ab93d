// The health check's pieces: the card reply decoded field by field, the RAM verdicts, the report's lines in
// order and the clock bytes.
#include "loggersetup/uHealthCheck.h"

#include <gtest/gtest.h>

namespace
{
// A card reply as the command layer gives it: status, then the 72 bytes of the geometry.
QByteArray cardReply(std::uint8_t sectorsPerCluster)
{
    QByteArray r;
    r.append(char(0x01));
    // Cut to 41 characters so that the fields after it keep their positions.
    r.append(QByteArray("SanDisk SDCFB-64                         ").left(41));
    r.append(QByteArray("REV 1.00 "));
    // The positions noted here count from one with the status byte as byte 1. Numbers go most
    // significant byte first: 02 00 is 512.
    r.append(QByteArray::fromHex("0200"));     // 52-53 bytes per sector 512
    r.append(QByteArray::fromHex("0400"));     // 54-55 buffer 1024
    r.append(QByteArray::fromHex("00010020")); // 56-59 BPB 65568
    r.append(QByteArray::fromHex("0020"));     // 60-61 root dir sectors 32
    r.append(QByteArray::fromHex("01F3"));     // 62-63 root dir sector 499
    r.append(QByteArray::fromHex("0213"));     // 64-65 first data 531
    r.append(char(sectorsPerCluster));          // 66
    r.append(QByteArray::fromHex("F000"));     // 67-68 data sectors 61440
    r.append(QByteArray::fromHex("0F00"));     // 69-70 clusters 3840
    r.append(QByteArray::fromHex("0040"));     // 71-72 size 64
    r.append(QByteArray::fromHex("02"));       // 73: FAT locations = bytes 72-73 = 0x4002
    return r;
}
} // namespace

TEST(HealthCheck, TheCardReplyIsDecodedFieldByField)
{
    const QByteArray reply = cardReply(4);
    // Guards the hand-built reply itself: a text of the wrong width would shift every later field
    // and make the checks below misleading.
    ASSERT_EQ(reply.size(), 73);
    const std::optional<TCFType> card = DecodeCardInfo(reply, 21);
    ASSERT_TRUE(card);
    // The padding blanks are part of the expected text; the decoder does not trim them.
    EXPECT_EQ(card->Identification, QStringLiteral("SanDisk SDCFB-64                         "));
    EXPECT_EQ(card->SecondText, QStringLiteral("REV 1.00 "));
    EXPECT_EQ(card->BytesPerSector, QStringLiteral("512 bytes per sector"));
    EXPECT_EQ(card->BufferSize, QStringLiteral("buffer size = 1024"));
    EXPECT_EQ(card->BPBAddress, QStringLiteral("BPB Address = 65568"));
    EXPECT_EQ(card->RootDirectorySectors, QStringLiteral("32 Root directory sectors"));
    EXPECT_EQ(card->RootDirectorySector, QStringLiteral("Root directory sector = 499"));
    EXPECT_EQ(card->FirstDataSector, QStringLiteral("First data sector = 531"));
    EXPECT_EQ(card->SectorsPerCluster, QStringLiteral("4 BPB sectors per cluster"));
    EXPECT_EQ(card->DataSectors, QStringLiteral("61440 Data sectors"));
    EXPECT_EQ(card->Clusters, QStringLiteral("3840 clusters"));
    EXPECT_EQ(card->Size, QStringLiteral("64 Mbytes"));
    // Byte 72 serves twice: bytes 71-72 are 00 40, the size 64, and bytes 72-73 are 40 02, which
    // is 16386.
    EXPECT_EQ(card->FATLocations, QStringLiteral("16386 FAT Locations"));
    EXPECT_FALSE(card->FormattedByWindows);
    // One line for each of the 13 texts above; the format flag, false here, adds none.
    EXPECT_EQ(card->Lines().size(), 13);
}

TEST(HealthCheck, FATLocationsOnlyAboveRevision20AndTheFormatFlagAtThreeSectors)
{
    // The same reply gives 16386 at revision 21, so the revision alone decides whether the last
    // two bytes are used.
    EXPECT_EQ(DecodeCardInfo(cardReply(4), 20)->FATLocations, QStringLiteral("Unknown FAT Locations"));
    // Three sectors per cluster is the highest count that sets the flag; the four of the test
    // above leave it clear.
    EXPECT_TRUE(DecodeCardInfo(cardReply(3), 21)->FormattedByWindows);
    EXPECT_TRUE(DecodeCardInfo(cardReply(1), 21)->FormattedByWindows);
}

TEST(HealthCheck, AShortCardReplyCountsAsNone)
{
    // One byte short is enough to refuse the whole reply; no partly filled card comes back.
    EXPECT_FALSE(DecodeCardInfo(cardReply(4).left(72), 21));
    EXPECT_FALSE(DecodeCardInfo({}, 21));
}

TEST(HealthCheck, RamTestVerdicts)
{
    // No reply at all has its own text, so a silent logger is not reported as bad RAM.
    EXPECT_EQ(RamTestText({}), QStringLiteral("No response from ZAVO"));
    EXPECT_EQ(RamTestText(QByteArray::fromHex("01")), QStringLiteral("RAM passes test"));
    EXPECT_EQ(RamTestText(QByteArray::fromHex("00")), QStringLiteral("RAM test failure"));
}

TEST(HealthCheck, ReportLinesInOrder)
{
    THealthReport r;
    r.OperatingSystem = QStringLiteral("Linux");
    r.ProcessorSpeed = QStringLiteral("2400.0 MHz");
    r.ProgramVersion = QStringLiteral("1.0.0");
    r.LoggerVersion = QStringLiteral("ZAVO L 1.10");
    r.FirmwareRevision = 31;
    r.SerialNumber = QStringLiteral("012345");
    // More decimals than the report shows, so that the line proves the rounding to 12.35.
    r.Supply = 12.3456;
    r.RamResult = RamNotTestedText();
    r.GPSRevision = QStringLiteral("GPS 2.1");
    r.InternalBattery = 3.1;
    r.CardText = QStringLiteral("N/A");
    const QStringList lines = HealthReportLines(r);
    // Nineteen lines, with the empty ones separating the sections. The comparison covers the
    // blanks at the ends of the texts too, as in "Processor Speed (Approx) : ".
    const QStringList expected = {
        "Operating System :", "Linux", "Processor Speed (Approx) : ", "2400.0 MHz", "", "ZAVO Info :",
        "Software Version :- 1.0.0", "ZAVO L 1.10", "Revision : 31", "Serial number : 012345",
        "Power Supply : 12.35 volts", "RAM Not Tested", "", "GPS Info :", "Revision : GPS 2.1",
        "Internal Battery Voltage : 3.10 volts", "", "CF Info :", "N/A"};
    EXPECT_EQ(lines, expected);

    // The same report with the edition flag set and a decoded card: the heading at index 5
    // changes, and the card brings its 13 lines to the 19 above, with the FAT line last.
    r.Edition3 = true;
    r.Card = DecodeCardInfo(cardReply(4), 21);
    const QStringList withCard = HealthReportLines(r);
    EXPECT_EQ(withCard.at(5), QStringLiteral("Tindrel Info :"));
    EXPECT_EQ(withCard.size(), expected.size() + 13);
    EXPECT_EQ(withCard.last(), QStringLiteral("16386 FAT Locations"));
}

TEST(HealthCheck, ClockBytesComeFromTheDateAndTimeWithoutSeconds)
{
    // The last minute of a year, with 59 seconds, shows that seconds are dropped and not rounded
    // up into the next day.
    const QDate date(2024, 12, 31);
    const QTime time(23, 59, 59);
    // Day, month, year within the century, hour, minute, one byte each: 1f is 31, 0c is 12, 18 is
    // 24, 17 is 23 and 3b is 59.
    EXPECT_EQ(ClockBytes(date, time).toHex(' '), QByteArray("1f 0c 18 17 3b"));
    EXPECT_EQ(PCClockText(date, time), QStringLiteral("31/12/24   23:59"));
}

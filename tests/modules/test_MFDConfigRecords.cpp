// The display records of a display configuration file: written bytes, save-load-save, and damaged files that
// are refused whole.
#include "modules/uMFDConfigRecords.h"

#include <gtest/gtest.h>

using namespace MFD;

namespace
{
// Fields not set here come out as 0 items, so a value that lands in the wrong place shows up in
// the expected lines. Those lines hold these exact numbers: changing a value here means changing
// them too.
TMFDInfo sample()
{
    TMFDInfo info;
    info.Version = 18;
    info.ParameterCount = 120;
    info.CategoryBounds = {0, 39, 40, 59, 60, 79, 80, 119};
    info.Main1.Corners = {{{1, 0}, {2, 0}, {3, 1}, {4, 0}}};
    info.Lap.Corners[2].Code = 82;
    info.Target.Code.Value = 9;
    // The Target record is the buzzer byte followed by two texts of five characters, one item per
    // character. 12.5 becomes "012.5" and -1.5 becomes "-01.5", the zero going after the sign.
    info.Target.Buzzer.Value = 255;
    info.Target.Minimum.Value = 12.5f;
    info.Target.Value.Value = -1.5f;
    info.Brightness.Value = 10;
    info.Spare = 7;
    info.Accel.End.Value = 100;
    info.Accel.Distance.Value = 400;
    info.Decel.Start.Value = 60;
    info.Splits[1][3] = 3000.5;
    info.Splits[0][0] = -1.25;
    for (int i = 0; i < PresetBlockBytes; ++i)
        info.PresetBlock[i] = char((i * 7 + 3) & 0xFF);
    // The block has 190 bytes, so this is index 183, the byte just before the beep digits. The
    // pattern above would leave 4 there: 183 * 7 + 3 = 1284, and 1284 & 0xFF = 4.
    info.PresetBlock[PresetBlockBytes - 1 - 6] = 1; // the eighth preset's trigger flag
    return info;
}

// The records follow a text header, so the reader has to search for the line starting the display
// records instead of expecting it at the first byte.
QByteArray file(const TMFDInfo& info)
{
    return QByteArray("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nZAVO Settings\r\n\r\n[ZAVO Options]\r\n\r\n") +
           WriteDisplayRecords(info);
}
} // namespace

TEST(MFDConfigRecords, RecordsAreWrittenAsTheFileHoldsThem)
{
    const QList<QByteArray> lines = WriteDisplayRecords(sample()).split('\n');
    ASSERT_EQ(lines.size(), 9); // eight lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "MFD ConfigVer - 1.01\r");
    EXPECT_EQ(lines[1], "EEPROM - {18 120 0 39 40 59 60 79 80 119}\r");
    // A main screen corner takes two items, code and flag, so {3, 1} shows as "3 1". A lap corner
    // takes one item, which puts the 82 of Corners[2] second to last.
    EXPECT_EQ(lines[2], "Display - {1 0 2 0 3 1 4 0 0 0 0 0 0 0 0 0 9 0 0 0 82 0}\r");
    EXPECT_EQ(lines[3], "Config - {10 0 0 0 0 0 0 0 7}\r");
    EXPECT_EQ(lines[4], "Target - {255 0 1 2 . 5 - 0 1 . 5}\r");
    // Digits again, one per item: 100 and 000 for Accel, 000 and 060 for Decel, then the distance
    // with five digits, 00400.
    EXPECT_EQ(lines[5], "Accel/Decel - {1 0 0 0 0 0 0 0 0 0 6 0 0 0 4 0 0}\r");
    // -1.25 x 100000 = -125000, which is FFFE17B8 as a 32-bit two's complement number; its bytes
    // from the low end are 184, 23, 254, 255.
    EXPECT_TRUE(lines[6].startsWith("Splits - {184 23 254 255 ")) << lines[6].constData(); // -125000
    EXPECT_TRUE(lines[6].contains(" 80 102 226 17 ")); // 3000.5 x 100000, least significant first
    EXPECT_TRUE(lines[7].startsWith("PreSet - {3 10 17 "));
    EXPECT_TRUE(lines[7].endsWith("}\r"));
}

TEST(MFDConfigRecords, SaveLoadSaveGivesTheSameBytes)
{
    const TMFDInfo info = sample();
    TMFDInfo blank;
    // The count and bounds must equal those in the file. Otherwise the reader takes the parameter
    // list for a different one and leaves the Display record's slots out.
    blank.ParameterCount = 120;
    blank.CategoryBounds = info.CategoryBounds;
    const TFileOutcome loaded = ReadDisplayRecords(file(info), blank);
    ASSERT_TRUE(loaded.Info) << loaded.Detail.toStdString();
    EXPECT_FALSE(loaded.ParameterListDiffers);
    EXPECT_EQ(loaded.Info->PresetBlock, info.PresetBlock);
    EXPECT_EQ(loaded.Info->PresetWork, info.PresetBlock.left(PresetWorkBytes));
    // Loading marks the presets as changed, and that flag is what makes a later Apply send the
    // block to the display.
    EXPECT_TRUE(loaded.Info->PresetsChanged);
    EXPECT_FLOAT_EQ(loaded.Info->Target.Value.Value, -1.5f);
    EXPECT_DOUBLE_EQ(loaded.Info->Splits[1][3], 3000.5);
    EXPECT_EQ(loaded.Info->Main1.Corners[2], (TMFDCorner{3, 1}));
    TMFDInfo again = *loaded.Info;
    again.Version = info.Version; // the EEPROM record's version is not taken back
    EXPECT_EQ(WriteDisplayRecords(again), WriteDisplayRecords(info));
}

TEST(MFDConfigRecords, ADisplayWithAnotherParameterListKeepsItsSlots)
{
    TMFDInfo other;
    // The file says 120 parameters, this display 100. Slot codes point into the parameter list, so
    // code 1 from the file could mean another parameter here.
    other.ParameterCount = 100;
    other.Main1.Corners[0].Code = 55;
    const TFileOutcome loaded = ReadDisplayRecords(file(sample()), other);
    ASSERT_TRUE(loaded.Info);
    EXPECT_TRUE(loaded.ParameterListDiffers);
    EXPECT_EQ(loaded.Info->Main1.Corners[0].Code, 55);
    EXPECT_EQ(loaded.Info->Brightness.Value, 10); // the other records still load

    QByteArray noEeprom = file(sample());
    // Cuts out the whole EEPROM line. With nothing to compare, no difference is reported, yet the
    // slots are still kept.
    noEeprom.remove(noEeprom.indexOf("EEPROM"), noEeprom.indexOf("Display") - noEeprom.indexOf("EEPROM"));
    const TFileOutcome without = ReadDisplayRecords(noEeprom, other);
    ASSERT_TRUE(without.Info);
    EXPECT_FALSE(without.ParameterListDiffers);
    EXPECT_EQ(without.Info->Main1.Corners[0].Code, 55);
}

TEST(MFDConfigRecords, DamagedFilesAreRefusedWhole)
{
    const QByteArray good = file(sample());
    QByteArray lfOnly = good;
    lfOnly.replace("\r\n", "\n");
    QByteArray fewItems = good;
    // Eight items where the record needs nine.
    fewItems.replace("Config - {10 0 0 0 0 0 0 0 7}", "Config - {10 0 0 0 0 0 0 7}");
    QByteArray notANumber = good;
    notANumber.replace("Config - {10 0", "Config - {1x 0");
    QByteArray byteTooBig = good;
    byteTooBig.replace("Config - {10 0", "Config - {256 0");
    QByteArray oldVersion = good;
    oldVersion.replace("1.01", "1.00");
    // A file that stops right after its version line counts as having none. Cutting 20 bytes off
    // the end takes the last record's closing brace with it.
    const struct {
        const char* name;
        QByteArray bytes;
        TFileError error;
    } cases[] = {
        {"no version line", good.left(good.indexOf("MFD")), TFileError::NoVersionLine},
        {"version line only", good.left(good.indexOf("EEPROM")), TFileError::NoVersionLine},
        {"version 1.00", oldVersion, TFileError::OldVersion},
        {"truncated record", good.left(good.size() - 20), TFileError::Damaged},
        {"too few items", fewItems, TFileError::Damaged},
        {"item no number", notANumber, TFileError::Damaged},
        {"byte out of range", byteTooBig, TFileError::Damaged},
        {"LF-only line ends", lfOnly, TFileError::Damaged},
    };
    for (const auto& c : cases) {
        const TFileOutcome outcome = ReadDisplayRecords(c.bytes, TMFDInfo());
        EXPECT_EQ(outcome.Error, c.error) << c.name;
        // No partly filled image may come back, even when the records before the damaged one were
        // readable.
        EXPECT_FALSE(outcome.Info) << c.name;
    }
}

TEST(MFDConfigRecords, CommasAreReadAsDecimalSeparators)
{
    QByteArray bytes = file(sample());
    bytes.replace("1.01", "1,01");
    // The decimal separator is an item of its own in the Target record, so the comma replaces a
    // single character item there, while in the version line it sits inside the number.
    bytes.replace("- 0 1 . 5}", "- 0 1 , 5}");
    TMFDInfo current;
    current.ParameterCount = 120;
    current.CategoryBounds = sample().CategoryBounds;
    const TFileOutcome loaded = ReadDisplayRecords(bytes, current);
    ASSERT_TRUE(loaded.Info);
    EXPECT_FLOAT_EQ(loaded.Info->Target.Value.Value, -1.5f);
}

// The multi-function display's read and write-back against the simulated display: the frames of the display
// exchange, the image after a read for each firmware version, values out of range, Abort, silence, and Apply
// writing only what changed (and rewriting only what failed, unlocking a display that locked again).
#include "support/SimulatedDisplay.h"

#include "core/uGlobal_Variables.h"
#include "modules/uGraphDisplay.h"
#include "modules/uMFDSequences.h"

#include <gtest/gtest.h>

using namespace MFD;

namespace
{
QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

/// The simulated display answering the exchanges directly.
class DirectBus : public IDisplayBus
{
public:
    // Keeps a reference, so the display must outlive the bus.
    explicit DirectBus(SimulatedDisplay& display) : m_display(display) {}
    std::optional<QByteArray> Exchange(const QByteArray& data) override { return m_display.exchange(data); }

private:
    SimulatedDisplay& m_display;
};

// The reader and the applier are made anew for each call, but work on the same image, requests and
// display. A test can therefore read, edit the image and apply, and the display's lock state
// carries over between the calls.
class MFDTest : public ::testing::Test
{
protected:
    TOutcome read()
    {
        TMFDReader reader(exchange, info, {[this](const QString& t) { progress << t; }, &abort});
        return reader.Run();
    }
    TOutcome apply()
    {
        TMFDApplier applier(exchange, info, requests, &splits, {{}, &abort});
        return applier.Run();
    }
    /// The first bytes of each frame from index on: 4 of an address frame, 2 of a transfer, 1 of a command.
    QList<QByteArray> heads(qsizetype from, int bytes = 4) const
    {
        QList<QByteArray> list;
        // Transfer frames (05) are cut to opcode and count, because their data bytes would
        // otherwise have to be spelled out in each expected list.
        for (const QByteArray& f : display.Frames.mid(from))
            list << f.left(f.startsWith('\x05') ? std::min(bytes, 2) : bytes);
        return list;
    }

    SimulatedDisplay display;
    // The exchange refers to the bus and the bus to the display, so these three have to be
    // declared in this order.
    DirectBus bus{display};
    TDisplayExchange exchange{bus};
    TMFDInfo info;
    TApplyRequests requests;
    TSplitInfo splits;
    bool abort = false;
    QStringList progress;
};
} // namespace

TEST(MFDTexts, PadNumberPutsZerosAfterTheSign)
{
    // "-1.5" has four characters, so width 5 adds one zero behind the sign. A text already wider
    // than the width stays whole, and an empty one becomes zeros.
    const struct {
        const char* text;
        int width;
        const char* padded;
    } cases[] = {{"-1.5", 5, "-01.5"}, {"60", 3, "060"}, {"12345", 3, "12345"}, {"2", 5, "00002"}, {"", 3, "000"}};
    for (const auto& c : cases)
        EXPECT_EQ(PadNumber(QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.padded)) << c.text;
}

TEST(MFDTexts, TargetTextFitsFiveCharactersWithoutCuttingOrExponents)
{
    // 123.45 needs six characters and is rounded to one decimal. 1e-5 rounds to zero instead of
    // turning into an exponent. -10000 needs six characters even without decimals, so there is no
    // text for it.
    const struct {
        double value;
        const char* text; // nullptr: cannot be shown
    } cases[] = {{-1.5, "-01.5"}, {2.0, "00002"},   {123.45, "123.5"}, // rounded to fit, not cut to "123.4"
                 {1e-5, "00000"}, {99999, "99999"}, {-9999, "-9999"},  {100000, nullptr}, {-10000, nullptr},
                 {0.125, "0.125"}};
    for (const auto& c : cases) {
        const std::optional<QByteArray> text = TargetText(c.value);
        if (c.text == nullptr)
            EXPECT_FALSE(text) << c.value;
        else
            EXPECT_EQ(text.value_or("?"), QByteArray(c.text)) << c.value;
    }
}

TEST(MFDTexts, GateValuesRoundHalfAwayFromZeroForBothSigns)
{
    EXPECT_EQ(GateValue(3000.5), 300050000);
    // -1.000004 x 100000 = -100000.4. Adding 0.5 gives -99999.9, and cutting that off toward zero
    // would lose one unit.
    EXPECT_EQ(GateValue(-1.000004), -100000); // truncating after adding 0.5 would give -99999
    EXPECT_EQ(GateValue(1.000004), 100000);
    EXPECT_EQ(GateValue(-0.000005), -1);
}

TEST_F(MFDTest, BlocksGoAsOneAddressFrameAndTransfersOfAtMostSevenOrSix)
{
    // Read and Write are called directly here, without an Unlock first, so the display has to be
    // open already.
    display.Locked = false;
    ASSERT_TRUE(exchange.Read(0x012345, 10).has_value());
    // The address goes out once and the display moves on by itself: 10 bytes are asked for as 7 +
    // 3.
    EXPECT_EQ(display.Frames, (QList<QByteArray>{hexBytes("04 01 23 45"), hexBytes("05 07"), hexBytes("05 03")}));

    display.Frames.clear();
    const QByteArray block = QByteArray(190, 'x');
    ASSERT_TRUE(exchange.Write(PresetAddress, block));
    // One address frame plus the transfers: 190 = 31 x 6 + 4. A written transfer spends two of its
    // eight bytes on opcode and count, which leaves room for six data bytes.
    ASSERT_EQ(display.Frames.size(), 1 + 32);
    EXPECT_EQ(display.Frames[0], hexBytes("03 00 06 D8"));
    for (int i = 1; i <= 31; ++i) {
        EXPECT_EQ(display.Frames[i].left(2), hexBytes("05 06")) << i;
        EXPECT_EQ(display.Frames[i].size(), 8) << i;
    }
    EXPECT_EQ(display.Frames[32], hexBytes("05 04") + "xxxx");
    EXPECT_EQ(display.bytes(PresetAddress, 190), block);
}

TEST_F(MFDTest, UnlockSendsTheKeyOfTheSeed)
{
    std::uint32_t seed = 0;
    ASSERT_TRUE(exchange.Unlock(seed));
    EXPECT_EQ(seed, 0x1234u);
    EXPECT_FALSE(display.Locked);
    EXPECT_EQ(display.Frames[1].left(1), hexBytes("13"));

    // The display now refuses the key. Unlock must report that as a failure, not take the sent key
    // frame as success.
    display.relock();
    display.StayLocked = true;
    EXPECT_FALSE(exchange.Unlock(seed));
}

TEST_F(MFDTest, ReadOfAVersion18DisplayFillsTheImage)
{
    ASSERT_EQ(read(), TOutcome::Done);
    EXPECT_EQ(info.Version, 18);
    EXPECT_EQ(info.SecondLanguage, 2);
    EXPECT_EQ(info.ParameterCount, 120u);
    // One entry more than the count, since the indexes run from 0 to 120.
    ASSERT_EQ(info.Parameters.size(), 121);
    EXPECT_EQ(info.Parameters[0], QByteArray("SPEED     "));
    EXPECT_EQ(info.CategoryBounds, (std::array<std::uint32_t, 8>{0, 39, 40, 59, 60, 79, 80, 119}));
    EXPECT_EQ(info.Main1.Corners[1].Code, 2);
    EXPECT_EQ(info.Main2.Corners[3].Code, 8);
    EXPECT_EQ(info.Target.Code.Value, 9);
    EXPECT_EQ(info.Lap.Corners[0].Code, 80);
    EXPECT_EQ(info.Brightness.Value, 10);
    EXPECT_EQ(info.Contrast.Value, 12);
    EXPECT_EQ(info.DistanceUnits.Value, 255);
    EXPECT_EQ(info.Spare, 7);
    EXPECT_FLOAT_EQ(info.Target.Minimum.Value, 12.5f);
    EXPECT_FLOAT_EQ(info.Target.Value.Value, -1.5f);
    EXPECT_EQ(info.Target.Buzzer.Value, 255);
    EXPECT_DOUBLE_EQ(info.LapTimes[0], 100.0); // 10 27 00 00
    // Lap times are stored in hundredths of a second, so 60.2 stands in memory as 6020.
    EXPECT_DOUBLE_EQ(info.LapTimes[19], 60.2);
    EXPECT_EQ(info.Accel.End.Value, 100);
    EXPECT_EQ(info.Decel.Start.Value, 100);
    EXPECT_EQ(info.Accel.Distance.Value, 400);
    EXPECT_EQ(info.CANNameList(), (QStringList{"CAN 1      ", "CAN 2      ", "CAN 3      ", "CAN 4      "}));
    EXPECT_EQ(info.PresetBlock, display.bytes(PresetAddress, 190));
    // The working copy ends after the three beep digits. The last three bytes of the 190 are held
    // in PresetBlock alone.
    EXPECT_EQ(info.PresetWork, display.bytes(PresetAddress, 187));
    // A read sets the current and the saved values alike, so an Apply straight after it finds no
    // differences.
    EXPECT_FALSE(info.Main1.Changed());
    EXPECT_TRUE(progress.contains(QStringLiteral("MFD Param Names 120/120")));
    EXPECT_TRUE(progress.contains(QStringLiteral("MFD CAN Settings 4/4")));
    EXPECT_TRUE(progress.contains(QStringLiteral("MFD Lap Timing Settings 20/20")));
}

TEST_F(MFDTest, VersionDecidesPresetsAndSecondLanguage)
{
    const struct {
        int version;
        TOutcome outcome;
        bool presets, language;
    } cases[] = {{15, TOutcome::OldVersion, false, false},
                 {16, TOutcome::Done, false, false},
                 {17, TOutcome::Done, true, false},
                 {18, TOutcome::Done, true, true}};
    for (const auto& c : cases) {
        SimulatedDisplay d(c.version);
        DirectBus b(d);
        TDisplayExchange x(b);
        TMFDInfo image;
        EXPECT_EQ(TMFDReader(x, image).Run(), c.outcome) << c.version;
        // Looks for the address frames themselves: a version without the block must not even be
        // asked for it. Version 17 adds the presets at 06D8, version 18 the second language at
        // 016F.
        EXPECT_EQ(d.Frames.contains(hexBytes("04 00 06 D8")), c.presets) << c.version;
        EXPECT_EQ(d.Frames.contains(hexBytes("04 00 01 6F")), c.language) << c.version;
    }
}

TEST_F(MFDTest, ValuesOutsideTheListsShowNothingAndNeverReadPastATable)
{
    display.setCANNames(32);
    display.setBytes(CANCountAddress, QByteArray(1, char(40))); // the image holds 32
    // The lap range is cut at the last name, index 120, so it runs from 80 to 120 and holds 41
    // names.
    display.setBytes(BoundsAddress + 6, QByteArray(1, char(250))); // lap last beyond the 120 names
    ASSERT_EQ(read(), TOutcome::Done);
    EXPECT_EQ(info.CANCount, 32);
    EXPECT_FALSE(display.Frames.contains(hexBytes("04 00 04 D5") /* 405 + 26 * 32 */));
    EXPECT_EQ(info.CategoryNames(Category::Lap).size(), 121 - 80);
    EXPECT_EQ(info.SlotName(200, false), QString());
    // 0x80 | 40 is 168, past the 120 names, and its low part 40 is past the 32 CAN names. Dropping
    // the top bit and showing parameter 40 would be wrong.
    EXPECT_EQ(info.SlotName(0x80 | 40, false), QString());
    EXPECT_EQ(info.SlotName(2, true), QStringLiteral("CAN 3      ")); // CAN index, not parameter entry 2
}

TEST_F(MFDTest, ZeroCANParametersReadNothingAt405)
{
    display.setCANNames(0);
    ASSERT_EQ(read(), TOutcome::Done);
    // 0x0195 is 405, where the CAN names begin. With a count of 0 not even the address frame may
    // go out.
    EXPECT_FALSE(display.Frames.contains(hexBytes("04 00 01 95")));
    EXPECT_EQ(info.CANCount, 0);
}

TEST_F(MFDTest, ATargetThatIsNoNumberEndsTheReadAsSuch)
{
    // The target text stands behind the buzzer byte at 368 and the five characters of the minimum:
    // 368 + 1 + 5 = 374. The display answers normally here, so the outcome must differ from
    // Failed.
    display.setBytes(374, "ab.cd");
    EXPECT_EQ(read(), TOutcome::BadNumber);
}

TEST_F(MFDTest, SilenceMidReadFailsAndAbortStopsBetweenSteps)
{
    display.SilentAfter = 60;
    EXPECT_EQ(read(), TOutcome::Failed);

    SimulatedDisplay other;
    DirectBus b(other);
    TDisplayExchange x(b);
    TMFDInfo image;
    bool stop = false;
    int steps = 0;
    // The fifth progress report raises the flag and a sixth would lower it again, so the reader
    // has to look at it before it reports another step.
    TMFDReader reader(x, image, {[&](const QString&) { stop = ++steps == 5; }, &stop});
    EXPECT_EQ(reader.Run(), TOutcome::Aborted);
    EXPECT_LT(other.Frames.size(), 20);
}

TEST_F(MFDTest, ApplyWithNothingChangedOnlyStores)
{
    ASSERT_EQ(read(), TOutcome::Done);
    const qsizetype before = display.Frames.size();
    ASSERT_EQ(apply(), TOutcome::Done);
    // The store command 15 is sent even when no group was written, and just once.
    EXPECT_EQ(heads(before), QList<QByteArray>{hexBytes("15")});
    EXPECT_EQ(display.Stores, 1);
}

TEST_F(MFDTest, ApplyWritesOnlyTheChangedGroups)
{
    ASSERT_EQ(read(), TOutcome::Done);
    // Copied before the Apply, so the comparison at the end also catches bytes written outside the
    // expected places.
    const QByteArray memory = display.Memory;
    info.Main2.Corners[3] = {3, 1};
    info.Brightness.Value = 3;
    info.Target.Value.Value = 2.0f;
    info.Accel.Start.Value = 20;
    const qsizetype before = display.Frames.size();
    ASSERT_EQ(apply(), TOutcome::Done);
    // A change rewrites its whole group: 8 bytes of screen 2 at 208, 11 of the target at 368, 3 of
    // the configuration at 223, then Accel's 6 digits at 381 and 5 distance digits at 393. Decel's
    // six digits at 387 lie between those two and are not sent.
    EXPECT_EQ(heads(before), (QList<QByteArray>{hexBytes("03 00 00 D0"), hexBytes("05 06"), hexBytes("05 02"),
                                                hexBytes("03 00 01 70"), hexBytes("05 06"), hexBytes("05 05"),
                                                hexBytes("03 00 00 DF"), hexBytes("05 03"), hexBytes("03 00 01 7D"),
                                                hexBytes("05 06"), hexBytes("03 00 01 89"), hexBytes("05 05"),
                                                hexBytes("15")}));
    QByteArray expected = memory;
    expected[214] = 3;
    expected[215] = 1;
    // The literal is split after \xFF because the digits behind it would otherwise be read as part
    // of the hex escape. The explicit length is one buzzer byte plus two texts of five characters.
    expected.replace(368, 11, QByteArray("\xFF" "012.5" "00002", 11));
    expected[223] = 3;
    expected.replace(381, 6, "100020");
    EXPECT_EQ(display.Memory, expected);
    EXPECT_FALSE(info.Main2.Changed());
}

TEST_F(MFDTest, ARetryAfterAFailedApplyRewritesOnlyWhatFailed)
{
    ASSERT_EQ(read(), TOutcome::Done);
    info.Main1.Corners[0].Code = 11;
    info.Contrast.Value = 1;
    // Screen 1 takes exactly three frames: the address and transfers of 6 and 2 bytes.
    display.SilentAfter = 3; // screen 1 goes through, the configuration write does not
    display.StayLocked = true;
    EXPECT_EQ(apply(), TOutcome::Failed);
    EXPECT_EQ(display.bytes(200, 1), QByteArray(1, char(11)));

    display.SilentAfter = -1;
    display.StayLocked = false;
    const qsizetype before = display.Frames.size();
    ASSERT_EQ(apply(), TOutcome::Done);
    // 0x00C8 is 200, the start of screen 1. Its saved values were brought up to date as soon as
    // its own write succeeded, not at the end of the whole Apply, so the retry skips it.
    EXPECT_FALSE(heads(before).contains(hexBytes("03 00 00 C8")));
    EXPECT_TRUE(heads(before).contains(hexBytes("03 00 00 DF")));
    EXPECT_EQ(display.bytes(223, 3), QByteArray("\x0A\x05\x01", 3));
}

TEST_F(MFDTest, ADisplayThatLockedAgainIsUnlockedByApply)
{
    ASSERT_EQ(read(), TOutcome::Done);
    display.relock();
    info.Language.Value = 1;
    ASSERT_EQ(apply(), TOutcome::Done);
    EXPECT_EQ(display.bytes(229, 1), QByteArray(1, '\x01'));
}

TEST_F(MFDTest, PresetsGoAsOneBlockAndTheBeepAlone)
{
    ASSERT_EQ(read(), TOutcome::Done);
    info.PresetWork.replace(0, 10, "QUARTER   ");
    info.PresetWork.replace(BeepOffset, 3, "095");
    info.PresetsChanged = true;
    // The beep digits lie inside the preset block's range but have a flag and a write of their
    // own, at 0x0790 = 0x06D8 + 184.
    info.BeepChanged = true;
    const qsizetype before = display.Frames.size();
    ASSERT_EQ(apply(), TOutcome::Done);
    EXPECT_EQ(heads(before).count(hexBytes("03 00 06 D8")), 1);
    EXPECT_TRUE(heads(before).contains(hexBytes("03 00 07 90")));
    EXPECT_EQ(display.bytes(PresetAddress, 10), QByteArray("QUARTER   "));
    // The three bytes after the beep digits lie beyond the working copy and must keep the
    // display's values.
    EXPECT_EQ(display.bytes(BeepAddress, 6), QByteArray("095\x01\x02\x03", 6));
    EXPECT_FALSE(info.PresetsChanged);
}

TEST_F(MFDTest, SplitsAreClearedUploadedAndDownloaded)
{
    ASSERT_EQ(read(), TOutcome::Done);
    splits.Splits.resize(9);
    splits.StartFinish.Longitude1 = -1.000004;
    splits.Splits[1].Latitude2 = 3000.5;
    // The display holds 128 bytes of gates, 16 per gate, so eight gates. Entry 8 lies past them
    // and is here to show what a download does with it.
    splits.Splits[8].Longitude1 = 5;
    requests.ClearLaps = true;
    requests.Sync = TSplitSync::Upload;
    ASSERT_EQ(apply(), TOutcome::Done);
    // -1.000004 is sent as -100000, which is FFFE7960, low byte first.
    EXPECT_EQ(display.bytes(234, 4), hexBytes("60 79 FE FF"));
    EXPECT_EQ(display.bytes(234 + 16 + 12, 4), hexBytes("50 66 E2 11"));
    EXPECT_EQ(display.bytes(LapTimesAddress, 80), QByteArray(80, '\0'));
    EXPECT_EQ(info.LapTimes[0], 0.0);
    // Requests are used up by the Apply that carries them out; left set, they would clear or
    // upload again on the next one.
    EXPECT_EQ(requests.Sync, TSplitSync::None);
    EXPECT_FALSE(requests.ClearLaps);

    requests.ClearSplits = true;
    requests.Sync = TSplitSync::Download;
    const qsizetype before = display.Frames.size();
    ASSERT_EQ(apply(), TOutcome::Done);
    EXPECT_EQ(display.bytes(234, 128), QByteArray(128, char(0xFF)));
    // 128 = 21 x 6 + 2, so clearing takes an address frame, 21 full transfers and a short one: 23
    // frames.
    EXPECT_EQ(heads(before, 2).mid(0, 23).count(hexBytes("05 06")), 21); // the first six go with the address
    // The cleared bytes FF FF FF FF read as -1, which is -0.00001 after dividing by 100000.
    // Getting this value shows that the clearing ran before the download.
    EXPECT_DOUBLE_EQ(splits.StartFinish.Longitude1, -0.00001);
    // A download also resets the entries the display has no room for, so the 5 set before the
    // upload is gone.
    EXPECT_EQ(splits.Splits[8].Longitude1, 0.0);
}

TEST(GraphDisplay, RepliesOutsideTheListsShowIndexZeroEverywhere)
{
    // A direction byte out of range falls back alone: the second row keeps 3, 4 and 1. A value
    // past one of the other lists drops the whole reply, and even the valid direction 1 of the
    // last three rows becomes 0.
    const struct {
        const char* reply;
        std::array<int, 5> index;
    } cases[] = {
        {"05 01 02 03 01 01 00 00", {1, 2, 3, 1, 1}},
        {"05 07 03 04 01 00 00 00", {0, 3, 4, 1, 0}}, // any direction byte but 1 is left hand
        {"04 01 02 03 01 01 00 00", {0, 0, 0, 0, 0}}, // not a transfer answer
        {"05 01 04 00 00 00 00 00", {0, 0, 0, 0, 0}}, // time base 4 is past its list
        {"05 01 00 05 00 00 00 00", {0, 0, 0, 0, 0}},
        {"05 01 00 00 00 02 00 00", {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GraphSettingsFromReply(hexBytes(c.reply)).Index, c.index) << c.reply;
}

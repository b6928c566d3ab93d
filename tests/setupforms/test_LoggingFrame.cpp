// The Logging page driven through its items against the simulated logger's logging memory.
#include "support/SimulatedLoggingMemory.h"

#include "core/uProgress.h"
#include "link/LinkOverPty.h"
#include "loggersetup/MemoryFrames.h"
#include "setupforms/TLogging_Frame.h"
#include "loggersetup/uLoggerMemory.h"
#include "loggersetup/uLoggerSettings.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace
{
// 0x13 sets bits 0, 1 and 4. The records and the frame's `info` must carry the same mask, since it
// decides the size and layout of a record.
constexpr std::uint32_t LogMask = 0x13; // satellites, time, speed

class LoggingFrameTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        globals().ZAVOType.Model = 0;
        info.LogMaskRead = LogMask;
        QList<SimulatedLoggingMemory::Record> records;
        // The values can be worked back from the index: record 13 has 13 % 12 = 1 satellite, and
        // 100 * n hundredths of a knot make record 19 run at 19 knots.
        for (int n = 0; n < 20; ++n) {
            SimulatedLoggingMemory::Record r;
            r.Satellites = std::uint8_t(n % 12);
            r.Time = 360000u + std::uint32_t(n) * 5u;
            r.SpeedKnots100 = std::uint16_t(100 * n);
            records << r;
        }
        memory.setRecords(records, LogMask, 0);
        // The two callbacks just count, which lets a test tell a finished download or clear from
        // one that was merely tried.
        frame.SaveMainRun = [this] { ++saves; };
        frame.RamCleared = [this] { ++clearedCalls; };
    }

    SimulatedLoggingMemory memory{sim};
    TZAVO_Info info;
    TLogging_Frame frame{commands, layer, globals(), info};
    int saves = 0;
    int clearedCalls = 0;
};
} // namespace

TEST_F(LoggingFrameTest, DownloadMakesTheMemoryTheMainRunAndOpensTheSavePanel)
{
    frame.Download_Item()->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(globals().FileData.GetSampleCount(1), 20);
    EXPECT_EQ(globals().StandardChannel.Sats.GetValue(1, 13), 1);
    EXPECT_NEAR(globals().StandardChannel.Velocity.GetValue(0, 19), 19 * 1.852, 1e-9);
    EXPECT_EQ(globals().FileData.Comments[1].size(), 5);
    EXPECT_TRUE(frame.Toolbar()->isEnabled());
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}

TEST_F(LoggingFrameTest, DecodingMovesTheBarUpToTheLengthWithoutOfferingAbort)
{
    constexpr int Records = 1100; // more than two steps of the decoder's progress
    QList<SimulatedLoggingMemory::Record> records(Records);
    memory.setRecords(records, LogMask, 0);
    const int length = Records * LoggerMemory::RecordSize(LogMask, 0);
    struct Seen {
        int Position, Maximum;
        bool AbortOffered;
    };
    QList<Seen> seen;
    const QString caption = QStringLiteral("Creating data file");
    // The filter drops the progress shown under other captions and the reset to 0 before decoding
    // starts.
    const QMetaObject::Connection watch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        if (Progress().IsVisible() && Progress().Caption() == caption && Progress().Position() > 0)
            seen.push_back({Progress().Position(), Progress().Maximum(), Progress().AbortOffered()});
    });
    EXPECT_TRUE(frame.Download());
    // The lambda refers to locals of this test, while Progress() is shared by the tests, so it
    // must be cut off before they go.
    QObject::disconnect(watch);
    EXPECT_EQ(globals().FileData.GetSampleCount(1), Records);
    QList<int> positions;
    for (const Seen& s : seen) {
        positions << s.Position;
        EXPECT_EQ(s.Maximum, length);
        EXPECT_FALSE(s.AbortOffered) << s.Position;
    }
    const int step = int(LoggerMemory::DecodeStepRecords) * LoggerMemory::RecordSize(LogMask, 0);
    // The positions are bytes: two full steps, and then the length itself for the records left
    // over, so the bar ends full.
    EXPECT_EQ(positions, (QList<int>{step, 2 * step, length}));
    EXPECT_FALSE(Progress().IsVisible());
}

TEST_F(LoggingFrameTest, OnlyTheSecondGenerationAndEntryModelsAreDownloaded)
{
    for (const quint8 model : {1, 2, 5, 6, 8, 9}) {
        globals().ZAVOType.Model = model;
        EXPECT_FALSE(frame.Download()) << int(model);
    }
    // The refusal comes before any traffic: not one frame reached the logger. Model 4 then
    // downloads from the same memory.
    EXPECT_TRUE(sim.Frames.isEmpty());
    globals().ZAVOType.Model = 4;
    EXPECT_TRUE(frame.Download());
}

TEST_F(LoggingFrameTest, ASilentBlockTellsTheTimeoutAndLeavesTheRunAsItWas)
{
    // This first download gives the session a run of 20 samples that the failed one could damage.
    ASSERT_TRUE(frame.Download());
    memory.setRecords({}, LogMask, 0);
    // The logger now claims 700 bytes but goes silent at block 2, so the download breaks off
    // midway; the count of saves stays at the 1 of the first download.
    memory.setLength(700);
    memory.SilentFromBlock = 2;
    EXPECT_FALSE(frame.Download());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(globals().FileData.GetSampleCount(1), 20);
    EXPECT_EQ(globals().StandardChannel.Sats.GetValue(1, 13), 1);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Timeout on ZAVO download"));
    EXPECT_TRUE(frame.Toolbar()->isEnabled());
}

TEST_F(LoggingFrameTest, ClearRamAsksTheUserAndCountsAsClearedOnlyAfterTheAcknowledgement)
{
    dialogs.pushButton(QMessageBox::No);
    frame.ClearRam_Item()->trigger();
    EXPECT_TRUE(sim.Frames.isEmpty());
    EXPECT_EQ(clearedCalls, 0);

    // The user agrees but the logger does not acknowledge, so the clear must be reported as failed
    // and RamCleared must stay uncalled.
    memory.ClearAnswers = false;
    dialogs.pushButton(QMessageBox::Yes);
    frame.ClearRam_Item()->trigger();
    EXPECT_EQ(clearedCalls, 0);
    EXPECT_EQ(boxes().last(), QStringLiteral("Ram clear failure"));

    memory.ClearAnswers = true;
    dialogs.pushButton(QMessageBox::Yes);
    frame.ClearRam_Item()->trigger();
    EXPECT_EQ(clearedCalls, 1);
    EXPECT_EQ(memory.length(), 0u);
    EXPECT_EQ(boxes().first(), QStringLiteral("Are you sure you want to clear the RAM ?"));
    EXPECT_EQ(boxes().last(), QStringLiteral("Ram Clear OK"));
}

TEST_F(LoggingFrameTest, TheWriteBacksClearOffersADownloadFirstAndClearsEitherWay)
{
    dialogs.pushButton(QMessageBox::Yes); // download first
    // With false the question is about downloading first, in place of the plain confirmation; one
    // answer covers the whole call.
    EXPECT_TRUE(frame.ClearRam(false));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(memory.Clears, 1);
    EXPECT_EQ(boxes().first(), QStringLiteral("Log settings have changed\r\nRAM needs to be cleared\r\n\r\n"
                                              "Do you wish to download first?"));

    // The clear above emptied the memory, so a record is put back. No now declines the download,
    // not the clear: saves stays 1 and Clears goes to 2.
    memory.setRecords({SimulatedLoggingMemory::Record{}}, LogMask, 0);
    dialogs.pushButton(QMessageBox::No);
    EXPECT_TRUE(frame.ClearRam(false));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(memory.Clears, 2);
}

TEST_F(LoggingFrameTest, AFailedDownloadFirstLeavesTheDataInTheLogger)
{
    // Block 0 is already silent, so the download the user asked for fails. Clearing after that
    // would destroy data that was not saved, hence no clear command at all.
    memory.SilentFromBlock = 0;
    dialogs.pushButton(QMessageBox::Yes); // download first
    EXPECT_FALSE(frame.ClearRam(false));
    EXPECT_EQ(memory.Clears, 0);
    EXPECT_NE(memory.length(), 0u);
    EXPECT_EQ(clearedCalls, 0);
}

TEST_F(LoggingFrameTest, TheLogRateBoxTakesDigitsOnlyAndFillingWritesNothing)
{
    info.SetupTabInfo.Log.LogRate = 2;
    info.SetupTabInfo.Log.StopLogDelay = 100;
    info.SetupTabInfo.Log.SerialRate = 1;
    frame.LoadSettings();
    EXPECT_EQ(frame.LogRate_ComboBox()->currentIndex(), 2);
    EXPECT_EQ(frame.StopLogDelay_ComboBox()->currentIndex(), 3);
    EXPECT_TRUE(frame.SerialOP_Buttons()->button(1)->isChecked());
    EXPECT_EQ(info.SetupTabInfo.Log.LogRate, 2);

    QLineEdit* edit = frame.LogRate_ComboBox()->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->clear();
    // The letters and the point are refused, leaving 15. Typed text alone leaves the setting at 2;
    // choosing item 4 below changes it.
    QTest::keyClicks(edit, QStringLiteral("1a.x5"));
    EXPECT_EQ(edit->text(), QStringLiteral("15"));
    EXPECT_EQ(info.SetupTabInfo.Log.LogRate, 2);

    frame.LogRate_ComboBox()->setCurrentIndex(4);
    EXPECT_EQ(info.SetupTabInfo.Log.LogRate, 4);
    frame.SerialOP_Buttons()->button(0)->click();
    EXPECT_EQ(info.SetupTabInfo.Log.SerialRate, 0);
}

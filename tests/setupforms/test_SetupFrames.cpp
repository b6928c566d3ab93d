// The set-up frames driven as a user drives them: the transmit identifiers typed and switched between
// formats, the log conditions and the stop delay, the log-rate warning, and a free message to the receiver.
#include "SetupFormFixture.h"

#include "support/ModalDialogs.h"

#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TGPS_Frame.h"
#include "setupforms/TInternalRAM_Frame.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "loggersetup/uLoggerSettings.h"
#include "link/uGPSEngineSelect.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{
// Replaces the text through key events, as a user would, so the edit's validator and its
// textEdited signal take part; setText() would pass both by. The selection is deleted first,
// otherwise the new characters would be added to the old text.
void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
} // namespace

// Characters that are not digits of the format are dropped, then the value is limited. "80g0"
// becomes 800, which is 2048 and above the 11-bit limit of 2047, so the edit and the model both
// end at 000007FF.
TEST(TxIdentFrame, TypedIdentifiersAreKeptWithinTheirLimits)
{
    TSetupCAN can;
    TCANTxIdent_Frame frame(can, TLoggerKind{0, 39});
    QLineEdit* first = frame.CANTxIdent_Edit(0);
    EXPECT_EQ(first->text(), QStringLiteral("301"));
    retype(first, QStringLiteral("80g0")); // g is no hexadecimal digit
    EXPECT_EQ(first->text(), QStringLiteral("000007FF"));
    EXPECT_EQ(can.TxIdentText(0), QStringLiteral("000007FF"));
    retype(first, QStringLiteral("123456789"));
    EXPECT_EQ(can.TxIdentText(0), QStringLiteral("000007FF")); // only eight characters typed: clamped

    frame.show(); // the flag's re-check waits for the form to be shown
    frame.FormShown = [] { return true; };
    QTest::mouseClick(frame.CANTxIdent_CheckBox(1), Qt::LeftButton);
    EXPECT_EQ(can.GetExtendedId(1), 1);
    retype(frame.CANTxIdent_Edit(1), QStringLiteral("12345678"));
    EXPECT_EQ(can.TxIdentText(1), QStringLiteral("12345678"));
    QTest::mouseClick(frame.CANTxIdent_CheckBox(1), Qt::LeftButton);
    // Taking the flag away must also limit the identifier already stored; otherwise 12345678,
    // which fits 29 bits, would remain with the 11-bit format.
    EXPECT_EQ(can.GetExtendedId(1), 0);
    EXPECT_EQ(frame.CANTxIdent_Edit(1)->text(), QStringLiteral("000007FF"));
    EXPECT_EQ(can.TxIdentText(1), QStringLiteral("000007FF"));
}

// The format belongs to the edits alone: the model keeps hexadecimal text whichever item is
// checked. 301 hexadecimal shows as 769 in decimal.
TEST(TxIdentFrame, TheFormatSwitchConvertsEveryEditAndMarksWhatItCannot)
{
    TSetupCAN can;
    TCANTxIdent_Frame frame(can, TLoggerKind{0, 39});
    // An empty edit has no number to convert, so it is the one marked red, while the edit that
    // converted is black.
    frame.CANTxIdent_Edit(2)->setText(QString());
    frame.Decimal_Item()->trigger();
    EXPECT_TRUE(frame.Decimal_Item()->isChecked());
    EXPECT_FALSE(frame.Hexadecimal_Item()->isChecked());
    EXPECT_EQ(frame.CANTxIdent_Edit(0)->text(), QStringLiteral("769"));
    EXPECT_TRUE(frame.CANTxIdent_Edit(2)->styleSheet().contains(QLatin1String("red")));
    EXPECT_TRUE(frame.CANTxIdent_Edit(0)->styleSheet().contains(QLatin1String("black")));
    // The a is no decimal digit and drops out, leaving 2048, which is limited to 2047 and stored
    // as 7FF.
    retype(frame.CANTxIdent_Edit(0), QStringLiteral("2a048"));
    EXPECT_EQ(frame.CANTxIdent_Edit(0)->text(), QStringLiteral("2047"));
    EXPECT_EQ(can.TxIdentText(0), QStringLiteral("000007FF"));
    frame.Hexadecimal_Item()->trigger();
    EXPECT_EQ(frame.CANTxIdent_Edit(0)->text(), QStringLiteral("000007FF"));
}

// For this logger kind the boxes stand for bits of BusMode instead of the extended flag. 0x81 has
// bits 0 and 7 set, so box 0 starts checked and box 1 does not; checking box 2 adds 0x04 and gives
// 0x85, with bit 7 kept.
TEST(TxIdentFrame, OnTheThirdGenerationTheBoxesEnableTheirIdentifiersAndKeepTheOtherBits)
{
    TSetupCAN can;
    can.SetBusMode(0x81);
    TCANTxIdent_Frame frame(can, TLoggerKind{1, 22});
    EXPECT_TRUE(frame.CANTxIdent_CheckBox(0)->isChecked());
    EXPECT_FALSE(frame.CANTxIdent_CheckBox(1)->isChecked());
    QTest::mouseClick(frame.CANTxIdent_CheckBox(2), Qt::LeftButton);
    EXPECT_EQ(can.BusMode, 0x85);
    EXPECT_EQ(can.GetExtendedId(2), 0);
}

TEST(TxIdentFrame, AFixedBaudItemStoresItsPairAndOtherTheCalculatorsPair)
{
    TSetupCAN can;
    TCANTxIdent_Frame frame(can, TLoggerKind{9, 36});
    frame.BaudItem(1)->trigger();
    EXPECT_EQ(can.BaudRate, 1);
    EXPECT_EQ(can.GetBitTiming(0), 0x3A);
    EXPECT_EQ(can.GetBitTiming(1), 0xC5);
    // The hook takes the place of the calculator and is set before item 4 is triggered. Its unit
    // type is the second number of the logger kind, and the text it returns becomes part of the
    // item's caption.
    frame.RunBitTimingCalculator = [](int unitType, CANBusSettings::TBitTiming) {
        EXPECT_EQ(unitType, 36);
        return TCANTxIdent_Frame::TCalculated{{0x12, 0x34}, QStringLiteral("333.333")};
    };
    frame.BaudItem(4)->trigger();
    EXPECT_EQ(can.BaudRate, 4);
    EXPECT_EQ(can.GetBitTiming(0), 0x12);
    EXPECT_EQ(can.GetBitTiming(1), 0x34);
    EXPECT_EQ(frame.BaudItem(4)->text(), QStringLiteral("Other - 333.333 KBit"));
}

TEST(LoggingFrames, OnlyWhenMovingLeavesOneConditionAndShowsTheStopDelay)
{
    TZAVO_Info info;
    info.SetupTabInfo.Log.LogWhenMoving = 1;
    info.LogOptions.Conditions[5].SetChannel(9);
    TZVLLogging_Frame frame(info, 0.27f);
    // isVisible() is false for a child of a window that is not shown, so without show() the
    // visibility checks below would say nothing about the chosen condition.
    frame.show();
    EXPECT_EQ(info.LogOptions.Conditions[5].Channel, 9); // filling wrote nothing
    EXPECT_FALSE(frame.StopLogDelay_GroupBox()->isVisible());
    frame.LogConditions_RadioGroup()->button(0)->click();
    EXPECT_TRUE(frame.StopLogDelay_GroupBox()->isVisible());
    EXPECT_FALSE(frame.LogOptions_Btn()->isVisible());
    // The first button rewrites the conditions: condition 0 takes the 0.27 given to the
    // constructor as its value, and the channel 9 set in condition 5 goes back to 0.
    EXPECT_EQ(info.LogOptions.Conditions[0].Channel, 4);
    EXPECT_EQ(info.LogOptions.Conditions[0].Condition, 2);
    EXPECT_FLOAT_EQ(info.LogOptions.Conditions[0].Value, 0.27f);
    EXPECT_EQ(info.LogOptions.Conditions[5].Channel, 0);
    EXPECT_EQ(info.SetupTabInfo.Log.LogWhenMoving, 0);
    frame.LogConditions_RadioGroup()->button(2)->click();
    EXPECT_TRUE(frame.LogOptions_Btn()->isVisible());
    EXPECT_EQ(info.LogOptions.Conditions[0].Channel, 4); // advanced keeps them
    frame.StopLogDelay_ComboBox()->setCurrentIndex(3);
    EXPECT_EQ(info.SetupTabInfo.Log.StopLogDelay, 100);
}

// The byte reads the other way round from its name: starting from 1, the first click stores 0 and
// brings up the stop delay, the second stores 1 and hides it. On 36 the byte changes alike but the
// delay stays hidden.
TEST(LoggingFrames, LogOnlyWhenMovingStoresItsByteAndTheStopDelayFollowsExceptOnTwoUnits)
{
    for (const int unit : {39, 36}) {
        TSetupLog log;
        log.LogWhenMoving = 1;
        TInternalRAM_Frame frame(log, unit);
        frame.show();
        QTest::mouseClick(frame.LogOnlyWhenMoving_CheckBox(), Qt::LeftButton);
        EXPECT_EQ(log.LogWhenMoving, 0);
        EXPECT_EQ(frame.StopLogDelay_GroupBox()->isVisible(), unit != 36) << unit;
        QTest::mouseClick(frame.LogOnlyWhenMoving_CheckBox(), Qt::LeftButton);
        EXPECT_EQ(log.LogWhenMoving, 1);
        EXPECT_FALSE(frame.StopLogDelay_GroupBox()->isVisible());
    }
}

TEST(LoggingFrames, TheLogRateWarningTurnsRedAfterTheFirstItem)
{
    TSetupLog log;
    TLogRate_Frame frame(log);
    // An item pairs its text with the code stored in LogRate; here the codes equal the positions
    // in the list.
    frame.SetItems({{QStringLiteral("100"), 0}, {QStringLiteral("50"), 1}});
    frame.ShowCode(0);
    frame.LogRate_ComboBox()->setCurrentIndex(1);
    EXPECT_EQ(log.LogRate, 1);
    EXPECT_EQ(frame.LogRateWarning_Label()->palette().color(QPalette::WindowText), QColor(Qt::red));
    frame.LogRate_ComboBox()->setCurrentIndex(0);
    EXPECT_EQ(log.LogRate, 0);
    EXPECT_EQ(frame.LogRateWarning_Label()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

class GPSFrameTest : public SetupFormTest
{
};

TEST_F(GPSFrameTest, AMessageToTheReceiverGetsItsCarriageReturnOnTheNewerUnitsAndItsAnswerIsShown)
{
    sim.PassThroughAnswers.append(qMakePair(QByteArray("$JI"), QByteArray("$>JI,1234,5\r\n")));
    for (const int unit : {39, 22}) {
        globals().ZAVOType.GPSRevision = unit;
        TGPS_Frame frame(gps, globals().ZAVOType);
        sim.Received.clear();
        dialogs.clearCalls();
        frame.Message_Edit()->setText(QStringLiteral("$JI"));
        QTest::mouseClick(frame.BitBtn1(), Qt::LeftButton);
        // The answer arrives through the event loop, so the check waits for the dialog; by then
        // the message has been received and can be inspected.
        QTRY_VERIFY(!dialogs.calls().isEmpty());
        EXPECT_EQ(sim.Received.contains("$JI\r"), unit == 39) << unit;
        EXPECT_TRUE(sim.Received.contains("$JI")) << unit;
        EXPECT_TRUE(dialogs.calls().last().text.contains(QLatin1String("1234"))) << unit;
    }
    TGPS_Frame frame(gps, globals().ZAVOType);
    sim.Received.clear();
    dialogs.clearCalls();
    QTest::mouseClick(frame.BitBtn1(), Qt::LeftButton); // empty: nothing at all
    EXPECT_TRUE(sim.Received.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(GPSFrameTest, OnTheUnitWithTwoReceiversTheChosenEngineTakesTheMessage)
{
    globals().ZAVOType.GPSRevision = 58;
    TGPS_Frame frame(gps, globals().ZAVOType);
    frame.Message_Edit()->setText(QStringLiteral("$JI"));
    for (const char* receiver : {"RadioGroup11", "RadioGroup10"}) {
        // The dialog runs its own event loop inside the key press, so the handler that answers it
        // must be set up beforehand.
        WhenModal<TGPSEngineSelect>([receiver](TGPSEngineSelect& dialog) {
            dialog.findChild<QRadioButton*>(QLatin1String(receiver))->click();
            dialog.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        });
        sim.Frames.clear();
        QTest::keyClick(frame.Message_Edit(), Qt::Key_Return);
        QTRY_VERIFY(!sim.Frames.isEmpty());
        // 0x08 goes straight to the second receiver, 0x06 through the logger to the first.
        EXPECT_EQ(sim.Frames.first().left(1), QByteArray(receiver[11] == '1' ? "\x08" : "\x06")) << receiver;
        // The message starts at index 2 of the frame and gets its carriage return whichever
        // receiver is chosen.
        EXPECT_EQ(sim.Frames.first().mid(2, 4), QByteArray("$JI\r")) << receiver;
    }
}

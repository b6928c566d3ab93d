// The test set-up and auto-generate dialogs driven through their controls: every control fills from and
// writes back to its field, invalid numbers, the speed-column ticks and the generated columns.
#include "support/ScriptedDialogs.h"

#include "reports/uAutoGenSpeedColumn.h"
#include "reports/uRepGenTestSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
using C = TTestConditions;

// Every flag and number of the test the dialog edits, to fill with one pattern and compare after a round trip.
const std::vector<bool C::*> Flags{
    &C::StartAtSpeedOn, &C::MinSpeedOn, &C::StartLineOn, &C::StartFinishLineOn, &C::StartNowOn, &C::StartMaths1AboveOn,
    &C::StartMaths1BelowOn, &C::StartTriggerOn, &C::EndAtSpeedOn, &C::EndLineOn, &C::EndFinishLineOn, &C::EndDistanceOn,
    &C::EndTimeOn, &C::EndTriggerOn, &C::EndOfAccelerationOn, &C::SpeedLinesOn, &C::DistanceLinesOn, &C::TimeLinesOn,
    &C::TriggerLineOn, &C::LineStartLineOn, &C::LineFinishLineOn, &C::LineSplitLinesOn, &C::LineMaths1AboveOn,
    &C::LineMaths2AboveOn, &C::LineMaths1BelowOn, &C::LineMaths2BelowOn, &C::MathsLinesMayReset, &C::NewFileEachTest,
    &C::HideStartRow, &C::HideEndRow, &C::HideLineRows, &C::NoBlankRowBetweenTests, &C::HideResets,
    &C::LinesOnlyDuringTrigger, &C::AutoCorrectedStartSpeed};
// expectSame reports a mismatch by its position in this list, so "number 0" is StartSpeed. A new
// numeric field has to be added here to take part in the round trip.
const std::vector<double C::*> Numbers{
    &C::StartSpeed, &C::MinSpeed, &C::StartMaths1Above, &C::StartMaths1Below, &C::StartTriggerSpeedFrom,
    &C::StartTriggerSpeedBelow, &C::EndSpeed, &C::EndDistance, &C::EndTime, &C::EndTriggerSpeedFrom,
    &C::EndTriggerSpeedBelow, &C::SpeedLineStep, &C::SpeedLineOffset, &C::TimeLineStep, &C::LineMaths1Above,
    &C::LineMaths2Above, &C::LineMaths1Below, &C::LineMaths2Below, &C::HideEndRowBelowSpeed, &C::MFDDStartPercent,
    &C::MFDDEndPercent, &C::MFDDStartSpeed, &C::MFDDEndSpeed, &C::CorrectedStartSpeed};

// Builds conditions in which neighbouring fields differ, so that a control wired to the wrong
// field shows up in expectSame. The flag on sets the switches and picks between two choices for
// other fields; base shifts the numbers.
C pattern(bool on, double base)
{
    C c;
    for (bool C::*flag : Flags)
        c.*flag = on;
    // Each number is 1.25 above the one before: base 10 gives StartSpeed 11.25, MinSpeed 12.5 and
    // so on up to 40 for the last, CorrectedStartSpeed. The quarter steps also check that decimals
    // survive the text in the controls.
    double v = base;
    for (double C::*number : Numbers)
        c.*number = (v += 1.25);
    for (int i = 0; i < 4; ++i) {
        c.SpeedLine[size_t(i)] = base + 100 + i;
        c.DistanceLine[size_t(i)] = base + 200 + i;
        c.TimeLine[size_t(i)] = base + 300 + i;
    }
    c.DistanceLineStep = int(base) + 7;
    c.AccelerationSmoothing = int(base) + 3;
    c.BeepFlags = on ? 7 : 0;
    // Rising and falling get opposite values, which exposes two direction controls swapped with
    // each other.
    c.StartSpeedRising = on;
    c.StartSpeedFalling = !on;
    c.EndSpeedFalling = on;
    // Continuous testing is off when the repeat count is 4, because the dialog disables its repeat
    // box while testing is continuous.
    c.ContinuousTesting = !on;
    c.RepeatCount = on ? 4 : 1;
    c.AccelerationUnit = on ? 2 : 1;
    c.TimeFormat = on ? 1 : 0;
    c.AutoSave.On = on;
    c.AutoSave.Format = on ? 3 : 1;
    c.AutoSave.FileIndex = 6;
    c.AutoSave.BaseFileName = QStringLiteral("/tmp/results");
    for (int n = 1; n <= 20; ++n) {
        TSpeedColumn& s = c.SpeedColumns[size_t(n - 1)];
        s.Kind = quint8(n % 5);
        s.StartValue = n * 10.0;
        s.EndValue = n * 10.0 + 5.0;
        // The ticks form an unbroken run from column 1, the shape that clicking the boxes leaves;
        // columns 13 to 20 stay unticked even in the pass with on set.
        s.Use = on && n <= 12;
        s.Name = QStringLiteral("col %1").arg(n);
    }
    return c;
}

void expectSame(const C& a, const C& b)
{
    for (size_t i = 0; i < Flags.size(); ++i)
        EXPECT_EQ(a.*Flags[i], b.*Flags[i]) << "flag " << i;
    for (size_t i = 0; i < Numbers.size(); ++i)
        EXPECT_DOUBLE_EQ(a.*Numbers[i], b.*Numbers[i]) << "number " << i;
    EXPECT_EQ(a.SpeedLine, b.SpeedLine);
    EXPECT_EQ(a.DistanceLine, b.DistanceLine);
    EXPECT_EQ(a.TimeLine, b.TimeLine);
    EXPECT_EQ(a.DistanceLineStep, b.DistanceLineStep);
    EXPECT_EQ(a.AccelerationSmoothing, b.AccelerationSmoothing);
    EXPECT_EQ(a.BeepFlags, b.BeepFlags);
    EXPECT_EQ(a.StartSpeedRising, b.StartSpeedRising);
    EXPECT_EQ(a.StartSpeedFalling, b.StartSpeedFalling);
    EXPECT_EQ(a.EndSpeedRising, b.EndSpeedRising);
    EXPECT_EQ(a.EndSpeedFalling, b.EndSpeedFalling);
    EXPECT_EQ(a.ContinuousTesting, b.ContinuousTesting);
    EXPECT_EQ(a.RepeatCount, b.RepeatCount);
    EXPECT_EQ(a.AccelerationUnit, b.AccelerationUnit);
    EXPECT_EQ(a.TimeFormat, b.TimeFormat);
    EXPECT_EQ(a.AutoSave.On, b.AutoSave.On);
    EXPECT_EQ(a.AutoSave.Format, b.AutoSave.Format);
    EXPECT_EQ(a.AutoSave.FileIndex, b.AutoSave.FileIndex);
    EXPECT_EQ(a.AutoSave.BaseFileName, b.AutoSave.BaseFileName);
    for (int n = 0; n < 20; ++n) {
        const TSpeedColumn& x = a.SpeedColumns[size_t(n)];
        const TSpeedColumn& y = b.SpeedColumns[size_t(n)];
        EXPECT_EQ(x.Kind, y.Kind) << n;
        EXPECT_DOUBLE_EQ(x.StartValue, y.StartValue) << n;
        EXPECT_DOUBLE_EQ(x.EndValue, y.EndValue) << n;
        EXPECT_EQ(x.Use, y.Use) << n;
        EXPECT_EQ(x.Name, y.Name) << n;
    }
}
} // namespace

// The constructor fills the controls from the model, the model is then emptied, and ApplyControls
// must rebuild it. A control that does not fill or does not write back leaves a difference.
TEST(RepGenSetupDialog, EveryControlFillsFromAndWritesToItsField)
{
    // Two passes are needed: a control that ignores its flag and stays on would pass the first and
    // fail the second. The ranges of Numbers, 11.25 to 40 and 41.25 to 70, do not overlap.
    for (const bool on : {true, false}) {
        TRepGenModel model;
        const C expected = pattern(on, on ? 10.0 : 40.0);
        model.Conditions() = expected;
        TRepGenSetup dialog(model, {});
        // What goes back comes from the controls alone.
        model.Conditions() = C{};
        dialog.ApplyControls();
        expectSame(model.Conditions(), expected);
    }
}

TEST(RepGenSetupDialog, ControlsShowTheirFormats)
{
    TRepGenModel model;
    model.Conditions().StartTriggerSpeedFrom = 12;
    model.Conditions().StartSpeed = 0.1;
    model.Conditions().AutoSave.BaseFileName = QStringLiteral("/tmp/run");
    model.Conditions().AutoSave.FileIndex = 3;
    model.Conditions().AutoSave.Format = 1;
    model.Grid().RowLimit = 999;
    TRepGenSetup dialog(model, {});
    EXPECT_EQ(dialog.Control<QLineEdit>("BrakeTriggerStartGreaterThan_Edit")->text(), QStringLiteral("12.00"));
    EXPECT_EQ(dialog.Control<QLineEdit>("StartSpeedEdit")->text(), QStringLiteral("0.1"));
    // The shown name is put together from the base name without its folder, a dash, the file index
    // and the extension of the format: /tmp/run, 3 and format 1 give run-3.csv.
    EXPECT_EQ(dialog.Control<QLineEdit>("autosavefilenamememo")->text(), QStringLiteral("run-3.csv"));
    EXPECT_EQ(dialog.Control<QLineEdit>("autosavefileformatmemo")->text(), QStringLiteral(".csv"));
    // RowLimit is one less than the number of rows, so 999 reads as 1000 in the control.
    EXPECT_EQ(dialog.Control<QLineEdit>("RowCountEdit")->text(), QStringLiteral("1000"));
    EXPECT_EQ(dialog.Control<QLineEdit>("Startlinememo")->text(), QStringLiteral("not defined"));
    EXPECT_FALSE(dialog.Modified());
}

TEST(RepGenSetupDialog, InvalidNumbersGiveTheirFallbacksAndTheRowCountIsClamped)
{
    // The row count is held between 100 and 15000 and stored less one: 2500 gives 2499, 20000
    // gives 14999, and both 50 and an empty text give 99.
    const struct {
        const char* Rows;
        int RowLimit;
    } cases[] = {{"", 99}, {"50", 99}, {"20000", 14999}, {"2500", 2499}};
    for (const auto& c : cases) {
        TRepGenModel model;
        // Starting from 5 proves that the emptied box writes 0 and does not just leave the old
        // step alone.
        model.Conditions().SpeedLineStep = 5;
        TRepGenSetup dialog(model, {});
        dialog.Control<QLineEdit>("speedlines")->setText(QString());
        dialog.Control<QLineEdit>("Repeat_Edit")->setText(QString());
        dialog.Control<QLineEdit>("RowCountEdit")->setText(QString::fromLatin1(c.Rows));
        dialog.ApplyControls();
        EXPECT_EQ(model.Conditions().SpeedLineStep, 0.0);
        EXPECT_EQ(model.Conditions().RepeatCount, 1);
        EXPECT_EQ(model.Grid().RowLimit, c.RowLimit) << c.Rows;
    }
}

TEST(RepGenSetupDialog, ConditionsSetModifiedSpeedColumnsDoNot)
{
    TRepGenModel model;
    TRepGenSetup dialog(model, {});
    // Keys are sent one by one because QLineEdit emits textEdited for typing but not for setText;
    // this change must still leave Modified false.
    QTest::keyClicks(dialog.Control<QLineEdit>("scStart3"), "25");
    dialog.SpeedColumnUse(2)->click();
    EXPECT_FALSE(dialog.Modified());
    dialog.Control<QCheckBox>("timeendbox")->click();
    EXPECT_TRUE(dialog.Modified());
    EXPECT_FALSE(dialog.UnitsChanged());
    dialog.Control<QGroupBox>("Accelunitgroup")->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_TRUE(dialog.UnitsChanged());
}

// Ticked columns run without a gap from column 1, so a tick also sets the columns before it and an
// untick is refused while later ones are set.
TEST(RepGenSetupDialog, SpeedColumnTicksFollowTheirOrder)
{
    ScriptedDialogs dialogs;
    TRepGenModel model;
    TRepGenSetup dialog(model, {});
    dialog.SpeedColumnUse(5)->click();
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(dialog.SpeedColumnUse(n)->isChecked(), n <= 5) << n;
    // Columns 4 and 5 are still ticked after 3, so the box springs back and a message says why.
    dialog.SpeedColumnUse(3)->click();
    EXPECT_TRUE(dialog.SpeedColumnUse(3)->isChecked());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Unable to deselect, please uncheck all subsequent tests first"));
    dialog.Control<QPushButton>("UncheckAll_Button11")->click();
    for (int n = 1; n <= 20; ++n)
        EXPECT_FALSE(dialog.SpeedColumnUse(n)->isChecked()) << n;
}

TEST(RepGenSetupDialog, RepeatCountFollowsTheTestingChoice)
{
    TRepGenModel model;
    model.Conditions().RepeatCount = 3;
    TRepGenSetup dialog(model, {});
    auto* repeat = dialog.Control<QLineEdit>("Repeat_Edit");
    EXPECT_TRUE(repeat->isEnabled());
    dialog.Control<QToolButton>("RepeatDown_Button")->click();
    dialog.Control<QToolButton>("RepeatDown_Button")->click();
    dialog.Control<QToolButton>("RepeatDown_Button")->click();
    EXPECT_EQ(repeat->text(), QStringLiteral("1"));
    dialog.Control<QGroupBox>("ContinuousTesting_RadioGroup")->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_FALSE(repeat->isEnabled());
    dialog.ApplyControls();
    EXPECT_TRUE(model.Conditions().ContinuousTesting);
}

// Changing the number of comment rows moves the place where results begin, so ApplyClick asks
// first and changes nothing on No; on Yes it stores the count and resets.
TEST(RepGenSetupDialog, CommentRowsResetTheGridAfterAskingWhenItHoldsResults)
{
    ScriptedDialogs dialogs;
    TRepGenModel model;
    model.Grid().Length = 5; // results below the header
    int resets = 0;
    TRepGenSetupHooks hooks;
    hooks.ResetGrid = [&resets] { ++resets; };
    TRepGenSetup dialog(model, hooks);
    dialog.show();
    dialog.Control<QSpinBox>("commentsSize")->setValue(3);
    dialogs.pushButton(QMessageBox::No);
    EXPECT_FALSE(dialog.ApplyClick());
    EXPECT_EQ(model.Conditions().CommentRows, 0);
    EXPECT_EQ(resets, 0);
    dialogs.pushButton(QMessageBox::Yes);
    EXPECT_TRUE(dialog.ApplyClick());
    EXPECT_EQ(model.Conditions().CommentRows, 3);
    // The hook here just counts, so the dialog itself cuts Length: the header row plus three
    // comment rows make 4, and the old results fall outside it.
    EXPECT_EQ(model.Grid().Length, 4);
    EXPECT_EQ(resets, 1);
}

TEST(RepGenSetupDialog, ChangingOnlyAConditionDoesNotResetTheGrid)
{
    TRepGenModel model;
    int resets = 0;
    TRepGenSetupHooks hooks;
    hooks.ResetGrid = [&resets] { ++resets; };
    TRepGenSetup dialog(model, hooks);
    dialog.Control<QCheckBox>("startnowbox")->click();
    EXPECT_TRUE(dialog.ApplyClick());
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(model.Conditions().StartNowOn);
}

// The name brake.results.txt loses .txt but keeps .results, and run2024, which has no dot, is kept
// whole; cutting a fixed four characters would leave run.
TEST(RepGenSetupDialog, AutoSaveNameDropsOnlyARealExtension)
{
    ScriptedDialogs dialogs;
    TRepGenModel model;
    model.Conditions().AutoSave.BaseFileName = QStringLiteral("/tmp/old");
    TRepGenSetup dialog(model, {});
    dialogs.pushPath(QStringLiteral("/tmp/brake.results.txt"));
    dialog.Control<QPushButton>("changeautosavefilenamebutton")->click();
    dialogs.pushPath(QStringLiteral("/tmp/run2024"));
    dialog.Control<QPushButton>("changeautosavefilenamebutton")->click();
    dialog.ApplyControls();
    EXPECT_EQ(model.Conditions().AutoSave.BaseFileName, QStringLiteral("/tmp/run2024"));
    dialogs.pushPath(QStringLiteral("/tmp/brake.results.txt"));
    dialog.Control<QPushButton>("changeautosavefilenamebutton")->click();
    dialog.ApplyControls();
    EXPECT_EQ(model.Conditions().AutoSave.BaseFileName, QStringLiteral("/tmp/brake.results"));
}

TEST(AutoGenerateDialog, AppliesColumnsAndRefusesAZeroIncrement)
{
    ScriptedDialogs dialogs;
    TRepGenAutoGenerateSpeedCol generate;
    generate.TypeBox()->setCurrentIndex(2);
    generate.StartEdit()->setText(QStringLiteral("0"));
    generate.EndEdit()->setText(QStringLiteral("100"));
    // Steps of 0 would never get from 0 to 100, so Apply returns false with one message.
    generate.IncrementEdit()->setText(QStringLiteral("0"));
    EXPECT_FALSE(generate.Apply());
    EXPECT_EQ(dialogs.calls().size(), 1);
    // From 0 to 100 in steps of 25 makes four columns, 0-25, 25-50, 50-75 and 75-100, found at
    // indices 0 to 3.
    generate.IncrementEdit()->setText(QStringLiteral("25"));
    ASSERT_TRUE(generate.Apply());

    TRepGenModel model;
    // A tick on the tenth column beforehand shows that applying generated columns clears it, as it
    // lies past the last generated one.
    model.Conditions().SpeedColumns[9].Use = true;
    TRepGenSetup dialog(model, {});
    dialog.ApplyGeneratedColumns(generate.Type(), generate.Columns());
    dialog.ApplyControls();
    const auto& columns = model.Conditions().SpeedColumns;
    EXPECT_EQ(columns[0].Name, QStringLiteral("0-25"));
    EXPECT_EQ(columns[3].Name, QStringLiteral("75-100"));
    EXPECT_EQ(columns[3].EndValue, 100.0);
    EXPECT_EQ(columns[3].Kind, 2);
    EXPECT_TRUE(columns[3].Use);
    EXPECT_FALSE(columns[4].Use);
    EXPECT_FALSE(columns[9].Use);
}

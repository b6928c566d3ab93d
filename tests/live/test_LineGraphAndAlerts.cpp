// The line-graph live window (shared samples, bounded lines, fixed and self-scaling axes, added channels)
// and the level-alert dialog (filling, the enabling rule, the key filter, OK with a non-number, Cancel).
#include "LiveTestSupport.h"

#include "live/uLiveChartEditor.h"
#include "live/uLiveLineGraph.h"
#include "live/uLiveSetup.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QMenu>
#include <QPushButton>
#include <qcustomplot.h>

namespace
{
// Fixture for graphs opened from a ready-made record. A test puts values on comms, passes them on
// with sample(), and then compares the window, its plot and the manager's record, which have to
// agree.
class LineGraphTest : public LiveWindowsTest
{
protected:
    // The record is taken by value, so filling in the kind and caption leaves the caller's copy
    // alone. The result is null if Restore gives back a window of another type.
    TLiveLineGraph* graph(TZAVOLiveData record)
    {
        record.Kind = int(TLiveKind::LineGraph);
        if (record.Caption.isEmpty())
            record.Caption = QStringLiteral("Speed");
        return dynamic_cast<TLiveLineGraph*>(manager->Restore(record));
    }
    // Picks a channel as a user would, from the group's submenu under AddChannel_Menu. ASSERT_NE
    // and FAIL leave just this helper, so the calling test goes on after a failure here.
    void addChannel(TLiveLineGraph* window, const char* group, int tag)
    {
        QMenu* add = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("AddChannel_Menu"));
        ASSERT_NE(add, nullptr);
        QMenu* menu = add->findChild<QMenu*>(QString::fromLatin1(group));
        ASSERT_NE(menu, nullptr);
        // Items are matched by their tag property, so neither the language nor the order of the
        // menu matters.
        for (QAction* item : menu->actions())
            if (item->property("liveChannelTag").toInt() == tag) {
                item->trigger();
                return;
            }
        FAIL() << "no item " << tag;
    }
};
} // namespace

TEST_F(LineGraphTest, AllSeriesTakeTheSameSamplesAndKeepAtMostMaxSamples)
{
    TZAVOLiveData record;
    record.ChannelTag = 4;
    record.Samples = 50;
    record.AutoScale = true;
    record.UpdateRate = 5; // one sample in four at 20 Hz
    TLiveLineGraph* window = graph(record);
    addChannel(window, "Standard_Menu", 5);
    addChannel(window, "Standard_Menu", 0);
    ASSERT_EQ(window->SeriesCount(), 3);
    ASSERT_EQ(manager->Records().front().ExtraChannels.size(), 2U);
    EXPECT_EQ(manager->Records().front().ExtraChannels[0].Tag, 5);
    // 400 samples with one in four shown give 100 points, keyed 0 to 99.
    for (int i = 0; i < 400; ++i) {
        comms.Speed = 40 + i % 7;
        comms.Heading = 90;
        comms.Satellites = 8;
        sample();
    }
    // The bound works on the distance between keys: with Samples at 50 and the last key at 99, a
    // line keeps keys 49 to 99, which is 51 points. The x axis below spans the same keys.
    for (int s = 0; s < 3; ++s) {
        QCPGraph* line = window->Series(s);
        EXPECT_EQ(line->data()->size(), 51) << s;
        EXPECT_EQ((line->data()->constEnd() - 1)->key, 99.0) << "100 shown samples, the same for every line";
    }
    EXPECT_DOUBLE_EQ(window->Plot().xAxis->range().upper, 99.0);
    EXPECT_DOUBLE_EQ(window->Plot().xAxis->range().lower, 49.0);
}

TEST_F(LineGraphTest, AxisFromTheFirstPointThenWidening)
{
    TZAVOLiveData record;
    record.ChannelTag = 0;
    record.AutoScale = true;
    TLiveLineGraph* window = graph(record);
    // The expected ends include a margin of 1% of the new span. For 60 the figures fit a lower end
    // of 45, a tenth below the first value: 60 + 0.01 * (60 - 45) = 60.15. For 40 the span runs
    // from the widened top: 40 - 0.01 * (60.15 - 40) = 39.7985.
    for (int satellites : {50, 60, 40}) {
        comms.Satellites = std::uint8_t(satellites);
        sample();
    }
    EXPECT_DOUBLE_EQ(window->LeftAxis().Maximum, 60.15);
    EXPECT_DOUBLE_EQ(window->LeftAxis().Minimum, 39.7985);
    // After a reset the next point starts the axis afresh. A first value of 0 leaves both stored
    // ends equal, and the plot still needs a range with some height, so LeftAxis and the drawn
    // yAxis differ here.
    window->ResetAxis();
    comms.Satellites = 0;
    sample();
    EXPECT_EQ(window->LeftAxis().Minimum, window->LeftAxis().Maximum);
    EXPECT_LT(window->Plot().yAxis->range().lower, window->Plot().yAxis->range().upper) << "a flat axis is padded";
}

TEST_F(LineGraphTest, AFixedRangeStaysFixed)
{
    TZAVOLiveData record;
    record.ChannelTag = 0;
    record.AutoScale = false;
    record.RangeMin = 100;
    record.RangeMax = 0; // reversed in the file: swapped
    TLiveLineGraph* window = graph(record);
    // 200 lies outside the range and would stretch a self-scaling axis.
    for (int satellites : {50, 200, 3}) {
        comms.Satellites = std::uint8_t(satellites);
        sample();
    }
    EXPECT_DOUBLE_EQ(window->Plot().yAxis->range().lower, 0);
    EXPECT_DOUBLE_EQ(window->Plot().yAxis->range().upper, 100);

    // switching scaling on and off again stores the axis shown
    window->Item(QStringLiteral("AutoScale_Item"))->trigger();
    EXPECT_TRUE(manager->Records().front().AutoScale);
    // No sample arrives between the two switches, so the axis shown is still 0 to 100 and that is
    // what goes back into the record.
    window->Item(QStringLiteral("AutoScale_Item"))->trigger();
    EXPECT_FALSE(manager->Records().front().AutoScale);
    EXPECT_DOUBLE_EQ(manager->Records().front().RangeMax, 100);
}

TEST_F(LineGraphTest, MaxSamplesAndChannelChoice)
{
    TZAVOLiveData record;
    record.ChannelTag = 4;
    record.Samples = 250;
    TLiveLineGraph* window = graph(record);
    addChannel(window, "Standard_Menu", 5);
    for (int i = 0; i < 5; ++i)
        sample();
    // Entering a count restarts the chart even when the number is refused, so the old limit of 250
    // stays while the points go.
    enter(window->EditItem(QStringLiteral("MaxSamples_Edit")), QStringLiteral("-5"));
    EXPECT_EQ(window->MaxSamples(), 250) << "a negative count is refused";
    EXPECT_EQ(window->Series(0)->data()->size(), 0) << "but the chart is emptied";
    enter(window->EditItem(QStringLiteral("MaxSamples_Edit")), QStringLiteral("80"));
    EXPECT_EQ(manager->Records().front().Samples, 80);

    // Data_Menu replaces the window's channel, where AddChannel_Menu adds to it. The choice
    // therefore drops the extra line from both the window and the record.
    QMenu* standard = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("Data_Menu"))->findChild<QMenu*>(
        QStringLiteral("Standard_Menu"));
    standard->actions().at(0)->trigger(); // satellites
    EXPECT_EQ(window->SeriesCount(), 1);
    EXPECT_TRUE(manager->Records().front().ExtraChannels.empty());
    EXPECT_EQ(window->SeriesTag(0), 0);
}

namespace
{
// Both alerts start switched off but carry levels, 100 and 10. Beep flag 2 is the one shown by
// BeepAbove, so the record asks for a beep that its disabled high alert does not allow yet.
TZAVOLiveData alertRecord()
{
    TZAVOLiveData r;
    r.RangeMin = 0;
    r.RangeMax = 200;
    r.HighAlert = {false, 0x008000, 100};
    r.LowAlert = {false, 0x0000FF, 10};
    r.BeepFlags = 2;
    return r;
}
} // namespace

TEST(LevelAlertDialog, FillingKeepsTheDesignStateAndTheEnablingRule)
{
    TLiveSetup dialog;
    TZAVOLiveData r = alertRecord();
    // Filling greys out BeepAbove because the high alert is off, yet leaves it ticked. Clearing
    // the tick here would lose the flag when a user opens the dialog and accepts it unchanged.
    dialog.Fill(r, false);
    EXPECT_TRUE(dialog.BeepAbove->isChecked());
    EXPECT_FALSE(dialog.BeepAbove->isEnabled());
    TZAVOLiveData written = r;
    ASSERT_TRUE(dialog.WriteTo(written));
    EXPECT_EQ(written.BeepFlags, 2);

    // BeepAbove follows the high alert, BeepBelow the low one, and BeepBetween needs both.
    dialog.HighEnabled->setChecked(true);
    dialog.LowEnabled->setChecked(true);
    EXPECT_TRUE(dialog.BeepAbove->isEnabled());
    EXPECT_TRUE(dialog.BeepBelow->isEnabled());
    EXPECT_TRUE(dialog.BeepBetween->isEnabled());
    dialog.BeepBelow->setChecked(true);
    dialog.BeepBetween->setChecked(true);
    // Switching an alert off by hand, unlike filling, also clears the ticks that depended on it.
    dialog.LowEnabled->setChecked(false);
    EXPECT_FALSE(dialog.BeepBelow->isChecked());
    EXPECT_FALSE(dialog.BeepBetween->isEnabled());
    EXPECT_FALSE(dialog.BeepBetween->isChecked());
}

TEST(LevelAlertDialog, KeyFilter)
{
    // AcceptsKey gets the text so far, the cursor position, the key and the decimal separator. A
    // minus sign fits only at the start, and a second separator is refused.
    const QChar dot = QLatin1Char('.');
    EXPECT_FALSE(TLiveSetup::AcceptsKey(QStringLiteral("12"), 2, QLatin1Char('-'), dot));
    EXPECT_TRUE(TLiveSetup::AcceptsKey(QStringLiteral("12"), 0, QLatin1Char('-'), dot));
    EXPECT_FALSE(TLiveSetup::AcceptsKey(QStringLiteral("1.2"), 3, dot, dot));
    EXPECT_FALSE(TLiveSetup::AcceptsKey(QStringLiteral("12"), 2, QLatin1Char('a'), dot));
    EXPECT_TRUE(TLiveSetup::AcceptsKey(QStringLiteral("12"), 2, QLatin1Char('5'), dot));
}

TEST(LevelAlertDialog, HiddenRangeAndANonNumberWritesNothing)
{
    // A fixed locale keeps number texts independent of the machine's settings.
    QLocale::setDefault(QLocale::c());
    TLiveSetup full;
    TLiveSetup shortened;
    TZAVOLiveData r = alertRecord();
    full.Fill(r, false);
    shortened.Fill(r, true);
    // Neither dialog is shown, so isVisible() would be false throughout; isVisibleTo() tells what
    // would appear once the dialog opens.
    EXPECT_EQ(full.height() - shortened.height(), TLiveSetup::RangeGroupHeight);
    EXPECT_FALSE(shortened.RangeGroup->isVisibleTo(&shortened));
    EXPECT_FALSE(shortened.DefaultColour->isVisibleTo(&shortened));
    EXPECT_TRUE(full.HighColour->isVisibleTo(&full));

    // Each text is a beginning of a number or empty, as left by a user who stops typing. The low
    // alert is switched off, but its field still has to hold a number. Ticking HighEnabled adds a
    // valid change, which must not reach the target either.
    for (const char* bad : {"", "-", ".", "1e"}) {
        full.LowValue->setText(QString::fromLatin1(bad));
        full.HighEnabled->setChecked(true);
        TZAVOLiveData target = r;
        EXPECT_FALSE(full.WriteTo(target)) << bad;
        EXPECT_EQ(target, r) << "nothing half written for " << bad;
    }
}

TEST_F(LiveWindowsTest, LevelAlertsCancelChangesNothingAndResumesTheStream)
{
    ScriptedDialogs scripted;
    TLiveWindow* window = manager->NewDefaultWindow();
    // A copy, not a reference, so that it can be compared with the record after the dialog.
    const TZAVOLiveData before = manager->Records().front();
    bool sawPaused = false;
    // EditLevelAlerts blocks until the dialog closes, so the timer does the user's part from
    // inside the dialog's event loop. Paused is read there because it is set just for as long as
    // the dialog is open.
    QTimer::singleShot(50, [&] {
        auto* setup = qobject_cast<TLiveSetup*>(QApplication::activeModalWidget());
        ASSERT_NE(setup, nullptr);
        sawPaused = comms.Paused;
        setup->HighValue->setText(QStringLiteral("77"));
        setup->CancelButton->click();
    });
    EXPECT_FALSE(manager->EditLevelAlerts(*window, true));
    EXPECT_TRUE(sawPaused);
    EXPECT_FALSE(comms.Paused);
    EXPECT_EQ(manager->Records().front(), before);
    EXPECT_TRUE(scripted.calls().empty());
}

TEST(LiveChartEditor, EditsOnlyWithNumbersAndCancelTakesNothing)
{
    (void)Translations::load(Translations::English);
    TChartFormat format;
    format.LeftAxis = {5, 25};
    format.Series = {{QStringLiteral("Speed"), 0x00FF00, 1}, {QStringLiteral("Heading"), 0xFF00FF, 2}};
    TLiveChartEditor editor;
    editor.Fill(format);
    EXPECT_EQ(editor.SeriesList->count(), 2);
    EXPECT_EQ(editor.AxisMaximum->text(), QStringLiteral("25"));
    // The width box edits the selected row, so the row has to be chosen before the value is set.
    editor.SeriesList->setCurrentRow(1);
    EXPECT_EQ(editor.WidthBox->value(), 2);
    editor.WidthBox->setValue(4);
    editor.AxisMinimum->setText(QStringLiteral("30")); // above the maximum: put in order
    std::optional<TChartFormat> edited = editor.Edited();
    ASSERT_TRUE(edited);
    EXPECT_DOUBLE_EQ(edited->LeftAxis.Minimum, 25);
    EXPECT_DOUBLE_EQ(edited->LeftAxis.Maximum, 30);
    EXPECT_EQ(edited->Series[1].Width, 4);
    EXPECT_EQ(edited->Series[0], format.Series[0]);
    // Qt's own text conversion takes "inf" as a number, but an axis cannot end there, so it is
    // refused along with the incomplete texts.
    for (const char* bad : {"", "-", "1e", "inf"}) {
        editor.AxisMinimum->setText(QString::fromLatin1(bad));
        EXPECT_FALSE(editor.Edited()) << bad;
    }

    // Run blocks in its own event loop; the timer is started first so that the click can arrive.
    QTimer::singleShot(50, [&] { editor.CancelButton->click(); });
    EXPECT_FALSE(editor.Run(format));
}

TEST_F(LineGraphTest, ChartEditorAfterwardsWithAutomaticScaling)
{
    TZAVOLiveData record;
    record.ChannelTag = 0;
    record.AutoScale = true;
    // These ends differ from any axis shown below, so a wrongly stored axis would be noticed at
    // the end.
    record.RangeMin = 1;
    record.RangeMax = 2;
    TLiveLineGraph* window = graph(record);
    comms.Satellites = 50;
    sample();
    TChartFormat format = window->ChartFormat();
    ASSERT_EQ(format.Series.size(), 1U);
    EXPECT_EQ(format.Series[0].Colour, 0x00FF00U);
    format.LeftAxis = {0, 100};
    window->ApplyChartFormat(format);
    // 120 lies above the edited axis of 0 to 100, so the top moves to 120 + 0.01 * (120 - 0) =
    // 121.2 while the bottom stays.
    comms.Satellites = 120;
    sample();
    EXPECT_DOUBLE_EQ(window->LeftAxis().Minimum, 0) << "the edited axis only widens";
    EXPECT_DOUBLE_EQ(window->LeftAxis().Maximum, 121.2);

    QTimer::singleShot(50, [] {
        if (auto* editor = qobject_cast<TLiveChartEditor*>(QApplication::activeModalWidget()))
            editor->CancelButton->click();
    });
    // Opening the editor empties the lines even though it is cancelled.
    window->EditChart();
    EXPECT_TRUE(window->Series(0)->data()->isEmpty());
    EXPECT_DOUBLE_EQ(manager->Records().front().RangeMax, 2) << "a self-scaling axis is not stored";
}

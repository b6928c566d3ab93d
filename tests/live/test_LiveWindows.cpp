// The live windows as the manager makes them, driven through their menus and messages: the numerical
// window's texts and alerts, conversion between the six kinds, the records, the channel menus, report
// columns, silence and a language change.
#include "LiveTestSupport.h"

#include "controls/CvCompass.h"
#include "controls/CvDigit.h"
#include "controls/CvMatrix.h"
#include "controls/TAngularMeter.h"
#include "controls/TLevelIndicator.h"
#include "live/uLiveCompass.h"
#include "live/uLiveLevelBar.h"
#include "live/uLiveMatrix.h"
#include "live/uLiveMeter.h"
#include "live/uLiveText.h"

#include <QMenu>

namespace
{
// The marker text keeps a window of the wrong kind from passing as an empty display, which is what
// the tests expect after silence.
QString matrixText(TLiveWindow* window)
{
    auto* matrix = dynamic_cast<TLiveMatrix*>(window);
    return matrix != nullptr ? matrix->Matrix().text() : QStringLiteral("<not numerical>");
}

} // namespace

TEST_F(LiveWindowsTest, NewWindowShowsSpeedAndKeepsItsRecord)
{
    TLiveWindow* window = manager->NewDefaultWindow();
    ASSERT_EQ(manager->Records().size(), 1U);
    // The reference points into the manager's own list, so the checks see what is stored and not a
    // copy. It is used only while no window is added or removed.
    const TZAVOLiveData& record = manager->Records().front();
    EXPECT_EQ(record.Handle, window);
    EXPECT_EQ(record.ChannelTag, 4);
    EXPECT_EQ(record.Caption, QStringLiteral("Speed"));
    EXPECT_EQ(record.DigitsDecimals, 1025);
    EXPECT_EQ(record.Samples, 250);
    EXPECT_EQ(record.UpdateRate, 20);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Speed"));
    EXPECT_EQ(window->Item(QStringLiteral("Caption_Item"))->text(), QStringLiteral("Speed - Numerical"));

    // 1.6 with five satellites is just enough to pass the low-speed rule, so the text is a real
    // reading and not the 000.0 of a suppressed speed.
    comms.Speed = 1.6;
    comms.Satellites = 5;
    sample();
    EXPECT_EQ(matrixText(window), QStringLiteral("001.6"));
    sendAppMessage(window, WM_NOCOMMS);
    EXPECT_EQ(matrixText(window), QString());
}

TEST_F(LiveWindowsTest, ChannelChoiceResizesTheMatrixAndWritesTheRecord)
{
    TLiveWindow* window = manager->NewDefaultWindow();
    auto* matrix = dynamic_cast<TLiveMatrix*>(window);
    sample();
    EXPECT_EQ(matrix->Matrix().leds(), 11);
    // Tag 2 widens the matrix to 15 LEDs and going back to Speed must narrow it to 11 again, so a
    // matrix that only ever grows would fail.
    const struct {
        const char* menu;
        int tag;
        int leds;
    } steps[] = {{"Standard_Menu", 2, 15}, {"Standard_Menu", 4, 11}};
    for (const auto& step : steps) {
        QMenu* group = window->PopupMenu()->findChild<QMenu*>(QString::fromLatin1(step.menu));
        ASSERT_NE(group, nullptr);
        // Items are found by their channel tag and not by their text, which changes with the
        // language. If no item matches, nothing is triggered and the tag checks after the loop
        // fail.
        for (QAction* item : group->actions())
            if (item->property("liveChannelTag").toInt() == step.tag) {
                item->trigger();
                break;
            }
        EXPECT_EQ(window->Tag(), step.tag);
        EXPECT_EQ(manager->Records().front().ChannelTag, step.tag);
        sample();
        EXPECT_EQ(matrix->Matrix().leds(), step.leds);
    }
    window->SetTag(40);
    sample();
    EXPECT_EQ(matrix->Matrix().leds(), 14);
    // The record holds the outer size: frameGeometry() includes the window frame, which width()
    // alone would leave out.
    EXPECT_EQ(manager->Records().front().Right - manager->Records().front().Left, window->frameGeometry().width());
}

TEST_F(LiveWindowsTest, TimeTextOnTheStreamAndTheUpdateDivider)
{
    TLiveWindow* window = manager->NewLiveWindow(1, QStringLiteral("Time"));
    enter(window->EditItem(QStringLiteral("UpdateRate_Edit")), QStringLiteral("5"));
    EXPECT_EQ(manager->Records().front().UpdateRate, 5);
    enter(window->EditItem(QStringLiteral("UpdateRate_Edit")), QStringLiteral("0"));
    EXPECT_EQ(window->UpdateRate(), 5) << "0 is refused from the menu";
    QStringList shown;
    // The times are 0.05 s apart, a stream of 20 Hz, so an update rate of 5 shows one sample in
    // four. Sample 0 shows 59.95 and sample 4 shows 60.15; samples 1 to 3 leave the text as it
    // was.
    for (int i = 0; i < 8; ++i) {
        comms.Time = 59.95 + i * 0.05;
        sample();
        shown << matrixText(window);
    }
    EXPECT_EQ(shown.first(), QStringLiteral("00:00:59.95"));
    EXPECT_EQ(shown.at(4), QStringLiteral("00:01:00.15"));
    EXPECT_EQ(shown.at(3), shown.at(0)) << "three samples in four are skipped";
}

TEST_F(LiveWindowsTest, OnlyWhenMovingKeepsTheTextAndStaysQuiet)
{
    TLiveWindow* window = manager->NewLiveWindow(0, QStringLiteral("Satellites"));
    TZAVOLiveData* record = manager->RecordOf(*window);
    // Flag 2 beeps above the high level, and 5 satellites exceed 4. The window works from its own
    // copy of the alerts, so after the record is changed directly LoadAlerts has to bring them
    // over.
    record->BeepFlags = 2;
    record->HighAlert.Value = 4;
    window->LoadAlerts();
    comms.Satellites = 5;
    sample();
    EXPECT_EQ(matrixText(window), QStringLiteral("005"));
    EXPECT_EQ(alerter.beeps, 1);
    window->Item(QStringLiteral("OnlyWhenMoving_Item"))->trigger();
    EXPECT_TRUE(record->OnlyWhenMoving);
    // The line between standing and moving lies between 0.26 and 0.27 knots, so this sample still
    // counts as standing.
    comms.SpeedKnots = 0.26;
    comms.Satellites = 9;
    // Thirty samples are well past the gap between two beeps of a lasting alert, half the sample
    // rate. An unchanged count therefore shows that the alert is held back, not merely waiting for
    // its next beat.
    for (int i = 0; i < 30; ++i)
        sample();
    EXPECT_EQ(matrixText(window), QStringLiteral("005"));
    EXPECT_EQ(alerter.beeps, 1);
    comms.SpeedKnots = 0.27;
    sample();
    EXPECT_EQ(matrixText(window), QStringLiteral("009"));
}

TEST_F(LiveWindowsTest, HeadingIsSmoothedOnceAndAroundNorth)
{
    TLiveWindow* window = manager->NewLiveWindow(5, QStringLiteral("Heading"));
    enter(window->EditItem(QStringLiteral("SmoothLevel_Edit")), QStringLiteral("2"));
    EXPECT_EQ(manager->Records().front().SmoothLevel, 2);
    // The headings cross north between 358 and 2, where an average of plain numbers would fall
    // near 180. The check takes the first five characters, the number without what follows it, and
    // allows only values near north.
    for (double heading : {350.0, 354.0, 358.0, 2.0, 6.0, 10.0, 10.0, 10.0}) {
        comms.Heading = heading;
        sample();
        const double shown = matrixText(window).left(5).toDouble();
        EXPECT_TRUE(shown > 300 || shown < 20) << matrixText(window).toStdString();
    }
}

TEST_F(LiveWindowsTest, ConversionKeepsTheSettingsAndOneRecordForThePair)
{
    TLiveWindow* window = manager->NewDefaultWindow();
    enter(window->EditItem(QStringLiteral("SmoothLevel_Edit")), QStringLiteral("5"));
    enter(window->EditItem(QStringLiteral("UpdateRate_Edit")), QStringLiteral("10"));
    TZAVOLiveData* record = manager->RecordOf(*window);
    // The alert goes into the record only, without LoadAlerts on this window. Each converted
    // window must therefore take it from the record, which is how settings pass along the chain.
    record->HighAlert = {true, 0x0000FF, 42};
    record->BeepFlags = 2;
    // The position is copied out because the record is rewritten at each conversion; a pointer to
    // it could not serve as the expected value.
    const QPoint place(record->Left, record->Top);

    const struct {
        TDisplayTypeItem item;
        TLiveKind kind;
    } chain[] = {{TDisplayTypeItem::LevelBar, TLiveKind::LevelBar}, {TDisplayTypeItem::Meter, TLiveKind::Meter},
                 {TDisplayTypeItem::Compass, TLiveKind::Compass},   {TDisplayTypeItem::Text, TLiveKind::Text},
                 {TDisplayTypeItem::LineGraph, TLiveKind::LineGraph}, {TDisplayTypeItem::Numerical, TLiveKind::Numerical}};
    for (const auto& step : chain) {
        // Conversion replaces the window, so the returned pointer must be used from here on and
        // the old one dropped. The record count stays at 1 because the new window takes over the
        // old one's record.
        window = convert(window, step.item);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(manager->Records().size(), 1U);
        const TZAVOLiveData& now = manager->Records().front();
        EXPECT_EQ(window->Kind(), step.kind);
        EXPECT_EQ(now.Kind, int(step.kind));
        EXPECT_EQ(now.Handle, window);
        EXPECT_EQ(now.ChannelTag, 4);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Speed"));
        EXPECT_EQ(window->SmoothLevel(), 5);
        EXPECT_EQ(window->UpdateRate(), 10);
        EXPECT_EQ(window->Alerts().High, (TAlertLevel{true, 0x0000FF, 42}));
        EXPECT_EQ(window->Alerts().BeepFlags, 2);
        EXPECT_EQ(QPoint(now.Left, now.Top), place);
        // The active window has to move on to the replacement, or it would go on pointing at the
        // window that was converted away.
        EXPECT_EQ(globals.ActiveToolWindow, window);
        // each window offers every kind but its own
        EXPECT_EQ(window->Item(QStringLiteral("DisplayType_%1").arg(int(step.item))), nullptr);
    }
}

TEST_F(LiveWindowsTest, TextWindowDigitsColoursAndRestore)
{
    TLiveWindow* window = convert(manager->NewLiveWindow(1, QStringLiteral("Time")), TDisplayTypeItem::Text);
    auto* text = dynamic_cast<TLiveText*>(window);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Digits().digits(), 4);
    EXPECT_EQ(text->Digits().decimals(), 1);
    enter(window->EditItem(QStringLiteral("Decimals_Edit")), QStringLiteral("3"));
    EXPECT_EQ(manager->Records().front().DigitsDecimals, 1027);
    enter(window->EditItem(QStringLiteral("Digits_Edit")), QStringLiteral("6"));
    EXPECT_EQ(manager->Records().front().DigitsDecimals, 1539);
    // The refused input leaves the last good value, 6 * 256 + 3 = 1539, in place.
    enter(window->EditItem(QStringLiteral("Digits_Edit")), QStringLiteral("-1"));
    EXPECT_EQ(manager->Records().front().DigitsDecimals, 1539) << "a negative count never reaches the record";
    enter(window->EditItem(QStringLiteral("Decimals_Edit")), QStringLiteral("2"));
    comms.Time = 45296.789;
    sample();
    EXPECT_DOUBLE_EQ(text->Digits().value(), 123456.79);

    // The answer to the colour question is queued before the menu item is triggered, since the
    // item asks for it at once. Red is stored as 0x0000FF because the record keeps red in the
    // lowest byte.
    alerter.colours.enqueue(QColor(255, 0, 0));
    window->Item(QStringLiteral("BackgroundColour_Item"))->trigger();
    EXPECT_EQ(text->Digits().background(), QColor(255, 0, 0));
    EXPECT_EQ(text->Digits().paletteLow(), QColor(255, 0, 0));
    EXPECT_EQ(manager->Records().front().BackgroundColour, 0x0000FFU);

    // a stored text window with 0 digits shows 6, not an empty display
    TZAVOLiveData stored = manager->Records().front();
    // 2 unpacks to 0 digits and 2 decimals. The change is made on a copy, so the record of the
    // first window keeps its own value.
    stored.DigitsDecimals = 2;
    auto* restored = dynamic_cast<TLiveText*>(manager->Restore(stored));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Digits().digits(), 6);
}

TEST_F(LiveWindowsTest, MeterAndLevelBarFollowTheirRecords)
{
    TZAVOLiveData meterRecord;
    meterRecord.Kind = int(TLiveKind::Meter);
    meterRecord.ChannelTag = 4;
    meterRecord.Caption = QStringLiteral("Speed");
    meterRecord.RangeMax = 200;
    meterRecord.LowAlert = {true, 0x0000FF, 50};
    meterRecord.HighAlert = {true, 0x00FF00, 150};
    meterRecord.Right = 175;
    meterRecord.Bottom = 200;
    auto* meter = dynamic_cast<TLiveMeter*>(manager->Restore(meterRecord));
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->Meter().percent1(), 25);
    EXPECT_EQ(meter->Meter().percent2(), 50);
    // The zones end at 25 and 25 + 50 = 75 per cent of 200, that is at 50 and 150, so 175 falls in
    // the third.
    comms.Speed = 175;
    comms.Satellites = 9;
    sendAppMessage(meter, WM_NEWLIVEDATA);
    EXPECT_EQ(meter->Meter().zoneOf(meter->Meter().position()), 3);

    TZAVOLiveData barRecord;
    barRecord.Kind = int(TLiveKind::LevelBar);
    barRecord.ChannelTag = 0;
    barRecord.RangeMax = 15;
    barRecord.Samples = 250;
    auto* bar = dynamic_cast<TLiveLevelBar*>(manager->Restore(barRecord));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Indicator().ledCount(), 15);
    // Restoring corrects the stored record as well: the count of 250 it came with becomes the 15
    // LEDs in use.
    EXPECT_EQ(manager->RecordOf(*bar)->Samples, 15);
    comms.Satellites = 7;
    sendAppMessage(bar, WM_NEWLIVEDATA);
    // 7 satellites stand at 7 * 10 + 5 = 75 on the bar's scale of tenths.
    EXPECT_EQ(bar->Indicator().position(), 75);
    sendAppMessage(bar, WM_NOCOMMS);
    EXPECT_EQ(bar->Indicator().position(), 0);
}

TEST_F(LiveWindowsTest, ReportColumnsFollowMovesInEveryKindAndCloseOnDeletion)
{
    const TLiveKind kinds[] = {TLiveKind::Numerical, TLiveKind::LineGraph, TLiveKind::LevelBar,
                               TLiveKind::Meter,     TLiveKind::Compass,   TLiveKind::Text};
    for (TLiveKind kind : kinds) {
        TZAVOLiveData record;
        record.Kind = int(kind);
        record.ChannelTag = 203;
        record.Caption = QStringLiteral("Column 3");
        TLiveWindow* window = manager->Restore(record);
        ASSERT_NE(window, nullptr);
        sendAppMessage(window, WM_REPGENCOLUMNMOVED, 3, 5);
        EXPECT_EQ(window->Tag(), 205);
        EXPECT_EQ(manager->RecordOf(*window)->ChannelTag, 205) << "the record follows the column";
        // The column is at 5 after the first move, so the deletion has to name 5; a message for
        // column 3 would no longer concern this window.
        sendAppMessage(window, WM_REPGENCOLUMNMOVED, 5, -1);
        // A closed window is deleted later, through the event queue. No event loop runs here, so
        // the pending deletion must be carried out by hand before the records are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(manager->Records().empty()) << int(kind);
    }
    TLiveWindow* numerical = manager->NewLiveWindow(203, QStringLiteral("Column 3"));
    reportValue = 12.345678;
    sendAppMessage(numerical, WM_EXTRACHANNELDATA);
    EXPECT_EQ(matrixText(numerical), QStringLiteral("12.34568"));
    // Tag 203 gets its value by WM_EXTRACHANNELDATA alone. An ordinary sample has nothing for it
    // and must leave the text standing instead of clearing it.
    sendAppMessage(numerical, WM_NEWLIVEDATA);
    EXPECT_EQ(matrixText(numerical), QStringLiteral("12.34568"));
}

TEST_F(LiveWindowsTest, RecordsLiveExactlyAsLongAsTheirWindows)
{
    TLiveWindow* first = manager->NewLiveWindow(0, QStringLiteral("a"));
    TLiveWindow* second = manager->NewLiveWindow(1, QStringLiteral("b"));
    TLiveWindow* third = manager->NewLiveWindow(2, QStringLiteral("c"));
    // The positions are copied while the windows exist, as p1 is compared again after the first
    // window has been closed.
    const QPoint p1 = first->pos(), p2 = second->pos();
    EXPECT_EQ(p2 - p1, QPoint(40, 40));
    // The middle window is the one closed, so the checks also show that the right record goes and
    // that the others keep their order.
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(manager->Records().size(), 2U);
    EXPECT_EQ(manager->Records()[0].Handle, first);
    EXPECT_EQ(manager->Records()[1].Handle, third);
    manager->CloseAllWindows();
    EXPECT_TRUE(manager->Records().empty());
    EXPECT_EQ(manager->NewDefaultWindow()->pos(), p1) << "the cascade starts again";
}

TEST_F(LiveWindowsTest, ChannelMenusFillOnceAndRemoveOnlyTheirItems)
{
    // Bits 8 and 9 of the mask each add one optional channel, hence the fixed + 2 below. The
    // second aboutToShow has to remove what the first added, or the menu would grow by two at each
    // opening.
    comms.Mask1 = 0x100 | 0x200;
    TLiveWindow* window = manager->NewDefaultWindow();
    QMenu* standard = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("Standard_Menu"));
    const int fixed = int(standard->actions().size());
    emit standard->aboutToShow();
    emit standard->aboutToShow();
    EXPECT_EQ(int(standard->actions().size()), fixed + 2);
    QMenu* calculated = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("Calculated_Menu"));
    emit calculated->aboutToShow();
    emit calculated->aboutToShow();
    EXPECT_EQ(calculated->actions().size(), 10);

    // in another language the fillers still remove exactly what they added
    sendAppMessage(manager.get(), WM_LANGUAGECHANGED, Translations::French, 0);
    // The window and its menu are fetched again after the language change, so the check holds
    // whether the menus are relabelled or rebuilt.
    window = manager->Windows().front();
    standard = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("Standard_Menu"));
    emit standard->aboutToShow();
    emit standard->aboutToShow();
    EXPECT_EQ(int(standard->actions().size()), fixed + 2);

    globals.RealTimeMode = false;
    globals.CANChannel(1)->SetName(QStringLiteral("Oil"));
    globals.CANChannel(2)->SetName(QStringLiteral("Water"));
    globals.CANChannel(3)->SetName(QStringLiteral("Air"));
    QMenu* can = window->PopupMenu()->findChild<QMenu*>(QStringLiteral("CAN_Menu"));
    emit can->aboutToShow();
    QList<int> tags;
    for (QAction* item : can->actions())
        tags << item->property("liveChannelTag").toInt();
    // CAN channel n has tag 31 + n, so channels 1 to 3 give 32 to 34. Comparing the whole list
    // also shows that nothing else is in the menu.
    EXPECT_EQ(tags, QList<int>({32, 33, 34}));
}

TEST_F(LiveWindowsTest, LanguageChangeRetitlesMenusAndCaptions)
{
    TLiveWindow* window = manager->NewDefaultWindow();
    sendAppMessage(manager.get(), WM_LANGUAGECHANGED, Translations::German, 0);
    // Items are looked up by object name, which stays the same in each language, while their text
    // is what changes.
    EXPECT_EQ(window->Item(QStringLiteral("Data_Menu"))->text(), QStringLiteral("Daten"));
    EXPECT_TRUE(window->Item(QStringLiteral("Caption_Item"))->text().endsWith(QStringLiteral("Numerisch")));
    EXPECT_EQ(window->windowTitle(), Translations::tr("IDS_LW_SPEED"));
    sendAppMessage(manager.get(), WM_LANGUAGECHANGED, Translations::English, 0);
    EXPECT_EQ(window->Item(QStringLiteral("Data_Menu"))->text(), QStringLiteral("Data"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Speed"));
}

TEST_F(LiveWindowsTest, SilenceClearsEveryKind)
{
    manager->CreateDefaultLayout();
    ASSERT_EQ(manager->Windows().size(), 4);
    // The default layout brings a level bar, a numerical window, a line graph and a compass; these
    // two conversions add the text window and the meter, so that each of the six kinds receives
    // the silence.
    convert(manager->NewDefaultWindow(), TDisplayTypeItem::Text);
    convert(manager->NewDefaultWindow(), TDisplayTypeItem::Meter);
    comms.Satellites = 9;
    comms.Time = 100;
    comms.Speed = 50;
    comms.Heading = 90;
    // The samples come first so that the displays have left their resting state; otherwise the
    // checks would pass on windows that never showed anything.
    for (int i = 0; i < 3; ++i)
        sampleAll();
    for (TLiveWindow* window : manager->Windows())
        sendAppMessage(window, WM_NOCOMMS);
    for (TLiveWindow* window : manager->Windows()) {
        if (auto* m = dynamic_cast<TLiveMatrix*>(window)) {
            EXPECT_TRUE(m->Matrix().text().isEmpty());
        } else if (auto* c = dynamic_cast<TLiveCompass*>(window)) {
            EXPECT_EQ(c->Compass().position(), 0);
        } else if (auto* t = dynamic_cast<TLiveText*>(window)) {
            EXPECT_EQ(t->Digits().value(), 0);
        } else if (auto* me = dynamic_cast<TLiveMeter*>(window)) {
            // A dial rests at the lower end of its range, which need not be 0, so the expected
            // value is read from the control itself.
            EXPECT_EQ(me->Meter().position(), me->Meter().minimum());
        } else if (auto* b = dynamic_cast<TLiveLevelBar*>(window)) {
            EXPECT_EQ(b->Indicator().position(), b->Indicator().minimum());
        }
    }
}

TEST_F(LiveWindowsTest, ActivationPutsTheWindowMenuInTheToolbar)
{
    TLiveWindow* window = manager->NewDefaultWindow();
    sendAppMessage(window, WM_TOOLWINDOWACTIVATED);
    EXPECT_EQ(globals.ActiveToolWindow, window);
    // This has to be an ASSERT, as front() on an empty list is undefined.
    ASSERT_FALSE(navigator.isEmpty());
    EXPECT_EQ(navigator.front()->text(), QStringLiteral("Speed - Numerical"));
    window->close();
    // Once the window is really deleted, neither the active pointer nor the toolbar may still
    // refer to it or to its menu items.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(globals.ActiveToolWindow, nullptr);
    EXPECT_TRUE(navigator.isEmpty());
}

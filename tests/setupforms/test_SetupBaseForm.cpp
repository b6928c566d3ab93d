// The set-up base form as the user meets it: the page items switch the pages, the Info page shows the
// logger, the close request checks the channel selection before it writes the masks and hands over to the
// write-back, and the module tabs and the yaw-sensor grid show the model.
#include "SetupFormFixture.h"

#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/uCANBaudRateCalc.h"
#include "setupforms/uSetupWindow.h"
#include "modules/TModuleChannelGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

using Page = TZAVOSetupBase_Form::Page;

// The list ends on Channels, so the page that is open at the start is also reached by switching
// back to it from another one.
TEST_F(SetupFormTest, EachPageItemShowsItsPanelAlone)
{
    TZAVOSetupBase_Form& f = makeForm();
    EXPECT_EQ(f.CurrentPage(), Page::Channels);
    EXPECT_TRUE(f.PageItem(Page::Channels)->isChecked());
    for (const Page page : {Page::Logging, Page::CAN, Page::GPS, Page::Info, Page::Channels}) {
        f.PageItem(page)->trigger();
        EXPECT_EQ(f.CurrentPage(), page);
        // Looks at all five items after each switch, not only the triggered one. After Info is
        // triggered, for example, Info must be checked and the other four must not, which catches
        // an item left checked from the page before.
        for (const Page other : {Page::Channels, Page::Logging, Page::CAN, Page::GPS, Page::Info})
            EXPECT_EQ(f.PageItem(other)->isChecked(), other == page);
    }
}

TEST_F(SetupFormTest, TheFramesHaveTheirPlacesAndCloseWaitsForTheFormToShow)
{
    TZAVOSetupBase_Form& f = makeForm();
    EXPECT_TRUE(f.Panel(Page::Logging)->isAncestorOf(f.LoggerMemorySlot()));
    EXPECT_TRUE(f.Panel(Page::CAN)->isAncestorOf(f.CANFrameSlot()));
    EXPECT_TRUE(f.Panel(Page::GPS)->isAncestorOf(f.GPSFrameSlot()));
    f.show();
    // Straight after show() the button is still disabled. It becomes enabled only when the event
    // loop has run, so the processEvents() between the two checks is what makes the second one
    // hold.
    EXPECT_FALSE(f.Close_Btn()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.Close_Btn()->isEnabled());
}

TEST_F(SetupFormTest, TheInfoPageShowsTheLoggersIdentityAndSupplies)
{
    // All values are set before the form is made, because the labels are read without showing or
    // refreshing the form afterwards.
    TZAVOType& type = globals().ZAVOType;
    type.SetFirmwareVersion(QStringLiteral("ZAVO L 1.10"));
    type.SetSerialNumber(QStringLiteral("012345"));
    type.SetFirmwareRevision(31);
    type.SetHardwareRevision(3);
    type.SetGPSVersion(QStringLiteral("GPS 2.1"));
    TInfoTabInfo& info = makeSession().Info().InfoTabInfo;
    // The two voltages exercise the two-decimal format from both sides: 12.3456 is rounded to
    // 12.35, and 3.1 is padded to 3.10.
    info.ExternalBattery = 12.3456;
    info.InternalBattery = 3.1;
    info.GPSColdStartNeeded = true;
    TZAVOSetupBase_Form& f = makeForm();
    EXPECT_EQ(f.InfoLabel("ZAVOVersion_Label")->text(), QStringLiteral("ZAVO L 1.10"));
    EXPECT_EQ(f.InfoLabel("ZAVOSerial_Label")->text(), QStringLiteral("Serial number : 012345"));
    EXPECT_EQ(f.InfoLabel("ZAVORevision_Label")->text(), QStringLiteral("Revision : 31"));
    EXPECT_EQ(f.InfoLabel("ZAVOHardware_Label")->text(), QStringLiteral("Hardware Revision : 3"));
    EXPECT_EQ(f.InfoLabel("ZAVOPowerSupply_Label")->text(), QStringLiteral("Power Supply : 12.35 volts"));
    EXPECT_EQ(f.InfoLabel("GPSRevision_Label")->text(), QStringLiteral("Revision : GPS 2.1"));
    EXPECT_EQ(f.InfoLabel("IntBatt_Label")->text(), QStringLiteral("Internal Battery Voltage : 3.10 volts"));
    // Asks isHidden() and not isVisible(): the form was never shown, and a child of an unshown
    // window counts as not visible even when nothing has hidden it.
    EXPECT_FALSE(f.InfoLabel("PerformColdStart_Label")->isHidden());
}

TEST_F(SetupFormTest, TheStandardGridShowsTheMasksAndATickWritesTheModel)
{
    TZAVO_Info& info = makeSession().Info();
    // Grid rows do not follow the bit numbers throughout. The checks below pair row 1 with bit 0,
    // row 5 with bit 4, row 8 with bit 28 and row 9 with bit 7, while bit 12 has no row at all.
    info.SetLogMask((1U << 0) | (1U << 28) | (1U << 12));
    info.SetSerialMask(1U << 7);
    info.SetChannelCount(40); // whatever it was: the form counts afresh
    TZAVOSetupBase_Form& f = makeForm();
    TMaskChannelGrid* grid = f.Standard_Grid();
    ASSERT_EQ(grid->Rows().size(), 13U);
    EXPECT_TRUE(grid->BoxAt(1, TMaskChannelGrid::LogBoxes)->isChecked());  // satellites
    EXPECT_TRUE(grid->BoxAt(8, TMaskChannelGrid::LogBoxes)->isChecked());  // trigger time
    EXPECT_TRUE(grid->BoxAt(9, TMaskChannelGrid::SerialBoxes)->isChecked()); // vertical speed
    EXPECT_FALSE(grid->BoxAt(1, TMaskChannelGrid::SerialBoxes)->isEnabled());
    // Three log bits give 3, including bit 12 that the grid cannot show. The serial bit 7 adds
    // nothing, and the 40 set above is replaced, not added to.
    EXPECT_EQ(info.ChannelCount, 3);

    grid->BoxAt(5, TMaskChannelGrid::LogBoxes)->click(); // speed
    EXPECT_NE(info.LogMask & (1U << 4), 0U);
    EXPECT_EQ(info.ChannelCount, 4);
    EXPECT_EQ(f.LoadingBar()->value(), 4);
    // Unchecking all clears the bits that belong to rows and does not zero the mask. Bits 0, 4 and
    // 28 go, bit 12 stays, so the count falls from 4 to 1.
    grid->ButtonAt(grid->UnCheckAllRow(), TMaskChannelGrid::LogButtons)->click();
    EXPECT_EQ(info.LogMask, 1U << 12); // the internal A/D bit has no row here
    EXPECT_EQ(info.ChannelCount, 1);
}

// The size the form asks for shows the whole standard grid, down to its UnCheck All buttons, without
// scrolling (a screen as small as the test's keeps a window to two thirds of it).
TEST_F(SetupFormTest, TheStandardGridOpensWithEveryRowInSight)
{
    makeSession();
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    QApplication::processEvents();
    // The size is set again after the first show, because the window may have been opened smaller
    // than its hint. The events processed next let the layout settle before any row position is
    // read.
    f.resize(f.sizeHint());
    QApplication::processEvents();
    TMaskChannelGrid* grid = f.Standard_Grid();
    ASSERT_TRUE(grid->isVisible());
    const int lastRow = grid->UnCheckAllRow();
    // The lower edge of the last row is its top position plus its height, both in viewport
    // coordinates. A row starting at 300 with a height of 20 would need a viewport of at least
    // 320.
    EXPECT_LE(grid->rowViewportPosition(lastRow) + grid->rowHeight(lastRow), grid->viewport()->height());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
}

TEST_F(SetupFormTest, TheYawSensorGridShowsWhileItsBitsAreUsedAndItsSerialFollowsLog)
{
    TZAVO_Info& info = makeSession().Info();
    // Bit 18 belongs to row 1 of the yaw-sensor grid, and its neighbour in row 2 stays unlogged.
    // That gives one row where serial output may be ticked and one where it may not.
    info.SetLogMask(1U << 18);
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    TMaskChannelGrid* yaw = f.YawSensorGrid();
    ASSERT_NE(yaw, nullptr);
    EXPECT_TRUE(yaw->BoxAt(1, TMaskChannelGrid::LogBoxes)->isChecked());
    EXPECT_FALSE(yaw->BoxAt(2, TMaskChannelGrid::SerialBoxes)->isEnabled());
    yaw->ButtonAt(yaw->CheckAllRow(), TMaskChannelGrid::SerialButtons)->click();
    EXPECT_EQ(info.SerialMask, 1U << 18); // only the logged row
    // Taking the log tick away must also take the serial tick away, in the mask and in the box.
    // Otherwise a channel would still be set for serial output although it is not logged.
    yaw->BoxAt(1, TMaskChannelGrid::LogBoxes)->click();
    EXPECT_EQ(info.LogMask, 0U);
    EXPECT_EQ(info.SerialMask, 0U);
    EXPECT_FALSE(yaw->BoxAt(1, TMaskChannelGrid::SerialBoxes)->isChecked());
}

TEST_F(SetupFormTest, ModuleTabsArePlacedByKindAndCaptioned)
{
    // Three slots cover three ways of placing a module: kind 4 goes to a channel grid on the ADC42
    // tab, a module known only from the log list goes to NotFound, and kind 30 gets a plain label
    // instead of a grid.
    TZAVO_Info& info = makeSession().Info();
    TCorvantisModule& adc = info.Module(1);
    adc.Kind = 4;
    adc.SerialNumber = 12;
    adc.Firmware = 1.5;
    adc.Scanned = true;
    adc.MakeChannels(8);
    TCorvantisModule& gone = info.Module(2);
    gone.LogListOnly = true;
    gone.SerialNumber = 77;
    gone.MakeChannels(2);
    TCorvantisModule& display = info.Module(3);
    display.Kind = 30;
    display.SerialNumber = 5;
    display.Firmware = 1.2;
    // Marks the module list as changed before the form is made. The form takes the flag back once
    // it has built its tabs, which is checked below.
    info.SetModulesChanged(true);
    TZAVOSetupBase_Form& f = makeForm();
    int opened = -1;
    // Packs both arguments into one number, so a single comparison checks slot and channel. The
    // initial -1 shows that the callback never ran.
    f.OpenModuleChannelSetup = [&](TZAVOSetupBase_Form&, int slot, int index) { opened = slot * 100 + index; };
    f.show();
    QTabWidget* adcTabs = f.KindPageControl(TModuleKindTab::ADC42);
    ASSERT_NE(adcTabs, nullptr);
    ASSERT_EQ(adcTabs->count(), 1);
    // The serial number is padded to six digits and the firmware to two digits on each side of the
    // point, so 12 and 1.5 become 000012 and 01.50. The module known only from the log list has no
    // firmware part in its caption.
    EXPECT_EQ(adcTabs->tabText(0), QStringLiteral("000012 - F/W 01.50"));
    EXPECT_EQ(f.KindPageControl(TModuleKindTab::NotFound)->tabText(0), QStringLiteral("000077"));
    QTabWidget* kinds = f.Channels_PageControl();
    // Kinds that have a module are visible, and a kind without one keeps its tab but hides it.
    // Tabs are therefore looked up with indexOf() and tested with isTabVisible(), not by counting
    // them.
    EXPECT_TRUE(kinds->isTabVisible(kinds->indexOf(f.KindTab(TModuleKindTab::ADC42))));
    EXPECT_FALSE(kinds->isTabVisible(kinds->indexOf(f.KindTab(TModuleKindTab::TCQ8))));
    EXPECT_FALSE(info.ModulesChanged);
    auto* displayLabel = qobject_cast<QLabel*>(f.ModuleTab(3));
    ASSERT_NE(displayLabel, nullptr);
    EXPECT_EQ(displayLabel->text(), QStringLiteral("000005\nRevision : 1.2"));
    ASSERT_NE(f.ModuleGrid(1), nullptr);
    f.ModuleGrid(1)->ButtonAt(3, TModuleChannelGrid::NameColumn)->click();
    // 102 is slot 1 and index 2: the button sits in grid row 3, and the callback gets the
    // channel's zero-based index.
    EXPECT_EQ(opened, 102);
}

// The grids of module tabs are built only when their tab first shows; a tick made in the model before that must
// still be there when the user opens the tab.
TEST_F(SetupFormTest, AModuleGridIsBuiltWhenItsTabFirstShowsWithTheModelAsItIsThen)
{
    TZAVO_Info& info = makeSession().Info();
    // Two modules of the same kind share one kind tab, so the second one lies behind the first and
    // has not been shown when the form opens.
    for (int slot : {1, 2}) {
        TCorvantisModule& adc = info.Module(slot);
        adc.Kind = 4;
        adc.SerialNumber = static_cast<std::uint32_t>(10 + slot);
        adc.Scanned = true;
        adc.MakeChannels(4);
    }
    info.SetModulesChanged(true);
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    QCoreApplication::processEvents();
    QWidget* second = f.ModuleTab(2);
    ASSERT_NE(second, nullptr);
    // Searches the tab's children directly instead of asking ModuleGrid(2), so the check sees only
    // what is already there.
    EXPECT_EQ(second->findChild<TModuleChannelGrid*>(), nullptr);
    // The model changes after the form was shown but before this tab's grid exists. Channel index
    // 2 has to turn up as a tick in row 3, while row 1 stays empty.
    info.Module(2).Channels[2].SetLogged(true);
    QTabWidget* kinds = f.Channels_PageControl();
    // Two levels have to be switched: the outer control to the module kind, then the inner one to
    // the module. With only one of them changed the tab would not necessarily come into view.
    kinds->setCurrentWidget(f.KindTab(TModuleKindTab::ADC42));
    f.KindPageControl(TModuleKindTab::ADC42)->setCurrentWidget(second);
    QCoreApplication::processEvents();
    auto* grid = second->findChild<TModuleChannelGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(grid->BoxAt(3, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_FALSE(grid->BoxAt(1, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_EQ(f.ModuleGrid(2), grid);
    ASSERT_NE(f.ModuleGrid(1), nullptr);
    EXPECT_EQ(f.ModuleGrid(1)->ChannelRows(), 4);
}

TEST_F(SetupFormTest, OnlyVehicleInterfaceModulesGetABitRateButtonNotTheThirdGenerationLoggersOwn)
{
    struct Case {
        quint8 model;
        std::uint32_t serial;
        bool button;
    };
    // The logger's serial is 000123: on the third generation a kind-11 module of that serial is its own interface.
    const Case cases[] = {{1, 123, false}, {1, 456, true}, {0, 123, true}};
    for (const Case& c : cases) {
        globals().ZAVOType.Model = c.model;
        globals().ZAVOType.SerialNumber = QStringLiteral("000123");
        TZAVO_Info& info = makeSession().Info();
        TCorvantisModule& vci = info.Module(1);
        vci.Kind = 11;
        vci.SerialNumber = c.serial;
        vci.Firmware = 1.1;
        vci.Scanned = true;
        vci.MakeChannels(4);
        info.SetModulesChanged(true);
        TZAVOSetupBase_Form& f = makeForm();
        int asked = 0;
        f.OpenVehicleBaudRate = [&](TZAVOSetupBase_Form&, int slot) { asked = slot; };
        f.show();
        TModuleChannelGrid* grid = f.ModuleGrid(1);
        ASSERT_NE(grid, nullptr) << int(c.model) << " " << c.serial;
        // The button would sit in the row after the last channel, here row 5 for four channels.
        // ButtonAt() gives null when there is none, so the same call serves both outcomes.
        QPushButton* button = grid->ButtonAt(grid->ChannelRows() + 1, TModuleChannelGrid::NameColumn);
        EXPECT_EQ(button != nullptr, c.button) << int(c.model) << " " << c.serial;
        if (button != nullptr) {
            EXPECT_EQ(button->text(), QStringLiteral("Vehicle Baud Rate"));
            button->click();
            EXPECT_EQ(asked, 1);
        }
        // Lets go of the form before the round ends. Its callback holds a reference to this
        // round's local counter, and the next round makes a new session.
        form.reset();
    }
}

TEST_F(SetupFormTest, TheCANFramesOtherItemRunsTheBitTimingCalculatorAndShowsItsRate)
{
    globals().ZAVOType.Model = 0;
    globals().ZAVOType.GPSRevision = '1';
    TZAVO_Info& info = makeSession().Info();
    info.SetupTabInfo.CAN.SetBitTiming(0, 0x41);
    info.SetupTabInfo.CAN.SetBitTiming(1, 0x32);
    TZAVOSetupBase_Form& f = makeForm();
    AddSetupFrames(f);
    auto* can = f.CANFrameSlot()->findChild<TConfigCAN_Frame*>();
    ASSERT_NE(can, nullptr);
    QString shownCaption;
    // Has to be queued before the item is triggered, because trigger() does not return while the
    // modal calculator is open. The timer fires inside the dialog's own event loop and closes it
    // from there.
    QTimer::singleShot(0, [&] {
        auto* calculator = qobject_cast<TCANBaudRateCalc*>(QApplication::activeModalWidget());
        // If some other window is modal, or none, the caption stays empty and the check after the
        // trigger reports it.
        if (calculator == nullptr)
            return;
        shownCaption = calculator->windowTitle();
        calculator->reject(); // leaves the registers as they were handed
    });
    can->BaudRateItem(4)->trigger();
    EXPECT_FALSE(shownCaption.isEmpty());
    EXPECT_EQ(info.SetupTabInfo.CAN.BitTiming, (std::array<std::uint8_t, 2>{0x41, 0x32}));
    // The expected rate is worked out from the same registers and from the GPS revision '1' set
    // above, so the caption has to use the stored values and not fixed ones.
    const QString shown = QStringLiteral("Other - ") + TCANBaudRateCalc::CurrentBitRateText('1', 0x41, 0x32) +
                          QStringLiteral(" KBit");
    EXPECT_EQ(can->BaudRateItem(4)->text(), shown);
    // Puts the plain caption back, so that the next check can only pass if opening the submenu
    // writes the rate anew.
    can->BaudRateItem(4)->setText(QStringLiteral("Other"));
    can->TBSubmenuItem1Click(); // opening the submenu shows the rate again
    EXPECT_EQ(can->BaudRateItem(4)->text(), shown);
}

TEST_F(SetupFormTest, TooManyModuleChannelsRefuseTheCloseAndWriteNothing)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVO_Info& info = session->Info();
    info.SetModuleChannelCapacity(16);
    info.SetModuleChannelCount(17);
    info.SetupTabInfo.GPS.SetVelocityFilter(1);
    // Copied after the model was edited and before the form exists, so the comparison covers
    // making and showing the form as well as the refused close.
    const SimImage before = settings.image();
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    dialogs.clearCalls(); // what reading and showing told

    // QWidget::close() returns false when the close event is ignored, which is how a refusal
    // reaches the caller.
    EXPECT_FALSE(f.close());

    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text,
              QStringLiteral("Number of CAN channels to log cannot exceed 16 channels\r\nIf you need to log more CAN channels "
                             "please disable Kalman Filter"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(endSetups, 0);
    EXPECT_TRUE(settings.diff(before, settings.image()).empty());
    // The same form is closed again after the refusal: 17 of 16 was turned away, 16 of 16 goes
    // through, and the hand-over happens exactly once.
    info.SetModuleChannelCount(16); // equal to the capacity is accepted
    EXPECT_TRUE(f.close());
    EXPECT_EQ(endSetups, 1);
}

TEST_F(SetupFormTest, LoadingOver100PercentWarnsAndTheCloseGoesOn)
{
    ASSERT_TRUE(readSession("third-generation"));
    TZAVO_Info& info = session->Info();
    info.SetLogMask(0xFFFFFFFFU); // 32 of a maximum of 13 + 16
    info.SetModuleChannelCapacity(16);
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    // Makes sure the condition for the warning is met: 32 of 29 is about 110 %. Without it a
    // missing message could not be told apart from a loading that was never too high.
    ASSERT_GT(f.ChannelLoading(), 100.0);
    EXPECT_TRUE(f.LoadingText().endsWith(QStringLiteral("Log Channel Usage")));
    dialogs.clearCalls(); // what reading and showing told

    EXPECT_TRUE(f.close());

    // At least one message, because others may follow while the close goes on. Only the first has
    // to be the loading warning.
    ASSERT_GE(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QStringLiteral("Processor loading exceeds 100% \r\n")));
    EXPECT_EQ(endSetups, 1);
    EXPECT_FALSE(comms.Busy);
}

TEST_F(SetupFormTest, AVisibleFileRoutinesWindowKeepsTheFormOpenWithoutWriting)
{
    ASSERT_TRUE(readSession("third-generation"));
    QWidget fileRoutines;
    fileRoutines.show();
    TSetupFormHooks hooks;
    // Returns the window in both halves below. What changes is its visibility: a visible window
    // stops the close before any frame is sent, a hidden one only after the masks are written.
    hooks.FileRoutinesWindow = [&fileRoutines]() -> QWidget* { return &fileRoutines; };
    TZAVOSetupBase_Form& f = makeForm(hooks);
    f.show();
    const int framesBefore = sim.Frames.size();

    EXPECT_FALSE(f.close());

    EXPECT_EQ(endSetups, 0);
    EXPECT_EQ(sim.Frames.size(), framesBefore);
    EXPECT_TRUE(f.isVisible());
    // Hidden but still there: the masks are written, yet the form stays until the window is gone.
    fileRoutines.hide();
    // More frames than before show that the write took place, although close() again returns false
    // and the hand-over does not happen.
    EXPECT_FALSE(f.close());
    EXPECT_GT(sim.Frames.size(), framesBefore);
    EXPECT_EQ(endSetups, 0);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SetupFormTest, AnOldFirmwareIsToldWhenTheFormShows)
{
    struct Case {
        int model;
        const char* version;
        const char* told; ///< nullptr: nothing told
    };
    // The pairs sit on either side of a limit: 4.2m is reported and 4.2n is not, 1.09 is reported
    // and 1.10 is not. The module name in the message depends on the model, since "ZAVO L 1.09" is
    // reported as ZAVO LO.
    const Case cases[] = {
        {0, "ZAVO KA 4.2m", "The firmware in module ZAVO KA - 012345 is out of date.\r\n"},
        {0, "ZAVO KA 4.2n", nullptr},
        {3, "VESK 2.0i", "The firmware in module ZAVO VESK - 012345 is out of date.\r\n"},
        {1, "ZAVO L 1.09", "The firmware in module ZAVO LO - 012345 is out of date.\r\n"},
        {1, "ZAVO L 1.10", nullptr},
    };
    TZAVOType& type = globals().ZAVOType;
    type.SetSerialNumber(QStringLiteral("012345"));
    for (const Case& c : cases) {
        type.SetModel(static_cast<quint8>(c.model));
        type.SetFirmwareVersion(QString::fromLatin1(c.version));
        // Cleared in every round before the form is made, so the count belongs to this version
        // alone.
        dialogs.clearCalls();
        makeForm().show();
        if (c.told == nullptr) {
            EXPECT_TRUE(dialogs.calls().isEmpty()) << c.version;
        } else {
            ASSERT_EQ(dialogs.calls().size(), 1) << c.version;
            EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QString::fromLatin1(c.told)))
                << dialogs.calls()[0].text.toStdString();
        }
    }
}

TEST_F(SetupFormTest, AnRWUnitShowsItsReceiversSerialAndHasNoClockOrHealthCheck)
{
    TZAVOType& type = globals().ZAVOType;
    type.SetModel(0);
    type.SetGPSRevision('$');
    // Pairs a request with the receiver's answer. Of its comma-separated fields the third and the
    // fifth are shown, so 8812 and B2 become "8812,B2", without the line end.
    sim.PassThroughAnswers.append({QByteArray("$JI"), QByteArray("$>JI,0,8812,X,B2\r\n")});
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    // The label that holds the internal battery voltage for other units carries the receiver's
    // serial number here.
    EXPECT_EQ(f.InfoLabel("IntBatt_Label")->text(), QStringLiteral("Serial number : 8812,B2"));
    EXPECT_TRUE(f.InfoLabel("ZAVOPowerSupply_Label")->isHidden());
    EXPECT_FALSE(f.Synchronise_Item()->isVisible());
    EXPECT_FALSE(f.Health_Item()->isVisible());
    EXPECT_TRUE(dialogs.calls().isEmpty()); // no firmware-age check for these units
}

TEST_F(SetupFormTest, PicturesOfEachPage)
{
    // Pictures are made only on request: without the environment variable the run is skipped, not
    // failed.
    const QString pictures = QString::fromLocal8Bit(qgetenv("ZAVO_SCREENSHOT_DIR"));
    if (pictures.isEmpty())
        GTEST_SKIP() << "no ZAVO_SCREENSHOT_DIR";
    ASSERT_TRUE(readSession("third-generation"));
    TZAVOSetupBase_Form& f = makeForm();
    f.resize(760, 620);
    f.show();
    QCoreApplication::processEvents();
    for (const Page page : {Page::Channels, Page::Logging, Page::CAN, Page::GPS, Page::Info}) {
        f.ShowPage(page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(pictures + QStringLiteral("/setup-page-%1.png").arg(int(page))));
    }
    const int kinds = f.Channels_PageControl()->count();
    // Starts at 1, so tab 0 gets no module picture of its own. Hidden kinds are passed over, and
    // the number in the file name is the tab index, which may therefore have gaps.
    for (int i = 1; i < kinds; ++i)
        if (f.Channels_PageControl()->isTabVisible(i)) {
            // The loop over the pages ended on Info, so the Channels page has to come back before
            // a module tab can be seen.
            f.ShowPage(Page::Channels);
            f.Channels_PageControl()->setCurrentIndex(i);
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.grab().save(pictures + QStringLiteral("/setup-modules-%1.png").arg(i)));
        }
}

TEST_F(SetupFormTest, ALoadedConfigurationIsShownAgainWithoutCountingChannelsTwice)
{
    TZAVO_Info& info = makeSession().Info();
    globals().ZAVOType.SetModel(1);
    // The form starts with two standard channels and no yaw-sensor bit, so the refresh has to drop
    // ticks, set others and show a grid that was not needed at first.
    info.SetLogMask(0x3U);
    TZAVOSetupBase_Form& f = makeForm();
    f.show();
    dialogs.clearCalls();
    // The configuration brings other channels and a yaw-sensor bit.
    info.SetLogMask((1U << 4) | (1U << 18) | (1U << 19));
    RefreshSetupForm(f, globals());
    // Refreshes a second time on purpose. Bits 4, 18 and 19 make 3 channels, and a count carried
    // over from an earlier pass would come out higher.
    RefreshSetupForm(f, globals());
    EXPECT_EQ(info.ChannelCount, 3);
    EXPECT_TRUE(f.Standard_Grid()->BoxAt(5, TMaskChannelGrid::LogBoxes)->isChecked());
    EXPECT_FALSE(f.Standard_Grid()->BoxAt(1, TMaskChannelGrid::LogBoxes)->isChecked());
    ASSERT_NE(f.YawSensorGrid(), nullptr);
    EXPECT_TRUE(f.YawSensorGrid()->BoxAt(2, TMaskChannelGrid::LogBoxes)->isChecked());
    // One message for each of the two refreshes on model 1. Model 3 gets none, as the last part
    // checks.
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QStringLiteral("In order to correctly load output configure")));

    globals().ZAVOType.SetModel(3);
    dialogs.clearCalls();
    RefreshSetupForm(f, globals());
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

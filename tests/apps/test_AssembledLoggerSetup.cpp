// Reading the logger's set-up in ZavoTools as assembled: the "ZAVO Set-up" item, the Summary item in real
// time and the live reader's own request for the CAN channel names, each against a simulated logger that
// streams until it is told to be quiet.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/SimulatedLoggingMemory.h"

#include "config/uConfig.h"
#include "config/uConfigDialog.h"
#include "core/uRegistryRoutines.h"
#include "core/uZAVOSummary.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_ExportService.h"
#include "link/uCOMPort.h"
#include "setupforms/TConfigCAN_Frame.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "loggersetup/uLoggerSetupService.h"
#include "platform/IconStyle.h"
#include "platform/ProgramFolders.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>

namespace
{
class LoggerSetupProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        sim.startStream(StreamHz);
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};
} // namespace

TEST_F(LoggerSetupProgram, TheSetUpItemOpensTheSetUpWindowAndClosingItGivesTheStreamBack)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    QAction* item = main->Item(QStringLiteral("ZAVOSetup_Item"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    const SimImage before = settings.image();

    item->trigger();

    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(GlobalVariables->ZAVOType.Model, 1);
    EXPECT_TRUE(link().Comms().Busy);
    EXPECT_TRUE(form->InfoLabel("ZAVOSerial_Label")->text().contains(QStringLiteral("012345")));

    form->close();

    const QString texts = boxes().join(QLatin1Char('|'));
    EXPECT_FALSE(texts.contains(QStringLiteral("could not be written"))) << texts.toStdString();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    // Nothing edited: no byte of the logger changed, the link is free and the stream flows again.
    for (const SimChange& change : settings.diff(before, settings.image()))
        EXPECT_TRUE(change.Address >= 241 && change.Address <= 244) << change.Address;
    EXPECT_FALSE(link().Comms().Busy);
    EXPECT_TRUE(sim.serialOutputOn());
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));

    QFile transcript(ProgramFolders().path(ProgramFolders::Folder::SetupLogFiles) + QStringLiteral("/Setup.log"));
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString lines = QString::fromUtf8(transcript.readAll());
    EXPECT_TRUE(lines.contains(QStringLiteral("Requesting Firmware Revision")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Sending Noise Command")));
}

// The read's bar and its Abort are on the main strip while the read runs, and leave it with the read: the
// user edits in the set-up window with neither, and an Abort pressed while the window filled does not stay
// behind to fail the window's exchanges.
TEST_F(LoggerSetupProgram, TheReadsProgressAndAbortLeaveTheMainStripOnceTheSetUpWindowIsOpen)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    QWidget* strip = main->ProgressToolbar();
    auto* abort = strip->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    bool shownWhileReading = false;
    const QMetaObject::Connection watch = QObject::connect(&Progress(), &TProgress::changed, [&] {
        shownWhileReading =
            shownWhileReading || (strip->isVisible() && abort->isVisible() && abort->isEnabled());
    });
    // The user presses Abort while the window fills, as its receiver is asked for its board.
    const auto previous = sim.FrameHook;
    bool pressed = false;
    sim.FrameHook = [&, previous](const QByteArray& frame) {
        if (!pressed && frame.contains("/par/rcv/ver/board") && abort->isVisible()) {
            pressed = true;
            QTest::mouseClick(abort, Qt::LeftButton);
        }
        return previous && previous(frame);
    };

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();

    QObject::disconnect(watch);
    sim.FrameHook = previous;
    EXPECT_TRUE(pressed);
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shownWhileReading);
    ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); }));
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(abort->isVisible());
    EXPECT_FALSE(Progress().IsVisible());
    EXPECT_FALSE(Progress().AbortRequested());
    EXPECT_TRUE(link().Comms().Busy);

    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(boxes().join(QLatin1Char('|')).contains(QStringLiteral("could not")))
        << boxes().join('|').toStdString();
}

namespace
{
// Answers the write-back's failure question with Cancel (back to the set-up window), every other box as
// the scripted service does.
class CancelTheFailedWriteBack : public ScriptedDialogs
{
public:
    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override
    {
        if (!text.contains(QStringLiteral("could not be written")))
            return ScriptedDialogs::message(parent, kind, title, text, buttons);
        ++questions;
        offeredAbort = buttons.testFlag(QMessageBox::Abort);
        return QMessageBox::Cancel;
    }
    int questions = 0;
    bool offeredAbort = false;
};
} // namespace

TEST_F(LoggerSetupProgram, AFailedWriteBackShowsTheSetUpWindowAgainWithItsEdits)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QCheckBox* height = form->Standard_Grid()->BoxAt(7, TMaskChannelGrid::LogBoxes);
    const bool wasTicked = height->isChecked();
    height->click();
    // The logger stops listening to the write-back's first settings write.
    bool deaf = true;
    const auto previous = sim.FrameHook;
    sim.FrameHook = [&deaf, previous](const QByteArray& frame) {
        const bool write241 = frame.size() > 5 && quint8(frame[0]) == 0x03 && quint8(frame[2]) == 0 &&
                              quint8(frame[3]) == 0 && quint8(frame[4]) == 241;
        if (deaf && write241)
            return true;
        return previous && previous(frame);
    };
    CancelTheFailedWriteBack answers;

    form->close();

    EXPECT_EQ(answers.questions, 1);
    EXPECT_TRUE(answers.offeredAbort);
    ASSERT_EQ(LoggerSetupForm(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(height->isChecked(), !wasTicked);
    EXPECT_TRUE(link().Comms().Busy);

    deaf = false;
    form->close();
    EXPECT_EQ(answers.questions, 1);
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_FALSE(link().Comms().Busy);
    sim.FrameHook = previous;
}

namespace
{
// How dark a picture is against its background (its top left pixel): the sum of what each pixel lacks of
// the background's lightness.
double ink(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const double background = image.pixelColor(0, 0).lightnessF();
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += std::max(0.0, background - image.pixelColor(x, y).lightnessF());
    return sum;
}

// With the button captions off (the default) or on, under the program's style.
class SetUpBesideTheStrip : public LoggerSetupProgram, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        m_style = QApplication::style()->name();
        QApplication::setStyle(new IconStyle);
        LoggerSetupProgram::SetUp();
    }
    void TearDown() override
    {
        LoggerSetupProgram::TearDown();
        QApplication::setStyle(m_style);
    }

    /// The strip's items as the user reaches them: the module buttons, the small toolbar and the Tools menu.
    QList<QAction*> stripItems() const
    {
        QList<QAction*> items;
        for (const char* bar : {"TBToolbar2", "TBToolbar4"})
            items += main->findChild<QToolBar*>(QLatin1String(bar))->actions();
        items += main->Item(QStringLiteral("Tools_Item"))->menu()->actions();
        QList<QAction*> shown;
        for (QAction* item : items)
            if (!item->isSeparator() && item->isVisible() && !shown.contains(item))
                shown << item;
        return shown;
    }

private:
    QString m_style;
};
} // namespace

// While "ZAVO Set-up" holds the logger every strip button that cannot act is disabled and looks it; what can
// act stays: the configuration, through which the logger's settings are saved to a file, with the Tools
// button that holds it when the captions are off, Help and the caption switch. Closing the set-up gives
// every item its state back.
TEST_P(SetUpBesideTheStrip, OnlyWhatCanActStaysEnabledAndTheLoggersSettingsCanBeSaved)
{
    const bool captions = GetParam();
    TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"), captions,
                                  RegistryWrite, true);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    QMenu* tools = main->Item(QStringLiteral("Tools_Item"))->menu();
    QAction* config = main->Item(QStringLiteral("Config_Item"));
    ASSERT_EQ(tools->actions().contains(config), !captions);
    QToolBar* strip = main->findChild<QToolBar*>(QStringLiteral("TBToolbar2"));
    QWidget* newWindow = strip->widgetForAction(main->Item(QStringLiteral("NewWindow_Item")));
    ASSERT_NE(newWindow, nullptr);
    ASSERT_TRUE(newWindow->isEnabled());
    const double drawnEnabled = ink(newWindow->grab().toImage());
    // The report generator the set-up hides takes its items off the strip meanwhile: a test picked there
    // would show it over the set-up.
    main->Item(QStringLiteral("ppRepGen_Item"))->trigger();
    ASSERT_TRUE(waitFor([this] { return subsystems.ReportGenerator->Exists(); }));
    TRepGen* repGen = subsystems.ReportGenerator->RepGen();
    ASSERT_NE(repGen, nullptr);
    const auto repGenOnStrip = [&] {
        for (QAction* item : main->NavigatorToolbar()->actions())
            if (repGen->NavigatorMenu().actions().contains(item)) return true;
        return false;
    };
    ASSERT_TRUE(waitFor(repGenOnStrip));
    std::map<QAction*, bool> before;
    for (QAction* item : stripItems())
        before[item] = item->isEnabled();

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    // Opening the menus as the user does refreshes their items; the set-up's lock holds.
    emit tools->aboutToShow();
    const QStringList kept{QStringLiteral("Tools_Item"), QStringLiteral("Config_Item"),
                           QStringLiteral("Help_Item"), QStringLiteral("LargeButtons_Item")};
    for (QAction* item : stripItems()) {
        const bool acts = kept.contains(item->objectName());
        EXPECT_EQ(item->isEnabled(), acts)
            << item->objectName().toStdString() << " " << item->text().toStdString();
        for (QToolBar* bar : main->findChildren<QToolBar*>()) {
            if (QWidget* button = bar->widgetForAction(item); button != nullptr && bar->isVisible()) {
                EXPECT_EQ(button->isEnabled(), acts) << item->objectName().toStdString();
            }
        }
    }
    EXPECT_LT(ink(newWindow->grab().toImage()), drawnEnabled / 2) << "a button that cannot act looks it";
    EXPECT_FALSE(repGen->isVisible());
    EXPECT_FALSE(repGenOnStrip());

    // Config > Save offers the logger's section and writes it.
    for (const char* name : {"SaveConfig_Item", "LoadConfig_Item"})
        EXPECT_TRUE(main->Item(QLatin1String(name))->isEnabled()) << name;
    main->Item(QStringLiteral("SaveConfig_Item"))->trigger();
    TConfigDialog* dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Box(ConfigFile::Section::LoggerOptions)->isEnabled());
    dialog->Box(ConfigFile::Section::LoggerOptions)->click();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logger.cvf"));
    dialogs.pushPath(path);
    dialog->SaveItem()->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\r\n[ZAVO Options]\r\n"));

    form->close();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    ASSERT_TRUE(waitFor([this] { return !link().Comms().Busy; }));
    for (QAction* item : stripItems())
        EXPECT_EQ(item->isEnabled(), before[item]) << item->objectName().toStdString();
    EXPECT_TRUE(newWindow->isEnabled());
    EXPECT_TRUE(waitFor([&] { return repGen->isVisible() && repGenOnStrip(); }));
}

INSTANTIATE_TEST_SUITE_P(Captions, SetUpBesideTheStrip, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CaptionsOn" : "CaptionsOff");
                         });

TEST_F(LoggerSetupProgram, TheSummaryItemInRealTimeShowsTheLoggersSettings)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    QAction* item = main->Item(QStringLiteral("Summary_Item"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());

    item->trigger();

    ASSERT_NE(ZAVOSummaryForm(), nullptr);
    EXPECT_TRUE(ZAVOSummaryForm()->isVisible());
    ASSERT_FALSE(ZAVOSummaryForm()->Sections().empty());
    QStringList shown;
    for (const TSummarySection& section : ZAVOSummaryForm()->Sections())
        shown << section.Items;
    EXPECT_TRUE(shown.join(QLatin1Char('\n')).contains(QStringLiteral("012345"))) << shown.join('\n').toStdString();
    EXPECT_FALSE(link().Comms().Busy);
    EXPECT_TRUE(waitFor([&] { return state() == QStringLiteral("Serial data OK"); }));
    ZAVOSummaryForm()->close();
}

// The summary and the set-up form show the same serial output rate for the same logger: a third-generation
// logger on firmware before revision 31 stores 50 Hz as code 2, and its form has no "5 Hz".
TEST_F(LoggerSetupProgram, TheSummaryAndTheSetUpFormShowTheSameSerialOutputRate)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("Summary_Item"))->trigger();
    ASSERT_NE(ZAVOSummaryForm(), nullptr);
    QString summarised;
    for (const TSummarySection& section : ZAVOSummaryForm()->Sections())
        for (const QString& item : section.Items)
            if (item.startsWith(QStringLiteral("Serial Output")))
                summarised = item.mid(QStringLiteral("Serial Output").size()).trimmed();
    ZAVOSummaryForm()->close();
    EXPECT_EQ(summarised, QStringLiteral("50 Hz"));
    ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy && state() == QStringLiteral("Serial data OK"); }));

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    ASSERT_NE(form->Frames().ZVLLogging, nullptr);
    QStringList items;
    for (const QAbstractButton* button : form->Frames().ZVLLogging->SerialOP_Buttons()->buttons())
        items << button->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("20 Hz"), QStringLiteral("50 Hz"), QStringLiteral("100 Hz")}));
    const QAbstractButton* checked = form->Frames().ZVLLogging->SerialOP_Buttons()->checkedButton();
    ASSERT_NE(checked, nullptr);
    EXPECT_EQ(checked->text(), summarised);
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

TEST_F(LoggerSetupProgram, TheLiveReaderAsksForTheChannelNamesOnceAndTheStreamGoesOn)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    link().Comms().ChannelNamesRead = false;
    link().Comms().PacketsDecoded = 0;
    link().Comms().AvailableChannels.clear();

    ASSERT_TRUE(waitFor([&] { return !link().Comms().AvailableChannels.isEmpty(); }));
    EXPECT_TRUE(link().Comms().ChannelNamesRead);
    EXPECT_TRUE(waitFor([&] { return !link().Comms().Busy && state() == QStringLiteral("Serial data OK"); }));
    // The window's title says no more that no data comes once it comes again.
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 3; }));
    EXPECT_FALSE(main->windowTitle().contains(QStringLiteral("No serial data"))) << main->windowTitle().toStdString();
    EXPECT_EQ(settings.Scans, 1);
    EXPECT_TRUE(dialogs.calls().isEmpty()) << boxes().join(QLatin1Char('|')).toStdString();
}

// A logger that will not unlock cannot name its channels: the run fails once, is told once, and is not
// repeated every ten packets while the stream goes on.
TEST_F(LoggerSetupProgram, AFailedNamesRunIsNotRepeatedWhileTheStreamGoesOn)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    sim.KeyPolynomial = sim.KeyPolynomial ^ 0x5A5A;
    link().Comms().ChannelNamesRead = false;
    link().Comms().PacketsDecoded = 0;
    link().Comms().AvailableChannels.clear();

    ASSERT_TRUE(waitFor([&] { return !dialogs.calls().isEmpty(); }));
    EXPECT_TRUE(waitFor([&] { return !link().Comms().Busy && state() == QStringLiteral("Serial data OK"); }));
    EXPECT_TRUE(link().Comms().ChannelNamesRead);
    const qsizetype told = dialogs.calls().size();
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 25; }));
    EXPECT_EQ(dialogs.calls().size(), told) << boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(link().Comms().AvailableChannels.isEmpty());
}

TEST_F(LoggerSetupProgram, TheSetUpWindowOfASecondGenerationLoggerDownloadsItsMemoryIntoTheSavePanel)
{
    ASSERT_TRUE(settings.load(QStringLiteral("second-generation")));
    SimulatedLoggingMemory memory{sim};
    QList<SimulatedLoggingMemory::Record> records(12);
    for (int n = 0; n < records.size(); ++n)
        records[n].Time = 3600000u + std::uint32_t(n) * 5u;
    memory.setRecords(records, 0x3, 0);
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr) << boxes().join(QLatin1Char('|')).toStdString();
    auto* logging = form->LoggerMemorySlot()->findChild<TLogging_Frame*>();
    ASSERT_NE(logging, nullptr);
    ASSERT_NE(form->CANFrameSlot()->findChild<TConfigCAN_Frame*>(), nullptr);
    // The logger's masks as read decide the record; this profile logs bits 0 and 1 only for the test.
    TZAVO_Info& info = subsystems.LoggerSetup->Session()->Info();
    info.LogMaskRead = 0x3;
    info.LogMask = 0x3;
    info.CANLogMaskRead = 0;
    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    logging->Download_Item()->trigger();
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 12);
    EXPECT_NEAR(GlobalVariables->StandardChannel.UTCTime.GetValue(1, 11), 100000.55, 1e-6);
    ASSERT_TRUE(waitFor([this] { return subsystems.DataExport->SavePanel() != nullptr; }))
        << boxes().join(QLatin1Char('|')).toStdString();
    // The save panel is open: the set-up stays until it is done with.
    form->close();
    EXPECT_NE(LoggerSetupForm(), nullptr);
    subsystems.DataExport->SavePanel()->close();
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

// Closing with more module channels ticked than the logger can log is refused with the limit and its unit.
TEST_F(LoggerSetupProgram, TooManyModuleChannelsAreRefusedWithTheLimitInChannels)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    TZAVO_Info& info = form->Context().Session.Info();
    info.SetModuleChannelCapacity(16);
    info.SetModuleChannelCount(17);
    info.SetupTabInfo.GPS.SetVelocityFilter(0);
    info.SetupTabInfo.GPS.SetPositionFilter(0);
    dialogs.clearCalls();

    form->close();

    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("Number of CAN channels to log cannot exceed 16 channels"));
    EXPECT_TRUE(form->isVisible());
    info.SetModuleChannelCount(0);
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

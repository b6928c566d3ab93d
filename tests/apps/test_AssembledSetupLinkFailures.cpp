// The logger's set-up in ZavoTools as assembled when the link or the logger lets it down: a link cut while
// the settings are read or written, a logger that restarts, Abort in the middle of the write-back, a write
// the logger does not take. Nothing unread is ever written back, every window can still be closed, and the
// user is told in plain words what the logger holds. PC logging that a run stopped goes on afterwards.
#include "AssembledProgram.h"
#include "SetupFrames.h"

#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uZAVOSummary.h"
#include "link/uDiskLogging.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/uOPConfig.h"
#include "setupforms/uSetupWindow.h"
#include "loggersetup/uLoggerSetupService.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace
{
// Answers the write-back's failure question (Retry, Cancel back to the form, Abort) through a test's
// function; every other box as the scripted service does.
class WriteBackQuestions : public ScriptedDialogs
{
public:
    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override
    {
        const QMessageBox::StandardButton answer = ScriptedDialogs::message(parent, kind, title, text, buttons);
        if (!buttons.testFlag(QMessageBox::Retry) || !Answer)
            return answer;
        Questions << text;
        return Answer(text);
    }
    std::function<QMessageBox::StandardButton(const QString& text)> Answer;
    QStringList Questions;
};

class SetupLinkFailures : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        // The test's own hook sees each frame before the logger's settings part; true: the logger ignores it.
        const auto settingsPart = sim.FrameHook;
        sim.FrameHook = [this, settingsPart](const QByteArray& frame) {
            return (intercept && intercept(frame)) || (settingsPart && settingsPart(frame));
        };
        sim.startStream(StreamHz);
    }
    void TearDown() override
    {
        intercept = {};
        AssembledProgram::TearDown();
    }
    /// The boxes shown while \a service answered them, joined by '|'.
    static QString boxesOf(const ScriptedDialogs& service)
    {
        QStringList texts;
        for (const auto& call : service.calls())
            texts << call.text;
        return texts.join(QLatin1Char('|'));
    }
    QString boxes() const { return boxesOf(dialogs); }
    /// The set-up form read from the streaming logger, its "Close Set-Up" usable; null when none opened, or
    /// when its read did not end (a failure told here).
    TZAVOSetupBase_Form* openSetUp()
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        if (form != nullptr && !waitFor([form] { return form->Close_Btn()->isEnabled(); })) {
            ADD_FAILURE() << "the set-up read did not end: " << boxes().toStdString();
            return nullptr;
        }
        return form;
    }

    /// The log mask in the logger's memory (least significant byte first).
    std::uint32_t loggedMask() const
    {
        std::uint32_t mask = 0;
        for (int i = 3; i >= 0; --i)
            mask = (mask << 8) | sim.memory(66 + std::uint32_t(i));
        return mask;
    }

    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    std::function<bool(const QByteArray& frame)> intercept;
};
} // namespace

namespace
{
/// The conversations with the logger that stop PC logging while they hold the link.
enum class StoppingRun { Summary, SetUp, ChannelNames };

struct PCLogCase {
    const char* Name;
    StoppingRun Run;
};

const PCLogCase PCLogCases[] = {
    {"Summary", StoppingRun::Summary},
    {"SetUp", StoppingRun::SetUp},
    {"ChannelNames", StoppingRun::ChannelNames},
};

// PC logging armed in the Disk Logging window when a run takes the logger: the run stops it, and once the
// run is over the stream is logged again into a new file, unless the user stopped logging meanwhile.
class PCLogAfterRun : public SetupLinkFailures, public ::testing::WithParamInterface<PCLogCase>
{
protected:
    /// Starts on the streaming logger with the Disk Logging window armed; false when it does not arm.
    bool armed()
    {
        if (!startOnStreamingLogger(sim.devicePath()))
            return false;
        link().ShowDiskLogging();
        if (window() == nullptr)
            return false;
        window()->findChild<QPushButton*>(QStringLiteral("Start_Btn"))->click();
        return waitFor([this] { return link().Comms().PCLogging; });
    }
    TDiskLogging* window() { return link().DiskLogging(); }
    void moving(bool on) { SimulatedDrives::SetSpeedKnots(sim, on ? 20.0 : 0.0); }
    /// Runs the case's conversation through the program to its end; \a meanwhile is called while it holds
    /// the logger. After a set-up the channel names are asked again, and that run is waited for too.
    void runToItsEnd(std::function<void()> meanwhile)
    {
        m_held = false;
        m_meanwhile = std::move(meanwhile);
        intercept = [this](const QByteArray&) {
            if (!m_held && link().Comms().Busy) {
                m_held = true;
                if (m_meanwhile)
                    m_meanwhile();
            }
            return false;
        };
        switch (GetParam().Run) {
        case StoppingRun::Summary:
            main->Item(QStringLiteral("Summary_Item"))->trigger();
            ASSERT_NE(ZAVOSummaryForm(), nullptr) << boxes().toStdString();
            ZAVOSummaryForm()->close();
            break;
        case StoppingRun::SetUp: {
            TZAVOSetupBase_Form* form = openSetUp();
            ASSERT_NE(form, nullptr) << boxes().toStdString();
            form->close();
            ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
            break;
        }
        case StoppingRun::ChannelNames:
            link().Comms().ChannelNamesRead = false;
            link().Comms().PacketsDecoded = 0;
            break;
        }
        ASSERT_TRUE(waitFor([this] { return m_held; }));
        // A run counts the packets from 0 and a names run comes at the tenth: past it, no run is due.
        ASSERT_TRUE(waitFor([this] {
            const TComms& comms = link().Comms();
            return comms.ChannelNamesRead && !comms.Busy && comms.PacketsDecoded > 10;
        }));
    }
    void TearDown() override
    {
        intercept = {};
        SetupLinkFailures::TearDown();
    }

private:
    bool m_held = false;
    std::function<void()> m_meanwhile;
};
} // namespace

TEST_P(PCLogAfterRun, GoesOnInANewFileOnceTheLoggerMoves)
{
    ASSERT_TRUE(armed());
    // Long enough a drive for its file to keep its number.
    moving(true);
    ASSERT_TRUE(waitFor([this] { return link().Comms().PCLogFileOpen && link().Comms().PCLogFileKept; }));
    const QString before = link().Comms().PCLogFileName;
    moving(false);

    runToItsEnd({});

    // Armed again; the logger stands still, so no file yet.
    ASSERT_TRUE(waitFor([this] { return link().Comms().PCLogging; }));
    EXPECT_FALSE(link().Comms().Busy);
    EXPECT_FALSE(link().Comms().PCLogFileOpen);
    EXPECT_EQ(window()->StatusText(), QStringLiteral("Waiting for movement"));
    moving(true);
    ASSERT_TRUE(waitFor([this] { return link().Comms().PCLogFileOpen; }));
    EXPECT_NE(link().Comms().PCLogFileName, before);
    EXPECT_TRUE(QFileInfo::exists(link().Comms().PCLogFileName));
    EXPECT_TRUE(QFileInfo::exists(before));
    EXPECT_EQ(window()->StatusText(), QStringLiteral("Logging"));
}

TEST_P(PCLogAfterRun, StoppedWithStopBeforeTheRunEndsStaysStopped)
{
    ASSERT_TRUE(armed());

    // Stop F3 reaches the Disk Logging window while the run hides it.
    runToItsEnd([this] { EXPECT_TRUE(main->FunctionKey(Qt::Key_F3, 1)); });

    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 25; }));
    moving(true);
    const int moved = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= moved + 10; }));
    EXPECT_FALSE(link().Comms().PCLogging);
    EXPECT_FALSE(link().Comms().PCLogFileOpen);
    EXPECT_EQ(window()->StatusText(), QStringLiteral("Stopped"));
}

// The user aborts the run and reads the box that tells him so while the logger, given back, streams again (the
// stream asks for the channel names meanwhile): logging goes on as after a run that ended.
TEST_P(PCLogAfterRun, AbortedGoesOnOnceTheLoggerMovesWhileTheUserReadsTheBox)
{
    ASSERT_TRUE(armed());
    const QString before = link().Comms().PCLogFileName;
    // The box stays up until the stream has come back and decoded past the packet that asks for the names.
    struct BoxReadWhileStreaming : ScriptedDialogs {
        QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) override
        {
            if (text.contains(QStringLiteral("aborted")) && Comms != nullptr)
                Read = waitFor([this] { return !Comms->Busy && Comms->PacketsDecoded > 10; });
            return ScriptedDialogs::message(parent, kind, title, text, buttons);
        }
        const TComms* Comms = nullptr;
        bool Read = false;
    } reading;
    reading.Comms = &link().Comms();
    // Once: the frames that give the logger back after it must go through.
    bool pressed = false;
    intercept = [&pressed](const QByteArray&) {
        if (!std::exchange(pressed, true))
            Progress().RequestAbort();
        return false;
    };
    switch (GetParam().Run) {
    case StoppingRun::Summary:
        main->Item(QStringLiteral("Summary_Item"))->trigger();
        break;
    case StoppingRun::SetUp:
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        break;
    case StoppingRun::ChannelNames:
        link().Comms().ChannelNamesRead = false;
        link().Comms().PacketsDecoded = 0;
        break;
    }
    ASSERT_TRUE(waitFor([&] { return reading.calls().size() == 1 && !link().Comms().Busy; }));
    intercept = {};
    EXPECT_TRUE(reading.Read);
    EXPECT_TRUE(reading.calls()[0].text.contains(QStringLiteral("aborted"))) << reading.calls()[0].text.toStdString();

    ASSERT_TRUE(waitFor([this] { return link().Comms().PCLogging && !link().Comms().Busy; }));
    EXPECT_EQ(window()->StatusText(), QStringLiteral("Waiting for movement"));
    moving(true);
    ASSERT_TRUE(waitFor([this] { return link().Comms().PCLogFileOpen; }));
    EXPECT_NE(link().Comms().PCLogFileName, before);
}

INSTANTIATE_TEST_SUITE_P(EveryRun, PCLogAfterRun, ::testing::ValuesIn(PCLogCases),
                         [](const ::testing::TestParamInfo<PCLogCase>& info) {
                             return std::string(info.param.Name);
                         });

namespace
{
/// Where the logger falls silent, as a user pulling its cable would make it: at the first frame that
/// matches. One cut per step that reads settings (the steps before them end the run when they fail), and
/// one in the write-back.
struct LinkCut {
    const char* Name;
    std::function<bool(const QByteArray& frame)> At;
    bool FormOpens; ///< the cut comes after the form opened: it is closed then
};

const LinkCut LinkCuts[] = {
    {"channel masks", [](const QByteArray& f) { return isSetupReadAt(f, 66); }, false},
    {"transmit identifiers", [](const QByteArray& f) { return isSetupReadAt(f, 89); }, false},
    {"module scan", [](const QByteArray& f) { return isSetupCommand(f, 0x0A); }, false},
    {"module list", [](const QByteArray& f) { return isSetupReadAt(f, 256); }, false},
    {"module channels", [](const QByteArray& f) { return isSetupCommand(f, 0x20) || isSetupCommand(f, 0x21); },
     false},
    {"can log list", [](const QByteArray& f) { return isSetupReadAt(f, 1536); }, false},
    // The stop delay is written at every close, edited or not.
    {"write-back", [](const QByteArray& f) { return isSetupWriteAt(f, 176); }, true},
};

class SetupLinkCut : public SetupLinkFailures, public ::testing::WithParamInterface<LinkCut>
{
};
} // namespace

TEST_P(SetupLinkCut, OpensNoFormOnUnreadValuesAndLeavesEveryWindowClosable)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    link().Layer().SetReplyTimeout(400); // the silent logger's waits, shorter than a real link's
    bool cut = false;
    intercept = [this, &cut](const QByteArray& frame) {
        if (cut || !GetParam().At(frame))
            return false;
        cut = true;
        sim.setSilent(true);
        return true;
    };

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();

    TZAVOSetupBase_Form* form = LoggerSetupForm();
    ASSERT_EQ(form != nullptr, GetParam().FormOpens) << boxes().toStdString();
    if (form != nullptr) {
        // The write-back starts when the form is closed. Abort, the first answer of its question, gives the
        // logger back without the edits.
        ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); })) << boxes().toStdString();
        form->close();
        ASSERT_TRUE(cut);
        EXPECT_TRUE(boxes().contains(QStringLiteral("could not be written"))) << boxes().toStdString();
        EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    } else {
        ASSERT_TRUE(cut);
        EXPECT_TRUE(boxes().contains(QStringLiteral("could not all be read"))) << boxes().toStdString();
    }
    EXPECT_FALSE(link().Comms().Busy);
    EXPECT_TRUE(main->MayClose());
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, SetupLinkCut, ::testing::ValuesIn(LinkCuts),
                         [](const ::testing::TestParamInfo<LinkCut>& info) {
                             QString name = QString::fromLatin1(info.param.Name);
                             name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
                             return name.toStdString();
                         });

// The logger stops answering in the middle of the write-back and restarts while the user is asked: Retry
// quiets its stream and drops what came first, so the edits reach it.
TEST_F(SetupLinkFailures, RetryAfterTheLoggerRestartedWritesTheEdits)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    const TZAVO_Info& info = subsystems.LoggerSetup->Session()->Info();
    const std::uint32_t maskBefore = info.LogMask;
    form->Standard_Grid()->BoxAt(7, TMaskChannelGrid::LogBoxes)->click();
    const std::uint32_t toggled = info.LogMask ^ maskBefore;
    ASSERT_NE(toggled, 0u);
    const std::uint32_t wanted = loggedMask() ^ toggled;
    bool deaf = true;
    intercept = [&deaf](const QByteArray& frame) { return deaf && isSetupWriteAt(frame, 241); };
    WriteBackQuestions answers;
    answers.Answer = [&](const QString&) {
        // Power-cycled: it streams again and its memory is locked, as after any start.
        deaf = false;
        sim.Locked = true;
        sim.setSerialOutputOn(true);
        return answers.Questions.size() == 1 ? QMessageBox::Retry : QMessageBox::Abort;
    };

    form->close();

    EXPECT_EQ(answers.Questions.size(), 1) << answers.Questions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_EQ(loggedMask(), wanted);
    EXPECT_FALSE(boxesOf(answers).contains(QStringLiteral("Checksum"))) << boxesOf(answers).toStdString();
    EXPECT_FALSE(link().Comms().Busy);
}

// Abort while the settings are being written: the logger holds the parts written before it and not the
// others, and the user is told which.
TEST_F(SetupLinkFailures, AbortDuringTheWriteBackTellsWhichPartsTheLoggerHolds)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    intercept = [](const QByteArray& frame) {
        if (isSetupWriteAt(frame, 176)) // the stop delay; the user aborts meanwhile
            Progress().RequestAbort();
        return false;
    };

    form->close();

    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_FALSE(link().Comms().Busy);
    QString told;
    for (const auto& call : dialogs.calls())
        if (call.text.contains(QStringLiteral("aborted")))
            told = call.text;
    ASSERT_FALSE(told.isEmpty()) << boxes().toStdString();
    const QStringList lines = told.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << told.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("only part of the new settings")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Written: the channels to log, the module bus settings")))
        << told.toStdString();
    // The third generation takes its log rate only when the session ends, which Abort leaves out.
    EXPECT_FALSE(lines[1].contains(QStringLiteral("the log rate"))) << told.toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Not written, or only in part: the log rate")))
        << told.toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("the CAN transmit identifiers"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Transfer")));
    Progress().ClearAbort();
}

// A failed vehicle-separation write keeps the edits: the user is asked, as for every other step, and may
// go back to the form.
TEST_F(SetupLinkFailures, AFailedVehicleSeparationWriteOffersRetryOrBackToTheForm)
{
    ASSERT_TRUE(settings.load(QStringLiteral("inertial")));
    sim.setMemory(219, QByteArray(1, 4)); // "Local": the vehicle-separation settings are shown and written
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    link().Layer().SetReplyTimeout(400);
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    intercept = [](const QByteArray& frame) { return isSetupWriteAt(frame, 219); };
    WriteBackQuestions answers;
    answers.Answer = [](const QString&) { return QMessageBox::Cancel; };

    form->close();

    ASSERT_EQ(answers.Questions.size(), 1) << boxesOf(answers).toStdString();
    EXPECT_TRUE(answers.Questions[0].contains(QStringLiteral("the vehicle separation settings")));
    EXPECT_TRUE(boxesOf(answers).contains(QStringLiteral("An error occurred trying to write vehicle separation CAN data")));
    ASSERT_EQ(LoggerSetupForm(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(link().Comms().Busy);

    intercept = {};
    form->close();
    EXPECT_EQ(answers.Questions.size(), 1);
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    EXPECT_FALSE(link().Comms().Busy);
}

// "Output Configure" reads the output blocks again first; blocks that do not come are told, and no window
// offers to apply values that were not read.
TEST_F(SetupLinkFailures, AFailedOutputReadIsToldAndOpensNoOutputWindow)
{
    ASSERT_TRUE(settings.load(QStringLiteral("second-generation")));
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    const TSetupTabInfo before = subsystems.LoggerSetup->Session()->Info().SetupTabInfo;
    settings.refuseAddresses(107, 155); // both hardware revisions' voltage and frequency blocks
    dialogs.clearCalls();

    form->OPConfig_Item()->trigger();

    EXPECT_TRUE(boxes().contains(QStringLiteral("output settings could not be read"))) << boxes().toStdString();
    EXPECT_EQ(form->findChild<TOPConfig*>(), nullptr);
    const TSetupTabInfo& after = subsystems.LoggerSetup->Session()->Info().SetupTabInfo;
    EXPECT_EQ(after.Output.Register1, before.Output.Register1);
    EXPECT_EQ(after.Output.MaxVelocity, before.Output.MaxVelocity);
    EXPECT_EQ(after.Frequency[0].Register2, before.Frequency[0].Register2);
    EXPECT_EQ(after.Frequency[0].PulsesPerMetre, before.Frequency[0].PulsesPerMetre);
    settings.clearRefusals();
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

// The write-back's failure question says what could not be written in the user's words and language.
TEST_F(SetupLinkFailures, TheWriteBackFailureNamesThePartInTheUsersLanguage)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    link().Layer().SetReplyTimeout(400);
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    intercept = [](const QByteArray& frame) { return isSetupWriteAt(frame, 89); }; // the transmit identifiers
    WriteBackQuestions answers;
    answers.Answer = [](const QString&) { return QMessageBox::Cancel; };
    const struct {
        Translations::Language Language;
        const char* Said;
    } languages[] = {
        {Translations::English, "The settings could not be written to the logger. This part failed: the CAN "
                                "transmit identifiers."},
        {Translations::French, "Partie en échec : les identifiants d'émission CAN."},
        {Translations::German, "Fehlgeschlagen: die CAN-Sendekennungen."},
        {Translations::Italian, "Parte non riuscita: gli identificatori di trasmissione CAN."},
    };
    for (const auto& language : languages) {
        ASSERT_TRUE(Translations::load(language.Language));
        answers.Questions.clear();
        form->close();
        ASSERT_EQ(answers.Questions.size(), 1) << language.Said;
        EXPECT_TRUE(answers.Questions[0].contains(QString::fromUtf8(language.Said)))
            << answers.Questions[0].toStdString();
        EXPECT_FALSE(answers.Questions[0].contains(QStringLiteral("Transfer"))) << answers.Questions[0].toStdString();
        ASSERT_EQ(LoggerSetupForm(), form);
    }
    (void)Translations::load(Translations::English);
    intercept = {};
    form->close();
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
}

namespace
{
/// A logging-memory tool of the Logging page, the logger silent to its first frame.
struct MemoryToolAbort {
    const char* Name;
    const char* Profile;
    bool Clear; ///< Clear RAM; else Download
};

const MemoryToolAbort MemoryToolAborts[] = {
    {"ClearRam", "entry", true},
    {"Download", "second-generation-rev1", false},
};

class MemoryToolAborted : public SetupLinkFailures, public ::testing::WithParamInterface<MemoryToolAbort>
{
};
} // namespace

// The user aborts a Clear RAM or a Download the logger does not answer: told once to power-cycle the unit
// after leaving the set-up, and not that a reply was bad; the set-up then closes, by itself after a clear
// or by "Close Set-Up", and gives the logger back.
TEST_P(MemoryToolAborted, TellsTheAbortAloneAndTheSetUpCanBeClosed)
{
    const MemoryToolAbort& c = GetParam();
    ASSERT_TRUE(settings.load(QLatin1String(c.Profile)));
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    auto* logging = form->findChild<TLogging_Frame*>();
    ASSERT_NE(logging, nullptr);
    form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
    auto* abort = main->ProgressToolbar()->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    bool pressed = false;
    intercept = [&](const QByteArray& frame) {
        const bool first = c.Clear ? isSetupCommand(frame, 7) : isSetupReadAt(frame, 0x110801);
        if (!first)
            return false;
        if (!pressed && abort->isVisible() && abort->isEnabled()) {
            pressed = true;
            QTest::mouseClick(abort, Qt::LeftButton);
        }
        return true; // the logger does not answer
    };
    dialogs.clearCalls();

    (c.Clear ? logging->ClearRam_Item() : logging->Download_Item())->trigger();

    EXPECT_TRUE(pressed);
    intercept = {};
    const QStringList told = dialogs.errorTexts();
    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes().contains(QStringLiteral("Aborting Set-up\r\nPlease power cycle unit after leaving set-up")))
        << boxes().toStdString();
    EXPECT_FALSE(boxes().contains(QStringLiteral("Bad response"))) << boxes().toStdString();
    if (!c.Clear) {
        ASSERT_TRUE(waitFor([form] { return form->Close_Btn()->isEnabled(); })) << boxes().toStdString();
        form->Close_Btn()->trigger();
    }
    EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; })) << boxes().toStdString();
    EXPECT_TRUE(waitFor([this] { return !link().Comms().Busy; }));
}

INSTANTIATE_TEST_SUITE_P(EveryTool, MemoryToolAborted, ::testing::ValuesIn(MemoryToolAborts),
                         [](const ::testing::TestParamInfo<MemoryToolAbort>& info) { return info.param.Name; });

// The user aborts the set-up read: he is told that none of the logger's settings changed, and the logger is
// given back as at the end of any set-up, without a power cycle: its data flows again, and the source's detail
// and the title follow it.
TEST_F(SetupLinkFailures, AfterAnAbortedReadTheLoggerStreamsAgainAndTheTitleFollows)
{
    ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
    const QString caption = main->windowTitle();
    auto* abort = main->ProgressToolbar()->findChild<QToolButton*>(QStringLiteral("Abort_Item"));
    ASSERT_NE(abort, nullptr);
    bool pressed = false;
    intercept = [&](const QByteArray& frame) {
        if (!pressed && isSetupReadAt(frame, 66) && abort->isVisible() && abort->isEnabled()) {
            pressed = true;
            QTest::mouseClick(abort, Qt::LeftButton);
        }
        return false;
    };

    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();

    ASSERT_TRUE(pressed);
    intercept = {};
    ASSERT_TRUE(waitFor([this] { return !link().Comms().Busy; }));
    EXPECT_EQ(LoggerSetupForm(), nullptr);
    EXPECT_EQ(boxes(), QStringLiteral("The reading of the settings was aborted: none of the logger's settings was "
                                      "changed."));
    EXPECT_TRUE(sim.serialOutputOn());
    ASSERT_TRUE(waitFor([this] { return state() == QStringLiteral("Serial data OK"); }))
        << state().toStdString();
    EXPECT_TRUE(waitFor([&] { return main->windowTitle() == caption; })) << main->windowTitle().toStdString();
}

// The read sequence against the simulated logger: what each kind of run leaves behind (model, logger record,
// link state, transcript), the runs that must stop with their message, Abort between two steps, and the
// write-back at the end of a set-up with its retry after a cut.
#include "link/LinkOverPty.h"
#include "link/uGPSCommands.h"
#include "loggersetup/uLoggerSetup.h"
#include "support/SimulatedLoggerSettings.h"

#include "core/uProgress.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Fixture that runs a real TLoggerSetup against the simulator and records each hook call in a list
// or counter. The tests judge a run by these records together with comms.Busy, the simulator's
// stream and the transcript files. The records add up over the whole test, so a test that loops
// over several cases must clear those it checks.
class LoggerSetupTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        ASSERT_TRUE(folder.isValid());
        // A logger streams until told to be quiet; the end of a session waits for the stream to come back.
        sim.startStream(StreamHz);
    }

    // The hooks capture the fixture, so the returned object must not outlive it. Each call gives a
    // new set-up, but the link, the globals and the records are shared with earlier ones.
    // formExists is read when the hook runs, not here.
    std::unique_ptr<TLoggerSetup> makeSetup()
    {
        TLoggerSetupHooks hooks;
        hooks.ShowCaption = [this](const QString& text) { captions << text; };
        hooks.LockWindows = [this](bool lock) { locks << lock; };
        hooks.Tell = [this](const TLinkMessage& message) { told << message.text(); keys << message.Key; };
        hooks.RunSummary = [this] { ++summaries; };
        hooks.ShowSetupForm = [this] { ++forms; return formExists; };
        // Besides counting, this notes whether the link was still busy at the moment of the call,
        // which can't be found out once ReadSetup has returned.
        hooks.ChannelsChanged = [this] {
            ++channelsChanged;
            busyWhenTold = comms.Busy;
        };
        hooks.TranscriptFolder = folder.path();
        return std::make_unique<TLoggerSetup>(layer, commands, gps, comms, globals(), hooks);
    }
    bool load(const char* name)
    {
        return settings.load(QString::fromLatin1(name));
    }
    bool toldKey(const char* key) const
    {
        // Keys are compared by their text, because equal literals in different source files may
        // have different addresses. The null test must come first: a string_view can't be built
        // from a null pointer.
        return std::any_of(keys.begin(), keys.end(),
                           [key](const char* k) { return k != nullptr && std::string_view(k) == key; });
    }
    QStringList transcriptLines(const char* file) const
    {
        QFile f(folder.filePath(QString::fromLatin1(file)));
        // A file that can't be opened gives an empty list, while an empty file would give one
        // empty line. An isEmpty() check on the result therefore tells whether the transcript was
        // written at all.
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }

    static constexpr int StreamHz = 20;
    QTemporaryDir folder;
    TGPSCommands gps{layer, globals().ZAVOType};
    SimulatedLoggerSettings settings{sim};
    QStringList captions, told;
    // Only the pointers are kept, so the key texts must live until the end of the test, as string
    // literals do.
    QList<const char*> keys;
    QList<bool> locks;
    int summaries = 0, forms = 0, channelsChanged = 0;
    // Starts as true so that a test expecting false fails if the ChannelsChanged hook never runs.
    bool busyWhenTold = true;
    bool formExists = true;
};

} // namespace

TEST_F(LoggerSetupTest, ASetUpRunReadsTheThirdGenerationAndLeavesTheSessionOpenForItsForm)
{
    ASSERT_TRUE(load("third-generation"));
    auto setup = makeSetup();
    const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(TLoggerSetup::RunKind::SetUp);
    // The rest of the test reads the model and later writes it back, which needs an open session,
    // so a failure here ends the test and prints the messages told.
    ASSERT_EQ(outcome.End, TLoggerSetup::Outcome::SetupOpen) << told.join(QLatin1Char('|')).toStdString();
    // Every module on current firmware: nothing to tell.
    EXPECT_TRUE(keys.isEmpty()) << told.join(QLatin1Char('|')).toStdString();

    const TZAVOType& type = globals().ZAVOType;
    EXPECT_EQ(type.Model, 1);
    EXPECT_EQ(type.GPSRevision, 22);
    EXPECT_EQ(type.SerialNumber, QStringLiteral("012345"));
    EXPECT_EQ(type.FirmwareRevision, settings.profile().FirmwareRevision);
    EXPECT_FALSE(type.FirmwareVersion.isEmpty());
    const TZAVO_Info& info = setup->Info();
    EXPECT_EQ(info.SetupTabInfo.Output.Address, 144);
    EXPECT_EQ(info.SetupTabInfo.Frequency[0].Address, 132);
    EXPECT_EQ(info.ClockFrequency, TZAVO_Info::Clock40MHz);
    EXPECT_EQ(info.LogMask, 0x3FFu);
    EXPECT_EQ(forms, 1);
    // The form holds the link: busy, other windows locked, stream still silent.
    EXPECT_TRUE(comms.Busy);
    // One lock and no unlock yet; the matching false is added by the write-back further down.
    EXPECT_EQ(locks, QList<bool>{true});
    EXPECT_FALSE(sim.serialOutputOn());
    EXPECT_EQ(captions.value(0), QStringLiteral("ZAVO Set-up"));

    const QStringList lines = transcriptLines("Setup.log");
    // Guards the fixed indices below. The transcript opens with a date line, a time line and a
    // blank one, and the first step follows as the fourth line.
    ASSERT_GT(lines.size(), 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$")).match(lines[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(lines[1]).hasMatch());
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("Sending Quiet Command"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Requesting Serial Number")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("PC - "); }));

    // Nothing edited: the write-back changes only the bytes always written, ends the session and restarts
    // the stream.
    const SimImage before = settings.image();
    const TSettingsTransfer::TWriteBackResult written = setup->WriteSetup(true);
    ASSERT_TRUE(written.ok()) << written.FailedStep.toStdString();
    // Each differing address is checked by itself, so one stray byte outside 241 to 244 fails and
    // prints its address. No difference at all would pass too.
    for (const SimChange& change : settings.diff(before, settings.image()))
        EXPECT_TRUE(change.Address >= 241 && change.Address <= 244) << change.Address;
    EXPECT_FALSE(comms.Busy);
    EXPECT_EQ(locks, (QList<bool>{true, false}));
    EXPECT_EQ(channelsChanged, 1);
    EXPECT_TRUE(sim.serialOutputOn());
    EXPECT_GE(settings.Reloads, 1);
}

TEST_F(LoggerSetupTest, AModuleOnOldFirmwareIsTheOnlyMessageOfASetUpRun)
{
    ASSERT_TRUE(load("third-generation-old-module"));
    auto setup = makeSetup();
    // Old module firmware is a warning, not a reason to stop: the run still ends with the set-up
    // open, and the write-back at the end succeeds as usual.
    const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(TLoggerSetup::RunKind::SetUp);
    ASSERT_EQ(outcome.End, TLoggerSetup::Outcome::SetupOpen) << told.join(QLatin1Char('|')).toStdString();
    // The exact count matters as much as the key, since a second message of another kind would
    // otherwise go unnoticed. The text must also contain 200301.
    ASSERT_EQ(keys.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(toldKey("IDS_OLDFW"));
    EXPECT_TRUE(told.value(0).contains(QStringLiteral("200301"))) << told.value(0).toStdString();
    EXPECT_TRUE(setup->WriteSetup(true).ok());
}

TEST_F(LoggerSetupTest, EachRunKindEndsAsItShould)
{
    struct Case {
        const char* Profile;
        TLoggerSetup::RunKind Kind;
        TLoggerSetup::Outcome End;
        int Model;
        const char* Key; ///< the message told, nullptr: none
    };
    using K = TLoggerSetup::RunKind;
    using O = TLoggerSetup::Outcome;
    // The same logger can end differently by kind of run: "teko" asked for a set-up ends as
    // SummaryInstead and calls the RunSummary hook, while asked for a summary it completes by
    // itself and doesn't call it.
    const Case cases[] = {
        {"second-generation", K::SetUp, O::SetupOpen, 0, nullptr},
        {"entry-pro", K::Summary, O::Completed, 4, nullptr}, // "pro" in the version text makes model 4
        {"speed-sensor", K::SetUp, O::SetupOpen, 5, nullptr}, // revision 0 passes for speed sensors
        {"teko", K::SetUp, O::SummaryInstead, 8, nullptr},
        {"teko", K::Summary, O::Completed, 8, nullptr},
        {"slip-sensor", K::CANNames, O::Completed, 9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Profile) + " kind " + std::to_string(static_cast<int>(c.Kind)));
        ASSERT_TRUE(load(c.Profile));
        // The fixture lives through all the cases, so what the previous one recorded is dropped
        // before the next run.
        told.clear();
        keys.clear();
        locks.clear();
        summaries = 0;
        auto setup = makeSetup();
        const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(c.Kind);
        EXPECT_EQ(outcome.End, c.End) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(globals().ZAVOType.Model, c.Model);
        EXPECT_EQ(summaries, c.End == O::SummaryInstead ? 1 : 0);
        if (c.End != O::SetupOpen) {
            // Everything but an open set-up gives the link and the windows back.
            EXPECT_FALSE(comms.Busy);
            // Looks at the last lock call. If there was none, the index is -1 and value() returns
            // the default true, so a run that never touched the windows fails here as well.
            EXPECT_EQ(locks.value(locks.size() - 1, true), false);
        }
        if (c.End == O::Completed) {
            EXPECT_TRUE(sim.serialOutputOn());
        }
        // For the cases that end with an open set-up nothing is written back, so here it is the
        // destruction of the object that has to release the link.
        setup.reset();
        EXPECT_FALSE(comms.Busy);
    }
}

TEST_F(LoggerSetupTest, RunsThatMustStopTellWhyAndReleaseEverything)
{
    struct Case {
        const char* Name;
        // Alters a copy of the named profile before it is loaded, so one case's change doesn't
        // carry over to the next.
        std::function<void(SimLoggerProfile&)> Change;
        const char* Key;
        // Cases that leave this out get the third-generation logger; only the slip sensor case
        // names its own.
        const char* Profile = "third-generation";
    };
    const Case cases[] = {
        {"revision 19", [](SimLoggerProfile& p) { p.FirmwareRevision = 19; }, "IDS_UPGRADEFIRMWARE"},
        {"revision 0", [](SimLoggerProfile& p) { p.FirmwareRevision = 0; }, "IDS_UNABLETOREADFIRMWARE"},
        {"a module answers", [](SimLoggerProfile& p) { p.SerialNumber[0] = 3; }, "IDS_INCORRECT_UNIT"},
        {"a slave slip sensor",
         [](SimLoggerProfile& p) { p.Image[SettingsMemory::SlipModeAddress] = 0x02; }, "IDS_ZVS_RNSLAVEERR",
         "slip-sensor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::optional<SimLoggerProfile> profile = SimLoggerProfiles::byName(QString::fromLatin1(c.Profile));
        ASSERT_TRUE(profile);
        c.Change(*profile);
        settings.load(*profile);
        keys.clear();
        told.clear();
        locks.clear();
        forms = 0;
        // The progress object is shared beyond this test, and an abort request left in it could
        // end the run before it reaches the message under test.
        Progress().ClearAbort();
        auto setup = makeSetup();
        const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(TLoggerSetup::RunKind::SetUp);
        EXPECT_FALSE(outcome.ok());
        EXPECT_TRUE(toldKey(c.Key)) << told.join(QLatin1Char('|')).toStdString();
        // The stop must come before the form is shown, or the user would get a form for a logger
        // that was refused.
        EXPECT_EQ(forms, 0);
        EXPECT_FALSE(comms.Busy);
        EXPECT_EQ(locks.value(locks.size() - 1, true), false);
    }
}

TEST_F(LoggerSetupTest, AbortBetweenTwoStepsEndsQuietlyAndReleasesTheLink)
{
    ASSERT_TRUE(load("third-generation"));
    auto setup = makeSetup();
    // The abort is asked for from inside the run, when the caption of the firmware step appears,
    // because ReadSetup doesn't return until the run is over. The AbortRequested() test keeps it
    // to one request, even if asking for it signals another change.
    const QMetaObject::Connection watch = QObject::connect(&Progress(), &TProgress::changed, [] {
        if (Progress().Caption() == QStringLiteral("Requesting Firmware Version") && !Progress().AbortRequested())
            Progress().RequestAbort();
    });
    const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(TLoggerSetup::RunKind::SetUp);
    // The lambda has no context object that would end the connection, so without this it would
    // stay attached to the shared progress object and abort later runs too.
    QObject::disconnect(watch);
    EXPECT_EQ(outcome.End, TLoggerSetup::Outcome::Aborted);
    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(forms, 0);
    EXPECT_FALSE(comms.Busy);
    // The windows had already been locked when the abort came, so the record must show the lock
    // and then its release.
    EXPECT_EQ(locks, (QList<bool>{true, false}));
    EXPECT_EQ(captions.value(captions.size() - 1), QStringLiteral("No serial data"));
    // Clears the request so that the next test doesn't start out aborted.
    Progress().ClearAbort();
}

TEST_F(LoggerSetupTest, ABusyLinkIsLeftAlone)
{
    ASSERT_TRUE(load("third-generation"));
    // Stands in for another user of the link. ReadSetup must notice it before its first visible
    // act, so no bytes are sent, no caption is shown and no window is locked.
    comms.SetBusy(true);
    auto setup = makeSetup();
    EXPECT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::Busy);
    EXPECT_TRUE(transcript.Lines.isEmpty());
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_TRUE(locks.isEmpty());
    // The flag was set by the test and not by the run, so the test takes it back itself.
    comms.SetBusy(false);
}

TEST_F(LoggerSetupTest, ACanNamesRunFillsTheChannelListAndTellsTheWindowsOnceAfterTheConversation)
{
    ASSERT_TRUE(load("third-generation"));
    auto setup = makeSetup();
    const TLoggerSetup::TReadOutcome outcome = setup->ReadSetup(TLoggerSetup::RunKind::CANNames);
    ASSERT_EQ(outcome.End, TLoggerSetup::Outcome::Completed);
    EXPECT_TRUE(comms.ChannelNamesRead);
    EXPECT_FALSE(comms.AvailableChannels.isEmpty());
    EXPECT_EQ(channelsChanged, 1);
    // The link must be released before the hook is called, not after it: busyWhenTold holds what
    // the hook saw.
    EXPECT_FALSE(busyWhenTold);
    EXPECT_FALSE(toldKey("IDS_NOISE_FAIL")) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(forms, 0);
    // The transcript's name follows the kind of run: CANChannels.log here, Setup.log for a set-up
    // and Summary.log for a summary.
    EXPECT_FALSE(transcriptLines("CANChannels.log").isEmpty());
}

TEST_F(LoggerSetupTest, ASummaryRunGivesTheLoggersSettings)
{
    ASSERT_TRUE(load("second-generation"));
    auto setup = makeSetup();
    ASSERT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::Summary).End, TLoggerSetup::Outcome::Completed);
    const TZAVOSummarySettings summary = setup->SummarySettings();
    // The summary is compared with the model the run has just filled, not with fixed numbers, so
    // the check holds whatever rates the profile contains.
    EXPECT_EQ(summary.LogRateCode, setup->Info().SetupTabInfo.Log.LogRate);
    EXPECT_EQ(summary.SerialOutputCode, setup->Info().SetupTabInfo.Log.SerialRate);
    EXPECT_FALSE(globals().ZAVOType.SerialNumber.isEmpty());
    EXPECT_FALSE(transcriptLines("Summary.log").isEmpty());
}

TEST_F(LoggerSetupTest, AWriteBackCutShortNamesItsStepKeepsTheSessionAndTheRetryFinishesIt)
{
    ASSERT_TRUE(load("third-generation"));
    auto setup = makeSetup();
    ASSERT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen);
    // The edit gives the write-back something of its own to send, and shows later whether the
    // value survived the failure and reached the logger.
    setup->Info().SetupTabInfo.CAN.SetTxIdent(2, QStringLiteral("7FF"));
    settings.cutAtWrite(2);
    TSettingsTransfer::TWriteBackResult result = setup->WriteSetup(true);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.FailedStep.isEmpty());
    // A failed write must leave all that a retry needs: the link still held, the edited model
    // intact and the windows not yet told. The second WriteSetup then works from the same model
    // without a new read.
    EXPECT_TRUE(comms.Busy);
    EXPECT_EQ(setup->Info().SetupTabInfo.CAN.TxIdentText(2), QStringLiteral("7FF"));
    EXPECT_EQ(channelsChanged, 0);

    settings.resume();
    result = setup->WriteSetup(true);
    ASSERT_TRUE(result.ok()) << result.FailedStep.toStdString();
    EXPECT_FALSE(comms.Busy);
    // Told once in total, by the attempt that succeeded.
    EXPECT_EQ(channelsChanged, 1);
    // The identifier is stored low byte first, so 7FF becomes FF 07.
    EXPECT_EQ(settings.bytes(SettingsMemory::TxIdentAddress[2], 2), QByteArray("\xFF\x07", 2));
}

TEST_F(LoggerSetupTest, ALoggerWithoutASetUpFormIsToldAndGivenBackInsteadOfHoldingTheLinkBusy)
{
    ASSERT_TRUE(load("third-generation"));
    // Makes the ShowSetupForm hook return false. The form is asked for only after the settings are
    // read, so by then the link is held and the windows are locked, and both must be undone.
    formExists = false;
    auto setup = makeSetup();
    EXPECT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::NoSetupForm);
    EXPECT_TRUE(toldKey("IDS_NOSETUPFORM"));
    EXPECT_FALSE(comms.Busy);
    EXPECT_EQ(locks, (QList<bool>{true, false}));
    EXPECT_TRUE(sim.serialOutputOn());
}

TEST_F(LoggerSetupTest, TheReceiversSmoothingIsAskedInItsOwnWordsAndAChangeReachesTheLogger)
{
    struct Case {
        const char* Profile;
        std::uint8_t Expected; ///< from the profile receiver's answer
    };
    // Third generation "RE002%1" gives 1; "$PASHR,DAP,0.3" gives 1; "$>JTAU,SPEED,0.06" gives 0.
    const Case cases[] = {{"third-generation", 1}, {"second-generation", 1}, {"rw-variant", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Profile);
        ASSERT_TRUE(load(c.Profile));
        auto setup = makeSetup();
        ASSERT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::SetupOpen);
        EXPECT_EQ(setup->Info().SetupTabInfo.GPS.Optimisation, c.Expected);
        if (std::string_view(c.Profile) == "third-generation") {
            // Changes the level from the 1 just read to 2, so the byte found in the logger
            // afterwards can't be the old value.
            setup->Info().SetupTabInfo.GPS.SetOptimisation(2);
            ASSERT_TRUE(setup->WriteSetup(true).ok());
            EXPECT_EQ(settings.bytes(SettingsMemory::ReceiverSmoothingAddress, 1), QByteArray(1, '\x02'));
        } else {
            // Even with nothing edited the session is closed by a write-back, which frees the link
            // before the next profile is loaded.
            ASSERT_TRUE(setup->WriteSetup(true).ok());
        }
    }
}

// A receiver that gives no smoothing level, however long it is awaited, leaves it unread: the set-up is not
// opened on a default that its close would write back, and the user is told which setting did not come. The
// logger gets its stream back.
TEST_F(LoggerSetupTest, AnUnansweredSmoothingQuestionStopsTheSetUpAndNamesTheSetting)
{
    struct Case {
        const char* Profile;
        const char* Question; ///< the receiver text left unanswered
    };
    const Case cases[] = {{"third-generation", "%%print,raw/dopp/smi"}, {"second-generation", "$PASHQ,DAP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Profile);
        ASSERT_TRUE(load(c.Profile));
        // The empty answer stands for silence. It goes to the front of the list so that it comes
        // ahead of the answers already there.
        sim.PassThroughAnswers.prepend({QByteArray(c.Question), QByteArray()});
        told.clear();
        auto setup = makeSetup();
        EXPECT_EQ(setup->ReadSetup(TLoggerSetup::RunKind::SetUp).End, TLoggerSetup::Outcome::Failed);
        EXPECT_EQ(forms, 0);
        // Exactly one message per case, which is why the list is cleared before each run. Its
        // opening and its last line are checked separately, leaving the words between them free to
        // change.
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("The logger's settings could not all be read")));
        EXPECT_TRUE(told[0].endsWith(QStringLiteral("\r\nThis setting did not come: the GPS smoothing.")))
            << told[0].toStdString();
        EXPECT_FALSE(comms.Busy);
        EXPECT_TRUE(sim.serialOutputOn());
    }
}

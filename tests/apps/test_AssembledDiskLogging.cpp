// PC logging in ZavoTools as assembled: the Disk Logging window opened by its main-window item logs a
// simulated logger's drive into "Log Files", its buttons go through the main window's function keys, a voice
// tag is recorded beside the file, and Graph Last File loads the file back with the values that were sent,
// also under a locale that writes ',' as the decimal separator.
#include "AssembledProgram.h"

#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/ToneRecorder.h"

#include "core/uChannelStorage.h"
#include "link/uDiskLogging.h"
#include "loggersetup/uLoggerSetupService.h"
#include "platform/ProgramFolders.h"
#include "reports/uRepGen.h"

#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QDirIterator>
#include <QLocale>
#include <QSignalSpy>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace
{
constexpr double StartOfDay = 14 * 3600 + 25 * 60; // 14:25:00

class DiskLoggingProgram : public AssembledProgram
{
protected:
    void TearDown() override
    {
        ticker.stop();
        QLocale::setDefault(QLocale::c());
        AssembledProgram::TearDown();
    }
    // A logger at 20 Hz whose speed the test sets; it moves north while its speed is above 0.
    void startStreaming()
    {
        (void)settings.load(QStringLiteral("second-generation"));
        sim.Mask1 = 0x3F;
        SimulatedDrives::SetTimeOfDay(sim, StartOfDay);
        SimulatedDrives::SetSpeedKnots(sim, 0);
        sim.Current.Latitude = 3120 * 100000;
        sim.Current.Longitude = 61 * 100000;
        QObject::connect(&ticker, &QTimer::timeout, &sim, [this] {
            // Quiet while the program talks to it, as a logger is; a sample the program has not taken yet holds
            // the next back, so that every sample recorded here went out.
            if (!sim.serialOutputOn() || !sim.lineFree())
                return;
            sent << qMakePair(sim.Current.Time, sim.Current.Velocity);
            if (sent.size() == mainPacketLostAt) sim.dropNextBytes(int(sim.mainPacket().size()));
            sim.sendSample();
            sim.Current.Latitude += sim.Current.Velocity / 10;
        });
        ticker.start(50);
    }
    TDiskLogging* window() const { return subsystems.LoggerLink ? subsystems.LoggerLink->DiskLogging() : nullptr; }
    QPushButton* button(const char* name) const
    {
        return window()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QString status() const { return window() ? window()->StatusText() : QString(); }

    // Opens the window through its item on a streaming logger and logs a standing-moving-standing drive.
    void logADrive(bool withVoiceTag)
    {
        QDir(ProgramFolders().path(ProgramFolders::Folder::LogFiles)).removeRecursively(); // numbering from 001
        startStreaming();
        start(sim.devicePath());
        link().Hooks.MakeVoiceRecorder = [this] {
            auto recorder = std::make_unique<ToneRecorder>();
            tone = recorder.get();
            return std::unique_ptr<IVoiceTagRecorder>(std::move(recorder));
        };
        // The source switch opens the window (the disk-logging option is on by default); it arms a log only
        // once the logger's channels are known, so Start F2 arms it here.
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_NE(window(), nullptr);
        // After ten packets the logger is asked for its channel names; the log arms once that is over.
        ASSERT_TRUE(waitFor([&] { return subsystems.LoggerSetup->LastOutcome() && !link().Comms().Busy; }));
        ASSERT_EQ(*subsystems.LoggerSetup->LastOutcome(), TLoggerSetup::Outcome::Completed);
        button("Start_Btn")->click();
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Waiting for movement"); }));
        EXPECT_FALSE(button("Start_Btn")->isEnabled());
        EXPECT_TRUE(button("Stop_Btn")->isEnabled());
        EXPECT_TRUE(window()->CellText(0, 1).isEmpty()); // no file while standing

        if (!withVoiceTag) {
            // Record F12 and Stop F12 before any line is logged: the tag must not start with a later line.
            EXPECT_TRUE(main->FunctionKey(Qt::Key_F12, 0));
            EXPECT_TRUE(main->FunctionKey(Qt::Key_F12, 0));
        }
        SimulatedDrives::SetSpeedKnots(sim, 20.0);
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Logging"); }));
        if (withVoiceTag) {
            window()->findChild<QCheckBox*>(QStringLiteral("VoiceTagging_CheckBox"))->click();
            button("Record_VoiceTag")->click();
            ASSERT_TRUE(waitFor([&] { return tone != nullptr && !tone->Started.isEmpty(); }));
            ASSERT_TRUE(waitFor([&] { return button("Stop_VoiceTag")->isVisible(); }));
            button("Stop_VoiceTag")->click();
            ASSERT_TRUE(waitFor([&] { return !tone->Recording(); }));
        }
        ASSERT_TRUE(waitFor([&] { return sent.size() > 60; }));
        SimulatedDrives::SetSpeedKnots(sim, 0.0);
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Waiting for movement"); }));
        button("Stop_Btn")->click();
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Stopped"); }));
        ticker.stop();
    }

    // Switches to a streaming logger (the window opens), arms a log once the names are read, and moves: a new
    // log's lines are written.
    void logOnTheMove()
    {
        QDir(ProgramFolders().path(ProgramFolders::Folder::LogFiles)).removeRecursively();
        startStreaming();
        start(sim.devicePath());
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(waitFor([&] { return subsystems.LoggerSetup->LastOutcome() && !link().Comms().Busy; }));
        button("Start_Btn")->click();
        SimulatedDrives::SetSpeedKnots(sim, 20.0);
        ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Logging"); }));
    }

    // Hands the file over with Graph Last File and compares what was loaded with what was sent.
    void graphLastFileShowsWhatWasSent()
    {
        const QString logged = link().Comms().PCLogFileName;
        ASSERT_TRUE(QFileInfo::exists(logged));
        const QString day = QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
        EXPECT_EQ(logged, ProgramFolders().path(ProgramFolders::Folder::LogFiles) + QLatin1Char('/') + day +
                              QStringLiteral("/zvlog_001.zav"));
        button("Graph_Btn")->click();
        ASSERT_TRUE(waitFor([&] { return window() == nullptr; }, 10000));
        EXPECT_FALSE(GlobalVariables->RealTimeMode);
        const TGlobalVariables& g = *GlobalVariables;
        const int count = g.FileData.GetSampleCount(0);
        ASSERT_GT(count, 40);
        int matched = 0;
        for (int i = 0; i < count; ++i) {
            const double utc = g.StandardChannel.UTCTime.GetValue(0, i);
            const int h = int(utc / 10000), m = int((utc - h * 10000) / 100);
            const std::uint32_t hundredths = std::uint32_t(std::lround((h * 3600 + m * 60 + (utc - h * 10000 - m * 100)) * 100));
            for (const auto& [time, velocity] : sent)
                if (time == hundredths) {
                    EXPECT_NEAR(g.StandardChannel.Velocity.GetValue(0, i), velocity / 100.0 * 1.852, 0.0015) << i;
                    ++matched;
                }
        }
        EXPECT_EQ(matched, count);
        // The first line is the last standing sample.
        EXPECT_EQ(g.StandardChannel.Velocity.GetValue(0, 0), 0.0);
        EXPECT_GT(g.StandardChannel.Velocity.GetValue(0, 1), 30.0);
    }

    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim}; // answers the channel-names conversation
    QTimer ticker;
    QList<QPair<std::uint32_t, std::uint16_t>> sent;
    /// The sample, by its number from 1, whose main packet the line loses; its extra-channel packet comes.
    qsizetype mainPacketLostAt = -1;
    ToneRecorder* tone = nullptr;
};
} // namespace

TEST_F(DiskLoggingProgram, ADriveIsLoggedWithAVoiceTagAndGraphedBackWithTheValuesSent)
{
    logADrive(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tone->Started.size(), 1);
    const QString tag = tone->Started[0];
    const QString base = QFileInfo(link().Comms().PCLogFileName).completeBaseName();
    EXPECT_TRUE(QFileInfo(tag).fileName().startsWith(base + QStringLiteral("_1425"))) << tag.toStdString();
    EXPECT_TRUE(tag.endsWith(QStringLiteral(".WAV")));
    // The tag's line carries 256 in its satellites field, and Python's wave module opens the tag.
    QFile file(link().Comms().PCLogFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString stamp = QFileInfo(tag).fileName().mid(base.size() + 1).chopped(4);
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("\r\n264 ") + stamp + QLatin1Char(' ')));
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QStringLiteral("import sys, wave; w = wave.open(sys.argv[1]); "
                                                       "print(w.getnchannels(), w.getframerate(), w.getnframes() > 0)"),
                  tag});
    ASSERT_TRUE(python.waitForFinished(10000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), QByteArray("1 8000 True"));
    graphLastFileShowsWhatWasSent();
}

TEST_F(DiskLoggingProgram, AFileLoggedUnderACommaLocaleLoadsBackTheSame)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    logADrive(false);
    ASSERT_FALSE(HasFatalFailure());
    QFile file(link().Comms().PCLogFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(",00 "));
    ASSERT_NE(tone, nullptr);
    EXPECT_TRUE(tone->Started.isEmpty());
    graphLastFileShowsWhatWasSent();
}

TEST_F(DiskLoggingProgram, ThePrefixIsCheckedAndClosingInRealTimeAsksFirst)
{
    start();
    QStringList answers{QStringLiteral("run.1"), QStringLiteral("run1")};
    link().Hooks.AskText = [&answers](const QString&, const QString&) -> std::optional<QString> {
        return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
    };
    GlobalVariables->Options.SetDiskLogging(false);
    main->Item(QStringLiteral("Source_Item"))->trigger(); // no port chosen: the user is told, the source switches
    EXPECT_EQ(window(), nullptr);
    main->Item(QStringLiteral("PCFileManager_Item"))->trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(GlobalVariables->Options.DiskLogging);
    dialogs.clearCalls();
    window()->findChild<QPushButton*>(QStringLiteral("Prefix_Btn"))->click();
    window()->findChild<QPushButton*>(QStringLiteral("Prefix_Btn"))->click();
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("run.1 is not a valid filename"));
    EXPECT_EQ(dialogs.calls()[1].text, QStringLiteral("run1 Filename set"));
    EXPECT_EQ(link().Comms().PCLogPrefix, QStringLiteral("run1"));
    EXPECT_EQ(link().Comms().PCLogFileIndex, 0);

    dialogs.pushButton(QMessageBox::No);
    window()->close();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(dialogs.calls().last().text, QStringLiteral("Closing PC file manager will disable the logging of serial "
                                                          "comms\nAre you sure you want to close PC file manager?"));
    dialogs.pushButton(QMessageBox::Yes);
    QTest::keyClick(window(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return window() == nullptr; }));
    EXPECT_FALSE(GlobalVariables->Options.DiskLogging);
}

TEST_F(DiskLoggingProgram, FilterAndRescanHandsTheLastFileToTheFilter)
{
    logADrive(false);
    ASSERT_FALSE(HasFatalFailure());
    // The filtered file is then scanned by the report generator, to its end.
    IReportGeneratorService* report = main->Services().ReportGenerator;
    ASSERT_NE(report, nullptr);
    report->Create();
    auto* repGen = qobject_cast<TRepGen*>(report->Window());
    ASSERT_NE(repGen, nullptr);
    QSignalSpy scanned(repGen, &TRepGen::runStopped);
    const QString logged = link().Comms().PCLogFileName;
    dialogs.clearCalls();
    EXPECT_TRUE(main->FunctionKey(Qt::Key_F8, 0));
    ASSERT_TRUE(waitFor([&] { return window() == nullptr; }, 10000));
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    EXPECT_EQ(GlobalVariables->FileData.FileName[0], QStringLiteral("zvlog_001.zav"));
    EXPECT_TRUE(waitFor([&] { return !scanned.isEmpty(); }, 10000));
    EXPECT_TRUE(repGen->isVisible());
    for (const auto& call : dialogs.calls())
        ADD_FAILURE() << call.text.toStdString();

    // The run scanned is the filtered one: the file loaded again as it was logged reads otherwise.
    const auto speeds = [] {
        constexpr int VelocityChannel = 4;
        std::vector<double> values;
        for (int i = 0; i < GlobalVariables->FileData.GetSampleCount(1); ++i)
            values.push_back(GlobalVariables->ChannelById(VelocityChannel)->ValueAsDouble(1, i));
        return values;
    };
    const std::vector<double> filtered = speeds();
    ASSERT_FALSE(filtered.empty());
    main->Services().DataFiles->LoadPresetFile(logged, 1);
    const std::vector<double> asLogged = speeds();
    ASSERT_FALSE(asLogged.empty());
    EXPECT_NE(filtered, asLogged);
}

// With "Auto Filter and scan", the file that ended because the stream's channels changed while logging is
// filtered and scanned like the file the log went on in, once the vehicle comes to rest: first the one, then
// the other, each scanned to its end before the next is loaded.
TEST_F(DiskLoggingProgram, AutoFilterAlsoFiltersTheFileEndedWhenTheChannelsChanged)
{
    ASSERT_NO_FATAL_FAILURE(logOnTheMove());
    auto* autoFilter = window()->findChild<QCheckBox*>(QStringLiteral("AutoFilter_CheckBox"));
    ASSERT_NE(autoFilter, nullptr);
    if (!autoFilter->isChecked())
        autoFilter->click();
    ASSERT_TRUE(window()->AutoFilter());
    IReportGeneratorService* report = main->Services().ReportGenerator;
    ASSERT_NE(report, nullptr);
    report->Create();
    auto* repGen = qobject_cast<TRepGen*>(report->Window());
    ASSERT_NE(repGen, nullptr);
    const auto speeds = [] {
        constexpr int VelocityChannel = 4;
        std::vector<double> values;
        for (int i = 0; i < GlobalVariables->FileData.GetSampleCount(1); ++i)
            values.push_back(GlobalVariables->ChannelById(VelocityChannel)->ValueAsDouble(1, i));
        return values;
    };
    struct Scan {
        QString file;
        std::vector<double> speeds;
    };
    QList<Scan> scans;
    QObject::connect(repGen, &TRepGen::runStopped, repGen,
                     [&] { scans << Scan{GlobalVariables->FileData.FileName[0], speeds()}; });
    dialogs.clearCalls();

    const qsizetype changeAt = sent.size() + 40;
    ASSERT_TRUE(waitFor([&] { return sent.size() >= changeAt; }));
    const QString first = link().Comms().PCLogFileName;
    sim.Mask1 = 0x7F; // one channel more: the log goes on in a new file
    ASSERT_TRUE(waitFor([&] { return link().Comms().PCLogFileName != first; }));
    const QString second = link().Comms().PCLogFileName;
    const qsizetype restAt = sent.size() + 40;
    ASSERT_TRUE(waitFor([&] { return sent.size() >= restAt; }));
    SimulatedDrives::SetSpeedKnots(sim, 0.0);
    ASSERT_TRUE(waitFor([&] { return window() == nullptr && scans.size() >= 2; }, 30000)) << scans.size();
    ticker.stop();
    EXPECT_FALSE(GlobalVariables->RealTimeMode);
    for (const auto& call : dialogs.calls())
        ADD_FAILURE() << call.text.toStdString();

    // Each scanned run is the filtered file: the file loaded again as it was logged reads otherwise.
    ASSERT_EQ(scans.size(), 2);
    const QStringList logged{first, second};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(scans[k].file, QFileInfo(logged[k]).fileName());
        ASSERT_FALSE(scans[k].speeds.empty()) << k;
        main->Services().DataFiles->LoadPresetFile(logged[k], 1);
        const std::vector<double> asLogged = speeds();
        ASSERT_FALSE(asLogged.empty()) << k;
        EXPECT_NE(scans[k].speeds, asLogged) << k;
    }
}

TEST_F(DiskLoggingProgram, ALastFileThatFailsToLoadIsToldAndTheWindowStays)
{
    start();
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_NE(window(), nullptr);
    const QString junk = ProgramFolders().filePath(ProgramFolders::Folder::LogFiles, QStringLiteral("junk.zav"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(junk).absolutePath()));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, '\x01'));
    file.close();
    link().Comms().PCLogFileName = junk;
    dialogs.clearCalls();
    button("Graph_Btn")->click();
    ASSERT_TRUE(waitFor([&] { return !dialogs.calls().isEmpty(); }));
    EXPECT_TRUE(dialogs.calls().last().text.contains(QStringLiteral("junk.zav"))) << dialogs.calls().last().text.toStdString();
    QCoreApplication::processEvents();
    EXPECT_NE(window(), nullptr);
}

// "Graph Last File F5" with no file to graph says why, in the user's language, and changes nothing.
TEST_F(DiskLoggingProgram, GraphLastFileWithNoFileToGraphSaysSo)
{
    struct Case {
        const char* Name;
        Translations::Language Language;
        const char* LastFile; ///< the last file logged, gone since; none when empty
        QString Told;
    };
    const QString gone = ProgramFolders().filePath(ProgramFolders::Folder::LogFiles, QStringLiteral("gone.zav"));
    const Case cases[] = {
        {"nothing logged", Translations::English, "",
         QStringLiteral("Nothing has been logged yet: there is no file to graph.")},
        {"nothing logged, French", Translations::French, "",
         QStringLiteral("Rien n'a encore été enregistré : il n'y a aucun fichier à afficher en graphique.")},
        {"the last file gone", Translations::English, "gone.zav", QStringLiteral("File not found - ") + gone},
    };
    start();
    main->Item(QStringLiteral("Source_Item"))->trigger(); // no port chosen: the window waits for comms
    ASSERT_NE(window(), nullptr);
    ASSERT_FALSE(link().Comms().PCLogging);
    ASSERT_TRUE(button("Graph_Btn")->isEnabled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Translations::load(c.Language));
        link().Comms().PCLogFileName = *c.LastFile ? gone : QString();
        dialogs.clearCalls();
        EXPECT_TRUE(main->FunctionKey(Qt::Key_F5, 0));
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].kind, MessageKind::Information);
        EXPECT_EQ(dialogs.calls()[0].text, c.Told);
        EXPECT_NE(window(), nullptr);
        EXPECT_TRUE(GlobalVariables->RealTimeMode);
    }
    (void)Translations::load(Translations::English);
}

TEST_F(DiskLoggingProgram, AGapInTheStreamIsShownAndTheStatusComesBackWithThePackets)
{
    ASSERT_NO_FATAL_FAILURE(logOnTheMove());

    ticker.stop(); // the logger falls silent for longer than the link waits
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Waiting for comms"); }));
    ticker.start(50);
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Logging"); }));
    EXPECT_TRUE(link().Comms().PCLogging);
    button("Stop_Btn")->click();
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Stopped"); }));

    // Not logging: nothing else would ever replace the gap's text.
    ticker.stop();
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Waiting for comms"); }));
    ticker.start(50);
    EXPECT_TRUE(waitFor([&] { return status() == QStringLiteral("Stopped"); }));
}

TEST_F(DiskLoggingProgram, OnItsFirstOpeningTheWindowStandsAtTheRightBelowTheMainStrip)
{
    start();
    main->Item(QStringLiteral("Source_Item"))->trigger(); // no port chosen: the user is told, the source switches
    main->Item(QStringLiteral("PCFileManager_Item"))->trigger();
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(waitFor([&] { return window()->isVisible(); }));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect own = window()->frameGeometry();
    EXPECT_FALSE(own.intersects(main->frameGeometry())) << own.top() << " " << main->frameGeometry().bottom();
    EXPECT_EQ(own.right(), area.right());
    EXPECT_TRUE(area.contains(own));
}

TEST_F(DiskLoggingProgram, OnceThePacketsFlowTheStatusNoLongerWaitsForComms)
{
    startStreaming();
    start(sim.devicePath());
    main->Item(QStringLiteral("Source_Item"))->trigger(); // opens the window, which starts waiting for comms
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(waitFor([&] { return subsystems.LoggerSetup->LastOutcome() && !link().Comms().Busy; }));
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded > decoded + 5; }));
    EXPECT_EQ(status(), link().Comms().PCLogging ? QStringLiteral("Waiting for movement") : QStringLiteral("Stopped"));
}

// A sample whose main packet the line lost (as when the port opens again between a restarted logger's two
// packets) leaves its extra-channel packet alone: that completes no sample, so no line repeats the sample
// before it with a time the logger sent once.
TEST_F(DiskLoggingProgram, AnExtraChannelPacketWithoutItsMainPacketWritesNoLine)
{
    ASSERT_NO_FATAL_FAILURE(logOnTheMove());
    mainPacketLostAt = sent.size() + 10;
    ASSERT_TRUE(waitFor([&] { return sent.size() > mainPacketLostAt + 20; }));
    button("Stop_Btn")->click();
    ASSERT_TRUE(waitFor([&] { return status() == QStringLiteral("Stopped"); }));
    ticker.stop();

    QFile file(link().Comms().PCLogFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype data = lines.indexOf(QStringLiteral("[data]"));
    ASSERT_GE(data, 0);
    QStringList times; // hhmmss.cc, in the order of the lines
    for (const QString& line : lines.mid(data + 1))
        if (!line.trimmed().isEmpty()) times << line.section(QLatin1Char(' '), 1, 1);
    ASSERT_GT(times.size(), 30);
    QStringList notAfter;
    for (qsizetype i = 1; i < times.size(); ++i)
        if (times[i] <= times[i - 1]) notAfter << times[i];
    EXPECT_TRUE(notAfter.isEmpty()) << notAfter.join(QLatin1Char(' ')).toStdString();
    const std::uint32_t lost = sent[mainPacketLostAt - 1].first;
    EXPECT_FALSE(times.contains(QString::asprintf("%02u%02u%02u.%02u", lost / 360000, lost / 6000 % 60,
                                                  lost / 100 % 60, lost % 100)));
}

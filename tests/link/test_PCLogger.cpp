// PC logging of the live sample into numbered files per day: when files open, which numbers they take,
// which lines they get, and what a folder or disk that fails does.
#include "LinkFixture.h"

#include "link/uPCLogger.h"
#include "platform/Translations.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace
{
class RecordingView : public IPCLogView
{
public:
    void ShowFile(const QString& name, const QString&, const QString&) override { file = name; }
    void ShowSize(const QString&) override {}
    void ShowArmed(bool value) override { armed = value; }
    void ShowStartDue() override { ++startsDue; }
    void ShowStatus(const QString& text) override { status = text; }
    void EnableVoiceTag(bool) override {}
    double MovementThreshold() const override { return threshold; }
    bool AutoFilter() const override { return autoFilter; }
    bool VoiceTagRequested() const override { return false; }
    void StartVoiceTag(const QString&) override {}
    void ShowError(const QString& text) override { errors << text; }
    void AutoFilterDue() override { ++filtersDue; }

    QString file, status;
    QStringList errors;
    bool armed = false, autoFilter = false;
    double threshold = 0.27;
    int filtersDue = 0;
    int startsDue = 0;
};

class PCLogger : public LinkTest
{
protected:
    PCLogger()
    {
        comms.ChannelNamesRead = true;
        comms.Mask1 = 0x3F;
        logger.SetView(&view);
    }
    // One decoded sample: the time steps by 0.05 s.
    void sample(double knots)
    {
        comms.CopyPreviousSample();
        time += 0.05;
        comms.Time = time;
        comms.SpeedKnots = knots;
        comms.Speed = knots * 1.852;
        comms.Satellites = 8;
        ++comms.SamplesInStream;
        logger.LogLiveSample();
    }
    void samples(int count, double knots)
    {
        for (int i = 0; i < count; ++i)
            sample(knots);
    }
    QString dayFolder() const
    {
        return folder.filePath(QStringLiteral("Log Files/") + QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd")));
    }
    QString fileText(const QString& name) const
    {
        QFile file(dayFolder() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QStringList dataLines(const QString& name) const
    {
        const QString text = fileText(name);
        if (text.isEmpty())
            return {};
        return text.mid(text.indexOf(QStringLiteral("[data]\r\n")) + 8).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
    TComms comms;
    TPCLogger logger{comms, globals(), folder.filePath(QStringLiteral("Log Files"))};
    RecordingView view;
    double time = 36000;
};
} // namespace

TEST_F(PCLogger, NothingIsWrittenWhileStandingAndTheLastStandingLineComesFirst)
{
    logger.StartPCLog();
    ASSERT_TRUE(comms.PCLogging);
    samples(10, 0.1);
    EXPECT_FALSE(QDir(dayFolder()).exists());
    samples(3, 5.0);
    sample(0.0); // the first sample at rest is written too
    sample(0.0);
    const QStringList lines = dataLines(QStringLiteral("zvlog_001.zav"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("008 100000.50 "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("008 100000.55 ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("008 100000.70 ")));
    EXPECT_EQ(view.file, QStringLiteral("zvlog_001.zav"));
    EXPECT_EQ(view.status, Translations::tr("IDS_WAITINGMOVE"));
}

TEST_F(PCLogger, AShortFileGivesItsNumberBackAndNoOtherFileIsReplaced)
{
    logger.StartPCLog();
    samples(18, 5.0); // 1 line of the sample before + 18: fewer than 20 current lines
    logger.StopPCLog();
    EXPECT_EQ(view.status, Translations::tr("IDS_DL_STOPPED"));
    EXPECT_EQ(comms.PCLogFileIndex, 0);
    logger.StartPCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_001.zav")).size(), 26); // the short file was replaced
    EXPECT_EQ(comms.PCLogFileIndex, 1);

    // A new prefix restarts at 0; a later prefix change back must not replace file 001.
    logger.SetLogFilePrefix(QStringLiteral("run"));
    logger.SetLogFilePrefix(QStringLiteral("zvlog_"));
    logger.StartPCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_001.zav")).size(), 26);
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_002.zav")).size(), 26);

    // Continuing keeps the number even when stopped early; the line already written is not repeated.
    logger.ContinuePCLog();
    samples(3, 5.0);
    logger.StopPCLog();
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_002.zav")).size(), 29);
    EXPECT_EQ(comms.PCLogFileIndex, 2);
}

TEST_F(PCLogger, LogContinuouslyWritesFromTheFirstStandingSample)
{
    view.threshold = 0;
    sample(0.0);
    logger.StartPCLog();
    samples(4, 0.0);
    logger.StopPCLog();
    const QStringList lines = dataLines(QStringLiteral("zvlog_001.zav"));
    ASSERT_EQ(lines.size(), 5); // the sample before the first one counts as its standing line
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("008 100000.05 ")));
}

TEST_F(PCLogger, APlainFileInPlaceOfTheFolderIsToldOnceAndStopsLogging)
{
    QFile plain(folder.filePath(QStringLiteral("Log Files")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a folder");
    plain.close();
    logger.StartPCLog();
    samples(30, 5.0);
    ASSERT_EQ(view.errors.size(), 1);
    EXPECT_TRUE(view.errors[0].startsWith(Translations::tr("IDS_CANTCREATEDIR")));
    EXPECT_FALSE(comms.PCLogging);
    EXPECT_FALSE(view.armed);
    EXPECT_EQ(view.status, Translations::tr("IDS_DL_STOPPED"));
    EXPECT_EQ(comms.PCLogFileIndex, 0); // no number was used up
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), QByteArray("not a folder"));
}

TEST_F(PCLogger, AFullDiskIsToldOnceStopsLoggingAndKeepsWhatWasWritten)
{
    logger.StartPCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    const QString written = dayFolder() + QStringLiteral("/zvlog_001.zav");
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // The file continued is a link to a device that is always full.
    const QString full = dayFolder() + QStringLiteral("/zvlog_full.zav");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));
    comms.PCLogFileName = full;
    logger.ContinuePCLog();
    ASSERT_TRUE(comms.PCLogging);
    samples(30, 5.0);
    ASSERT_EQ(view.errors.size(), 1);
    EXPECT_TRUE(view.errors[0].contains(QStringLiteral("zvlog_full.zav")));
    EXPECT_FALSE(comms.PCLogging);
    EXPECT_EQ(view.status, Translations::tr("IDS_DL_STOPPED"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Lines between two trips to the disk wait in memory; when the last of them cannot be written at the stop, the
// user is told rather than left with a file that silently ends early.
TEST_F(PCLogger, LinesThatCannotBeWrittenAtTheStopAreTold)
{
    logger.StartPCLog();
    samples(25, 5.0);
    ASSERT_TRUE(view.errors.isEmpty());
    const QString written = dayFolder() + QStringLiteral("/zvlog_001.zav");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = rlim_t(QFileInfo(written).size()); // nothing more fits
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    samples(3, 5.0);
    logger.StopPCLog();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    ASSERT_EQ(view.errors.size(), 1);
    EXPECT_TRUE(view.errors[0].contains(QStringLiteral("zvlog_001.zav")));
    EXPECT_FALSE(comms.PCLogging);
}

TEST_F(PCLogger, AutoFilterIsAskedForOnceWhenACompleteFileComesToRest)
{
    view.autoFilter = true;
    logger.StartPCLog();
    samples(25, 5.0);
    samples(10, 0.0);
    EXPECT_EQ(view.filtersDue, 1); // once, not at every sample at rest
    EXPECT_TRUE(comms.PCLogging);  // the stop comes through the F3 routing

    // A short file at rest is dropped and logging armed again.
    logger.StopPCLog();
    logger.StartPCLog();
    samples(5, 5.0);
    samples(2, 0.0);
    EXPECT_EQ(view.filtersDue, 1);
    EXPECT_TRUE(comms.PCLogging);
    EXPECT_FALSE(comms.PCLogFileOpen);
}

// A run split where the stream's channels changed comes to rest: the automatic filter is asked for once and
// takes the file the change ended, then the file after it; one too short to keep gives its number back and is
// not filtered, but does not keep the file before it from being filtered either.
TEST_F(PCLogger, AutoFilterTakesTheFileTheChannelChangeEnded)
{
    comms.AvailableChannels = {{QStringLiteral("Oil Temp"), QStringLiteral("degC"), {}, 32},
                               {QStringLiteral("Oil Press"), QStringLiteral("bar"), {}, 33}};
    view.autoFilter = true;
    const struct {
        int movingAfterChange;
        int filesFiltered;
    } cases[] = {{25, 2}, {5, 1}};
    for (const auto& c : cases) {
        QDir(dayFolder()).removeRecursively();
        comms.PCLogFileIndex = 0;
        comms.ExtraChannelMask = 0x1;
        view.filtersDue = 0;
        logger.StartPCLog();
        samples(25, 5.0);
        const QString ended = comms.PCLogFileName;
        comms.ExtraChannelMask = 0x3;
        samples(c.movingAfterChange, 5.0);
        const QString after = comms.PCLogFileName;
        ASSERT_NE(after, ended);
        samples(3, 0.0);
        EXPECT_EQ(view.filtersDue, 1) << c.movingAfterChange;
        EXPECT_TRUE(comms.PCLogging); // the stop comes through the F3 routing
        logger.StopPCLog();
        const QStringList expected =
            c.filesFiltered == 2 ? QStringList{ended, after} : QStringList{ended};
        EXPECT_EQ(logger.FilesToFilter().join(QLatin1Char('|')).toStdString(),
                  expected.join(QLatin1Char('|')).toStdString())
            << c.movingAfterChange;
    }
    // A later run that is not split filters its own file alone.
    view.filtersDue = 0;
    logger.StartPCLog();
    samples(25, 5.0);
    samples(3, 0.0);
    EXPECT_EQ(view.filtersDue, 1);
    logger.StopPCLog();
    EXPECT_EQ(logger.FilesToFilter().join(QLatin1Char('|')).toStdString(), comms.PCLogFileName.toStdString());
}

// Start continues the last file even when a stop had given its number back as too short: the next new file
// takes the next number instead of replacing the continued file.
TEST_F(PCLogger, AContinuedShortFileIsNotReplacedByTheNextFile)
{
    logger.StartPCLog();
    samples(5, 5.0);
    logger.StopPCLog();
    ASSERT_EQ(comms.PCLogFileIndex, 0); // given back
    logger.ContinuePCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    ASSERT_EQ(dataLines(QStringLiteral("zvlog_001.zav")).size(), 30);
    logger.StartPCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_001.zav")).size(), 30);
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_002.zav")).size(), 26);
}

// A start asked for while logging cannot arm (the logger's channel names not known yet, a conversation holding
// the link) waits instead of being dropped, and is made once the link is ready: Start into the last file,
// New File into the next one.
TEST_F(PCLogger, AStartAskedBeforeTheLinkIsReadyWaitsForIt)
{
    logger.StartPCLog();
    samples(25, 5.0);
    logger.StopPCLog();
    const QString last = comms.PCLogFileName;
    ASSERT_FALSE(last.isEmpty());
    struct Case {
        const char* Name;
        bool Continue;
        bool Busy; ///< otherwise the names are not known
    };
    for (const Case& c : {Case{"start, names", true, false}, Case{"start, busy", true, true},
                          Case{"new file, names", false, false}, Case{"new file, busy", false, true}}) {
        SCOPED_TRACE(c.Name);
        if (c.Busy)
            comms.Busy = true;
        else
            comms.ChannelNamesRead = false;
        const int shown = view.startsDue;
        c.Continue ? logger.ContinuePCLog() : logger.StartPCLog();
        EXPECT_FALSE(comms.PCLogging);
        EXPECT_EQ(view.startsDue, shown + 1);
        EXPECT_EQ(comms.PCLogStartDue, c.Continue ? TComms::TPCLogStart::LastFile : TComms::TPCLogStart::NewFile);
        logger.StartDueLog(); // still not ready: it waits on
        EXPECT_FALSE(comms.PCLogging);
        EXPECT_NE(comms.PCLogStartDue, TComms::TPCLogStart::None);

        comms.Busy = false;
        comms.ChannelNamesRead = true;
        logger.StartDueLog();
        EXPECT_TRUE(comms.PCLogging);
        EXPECT_EQ(comms.PCLogStartDue, TComms::TPCLogStart::None);
        EXPECT_EQ(comms.PCLogFileOpen, c.Continue); // a continued file is open at once
        samples(25, 5.0);
        EXPECT_EQ(comms.PCLogFileName == last, c.Continue);
        logger.StopPCLog();
    }
}

// The sample before a run is written ahead of it only when the logger sent it just before: after a break in the
// stream (the port just opened on bytes it held, a conversation with the logger) it is older than the run, and
// the file would start with a gap that never was.
TEST_F(PCLogger, TheSampleBeforeABreakInTheStreamDoesNotStartTheRun)
{
    logger.StartPCLog();
    samples(5, 0.0);
    comms.SamplesInStream = 0; // the stream broke off here
    time += 12.0;
    samples(3, 5.0);
    logger.StopPCLog();
    const QStringList lines = dataLines(QStringLiteral("zvlog_001.zav"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("008 100012.30 "))) << lines[0].toStdString();
}

// Every line has the columns its header names: when the stream's channels change while logging, the file ends
// with the last line of the old columns (and keeps its number, however short) and the stream goes on in the next
// file under its own header, without losing a sample.
TEST_F(PCLogger, ChannelsThatChangeWhileLoggingGoOnInANewFileUnderTheirOwnHeader)
{
    comms.AvailableChannels = {{QStringLiteral("Oil Temp"), QStringLiteral("degC"), {}, 32},
                               {QStringLiteral("Oil Press"), QStringLiteral("bar"), {}, 33}};
    comms.ExtraChannelMask = 0x1;
    logger.StartPCLog();
    samples(5, 5.0);
    comms.ExtraChannelMask = 0x3;
    samples(25, 5.0);
    logger.StopPCLog();

    const QStringList first = dataLines(QStringLiteral("zvlog_001.zav"));
    const QStringList second = dataLines(QStringLiteral("zvlog_002.zav"));
    ASSERT_EQ(first.size(), 5); // the first sample of the stream has none before it
    ASSERT_EQ(second.size(), 25);
    EXPECT_TRUE(first.last().startsWith(QStringLiteral("008 100000.25 ")));
    EXPECT_TRUE(second.first().startsWith(QStringLiteral("008 100000.30 ")));
    for (const QString& line : first)
        EXPECT_EQ(line.count(QLatin1Char(' ')), 7) << line.toStdString();
    for (const QString& line : second)
        EXPECT_EQ(line.count(QLatin1Char(' ')), 8) << line.toStdString();
    EXPECT_TRUE(fileText(QStringLiteral("zvlog_001.zav")).contains(QStringLiteral("heading\r\nOil Temp\r\n\r\n")));
    EXPECT_TRUE(fileText(QStringLiteral("zvlog_002.zav")).contains(QStringLiteral("heading\r\nOil Temp\r\nOil Press\r\n\r\n")));
    EXPECT_EQ(comms.PCLogFileIndex, 2);

    // A names read that brings other names does the same.
    logger.StartPCLog();
    samples(25, 5.0);
    comms.AvailableChannels[1].Units = QStringLiteral("psi");
    samples(25, 5.0);
    logger.StopPCLog();
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_003.zav")).size(), 26);
    EXPECT_EQ(dataLines(QStringLiteral("zvlog_004.zav")).size(), 25);
    EXPECT_TRUE(fileText(QStringLiteral("zvlog_004.zav")).contains(QStringLiteral("[channel units]\r\ndegC\r\npsi\r\n")));
}

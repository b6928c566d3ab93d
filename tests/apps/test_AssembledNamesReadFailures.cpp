// The logger's channel-names read in ZavoTools as assembled, with the Disk Logging window logging the stream,
// when the read goes wrong: the logger does not answer, its answers come garbled, cut short or behind another
// program's bytes, or its port goes away in the middle. Start F2 pressed at once after the switch to the
// logger, before its names are known, is kept until they are; a log in progress goes on in a new file once
// the stream is back; and a read that failed is not asked again and again.
#include "AssembledProgram.h"

#include "support/SimulatedDrives.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "link/uDiskLogging.h"

#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace
{
using Fault = SimulatedLogger::AnswerFault;

// The frame that switches the logger's serial output off, with which every conversation starts.
bool isQuietFrame(const QByteArray& frame)
{
    return frame.size() > 3 && quint8(frame[0]) == 0x07 && quint8(frame[2]) == 0x02 && quint8(frame[3]) == 0xFF;
}

/// When the names read fails.
enum class Moment {
    BeforeTheLog, ///< the read of a new connection, Start F2 pressed before it
    WhileLogging, ///< a read while a log is written
};

struct NamesFailure {
    const char* Name;
    Fault Kind;              ///< None: the port goes away in the middle of the read instead
    bool AfterQuiet = false; ///< the logger takes the quiet command, then fails
};

const NamesFailure NamesFailures[] = {
    {"NoAnswer", Fault::Unanswered},              // the quiet command too: the stream goes on
    {"SilentAfterQuiet", Fault::Unanswered, true}, // quiet and deaf until it comes back
    {"Garbled", Fault::Garbled},
    {"Cut", Fault::Cut},
    {"ForeignBytes", Fault::Foreign},
    {"PortGone", Fault::None, true},
};

struct NamesCase {
    NamesFailure Failure;
    Moment When;
};

std::vector<NamesCase> namesCases()
{
    std::vector<NamesCase> cases;
    for (const Moment when : {Moment::BeforeTheLog, Moment::WhileLogging})
        for (const NamesFailure& failure : NamesFailures)
            cases.push_back({failure, when});
    return cases;
}

// A third-generation logger found through a link that outlives it, streaming a drive at 20 Hz and answering
// the set-up conversations with its settings.
struct LinkedLogger {
    explicit LinkedLogger(const QString& linkPath) : link(linkPath)
    {
        QFile::remove(linkPath);
        linked = settings.load(QStringLiteral("third-generation")) && sim.isOpen() &&
                 QFile::link(sim.devicePath(), linkPath);
        sim.ExtraMask = 0x1;
        SimulatedDrives::SetSpeedKnots(sim, 20.0);
        sim.startStream(20);
    }
    ~LinkedLogger() { QFile::remove(link); }
    QString link;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    bool linked = false;
};

class NamesReadFailure : public AssembledProgram, public ::testing::WithParamInterface<NamesCase>
{
protected:
    void TearDown() override
    {
        AssembledProgram::TearDown();
        logger.reset();
    }
    TDiskLogging* window() const { return subsystems.LoggerLink ? subsystems.LoggerLink->DiskLogging() : nullptr; }
    void startLogger()
    {
        logger = std::make_unique<LinkedLogger>(path);
        ASSERT_TRUE(logger->linked);
    }
    /// From the next names read on, the logger fails as the case says.
    void failTheNextRead()
    {
        const NamesFailure failure = GetParam().Failure;
        SimulatedLogger& sim = logger->sim;
        QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [this, failure](const QByteArray& f) {
            if (failed || !link().Comms().Busy || isQuietFrame(f) == failure.AfterQuiet)
                return;
            failed = true;
            if (failure.Kind == Fault::None)
                QTimer::singleShot(0, main.get(), [this] { logger.reset(); }); // its end of the line hangs up
            else
                logger->sim.spoilAnswers(failure.Kind, 100000);
        });
    }
    /// The logger is itself again, as after a power cycle; one that went away is back on the same path.
    void loggerComesBack()
    {
        if (logger == nullptr) {
            startLogger();
            return;
        }
        logger->sim.spoilAnswers(Fault::None, 0);
        logger->sim.setSerialOutputOn(true);
    }
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("ttyZAVO"));
    std::unique_ptr<LinkedLogger> logger;
    bool failed = false;
    int namesReads = 0;
};
} // namespace

TEST_P(NamesReadFailure, TheLogGoesOnOnceTheStreamIsBackAndTheReadIsNotRepeated)
{
    const QDir logFiles(ProgramFolders().path(ProgramFolders::Folder::LogFiles));
    QDir(logFiles).removeRecursively(); // numbering from 001
    startLogger();
    ASSERT_FALSE(HasFatalFailure());
    start(path);
    link().Layer().SetReplyTimeout(400); // the failing logger's waits, shorter than a real link's
    QObject::connect(main.get(), &QWidget::windowTitleChanged, main.get(), [this](const QString& title) {
        if (title.endsWith(QStringLiteral(" - Retrieving CAN Channel Information")))
            ++namesReads;
    });
    QString before;
    if (GetParam().When == Moment::BeforeTheLog) {
        failTheNextRead();
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_NE(window(), nullptr);
        ASSERT_FALSE(link().Comms().ChannelNamesRead);
        window()->findChild<QPushButton*>(QStringLiteral("Start_Btn"))->click();
    } else {
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(waitFor([&] { return namesReads == 1 && !link().Comms().Busy; }));
        window()->findChild<QPushButton*>(QStringLiteral("Start_Btn"))->click();
        // Long enough a drive for its file to keep its number.
        ASSERT_TRUE(waitFor([&] { return link().Comms().PCLogFileOpen && link().Comms().PCLogFileKept; }));
        before = link().Comms().PCLogFileName;
        failTheNextRead();
        // What the start of a connection does: the names are read after ten packets.
        link().Comms().ChannelNamesRead = false;
        link().Comms().PacketsDecoded = 0;
    }
    const int readsBefore = GetParam().When == Moment::BeforeTheLog ? 0 : 1;
    ASSERT_TRUE(waitFor([&] { return namesReads > readsBefore && !link().Comms().Busy; }, 60000));
    ASSERT_TRUE(failed);
    loggerComesBack();
    ASSERT_FALSE(HasFatalFailure());

    // Logged into a new file once the stream is back; the one the read ended keeps its lines.
    ASSERT_TRUE(waitFor([&] { return link().Comms().PCLogFileOpen; }, 20000)) << window()->StatusText().toStdString();
    EXPECT_TRUE(waitFor([&] { return window()->StatusText() == QStringLiteral("Logging"); }));
    const QString now = link().Comms().PCLogFileName;
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy_MM_dd"));
    if (before.isEmpty()) {
        EXPECT_EQ(now, logFiles.filePath(day + QStringLiteral("/zvlog_001.zav")));
    } else {
        EXPECT_EQ(now, logFiles.filePath(day + QStringLiteral("/zvlog_002.zav")));
        QFile old(before);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = old.readAll().split('\n');
        const qsizetype data = lines.indexOf(QByteArray("[data]\r"));
        ASSERT_GE(data, 0);
        EXPECT_GE(lines.size() - data - 2, 20);
    }

    // Not read again while the stream goes on: a read would come at the tenth packet.
    const int reads = namesReads;
    const int decoded = link().Comms().PacketsDecoded;
    ASSERT_TRUE(waitFor([&] { return link().Comms().PacketsDecoded >= decoded + 25; }));
    EXPECT_EQ(namesReads, reads);
    EXPECT_EQ(namesReads, readsBefore + 1);
    EXPECT_FALSE(link().Comms().Busy);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, NamesReadFailure, ::testing::ValuesIn(namesCases()),
                         [](const ::testing::TestParamInfo<NamesCase>& info) {
                             return std::string(info.param.Failure.Name) +
                                    (info.param.When == Moment::BeforeTheLog ? "BeforeTheLog" : "WhileLogging");
                         });

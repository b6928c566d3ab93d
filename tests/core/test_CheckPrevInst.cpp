// The previous-instance service: which command-line files open as what, when they open, and the notices
// between programs.
#include "core/uCheckPrevInst.h"
#include "platform/ProgramBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Stands in for the main window. It logs what the service asks of it, and a test sets ready to
// false to play a window that is too busy to open a file.
class FakeTarget : public ICommandLineTarget
{
public:
    bool ready = true;
    int raised = 0;
    QStringList opened;
    void RaiseMainWindow() override { ++raised; }
    bool ReadyToOpen() const override { return ready; }
    void OpenCommandLineFile(TCommandLineFileKind kind, const QString& path) override
    {
        // The kind's number comes first and the path second, so one list comparison checks kind,
        // path and order of opening together.
        opened << QStringLiteral("%1 %2").arg(int(kind)).arg(path);
    }
};

// Processes events for the full time and does not stop early, because several tests must show that
// nothing was opened in that time. The 10 caps one round of processing in milliseconds.
void runEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Builds the same text as FakeTarget::OpenCommandLineFile. The two formats must change together,
// or the comparisons fail for no real reason.
QString opened(TCommandLineFileKind kind, const QString& path)
{
    return QStringLiteral("%1 %2").arg(int(kind)).arg(path);
}
} // namespace

TEST(CheckPrevInst, FileKindFollowsTheExtensionInAnyCase)
{
    // Only the last extension counts, so run.zav.bak is Other although it contains .zav. A blank
    // or empty path is None, which keeps "no file" apart from "unknown file".
    const std::pair<const char*, TCommandLineFileKind> cases[] = {
        {"/d/run.zav", TCommandLineFileKind::DataFile},  {"/d/RUN1.ZAV", TCommandLineFileKind::DataFile},
        {"/d/a.Ksn", TCommandLineFileKind::DataFile},    {"/d/track.spl", TCommandLineFileKind::SplitFile},
        {"/d/track.KSF", TCommandLineFileKind::SplitFile}, {"/d/notes.txt", TCommandLineFileKind::TextFile},
        {"/d/desk.cvf", TCommandLineFileKind::ConfigFile},
        {"/d/Brake Test.CVF", TCommandLineFileKind::ConfigFile},
        {"/d/photo.jpg", TCommandLineFileKind::Other},   {"/d/noextension", TCommandLineFileKind::Other},
        {"/d/run.zav.bak", TCommandLineFileKind::Other}, {"  ", TCommandLineFileKind::None},
        {"", TCommandLineFileKind::None}};
    for (const auto& [path, kind] : cases)
        EXPECT_EQ(CommandLineFileKind(QString::fromLatin1(path)), kind) << path;
}

TEST(CheckPrevInst, CommandLineIsJoinedIntoOnePath)
{
    EXPECT_EQ(JoinCommandLine({}), QString());
    // A single argument keeps its double blank. Separate arguments are joined with one blank, and
    // the blank last argument leaves nothing at the end of the path.
    EXPECT_EQ(JoinCommandLine({QStringLiteral("/d/two  blanks.zav")}), QStringLiteral("/d/two  blanks.zav"));
    EXPECT_EQ(JoinCommandLine({QStringLiteral("/d/my"), QStringLiteral("run.zav"), QStringLiteral(" ")}),
              QStringLiteral("/d/my run.zav"));
    // The relative path is resolved against the second argument, and the folder keeps its closing
    // slash.
    const TCommandLineFile file = SplitCommandLinePath(QStringLiteral("sub/run.zav"), QStringLiteral("/home/u"));
    EXPECT_EQ(file.FileName, QStringLiteral("run.zav"));
    EXPECT_EQ(file.Folder, QStringLiteral("/home/u/sub/"));
}

TEST(CheckPrevInst, FirstStartFileOpensOnceAfterTheFirstShow)
{
    FakeTarget target;
    TCheckPrevInst service(target, {QStringLiteral("/d/run.zav")}, nullptr, nullptr, QStringLiteral("ZAVO Tools"));
    EXPECT_TRUE(service.CommandLinePending());
    EXPECT_EQ(service.HandOverFileName(), QStringLiteral("run.zav"));
    EXPECT_EQ(service.HandOverFolder(), QStringLiteral("/d/"));
    runEvents(50);
    EXPECT_TRUE(target.opened.isEmpty()); // not before the main window is shown
    service.OnMainFormActivate();
    runEvents(50);
    service.OnMainFormActivate(); // a later activation repeats nothing
    runEvents(50);
    EXPECT_EQ(target.opened, QStringList{opened(TCommandLineFileKind::DataFile, QStringLiteral("/d/run.zav"))});
    EXPECT_FALSE(service.CommandLinePending());
}

TEST(CheckPrevInst, HandOverRaisesAtOnceAndOpensWhenTheWindowIsFree)
{
    FakeTarget target;
    TCheckPrevInst service(target, {}, nullptr, nullptr, QStringLiteral("ZAVO Tools"));
    service.OnMainFormActivate();
    target.ready = false; // a load or a dialog is running
    service.HandOver({QStringLiteral("/d/track.ksf")});
    // An empty command line still raises the window, hence two raises, but it adds no file to the
    // queue.
    service.HandOver({});
    EXPECT_EQ(target.raised, 2);
    runEvents(TCheckPrevInst::RetryIntervalMs * 2);
    EXPECT_TRUE(target.opened.isEmpty());
    EXPECT_TRUE(service.CommandLinePending());
    target.ready = true;
    // Handed over while track.ksf is still waiting, so the final check also proves that files open
    // in the order they came.
    service.HandOver({QStringLiteral("/d/notes.txt")});
    runEvents(TCheckPrevInst::RetryIntervalMs * 2);
    EXPECT_EQ(target.opened, (QStringList{opened(TCommandLineFileKind::SplitFile, QStringLiteral("/d/track.ksf")),
                                          opened(TCommandLineFileKind::TextFile, QStringLiteral("/d/notes.txt"))}));
}

TEST(CheckPrevInst, AnswersTheQueryAndSendsOneClosingNotice)
{
    QTemporaryDir folder;
    // Both buses use the same temporary folder, which is how they find each other and stay apart
    // from programs running on the machine.
    ProgramBus other(folder.path());
    ASSERT_TRUE(other.join());
    QList<std::pair<QString, QString>> heard;
    QObject::connect(&other, &ProgramBus::received,
                     [&](const QString& message, const QString& text) { heard.append({message, text}); });
    FakeTarget target;
    {
        ProgramBus bus(folder.path());
        TCheckPrevInst service(target, {}, nullptr, &bus, QStringLiteral("ZAVO Tools"));
        EXPECT_EQ(other.broadcast(QString::fromLatin1(ProgramBus::IsAnyoneThere), QString()), 1);
        // Lets the answer arrive before the block ends. There the service is destroyed before the
        // bus, being declared after it, so the bus still exists when the service goes.
        runEvents(100);
    }
    runEvents(100);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0], std::make_pair(QString::fromLatin1(ProgramBus::YesIAm), QStringLiteral("ZAVO Tools")));
    EXPECT_EQ(heard[1], std::make_pair(QString::fromLatin1(ProgramBus::Closing), QStringLiteral("ZAVO Tools")));
}

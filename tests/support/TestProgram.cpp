#include "TestProgram.h"

#include "core/uProgramStart.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A shard runs many tests in one process, so each test starts as it would in a process of its own: empty
// settings and data folders, English texts, and no deferred deletion of the test before still pending.
class FreshStartPerTest : public ::testing::EmptyTestEventListener
{
public:
    explicit FreshStartPerTest(QStringList folders) : m_folders(std::move(folders)) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (const QString& folder : m_folders) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        if (Translations::language() != Translations::English)
            (void)Translations::load(Translations::English);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QStringList m_folders;
};

// Where a test program's private folders go: a memory file system where there is one. Every settings write and
// every saved file is flushed to the disk before it replaces the old one, and a test writes thousands; on a disk
// that other work keeps busy each flush waits its turn, while no test can tell a flushed file from one that is
// not.
QString privateFolderBase()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
}

} // namespace

int RunTestProgram(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home(privateFolderBase() + QStringLiteral("/zavo-test-XXXXXX"));
    const QString config = home.path() + "/config";
    const QString data = home.path() + "/data";
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("CORVANTIS_HOME", data.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Lock files and sockets named after a test's own caption would otherwise stay in the shared folder.
    const QString temp = home.path() + "/tmp";
    QDir().mkpath(temp);
    qputenv("TMPDIR", temp.toLocal8Bit());
    QApplication app(argc, argv);
    // As the programs do at start, so that messages read as the user sees them and windows are as wide.
    (void)Translations::load(Translations::English);
    ProgramStart::InstallWindowHelpers();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartPerTest({config, data}));
    return RUN_ALL_TESTS();
}

/*
 * Checks where a program keeps its data, which folders it makes there and how default files are
 * put into them. The fixture names a separate data folder after the running test, so tests using
 * it do not find each other's files. They work on real files below CORVANTIS_HOME, which has to be
 * set for the process. The install tests build on a sequence of runs: copy, change or delete a
 * file, then install again and compare the count of copied files.
 */
#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Makes the parent folders first, so a test can name a file in a folder that does not exist yet. A
// short write counts as failure, and a failed mkpath shows up when the file cannot be opened.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, so comparing with expected text fails in that case
// too.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets a data folder of its own under the process's CORVANTIS_HOME.
class ProgramFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        name = QStringLiteral("Program-%1")
                   .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    QString name;
};
} // namespace

TEST_F(ProgramFoldersTest, RootIsBelowCorvantisHome)
{
    const QString home = qEnvironmentVariable("CORVANTIS_HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(ProgramFolders(name).root(), QDir::cleanPath(home + QLatin1Char('/') + name));
    EXPECT_EQ(ProgramFolders().root(),
              QDir::cleanPath(home + QLatin1Char('/') + QCoreApplication::applicationName()));
}

TEST(ProgramFolders, WithoutCorvantisHomeTheApplicationDataLocationIsUsed)
{
    // The variable belongs to the whole process and the other tests need it, so it is put back
    // before the result is checked.
    const QByteArray saved = qgetenv("CORVANTIS_HOME");
    qunsetenv("CORVANTIS_HOME");
    const QString root = ProgramFolders().root();
    qputenv("CORVANTIS_HOME", saved);
    EXPECT_EQ(root, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

TEST_F(ProgramFoldersTest, FoldersHaveTheirNames)
{
    const ProgramFolders folders(name);
    EXPECT_EQ(folders.path(ProgramFolders::Folder::DefaultSettings), folders.root() + "/Default Settings");
    EXPECT_EQ(folders.path(ProgramFolders::Folder::SavedTests), folders.root() + "/Saved Tests");
    EXPECT_EQ(folders.path(ProgramFolders::Folder::LogFiles), folders.root() + "/Log Files");
    EXPECT_EQ(folders.path(ProgramFolders::Folder::Documents), folders.root() + "/Documents");
    EXPECT_EQ(folders.path(ProgramFolders::Folder::SetupLogFiles), folders.root() + "/Setup Log Files");
    EXPECT_EQ(folders.path(ProgramFolders::Folder::TestLogs), folders.root() + "/TestLogs");
    EXPECT_EQ(folders.filePath(ProgramFolders::Folder::SetupLogFiles, "Setup.log"),
              folders.root() + "/Setup Log Files/Setup.log");
    // Ties the list to the six paths checked above: a folder added to it needs a check here as
    // well.
    EXPECT_EQ(ProgramFolders::allFolders().size(), 6);
}

TEST_F(ProgramFoldersTest, EnsureFoldersCreatesEveryFolderAndCanRunAgain)
{
    const ProgramFolders folders(name);
    ASSERT_TRUE(folders.ensureFolders());
    for (ProgramFolders::Folder folder : ProgramFolders::allFolders())
        EXPECT_TRUE(QFileInfo(folders.path(folder)).isDir()) << folders.path(folder).toStdString();
    EXPECT_TRUE(folders.ensureFolders());
}

TEST_F(ProgramFoldersTest, EnsureFoldersFailsWhereAFileBlocksTheWay)
{
    const ProgramFolders folders(name);
    // A plain file now stands where the Documents folder should go. Writing it also creates the
    // program's root folder.
    ASSERT_TRUE(writeFile(folders.path(ProgramFolders::Folder::Documents), "not a folder"));
    EXPECT_FALSE(folders.ensureFolders());
    // One blocked folder does not keep the log folder from being made.
    EXPECT_TRUE(QFileInfo(folders.path(ProgramFolders::Folder::LogFiles)).isDir());
}

TEST_F(ProgramFoldersTest, DefaultsAreCopiedOnceAndUserFilesAreKept)
{
    QTemporaryDir source;
    ASSERT_TRUE(writeFile(source.filePath("Default Settings/Default.cvf"), "cvf 1"));
    ASSERT_TRUE(writeFile(source.filePath("Saved Tests/0-100.tst"), "test"));
    // The source is made read-only to show that the installed copy does not take this over: the
    // user must be able to change it.
    QFile::setPermissions(source.filePath("Default Settings/Default.cvf"), QFileDevice::ReadOwner);
    const ProgramFolders folders(name);

    const ProgramFolders::InstallResult first = folders.installDefaults(source.path());
    EXPECT_TRUE(first.ok);
    EXPECT_EQ(first.copied, 2);
    const QString installed = folders.filePath(ProgramFolders::Folder::DefaultSettings, "Default.cvf");
    EXPECT_EQ(readFile(installed), "cvf 1");
    EXPECT_TRUE(QFileInfo(installed).isWritable());

    ASSERT_TRUE(writeFile(installed, "changed by the user"));
    // Both files are there already, so nothing is copied and the changed text stays.
    const ProgramFolders::InstallResult second = folders.installDefaults(source.path());
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.copied, 0);
    EXPECT_EQ(readFile(installed), "changed by the user");

    ASSERT_TRUE(QFile::remove(folders.filePath(ProgramFolders::Folder::SavedTests, "0-100.tst")));
    // Just the deleted file is missing, so it alone is copied again: 1, not 2.
    EXPECT_EQ(folders.installDefaults(source.path()).copied, 1);
}

TEST_F(ProgramFoldersTest, DefaultsComeFromTheResources)
{
    const ProgramFolders folders(name);
    // Files in Qt's resources are read-only, so this source too needs its copies made writable.
    const ProgramFolders::InstallResult result = folders.installDefaults(QStringLiteral(":/i18n"));
    EXPECT_TRUE(result.ok);
    // A lower bound, so that further translations can be added without changing the test.
    EXPECT_GE(result.copied, 4);
    EXPECT_TRUE(QFileInfo(folders.root() + "/zavo_fr.qm").isWritable());
}

TEST_F(ProgramFoldersTest, MissingDefaultsFolderIsReported)
{
    const ProgramFolders::InstallResult result = ProgramFolders(name).installDefaults(":/no/such/folder");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.copied, 0);
    // An empty source path is reported as a failure as well.
    EXPECT_FALSE(ProgramFolders(name).installDefaults(QString()).ok);
}

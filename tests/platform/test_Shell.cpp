/*
 * Checks two sides of Shell: handing mail links, files and web addresses to the desktop, and
 * running child programs. The fixture registers a catcher for each of three URL schemes, so an
 * open request ends up in a list that the test can inspect and no real application starts. The
 * command tests need no fixture: they run small Unix programs by absolute path and read the
 * CommandResult that comes back.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

// Takes the URLs the desktop would have opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }
};

namespace
{
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt calls the slot by its name, so handle must stay a slot that takes a QUrl. Handlers
        // are registered for the whole process, which is why TearDown removes them before the
        // catchers are destroyed.
        QDesktopServices::setUrlHandler("mailto", &mail, "handle");
        QDesktopServices::setUrlHandler("file", &files, "handle");
        QDesktopServices::setUrlHandler("https", &web, "handle");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("https");
    }

    UrlCatcher mail;
    UrlCatcher files;
    UrlCatcher web;
};
} // namespace

TEST_F(ShellTest, MailLinkCarriesSubjectAndBodyLines)
{
    ASSERT_TRUE(
        Shell::openMail("support@corvantis.example", "Logger & PC", {"Serial 123456", "Firmware 2.1"}));
    ASSERT_EQ(mail.urls.size(), 1);
    const QUrl url = mail.urls[0];
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "support@corvantis.example");
    const QString encoded = url.toString(QUrl::FullyEncoded);
    // Looks at the encoded form because decoding would hide the difference: a blank must be %20
    // and the line break %0D%0A.
    EXPECT_TRUE(encoded.contains("body=Serial%20123456%0D%0AFirmware%202.1")) << encoded.toStdString();
    const QUrlQuery query(url);
    // An unencoded & would end the subject early, leaving "Logger " here.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Logger & PC");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "Serial 123456\r\nFirmware 2.1");
}

TEST_F(ShellTest, FileOpensInTheDefaultViewer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Manual.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(Shell::openFile(path));
    ASSERT_EQ(files.urls.size(), 1);
    EXPECT_EQ(files.urls[0].toLocalFile(), path);
}

TEST_F(ShellTest, MissingFileIsNotOpened)
{
    EXPECT_FALSE(Shell::openFile("/no/such/Manual.pdf"));
    EXPECT_FALSE(Shell::openFile(QString()));
    EXPECT_TRUE(files.urls.isEmpty());
}

TEST_F(ShellTest, UrlGoesToItsHandler)
{
    ASSERT_TRUE(Shell::openUrl(QUrl("https://corvantis.example/support")));
    ASSERT_EQ(web.urls.size(), 1);
    EXPECT_EQ(web.urls[0].host(), "corvantis.example");
    EXPECT_FALSE(Shell::openUrl(QUrl()));
}

TEST(Shell, CommandThatSucceeds)
{
    const Shell::CommandResult result = Shell::runCommand("/bin/true", {});
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.succeeded());
    EXPECT_TRUE(result.error.isEmpty());
}

TEST(Shell, CommandThatFails)
{
    const Shell::CommandResult result = Shell::runCommand("/bin/false", {});
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.succeeded());
}

TEST(Shell, ArgumentsAreNotInterpretedByAShell)
{
    // A shell would squeeze the two blanks, take c as a second command and expand $HOME. The one
    // blank between the arguments in the output and the final newline come from echo.
    const Shell::CommandResult result = Shell::runCommand("/bin/echo", {"a  b;c", "$HOME"});
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, "a  b;c $HOME\n");
}

TEST(Shell, InputIsFedToTheCommand)
{
    Shell::CommandOptions options;
    // With no arguments cat runs until its input ends, so success also shows that the input is
    // closed after it is written.
    options.standardInput = "Y\r\n";
    const Shell::CommandResult result = Shell::runCommand("/bin/cat", {}, options);
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.output, "Y\r\n");
}

TEST(Shell, MissingProgramDoesNotStart)
{
    const Shell::CommandResult result = Shell::runCommand("/no/such/program", {"x"});
    EXPECT_FALSE(result.started);
    EXPECT_FALSE(result.succeeded());
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(Shell, CommandIsKilledAfterItsTimeOut)
{
    Shell::CommandOptions options;
    options.timeoutMs = 100;
    QElapsedTimer clock;
    clock.start();
    const Shell::CommandResult result = Shell::runCommand("/bin/sleep", {"10"}, options);
    // The bound lies well below the 10 seconds of the sleep, yet leaves a slow machine ample time
    // beyond the 100 ms limit.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(result.started);
    // Started but not finished tells a killed command from one whose program could not be run.
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(Shell, CommandIsKilledOnAbort)
{
    bool abort = false;
    // The timer fires in this thread's event handling, so runCommand has to process events while
    // it waits. Otherwise the flag would stay false and the sleep would run its full 10 seconds.
    QTimer::singleShot(50, [&abort] { abort = true; });
    Shell::CommandOptions options;
    options.abortFlag = &abort;
    const Shell::CommandResult result = Shell::runCommand("/bin/sleep", {"10"}, options);
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(result.error, "Aborted");
}

#include "test_Shell.moc"

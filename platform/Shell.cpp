/*
 * Hands URLs, files, mails and commands to other programs and tells the caller by return value how
 * that went. openFile() and openMail() build a URL and end in openUrl(), while openInTextEditor()
 * lets TextEditorChoice pick a command and starts it detached through launcher(). Only
 * runCommand() follows its child process, waiting for it in stages and collecting its output.
 */
#include "Shell.h"

#include "TextEditorChoice.h"
#include "Waiting.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

// The QtInfoMsg threshold keeps the qCDebug lines below silent unless a logging rule turns them
// on.
Q_LOGGING_CATEGORY(lcShell, "zavo.platform.shell", QtInfoMsg)

namespace Shell
{
namespace
{
// How long a killed command gets to go away before the wait gives up on it.
constexpr int KillGraceMs = 3000;

QByteArray encoded(const QString& text)
{
    // Escapes "&", "=" and "%" too, so "a&b" becomes "a%26b" and cannot start a new field of the
    // link.
    return QUrl::toPercentEncoding(text);
}
} // namespace

bool openUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty()) {
        qCInfo(lcShell) << "refused to open an invalid URL" << url;
        return false;
    }
    const bool ok = QDesktopServices::openUrl(url);
    if (!ok) qCInfo(lcShell) << "no handler opened" << url;
    return ok;
}

bool openFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCInfo(lcShell) << "cannot open missing file" << path;
        return false;
    }
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

namespace
{
// Starts programs for real, left running when this program ends.
class ProcessLauncher : public DetachedLauncher
{
public:
    bool start(const LaunchCommand& command) override
    {
        return QProcess::startDetached(command.program, command.arguments);
    }
};

DetachedLauncher* g_launcher = nullptr;
} // namespace

DetachedLauncher& launcher()
{
    static ProcessLauncher builtIn;
    return g_launcher != nullptr ? *g_launcher : builtIn;
}

DetachedLauncher* setLauncher(DetachedLauncher* launcher)
{
    DetachedLauncher* previous = g_launcher;
    g_launcher = launcher;
    return previous;
}

EditorOutcome openInTextEditor(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCInfo(lcShell) << "cannot open missing file in an editor" << path;
        return EditorOutcome::Failed;
    }
    const EditorChoice choice =
        TextEditorChoice(DesktopEnvironment::current()).choose(QFileInfo(path).absoluteFilePath());
    // Both verdicts come with an empty command, so they must be sorted out before the launcher is
    // asked.
    if (choice.verdict == EditorChoice::Verdict::NoEditor) return EditorOutcome::NoEditor;
    if (choice.verdict == EditorChoice::Verdict::NoTerminal) return EditorOutcome::NoTerminal;
    if (!launcher().start(choice.command)) {
        qCInfo(lcShell) << "cannot start the editor" << choice.command.program;
        return EditorOutcome::Failed;
    }
    qCDebug(lcShell) << "editor" << choice.command.program << choice.command.arguments << choice.desktopFile;
    return EditorOutcome::Opened;
}

QUrl mailtoUrl(const QString& address, const QString& subject, const QStringList& bodyLines)
{
    QByteArrayList lines;
    for (const QString& line : bodyLines)
        lines.append(encoded(line));
    // The line breaks join lines that are already encoded; encoded afterwards, their "%" would
    // turn into "%25". Subject "Hi you" with the lines x and y gives
    // "?subject=Hi%20you&body=x%0D%0Ay".
    const QByteArray link = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                            "?subject=" + encoded(subject) + "&body=" + lines.join("%0D%0A");
    return QUrl::fromEncoded(link);
}

bool openMail(const QString& address, const QString& subject, const QStringList& bodyLines)
{
    return openUrl(mailtoUrl(address, subject, bodyLines));
}

CommandResult runCommand(const QString& program, const QStringList& arguments, const CommandOptions& options)
{
    CommandResult result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    (void)Waiting::waitUntil([&process] { return process.state() != QProcess::Starting; }, Waiting::NoTimeout,
                             nullptr);
    // A quick command may have ended by now and be NotRunning too; the error tells it from one
    // that never ran.
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart) {
        result.error = process.errorString();
        qCInfo(lcShell) << "cannot start" << program << result.error;
        return result;
    }
    result.started = true;
    // write() only buffers: the data goes out during the wait below, and the channel closes after
    // it. Without the close, a command that reads to the end of its input would not end.
    if (!options.standardInput.isEmpty()) process.write(options.standardInput);
    process.closeWriteChannel();

    const auto ended = [&process] { return process.state() == QProcess::NotRunning; };
    const Waiting::WaitResult wait = Waiting::waitUntil(ended, options.timeoutMs, options.abortFlag);
    if (wait != Waiting::WaitResult::Done) {
        // The output is read only after this second wait, so what the command wrote before the
        // kill is still returned.
        process.kill();
        (void)Waiting::waitUntil(ended, KillGraceMs);
        result.error =
            wait == Waiting::WaitResult::Aborted ? QStringLiteral("Aborted") : QStringLiteral("Timed out");
    }
    result.output = process.readAll();
    // Exit code 3 gives finished true, exitCode 3 and no error, so succeeded() is false; a crash
    // gives finished false, -1 and Qt's error text.
    result.finished = wait == Waiting::WaitResult::Done && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.finished ? process.exitCode() : -1;
    if (wait == Waiting::WaitResult::Done && !result.finished) result.error = process.errorString();
    qCDebug(lcShell) << program << arguments << "exit" << result.exitCode << result.error;
    return result;
}

} // namespace Shell

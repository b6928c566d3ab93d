#pragma once
// Hands work to the desktop: web links, documents in their default viewer, e-mail through "mailto:" links,
// and external commands run as a program with an argument list (never through a shell).
#include "TextEditorChoice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Shell
{

/// Opens a URL with the desktop's handler; false when it is invalid or no handler took it.
[[nodiscard]] bool openUrl(const QUrl& url);

/// Opens a local file (manual, text file) in the desktop's default viewer; false when the file does not
/// exist or no viewer took it.
[[nodiscard]] bool openFile(const QString& path);

/// Starts programs that go on running by themselves (editors); a test installs its own to see what would run.
class DetachedLauncher
{
public:
    virtual ~DetachedLauncher() = default;
    /// Starts \a command without waiting for it; false when it could not be started.
    virtual bool start(const LaunchCommand& command) = 0;
};

/// The launcher in use: the one installed with setLauncher(), otherwise one that starts the program.
DetachedLauncher& launcher();
/// Installs \a launcher (not owned) and returns the one installed before; nullptr puts the built-in one back.
DetachedLauncher* setLauncher(DetachedLauncher* launcher);

/// How a text file was handed to a text editor.
enum class EditorOutcome {
    Opened,     ///< an editor was started on the file
    NoEditor,   ///< neither the desktop nor $VISUAL or $EDITOR names a text editor that is installed
    NoTerminal, ///< the editors found need a terminal, and no terminal emulator is installed
    Failed      ///< the file is missing or the editor could not be started
};

/// Opens a local file in the user's text editor, whatever the file's own type: the desktop's application
/// for plain text (TextEditorChoice), else $VISUAL or $EDITOR in a terminal emulator. The desktop's handler
/// for the file's own type is never asked: for a data file it may be this program.
[[nodiscard]] EditorOutcome openInTextEditor(const QString& path);

/// The "mailto:" link for address with subject and body; body lines are joined by "%0D%0A".
[[nodiscard]] QUrl mailtoUrl(const QString& address, const QString& subject, const QStringList& bodyLines);

/// Opens the user's mail program with a new message (see mailtoUrl()); false when nothing took it.
[[nodiscard]] bool openMail(const QString& address, const QString& subject, const QStringList& bodyLines);

/// How an external command is run.
struct CommandOptions {
    int timeoutMs = -1;              ///< the command is killed after this time; -1 waits without limit
    const bool* abortFlag = nullptr; ///< when set during the run the command is killed; may be nullptr
    QByteArray standardInput;        ///< written to the command's input, which is then closed
};

/// What an external command did.
struct CommandResult {
    bool started = false;  ///< the program could be started
    bool finished = false; ///< it ended by itself (not killed, not crashed)
    int exitCode = -1;     ///< valid when finished
    QByteArray output;     ///< standard output and error, merged
    QString error;         ///< why it did not start or finish; empty otherwise
    /// True when the command finished with exit code 0.
    [[nodiscard]] bool succeeded() const { return finished && exitCode == 0; }
};

/// Runs program with arguments and waits for it while the event loop keeps running. Never throws.
[[nodiscard]] CommandResult runCommand(const QString& program, const QStringList& arguments,
                                       const CommandOptions& options = {});

} // namespace Shell

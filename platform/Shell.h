#pragma once
// Hands work to the desktop: web links, documents in their default viewer, e-mail through "mailto:" links,
// and external commands run as a program with an argument list (never through a shell).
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

/// How a text file was handed to a text editor.
enum class EditorOutcome {
    Opened,   ///< an editor was started on the file
    NoEditor, ///< neither $VISUAL, $EDITOR nor a desktop application for plain text is set
    Failed    ///< the file is missing or the editor could not be started
};

/// Opens a local file in the user's text editor, whatever the file's own type: the command in $VISUAL, else
/// in $EDITOR, else the desktop's default application for plain text (from the mimeapps.list files). The
/// desktop's handler for the file's own type is never asked: for a data file it may be this program.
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

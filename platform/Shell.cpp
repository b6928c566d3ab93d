#include "Shell.h"

#include "Waiting.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcShell, "zavo.platform.shell", QtInfoMsg)

namespace Shell
{
namespace
{
// How long a killed command gets to go away before the wait gives up on it.
constexpr int KillGraceMs = 3000;

QByteArray encoded(const QString& text)
{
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
// The desktop file named as the default application for plain text, searched as the XDG rules order the
// mimeapps.list files; empty when none names one.
QString plainTextDesktopFile()
{
    const auto dirs = [](const char* variable, const QString& fallback) {
        const QString value = qEnvironmentVariable(variable);
        return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    };
    const QString home = QDir::homePath();
    QStringList lists;
    for (const QString& dir : dirs("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
                                  dirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir : dirs("XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
                                  dirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString& list : lists) {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        bool defaults = false;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(QLatin1Char('[')))
                defaults = line == QLatin1String("[Default Applications]");
            else if (defaults && line.startsWith(QLatin1String("text/plain=")))
                for (const QString& name : line.mid(11).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                    const QString found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name.trimmed());
                    if (!found.isEmpty())
                        return found;
                }
        }
    }
    return {};
}

// The command line of a desktop file's Exec key with path in place of its file field codes.
QStringList desktopCommand(const QString& desktopFile, const QString& path)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool entry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            entry = line == QLatin1String("[Desktop Entry]");
        else if (entry && line.startsWith(QLatin1String("Exec="))) {
            QStringList command;
            bool placed = false;
            for (const QString& part : QProcess::splitCommand(line.mid(5))) {
                static const QStringList fileCodes{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                                   QStringLiteral("%U")};
                if (fileCodes.contains(part)) {
                    command << path;
                    placed = true;
                } else if (!(part.size() == 2 && part.startsWith(QLatin1Char('%')))) {
                    command << part;
                }
            }
            if (!placed)
                command << path;
            return command;
        }
    }
    return {};
}
} // namespace

EditorOutcome openInTextEditor(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCInfo(lcShell) << "cannot open missing file in an editor" << path;
        return EditorOutcome::Failed;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList command;
    for (const char* variable : {"VISUAL", "EDITOR"}) {
        command = QProcess::splitCommand(qEnvironmentVariable(variable));
        if (!command.isEmpty()) {
            command << absolute;
            break;
        }
    }
    if (command.isEmpty()) {
        const QString desktopFile = plainTextDesktopFile();
        if (!desktopFile.isEmpty())
            command = desktopCommand(desktopFile, absolute);
    }
    if (command.isEmpty())
        return EditorOutcome::NoEditor;
    const QString program = command.takeFirst();
    if (!QProcess::startDetached(program, command)) {
        qCInfo(lcShell) << "cannot start the editor" << program;
        return EditorOutcome::Failed;
    }
    return EditorOutcome::Opened;
}

QUrl mailtoUrl(const QString& address, const QString& subject, const QStringList& bodyLines)
{
    QByteArrayList lines;
    for (const QString& line : bodyLines)
        lines.append(encoded(line));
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
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart) {
        result.error = process.errorString();
        qCInfo(lcShell) << "cannot start" << program << result.error;
        return result;
    }
    result.started = true;
    if (!options.standardInput.isEmpty()) process.write(options.standardInput);
    process.closeWriteChannel();

    const auto ended = [&process] { return process.state() == QProcess::NotRunning; };
    const Waiting::WaitResult wait = Waiting::waitUntil(ended, options.timeoutMs, options.abortFlag);
    if (wait != Waiting::WaitResult::Done) {
        process.kill();
        (void)Waiting::waitUntil(ended, KillGraceMs);
        result.error =
            wait == Waiting::WaitResult::Aborted ? QStringLiteral("Aborted") : QStringLiteral("Timed out");
    }
    result.output = process.readAll();
    result.finished = wait == Waiting::WaitResult::Done && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.finished ? process.exitCode() : -1;
    if (wait == Waiting::WaitResult::Done && !result.finished) result.error = process.errorString();
    qCDebug(lcShell) << program << arguments << "exit" << result.exitCode << result.error;
    return result;
}

} // namespace Shell

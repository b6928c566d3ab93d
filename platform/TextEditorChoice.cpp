#include "TextEditorChoice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace
{
const QString PlainText = QStringLiteral("text/plain");

QStringList folders(const char* variable, const QStringList& fallback)
{
    const QStringList set = qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return set.isEmpty() ? fallback : set;
}

/// The groups of an INI-like desktop file: group name -> key -> value (comments and blank lines left out).
using Groups = QHash<QString, QHash<QString, QString>>;

Groups readGroups(const QString& file)
{
    Groups groups;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return groups;
    QString group;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || group.isEmpty()) continue;
        QHash<QString, QString>& keys = groups[group];
        const QString key = line.left(equals).trimmed();
        // The first of a repeated key counts.
        if (!keys.contains(key)) keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const QString& value)
{
    QStringList items;
    for (const QString& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (const QString trimmed = item.trimmed(); !trimmed.isEmpty()) items << trimmed;
    return items;
}

/// What one mimeapps.list says of plain text.
struct PlainTextLists {
    QStringList defaults, added, removed;
};

std::vector<PlainTextLists> readPlainTextLists(const QStringList& paths)
{
    std::vector<PlainTextLists> lists;
    for (const QString& path : paths) {
        const Groups groups = readGroups(path);
        const auto values = [&groups](const char* group) {
            return listValue(groups.value(QLatin1String(group)).value(PlainText));
        };
        // A desktop's own list may only name defaults.
        const bool common = QFileInfo(path).fileName() == QLatin1String("mimeapps.list");
        lists.push_back({values("Default Applications"),
                         common ? values("Added Associations") : QStringList(),
                         common ? values("Removed Associations") : QStringList()});
    }
    return lists;
}

/// A string value with the escapes every desktop file value may hold undone. Any other backslash is kept:
/// a hand-written Exec often quotes a quote as \" where the rules ask for \\".
QString unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        if (value[i] != QLatin1Char('\\') || next.isNull()) {
            out += value[i];
            continue;
        }
        ++i;
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('\\'))
            out += next;
        else
            out += QLatin1Char('\\') + QString(next);
    }
    return out;
}

/// The arguments of an Exec value: blanks split them, double quotes hold blanks, and inside quotes a
/// backslash takes the next character as it is. Nothing when a quote is left open.
std::optional<QStringList> execArguments(const QString& exec)
{
    QStringList arguments;
    QString current;
    bool inArgument = false, quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else if (c == QLatin1Char('\\') && i + 1 < exec.size())
                current += exec[++i];
            else
                current += c;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument) arguments << current;
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == QLatin1Char('"'))
                quoted = true;
            else
                current += c;
        }
    }
    if (quoted) return std::nullopt;
    if (inArgument) arguments << current;
    return arguments;
}

/// The words one Exec argument stands for.
struct ExpandedArgument {
    QStringList words;
    bool file = false; ///< the argument took the file
};

/// \a argument of \a entry's Exec with its field codes expanded for the file \a path: %f and %F the path, %u
/// and %U its URL, %i the icon option, %c the name, %k the entry's file, %% a percent sign; deprecated and
/// unknown codes stand for nothing.
ExpandedArgument expandArgument(const QString& argument, const DesktopEntry& entry, const QString& path)
{
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Codes that stand for a list or for two arguments are whole arguments.
    if (argument == QLatin1String("%F") || argument == QLatin1String("%U"))
        return {{argument == QLatin1String("%F") ? path : url}, true};
    if (argument == QLatin1String("%i"))
        return {entry.icon.isEmpty() ? QStringList() : QStringList{QStringLiteral("--icon"), entry.icon}};
    ExpandedArgument out;
    QString word;
    bool dropped = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const char code =
            argument[i] == QLatin1Char('%') && i + 1 < argument.size() ? argument[++i].toLatin1() : 0;
        if (code == 0)
            word += argument[i];
        else if (code == '%')
            word += QLatin1Char('%');
        else if (code == 'f' || code == 'u')
            word += code == 'f' ? path : url;
        else if (code == 'c' || code == 'k')
            word += code == 'c' ? entry.name : entry.file;
        else
            dropped = true;
        out.file = out.file || code == 'f' || code == 'u';
    }
    if (!word.isEmpty() || !dropped) out.words << word;
    return out;
}

/// A terminal emulator and the option after which it takes the command to run and its arguments.
struct Terminal {
    const char* program;
    const char* execute;
};

// Every x-terminal-emulator takes "-e command arguments..." (Debian policy).
constexpr Terminal SystemTerminal{"x-terminal-emulator", "-e"};

/// The terminal emulator a desktop comes with, by its XDG_CURRENT_DESKTOP name; nullptr when unknown.
const Terminal* desktopTerminal(const QString& desktop)
{
    static const struct {
        const char* desktop;
        Terminal terminal;
    } known[] = {
        {"gnome", {"gnome-terminal", "--"}},      {"unity", {"gnome-terminal", "--"}},
        {"x-cinnamon", {"gnome-terminal", "--"}}, {"kde", {"konsole", "-e"}},
        {"xfce", {"xfce4-terminal", "-x"}},       {"mate", {"mate-terminal", "-x"}},
    };
    for (const auto& k : known)
        if (desktop.compare(QLatin1String(k.desktop), Qt::CaseInsensitive) == 0) return &k.terminal;
    return nullptr;
}
} // namespace

DesktopEnvironment DesktopEnvironment::current()
{
    const QString home = QDir::homePath();
    DesktopEnvironment e;
    e.configHome = folders("XDG_CONFIG_HOME", {home + QStringLiteral("/.config")}).constFirst();
    e.configDirs = folders("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    e.dataHome = folders("XDG_DATA_HOME", {home + QStringLiteral("/.local/share")}).constFirst();
    e.dataDirs = folders("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    e.desktops = folders("XDG_CURRENT_DESKTOP", {});
    e.visual = qEnvironmentVariable("VISUAL");
    e.editor = qEnvironmentVariable("EDITOR");
    e.path = folders("PATH", {});
    return e;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString& file)
{
    const QHash<QString, QString> keys = readGroups(file).value(QStringLiteral("Desktop Entry"));
    const auto flag = [&keys](const char* key) {
        return keys.value(QLatin1String(key)) == QLatin1String("true");
    };
    if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") || flag("Hidden"))
        return std::nullopt;
    DesktopEntry entry;
    entry.file = file;
    entry.name = unescaped(keys.value(QStringLiteral("Name")));
    entry.icon = unescaped(keys.value(QStringLiteral("Icon")));
    entry.exec = unescaped(keys.value(QStringLiteral("Exec")));
    entry.tryExec = unescaped(keys.value(QStringLiteral("TryExec")));
    entry.terminal = flag("Terminal");
    if (entry.exec.trimmed().isEmpty()) return std::nullopt;
    return entry;
}

TextEditorChoice::TextEditorChoice(DesktopEnvironment environment) : m_environment(std::move(environment)) {}

QStringList TextEditorChoice::mimeAppsLists() const
{
    QStringList lists;
    const auto addFolder = [&](const QString& folder) {
        for (const QString& desktop : m_environment.desktops)
            lists << folder + QLatin1Char('/') + desktop.toLower() + QStringLiteral("-mimeapps.list");
        lists << folder + QStringLiteral("/mimeapps.list");
    };
    addFolder(m_environment.configHome);
    for (const QString& folder : m_environment.configDirs)
        addFolder(folder);
    for (const QString& folder : applicationFolders())
        addFolder(folder);
    return lists;
}

QStringList TextEditorChoice::applicationFolders() const
{
    QStringList found{m_environment.dataHome + QStringLiteral("/applications")};
    for (const QString& folder : m_environment.dataDirs)
        found << folder + QStringLiteral("/applications");
    return found;
}

std::optional<DesktopEntry> TextEditorChoice::entry(const QString& id) const
{
    if (id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop"))) return std::nullopt;
    for (const QString& folder : applicationFolders()) {
        // An id names a file in a subfolder with '-' in place of '/': "kde-editor.desktop" may be
        // "kde/editor.desktop".
        QString file = folder + QLatin1Char('/') + id;
        if (!QFileInfo(file).isFile()) file.clear();
        if (file.isEmpty() && id.contains(QLatin1Char('-'))) {
            for (QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                                 QDirIterator::Subdirectories);
                 it.hasNext() && file.isEmpty();) {
                const QString candidate = it.next();
                if (QDir(folder).relativeFilePath(candidate).replace(QLatin1Char('/'), QLatin1Char('-')) ==
                    id)
                    file = candidate;
            }
        }
        // The first folder holding the id decides, even when its entry is hidden.
        if (!file.isEmpty()) return DesktopEntry::read(file);
    }
    return std::nullopt;
}

QStringList TextEditorChoice::plainTextEntries() const
{
    const std::vector<PlainTextLists> lists = readPlainTextLists(mimeAppsLists());
    // The entry of an id that can run here, by its file; empty when none.
    const auto runnable = [this](const QString& id) {
        const std::optional<DesktopEntry> found = entry(id);
        return found && execCommand(*found, QStringLiteral("/")) ? found->file : QString();
    };
    QStringList ids;
    QSet<QString> removed;
    // The default: the first that can run of the most important list naming any, unless a list as important
    // or more removed it.
    for (const PlainTextLists& list : lists) {
        removed.unite(QSet<QString>(list.removed.begin(), list.removed.end()));
        for (const QString& id : list.defaults)
            if (ids.isEmpty() && !removed.contains(id) && !runnable(id).isEmpty()) ids << id;
    }
    // Then the associations in order: each list's defaults and additions not removed by a more important
    // list, then what the installed entries declare (their applications folder's cache), most important
    // first.
    removed.clear();
    for (const PlainTextLists& list : lists) {
        for (const QString& id : list.defaults + list.added)
            if (!removed.contains(id)) ids << id;
        removed.unite(QSet<QString>(list.removed.begin(), list.removed.end()));
    }
    for (const QString& folder : applicationFolders())
        for (const QString& id : listValue(readGroups(folder + QStringLiteral("/mimeinfo.cache"))
                                               .value(QStringLiteral("MIME Cache"))
                                               .value(PlainText)))
            if (!removed.contains(id)) ids << id;
    QStringList files;
    QSet<QString> seen;
    for (const QString& id : ids) {
        if (seen.contains(id)) continue;
        seen.insert(id);
        if (const QString file = runnable(id); !file.isEmpty()) files << file;
    }
    return files;
}

QString TextEditorChoice::findProgram(const QString& program) const
{
    if (program.isEmpty()) return {};
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isAbsolute() && info.isFile() && info.isExecutable() ? info.absoluteFilePath()
                                                                         : QString();
    }
    // An empty path would make Qt look on this process's PATH.
    return m_environment.path.isEmpty() ? QString()
                                        : QStandardPaths::findExecutable(program, m_environment.path);
}

std::optional<LaunchCommand> TextEditorChoice::execCommand(const DesktopEntry& entry,
                                                           const QString& path) const
{
    if (!entry.tryExec.isEmpty() && findProgram(entry.tryExec).isEmpty()) return std::nullopt;
    const std::optional<QStringList> arguments = execArguments(entry.exec);
    if (!arguments || arguments->isEmpty()) return std::nullopt;
    QStringList expanded;
    bool fileGiven = false;
    for (const QString& argument : *arguments) {
        const ExpandedArgument words = expandArgument(argument, entry, path);
        expanded << words.words;
        fileGiven = fileGiven || words.file;
    }
    if (!fileGiven) expanded << path;
    const QString program = findProgram(expanded.takeFirst());
    if (program.isEmpty()) return std::nullopt;
    return LaunchCommand{program, expanded};
}

std::optional<LaunchCommand> TextEditorChoice::inTerminal(const LaunchCommand& command) const
{
    std::vector<const Terminal*> terminals{&SystemTerminal};
    for (const QString& desktop : m_environment.desktops)
        if (const Terminal* own = desktopTerminal(desktop)) terminals.push_back(own);
    for (const Terminal* terminal : terminals)
        if (const QString program = findProgram(QLatin1String(terminal->program)); !program.isEmpty())
            return LaunchCommand{program, QStringList{QLatin1String(terminal->execute), command.program} +
                                              command.arguments};
    return std::nullopt;
}

EditorChoice TextEditorChoice::choose(const QString& path) const
{
    bool terminalWanted = false;
    const auto run = [&](const LaunchCommand& command, bool needsTerminal) -> std::optional<LaunchCommand> {
        if (!needsTerminal) return command;
        terminalWanted = true;
        return inTerminal(command);
    };
    for (const QString& file : plainTextEntries()) {
        const std::optional<DesktopEntry> found = DesktopEntry::read(file);
        const std::optional<LaunchCommand> command = found ? execCommand(*found, path) : std::nullopt;
        if (!command) continue;
        if (const std::optional<LaunchCommand> started = run(*command, found->terminal))
            return {EditorChoice::Verdict::Command, *started, file};
    }
    for (const QString& setting : {m_environment.visual, m_environment.editor}) {
        QStringList words = QProcess::splitCommand(setting);
        const QString program = words.isEmpty() ? QString() : findProgram(words.takeFirst());
        if (program.isEmpty()) continue;
        if (const std::optional<LaunchCommand> started = run({program, words << path}, true))
            return {EditorChoice::Verdict::Command, *started, {}};
    }
    return {terminalWanted ? EditorChoice::Verdict::NoTerminal : EditorChoice::Verdict::NoEditor, {}, {}};
}

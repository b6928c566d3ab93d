#pragma once
// Which program opens a file as plain text, chosen the way the desktop chooses it: the mimeapps.list files in
// the XDG order (in each folder the lists of the current desktops before the common one), their default,
// added and removed applications, then the mimeinfo.cache of each applications folder. An entry that asks
// for a terminal, and the user's $VISUAL or $EDITOR, run inside a terminal emulator, never without one.
// Nothing is started here: the caller launches the command chosen.
#include <QString>
#include <QStringList>

#include <optional>

/// Where the desktop keeps its lists and what the session says of itself.
struct DesktopEnvironment {
    QString configHome;     ///< $XDG_CONFIG_HOME, else ~/.config
    QStringList configDirs; ///< $XDG_CONFIG_DIRS, else /etc/xdg
    QString dataHome;       ///< $XDG_DATA_HOME, else ~/.local/share
    QStringList dataDirs;   ///< $XDG_DATA_DIRS, else /usr/local/share and /usr/share
    QStringList desktops;   ///< $XDG_CURRENT_DESKTOP, most specific name first
    QString visual;         ///< $VISUAL: the user's editor command, run in a terminal
    QString editor;         ///< $EDITOR: likewise, when $VISUAL is not set
    QStringList path;       ///< $PATH: where programs named without a folder are looked for

    /// The environment of this process, with the XDG defaults for variables not set.
    [[nodiscard]] static DesktopEnvironment current();
};

/// The keys of a desktop entry that launching it needs.
struct DesktopEntry {
    QString file;          ///< the .desktop file
    QString name;          ///< Name
    QString icon;          ///< Icon
    QString exec;          ///< Exec, its general escapes already undone
    QString tryExec;       ///< TryExec
    bool terminal = false; ///< Terminal: the program needs a terminal

    /// The [Desktop Entry] group of \a file; nothing when the file is unreadable, not an application, hidden
    /// or without an Exec key.
    [[nodiscard]] static std::optional<DesktopEntry> read(const QString& file);
};

/// A program and its arguments, started as they are (no shell).
struct LaunchCommand {
    QString program; ///< a full path
    QStringList arguments;
    bool operator==(const LaunchCommand&) const = default;
};

/// What opens a file in a text editor.
struct EditorChoice {
    enum class Verdict {
        Command,   ///< command opens it
        NoEditor,  ///< neither the desktop nor $VISUAL / $EDITOR names an editor that is installed
        NoTerminal ///< only editors that need a terminal are there, and no terminal emulator is installed
    };
    Verdict verdict = Verdict::NoEditor;
    LaunchCommand command;
    QString desktopFile; ///< the desktop entry chosen; empty for $VISUAL / $EDITOR
};

class TextEditorChoice
{
public:
    explicit TextEditorChoice(DesktopEnvironment environment);

    /// The mimeapps.list files in the order they count, most important first, whether they exist or not.
    [[nodiscard]] QStringList mimeAppsLists() const;
    /// The desktop entries that open plain text and can run here, the desktop's default first, then the
    /// other associated applications in order of preference.
    [[nodiscard]] QStringList plainTextEntries() const;
    /// What opens \a path (absolute) in a text editor: the first plain-text entry that can start, else
    /// $VISUAL, else $EDITOR, the last two (and entries that ask for one) inside a terminal emulator.
    [[nodiscard]] EditorChoice choose(const QString& path) const;
    /// \a command inside the terminal emulator of the session: x-terminal-emulator, else the current
    /// desktop's own; nothing when none is installed.
    [[nodiscard]] std::optional<LaunchCommand> inTerminal(const LaunchCommand& command) const;
    /// The command line of \a entry's Exec for \a path: quoting undone, %f and %F the path, %u and %U its
    /// URL, %i, %c and %k the icon, name and entry file, deprecated codes dropped; the path is added at the
    /// end when Exec takes no file. Nothing when Exec is malformed or its program is not installed.
    [[nodiscard]] std::optional<LaunchCommand> execCommand(const DesktopEntry& entry,
                                                           const QString& path) const;
    /// The full path of \a program (found on the path unless it names a folder); empty when not installed.
    [[nodiscard]] QString findProgram(const QString& program) const;

private:
    QStringList applicationFolders() const;
    /// The entry of desktop file id \a id in the applications folders (the first folder holding it wins).
    std::optional<DesktopEntry> entry(const QString& id) const;

    DesktopEnvironment m_environment;
};

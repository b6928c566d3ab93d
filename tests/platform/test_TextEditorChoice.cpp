/*
 * Checks how a text editor is chosen for a file on a freedesktop desktop: which lists are read,
 * which desktop entries remain, how an Exec line becomes a command, and when a terminal is needed.
 * The fixture builds a small desktop in a temporary folder and describes it in a
 * DesktopEnvironment, which each test adjusts before handing it to a TextEditorChoice. Since
 * folders, program path and editor variables all come from that object, the applications installed
 * on the machine play no part.
 */
#include "platform/TextEditorChoice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// A failed comparison shows the command line.
void PrintTo(const LaunchCommand& command, std::ostream* out)
{
    *out << (QStringList(command.program) + command.arguments).join(QLatin1Char(' ')).toStdString();
}

namespace
{
std::string commandLines(const QStringList& list)
{
    // One item per line makes a failed comparison of lists readable.
    return list.join(QLatin1Char('\n')).toStdString();
}

// A desktop laid out under a temporary folder: its XDG folders, and fake programs in bin/.
class EditorDesktop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        environment.configHome = path("config");
        environment.configDirs = {path("etc1"), path("etc2")};
        environment.dataHome = path("data");
        environment.dataDirs = {path("share1"), path("share2")};
        environment.path = {path("bin")};
    }
    QString path(const QString& relative) const { return root.filePath(relative); }
    void write(const QString& relative, const QByteArray& text)
    {
        // Makes the parent folders first, so tests can name files in folders that do not exist
        // yet. A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    void program(const QString& name)
    {
        // The file has to be executable to count as a program. Its owner loses write permission
        // below, so calling this twice for one name would normally fail to open the file.
        write(QStringLiteral("bin/") + name, "#!/bin/sh\n");
        ASSERT_TRUE(
            QFile::setPermissions(path(QStringLiteral("bin/") + name), QFile::ReadOwner | QFile::ExeOwner));
    }
    // The fixed Name and Icon are what %c and %i expand to in the Exec test. The extra lines
    // follow Exec directly and so belong to the same group.
    static QByteArray entry(const QByteArray& exec, const QByteArray& more = {})
    {
        return "[Desktop Entry]\nType=Application\nName=Pad\nIcon=pad\nExec=" + exec + "\n" + more;
    }

    QTemporaryDir root;
    DesktopEnvironment environment;
};
} // namespace

TEST_F(EditorDesktop, ListsAreReadUserFirstAndEachFoldersDesktopListsBeforeItsCommonOne)
{
    // Two desktops give three lists in each of six folders, 18 in all. The desktop's name is put
    // in lower case for the file name: Lab gives lab-mimeapps.list.
    environment.desktops = {QStringLiteral("Lab"), QStringLiteral("GNOME")};
    QStringList expected;
    for (const QString& folder : {path("config"), path("etc1"), path("etc2"), path("data/applications"),
                                  path("share1/applications"), path("share2/applications")})
        expected << folder + "/lab-mimeapps.list" << folder + "/gnome-mimeapps.list"
                 << folder + "/mimeapps.list";
    EXPECT_EQ(commandLines(TextEditorChoice(environment).mimeAppsLists()), commandLines(expected));
}

// Defaults, additions and removals across the lists, then the caches: the entries in the order they are
// tried.
TEST_F(EditorDesktop, PlainTextEntriesFollowTheDefaultsAdditionsRemovalsAndCaches)
{
    for (const char* name : {"a", "b", "c", "d", "e"})
        program(name);
    for (const char* name : {"a", "b", "c", "d"})
        write(QStringLiteral("share2/applications/%1.desktop").arg(name), entry(name));
    write("data/applications/kde/e.desktop", entry("e")); // the id "kde-e.desktop"
    // The same id exists in share1 and share2. The one in share1 is found first, and its
    // Hidden=true also rules out the usable one behind it.
    write("share1/applications/hidden.desktop", entry("a", "Hidden=true\n"));
    write("share2/applications/hidden.desktop", entry("a"));
    // Two ways for an entry to drop out: here the Exec program does not exist, in the next one it
    // does but the TryExec program does not.
    write("share2/applications/broken.desktop", entry("missing-program"));
    write("share2/applications/tried.desktop", entry("a", "TryExec=missing-program\n"));
    // Adds b and removes c for plain text. The default for text/html must have no effect on the
    // result.
    write("etc1/mimeapps.list",
          "[Added Associations]\ntext/plain=b.desktop;\n[Removed Associations]\ntext/plain=c.desktop;\n"
          "[Default Applications]\ntext/html=a.desktop\n");
    // A removal in a more important list keeps this default from being the default.
    write("etc2/mimeapps.list",
          "[Default "
          "Applications]\ntext/plain=hidden.desktop;broken.desktop;tried.desktop;c.desktop;d.desktop\n");
    // The cache names c again, but its removal in etc1 still holds. It also names a, whose entry
    // lies in share2 and not beside this cache.
    write("share1/applications/mimeinfo.cache",
          "[MIME Cache]\ntext/plain=kde-e.desktop;c.desktop;a.desktop;\n");
    // A desktop list's additions do not count.
    write("config/lab-mimeapps.list", "[Added Associations]\ntext/plain=a.desktop;\n");
    environment.desktops = {QStringLiteral("Lab")};

    const auto file = [this](const char* name) {
        return path(QStringLiteral("share2/applications/%1.desktop").arg(name));
    };
    // Of the defaults, hidden, broken and tried are unusable and c is removed, which leaves d.
    // Then comes the added b, then kde-e and a from the cache. Had the Lab list's addition
    // counted, a would stand earlier.
    EXPECT_EQ(commandLines(TextEditorChoice(environment).plainTextEntries()),
              commandLines({file("d"), file("b"), path("data/applications/kde/e.desktop"), file("a")}));
}

TEST_F(EditorDesktop, ExecFieldCodesQuotingAndEscapes)
{
    program("pad");
    program("my editor");
    // The blank shows that the file stays one argument, and that a URL carries it as %20.
    const QString file = QStringLiteral("/logs/drive log.zav");
    const QString url = QStringLiteral("file:///logs/drive%20log.zav");
    const QString desktopFile = path("share1/applications/pad.desktop");
    // An Exec value is unescaped twice, first as a desktop file value and then as a quoted
    // argument: \\" in the file becomes \" and then a plain quote. A line without a file code gets
    // the file appended, %i gives two arguments, and %d gives none.
    const struct {
        const char* exec;
        QStringList arguments; ///< nothing expected when empty and program is empty
        const char* program = "pad";
    } cases[] = {
        {"pad %f", {file}},
        {"pad --new %U", {"--new", url}},
        {"pad --file=%f --", {"--file=" + file, "--"}},
        {"pad %u", {url}},
        {"pad", {file}},
        {"pad %i --name %c %k 100%% %d %F", {"--icon", "pad", "--name", "Pad", desktopFile, "100%", file}},
        {"\"my editor\" --title \"a \\\\\"b\\\\\" \\\\$c\" %F", {"--title", "a \"b\" $c", file}, "my editor"},
        {"\"my\\seditor\" %F", {file}, "my editor"},
        {"pad\\s%F", {file}}, // \s is a blank once the value is read
        {"pad --title \"a \\\"b\\\"\" %f", {"--title", "a \"b\"", file}}, // written by hand: \" for \\"
        {"pad \"open", {}, ""},
        {"missing-program %f", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        // Each case overwrites the same entry, which is then read afresh.
        write("share1/applications/pad.desktop", entry(c.exec));
        const std::optional<DesktopEntry> read = DesktopEntry::read(desktopFile);
        ASSERT_TRUE(read);
        const std::optional<LaunchCommand> command = TextEditorChoice(environment).execCommand(*read, file);
        // An empty program marks the lines that must give no command: an unclosed quote and a
        // program that is not in bin.
        if (QLatin1String(c.program).isEmpty()) {
            EXPECT_FALSE(command);
            continue;
        }
        ASSERT_TRUE(command);
        EXPECT_EQ(command->program, path(QStringLiteral("bin/") + QLatin1String(c.program)));
        EXPECT_EQ(commandLines(command->arguments), commandLines(c.arguments));
    }
}

// Terminal editors: x-terminal-emulator, else the current desktop's own, else nothing; VISUAL before EDITOR,
// both after the desktop's applications.
TEST_F(EditorDesktop, TerminalEditorsRunOnlyInATerminalEmulator)
{
    program("vi");
    program("nano");
    program("pad");
    const QString file = QStringLiteral("/logs/drive.zav");
    const QString vi = path("bin/vi");
    environment.visual = QStringLiteral("vi -R");
    environment.editor = QStringLiteral("nano");
    environment.desktops = {QStringLiteral("Lab"), QStringLiteral("GNOME")};
    EditorChoice choice = TextEditorChoice(environment).choose(file);
    // Both editors exist, but neither can run without a terminal, which is reported differently
    // from having no editor at all.
    EXPECT_EQ(choice.verdict, EditorChoice::Verdict::NoTerminal);

    program("gnome-terminal");
    choice = TextEditorChoice(environment).choose(file);
    EXPECT_EQ(choice.verdict, EditorChoice::Verdict::Command);
    // VISUAL is split into program and arguments, so -R is kept. This terminal takes its command
    // after --, while x-terminal-emulator takes it after -e.
    EXPECT_EQ(choice.command, (LaunchCommand{path("bin/gnome-terminal"), {"--", vi, "-R", file}}));
    EXPECT_TRUE(choice.desktopFile.isEmpty());

    program("x-terminal-emulator");
    // A VISUAL whose program is missing is passed over, and EDITOR gets its turn.
    environment.visual = QStringLiteral("missing-program");
    choice = TextEditorChoice(environment).choose(file);
    EXPECT_EQ(choice.command,
              (LaunchCommand{path("bin/x-terminal-emulator"), {"-e", path("bin/nano"), file}}));

    write("share1/applications/vi.desktop", entry("vi %f", "Terminal=true\n"));
    write("share1/applications/pad.desktop", entry("pad %f"));
    write("share1/applications/mimeinfo.cache", "[MIME Cache]\ntext/plain=vi.desktop;pad.desktop\n");
    choice = TextEditorChoice(environment).choose(file);
    // The command now comes from the desktop entry and not from VISUAL or EDITOR, so there is no
    // -R.
    EXPECT_EQ(choice.command, (LaunchCommand{path("bin/x-terminal-emulator"), {"-e", vi, file}}));
    EXPECT_EQ(choice.desktopFile, path("share1/applications/vi.desktop"));

    // Without a terminal the desktop's next application opens it.
    QFile::remove(path("bin/x-terminal-emulator"));
    QFile::remove(path("bin/gnome-terminal"));
    choice = TextEditorChoice(environment).choose(file);
    EXPECT_EQ(choice.command, (LaunchCommand{path("bin/pad"), {file}}));

    // With no folders, program path or variables there is nothing to try, hence NoEditor and not
    // NoTerminal.
    environment = {};
    EXPECT_EQ(TextEditorChoice(environment).choose(file).verdict, EditorChoice::Verdict::NoEditor);
}

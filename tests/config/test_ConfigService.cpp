// The configuration service with the windows it places stood in for by plain widgets: the disk-logging and
// drift windows of a desktop block, and the graph defaults file.
#include "config/uConfig.h"

#include "core/uGlobal_Variables.h"

#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace ConfigFile;

namespace
{
// True only when the file opens and the full byte count goes in, so a test can stop at its ASSERT
// instead of loading a half-written file.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array, so a save that wrote nothing fails the
// later comparison of text and needs no check of its own.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The windows a desktop block names, made when the service asks for them as the program's commands would.
struct Windows {
    // Null stands for a closed window, here and in the drift slots; the tests read placement and
    // opening from these pointers.
    std::unique_ptr<QWidget> diskLogging;
    std::array<std::unique_ptr<QWidget>, 3> drift;
    // Counts windows made, not requests: asking again for a window that exists leaves it
    // unchanged.
    int diskLoggingOpens = 0;

    // The lambdas keep a pointer to this struct, so it must stay in place and outlive the service
    // that holds them. The tests declare it before the TConfig for that reason.
    TConfigHooks hooks()
    {
        TConfigHooks h;
        h.DiskLogging = [this](bool open) -> QWidget* {
            // With open false the hook is a plain question and answers null for a closed window;
            // only open true may create one.
            if (!diskLogging && open) {
                ++diskLoggingOpens;
                diskLogging = std::make_unique<QWidget>();
                // the window's own size, small enough for its stored place to lie wholly on the screen
                diskLogging->resize(200, 150);
                // A place that no test file stores, so finding the window here later proves that
                // nothing moved it.
                diskLogging->move(7, 9);
            }
            return diskLogging.get();
        };
        h.DriftWindow = [this](int which, bool open) -> QWidget* {
            // Taken by reference so that the new window lands in the array. Slot 0 is the results
            // window, 1 the meter and 2 the G window, in the order of the lines in the first test.
            std::unique_ptr<QWidget>& window = drift[size_t(which)];
            if (!window && open)
                window = std::make_unique<QWidget>();
            return window.get();
        };
        return h;
    }
};

// Puts the given lines at the end of a complete layout file with one desktop block. Each line has
// to bring its own CR LF.
QByteArray desktopFile(const QByteArray& lines)
{
    return "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nDesktop Layout\r\n\r\n[Desktop]\r\nFile Source\r\n" + lines;
}

class ConfigService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings folder outlives a single test, so a defaults file left by an earlier one
        // would otherwise be loaded here.
        QDir(TConfig::DefaultSettingsFolder()).removeRecursively();
        globals.RealTimeMode = false;
    }

    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
};
} // namespace

TEST_F(ConfigService, DiskLoggingAndDriftLinesPlaceTheirWindowsInTheDriftEditions)
{
    struct Case {
        quint8 edition;
        bool driftPlaced;
    };
    // Disk logging is placed in all four editions, the drift windows in 1 and 2 only. Windows are
    // made afresh for each pass, so one opened for edition 1 cannot pass for one opened in edition
    // 3.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        globals.Constants.Edition = c.edition;
        Windows windows;
        TConfig config(globals, windows.hooks());
        const QString path = folder.filePath(QStringLiteral("desk.cvf"));
        ASSERT_TRUE(writeAll(path, desktopFile("Disk Logging - {120 340}\r\nDrift Results - {10 20 300 400}\r\n"
                                               "Drift Meter - {30 40 250 260}\r\nDrift G - {50 60 270 280}\r\n")));
        ASSERT_TRUE(config.LoadLayoutFile(path)) << int(c.edition);
        ASSERT_NE(windows.diskLogging, nullptr);
        // The stored pair is top, then left: {120 340} becomes x 340, y 120.
        EXPECT_EQ(windows.diskLogging->pos(), QPoint(340, 120));
        for (const auto& window : windows.drift)
            EXPECT_EQ(window != nullptr, c.driftPlaced) << int(c.edition);
        if (!c.driftPlaced)
            continue;
        // The results window keeps its own size.
        EXPECT_EQ(windows.drift[0]->pos(), QPoint(20, 10));
        // {10 20 300 400} would give 400 by 300 if the last two numbers were applied.
        EXPECT_NE(windows.drift[0]->size(), QSize(400, 300));
        // Four numbers are top, left, height, width: {30 40 250 260} puts the meter at x 40, y 30
        // with a size of 260 by 250.
        EXPECT_EQ(windows.drift[1]->pos(), QPoint(40, 30));
        EXPECT_EQ(windows.drift[1]->size(), QSize(260, 250));
        EXPECT_EQ(windows.drift[2]->geometry().size(), QSize(280, 270));
    }
}

// A pair of zeros still opens the window, once, but is not taken as a place: it stays at 7, 9
// where the hook put it.
TEST_F(ConfigService, ADiskLoggingLineAtZeroOpensTheWindowWhereItOpens)
{
    Windows windows;
    TConfig config(globals, windows.hooks());
    const QString path = folder.filePath(QStringLiteral("desk.cvf"));
    ASSERT_TRUE(writeAll(path, desktopFile("Disk Logging - {0 0}\r\n")));
    ASSERT_TRUE(config.LoadLayoutFile(path));
    EXPECT_EQ(windows.diskLoggingOpens, 1);
    ASSERT_NE(windows.diskLogging, nullptr);
    EXPECT_EQ(windows.diskLogging->pos(), QPoint(7, 9));
}

TEST_F(ConfigService, TheOpenDiskLoggingAndDriftWindowsAreSavedWithTheDesktop)
{
    globals.Constants.Edition = 1;
    Windows windows;
    // A copy is kept so the test can open windows through the same lambdas the service uses; both
    // reach the one Windows object.
    TConfigHooks hooks = windows.hooks();
    TConfig config(globals, hooks);
    hooks.DiskLogging(true)->move(15, 25);
    // Left 100, top 200, width 300, height 150 is saved in the file's order as {200 100 150 300}.
    hooks.DriftWindow(1, true)->setGeometry(100, 200, 300, 150);
    ASSERT_TRUE(config.SaveSourceDefaults());
    const QByteArray saved = readAll(QDir(TConfig::DefaultSettingsFolder()).filePath(QStringLiteral("File Source.cvf")));
    // The drift meter alone is open: neither the results nor the G window has a line.
    EXPECT_TRUE(saved.endsWith("File Source\r\nDisk Logging - {25 15}\r\nDrift Meter - {200 100 150 300}\r\n"))
        << saved.constData();

    // The meter window is still open here; the edition alone takes its line out of the file.
    globals.Constants.Edition = 0;
    ASSERT_TRUE(config.SaveSourceDefaults());
    EXPECT_TRUE(readAll(QDir(TConfig::DefaultSettingsFolder()).filePath(QStringLiteral("File Source.cvf")))
                    .endsWith("File Source\r\nDisk Logging - {25 15}\r\n"));
}

TEST_F(ConfigService, WithoutAGraphDefaultsFileTheBuiltInDefaultsAreTakenAndWritten)
{
    TConfig config(globals, {});
    // Set against the built-in default first, so that a false afterwards shows the defaults were
    // really applied.
    globals.ChannelById(ChannelAxisStandardId(1))->SetShown(true);
    config.LoadGraphDefaults(true);
    EXPECT_FALSE(globals.ChannelById(ChannelAxisStandardId(1))->Shown);
    EXPECT_EQ(globals.GraphModuleData.ExtraAxes[0].Maximum, 2.0);
    const QByteArray written = readAll(TConfig::GraphDefaultsFile());
    EXPECT_TRUE(written.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nGraph Channels / Axis\r\n"
                                   "Advanced Graph Settings\r\n\r\n[Channel / Axis]\r\nChart - {3 3 3 3 0 0 0}\r\n"))
        << written.left(200).constData();
    // The leading line break ties the match to the start of a line.
    EXPECT_TRUE(written.contains("\r\nVelocity - {-1 -1 0 clRed clBlue clLime clAqua -1 "));
    EXPECT_TRUE(written.contains("\r\n\r\n[Advanced Graph]\r\n"));
}

TEST_F(ConfigService, TheGraphDefaultsFileComesBackAndOnlyTheOpeningTakesTheSpeedAxisAndLook)
{
    // An open graph whose position cursors the service reads and sets.
    TGraphLook look;
    // Differs from the 1 to 4 saved later, so the two looks cannot be confused.
    look.CursorStyle = {5, 5, 5, 5};
    int looksSet = 0;
    TConfigHooks hooks;
    hooks.GraphOpen = [] { return true; };
    hooks.GraphLook = [&look]() -> std::optional<TGraphLook> { return look; };
    hooks.SetGraphLook = [&look, &looksSet](const TGraphLook& l) {
        look = l;
        ++looksSet;
    };
    TConfig config(globals, hooks);
    config.LoadGraphDefaults(true);
    // The user's layout as a closing graph leaves it.
    globals.GraphModuleData.ExtraAxes[12].Maximum = 1.5;
    globals.GraphModuleData.MainAxis.AutoScale = 0;
    globals.GraphModuleData.MainAxis.Maximum = 180;
    look.CursorStyle = {1, 2, 3, 4};
    ASSERT_TRUE(config.SaveGraphDefaults());

    // Everything saved is changed again in memory, so whatever returns must have come from the
    // file.
    globals.GraphModuleData.ExtraAxes[12].Maximum = 0;
    globals.GraphModuleData.MainAxis.AutoScale = 1;
    look.CursorStyle = {5, 5, 5, 5};
    // The opening load above may already have set the look, so the count is compared with this
    // value and not with zero.
    const int before = looksSet;
    // False is a load that is not the opening of a graph: the extra axis returns to 1.5, while the
    // speed axis keeps its automatic scale and the look is not set.
    config.LoadGraphDefaults(false);
    EXPECT_EQ(globals.GraphModuleData.ExtraAxes[12].Maximum, 1.5);
    EXPECT_EQ(globals.GraphModuleData.MainAxis.AutoScale, 1);
    EXPECT_EQ(looksSet, before);

    config.LoadGraphDefaults(true);
    EXPECT_EQ(globals.GraphModuleData.MainAxis.AutoScale, 0);
    EXPECT_EQ(globals.GraphModuleData.MainAxis.Maximum, 180.0);
    EXPECT_EQ(look.CursorStyle, (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(ConfigService, ADamagedGraphDefaultsFileChangesNothingAndIsKept)
{
    TConfig config(globals, {});
    // SetUp removed the folder, and opening a file for writing does not create one.
    ASSERT_TRUE(QDir().mkpath(TConfig::DefaultSettingsFolder()));
    const QByteArray damaged = "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nGraph Channels / Axis\r\n\r\n"
                               "[Channel / Axis]\r\nExtra Axis 0 - {x 1 0 0 0 0 -1 ()}\r\n";
    ASSERT_TRUE(writeAll(TConfig::GraphDefaultsFile(), damaged));
    // Neither the built-in 2 nor a value from the damaged line, so both a partial load and a fall
    // back to the defaults would show.
    globals.GraphModuleData.ExtraAxes[0].Maximum = 4;
    config.LoadGraphDefaults(true);
    EXPECT_EQ(globals.GraphModuleData.ExtraAxes[0].Maximum, 4.0);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    // Equal bytes mean the defaults were not written over the user's file, unlike the case where
    // no file exists.
    EXPECT_EQ(readAll(TConfig::GraphDefaultsFile()), damaged);
}

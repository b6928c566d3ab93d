// The main window's Load, Save, Export, Import and "Start / Finish & Splits" items with the real file
// services behind them, driven as a user would through the menu items.
#include "WriterTestSupport.h"
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMathsFunctions.h"
#include "core/uProgress.h"
#include "core/uSplitFiles.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The main window with the load, export and split services connected, all working on the same
// GlobalVariables. Tests queue paths in ScriptedDialogs, trigger menu items, and check the files
// written to a temporary folder or the data read back from them.
class MainWindowFilesTest : public ::testing::Test {
protected:
    // The services are built after the window and from the inside out: the data file and export
    // services both refer to the routines. The window then gets plain pointers, so the fixture
    // stays the owner.
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        (void)Translations::load(Translations::English);
        main = std::make_unique<TMain>();
        routines = std::make_unique<TZAV_File_Routines>(*GlobalVariables, *MathsFunctions);
        // No report window and no question about the log rate, so that a load does not wait for a
        // user.
        routines->ShowReportWindow = false;
        routines->Hooks.AskLogRate = [] { return std::optional<double>(); };
        dataFiles = std::make_unique<TDataFileService>(*routines);
        exports = std::make_unique<TZAV_ExportService>(*GlobalVariables, *MathsFunctions, *routines);
        // Keeps the export from running the event loop in the middle of its work.
        exports->Hooks.ProcessEvents = [] {};
        splits = std::make_unique<TSplitFileService>(*GlobalVariables);
        TMainServices services;
        services.DataFiles = dataFiles.get();
        services.DataExport = exports.get();
        services.SplitFiles = splits.get();
        main->SetServices(services);
        QCoreApplication::sendPostedEvents();
    }
    // The window drops its pointers first. The services then go before the routines they refer to,
    // and the window last.
    void TearDown() override
    {
        main->SetServices({});
        splits.reset();
        exports.reset();
        dataFiles.reset();
        routines.reset();
        main.reset();
        Progress().Hide();
    }

    // Triggering a disabled item does nothing, and the tests would notice only by the missing
    // result; the next test therefore checks that the items are enabled.
    void click(const char* item) { main->Item(QLatin1String(item))->trigger(); }
    QString file(const QString& name) const { return folder.filePath(name); }

    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<TMain> main;
    std::unique_ptr<TZAV_File_Routines> routines;
    std::unique_ptr<TDataFileService> dataFiles;
    std::unique_ptr<TZAV_ExportService> exports;
    std::unique_ptr<TSplitFileService> splits;
};

TEST_F(MainWindowFilesTest, EveryFileCommandIsEnabled)
{
    for (const char* item : {"Save_Item", "SaveMain_Item", "SaveCompare1_Item", "KML_Export_Item",
                             "ppExportAutoRoute_Item", "TrackVisionExport", "Import_Item", "LoadSplit_Item",
                             "SaveSplit_Item", "Clear_Splits"})
        EXPECT_TRUE(main->Item(QLatin1String(item))->isEnabled()) << item;
}

TEST_F(MainWindowFilesTest, LoadSaveAndReloadThroughTheMenus)
{
    // Gives the main run 30 samples without a file, the number that the reload below must bring
    // back.
    WriterTest::fillRun(*GlobalVariables, 30);
    dialogs.pushPath(file(QStringLiteral("first.zav")));
    click("SaveMain_Item");
    TZAV_SavePanel* panel = exports->SavePanel();
    ASSERT_NE(panel, nullptr);
    // The menu item only brings up the save panel; the panel's own Save item does the writing. The
    // same panel pointer serves the second save further down.
    panel->SaveItem()->trigger();
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("first.zav"))));

    dialogs.pushPath(file(QStringLiteral("first.zav")));
    click("LoadCompare1_Item");
    // The file saved from the main run is now compare run 1, in slot 2, with all its samples.
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(2), 30);

    dialogs.pushPath(file(QStringLiteral("compare.csv")));
    click("SaveCompare1_Item");
    panel->SaveItem()->trigger();
    EXPECT_TRUE(WriterTest::readAll(file(QStringLiteral("compare.csv"))).contains("[column names]\r\nsats,time,"));

    int shown = 0;
    // Replaces the modal run of a dialog, which would wait for a user. The hook counts the dialog
    // and returns its present result at once.
    exports->Hooks.Exec = [&shown](QDialog& dialog) {
        ++shown;
        return int(dialog.result());
    };
    click("ppExportAutoRoute_Item");
    click("KML_Export_Item");
    // Both export items must have reached their dialog, one each.
    EXPECT_EQ(shown, 2);
}

// Saves the gates, clears them and loads them again. The clearing matters: without it the last
// checks would pass on the values set at the start, even if nothing was read.
TEST_F(MainWindowFilesTest, SplitFilesThroughTheMenus)
{
    TSplitInfo& gates = GlobalVariables->SplitInfo;
    gates.StartFinish = {7.5, 3112.5, 7.6, 3112.6, QString()};
    // A named split next to the unnamed start line, to show that names survive the file as well.
    gates.Splits[1] = {7.25, 3112.25, 7.3, 3112.3, QStringLiteral("Hairpin")};
    dialogs.pushPath(file(QStringLiteral("track.spl")));
    click("SaveSplit_Item");
    ASSERT_TRUE(QFileInfo::exists(file(QStringLiteral("track.spl"))));
    click("Clear_Splits");
    EXPECT_FALSE(gates.StartFinish.IsSet());
    dialogs.pushPath(file(QStringLiteral("track.spl")));
    click("LoadSplit_Item");
    EXPECT_DOUBLE_EQ(gates.StartFinish.Longitude1, 7.5);
    EXPECT_EQ(gates.Splits[1].Name, QStringLiteral("Hairpin"));
}
// Filter 1 must give a .ksf file and filter 0 a .spl file when the typed name has no extension.
// The header is checked too, so that the content follows the filter and not just the name.
TEST_F(MainWindowFilesTest, AGateFileNamedWithoutExtensionTakesThePickedFiltersKind)
{
    GlobalVariables->SplitInfo.StartFinish = {7.5, 3112.5, 7.6, 3112.6, QString()};
    const struct {
        int filter;
        const char* written;
        const char* absent;
        const char* header;
    } cases[] = {{1, "track.ksf", "track.spl", "[Start Finish]"},
                 {0, "lap.spl", "lap.ksf", "Start finish line and splits datafile"}};
    for (const auto& c : cases) {
        // Cuts the expected name at its point: "track.ksf" is typed as "track". The two cases use
        // different base names, so a file left by the first cannot affect the second.
        const QString base = QString::fromLatin1(c.written).section(QLatin1Char('.'), 0, 0);
        dialogs.pushPath(file(base));
        dialogs.pushFilter(c.filter);
        click("SaveSplit_Item");
        EXPECT_FALSE(QFileInfo::exists(file(QString::fromLatin1(c.absent)))) << c.written;
        ASSERT_TRUE(QFileInfo::exists(file(QString::fromLatin1(c.written)))) << c.written;
        EXPECT_TRUE(WriterTest::readAll(file(QString::fromLatin1(c.written))).startsWith(c.header))
            << c.written;
    }
}

} // namespace

// The drift edition's Sectors submenu in the graph: its Load and Save reach the sector files.
#include "GraphTestSupport.h"

#include "support/ScriptedDialogs.h"

#include "core/uSectorTable.h"
#include "graph/uGraph.h"
#include "platform/Translations.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Saves and loads the sector table through the graph's menu items, with the file dialogs answered
// from a script. The first test writes a known start line, zeroes it in memory, refuses to replace
// the file and then loads. SectorTable is shared by the whole program, so it is copied first and
// put back at the end. The second test looks for the same items in an environment where the
// edition was not set.
TEST(GraphSectorItems, LoadAndSaveReachTheSectorFilesAndAskBeforeReplacing)
{
    GraphTest::Environment env;
    (void)Translations::load(Translations::English);
    ScriptedDialogs dialogs;
    env.globals.Constants.Edition = 1;
    env.fillRun(1, 100, 10.0, [](int) { return 50.0; });
    TGraphMenu menu(env.globals, TGraphHooks{});
    menu.ShowGraph();
    QAction* load = menu.Item(QStringLiteral("LoadSectors_Item"));
    QAction* save = menu.Item(QStringLiteral("SaveSectors_Item"));
    ASSERT_NE(load, nullptr);
    ASSERT_NE(save, nullptr);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("track.sct"));
    const TSectorTable before = SectorTable;
    SectorTable.Sectors[0].StartLine = {-7.5, 3112.25, -7.25, 3112.5};
    // The name is given without an ending, and the file must appear as track.sct.
    dialogs.pushPath(folder.filePath(QStringLiteral("track")));
    save->trigger();
    ASSERT_TRUE(QFile::exists(path));

    // An existing file: No keeps it.
    SectorTable.Sectors[0].StartLine = {0, 0, 0, 0};
    // The size alone could stay equal after an overwrite. The load below settles it: had the
    // zeroed table been saved, 3112.25 would not come back.
    const qint64 size = QFileInfo(path).size();
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::No);
    save->trigger();
    EXPECT_EQ(dialogs.calls().back().callKind, ScriptedDialogs::CallKind::Message);
    EXPECT_EQ(QFileInfo(path).size(), size);

    dialogs.pushPath(path);
    load->trigger();
    EXPECT_NEAR(SectorTable.Sectors[0].StartLine[1], 3112.25, 1e-6);
    SectorTable = before;
}

// Item() gives null for an item that the menu does not have, so absence can be tested directly.
TEST(GraphSectorItems, OtherEditionsHaveNoSectorItems)
{
    GraphTest::Environment env;
    env.fillRun(1, 100, 10.0, [](int) { return 50.0; });
    TGraphMenu menu(env.globals, TGraphHooks{});
    menu.ShowGraph();
    EXPECT_EQ(menu.Item(QStringLiteral("LoadSectors_Item")), nullptr);
}

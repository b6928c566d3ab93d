// A saved test that carries a desktop layout: picking it, or running it in a batch test, places the windows as
// the file says and then loads its test.
#include "ReportGeneratorProgram.h"

#include "config/uConfig.h"
#include "reports/uRepGenPickTest.h"

#include <QFile>
#include <QListWidget>

namespace
{
// The window places of the file source's desktop: top, left, height, width.
const QByteArray MainPlace = "Main - {10 20 1109}\r\n";

QByteArray reportGeneratorPlace(int top, int left, int height, int width)
{
    return QStringLiteral("Report Generator - {%1 %2 %3 %4}\r\n").arg(top).arg(left).arg(height).arg(width).toLatin1();
}

/// Saves the report generator's current test as \a path with a desktop section holding \a places.
bool saveTestWithDesktop(TConfig& config, const QString& path, const QByteArray& places)
{
    if (!config.SaveReportSettings(path).isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    bytes.replace("[Sections Saved]\r\n", "[Sections Saved]\r\nDesktop Layout\r\n");
    if (!bytes.endsWith("\r\n"))
        bytes += "\r\n";
    bytes += "\r\n[Desktop]\r\nFile Source\r\n" + MainPlace + places;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

TEST_F(ReportGeneratorProgram, PickingASavedTestPlacesTheWindowsAsItsLayoutSaysAndLoadsItsTest)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger(); // the acceleration test, saved with a layout
    const QString hill = folder.filePath(QStringLiteral("Hill.cvf"));
    ASSERT_TRUE(saveTestWithDesktop(*subsystems.Config, hill, reportGeneratorPlace(300, 40, 400, 700)));
    window->DefaultTestItem(1)->trigger(); // another test in its place
    ASSERT_FALSE(window->Model().Conditions().EndOfAccelerationOn);
    window->move(500, 500);

    dialogs.pushPath(folder.path());
    main->FunctionKey(Qt::Key_F4, 0);
    TRepGenPickTest* pick = window->PickTestDialog();
    ASSERT_NE(pick, nullptr);
    pick->SelectDirectoryClick();
    ASSERT_EQ(pick->TestList()->count(), 1);
    dialogs.clearCalls();
    pick->LoadClick();
    ASSERT_TRUE(waitFor([window] { return window->PickTestDialog() == nullptr; }));

    EXPECT_EQ(window->pos(), QPoint(40, 300));
    EXPECT_EQ(window->size(), QSize(700, 400));
    EXPECT_EQ(main->pos(), QPoint(20, 10));
    EXPECT_TRUE(window->Model().Conditions().EndOfAccelerationOn);
    EXPECT_EQ(window->Run().PickedTestFile, hill);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(ReportGeneratorProgram, EachBatchEntryPlacesTheWindowsAsItsLayoutSaysBeforeItsTestRuns)
{
    start();
    ASSERT_TRUE(loadDrive(shortDrive(2.0)));
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(4)->trigger();
    const QString first = folder.filePath(QStringLiteral("First Test.cvf"));
    const QString second = folder.filePath(QStringLiteral("Second Test.cvf"));
    ASSERT_TRUE(saveTestWithDesktop(*subsystems.Config, first, reportGeneratorPlace(200, 30, 420, 640)));
    ASSERT_TRUE(saveTestWithDesktop(*subsystems.Config, second, reportGeneratorPlace(250, 60, 380, 720)));

    // Where the window stood while each entry's scan ran: nothing moves it between an entry's start and end.
    QList<QRect> placesAtEnd;
    QObject::connect(window, &TRepGen::runStopped, window,
                     [&placesAtEnd, window] { placesAtEnd << QRect(window->pos(), window->size()); });
    window->DefaultTestItem(1)->trigger();
    TTestConditions& conditions = window->Model().Conditions();
    conditions.Batch.Entries = {first, second};
    dialogs.clearCalls();
    main->FunctionKey(Qt::Key_F6, 0);
    ASSERT_TRUE(waitFor([&conditions, window] { return !conditions.Batch.On && !window->Run().Running; }, 20000));

    EXPECT_EQ(placesAtEnd, QList<QRect>({QRect(30, 200, 640, 420), QRect(60, 250, 720, 380)}));
    EXPECT_TRUE(conditions.EndOfAccelerationOn);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - (2/2)")));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

// The controller's print, export, measurement, report-span, video-sync and map-background commands.
#include "GraphTestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphGrid.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <cmath>

namespace
{

// Drives an open graph window through its menu items, its keys and direct calls, then looks for
// the effect in files written to a temporary folder, in the chart's cursor and bands, in the
// measurement records or in the recorded dialogs. The tests of this fixture share one starting
// point: run 1 and a later-starting run 2 are filled, and then the menu is built on those globals
// and shown. Expected positions follow from the 0.1 s sample spacing, so sample 120 of run 1 lies
// at 12.0 s. The open-as test builds its own environment instead, because it needs a report run in
// slot 0.
class GraphCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        // 300 samples at 10 per second give times 0.0 to 29.9 s, and 29.9 is the limit the cursor
        // tests expect.
        env.fillRun(1, 300, 10.0, [](int i) { return 40.0 + i % 30; });
        // Covers 5.0 to 14.9 s, so a time t falls on sample (t - 5) * 10 here but on t * 10 in run
        // 1.
        env.fillRun(
            2, 100, 10.0, [](int) { return 30.0; }, 5.0); // starts at 5 s
        TGraphHooks hooks;
        // Answers in place of a printer dialog, and returning true lets the print go ahead. The
        // file name is the same each time, so a test that prints repeatedly must remove the old
        // file first.
        hooks.ChoosePrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
            return true;
        };
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        // Comes last, so that a message raised while the graph opens is not taken for one caused
        // by the test.
        dialogs.clearCalls();
    }

    QTemporaryDir folder;
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    // Declared last and so destroyed first: it works on env.globals, and its printer hook reads
    // folder through the fixture.
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(GraphCommands, PrintingAllWindowsMakesAThreePagePdf)
{
    menu->Item(QStringLiteral("Print_Item"))->trigger();
    QFile pdf(folder.filePath(QStringLiteral("print.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects. The character after "/Page" is part of each pattern because a PDF also
    // holds a "/Type /Pages" node, which must not be counted.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
}

TEST_F(GraphCommands, PrintingOneWindowMakesOnePageInItsOrientation)
{
    struct Case {
        const char* item;
        bool landscape;
    };
    const Case cases[] = {{"PrintChart_Item", true}, {"PrintGrid_Item", false}, {"PrintMap_Item", true}};
    for (const Case& c : cases) {
        const QString path = folder.filePath(QStringLiteral("print.pdf"));
        // Without this, a print that wrote nothing would pass on the file left by the previous
        // case.
        QFile::remove(path);
        menu->Item(QString::fromLatin1(c.item))->trigger();
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << c.item;
        const QByteArray bytes = pdf.readAll();
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  1)
            << c.item;
        // The page box is wider than high in landscape.
        const qsizetype box = bytes.indexOf("/MediaBox [");
        ASSERT_GE(box, 0) << c.item;
        // "/MediaBox [" is 11 characters long, so the slice holds just the numbers up to the
        // closing bracket. They are left, bottom, right and top: with "0 0 842 595" the third
        // exceeds the fourth, which means landscape.
        const QList<QByteArray> numbers =
            bytes.mid(box + 11, bytes.indexOf(']', box) - box - 11).simplified().split(' ');
        ASSERT_EQ(numbers.size(), 4) << c.item;
        EXPECT_EQ(numbers[2].toDouble() > numbers[3].toDouble(), c.landscape) << c.item;
    }
    EXPECT_EQ(menu->Item(QStringLiteral("Print_SubMenu"))->menu()->actions().size(), 4);
}

TEST_F(GraphCommands, ExportWritesPngJpegAndPdf)
{
    for (const char* name : {"chart.png", "chart.jpg", "chart.pdf"}) {
        // The path has to be queued before the trigger, since the export asks for it while the
        // item runs.
        dialogs.pushPath(folder.filePath(QLatin1String(name)));
        menu->Item(QStringLiteral("ExportChart_Item"))->trigger();
    }
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("chart.png"))).isNull());
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("chart.jpg"))).isNull());
    QFile pdf(folder.filePath(QStringLiteral("chart.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    dialogs.pushPath(folder.filePath(QStringLiteral("map.png")));
    menu->Item(QStringLiteral("ExportCircuit_Item"))->trigger();
    EXPECT_FALSE(QImage(folder.filePath(QStringLiteral("map.png"))).isNull());
}

TEST_F(GraphCommands, ExportIntoAFolderThatCannotTakeItKeepsTheOldFileAndSaysSo)
{
    // The subfolder "missing" is never created, so the file cannot be opened for writing.
    const QString path = folder.filePath(QStringLiteral("missing/chart.png"));
    dialogs.pushPath(path);
    menu->Item(QStringLiteral("ExportChart_Item"))->trigger();
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Warning);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(GraphCommands, MeasurementBetweenTwoCursorPositions)
{
    // Arms the measurement. The first Space then marks its start and the second its end.
    menu->Item(QStringLiteral("Measure_Item"))->trigger();
    TChannelBase* heading = env.globals.ChannelById(5);
    menu->Chart()->SetCursorX(6.0);
    QTest::keyClick(menu->Chart(), Qt::Key_Space);
    EXPECT_TRUE(menu->Chart()->MeasureBandShown());
    EXPECT_EQ(dialogs.calls().last().text, Translations::tr("IDS_ENDMEASURE"));
    menu->Chart()->MoveCursor(9.0, true);
    EXPECT_DOUBLE_EQ(menu->Chart()->MeasureBand().Upper, 9.0); // the band follows the cursor
    QTest::keyClick(menu->Chart(), Qt::Key_Space);
    // Measure is indexed by run slot: 1 is the main run and 2 the first compare run.
    const TMeasureRecord& main = menu->Model().GraphData->Measure[1];
    EXPECT_EQ(main.StartSample, 60);
    EXPECT_EQ(main.EndSample, 90);
    // StartValues is indexed by the graph's channel slot, and slot 2 shows channel 5, the heading.
    EXPECT_EQ(main.StartValues[2], heading->ValueAsDouble(1, 60));
    // The same 6.0 s is sample 60 of run 1 but sample 10 of run 2, which starts at 5.0 s.
    EXPECT_EQ(menu->Model().GraphData->Measure[2].StartSample, 10);
    EXPECT_FALSE(menu->Model().GraphData->MeasureMode);
    EXPECT_TRUE(menu->Chart()->MeasureBandShown());
}

TEST_F(GraphCommands, AMeasurementStartingBeforeACompareRunIsRefused)
{
    menu->ArmMeasure();
    menu->Chart()->SetCursorX(1.0); // compare run 1 starts at 5 s
    QTest::keyClick(menu->Chart(), Qt::Key_Space);
    // 8.0 s lies inside both runs, so only the start point can be the reason for the refusal.
    menu->Chart()->SetCursorX(8.0);
    QTest::keyClick(menu->Chart(), Qt::Key_Space);
    EXPECT_FALSE(menu->Chart()->MeasureBandShown());
}

TEST_F(GraphCommands, CursorFromOtherWindowsStaysInsideRunOne)
{
    menu->MoveCursorToSample(120);
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 12.0);
    // Run 1 ends at sample 299, so the cursor stops at 29.9 s; the negative sample below stops at
    // 0.0 in the same way.
    menu->MoveCursorToSample(15000); // a sample of a longer report run
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 29.9);
    menu->MoveCursorToSample(-4);
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 0.0);
    menu->ShowRepGenSpan(0, 50);
    EXPECT_TRUE(menu->Chart()->SpanBandShown());
    // A span of no length hides the band.
    menu->ShowRepGenSpan(0, 0);
    EXPECT_FALSE(menu->Chart()->SpanBandShown());
    // The "Clear RepGen Run" item hides it as well.
    menu->ShowRepGenSpan(10, 50);
    menu->Item(QStringLiteral("ClearRepGenRun_Item"))->trigger();
    EXPECT_FALSE(menu->Chart()->SpanBandShown());
}

TEST_F(GraphCommands, VideoPositionFindsTheSampleBeforeIt)
{
    // Two video files: samples 0..149 in file 3, 150..299 in file 4, 0.1 s apart in each; spare samples
    // after.
    env.setChannel(GraphChannel::AviFileIndex, 1, 310, [](int i) { return i < 150 ? 3.0 : 4.0; });
    // Sync times restart with each file, so the file index has to be matched too. Spare sample 300
    // repeats sample 150 (file 4, time 0.0); a search running past the run's 300 samples could
    // pick it instead of 15.0 s.
    env.setChannel(GraphChannel::AviSyncTime, 1, 310, [](int i) { return (i % 150) / 10.0; });
    // 2.05 s lies between samples 20 and 21 and takes the earlier one. Times beyond a file's end,
    // and files numbered above or below the known ones, stop at the nearest end of the run: file 9
    // gives 29.9 and file 2 gives 0.0.
    const struct {
        int file;
        double time;
        double cursor;
    } cases[] = {{3, 2.05, 2.0}, {4, 0.0, 15.0}, {4, 99.0, 29.9},
                 {2, 5.0, 0.0},  {3, -1.0, 0.0}, {9, 0.0, 29.9}};
    for (const auto& c : cases) {
        menu->SyncCursorFromVideo(1, c.file, c.time);
        EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), c.cursor) << c.file << ' ' << c.time;
    }
}

TEST_F(GraphCommands, AnUnreadableBackgroundKeepsTheOldOne)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString good = folder.filePath(QStringLiteral("track.png"));
    ASSERT_TRUE(picture.save(good));
    menu->LoadMapBackground(good);
    EXPECT_EQ(menu->Map()->BackgroundFile(), good);
    const QString bad = folder.filePath(QStringLiteral("broken.png"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content cannot be decoded, so loading fails after the file has
    // been found.
    file.write("not a picture");
    file.close();
    menu->LoadMapBackground(bad);
    EXPECT_EQ(menu->Map()->BackgroundFile(), good);
    ASSERT_FALSE(dialogs.calls().isEmpty());
    EXPECT_EQ(dialogs.calls().last().kind, MessageKind::Error);
    menu->ClearMapBackground();
    EXPECT_TRUE(menu->Map()->BackgroundFile().isEmpty());
}

} // namespace

namespace
{

TEST(GraphOpenAs, AReportRangeOpensAsTheChosenRun)
{
    (void)Translations::load(Translations::English);
    GraphTest::Environment env;
    // Speed equals the sample number, so the first speed of an opened run tells where its range
    // began.
    env.fillRun(
        0, 500, 10.0, [](int i) { return double(i); }, 0.0, QStringLiteral("report.zav"));
    env.fillRun(1, 300, 10.0, [](int) { return 40.0; });
    int choice = 3;
    TGraphHooks hooks;
    // Captures choice by reference, so each later assignment changes the answer to the next call.
    hooks.ChooseOpenAsRun = [&choice] { return choice; };
    TGraphMenu menu(env.globals, hooks);
    menu.ShowGraph();
    // Both ends count: samples 100 to 199 make 100. The 7 only appears in the new run's name.
    menu.OpenAsDialog(100, 199, 7);
    ASSERT_TRUE(menu.Model().RunExists(3));
    EXPECT_EQ(menu.Model().Run(3)->SampleCount, 100);
    EXPECT_EQ(menu.Model().Run(3)->Speed[0], 100.0);
    QString name;
    ASSERT_TRUE(env.globals.FileData.GetFileName(3, name));
    EXPECT_EQ(name, QStringLiteral("report.zav (Run 7)"));
    // A range past the end of the report's run is cut to it; a range outside it opens nothing.
    choice = 2;
    // Only samples 450 to 499 exist, which leaves 50.
    menu.OpenAsDialog(450, 9000, 1);
    EXPECT_EQ(menu.Model().Run(2)->SampleCount, 50);
    choice = 4;
    // The end lies before the start. Slot 4 has not been used so far, so its absence shows that
    // nothing was opened.
    menu.OpenAsDialog(300, 200, 1);
    EXPECT_FALSE(menu.Model().RunExists(4));
    choice = 0; // Cancel
    menu.OpenAsDialog(0, 10, 1);
    EXPECT_EQ(menu.Model().Run(1)->SampleCount, 300);
}

} // namespace

namespace
{

TEST_F(GraphCommands, ShiftDragFromTheCursorLineMeasures)
{
    menu->Chart()->resize(1000, 400);
    // The plot needs its final size and axes before times are converted to pixels.
    menu->Chart()->Redraw();
    menu->Chart()->SetCursorX(10.0);
    QCustomPlot* plot = menu->Chart()->Plot();
    const int y = plot->axisRect()->center().y();
    const QPoint from(int(std::lround(plot->xAxis->coordToPixel(10.0))), y);
    const QPoint to(int(std::lround(plot->xAxis->coordToPixel(14.0))), y); // compare run 1 ends at 14.9 s
    QTest::mousePress(plot, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(plot, to);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::ShiftModifier, to);
    EXPECT_TRUE(menu->Chart()->MeasureBandShown());
    const TMeasureRecord& main = menu->Model().GraphData->Measure[1];
    EXPECT_EQ(main.StartSample, 100);
    // The end comes from a mouse position rounded to a whole pixel, so it may miss sample 140 by
    // one. The start is exact because it is taken from the cursor line.
    EXPECT_NEAR(main.EndSample, 140, 1);
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 10.0); // the cursor stays; the band measured
}

} // namespace

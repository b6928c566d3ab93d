// The graph in ZavoTools as assembled: a logged file loaded from the main window and shown in the chart.
#include "AssembledProgram.h"

#include "support/SimulatedDrives.h"
#include "support/SimulatedTestDrive.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphService.h"

#include <QTemporaryDir>
#include <qcustomplot.h>

#include <algorithm>

namespace
{
class AssembledGraph : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        start();
        subsystems.FileRoutines->ShowReportWindow = false;
    }

    QTemporaryDir folder;
};

// The simulated logger's stop-and-go drive, \a cycles times over, heading north over a hill and a dip of 100
// m either side of sea level.
ReportDrives::Drive stopAndGo(int rateHz, int cycles)
{
    ReportDrives::Drive drive;
    drive.rateHz = rateHz;
    double north = 0.0; // minutes
    const int count = int(SimulatedDrives::StopAndGoCycleSeconds() * cycles * rateHz);
    for (int k = 0; k < count; ++k) {
        ReportDrives::Sample sample;
        sample.seconds = 11 * 3600 + double(k) / rateHz;
        sample.speedKmh = SimulatedDrives::StopAndGoKnotsAt(double(k) / rateHz) * 1.852;
        sample.heading = 0.0;
        sample.height = std::round(100.0 * std::sin(double(k) / rateHz / 40.0) * 100.0) / 100.0;
        north += sample.speedKmh / 3.6 / rateHz / 1852.0;
        sample.latitude = 3000.0 + north;
        sample.longitude = 60.0;
        drive.samples.push_back(sample);
    }
    return SimulatedTestDrive::AtStreamResolution(drive);
}
} // namespace

// A stop-and-go log, 0 to 60 km/h, long enough for the chart to draw fewer points than it has samples: the
// automatic left axis holds the highest and the lowest value drawn on it, the main trace's and those of the
// channels drawn on that axis, inside its frame.
TEST_F(AssembledGraph, TheAutomaticLeftAxisHoldsEveryDrawnValueOfAStopAndGoRun)
{
    const ReportDrives::Drive drive = stopAndGo(20, 12);
    const QString path = folder.filePath(QStringLiteral("stop-and-go.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, drive));
    dialogs.pushPath(path);
    click("LoadAll_Item");
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), int(drive.samples.size()));
    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    TGraphMenu* graph = subsystems.Graph->Menu();
    TGraphChart* chart = graph->Chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(graph->Model().LeftAxisRange.Automatic);
    const double fastest =
        std::max_element(drive.samples.begin(), drive.samples.end(), [](const auto& a, const auto& b) {
            return a.speedKmh < b.speedKmh;
        })->speedKmh;

    // The height drawn on the left axis as well, then the file loaded again beside it.
    constexpr int HeightSlot = 3;
    const struct {
        const char* stage;
        double lowest, highest;
    } stages[] = {{"the main trace", 0.0, fastest}, {"the height on the left axis", -100.0, 100.0}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.stage);
        if (stage.lowest < 0.0) {
            graph->Model().Slot(HeightSlot).AxisIndex = LeftAxis;
            graph->ShowChannel(HeightSlot, true);
            dialogs.pushPath(path);
            click("LoadAll_Item");
        }
        double lowest = HUGE_VAL, highest = -HUGE_VAL;
        int drawn = 0;
        for (int g = 0; g < chart->Plot()->graphCount(); ++g) {
            QCPGraph* series = chart->Plot()->graph(g);
            if (series->valueAxis() != chart->Plot()->yAxis || !series->visible()) continue;
            for (const QCPGraphData& point : *series->data()) {
                lowest = std::min(lowest, point.value);
                highest = std::max(highest, point.value);
                ++drawn;
            }
        }
        ASSERT_GT(drawn, 0);
        if (stage.lowest == 0.0) {
            EXPECT_LT(drawn, int(drive.samples.size())) << "the chart draws a reduced series";
        }
        EXPECT_NEAR(highest, stage.highest, 0.01) << "the reduced series keep the peaks";
        EXPECT_NEAR(lowest, stage.lowest, 0.01);
        const TAxisRange left = chart->LeftRange();
        if (stage.lowest < 0.0) {
            EXPECT_LT(left.Lower, lowest);
        } else {
            EXPECT_EQ(left.Lower, 0.0) << "a speed axis starts at 0";
        }
        EXPECT_GT(left.Upper, highest);
        // Drawn on the frame, a trace loses half its line: the extremes lie inside it, a line's width away.
        const QRect frame = chart->Plot()->axisRect()->rect();
        EXPECT_GE(chart->Plot()->yAxis->coordToPixel(highest) - frame.top(), chart->LineWidth() + 1);
        if (stage.lowest < 0.0) {
            EXPECT_GE(frame.bottom() - chart->Plot()->yAxis->coordToPixel(lowest), chart->LineWidth() + 1);
        }
    }
}

// Figures of a graph measurement between two marked points.
#include "graph/uGraphMeasure_Results.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace
{

// Checks MeasureRun, which turns a TMeasureInput into rows of six cells: start, end, difference,
// maximum, minimum and average. MeasuredRun holds twenty samples with simple formulas, so expected
// cells can be worked out by hand, and its input() marks two samples as a click on the chart
// would. Each test passes that input, sometimes altered, to MeasureRun and compares the rows,
// mostly through expectRow. MeasureUnknown stands for a cell without a figure, which
// MeasureCellText shows as dashes.
struct MeasuredRun {
    std::vector<double> speed, distance, time, sats, utc, other;
    MeasuredRun()
    {
        for (int i = 0; i < 20; ++i) {
            speed.push_back(10.0 + i);
            distance.push_back(2.0 * i);
            time.push_back(0.1 * i);
            sats.push_back(i % 3 == 0 ? 8 : 7);
            utc.push_back(120000.0 + 0.1 * i);
            other.push_back(i == 7 ? 100.0 : -1.0 * i);
        }
    }
    // Type 1 has distance on the x axis and the other types have time, so StartX and EndX must
    // follow the type. StartSpeed stays unset here, and a test that needs a chart value sets it
    // afterwards.
    TMeasureInput input(int first, int second, int type = 0) const
    {
        TMeasureInput in;
        in.GraphType = type;
        in.StartSample = first;
        in.EndSample = second;
        in.StartX = type == 1 ? distance[size_t(first)] : time[size_t(first)];
        in.EndX = type == 1 ? distance[size_t(second)] : time[size_t(second)];
        in.Speed = speed;
        in.Distance = distance;
        in.Time = time;
        in.Channels.push_back({sats, sats[size_t(first)], sats[size_t(second)], true, false});
        in.Channels.push_back({utc, utc[size_t(first)], utc[size_t(second)], false, true});
        in.Channels.push_back({other, other[size_t(first)], other[size_t(second)], false, false});
        return in;
    }
};

// NaN compares unequal even to itself, so EXPECT_NEAR would fail on an unknown cell that is
// rightly unknown.
void expectRow(const TMeasureRow& row, const std::array<double, 6>& expected, const char* what)
{
    for (size_t i = 0; i < 6; ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(row[i])) << what << " cell " << i;
        else
            EXPECT_NEAR(row[i], expected[i], 1e-9) << what << " cell " << i;
    }
}

// Both end samples belong to the span: samples 5 to 10 are six speeds, 15 to 20, averaging 17.5.
// The satellites are 7, 8, 7, 7, 8, 7, so 44 / 6 = 7.33 is shown as 7. UTC time gets its two end
// values and no further figures.
TEST(GraphMeasure, FiguresOfASpan)
{
    const MeasuredRun run;
    const TMeasureResult r = MeasureRun(run.input(5, 10));
    const double n = MeasureUnknown;
    expectRow(r.Time, {0.5, 1.0, 0.5, n, n, n}, "time");
    expectRow(r.Distance, {10.0, 20.0, 10.0, n, n, n}, "distance");
    expectRow(r.Speed, {15.0, 20.0, 5.0, 20.0, 15.0, 17.5}, "speed");
    expectRow(r.Channels[0], {7.0, 7.0, 0.0, 8.0, 7.0, 7.0}, "satellites, average rounded");
    expectRow(r.Channels[1], {120000.5, 120001.0, n, n, n, n}, "UTC time");
    expectRow(r.Channels[2], {-5.0, -10.0, -5.0, 100.0, -10.0, (-5 - 6 + 100 - 8 - 9 - 10) / 6.0}, "channel");
    EXPECT_EQ(r.StartY, 15.0); // the unknown chart value, taken from the run
}

// A missing speed at the first sample of the span used to seed the maximum and minimum and hide every
// other speed behind "------".
TEST(GraphMeasure, AMissingSpeedAtTheStartLeavesMaximumAndMinimumOfTheRest)
{
    MeasuredRun run;
    run.speed[5] = MeasureUnknown;
    TMeasureInput in = run.input(5, 10);
    in.StartSpeed = MeasureUnknown;
    const TMeasureResult r = MeasureRun(in);
    EXPECT_EQ(r.Speed[3], 20.0);
    EXPECT_EQ(r.Speed[4], 16.0);
}

// Start and end cells must match too, not just the extremes, so the earlier sample is the start
// whichever was marked first.
TEST(GraphMeasure, MarkingTheLaterPointFirstGivesTheSameFigures)
{
    const MeasuredRun run;
    const TMeasureResult forward = MeasureRun(run.input(5, 10));
    const TMeasureResult backward = MeasureRun(run.input(10, 5));
    expectRow(backward.Time, forward.Time, "time");
    expectRow(backward.Speed, forward.Speed, "speed");
    expectRow(backward.Distance, forward.Distance, "distance");
    for (size_t c = 0; c < forward.Channels.size(); ++c)
        expectRow(backward.Channels[c], forward.Channels[c], "channel");
}

TEST(GraphMeasure, OneSampleSpanAveragesThatSample)
{
    const MeasuredRun run;
    const TMeasureResult r = MeasureRun(run.input(4, 4));
    EXPECT_EQ(r.Speed[5], 14.0);
    EXPECT_EQ(r.Speed[2], 0.0);
    EXPECT_EQ(r.Channels[2][5], -4.0);
}

// Sample 2 has time 0.2, distance 4 and speed 12. Types 0 and 1 must give all three, whichever of
// them is the x value. For type 2 the chart's 33 replaces the distance 4, while the speed still
// comes from the run.
struct TypeCase {
    int type;
    double startTime, startDistance, startSpeed;
};
class GraphTypes : public ::testing::TestWithParam<TypeCase>
{
};
TEST_P(GraphTypes, PointValuesComeFromTheChartOrTheRun)
{
    const MeasuredRun run;
    TMeasureInput in = run.input(2, 6, GetParam().type);
    if (GetParam().type == 2) {
        in.StartX = 0.2;
        in.StartSpeed = 33.0; // the chart's y is distance here
    }
    const TMeasureResult r = MeasureRun(in);
    EXPECT_NEAR(r.Time[0], GetParam().startTime, 1e-12);
    EXPECT_NEAR(r.Distance[0], GetParam().startDistance, 1e-12);
    EXPECT_NEAR(r.Speed[0], GetParam().startSpeed, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(Table, GraphTypes,
                         ::testing::Values(TypeCase{0, 0.2, 4.0, 12.0}, TypeCase{1, 0.2, 4.0, 12.0},
                                           TypeCase{2, 0.2, 33.0, 12.0}));

TEST(GraphMeasure, CellText)
{
    // The C locale fixes the decimal point, which the texts below rely on.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(MeasureCellText(1.23456), QStringLiteral("1.235"));
    EXPECT_EQ(MeasureCellText(7.0), QStringLiteral("7.000"));
    EXPECT_EQ(MeasureCellText(MeasureUnknown), QStringLiteral("------"));
    EXPECT_EQ(MeasureCellText(1.0 / 0.0), QStringLiteral("------"));
}

} // namespace

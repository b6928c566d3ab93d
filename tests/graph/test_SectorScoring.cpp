// Scoring of drift sectors on small runs with known crossings.
#include "support/SectorRuns.h"

#include "graph/uSectorScoring.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

struct DriftPass {
    TSectorTable table;
    TSectorScoring scoring{table};
    TSectorGates gates{SectorRuns::Origin(), 25.0};
    std::vector<std::pair<int, bool>> headers;
    std::vector<int> ended;

    DriftPass()
    {
        scoring.HeaderChanged = [this](int n, bool running) { headers.emplace_back(n, running); };
        scoring.SectorEnded = [this](int n, const TSectorRecord&) { ended.push_back(n); };
    }
    void pass(int first, int last, double speed, double slip, double latAcc,
              quint8 unit = TUnitsOfMeasurement::Kmh)
    {
        scoring.StartPass();
        for (int i = first; i <= last; ++i)
            scoring.AddSample({SectorRuns::Latitude, SectorRuns::SampleLongitude(i), speed, slip, latAcc}, gates,
                              unit);
    }
    TSectorRecord& sector(int n) { return table.Sectors[size_t(n - 1)]; }
};

} // namespace

TEST(SectorScoring, ScoresOfTheGivenAverages)
{
    const struct {
        double angle, latAcc, score;
    } cases[] = {{40, 0.8, 8.86}, {0, 0, 0}, {90, 1.5, 10}, {-40, -0.8, 8.86}};
    for (const auto& c : cases)
        EXPECT_NEAR(SectorScore(c.angle, c.latAcc), c.score, 0.005) << c.angle << " " << c.latAcc;
}

TEST(SectorScoring, RoundsHalvesToEven)
{
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1.4, 1}, {1.6, 2}, {NAN, 0}};
    for (const auto& [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
}

TEST(SectorScoring, SectorRunsFromTheSampleAfterItsStartToItsEndSample)
{
    DriftPass run;
    run.sector(1).StartLine = SectorRuns::GateAt(21);
    run.sector(1).EndLine = SectorRuns::GateAt(61);
    // Sample 11 (22 m) crosses the start, sample 31 (62 m) the end: samples 12..31 are counted.
    run.pass(0, 50, 60.4, -30.5, 1.0);
    const TSectorRecord& s = run.sector(1);
    EXPECT_FALSE(s.InSector);
    EXPECT_EQ(s.SectorSamples, 20);
    EXPECT_EQ(s.SpeedSum, 60.0); // rounded speeds, averaged
    EXPECT_EQ(s.AngleSum, 30.0); // |-30.5| rounds to 30
    EXPECT_EQ(s.PeakAngle, 30.0);
    EXPECT_EQ(s.SpeedAtPeak, 60.0);
    // With a constant 1 g the filter gives 1 - 0.8^(i + 1) at sample i.
    double expected = 0;
    for (int i = 12; i <= 31; ++i) expected += 1.0 - std::pow(0.8, i + 1);
    EXPECT_NEAR(s.LatAccSum, expected / 20, 1e-9);
    EXPECT_NEAR(s.Score, SectorScore(30, expected / 20), 1e-9);
    EXPECT_EQ(run.headers, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
    EXPECT_EQ(run.ended, std::vector<int>{1});
    EXPECT_EQ(SectorResultTexts(s, QStringLiteral("km/h")).PeakDrift, QStringLiteral("30 @ 60km/h"));
}

TEST(SectorScoring, SectorWithoutEndLineIsNeverEntered)
{
    DriftPass run;
    run.sector(2).StartLine = SectorRuns::GateAt(21);
    run.pass(0, 50, 60, 30, 1);
    EXPECT_FALSE(run.sector(2).InSector);
    EXPECT_TRUE(run.headers.empty());
}

// Fault: the position before a pass's first sample was (0, 0) or the last pass's final sample, so a
// pass starting just past a line "crossed" it.
TEST(SectorScoring, FirstSampleOfAPassCrossesNothing)
{
    DriftPass run;
    run.sector(1).StartLine = SectorRuns::GateAt(21);
    run.sector(1).EndLine = SectorRuns::GateAt(61);
    run.pass(11, 20, 60, 30, 1); // starts at 22 m, just beyond the start line
    EXPECT_FALSE(run.sector(1).InSector);
    run.pass(40, 50, 60, 30, 1); // the last pass ended at 40 m: a step back from 100 m would cross both lines
    run.pass(0, 5, 60, 30, 1);
    EXPECT_FALSE(run.sector(1).InSector);
    EXPECT_TRUE(run.headers.empty());
}

// Fault: a sector ended below 25 km/h stayed open and showed its sums as averages.
TEST(SectorScoring, SlowSectorFinishesWithAveragesAndScoreZero)
{
    const struct {
        double speed;
        quint8 unit;
        bool scored;
    } cases[] = {{20, TUnitsOfMeasurement::Kmh, false},
                 {25, TUnitsOfMeasurement::Kmh, true},
                 {15, TUnitsOfMeasurement::Mph, false},
                 {16, TUnitsOfMeasurement::Mph, true},
                 {14, TUnitsOfMeasurement::Knots, true},
                 {13, TUnitsOfMeasurement::Knots, false}};
    for (const auto& c : cases) {
        DriftPass run;
        run.sector(1).StartLine = SectorRuns::GateAt(21);
        run.sector(1).EndLine = SectorRuns::GateAt(61);
        run.pass(0, 50, c.speed, 45, 1.2, c.unit);
        const TSectorRecord& s = run.sector(1);
        EXPECT_FALSE(s.InSector) << c.speed;
        EXPECT_EQ(s.SpeedSum, c.speed) << c.speed;
        EXPECT_EQ(s.Score > 0, c.scored) << c.speed << " unit " << int(c.unit);
    }
}

// Fault: start and end crossed at the same sample divided the sums by no samples.
TEST(SectorScoring, SectorEndedWithoutSamplesShowsNoAverages)
{
    DriftPass run;
    run.sector(1).StartLine = SectorRuns::GateAt(21);
    run.sector(1).EndLine = SectorRuns::GateAt(21.5);
    run.pass(0, 50, 60, 30, 1);
    const TSectorRecord& s = run.sector(1);
    EXPECT_FALSE(s.InSector);
    EXPECT_EQ(s.SectorSamples, 0);
    EXPECT_EQ(s.Score, 0);
    const TSectorResultTexts texts = SectorResultTexts(s, QStringLiteral("mph"));
    EXPECT_EQ(texts.AverageG, QStringLiteral("------"));
    EXPECT_EQ(texts.AverageSpeed, QStringLiteral("------"));
    EXPECT_EQ(texts.Score, QStringLiteral("0.00"));
}

TEST(SectorScoring, SecondStartCrossingRestartsTheSector)
{
    DriftPass run;
    run.sector(1).StartLine = SectorRuns::GateAt(21);
    run.sector(1).EndLine = SectorRuns::GateAt(61);
    run.pass(0, 20, 60, 50, 1);         // enters at sample 11
    run.scoring.BreakStep();            // back before the start, as a new lap would come
    for (int i = 5; i <= 50; ++i)
        run.scoring.AddSample({SectorRuns::Latitude, SectorRuns::SampleLongitude(i), 70, 20, 1}, run.gates,
                              TUnitsOfMeasurement::Kmh);
    EXPECT_EQ(run.sector(1).SectorSamples, 20);
    EXPECT_EQ(run.sector(1).SpeedSum, 70.0);
    EXPECT_EQ(run.sector(1).PeakAngle, 20.0);
}

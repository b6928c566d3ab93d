// The aquaplaning test driven sample by sample over the scripted drive: lines set, ratios calibrated, a
// "Yes" run, a "No" run, a pass beside the lines that crosses nothing; the gate test against the slope
// formula it replaces; and the refusals that keep a sequence from waiting for ever.
#include "testprograms/uAquaplaning.h"

#include "support/TestProgramDrives.h"

#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace
{
struct Engine {
    TAquaplaning test;
    std::vector<Drives::Sample> samples;
    Drives::AquaplaningDrive drive = Drives::Aquaplaning();
    QStringList messages;
    std::vector<TAquaplaning::Marker> markers;
    double distance = 0;
    double previousKnots = 0;
    int normal = 0;
    int autosaves = 0;
    Engine()
    {
        test.Do.Message = [this](const QString& text) { messages << text; };
        test.Do.MarkerLine = [this](TAquaplaning::Marker m) { markers.push_back(m); };
        test.Do.NormalConfiguration = [this] {
            ++normal;
            test.SetMode(TAquaplaning::Mode::Idle);
        };
        test.Do.AutoSave = [this] { ++autosaves; };
        test.Do.StartDelay = [this](int) { test.DelayElapsed = true; }; // the delays pass at once here
    }
    void feed(int from, int to, const std::function<void(int)>& before = {})
    {
        for (int i = from; i < to; ++i) {
            if (before)
                before(i);
            const Drives::Sample& s = drive.Samples[size_t(i)];
            const double knots = s.Velocity / 100.0;
            if (knots >= 0.27)
                distance += (previousKnots * 1.852 / 3.6) / 20 + 0.5 * ((knots - previousKnots) * 1.852 / 3.6) / 20;
            previousKnots = knots;
            TAquaplaningSample sample;
            sample.Satellites = s.Satellites;
            sample.GpsKmh = knots * 1.852;
            sample.DistanceMetres = distance;
            sample.Latitude = s.Latitude;
            sample.Longitude = s.Longitude;
            for (size_t w = 0; w < 4; ++w)
                sample.Wheels[w] = s.Wheels[w];
            test.Process(sample);
        }
    }
    void setLines()
    {
        test.SetMode(TAquaplaning::Mode::SetLines);
        feed(0, drive.CalibrationPass, [this](int i) {
            for (int line : drive.LineSamples)
                if (i == line)
                    test.SetLineRequest = true;
        });
    }
};
} // namespace

TEST(Aquaplaning, SetLinesCalibrateAndRunYesAndNo)
{
    Engine e;
    e.setLines();
    ASSERT_TRUE(e.test.LinesSet) << e.messages.join('\n').toStdString();
    e.test.SetMode(TAquaplaning::Mode::Calibrate);
    e.feed(e.drive.CalibrationPass, e.drive.YesRun);
    ASSERT_TRUE(e.test.Calibrated);
    for (size_t w = 0; w < 2; ++w)
        EXPECT_NEAR(e.test.CalibratedRatios[w], Drives::WheelRatios[w], 0.01);
    e.test.SetMode(TAquaplaning::Mode::Test);
    e.feed(e.drive.YesRun, e.drive.NoRun);
    EXPECT_EQ(e.test.Cell(0, 1), "Run 1");
    EXPECT_EQ(e.test.Cell(5, 1), "Yes");
    EXPECT_EQ(e.test.Cell(2, 1), "20.0 / 20.0");
    EXPECT_NEAR(e.test.Cell(1, 1).toDouble(), 54.0, 0.5);
    EXPECT_NEAR(e.test.Cell(4, 1).toDouble(), 85.0, 3.0); // slip from 180 m; the start line is passed
    // between its two points, 95 to 100 m
    EXPECT_EQ(e.test.RunNumber, 2);
    e.test.SetMode(TAquaplaning::Mode::Test);
    e.feed(e.drive.NoRun, e.drive.SidePass);
    EXPECT_EQ(e.test.Cell(5, 2), "No");
    const QStringList slips = e.test.Cell(2, 2).split(" / ");
    ASSERT_EQ(slips.size(), 2);
    EXPECT_NEAR(slips[0].toDouble(), 5.0, 0.6);
    EXPECT_EQ(e.autosaves, 2);
    // A pass 30 m beside the lines crosses none of them.
    e.test.SetMode(TAquaplaning::Mode::Test);
    const size_t markers = e.markers.size();
    e.feed(e.drive.SidePass, int(e.drive.Samples.size()));
    EXPECT_EQ(e.markers.size(), markers);
    EXPECT_EQ(e.test.Step(), 1);
}

// A line set standing still has both points together and was never crossed: the sequence hung.
// Changing units with runs in the grid used to leave the old numbers under the new headings.
TEST(Aquaplaning, ResultsFollowAChangeOfUnits)
{
    Engine e;
    e.setLines();
    e.test.SetMode(TAquaplaning::Mode::Calibrate);
    e.feed(e.drive.CalibrationPass, e.drive.YesRun);
    e.test.SetMode(TAquaplaning::Mode::Test);
    e.feed(e.drive.YesRun, e.drive.NoRun);
    e.test.SetMode(TAquaplaning::Mode::Test);
    e.feed(e.drive.NoRun, e.drive.SidePass);
    ASSERT_EQ(e.test.RunNumber, 3);
    std::vector<std::array<QString, TAquaplaning::ResultColumns>> kmh(3);
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column < TAquaplaning::ResultColumns; ++column)
            kmh[size_t(row)][size_t(column)] = e.test.Cell(column, row);

    struct Case {
        std::uint8_t Velocity, Distance;
        double SpeedFactor, DistanceFactor;
    };
    for (const Case& c : {Case{1, 1, 0.621371192, 3.2808399}, Case{2, 0, 0.539956803, 1}, Case{0, 0, 1, 1}}) {
        e.test.SetUnits(c.Velocity, c.Distance);
        for (int row = 1; row <= 2; ++row) {
            const auto& before = kmh[size_t(row)];
            for (int column : {1, 3})
                EXPECT_NEAR(e.test.Cell(column, row).toDouble(), before[size_t(column)].toDouble() * c.SpeedFactor, 0.06)
                    << row << " " << column;
            EXPECT_NEAR(e.test.Cell(4, row).toDouble(), before[4].toDouble() * c.DistanceFactor, 0.06 * c.DistanceFactor);
            for (int column : {0, 2, 5}) // run name, slips and outcome do not change
                EXPECT_EQ(e.test.Cell(column, row), before[size_t(column)]);
        }
    }
    // Back in km/h and metres the cells read exactly as they were made.
    for (int row = 1; row <= 2; ++row)
        for (int column = 0; column < TAquaplaning::ResultColumns; ++column)
            EXPECT_EQ(e.test.Cell(column, row), kmh[size_t(row)][size_t(column)]);
    EXPECT_TRUE(e.test.Cell(1, 3).isEmpty()); // the next run's row stays empty
}

TEST(Aquaplaning, ALineIsNotSetStandingStill)
{
    Engine e;
    e.test.SetMode(TAquaplaning::Mode::SetLines);
    e.feed(0, 30, [&](int i) {
        if (i == 20)
            e.test.SetLineRequest = true;
    });
    EXPECT_FALSE(e.test.Lines[0].IsSet());
    EXPECT_EQ(e.messages.size(), 1);
    EXPECT_EQ(e.test.Step(), 1);
}

// A calibration with no moving sample between the lines used to report success with ratios of 0. Its message
// says whether earlier ratios stay in use: before the first calibration there are none.
TEST(Aquaplaning, CalibrationWithoutSamplesIsRefused)
{
    struct Case {
        bool CalibratedBefore;
        const char* Told;
    };
    for (const Case c :
         {Case{false, "IDS_ZR_CALIBRATIONFAILEDUNSET"}, Case{true, "IDS_ZR_CALIBRATIONFAILED"}}) {
        SCOPED_TRACE(c.Told);
        Engine e;
        e.setLines();
        ASSERT_TRUE(e.test.LinesSet);
        const std::array<double, 4> before{c.CalibratedBefore ? 1.02 : 0.0, c.CalibratedBefore ? 0.98 : 0.0,
                                           0, 0};
        e.test.CalibratedRatios = before;
        e.test.Calibrated = c.CalibratedBefore;
        e.test.SetMode(TAquaplaning::Mode::Calibrate);
        // Wheel channels dead: the ratios come out 0.
        for (Drives::Sample& s : e.drive.Samples)
            s.Wheels = {};
        e.feed(e.drive.CalibrationPass, e.drive.YesRun);
        EXPECT_EQ(e.test.Calibrated, c.CalibratedBefore);
        EXPECT_EQ(e.test.CalibratedRatios, before);
        EXPECT_EQ(e.messages.join('|').toStdString(), Translations::tr(c.Told).toStdString());
        EXPECT_EQ(e.test.CurrentMode(), TAquaplaning::Mode::Idle);
    }
}

TEST(Aquaplaning, EndLineBeforeStartLineAbortsAndKeepsTheRunNumber)
{
    Engine e;
    e.setLines();
    e.test.CalibratedRatios = {1, 1, 0, 0};
    e.test.Calibrated = true;
    e.test.SetMode(TAquaplaning::Mode::Test);
    // Drive the set-line pass backwards: the end line comes first.
    std::vector<Drives::Sample> backwards(e.drive.Samples.begin() + e.drive.SetPass,
                                          e.drive.Samples.begin() + e.drive.CalibrationPass - 60);
    std::reverse(backwards.begin(), backwards.end());
    const int start = int(e.drive.Samples.size());
    e.drive.Samples.insert(e.drive.Samples.end(), backwards.begin(), backwards.end());
    e.feed(start, int(e.drive.Samples.size()));
    EXPECT_EQ(e.test.RunNumber, 1);
    EXPECT_TRUE(e.test.Cell(0, 1).isEmpty());
}

// The vector side test gives the answers of the slope formula it replaces.
TEST(Aquaplaning, GateAgreesWithTheSlopeFormula)
{
    const auto slopeGate = [](double cx, double cy, double px, double py, double l1x, double l1y, double l2x,
                              double l2y) {
        if (px == cx)
            px += 0.000001;
        const auto offset = [&](double zeroSlope, double lx, double ly) {
            double m = (py - cy) / (px - cx);
            if (m == 0)
                m = zeroSlope;
            const double q = -1 / m;
            const double b = cy - q * cx;
            return (ly - b) / q - lx;
        };
        const double d2 = offset(0.0000001, l2x, l2y);
        const double d1 = offset(0.000001, l1x, l1y);
        return ((d2 > 0 && d1 <= 0) || (d2 < 0 && d1 >= 0)) && std::hypot(l1x - cx, l1y - cy) <= 25;
    };
    std::mt19937 random(3);
    std::uniform_real_distribution<double> metres(-30, 30);
    int crossings = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        TAquaplaning test;
        const double scale = std::cos(3090.0 / 60 * std::numbers::pi / 180);
        const auto toMinutes = [&](double x, double y) {
            return std::pair{60.0 + x / 1853.3404 / scale, 3090.0 + y / 1853.3404};
        };
        const double cx = metres(random), cy = metres(random), l1x = metres(random), l1y = metres(random);
        const double px = cx + metres(random) / 10, py = cy + metres(random) / 10;
        const double l2x = l1x + metres(random) / 5, l2y = l1y + metres(random) / 5;
        TAquaplaningSample s;
        s.Satellites = 9;
        std::tie(s.Longitude, s.Latitude) = toMinutes(0, 0);
        test.Process(s); // the origin
        std::tie(s.Longitude, s.Latitude) = toMinutes(px, py);
        test.Process(s);
        std::tie(s.Longitude, s.Latitude) = toMinutes(cx, cy);
        test.Process(s);
        TTestLine line;
        std::tie(line.Lon1, line.Lat1) = toMinutes(l1x, l1y);
        std::tie(line.Lon2, line.Lat2) = toMinutes(l2x, l2y);
        const bool expected = slopeGate(cx, cy, px, py, l1x, l1y, l2x, l2y);
        crossings += expected;
        EXPECT_EQ(test.VirtualGate(line), expected) << trial;
    }
    EXPECT_GT(crossings, 50);
}

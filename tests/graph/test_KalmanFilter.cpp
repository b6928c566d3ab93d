// The run filter: matrices, passes, units, and that the run is changed only by a completed run.
#include "PostRunSupport.h"
#include "graph/uKalmanFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{

// At 20 samples a second one sample lasts 0.05 s. The same constant spaces the made-up samples and
// is given to the run as its log rate, so the two cannot drift apart.
constexpr double KalmanRate = 20.0;
constexpr double OriginLat = 3000.0; // 50 degrees, in minutes
constexpr double OriginLon = 60.0;

// Parallel vectors with one entry per sample: metres north and east of the origin, km/h, and
// degrees. The heading is not wrapped here, so long runs go past 360.
struct Truth {
    std::vector<double> north, east, kmh, heading;
};

// A car on a gentle curve with a varying speed; ends held straight so the standstill fix changes nothing.
Truth makeTruth(int count)
{
    Truth t;
    double n = 0.0, e = 0.0, heading = 30.0;
    for (int i = 0; i < count; ++i) {
        // The speed swings between 40 and 80 km/h, one full swing taking about 942 samples.
        const double kmh = 60.0 + 20.0 * std::sin(i / 150.0);
        // 0.15 degrees per sample between the straight ends. With 700 samples the 679 turning
        // steps take the heading from 30 to 131.85 degrees.
        if (i > 10 && i < count - 10) heading += 3.0 / KalmanRate;
        t.north.push_back(n);
        t.east.push_back(e);
        t.kmh.push_back(kmh);
        t.heading.push_back(heading);
        // The position is stored before this step, so entry i is the place reached with the speeds
        // of entries 0 to i-1. Dividing by 3.6 gives m/s and by the rate gives metres per sample:
        // 60 km/h is about 0.83 m.
        n += kmh / 3.6 / KalmanRate * std::cos(heading / 57.29577951308232);
        e += kmh / 3.6 / KalmanRate * std::sin(heading / 57.29577951308232);
    }
    return t;
}

class KalmanRun : public ::testing::Test
{
protected:
    // Must stay declared before the filter: members are built in this order, and the filter is
    // constructed from these globals.
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TKalmanFilter filter{globals};

    void SetUp() override { GlobalVariables = &globals; }
    // The pointer is cleared before the fixture and its globals are destroyed, so nothing keeps
    // pointing at them between tests.
    void TearDown() override { GlobalVariables = nullptr; }

    double scale() const { return KalmanLongitudeScale(OriginLat, OriginLon); }

    // Loads the truth, with noise of the given sizes, in the stored velocity unit.
    void load(const Truth& t, double positionNoise, double speedNoise, double headingNoise, quint8 unit)
    {
        // Set before the conversion factor is asked for on the next line, so that the factor
        // belongs to the unit under test.
        globals.UnitsOfMeasurement.VelocityUnit = unit;
        const double kmhPer = KmhPerStoredSpeed(globals);
        const int count = int(t.kmh.size());
        // Ids 0 to 7 get their values below. 105, 106, 108 and 21 are filled only by the test that
        // checks channels the filter leaves alone.
        PostRun::Make(globals, count, KalmanRate, {0, 1, 2, 3, 4, 5, 6, 7, 105, 106, 108, 21});
        // The fixed seed repeats the same noise for each unit. As noise is added in metres, km/h
        // and degrees before conversion, every unit describes the same physical run.
        std::mt19937 random(7);
        std::normal_distribution<double> pos(0.0, positionNoise), spd(0.0, speedNoise),
            hdg(0.0, headingNoise);
        std::vector<double> sats, lat, lon, speed, heading, height, vvel, time;
        for (int i = 0; i < count; ++i) {
            sats.push_back(9);
            time.push_back(120000.0 + i / KalmanRate);
            lat.push_back(OriginLat +
                          (t.north[size_t(i)] + (positionNoise ? pos(random) : 0)) / Kalman::MetresPerMinute);
            // Stored longitude grows towards the west, hence the minus for metres east. The scale
            // accounts for a minute of longitude being shorter than a minute of latitude away from
            // the equator.
            lon.push_back(OriginLon - (t.east[size_t(i)] + (positionNoise ? pos(random) : 0)) /
                                          (Kalman::MetresPerMinute * scale()));
            speed.push_back((t.kmh[size_t(i)] + (speedNoise ? spd(random) : 0)) / kmhPer);
            // Adding 360 before the remainder keeps a slightly negative heading in range: -1
            // becomes 359. Headings past a full turn are folded back too: 447 becomes 87.
            heading.push_back(
                std::fmod(t.heading[size_t(i)] + (headingNoise ? hdg(random) : 0) + 360.0, 360.0));
            // 0.01 per sample is 0.2 per second at 20 Hz, which agrees with the constant vertical
            // velocity stored below.
            height.push_back(100.0 + 0.01 * i);
            vvel.push_back(0.2);
        }
        PostRun::Fill(globals, 0, sats);
        PostRun::Fill(globals, 1, time);
        PostRun::Fill(globals, 2, lat);
        PostRun::Fill(globals, 3, lon);
        PostRun::Fill(globals, 4, speed);
        PostRun::Fill(globals, 5, heading);
        PostRun::Fill(globals, 6, height);
        PostRun::Fill(globals, 7, vvel);
    }

    // Root-mean-square distances of slot 1's positions and speeds from the truth, in metres and km/h.
    std::pair<double, double> errors(const Truth& t)
    {
        const double kmhPer = KmhPerStoredSpeed(globals);
        const std::vector<double> lat = PostRun::Read(globals, 2, 1), lon = PostRun::Read(globals, 3, 1),
                                  speed = PostRun::Read(globals, 4, 1);
        double position = 0.0, velocity = 0.0;
        for (size_t i = 0; i < lat.size(); ++i) {
            const double dn = (lat[i] - OriginLat) * Kalman::MetresPerMinute - t.north[i];
            // Undoes the conversion in load: the minus turns west-positive minutes back into
            // metres east.
            const double de = -(lon[i] - OriginLon) * Kalman::MetresPerMinute * scale() - t.east[i];
            // Both axes go into one squared distance. Noise of 1.5 m on each axis therefore gives
            // about 2.12 m, not 1.5 m.
            position += dn * dn + de * de;
            velocity += std::pow(speed[i] * kmhPer - t.kmh[i], 2);
        }
        return {std::sqrt(position / lat.size()), std::sqrt(velocity / lat.size())};
    }
};

struct DirectionCase {
    bool forwards, backwards;
    quint8 unit;
};

// WithParamInterface is used because KalmanRun already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class KalmanZeroSliders : public KalmanRun, public ::testing::WithParamInterface<DirectionCase>
{
};

TEST_P(KalmanZeroSliders, OutputEqualsMeasurementInEveryUnit)
{
    load(makeTruth(700), 0.0, 0.0, 0.0, GetParam().unit);
    // Taken before the run, because a completed run also rewrites slot 0 and the measurement would
    // be gone.
    const auto before = PostRun::Snapshot(globals, 0);
    TKalmanRunOptions options;
    // Zero sliders mean zero measurement noise, so the filter has to follow the measurement
    // exactly, whichever passes are made.
    options.Velocity = 0;
    options.Position = 0;
    options.Forwards = GetParam().forwards;
    options.Backwards = GetParam().backwards;
    ASSERT_EQ(filter.RunFilter(options).Status, TKalmanStatus::Done);
    for (int id : {2, 3, 4, 5, 6, 7}) {
        const std::vector<double> was = before[size_t(id)];
        const std::vector<double> now = PostRun::Read(globals, id, 1);
        // The tolerance is relative above 1 and absolute below it, so a latitude near 3000 may
        // differ by 0.003. Headings can be subtracted directly because this run stays between 30
        // and 132 degrees and never crosses north.
        for (size_t i = 0; i < now.size(); ++i)
            ASSERT_NEAR(now[i], was[i], 1e-6 * std::max(1.0, std::fabs(was[i])))
                << "channel " << id << " sample " << i;
    }
    EXPECT_TRUE(filter.Filtered());
}

INSTANTIATE_TEST_SUITE_P(Directions, KalmanZeroSliders,
                         ::testing::Values(DirectionCase{true, true, TUnitsOfMeasurement::Kmh},
                                           DirectionCase{true, false, TUnitsOfMeasurement::Mph},
                                           DirectionCase{false, true, TUnitsOfMeasurement::Knots},
                                           DirectionCase{true, true, TUnitsOfMeasurement::Mph}));

// The cases are brace-initialised by position: the unit comes first here but last in
// DirectionCase, so reordering the fields means rewriting the tables.
struct NoiseCase {
    quint8 unit;
    bool forwards, backwards;
};

class KalmanNoisyRun : public KalmanRun, public ::testing::WithParamInterface<NoiseCase>
{
};

// Measured on this run, identical in every unit: both directions 2.07 -> 0.27 m and 3.00 -> 0.83 km/h;
// one direction 2.07 -> 0.40 m and 3.00 -> 1.25 km/h.
TEST_P(KalmanNoisyRun, FilteredRunIsCloserToTheTruth)
{
    const Truth truth = makeTruth(1200);
    load(truth, 1.5, 3.0, 2.0, GetParam().unit);
    // errors reads slot 1, which holds the noisy measurement now and the filtered result after the
    // run. The order of the two calls around RunFilter is what makes them before and after.
    const auto [positionBefore, speedBefore] = errors(truth);
    TKalmanRunOptions options;
    options.Forwards = GetParam().forwards;
    options.Backwards = GetParam().backwards;
    ASSERT_EQ(filter.RunFilter(options).Status, TKalmanStatus::Done);
    const auto [positionAfter, speedAfter] = errors(truth);
    // The limits leave room for the weaker one-direction runs: 0.25 of 2.07 m is about 0.52 m
    // against 0.40 m reached, and half of 3.00 km/h is 1.50 against 1.25.
    EXPECT_LT(positionAfter, 0.25 * positionBefore);
    EXPECT_LT(speedAfter, 0.5 * speedBefore);
}

INSTANTIATE_TEST_SUITE_P(Units, KalmanNoisyRun,
                         ::testing::Values(NoiseCase{TUnitsOfMeasurement::Kmh, true, true},
                                           NoiseCase{TUnitsOfMeasurement::Mph, true, true},
                                           NoiseCase{TUnitsOfMeasurement::Knots, true, true},
                                           NoiseCase{TUnitsOfMeasurement::Kmh, true, false},
                                           NoiseCase{TUnitsOfMeasurement::Kmh, false, true}));

TEST_F(KalmanRun, SamplesWithoutSatellitesFollowThePrediction)
{
    const Truth truth = makeTruth(400);
    load(truth, 0.0, 0.0, 0.0, TUnitsOfMeasurement::Kmh);
    // A burst of nonsense measured with two satellites must not pull the track.
    for (int i = 200; i < 210; ++i)
        for (int slot : {0, 1}) {
            // Both slots get the bad values, so neither still holds good measurements for these
            // ten samples.
            globals.StandardChannel.Sats.SetValue(slot, i, 2);
            globals.StandardChannel.Latitude.SetValue(slot, i, OriginLat + 50.0);
            globals.StandardChannel.Velocity.SetValue(slot, i, 0.0);
        }
    TKalmanRunOptions options;
    // With only the forward pass, the ten samples must be carried on from what came before; no
    // backward pass can bridge them from the other side. The car covers about 11 m in that half
    // second, and the result must stay within 1 m of the true northing.
    options.Backwards = false;
    ASSERT_EQ(filter.RunFilter(options).Status, TKalmanStatus::Done);
    const std::vector<double> lat = PostRun::Read(globals, 2, 1);
    for (int i = 200; i < 210; ++i)
        EXPECT_NEAR((lat[size_t(i)] - OriginLat) * Kalman::MetresPerMinute, truth.north[size_t(i)], 1.0) << i;
}

TEST(KalmanPass, NoSatellitesGivePurePrediction)
{
    const TKalmanSetup setup = BuildKalmanSetup(5, 5, 10.0, false);
    TKalmanInputs inputs;
    inputs.Resize(50);
    for (size_t i = 0; i < 50; ++i)
        inputs.NorthPosition[i] = 1000.0 + i; // never used
    // Two satellites are too few for a measurement to be used, so each sample gets the prediction
    // alone.
    std::vector<std::uint8_t> sats(50, 2);
    TKalmanOutputs outputs;
    // State is indexed by component first and sample second; each of the components gets room for
    // the whole run before the pass.
    for (auto& component : outputs.State)
        component.assign(50, 0.0);
    // The state begins with position, velocity and acceleration to the north, matching the
    // transition entries for one step and half a step squared.
    TVector9 x{1.0, 2.0, 0.5, -3.0, 4.0, 0.1, 10.0, 1.0, 0.0};
    // Copied before the pass, so the expected track does not depend on what the pass does to x.
    const TVector9 start = x;
    TKalmanProgressState progress;
    const TKalmanPassResult result =
        KalmanFilterPass(0, 49, x, setup.PhiForward, setup, inputs, sats, outputs, progress);
    EXPECT_EQ(result.SingularSamples, 0);
    TVector9 expected = start;
    for (size_t s = 0; s < 50; ++s) {
        // The transition is applied before comparing, so the output of sample 0 is already one
        // step past the start and sample s has had s + 1 steps.
        expected = MatVec(setup.PhiForward, expected);
        for (size_t c = 0; c < 9; ++c)
            ASSERT_NEAR(outputs.State[c][s], expected[c], 1e-9) << s << "," << c;
    }
}

TEST(KalmanPass, SingularInnovationKeepsThePredictionNotZeros)
{
    // Zero noise everywhere makes the innovation matrix zero: every update fails to invert.
    TKalmanSetup setup = BuildKalmanSetup(0, 0, 10.0, false);
    // The process noise is cleared by hand in addition to the zero sliders. Left in place, it
    // would make the predicted uncertainty grow and the innovation matrix could be inverted.
    setup.Q = TMatrix9();
    TKalmanInputs inputs;
    inputs.Resize(20);
    // Eight satellites let every sample try its update, so the predictions seen below come from
    // the failed inversion and not from a skipped measurement.
    std::vector<std::uint8_t> sats(20, 8);
    TKalmanOutputs outputs;
    for (auto& component : outputs.State)
        component.assign(20, 0.0);
    TVector9 x{5.0, 1.0, 0.0, 5.0, 1.0, 0.0, 5.0, 0.0, 0.0};
    TKalmanProgressState progress;
    const TKalmanPassResult result =
        KalmanFilterPass(0, 19, x, setup.PhiForward, setup, inputs, sats, outputs, progress);
    // One count for each sample: a failed inversion does not end the pass.
    EXPECT_EQ(result.SingularSamples, 20);
    // A velocity of 1 at 10 Hz adds 0.1 per step. Sample 0 is already moved once, so sample 19 has
    // had 20 steps and stands at 7.0.
    EXPECT_NEAR(outputs.State[NPos][19], 5.0 + 20 * 0.1, 1e-9);
    // The upward velocity starts at 0, so the height must remain at its starting 5.
    EXPECT_NEAR(outputs.State[Up][19], 5.0, 1e-9);
}

TEST_F(KalmanRun, AbortLeavesBothSlotsExactlyAsTheyWere)
{
    load(makeTruth(3000), 1.0, 1.0, 1.0, TUnitsOfMeasurement::Mph);
    const auto slot0 = PostRun::Snapshot(globals, 0);
    const auto slot1 = PostRun::Snapshot(globals, 1);
    // Progress counts both passes, 2 x 3000 = 6000. Stopping at 512 falls in the first pass and at
    // 4096 in the second, when one complete pass has already been computed.
    for (int stopAt : {512, 4096}) {
        TKalmanRunOptions options;
        options.Progress = [stopAt](int position, int maximum) {
            EXPECT_EQ(maximum, 6000);
            // Returning false is the request to stop.
            return position < stopAt;
        };
        EXPECT_EQ(filter.RunFilter(options).Status, TKalmanStatus::Aborted);
        // Checked inside the loop because the second abort starts from the same data; the
        // snapshots stay valid only if the first one changed nothing.
        EXPECT_EQ(PostRun::Snapshot(globals, 0), slot0);
        EXPECT_EQ(PostRun::Snapshot(globals, 1), slot1);
        EXPECT_FALSE(filter.Filtered());
    }
}

TEST_F(KalmanRun, RefusalsChangeNothing)
{
    load(makeTruth(100), 1.0, 1.0, 1.0, TUnitsOfMeasurement::Kmh);
    // Only slot 1 is compared, since the test itself alters slot 0 further down.
    const auto slot1 = PostRun::Snapshot(globals, 1);
    TKalmanRunOptions neither;
    neither.Forwards = false;
    neither.Backwards = false;
    EXPECT_EQ(filter.RunFilter(neither).Status, TKalmanStatus::NoDirection);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), slot1);
    globals.FileData.SetLogRate(0, 0.0);
    const TKalmanRunResult noRate = filter.RunFilter({});
    EXPECT_EQ(noRate.Status, TKalmanStatus::NoLogRate);
    EXPECT_EQ(noRate.MessageKey, QStringLiteral("IDS_LOGRATEERROR"));
    EXPECT_EQ(PostRun::Snapshot(globals, 1), slot1);
    // The rate is put back so that the last refusal can come only from the heading channel being
    // emptied.
    globals.FileData.SetLogRate(0, KalmanRate);
    (void)globals.StandardChannel.Heading.SetLength(0, 0);
    EXPECT_EQ(filter.RunFilter({}).Status, TKalmanStatus::MissingChannels);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), slot1);
}

TEST_F(KalmanRun, ChannelsTheFilterDoesNotTouchSurviveInTheMainRun)
{
    load(makeTruth(300), 1.0, 1.0, 1.0, TUnitsOfMeasurement::Kmh);
    // Each channel gets its own slope, so one copied into another's place or left unfilled would
    // show.
    std::vector<double> distance, sum, acc, yaw2;
    for (int i = 0; i < 300; ++i) {
        distance.push_back(i * 0.8);
        sum.push_back(i * 0.1);
        acc.push_back(0.01 * i);
        yaw2.push_back(-i);
    }
    PostRun::Fill(globals, 106, distance);
    PostRun::Fill(globals, 108, sum);
    PostRun::Fill(globals, 105, acc);
    PostRun::Fill(globals, 21, yaw2);
    // Set for slot 0 only; the completed run has to bring the comments of the two slots into
    // agreement.
    globals.FileData.Comments[0] = QStringList{QStringLiteral("Log Rate (Hz) : 20.0")};
    ASSERT_EQ(filter.RunFilter({}).Status, TKalmanStatus::Done);
    for (int id : {106, 108, 105, 21}) {
        const std::vector<double> now = PostRun::Read(globals, id, 1);
        const std::vector<double>& was = id == 106 ? distance : id == 108 ? sum : id == 105 ? acc : yaw2;
        // Compared at float precision, which allows a difference of four neighbouring float
        // values.
        for (size_t i = 0; i < was.size(); ++i)
            ASSERT_FLOAT_EQ(now[i], was[i]) << id;
    }
    EXPECT_EQ(globals.FileData.Comments[1], globals.FileData.Comments[0]);
    // After a completed run both slots hold the same data, including the filtered channels.
    EXPECT_EQ(PostRun::Snapshot(globals, 0), PostRun::Snapshot(globals, 1));
}

TEST_F(KalmanRun, RebuiltSpeedsStopAt400KmhInTheStoredUnit)
{
    Truth truth = makeTruth(100);
    // Only the speeds are changed; the positions still belong to the slower drive. With the
    // sliders at 0 the output would otherwise repeat the measured 480 km/h.
    for (double& kmh : truth.kmh)
        kmh = 480.0;
    load(truth, 0.0, 0.0, 0.0, TUnitsOfMeasurement::Mph);
    TKalmanRunOptions options;
    options.Velocity = 0;
    options.Position = 0;
    ASSERT_EQ(filter.RunFilter(options).Status, TKalmanStatus::Done);
    // The limit applies to km/h and is then converted: 400 km/h is about 248.5 mph, while the
    // input was about 298.3 mph. A limit applied to the stored number would let the input through
    // unchanged.
    for (double mph : PostRun::Read(globals, 4, 1))
        ASSERT_NEAR(mph, 400.0 / 1.609344, 1e-9);
}

TEST_F(KalmanRun, RunWithoutPositionsFiltersSpeedOnly)
{
    load(makeTruth(400), 0.0, 3.0, 1.0, TUnitsOfMeasurement::Kmh);
    for (int slot : {0, 1}) {
        (void)globals.StandardChannel.Latitude.SetLength(slot, 0);
        (void)globals.StandardChannel.Longitude.SetLength(slot, 0);
    }
    const TKalmanAnalysis analysis = AnalyseKalmanRun(globals);
    // Missing positions do not stop a run, unlike missing satellites or headings; they are only
    // reported.
    EXPECT_TRUE(analysis.Ready);
    EXPECT_TRUE(analysis.NoPositions);
    EXPECT_EQ(analysis.SampleCount, 400);
    EXPECT_EQ(analysis.LogRate, KalmanRate);
    const std::vector<double> before = PostRun::Read(globals, 4, 1);
    const TKalmanRunResult result = filter.RunFilter({});
    ASSERT_EQ(result.Status, TKalmanStatus::Done);
    EXPECT_TRUE(result.NoPositions);
    // The latitude must stay empty rather than be filled with positions built from speed alone.
    EXPECT_FALSE(globals.StandardChannel.Latitude.HasData(1));
    EXPECT_NE(PostRun::Read(globals, 4, 1), before);
}

TEST_F(KalmanRun, StationaryRunKeepsItsPlace)
{
    Truth still = makeTruth(300);
    // Speed and position are zeroed while the heading keeps turning, so the heading must not lead
    // to any movement.
    for (size_t i = 0; i < still.kmh.size(); ++i) {
        still.kmh[i] = 0.0;
        still.north[i] = 0.0;
        still.east[i] = 0.0;
    }
    load(still, 0.0, 0.0, 0.0, TUnitsOfMeasurement::Knots);
    ASSERT_EQ(filter.RunFilter({}).Status, TKalmanStatus::Done);
    for (int i = 0; i < 300; ++i) {
        // Neighbouring doubles near 3000 are about 4.5e-13 apart, so this tolerance leaves room
        // for only a couple of rounding steps.
        ASSERT_NEAR(globals.StandardChannel.Latitude.GetValue(1, i), OriginLat, 1e-12);
        ASSERT_NEAR(globals.StandardChannel.Longitude.GetValue(1, i), OriginLon, 1e-12);
        ASSERT_NEAR(globals.StandardChannel.Velocity.GetValue(1, i), 0.0, 1e-12);
    }
}

TEST_F(KalmanRun, AnalysisNamesTheMissingChannels)
{
    load(makeTruth(50), 0.0, 0.0, 0.0, TUnitsOfMeasurement::Kmh);
    // 2.45 s is the time of the last of 50 samples at 20 Hz, 49 x 0.05. The channel is longer than
    // the run and constant, so the expected time is the same whichever entry is read.
    globals.StandardChannel.ElapsedTime.Data[1].assign(60, 2.45);
    (void)globals.StandardChannel.Sats.SetLength(0, 0);
    const TKalmanAnalysis missing = AnalyseKalmanRun(globals);
    EXPECT_FALSE(missing.Ready);
    EXPECT_TRUE(missing.MissingSatellites);
    // Only the channel that is really empty is named.
    EXPECT_FALSE(missing.MissingHeading);
    (void)globals.StandardChannel.Sats.SetLength(0, 55);
    const TKalmanAnalysis ready = AnalyseKalmanRun(globals);
    // The satellites now have 55 entries for a run of 50; a channel longer than the run does not
    // count as missing.
    EXPECT_TRUE(ready.Ready);
    EXPECT_EQ(ready.RunTime, 2.45);
    EXPECT_EQ(ready.Dropouts, 0);
}

struct HeadingCase {
    double vn, ve, heading;
};
class KalmanHeadingQuadrants : public ::testing::TestWithParam<HeadingCase>
{
};
TEST_P(KalmanHeadingQuadrants, HeadingFromVelocities)
{
    EXPECT_NEAR(KalmanHeading(GetParam().vn, GetParam().ve), GetParam().heading, 1e-9);
}
// Headings run clockwise from north in the range from 0 up to 360, so west is 270 and not -90. The
// axes are included because one velocity is zero there.
INSTANTIATE_TEST_SUITE_P(Table, KalmanHeadingQuadrants,
                         ::testing::Values(HeadingCase{0, 1, 90}, HeadingCase{0, -1, 270},
                                           HeadingCase{1, 0, 0}, HeadingCase{-1, 0, 180},
                                           HeadingCase{1, 1, 45}, HeadingCase{-1, 1, 135},
                                           HeadingCase{-1, -1, 225}, HeadingCase{1, -1, 315}));

TEST(KalmanSetup, LongitudeScaleAndNoiseTable)
{
    // The expected value lies slightly below the cosine of 50 degrees, 0.6427876. With a tolerance
    // of 1e-7 a plain cosine would fail.
    EXPECT_NEAR(KalmanLongitudeScale(3000.0, 120.0), 0.64278282, 1e-7);
    EXPECT_NEAR(KalmanLongitudeScale(0.0, 0.0), 1.0, 1e-9);
    // The velocity slider comes first and the position slider second: 5 gives the speed noise of
    // 0.04 and 10 the position noise of 5.0. The rate multiplies both, giving 0.8 and 100 at 20
    // Hz.
    const TKalmanSetup setup = BuildKalmanSetup(5, 10, 20.0, false);
    EXPECT_DOUBLE_EQ(setup.R(1, 1), 0.04 * 20);
    EXPECT_DOUBLE_EQ(setup.R(2, 2), 0.04 * 20 / 10);
    EXPECT_DOUBLE_EQ(setup.R(8, 8), 0.04 * 20);
    EXPECT_DOUBLE_EQ(setup.R(0, 0), 5.0 * 20);
    EXPECT_DOUBLE_EQ(setup.P0(0, 0), 100.0 * 100.0);
    EXPECT_DOUBLE_EQ(setup.Dt, 0.05);
    // Going backwards the time step is negative. The velocity term changes sign, but the
    // acceleration term has the step squared and stays positive at 0.00125.
    EXPECT_DOUBLE_EQ(setup.PhiBackward(0, 1), -0.05);
    EXPECT_DOUBLE_EQ(setup.PhiBackward(0, 2), 0.05 * 0.05 / 2);
    // With the last argument true, velocity no longer moves the position.
    EXPECT_DOUBLE_EQ(BuildKalmanSetup(5, 5, 20.0, true).PhiForward(0, 1), 0.0);
    // Slider values outside the scale are held at its ends: -3 acts as 0, and 12 gives the same
    // 5.0 as slider 10 above.
    EXPECT_DOUBLE_EQ(KalmanSliderNoise(-3).Speed, 0.0);
    EXPECT_DOUBLE_EQ(KalmanSliderNoise(12).Position, 5.0);
}

TEST(KalmanMatrix, InvertsRegularAndRefusesSingular)
{
    TMatrix9 a = TMatrix9::Identity();
    for (int i = 0; i < 9; ++i)
        a(i, i) = 2.0 + i;
    a(0, 1) = a(1, 0) = 0.5;
    a(3, 5) = a(5, 3) = -0.7;
    // MatInvert overwrites its argument, so a copy is inverted and the original is kept for the
    // product. It returns true on failure, hence the ASSERT_FALSE.
    TMatrix9 inverse = a;
    ASSERT_FALSE(MatInvert(inverse));
    const TMatrix9 product = MatMul(a, inverse);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            EXPECT_NEAR(product(i, j), i == j ? 1.0 : 0.0, 1e-12);
    TMatrix9 singular = TMatrix9::Identity();
    // A zero on the diagonal of an identity matrix leaves a whole row of zeros, so no inverse
    // exists.
    singular(4, 4) = 0.0;
    EXPECT_TRUE(MatInvert(singular));
    TMatrix9 notANumber = TMatrix9::Identity();
    // NaN compares false with everything, so a check that only asks whether a pivot is too small
    // would let it pass.
    notANumber(2, 2) = std::nan("");
    EXPECT_TRUE(MatInvert(notANumber));
}

} // namespace

// Converting the main run to another log rate: what is offered, and tables of small runs converted.
#include "PostRunSupport.h"
#include "graph/uKalmanLogRate.h"
#include "graph/uKalmanRepair.h"

#include <gtest/gtest.h>

namespace
{

class LogRate : public ::testing::Test
{
protected:
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};

    void SetUp() override { GlobalVariables = &globals; }
    void TearDown() override { GlobalVariables = nullptr; }

    // count samples at rate from firstTime on; speed counts up by 1 per sample; a module channel and a logged
    // acceleration count the samples.
    void makeRun(int count, double rate, double firstTime)
    {
        // Elapsed time, 107, is created but not filled here; the tests expect the conversion to
        // write it.
        PostRun::Make(globals, count, rate, {0, 1, 4, 8, 107, 301});
        std::vector<double> sats(size_t(count), 7), time, speed, index;
        for (int i = 0; i < count; ++i) {
            // Stored times are hhmmss.ss, so the step is added in seconds and converted back.
            // Added directly, 120059.95 plus 0.1 would give 120060.05 instead of 120100.05.
            time.push_back(SecondsToTime(TimeToSeconds(firstTime) + i / rate));
            speed.push_back(10.0 + i);
            index.push_back(i);
        }
        PostRun::Fill(globals, 0, sats);
        PostRun::Fill(globals, 1, time);
        PostRun::Fill(globals, 4, speed);
        PostRun::Fill(globals, 8, index);
        PostRun::Fill(globals, 301, index);
        // The rate line is in capitals and stands second, so the conversion must find it
        // regardless of case and replace it where it is.
        globals.FileData.Comments[1] =
            QStringList{QStringLiteral("Logger : X"), QStringLiteral("LOG RATE (HZ) : 100")};
    }
    double get(int id, int index, int slot = 1) const
    {
        return globals.ChannelById(id)->ValueAsDouble(slot, index);
    }
};

struct OfferCase {
    double rate;
    std::vector<TRateConversion> offered;
};
class Offers : public ::testing::TestWithParam<OfferCase>
{
};
TEST_P(Offers, ByRoundedRate)
{
    // Vectors are compared element by element, so the order of the offers counts as well.
    EXPECT_EQ(OfferedRateConversions(GetParam().rate), GetParam().offered);
}
// 99.8 is treated as 100. A rate of 50, the lowest rate of 5 and a missing rate of 0 offer
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Offers,
    ::testing::Values(OfferCase{100.0, {TRateConversion::DownTo20}},
                      OfferCase{99.8, {TRateConversion::DownTo20}},
                      OfferCase{20.0, {TRateConversion::InterpolateTo100, TRateConversion::DownTo5}},
                      OfferCase{10.0, {TRateConversion::InterpolateTo100, TRateConversion::DownTo5}},
                      OfferCase{50.0, {}}, OfferCase{0.0, {}}, OfferCase{5.0, {}}));

struct DownCase {
    const char* name;
    double rate;
    TRateConversion conversion;
    int count;
    double firstTime;
    std::vector<int> kept; ///< the source samples expected, in order
    double newRate;
};
class DownSampling : public LogRate, public ::testing::WithParamInterface<DownCase>
{
};

// The end is excluded: from 2 to 200 in steps of 5 gives 2, 7, ... 197, which is 40 samples.
std::vector<int> every(int from, int to, int step)
{
    std::vector<int> v;
    for (int i = from; i < to; i += step)
        v.push_back(i);
    return v;
}

TEST_P(DownSampling, KeepsEveryStepthSampleFromTheFirstOnTheGrid)
{
    const DownCase& c = GetParam();
    makeRun(c.count, c.rate, c.firstTime);
    ASSERT_EQ(ConvertLogRate(globals, c.conversion), TRateStatus::Done);
    ASSERT_EQ(globals.FileData.GetSampleCount(1), int(c.kept.size()));
    ASSERT_EQ(globals.FileData.GetSampleCount(0), int(c.kept.size()));
    for (size_t k = 0; k < c.kept.size(); ++k) {
        // The module channel holds each sample's source index, so this shows directly which
        // samples were kept.
        EXPECT_EQ(get(301, int(k)), c.kept[k]) << k;
        EXPECT_EQ(get(8, int(k)), c.kept[k]) << "logged acceleration converted too";
        EXPECT_EQ(get(4, int(k), 0), 10.0 + c.kept[k]);
        // Elapsed time starts again at 0 with the first kept sample, even when that is source
        // sample 2.
        EXPECT_NEAR(get(107, int(k)), k / c.newRate, 1e-9);
    }
    EXPECT_EQ(globals.FileData.GetLogRate(1), c.newRate);
    EXPECT_EQ(globals.FileData.Comments[1].at(1), LogRateCommentLine(c.newRate));
    EXPECT_EQ(globals.FileData.Comments[0], globals.FileData.Comments[1]);
}

INSTANTIATE_TEST_SUITE_P(Table, DownSampling,
                         ::testing::Values(DownCase{"from100_at_13", 100.0, TRateConversion::DownTo20, 200,
                                                    120000.13, every(2, 200, 5), 20.0},
                                           // the last real sample is kept when the stepping lands on it
                                           DownCase{"from100_last_kept", 100.0, TRateConversion::DownTo20,
                                                    201, 120000.00, every(0, 201, 5), 20.0},
                                           DownCase{"from20", 20.0, TRateConversion::DownTo5, 40, 120000.00,
                                                    every(0, 40, 4), 5.0},
                                           DownCase{"from10_at_1", 10.0, TRateConversion::DownTo5, 30,
                                                    120000.10, every(1, 30, 2), 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogRate, InterpolationRepeatsSamplesAndRampsOnlySpeed)
{
    makeRun(4, 10.0, 120059.75); // off the grid, so a group crosses the minute
    ASSERT_EQ(ConvertLogRate(globals, TRateConversion::InterpolateTo100), TRateStatus::Done);
    ASSERT_EQ(globals.FileData.GetSampleCount(1), 40);
    EXPECT_EQ(globals.FileData.GetLogRate(1), 100.0);
    EXPECT_EQ(globals.FileData.Comments[1].at(1), QStringLiteral("Log Rate (Hz) : 100.0"));
    for (int k = 0; k < 40; ++k) {
        // Each source sample becomes a group of ten: j is the source sample and p the place in its
        // group. For k = 13 these are 1 and 3, so the speed is 10 + 1 + 0.3 = 11.3 while the other
        // channels repeat sample 1.
        const int j = k / 10, p = k % 10;
        EXPECT_EQ(get(301, k), j);
        EXPECT_EQ(get(0, k), 7.0);
        EXPECT_NEAR(get(107, k), 0.01 * k, 1e-12);
        // the last group holds its speed instead of ramping towards 0
        EXPECT_NEAR(get(4, k), j < 3 ? 10.0 + j + p * 0.1 : 13.0, 1e-9) << k;
    }
    EXPECT_NEAR(get(1, 9), 120059.84, 1e-6);
    // Source sample 2 is at 120059.95; nine steps of 0.01 later the seconds pass 60 and the minute
    // must carry.
    EXPECT_NEAR(get(1, 29), 120100.04, 1e-6);
}

TEST_F(LogRate, RatesNotOfferedChangeNothing)
{
    makeRun(50, 50.0, 120000.0);
    const auto before = PostRun::Snapshot(globals, 1);
    EXPECT_EQ(ConvertLogRate(globals, TRateConversion::DownTo20), TRateStatus::NotOffered);
    EXPECT_EQ(PostRun::Snapshot(globals, 1), before);
    // The conversion goes by the rate of slot 1; without one, no conversion is possible.
    globals.FileData.SetLogRate(1, 0.0);
    EXPECT_EQ(ConvertLogRate(globals, TRateConversion::DownTo5), TRateStatus::NotOffered);
}

TEST_F(LogRate, CommentLineIsAddedWhenMissing)
{
    makeRun(40, 20.0, 120000.0);
    // With no rate line to replace, the new one must be appended and the existing line kept.
    globals.FileData.Comments[1] = QStringList{QStringLiteral("Logger : X")};
    ASSERT_EQ(ConvertLogRate(globals, TRateConversion::DownTo5), TRateStatus::Done);
    EXPECT_EQ(globals.FileData.Comments[1],
              (QStringList{QStringLiteral("Logger : X"), QStringLiteral("Log Rate (Hz) : 5.0")}));
}

} // namespace

// A span of slot 0 made into a run: values, rebased distance and time, and ranges outside slot 0.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"

#include "datafiles/uZAV_RangeCopy.h"

#include <gtest/gtest.h>

namespace {
using LoadTest::Environment;

TEST(RangeCopy, SpanBecomesARunWithDistanceAndTimeFromZero)
{
    Environment env;
    WriterTest::fillRun(env.globals, 1200);
    // Both ends of the range belong to it: 500 to 999 makes 500 samples, and sample i of the run
    // is sample 500 + i of slot 0.
    ASSERT_TRUE(CopyReportRangeToRun(env.globals, 500, 999, 2));
    EXPECT_EQ(env.count(2), 500);
    EXPECT_EQ(env.globals.FileData.GetLogRate(2), 10.0);
    for (int i : {0, 1, 250, 499}) {
        EXPECT_EQ(env.value(4, 2, i), env.value(4, 0, 500 + i));
        EXPECT_EQ(env.value(303, 2, i), env.value(303, 0, 500 + i));
        // Distance and time lose their value at sample 500, so the run's first sample gives 0.
        EXPECT_DOUBLE_EQ(env.value(106, 2, i), env.value(106, 0, 500 + i) - env.value(106, 0, 500));
        EXPECT_DOUBLE_EQ(env.value(107, 2, i), env.value(107, 0, 500 + i) - env.value(107, 0, 500));
    }
    EXPECT_EQ(env.value(106, 2, 0), 0.0);
    QString name;
    env.globals.FileData.GetFileName(2, name);
    EXPECT_EQ(name, QStringLiteral("run.zav"));
}

TEST(RangeCopy, RangesOutsideSlot0AreCutOrRefused)
{
    Environment env;
    WriterTest::fillRun(env.globals, 100);
    // The range is cut to the samples slot 0 has, 0 to 99, which fills slot 3 for the refusals
    // below.
    ASSERT_TRUE(CopyReportRangeToRun(env.globals, -5, 500, 3));
    EXPECT_EQ(env.count(3), 100);
    // Refused are a reversed range, one starting past the last sample, and slot 0 as its own
    // target.
    EXPECT_FALSE(CopyReportRangeToRun(env.globals, 60, 50, 3));
    EXPECT_FALSE(CopyReportRangeToRun(env.globals, 200, 300, 3));
    EXPECT_FALSE(CopyReportRangeToRun(env.globals, 0, 10, 0));
    EXPECT_EQ(env.count(3), 100) << "a refused copy changes nothing";
}
} // namespace

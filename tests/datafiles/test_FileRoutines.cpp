// Whole loads through the file routines: values, slots, cancel and failure.
#include "LoadTestSupport.h"

#include <gtest/gtest.h>

using namespace LoadTest;

TEST(FileRoutines, SteadyFileLoadsEveryValue)
{
    Environment env;
    const TLoadOutcome outcome = env.load(zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 20")}, steadyLines(30, 20)));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(env.count(0), 30);
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 20.0);
    EXPECT_EQ(env.value(0, 1, 0), 9.0);
    EXPECT_EQ(env.value(1, 1, 0), 93000.0);
    EXPECT_EQ(env.value(1, 1, 29), 93001.45);
    EXPECT_EQ(env.value(2, 1, 3), 3112.34568);
    EXPECT_EQ(env.value(3, 1, 3), 7.12345);
    EXPECT_EQ(env.value(4, 1, 3), 50.0);
    EXPECT_EQ(outcome.Counters.BadLines, 0);
    EXPECT_EQ(outcome.Counters.TimeErrors, 0);
    for (const QString& line : outcome.Report)
        std::printf("%s\n", line.toLocal8Bit().constData());
}

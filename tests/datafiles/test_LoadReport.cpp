// The load report: its fixed layout line by line, the folder split, the error list limit, and the channels
// calculated after the load (radius of turn, cumulative heading).
#include "LoadTestSupport.h"

#include "datafiles/uZAV_AfterLoad.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace LoadTest;

namespace {
// The star line frames the report of a compare run at top and bottom.
const QString Stars(62, QLatin1Char('*'));
// The dashes are padded with ten spaces on both sides, 96 characters in all; the trailing spaces
// count in the comparison.
const QString Dashes = QString(10, QLatin1Char(' ')) + QString(76, QLatin1Char('-')) + QString(10, QLatin1Char(' '));

// Sample data with a different value in most counters, so that a mixed-up line shows in the
// report. The other tests copy it and change only the fields they are about.
TReportData compareRun()
{
    TReportData data;
    // Slot 2 makes this a compare run, which gets the star frame; slot 1 does not start with it.
    data.Slot = 2;
    data.FileName = QStringLiteral("run.zav");
    data.Folder = QStringLiteral("/data/logs");
    // Shown as 4 KB: 5000 / 1024 is about 4.88, and the fraction is dropped, not rounded.
    data.FileSize = 5000;
    data.LogRate = 20.0;
    data.HasTimeColumn = true;
    data.RunTime = 12.345;
    // The report prints these as 2 gaps, 6.50 seconds in total, and 1 time that the clock was set
    // back.
    data.TimeGaps = {2, 6.5, 1};
    data.ColumnCount = 7;
    data.ModuleCount = 2;
    data.SampleCount = 247;
    data.Counters.Dropouts = 1;
    data.Counters.TimeErrors = 2;
    data.Counters.BadLines = 3;
    data.Counters.BufferOverflows = 4;
    // Counts the breaks between runs, so the report shows one more: 1 here is printed as 2
    // separate runs.
    data.Counters.SeparateRuns = 1;
    data.Errors.Add(QStringLiteral("Sats dropout - Line 0"));
    return data;
}
} // namespace

// The complete list is compared, so the order of the lines, the blank ones and the spaces before
// each value are all fixed. A change to the layout has to be made here as well.
TEST(LoadReport, LayoutOfACompareRun)
{
    const QStringList expected{Stars,
                               QString(),
                               QStringLiteral("File Information"),
                               QString(),
                               QStringLiteral("File name :        run.zav"),
                               QStringLiteral("File directory :   /data/logs"),
                               QStringLiteral("File size :          4 KB"),
                               QString(),
                               Dashes,
                               QString(),
                               QStringLiteral("Sample Rate (Hz) :                             20.00"),
                               QStringLiteral("Run Time (seconds) :                         12.35"),
                               QStringLiteral("Total number of channels loaded :     7"),
                               QStringLiteral("Number of CAN Channels loaded :     2"),
                               QString(),
                               Dashes,
                               QString(),
                               QStringLiteral("Number of data lines loaded :                       247"),
                               QStringLiteral("Number of dropouts :   1"),
                               QStringLiteral("Number of lines not logged at sample rate :   2"),
                               QStringLiteral("Gaps in time :   2 (6.50 seconds)"),
                               QStringLiteral("Times the clock was set back :   1"),
                               QStringLiteral("Number of lines not loaded due to errors :     3"),
                               QStringLiteral("Number of buffer overflow occurrences :      4"),
                               QStringLiteral("Number of separate runs :       2"),
                               QString(),
                               Dashes,
                               QString(),
                               QStringLiteral("File Errors"),
                               QString(),
                               QStringLiteral("1 : Sats dropout - Line 0"),
                               QString(),
                               Stars,
                               QString()};
    EXPECT_EQ(BuildLoadReport(compareRun()), expected);
}

// Lines about problems appear only when there is something to tell. TimeGaps keeps its values from
// compareRun, so the missing gap and clock lines show that they depend on the time column and not
// on the numbers alone.
TEST(LoadReport, MainRunWithoutTimeColumnOrProblems)
{
    TReportData data = compareRun();
    data.Slot = 1;
    data.HasTimeColumn = false;
    data.Counters = TLoadCounters();
    data.Errors = TErrorList();
    const QStringList report = BuildLoadReport(data);
    EXPECT_EQ(report.first(), QStringLiteral("File Information"));
    EXPECT_FALSE(report.join(QLatin1Char('\n')).contains(QStringLiteral("Run Time")));
    EXPECT_FALSE(report.join(QLatin1Char('\n')).contains(QStringLiteral("Gaps in time")));
    EXPECT_FALSE(report.join(QLatin1Char('\n')).contains(QStringLiteral("clock was set back")));
    EXPECT_FALSE(report.join(QLatin1Char('\n')).contains(QStringLiteral("separate runs")));
    EXPECT_FALSE(report.join(QLatin1Char('\n')).contains(QStringLiteral("File Errors")));
}

// The first line ends after "season 2009/", 37 characters into the folder, and the remaining 28
// follow on the next line. The later separator, after 58 characters, is not chosen. The cut keeps
// the separator on the first line, so both parts joined give the folder again.
TEST(LoadReport, LongFolderIsSplitAfterASeparator)
{
    TReportData data = compareRun();
    data.Folder = QStringLiteral("/home/driver/logged data/season 2009/circuit of the north/day one");
    // Guards the example itself: an edited folder of another length might no longer need a split,
    // or need it elsewhere.
    ASSERT_EQ(data.Folder.size(), 65);
    const QStringList report = BuildLoadReport(data);
    const qsizetype at = report.indexOf(QStringLiteral("File directory :   /home/driver/logged data/season 2009/"));
    ASSERT_GE(at, 0) << report.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(report[at + 1], QString(25, QLatin1Char(' ')) + QStringLiteral("circuit of the north/day one"));
}

// The limit applies to the listing only; the error list still counts all 150.
TEST(LoadReport, OverAHundredErrorsListTheFirstHundred)
{
    TReportData data = compareRun();
    data.Errors = TErrorList();
    for (int n = 1; n <= 150; ++n)
        data.Errors.Add(QStringLiteral("error %1").arg(n));
    const QStringList report = BuildLoadReport(data);
    const qsizetype at = report.indexOf(QStringLiteral("There are over 100 errors in this file - only listing first 100"));
    ASSERT_GE(at, 0);
    // The heading is followed by one line before the list, so error n stands at at + n + 1: the
    // first at at + 2, the hundredth at at + 101. The blank line after it shows that error 101 is
    // not listed.
    EXPECT_EQ(report[at + 2], QStringLiteral("1 : error 1"));
    EXPECT_EQ(report[at + 101], QStringLiteral("100 : error 100"));
    EXPECT_EQ(report[at + 102], QString());
    EXPECT_EQ(data.Errors.Count, 150);
}

// Channel 111 is the radius of turn and 108 the cumulative heading. A straight line has no finite
// radius, so the value is held at MaxTurnRadius, while the heading sum stays at zero.
TEST(LoadReport, TurnRadiusOfAStraightRunIsLimited)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), fixturePath("steady_10hz.zav")).Loaded());
    EXPECT_EQ(env.value(111, 1, 15), env.globals.MaxTurnRadius);
    EXPECT_EQ(env.value(108, 1, 15), 0.0);
}

// The step from 359 to 1 degree must count as +2, not as -358. The steps are 1, 2, 2 and 2, so the
// sums run 0, 1, 3, 5, 7.
TEST(LoadReport, CumulativeHeadingTurnsAcrossNorth)
{
    QStringList lines;
    const double headings[] = {358.0, 359.0, 1.0, 3.0, 5.0};
    QStringList base = steadyLines(5, 10);
    for (int i = 0; i < 5; ++i)
        lines << base[i] + QStringLiteral(" %1").arg(headings[i], 6, 'f', 2, QLatin1Char('0'));
    Environment env;
    ASSERT_TRUE(env.load(zavFile(BasicNames + QStringList{QStringLiteral("heading")},
                                 {QStringLiteral("Log Rate (Hz) : 10")}, lines))
                    .Loaded());
    EXPECT_EQ(env.value(108, 1, 1), 1.0);
    EXPECT_EQ(env.value(108, 1, 2), 3.0);
    EXPECT_EQ(env.value(108, 1, 4), 7.0);
}

// A radius read from the file is not replaced by a calculated one. The heading stays at 90
// degrees, for which a calculation could not give 125, and its sum is still worked out as zero.
TEST(LoadReport, FileWithRadiusColumnKeepsIt)
{
    QStringList lines;
    for (const QString& line : steadyLines(5, 10))
        lines << line + QStringLiteral(" 090.00 +1.25000E+02");
    Environment env;
    ASSERT_TRUE(env.load(zavFile(BasicNames + QStringList{QStringLiteral("heading"), QStringLiteral("Radius of Turn")},
                                 {QStringLiteral("Log Rate (Hz) : 10")}, lines))
                    .Loaded());
    EXPECT_EQ(env.value(111, 1, 3), 125.0);
    EXPECT_EQ(env.value(108, 1, 3), 0.0);
}

// A progress report may run events, and those may reallocate the channel arrays. The calculation
// must therefore fetch its arrays again after each report; a pointer or reference to the data kept
// across one would point into freed memory. One environment has its arrays moved at every report,
// the other is left alone, and both must give the same numbers.
TEST(LoadReport, TurnRadiusTakesItsArraysAgainAfterTheEventsOfEachProgressReport)
{
    QStringList lines = steadyLines(3000, 10, 40.0);
    for (int i = 0; i < lines.size(); ++i)
        lines[i] += QStringLiteral(" %1").arg(std::fmod(350.0 + i * 0.37, 360.0), 6, 'f', 2, QLatin1Char('0'));
    const QByteArray file = zavFile(BasicNames + QStringList{QStringLiteral("heading")},
                                    {QStringLiteral("Log Rate (Hz) : 10")}, lines);
    Environment moved;
    Environment still;
    for (Environment* env : {&moved, &still}) {
        env->globals.SmoothBy = 2;
        ASSERT_TRUE(env->load(file).Loaded());
    }
    TStandardChannel& channels = moved.globals.StandardChannel;
    int reports = 0;
    // Every report's events give the arrays new memory, the old given back.
    const auto move = [&](qint64) {
        ++reports;
        for (TSlotArrays<double>* arrays : {&channels.Heading.Data, &channels.Velocity.Data, &channels.HeadingSum.Data,
                                            &channels.TurnRadius.Data}) {
            // The copy has the same values in new memory. After the swap the channel owns the new
            // block, and the old one is freed when the copy goes out of scope.
            std::vector<double> copy((*arrays)[1]);
            (*arrays)[1].swap(copy);
        }
    };
    ASSERT_TRUE(CalculateTurnRadius(moved.globals, 1, true, 512, move));
    ASSERT_TRUE(CalculateTurnRadius(still.globals, 1, true, 512, [](qint64) {}));
    // In whole numbers 2999 / 512 is 5, so ten reports are expected. Without this check the test
    // would also pass if no report came and nothing was moved.
    EXPECT_EQ(reports, 2 * (2999 / 512));
    for (const int id : {108, 111})
        for (qint64 i = 0; i < 3000; ++i)
            ASSERT_EQ(moved.value(id, 1, i), still.value(id, 1, i)) << id << " " << i;
}

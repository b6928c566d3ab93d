// Route text export: offered rates, steps, trigger rows, field formats, and the file read back by Python's csv
// reader.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"

#include "platform/SafeSave.h"
#include "datafiles/uExportAutoRoute.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
using LoadTest::Environment;

// Slot 0 with \a count samples at \a rate Hz, every position set.
void fillSlot0(TGlobalVariables& globals, int count, double rate)
{
    // Times start at 09:05:03.2 and go up by one second per sample, whatever the rate, so the time
    // in a row tells its sample: sample i reads 3.2 + i seconds past 09:05. BrakeTrigger gets a
    // length here but no values; a test that needs presses sets them itself.
    TStandardChannel& s = globals.StandardChannel;
    for (TChannelBase* channel : std::initializer_list<TChannelBase*>{&s.UTCTime, &s.Latitude, &s.Longitude,
                                                                      &s.Velocity, &s.Heading, &s.BrakeTrigger})
        (void)channel->SetLength(0, count);
    for (int i = 0; i < count; ++i) {
        s.UTCTime.SetValue(0, i, 90503.2 + i);
        // Positions are held in minutes of arc, hence degrees times 60.
        s.Latitude.SetValue(0, i, 51.5 * 60.0);
        s.Longitude.SetValue(0, i, 0.12 * 60.0);
        s.Velocity.SetValue(0, i, 100.0);
        s.Heading.SetValue(0, i, double(i % 360));
    }
    globals.FileData.SetSampleCount(0, count);
    globals.FileData.SetLogRate(0, rate);
}

TEST(AutoRoute, OfferedEntriesFollowTheLogRate)
{
    // Pairs of log rate and number of entries. The count does not simply grow with the rate: 5 Hz
    // offers 6 entries, 10 Hz only 4. 20.5 Hz gets the same 7 as 20 Hz.
    const std::pair<double, int> cases[] = {{5.0, 6}, {20.0, 7}, {100.0, 8}, {10.0, 4}, {1.0, 4}, {20.5, 7}};
    for (const auto& [rate, count] : cases) {
        EXPECT_EQ(AutoRoute::OfferedCount(rate), count) << rate;
        EXPECT_EQ(AutoRoute::EntryTexts(rate).size(), count) << rate;
    }
}

TEST(AutoRoute, StepsOfEachEntry)
{
    struct Case {
        int Entry;
        double Rate;
        int Step;
    };
    // A step is the number of samples from one row to the next. Entry 4 is one second, so 20
    // samples at 20 Hz; entry 3 is five seconds, 50 samples at 10 Hz; entry 5 is five rows a
    // second, 4 samples at 20 Hz. At 0.5 Hz a second holds less than one sample and entry 4 gives
    // 0, while entry 0 still gives 1.
    const Case cases[] = {{4, 20.0, 20}, {3, 10.0, 50}, {1, 10.0, 600}, {2, 5.0, 50}, {5, 20.0, 4},
                          {6, 100.0, 5}, {7, 100.0, 1}, {4, 0.5, 0},    {0, 0.5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AutoRoute::Step(c.Entry, c.Rate), c.Step) << c.Entry << " at " << c.Rate;
}

TEST(AutoRoute, FieldFormats)
{
    Environment env;
    fillSlot0(env.globals, 3, 1.0);
    env.globals.UnitsOfMeasurement.VelocityUnit = TUnitsOfMeasurement::Kmh;
    TStandardChannel& s = env.globals.StandardChannel;
    // The velocity is written in knots although the unit is set to km/h: 100 / 1.852 = 53.996, so
    // 054.00. Longitude is stored with west positive and written with east positive, so 0.12
    // becomes -00.12000; latitude keeps its sign.
    EXPECT_EQ(AutoRoute::SampleLine(env.globals, 0, '.'), QByteArray("090503.20;+51.50000;-00.12000;054.00;000.00"));
    s.Longitude.SetValue(0, 1, -120.5 * 60.0);
    s.Latitude.SetValue(0, 1, -33.25 * 60.0);
    s.Heading.SetValue(0, 1, 271.456);
    // The decimal character applies to every field, which is why the fields are parted by
    // semicolons. The heading 271.456 is rounded to 271,46.
    EXPECT_EQ(AutoRoute::SampleLine(env.globals, 1, ','), QByteArray("090504,20;-33,25000;+120,50000;054,00;271,46"));
}

TEST(AutoRoute, EverySecondAt20HzStartsAtTheFirstSample)
{
    Environment env;
    fillSlot0(env.globals, 100, 20.0);
    const QList<QByteArray> lines = AutoRoute::Text(env.globals, 4, '.').split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 1); // header, samples 0, 20, 40, 60, 80, and the empty rest
    EXPECT_TRUE(lines[1].startsWith("090503.20;"));
    // Sample 20 is the second row. It reads 20 seconds later, not one, because fillSlot0 moves the
    // time on by a second per sample.
    EXPECT_TRUE(lines[2].startsWith("090523.20;"));
}

TEST(AutoRoute, TriggerEntryAddsTheSampleOfEachPress)
{
    Environment env;
    fillSlot0(env.globals, 30, 10.0);
    TStandardChannel& s = env.globals.StandardChannel;
    // Two presses: samples 5 to 7 are one that is held, sample 20 is another. A press adds one
    // row, for its first sample.
    for (int i : {5, 6, 7, 20})
        s.BrakeTrigger.SetValue(0, i, 1);
    s.Latitude.SetValue(0, 20, 0.0); // no position: only its trigger row
    s.Latitude.SetValue(0, 12, 0.0);
    const QByteArray text = AutoRoute::Text(env.globals, AutoRoute::TriggerEntry, '.');
    const QList<QByteArray> lines = text.trimmed().split('\n');
    // The header, then 28 of the 30 samples, as 12 and 20 have no position, then one row for each
    // of the two presses.
    EXPECT_EQ(lines.size(), 1 + 28 + 2);
    EXPECT_EQ(text.count("090508.20;"), 2);  // sample 5 twice
    EXPECT_EQ(text.count("090523.20;"), 1);  // sample 20 once, as trigger row
    EXPECT_EQ(text.count("090515.20;"), 0);  // sample 12 left out
}

TEST(AutoRoute, FileReadsBackWithPythonsCsvReader)
{
    Environment env;
    fillSlot0(env.globals, 50, 5.0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("route.txt"));
    const TRouteExportOutcome outcome = WriteRouteFile(env.globals, path, 4, QLatin1Char('.'));
    ASSERT_TRUE(outcome.Ok) << qPrintable(outcome.Message);
    // 50 samples at 5 Hz with a row every second make 10 rows; the header is not counted.
    EXPECT_EQ(outcome.Lines, 10);
    QProcess python;
    // The script prints the header fields joined by '|', then the number of data rows and three
    // fields of the first one as floats. Opening with newline='' hands the line ends to the csv
    // reader unchanged.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "rows=list(csv.reader(open(sys.argv[1],newline=''),delimiter=';'))\n"
                                 "print('|'.join(rows[0]))\n"
                                 "print(len(rows)-1, float(rows[1][1]), float(rows[1][2]), float(rows[1][3]))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[0], QByteArray("time|latitude|longitude|velocity(knots)|heading"));
    EXPECT_EQ(out[1], QByteArray("10 51.5 -0.12 54.0"));
    EXPECT_TRUE(WriterTest::readAll(path).contains("\r\n"));
}

TEST(AutoRoute, FailedWriteKeepsTheOldFile)
{
    Environment env;
    fillSlot0(env.globals, 50, 5.0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("route.txt"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    TSafeSave::SetFailureAfterBytes(20);
    const TRouteExportOutcome outcome = WriteRouteFile(env.globals, path, 4, QLatin1Char('.'));
    // The failure setting is static and outlasts this test, so it is taken back before the checks;
    // otherwise later saves would fail too.
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_EQ(WriterTest::readAll(path), QByteArray("old"));
}
} // namespace

// Saving a run as a text data file and loading it again: every channel set of the save panel, both decimal
// separators, the space-separated and the quoted comma-delimited kinds; the stamp and track-offset lines;
// saves that fail or are cancelled keep the old file.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"

#include "platform/SafeSave.h"
#include "datafiles/uZAV_Format.h"
#include "datafiles/uZAV_Writer.h"
#include "platform/Translations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <unistd.h>

namespace {
using LoadTest::Environment;
using WriterTest::fillRun;
using WriterTest::readAll;

// The boxes of one page of the save panel.
struct ChannelSet {
    // Shown through SCOPED_TRACE, so a failure inside the loop over the sets tells which one was
    // being saved.
    const char* Name;
    // Keys into TSaveChannels. They have to match the panel's box names exactly, including the
    // leading underscore of the pre-Kalman ones.
    std::vector<const char*> Boxes;
    // Module channels are not ticked by box name but through an array of their own, so one flag
    // stands for all of them.
    bool Modules = false;
};

// Distance travelled, and lateral g when there is a heading, are worked out again by every load, so they take
// no part in the value round trip.
const std::vector<ChannelSet>& channelSets()
{
    // Built on the first call and shared afterwards. Other tests take channelSets()[0] as the
    // measured channels, so that set has to stay first.
    static const std::vector<ChannelSet> sets{
        {"Measured",
         {"Sats_CheckBox", "Time_CheckBox", "Lat_CheckBox", "Long_CheckBox", "Vel_CheckBox", "Head_CheckBox",
          "Height_CheckBox", "ZVel_CheckBox", "VelQuality_CheckBox", "Event1_CheckBox", "GPSLongacc_CheckBox",
          "GPSLatacc_CheckBox", "GlonassSats_CheckBox", "GPSSats_CheckBox", "Yaw_CheckBox", "LataccYaw_CheckBox",
          "IMUKalmanFilterStatus_CheckBox"}},
        {"PreKalman",
         {"Time_CheckBox", "_latitude_CheckBox", "_longitude_CheckBox", "_height_CheckBox", "_speed_CheckBox",
          "_vertical_speed_CheckBox", "_heading_CheckBox", "_pitch_CheckBox", "_roll_CheckBox", "_yaw_CheckBox"}},
        {"Calculated",
         {"Sats_CheckBox", "Time_CheckBox", "Lat_CheckBox", "Long_CheckBox", "Head_CheckBox",
          "GPSDist_CheckBox", "IncTime_CheckBox", "XY_CheckBox", "LongG_CheckBox",
          "RelHeight_CheckBox", "AbsHead_CheckBox", "Slip_CheckBox", "TurnRadius_CheckBox",
          "CentreLineDeviation_CheckBox", "SolutionType_CheckBox"}},
        {"Modules", {"Sats_CheckBox", "Time_CheckBox"}, true},
        {"Video", {"Sats_CheckBox", "Time_CheckBox", "aviFileIndex_CheckBox", "aviSyncTime_CheckBox"}},
    };
    return sets;
}

TSaveChannels ticks(const ChannelSet& set)
{
    // Starts from a fresh TSaveChannels and only switches boxes on; whatever the set does not name
    // keeps its default.
    TSaveChannels channels;
    for (const char* box : set.Boxes)
        channels[box] = true;
    if (set.Modules)
        channels.Modules.fill(true);
    return channels;
}

// The values of the data lines, quotes removed, the decimal separator read as given.
std::vector<std::vector<double>> dataValues(const QByteArray& file, char separator, char point)
{
    std::vector<std::vector<double>> rows;
    const QList<QByteArray> lines = file.split('\n');
    // Everything up to and including the [data] line is skipped, so the date line, names and
    // comments never reach the number parsing.
    bool inData = false;
    for (QByteArray line : lines) {
        // Splitting at the line feed leaves the carriage return behind. Trimming removes it, and
        // without that the comparison with "[data]" would never match.
        line = line.trimmed();
        if (!inData) {
            inData = line == "[data]";
            continue;
        }
        if (line.isEmpty())
            continue;
        std::vector<double> values;
        for (QByteArray field : line.split(separator)) {
            // Quotes go first, then empty fields are dropped. Lines end with a separator, so
            // "137","093000.00", splits into three parts, and the empty last one must not count as
            // a column.
            field.replace('"', "");
            if (field.isEmpty())
                continue;
            if (point == ',')
                field.replace(',', '.');
            bool ok = false;
            const double value = field == "NAN" ? std::nan("") : field.toDouble(&ok);
            // The literal NAN never sets ok, hence the second test for it. A field that is no
            // number becomes -1e300 instead of being left out, which keeps the later columns at
            // their index and differs from any real sample.
            values.push_back(field == "NAN" || ok ? value : -1e300);
        }
        rows.push_back(values);
    }
    return rows;
}

struct SaveCase {
    // Chooses the file kind: "csv" gives quoted, comma-delimited fields and "zav" gives fields
    // separated by blanks.
    const char* Extension;
    char Point;
};

class WriterRoundTrip : public ::testing::TestWithParam<SaveCase> {};

// Save, load, save again: the second file's values are the first's, column for column, so each written
// column is read back into its own channel to the written precision.
TEST_P(WriterRoundTrip, EveryChannelSetReadsBackToTheWrittenPrecision)
{
    const SaveCase param = GetParam();
    const char separator = QByteArray(param.Extension) == "csv" ? ',' : ' ';
    for (const ChannelSet& set : channelSets()) {
        SCOPED_TRACE(set.Name);
        // A new environment for each set, so nothing loaded for the previous set can pass for a
        // value read back in this one.
        Environment env;
        fillRun(env.globals, 60);
        QTemporaryDir folder;
        const QString first = folder.filePath(QStringLiteral("first.") + QLatin1String(param.Extension));
        const QString second = folder.filePath(QStringLiteral("second.") + QLatin1String(param.Extension));
        TWriteSettings settings;
        settings.DecimalPoint = QLatin1Char(param.Point);
        const TSaveChannels channels = ticks(set);
        ASSERT_EQ(WriteTextRun(env.globals, first, channels, settings).Status, TWriteStatus::Written);

        TLoadRequest request;
        // The load goes to slot 2 and the second save reads from there, so the second file depends
        // on what the loader understood and not on the original samples.
        request.Slot = 2;
        request.Path = first;
        const TLoadOutcome loaded = env.routines.Load(request);
        ASSERT_TRUE(loaded.Loaded()) << qPrintable(loaded.Message);
        // Checked before the second save, so that a load that dropped lines shows its report and
        // the start of the file instead of a long list of differing values.
        ASSERT_EQ(env.count(2), 60) << qPrintable(loaded.Report.join(QLatin1Char('\n'))) << readAll(first).left(1500).constData();
        // Only the slot changes. Channels and decimal separator stay the same, so the two files
        // can be compared column by column.
        settings.Slot = 2;
        ASSERT_EQ(WriteTextRun(env.globals, second, channels, settings).Status, TWriteStatus::Written);

        const auto a = dataValues(readAll(first), separator, param.Point);
        const auto b = dataValues(readAll(second), separator, param.Point);
        ASSERT_EQ(a.size(), 60u);
        ASSERT_EQ(b.size(), a.size());
        for (size_t row = 0; row < a.size(); ++row) {
            ASSERT_EQ(a[row].size(), b[row].size()) << "row " << row;
            for (size_t column = 0; column < a[row].size(); ++column) {
                const double x = a[row][column], y = b[row][column];
                // A NaN is never near anything, not even another NaN, so EXPECT_NEAR would fail
                // here; the second file just has to hold NaN in the same place.
                if (std::isnan(x)) {
                    EXPECT_TRUE(std::isnan(y));
                    continue;
                }
                // The relative part covers rounding to significant digits, the fixed part a little
                // more than one step of the second decimal. For 3112.35 the limit is about 0.031 +
                // 0.011 = 0.042; for 0 it is about 0.011.
                EXPECT_NEAR(x, y, 1e-5 * std::max(1.0, std::fabs(x)) + 0.011)
                    << "row " << row << " column " << column;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WriterRoundTrip,
                         ::testing::Values(SaveCase{"zav", '.'}, SaveCase{"zav", ','}, SaveCase{"csv", '.'},
                                           SaveCase{"csv", ','}),
                         [](const auto& info) {
                             // Gives zavPoint, zavComma, csvPoint and csvComma. GoogleTest needs
                             // the names to be unique and without punctuation, so the separator is
                             // spelled out.
                             return std::string(info.param.Extension) + (info.param.Point == '.' ? "Point" : "Comma");
                         });

// The measured channels come back with the values the run held, within one unit of the last written digit
// (the value is rounded to the column's significant digits before its decimals, as the format says).
TEST(ZavWriter, MeasuredChannelsKeepTheirValues)
{
    Environment env;
    fillRun(env.globals, 40);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    TWriteSettings settings;
    ASSERT_EQ(WriteTextRun(env.globals, path, ticks(channelSets()[0]), settings).Status, TWriteStatus::Written);
    TLoadRequest request;
    request.Slot = 3;
    request.Path = path;
    ASSERT_TRUE(env.routines.Load(request).Loaded());
    // Channel id and half a step of its last written digit: 0.005 for two decimals, 5e-6 for five.
    // 0.0 marks whole numbers that must come back unchanged.
    const std::pair<int, double> checks[] = {{0, 0.0},     {1, 0.005},  {2, 5e-6},   {3, 5e-6},   {4, 5e-4},
                                             {5, 0.005},   {6, 0.005},  {7, 5e-4},   {8, 0.005},  {9, 0.005},
                                             {16, 0.0},    {17, 0.0},   {18, 0.05},  {19, 5e-4},  {25, 0.0},   {28, 5e-6},
                                             {100, 0.0},   {101, 0.0},  {114, 0.0}};
    for (const auto& [id, tolerance] : checks)
        for (int i = 0; i < 40; ++i)
            ASSERT_NEAR(env.value(id, 3, i), env.value(id, 1, i), 2 * tolerance + 1e-9) << "channel " << id << " sample " << i;
}

// The IMU Kalman filter status has its header line, token and values where the others are: right after the
// speed quality, and a load fills its channel from them.
TEST(ZavWriter, ImuKalmanStatusColumnFollowsTheSpeedQuality)
{
    Environment env;
    fillRun(env.globals, 12);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.zav"));
    TSaveChannels channels;
    for (const char* box : {"Time_CheckBox", "VelQuality_CheckBox", "IMUKalmanFilterStatus_CheckBox", "Event1_CheckBox"})
        channels[box] = true;
    ASSERT_EQ(WriteTextRun(env.globals, path, channels, {}).Status, TWriteStatus::Written);
    const QByteArray file = readAll(path);
    const qsizetype header = file.indexOf("[header]\r\n");
    // The 10 is the length of "[header]" with its line end. The cut stops at the first blank line
    // after it, which leaves just the four names.
    const QList<QByteArray> names = file.mid(header + 10, file.indexOf("\r\n\r\n", header) - header - 10).split('\n');
    ASSERT_EQ(names.size(), 4) << file.constData();
    EXPECT_TRUE(names[1].startsWith("velocity quality ")) << names[1].constData();
    EXPECT_EQ(names[2].trimmed(), "imu kalman filter status");
    EXPECT_TRUE(file.contains("[column names]\r\ntime velocity-quality imu-kf-status event1 \r\n")) << file.constData();
    // Sample 4: status 12 % 11 = 1, written as two digits between the speed quality and the event time.
    const QList<QByteArray> data = file.mid(file.indexOf("[data]\r\n") + 8).split('\n');
    ASSERT_GT(data.size(), 4);
    // Each line ends with a blank; without trimming, the split would give a fifth, empty field.
    const QList<QByteArray> fields = data[4].trimmed().split(' ');
    ASSERT_EQ(fields.size(), 4) << data[4].constData();
    EXPECT_EQ(fields[2], "01");

    TLoadRequest request;
    request.Slot = 2;
    request.Path = path;
    ASSERT_TRUE(env.routines.Load(request).Loaded());
    for (int i = 0; i < 12; ++i) {
        // Status values are whole numbers and must match exactly. Over twelve samples (i * 3) % 11
        // takes every value from 0 to 10, so the two-digit 10 is covered too, at sample 7.
        ASSERT_EQ(env.value(25, 2, i), double((i * 3) % 11)) << "sample " << i;
        ASSERT_NEAR(env.value(24, 2, i), env.value(24, 1, i), 0.0011) << "sample " << i;
    }
}

TEST(ZavWriter, QuotedCommaDelimitedLines)
{
    Environment env;
    fillRun(env.globals, 3);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    TSaveChannels channels;
    channels["Sats_CheckBox"] = true;
    channels["Time_CheckBox"] = true;
    ASSERT_EQ(WriteTextRun(env.globals, path, channels, {}).Status, TWriteStatus::Written);
    const QByteArray file = readAll(path);
    EXPECT_TRUE(file.contains("[column names]\r\nsats,time,\r\n[data]\r\n")) << file.constData();
    // Sample 0: 5 satellites with the DGPS flag (id 101: (0 + 101) % 3 != 0 ...) as the run holds them.
    const int sats = int(env.value(0, 1, 0) + 32 * env.value(113, 1, 0) + 64 * env.value(100, 1, 0) +
                         128 * env.value(101, 1, 0) + 256 * env.value(114, 1, 0));
    // The number is padded to three digits, and every field is quoted and followed by a comma, the
    // last one included. The time is written as digits without colons, so 09:30:00 becomes
    // 093000.00.
    const QByteArray expected = "\"" + QByteArray::number(sats).rightJustified(3, '0') + "\",\"093000.00\",\r\n";
    EXPECT_TRUE(file.contains("[data]\r\n" + expected)) << file.constData();
}

TEST(ZavWriter, FirstLineAndStampAreTheFormatsOwn)
{
    Environment env;
    fillRun(env.globals, 5);
    env.globals.FileData.SetTrackOffsetX(1, 12.5);
    env.globals.FileData.SetTrackOffsetY(1, -3.25);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.zav"));
    TWriteSettings settings;
    // An odd second on purpose: the first line has to show 38, the even second below it.
    settings.Created = QDateTime(QDate(2009, 3, 15), QTime(14, 27, 39));
    // The stamp and the zero offset are out of date and stand between other lines. Both have to be
    // replaced by fresh ones at the end of the comments, while the log rate and serial number keep
    // their order.
    settings.Comments = {QStringLiteral("Log Rate (Hz) : 10"), QStringLiteral("Security Code : !!!!!!!!!!!!!!"),
                         QStringLiteral("Track Offset (metres):0.00;0.00"), QStringLiteral("Serial Number : 42")};
    TSaveChannels channels;
    channels["Time_CheckBox"] = true;
    const TWriteOutcome outcome = WriteTextRun(env.globals, path, channels, settings);
    ASSERT_EQ(outcome.Status, TWriteStatus::Written);
    const QByteArray file = readAll(path);
    EXPECT_TRUE(file.startsWith("File created on 15/03/2009 at 14:27:38\r\n\r\n[header]\r\ntime\r\n")) << file.constData();
    // Created goes in with its odd second; the code comes out the same as for the even second in
    // the first line.
    const QByteArray stamp = ZavFormat::SecurityCode(settings.Created, env.globals.Constants.CRCPolynomial,
                                                     env.globals.Constants.StampConstant)
                                 .toLatin1();
    ASSERT_EQ(stamp.size(), 14);
    // The fixed bytes hold for this polynomial only, so they are compared only when the program is
    // set to it. They are the fourteen codes of the sections test in hexadecimal: 28 is 40, 24 is
    // 36.
    if (env.globals.Constants.CRCPolynomial == 0x1021) { // the documented example
        EXPECT_EQ(stamp, QByteArray::fromHex("28242824242b273023222e2c2922"));
    }
    // The unit name comes from the translations in lower case, so the check holds in whichever
    // language the tests run.
    const QByteArray comments = "[comments]\r\nLog Rate (Hz) : 10\r\nSerial Number : 42\r\nSecurity Code : " + stamp +
                                "\r\nTrack Offset (" + Translations::tr("IDS_METRES").toLower().toLatin1() +
                                "):12.50;-3.25\r\n\r\n[column names]";
    EXPECT_TRUE(file.contains(comments)) << file.constData();
    EXPECT_EQ(outcome.Comments.size(), 4);
}

TEST(ZavWriter, RunWithoutCommentsGetsTheDefaultSetAndNoStamp)
{
    Environment env;
    fillRun(env.globals, 5);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.zav"));
    TSaveChannels channels;
    channels["Time_CheckBox"] = true;
    const TWriteOutcome outcome = WriteTextRun(env.globals, path, channels, {});
    ASSERT_EQ(outcome.Status, TWriteStatus::Written);
    // An assertion that ends the test, because the lines below index into this list.
    ASSERT_EQ(outcome.Comments.size(), 4);
    EXPECT_EQ(outcome.Comments[0], QStringLiteral("Log Rate (Hz) : 10"));
    EXPECT_TRUE(outcome.Comments[3].startsWith(QStringLiteral("Track Offset (")));
    EXPECT_FALSE(readAll(path).contains("Security Code"));
}

TEST(ZavWriter, RangeWritesExactlyItsSamples)
{
    Environment env;
    fillRun(env.globals, 300);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("range.zav"));
    TWriteSettings settings;
    settings.Slot = 0;
    settings.First = 100;
    settings.Last = 199;
    TSaveChannels channels;
    channels["Time_CheckBox"] = true;
    channels["AbsHead_CheckBox"] = true;
    const TWriteOutcome outcome = WriteTextRun(env.globals, path, channels, settings);
    ASSERT_EQ(outcome.Status, TWriteStatus::Written);
    // First and Last are both included: 199 - 100 + 1 = 100 lines.
    EXPECT_EQ(outcome.LinesWritten, 100);
    const auto rows = dataValues(readAll(path), ' ', '.');
    ASSERT_EQ(rows.size(), 100u);
    // The first absolute-heading value is the step from sample 99 to 100.
    EXPECT_NEAR(rows[0][1], 1.5, 0.005);
}

// A save over an existing file that cannot finish leaves that file as it was and says why.
TEST(ZavWriter, FailedSaveKeepsTheOldFileAndSaysSo)
{
    Environment env;
    // Long enough for the output to pass the 10000 bytes set below, so the failure comes in the
    // middle of writing.
    fillRun(env.globals, 5000);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.zav"));
    const QByteArray old = "the old file\r\n";
    ASSERT_TRUE(WriterTest::writeAll(path, old));
    TSaveChannels channels = ticks(channelSets()[0]);

    TSafeSave::SetFailureAfterBytes(10000);
    const TWriteOutcome full = WriteTextRun(env.globals, path, channels, {});
    // The limit is static and would hit later saves too, so it is lifted right after the call,
    // before any check can end the test.
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_EQ(full.Status, TWriteStatus::Failed);
    EXPECT_FALSE(full.Message.isEmpty());
    EXPECT_EQ(readAll(path), old);
    // The folder holds nothing but the old file, so the failed save has also removed its temporary
    // file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.zav")});
    QString name;
    env.globals.FileData.GetFileName(1, name);
    EXPECT_EQ(name, QStringLiteral("run.zav")) << "a failed save does not rename the run";

    {
        // The inner block ends this object's life before the folder is written to again further
        // down.
        const WriterTest::ReadOnlyFolder readOnlyFolder(folder.path());
        // Root on a file system without the immutable flag cannot be kept from writing; the missing-folder case
        // below still runs.
        EXPECT_TRUE(readOnlyFolder.Made() || ::geteuid() == 0);
        if (readOnlyFolder.Made()) {
            const TWriteOutcome readOnly = WriteTextRun(env.globals, path, channels, {});
            EXPECT_EQ(readOnly.Status, TWriteStatus::Failed);
            EXPECT_TRUE(readOnly.Message.startsWith(Translations::tr("IDS_CANTCREATE")));
        }
    }
    EXPECT_EQ(readAll(path), old);
    // A folder that cannot take the temporary file, whoever runs the test.
    ASSERT_TRUE(WriterTest::writeAll(folder.filePath(QStringLiteral("plain")), "x"));
    // "plain" is an ordinary file, so nothing can be created beneath it. This fails through the
    // path itself and not through permissions, which would not stop root.
    const TWriteOutcome noFolder =
        WriteTextRun(env.globals, folder.filePath(QStringLiteral("plain/new.zav")), channels, {});
    EXPECT_EQ(noFolder.Status, TWriteStatus::Failed);
    EXPECT_TRUE(noFolder.Message.startsWith(Translations::tr("IDS_CANTCREATE")));
}

TEST(ZavWriter, CancelledSaveKeepsTheOldFileAndTheRunsName)
{
    Environment env;
    // Enough samples for the writer to ask about cancelling at least twice.
    fillRun(env.globals, 5000);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("other.zav"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    TWriteSettings settings;
    int asked = 0;
    // Says no the first time, yes the second and no again after that, so the writer has to stop at
    // the first yes. By then part of the output has been worked through, and the old file must
    // still be whole.
    settings.Cancelled = [&asked] { return ++asked == 2; };
    TSaveChannels channels;
    channels["Time_CheckBox"] = true;
    EXPECT_EQ(WriteTextRun(env.globals, path, channels, settings).Status, TWriteStatus::Cancelled);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    QString name;
    env.globals.FileData.GetFileName(1, name);
    EXPECT_EQ(name, QStringLiteral("run.zav"));
}

TEST(ZavWriter, CompleteSaveRenamesOnlyDataFiles)
{
    Environment env;
    fillRun(env.globals, 5);
    QTemporaryDir folder;
    TSaveChannels channels;
    channels["Time_CheckBox"] = true;
    QString name;
    // The csv save comes first, while the run still has its original name; after the zav save an
    // unwanted rename would be harder to tell apart.
    ASSERT_EQ(WriteTextRun(env.globals, folder.filePath(QStringLiteral("a.csv")), channels, {}).Status,
              TWriteStatus::Written);
    env.globals.FileData.GetFileName(1, name);
    EXPECT_EQ(name, QStringLiteral("run.zav"));
    ASSERT_EQ(WriteTextRun(env.globals, folder.filePath(QStringLiteral("b.zav")), channels, {}).Status,
              TWriteStatus::Written);
    env.globals.FileData.GetFileName(1, name);
    EXPECT_EQ(name, QStringLiteral("b.zav"));
    // The new name has to reach slot 0 as well as slot 1.
    env.globals.FileData.GetFileName(0, name);
    EXPECT_EQ(name, QStringLiteral("b.zav"));
}
} // namespace

namespace {
std::string fixed(int intDigits, int decimals, double value, bool isSigned, char point = '.')
{
    std::string out;
    // AppendFixed adds to the end of the string, so it starts out empty and holds the one field
    // alone.
    ZavWriterDetail::AppendFixed(out, intDigits, decimals, value, isSigned, point);
    return out;
}

std::string exponential(double value, char point = '.')
{
    std::string out;
    ZavWriterDetail::AppendExponential(out, value, point);
    return out;
}

TEST(ZavWriterFormats, FixedFields)
{
    struct Case {
        int IntDigits, Decimals;
        double Value;
        bool Signed;
        const char* Text;
    };
    // IntDigits is a minimum: 9 is padded to "009", but 1234.5 in a three-digit field grows to
    // "1234.500". 12345678 has more integer digits than the four significant ones its field keeps,
    // so it changes to exponent form. A NaN is written as zeros, and a small negative value keeps
    // its minus sign even when all its digits round to 0.
    const Case cases[] = {
        {3, 0, 137, false, "137"},
        {3, 0, 9, false, "009"},
        {6, 2, 93012.5, false, "093012.50"},
        {5, 5, 3112.3456789, true, "+03112.34568"},
        {1, 3, -0.0456, true, "-0.046"},
        {3, 3, std::nan(""), false, "000.000"},
        {3, 3, 1234.5, false, "1234.500"},
        {2, 2, -0.0004, true, "-00.00"},
        {3, 2, 359.999, false, "360.00"},
        {7, 2, 0.0, true, "+0000000.00"},
        {5, 6, -7.1234566, true, "-00007.123457"},
        {3, 3, 69.2255, false, "069.225"}, // rounded to six significant digits first, then to three decimals
        {1, 3, 12345678.0, true, "+1.235E+07"},
        {3, 2, 999.996, false, "1000.00"},
        {1, 3, 9.9996, false, "10.000"},
        {2, 2, 0.000004, true, "+00.00"},
        {3, 0, 0.5, false, "000"}, // a tie: the double's own rounding decides
        {3, 2, 0.125, false, "000.12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixed(c.IntDigits, c.Decimals, c.Value, c.Signed), c.Text) << c.Value;
    EXPECT_EQ(fixed(5, 5, 3112.3456789, true, ','), "+03112,34568");
}

TEST(ZavWriterFormats, ExponentFields)
{
    // Five decimals and at least two exponent digits, three when needed, as in E+123. Negative
    // zero is written with a plus. Unlike a fixed field, a NaN stays visible as NAN, the word
    // dataValues looks for.
    EXPECT_EQ(exponential(123.456), "+1.23456E+02");
    EXPECT_EQ(exponential(-0.001234), "-1.23400E-03");
    EXPECT_EQ(exponential(0.0), "+0.00000E+00");
    EXPECT_EQ(exponential(-0.0), "+0.00000E+00");
    EXPECT_EQ(exponential(std::nan("")), "NAN");
    EXPECT_EQ(exponential(1.5e123), "+1.50000E+123");
    EXPECT_EQ(exponential(123.456, ','), "+1,23456E+02");
}

// The file-level cases: satellites with their flag bits, the video time's leading zero, the two-second
// time of line 1, the absolute heading across north.
TEST(ZavWriterFormats, LinesOfSmallRuns)
{
    Environment env;
    WriterTest::fillRun(env.globals, 2);
    TStandardChannel& s = env.globals.StandardChannel;
    // Slots 0 and 1 get the same values, so the expected lines hold whichever of the two is
    // written.
    for (int slot : {0, 1}) {
        // Nine satellites and the two flags set below, worth 64 and 256, give the 329 expected in
        // the file: 9 + 64 + 256.
        s.Sats.SetValue(slot, 0, 9);
        s.BrakeTrigger.SetValue(slot, 0, 1);
        s.VoiceMemo.SetValue(slot, 0, 1);
        s.DGPS.SetValue(slot, 0, 0);
        s.StatusBit5.SetValue(slot, 0, 0);
        // Written in thousandths and cut, not rounded: 12.3456 gives 12345, where rounding would
        // give 12346. The zav file pads it with zeros to nine places, while the csv file has a
        // plus sign in the first of them.
        s.AviSyncTime.SetValue(slot, 0, 12.3456);
        s.Heading.SetValue(slot, 0, 359.5);
        s.Heading.SetValue(slot, 1, 0.5);
    }
    TSaveChannels channels;
    channels["Sats_CheckBox"] = true;
    channels["AbsHead_CheckBox"] = true;
    channels["aviSyncTime_CheckBox"] = true;
    QTemporaryDir folder;
    TWriteSettings settings;
    settings.Created = QDateTime(QDate(2010, 1, 2), QTime(23, 59, 59));
    ASSERT_EQ(WriteTextRun(env.globals, folder.filePath(QStringLiteral("a.zav")), channels, settings).Status,
              TWriteStatus::Written);
    const QByteArray zav = readAll(folder.filePath(QStringLiteral("a.zav")));
    // The odd second goes down to 58. Going up would reach midnight and make the date wrong as
    // well.
    EXPECT_TRUE(zav.startsWith("File created on 02/01/2010 at 23:59:58\r\n"));
    EXPECT_TRUE(zav.contains("[data]\r\n329 +000.00 000012345 \r\n")) << zav.constData();
    // The raw difference is 0.5 - 359.5 = -359; a full turn is added to get the short way round.
    EXPECT_TRUE(zav.contains(" +001.00 ")) << "359.5 to 0.5 is a step of +1";
    ASSERT_EQ(WriteTextRun(env.globals, folder.filePath(QStringLiteral("a.csv")), channels, settings).Status,
              TWriteStatus::Written);
    EXPECT_TRUE(readAll(folder.filePath(QStringLiteral("a.csv"))).contains("[data]\r\n\"329\",\"+000.00\",\"+00012345\",\r\n"));
}

TEST(ZavWriterFormats, OnlySatellitesAndTime)
{
    Environment env;
    WriterTest::fillRun(env.globals, 1);
    TSaveChannels channels;
    channels["Sats_CheckBox"] = true;
    channels["Time_CheckBox"] = true;
    QTemporaryDir folder;
    ASSERT_EQ(WriteTextRun(env.globals, folder.filePath(QStringLiteral("b.zav")), channels, {}).Status,
              TWriteStatus::Written);
    const QByteArray zav = readAll(folder.filePath(QStringLiteral("b.zav")));
    // The units section is written even when it has nothing to list. The names here are the long
    // ones, while the [column names] line uses short tokens such as "sats".
    EXPECT_TRUE(zav.contains("\r\n\r\n[header]\r\nsatellites\r\ntime\r\n\r\n[channel units]\r\n\r\n[comments]\r\n"));
    EXPECT_FALSE(zav.contains("[avi]"));
    EXPECT_TRUE(zav.contains("[column names]\r\nsats time \r\n[data]\r\n"));
    // The file stops after the last sample's line end, with no closing section or blank line.
    EXPECT_TRUE(zav.endsWith(" 093000.00 \r\n"));
}
} // namespace

namespace {
// The writer's fast field formatting gives what the format's own routine gives, over values of every size.
TEST(ZavWriterFormats, FastFixedAgreesWithTheFormatRoutine)
{
    // A fixed seed, so a failing value turns up again on the next run.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    // Sizes from far below the last decimal up to nearly 1e9, so the values reach rounding to
    // zero, fields that outgrow their width and the change to exponent form.
    std::uniform_int_distribution<int> exponent(-8, 9);
    const std::pair<int, int> widths[] = {{3, 0}, {6, 2}, {5, 5}, {5, 6}, {3, 3}, {3, 2}, {5, 2},
                                          {2, 2}, {1, 3}, {1, 5}, {7, 2}, {3, 1}, {4, 0}, {8, 0}};
    for (int i = 0; i < 400000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        // Eighths are exact in binary, so 0.125 with two decimals is a true tie, the case in which
        // two rounding methods are most likely to differ.
        if (i % 11 == 0)
            value = std::round(value * 8.0) / 8.0; // binary fractions: exact ties at the cut
        if (i % 7 == 0)
            value = std::round(value * 1000.0) / 1000.0; // values with few decimals, as loggers give them
        const auto [intDigits, decimals] = widths[size_t(i) % std::size(widths)];
        const bool isSigned = i % 2 == 0;
        // FormatFixed ends its field with the separator it is given; the chop takes that blank off
        // again, since AppendFixed does not write one.
        QString expected = ZavFormat::FormatFixed(intDigits, decimals, value, isSigned, false, QLatin1Char(' '));
        expected.chop(1);
        // Stops at the first difference, which would otherwise be reported up to 400000 times. The
        // message gives the value and the field widths needed to repeat it.
        ASSERT_EQ(fixed(intDigits, decimals, value, isSigned), expected.toStdString())
            << value << " " << intDigits << "." << decimals;
    }
}
} // namespace

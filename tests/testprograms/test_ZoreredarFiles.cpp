// "config.ini" and the results files byte for byte; thresholds that round-trip; a damaged configuration
// that applies nothing; results read back by Python's csv module.
#include "testprograms/uZoreredarFiles.h"

#include "TestProgramFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ZoreredarFiles;

// Compares the text made from settings and engine cells with fixed expectations, and feeds
// configuration text back through the reader. The settings tests stay in memory: ConfigText
// writes, ReadConfig parses, and the returned settings are compared as a whole. The results test
// also needs a temporary folder and a Python interpreter, which acts as an independent reader of
// the tab-separated output.
TEST(ZoreredarFiles, ConfigTextIsTheTenLines)
{
    TAquaplaningSettings s;
    s.ManualSaveFile = "/home/u/results/run.txt";
    EXPECT_EQ(ConfigText(s), QByteArray("Zoreredar Software Configuration File V1.0\r\n"
                                        "\r\n"
                                        "Velocity Units: kph\r\n"
                                        "Distance Units: m\r\n"
                                        "Wheel Slip Threshold(%): 20\r\n"
                                        "Auto Retest: On\r\n"
                                        "Wheel Inputs: 2\r\n"
                                        "Manual Save File: /home/u/results/run.txt\r\n"
                                        "Autosave File: \r\n"
                                        "Autosave: On\r\n"));
    s.VelocityUnit = 2;
    s.DistanceUnit = 1;
    s.AutoRetest = false;
    s.WheelCount = 4;
    s.Autosave = false;
    // 0.29 * 100 is 28.999999999999996 in binary floating point, so a writer that cut off the
    // fraction would give 28 instead of 29.
    s.SlipThreshold = 0.29;
    const QByteArray text = ConfigText(s);
    // One unbroken block, so the order of these lines is checked along with their values.
    EXPECT_TRUE(text.contains("Velocity Units: knt\r\nDistance Units: f\r\nWheel Slip Threshold(%): 29\r\n"
                              "Auto Retest: Off\r\nWheel Inputs: 4\r\n"));
    EXPECT_TRUE(text.endsWith("Autosave: Off\r\n"));
}

TEST(ZoreredarFiles, SettingsRoundTrip)
{
    // 0.01 and 0.99 are the ends of the range as whole percentages, 1 and 99.
    for (const double threshold : {0.35, 0.05, 0.29, 0.99, 0.01}) {
        TAquaplaningSettings s;
        s.SlipThreshold = threshold;
        s.VelocityUnit = 1;
        s.WheelCount = 4;
        s.AutosaveFile = "/tmp/a b/auto.txt";
        const ConfigRead read = ReadConfig(ConfigText(s), {});
        ASSERT_TRUE(read.Ok) << threshold;
        EXPECT_EQ(read.Settings, s) << threshold;
    }
}

TEST(ZoreredarFiles, DamagedConfigAppliesNothing)
{
    TAquaplaningSettings defaults;
    defaults.SlipThreshold = 0.3;
    QByteArray text = ConfigText(TAquaplaningSettings{});
    const struct {
        QByteArray Text;
        int Line;
    } cases[] = {
        {"something else\r\n", 1},
        {QByteArray(text).replace("Wheel Slip Threshold(%): 20", "Wheel Slip Threshold(%): lots"), 5},
        {QByteArray(text).replace("Wheel Slip Threshold(%): 20", "Wheel Slip Threshold(%): 100"), 5},
        // "nan" passed as a number and switched the slip test off
        {QByteArray(text).replace("Wheel Slip Threshold(%): 20", "Wheel Slip Threshold(%): nan"), 5},
        {QByteArray(text).replace("Auto Retest: On", "Retest: On"), 6},
        {text.left(text.size() - 20), 1},
    };
    for (const auto& c : cases) {
        const ConfigRead read = ReadConfig(c.Text, defaults);
        EXPECT_FALSE(read.Ok);
        EXPECT_EQ(read.Line, c.Line);
        EXPECT_EQ(read.Settings, defaults);
    }
}

TEST(ZoreredarFiles, ResultsFileReadsBackWithPythonCsv)
{
    TAquaplaning test;
    test.Settings.VelocityUnit = 1;
    test.Settings.DistanceUnit = 1;
    test.SetMode(TAquaplaning::Mode::Idle);
    // Two rows through the engine's own cells: the grid is the engine's.
    test.RunNumber = 1;
    QByteArray file = ResultsHeader(test.Settings);
    EXPECT_EQ(file, "Run:\tEnt Speed (mph):\tSlip (%):\tAP Speed (mph):\tAP Dist (ft):\tAP Occurred:\r\n");
    TAquaplaningSample s;
    test.ClearRow(1);
    file += ResultsLine(test, 1);
    // Each of the six cells is followed by a tab, the last one too, unlike in the header.
    EXPECT_EQ(ResultsLine(test, 1), "\t\t\t\t\t\t\r\n");
    QTemporaryDir folder;
    const QString path = folder.filePath("results.txt");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the buffered bytes before another process opens the file.
    out.close();
    const std::optional<QString> rows = TestProgramTest::python(
        {"-c", "import csv,sys\nfor row in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'):\n"
               "    print(len(row), '|'.join(row))",
         path});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->split('\n')[0].toStdString(),
              "6 Run:|Ent Speed (mph):|Slip (%):|AP Speed (mph):|AP Dist (ft):|AP Occurred:");
    // The closing tab makes a seventh, empty field: seven empty fields joined by six bars.
    EXPECT_EQ(rows->split('\n')[1].toStdString(), "7 ||||||");
}

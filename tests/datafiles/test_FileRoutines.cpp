// Whole loads through the file routines from the hand-written files of tests/fixtures: the values they hold,
// each error class with its report entry, line ends, locales, and the run slots after cancel and failure.
#include "LoadTestSupport.h"

#include "core/uProgress.h"

#include <QLocale>
#include <QThread>
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <string>

using namespace LoadTest;

namespace {

QString reportLine(const TLoadOutcome& outcome, const QString& start)
{
    for (const QString& line : outcome.Report)
        if (line.startsWith(start))
            return line;
    return {};
}

// The numbered entries of the report's error list.
QStringList errorEntries(const TLoadOutcome& outcome)
{
    QStringList entries;
    for (const QString& line : outcome.Report)
        if (!line.isEmpty() && line[0].isDigit() && line.contains(QStringLiteral(" : ")))
            entries << line;
    return entries;
}

} // namespace

TEST(FileRoutines, SteadyFileLoadsExactlyTheValuesItHolds)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("steady_10hz.zav"), fixturePath("steady_10hz.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(env.count(0), 30);
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    for (const int slot : {0, 1}) {
        for (const qint64 i : {0, 17, 29}) {
            EXPECT_EQ(env.value(0, slot, i), 9.0);
            EXPECT_EQ(env.value(2, slot, i), 3112.5);
            EXPECT_EQ(env.value(3, slot, i), 7.25);
            EXPECT_EQ(env.value(4, slot, i), 36.0);
            EXPECT_EQ(env.value(5, slot, i), 90.0);
            EXPECT_EQ(env.value(6, slot, i), 100.25);
        }
        EXPECT_EQ(env.value(1, slot, 0), 93000.0);
        EXPECT_EQ(env.value(1, slot, 17), 93001.7);
        EXPECT_EQ(env.value(1, slot, 29), 93002.9);
        // 10 m/s for 2.9 s; the distance and elapsed time integrate the samples.
        EXPECT_DOUBLE_EQ(env.value(106, slot, 29), 29.0);
        EXPECT_DOUBLE_EQ(env.value(107, slot, 29), 2.9);
        EXPECT_EQ(env.value(105, slot, 29), 0.0);
    }
    EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("steady_10hz.zav"));
    EXPECT_EQ(env.globals.FileData.FileDate[1], QStringLiteral("15/03/2009"));
    EXPECT_EQ(env.globals.FileData.FileTime[1], QStringLiteral("14:27:38"));
    EXPECT_EQ(env.globals.ZAVOType.SerialNumber, QStringLiteral("12345"));
    // The stamp is an ordinary comment line; a missing software version line is added.
    const QStringList& comments = env.globals.FileData.Comments[1];
    EXPECT_TRUE(comments.contains(QStringLiteral("Security Code : ($($$+'0#\".,)\"")));
    EXPECT_TRUE(comments.last().startsWith(QStringLiteral("Software Version : ")));
    EXPECT_EQ(reportLine(outcome, "Number of data lines loaded"),
              QStringLiteral("Number of data lines loaded :                       30"));
    EXPECT_EQ(reportLine(outcome, "Sample Rate"), QStringLiteral("Sample Rate (Hz) :                             10.00"));
    EXPECT_EQ(reportLine(outcome, "Run Time"), QStringLiteral("Run Time (seconds) :                         2.90"));
    EXPECT_EQ(reportLine(outcome, "Total number"), QStringLiteral("Total number of channels loaded :     7"));
    EXPECT_EQ(reportLine(outcome, "Number of CAN"), QStringLiteral("Number of CAN Channels loaded :     0"));
    EXPECT_TRUE(errorEntries(outcome).isEmpty());
    EXPECT_EQ(env.globals.FileData.LoadReport, outcome.Report);
}

// One fixture per error class: the counters and the error list the load report shows.
struct ErrorCase {
    const char* file;
    qint64 samples, badLines, timeErrors, separateRuns, bufferOverflows, dropouts;
    std::vector<const char*> errors;
};

class ErrorClasses : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorClasses, CountedAndListedAsTheReportShowsThem)
{
    const ErrorCase& c = GetParam();
    for (const QByteArray& lineEnd : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        SCOPED_TRACE(c.file + std::string(lineEnd == "\r\n" ? " CR LF" : lineEnd == "\n" ? " LF" : " CR"));
        Environment env;
        const TLoadOutcome outcome = env.load(fixture(c.file, lineEnd), fixturePath(c.file));
        ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
        EXPECT_EQ(env.count(1), c.samples);
        EXPECT_EQ(outcome.Counters.BadLines, c.badLines);
        EXPECT_EQ(outcome.Counters.TimeErrors, c.timeErrors);
        EXPECT_EQ(outcome.Counters.SeparateRuns, c.separateRuns);
        EXPECT_EQ(outcome.Counters.BufferOverflows, c.bufferOverflows);
        EXPECT_EQ(outcome.Counters.Dropouts, c.dropouts);
        QStringList expected;
        for (size_t i = 0; i < c.errors.size(); ++i)
            expected << QString::number(i + 1) + QStringLiteral(" : ") + QString::fromLatin1(c.errors[i]);
        EXPECT_EQ(errorEntries(outcome), expected);
        EXPECT_EQ(env.bufferWarnings, c.bufferOverflows > 0 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FileRoutines, ErrorClasses,
    ::testing::Values(
        ErrorCase{"error_buffer_overflow.zav", 10, 1, 0, 0, 1, 0,
                  {"Error Buffer Overflow  - Last good time = 93000.40",
                   "Error Channel Count  - Last good time = 93000.40", "Sample Rate  - Time = 93001.00"}},
        ErrorCase{"error_channel_count.zav", 8, 2, 0, 0, 0, 0,
                  {"Error Channel Count  - Last good time = 93000.30",
                   "Error Channel Count  - Last good time = 93000.30"}},
        ErrorCase{"error_sats_dropout.zav", 8, 0, 0, 0, 0, 2,
                  {"Sats dropout - Line 0", "Sats dropout - Last good time = 93000.30"}},
        ErrorCase{"error_unreliable.zav", 6, 3, 0, 0, 0, 0,
                  {"Error Unreliable Data  - Last good time = 93000.20",
                   "Error Unreliable Data  - Last good time = 93000.40",
                   "Error Unreliable Data  - Last good time = 93000.70"}},
        ErrorCase{"error_sample_rate.zav", 42, 0, 1, 1, 0, 0, {"Sample Rate  - Time = 93003.50"}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(FileRoutines, UnreliableLinesAreOverwrittenByTheNextGoodLine)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("error_unreliable.zav"), fixturePath("error_unreliable.zav"));
    ASSERT_TRUE(outcome.Loaded());
    const double times[] = {93000.0, 93000.1, 93000.2, 93000.4, 93000.6, 93000.7};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(env.value(1, 1, i), times[i]) << i;
    EXPECT_EQ(env.value(100, 1, 3), 0.0); // the 99-satellite line's brake bit did not stay
    EXPECT_EQ(env.value(4, 1, 4), 36.0);
}

TEST(FileRoutines, DropoutFlagsAndStatusBit)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("error_sats_dropout.zav"), fixturePath("error_sats_dropout.zav")).Loaded());
    EXPECT_EQ(env.value(0, 1, 0), 0.0);
    EXPECT_EQ(env.value(0, 1, 5), 0.0);
    EXPECT_EQ(env.value(113, 1, 5), 0.0); // set by 032, cleared because there are no satellites
}

TEST(FileRoutines, SeparateRunsAreReported)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("error_sample_rate.zav"), fixturePath("error_sample_rate.zav"));
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(reportLine(outcome, "Number of separate runs"), QStringLiteral("Number of separate runs :       2"));
    EXPECT_EQ(reportLine(outcome, "Number of lines not logged"),
              QStringLiteral("Number of lines not logged at sample rate :   1"));
    // 0.6 s missing while moving are samples lost; 1.7 s while standing is a hole in the time, beyond the
    // clock's second. The run time is the clock's.
    EXPECT_EQ(reportLine(outcome, "Gaps in time"), QStringLiteral("Gaps in time :   1 (1.70 seconds)"));
    EXPECT_EQ(reportLine(outcome, "Run Time"), QStringLiteral("Run Time (seconds) :                         6.20"));
    EXPECT_TRUE(outcome.DropoutWarning);
}

TEST(FileRoutines, CircuitFileWithTimeErrorsGivesNoDropoutWarning)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("error_sample_rate.zav"), QStringLiteral("/data/track.CIR"), 4, false);
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(outcome.Counters.TimeErrors, 1);
    EXPECT_FALSE(outcome.DropoutWarning);
}

TEST(FileRoutines, HeaderWithoutBlankLineKeepsItsLastColumn)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("header_no_blank_line.zav"), fixturePath("header_no_blank_line.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 5);
    EXPECT_EQ(outcome.Counters.BadLines, 0);
    EXPECT_EQ(env.globals.FileData.StandardChannelCount, 5);
    EXPECT_EQ(env.globals.FileData.CANChannelCount, 0);
    EXPECT_EQ(env.value(4, 1, 2), 36.0);
}

TEST(FileRoutines, SectionNamesInAnyCaseButAloneOnTheirLine)
{
    Environment env;
    const TLoadOutcome outcome =
        env.load(fixture("header_section_names.zav"), fixturePath("header_section_names.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 5);
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    EXPECT_TRUE(env.globals.FileData.VideoFileName[1].isEmpty());
}

TEST(FileRoutines, UnitWordsOfTheHeaderConvertToKmh)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("header_unit_factors.zav"), fixturePath("header_unit_factors.zav")).Loaded());
    EXPECT_DOUBLE_EQ(env.value(4, 1, 3), 16.09344);
    EXPECT_FLOAT_EQ(float(env.value(7, 1, 3)), 5.4f);
    // Relative height integrates the vertical velocity from sample 0: 0.15 m each period.
    EXPECT_NEAR(env.value(102, 1, 4), 0.6, 1e-6);
}

TEST(FileRoutines, HeaderVocabularyModulesAndUnits)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("header_vocabulary.zav"), fixturePath("header_vocabulary.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 6);
    EXPECT_EQ(env.globals.FileData.StandardChannelCount, 6);
    EXPECT_EQ(env.globals.FileData.CANChannelCount, 3);
    const auto& can = env.globals.CANChannels;
    EXPECT_EQ(can[0]->Name, QStringLiteral("time"));
    EXPECT_EQ(can[1]->Name, QStringLiteral("Yaw_Rate"));
    EXPECT_EQ(can[2]->Name, QStringLiteral("Brake"));
    EXPECT_EQ(can[0]->Units, QStringLiteral("s"));
    EXPECT_EQ(can[1]->Units, QStringLiteral("cnt"));
    EXPECT_EQ(can[2]->Units, QStringLiteral("bar"));
    EXPECT_EQ(env.value(110, 1, 2), 1.0);
    EXPECT_EQ(env.value(109, 1, 2), 1.0);
    EXPECT_FLOAT_EQ(float(env.value(301, 1, 1)), 93000.1f);
    EXPECT_EQ(env.value(302, 1, 3), 103.0);
    EXPECT_EQ(env.value(303, 1, 3), 2.5);
    // The yaw-sensor module's raw count reaches the yaw rate two samples later.
    EXPECT_EQ(env.value(18, 1, 0), 0.0);
    EXPECT_EQ(env.value(18, 1, 2), 20.0);
    EXPECT_FLOAT_EQ(float(env.value(18, 1, 5)), 20.6f);
    EXPECT_TRUE(outcome.Hints.YawRateTicked);
    EXPECT_EQ(outcome.Hints.ModuleBoxUntickedYaw, 2);
    EXPECT_TRUE(env.routines.VarToLoad.YawRateFromModule);
}

TEST(FileRoutines, CommaDecimalsWithoutTimeColumn)
{
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("comma_no_time.zav"), fixturePath("comma_no_time.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 20.0);
    EXPECT_EQ(env.count(1), 5);
    EXPECT_EQ(env.value(2, 1, 4), 3112.5);
    EXPECT_EQ(env.value(3, 1, 4), 7.25);
    EXPECT_EQ(env.value(4, 1, 4), 36.5);
    EXPECT_DOUBLE_EQ(env.value(107, 1, 4), 0.2);
    // The report's numbers are in the form of the language's locale, whatever the file's.
    EXPECT_EQ(reportLine(outcome, "Sample Rate"), QStringLiteral("Sample Rate (Hz) :                             20.00"));
    EXPECT_TRUE(reportLine(outcome, "Run Time").isEmpty());
}

// The user's locale, Qt's and the C library's, neither changes what a file holds nor is changed by a load.
TEST(FileRoutines, LocaleOfTheUserChangesNothing)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    Environment env;
    const TLoadOutcome outcome = env.load(fixture("steady_10hz.zav"), fixturePath("steady_10hz.zav"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    if (german) {
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8");
    }
    std::setlocale(LC_NUMERIC, numeric.c_str());
    QLocale::setDefault(previous);
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(env.value(6, 1, 3), 100.25);
    EXPECT_EQ(env.value(1, 1, 17), 93001.7);
    // Only what the report shows takes the locale's form.
    EXPECT_EQ(reportLine(outcome, "Sample Rate"), QStringLiteral("Sample Rate (Hz) :                             10,00"));
}

// Files that cannot be loaded give their message and leave the slot as it was.
struct FailureCase {
    const char* file;
    const char* message;
    TLoadStatus status;
};

class LoadFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoadFailures, MessageAndSlotUntouched)
{
    const FailureCase& c = GetParam();
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/compare.zav"), 2, false).Loaded());
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    const QStringList report = env.globals.FileData.LoadReport;
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        const TLoadOutcome outcome = env.load(fixture(c.file), fixturePath(c.file), slot, slot == 1);
        EXPECT_EQ(outcome.Status, c.status);
        EXPECT_EQ(outcome.Message,
                  QString::fromLatin1(c.message).replace(QStringLiteral("{file}"), QDir::toNativeSeparators(fixturePath(c.file))));
        EXPECT_EQ(env.globals.FileData.FileName[size_t(slot)], slot == 1 ? "main.zav" : "compare.zav");
        EXPECT_EQ(env.count(slot), 30);
        EXPECT_EQ(env.value(6, slot, 29), 100.25);
        EXPECT_EQ(env.globals.FileData.FileName[0], QStringLiteral("main.zav"));
        EXPECT_EQ(env.count(0), 30);
        EXPECT_EQ(env.globals.FileData.LoadReport, report);
    }
}

INSTANTIATE_TEST_SUITE_P(FileRoutines, LoadFailures,
                         ::testing::Values(FailureCase{"missing_data.zav",
                                                       "Invalid file type\r\n{file}\r\nNo \"[data]\" line follows the "
                                                       "\"[header]\" section at line 3; the file ends at line 16.",
                                                       TLoadStatus::Failed},
                                           FailureCase{"missing_header.zav",
                                                       "Invalid file type\r\n{file}\r\nThe \"[data]\" line at line 6 has "
                                                       "no \"[header]\" section before it to name the channels.",
                                                       TLoadStatus::Failed},
                                           FailureCase{"no_data_lines.zav", "Invalid file type\r\nFile contains no data",
                                                       TLoadStatus::Failed},
                                           FailureCase{"no_log_rate.zav", "File load aborted", TLoadStatus::Cancelled}));

// An empty file and one of binary bytes used to say only "Invalid file type"; the user is told which file
// and why.
TEST(FileRoutines, EmptyAndBinaryFilesNameTheFileAndTheReason)
{
    QByteArray binary(3000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 131 + 7) % 256);
    struct Case {
        QByteArray bytes;
        QString path;
        QString reason;
    };
    const QString empty = QStringLiteral("The file is empty.");
    const QString notText = QStringLiteral("The file holds binary data, not the text lines of a data file.");
    const Case cases[] = {
        {QByteArray(), QStringLiteral("/data/empty.zav"), empty},
        {QByteArray(), QStringLiteral("/data/empty.ksn"), empty},
        {binary, QStringLiteral("/data/photo.zav"), notText},
        {QByteArray("[header]\r\nsatellites\r\n\r\n") + binary, QStringLiteral("/data/cut.cir"), notText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Environment env;
        ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
        const TLoadOutcome outcome = env.load(c.bytes, c.path);
        EXPECT_EQ(outcome.Status, TLoadStatus::Failed);
        EXPECT_EQ(outcome.Message, QStringLiteral("Invalid file type\r\n") + QDir::toNativeSeparators(c.path) +
                                       QStringLiteral("\r\n") + c.reason);
        EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("main.zav"));
        EXPECT_EQ(env.count(1), 30);
    }
}

// The load used to make its state the program-wide one for the time of the load, so that the unit
// conversions deep inside saw it; it now hands its state down.
TEST(FileRoutines, LoadConvertsWithItsOwnStateAndLeavesTheProgramWideOneAlone)
{
    Environment env;
    TGlobalVariables program(QStringLiteral("ZAVO Tools"));
    GlobalVariables = &program; // km/h
    env.globals.UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Mph);
    int seenOther = 0;
    env.routines.Hooks.ProcessEvents = [&] { seenOther += GlobalVariables != &program ? 1 : 0; };
    const TLoadOutcome outcome = env.load(fixture("steady_10hz.zav"));
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(seenOther, 0);
    EXPECT_EQ(GlobalVariables, &program);
    // 36 km/h in the file, held in the loaded state's unit.
    EXPECT_DOUBLE_EQ(env.value(4, 1, 29), 36.0 / 1.609344);
    EXPECT_DOUBLE_EQ(env.value(4, 0, 29), 36.0 / 1.609344);
    GlobalVariables = &env.globals;
}

// Slot 0 used to get a copy of every array of the main run, which doubled a long run's memory; it now holds
// the same arrays until one of the two slots is written.
TEST(FileRoutines, SlotZeroHoldsTheMainRunWithoutASecondCopy)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    int held = 0;
    for (TChannelBase* channel : TChannelSet::Of(env.globals).All())
        (void)VisitChannel(channel, [&](auto& typed) {
            if (!typed.HasData(1))
                return;
            ++held;
            EXPECT_TRUE(typed.Data.Shared(0, 1)) << typed.Id;
        });
    EXPECT_GE(held, 10);
    env.globals.StandardChannel.Velocity.SetValue(1, 29, 99.0);
    EXPECT_EQ(env.value(4, 1, 29), 99.0);
    EXPECT_EQ(env.value(4, 0, 29), 36.0);
    // A compare run loaded later leaves both alone.
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/compare.zav"), 2, false).Loaded());
    EXPECT_EQ(env.value(4, 0, 29), 36.0);
    EXPECT_EQ(env.value(6, 0, 29), 100.25);
}

// A file cut in its last line took what was left of the line as a sample whenever the cut fell inside the
// last field, without a word. A logger ends every line: a last line without its line end is an error line.
TEST(FileRoutines, CutLastLineIsAnErrorLineOfTheReport)
{
    const QByteArray whole = fixture("steady_10hz.zav", "\r\n");
    const qsizetype lastLine = whole.lastIndexOf("\r\n", whole.size() - 3) + 2;
    for (qsizetype size = lastLine + 1; size <= whole.size() - 2; ++size) {
        SCOPED_TRACE(size);
        Environment env;
        const TLoadOutcome outcome = env.load(whole.left(size));
        ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
        EXPECT_EQ(env.count(1), 29);
        EXPECT_EQ(outcome.Counters.BadLines, 1);
        const QStringList errors = errorEntries(outcome);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("Error Channel Count"))) << errors[0].toStdString();
    }
    // Ended by its CR, the last line is whole.
    Environment env;
    const TLoadOutcome outcome = env.load(whole.left(whole.size() - 1));
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(outcome.Counters.BadLines, 0);
}

TEST(FileRoutines, FileThatCannotBeOpenedLeavesTheSlot)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.Path = QDir::tempPath() + QStringLiteral("/no such folder/run.zav");
    const TLoadOutcome outcome = env.routines.Load(request);
    EXPECT_FALSE(outcome.Loaded());
    EXPECT_EQ(outcome.Message, QStringLiteral("Can't open ") + request.Path);
    EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("main.zav"));
    EXPECT_EQ(env.count(1), 30);
}

TEST(FileRoutines, AskedLogRateIsUsed)
{
    Environment env;
    int asked = 0;
    env.routines.Hooks.AskLogRate = [&asked] { return std::optional<double>(++asked == 1 ? -5.0 : 10.0); };
    const TLoadOutcome outcome = env.load(fixture("no_log_rate.zav"), fixturePath("no_log_rate.zav"));
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_EQ(asked, 2); // a rate of 0 or below is asked again
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    EXPECT_EQ(outcome.Counters.TimeErrors, 0);
}

// Cancel pressed during the sample pass of a long file.
class CancelDuringPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
        ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/compare.zav"), 2, false).Loaded());
        QStringList lines = steadyLines(5000, 20, 80.0);
        for (QString& line : lines)
            line += QStringLiteral(" 090.00");
        longFile = zavFile(BasicNames + QStringList{QStringLiteral("heading")}, {QStringLiteral("Log Rate (Hz) : 20")},
                           lines);
        cancelWhen(QStringLiteral("Lines Loaded"));
    }
    // Cancel is pressed the first time the progress toolbar shows \a text.
    void cancelWhen(const QString& text)
    {
        env.routines.Hooks.ProcessEvents = [this, text] {
            ++events;
            if (Progress().CountText().startsWith(text) || Progress().Caption().startsWith(text))
                Progress().RequestAbort();
        };
    }
    void expectSlotsAsBefore()
    {
        EXPECT_EQ(env.globals.FileData.FileName[0], QStringLiteral("main.zav"));
        EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("main.zav"));
        EXPECT_EQ(env.globals.FileData.FileName[2], QStringLiteral("compare.zav"));
        for (const int slot : {0, 1, 2}) {
            EXPECT_EQ(env.count(slot), 30) << slot;
            EXPECT_EQ(env.value(4, slot, 29), 36.0) << slot;
            EXPECT_EQ(env.value(6, slot, 29), 100.25) << slot;
        }
        EXPECT_EQ(env.count(3), 0);
        EXPECT_TRUE(env.globals.FileData.FileName[3].isEmpty());
    }
    Environment env;
    QByteArray longFile;
    int events = 0;
};

TEST_F(CancelDuringPass, CompareRunLeavesEveryOtherSlot)
{
    const TLoadOutcome outcome = env.load(longFile, QStringLiteral("/data/long.zav"), 3, false);
    EXPECT_EQ(outcome.Status, TLoadStatus::Cancelled);
    expectSlotsAsBefore();
}

TEST_F(CancelDuringPass, MainRunLeavesTheMainRun)
{
    const TLoadOutcome outcome = env.load(longFile, QStringLiteral("/data/long.zav"), 1, true);
    EXPECT_EQ(outcome.Status, TLoadStatus::Cancelled);
    expectSlotsAsBefore();
}

TEST_F(CancelDuringPass, DuringTheCalculationsAfterThePassEverythingIsPutBack)
{
    cancelWhen(QStringLiteral("Calculating Radius of Turn"));
    const TLoadOutcome outcome = env.load(longFile, QStringLiteral("/data/long.zav"), 1, true);
    EXPECT_EQ(outcome.Status, TLoadStatus::Cancelled);
    EXPECT_GT(events, 0);
    expectSlotsAsBefore();
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
    EXPECT_EQ(env.globals.FileData.StandardChannelCount, 7);
}

TEST_F(CancelDuringPass, AppendKeepsTheEarlierSamples)
{
    const TLoadOutcome outcome = env.load(longFile, QStringLiteral("/data/long.zav"), 1, true, true);
    EXPECT_EQ(outcome.Status, TLoadStatus::Cancelled);
    expectSlotsAsBefore();
}

TEST_F(CancelDuringPass, WhileTheLinesOfALongFileAreCountedTheCountStops)
{
    // Some three megabytes: the reader lets events run after every piece it reads, a dozen pieces here.
    const QByteArray big =
        zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 100")}, steadyLines(60000, 100.0, 80.0));
    int counting = 0;
    env.routines.Hooks.ProcessEvents = [&counting] {
        if (Progress().Caption().startsWith(QStringLiteral("Preparing")) && ++counting == 2)
            Progress().RequestAbort();
    };
    const TLoadOutcome outcome = env.load(big, QStringLiteral("/data/day.zav"), 1, true);
    EXPECT_EQ(outcome.Status, TLoadStatus::Cancelled);
    // The count ends at the line after Cancel, not at the end of the file.
    EXPECT_EQ(counting, 2);
    expectSlotsAsBefore();
    EXPECT_EQ(env.globals.FileData.GetLogRate(1), 10.0);
}

TEST(FileRoutines, AppendAddsTheSamplesAfterTheSlots)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    const TLoadOutcome outcome = env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/more.zav"), 1, true, true);
    ASSERT_TRUE(outcome.Loaded()) << outcome.Message.toStdString();
    EXPECT_EQ(env.count(1), 60);
    EXPECT_EQ(env.count(0), 60);
    EXPECT_EQ(env.globals.FileData.FileName[1], QStringLiteral("main.zav"));
    EXPECT_EQ(env.value(6, 1, 59), 100.25);
    // The distance goes on from the slot's last sample.
    EXPECT_DOUBLE_EQ(env.value(106, 1, 59), 59.0);
}

TEST(FileRoutines, CompareRunLeavesSlotZeroAndTheLastFile)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    const QString last = env.globals.FileData.LastFileName;
    ASSERT_TRUE(env.load(fixture("error_sample_rate.zav"), QStringLiteral("/data/other.zav"), 2, false).Loaded());
    EXPECT_EQ(env.globals.FileData.FileName[0], QStringLiteral("main.zav"));
    EXPECT_EQ(env.count(0), 30);
    EXPECT_EQ(env.count(2), 42);
    EXPECT_EQ(env.globals.FileData.LastFileName, last);
    // A compare run's report follows the main run's, opened by the line of asterisks.
    EXPECT_EQ(env.globals.FileData.LoadReport.count(QString(62, QLatin1Char('*'))), 3);
}

TEST(FileRoutines, AppendingAnotherLogRateAsksFirst)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    const QByteArray twentyHz = zavFile(BasicNames, {QStringLiteral("Log Rate (Hz) : 20")}, steadyLines(30, 20));
    env.appendOtherRate = false;
    EXPECT_EQ(env.load(twentyHz, QStringLiteral("/data/more.zav"), 1, true, true).Status, TLoadStatus::Cancelled);
    EXPECT_EQ(env.rateQuestions, 1);
    EXPECT_EQ(env.count(1), 30);
    EXPECT_EQ(env.count(0), 30);
    env.appendOtherRate = true;
    EXPECT_TRUE(env.load(twentyHz, QStringLiteral("/data/more.zav"), 1, true, true).Loaded());
    EXPECT_EQ(env.rateQuestions, 2);
    EXPECT_EQ(env.count(1), 60);
}

// The Kalman filter rewrites a run in memory: the derived channels are calculated again, without a report.
TEST(FileRoutines, FromMemoryRecalculatesWithoutReport)
{
    Environment env;
    ASSERT_TRUE(env.load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav")).Loaded());
    const QStringList report = env.globals.FileData.LoadReport;
    for (qint64 i = 0; i < 30; ++i)
        env.globals.StandardChannel.Velocity.SetValue(1, i, 72.0);
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.FromMemory = true;
    const TLoadOutcome outcome = env.routines.Load(request);
    ASSERT_TRUE(outcome.Loaded());
    EXPECT_TRUE(outcome.Report.isEmpty());
    EXPECT_EQ(env.globals.FileData.LoadReport, report);
    EXPECT_DOUBLE_EQ(env.value(106, 1, 29), 58.0); // 20 m/s for 2.9 s
    EXPECT_DOUBLE_EQ(env.value(106, 0, 29), 58.0);
    EXPECT_EQ(env.count(1), 30);
}

TEST(FileRoutines, FromMemoryOnAnEmptySlot)
{
    Environment env;
    TLoadRequest request;
    request.Slot = 3;
    request.FromMemory = true;
    EXPECT_TRUE(env.routines.Load(request).Loaded());
    EXPECT_EQ(env.count(3), 0);
}

// A long run worked out during the pass on a thread of its own, against the same run worked out after it.
namespace {

// \a count samples at 20 Hz turning through north both ways, at speeds from standing to fast, with the brake
// trigger pressed now and then.
QByteArray turningRun(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        const long long hundredths = 3420000LL + 5LL * i;
        const double heading = std::fmod(360.0 + 40.0 * std::sin(i / 300.0) + 0.01 * (i % 7), 360.0);
        const double speed = std::max(0.0, 70.0 * std::sin(i / 2000.0) + 10.0);
        const int satellites = 9 + (i % 5000 < 20 ? 64 : 0);
        lines << QStringLiteral("%1 %2%3%4 +03112.34568 +00007.12345 %5 %6")
                     .arg(satellites, 3, 10, QLatin1Char('0'))
                     .arg(hundredths / 360000, 2, 10, QLatin1Char('0'))
                     .arg(hundredths / 6000 % 60, 2, 10, QLatin1Char('0'))
                     .arg(double(hundredths % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                     .arg(speed, 7, 'f', 3, QLatin1Char('0'))
                     .arg(heading, 6, 'f', 2, QLatin1Char('0'));
    }
    return zavFile(BasicNames + QStringList{QStringLiteral("heading")}, {QStringLiteral("Log Rate (Hz) : 20")}, lines);
}

struct FollowCase {
    const char* Name;
    quint8 VelocityUnit;
    quint8 DistanceUnit;
    bool Append;
};

// The cumulative heading, the radius of turn and the deviation of slot 1, bit for bit.
void expectSameArrays(const Environment& during, const Environment& after)
{
    ASSERT_EQ(during.count(1), after.count(1));
    for (const int id : {108, 111, 112}) {
        const TChannelBase* a = during.globals.ChannelById(id);
        const TChannelBase* b = after.globals.ChannelById(id);
        int differing = 0;
        for (qint64 i = 0; i < during.count(1); ++i) {
            const double x = a->ValueAsDouble(1, i), y = b->ValueAsDouble(1, i);
            if (std::bit_cast<quint64>(x) != std::bit_cast<quint64>(y) && ++differing == 1)
                ADD_FAILURE() << "channel " << id << " sample " << i << ": " << x << " against " << y;
        }
        EXPECT_EQ(differing, 0) << "channel " << id;
    }
}

class CalculatedDuringThePass : public ::testing::TestWithParam<FollowCase> {};

} // namespace

TEST_P(CalculatedDuringThePass, SameValuesAsAfterThePass)
{
    const QByteArray run = turningRun(70000);
    Environment during;
    QStringList duringCaptions;
    during.routines.CalculateDuringPass = true;
    Environment after;
    after.routines.CalculateDuringPass = false;
    for (Environment* env : {&during, &after}) {
        const FollowCase& c = GetParam();
        env->globals.UnitsOfMeasurement.SetVelocityUnit(c.VelocityUnit);
        env->globals.UnitsOfMeasurement.SetDistanceUnit(c.DistanceUnit);
        env->globals.DeviationHeading = 12.5;
        env->globals.SmoothBy = 3;
        env->globals.MaxTurnRadius = 400.0;
        if (c.Append) {
            ASSERT_TRUE(env->load(fixture("steady_10hz.zav"), QStringLiteral("/data/main.zav"), 1, true).Loaded());
        }
    }
    QStringList afterCaptions;
    during.routines.Hooks.ProcessEvents = [&duringCaptions] { duringCaptions << Progress().Caption(); };
    after.routines.Hooks.ProcessEvents = [&afterCaptions] { afterCaptions << Progress().Caption(); };
    ASSERT_TRUE(during.load(run, QStringLiteral("/data/long.zav"), 1, true, GetParam().Append).Loaded());
    ASSERT_TRUE(after.load(run, QStringLiteral("/data/long.zav"), 1, true, GetParam().Append).Loaded());
    EXPECT_EQ(during.count(1), 70000 + (GetParam().Append ? 30 : 0));
    // Worked out during the pass: the calculations after it never showed.
    EXPECT_TRUE(afterCaptions.contains(QStringLiteral("Calculating Radius of Turn")));
    EXPECT_FALSE(duringCaptions.contains(QStringLiteral("Calculating Radius of Turn")));
    expectSameArrays(during, after);
}

TEST(FileRoutines, ReferenceChangedDuringThePassIsTheOneUsed)
{
    const QByteArray run = turningRun(70000);
    Environment during;
    during.routines.CalculateDuringPass = true;
    during.globals.DeviationHeading = 12.5;
    // The user sets another reference while the file is read: the deviation is worked out again with it.
    during.routines.Hooks.ProcessEvents = [&during] { during.globals.DeviationHeading = 200.0; };
    Environment after;
    after.routines.CalculateDuringPass = false;
    after.globals.DeviationHeading = 200.0;
    ASSERT_TRUE(during.load(run, QStringLiteral("/data/long.zav"), 1, true).Loaded());
    ASSERT_TRUE(after.load(run, QStringLiteral("/data/long.zav"), 1, true).Loaded());
    expectSameArrays(during, after);
}

// Times an hour ahead at the ends of the 1024-sample blocks the pass hands to the calculations that run
// during a load: they are handed only samples whose places the clock has settled, so the deviation and the
// radius take the period the corrupt sample lies on, as after the pass, and no step of an hour.
TEST(FileRoutines, CorruptTimesAtTheBlocksEndsGiveTheCalculationsDuringThePassNoSpike)
{
    QByteArray run = turningRun(70000);
    // Every 1024th sample an hour ahead: 09:30:00.00 + 5 i hundredths written as 10:30:...
    for (int i = 1023; i < 70000; i += 1024) {
        const long long hundredths = 3420000LL + 5LL * i;
        const auto time = [](long long h) {
            return QStringLiteral(" %1%2%3 ")
                .arg(h / 360000, 2, 10, QLatin1Char('0'))
                .arg(h / 6000 % 60, 2, 10, QLatin1Char('0'))
                .arg(double(h % 6000) / 100.0, 5, 'f', 2, QLatin1Char('0'))
                .toLatin1();
        };
        const qsizetype at = run.indexOf(time(hundredths));
        ASSERT_GE(at, 0) << i;
        run.replace(at, time(hundredths).size(), time(hundredths + 360000));
    }
    Environment during;
    during.routines.CalculateDuringPass = true;
    // The loader waits a little at each block, so the calculations catch up with the sample it handed over.
    during.routines.Hooks.ProcessEvents = [] { QThread::msleep(2); };
    Environment after;
    after.routines.CalculateDuringPass = false;
    for (Environment* env : {&during, &after}) {
        env->globals.DeviationHeading = 12.5;
        env->globals.SmoothBy = 3;
        env->globals.MaxTurnRadius = 400.0;
    }
    const TLoadOutcome loaded = during.load(run, QStringLiteral("/data/long.zav"), 1, true);
    ASSERT_TRUE(loaded.Loaded());
    ASSERT_TRUE(after.load(run, QStringLiteral("/data/long.zav"), 1, true).Loaded());
    EXPECT_EQ(reportLine(loaded, "Gaps in time"), QStringLiteral("Gaps in time :   0 (0.00 seconds)"));
    EXPECT_NEAR(during.value(107, 1, 69999), 69999 * 0.05, 1e-6);
    // Nowhere does the deviation step further than the fastest sample drives in a period, but where the
    // brake trigger starts it again.
    for (qint64 i = 1; i < 70000; ++i) {
        if (i % 5000 != 0) {
            ASSERT_LT(std::fabs(during.value(112, 1, i) - during.value(112, 1, i - 1)), 80.0 / 3.6 * 0.05 + 1e-6) << i;
        }
    }
    expectSameArrays(during, after);
}

INSTANTIATE_TEST_SUITE_P(FileRoutines, CalculatedDuringThePass,
                         ::testing::Values(FollowCase{"KmhMetres", TUnitsOfMeasurement::Kmh, TUnitsOfMeasurement::Metres, false},
                                           FollowCase{"MphFeet", TUnitsOfMeasurement::Mph, TUnitsOfMeasurement::Feet, false},
                                           FollowCase{"Appended", TUnitsOfMeasurement::Kmh, TUnitsOfMeasurement::Metres, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

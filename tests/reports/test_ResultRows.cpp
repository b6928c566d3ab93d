// Cell texts, statistics rows and row housekeeping of the results.
#include "EngineHarness.h"

#include <QLocale>

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

namespace
{
void accelTest(EngineHarness& h)
{
    h.tc().StartAtSpeedOn = true;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = 100.0;
}

// Fills rows first.. with one column's texts, each row a test row of its own run.
void fillColumn(TRepGenModel& model, int column, const QStringList& texts, int first = 1)
{
    TGridInfo& grid = model.Grid();
    for (int k = 0; k < texts.size(); ++k) {
        const int row = first + k;
        grid.cell(column, row).Text = texts[k];
        grid.Rows[static_cast<size_t>(row)].Role = RowRole::Test;
        grid.Rows[static_cast<size_t>(row)].RunNumber = k + 1;
        // Included spans are looked up by run number, and the statistics leave out a run whose
        // span is not marked. A test that wants a run left out has to clear the mark after this
        // call.
        model.Data().Span(0, k + 1).Included = true;
    }
    // Length is one past the last filled row, which is where WriteStatisticsRows puts its first
    // row: five texts from row 1 give 6.
    grid.Length = grid.RowCount = first + static_cast<int>(texts.size());
}
} // namespace

// Rounding to hundredths comes first, so 59.996 carries into 01:00.00 instead of showing 00:60.00,
// and -0.001 becomes zero without a minus sign. Minutes may grow past two digits, as 6000 s does.
TEST(CellFormats, MinutesRoundBeforeSplitting)
{
    const std::pair<double, const char*> cases[] = {
        {75.5, "01:15.50"}, {-5.0, "-00:05.00"}, {59.996, "01:00.00"}, {0.0, "00:00.00"}, {6000.0, "100:00.00"},
        {-0.001, "00:00.00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatMinutes(seconds), QString::fromLatin1(text)) << seconds;
}

// Reading is strict: at least two digits for the minutes, seconds below 60 and a decimal point.
// Avg=01:00.00 is refused, so a statistics cell does not read as a time.
TEST(CellFormats, MinutesReadBackIncludingNegativeAndLong)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"01:15.50", 75.5},         {"-00:05.00", -5.0},     {"100:00.00", 6000.0},
        {"1:15.50", std::nullopt},  {"01:75.00", std::nullopt}, {"01:15,50", std::nullopt},
        {"", std::nullopt},         {"Avg=01:00.00", std::nullopt},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(ParseMinutes(QString::fromLatin1(text)), seconds) << text;
}

// German writes a decimal comma, so formatting that followed the default locale would fail here.
// The scan runs under it as well, to cover the cells the engine writes.
TEST(CellFormats, NumbersUseAPointInAnyLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFixed(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(FormatFixed(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(ParseCellNumber(QStringLiteral("12.25")), 12.25);
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed});
    accelTest(h);
    h.scan(ReportDrives::StandingStartHoldBrake());
    // The default locale belongs to the whole process and must be put back before other tests run;
    // the checks can follow because the texts are already made.
    QLocale::setDefault(saved);
    const int end = h.rowsOf(RowKind::SpeedEnd).at(0);
    EXPECT_TRUE(h.text(0, end).contains(QLatin1Char('.')));
    EXPECT_FALSE(h.text(1, end).contains(QLatin1Char(',')));
    EXPECT_EQ(h.text(2, end), QStringLiteral("100.00"));
}

TEST(ResultRows, StartRowShowsZeroTimeAndTheDistanceOffset)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Distance});
    h.grid().Columns[1].Offset = 12.5;
    accelTest(h);
    h.scan(ReportDrives::StandingStartHoldBrake());
    const int start = h.rowsOf(RowKind::SpeedStart).at(0);
    EXPECT_EQ(h.text(0, start), QStringLiteral("0"));
    EXPECT_EQ(h.text(1, start), QStringLiteral("12.50"));
}

TEST(ResultRows, MinutesTimeFormatAndDeltaBetweenRows)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Distance});
    accelTest(h);
    h.tc().TimeFormat = 1;
    h.tc().SpeedLinesOn = true;
    // A step of 50 puts a line row at 50 km/h between start and end, which is the row the end's
    // change in distance is taken from.
    h.tc().SpeedLineStep = 50.0;
    h.grid().Columns[1].Delta = true;
    h.scan(ReportDrives::StandingStartHoldBrake());
    const int start = h.rowsOf(RowKind::SpeedStart).at(0);
    const int line = h.rowsOf(RowKind::SpeedLine).at(0);
    const int end = h.rowsOf(RowKind::SpeedEnd).at(0);
    EXPECT_TRUE(h.text(0, end).startsWith(QStringLiteral("00:")));
    // The start has no row before it in its test, so no change to show.
    EXPECT_EQ(h.text(1, start), QString());
    // The rows' own distances hold the totals; the cells show the change since the row before.
    const auto& rows = h.grid().Rows;
    EXPECT_EQ(h.text(1, end), FormatFixed(rows[static_cast<size_t>(end)].RowDistance -
                                              rows[static_cast<size_t>(line)].RowDistance,
                                          2));
}

TEST(ResultRows, SatsColumnMasksTheTriggerAndFlagBits)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Sats});
    h.tc().StartNowOn = true;
    h.tc().EndTimeOn = true;
    h.tc().EndTime = 0.5;
    ReportDrives::Drive drive = steadyDrive(40, 20.0);
    for (ReportDrives::Sample& s : drive.samples)
        s.sats = 12;
    ReportDrives::PressTrigger(drive, 0, 0.0, 40); // 12 + 64 = 76 throughout
    h.scan(drive);
    EXPECT_EQ(h.text(1, h.rowsOf(RowKind::TriggerStart).at(0)), QStringLiteral("12"));
}

// Rows 1 to 5 hold the texts, so the average goes to 6 and the deviation to 7. The empty cell and
// the excluded 100 do not count: (1 + 2 + 4) / 3 is 2.33, and the squared deviations sum to 4.667,
// which over n - 1 = 2 gives a root of 1.528.
TEST(ResultRows, StatisticsRowsSkipTheirOwnCellsAndExcludedTests)
{
    TRepGenModel model;
    TGridInfo& grid = model.Grid();
    grid.Columns[0].SetKind(ColumnKind::Time);
    grid.Columns[0].ShowColumnAverage = true;
    grid.Columns[0].ShowStdDev = true;
    fillColumn(model, 0, {"1.00", "2.00", "4.00", "", "100.00"});
    model.Data().Span(0, 5).Included = false; // the 100 belongs to an excluded test
    WriteStatisticsRows(model);
    EXPECT_EQ(grid.cell(0, 6).Text, QStringLiteral("Avg=2.33"));
    EXPECT_EQ(grid.cell(0, 7).Text, QStringLiteral("StDv=1.528"));
    EXPECT_EQ(grid.Rows[6].Role, RowRole::Statistics);
    EXPECT_EQ(grid.cell(0, 6).Role, CellRole::Average);
    EXPECT_EQ(grid.Length, 8);

    // The next test's statistics ignore the rows just written.
    fillColumn(model, 0, {"5.00"}, 8);
    // fillColumn numbers runs from 1, so the new row at 8 came out as run 1 and is given run 6
    // here to stand for a test of its own. The average is then (1 + 2 + 4 + 5) / 4 = 3.00.
    model.Data().Span(0, 1).Included = true;
    grid.Rows[8].RunNumber = 6;
    model.Data().Span(0, 6).Included = true;
    WriteStatisticsRows(model);
    EXPECT_EQ(grid.cell(0, 9).Text, QStringLiteral("Avg=3.00"));
}

TEST(ResultRows, OneValueDeviationDividesByOneAndBatchHeadersCloseGroups)
{
    TRepGenModel model;
    TGridInfo& grid = model.Grid();
    grid.Columns[0].ShowStdDev = true;
    grid.Columns[0].ShowColumnAverage = true;
    fillColumn(model, 0, {"10.00", "20.00", "Batch 2", "01:00.00"});
    // The header shuts off the rows above it, so 10 and 20 do not count and the group is the
    // single 01:00.00.
    grid.Rows[3].Role = RowRole::BatchHeader;
    WriteStatisticsRows(model);
    EXPECT_EQ(grid.cell(0, 5).Text, QStringLiteral("Avg=01:00.00"));
    // With one value n - 1 would be 0, so the divisor is kept at 1 and the deviation is zero. Both
    // results use the minutes form of the cell they come from.
    EXPECT_EQ(grid.cell(0, 6).Text, QStringLiteral("StDv=00:00.00"));
}

TEST(ResultRows, DeleteLastRowStepsBackOnceAndNeverIntoComments)
{
    TRepGenModel model;
    // Row 0 is the header and rows 1 and 2 are comments, so results begin at 3 and Length may not
    // fall below 3.
    model.Conditions().CommentRows = 2;
    fillColumn(model, 0, {"1.00", "2.00"}, 3);
    ASSERT_EQ(model.Grid().Length, 5);
    DeleteLastRow(model);
    EXPECT_EQ(model.Grid().Length, 4);
    EXPECT_TRUE(model.Grid().cell(0, 4).Text.isEmpty());
    EXPECT_EQ(model.Grid().cell(0, 3).Text, QStringLiteral("1.00"));
    DeleteLastRow(model);
    DeleteLastRow(model);
    EXPECT_EQ(model.Grid().Length, 3);
}

TEST(ResultRows, NoBlankRowModeMovesTheStatisticsRowsAside)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Description});
    h.grid().Columns[0].ShowColumnAverage = true;
    h.tc().StartNowOn = true;
    h.tc().EndTimeOn = true;
    h.tc().EndTime = 0.5;
    // With this on, the average row written after a test gives way to the next test's rows, so one
    // average row is left after five tests.
    h.tc().NoBlankRowBetweenTests = true;
    h.scan(steadyDrive(55, 30.0)); // five tests of 11 samples, the last ending with the drive
    // Each test: start row and end row; only the last test's average row remains, below it.
    QStringList kinds;
    for (int r = 1; r < h.grid().Length; ++r)
        kinds << (h.grid().Rows[static_cast<size_t>(r)].Role == RowRole::Statistics ? QStringLiteral("stats")
                                                                                     : h.text(1, r));
    ASSERT_GE(kinds.size(), 5);
    EXPECT_EQ(kinds.count(QStringLiteral("stats")), 1);
    EXPECT_EQ(kinds.last(), QStringLiteral("stats"));
    EXPECT_EQ(kinds.first(), QStringLiteral("Trigger Start"));
    EXPECT_EQ(kinds[1], QStringLiteral("Time End"));
    EXPECT_EQ(kinds[2], QStringLiteral("Trigger Start"));
}

TEST(ResultRows, MemoryStoresTakeEndAndLineValues)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Speed, ColumnKind::MemoryStoreFirst});
    accelTest(h);
    h.tc().SpeedLinesOn = true;
    h.tc().SpeedLineStep = 25.0;
    h.stores[0].Column = 1; // end speed
    h.stores[0].Flags = 2;
    h.stores[1].Column = 1; // the second line's speed
    h.stores[1].Flags = 4;
    h.stores[1].LineNumber = 2;
    h.scan(ReportDrives::StandingStartHoldBrake());
    EXPECT_EQ(h.stores[0].Value, 100.0);
    EXPECT_EQ(h.stores[1].Value, 50.0);
    // The memory-store column comes after the others: the end row shows store 1 as this row just set it.
    EXPECT_EQ(h.text(2, h.rowsOf(RowKind::SpeedEnd).at(0)), QStringLiteral("100.00"));
}

TEST(ResultRows, FailingMathsFormulaGivesZero)
{
    EngineHarness h;
    TEngineHooks hooks;
    // An empty optional stands for a formula that failed. The engine turns it into 0.00 for that
    // column alone, and the other formula still gives its 7.00.
    hooks.Evaluate = [](const QString& formula, std::span<const double>) -> std::optional<double> {
        if (formula == QStringLiteral("bad"))
            return std::nullopt;
        return 7.0;
    };
    h.engine = std::make_unique<TTestEngine>(*h.model, hooks, h.stores);
    // The feeder works on the engine it was built with, so it is rebuilt once the engine is
    // replaced. Settings are made after that too, since those of the old engine went with it.
    h.feeder = std::make_unique<TSampleFeeder>(*h.model, *h.engine);
    h.engine->Settings().MathsEnabled = true;
    h.engine->Settings().Maths.Formula[0] = QStringLiteral("bad");
    h.engine->Settings().Maths.Formula[1] = QStringLiteral("good");
    h.setColumns({ColumnKind::Time, ColumnKind::Maths1, ColumnKind::Maths1 + 1});
    accelTest(h);
    h.scan(ReportDrives::StandingStartHoldBrake());
    const int end = h.rowsOf(RowKind::SpeedEnd).at(0);
    EXPECT_EQ(h.text(1, end), QStringLiteral("0.00"));
    EXPECT_EQ(h.text(2, end), QStringLiteral("7.00"));
}

// AnaloguePosition counts the extra channels kept in front of the four analogue values: at 2,
// channels 3 to 6 give way to 1.5 to 4.5. With thirdGen false the extra channels keep their own
// values.
TEST(ResultRows, ThirdGenerationAnaloguesStandInForTheExtraChannelsAfterTheStreams)
{
    struct Case {
        bool thirdGen;
        int position;
        std::array<double, 6> expected; ///< maths variables of extra channels 1 to 6
    };
    const Case cases[] = {
        {false, 2, {11, 12, 13, 14, 15, 16}},
        {true, 2, {11, 12, 1.5, 2.5, 3.5, 4.5}},
        {true, 30, {11, 12, 13, 14, 15, 16}}, // only two fit; they land on extra channels 31 and 32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EngineHarness h;
        std::array<double, TTestEngine::MathsVariableCount> seen{};
        TEngineHooks hooks;
        hooks.Evaluate = [&seen](const QString&, std::span<const double> var) -> std::optional<double> {
            std::copy(var.begin(), var.end(), seen.begin());
            return 0.0;
        };
        h.engine = std::make_unique<TTestEngine>(*h.model, hooks, h.stores);
        h.feeder = std::make_unique<TSampleFeeder>(*h.model, *h.engine);
        h.engine->Settings().MathsEnabled = true;
        h.engine->Settings().Maths.Formula[0] = QStringLiteral("A");
        h.engine->Settings().ThirdGenAnalogues = c.thirdGen;
        h.engine->Settings().AnaloguePosition = c.position;
        h.setColumns({ColumnKind::Time, ColumnKind::Maths1});
        accelTest(h);
        const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake();
        h.prepareRun(drive);
        h.model->Data().LiveMode = true;
        for (const ReportDrives::Sample& s : drive.samples) {
            TSampleValues v = h.values(s);
            for (int n = 0; n < 32; ++n)
                v[SampleChannel::ExtraFirst + n] = 11 + n;
            for (int k = 0; k < 4; ++k)
                v[SampleChannel::AnalogueFirst + k] = 1.5 + k;
            h.feeder->FeedLive(v, true);
        }
        // Extra channel 1 is variable 29, so channel 32 is variable 60 and the first memory store
        // follows at 61.
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(seen[static_cast<size_t>(29 + n)], c.expected[static_cast<size_t>(n)]) << n;
        // At position 30 there is room for two analogue values; the other two are dropped, as
        // writing on would run into the memory stores at 61.
        if (c.position == 30) {
            EXPECT_EQ(seen[29 + 30], 1.5);
            EXPECT_EQ(seen[29 + 31], 2.5);
            EXPECT_EQ(seen[61], h.stores[0].Value); // the memory stores stay where they are
        }
    }
}

TEST(ResultRows, EndRowCarriesTheRunIconsAndTheAutoSaveRuns)
{
    EngineHarness h;
    int saves = 0;
    TEngineHooks hooks;
    // The row keeps the full path, while the file-name cell shows run one, without folder and
    // extension.
    hooks.SlotFileName = [] { return QStringLiteral("/data/run one.zav"); };
    hooks.AutoSave = [&saves](TRepGenModel&) {
        ++saves;
        return true;
    };
    h.engine = std::make_unique<TTestEngine>(*h.model, hooks, h.stores);
    h.feeder = std::make_unique<TSampleFeeder>(*h.model, *h.engine);
    h.setColumns({ColumnKind::Time, ColumnKind::SaveRun, ColumnKind::GraphRun, ColumnKind::FileName});
    h.grid().Columns[3].AutoText = AutoTextBit::AtEnd;
    h.tc().AutoSave.On = true;
    accelTest(h);
    h.scan(ReportDrives::StandingStartHoldBrake());
    const int end = h.rowsOf(RowKind::SpeedEnd).at(0);
    EXPECT_EQ(h.grid().cell(1, end).Icon, CellIcon::SaveRun);
    EXPECT_EQ(h.grid().cell(2, end).Icon, CellIcon::GraphRun);
    EXPECT_GT(h.grid().cell(1, end).SpanEnd, h.grid().cell(1, end).SpanStart);
    EXPECT_EQ(h.grid().Rows[static_cast<size_t>(end)].FileName, QStringLiteral("/data/run one.zav"));
    EXPECT_EQ(h.grid().Rows[static_cast<size_t>(end)].IconRunNumber, 1);
    EXPECT_TRUE(h.grid().Rows[static_cast<size_t>(end)].IsEndRow);
    EXPECT_EQ(h.text(3, end), QStringLiteral("run one"));
    EXPECT_TRUE(h.text(3, h.rowsOf(RowKind::SpeedStart).at(0)).isEmpty());
    EXPECT_EQ(saves, 1);
}

TEST(ResultRows, ResetRowOrHiddenReset)
{
    // A standing start that stops again before 100 km/h is reset.
    ReportDrives::Profile profile;
    // A top speed of 60 starts the test but cannot reach the end speed of 100, which forces the
    // reset.
    profile.topKmh = 60.0;
    const ReportDrives::Drive drive = ReportDrives::StandingStartHoldBrake(profile);
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        EngineHarness h;
        h.setColumns({ColumnKind::Time, ColumnKind::Description});
        accelTest(h);
        h.tc().HideResets = hide;
        h.scan(drive);
        EXPECT_EQ(h.rowsOf(RowKind::TestReset).size(), hide ? 0u : 1u);
        EXPECT_EQ(h.rowsOf(RowKind::SpeedStart).size(), hide ? 0u : 1u);
        // A hidden reset takes its start row away too, and the run number is 0 again as though no
        // test had begun.
        EXPECT_EQ(h.model->Data().RunNumber, hide ? 0 : 1);
    }
}

TEST(RepGenModel, SpeedColumnNamesAndSpans)
{
    TRepGenModel model;
    model.Conditions().SpeedColumns[2].Name = QStringLiteral("60-100");
    // A column without a name of its own goes by its number, which counts from 1 while
    // SpeedColumns counts from 0: index 2 is column 3.
    EXPECT_EQ(model.SpeedColumnName(1), QStringLiteral("Speed Column 1"));
    EXPECT_EQ(model.SpeedColumnName(3), QStringLiteral("60-100"));
    model.Data().Span(3, 900).Included = true; // beyond the table: the last entry, never outside it
    // Runs 500 and 900 both lie past the end of the table and share its last entry, so the mark
    // set through one is read through the other.
    EXPECT_TRUE(model.Data().Span(3, 500).Included);
    model.Grid().Columns[0].SetKind(ColumnKind::UserText);
    model.Grid().Columns[0].AutoText = AutoTextBit::AtStart | AutoTextBit::AutoSaveName;
    // Changing the kind clears the auto-text bits, so bits meant for the new kind have to be set
    // after it.
    model.Grid().Columns[0].SetKind(ColumnKind::FileName);
    EXPECT_EQ(model.Grid().Columns[0].AutoText, 0);
    EXPECT_EQ(RowKindText(RowKind::AccelEnd), QStringLiteral("End of Accel"));
    EXPECT_EQ(QString::fromLatin1(RowKindKey(RowKind::MathsLessLine2)), QStringLiteral("IDS_MATHS_LESS_LINE2"));
}

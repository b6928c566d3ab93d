/*
 * Keeps the data behind the report generator's results: column and row kinds, the grid of cells
 * and rows, the table of test spans and the state of the current run. Cells and rows are stored in
 * blocks that may be absent, so clearing passes over absent blocks instead of filling them. Spans
 * lie in one flat table addressed by file and run. TRepGenModel ties these together: ResetRunState
 * starts the run data afresh but carries the grid and the span memory over, while ClearResultRows
 * empties the grid below the comment rows.
 */
#include "reports/uRepGenModel.h"

#include <QCoreApplication>

#include <algorithm>

namespace ColumnKind
{
bool IsTextKind(int kind)
{
    return kind == FileTime || kind == UserText || kind == FileName || kind == SerialNumber || kind == FileDate ||
           kind == TestName;
}
// This test and the range tests below rely on the kinds of a group having consecutive numbers; a
// kind inserted between the first and last of a group joins it.
bool IsMathsKind(int kind) { return kind >= Maths1 && kind <= Maths5; }
bool IsFileExtraKind(int kind) { return kind >= FileExtraFirst && kind <= FileExtraLast; }
bool IsLiveExtraKind(int kind) { return kind >= LiveExtraFirst && kind <= LiveExtraLast; }
bool IsSpeedColumnKind(int kind) { return kind >= SpeedColumnFirst && kind <= SpeedColumnLast; }
bool IsMemoryStoreKind(int kind) { return kind >= MemoryStoreFirst && kind <= MemoryStoreLast; }
bool IsEndRowKind(int kind)
{
    return kind == MFDD || kind == CorrectedDistance || kind == AvgLongAcc || kind == UseBox;
}
} // namespace ColumnKind

namespace
{
struct RowKindName {
    RowKind kind;
    const char* key;
};

// One entry per kind, in enum order.
constexpr RowKindName RowKindNames[] = {
    {RowKind::None, ""},
    {RowKind::SpeedStart, "IDS_SPEED_START"},
    {RowKind::TriggerStart, "IDS_TRIGGER_START"},
    {RowKind::LineStart, "IDS_LINE_START"},
    {RowKind::MathsStart, "IDS_MATHS_START"},
    {RowKind::SpeedLine, "IDS_SPEED_LINE"},
    {RowKind::DistanceLine, "IDS_DISTANCE_LINE"},
    {RowKind::TimeLine, "IDS_TIME_LINE"},
    {RowKind::TriggerLine, "IDS_TRIGGER_LINE"},
    {RowKind::MathsGreaterLine1, "IDS_MATHS_GREATER_LINE1"},
    {RowKind::MathsLessLine1, "IDS_MATHS_LESS_LINE1"},
    {RowKind::MathsGreaterLine2, "IDS_MATHS_GREATER_LINE2"},
    {RowKind::MathsLessLine2, "IDS_MATHS_LESS_LINE2"},
    {RowKind::StartLine, "IDS_START_LINE"},
    {RowKind::FinishLine, "IDS_FINISH_LINE"},
    {RowKind::SplitLine, "IDS_SPLIT_LINE"},
    {RowKind::SpeedEnd, "IDS_SPEED_END"},
    {RowKind::TriggerEnd, "IDS_TRIGGER_END"},
    {RowKind::LineEnd, "IDS_LINE_END"},
    {RowKind::DistanceEnd, "IDS_DISTANCE_END"},
    {RowKind::TimeEnd, "IDS_TIME_END"},
    {RowKind::AccelEnd, "IDS_ACCEL_END"},
    {RowKind::TestReset, "IDS_TEST_RESET"},
    {RowKind::TestLabel, ""},
};
// Fails the build if a kind is added without an entry. It checks the count only, so two entries in
// the wrong order would pass, and RowKindKey, which indexes by kind, would return the wrong key.
static_assert(std::size(RowKindNames) == static_cast<size_t>(RowKind::TestLabel) + 1);
} // namespace

// Never returns null: a value beyond the table gives an empty key, as None and TestLabel do, so
// callers can look at the first character straight away.
const char* RowKindKey(RowKind kind)
{
    const auto index = static_cast<size_t>(kind);
    return index < std::size(RowKindNames) ? RowKindNames[index].key : "";
}

QString RowKindText(RowKind kind)
{
    // An empty key yields an empty text without asking for a translation.
    const char* key = RowKindKey(kind);
    return *key ? qtTrId(key) : QString();
}

bool IsStartKind(RowKind kind)
{
    return kind == RowKind::SpeedStart || kind == RowKind::TriggerStart || kind == RowKind::LineStart ||
           kind == RowKind::MathsStart;
}

// Rests on the enum order shown in the table above: SpeedEnd to AccelEnd are the six end kinds,
// and TestReset, which follows, is left out.
bool IsEndKind(RowKind kind) { return kind >= RowKind::SpeedEnd && kind <= RowKind::AccelEnd; }

// StartLine and FinishLine lie within this range, so they are line kinds; IsStartKind does not
// include StartLine.
bool IsLineKind(RowKind kind) { return kind >= RowKind::SpeedLine && kind <= RowKind::SplitLine; }

// AutoText belongs to the kind, so it is reset only when the kind really changes; setting the same
// kind again keeps it.
void TColumnData::SetKind(int kind)
{
    if (kind != Kind)
        AutoText = 0;
    Kind = kind;
}

// Decides whether existing results still fit a column after another test is loaded. The comparison
// is exact. A new field that affects results must be added here, or a change to it would leave old
// results standing.
bool TColumnData::SameDefinition(const TColumnData& other) const
{
    return Delta == other.Delta && Max == other.Max && Min == other.Min &&
           AvgFromStart == other.AvgFromStart && AvgBetweenLines == other.AvgBetweenLines &&
           ShowColumnAverage == other.ShowColumnAverage && ShowStdDev == other.ShowStdDev &&
           MaxBetweenLines == other.MaxBetweenLines && MinBetweenLines == other.MinBetweenLines &&
           Kind == other.Kind && Multiplier == other.Multiplier && Offset == other.Offset &&
           Label == other.Label && AutoText == other.AutoText;
}

const TCell TGridInfo::BlankCell{};
const TRowData TRowTable::BlankRow{};

// Frees the blocks but leaves the size, so the table has as many rows as before, all blank.
void TRowTable::Clear()
{
    for (std::unique_ptr<TBlock>& block : m_blocks)
        block.reset();
}

// Moves the later rows up by one and blanks the last; the size stays. With 5 rows, removing row 2
// moves rows 3 and 4 to 2 and 3, then blanks row 4. The row must lie within the table.
void TRowTable::RemoveRow(size_t row)
{
    for (size_t r = row; r + 1 < m_size; ++r) {
        // An absent block stands for blank rows. The row before it is then blanked only if its own
        // block exists, so no block is made just to hold blanks.
        const bool nextMade = m_blocks[(r + 1) / BlockRows] != nullptr;
        if (nextMade)
            (*this)[r] = std::move((*this)[r + 1]);
        else if (m_blocks[r / BlockRows])
            (*this)[r] = TRowData{};
    }
    // The size is tested first because 0 - 1 would wrap round to a huge unsigned index.
    if (m_size > 0 && m_blocks[(m_size - 1) / BlockRows])
        back() = TRowData{};
}

// The division rounds up, so a last, partly used block is counted: 10 rows in blocks of 4 would
// need 13 / 4 = 3 blocks.
TGridInfo::TGridInfo() : Cells((MaxRows + BlockRows - 1) / BlockRows), Rows(MaxRows) {}

void TGridInfo::ClearColumnCells(int column, int firstRow) { clearCells(column, column, firstRow); }

void TGridInfo::ClearCells(int firstRow) { clearCells(0, ColumnCount - 1, firstRow); }

// Clears whole cells from firstRow to the end of the grid; a negative firstRow counts as 0. The
// row records in Rows are not touched.
void TGridInfo::clearCells(int firstColumn, int lastColumn, int firstRow)
{
    const int first = std::max(firstRow, 0);
    for (int block = first / BlockRows; block < static_cast<int>(Cells.size()); ++block) {
        if (!Cells[static_cast<size_t>(block)])
            continue;
        const int end = std::min((block + 1) * BlockRows, MaxRows);
        // Only the first block can begin part way in. With blocks of 4, firstRow 6 would start in
        // block 1 at row 6 and go on in block 2 at row 8.
        for (int row = std::max(first, block * BlockRows); row < end; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column)
                cell(column, row) = TCell{};
    }
}

// RowLimit is the last row index, one less than the count. A setting of 50 is raised to 100 and
// gives 99.
void TGridInfo::SetRowCountSetting(int rowCount) { RowLimit = std::clamp(rowCount, 100, MaxRows) - 1; }

void TGridInfo::ClearRow(int row)
{
    if (row < 0 || row >= MaxRows)
        return;
    if (Cells[static_cast<size_t>(row / BlockRows)])
        for (int c = 0; c < ColumnCount; ++c)
            cell(c, row) = TCell{};
    Rows.Reset(static_cast<size_t>(row));
}

TTestData::TTestData()
{
    // Room for every span, written only as tests are: the table's memory is not touched until then.
    TestSpans.reserve(static_cast<size_t>(MaxFiles) * MaxRuns);
}

// The file count only grows and never falls below MaxFiles. Reserving more room can move the
// table, so references obtained from Span before this call must not be used after it.
void TTestData::GrowFiles(int files)
{
    SpanFiles = std::max({SpanFiles, files, MaxFiles});
    TestSpans.reserve(static_cast<size_t>(SpanFiles) * MaxRuns);
}

// Each file has MaxRuns places in a row: file 2, run 3 is at 2 * MaxRuns + 3. Numbers out of range
// are clamped and so share the place at the edge.
size_t TTestData::spanIndex(int fileNumber, int runNumber) const
{
    const int f = std::clamp(fileNumber, 0, SpanFiles - 1);
    const int r = std::clamp(runNumber, 0, MaxRuns - 1);
    return static_cast<size_t>(f) * MaxRuns + static_cast<size_t>(r);
}

TTestSpan& TTestData::Span(int fileNumber, int runNumber)
{
    const size_t at = spanIndex(fileNumber, runNumber);
    // Within the room reserved, so that spans already handed out stay where they are.
    if (at >= TestSpans.size())
        TestSpans.resize(at + 1);
    return TestSpans[at];
}

// Reading does not extend the table: a span not written yet comes back as a shared blank.
const TTestSpan& TTestData::Span(int fileNumber, int runNumber) const
{
    static const TTestSpan Blank{};
    const size_t at = spanIndex(fileNumber, runNumber);
    return at < TestSpans.size() ? TestSpans[at] : Blank;
}

void TRepGenSampleWindow::clear()
{
    for (TSampleRing& ring : Channels) {
        ring.Values.fill(0.0);
        ring.Stats.reset();
    }
    Clock.fill(0.0);
    BreakBefore.fill(false);
    Skipped.fill(false);
    Previous.fill(0);
}

TRepGenModel::TRepGenModel()
    : m_conditions(std::make_unique<TTestConditions>()), m_data(std::make_unique<TTestData>()),
      m_putLine(std::make_unique<TPutLine>()), m_window(std::make_unique<TRepGenSampleWindow>())
{
}

TRepGenModel::~TRepGenModel() = default;

// With keepSpans the recorded spans stay, and SpanFiles with them, since spanIndex clamps by it.
// Otherwise the table is emptied but keeps its capacity, and SpanFiles returns to its start value.
void TRepGenModel::ResetRunState(bool keepSpans)
{
    // Keep the grid (cells, columns, rows, lengths) and move everything else back to its start values.
    TTestData fresh{TGridInfo::Unallocated{}};
    fresh.Grid = std::move(m_data->Grid);
    // The table keeps its room: a new one would be fresh memory to fault in at every reset.
    fresh.TestSpans = std::move(m_data->TestSpans);
    if (keepSpans)
        fresh.SpanFiles = m_data->SpanFiles;
    else
        fresh.TestSpans.clear();
    fresh.SampleCount = m_data->SampleCount;
    *m_data = std::move(fresh);
    *m_putLine = TPutLine();
    // Only the statistics start again; the stored samples, clock and break marks stay, unlike in
    // TRepGenSampleWindow::clear.
    for (TSampleRing& ring : m_window->Channels)
        ring.Stats.reset();
    for (TChannelStatistics& stats : m_mathsStats)
        stats.reset();
    // The speed columns belong to the test conditions, so only their running state is reset and
    // their names stay.
    for (TSpeedColumn& column : m_conditions->SpeedColumns) {
        column.StartTime = -1.0;
        column.Running = false;
    }
}

void TRepGenModel::ClearResultRows()
{
    TGridInfo& grid = m_data->Grid;
    // Rows 0 to CommentRows are kept. With two comment rows, clearing starts at row 3 and Length
    // becomes 3, the value TRepGen::TestColumnsLoaded takes as no results.
    const int first = m_conditions->CommentRows + 1;
    for (int row = first; row < TGridInfo::MaxRows; ++row)
        grid.ClearRow(row);
    grid.Length = grid.RowCount = first;
    grid.FirstTestRow = first;
    grid.GridFullSeen = false;
    // Last, so that whoever is notified already finds the new lengths.
    notifyRows(0, -1);
}

// Counted from 1: column 2 reads entry 1 and, without a name of its own, is called "Speed Column
// 2". A number out of range gives an empty string.
QString TRepGenModel::SpeedColumnName(int n) const
{
    if (n < 1 || n > TTestConditions::SpeedColumnCount)
        return {};
    const QString& name = m_conditions->SpeedColumns[static_cast<size_t>(n - 1)].Name;
    return name.isEmpty() ? QStringLiteral("Speed Column %1").arg(n) : name;
}

#pragma once
// The report generator's data: the test definition, the results grid with its run state, the engine's pending
// row and the sample window the engine reads. Plain records; one TRepGenModel owns them all (the big ones on the
// heap) and is handed by reference to the engine, the results grid, the exporters and the window.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// ---------------------------------------------------------------------------------------------------------------
// Vocabularies

/// Column kinds (TColumnData::Kind). Numbered as the test files store them; the ranges hold one kind per
/// channel, speed column or memory store.
namespace ColumnKind
{
enum : int {
    Blank = 0,
    Time = 1,
    Distance = 2,
    RunNumber = 3,
    Speed = 4,
    Description = 5,
    Heading = 6,
    Height = 7,
    VerticalVelocity = 8,
    UTCTime = 9,
    Sats = 10,
    LatAcc = 11,
    LongAcc = 12,
    MFDD = 13,
    CorrectedDistance = 14,
    FileTime = 15,
    TriggerEventTime = 16,
    Maths1 = 17, ///< to Maths5 = 21
    Maths5 = 21,
    SaveRun = 22,
    GraphRun = 23,
    UseBox = 24,
    TriggerSpeed = 25,
    AvgLongAcc = 26,
    Vmax = 27,
    CentreLineDeviation = 28,
    SlipAngle = 29,
    YawRate = 30,
    UserText = 31,
    RelativeHeight = 32,
    FileName = 33,
    SerialNumber = 34,
    FileDate = 35,
    TimeSinceMidnight = 36,
    TestName = 37,
    RadiusOfTurn = 38,
    ElapsedDistance = 39,
    SpeedQuality = 40,
    Latitude = 41,
    Longitude = 42,
    FileExtraFirst = 43, ///< extra channel 1 of a loaded file; kind 42 + n
    FileExtraLast = 74,
    LiveExtraFirst = 100, ///< extra channel of the live stream; 100 + its slot number
    LiveExtraLast = 131,
    SpeedColumnFirst = 201, ///< speed column 1; 200 + n
    SpeedColumnLast = 220,
    MemoryStoreFirst = 1001, ///< memory store 1; 1000 + n
    MemoryStoreLast = 1010,
};

/// Kinds that write a text only on the rows their AutoText bits select.
bool IsTextKind(int kind);
bool IsMathsKind(int kind);
bool IsFileExtraKind(int kind);
bool IsLiveExtraKind(int kind);
bool IsSpeedColumnKind(int kind);
bool IsMemoryStoreKind(int kind);
/// Kinds written only on a test's end row.
bool IsEndRowKind(int kind);
} // namespace ColumnKind

/// AutoText bits of the text kinds.
namespace AutoTextBit
{
enum : quint8 { AtStart = 1, AtEnd = 2, AtLine = 4, AutoSaveName = 8 };
}

/// BeepFlags bits.
namespace BeepBit
{
enum : quint8 { AtStart = 1, AtEnd = 2, AtLine = 4 };
}

/// What a row (or a pending event) is. Identity is this value; the translated text is only for display.
enum class RowKind : quint8 {
    None = 0, ///< no event: blank rows, statistics rows, comment rows
    SpeedStart,
    TriggerStart,
    LineStart,
    MathsStart,
    SpeedLine,
    DistanceLine,
    TimeLine,
    TriggerLine,
    MathsGreaterLine1,
    MathsLessLine1,
    MathsGreaterLine2,
    MathsLessLine2,
    StartLine,
    FinishLine,
    SplitLine,
    SpeedEnd,
    TriggerEnd,
    LineEnd,
    DistanceEnd,
    TimeEnd,
    AccelEnd,
    TestReset,
    TestLabel, ///< a picked test's name heading its results; the text is TPutLine::Label
};

/// The message key of a row kind, e.g. "IDS_SPEED_START"; empty for None.
const char* RowKindKey(RowKind kind);
/// The row kind's text in the user's language (qtTrId of its key); empty for None.
QString RowKindText(RowKind kind);
bool IsStartKind(RowKind kind);
bool IsEndKind(RowKind kind);
/// Line kinds: everything a line condition queues.
bool IsLineKind(RowKind kind);

/// What a whole row holds, so that views and statistics never guess from texts or colours.
enum class RowRole : quint8 {
    Empty = 0,   ///< nothing written (or a blank row between tests)
    Comment,     ///< one of the comment rows at the top
    Test,        ///< a row of a test event (its RowKind says which)
    Statistics,  ///< a row of "Avg=" / "StDv=" cells
    BatchHeader, ///< a batch header: closes a statistics group
};

/// What a cell holds beyond its text.
enum class CellIcon : quint8 { None = 0, SaveRun = 1, GraphRun = 2, UseBox = 3 };
enum class CellRole : quint8 { Plain = 0, Average, StdDev };

// ---------------------------------------------------------------------------------------------------------------
// Test definition

struct TAutoSave {
    bool On = false;
    quint8 Format = 0; ///< 0 .txt, 1 .csv, 2 .xls, 3 .html, 4 .doc
    int FileIndex = 0;
    QString BaseFileName;
    QString Extension;
};

struct TSpeedColumn {
    enum Kinds : quint8 { SpeedToSpeed = 0, SpeedToDist = 1, TrigToSpeed = 2, TrigToDist = 3, DistToDist = 4 };
    quint8 Kind = 0;
    double StartValue = 0.0;
    double EndValue = 0.0;
    double StartTime = -1.0; ///< -1 while idle
    double StartDistance = 0.0;
    QString Name;
    bool Use = false;
    bool Running = false;
};

struct TBatchTest {
    bool On = false;
    QString BatchFileName;
    QStringList Entries;
    int CurrentEntry = 0;
};

struct TTestConditions {
    static constexpr int SpeedColumnCount = 20;

    quint8 BeepFlags = 0;
    bool StartAtSpeedOn = false;
    bool StartSpeedRising = false;
    bool StartSpeedFalling = false;
    bool StartTriggerOn = false;
    bool StartLineOn = false;
    bool StartFinishLineOn = false;
    bool StartNowOn = false;
    bool MinSpeedOn = false;
    bool StartMaths1AboveOn = false;
    bool StartMaths1BelowOn = false;
    double StartSpeed = 0.0;
    double MinSpeed = 0.0;
    double StartMaths1Above = 0.0;
    double StartMaths1Below = 0.0;
    double StartTriggerSpeedBelow = 0.0;
    double StartTriggerSpeedFrom = 0.0;
    bool EndAtSpeedOn = false;
    bool EndSpeedRising = false;
    bool EndSpeedFalling = false;
    bool EndTriggerOn = false;
    bool EndLineOn = false;
    bool EndFinishLineOn = false;
    bool EndDistanceOn = false;
    bool EndTimeOn = false;
    bool EndOfAccelerationOn = false;
    double EndDistance = 0.0;
    double EndSpeed = 0.0;
    double EndTime = 0.0;
    double EndTriggerSpeedBelow = 0.0;
    double EndTriggerSpeedFrom = 0.0;
    bool SpeedLinesOn = false;
    bool DistanceLinesOn = false;
    bool TimeLinesOn = false;
    bool TriggerLineOn = false;
    bool LineStartLineOn = false;
    bool LineFinishLineOn = false;
    bool LineSplitLinesOn = false;
    bool LineMaths1AboveOn = false;
    bool LineMaths2AboveOn = false;
    bool LineMaths1BelowOn = false;
    bool LineMaths2BelowOn = false;
    int DistanceLineStep = 0;
    std::array<double, 4> DistanceLine{}; ///< DistanceLine1..4
    double SpeedLineStep = 0.0;
    double SpeedLineOffset = 0.0;
    double TimeLineStep = 0.0;
    bool MathsLinesMayReset = false;
    double LineMaths1Above = 0.0;
    double LineMaths2Above = 0.0;
    double LineMaths1Below = 0.0;
    double LineMaths2Below = 0.0;
    std::array<double, 4> SpeedLine{}; ///< SpeedLine1..4
    std::array<double, 4> TimeLine{};  ///< TimeLine1..4
    TAutoSave AutoSave;
    quint8 AccelerationUnit = 0; ///< 0 g, 1 m/s², 2 ft/s²
    quint8 TimeFormat = 0;       ///< 0 "s.ss", 1 "mm:ss"
    bool NewFileEachTest = false;
    bool ContinuousTesting = false;
    bool HideStartRow = false;
    bool HideEndRow = false;
    bool HideLineRows = false;
    double HideEndRowBelowSpeed = 0.0;
    bool NoBlankRowBetweenTests = false;
    bool HideResets = false;
    bool LinesOnlyDuringTrigger = false;
    bool AutoCorrectedStartSpeed = false;
    int AccelerationSmoothing = 0; ///< a run uses 2 when 0
    double MFDDStartPercent = 0.0;
    double MFDDEndPercent = 0.0;
    double MFDDStartSpeed = 0.0;
    double MFDDEndSpeed = 0.0;
    int CommentRows = 0; ///< 0..10
    double CorrectedStartSpeed = 0.0;
    std::array<TSpeedColumn, SpeedColumnCount> SpeedColumns; ///< speed column n at index n - 1
    bool SpeedColumnMode = false;
    int RepeatCount = 1; ///< at least 1
    TBatchTest Batch;
};

// ---------------------------------------------------------------------------------------------------------------
// Results

struct TCell {
    QString Text;
    double SpanStart = 0.0; ///< time channel (hhmmss.ss) at the test's start, for icon and use-box cells
    double SpanEnd = 0.0;
    CellIcon Icon = CellIcon::None;
    CellRole Role = CellRole::Plain;
    bool Checked = true; ///< use-box state
    bool isEmpty() const { return Text.isEmpty() && Icon == CellIcon::None; }
};

struct TColumnData {
    bool Delta = false;
    bool Max = false;
    bool Min = false;
    bool AvgFromStart = false;
    bool AvgBetweenLines = false;
    bool ShowColumnAverage = false;
    bool ShowStdDev = false;
    bool MaxBetweenLines = false;
    bool MinBetweenLines = false;
    int Kind = ColumnKind::Blank;
    double Multiplier = 1.0;
    double Offset = 0.0;
    double LastValue = 0.0;
    double PreviousLineValue = 0.0;
    QString Label; ///< header text, up to three lines
    quint8 AutoText = 0;
    /// Live stream slot of a live extra-channel column (kind 100..131), resolved to a sample-window channel
    /// 1..32 by the run; 0 when not resolved (the column stays blank).
    int LiveChannel = 0;

    /// Changes the kind, clearing the AutoText bits.
    void SetKind(int kind);
    /// Whether \a other shows the same thing: kind, label, options, multiplier, offset and text bits alike.
    /// The running values are not compared.
    [[nodiscard]] bool SameDefinition(const TColumnData& other) const;
};

struct TRowData {
    bool IsEndRow = false;
    int StartSampleCount = 0;
    int EndSampleCount = 0;
    int RunNumber = 0;
    int FileNumber = 0;
    double RowTime = 0.0;
    double RowDistance = 0.0;
    double RowSpeed = 0.0;
    QString FileName;
    int IconRunNumber = 0;
    RowKind Kind = RowKind::None;
    RowRole Role = RowRole::Empty;
    int HeightLines = 1; ///< rows with a multi-line User Text are taller
};

/// The grid's row data, in blocks of rows made when a row of the block is first written to, as the cells are:
/// an empty grid's rows cost nothing until used. Rows of blocks not yet made read as empty rows.
class TRowTable
{
public:
    static constexpr size_t BlockRows = 64;

    TRowTable() = default;
    explicit TRowTable(size_t rows) : m_blocks((rows + BlockRows - 1) / BlockRows), m_size(rows) {}

    [[nodiscard]] size_t size() const { return m_size; }
    /// The row, making its block.
    TRowData& operator[](size_t row)
    {
        std::unique_ptr<TBlock>& block = m_blocks[row / BlockRows];
        if (!block)
            block = std::make_unique<TBlock>();
        return block->Rows[row % BlockRows];
    }
    const TRowData& operator[](size_t row) const
    {
        const std::unique_ptr<TBlock>& block = m_blocks[row / BlockRows];
        return block ? block->Rows[row % BlockRows] : BlankRow;
    }
    TRowData& back() { return (*this)[m_size - 1]; }
    /// Empties every row.
    void Clear();
    /// Empties one row; a row whose block was never made is empty already.
    void Reset(size_t row)
    {
        if (m_blocks[row / BlockRows])
            (*this)[row] = TRowData{};
    }
    /// Moves the rows below \a row up by one over it; the last row becomes empty.
    void RemoveRow(size_t row);

private:
    struct TBlock {
        std::array<TRowData, BlockRows> Rows;
    };
    static const TRowData BlankRow;
    std::vector<std::unique_ptr<TBlock>> m_blocks;
    size_t m_size = 0;
};

/// The grid model. Cells live in blocks of rows made when a row of the block is first written to, so an
/// empty grid costs next to nothing; rows of blocks not yet made read as empty cells.
struct TGridInfo {
    static constexpr int ColumnCount = 37;
    static constexpr int MaxRows = 15000;
    static constexpr int BlockRows = 64;

    TGridInfo();
    /// A grid without cells or rows, only to be moved into.
    struct Unallocated {};
    explicit TGridInfo(Unallocated) {}

    TCell& cell(int column, int row)
    {
        std::unique_ptr<TCellBlock>& block = Cells[static_cast<size_t>(row / BlockRows)];
        if (!block)
            block = std::make_unique<TCellBlock>();
        return block->Cells[static_cast<size_t>(row % BlockRows) * ColumnCount + column];
    }
    const TCell& cell(int column, int row) const
    {
        const std::unique_ptr<TCellBlock>& block = Cells[static_cast<size_t>(row / BlockRows)];
        return block ? block->Cells[static_cast<size_t>(row % BlockRows) * ColumnCount + column] : BlankCell;
    }
    /// Whether the block holding \a row's cells was made; a row of a block not made reads as empty cells.
    [[nodiscard]] bool CellsMade(int row) const
    {
        return Cells[static_cast<size_t>(row / BlockRows)] != nullptr;
    }
    /// Empties the cells of a column from \a firstRow on; blocks not yet made stay unmade.
    void ClearColumnCells(int column, int firstRow);
    /// Empties the cells of every column from \a firstRow on; blocks not yet made stay unmade.
    void ClearCells(int firstRow);
    /// The row count of the grid as the window shows it (RowLimit + 1).
    int GridRowCount() const { return RowLimit + 1; }
    /// Sets RowLimit from a "Row count" setting, clamped to 100..15000.
    void SetRowCountSetting(int rowCount);
    /// Empties one row's cells and data.
    void ClearRow(int row);

    struct TCellBlock {
        std::array<TCell, static_cast<size_t>(BlockRows) * ColumnCount> Cells;
    };
    static const TCell BlankCell;
    std::vector<std::unique_ptr<TCellBlock>> Cells;
    std::array<TColumnData, ColumnCount> Columns;
    TRowTable Rows;
    bool ClearRowsPending = false;
    int RowCount = 1;
    int Length = 1; ///< next free row; row 0 is the header row
    int FirstTestRow = 1;
    int CurrentColumn = 0;
    bool GridFullSeen = false;
    int RowLimit = 14999;

private:
    /// Empties columns firstColumn..lastColumn of the made blocks from \a firstRow on.
    void clearCells(int firstColumn, int lastColumn, int firstRow);
};

struct TTestSpan {
    bool Included = false;
    double StartTime = 0.0;
    double EndTime = 0.0;
};

struct TTestData {
    static constexpr int MaxFiles = 21; ///< FileNumber 0..20
    static constexpr int MaxRuns = 501; ///< RunNumber 0..500; later runs share the last entry

    TTestData();
    /// Test data whose grid and spans are left unallocated, only to receive both by move.
    explicit TTestData(TGridInfo::Unallocated) : Grid(TGridInfo::Unallocated{}) {}

    /// Makes room for the spans and ticks of \a files data files (a batch run over many files).
    void GrowFiles(int files);
    /// The span of a test; indices beyond the table land on its last entries instead of outside it.
    TTestSpan& Span(int fileNumber, int runNumber);
    const TTestSpan& Span(int fileNumber, int runNumber) const;
    /// Where a span is in TestSpans, its indices clamped as Span() says.
    [[nodiscard]] size_t spanIndex(int fileNumber, int runNumber) const;

    double Distance = 0.0;
    double PreviousDistance = 0.0;
    double CorrectedDistance = 0.0;
    double EndDistanceAtCrossing = 0.0;
    double LongAccRaw = 0.0, LongAccSum = 0.0, LatAccRaw = 0.0, LatAccSum = 0.0;
    double EndAccRaw = 0.0, EndAccSum = 0.0, EndAccFiltered = 0.0;
    double MFDD = 0.0;
    double StartSpeedKmh = 0.0;
    double MFDDHighSpeed = 0.0, MFDDLowSpeed = 0.0;
    double MFDDHighDistance = 0.0, MFDDLowDistance = 0.0;
    double MFDDHighSpeedUsed = 0.0, MFDDLowSpeedUsed = 0.0;
    double StartTime = 0.0;
    double ElapsedAtLastSample = 0.0;
    double StartTimeRaw = 0.0;
    double NextSpeedLine = 0.0, PreviousSpeedLine = 0.0, NextDistanceLine = 0.0, NextTimeLine = 0.0;

    TGridInfo Grid;

    int RunNumber = 0;
    int FileNumber = 0;
    int ResetGuardCount = 0;
    int SampleCount = 0;
    int SamplesSinceStart = 0;
    int SamplesSinceLine = 0;
    int RemainingRepeats = 0;

    std::vector<TTestSpan> TestSpans; ///< SpanFiles x MaxRuns, through Span(); made up to the last span written
    int SpanFiles = MaxFiles;

    double TopSpeed = 0.0;
    double TriggerSpeed = 0.0;
    double StartSpeedValue = 0.0;
    bool BelowStartSpeedSeen = false;
    bool AboveStartSpeedSeen = false;
    bool TestRunning = false;
    bool EndReached = false;
    bool TestFinished = false;
    QString FileTimeText;
    QString FileDateText;
    double FileTimeValue = 0.0;
    QString WindowText1, WindowText2; ///< kept by the window
    int EndOfAccCounter = 0;
    double FirstSampleTime = -1.0;
    bool SecondStepRequested = false;
    bool WindowWrapped = false;
    bool LiveMode = false;
    bool FirstPass = true;
    bool DeviationResetPending = false;
    bool AboveEndSpeedLatch = false;
    int StartSampleCount = 0;
    QString TestName;
    int LineNumber = 0;
};

/// The engine's pending row and its line queue.
struct TPutLine {
    static constexpr int QueueCapacity = 51;
    struct Entry {
        int WindowIndex = 0;
        double Time = 0.0;
        double Speed = 0.0;
        double Distance = 0.0;
        RowKind Kind = RowKind::None;
        int SplitIndex = 0;
        double EndFraction = 0.0;
    };

    int StartWindowIndex = 0;
    int EventSampleCount = 0;
    double EventTime = 0.0;
    double EventSpeed = 0.0;
    double EventDistance = 0.0;
    std::array<Entry, QueueCapacity> Queue{};
    int QueueCount = 0;
    RowKind Kind = RowKind::None;
    int SplitIndex = 0;
    QString Label; ///< the text of a TestLabel row
};

// ---------------------------------------------------------------------------------------------------------------
// Sample window

/// Start values of the running statistics. One sentinel for every channel.
inline constexpr double StatisticMaxStart = -999999999.0;
inline constexpr double StatisticMinStart = 999999999.0;

struct TChannelStatistics {
    double Max = StatisticMaxStart;
    double Min = StatisticMinStart;
    double AvgFromStart = 0.0;
    double SumFromStart = 0.0;
    double AvgBetweenLines = 0.0;
    double SumBetweenLines = 0.0;
    double MaxBetweenLines = StatisticMaxStart;
    double MinBetweenLines = StatisticMinStart;

    void reset() { *this = TChannelStatistics{}; }
};

/// Channel numbers of the sample window.
namespace SampleChannel
{
enum : int {
    ExtraFirst = 1,
    ExtraLast = 32,
    Speed = 33,
    Heading = 34,
    Height = 35,
    LongAcc = 36,
    LatAcc = 37,
    Status = 38, ///< satellites, + 64 while the trigger is active, + 128 may be set too
    TriggerFlag = 39,
    StatusBit7 = 40,
    Time = 41, ///< hhmmss.ss
    Latitude = 42,
    Longitude = 43,
    EventTime = 44,
    VerticalVelocity = 45,
    CentreLineDeviation = 46,
    RelativeHeight = 47,
    YawRate = 48,
    SlipAngle = 49,
    SecondsOfDay = 50,
    RadiusOfTurn = 51,
    ElapsedDistance = 52,
    VelocityQuality = 53,
    AnalogueFirst = 54,
    AnalogueLast = 57,
    Count = 58,
};
inline constexpr int TriggerBit = 64;
} // namespace SampleChannel

struct TSampleRing {
    std::array<double, 256> Values{};
    TChannelStatistics Stats;
};

/// The 58 channel rings the engine reads, indexed by an 8-bit window index that wraps.
struct TRepGenSampleWindow {
    /// Channel n (1..58) at entry index.
    double& at(int channel, quint8 index) { return Channels[channel - 1].Values[index]; }
    double at(int channel, quint8 index) const { return Channels[channel - 1].Values[index]; }
    TChannelStatistics& stats(int channel) { return Channels[channel - 1].Stats; }
    const TChannelStatistics& stats(int channel) const { return Channels[channel - 1].Stats; }
    void clear();

    std::array<TSampleRing, SampleChannel::Count> Channels{};
    /// Each entry's time in seconds since the run's first sample, by the run's clock (core/uSampleClock.h): a
    /// standstill the logger did not write, or a lost sample, takes the time it took, not one sample period.
    std::array<double, 256> Clock{};
    /// The run's clock breaks before the entry (a hole in the time, a restart of the logger's clock): what
    /// happened in between was not seen, so nothing measured before it goes on after it.
    std::array<bool, 256> BreakBefore{};
    /// The entry's time is bad (the same again, or a little back), or the clock has not placed it yet: the
    /// engine skips it.
    std::array<bool, 256> Skipped{};
    /// The entry the engine stepped last before this one; the entry itself for the run's first.
    std::array<quint8, 256> Previous{};
    double Rate = 20.0; ///< samples per second of the run
};

// ---------------------------------------------------------------------------------------------------------------
// The owner

/// Everything the report generator keeps. Owned by the window; the engine, the grid and the exporters take it by
/// reference.
class TRepGenModel {
public:
    static constexpr int MathsChannelCount = 5;

    TRepGenModel();
    ~TRepGenModel();
    TRepGenModel(const TRepGenModel&) = delete;
    TRepGenModel& operator=(const TRepGenModel&) = delete;

    TTestConditions& Conditions() { return *m_conditions; }
    const TTestConditions& Conditions() const { return *m_conditions; }
    TTestData& Data() { return *m_data; }
    const TTestData& Data() const { return *m_data; }
    TGridInfo& Grid() { return m_data->Grid; }
    const TGridInfo& Grid() const { return m_data->Grid; }
    TPutLine& PutLine() { return *m_putLine; }
    TRepGenSampleWindow& Window() { return *m_window; }
    const TRepGenSampleWindow& Window() const { return *m_window; }
    /// Running statistics of maths channel n (1..5).
    TChannelStatistics& MathsStats(int n) { return m_mathsStats[n - 1]; }

    /// The window's reset: clears the test data except the grid's contents, sets every channel's statistics to
    /// its start values and every speed column's StartTime to -1. \a keepSpans keeps the tests' spans and
    /// ticks of every data file (between the files of a batch run).
    void ResetRunState(bool keepSpans = false);
    /// Empties every result row below the comment rows (not the comment rows, not the columns).
    void ClearResultRows();
    /// The header of a speed column n (1..20): its name, or "Speed Column " + n when that is empty.
    QString SpeedColumnName(int n) const;

    /// Told after rows first..last changed (texts, roles, icons), and after the whole grid changed
    /// (first = 0, last = -1). Views install it; the model works without.
    std::function<void(int first, int last)> RowsChanged;
    void notifyRows(int first, int last) const
    {
        if (RowsChanged)
            RowsChanged(first, last);
    }

private:
    std::unique_ptr<TTestConditions> m_conditions;
    std::unique_ptr<TTestData> m_data;
    std::unique_ptr<TPutLine> m_putLine;
    std::unique_ptr<TRepGenSampleWindow> m_window;
    std::array<TChannelStatistics, MathsChannelCount> m_mathsStats{};
};

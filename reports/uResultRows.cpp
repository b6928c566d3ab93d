// Composing result rows column by column, the running channel statistics and the memory stores they feed.
#include "reports/uResultRows.h"

#include "core/uUnitConversion.h"
#include "reports/uTestEngine.h"
#include "reports/uTestEngineState.h"

#include <QFileInfo>

#include <cmath>

namespace
{
// Both factors lead to ft/s², one from m/s² and one from g. Two are needed because the
// acceleration channels hold g, while the average over a test is worked out in m/s².
constexpr double FeetPerSecondSquaredPerMs2 = 3.280839895;
constexpr double FeetPerSecondSquaredPerG = 32.17404856;
constexpr double TriggerEventUnits = 11570.0;
} // namespace

/// One row being composed.
struct TResultRows::Row {
    // Carried by reference through the column writers, so that what one column settles, such as
    // the line count, is seen by the next.
    RowKind kind = RowKind::None;
    bool isStart = false;
    bool isEnd = false;
    bool isLine = false;
    // When false, the row is composed for its effects on variables, memory stores and column
    // state, and the grid stays as it is.
    bool write = true;
    int index = 0;   ///< grid row
    quint8 w = 0;    ///< window entry of the event
    quint8 wPrev = 0;
    double tw = 0.0; ///< the event's sample time
    // Set once this row has raised the test's line number, so that several stores fed by one row
    // count it once.
    bool counted = false;
};

TResultRows::TResultRows(TTestEngine& engine) : m_engine(engine) {}

// Composes the row described by the model's PutLine in three passes over the columns, then lets
// finishRow book it. Nothing happens without a row kind or without room in the grid. The passes
// must keep their order: measured columns fill the variables and stores, maths columns may use
// those in their formulas, and memory store columns show what both have left in the stores.
void TResultRows::PutRow(bool writeToGrid)
{
    TRepGenModel& model = m_engine.m_model;
    TGridInfo& grid = model.Grid();
    const TPutLine& put = model.PutLine();
    // The last grid row is never filled: with a GridRowCount of 100, index 98 is the last one
    // accepted.
    if (put.Kind == RowKind::None || grid.Length >= grid.GridRowCount() - 1 || grid.Length < 0)
        return;
    Row row;
    row.kind = put.Kind;
    row.isStart = IsStartKind(row.kind);
    row.isEnd = IsEndKind(row.kind);
    row.isLine = IsLineKind(row.kind);
    row.write = writeToGrid;
    row.index = grid.Length;
    row.w = static_cast<quint8>(put.StartWindowIndex);
    row.wPrev = m_engine.previousIndex(row.w);
    row.tw = model.Window().Clock[row.w];
    // Published in the engine's state while the columns are composed; finishRow sets it back to
    // true.
    m_engine.m_state->WriteToGrid = writeToGrid;

    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const int kind = grid.Columns[static_cast<size_t>(c)].Kind;
        if (writeToGrid)
            grid.cell(c, row.index).Role = CellRole::Plain;
        switch (kind) {
        case ColumnKind::Time:
            writeTime(row, c);
            break;
        case ColumnKind::Distance:
            writeDistance(row, c);
            break;
        case ColumnKind::RunNumber:
            writeCell(row, c, QString::number(model.Data().RunNumber), model.Data().RunNumber);
            break;
        case ColumnKind::Speed:
            writeSpeed(row, c);
            break;
        case ColumnKind::Description:
            if (writeToGrid)
                grid.cell(c, row.index).Text = descriptionText(row);
            break;
        case ColumnKind::TriggerEventTime:
            writeTriggerTime(row, c);
            break;
        case ColumnKind::UseBox:
            writeUseBox(row, c);
            break;
        case ColumnKind::TriggerSpeed:
        case ColumnKind::Vmax:
            if (row.isStart || row.isLine || row.isEnd) {
                const TColumnData& column = grid.Columns[static_cast<size_t>(c)];
                const double raw = kind == ColumnKind::Vmax ? model.Data().TopSpeed : model.Data().TriggerSpeed;
                const double value = raw * column.Multiplier + column.Offset;
                writeCell(row, c, FormatFixed(value, 2), value);
            }
            break;
        default:
            // Maths and memory store kinds also arrive here, but the writers have no case for them
            // and leave the cell to the later passes.
            if (ColumnKind::IsTextKind(kind))
                writeText(row, c);
            else if (ColumnKind::IsFileExtraKind(kind) || ColumnKind::IsLiveExtraKind(kind))
                writeExtraChannel(row, c);
            else if (kind == ColumnKind::MFDD || kind == ColumnKind::CorrectedDistance || kind == ColumnKind::AvgLongAcc)
                writeEndRowColumn(row, c);
            else
                writeChannelColumn(row, c);
            break;
        }
    }
    // Runs after the first pass because a formula is evaluated against the state that pass has
    // just updated, such as the time in variable 10 and the distance in variable 11.
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        if (ColumnKind::IsMathsKind(grid.Columns[static_cast<size_t>(c)].Kind))
            writeMaths(row, c);
    // Runs last, since a maths column may have fed a store a moment ago.
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        if (ColumnKind::IsMemoryStoreKind(grid.Columns[static_cast<size_t>(c)].Kind))
            writeMemoryStoreColumn(row, c);
    finishRow(row);
}

// Appends a row that carries text in the description columns alone. The PutLine is overwritten
// before the check for room, so it describes the label even when the grid is full and no row is
// added. Without a description column the row is still added, but blank.
void TResultRows::PutLabelRow(const QString& label)
{
    TRepGenModel& model = m_engine.m_model;
    TGridInfo& grid = model.Grid();
    TPutLine& put = model.PutLine();
    put.Kind = RowKind::TestLabel;
    put.Label = label;
    put.EventTime = put.EventSpeed = put.EventDistance = 0.0;
    if (grid.Length >= grid.GridRowCount() - 1 || grid.Length < 0)
        return;
    Row row;
    row.kind = put.Kind;
    row.index = grid.Length;
    for (int c = 0; c < TGridInfo::ColumnCount; ++c)
        if (grid.Columns[static_cast<size_t>(c)].Kind == ColumnKind::Description) {
            TCell& cell = grid.cell(c, row.index);
            cell.Role = CellRole::Plain;
            cell.Text = label;
        }
    finishRow(row);
}

// Closes a composed row. A row that is not written stops after the state update, so the grid
// length, the sums between lines and the sample count since the last line carry on as if it had
// not been there.
void TResultRows::finishRow(const Row& row)
{
    TRepGenModel& model = m_engine.m_model;
    TTestData& data = model.Data();
    TGridInfo& grid = data.Grid;
    m_engine.m_state->LastComposed = row.kind;
    m_engine.m_state->WriteToGrid = true;
    if (!row.write)
        return;
    TRowData& rowData = grid.Rows[static_cast<size_t>(row.index)];
    rowData.RunNumber = data.RunNumber;
    rowData.FileNumber = data.FileNumber;
    rowData.Kind = row.kind;
    rowData.Role = RowRole::Test;
    // In speed column mode the length stays where it is, so the row index is not moved on here.
    if (!model.Conditions().SpeedColumnMode) {
        ++grid.Length;
        ++grid.RowCount;
    }
    model.notifyRows(row.index, row.index);
    // Sums and averages start afresh after a written row. The extremes between lines are not
    // touched here; selectChannelStatistic resets those as it reads them.
    for (int ch = 1; ch <= SampleChannel::LatAcc; ++ch) {
        model.Window().stats(ch).SumBetweenLines = 0.0;
        model.Window().stats(ch).AvgBetweenLines = 0.0;
    }
    for (int n = 1; n <= TRepGenModel::MathsChannelCount; ++n) {
        model.MathsStats(n).SumBetweenLines = 0.0;
        model.MathsStats(n).AvgBetweenLines = 0.0;
    }
    // Must restart together with the sums above, because an average between lines is the sum
    // divided by this count plus one.
    data.SamplesSinceLine = 0;
    if (grid.Length >= grid.GridRowCount() - 1)
        CheckGridFull();
}

// Answers true on every call while the grid is full, but shows the message and asks for the pause
// once, until GridFullSeen is cleared.
bool TResultRows::CheckGridFull()
{
    TRepGenModel& model = m_engine.m_model;
    TGridInfo& grid = model.Grid();
    if (grid.Length < grid.GridRowCount() - 1)
        return false;
    if (!grid.GridFullSeen) {
        // Set before the hooks run, so that a call made from within the message finds it set and
        // does not show a second one.
        grid.GridFullSeen = true;
        if (m_engine.m_hooks.ShowInformation)
            m_engine.m_hooks.ShowInformation(QStringLiteral("IDS_GRIDFULL"));
        if (m_engine.m_hooks.PostPause)
            m_engine.m_hooks.PostPause();
    }
    return true;
}

QString TResultRows::descriptionText(const Row& row) const
{
    if (row.kind == RowKind::SplitLine) {
        const auto& splits = m_engine.m_settings.Gates.Splits;
        // Splits are numbered from 1. A number out of range or a split without a name falls back
        // to the general text for the row kind.
        const int n = m_engine.m_model.PutLine().SplitIndex;
        if (n >= 1 && n < static_cast<int>(splits.size()) && !splits[static_cast<size_t>(n)].Name.isEmpty())
            return splits[static_cast<size_t>(n)].Name;
    }
    if (row.kind == RowKind::TestLabel)
        return m_engine.m_model.PutLine().Label;
    return RowKindText(row.kind);
}

// Writes text and number together for a row that goes to the grid. An unwritten row changes
// neither, so LastValue stays that of the last row shown.
void TResultRows::writeCell(const Row& row, int column, const QString& text, double value)
{
    TGridInfo& grid = m_engine.m_model.Grid();
    if (!row.write)
        return;
    // A test's first row has no row before it in the test: a change since then is no number at all, and a
    // statistic of the column must not count one.
    const bool noDelta = row.isStart && grid.Columns[static_cast<size_t>(column)].Delta;
    grid.cell(column, row.index).Text = noDelta ? QString() : text;
    grid.Columns[static_cast<size_t>(column)].LastValue = value;
}

// The first flag set wins, in the order tested, so a column with both Max and Min shows the
// maximum. Without a flag the row's own value passes through.
double TResultRows::selectStatistic(int column, const TChannelStatistics& stats, double value, RowKind kind)
{
    const TColumnData& c = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)];
    if (c.Max)
        return stats.Max;
    if (c.Min)
        return stats.Min;
    if (c.AvgFromStart)
        return stats.AvgFromStart;
    // A start row has no earlier line in its test, so its average between lines is 0.
    if (c.AvgBetweenLines)
        return IsStartKind(kind) ? 0.0 : stats.AvgBetweenLines;
    if (c.MaxBetweenLines)
        return stats.MaxBetweenLines;
    if (c.MinBetweenLines)
        return stats.MinBetweenLines;
    return value;
}

// Reads the statistic, then restarts the one just read if it runs between lines, so the next row
// covers only the samples after this one. Rows that are not written restart it too. The result is
// taken before the reset and is not affected by it.
double TResultRows::selectChannelStatistic(int column, int channel, double value, RowKind kind)
{
    TChannelStatistics& stats = m_engine.m_model.Window().stats(channel);
    const TColumnData& c = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)];
    const double selected = selectStatistic(column, stats, value, kind);
    // Statistics over the whole test are read without being reset.
    if (c.Max || c.Min || c.AvgFromStart)
        return selected;
    if (c.AvgBetweenLines)
        stats.SumBetweenLines = 0.0;
    else if (c.MaxBetweenLines)
        stats.MaxBetweenLines = StatisticMaxStart;
    else if (c.MinBetweenLines)
        stats.MinBetweenLines = StatisticMinStart;
    return selected;
}

// Turns a value into the change since the column's previous row. The base moves on each call,
// including those for rows that are not written. Raw values of 3.0 and then 5.5 give 2.5 for the
// second; a start row gives 0 but leaves its raw value as the base.
double TResultRows::applyDelta(int column, double raw, bool isStart)
{
    TColumnData& c = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)];
    if (!c.Delta)
        return raw;
    const double value = isStart ? 0.0 : raw - c.PreviousLineValue;
    c.PreviousLineValue = raw;
    return value;
}

// Differs from applyDelta in when the base moves. With a start at 0, an unwritten row at 40 and a
// written row at 100, the written row gives 100, where applyDelta would give 60.
double TResultRows::applyRowDelta(int column, double value, const Row& row)
{
    TColumnData& c = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)];
    if (!c.Delta)
        return value;
    // Measured from the test's own rows only: its start (shown or not), then each row shown.
    const double previous = c.PreviousLineValue;
    if (row.isStart || row.write)
        c.PreviousLineValue = value;
    return row.isStart ? 0.0 : value - previous;
}

// Tells how far back from the current sample the maths channel crossed its threshold, as a share
// of the sample interval. Callers subtract that share of the interval, so 0 means at the current
// sample and 1 at the previous one. Row kinds without a maths threshold get 0.
double TResultRows::mathsFraction(const Row& row) const
{
    const TTestConditions& tc = m_engine.m_model.Conditions();
    int n = 0;
    double threshold = 0.0;
    switch (row.kind) {
    case RowKind::MathsGreaterLine1: n = 1, threshold = tc.LineMaths1Above; break;
    case RowKind::MathsLessLine1: n = 1, threshold = tc.LineMaths1Below; break;
    case RowKind::MathsGreaterLine2: n = 2, threshold = tc.LineMaths2Above; break;
    case RowKind::MathsLessLine2: n = 2, threshold = tc.LineMaths2Below; break;
    default: return 0.0;
    }
    return TTestEngine::InterpolationFraction(m_engine.MathsValue(n, row.w), m_engine.MathsValue(n, row.wPrev),
                                              threshold);
}

// Gives the time since the test started, moved back from the sample to the moment of the event. If
// the sample lies 5.00 s after the start, the interval is 0.1 s and the fraction 0.25, the event
// is at 4.975 s. Timed ends and lines, acceleration ends and line ends count from StartTimeRaw,
// the other kinds from StartTime.
double TResultRows::rowTime(const Row& row) const
{
    const TTestData& data = m_engine.m_model.Data();
    const TPutLine& put = m_engine.m_model.PutLine();
    const double dt = m_engine.interval(row.w);
    const double endFraction = m_engine.m_state->EndFraction;
    switch (row.kind) {
    case RowKind::TimeLine:
    case RowKind::TimeEnd:
    case RowKind::AccelEnd:
        return row.tw - data.StartTimeRaw;
    case RowKind::LineEnd:
        // EndFraction is subtracted as it stands, without dt, so it has to be in the time unit
        // already, unlike the fractions below.
        return row.tw - data.StartTimeRaw - endFraction;
    case RowKind::SpeedLine:
    case RowKind::SpeedEnd: {
        double f = TTestEngine::InterpolationFraction(m_engine.S(row.w), m_engine.S(row.wPrev), put.EventSpeed);
        // A test that ends at a speed of zero takes the time of the sample itself, without
        // interpolation.
        if (row.kind == RowKind::SpeedEnd && m_engine.m_model.Conditions().EndSpeed == 0.0)
            f = 0.0;
        return row.tw - data.StartTime - f * dt;
    }
    case RowKind::DistanceLine:
    case RowKind::DistanceEnd: {
        const double f = TTestEngine::InterpolationFraction(data.Distance, data.PreviousDistance, put.EventDistance);
        return row.tw - data.StartTime - f * dt;
    }
    case RowKind::MathsGreaterLine1:
    case RowKind::MathsLessLine1:
    case RowKind::MathsGreaterLine2:
    case RowKind::MathsLessLine2:
        return row.tw - data.StartTime - mathsFraction(row) * dt;
    case RowKind::StartLine:
    case RowKind::FinishLine:
    case RowKind::SplitLine:
        return row.tw - data.StartTime - endFraction;
    default:
        return row.tw - data.StartTime;
    }
}

// Writes the time column and records the row's time. RowTime is set before the delta, so it stays
// the time since the start: lines at 2.50 s and 4.00 s in a delta column show 2.50 and 1.50, while
// their RowTime is 2.50 and 4.00.
void TResultRows::writeTime(Row& row, int column)
{
    TRepGenModel& model = m_engine.m_model;
    TColumnData& c = model.Grid().Columns[static_cast<size_t>(column)];
    auto& variables = m_engine.m_state->Variables;
    if (row.isStart) {
        writeCell(row, column, QStringLiteral("0"), 0.0);
        UpdateMemoryStores(column, row.kind, row.counted, 0.0, false);
        if (row.write) {
            model.Grid().Rows[static_cast<size_t>(row.index)].RowTime = 0.0;
            variables[10] = 0.0;
        }
        // The test's first line is timed from its start, not from the test before.
        c.PreviousLineValue = 0.0;
        return;
    }
    double value = rowTime(row);
    if (row.write)
        model.Grid().Rows[static_cast<size_t>(row.index)].RowTime = value;
    value = applyDelta(column, value, false);
    // Variable 10 and the stores get the value after the delta, the same number the cell shows,
    // but unrounded. A row that is not written sets them as well.
    variables[10] = value;
    const QString text = model.Conditions().TimeFormat == 1 ? FormatMinutes(value) : FormatFixed(value, 2);
    writeCell(row, column, text, value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

// Finds the distance at the event, scales it, and only then takes the delta, so a column offset
// cancels out between two rows. RowDistance keeps the scaled value from before the delta.
void TResultRows::writeDistance(Row& row, int column)
{
    TRepGenModel& model = m_engine.m_model;
    const TTestData& data = model.Data();
    const TPutLine& put = model.PutLine();
    TColumnData& c = model.Grid().Columns[static_cast<size_t>(column)];
    const double d = data.Distance;
    const double dp = data.PreviousDistance;
    double raw = d;
    switch (row.kind) {
    case RowKind::SpeedLine:
    case RowKind::SpeedEnd: {
        // An event speed of zero is not interpolated; the distance of the current sample is used.
        const double f = put.EventSpeed == 0.0 ? 0.0
                                               : TTestEngine::InterpolationFraction(m_engine.S(row.w),
                                                                                    m_engine.S(row.wPrev), put.EventSpeed);
        // Steps back along the last interval: with a distance of 50, a previous one of 48 and a
        // fraction of 0.25, the event lies at 49.5.
        raw = d - (d - dp) * f;
        break;
    }
    case RowKind::DistanceLine:
    case RowKind::DistanceEnd:
        // The row marks this very distance, so it is shown exactly and not as the sample beyond
        // it.
        raw = put.EventDistance;
        break;
    case RowKind::MathsGreaterLine1:
    case RowKind::MathsLessLine1:
    case RowKind::MathsGreaterLine2:
    case RowKind::MathsLessLine2:
        raw = d - (d - dp) * mathsFraction(row);
        break;
    default:
        // An EventDistance of zero counts as not given, and the current distance stands in for it.
        raw = put.EventDistance != 0.0 ? put.EventDistance : d;
        break;
    }
    // A start row is at distance zero, which leaves the offset alone. In a delta column that
    // offset becomes the base for the first line.
    double value = row.isStart ? c.Offset : raw * c.Multiplier + c.Offset;
    if (row.write)
        model.Grid().Rows[static_cast<size_t>(row.index)].RowDistance = value;
    value = applyRowDelta(column, value, row);
    m_engine.m_state->Variables[11] = value;
    writeCell(row, column, FormatFixed(value, 2), value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

void TResultRows::writeSpeed(Row& row, int column)
{
    const TTestData& data = m_engine.m_model.Data();
    const TPutLine& put = m_engine.m_model.PutLine();
    double value = 0.0;
    switch (row.kind) {
    case RowKind::SpeedStart:
    case RowKind::SpeedLine:
    case RowKind::SpeedEnd:
        // Speed rows show the speed they were triggered by, not that of the sample that passed it.
        value = put.EventSpeed;
        break;
    case RowKind::DistanceLine:
    case RowKind::DistanceEnd: {
        const double e = row.kind == RowKind::DistanceEnd ? m_engine.m_model.Conditions().EndDistance : put.EventDistance;
        const double d = data.Distance;
        const double dp = data.PreviousDistance;
        const double s = m_engine.S(row.w);
        const double sp = m_engine.S(row.wPrev);
        // Interpolates the speed at the event distance. Speeds of 60 and 64 at distances 98 and
        // 102 give 61 at distance 99. Equal distances would divide by zero, so the current speed
        // is used then.
        value = d == dp ? s : sp + (s - sp) * (e - dp) / (d - dp);
        break;
    }
    default:
        value = put.EventSpeed != 0.0 ? put.EventSpeed : m_engine.S(row.w);
        break;
    }
    writeChannel(row, column, SampleChannel::Speed, value, 2);
}

// Common path for channel values. The order matters: statistic, delta, acceleration unit, then the
// column's multiplier and offset. As the delta comes before the offset, the offset is added to
// each difference, unlike in writeDistance.
void TResultRows::writeChannel(Row& row, int column, int channel, double value, int decimals)
{
    TRepGenModel& model = m_engine.m_model;
    TGridInfo& grid = model.Grid();
    TColumnData& c = grid.Columns[static_cast<size_t>(column)];
    // Taken before the statistic and the delta, so that RowSpeed is the speed at the row, whatever
    // the column displays.
    if (channel == SampleChannel::Speed && row.write)
        grid.Rows[static_cast<size_t>(row.index)].RowSpeed = value;
    value = selectChannelStatistic(column, channel, value, row.kind);
    value = channel == SampleChannel::Speed ? applyRowDelta(column, value, row)
                                            : applyDelta(column, value, row.isStart);
    // The acceleration channels are in g. Unit 1 turns them into m/s² and unit 2 into ft/s², where
    // 0.5 g becomes 16.09; other units leave g.
    if (channel == SampleChannel::LongAcc || channel == SampleChannel::LatAcc) {
        const quint8 unit = model.Conditions().AccelerationUnit;
        if (unit == 1)
            value *= TTestEngine::Gravity;
        else if (unit == 2)
            value *= FeetPerSecondSquaredPerG;
    }
    value = value * c.Multiplier + c.Offset;
    const QString text = FormatFixed(value, decimals);
    writeCell(row, column, text, value);
    // The store gets the number as displayed, rounding included: 63.4567 shown with two decimals
    // is stored as 63.46. Text that does not parse as a number falls back to the unrounded value.
    UpdateMemoryStores(column, row.kind, row.counted, ParseCellNumber(text).value_or(value), false);
}

void TResultRows::writeChannelColumn(Row& row, int column)
{
    using namespace SampleChannel;
    TRepGenModel& model = m_engine.m_model;
    const int kind = model.Grid().Columns[static_cast<size_t>(column)].Kind;
    auto ring = [&](int channel) { return m_engine.channel(channel, row.w); };
    switch (kind) {
    case ColumnKind::Heading:
        writeChannel(row, column, Heading, ring(Heading), 1);
        break;
    case ColumnKind::Height:
        // The ring holds metres, so 3.048 becomes 10 when distances are shown in feet.
        writeChannel(row, column, Height,
                     m_engine.m_settings.Units.Distance == TUnitsOfMeasurement::Feet
                         ? ring(Height) / TTestEngine::MetresPerFoot
                         : ring(Height),
                     1);
        break;
    case ColumnKind::VerticalVelocity:
        writeChannel(row, column, VerticalVelocity, ring(VerticalVelocity), 1);
        break;
    case ColumnKind::UTCTime:
        writeChannel(row, column, Time, ring(Time), 2);
        break;
    case ColumnKind::Sats: {
        const double status = ring(Status);
        // Bits 64 and 128 are flags, not part of the count: a status of 73 gives 9 satellites. A
        // NaN or infinite status has to be caught first, because converting it to an integer is
        // undefined.
        const qint64 sats = std::isfinite(status) ? static_cast<qint64>(status) & ~qint64(64 | 128) : 0;
        writeCell(row, column, QString::number(sats), static_cast<double>(sats));
        UpdateMemoryStores(column, row.kind, row.counted, static_cast<double>(sats), false);
        break;
    }
    case ColumnKind::LatAcc:
        writeChannel(row, column, LatAcc, ring(LatAcc), 2);
        break;
    case ColumnKind::LongAcc:
        writeChannel(row, column, LongAcc, ring(LongAcc), 2);
        break;
    case ColumnKind::CentreLineDeviation:
        // The reset waits for the first row composed with such a column. The sample is zeroed
        // before it is read below, so that row starts from 0, and clearing the flag keeps later
        // rows from resetting again.
        if (model.Data().DeviationResetPending) {
            model.Window().at(CentreLineDeviation, row.w) = 0.0;
            if (m_engine.m_hooks.ResetFileDeviation)
                m_engine.m_hooks.ResetFileDeviation(model.Data().SampleCount);
            model.Data().DeviationResetPending = false;
        }
        writeChannel(row, column, CentreLineDeviation, ring(CentreLineDeviation), 2);
        break;
    case ColumnKind::SlipAngle:
        writeChannel(row, column, SlipAngle, ring(SlipAngle), 2);
        break;
    case ColumnKind::YawRate:
        writeChannel(row, column, YawRate, ring(YawRate), 2);
        break;
    case ColumnKind::RelativeHeight:
        writeChannel(row, column, RelativeHeight, ring(RelativeHeight), 2);
        break;
    case ColumnKind::TimeSinceMidnight:
        writeChannel(row, column, SecondsOfDay, ring(SecondsOfDay), 2);
        break;
    case ColumnKind::RadiusOfTurn:
        writeChannel(row, column, RadiusOfTurn, ring(RadiusOfTurn), 2);
        break;
    case ColumnKind::ElapsedDistance:
        writeChannel(row, column, ElapsedDistance, ring(ElapsedDistance), 2);
        break;
    case ColumnKind::SpeedQuality:
        writeChannel(row, column, VelocityQuality, ring(VelocityQuality), 2);
        break;
    case ColumnKind::Latitude:
        writeChannel(row, column, Latitude, ring(Latitude), 5);
        break;
    case ColumnKind::Longitude:
        writeChannel(row, column, Longitude, ring(Longitude), 5);
        break;
    default:
        break;
    }
}

// These results exist once a test has ended, so other rows leave the cell as it is. The average
// acceleration follows from the speeds at both ends and the distance between them, not from the
// acceleration channel.
void TResultRows::writeEndRowColumn(Row& row, int column)
{
    if (!row.isEnd)
        return;
    TRepGenModel& model = m_engine.m_model;
    const TTestData& data = model.Data();
    const TColumnData& c = model.Grid().Columns[static_cast<size_t>(column)];
    double raw = 0.0;
    if (c.Kind == ColumnKind::MFDD) {
        raw = data.MFDD;
    } else if (c.Kind == ColumnKind::CorrectedDistance) {
        raw = data.CorrectedDistance;
    } else {
        const double vs = m_engine.toKmh(data.StartSpeedValue) / 3.6;
        const double v = m_engine.toKmh(m_engine.S(row.w)) / 3.6;
        const double d = m_engine.toMetres(data.Distance);
        // From v² = vs² + 2ad, in m/s and metres. Braking from 100 km/h to 0 in 40 m gives about
        // -9.65 m/s², or -0.98 g. A distance of zero gives 0 in place of a division by zero.
        raw = d != 0.0 ? (v * v - vs * vs) / (2.0 * d) : 0.0;
        const quint8 unit = model.Conditions().AccelerationUnit;
        // The value is in m/s² here, so g is the unit that needs a division and unit 1 needs
        // nothing, the reverse of writeChannel.
        if (unit == 0)
            raw /= TTestEngine::Gravity;
        else if (unit == 2)
            raw *= FeetPerSecondSquaredPerMs2;
    }
    const double value = raw * c.Multiplier + c.Offset;
    writeCell(row, column, FormatFixed(value, 2), value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

void TResultRows::writeText(Row& row, int column)
{
    TRepGenModel& model = m_engine.m_model;
    TGridInfo& grid = model.Grid();
    const TColumnData& c = grid.Columns[static_cast<size_t>(column)];
    // Start is tested before end and end before line, and the first match decides which AutoText
    // bit is needed. Other row kinds get 0, which matches no column, so their text cells stay
    // untouched.
    const quint8 bit = row.isStart ? AutoTextBit::AtStart
                       : row.isEnd ? AutoTextBit::AtEnd
                       : row.isLine ? AutoTextBit::AtLine
                                    : 0;
    if (!(c.AutoText & bit))
        return;
    const TTestData& data = model.Data();
    QString text;
    double value = 0.0;
    switch (c.Kind) {
    case ColumnKind::FileTime:
        text = data.FileTimeText;
        value = data.FileTimeValue;
        break;
    case ColumnKind::UserText:
        text = c.Label;
        // The row grows with the text: two line breaks make it three lines high.
        if (row.write)
            grid.Rows[static_cast<size_t>(row.index)].HeightLines = 1 + static_cast<int>(text.count(QLatin1Char('\n')));
        // Passing LastValue back in leaves it unchanged, as free text has no number. Memory stores
        // are not fed from such a column.
        writeCell(row, column, text, c.LastValue);
        return;
    case ColumnKind::FileName: {
        const QString path = m_engine.m_hooks.SlotFileName ? m_engine.m_hooks.SlotFileName() : QString();
        // Drops the folder and the last suffix, so "run.01.txt" becomes "run.01". A hook that is
        // not set gives an empty name.
        text = path.isEmpty() ? QString() : QFileInfo(path).completeBaseName();
        break;
    }
    case ColumnKind::SerialNumber:
        text = m_engine.m_settings.Logger.SerialNumber;
        // Written straight into the cell, past writeCell, so the column's LastValue is not
        // replaced.
        if (row.write)
            grid.cell(column, row.index).Text = text;
        UpdateMemoryStores(column, row.kind, row.counted, 0.0, false);
        return;
    case ColumnKind::FileDate:
        text = data.FileDateText;
        break;
    case ColumnKind::TestName:
        text = data.TestName.isEmpty() ? QString() : QFileInfo(data.TestName).completeBaseName();
        break;
    default:
        return;
    }
    writeCell(row, column, text, value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

void TResultRows::writeTriggerTime(Row& row, int column)
{
    if (row.kind != RowKind::TriggerStart)
        return;
    // Unless the logger already reports seconds, the raw count is divided by the units and by the
    // rate: 11570 at a rate of 100 gives 0.0100.
    double value = m_engine.channel(SampleChannel::EventTime, row.w);
    if (!m_engine.m_settings.Logger.EventTimeInSeconds())
        value = value / TriggerEventUnits / m_engine.rate();
    writeCell(row, column, FormatFixed(value, 4), value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

void TResultRows::writeExtraChannel(Row& row, int column)
{
    const TColumnData& c = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)];
    int channel = 0;
    // File channels follow the order of their column kinds, with the first kind giving channel 1.
    // A live column names its channel itself, and a number outside the extra range counts as
    // unresolved.
    if (ColumnKind::IsFileExtraKind(c.Kind))
        channel = c.Kind - ColumnKind::FileExtraFirst + 1;
    else if (c.LiveChannel >= SampleChannel::ExtraFirst && c.LiveChannel <= SampleChannel::ExtraLast)
        channel = c.LiveChannel;
    if (channel == 0)
        return; // an unresolved live channel stays blank rather than showing another channel's data
    writeChannel(row, column, channel, m_engine.channel(channel, row.w), 2);
}

void TResultRows::writeUseBox(Row& row, int column)
{
    if (!row.isEnd || !row.write)
        return;
    TRepGenModel& model = m_engine.m_model;
    const TTestData& data = model.Data();
    TCell& cell = model.Grid().cell(column, row.index);
    // The box starts out ticked. Its span is copied as it stands now, and WriteRunIcons copies it
    // again when the end is known.
    cell.Icon = CellIcon::UseBox;
    cell.Checked = true;
    const TTestSpan& span = data.Span(data.FileNumber, data.RunNumber);
    cell.SpanStart = span.StartTime;
    cell.SpanEnd = span.EndTime;
}

// Puts the save and graph icons on a row and copies the current run's span into them, so it has to
// be called once that span is complete. Row 0 and indices beyond the grid are refused.
void TResultRows::WriteRunIcons(int rowIndex)
{
    TRepGenModel& model = m_engine.m_model;
    TTestData& data = model.Data();
    TGridInfo& grid = data.Grid;
    if (rowIndex < 1 || rowIndex >= TGridInfo::MaxRows)
        return;
    const TTestSpan& span = data.Span(data.FileNumber, data.RunNumber);
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        const int kind = grid.Columns[static_cast<size_t>(c)].Kind;
        if (kind != ColumnKind::SaveRun && kind != ColumnKind::GraphRun)
            continue;
        TCell& cell = grid.cell(c, rowIndex);
        cell.Icon = kind == ColumnKind::SaveRun ? CellIcon::SaveRun : CellIcon::GraphRun;
        cell.SpanStart = span.StartTime;
        cell.SpanEnd = span.EndTime;
        TRowData& row = grid.Rows[static_cast<size_t>(rowIndex)];
        // TestDataFile takes precedence and SlotFileName is the fallback; with neither set, the
        // file name is empty.
        const auto& dataFile = m_engine.m_hooks.TestDataFile ? m_engine.m_hooks.TestDataFile : m_engine.m_hooks.SlotFileName;
        row.FileName = dataFile ? dataFile() : QString();
        row.IconRunNumber = data.RunNumber;
    }
    // The use box carries the span too, and the span's end is only known now.
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        TCell& cell = grid.cell(c, rowIndex);
        if (cell.Icon == CellIcon::UseBox) {
            cell.SpanStart = span.StartTime;
            cell.SpanEnd = span.EndTime;
        }
    }
}

// Shows maths channel n, counted from 1, while the settings arrays count from 0. The value then
// goes through statistic, delta and scaling in the same order as in writeChannel.
void TResultRows::writeMaths(Row& row, int column)
{
    TRepGenModel& model = m_engine.m_model;
    const TTestConditions& tc = model.Conditions();
    const TColumnData& c = model.Grid().Columns[static_cast<size_t>(column)];
    const int n = c.Kind - ColumnKind::Maths1 + 1;
    const TMathsData& maths = m_engine.m_settings.Maths;
    const TMathsChannel& options = maths.Channel[static_cast<size_t>(n - 1)];
    double value = 0.0;
    // Accumulated, smoothed and rate-of-change channels depend on earlier samples, so their value
    // is read for the window entry. A plain formula is evaluated afresh and sees the variables
    // this row has just set.
    if (options.Accumulative || options.Smooth > 1 || maths.ROC[static_cast<size_t>(n - 1)])
        value = m_engine.MathsValue(n, row.w);
    else
        value = m_engine.evaluate(maths.Formula[static_cast<size_t>(n - 1)]);
    // A row triggered by this channel shows the threshold itself: with a limit of 5 passed between
    // samples of 4.8 and 5.3, the cell reads 5.00. A row triggered by the other maths channel
    // keeps the sample's value.
    if (n == 1 && row.kind == RowKind::MathsGreaterLine1)
        value = tc.LineMaths1Above;
    else if (n == 1 && row.kind == RowKind::MathsLessLine1)
        value = tc.LineMaths1Below;
    else if (n == 2 && row.kind == RowKind::MathsGreaterLine2)
        value = tc.LineMaths2Above;
    else if (n == 2 && row.kind == RowKind::MathsLessLine2)
        value = tc.LineMaths2Below;
    // Reading a maths channel's between-line extremes leaves them: a sample with line rows resets them.
    value = selectStatistic(column, model.MathsStats(n), value, row.kind);
    value = applyDelta(column, value, row.isStart);
    value = value * c.Multiplier + c.Offset;
    writeCell(row, column, FormatFixed(value, 2), value);
    UpdateMemoryStores(column, row.kind, row.counted, value, false);
}

void TResultRows::writeMemoryStoreColumn(Row& row, int column)
{
    // Store columns count from 0 at MemoryStoreFirst; a kind without a matching store leaves the
    // cell alone.
    const int n = m_engine.m_model.Grid().Columns[static_cast<size_t>(column)].Kind - ColumnKind::MemoryStoreFirst;
    if (n < 0 || n >= static_cast<int>(m_engine.m_stores.size()))
        return;
    const double value = m_engine.m_stores[static_cast<size_t>(n)].Value;
    writeCell(row, column, FormatFixed(value, 2), value);
}

// Offers a column's value to the stores bound to that column. Flag 1 takes it at a start row, 2 at
// an end row, 4 at a line row and 8 from a statistics row. A statistics row sets the store's value
// but not the variables.
void TResultRows::UpdateMemoryStores(int column, RowKind kind, bool& rowCounted, double value, bool statisticsRow)
{
    TTestData& data = m_engine.m_model.Data();
    for (size_t n = 0; n < m_engine.m_stores.size(); ++n) {
        TMemoryStores& store = m_engine.m_stores[n];
        if (store.Column != column)
            continue;
        bool take = false;
        if (statisticsRow) {
            if (store.Flags & 8)
                store.Value = value;
            continue;
        }
        if (IsStartKind(kind))
            take = store.Flags & 1;
        else if (IsEndKind(kind))
            take = store.Flags & 2;
        else if (IsLineKind(kind)) {
            // The line number goes up when a line row first meets a bound store, not once per
            // column, so the stores of one row compare against the same number.
            if (!rowCounted) {
                ++data.LineNumber;
                rowCounted = true;
            }
            // A store with LineNumber 2 takes the second counted line and then keeps it; 0 takes
            // each line, so the latest one remains.
            take = (store.Flags & 4) && (store.LineNumber == 0 || store.LineNumber == data.LineNumber);
        }
        if (take) {
            store.Value = value;
            // The first ten stores are mirrored in variables 61 to 70.
            if (n < 10)
                m_engine.m_state->Variables[61 + n] = value;
        }
    }
}

// Adds window entry i to the statistics of the sample and maths channels. A repeated call for the
// same sample of the same run returns at once, since counting a sample twice would spoil the sums.
void TResultRows::UpdateChannelStatistics(quint8 i)
{
    TRepGenModel& model = m_engine.m_model;
    TTestData& data = model.Data();
    if (m_statisticsSample == data.SamplesSinceStart && m_statisticsRun == data.RunNumber)
        return;
    m_statisticsSample = data.SamplesSinceStart;
    m_statisticsRun = data.RunNumber;
    const double c = data.SamplesSinceStart == 0 ? 1.0 : data.SamplesSinceStart;
    // The count since the last line does not include the current sample yet, hence the one added.
    // The count since the start is used as it is, with 0 replaced by 1 to avoid dividing by zero.
    const double b = data.SamplesSinceLine + 1.0;
    auto update = [c, b](TChannelStatistics& s, double x) {
        // A single NaN or infinity would stay in the sums for the rest of the test, so such
        // samples are skipped.
        if (!std::isfinite(x))
            return;
        if (x > s.Max)
            s.Max = x;
        if (x > s.MaxBetweenLines)
            s.MaxBetweenLines = x;
        // Written as a negation so that a stored minimum of NaN is replaced too, which a plain
        // "less than" would not do.
        if (!(x >= s.Min))
            s.Min = x;
        if (!(x >= s.MinBetweenLines))
            s.MinBetweenLines = x;
        s.SumFromStart += x;
        s.AvgFromStart = s.SumFromStart / c;
        s.SumBetweenLines += x;
        s.AvgBetweenLines = s.SumBetweenLines / b;
    };
    TRepGenSampleWindow& window = model.Window();
    for (int ch = 1; ch <= SampleChannel::Count; ++ch)
        update(window.stats(ch), window.at(ch, i));
    for (int n = 1; n <= TRepGenModel::MathsChannelCount; ++n)
        update(model.MathsStats(n), m_engine.MathsValue(n, i));
}

// Prepares the statistics for a new test, for sample and maths channels alike. The count since the
// start begins at 1, so the first sample is averaged over one sample.
void TResultRows::ResetChannelStatistics()
{
    TRepGenModel& model = m_engine.m_model;
    for (TSampleRing& ring : model.Window().Channels)
        ring.Stats.reset();
    for (int n = 1; n <= TRepGenModel::MathsChannelCount; ++n)
        model.MathsStats(n).reset();
    model.Data().SamplesSinceStart = 1;
    model.Data().SamplesSinceLine = 0;
    // No sample count equals -1, so the next update is not mistaken for a repeat, even within the
    // same run.
    m_statisticsSample = -1;
}

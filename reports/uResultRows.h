#pragma once
// Result rows: how one event becomes a grid row column by column, the cell formats, the statistics rows and the
// row housekeeping (clear, delete, move). Cell texts always use '.' as decimal separator, whatever the locale, so
// that statistics read them back and exports write them unchanged.
#include "reports/uRepGenModel.h"

#include <QString>

#include <optional>

class TTestEngine;

/// Time as "mm:ss.ss" ("-" in front when negative); rounded to hundredths before it is split, so 59.996 gives
/// "01:00.00".
QString FormatMinutes(double seconds);
/// Reads "[-]m...m:ss.ss" (two or more minute digits); nullopt for anything else.
std::optional<double> ParseMinutes(const QString& text);
/// A number with \a decimals places and '.' as separator.
QString FormatFixed(double value, int decimals);
/// A cell text read back as a number: '.' separator, or minutes when it holds ':'. nullopt when it is neither.
std::optional<double> ParseCellNumber(const QString& text, bool* inMinutes = nullptr);
/// A cell text as the grid shows it: a number (FormatFixed, FormatMinutes) with the decimal separator of the
/// language's locale; any other text as it is.
QString ShownCellText(const QString& text);

/// Empties the result rows below the comment rows when ClearRowsPending is set; TopSpeed := 0 always.
void ClearTestRows(TRepGenModel& model);
/// Empties the last written row (Length - 1) and steps Length and RowCount back once (never into the comment
/// rows).
void DeleteLastRow(TRepGenModel& model);
/// Writes the "Avg=" and "StDv=" rows of every column that shows them, after a test's end row. In speed-column
/// mode the current test's row is row Length itself and the statistics go one row lower.
void WriteStatisticsRows(TRepGenModel& model);
/// At a test start with NoBlankRowBetweenTests: the previous test's statistics rows give way to the new start
/// row, or simply go when the start row is hidden. True when there were statistics rows to move.
bool MoveStatisticsRows(TRepGenModel& model);

/// The row writer of the engine: composes the row at Length from the pending event and the sample window.
class TResultRows {
public:
    explicit TResultRows(TTestEngine& engine);

    /// Composes the pending event's row. \a writeToGrid false computes the columns and feeds the memory stores
    /// without showing anything.
    void PutRow(bool writeToGrid);
    /// A row carrying only \a label in its description columns, so that the results that follow begin with
    /// it; the pending event is cleared first.
    void PutLabelRow(const QString& label);
    /// Icons of the save-run and graph-run columns on the end row.
    void WriteRunIcons(int row);
    /// Memory stores bound to \a column take \a value as the row's kind asks.
    void UpdateMemoryStores(int column, RowKind kind, bool& rowCounted, double value, bool statisticsRow);
    void UpdateChannelStatistics(quint8 i);
    void ResetChannelStatistics();
    /// Whether the grid has no free row left (warns and pauses once).
    bool CheckGridFull();

private:
    struct Row;
    void finishRow(const Row& row);
    QString descriptionText(const Row& row) const;
    double selectStatistic(int column, const TChannelStatistics& stats, double value, RowKind kind);
    double selectChannelStatistic(int column, int channel, double value, RowKind kind);
    double applyDelta(int column, double raw, bool isStart);
    /// Delta of the distance and speed columns: the change since the test's previous row shown (since its start
    /// for the first).
    double applyRowDelta(int column, double value, const Row& row);
    double mathsFraction(const Row& row) const;
    double rowTime(const Row& row) const;
    void writeCell(const Row& row, int column, const QString& text, double value);
    void writeTime(Row& row, int column);
    void writeDistance(Row& row, int column);
    void writeSpeed(Row& row, int column);
    void writeChannel(Row& row, int column, int channel, double value, int decimals);
    void writeChannelColumn(Row& row, int column);
    void writeEndRowColumn(Row& row, int column);
    void writeText(Row& row, int column);
    void writeTriggerTime(Row& row, int column);
    void writeExtraChannel(Row& row, int column);
    void writeUseBox(Row& row, int column);
    void writeMaths(Row& row, int column);
    void writeMemoryStoreColumn(Row& row, int column);

    TTestEngine& m_engine;
    int m_statisticsSample = -1; ///< SamplesSinceStart of the last statistics update
    int m_statisticsRun = -1;
};

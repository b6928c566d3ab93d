#pragma once
// The rules of the test set-up dialogs without the dialogs: numbers typed into the set-up, the speed
// columns' use ticks, and the speed columns "Auto Generate" fills from a start, an end and an increment.
#include "reports/uRepGenModel.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace TestSetup
{
/// A decimal edit's number, as typed in the language's form or with the point; 0 when it does not parse.
[[nodiscard]] double Number(const QString& text);
/// A whole-number edit's number; 0 when it does not parse.
[[nodiscard]] int WholeNumber(const QString& text);
/// The repeat count: 1 when it does not parse or is below 1.
[[nodiscard]] int RepeatCount(const QString& text);
/// The row limit stored for a "Row count" text: 100 when it does not parse, clamped to 100..15000, minus 1.
[[nodiscard]] int RowLimit(const QString& text);

/// The use ticks of the 20 speed columns (column n at n - 1).
using TUseTicks = std::array<bool, TTestConditions::SpeedColumnCount>;
/// Ticking column n (1..20) ticks 1..n as well.
void TickSpeedColumn(TUseTicks& ticks, int n);
/// Unticking column n: refused (false, ticks unchanged) while a later column is ticked.
[[nodiscard]] bool UntickSpeedColumn(TUseTicks& ticks, int n);

/// One speed column "Auto Generate" writes.
struct TGeneratedColumn {
    double Start = 0.0;
    std::optional<double> End; ///< none when the column got no end
    QString Name;
};
/// The columns from \a start to \a end in steps of \a increment, at most 20; nullopt when the increment is
/// not above 0 (refused). Each boundary is start +/- k x increment, the last one the end value itself, so
/// that rounding never leaves the last column without an end.
[[nodiscard]] std::optional<std::vector<TGeneratedColumn>> AutoGenerate(double start, double end, double increment);
} // namespace TestSetup

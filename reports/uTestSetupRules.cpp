/*
 * Turns the texts and tick marks of a test setup into values a test can use. The text readers
 * never report an error: unreadable input becomes a default such as 0, 1 or the smallest row
 * limit. AutoGenerate is the exception and returns nothing for unusable numbers. The functions
 * share no state and can be called in any order.
 */
#include "uTestSetupRules.h"

#include "platform/RegionalSettings.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace TestSetup
{
namespace
{
// Two values count as equal within 1e-12 of the smaller magnitude (and never closer than 1e-12).
bool same(double a, double b)
{
    return std::abs(a - b) <= std::max(1e-12, 1e-12 * std::min(std::abs(a), std::abs(b)));
}

QString wholeText(double value)
{
    return QLocale::c().toString(value, 'f', 0);
}
} // namespace

double Number(const QString& text)
{
    return RegionalSettings::ReadNumber(text).value_or(0.0);
}

int WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int RepeatCount(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 1 ? value : 1;
}

int RowLimit(const QString& text)
{
    bool ok = false;
    int count = text.trimmed().toInt(&ok);
    if (!ok)
        count = 100;
    // Unreadable text and 50 both give 99, and 250 gives 249.
    return std::clamp(count, 100, TGridInfo::MaxRows) - 1;
}

void TickSpeedColumn(TUseTicks& ticks, int n)
{
    for (int k = 1; k <= std::min(n, int(ticks.size())); ++k)
        ticks[size_t(k - 1)] = true;
}

bool UntickSpeedColumn(TUseTicks& ticks, int n)
{
    if (n < 1 || n > int(ticks.size()))
        return false;
    // Ticks are kept as an unbroken run from the first column, so only the last ticked one may be
    // cleared.
    for (int k = n + 1; k <= int(ticks.size()); ++k)
        if (ticks[size_t(k - 1)])
            return false;
    ticks[size_t(n - 1)] = false;
    return true;
}

std::optional<std::vector<TGeneratedColumn>> AutoGenerate(double start, double end, double increment)
{
    if (!(increment > 0.0) || !std::isfinite(start) || !std::isfinite(end) || !std::isfinite(increment))
        return std::nullopt;
    // Half-way counts go to the even neighbour.
    const double exact = std::abs(start - end) / increment + 0.5;
    // The count includes the closing column added after the loop. From 0 to 90 by 20 it is 5: four
    // full columns up to 80, then 80-90. At the cap of 20 that last column stretches to the end.
    const int count = int(std::min(20.0, std::nearbyint(exact)));
    const bool falling = start >= end;
    const double step = falling ? -increment : increment;
    std::vector<TGeneratedColumn> columns;
    double v = start;
    for (int k = 1; k <= count - 1; ++k) {
        TGeneratedColumn column;
        if (falling ? v > end : v < end) {
            column.Start = v;
            const double previous = v;
            // Computed from the start each time, so rounding errors do not add up.
            v = start + k * step;
            if (same(v, end))
                v = end;
            if (falling ? v >= end : v <= end) {
                column.End = v;
                column.Name = wholeText(previous) + QLatin1Char('-') + wholeText(v);
            }
        }
        columns.push_back(column);
    }
    if (count >= 1 && !same(v, end)) {
        TGeneratedColumn last;
        last.Start = count == 1 || !columns.back().End ? (count == 1 ? start : v) : *columns.back().End;
        last.End = end;
        last.Name = wholeText(last.Start) + QLatin1Char('-') + wholeText(end);
        columns.push_back(last);
    }
    return columns;
}
} // namespace TestSetup

/*
 * Turns typed smoothing and axis bounds into numbers, or into nothing when the text does not
 * qualify, and keeps an axis row from being symmetric without autoscale.
 */
#include "uChannelSetupEdit.h"

#include "platform/RegionalSettings.h"

#include <cmath>

std::optional<int> ParseSmoothing(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > MaxSmoothing) return std::nullopt;
    return value;
}

std::optional<double> ParseAxisNumber(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    // Infinities and NaN are turned away here, since an axis range needs finite ends.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

QString AxisNumberText(double value)
{
    return RegionalSettings::ShownNumber(value, 1);
}

void SetSymmetric(TAxisRowEdit& row, bool on)
{
    row.Symmetric = on;
    if (on) row.AutoScale = true;
}

void SetAutoScale(TAxisRowEdit& row, bool on)
{
    row.AutoScale = on;
    if (!on) row.Symmetric = false;
}

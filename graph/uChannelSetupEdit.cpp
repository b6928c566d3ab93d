#include "uChannelSetupEdit.h"

#include <QLocale>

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
    bool ok = false;
    double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString AxisNumberText(double value)
{
    return QLocale::c().toString(value, 'f', 1);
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

/*
 * Moves the ten named values between the settings and one global array, and holds the rules by
 * which typed entries become stores. The two settings functions work on MemoryStores directly,
 * while the rules get their texts and arrays as parameters and touch no global state. Apply ties
 * the rules together: it reads every value with ParseValue, then maps the names with MapName and
 * packs the tick boxes with Flags.
 */
#include "uMemoryStore.h"

#include "uRegistryRoutines.h"

#include <QLocale>

#include <cmath>

std::array<TMemoryStores, MemoryStoreCount> MemoryStores;

namespace
{
QString section(int n)
{
    return QStringLiteral("\\Memory Stores\\%1").arg(n);
}
} // namespace

void ReadMemoryStores()
{
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        TMemoryStores& store = MemoryStores[size_t(n - 1)];
        store.Name = QStringLiteral("M%1").arg(n);
        // The default is put into store.Name first because the call reads into that same variable.
        // Column and flags start afresh below, as WriteMemoryStores saves only value and name.
        RegistryRoutines.StringValue(section(n), QStringLiteral("Name"), store.Name, RegistryRead, true);
        store.Value = RegistryRoutines.FloatValue(section(n), QStringLiteral("Value"), 0.0, RegistryRead, true);
        store.Column = -1;
        store.Flags = 0;
    }
}

void WriteMemoryStores()
{
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        const TMemoryStores& store = MemoryStores[size_t(n - 1)];
        RegistryRoutines.FloatValue(section(n), QStringLiteral("Value"), store.Value, RegistryWrite, true);
        QString name = store.Name;
        RegistryRoutines.StringValue(section(n), QStringLiteral("Name"), name, RegistryWrite, true);
    }
}

namespace MemoryStoreRules
{
QString MapName(const QString& text)
{
    QString name = text;
    name.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    return name;
}

std::optional<double> ParseValue(const QString& text, QChar decimalSeparator)
{
    QString t = text.trimmed();
    // With ',' as separator "1,5" becomes "1.5" here, and a typed "1.5" passes unchanged.
    if (decimalSeparator != QLatin1Char('.'))
        t.replace(decimalSeparator, QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool AcceptsKey(const QString& text, int selectionStart, QChar key, QChar decimalSeparator)
{
    if (key == QChar(8) || (key >= QLatin1Char('0') && key <= QLatin1Char('9')))
        return true;
    if (key == decimalSeparator)
        return !text.contains(decimalSeparator);
    if (key == QLatin1Char('-'))
        return !text.contains(QLatin1Char('-')) && selectionStart == 0;
    return false;
}

quint8 Flags(const TMemoryStoreEntry& entry)
{
    // Start and line together give 1 | 4 = 5, but with ColumnAverage set the others are ignored.
    if (entry.ColumnAverage)
        return 8;
    return quint8((entry.TestStart ? 1 : 0) | (entry.TestEnd ? 2 : 0) | (entry.TestLine ? 4 : 0));
}

int Apply(const std::array<TMemoryStoreEntry, MemoryStoreCount>& entries, QChar decimalSeparator,
          std::array<TMemoryStores, MemoryStoreCount>& stores)
{
    // Every value is parsed before the first store is written, so a bad value in store 7 returns 7
    // with stores 1 to 6 unchanged too.
    std::array<double, MemoryStoreCount> values{};
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        const std::optional<double> value = ParseValue(entries[size_t(n - 1)].Value, decimalSeparator);
        if (!value)
            return n;
        values[size_t(n - 1)] = *value;
    }
    for (int n = 1; n <= MemoryStoreCount; ++n) {
        const TMemoryStoreEntry& entry = entries[size_t(n - 1)];
        TMemoryStores& store = stores[size_t(n - 1)];
        const QString name = MapName(entry.Name);
        store.Name = name.isEmpty() ? QStringLiteral("M%1").arg(n) : name;
        store.Value = values[size_t(n - 1)];
        store.Column = entry.Column;
        store.Flags = Flags(entry);
    }
    return 0;
}
} // namespace MemoryStoreRules

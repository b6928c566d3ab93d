/*
 * Writes a memory store's binding, either to a column or to a fixed value, and finds the store
 * bound to a column. The caller owns the records, which are changed in place.
 */
#include "uMemStoreBinding.h"

namespace MemStoreBinding
{
TColumnView ColumnView(const std::array<TMemoryStores, MemoryStoreCount>& stores, int column)
{
    TColumnView view;
    for (int n = 0; n < MemoryStoreCount; ++n) {
        // The loop runs on after a match, so the last one wins: with stores 2 and 7 bound, 7 is
        // shown.
        if (stores[size_t(n)].Column != column)
            continue;
        view.Store = n;
        view.LineNumber = stores[size_t(n)].LineNumber;
    }
    return view;
}

bool ColumnAverageAllowed(int kind)
{
    return kind != ColumnKind::RunNumber && kind != ColumnKind::Description && kind != ColumnKind::SaveRun &&
           kind != ColumnKind::GraphRun && kind != ColumnKind::UserText;
}

void BindColumn(TMemoryStores& store, const QString& name, int column, const TColumnChoice& choice,
                TColumnData& columnData)
{
    store.Name = MemoryStoreRules::MapName(name);
    store.Column = column;
    store.Flags = 0;
    store.Value = 0.0;
    if (choice.TestStart)
        store.Flags |= 1;
    if (choice.TestEnd)
        store.Flags |= 2;
    if (choice.TestLine) {
        store.Flags |= 4;
        bool ok = false;
        const int line = choice.LineNumberText.trimmed().toInt(&ok);
        // " 12 " gives 12; "-3", "abc" or an empty text gives 0.
        store.LineNumber = choice.AllLines || !ok || line < 0 ? 0 : line;
    }
    if (choice.ColumnAverage) {
        // Assigned, not added: start plus line (1 + 4 = 5) becomes 8.
        store.Flags = 8;
        columnData.ShowColumnAverage = true;
    }
}

bool BindValue(TMemoryStores& store, const QString& name, const QString& valueText, QChar decimalSeparator)
{
    // Parsed before anything is written, so a failure leaves the store unchanged.
    const std::optional<double> value = MemoryStoreRules::ParseValue(valueText, decimalSeparator);
    if (!value)
        return false;
    store.Name = MemoryStoreRules::MapName(name);
    store.Column = -1;
    store.Flags = 0;
    store.Value = *value;
    return true;
}
} // namespace MemStoreBinding

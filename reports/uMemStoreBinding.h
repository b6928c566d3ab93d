#pragma once
// Binding a memory store to a result: to one value of a result cell, or to a results column the engine
// then follows. Plain functions over the stores and the column record; the memory-store dialog calls them.
#include "core/uMemoryStore.h"
#include "reports/uRepGenModel.h"

#include <array>
#include <optional>

namespace MemStoreBinding
{
/// The store (0..9) the column dialog opens on: the highest-numbered store bound to \a column, else 0; and
/// that store's line setting (0 every line).
struct TColumnView {
    int Store = 0;
    int LineNumber = 0;
};
[[nodiscard]] TColumnView ColumnView(const std::array<TMemoryStores, MemoryStoreCount>& stores, int column);
/// Whether a column of \a kind may feed its average (run number, description, save, graph, user text may not).
[[nodiscard]] bool ColumnAverageAllowed(int kind);

/// What the column dialog's boxes say.
struct TColumnChoice {
    bool TestStart = false;
    bool TestEnd = false;
    bool TestLine = false;
    bool AllLines = true;
    QString LineNumberText;
    bool ColumnAverage = false;
};
/// Binds store \a store (0..9) to \a column: flags 1 start + 2 end + 4 line (with its line number, 0 every
/// line or when it does not parse), or 8 alone for the column average, which also turns on the column's
/// "Show column average". The value restarts at 0.
void BindColumn(TMemoryStores& store, const QString& name, int column, const TColumnChoice& choice,
                TColumnData& columnData);
/// Sets store \a store to a fixed value; false (store untouched) when \a valueText is not a number.
[[nodiscard]] bool BindValue(TMemoryStores& store, const QString& name, const QString& valueText, QChar decimalSeparator);
} // namespace MemStoreBinding

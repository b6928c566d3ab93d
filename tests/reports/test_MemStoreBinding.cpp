// Binding memory stores to result values and columns.
#include "reports/uMemStoreBinding.h"

#include <gtest/gtest.h>

TEST(MemStoreBinding, ColumnModeFlagsAndTheAverageAlone)
{
    TMemoryStores store;
    TColumnData column;
    MemStoreBinding::TColumnChoice choice;
    choice.TestStart = true;
    choice.TestLine = true;
    choice.AllLines = false;
    choice.LineNumberText = QStringLiteral("3");
    // Square brackets in the name become round ones. TestStart contributes 1 and TestLine 4 to the
    // flags, so the two together give 5.
    MemStoreBinding::BindColumn(store, QStringLiteral("Peak [g]"), 4, choice, column);
    EXPECT_EQ(store.Name, QStringLiteral("Peak (g)"));
    EXPECT_EQ(store.Column, 4);
    EXPECT_EQ(store.Flags, 1 | 4);
    EXPECT_EQ(store.LineNumber, 3);
    EXPECT_FALSE(column.ShowColumnAverage);

    // A line number that cannot be read becomes 0 and does not keep the earlier 3.
    choice.LineNumberText = QStringLiteral("x");
    MemStoreBinding::BindColumn(store, QStringLiteral("n"), 4, choice, column);
    EXPECT_EQ(store.LineNumber, 0);

    // The average excludes the other sources: TestStart and TestLine are still set in the choice,
    // yet the flags are 8 alone. Binding also turns on the column's own average.
    choice.ColumnAverage = true;
    MemStoreBinding::BindColumn(store, QStringLiteral("n"), 4, choice, column);
    EXPECT_EQ(store.Flags, 8);
    EXPECT_TRUE(column.ShowColumnAverage);
}

TEST(MemStoreBinding, ValueModeAndTheStoreAColumnOpensOn)
{
    std::array<TMemoryStores, MemoryStoreCount> stores{};
    EXPECT_TRUE(MemStoreBinding::BindValue(stores[2], QStringLiteral("v"), QStringLiteral("12.5"), QLatin1Char('.')));
    EXPECT_EQ(stores[2].Value, 12.5);
    // A store bound to a value belongs to no column, which -1 marks.
    EXPECT_EQ(stores[2].Column, -1);
    // Text that is not a number is refused before anything is stored, so the name stays v.
    EXPECT_FALSE(MemStoreBinding::BindValue(stores[2], QStringLiteral("w"), QStringLiteral("abc"), QLatin1Char('.')));
    EXPECT_EQ(stores[2].Name, QStringLiteral("v"));
    // Two stores are bound to column 6; the view opens on store 7 and takes the line number from
    // it.
    stores[1].Column = 6;
    stores[7].Column = 6;
    stores[7].LineNumber = 2;
    const MemStoreBinding::TColumnView view = MemStoreBinding::ColumnView(stores, 6);
    EXPECT_EQ(view.Store, 7);
    EXPECT_EQ(view.LineNumber, 2);
    EXPECT_FALSE(MemStoreBinding::ColumnAverageAllowed(ColumnKind::Description));
    EXPECT_TRUE(MemStoreBinding::ColumnAverageAllowed(ColumnKind::Speed));
}

// Small grids sized to what they show.
#include "platform/GridFit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(GridFit, ColumnsTakeTheirWidestTextWidgetAndHeaderAndTheGridShowsThemAll)
{
    QTableWidget table(3, 3);
    // Starts the columns far too narrow for their texts, so the widths checked below have to come
    // from Fit.
    for (int c = 0; c < 3; ++c)
        table.setColumnWidth(c, 20);
    table.setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Point d'échantillonnage")));
    table.setSpan(1, 1, 1, 2);
    table.setItem(1, 1, new QTableWidgetItem(QStringLiteral("Envoyer sur la liaison série")));
    table.setCellWidget(2, 0, new QPushButton(QStringLiteral("Tout décocher")));
    // Read back instead of assuming 20, since a header can enforce a minimum section size.
    const int narrow = table.columnWidth(1);

    GridFit::Fit(table);

    const QFontMetrics metrics(table.font());
    EXPECT_GT(table.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("Point d'échantillonnage")));
    EXPECT_GT(table.columnWidth(0), metrics.horizontalAdvance(QStringLiteral("Tout décocher")));
    EXPECT_EQ(table.columnWidth(1), narrow); // a spanned text widens the last column of its span
    // The spanned text needs only the two columns together to be wide enough, so column 2 takes
    // the whole growth.
    EXPECT_GT(table.columnWidth(1) + table.columnWidth(2),
              metrics.horizontalAdvance(QStringLiteral("Envoyer sur la liaison série")));
    // Without this minimum a layout could shrink the grid until it has to scroll sideways.
    EXPECT_GE(table.minimumWidth(), table.columnWidth(0) + table.columnWidth(1) + table.columnWidth(2));
}

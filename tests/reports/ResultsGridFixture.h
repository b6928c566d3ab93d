#pragma once
// Results as the engine leaves them, written straight into the results model: columns with kinds and
// labels, test rows with their run numbers and texts, so that the grid's operations can be tested without
// a drive.
#include "reports/uRepGenModel.h"

#include <QString>
#include <QStringList>

struct ResultsGridFixture {
    TRepGenModel model;

    explicit ResultsGridFixture(int commentRows = 0)
    {
        model.Conditions().CommentRows = commentRows;
        model.Grid().SetRowCountSetting(15000);
        model.Grid().Length = commentRows + 1;
        model.Grid().RowCount = commentRows + 1;
        for (int r = 1; r <= commentRows; ++r)
            model.Grid().Rows[size_t(r)].Role = RowRole::Comment;
    }

    void column(int c, int kind, const QString& label)
    {
        TColumnData& data = model.Grid().Columns[size_t(c)];
        data.SetKind(kind);
        data.Label = label;
    }

    /// Appends a row of test run (0: no test) with the given cell texts from column 0 on; returns its index.
    int row(int run, RowKind kind, const QStringList& texts, RowRole role = RowRole::Test)
    {
        TGridInfo& grid = model.Grid();
        const int r = grid.Length;
        for (int c = 0; c < texts.size(); ++c)
            grid.cell(c, r).Text = texts[c];
        TRowData& data = grid.Rows[size_t(r)];
        data.RunNumber = run;
        data.Kind = kind;
        data.Role = role;
        if (run > 0)
            model.Data().Span(0, run).Included = true;
        ++grid.Length;
        ++grid.RowCount;
        return r;
    }

    QString text(int c, int r) const { return model.Grid().cell(c, r).Text; }
};

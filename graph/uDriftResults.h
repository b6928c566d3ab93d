#pragma once
// "Drift Results": one column per sector with its peak drift, average G, average speed and score; the
// header of the sector being driven is light green.
#include "uDriftWindow.h"
#include "uSectorScoring.h"

class QTableWidget;

class TDriftResults : public TDriftWindow
{
    Q_OBJECT
public:
    static constexpr int Columns = 7;
    static constexpr int Rows = 6;
    /// The header colour of a sector being driven.
    static constexpr QRgb RunningColour = 0xC0DCC0;

    /// \a wideScreen raises the minimum size by a fifth.
    TDriftResults(const TDriftPlacement& at, bool wideScreen, QWidget* parent);
    QTableWidget* Grid() const { return m_grid; }

    /// Sector \a sector's (1..6) header green while it runs, button face otherwise.
    void SetSectorRunning(int sector, bool running);
    /// Writes rows 1, 2, 3 and 5 of the sector's column.
    void SetSectorResults(int sector, const TSectorResultTexts& texts);
    /// Every header back to button face and every result cell empty.
    void ClearResults();
    /// Every header back to button face.
    void ClearHeaders();

private:
    void layOutTitles();
    void setText(int column, int row, const QString& text);

    QTableWidget* m_grid = nullptr;
};

#pragma once
// The results model as a Qt table: view row n is grid row n + 1 (grid row 0, the labels, is the view's
// horizontal header). Texts, tick boxes, icons and the row marks come from TRepGenModel; the table keeps
// only what is the view's own (the best-lap row, whether editing is allowed).
#include <QAbstractTableModel>
#include <QColor>

class TRepGenModel;
struct TCell;

class TResultsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TResultsTableModel(TRepGenModel& model, QObject* parent = nullptr);

    static constexpr QColor BestLapColour{0xC0, 0xDC, 0xC0};

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// The font role of a cell: statistics cells are bold (resolved against the view's font, as the
    /// delegate does); nothing for the others.
    static QVariant CellFont(const TCell& cell);

    /// Grid row of a view index and back.
    static int GridRow(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex IndexOf(int gridRow, int column) const { return index(gridRow - 1, column); }

    /// Everything may have changed (row count included).
    void Reload();
    /// Grid rows first..last changed.
    void RowsChanged(int first, int last);
    /// Header labels changed.
    void HeadersChanged();

    /// Comment rows take typed text (no run on).
    void SetEditable(bool editable) { m_editable = editable; }
    /// The row shown as best lap, coloured from column 0 to lastColumn; -1 none.
    void SetBestLapRow(int gridRow, int lastColumn);
    [[nodiscard]] int BestLapRow() const { return m_bestLapRow; }

signals:
    /// A tick box changed: the column statistics follow.
    void TickChanged(int gridRow);

private:
    TRepGenModel& m_model;
    int m_rows = 0;
    bool m_editable = true;
    int m_bestLapRow = -1;
    int m_bestLapLastColumn = -1;
};

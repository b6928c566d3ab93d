#pragma once
// The settings grids: one tab with one grid per sheet of the settings model, Description and Value showing
// (the data type, scale and address columns are kept at zero width), radio buttons for enumerated items.
// Edits go straight into the model; the model's rules decide which rows may be edited.
#include <QObject>

#include <vector>

class QButtonGroup;
class QTabWidget;
class QTableWidget;

namespace Ostrelle
{
class TModuleState;

class TUnitGrids : public QObject
{
    Q_OBJECT
public:
    /// Grid columns.
    enum Column { Description = 0, DataType = 1, Scale = 2, Address = 3, Value = 4, ColumnCount = 5 };
    /// Rows before the first item: the title and the column titles.
    static constexpr int FirstItemRow = 2;

    TUnitGrids(QTabWidget& pages, TModuleState& state, QObject* parent = nullptr);

    /// Builds the tabs again from the state's model (none without a model).
    void Rebuild();
    /// The grid of tab sheet, nullptr when there is none.
    [[nodiscard]] QTableWidget* Grid(int sheet) const;
    /// The radio buttons of an item row, nullptr for a plain row.
    [[nodiscard]] QButtonGroup* Radio(int sheet, int item) const;

private:
    QTableWidget* buildGrid(int sheet);
    void fillRow(QTableWidget& grid, int sheet, int item);
    void refreshEditable(int sheet);
    void onCellChanged(int sheet, int row, int column);
    void onRadioClicked(int sheet, int item, int option);

    QTabWidget& m_pages;
    TModuleState& m_state;
    std::vector<QTableWidget*> m_grids;
    std::vector<std::vector<QButtonGroup*>> m_radios;
};

} // namespace Ostrelle

#pragma once
// The settings grids: one tab with one grid per sheet of the settings model, Description and Value showing
// (the data type, scale and address columns are kept hidden), radio buttons for enumerated items.
// Edits go straight into the model; the model's rules decide which rows may be edited. A unit the program has
// no sheets for is shown in their place by its type and serial number with what the program offers for it.
#include <QObject>

#include <vector>

class QButtonGroup;
class QLabel;
class QString;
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

    /// unitInfo: where a unit without sheets is shown, in the place of pages.
    TUnitGrids(QTabWidget& pages, QLabel& unitInfo, TModuleState& state, QObject* parent = nullptr);

    /// The title over each grid and over a unit without sheets: unit type and serial number.
    [[nodiscard]] static QString TitleHtml(const QString& unitName, const QString& serial);

    /// Builds the tabs again from the state's model (none without a model), or shows the unit without sheets.
    void Rebuild();
    /// The grid of tab sheet, nullptr when there is none.
    [[nodiscard]] QTableWidget* Grid(int sheet) const;
    /// The radio buttons of an item row, nullptr for a plain row.
    [[nodiscard]] QButtonGroup* Radio(int sheet, int item) const;

protected:
    /// Gives each grid's Value column the width its viewport leaves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* buildGrid(int sheet);
    void fillRow(QTableWidget& grid, int sheet, int item);
    void refreshEditable(int sheet);
    void onCellChanged(int sheet, int row, int column);
    void onRadioClicked(int sheet, int item, int option);

    QTabWidget& m_pages;
    QLabel& m_unitInfo;
    TModuleState& m_state;
    std::vector<QTableWidget*> m_grids;
    std::vector<int> m_valueWidths; ///< by sheet: the width the Value column's cells need
    std::vector<std::vector<QButtonGroup*>> m_radios;
};

} // namespace Ostrelle

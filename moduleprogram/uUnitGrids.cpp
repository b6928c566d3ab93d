/*
 * Shows the current model as one table per tab and carries the user's edits back into it. The
 * gridsChanged signal triggers Rebuild, which throws away all pages and has buildGrid and fillRow
 * make new ones. Typed text then goes through onCellChanged to SetText, and radio clicks go
 * through onRadioClicked to SelectOption, whose side effects are copied back into the cells before
 * refreshEditable locks or unlocks rows. The lists of grids, value widths and radio groups are all
 * indexed by sheet number and must grow together.
 */
#include "uUnitGrids.h"

#include "uModuleState.h"

#include "platform/GridFit.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Ostrelle
{
namespace
{
constexpr int DefaultColumnWidth = 200;
constexpr int DefaultRowHeight = 21;
constexpr int InfoMargin = 8; // around the text that stands for the sheets of a unit without any

// Escaping has to come before the blanks are replaced, or the ampersand of "&nbsp;" would itself
// be escaped and show up as text.
QString centredBold(const QString& text)
{
    // Blanks in a row stay blanks.
    return QStringLiteral("<p align=\"center\"><b>") +
           text.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; ")) + QStringLiteral("</b></p>");
}

// An item without storage shows -1 as its 32-bit pattern; other addresses get at least four
// digits, so 500 becomes "$01F4".
QString addressText(qint32 address)
{
    if (address == -1)
        return QStringLiteral("$FFFFFFFF");
    return QStringLiteral("$") + QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// The tabs, label and state are used for as long as this object lives and must outlast it. Nothing
// is built here: the first pages appear with the first gridsChanged.
TUnitGrids::TUnitGrids(QTabWidget& pages, QLabel& unitInfo, TModuleState& state, QObject* parent)
    : QObject(parent), m_pages(pages), m_unitInfo(unitInfo), m_state(state)
{
    m_unitInfo.setWordWrap(true);
    m_unitInfo.setMargin(InfoMargin);
    m_unitInfo.setAlignment(Qt::AlignTop);
    m_unitInfo.hide();
    connect(&m_state, &TModuleState::gridsChanged, this, &TUnitGrids::Rebuild);
}

// Takes plain names, as centredBold does the escaping; names escaped beforehand would be escaped
// twice.
QString TUnitGrids::TitleHtml(const QString& unitName, const QString& serial)
{
    return centredBold(qtTrId("IDS_UNITTYPE") + QStringLiteral(" - ") + unitName + QStringLiteral("   ") +
                       qtTrId("IDS_SERIALNUMBER") + QStringLiteral(" - ") + serial);
}

QTableWidget* TUnitGrids::Grid(int sheet) const
{
    return sheet >= 0 && sheet < int(m_grids.size()) ? m_grids[sheet] : nullptr;
}

// Null for a plain row as well as for numbers out of range, so callers can ask about any row and
// test the result.
QButtonGroup* TUnitGrids::Radio(int sheet, int item) const
{
    if (sheet < 0 || sheet >= int(m_radios.size()) || item < 0 || item >= int(m_radios[sheet].size()))
        return nullptr;
    return m_radios[sheet][item];
}

void TUnitGrids::Rebuild()
{
    m_pages.hide();
    while (m_pages.count() > 0) {
        QWidget* page = m_pages.widget(0);
        // Removing a tab does not delete its page, so the page is deleted separately, taking its
        // cells, radio groups and connections with it.
        m_pages.removeTab(0);
        delete page;
    }
    // These lists still refer to the deleted widgets, and buildGrid appends to them, so they must
    // be empty for list position and sheet number to agree.
    m_grids.clear();
    m_valueWidths.clear();
    m_radios.clear();
    const TUnitModel* model = m_state.Model();
    if (model) {
        int sheets = model->SheetCount();
        if (!m_state.ServiceSheetShown())
            --sheets;
        // Sheets are built in ascending order without gaps because buildGrid appends its results
        // and later looks them up by sheet number.
        for (int sheet = 0; sheet < sheets; ++sheet)
            m_pages.addTab(buildGrid(sheet), model->Definition().Sheets[sheet].Name);
    }
    const std::optional<TUnitIdentity>& unit = m_state.UnitWithoutSheets();
    if (unit)
        m_unitInfo.setText(TitleHtml(unit->UnitName, unit->Serial) + QStringLiteral("<p>") +
                           qtTrId("IDS_UNIT_NOSHEETS").toHtmlEscaped() + QStringLiteral("</p>"));
    m_unitInfo.setVisible(unit.has_value());
    m_pages.setVisible(!unit);
}

QTableWidget* TUnitGrids::buildGrid(int sheet)
{
    const TUnitModel& model = *m_state.Model();
    const int items = int(model.Definition().Sheets[sheet].Items.size());
    auto* grid = new QTableWidget(FirstItemRow + items, ColumnCount);
    grid->setObjectName(QStringLiteral("UnitGrid%1").arg(sheet));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    grid->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSpan(0, 0, 1, ColumnCount);
    auto* title = new QLabel(TitleHtml(model.TitleUnitName(), model.TitleSerial()));
    grid->setCellWidget(0, 0, title);
    // Indexed by column number, so the order must match the columns that fillRow writes to.
    const char* const titles[] = {"IDS_DESCRIPTION", "IDS_DATATYPE", "IDS_SCALE", "IDS_EEPROMADDRESS", "IDS_VALUE"};
    for (int column = 0; column < ColumnCount; ++column) {
        auto* heading = new QTableWidgetItem(qtTrId(titles[column]));
        heading->setTextAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setFlags(Qt::ItemIsEnabled);
        grid->setItem(1, column, heading);
    }
    // Starts every row with a null group; fillRow replaces those of radio rows, so this entry has
    // to exist before the loop.
    m_radios.emplace_back(items, nullptr);
    for (int item = 0; item < items; ++item)
        fillRow(*grid, sheet, item);
    for (int column : {DataType, Scale, Address})
        grid->hideColumn(column);
    // Nothing is cut: each column is as wide as its widest cell, and Value takes whatever width is left.
    grid->setColumnWidth(Value, 0);
    GridFit::WidenColumns(*grid);
    // Kept as the lower limit for eventFilter, which overwrites the column's width and so could
    // not read it back from the grid.
    m_valueWidths.push_back(grid->columnWidth(Value));
    grid->viewport()->installEventFilter(this);
    // Must come before refreshEditable, which finds the grid through this list.
    m_grids.push_back(grid);
    refreshEditable(sheet);
    // Connected last, so filling the cells above is not taken for typing by the user.
    connect(grid, &QTableWidget::cellChanged, this,
            [this, sheet](int row, int column) { onCellChanged(sheet, row, column); });
    return grid;
}

// Stretches Value to the space beside Description, but never below its content width. With
// Description at 250 and content at 180, a view 600 wide gives 350, while one 400 wide gives 180
// and scrolls. The event is passed on, so the table still handles it.
bool TUnitGrids::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        for (size_t sheet = 0; sheet < m_grids.size(); ++sheet)
            if (QTableWidget* grid = m_grids[sheet]; grid->viewport() == watched)
                grid->setColumnWidth(Value,
                                     std::max(m_valueWidths[sheet],
                                              grid->viewport()->width() - grid->columnWidth(Description)));
    return QObject::eventFilter(watched, event);
}

void TUnitGrids::fillRow(QTableWidget& grid, int sheet, int item)
{
    const TUnitModel& model = *m_state.Model();
    const TItemData& data = model.Item(sheet, item);
    const int row = FirstItemRow + item;
    const auto fixed = [&](int column, const QString& text) {
        auto* cell = new QTableWidgetItem(text);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid.setItem(row, column, cell);
    };
    fixed(Address, addressText(data.Address));
    fixed(DataType, data.DataType);
    fixed(Scale, FormatReal(data.Scale));
    fixed(Description, data.Name);
    const QStringList options = KindOptions(data.Kind);
    // Radio buttons need a kind with options. Temperature units with a real address, which
    // DecodeItem reports as an error, also fall back to a text cell, which is then empty.
    if (data.Kind == KindPlain || options.isEmpty() || (data.Address != -1 && data.Kind == KindTemperatureUnits)) {
        grid.setItem(row, Value, new QTableWidgetItem(model.Value(sheet, item).Text));
        return;
    }
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);
    // Owned by the row's widget, so it is deleted together with the buttons when the page goes.
    auto* group = new QButtonGroup(box);
    for (int option = 0; option < options.size(); ++option) {
        auto* button = new QRadioButton(options[option], box);
        // An option outside the list, such as -1, leaves all buttons unchecked.
        button->setChecked(option == model.Value(sheet, item).Option);
        // The id is the option index, which idClicked later hands to SelectOption.
        group->addButton(button, option);
        layout->addWidget(button);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this, sheet, item](int option) { onRadioClicked(sheet, item, option); });
    m_radios[sheet][item] = group;
    grid.setCellWidget(row, Value, box);
    grid.setRowHeight(row, KindRowHeight(data.Kind));
}

void TUnitGrids::refreshEditable(int sheet)
{
    QTableWidget* grid = Grid(sheet);
    const TUnitModel* model = m_state.Model();
    if (!grid || !model)
        return;
    // Changing a cell's flags makes the table report a changed cell, which would otherwise run
    // onCellChanged for each row.
    const QSignalBlocker blocker(grid);
    const int items = int(model->Definition().Sheets[sheet].Items.size());
    for (int item = 0; item < items; ++item) {
        const bool editable = model->CanEdit(sheet, item);
        // Radio rows have no table item in this column, so they skip this part and are handled
        // through their button group below.
        if (QTableWidgetItem* cell = grid->item(FirstItemRow + item, Value)) {
            cell->setFlags(editable ? (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable)
                                    : Qt::ItemIsSelectable);
        }
        if (QButtonGroup* group = Radio(sheet, item))
            for (QAbstractButton* button : group->buttons())
                button->setEnabled(editable);
    }
}

// Stores the text exactly as typed. Whether it is a valid number is found out only when the model
// encodes it.
void TUnitGrids::onCellChanged(int sheet, int row, int column)
{
    TUnitModel* model = m_state.Model();
    QTableWidget* grid = Grid(sheet);
    if (!model || !grid || column != Value || row < FirstItemRow)
        return;
    if (QTableWidgetItem* cell = grid->item(row, column))
        model->SetText(sheet, row - FirstItemRow, cell->text());
}

void TUnitGrids::onRadioClicked(int sheet, int item, int option)
{
    TUnitModel* model = m_state.Model();
    QTableWidget* grid = Grid(sheet);
    if (!model || !grid)
        return;
    const std::vector<int> changed = model->SelectOption(sheet, item, option);
    {
        // Without the blocker each setText would come back through onCellChanged and store the
        // same text again. The clicked radio row is in the list too, but has no table item and is
        // passed over.
        const QSignalBlocker blocker(grid);
        for (const int other : changed)
            if (QTableWidgetItem* cell = grid->item(FirstItemRow + other, Value))
                cell->setText(model->Value(sheet, other).Text);
    }
    // Runs after SelectOption because CanEdit looks at the option just stored; choosing User
    // Defined, for example, unlocks the conversion rows.
    refreshEditable(sheet);
}

} // namespace Ostrelle

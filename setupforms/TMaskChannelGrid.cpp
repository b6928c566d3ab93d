/*
 * Shows the log and serial masks of m_info as tick boxes and turns clicks into mask changes.
 * SetRows lays out the grid and connects its boxes and buttons, then Refresh fills the boxes from
 * the masks. A click never counts by itself: boxToggled and allClicked ask MaskBoxEditable, apply
 * the tick to the model if allowed, and call Refresh to show the outcome. Changes in the Log
 * column are then announced with loadingChanged.
 */
#include "TMaskChannelGrid.h"

#include "loggersetup/uLoggerSettings.h"
#include "modules/TModuleChannelGrid.h"
#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
constexpr int Columns = 6;

QTableWidgetItem* centred(const QString& text, bool bold = false)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    return item;
}

// Gives the column that holds the boxes. The column to its left is used only by the captions and
// buttons, which span both.
int boxColumn(TMaskColumn column)
{
    return column == TMaskColumn::Log ? TMaskChannelGrid::LogBoxes : TMaskChannelGrid::SerialBoxes;
}
} // namespace

TMaskChannelGrid::TMaskChannelGrid(TZAVO_Info& info, TMaskGridRules rules, QWidget* parent)
    : QTableWidget(parent), m_info(info), m_rules(rules)
{
    setColumnCount(Columns);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
}

// Needs three rows besides the channels: with 4 channels there are 7 grid rows, the header at 0,
// channels at 1 to 4, "Check All" at 5 and "UnCheck All" at 6.
void TMaskChannelGrid::SetRows(std::vector<TStandardRow> rows)
{
    // Spans belong to fixed row numbers. Left from a longer or shorter list, those of the old
    // button rows would cover channel boxes.
    clearSpans();
    clearContents();
    m_rows = std::move(rows);
    const int count = static_cast<int>(m_rows.size());
    setRowCount(count + 3);
    setItem(0, NameColumn, centred(Translations::tr("IDS_CHANNEL"), true));
    setItem(0, LogButtons, centred(Translations::tr("IDS_LOG"), true));
    setItem(0, SerialButtons, centred(Translations::tr("IDS_SERIAL"), true));
    for (int row = 0; row < rowCount(); ++row)
        setSpan(row, NameColumn, 1, 2);
    // Only the header and the two button rows join the columns in pairs. Channel rows keep them
    // apart, as their box sits alone in the right-hand one.
    for (const int row : {0, count + 1, count + 2}) {
        setSpan(row, LogButtons, 1, 2);
        setSpan(row, SerialButtons, 1, 2);
    }
    for (int i = 0; i < count; ++i) {
        setItem(i + 1, NameColumn, centred(m_rows[static_cast<std::size_t>(i)].Text));
        // The handler gets the channel index i, not the grid row i + 1, because it looks up
        // m_rows.
        for (const TMaskColumn column : {TMaskColumn::Log, TMaskColumn::Serial})
            connect(putBox(i + 1, boxColumn(column)), &QCheckBox::toggled, this,
                    [this, i, column](bool checked) { boxToggled(i, column, checked); });
    }
    for (const TMaskColumn column : {TMaskColumn::Log, TMaskColumn::Serial}) {
        const int buttons = column == TMaskColumn::Log ? LogButtons : SerialButtons;
        connect(putButton(count + 1, buttons, Translations::tr("IDS_CHECKALL")), &QPushButton::clicked, this,
                [this, column] { allClicked(column, true); });
        connect(putButton(count + 2, buttons, Translations::tr("IDS_UNCHECKALL")), &QPushButton::clicked, this,
                [this, column] { allClicked(column, false); });
    }
    // Spanned cells do not size their columns: the names and headers get room of their own.
    constexpr int Widths[Columns] = {150, 20, 110, 40, 110, 40};
    for (int column = 0; column < Columns; ++column)
        setColumnWidth(column, Widths[column]);
    // Longer texts of other languages widen them.
    GridFit::Fit(*this);
    // Comes last, as it needs a box in every channel row.
    Refresh();
}

QSize TMaskChannelGrid::sizeHint() const
{
    return {GridFit::FullWidth(*this, GridFit::ScrollBarRoom::None), GridFit::FullHeight(*this)};
}

// Placing a box and finding it again both go through TModuleChannelGrid, so BoxAt matches the way
// the box was put into its cell. Change the two together.
QCheckBox* TMaskChannelGrid::putBox(int row, int column)
{
    return TModuleChannelGrid::PutCentredBox(*this, row, column);
}

QPushButton* TMaskChannelGrid::putButton(int row, int column, const QString& text)
{
    auto* button = new QPushButton(text);
    setCellWidget(row, column, button);
    return button;
}

QCheckBox* TMaskChannelGrid::BoxAt(int row, int column) const
{
    return TModuleChannelGrid::CentredBoxAt(*this, row, column);
}

// Gives nullptr for a cell that holds no button.
QPushButton* TMaskChannelGrid::ButtonAt(int row, int column) const
{
    return qobject_cast<QPushButton*>(cellWidget(row, column));
}

// Redraws every row, not just the clicked one, since one tick may change the state of other boxes.
void TMaskChannelGrid::Refresh()
{
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const int bit = m_rows[static_cast<std::size_t>(i)].Bit;
        for (const TMaskColumn column : {TMaskColumn::Log, TMaskColumn::Serial}) {
            QCheckBox* box = BoxAt(i + 1, boxColumn(column));
            const std::uint32_t mask = column == TMaskColumn::Log ? m_info.LogMask : m_info.SerialMask;
            // Unblocked, setChecked would emit toggled and lead through boxToggled back into this
            // method.
            const QSignalBlocker blocker(box);
            // A negative bit means the row has no place in the masks: its box stays unticked, and
            // the test also prevents a shift by a negative count. With mask 5 (binary 101), bits 0
            // and 2 are ticked and bit 1 is not.
            box->setChecked(bit >= 0 && (mask & (1U << bit)) != 0);
            box->setEnabled(MaskBoxEditable(m_info, m_rules, i, bit, column));
        }
    }
}

// The box has already changed when this runs. If the rule refuses the tick, the model stays as it
// was and Refresh puts the box back.
void TMaskChannelGrid::boxToggled(int index, TMaskColumn column, bool checked)
{
    const int bit = m_rows[static_cast<std::size_t>(index)].Bit;
    if (MaskBoxEditable(m_info, m_rules, index, bit, column))
        ApplyMaskTick(m_info, m_rules, bit, column, checked);
    Refresh();
    if (column == TMaskColumn::Log)
        emit loadingChanged();
}

void TMaskChannelGrid::allClicked(TMaskColumn column, bool check)
{
    // Serial ticks follow the Log ticks made before them, so the rows go in order.
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const int bit = m_rows[static_cast<std::size_t>(i)].Bit;
        // Asked row by row just before each change, so the answer takes account of ticks already
        // applied in this pass. Rows that may not be changed are skipped.
        if (MaskBoxEditable(m_info, m_rules, i, bit, column))
            ApplyMaskTick(m_info, m_rules, bit, column, check);
    }
    // One refresh and at most one signal for the whole column, instead of one per row.
    Refresh();
    if (column == TMaskColumn::Log)
        emit loadingChanged();
}

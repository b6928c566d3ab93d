/*
 * Lets the user edit the logger's logging conditions in a grid with one condition per row. The
 * stored options are unpacked into m_rows, a working copy that the cell widgets change as the user
 * clicks and types. The model is written only on closing, when the whole copy has passed its
 * check; a faulty row brings up a message and keeps the dialog open. Channel list and rows must be
 * ready before the grid is built and filled, because the widgets take their contents from them.
 */
#include "uZVLLogOptions.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
// Columns comes last so that it equals the number of real columns, 4; a new column belongs before
// it.
enum Column { UsedColumn = 0, ChannelColumn, ConditionColumn, ValueColumn, Columns };
constexpr int ColumnWidth = 125;
} // namespace

LogConditions::TUnits TZVLLogOptions::DisplayUnits(const TGlobalVariables& globals)
{
    LogConditions::TUnits units;
    units.Velocity = globals.UnitsOfMeasurement.VelocityUnit;
    units.Distance = globals.UnitsOfMeasurement.DistanceUnit;
    units.SpeedName = SpeedUnitName();
    units.DistanceName = DistanceUnitName(units.Distance, globals.Options.Language);
    return units;
}

// The dialog keeps a reference to info and writes to it on closing, so info must outlive the
// dialog. The units are copied and serve both for unpacking the options and for checking them,
// which keeps the typed values in one unit.
TZVLLogOptions::TZVLLogOptions(TZAVO_Info& info, const std::array<QString, 4>& internalADNames,
                               const LogConditions::TUnits& units, QWidget* parent)
    : QDialog(parent), m_info(info), m_units(units)
{
    setObjectName(QStringLiteral("ZVLLogOptions"));
    setWindowTitle(qtTrId("IDS_ZVLLOGOPTIONS_CAPTION"));
    m_channels = LogConditions::ChannelList(info, internalADNames, m_units);
    m_rows = LogConditions::RowsOf(info.LogOptions, m_units);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    m_closeItem = toolbar->addAction(qtTrId("IDS_CLOSE"));
    m_closeItem->setObjectName(QStringLiteral("Close_Item"));
    // Goes to reject() like the Escape key and the window's close button, so every one of them
    // passes through CloseQuery.
    connect(m_closeItem, &QAction::triggered, this, &TZVLLogOptions::reject);
    layout->addWidget(toolbar);
    buildGrid();
    layout->addWidget(m_grid);
    for (int row = 0; row < LogConditions::Rows; ++row)
        fillRow(row, m_rows[static_cast<std::size_t>(row)]);
}

// Each handler captures its row number and changes m_rows directly. The signals used here,
// clicked, activated and textEdited, come only from the user's actions, so filling a row from code
// does not write back into the copy.
void TZVLLogOptions::buildGrid()
{
    m_grid = new QTableWidget(LogConditions::Rows, Columns, this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    const QStringList headers{qtTrId("IDS_LOGOPTIONS_USED"), qtTrId("IDS_LOGOPTIONS_CHANNEL"),
                              qtTrId("IDS_LOGOPTIONS_CONDITION"), qtTrId("IDS_LOGOPTIONS_VALUE")};
    m_grid->setHorizontalHeaderLabels(headers);
    QFont bold = m_grid->horizontalHeader()->font();
    bold.setBold(true);
    m_grid->horizontalHeader()->setFont(bold);
    m_grid->horizontalHeaderItem(UsedColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Wide enough for the heading plus 20 pixels, so a longer translation widens the column.
    m_grid->setColumnWidth(UsedColumn, fontMetrics().horizontalAdvance(headers[0]) + 20);
    for (int c = ChannelColumn; c < Columns; ++c)
        m_grid->setColumnWidth(c, ColumnWidth);
    for (int row = 0; row < LogConditions::Rows; ++row) {
        auto* used = new QCheckBox(m_grid);
        connect(used, &QCheckBox::clicked, this, [this, row](bool checked) { usedClicked(row, checked); });
        m_grid->setCellWidget(row, UsedColumn, used);
        auto* channel = new QComboBox(m_grid);
        channel->addItems(m_channels);
        connect(channel, &QComboBox::activated, this,
                [this, row](int index) { m_rows[static_cast<std::size_t>(row)].Channel = static_cast<std::uint8_t>(index); });
        m_grid->setCellWidget(row, ChannelColumn, channel);
        auto* condition = new QComboBox(m_grid);
        condition->addItems(LogConditions::ComparisonList());
        connect(condition, &QComboBox::activated, this, [this, row](int index) {
            // Conditions are stored from 1 because 0 means none chosen: the first entry, index 0,
            // is stored as 1, and fillRow subtracts the 1 again.
            m_rows[static_cast<std::size_t>(row)].Condition = static_cast<std::uint8_t>(index + 1);
        });
        m_grid->setCellWidget(row, ConditionColumn, condition);
        auto* value = new QLineEdit(m_grid);
        connect(value, &QLineEdit::textEdited, this,
                [this, row](const QString& text) { m_rows[static_cast<std::size_t>(row)].ValueText = text; });
        m_grid->setCellWidget(row, ValueColumn, value);
    }
    m_grid->verticalHeader()->setVisible(true);
    // Adds up the row header, the frame on both sides, 5 spare pixels and all columns, so that the
    // columns fit without scrolling sideways. The three fixed columns alone give 375.
    int width = m_grid->verticalHeader()->sizeHint().width() + 2 * m_grid->frameWidth() + 5;
    for (int c = 0; c < Columns; ++c)
        width += m_grid->columnWidth(c);
    m_grid->setMinimumWidth(width);
}

// Shows a row's values without changing m_rows. The three editors follow the Used mark, so an
// unused row can only be ticked.
void TZVLLogOptions::fillRow(int row, const LogConditions::TRow& values)
{
    const QSignalBlocker b1(UsedBox(row));
    const QSignalBlocker b2(ChannelBox(row));
    const QSignalBlocker b3(ConditionBox(row));
    const QSignalBlocker b4(ValueEdit(row));
    UsedBox(row)->setChecked(values.Used);
    // A stored channel beyond the list shows nothing and is kept as it is until the user picks one.
    ChannelBox(row)->setCurrentIndex(values.Used && values.Channel < m_channels.size() ? values.Channel : -1);
    // Condition 3 selects index 2, while 0 gives -1 and leaves the box empty.
    ConditionBox(row)->setCurrentIndex(values.Condition > 0 ? values.Condition - 1 : -1);
    ValueEdit(row)->setText(values.ValueText);
    ChannelBox(row)->setEnabled(values.Used);
    ConditionBox(row)->setEnabled(values.Used);
    ValueEdit(row)->setEnabled(values.Used);
}

// Ticking only marks the row as used and opens its editors. Unticking throws the row's entries
// away, so ticking it again does not bring them back.
void TZVLLogOptions::usedClicked(int row, bool used)
{
    LogConditions::TRow& values = m_rows[static_cast<std::size_t>(row)];
    if (used) {
        values.Used = true;
        ChannelBox(row)->setEnabled(true);
        ConditionBox(row)->setEnabled(true);
        ValueEdit(row)->setEnabled(true);
        return;
    }
    // Resets the entry in m_rows through the reference first; fillRow then shows the cleared row
    // and disables its editors.
    values = LogConditions::TRow{};
    fillRow(row, values);
}

// The four accessors find a row's widget through the grid, so they need buildGrid to have run and
// give null for a row outside it.
QCheckBox* TZVLLogOptions::UsedBox(int row) const
{
    return qobject_cast<QCheckBox*>(m_grid->cellWidget(row, UsedColumn));
}

QComboBox* TZVLLogOptions::ChannelBox(int row) const
{
    return qobject_cast<QComboBox*>(m_grid->cellWidget(row, ChannelColumn));
}

QComboBox* TZVLLogOptions::ConditionBox(int row) const
{
    return qobject_cast<QComboBox*>(m_grid->cellWidget(row, ConditionColumn));
}

QLineEdit* TZVLLogOptions::ValueEdit(int row) const
{
    return qobject_cast<QLineEdit*>(m_grid->cellWidget(row, ValueColumn));
}

// Returns whether the dialog may close. The options are replaced as a whole and only after every
// row has passed, so the model never holds half of an edit.
bool TZVLLogOptions::CloseQuery()
{
    const LogConditions::TCheck check = LogConditions::Check(m_rows, m_units);
    if (check.ok()) {
        m_info.LogOptions = check.Options;
        return true;
    }
    const QString row = QString::number(check.Row);
    // Only a value that is not a number has a message of its own; any other fault is reported as a
    // missing condition for the row.
    const QString text = check.Fault == LogConditions::TCheck::Problem::NotANumber
                             ? qtTrId("IDS_VALUEFOROPTION") + QLatin1Char(' ') + row + QLatin1Char(' ') +
                                   qtTrId("IDS_ISNOTAVALIDNUMBER")
                             : qtTrId("IDS_CHOOSECONDITIONFOROPTION") + QLatin1Char(' ') + row;
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    return false;
}

// Without the base call the dialog simply stays open with the user's entries intact. The result
// code is the rejected one even after a successful save, so a caller cannot tell from it whether
// options were stored.
void TZVLLogOptions::reject()
{
    if (CloseQuery())
        QDialog::reject();
}

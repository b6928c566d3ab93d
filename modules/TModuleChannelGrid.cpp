/*
 * Lists one module's channels in a table with a name button, a log box and a serial box per
 * channel, and with buttons below for the whole module. The widgets are built once in the
 * constructor. Clicks go to TModuleGridOps, which does the work and returns messages, or leave as
 * signals for others to open a dialog. Refresh then copies the state of the model back into the
 * widgets, so the boxes show what the model holds and not what was clicked.
 */
#include "TModuleChannelGrid.h"

#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSettings.h"
#include "platform/GridFit.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
constexpr int Columns = 6;
constexpr std::uint8_t VehicleCanKinds[] = {11, 35};
constexpr std::uint8_t SlipGpsKinds[] = {36, 41, 58};

template <std::size_t N>
bool among(std::uint8_t kind, const std::uint8_t (&kinds)[N])
{
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}
} // namespace

// The channel count is taken once, here, and fixes the number of rows for the life of the grid.
TModuleChannelGrid::TModuleChannelGrid(TZAVO_Info& info, TModuleGridOps& ops, int slot, bool internalInterface,
                                       QWidget* parent)
    : QTableWidget(parent), m_info(info), m_ops(ops), m_slot(slot), m_channels(info.Module(slot).ChannelCount())
{
    build(internalInterface);
    Refresh();
}

void TModuleChannelGrid::build(bool internalInterface)
{
    setColumnCount(Columns);
    // Row 0 holds the headings, then comes one row per channel, then two rows of buttons. With 8
    // channels that makes 11 rows: channels in 1 to 8, check-all in 9 and uncheck-all in 10.
    setRowCount(m_channels + 3);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setItem(0, NameColumn, new QTableWidgetItem(Translations::tr("IDS_CHANNEL")));
    setItem(0, LogButtons, new QTableWidgetItem(Translations::tr("IDS_LOG")));
    setItem(0, SerialButtons, new QTableWidgetItem(Translations::tr("IDS_SERIAL")));
    for (int row = 1; row <= m_channels; ++row) {
        // A channel that is not offered keeps its row but gets no widgets. Rows therefore still
        // match channel numbers, and Refresh has to cope with missing widgets.
        if (!m_ops.Offered(m_slot, row))
            continue;
        connect(putButton(row, NameColumn, {}), &QPushButton::clicked, this, [this, row] { nameClicked(row); });
        // toggled also fires when code changes a box, so Refresh must block signals before it sets
        // one.
        for (const int column : {int(LogBoxes), int(SerialBoxes)})
            connect(putBox(row, column), &QCheckBox::toggled, this,
                    [this, row, column](bool checked) { boxToggled(row, column, checked); });
    }
    for (const int column : {int(LogButtons), int(SerialButtons)}) {
        connect(putButton(m_channels + 1, column, Translations::tr("IDS_CHECKALL")), &QPushButton::clicked, this,
                [this, column] { allClicked(column, true); });
        connect(putButton(m_channels + 2, column, Translations::tr("IDS_UNCHECKALL")), &QPushButton::clicked, this,
                [this, column] { allClicked(column, false); });
    }
    addModuleButtons(internalInterface);
    resizeColumnsToContents();
    GridFit::Fit(*this);
}

// Puts extra buttons into the name column of the two bottom rows. A vehicle CAN kind on the
// internal interface gets none, since its kind is not among the others either.
void TModuleChannelGrid::addModuleButtons(bool internalInterface)
{
    const std::uint8_t kind = m_info.Module(m_slot).Kind;
    if (among(kind, VehicleCanKinds) && !internalInterface) {
        connect(putButton(m_channels + 1, NameColumn, Translations::tr("IDS_VEHICLEBAUDRATE")), &QPushButton::clicked,
                this, [this] { emit vehicleBaudRateRequested(m_slot); });
    } else if (among(kind, SlipGpsKinds)) {
        connect(putButton(m_channels + 1, NameColumn, Translations::tr("IDS_COLDSTART")), &QPushButton::clicked, this,
                [this] { coldStart(); });
        connect(putButton(m_channels + 2, NameColumn, Translations::tr("IDS_OPCONFIG")), &QPushButton::clicked, this,
                [this] { emit outputConfigureRequested(m_slot, m_channels + 1); });
    }
}

QPushButton* TModuleChannelGrid::putButton(int row, int column, const QString& text)
{
    auto* button = new QPushButton(text);
    // The table takes ownership of the button, so it needs no parent or deletion here.
    setCellWidget(row, column, button);
    return button;
}

QCheckBox* TModuleChannelGrid::PutCentredBox(QTableWidget& grid, int row, int column)
{
    // Centred in its cell, as the grid's own boxes were.
    auto* holder = new QWidget;
    auto* box = new QCheckBox(holder);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(box);
    grid.setCellWidget(row, column, holder);
    return box;
}

// The cell holds the centring widget, not the box, so the box is looked up among its children. An
// empty cell or one with a plain button gives null.
QCheckBox* TModuleChannelGrid::CentredBoxAt(const QTableWidget& grid, int row, int column)
{
    QWidget* holder = grid.cellWidget(row, column);
    return holder ? holder->findChild<QCheckBox*>() : nullptr;
}

QCheckBox* TModuleChannelGrid::putBox(int row, int column)
{
    return PutCentredBox(*this, row, column);
}

// Null when the cell is empty or holds something other than a button.
QPushButton* TModuleChannelGrid::ButtonAt(int row, int column) const
{
    return qobject_cast<QPushButton*>(cellWidget(row, column));
}

QCheckBox* TModuleChannelGrid::BoxAt(int row, int column) const
{
    return CentredBoxAt(*this, row, column);
}

// Brings names, ticks and enabled states in line with the model. Called after the operations that
// can change ticks, it also takes back a tick that the model did not accept.
void TModuleChannelGrid::Refresh()
{
    const TCorvantisModule& module = m_info.Module(m_slot);
    // The module may have a different number of channels now than when the rows were made; the
    // smaller number keeps both the rows and the channel list within bounds.
    const int count = std::min(m_channels, module.ChannelCount());
    for (int row = 1; row <= count; ++row) {
        const TModuleChannel& ch = module.Channels[static_cast<std::size_t>(row - 1)];
        if (QPushButton* name = ButtonAt(row, NameColumn))
            name->setText(ch.NameText());
        QCheckBox* log = BoxAt(row, LogBoxes);
        QCheckBox* serial = BoxAt(row, SerialBoxes);
        if (log == nullptr || serial == nullptr)
            continue;
        // Without the blockers setChecked would run boxToggled, which would start another
        // operation and call Refresh again.
        const QSignalBlocker logBlocker(log);
        const QSignalBlocker serialBlocker(serial);
        log->setChecked(ch.Logged());
        serial->setChecked(ch.SerialTicked);
        log->setEnabled(m_ops.CanEdit(m_slot, row, TModuleGridOps::Column::Log));
        serial->setEnabled(m_ops.CanEdit(m_slot, row, TModuleGridOps::Column::Serial));
    }
    // The names arrive after the grid is built: its columns follow them.
    GridFit::Fit(*this);
}

// Rows count from 1 and the requested channel from 0, so row 3 asks for channel 2. Nothing happens
// until the module has been scanned.
void TModuleChannelGrid::nameClicked(int row)
{
    const TCorvantisModule& module = m_info.Module(m_slot);
    constexpr std::uint8_t NoDialogKind = 43;
    if (module.Scanned && module.Kind != NoDialogKind)
        emit channelSetupRequested(m_slot, row - 1);
}

void TModuleChannelGrid::boxToggled(int row, int column, bool checked)
{
    // A serial tick ends here: no messages are shown and loadingChanged is not sent. The log path
    // below does both.
    if (column == SerialBoxes) {
        m_ops.ToggleSerial(m_slot, row, checked);
        Refresh();
        return;
    }
    // A second click cannot start another operation before this one has returned.
    setEnabled(false);
    const TGridOutcome outcome = m_ops.ToggleLog(m_slot, row, checked);
    setEnabled(true);
    // Before the messages, so that the boxes already show the model's state while the user reads
    // them.
    Refresh();
    tell(outcome);
    emit loadingChanged();
}

// The column of the pressed button tells which set of boxes is meant. Unlike a single serial tick,
// the serial buttons also report their outcome and send loadingChanged.
void TModuleChannelGrid::allClicked(int column, bool check)
{
    const auto which = column == LogButtons ? TModuleGridOps::Column::Log : TModuleGridOps::Column::Serial;
    setEnabled(false);
    const TGridOutcome outcome = check ? m_ops.CheckAll(m_slot, which) : m_ops.UnCheckAll(m_slot, which);
    setEnabled(true);
    Refresh();
    tell(outcome);
    emit loadingChanged();
}

void TModuleChannelGrid::coldStart()
{
    // The exchange waits inside the event loop: the grid stays disabled meanwhile.
    setEnabled(false);
    const TGridOutcome outcome = m_ops.ColdStartModule(m_slot);
    setEnabled(true);
    tell(outcome);
}

// The link status comes first, then the warnings, then the information texts, one message box
// each. The answers are dropped because OK is the one choice.
void TModuleChannelGrid::tell(const TGridOutcome& outcome)
{
    ShowLinkMessages(outcome.Status, this);
    for (const QString& text : outcome.Warnings)
        (void)dialogs().message(this, MessageKind::Warning, QString(), text, QMessageBox::Ok);
    for (const QString& text : outcome.Information)
        (void)dialogs().message(this, MessageKind::Information, QString(), text, QMessageBox::Ok);
}

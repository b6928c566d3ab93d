/*
 * Shows the internal analogue channels as a grid with a name button, a Log box and a Serial box
 * per channel, and buttons below that tick or clear a whole column. BuildInternalADGrid() loads
 * the boxes from the shared TZAVO_Info, and the click handlers write changes back to it. A Serial
 * box can be edited only while its channel is logged, a rule kept in loading, in single clicks and
 * in the column buttons. ReadInternalADInfo() fetches the names through the command layer and adds
 * the calibration button when calibration is offered.
 */
#include "TInternalAD_Frame.h"

#include "link/uCommandLayer.h"
#include "platform/GridFit.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Row 0 is the heading, rows 1 to 4 are for channels, and rows 5 and 6 hold the column buttons. A
// fifth channel would land on CheckAllRow, so these constants must move together with the channel
// count.
constexpr int GridRows = 7;
constexpr int GridColumns = 6;
constexpr int FirstChannelRow = 1;
constexpr int CheckAllRow = 5;
constexpr int UnCheckAllRow = 6;
constexpr int ColumnWidth = 85;
constexpr int RowHeight = 19;

// The item has no parent yet; the grid takes ownership in setItem(). With ItemIsEnabled as its
// sole flag it can be neither selected nor edited.
QTableWidgetItem* boldCentred(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
} // namespace

TInternalAD_Frame::TInternalAD_Frame(TZAVO_Info& info, TCommandLayer& layer, TLoggerCommands& commands, QWidget* parent)
    : QWidget(parent), m_info(info), m_layer(layer), m_commands(commands)
{
    setObjectName(QStringLiteral("InternalAD_Frame"));
    buildGrid();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TInternalAD_Frame::buildGrid()
{
    m_grid = new QTableWidget(GridRows, GridColumns, this);
    m_grid->setObjectName(QStringLiteral("InternalADGrid"));
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    m_grid->verticalHeader()->setDefaultSectionSize(RowHeight + 6);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The name takes two columns here and in the channel rows, so the second one must stay free of
    // widgets of its own.
    m_grid->setSpan(0, NameColumn, 1, 2);
    m_grid->setItem(0, NameColumn, boldCentred(qtTrId("IDS_CHANNEL")));
    m_grid->setItem(0, LogCheckAllColumn, boldCentred(qtTrId("IDS_LOG")));
    m_grid->setItem(0, SerialCheckAllColumn, boldCentred(qtTrId("IDS_SERIAL")));
    for (int c = 0; c < InternalAD::Channels; ++c) {
        const int row = FirstChannelRow + c;
        m_grid->setSpan(row, NameColumn, 1, 2);
        auto* button = new QPushButton(m_grid);
        button->setObjectName(QStringLiteral("InternalADChannel%1").arg(c + 1));
        // The channel index is captured by value, since the loop variable is gone when the click
        // comes. OpenChannelSetup is tested at the click and may therefore be set later.
        connect(button, &QPushButton::clicked, this, [this, c] {
            if (OpenChannelSetup)
                OpenChannelSetup(c);
        });
        m_grid->setCellWidget(row, NameColumn, button);
        auto* log = new QCheckBox(m_grid);
        // clicked comes from the user's action and not from setChecked(), so code that changes a
        // box must call the handler itself, as checkAll() does.
        connect(log, &QCheckBox::clicked, this, [this, c](bool ticked) { logClicked(c, ticked); });
        m_grid->setCellWidget(row, LogColumn, log);
        auto* serial = new QCheckBox(m_grid);
        connect(serial, &QCheckBox::clicked, this, [this, c](bool ticked) { serialClicked(c, ticked); });
        m_grid->setCellWidget(row, SerialColumn, serial);
    }
    for (const Column column : {LogColumn, SerialColumn}) {
        for (const bool check : {true, false}) {
            auto* button = new QPushButton(qtTrId(check ? "IDS_CHECKALL" : "IDS_UNCHECKALL"), m_grid);
            connect(button, &QPushButton::clicked, this, [this, column, check] { checkAll(column, check); });
            // The button sits in the column to the left of the boxes it changes; CheckAllButton()
            // uses the same offset to find it.
            m_grid->setCellWidget(check ? CheckAllRow : UnCheckAllRow, column - 1, button);
        }
    }
    GridFit::Fit(*m_grid);
}

QPushButton* TInternalAD_Frame::ChannelButton(int channel) const
{
    // The grid cells are the only record of these widgets. The channel counts from 0 and is not
    // checked here; a cell without a button gives nullptr, which most callers would dereference.
    return qobject_cast<QPushButton*>(m_grid->cellWidget(FirstChannelRow + channel, NameColumn));
}

QCheckBox* TInternalAD_Frame::LogBox(int channel) const
{
    return qobject_cast<QCheckBox*>(m_grid->cellWidget(FirstChannelRow + channel, LogColumn));
}

QCheckBox* TInternalAD_Frame::SerialBox(int channel) const
{
    return qobject_cast<QCheckBox*>(m_grid->cellWidget(FirstChannelRow + channel, SerialColumn));
}

QPushButton* TInternalAD_Frame::CheckAllButton(Column boxColumn, bool check) const
{
    return qobject_cast<QPushButton*>(m_grid->cellWidget(check ? CheckAllRow : UnCheckAllRow, boxColumn - 1));
}

void TInternalAD_Frame::BuildInternalADGrid()
{
    for (int c = 0; c < InternalAD::Channels; ++c) {
        const QSignalBlocker logBlock(LogBox(c));
        const QSignalBlocker serialBlock(SerialBox(c));
        // The Log box is set first, because the enabled state of the Serial box is read from it
        // below.
        LogBox(c)->setChecked(InternalADLogged(m_info, c));
        // A Serial bit the logger holds without its Log bit is shown as it is.
        SerialBox(c)->setChecked(InternalADSerial(m_info, c));
        SerialBox(c)->setEnabled(LogBox(c)->isChecked());
    }
    // Runs once, after all the rows have been loaded.
    RecountThirdGenerationChannels(m_info);
}

void TInternalAD_Frame::ReadInternalADInfo()
{
    m_layer.Log(QString());
    m_layer.Log(QStringLiteral("Get Internal AD Info"));
    TInternalADCalibration calibration(m_layer, m_commands);
    m_names = calibration.ReadNames();
    for (int c = 0; c < InternalAD::Channels; ++c)
        ChannelButton(c)->setText(m_names[static_cast<std::size_t>(c)]);
    // The button is created at most once: a later read finds it, skips the question and leaves it
    // in place.
    if (m_calibrate == nullptr && calibration.Offered()) {
        m_calibrate = new QPushButton(qtTrId("IDS_CALIBRATE"), m_grid);
        m_calibrate->setObjectName(QStringLiteral("Calibrate_Btn"));
        connect(m_calibrate, &QPushButton::clicked, this, &TInternalAD_Frame::CalibrateInternalAD);
        // The button covers rows 5 and 6 under the two name columns, beside the column buttons.
        m_grid->setSpan(CheckAllRow, NameColumn, 2, 2);
        m_grid->setCellWidget(CheckAllRow, NameColumn, m_calibrate);
    }
    // The logger's own channel names: the columns follow them.
    GridFit::Fit(*m_grid);
}

void TInternalAD_Frame::SetName(int channel, const QString& name)
{
    // A channel outside the range is ignored, which protects both the array index and the button
    // lookup.
    if (channel < 0 || channel >= InternalAD::Channels)
        return;
    m_names[static_cast<std::size_t>(channel)] = name;
    ChannelButton(channel)->setText(name);
}

void TInternalAD_Frame::logClicked(int channel, bool ticked)
{
    // The box is already ticked when the model refuses for lack of capacity, so the tick is taken
    // back. The return leaves the Serial box untouched and LoadingChanged uncalled, since the load
    // has not changed.
    if (SetInternalADLogged(m_info, channel, ticked) == TLogTick::RefusedAtCapacity) {
        const QSignalBlocker block(LogBox(channel));
        LogBox(channel)->setChecked(false);
        dialogs().message(this, MessageKind::Warning, QCoreApplication::applicationName(),
                          qtTrId("IDS_TOOMUCHCAN") + QLatin1Char(' ') + QString::number(m_info.ModuleChannelCapacity) +
                              QLatin1Char(' ') + qtTrId("IDS_TOOMUCHCAN1"),
                          QMessageBox::Ok);
        return;
    }
    // A channel that is no longer logged loses its Serial tick before the box is disabled, so no
    // ticked box is left that the user cannot clear.
    if (!ticked) {
        const QSignalBlocker block(SerialBox(channel));
        SerialBox(channel)->setChecked(false);
    }
    SerialBox(channel)->setEnabled(LogBox(channel)->isChecked());
    if (LoadingChanged)
        LoadingChanged();
}

void TInternalAD_Frame::serialClicked(int channel, bool ticked)
{
    // Unlike a Log click, this does not call LoadingChanged.
    SetInternalADSerial(m_info, channel, ticked);
}

void TInternalAD_Frame::checkAll(Column boxColumn, bool check)
{
    for (int c = 0; c < InternalAD::Channels; ++c) {
        QCheckBox* box = boxColumn == LogColumn ? LogBox(c) : SerialBox(c);
        // A Serial box can change only while its row is logged.
        const bool editable = boxColumn == LogColumn || LogBox(c)->isChecked();
        // Boxes already in the wanted state are passed over, so their handlers do not run again.
        // With channels 1 and 3 logged and no Serial box ticked, Check All for Serial changes just
        // those two.
        if (!editable || box->isChecked() == check)
            continue;
        // The box is set before the handler runs, as with a real click; logClicked() relies on
        // this when it reads the box or takes a refused tick back.
        box->setChecked(check);
        if (boxColumn == LogColumn)
            logClicked(c, check);
        else
            serialClicked(c, check);
    }
}

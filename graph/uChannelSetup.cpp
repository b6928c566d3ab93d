/*
 * Shows the graph's channels and axes as two editable tables and gives the result back to the
 * graph menu in one step. The constructor takes an edit record, m_edit, from the menu and fills
 * both tables from it; from then on the user's changes live in the cells and combo boxes, not in
 * m_edit. The change handlers only keep dependent cells in step, and m_filling stops them from
 * answering the code's own writes. Collect lays the widgets' contents over a copy of m_edit, and
 * Apply passes that copy to the menu, so Cancel leaves without applying anything.
 */
#include "uChannelSetup.h"

#include "uGraph.h"
#include "uQuickSearch.h"

#include "core/uSnapToMonitor.h"
#include "platform/Dialogs.h"
#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// Both pages use this offset, when filling and when collecting, so the two must agree: row 0 gives
// slot -1, which selects Main or MainAxis, and row 1 gives slot 0, the first array entry.
constexpr int SlotRowOffset = 1; // row 0 is the main trace (or the left axis)

// Without the selectable and editable flags the cell can only be ticked, and no text can be typed
// into it.
QTableWidgetItem* checkItem(bool on)
{
    auto* item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}

QTableWidgetItem* textItem(const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A cell without an item counts as unticked, so callers need no null check.
bool checked(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

QString text(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// m_edit is read from the menu once, before any widget exists, because both fill methods build
// their rows from it.
TChannelSetup::TChannelSetup(TGraphMenu& menu, QWidget* parent)
    : QDialog(parent), m_menu(menu), m_edit(menu.ChannelSetupFromGraph())
{
    setWindowTitle(Translations::tr("IDS_CHANNELSETUP"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_channels = new QTableWidget(this);
    m_axes = new QTableWidget(this);
    m_pages->addTab(m_channels, Translations::tr("IDS_CHANNELSETUP"));
    m_pages->addTab(m_axes, Translations::tr("IDS_AXISSETUP"));
    layout->addWidget(m_pages);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Translations::tr("IDS_APPLY"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("Apply_Item"));
    buttons->addButton(Translations::tr("IDS_CANCEL"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Cancel_Item"));
    // The accept button leads to Apply rather than straight to accept(), so the edits reach the
    // menu before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TChannelSetup::Apply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    fillChannels();
    fillAxes();
    // Connected after both tables are filled, so building the rows does not call the handlers.
    connect(m_channels, &QTableWidget::cellChanged, this, &TChannelSetup::channelChanged);
    connect(m_axes, &QTableWidget::cellChanged, this, &TChannelSetup::axisChanged);
    connect(m_channels, &QTableWidget::cellDoubleClicked, this, &TChannelSetup::chooseColour);
    // The clicked row is remembered as the place the letter search works from.
    connect(m_channels, &QTableWidget::cellClicked, this, [this](int row, int) { m_lastClickedRow = row; });
    m_channels->installEventFilter(this);
    // A channel picked in the data grid opens at the top of the page.
    const QString wanted = menu.Model().SelectedChannelName;
    // The loop does not run at all when no channel was picked, since an empty name could otherwise
    // match a row without a name.
    for (int row = 0; !wanted.isEmpty() && row < m_channels->rowCount(); ++row) {
        if (text(m_channels, row, CName) == wanted) {
            m_channels->selectRow(row);
            m_channels->scrollToItem(m_channels->item(row, CName), QAbstractItemView::PositionAtTop);
            // Selecting a row from code emits no cellClicked, so the row is recorded here for the
            // letter search to go on from.
            m_lastClickedRow = row;
            break;
        }
    }
    resize(900, 600);
}

void TChannelSetup::fillChannels()
{
    // Setting items emits cellChanged, and the handlers return at once while this flag is set.
    m_filling = true;
    const TGraphModel& model = m_menu.Model();
    // Only runs that exist get a column, so this list maps a column back to its run. With runs 1
    // and 3 present, column CFirstRun + 1 stands for run 3 and uses Colour[3].
    m_runColumns.clear();
    for (int r = 1; r <= RunCount; ++r)
        if (model.RunExists(r)) m_runColumns.push_back(r);
    QStringList headers{Translations::tr("IDS_VISIBLE"), Translations::tr("IDS_NAME"),
                        Translations::tr("IDS_UNITS"), Translations::tr("IDS_SMOOTH"),
                        Translations::tr("IDS_AXIS")};
    for (int r : m_runColumns)
        headers << Translations::tr("IDS_RUN") + QLatin1Char(' ') + QString::number(r);
    m_channels->setColumnCount(int(headers.size()));
    m_channels->setHorizontalHeaderLabels(headers);
    m_channels->setRowCount(SlotRowOffset + SlotCount);
    // The left axis comes first and the others follow in slot order, the same order as the rows of
    // the axis page; axisChanged relies on this when it renames an entry.
    QStringList axisTitles{m_edit.MainAxis.Title};
    for (int n = 0; n < SlotCount; ++n)
        axisTitles << m_edit.Axes[size_t(n)].Title;
    for (int row = 0; row < m_channels->rowCount(); ++row) {
        const int slot = row - SlotRowOffset;
        const TChannelRowEdit& edit = slot < 0 ? m_edit.Main : m_edit.Slots[size_t(slot)];
        // Slots below FixedSlotCount, and the main trace at slot -1, keep their name and units
        // locked.
        const bool nameEditable = slot >= FixedSlotCount;
        m_channels->setItem(row, CVisible, checkItem(edit.Visible));
        m_channels->setItem(row, CName, textItem(edit.Name, nameEditable));
        m_channels->setItem(row, CUnits, textItem(edit.Units, nameEditable));
        // The text "-----" marks a row whose smoothing cannot be edited.
        m_channels->setItem(row, CSmoothing,
                            textItem(edit.Smoothing, edit.Smoothing != QLatin1String("-----")));
        if (slot >= 0) {
            auto* axis = new QComboBox(m_channels);
            for (int i = 0; i < int(axisTitles.size()); ++i)
                axis->addItem(axisTitles[i], i - 1); // item data: the axis index, -1 the left axis
            // The entry is found by its data, not its position: axis index 2 is the fourth entry,
            // because the left axis with data -1 comes first.
            axis->setCurrentIndex(axis->findData(edit.AxisIndex));
            axis->setEnabled(edit.Visible);
            m_channels->setCellWidget(row, CAxis, axis);
        } else {
            // The main trace has a plain text cell here instead of a combo box, so code that looks
            // for a combo box in this column finds none in row 0.
            m_channels->setItem(row, CAxis, textItem(m_edit.MainAxis.Title, false));
        }
        for (size_t c = 0; c < m_runColumns.size(); ++c) {
            QTableWidgetItem* colour = textItem(QString(), false);
            // A hidden channel's cell stays without a brush, and Collect takes that as "keep the
            // stored colour".
            if (edit.Visible) colour->setBackground(QColor::fromRgba(edit.Colour[size_t(m_runColumns[c])]));
            m_channels->setItem(row, CFirstRun + int(c), colour);
        }
    }
    // Each column as wide as its texts in whatever language, the names and axes at least 160: the dialog opens
    // maximised, so the screen is its width and nothing wider than the texts may take room from the others.
    m_channels->resizeColumnsToContents();
    m_channels->setColumnWidth(CName, std::max(160, m_channels->columnWidth(CName)));
    m_channels->setColumnWidth(CAxis, std::max(160, m_channels->columnWidth(CAxis)));
    GridFit::WidenColumns(*m_channels);
    m_filling = false;
}

void TChannelSetup::fillAxes()
{
    m_filling = true;
    m_axes->setColumnCount(7);
    m_axes->setHorizontalHeaderLabels({Translations::tr("IDS_VISIBLE"), Translations::tr("IDS_AXISTITLE"),
                                       Translations::tr("IDS_MIN"), Translations::tr("IDS_MAX"),
                                       Translations::tr("IDS_AUTOSCALE"), Translations::tr("IDS_SYMETRICAL"),
                                       Translations::tr("IDS_POSITION")});
    m_axes->setRowCount(SlotRowOffset + SlotCount);
    for (int row = 0; row < m_axes->rowCount(); ++row) {
        const int slot = row - SlotRowOffset;
        const TAxisRowEdit& edit = slot < 0 ? m_edit.MainAxis : m_edit.Axes[size_t(slot)];
        m_axes->setItem(row, AVisible, checkItem(edit.Visible));
        // The left axis, row 0, has a fixed title, and its side below is locked too.
        m_axes->setItem(row, ATitle, textItem(edit.Title, slot >= 0));
        // The limits can be typed only while autoscale is off; axisChanged keeps this rule when
        // the ticks change.
        m_axes->setItem(row, AMin, textItem(edit.Minimum, !edit.AutoScale));
        m_axes->setItem(row, AMax, textItem(edit.Maximum, !edit.AutoScale));
        m_axes->setItem(row, AAutoScale, checkItem(edit.AutoScale));
        m_axes->setItem(row, ASymmetric, checkItem(edit.Symmetric));
        auto* side = new QComboBox(m_axes);
        side->addItems({Translations::tr("IDS_LEFT"), Translations::tr("IDS_RIGHT")});
        side->setCurrentIndex(edit.Right ? 1 : 0);
        side->setEnabled(slot >= 0);
        m_axes->setCellWidget(row, APosition, side);
    }
    m_axes->resizeColumnsToContents();
    m_axes->setColumnWidth(ATitle, std::max(160, m_axes->columnWidth(ATitle)));
    GridFit::WidenColumns(*m_axes);
    m_filling = false;
}

void TChannelSetup::channelChanged(int row, int column)
{
    if (m_filling) return;
    QTableWidgetItem* item = m_channels->item(row, column);
    if (column == CVisible && item) {
        const bool on = item->checkState() == Qt::Checked;
        const int slot = row - SlotRowOffset;
        const TChannelRowEdit& edit = slot < 0 ? m_edit.Main : m_edit.Slots[size_t(slot)];
        // Row 0 has no combo box, so the cast gives null and the step is skipped.
        if (auto* axis = qobject_cast<QComboBox*>(m_channels->cellWidget(row, CAxis))) axis->setEnabled(on);
        // Painting the run cells emits cellChanged again, so the handler is muted meanwhile.
        // Unticking clears the brushes; ticking paints the colours held in m_edit.
        m_filling = true;
        for (size_t c = 0; c < m_runColumns.size(); ++c)
            m_channels->item(row, CFirstRun + int(c))
                ->setBackground(on ? QBrush(QColor::fromRgba(edit.Colour[size_t(m_runColumns[c])]))
                                   : QBrush());
        m_filling = false;
    } else if ((column == CName || column == CUnits) && item) {
        // Module channel names and units are kept in capitals without blanks.
        const QString typed = item->text().toUpper().replace(QLatin1Char(' '), QLatin1Char('_'));
        // For example, "Oil temp" becomes "OIL_TEMP". Text that already has this form is left
        // alone, and the guard keeps setText from calling the handler again.
        if (typed != item->text()) {
            m_filling = true;
            item->setText(typed);
            m_filling = false;
        }
    }
}

void TChannelSetup::axisChanged(int row, int column)
{
    if (m_filling) return;
    if (column == ATitle) {
        // Each channel's axis list names the axes as the axis page now titles them; the item keeps its axis.
        const QString title = text(m_axes, row, ATitle);
        // The axis page's row number is also the entry's position in each list: row 3 is entry 3,
        // whose data is 2, the index into Axes. Only the text changes, so every channel's
        // selection stays put.
        for (int r = 0; r < m_channels->rowCount(); ++r)
            if (auto* axis = qobject_cast<QComboBox*>(m_channels->cellWidget(r, CAxis)))
                axis->setItemText(row, title);
        return;
    }
    // A scratch record carrying just the two ticks. SetSymmetric or SetAutoScale, chosen by the
    // column that changed, settles both, and they are then written back to the cells; the typed
    // limits are not touched.
    TAxisRowEdit edit;
    edit.AutoScale = checked(m_axes, row, AAutoScale);
    edit.Symmetric = checked(m_axes, row, ASymmetric);
    if (column == ASymmetric)
        SetSymmetric(edit, edit.Symmetric);
    else if (column == AAutoScale)
        SetAutoScale(edit, edit.AutoScale);
    else
        return;
    // Both the ticks and the flags below are item changes that would call this handler again.
    m_filling = true;
    m_axes->item(row, AAutoScale)->setCheckState(edit.AutoScale ? Qt::Checked : Qt::Unchecked);
    m_axes->item(row, ASymmetric)->setCheckState(edit.Symmetric ? Qt::Checked : Qt::Unchecked);
    // Only the editable bit is switched, so the other flags of the cells survive.
    for (int c : {AMin, AMax}) {
        QTableWidgetItem* bound = m_axes->item(row, c);
        bound->setFlags(edit.AutoScale ? (bound->flags() & ~Qt::ItemIsEditable)
                                       : (bound->flags() | Qt::ItemIsEditable));
    }
    m_filling = false;
}

void TChannelSetup::chooseColour(int row, int column)
{
    // Only run columns hold colours, and a hidden channel shows none to change.
    if (column < CFirstRun || !checked(m_channels, row, CVisible)) return;
    QTableWidgetItem* item = m_channels->item(row, column);
    const QColor chosen = QColorDialog::getColor(item->background().color(), this);
    // A cancelled colour dialog returns an invalid colour, which leaves the cell as it was. A
    // chosen one stays in the cell until Collect reads it.
    if (chosen.isValid()) item->setBackground(chosen);
}

void TChannelSetup::quickSearch(QChar letter)
{
    // The whole table is searched, main trace included, by the names now in the cells, so names
    // edited in this dialog count.
    const int found = QuickSearchRow(letter, 0, m_channels->rowCount() - 1, m_lastClickedRow,
                                     [this](int row) { return text(m_channels, row, CName); });
    // With no match the selection is cleared but m_lastClickedRow is kept, so the next letter
    // works from the same row.
    if (found < 0) {
        m_channels->clearSelection();
        return;
    }
    m_lastClickedRow = found;
    m_channels->selectRow(found);
    m_channels->scrollToItem(m_channels->item(found, CName));
}

bool TChannelSetup::eventFilter(QObject* watched, QEvent* event)
{
    // A letter typed on the channel page (not into a cell being edited) jumps to the next channel with it.
    if (watched == m_channels && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Only a single unaccented Latin letter is taken, and returning true keeps the table from
        // handling it as well. Digits, arrows and other keys go on to the normal handling.
        if (typed.size() == 1 && typed.at(0).unicode() < 128 && typed.at(0).isLetter()) {
            quickSearch(typed.at(0));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TChannelSetupEdit TChannelSetup::Collect() const
{
    // Starting from a copy keeps what the tables do not show, such as the colours of runs that
    // have no column, and leaves m_edit unchanged.
    TChannelSetupEdit edit = m_edit;
    for (int row = 0; row < m_channels->rowCount(); ++row) {
        const int slot = row - SlotRowOffset;
        TChannelRowEdit& out = slot < 0 ? edit.Main : edit.Slots[size_t(slot)];
        out.Visible = checked(m_channels, row, CVisible);
        out.Name = text(m_channels, row, CName);
        out.Units = text(m_channels, row, CUnits);
        out.Smoothing = text(m_channels, row, CSmoothing);
        // The combo box's data is already the axis index, -1 for the left axis. Row 0 has no combo
        // box and keeps its copied value.
        if (const auto* axis = qobject_cast<const QComboBox*>(m_channels->cellWidget(row, CAxis)))
            out.AxisIndex = axis->currentData().toInt();
        for (size_t c = 0; c < m_runColumns.size(); ++c) {
            const QBrush brush = m_channels->item(row, CFirstRun + int(c))->background();
            // A cell without a brush belongs to a hidden channel; reading its colour would
            // overwrite the stored one with the default brush's black.
            if (brush.style() != Qt::NoBrush) out.Colour[size_t(m_runColumns[c])] = brush.color().rgba();
        }
    }
    for (int row = 0; row < m_axes->rowCount(); ++row) {
        const int slot = row - SlotRowOffset;
        TAxisRowEdit& out = slot < 0 ? edit.MainAxis : edit.Axes[size_t(slot)];
        out.Visible = checked(m_axes, row, AVisible);
        out.Title = text(m_axes, row, ATitle);
        out.Minimum = text(m_axes, row, AMin);
        out.Maximum = text(m_axes, row, AMax);
        out.AutoScale = checked(m_axes, row, AAutoScale);
        out.Symmetric = checked(m_axes, row, ASymmetric);
        // Entry 0 is left and entry 1 is right, matching the order in fillAxes.
        if (const auto* side = qobject_cast<const QComboBox*>(m_axes->cellWidget(row, APosition)))
            out.Right = side->currentIndex() != 0;
    }
    return edit;
}

void TChannelSetup::Apply()
{
    // The call returns the titles of the axes whose range was refused. Each gets its own message,
    // and the dialog closes afterwards either way.
    const QStringList refused = m_menu.ApplyChannelSetup(Collect());
    for (const QString& title : refused)
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          Translations::tr("IDS_AXISRANGEERROR") + QLatin1Char(' ') + title +
                              QLatin1Char('\n') + Translations::tr("IDS_MAXMINERROR"),
                          QMessageBox::Ok);
    // The channel picked in the data grid is forgotten once applied, so the next opening does not
    // jump to it; Cancel does not clear it.
    m_menu.Model().SelectedChannelName.clear();
    accept();
}

void TChannelSetup::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Maximised, the set-up leaves the main window's menus and toolbars in view.
    if (event->type() == QEvent::WindowStateChange) (void)MaximiseBelowMainWindow(*this, m_menu.MainWindow());
}

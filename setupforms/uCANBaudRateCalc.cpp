/*
 * Lets the user turn a wanted CAN bit rate into a pair of timing registers. The opener sets
 * UnitType and the register pair after construction; showing the window then writes the rate of
 * that pair into the frequency box. Calculate passes the boxes to the search and fillGrid lists
 * the result. markRow colours the current row, and a double click or Enter sends a row to
 * chooseRow, which parses the registers back from the cell texts and accepts the dialog. ResetGrid
 * comes before each search, since it also sets the clock text for the unit's controller.
 */
#include "setupforms/uCANBaudRateCalc.h"

#include "platform/GridFit.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 5;
constexpr int TimingColumnWidth = 75;
constexpr int SamplePointWidth = 100;
constexpr int WindowWidth = 430;
constexpr int WindowMinHeight = 555;
constexpr double LargeButtonsFactor = 1.2;

const QColor BadInputColour(0xFF, 0x00, 0x00);
const QColor NothingFoundColour(0xFF, 0x77, 0x11);
// Also serves as the mark of the chosen row: eventFilter finds that row by comparing cell
// backgrounds with this colour, so no other row may use it.
const QColor ChosenRowColour(0xA6, 0xCA, 0xF0);

// Sorts a column by the number its text holds ("$3A", "500.000", "87.50%"), not alphabetically.
class NumberItem : public QTableWidgetItem
{
public:
    // The parsed value is kept beside the text for sorting; compared as text, "100.000" would come
    // before "50.000".
    NumberItem(const QString& text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Gives 58 for "$3A" (hexadecimal after the dollar sign), 87.5 for "87.50%" and, where the locale
// writes a decimal comma, 500 for "500,000". Text that is no number gives 0.
double numberOf(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('%'));
    if (t.startsWith(QLatin1Char('$')))
        return double(t.mid(1).toInt(nullptr, 16));
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    return QLocale::c().toDouble(t);
}

} // namespace

TCANBaudRateCalc::TCANBaudRateCalc(QWidget* parent, bool largeButtons) : QDialog(parent)
{
    setObjectName(QStringLiteral("TCANBaudRateCalc"));
    setWindowTitle(Translations::tr("IDS_CANCALC_CAPTION"));
    buildWidgets();
    const int content = minimumSizeHint().width();
    if (largeButtons) {
        // 430 * 1.2 gives 516 pixels; contents that need more room win over either width.
        setFixedWidth(std::max(int(WindowWidth * LargeButtonsFactor), content));
    } else {
        setFixedWidth(std::max(WindowWidth, content));
        setMinimumHeight(WindowMinHeight);
    }
}

void TCANBaudRateCalc::buildWidgets()
{
    auto* toolbar = new QToolBar(this);
    m_calc = toolbar->addAction(Translations::tr("IDS_CANCALC_CALCULATE"));
    m_calc->setObjectName(QStringLiteral("Calc_Button"));
    m_close = toolbar->addAction(Translations::tr("IDS_CLOSE"));
    m_close->setObjectName(QStringLiteral("Close_Button"));
    connect(m_calc, &QAction::triggered, this, &TCANBaudRateCalc::Calculate);
    connect(m_close, &QAction::triggered, this, &QDialog::reject);

    m_freq = new QLineEdit(QStringLiteral("0"), this);
    m_freq->setObjectName(QStringLiteral("freq_edit"));
    m_tolerance = new QLineEdit(QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0"), this);
    m_tolerance->setObjectName(QStringLiteral("Tolerance_edit"));
    m_clock = new QLineEdit(this);
    m_clock->setObjectName(QStringLiteral("Clock_Edit"));
    // The box stays hidden and only holds the clock text that ResetGrid writes and the
    // calculations read.
    m_clock->setReadOnly(true);
    m_clock->hide();
    connect(m_freq, &QLineEdit::returnPressed, this, &TCANBaudRateCalc::Calculate);
    connect(m_tolerance, &QLineEdit::returnPressed, this, &TCANBaudRateCalc::Calculate);

    m_samples = new QGroupBox(Translations::tr("IDS_CANCALC_SAMPLES"), this);
    m_samples->setObjectName(QStringLiteral("Samples_RadioGroup"));
    m_oneSample = new QRadioButton(QStringLiteral("1"), m_samples);
    m_threeSamples = new QRadioButton(QStringLiteral("3"), m_samples);
    m_oneSample->setChecked(true);
    auto* samplesLayout = new QHBoxLayout(m_samples);
    samplesLayout->addWidget(m_oneSample);
    samplesLayout->addWidget(m_threeSamples);
    // The two buttons exclude each other, so this one toggles on either choice. Rows found for the
    // other sample count no longer apply and are cleared.
    connect(m_threeSamples, &QRadioButton::toggled, this, [this] { ResetGrid(); });

    m_grid = new QTableWidget(0, ColumnCount, this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row) { markRow(row); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { chooseRow(row); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A first click sorts ascending, a second click on the same column turns the order round.
        m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
        // Must follow the comparison above, which needs the previously sorted column.
        m_sortColumn = column;
        const Qt::SortOrder order = m_sortOrder;
        m_grid->sortItems(column, order);
    });

    m_selectLabel = new QLabel(Translations::tr("IDS_CANCALC_SELECT"), this);
    m_selectLabel->setObjectName(QStringLiteral("Select_Label"));
    m_selectLabel->hide();

    auto* inputs = new QFormLayout;
    inputs->addRow(Translations::tr("IDS_CANCALC_FREQUENCY"), m_freq);
    inputs->addRow(Translations::tr("IDS_CANCALC_TOLERANCE"), m_tolerance);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar);
    layout->addLayout(inputs);
    layout->addWidget(m_clock);
    layout->addWidget(m_samples);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_selectLabel);
    // UnitType is still 0 here; showEvent resets the grid again once the opener has set the real
    // one.
    ResetGrid();
}

void TCANBaudRateCalc::ResetGrid()
{
    m_grid->clearContents();
    m_grid->setRowCount(0);
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    // No column counts as sorted now, so the first header click after a new search sorts
    // ascending.
    m_sortColumn = -1;
    const QStringList titles{QStringLiteral(" BTR 0 "), QStringLiteral(" BTR 1 "), QStringLiteral(" SJW "),
                             QLatin1Char(' ') + Translations::tr("IDS_CANCALC_BITRATE") + QLatin1Char(' '),
                             QLatin1Char(' ') + Translations::tr("IDS_CANCALC_SAMPLEPOINT") + QLatin1Char(' ')};
    for (int column = 0; column < ColumnCount; ++column) {
        auto* header = new QTableWidgetItem(titles[column]);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        header->setTextAlignment(Qt::AlignCenter);
        m_grid->setHorizontalHeaderItem(column, header);
        m_grid->setColumnWidth(column, column == ColumnCount - 1 ? SamplePointWidth : TimingColumnWidth);
    }
    // Longer headers of other languages widen their columns, and the window with them; the table opens empty.
    GridFit::WidenColumns(*m_grid);
    m_grid->setMinimumWidth(GridFit::FullWidth(*m_grid, GridFit::ScrollBarRoom::None));
    const bool is48 = kind() == CanControllerKind::Can48MHz;
    m_clock->setText(CanClockText(kind()));
    m_samples->setVisible(!is48);
}

QString TCANBaudRateCalc::ShowCurrentBitRate()
{
    ResetGrid();
    // Reads the clock box, which ResetGrid has just filled for the current UnitType.
    const QString text = CanBitRateText(kind(), Register0, Register1, m_clock->text(), QLocale());
    m_freq->setText(text);
    if (kind() == CanControllerKind::Btr16MHz) {
        // The top bit of Register1 means three samples: 0x9C checks "3", 0x1C checks "1".
        if (Register1 & 0x80)
            m_threeSamples->setChecked(true);
        else
            m_oneSample->setChecked(true);
    }
    return text;
}

QString TCANBaudRateCalc::CurrentBitRateText(int unitType, quint8 register0, quint8 register1)
{
    // Being static, this has no clock box to read, so the clock text comes straight from the
    // controller kind.
    const CanControllerKind kind = CanControllerForUnitType(unitType);
    return CanBitRateText(kind, register0, register1, CanClockText(kind), QLocale());
}

void TCANBaudRateCalc::Calculate()
{
    m_selectLabel->hide();
    ResetGrid();
    CanBitTimingQuery query;
    query.ClockMHz = m_clock->text();
    query.RateKbit = m_freq->text();
    query.TolerancePercent = m_tolerance->text();
    // The sample buttons count for the 16 MHz controller only; for other kinds a button left
    // checked is ignored.
    query.ThreeSamples = kind() == CanControllerKind::Btr16MHz && m_threeSamples->isChecked();
    const CanBitTimingResult result = CalculateCanBitTimings(kind(), query, QLocale());
    using Bad = CanBitTimingResult::BadInput;
    if (result.Bad != Bad::None) {
        QLineEdit* box = result.Bad == Bad::Clock ? m_clock : result.Bad == Bad::Rate ? m_freq : m_tolerance;
        setBoxColour(*box, BadInputColour);
        return;
    }
    // The input was valid, so marks from an earlier attempt go before the result is judged.
    for (QLineEdit* box : {m_clock, m_freq, m_tolerance})
        setBoxColour(*box, QColor());
    if (result.Rows.isEmpty()) {
        setBoxColour(*m_freq, NothingFoundColour);
        return;
    }
    fillGrid(result.Rows);
}

void TCANBaudRateCalc::fillGrid(const QList<CanBitTimingRow>& rows)
{
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const CanBitTimingRow& row = rows[r];
        const QStringList texts{row.Register0Text, row.Register1Text, row.SjwText, row.BitRateText,
                                row.SamplePointText};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new NumberItem(texts[column], numberOf(texts[column]));
            // White is not the chosen colour, so Enter picks nothing until markRow has coloured a
            // row.
            item->setBackground(Qt::white);
            m_grid->setItem(r, column, item);
        }
    }
    m_selectLabel->show();
}

void TCANBaudRateCalc::markRow(int row)
{
    // The row is -1 when the grid loses its current cell, for example when it is emptied.
    if (row < 0)
        return;
    const QBrush window = palette().brush(QPalette::Window);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int column = 0; column < ColumnCount; ++column)
            if (QTableWidgetItem* item = m_grid->item(r, column))
                item->setBackground(r == row ? QBrush(ChosenRowColour) : window);
}

void TCANBaudRateCalc::chooseRow(int row)
{
    const QTableWidgetItem* first = m_grid->item(row, 0);
    const QTableWidgetItem* second = m_grid->item(row, 1);
    if (!first || !second)
        return;
    // Both registers are parsed before either is stored, so a failure leaves the old pair whole.
    // The leading "$" is cut off first: "$3A" becomes 0x3A.
    bool ok0 = false;
    bool ok1 = false;
    const int value0 = first->text().mid(1).toInt(&ok0, 16);
    const int value1 = second->text().mid(1).toInt(&ok1, 16);
    if (!ok0 || !ok1)
        return;
    Register0 = quint8(value0);
    Register1 = quint8(value1);
    (void)dialogs().message(this, MessageKind::Information, QString(), Translations::tr("IDS_CANCALC_BAUDSET"),
                            QMessageBox::Ok);
    accept();
}

void TCANBaudRateCalc::setBoxColour(QLineEdit& box, const QColor& colour)
{
    QPalette p = box.palette();
    // An invalid colour stands for no mark and brings back the dialog's own base colour.
    p.setColor(QPalette::Base, colour.isValid() ? colour : palette().color(QPalette::Base));
    box.setPalette(p);
}

void TCANBaudRateCalc::showEvent(QShowEvent* event)
{
    // Runs at each showing, as UnitType and the registers may have changed since; a typed rate is
    // replaced.
    ShowCurrentBitRate();
    QDialog::showEvent(event);
}

bool TCANBaudRateCalc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Searching by colour finds the marked row wherever sorting has moved it, as the
            // background moves with its items.
            for (int r = 0; r < m_grid->rowCount(); ++r) {
                const QTableWidgetItem* item = m_grid->item(r, 0);
                if (item && item->background().color() == ChosenRowColour) {
                    chooseRow(r);
                    break;
                }
            }
            // Enter is consumed even when no row is marked, so it does not travel on to the
            // dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

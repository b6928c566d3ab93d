/*
 * Edits the CAN transmit identifiers and the baud rate directly in the shared TSetupCAN, with no
 * separate save step. The model's identifier texts are read as hexadecimal; m_format decides how
 * the edits show and interpret them. A typed key passes eventFilter first, then textEdited leads
 * to CheckMaxValue, which applies the rule and stores the result. The handlers hang on signals
 * that setText and setChecked do not emit, so LoadSettings can fill the widgets without writing
 * back. The calculator and the rate text come from callbacks that may be empty and are tested
 * before use.
 */
#include "TCANTxIdent_Frame.h"

#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using SetupFrameRules::TIdentFormat;

namespace
{
// The position in both arrays is the baud code stored in the model, so the two must keep the same
// order, with "Other" last at 4.
constexpr const char* BaudKeys[] = {"IDS_1MBIT", "IDS_500KBIT", "IDS_250KBIT", "IDS_125KBIT",
                                    "IDS_OTHER"};
constexpr const char* BaudNames[] = {"_1MBit_Item", "_500KBit_Item", "_250KBit_Item", "_125KBit_Item",
                                     "UserBaudRate_Item"};
const QString Red = QStringLiteral("color: red");
const QString Black = QStringLiteral("color: black");
} // namespace

// The model is held by reference and must outlive the frame. The toolbar and the edits have to
// exist before LoadSettings, which fills them. The callbacks are not set yet at that point, so a
// stored "Other" rate first appears without its number.
TCANTxIdent_Frame::TCANTxIdent_Frame(TSetupCAN& can, TLoggerKind kind, QWidget* parent)
    : QWidget(parent), m_can(can), m_kind(kind)
{
    setObjectName(QStringLiteral("CANTxIdent_Frame1"));
    auto* layout = new QVBoxLayout(this);
    buildToolbar();
    layout->addWidget(m_toolbar);
    auto* grid = new QGridLayout;
    for (int i = 0; i < IdentCount; ++i) {
        auto* box = new QCheckBox(Translations::tr("IDS_CANTXIDENT") + QLatin1Char(' ') + QString::number(i + 1),
                                  this);
        box->setObjectName(QStringLiteral("CANTxIdent%1_CheckBox").arg(i + 1));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("CANTxIdent%1_Edit").arg(i + 1));
        edit->setMaxLength(10);
        edit->installEventFilter(this);
        grid->addWidget(box, i, 0);
        grid->addWidget(edit, i, 1);
        m_boxes[i] = box;
        m_edits[i] = edit;
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { CANTxIdent_CheckBoxClick(i, checked); });
        // CheckMaxValue counts the identifiers from 1, the arrays and the model from 0, hence i +
        // 1.
        connect(edit, &QLineEdit::textEdited, this, [this, i] { CheckMaxValue(i + 1); });
    }
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    LoadSettings();
}

void TCANTxIdent_Frame::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("TxIdent_Toolbar"));
    auto* format = new QMenu(Translations::tr("IDS_FORMAT"), this);
    format->setObjectName(QStringLiteral("Format_Menu"));
    m_hex = format->addAction(Translations::tr("IDS_HEXADECIMAL"));
    m_hex->setObjectName(QStringLiteral("Hexadecimal_Item"));
    m_decimal = format->addAction(Translations::tr("IDS_DECIMAL"));
    m_decimal->setObjectName(QStringLiteral("Decimal_Item"));
    for (QAction* item : {m_hex, m_decimal})
        item->setCheckable(true);
    // Matches the initial value of m_format; the two have to agree because SetFormat returns early
    // when the format is unchanged.
    m_hex->setChecked(true);
    connect(m_hex, &QAction::triggered, this, [this] { SetFormat(TIdentFormat::Hexadecimal); });
    connect(m_decimal, &QAction::triggered, this, [this] { SetFormat(TIdentFormat::Decimal); });
    m_toolbar->addAction(format->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(format->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);

    m_baudMenu = new QMenu(Translations::tr("IDS_BAUDRATE"), this);
    m_baudMenu->setObjectName(QStringLiteral("BaudRate_Item"));
    // An action group is exclusive by default, so ticking one rate unticks the one before.
    auto* group = new QActionGroup(m_baudMenu);
    for (int code = 0; code < 5; ++code) {
        QAction* item = m_baudMenu->addAction(Translations::tr(BaudKeys[code]));
        item->setObjectName(QLatin1String(BaudNames[code]));
        item->setCheckable(true);
        group->addAction(item);
        m_baudItems[code] = item;
        connect(item, &QAction::triggered, this, [this, code] { BaudRate_ItemClick(code); });
    }
    connect(m_baudMenu, &QMenu::aboutToShow, this, &TCANTxIdent_Frame::BaudRate_ItemPopup);
    m_toolbar->addAction(m_baudMenu->menuAction());
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(m_baudMenu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    // Hidden at first; a form that offers the baud rate shows it through BaudRate_Item().
    m_baudMenu->menuAction()->setVisible(false);
}

QAction* TCANTxIdent_Frame::BaudRate_Item() const
{
    return m_baudMenu->menuAction();
}

void TCANTxIdent_Frame::LoadSettings()
{
    const bool enables = SetupFrameRules::TxIdentBoxEnables(m_kind.Model, m_kind.UnitType);
    for (int i = 0; i < IdentCount; ++i) {
        const QSignalBlocker edit(m_edits[i]), box(m_boxes[i]);
        // The stored text is taken as hexadecimal. In decimal format it is converted for display,
        // and a text that does not convert is shown as stored.
        const QString stored = m_can.TxIdentText(i);
        if (m_format == TIdentFormat::Hexadecimal)
            m_edits[i]->setText(stored);
        else
            m_edits[i]->setText(
                SetupFrameRules::ConvertTxIdent(stored, TIdentFormat::Hexadecimal, TIdentFormat::Decimal)
                    .value_or(stored));
        // On units whose boxes enable, bit i of BusMode belongs to identifier i + 1: a BusMode of
        // 5 (bits 0 and 2) ticks boxes 1 and 3. On the others the box shows the extended flag.
        m_boxes[i]->setChecked(enables ? (m_can.BusMode & (1u << i)) != 0 : m_can.GetExtendedId(i) != 0);
    }
    const int code = BaudRateItemIndex(m_can.BaudRate);
    m_baudItems[code]->setChecked(true);
    if (code == CANBusSettings::OtherBaudRate)
        showOtherRate();
}

void TCANTxIdent_Frame::CheckMaxValue(int n)
{
    if (n < 1 || n > IdentCount)
        return;
    const int i = n - 1;
    QLineEdit* edit = m_edits[i];
    const std::optional<SetupFrameRules::TTxIdentEdit> result =
        SetupFrameRules::TxIdentEdited(edit->text(), m_format, m_can.GetExtendedId(i) == 1);
    // No result means there is nothing to store: the edit and the model both keep what they have.
    if (!result)
        return;
    // Rewritten only when the rule changed the text, because setText moves the cursor to the end
    // and would disturb typing in the middle.
    if (result->Shown != edit->text()) {
        const QSignalBlocker blocker(edit);
        edit->setText(result->Shown);
    }
    m_can.SetTxIdent(i, result->Stored);
}

void TCANTxIdent_Frame::SetFormat(TIdentFormat format)
{
    QAction* chosen = format == TIdentFormat::Hexadecimal ? m_hex : m_decimal;
    QAction* other = format == TIdentFormat::Hexadecimal ? m_decimal : m_hex;
    // Clicking a checkable action toggles it before triggered arrives, so a click on the format
    // already chosen has just unticked it; the tick is put back and nothing is converted.
    if (m_format == format) {
        chosen->setChecked(true);
        return;
    }
    other->setChecked(false);
    chosen->setChecked(true);
    const TIdentFormat from = m_format;
    m_format = format;
    for (QLineEdit* edit : m_edits) {
        // Converts what the edit shows, not the stored text. A text that does not convert stays as
        // it is and turns red; the model is not written here.
        const std::optional<QString> converted = SetupFrameRules::ConvertTxIdent(edit->text(), from, format);
        const QSignalBlocker blocker(edit);
        if (converted)
            edit->setText(*converted);
        edit->setStyleSheet(converted ? Black : Red);
    }
    // Sent after the last edit is converted, so a receiver already sees the new format and the new
    // texts.
    emit formatChanged();
}

void TCANTxIdent_Frame::CANTxIdent_CheckBoxClick(int index, bool checked)
{
    if (index < 0 || index >= IdentCount)
        return;
    if (SetupFrameRules::TxIdentBoxEnables(m_kind.Model, m_kind.UnitType)) {
        m_can.SetBusMode(SetupFrameRules::WithEnableBit(m_can.BusMode, index, checked));
        return;
    }
    // The flag must be stored before CheckMaxValue runs, as that reads it back to choose the limit
    // for the text already in the edit.
    m_can.SetExtendedId(index, checked ? 1 : 0);
    if (FormShown && FormShown())
        CheckMaxValue(index + 1);
}

void TCANTxIdent_Frame::BaudRate_ItemClick(int code)
{
    if (code < 0 || code > CANBusSettings::OtherBaudRate)
        return;
    // Needed when the method is called from code rather than by a click. setChecked does not emit
    // triggered, so this does not call the method again.
    m_baudItems[code]->setChecked(true);
    m_can.SetBaudRate(static_cast<std::uint8_t>(code));
    // A rate with a fixed register pair is finished here. Otherwise the calculator supplies the
    // pair; without a calculator the new code is stored while the registers keep their previous
    // values.
    if (const std::optional<CANBusSettings::TBitTiming> fixed = CANBusSettings::FixedBitTiming(m_kind, code)) {
        m_can.SetBitTiming(0, fixed->Register0);
        m_can.SetBitTiming(1, fixed->Register1);
        return;
    }
    if (!RunBitTimingCalculator)
        return;
    const TCalculated calculated =
        RunBitTimingCalculator(m_kind.UnitType, {m_can.GetBitTiming(0), m_can.GetBitTiming(1)});
    m_can.SetBitTiming(0, calculated.Registers.Register0);
    m_can.SetBitTiming(1, calculated.Registers.Register1);
    m_baudItems[CANBusSettings::OtherBaudRate]->setText(Translations::tr("IDS_OTHER") + QStringLiteral(" - ") +
                                                        calculated.Rate + QStringLiteral(" KBit"));
}

// Works the caption out anew at each opening, so the rate shown after "Other" goes away once
// another rate has been chosen.
void TCANTxIdent_Frame::BaudRate_ItemPopup()
{
    if (m_baudItems[CANBusSettings::OtherBaudRate]->isChecked())
        showOtherRate();
    else
        m_baudItems[CANBusSettings::OtherBaudRate]->setText(Translations::tr("IDS_OTHER"));
}

void TCANTxIdent_Frame::showOtherRate()
{
    QString text = Translations::tr("IDS_OTHER");
    if (BitRateText)
        text += QStringLiteral(" - ") + BitRateText(m_kind.UnitType, {m_can.GetBitTiming(0), m_can.GetBitTiming(1)}) +
                QStringLiteral(" KBit");
    m_baudItems[CANBusSettings::OtherBaudRate]->setText(text);
}

bool TCANTxIdent_Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys without text, such as Shift or the function keys, pass untouched. Backspace and
        // Delete do carry a text and must be named here, or the rule would judge them as typed
        // characters.
        if (edit != nullptr && !key->text().isEmpty() && key->key() != Qt::Key_Backspace &&
            key->key() != Qt::Key_Delete && key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) {
            // A typed character replaces the selection, so selected characters do not count: with
            // four characters in the edit and two selected, the rule gets a length of 2.
            const int length = edit->text().length() - edit->selectedText().length();
            if (!SetupFrameRules::TxIdentKeyAccepted(key->text().at(0), m_format, length))
                return true; // discarded
        }
    }
    return QWidget::eventFilter(watched, event);
}

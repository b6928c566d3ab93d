/*
 * Shows one channel as a number on a digit display that fills the window. TakeSettings brings
 * digits, decimals and colours from the record to the display; the setup menu's edits and colour
 * choices go the other way, changing the display first and then the record if there is one. Values
 * arrive through ShowValue.
 */
#include "uLiveText.h"

#include "uLiveAlerter.h"
#include "uZAVODataMenu.h"

#include "controls/CvDigit.h"
#include "platform/Translations.h"

#include <QLineEdit>
#include <QMenu>

TLiveText::TLiveText(TZAVODataMenu& manager) : TLiveWindow(manager, TLiveKind::Text)
{
    resize(191, 92);
    m_digits = new TCvDigitGroup(this);
    m_digits->setPalette(Qt::black, QColor(0, 255, 0));
    m_digits->setLeadingZero(false);
    m_digits->setGeometry(rect());
}

void TLiveText::resizeEvent(QResizeEvent* event)
{
    TLiveWindow::resizeEvent(event);
    m_digits->setGeometry(rect());
}

void TLiveText::TakeSettings(const TZAVOLiveData& record)
{
    TLiveWindow::TakeSettings(record);
    // Digits and decimals share one integer in the record and are unpacked together.
    const TDigitsDecimals packed = UnpackDigitsDecimals(record.DigitsDecimals);
    m_digits->setDigits(packed.Digits);
    m_digits->setDecimals(packed.Decimals);
    // Each palette call passes the half it does not change back in, so the font colour set here
    // survives setBackgroundColour and the other way round.
    m_digits->setPalette(m_digits->paletteLow(), WinColour(record.Colour));
    setBackgroundColour(WinColour(record.BackgroundColour));
}

// Low palette colour and outline follow the background, so parts drawn in them blend into it; the
// high colour stays as it is.
void TLiveText::setBackgroundColour(const QColor& colour)
{
    m_digits->setBackground(colour);
    m_digits->setPalette(colour, m_digits->paletteHigh());
    m_digits->setOutlineColor(colour);
}

void TLiveText::ShowValue(double value)
{
    m_digits->setValue(value);
}

void TLiveText::ClearDisplay()
{
    // An empty display reads 0, not blank.
    m_digits->setValue(0);
}

void TLiveText::AddSetupItems(QMenu& setup)
{
    // The object names are the keys by which ShowSetupValues finds these edits again, so both
    // places must agree. A typed value takes effect on Enter.
    QLineEdit* digits = AddEditItem(setup, QStringLiteral("Digits_Edit"), "IDS_LW_DIGITS", 2);
    connect(digits, &QLineEdit::returnPressed, this, [this, digits] { acceptDigits(digits->text()); });
    QLineEdit* decimals = AddEditItem(setup, QStringLiteral("Decimals_Edit"), "IDS_LW_DECIMALS", 2);
    connect(decimals, &QLineEdit::returnPressed, this, [this, decimals] { acceptDecimals(decimals->text()); });
    QAction* font = setup.addAction(Translations::tr("IDS_LW_FONTCOLOUR"));
    font->setObjectName(QStringLiteral("FontColour_Item"));
    connect(font, &QAction::triggered, this, &TLiveText::chooseFontColour);
    QAction* background = setup.addAction(Translations::tr("IDS_LW_BACKCOLOUR"));
    background->setObjectName(QStringLiteral("BackgroundColour_Item"));
    connect(background, &QAction::triggered, this, &TLiveText::chooseBackgroundColour);
}

void TLiveText::ShowSetupValues()
{
    // The edits are filled from what the display uses, not from the record, so they are right even
    // without one.
    if (QLineEdit* e = EditItem(QStringLiteral("Digits_Edit")))
        e->setText(QString::number(m_digits->digits()));
    if (QLineEdit* e = EditItem(QStringLiteral("Decimals_Edit")))
        e->setText(QString::number(m_digits->decimals()));
}

void TLiveText::acceptDigits(const QString& text)
{
    TZAVOLiveData* record = Record();
    // Without a record the packing starts from 0. Text that WithDigits turns down changes neither
    // display nor record.
    const std::optional<int> packed = WithDigits(record != nullptr ? record->DigitsDecimals : 0, text);
    if (!packed)
        return;
    m_digits->setDigits(UnpackDigitsDecimals(*packed).Digits);
    if (record != nullptr)
        record->DigitsDecimals = *packed;
}

void TLiveText::acceptDecimals(const QString& text)
{
    TZAVOLiveData* record = Record();
    const std::optional<int> packed = WithDecimals(record != nullptr ? record->DigitsDecimals : 0, text);
    if (!packed)
        return;
    // The low byte holds the decimals: a packed 0x0602 gives 2.
    m_digits->setDecimals(*packed & 0xFF);
    if (record != nullptr)
        record->DigitsDecimals = *packed;
}

void TLiveText::chooseFontColour()
{
    const std::optional<QColor> colour = LiveAlerter().ChooseColour(this, m_digits->paletteHigh());
    // A cancelled choice leaves both display and record alone.
    if (!colour)
        return;
    m_digits->setPalette(m_digits->paletteLow(), *colour);
    if (TZAVOLiveData* record = Record())
        record->Colour = ToWinColour(*colour);
}

void TLiveText::chooseBackgroundColour()
{
    const std::optional<QColor> colour = LiveAlerter().ChooseColour(this, m_digits->background());
    if (!colour)
        return;
    // Goes through the shared helper so that low colour and outline change along with the
    // background.
    setBackgroundColour(*colour);
    if (TZAVOLiveData* record = Record())
        record->BackgroundColour = ToWinColour(*colour);
}

/*
 * Builds the level-alert dialog by hand at fixed positions and moves values between its controls
 * and a live window's record. Run fills the controls, remembers the record and shows the dialog
 * modally; OK goes through tryAccept, which writes the record by WriteTo before the dialog may
 * close. Chosen colours wait in m_colours and reach the record only with that write. Beep boxes
 * depend on the "Enabled" boxes through applyEnabling, while an event filter screens what is typed
 * into the number boxes.
 */
#include "uLiveSetup.h"

#include "uLiveAlerter.h"

#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
constexpr int ClientWidth = 371;
// The full height, with the range group; Fill takes RangeGroupHeight off it when the range is
// hidden: 389 - 88 = 301.
constexpr int ClientHeight = 389;


QLineEdit* numberEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

QString shortest(double value)
{
    return RegionalSettings::ShownGeneral(value, 15);
}
} // namespace

TLiveSetup::TLiveSetup(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ClientWidth, ClientHeight);
    RangeGroup = new QGroupBox(this);
    RangeGroup->setGeometry(8, 8, 355, 80);
    // No member keeps this label. Retranslate finds it as the first direct QLabel child of
    // RangeGroup, so another label put into the group before it would receive the captions
    // instead.
    new QLabel(RangeGroup);
    MaxValue = numberEdit(RangeGroup, QStringLiteral("Max_Value"), QRect(100, 20, 120, 22));
    MinValue = numberEdit(RangeGroup, QStringLiteral("Min_Value"), QRect(100, 48, 120, 22));

    AlertsGroup = new QGroupBox(this);
    AlertsGroup->setGeometry(8, 96, 355, 240);
    BeepBetween = new QCheckBox(AlertsGroup);
    BeepBetween->setObjectName(QStringLiteral("BeepBetween"));
    BeepBetween->setGeometry(16, 20, 300, 20);
    HighGroup = new QGroupBox(AlertsGroup);
    HighGroup->setGeometry(8, 44, 165, 150);
    HighEnabled = new QCheckBox(HighGroup);
    HighEnabled->setObjectName(QStringLiteral("High_Enabled"));
    HighEnabled->setGeometry(8, 20, 150, 20);
    BeepAbove = new QCheckBox(HighGroup);
    BeepAbove->setObjectName(QStringLiteral("BeepAbove"));
    BeepAbove->setGeometry(8, 44, 150, 20);
    HighValue = numberEdit(HighGroup, QStringLiteral("High_Value"), QRect(60, 72, 95, 22));
    HighColour = new QPushButton(HighGroup);
    HighColour->setObjectName(QStringLiteral("High_Colour"));
    HighColour->setGeometry(8, 108, 147, 26);
    LowGroup = new QGroupBox(AlertsGroup);
    LowGroup->setGeometry(182, 44, 165, 150);
    LowEnabled = new QCheckBox(LowGroup);
    LowEnabled->setObjectName(QStringLiteral("low_Enabled"));
    LowEnabled->setGeometry(8, 20, 150, 20);
    BeepBelow = new QCheckBox(LowGroup);
    BeepBelow->setObjectName(QStringLiteral("BeepBelow"));
    BeepBelow->setGeometry(8, 44, 150, 20);
    LowValue = numberEdit(LowGroup, QStringLiteral("Low_Value"), QRect(60, 72, 95, 22));
    LowColour = new QPushButton(LowGroup);
    LowColour->setObjectName(QStringLiteral("Low_Colour"));
    LowColour->setGeometry(8, 108, 147, 26);
    DefaultColour = new QPushButton(AlertsGroup);
    DefaultColour->setObjectName(QStringLiteral("Default_Colour"));
    DefaultColour->setGeometry(8, 202, 339, 26);

    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("OK_Button"));
    OkButton->setGeometry(100, 348, 80, 28);
    OkButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("Cancel_Button"));
    CancelButton->setGeometry(190, 348, 80, 28);

    // Only these four edits are screened; eventFilter relies on being installed on them here.
    for (QLineEdit* edit : {MaxValue, MinValue, HighValue, LowValue})
        edit->installEventFilter(this);
    // Both "Enabled" boxes start unchecked and send no toggled signal for that, so the dependent
    // boxes are disabled by hand to match.
    BeepAbove->setEnabled(false);
    BeepBelow->setEnabled(false);
    connect(HighEnabled, &QCheckBox::toggled, this, &TLiveSetup::applyEnabling);
    connect(LowEnabled, &QCheckBox::toggled, this, &TLiveSetup::applyEnabling);
    // The numbers are indexes into m_colours: 0 high, 1 low, 2 default. Fill and WriteTo use the
    // same order.
    connect(HighColour, &QPushButton::clicked, this, [this] { chooseColour(0); });
    connect(LowColour, &QPushButton::clicked, this, [this] { chooseColour(1); });
    connect(DefaultColour, &QPushButton::clicked, this, [this] { chooseColour(2); });
    connect(OkButton, &QPushButton::clicked, this, &TLiveSetup::tryAccept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, since it sets texts on controls created above.
    Retranslate();
}

void TLiveSetup::Retranslate()
{
    setWindowTitle(Translations::tr("IDS_LW_LEVELALERTS"));
    RangeGroup->setTitle(Translations::tr("IDS_LW_RANGE"));
    const QList<QLabel*> rangeLabels = RangeGroup->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    if (!rangeLabels.isEmpty()) {
        // One label carries both captions; the blank line between them brings each beside its
        // edit, the maximum above the minimum.
        rangeLabels.front()->setText(Translations::tr("IDS_LW_MAXIMUM") + QStringLiteral("\n\n") + Translations::tr("IDS_LW_MINIMUM"));
        rangeLabels.front()->setGeometry(12, 18, 85, 56);
    }
    AlertsGroup->setTitle(Translations::tr("IDS_LW_LEVELALERTS"));
    BeepBetween->setText(Translations::tr("IDS_LW_BEEPBETWEEN"));
    HighGroup->setTitle(Translations::tr("IDS_LW_HIGHLEVEL"));
    LowGroup->setTitle(Translations::tr("IDS_LW_LOWLEVEL"));
    HighEnabled->setText(Translations::tr("IDS_LW_ENABLED"));
    LowEnabled->setText(Translations::tr("IDS_LW_ENABLED"));
    BeepAbove->setText(Translations::tr("IDS_LW_BEEPABOVE"));
    BeepBelow->setText(Translations::tr("IDS_LW_BEEPBELOW"));
    HighColour->setText(Translations::tr("IDS_LW_COLOUR"));
    LowColour->setText(Translations::tr("IDS_LW_COLOUR"));
    DefaultColour->setText(Translations::tr("IDS_LW_DEFAULTCOLOUR"));
    OkButton->setText(QStringLiteral("OK"));
    CancelButton->setText(Translations::tr("IDS_LW_CANCEL"));
    for (QGroupBox* group : {HighGroup, LowGroup}) {
        // The label is created on the first call and found by its object name afterwards, so a
        // later change of language replaces its text instead of stacking a second label on top.
        QLabel* value = group->findChild<QLabel*>(QStringLiteral("ValueLabel"));
        if (value == nullptr) {
            value = new QLabel(group);
            value->setObjectName(QStringLiteral("ValueLabel"));
            value->setGeometry(8, 72, 50, 22);
        }
        value->setText(Translations::tr("IDS_LW_VALUE"));
    }
}

// A beep box that becomes disabled is also unchecked, so a condition that can no longer be chosen
// is not written by WriteTo. BeepBetween needs both levels and is therefore settled last: with all
// three checked, switching the low level off clears BeepBelow and then BeepBetween, leaving only
// BeepAbove.
void TLiveSetup::applyEnabling()
{
    BeepAbove->setEnabled(HighEnabled->isChecked());
    if (!BeepAbove->isEnabled())
        BeepAbove->setChecked(false);
    BeepBelow->setEnabled(LowEnabled->isChecked());
    if (!BeepBelow->isEnabled())
        BeepBelow->setChecked(false);
    BeepBetween->setEnabled(BeepAbove->isEnabled() && BeepBelow->isEnabled());
    if (!BeepBetween->isEnabled())
        BeepBetween->setChecked(false);
}

// The "Enabled" boxes are set before the beep boxes on purpose. Changing one runs applyEnabling,
// which can uncheck beep boxes, so beep flags filled in earlier could be lost.
void TLiveSetup::Fill(const TZAVOLiveData& r, bool hideRange)
{
    MaxValue->setText(shortest(r.RangeMax));
    MinValue->setText(shortest(r.RangeMin));
    // The enabling rule runs only when an "Enabled" box changes state.
    HighEnabled->setChecked(r.HighAlert.Enabled);
    HighValue->setText(shortest(r.HighAlert.Value));
    m_colours[0] = r.HighAlert.Colour;
    m_colours[1] = r.LowAlert.Colour;
    m_colours[2] = r.Colour;
    LowEnabled->setChecked(r.LowAlert.Enabled);
    LowValue->setText(shortest(r.LowAlert.Value));
    // Bit 2 is above, bit 1 below and bit 4 between, so flags of 3 check the first two boxes and
    // leave BeepBetween unchecked. WriteTo packs the same bits.
    BeepAbove->setChecked((r.BeepFlags & 2) != 0);
    BeepBelow->setChecked((r.BeepFlags & 1) != 0);
    BeepBetween->setChecked((r.BeepFlags & 4) != 0);
    if (hideRange) {
        for (QWidget* w : {static_cast<QWidget*>(HighColour), static_cast<QWidget*>(LowColour),
                           static_cast<QWidget*>(DefaultColour), static_cast<QWidget*>(RangeGroup)})
            w->hide();
        // The remaining controls close the gap: the alerts group goes from y 96 to 8, the buttons
        // from 348 to 260.
        for (QWidget* w : {static_cast<QWidget*>(AlertsGroup), static_cast<QWidget*>(OkButton),
                           static_cast<QWidget*>(CancelButton)})
            w->move(w->x(), w->y() - RangeGroupHeight);
        setFixedSize(ClientWidth, ClientHeight - RangeGroupHeight);
    }
}

bool TLiveSetup::WriteTo(TZAVOLiveData& r) const
{
    // All four texts are read before anything is assigned, so one bad box cannot leave the record
    // half changed. The range boxes count even while hidden; they then still hold what Fill put
    // there.
    const std::optional<double> read[] = {
        RegionalSettings::ReadNumber(MaxValue->text()), RegionalSettings::ReadNumber(MinValue->text()),
        RegionalSettings::ReadNumber(HighValue->text()), RegionalSettings::ReadNumber(LowValue->text())};
    for (const std::optional<double>& value : read)
        if (!value)
            return false;
    const double max = *read[0], min = *read[1], high = *read[2], low = *read[3];
    r.RangeMax = max;
    r.RangeMin = min;
    r.HighAlert.Enabled = HighEnabled->isChecked();
    r.LowAlert.Enabled = LowEnabled->isChecked();
    r.HighAlert.Value = high;
    r.LowAlert.Value = low;
    r.HighAlert.Colour = m_colours[0];
    r.LowAlert.Colour = m_colours[1];
    r.Colour = m_colours[2];
    // Above and below without between gives 2 + 1 = 3; all three give 7.
    r.BeepFlags = quint8((BeepAbove->isChecked() ? 2 : 0) | (BeepBelow->isChecked() ? 1 : 0) |
                         (BeepBetween->isChecked() ? 4 : 0));
    return true;
}

// The write happens inside the condition: a failed one shows the warning and returns without
// accepting, so the user can correct the box. With no record set, as when the dialog is shown
// other than through Run, it just accepts and the caller can use WriteTo.
void TLiveSetup::tryAccept()
{
    if (m_record != nullptr && !WriteTo(*m_record)) {
        dialogs().message(this, MessageKind::Warning, QCoreApplication::applicationName(), Translations::tr("IDS_LW_NOTANUMBER"),
                          QMessageBox::Ok);
        return;
    }
    accept();
}

bool TLiveSetup::Run(TZAVOLiveData& record, bool hideRange)
{
    Fill(record, hideRange);
    // Set only while the dialog is open, because tryAccept writes through this pointer; the record
    // must stay alive until exec returns.
    m_record = &record;
    const bool accepted = exec() == QDialog::Accepted;
    m_record = nullptr;
    return accepted;
}

void TLiveSetup::chooseColour(int tag)
{
    const std::optional<QColor> chosen = LiveAlerter().ChooseColour(this, WinColour(m_colours[tag]));
    // Cancelling the colour choice keeps the previous colour.
    if (chosen)
        m_colours[tag] = ToWinColour(*chosen);
}

// Judges one key against the text before it is inserted. With "5" in the box, '-' is accepted at
// caret 0 and refused at caret 1; with a separator already present, a second one is refused.
bool TLiveSetup::AcceptsKey(const QString& text, int caret, QChar key, QChar decimalSeparator)
{
    if (key.isDigit() || key == QLatin1Char('\b'))
        return true;
    if (key == decimalSeparator)
        return !text.contains(decimalSeparator);
    if (key == QLatin1Char('-'))
        return caret == 0 && !text.contains(QLatin1Char('-'));
    return false;
}

bool TLiveSetup::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit != nullptr && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only single printable characters are judged, so editing keys and shortcuts pass through.
        // Returning true swallows a refused key before the edit sees it. Pasted text is not
        // checked here, and a lone "-" gets through, so WriteTo still has to parse each box.
        if (typed.size() == 1 && typed.at(0).isPrint() &&
            !AcceptsKey(edit->text(), edit->cursorPosition(), typed.at(0), QLocale().decimalPoint().at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TLiveSetup::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+F4 closes the dialog as Cancel does, leaving the record unwritten.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

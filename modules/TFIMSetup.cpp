/*
 * Shows and edits the settings of one frequency input channel: mode, pulses per revolution, wheel
 * diameter, fuel units, smoothing, speed source and counter reset. The constructor builds the
 * widgets, then loads them from the channel while m_ready is false, so that loading does not count
 * as an edit. After that each change runs through Modified, which marks the bad field and switches
 * Apply on or off in the frame. Choosing a mode decides which panels show and who owns units,
 * scale and offset: the user, fixed values or the fuel units list. For a write, SettingsValid
 * checks the two whole-number fields and StoreSettings turns the widgets into the channel's
 * parameter words.
 */
#include "TFIMSetup.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace ModuleChannelSettings;

namespace
{
// The values double as positions in Mode_ComboBox and as the mode read from and stored in the
// channel, so the list from FrequencyModes has to keep this order.
enum Mode { Frequency = 0, Rpm = 1, SpeedKmh = 2, SpeedMph = 3, PulseCounter = 4, Fuel = FuelMode };
constexpr std::uint8_t CounterKind = 32;
// Channel indexes count from 0: index 1 is the module's channel 2, index 2 its channel 3.
constexpr int FuelUsedIndex = 1;
constexpr int FuelFlowIndex = 2;
// Qt::UserRole itself is taken by the factor, which addItem stores there as the item's default
// data.
constexpr int FuelUnitsRole = Qt::UserRole + 1; // the English units the module keeps

// The returned panel has no parent yet; the layout it is added to gives it one. Hiding the panel
// hides label and field together, which is how the mode switches its settings.
QWidget* row(const QString& label, QWidget* field, QWidget* extra = nullptr)
{
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, panel));
    layout->addWidget(field, 1);
    if (extra)
        layout->addWidget(extra);
    return panel;
}
} // namespace

TFIMSetup::TFIMSetup(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    // FormCreate writes into the widgets and the kind's panel, so build has to come first.
    build();
    FormCreate();
}

bool TFIMSetup::counterModule() const
{
    return Context().Info.Module(Slot()).Kind == CounterKind;
}

void TFIMSetup::build()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    Mode_ComboBox = new QComboBox;
    layout->addWidget(row(Translations::tr("IDS_MOD_MODE"), Mode_ComboBox));
    CounterReset_CheckBox = new QCheckBox(Translations::tr("IDS_MOD_COUNTERRESET"));
    // The check box is its own panel: showing or hiding CounterReset_Panel acts on the box itself.
    CounterReset_Panel = CounterReset_CheckBox;
    layout->addWidget(CounterReset_Panel);
    PPR_Edit = new QLineEdit;
    PPR_Panel = row(Translations::tr("IDS_MOD_PPR"), PPR_Edit);
    layout->addWidget(PPR_Panel);
    WheelDiameter_Edit = new QLineEdit;
    SelectDefaultWheel_Btn = new QPushButton(QStringLiteral("..."));
    Wheel_Label = new QLabel;
    Wheel_Label->hide();
    auto* wheel = new QWidget;
    auto* wheelLayout = new QVBoxLayout(wheel);
    wheelLayout->setContentsMargins(0, 0, 0, 0);
    wheelLayout->addWidget(row(Translations::tr("IDS_MOD_WHEELDIAMETER"), WheelDiameter_Edit, SelectDefaultWheel_Btn));
    wheelLayout->addWidget(Wheel_Label);
    Wheel_Panel = wheel;
    layout->addWidget(Wheel_Panel);
    FuelUsed_ComboBox = new QComboBox;
    PulsesPerCC_Edit = new QLineEdit;
    Smoothing_Edit = new QLineEdit;
    Smoothing_Edit->setValidator(new QIntValidator(0, 65535, Smoothing_Edit));
    Smoothing_Panel = row(Translations::tr("IDS_SMOOTH"), Smoothing_Edit);
    auto* fuel = new QWidget;
    auto* fuelLayout = new QVBoxLayout(fuel);
    fuelLayout->setContentsMargins(0, 0, 0, 0);
    fuelLayout->addWidget(row(Translations::tr("IDS_UNITS"), FuelUsed_ComboBox));
    fuelLayout->addWidget(row(Translations::tr("IDS_MOD_PULSESPERCC"), PulsesPerCC_Edit));
    fuelLayout->addWidget(Smoothing_Panel);
    Fuel_Panel = fuel;
    layout->addWidget(Fuel_Panel);
    SpeedSource_ComboBox = new QComboBox;
    SpeedSource_ComboBox->addItems(
        {Translations::tr("IDS_MOD_NOSOURCE"), QStringLiteral("Zavo CAN"), Translations::tr("IDS_MOD_FIMCHANNEL4")});
    SpeedSource_Panel = row(Translations::tr("IDS_MOD_SPEEDSOURCE"), SpeedSource_ComboBox);
    layout->addWidget(SpeedSource_Panel);
    layout->addStretch(1);
    SetKindPanel(panel);

    connect(Mode_ComboBox, &QComboBox::currentIndexChanged, this, &TFIMSetup::Mode_ComboBoxChange);
    connect(FuelUsed_ComboBox, &QComboBox::currentIndexChanged, this, &TFIMSetup::FuelUsed_ComboBoxChange);
    connect(SelectDefaultWheel_Btn, &QPushButton::clicked, this, &TFIMSetup::SelectDefaultWheel_BtnClick);
    // textChanged also fires for texts set by code. That lets SetWheel enable Apply without a call
    // of its own, and it is also why FormCreate needs m_ready.
    for (QLineEdit* edit : {PPR_Edit, WheelDiameter_Edit, PulsesPerCC_Edit, Smoothing_Edit})
        connect(edit, &QLineEdit::textChanged, this, &TFIMSetup::Modified);
    // clicked comes from the user alone; setChecked in FormCreate does not send it.
    connect(CounterReset_CheckBox, &QCheckBox::clicked, this, &TFIMSetup::Modified);
    connect(SpeedSource_ComboBox, &QComboBox::currentIndexChanged, this, &TFIMSetup::Modified);
}

// Loads the widgets from the channel. The order matters: the lists are filled first, then the
// frame, then the mode with its side effects on units, scale and offset, and last the channel's
// own numbers, which replace what the mode change put there.
void TFIMSetup::FormCreate()
{
    m_ready = false;
    const int index = Index();
    const TModuleChannel& channel = Channel();
    const TFrequencySettings settings = ReadFrequencySettings(channel, index);
    // The first item added to an empty list moves its index from -1 to 0 and would run the change
    // handlers on a half-filled dialog. The blockers last to the end of the method, so the mode
    // handler is called by hand below.
    const QSignalBlocker modeBlocker(Mode_ComboBox);
    const QSignalBlocker fuelBlocker(FuelUsed_ComboBox);
    Mode_ComboBox->addItems(FrequencyModes(index, Context().Info.Module(Slot()).Kind));
    for (const TUnitsChoice& choice : FuelUnits(index)) {
        FuelUsed_ComboBox->addItem(choice.Caption.isEmpty() ? choice.Units : choice.Caption, choice.Factor);
        // The visible text may be a caption that differs from the units, so the units are kept
        // beside it: they are what is compared with the channel and put into Units_Edit.
        FuelUsed_ComboBox->setItemData(FuelUsed_ComboBox->count() - 1, choice.Units, FuelUnitsRole);
    }
    FillChannelFrame();
    const bool fuel = settings.Mode == Fuel && (index == FuelUsedIndex || index == FuelFlowIndex);
    // Units that are not in the list give -1 from findData, which becomes the first entry.
    if (fuel)
        FuelUsed_ComboBox->setCurrentIndex(std::max(0, FuelUsed_ComboBox->findData(channel.UnitsText(), FuelUnitsRole)));
    SpeedSource_ComboBox->setCurrentIndex(settings.SpeedSource);
    Smoothing_Edit->setText(QString::number(settings.Smoothing));
    // A stored mode outside this channel's list falls back to 0, Frequency. With five entries, for
    // instance, modes 0 to 4 are kept and a stored 7 shows as 0.
    const int mode = settings.Mode >= 0 && settings.Mode < Mode_ComboBox->count() ? settings.Mode : 0;
    Mode_ComboBox->setCurrentIndex(mode);
    Mode_ComboBoxChange();
    CounterReset_CheckBox->setChecked(settings.CounterReset && counterModule());
    PulsesPerCC_Edit->setText(RegionalSettings::ShownNumber(settings.PulsesPerCC, 2));
    // Mode_ComboBoxChange has just set the scale, to the list's factor for fuel or to 1 for speed
    // modes. This puts back what belongs to the channel: for fuel the factor found from its units,
    // otherwise its stored scale.
    if (fuel)
        Frame().Scale_Edit->setText(
            RegionalSettings::ShownNumber(ReadBackFactor(index, channel.UnitsText()), 5));
    else
        Frame().Scale_Edit->setText(RegionalSettings::ShownNumber(channel.GetScale(), 5));
    Frame().Offset_Edit->setText(RegionalSettings::ShownNumber(channel.GetOffset(), 5));
    PPR_Edit->setText(QString::number(settings.PulsesPerRev));
    WheelDiameter_Edit->setText(QString::number(settings.WheelDiameter));
    if (!counterModule())
        CounterReset_Panel->hide();
    // The texts set above may have enabled Apply. It is switched off before m_ready lets Modified
    // act, so a freshly opened dialog has nothing to write.
    Frame().SetChanged(false);
    m_ready = true;
}

// Arranges the dialog for the chosen mode. Frequency and pulse count leave scale and offset to the
// user, engine and road speed fix them at 1 and 0, and fuel takes the scale from the units list
// with offset 0.
void TFIMSetup::Mode_ComboBoxChange()
{
    TCorvantisChannel_Frame& frame = Frame();
    const int mode = Mode_ComboBox->currentIndex();
    const int index = Index();
    // Read from the channel and not from the edit, which may hold fuel units: leaving fuel mode
    // brings back the channel's units and drops unsaved typing.
    const QString units = Channel().UnitsText();
    FuelUsed_ComboBox->hide();
    frame.Units_Edit->show();
    const bool speed = mode == SpeedKmh || mode == SpeedMph;
    PPR_Panel->setVisible(mode == Rpm || speed);
    Wheel_Panel->setVisible(speed);
    Fuel_Panel->setVisible(mode == Fuel);
    // In fuel mode the two channels differ: index 1 offers the counter reset, index 2 the speed
    // source and the smoothing.
    CounterReset_Panel->setVisible((mode == PulseCounter && counterModule()) || (mode == Fuel && index == FuelUsedIndex));
    SpeedSource_Panel->setVisible(mode == Fuel && index == FuelFlowIndex);
    frame.Units_Edit->setReadOnly(false);
    frame.Scale_Edit->setReadOnly(mode != Frequency && mode != PulseCounter);
    frame.Offset_Edit->setReadOnly(mode != Frequency && mode != PulseCounter);
    if (mode != Fuel) {
        frame.Units_Edit->setText(units);
        if (mode != Frequency && mode != PulseCounter) {
            frame.Scale_Edit->setText(QStringLiteral("1"));
            frame.Offset_Edit->setText(QStringLiteral("0"));
        }
    } else {
        frame.Units_Edit->hide();
        frame.Units_Edit->setReadOnly(true);
        frame.Offset_Edit->setText(QStringLiteral("0"));
        FuelUsed_ComboBox->show();
        Smoothing_Panel->setVisible(index == FuelFlowIndex);
        // Units and scale follow the chosen fuel units on both fuel channels.
        FuelUsed_ComboBoxChange();
    }
    Modified();
}

void TFIMSetup::FuelUsed_ComboBoxChange()
{
    // With no current item the index is -1 and entry 0 is used; an empty list then yields empty
    // units and a factor of 0.
    const int item = std::max(0, FuelUsed_ComboBox->currentIndex());
    TCorvantisChannel_Frame& frame = Frame();
    frame.Units_Edit->setText(FuelUsed_ComboBox->itemData(item, FuelUnitsRole).toString());
    frame.Scale_Edit->setText(
        RegionalSettings::ShownGeneral(FuelUsed_ComboBox->itemData(item).toDouble(), 12));
    Modified();
}

// Runs after each edit. Pulses per cc that cannot be read as a number, or that are 0, turn the
// field red and switch Apply off, whichever mode is chosen; any other value clears the colour and
// switches Apply on.
void TFIMSetup::Modified()
{
    if (!m_ready)
        return;
    const std::optional<double> pulses = RegionalSettings::ReadNumber(PulsesPerCC_Edit->text());
    const bool valid = pulses && *pulses != 0.0;
    PulsesPerCC_Edit->setStyleSheet(valid ? QString() : QStringLiteral("background: red"));
    Frame().SetChanged(valid);
}

// Both fields are checked even when the mode hides them, because StoreSettings reads both in each
// mode. The first text that ParseWord rejects is named in the message and stops the check.
bool TFIMSetup::SettingsValid()
{
    for (QLineEdit* edit : {PPR_Edit, WheelDiameter_Edit}) {
        if (!ParseWord(edit->text())) {
            (void)dialogs().message(this, MessageKind::Error, QString(),
                                    Translations::tr("IDS_NOTINTEGER").arg(edit->text()), QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

bool TFIMSetup::StoreSettings(TModuleChannel& channel, float& scale)
{
    TFrequencySettings settings;
    settings.Mode = Mode_ComboBox->currentIndex();
    // ParseWord rejects the same texts in SettingsValid, so the 0 stands in only when that check
    // was not made first.
    settings.PulsesPerRev = ParseWord(PPR_Edit->text()).value_or(0);
    settings.WheelDiameter = ParseWord(WheelDiameter_Edit->text()).value_or(0);
    settings.SpeedSource = std::max(0, SpeedSource_ComboBox->currentIndex());
    settings.Smoothing = Smoothing_Edit->text().toInt();
    settings.CounterReset = CounterReset_CheckBox->isChecked();
    settings.PulsesPerCC =
        RegionalSettings::ReadNumber(PulsesPerCC_Edit->text()).value_or(DefaultPulsesPerCC);
    // The scale is passed by reference, so the number that ends up in the channel may differ from
    // the text in the frame.
    StoreFrequencySettings(channel, Index(), settings, scale);
    const TCorvantisModule& module = Context().Info.Module(Slot());
    // True asks the frame to write the two flow-rate channels as well; this depends on the
    // channel, the firmware and the number of channels.
    return WantsFlowRates(Index(), module.Firmware, module.ChannelCount());
}

// Width 205, height 55 and rim 16 give the label "205 / 55 R16". The computed diameter goes into
// the edit, where it can still be changed by hand; the tyre size itself is not stored.
void TFIMSetup::SetWheel(const QString& width, const QString& height, const QString& rim)
{
    Wheel_Label->setText(width + QStringLiteral(" / ") + height + QStringLiteral(" R") + rim);
    Wheel_Label->show();
    // The rim is read with a decimal point whatever the user's regional settings are.
    const int diameter = WheelDiameter(width.toDouble(), height.toDouble(), QLocale::c().toDouble(rim));
    WheelDiameter_Edit->setText(QString::number(diameter));
}

void TFIMSetup::SelectDefaultWheel_BtnClick()
{
    TFIMWheelSetup wheel(this);
    if (wheel.exec() == QDialog::Accepted)
        SetWheel(wheel.Width_ComboBox->currentText(), wheel.Height_ComboBox->currentText(),
                 wheel.Rim_ComboBox->currentText());
}

TFIMWheelSetup::TFIMWheelSetup(QWidget* parent) : QDialog(parent)
{
    Width_ComboBox = new QComboBox;
    Width_ComboBox->addItems(TyreWidths());
    Height_ComboBox = new QComboBox;
    Height_ComboBox->addItems(TyreHeights());
    // Filling a list selects its first item, so width and rim start with a choice. Clearing the
    // height keeps OK disabled until the user picks one.
    Height_ComboBox->setCurrentIndex(-1);
    Rim_ComboBox = new QComboBox;
    Rim_ComboBox->addItems(RimSizes());
    OK_Btn = new QPushButton(Translations::tr("IDS_OK"));
    Cancel_Btn = new QPushButton(Translations::tr("IDS_CANCEL"));
    auto* form = new QFormLayout(this);
    form->addRow(Translations::tr("IDS_MOD_TYREWIDTH"), Width_ComboBox);
    form->addRow(Translations::tr("IDS_MOD_TYREHEIGHT"), Height_ComboBox);
    form->addRow(Translations::tr("IDS_MOD_RIM"), Rim_ComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(OK_Btn);
    buttons->addWidget(Cancel_Btn);
    form->addRow(buttons);
    connect(OK_Btn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancel_Btn, &QPushButton::clicked, this, &QDialog::reject);
    for (QComboBox* combo : {Width_ComboBox, Height_ComboBox, Rim_ComboBox})
        connect(combo, &QComboBox::currentIndexChanged, this, &TFIMWheelSetup::updateOk);
    // The lists were filled before the signals were connected, so the first state of OK has to be
    // set here.
    updateOk();
}

void TFIMWheelSetup::updateOk()
{
    // The height list starts without a choice: a diameter needs all three.
    OK_Btn->setEnabled(Width_ComboBox->currentIndex() >= 0 && Height_ComboBox->currentIndex() >= 0 &&
                       Rim_ComboBox->currentIndex() >= 0);
}

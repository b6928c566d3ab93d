/*
 * Adds the settings of several module kinds to the common channel frame. Each constructor creates
 * its widgets, loads them from the selected channel and lets FillChannelFrame set the frame's
 * texts and switch Apply off. Later choices go either straight into the frame's units, scale and
 * offset, as the temperature presets and separation units do, or stay in the widgets until
 * StoreSettings puts them into the channel's parameter words. The place of FillChannelFrame in
 * each constructor matters, because it overwrites the texts set before it.
 */
#include "TModuleChannelDialogs.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

using namespace ModuleChannelSettings;

namespace
{
// For these kinds all four texts of the frame are disabled. NameOnlyKind differs in leaving the
// name open.
constexpr std::uint8_t ReadOnlyKinds[] = {23, 25, 27, 28, 36, 43};
constexpr std::uint8_t NameOnlyKind = 58;
// These bounds are indexes from 0, so 8 and 9 are the module's channels 9 and 10.
constexpr int FirstRangeChannel = 8;
constexpr int LastRangeChannel = 9;
constexpr int FirstTemperatureChannel = 8;
constexpr int LastTemperatureChannel = 9;
constexpr int ModeEdgeChannel = 10;
constexpr int TwoModeChannel = 11;
constexpr int PulsesChannel = 12;
constexpr int WideInputWidth = 375;
constexpr int NarrowInputWidth = 213;
constexpr int LastSeparationChannel = 5;

// The label can be handed back through labelOut for a caller that changes its text later, as
// fillEdges does with the edge label.
QWidget* labelled(const QString& label, QWidget* field, QLabel** labelOut = nullptr)
{
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(label, panel);
    layout->addWidget(text);
    layout->addWidget(field, 1);
    if (labelOut)
        *labelOut = text;
    return panel;
}

QComboBox* temperatureCombo()
{
    auto* combo = new QComboBox;
    combo->addItems(TemperaturePresetNames());
    return combo;
}

void setEditable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
}
} // namespace

// Copies a preset into the frame and locks or opens the three edits as it demands. It does not
// announce the change itself; the callers emit changed when the user made the choice, and stay
// quiet while a dialog is being filled.
void ApplyTemperaturePreset(TCorvantisChannel_Frame& frame, int preset)
{
    const TTemperaturePreset row = TemperaturePreset(preset);
    // A preset without units leaves the text in the edit as it is.
    if (!row.Units.isEmpty())
        frame.Units_Edit->setText(row.Units);
    frame.Scale_Edit->setText(RegionalSettings::ShownKeptNumber(row.Scale));
    frame.Offset_Edit->setText(RegionalSettings::ShownKeptNumber(row.Offset));
    for (QLineEdit* edit : {frame.Units_Edit, frame.Scale_Edit, frame.Offset_Edit})
        setEditable(edit, row.Editable);
}

// ---- generic ----

TADC43Setup::TADC43Setup(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    FillChannelFrame();
    const std::uint8_t kind = context.Info.Module(Slot()).Kind;
    TCorvantisChannel_Frame& frame = Frame();
    const bool readOnly = std::find(std::begin(ReadOnlyKinds), std::end(ReadOnlyKinds), kind) != std::end(ReadOnlyKinds);
    if (readOnly)
        frame.Name_Edit->setEnabled(false);
    // Runs for both groups: a read-only kind loses these three edits besides its name, the
    // name-only kind just these three.
    if (readOnly || kind == NameOnlyKind)
        for (QLineEdit* edit : {frame.Units_Edit, frame.Scale_Edit, frame.Offset_Edit})
            edit->setEnabled(false);
}

// ---- analogue ----

TADC42Setup::TADC42Setup(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    const int index = Index();
    // Other channels get no panel. ComboBox1 then stays null, which StoreSettings relies on.
    if (index >= FirstRangeChannel && index <= LastRangeChannel) {
        Range_GroupBox = new QGroupBox(Translations::tr("IDS_MOD_FREQRANGE"));
        ComboBox1 = new QComboBox(Range_GroupBox);
        ComboBox1->addItems(FrequencyRanges());
        ComboBox1->setCurrentIndex(FrequencyRange(Channel().GetParameter(1), index));
        Note_Label = new QLabel(Translations::tr("IDS_MOD_RANGENOTE"));
        Note_Label->setWordWrap(true);
        Note_Label->setStyleSheet(QStringLiteral("color: black"));
        auto* layout = new QVBoxLayout(Range_GroupBox);
        layout->addWidget(ComboBox1);
        layout->addWidget(Note_Label);
        layout->addStretch(1);
        SetKindPanel(Range_GroupBox);
        // Connected after the stored range was selected, so the note turns red when the range is
        // changed and not when the dialog opens.
        connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
            Note_Label->setStyleSheet(QStringLiteral("color: red"));
            emit Frame().changed();
        });
    }
    FillChannelFrame();
}

bool TADC42Setup::StoreSettings(TModuleChannel& channel, float& /*scale*/)
{
    // The old word goes in together with the choice and the channel index, and the result replaces
    // it. Without a range list the word stays untouched.
    if (ComboBox1)
        channel.SetParameter(1, StoreFrequencyRange(channel.GetParameter(1), Index(), ComboBox1->currentIndex()));
    return false;
}

// ---- thermocouple ----

TTCQ8Setup::TTCQ8Setup(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    Units_ComboBox = temperatureCombo();
    SetKindPanel(Units_ComboBox);
    const int preset = PresetOfUnits(Channel().UnitsText());
    {
        const QSignalBlocker blocker(Units_ComboBox);
        Units_ComboBox->setCurrentIndex(preset);
    }
    // The preset is applied for its read-only state. FillChannelFrame then puts back the channel's
    // own units, scale and offset and switches Apply off; in the reverse order the preset's
    // numbers would replace a scale or offset the user had set.
    ApplyTemperaturePreset(Frame(), preset);
    FillChannelFrame();
    connect(Units_ComboBox, &QComboBox::currentIndexChanged, this, [this](int item) {
        ApplyTemperaturePreset(Frame(), item);
        emit Frame().changed();
    });
}

// ---- input module ----

TInputOstrelle::TInputOstrelle(TModuleDialogContext& context, QWidget* parent) : TModuleChannelDialog(context, parent)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    mode_ComboBox = new QComboBox;
    Mode_Panel = labelled(Translations::tr("IDS_MOD_MODE"), mode_ComboBox);
    edge_ComboBox = new QComboBox;
    Edge_Panel = labelled(Translations::tr("IDS_EDGE"), edge_ComboBox, &Edge_Label);
    PPR_Edit = new QLineEdit;
    PPR_Edit->setMaxLength(5);
    // Five digits allow up to 99999, more than a 16-bit word holds, so SettingsValid checks the
    // range again.
    PPR_Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), PPR_Edit));
    PPR_Panel = labelled(Translations::tr("IDS_MOD_PPR"), PPR_Edit);
    Units_ComboBox = temperatureCombo();
    for (QWidget* w : {Mode_Panel, Edge_Panel, PPR_Panel, static_cast<QWidget*>(Units_ComboBox)})
        layout->addWidget(w);
    layout->addStretch(1);
    SetKindPanel(panel);
    // The fields are loaded before the signals are connected, so loading does not enable Apply.
    FormShow();
    connect(mode_ComboBox, &QComboBox::currentIndexChanged, this, &TInputOstrelle::mode_ComboBoxChange);
    connect(edge_ComboBox, &QComboBox::currentIndexChanged, &Frame(), &TCorvantisChannel_Frame::changed);
    // textEdited reports typing alone, not texts set by code.
    connect(PPR_Edit, &QLineEdit::textEdited, &Frame(), &TCorvantisChannel_Frame::changed);
    connect(Units_ComboBox, &QComboBox::currentIndexChanged, this, [this](int item) {
        ApplyTemperaturePreset(Frame(), item);
        emit Frame().changed();
    });
}

// Swaps the two entries and their label between edges and active levels. Both lists have two
// entries, so the position carries over: falling (0) becomes low, rising (1) becomes high. Signals
// are blocked because clearing and refilling would otherwise report a change.
void TInputOstrelle::fillEdges(bool eventMarker)
{
    const QSignalBlocker blocker(edge_ComboBox);
    // Read before clear, which resets the index to -1. A list that is still empty also gives -1
    // and starts at 0.
    const int kept = std::max(0, edge_ComboBox->currentIndex());
    edge_ComboBox->clear();
    Edge_Label->setText(Translations::tr(eventMarker ? "IDS_ACTIVE" : "IDS_EDGE"));
    if (eventMarker)
        edge_ComboBox->addItems({Translations::tr("IDS_LOW"), Translations::tr("IDS_HIGH")});
    else
        edge_ComboBox->addItems({Translations::tr("IDS_FALLING"), Translations::tr("IDS_RISING")});
    edge_ComboBox->setCurrentIndex(kept);
}

// Hides the panels and shows those of the channel: presets on index 8 and 9, mode and edge on 10
// and 11, pulses and edge list contents on 12. It expects empty lists, since the modes are
// appended without clearing, so a second call would double them.
void TInputOstrelle::FormShow()
{
    for (QWidget* w : {Mode_Panel, Edge_Panel, PPR_Panel, static_cast<QWidget*>(Units_ComboBox)})
        w->hide();
    const int index = Index();
    const TModuleChannel& channel = Channel();
    int width = WideInputWidth;
    const QSignalBlocker modeBlocker(mode_ComboBox);
    if (index >= FirstTemperatureChannel && index <= LastTemperatureChannel) {
        const QSignalBlocker blocker(Units_ComboBox);
        Units_ComboBox->setCurrentIndex(PresetOfUnits(channel.UnitsText()));
        Units_ComboBox->show();
    } else if (index == ModeEdgeChannel || index == TwoModeChannel) {
        mode_ComboBox->addItems({Translations::tr("IDS_FREQUENCY"), Translations::tr("IDS_PULSECOUNT")});
        // The event marker is the third mode and is offered on index 10 alone. The item count
        // passed on below is therefore 3 there and 2 on index 11.
        if (index == ModeEdgeChannel)
            mode_ComboBox->addItem(Translations::tr("IDS_EVENTMARKER"));
        mode_ComboBox->setCurrentIndex(ItemOfWord(channel.GetParameter(1), mode_ComboBox->count()));
        // The edge list has to be filled before its stored entry can be selected, and its contents
        // depend on the mode selected just above.
        fillEdges(mode_ComboBox->currentIndex() == int(InputMode::EventMarker));
        edge_ComboBox->setCurrentIndex(ItemOfWord(channel.GetParameter(2), 2));
        Mode_Panel->show();
        Edge_Panel->show();
    } else if (index == PulsesChannel) {
        PPR_Edit->setText(QString::number(channel.GetParameter(3)));
        fillEdges(false);
        edge_ComboBox->setCurrentIndex(ItemOfWord(channel.GetParameter(2), 2));
        PPR_Panel->show();
    } else {
        width = NarrowInputWidth;
    }
    // The fixed width is a minimum: a layout that needs more room gets it.
    resize(std::max(width, sizeHint().width()), sizeHint().height());
    FillChannelFrame();
}

// Frequency leaves scale and offset to the user; the other modes count or mark events, so the
// values are set to 1 and 0 and locked. Returning to frequency unlocks the edits but keeps 1 and 0
// in them.
void TInputOstrelle::mode_ComboBoxChange()
{
    const auto mode = static_cast<InputMode>(mode_ComboBox->currentIndex());
    TCorvantisChannel_Frame& frame = Frame();
    const bool fixed = mode != InputMode::Frequency;
    if (fixed) {
        frame.Scale_Edit->setText(QStringLiteral("1"));
        frame.Offset_Edit->setText(QStringLiteral("0"));
    }
    frame.Scale_Edit->setReadOnly(fixed);
    frame.Offset_Edit->setReadOnly(fixed);
    fillEdges(mode == InputMode::EventMarker);
    // The hidden list keeps its choice, and StoreSettings still passes it on.
    Edge_Panel->setVisible(mode != InputMode::PulseCount);
    emit frame.changed();
}

bool TInputOstrelle::StoreSettings(TModuleChannel& channel, float& /*scale*/)
{
    // Lists that were not filled for this channel have index -1, which is passed as 0; the channel
    // index goes along to tell which settings apply.
    StoreInputSettings(channel, Index(), std::max(0, mode_ComboBox->currentIndex()),
                       std::max(0, edge_ComboBox->currentIndex()), PPR_Edit->text());
    return false;
}

// 70000 passes the field's five-digit pattern but would be stored as 70000 - 65536 = 4464.
// ParseWord refuses it, the user is told and the write is turned down. Other channels and an empty
// text pass without a check.
bool TInputOstrelle::SettingsValid()
{
    // The pulses go into a 16-bit word: a larger number would be stored wrapped.
    if (Index() != PulsesChannel || PPR_Edit->text().isEmpty() || ParseWord(PPR_Edit->text()))
        return true;
    (void)dialogs().message(this, MessageKind::Error, QString(),
                            Translations::tr("IDS_NOTINTEGER").arg(PPR_Edit->text()), QMessageBox::Ok);
    return false;
}

// ---- vehicle separation ----

TInternalVehicleSeparationSetup::TInternalVehicleSeparationSetup(TModuleDialogContext& context, QWidget* parent)
    : TModuleChannelDialog(context, parent)
{
    TCorvantisChannel_Frame& frame = Frame();
    FillChannelFrame();
    for (QLineEdit* edit : {frame.Name_Edit, frame.Units_Edit, frame.Scale_Edit, frame.Offset_Edit})
        edit->setReadOnly(true);
    frame.LiveData_Edit->hide();
    frame.ZoomLiveData_Btn->hide();
    Units_ComboBox = new QComboBox;
    SetKindPanel(Units_ComboBox);
    const QList<TUnitsChoice> choices = SeparationUnits(Index());
    for (const TUnitsChoice& choice : choices)
        Units_ComboBox->addItem(choice.Units, choice.Factor);
    // Offered up to index 5, and just where there are units to choose from.
    Units_ComboBox->setVisible(Index() <= LastSeparationChannel && !choices.isEmpty());
    // Needs the units that FillChannelFrame put into the edit. Units missing from the list select
    // the first entry without changing the channel's text.
    Units_ComboBox->setCurrentIndex(std::max(0, Units_ComboBox->findText(frame.Units_Edit->text())));
    // activated comes from the user's choice alone, so the selection made above does not touch
    // units or scale.
    connect(Units_ComboBox, &QComboBox::activated, this, &TInternalVehicleSeparationSetup::Units_ComboBoxClick);
}

// The edits are read-only for typing, but code can still set them: the list is the way to change
// the units, and the matching factor goes into the scale with them.
void TInternalVehicleSeparationSetup::Units_ComboBoxClick(int item)
{
    TCorvantisChannel_Frame& frame = Frame();
    frame.Units_Edit->setText(Units_ComboBox->itemText(item));
    frame.Scale_Edit->setText(RegionalSettings::ShownNumber(Units_ComboBox->itemData(item).toDouble(), 3));
}

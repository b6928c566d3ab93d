/*
 * Runs the window that sets two pulse outputs and two analogue outputs of a slip sensor, either
 * through the logger's link or, in module mode, through the module's memory. LoadSettings has to
 * come first, because it picks the source list to which the stored source indexes refer. Loading
 * then fills the working copy m_work and shows it. Frequency edits update m_work as they are
 * typed, while analogue values stay in the edits until imageFromEdits collects them for a write.
 * When the window closes outside module mode, m_work is copied to the shared setup model.
 */
#include "uZVS_RNOPConfig.h"

#include "uZVS_RNOPConfigTest.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "link/uLinkMessages.h"
#include "link/uModuleData.h"
#include "loggersetup/uOutputConfig.h"
#include "loggersetup/uSettingsTransfer.h"
#include "modules/uSlipModuleMemory.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using namespace SlipOutputs;
using OutputConfig::EditNumber;

namespace
{

constexpr int FixedWidth = 640;
constexpr int FixedHeight = 390;
// The values PrepareProduction types: 400 for both pulse rate and maximum speed, and 180 and -180
// as the two ends of the analogue scale.
const QString StandardSpeed = QStringLiteral("400");
const QString StandardHigh = QStringLiteral("180");
const QString StandardLow = QStringLiteral("-180");

QString fixedText(double value, int decimals)
{
    return RegionalSettings::ShownNumber(value, decimals);
}

QLineEdit* makeEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // As wide as the longest value the window shows, so the captions beside the edits keep the rest.
    constexpr int FrameAndMargins = 14;
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000.0000")) +
                          FrameAndMargins);
    return edit;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

/// A caption beside an edit: in the fixed window a long one takes a second line rather than being cut.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text = {})
{
    QLabel* label = makeLabel(parent, name, text);
    label->setWordWrap(true);
    return label;
}

/// Numbers with or without a sign, as the value edits take them.
void allowNegative(QLineEdit& edit, bool negative)
{
    // A comma or a point is taken as the decimal sign. Unfinished texts such as "-" or an empty
    // edit also match, so the handlers still have to parse the text with EditNumber.
    static const QRegularExpression signedNumber(QStringLiteral("-?[0-9]*[.,]?[0-9]*"));
    static const QRegularExpression unsignedNumber(QStringLiteral("[0-9]*[.,]?[0-9]*"));
    // setValidator does not delete the validator it replaces. Without this line one more would
    // stay behind as a child of the edit at each change of source.
    delete edit.validator();
    edit.setValidator(new QRegularExpressionValidator(negative ? signedNumber : unsignedNumber, &edit));
}

/// A valid non-zero number, as the pulse edits need.
std::optional<double> nonZero(const QLineEdit& edit)
{
    const std::optional<double> value = EditNumber(edit.text());
    return value && *value != 0 ? value : std::nullopt;
}

} // namespace

TZVS_RNOPConfig::TZVS_RNOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent, TSlipModuleMode module)
    : TOutputWindow(std::move(context), opener, parent), m_module(module)
{
    setObjectName(QStringLiteral("TZVS_RNOPConfig"));
    setWindowTitle(Translations::tr("IDS_OPCONFIG"));
    setFixedSize(FixedWidth, FixedHeight);
    // Module mode needs a valid Exchange, which is dereferenced here. Outside module mode m_memory
    // stays null, and the module read and write test for that.
    if (ModuleMode())
        m_memory = std::make_unique<TSlipModuleMemory>(*m_module.Exchange, m_context.Info, m_module.Slot);
    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    for (int n = 1; n <= 2; ++n) {
        buildFrequency(n);
        buildAnalogue(n);
        // The build methods leave their groups as children of the window, found here by object
        // name, so the name patterns must match. Output 1 goes in the left column and output 2 in
        // the right.
        grid->addWidget(findChild<QGroupBox*>(QStringLiteral("Frequency%1_Group").arg(n)), 0, n - 1);
        grid->addWidget(findChild<QGroupBox*>(QStringLiteral("Analogue%1_Group").arg(n)), 1, n - 1);
    }
}

// Defined here because destroying m_memory needs the complete TSlipModuleMemory type.
TZVS_RNOPConfig::~TZVS_RNOPConfig() = default;

namespace
{
// The window's size is fixed, so the unit column keeps room for the longest unit the labels can show.
void holdUnitWidth(std::initializer_list<QLabel*> labels, const QString& speedUnit)
{
    for (QLabel* label : labels) {
        const QFontMetrics metrics(label->font());
        label->setMinimumWidth(std::max({metrics.horizontalAdvance(Translations::tr("IDS_OPUNIT_DEGREES")),
                                         metrics.horizontalAdvance(speedUnit),
                                         metrics.horizontalAdvance(QStringLiteral("G"))}));
    }
}

// A source list as wide as its longest source would leave the captions beside it no room in the fixed
// window; the list drops down as wide as its entries.
QComboBox* makeSourceList(QGroupBox* group, const QString& name)
{
    constexpr int ShownCharacters = 10;
    auto* list = new QComboBox(group);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(ShownCharacters);
    return list;
}
} // namespace

void TZVS_RNOPConfig::buildFrequency(int n)
{
    // Outputs are numbered from 1 in names and captions and from 0 in the arrays; the other
    // methods that take n convert it in the same way.
    const std::size_t i = static_cast<std::size_t>(n - 1);
    auto* group = new QGroupBox(Translations::tr(n == 1 ? "IDS_SLIPOP_FREQ1" : "IDS_SLIPOP_FREQ2"), this);
    group->setObjectName(QStringLiteral("Frequency%1_Group").arg(n));
    auto* grid = new QGridLayout(group);
    SourceFreq[i] = makeSourceList(group, QStringLiteral("SourceFreq%1").arg(n));
    PPM[i] = makeEdit(group, QStringLiteral("PPM%1").arg(n));
    MaxVel[i] = makeEdit(group, QStringLiteral("MaxVel%1").arg(n));
    MaxFreq[i] = makeEdit(group, QStringLiteral("MaxFreq%1").arg(n));
    MinVel[i] = makeEdit(group, QStringLiteral("MinVel%1").arg(n));
    // The minimum follows from the pulse registers and is never typed.
    MinVel[i]->setReadOnly(true);
    PPM_Label[i] =
        makeCaption(group, QStringLiteral("PPM_Label%1").arg(n), Translations::tr("IDS_OPCONFIG_PPM"));
    MaxVel_Label[i] =
        makeCaption(group, QStringLiteral("MaxVel_Label%1").arg(n), Translations::tr("IDS_SLIPOP_MAXSPEED"));
    FreqUnits[i] = makeLabel(group, QStringLiteral("FreqUnits%1").arg(n));
    MinUnits[i] = makeLabel(group, QStringLiteral("MinUnits%1").arg(n));
    holdUnitWidth({FreqUnits[i], MinUnits[i]}, SpeedUnitName());
    grid->addWidget(makeCaption(group, {}, Translations::tr("IDS_OPCONFIG_SOURCE")), 0, 0);
    grid->addWidget(SourceFreq[i], 0, 1, 1, 2);
    grid->addWidget(PPM_Label[i], 1, 0);
    grid->addWidget(PPM[i], 1, 1);
    grid->addWidget(MaxVel_Label[i], 2, 0);
    grid->addWidget(MaxVel[i], 2, 1);
    grid->addWidget(FreqUnits[i], 2, 2);
    grid->addWidget(makeCaption(group, {}, Translations::tr("IDS_OPCONFIG_KHZ")), 3, 0);
    grid->addWidget(MaxFreq[i], 3, 1);
    grid->addWidget(makeCaption(group, {}, Translations::tr("IDS_SLIPOP_MINVALUE")), 4, 0);
    grid->addWidget(MinVel[i], 4, 1);
    grid->addWidget(MinUnits[i], 4, 2);
    grid->setColumnStretch(0, 1); // room left over goes to the captions, which then wrap no more than needed
    connect(SourceFreq[i], &QComboBox::currentIndexChanged, this, [this, n] { SourceFreqChange(n); });
    // textEdited fires for typing only, so UpdateFrequencyPair can set the text of one edit from
    // another without starting that edit's handler.
    connect(PPM[i], &QLineEdit::textEdited, this, [this, n] { PPMChange(n); });
    connect(MaxVel[i], &QLineEdit::textEdited, this, [this, n] { MaxVelChange(n); });
    connect(MaxFreq[i], &QLineEdit::textEdited, this, [this, n] { MaxFreqChange(n); });
    for (QLineEdit* edit : {PPM[i], MaxVel[i], MaxFreq[i]})
        connect(edit, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
}

void TZVS_RNOPConfig::buildAnalogue(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    auto* group = new QGroupBox(Translations::tr(n == 1 ? "IDS_OPCONFIG_ANALOGUE1" : "IDS_OPCONFIG_ANALOGUE2"), this);
    group->setObjectName(QStringLiteral("Analogue%1_Group").arg(n));
    auto* grid = new QGridLayout(group);
    SourceAnalogue[i] = makeSourceList(group, QStringLiteral("SourceAnalogue%1").arg(n));
    _5VA[i] = makeEdit(group, QStringLiteral("_5VA%1").arg(n));
    _0VA[i] = makeEdit(group, QStringLiteral("_0VA%1").arg(n));
    NegLabel[i] =
        makeCaption(group, QStringLiteral("NegLabel%1").arg(n), Translations::tr("IDS_SLIPOP_NEG5VOLTS"));
    _5VUnits[i] = makeLabel(group, QStringLiteral("_5VUnits%1").arg(n));
    _0VUnits[i] = makeLabel(group, QStringLiteral("_0VUnits%1").arg(n));
    holdUnitWidth({_5VUnits[i], _0VUnits[i]}, SpeedUnitName());
    grid->addWidget(makeCaption(group, {}, Translations::tr("IDS_OPCONFIG_SOURCE")), 0, 0);
    grid->addWidget(SourceAnalogue[i], 0, 1, 1, 2);
    grid->addWidget(makeCaption(group, {}, Translations::tr("IDS_SLIPOP_5VOLTS")), 1, 0);
    grid->addWidget(_5VA[i], 1, 1);
    grid->addWidget(_5VUnits[i], 1, 2);
    grid->addWidget(NegLabel[i], 2, 0);
    grid->addWidget(_0VA[i], 2, 1);
    grid->addWidget(_0VUnits[i], 2, 2);
    grid->setColumnStretch(0, 1);
    connect(SourceAnalogue[i], &QComboBox::currentIndexChanged, this, [this, n] { SourceAnalogueChange(n); });
    for (QLineEdit* edit : {_5VA[i], _0VA[i]}) {
        // Both edits start by taking a sign; SourceAnalogueChange takes it away for a speed
        // source.
        allowNegative(*edit, true);
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            // Apply follows whether the edit holds a number.
            Apply_Item()->setEnabled(EditNumber(edit->text()).has_value());
        });
        connect(edit, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
    }
}

bool TZVS_RNOPConfig::IsSpeedSource(int index) const
{
    // An index of -1, from an empty box or from m_previousAnalogue before the first change, counts
    // as no speed source.
    return index >= 0 && SlipOutputs::IsSpeed(m_sources, static_cast<std::uint32_t>(index));
}

// Works out which unit is being set and from that the list of sources it offers. In module mode
// with a valid slot, counted from 1, the kind and firmware come from the module; otherwise the
// logger's own revision and version are used.
void TZVS_RNOPConfig::LoadSettings()
{
    const TZAVOType& type = m_context.Globals.ZAVOType;
    int unitType = type.GPSRevision;
    if (ModuleMode() && m_module.Slot >= 1 && m_module.Slot <= TZAVO_Info::SlotCount) {
        const TCorvantisModule& module = m_context.Info.Module(m_module.Slot);
        unitType = module.Kind;
        const TModuleData* kind = unitKind(module.Kind);
        const QString name = kind ? QString::fromLatin1(kind->Name) : QString();
        m_version = ModuleVersionText(name, module.Firmware, module.Build);
        setWindowTitle(name + QStringLiteral(" - ") + Translations::tr("IDS_OPCONFIG"));
    } else {
        m_version = type.FirmwareVersion;
        if (const TModuleData* kind = unitKind(type.GPSRevision))
            setWindowTitle(QString::fromLatin1(kind->Name));
    }
    // The stored source numbers are indexes into this list, so changing it changes what they mean.
    // The boxes are refilled at once to keep the two in step.
    m_sources = SourceList(m_version, unitType);
    fillSources();
}

void TZVS_RNOPConfig::fillSources()
{
    QStringList names;
    for (const TSlipSource source : m_sources)
        names << Translations::tr(SourceKey(source));
    for (QComboBox* box : {SourceFreq[0], SourceFreq[1], SourceAnalogue[0], SourceAnalogue[1]}) {
        // Clearing and refilling changes the current index, which would run the source handlers
        // and enable Apply before any outputs are loaded.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(names);
    }
}

QString TZVS_RNOPConfig::unitText(int index) const
{
    // An index outside the list gives degrees, so an empty box still gets a unit.
    if (index < 0 || index >= static_cast<int>(m_sources.size()))
        return Translations::tr("IDS_OPUNIT_DEGREES");
    switch (UnitOf(m_sources[static_cast<std::size_t>(index)])) {
    case TSourceUnit::Speed: return SpeedUnitName();
    case TSourceUnit::G: return QStringLiteral("G");
    case TSourceUnit::Degrees: break;
    }
    return Translations::tr("IDS_OPUNIT_DEGREES");
}

void TZVS_RNOPConfig::showEvent(QShowEvent* event)
{
    TOutputWindow::showEvent(event);
    // The outputs are read once; showing again after the test window keeps the edits as they are.
    if (m_loaded)
        return;
    m_loaded = true;
    LoadFromModel(true);
    // This must follow the load, because showing each output runs its source handler, which
    // enables Apply.
    Apply_Item()->setEnabled(false);
}

void TZVS_RNOPConfig::ShowOutputsRead()
{
    // A module's outputs are read from its memory when the window is first shown, so outputs read
    // from the logger do not concern it.
    if (ModuleMode())
        return;
    // Set here as well, so that showing the window afterwards does not read the outputs a second
    // time.
    m_loaded = true;
    LoadFromModel(true);
    Apply_Item()->setEnabled(false);
}

void TZVS_RNOPConfig::closeEvent(QCloseEvent* event)
{
    // A module's settings live in the module, so the logger's setup is left alone and only the
    // channel selection is dropped. Otherwise the working copy goes into the model now.
    if (ModuleMode())
        m_context.Info.SelectedChannel.reset();
    else
        copyToModel();
    TOutputWindow::closeEvent(event);
}

// Values go over in the units m_work holds. Frequency limits of a speed source are in km/h and are
// converted when shown. Analogue speeds are in the display unit and are converted when a block is
// read or an image is built. Mixing the two would convert a speed twice or not at all.
void TZVS_RNOPConfig::copyToModel()
{
    TSetupTabInfo& setup = m_context.Info.SetupTabInfo;
    for (std::size_t i = 0; i < 2; ++i) {
        const TSlipFrequencyWork& f = m_work.Frequency[i];
        TOP_ConfigFrequency& frequency = setup.Frequency[i];
        frequency.SetPulsesPerMetre(f.PulsesPerMetre);
        frequency.SetFrequencyAtMax(f.FrequencyAtMax);
        frequency.SetRegister1(f.Register1);
        frequency.SetRegister2(f.Register2);
        frequency.SetMaxVelocity(f.Maximum);
        frequency.SetMinVelocity(f.Minimum);
        frequency.SetSource(static_cast<std::int32_t>(f.Source));
        const TSlipAnalogueWork& a = m_work.Analogue[i];
        setup.Analogue[i].SetValueAt5V(a.High);
        setup.Analogue[i].SetValueAt0V(a.Low);
        setup.Analogue[i].SetSource(a.Source);
    }
}

void TZVS_RNOPConfig::LoadFromModel(bool reread)
{
    // The result is not needed here: ReadModuleOutputs tells the user about a failure itself, and
    // blocks that did not arrive keep their old contents in m_work.
    if (ModuleMode()) {
        (void)ReadModuleOutputs();
        Test_Item()->setVisible(false);
    } else {
        if (reread) {
            // The voltage read is given a conversion to the display unit, because analogue speeds
            // are kept that way. The frequency read gets none, since its limits stay in km/h.
            TSettingsTransfer& transfer = m_context.Transfer;
            (void)transfer.ReadZVLOutputSettings(OutputBlocks::OutputKind::Voltage,
                                                 static_cast<double (*)(double)>(&KmhToSpeed));
            (void)transfer.ReadZVLOutputSettings(OutputBlocks::OutputKind::Frequency, nullptr);
        }
        const TSetupTabInfo& setup = m_context.Info.SetupTabInfo;
        for (std::size_t i = 0; i < 2; ++i) {
            const TOP_ConfigFrequency& f = setup.Frequency[i];
            // The model holds the registers as doubles. They are limited to 32 bits first, since
            // converting a negative or larger number would be undefined: -1 becomes 0 and
            // 5000000000 becomes 4294967295. A negative source becomes 0.
            m_work.Frequency[i] = FrequencyFromBlock(
                {static_cast<std::uint32_t>(std::clamp(f.Register1, 0.0, 4294967295.0)),
                 static_cast<std::uint32_t>(std::clamp(f.Register2, 0.0, 4294967295.0)),
                 static_cast<float>(f.MinVelocity), static_cast<float>(f.MaxVelocity),
                 static_cast<std::uint32_t>(std::max(f.Source, 0))},
                m_context.Info.ClockFrequency);
            const TOP_ConfigZVLAnalogue& a = setup.Analogue[i];
            m_work.Analogue[i] = {a.ValueAt5V, a.ValueAt0V, a.Source};
        }
    }
    const bool speedOnly = !ModuleMode() && SpeedOnlyUnit(m_context.Globals.ZAVOType.GPSRevision);
    for (int n = 1; n <= 2; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // Such a unit offers no choice of source, so whatever number was stored is replaced by the
        // first entry before it is shown.
        if (speedOnly) {
            m_work.Frequency[i].Source = 0;
            m_work.Analogue[i].Source = 0;
        }
        showFrequency(n);
        showAnalogue(n);
    }
}

void TZVS_RNOPConfig::showFrequency(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    TSlipFrequencyWork& f = m_work.Frequency[i];
    const bool speed = SlipOutputs::IsSpeed(m_sources, f.Source);
    const auto shown = [speed](double value) { return speed ? KmhToSpeed(value) : value; };
    {
        // The box is kept silent because SourceFreqChange is called at the end, when the edits are
        // filled. That direct call also runs when the index has not changed and no signal would
        // have come.
        const QSignalBlocker blocker(SourceFreq[i]);
        SourceFreq[i]->setCurrentIndex(f.Source < m_sources.size() ? static_cast<int>(f.Source) : 0);
    }
    // A source past the end of the list was shown as the first entry; writing the index back keeps
    // m_work the same as what the user sees.
    f.Source = static_cast<std::uint32_t>(SourceFreq[i]->currentIndex());
    PPM[i]->setText(fixedText(f.PulsesPerMetre, 2));
    // m_work holds Hz and the edit shows kHz: 44444.4 Hz reads 44.4444.
    MaxFreq[i]->setText(fixedText(f.FrequencyAtMax / 1000.0, 4));
    MaxVel[i]->setText(fixedText(shown(f.Maximum), 4));
    MinVel[i]->setText(fixedText(shown(f.Minimum), 2));
    for (QLineEdit* edit : {PPM[i], MaxVel[i], MaxFreq[i]})
        SetRed(*edit, false);
    SourceFreqChange(n);
}

void TZVS_RNOPConfig::showAnalogue(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const TSlipAnalogueWork& a = m_work.Analogue[i];
    const int index = a.Source < m_sources.size() ? static_cast<int>(a.Source) : 0;
    {
        const QSignalBlocker blocker(SourceAnalogue[i]);
        SourceAnalogue[i]->setCurrentIndex(index);
    }
    // Both texts are set before SourceAnalogueChange, because it parses them to convert the lower
    // value.
    _5VA[i]->setText(fixedText(a.High, 4));
    _0VA[i]->setText(fixedText(a.Low, 4));
    // The unit holds the -5 V value; the change below shows a speed's 0 V value instead.
    m_previousAnalogue[i] = -1;
    SourceAnalogueChange(n);
}

// Adapts the group to the chosen source and notes it in m_work. It leaves Apply enabled, so
// loading code has to switch Apply off afterwards.
void TZVS_RNOPConfig::SourceFreqChange(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const int index = SourceFreq[i]->currentIndex();
    const bool speed = IsSpeedSource(index);
    m_work.Frequency[i].Source = static_cast<std::uint32_t>(std::max(index, 0));
    Apply_Item()->setEnabled(true);
    MaxVel_Label[i]->setText(Translations::tr("IDS_SLIPOP_MAX") + QLatin1Char(' ') + SourceFreq[i]->currentText());
    FreqUnits[i]->setText(unitText(index));
    // The direction of the calculation depends on the source. For speed the user types pulses per
    // metre and the maximum frequency follows. For other sources the user types the frequency, and
    // the pulse rate is worked out in a hidden edit.
    MaxFreq[i]->setReadOnly(speed);
    MaxFreq[i]->setEnabled(!speed);
    PPM[i]->setVisible(speed);
    PPM_Label[i]->setVisible(speed);
    MinUnits[i]->setText(FreqUnits[i]->text());
}

// Switches the lower edit between two meanings. A speed runs from 0 V to 5 V, so the edit holds
// the value at 0 V; other sources run from -5 V to 5 V, so it holds the value at -5 V. The number
// is converted so that the line through both points stays the same.
void TZVS_RNOPConfig::SourceAnalogueChange(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const int index = SourceAnalogue[i]->currentIndex();
    const bool speed = IsSpeedSource(index);
    const std::optional<double> high = EditNumber(_5VA[i]->text());
    const std::optional<double> low = EditNumber(_0VA[i]->text());
    if (speed) {
        NegLabel[i]->setText(QStringLiteral("0 ") + Translations::tr("IDS_VOLTS"));
        // Comparing with the previous source stops a repeated call for the same source from
        // converting the value a second time.
        if (high && low && m_previousAnalogue[i] != index)
            _0VA[i]->setText(fixedText(ZeroVoltValue(*high, *low), 4));
    } else {
        NegLabel[i]->setText(QStringLiteral("-5 ") + Translations::tr("IDS_VOLTS"));
        // Converted back only when the last source was a speed. Between two other sources the edit
        // already holds the -5 V value.
        if (high && low && IsSpeedSource(m_previousAnalogue[i]))
            _0VA[i]->setText(fixedText(MinusFiveValue(*high, *low), 4));
    }
    allowNegative(*_5VA[i], !speed);
    allowNegative(*_0VA[i], !speed);
    _5VUnits[i]->setText(unitText(index));
    _0VUnits[i]->setText(_5VUnits[i]->text());
    // Stored after the conversions, because they compare the new source with the old one.
    m_previousAnalogue[i] = index;
    Apply_Item()->setEnabled(true);
}

// Looks at both outputs, so a good edit in one does not enable Apply while the other still holds a
// bad number.
bool TZVS_RNOPConfig::frequencyRed() const
{
    for (std::size_t i = 0; i < 2; ++i)
        if (IsRed(*MaxVel[i]) || IsRed(*MaxFreq[i]) || IsRed(*PPM[i]))
            return true;
    return false;
}

void TZVS_RNOPConfig::applyCheck()
{
    Apply_Item()->setEnabled(!frequencyRed());
}

// Runs when the user types a pulse rate and also from UpdateFrequencyPair, which puts a calculated
// one in the edit first.
void TZVS_RNOPConfig::PPMChange(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    TSlipFrequencyWork& f = m_work.Frequency[i];
    const bool speed = IsSpeedSource(SourceFreq[i]->currentIndex());
    const std::optional<double> ppm = nonZero(*PPM[i]);
    const std::optional<OutputConfig::TPulseRegisters> registers =
        ppm ? Pulses(*ppm, m_context.Info.ClockFrequency, speed) : std::nullopt;
    SetRed(*PPM[i], !registers);
    if (!registers) {
        Apply_Item()->setEnabled(false);
        return;
    }
    // m_work changes only after the number and its registers have both been accepted, so a refused
    // text leaves the last good rate, registers and minimum together.
    f.PulsesPerMetre = *ppm;
    f.Register1 = registers->Register1;
    f.Register2 = registers->Register2;
    f.Minimum = registers->MinVelocity;
    MinVel[i]->setText(fixedText(speed ? KmhToSpeed(f.Minimum) : f.Minimum, 2));
    // Another source's pulse rate follows from its frequency and maximum, never the other way.
    if (speed)
        UpdateFrequencyPair(n);
    applyCheck();
}

void TZVS_RNOPConfig::MaxVelChange(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const std::optional<double> value = nonZero(*MaxVel[i]);
    SetRed(*MaxVel[i], !value);
    if (!value) {
        Apply_Item()->setEnabled(false);
        return;
    }
    const bool speed = IsSpeedSource(SourceFreq[i]->currentIndex());
    // Stored in km/h for a speed whatever the display unit is, so the frequency calculation does
    // not depend on that setting. Other sources are stored as typed.
    m_work.Frequency[i].Maximum = speed ? SpeedToKmh(*value) : *value;
    UpdateFrequencyPair(n);
    applyCheck();
}

void TZVS_RNOPConfig::MaxFreqChange(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const std::optional<double> value = nonZero(*MaxFreq[i]);
    SetRed(*MaxFreq[i], !value);
    if (!value) {
        Apply_Item()->setEnabled(false);
        return;
    }
    // The edit is in kHz and m_work in Hz: 2.5 becomes 2500. For a speed source the edit is
    // disabled, so typing reaches this only for other sources.
    m_work.Frequency[i].FrequencyAtMax = *value * 1000.0;
    UpdateFrequencyPair(n);
    applyCheck();
}

// Brings pulse rate, maximum and frequency back into line after one of them has changed. For a
// speed the frequency is the result; for other sources the pulse rate is.
void TZVS_RNOPConfig::UpdateFrequencyPair(int n)
{
    const std::size_t i = static_cast<std::size_t>(n - 1);
    TSlipFrequencyWork& f = m_work.Frequency[i];
    if (IsSpeedSource(SourceFreq[i]->currentIndex())) {
        f.FrequencyAtMax = FrequencyAtMaximum(f.PulsesPerMetre, f.Maximum);
        const QSignalBlocker blocker(MaxFreq[i]);
        MaxFreq[i]->setText(fixedText(f.FrequencyAtMax / 1000.0, 4));
        // The edit now holds a calculated value, so a red mark left from typing under another
        // source no longer applies.
        SetRed(*MaxFreq[i], false);
        return;
    }
    const std::optional<double> ppm = PulsesForFrequency(f.FrequencyAtMax, f.Maximum);
    if (!ppm)
        return;
    // The pulse rate runs the pulse edit's change, which works out the registers.
    PPM[i]->setText(RegionalSettings::ShownGeneral(*ppm));
    // This cannot loop: PPMChange calls back only for a speed source, and for that the method has
    // already returned above.
    PPMChange(n);
}

// Collects the analogue edits and the sources into m_work and builds the image to write. It gives
// nothing as soon as one voltage is no number; output 1 may then already be updated in m_work
// while output 2 keeps its old values.
std::optional<OutputBlocks::TSlipImage> TZVS_RNOPConfig::imageFromEdits()
{
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<double> high = EditNumber(_5VA[i]->text());
        const std::optional<double> low = EditNumber(_0VA[i]->text());
        if (!high || !low)
            return std::nullopt;
        const int index = SourceAnalogue[i]->currentIndex();
        // For a speed the lower edit holds the 0 V value, otherwise the -5 V value, so the flag is
        // needed to read the number correctly.
        m_work.Analogue[i] = AnalogueFromEdits(*high, *low, static_cast<std::uint32_t>(std::max(index, 0)),
                                               IsSpeedSource(index));
        m_work.Frequency[i].Source = static_cast<std::uint32_t>(std::max(SourceFreq[i]->currentIndex(), 0));
    }
    // Analogue speeds are still in the display unit at this point, so the conversion to km/h is
    // handed over with them.
    return BuildImage(m_work, m_sources, static_cast<double (*)(double)>(&SpeedToKmh));
}

bool TZVS_RNOPConfig::ApplySettings()
{
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<double> high = EditNumber(_5VA[i]->text());
        const std::optional<double> low = EditNumber(_0VA[i]->text());
        // Only pairs of real numbers are compared, and equal values are refused as well. A text
        // that is no number passes here and is caught by imageFromEdits below, which has its own
        // message.
        if (high && low && !(*high > *low)) {
            Tell(Translations::tr(i == 0 ? "IDS_OPCONFIG_AN1INVALID" : "IDS_OPCONFIG_AN2INVALID") + QLatin1Char('\n') +
                 Translations::tr("IDS_OPCONFIG_5VABOVE0V"));
            return false;
        }
    }
    if (frequencyRed()) {
        Tell(Translations::tr("IDS_SLIPOP_FREQINVALID"));
        return false;
    }
    // Used here only as a check, so that bad text gets its own message; the write methods build
    // the image again.
    if (!imageFromEdits()) {
        Tell(Translations::tr("IDS_OPCONFIG_ANALOGUEINVALID"));
        return false;
    }
    // A failed write leaves Apply enabled: the edits are still not in the unit.
    const bool written = ModuleMode() ? WriteModuleOutputs() : WriteOutputs();
    // In module mode WriteModuleOutputs has the details of a failed write and shows them itself,
    // so this general message is for the logger only.
    if (!written && !ModuleMode())
        ShowLinkMessages({LinkVerdict::Failed, {TLinkMessage::error("IDS_OPCONFIG_DOWNLOADFAIL")}}, this);
    Apply_Item()->setEnabled(!written);
    return written;
}

bool TZVS_RNOPConfig::WriteOutputs()
{
    const std::optional<OutputBlocks::TSlipImage> image = imageFromEdits();
    if (!image)
        return false;
    if (!m_sequences.ApplySlipSensor(*image).ok())
        return false;
    // Switched off here too, because PrepareProduction calls this method without going through
    // ApplySettings.
    Apply_Item()->setEnabled(false);
    return true;
}

bool TZVS_RNOPConfig::WriteModuleOutputs()
{
    const std::optional<OutputBlocks::TSlipImage> image = imageFromEdits();
    // Without module memory nothing can be written, and the caller gets false just as for a bad
    // edit.
    if (!image || !m_memory)
        return false;
    // The image covers both pulse and both analogue outputs, so a change to one output writes the
    // others again with their current values.
    const TSlipModuleMemory::TWrite write = m_memory->Write(ImageAddress, OutputBlocks::EncodeSlipImage(*image));
    if (!write.Failed.isEmpty())
        Tell(m_memory->WriteFailureText(write, true), true);
    return write.ok();
}

// Reads the image and takes over each block that arrived in full, so a partly failed read still
// shows what came. The result is true only when the whole read was good.
bool TZVS_RNOPConfig::ReadModuleOutputs()
{
    if (!m_memory)
        return false;
    const TSlipModuleMemory::TRead read = m_memory->Read(ImageAddress, OutputBlocks::SlipImageLength);
    const std::optional<OutputBlocks::TSlipImage> image = OutputBlocks::DecodeSlipImage(read.Bytes);
    if (image) {
        for (std::size_t i = 0; i < 2; ++i) {
            // A block is taken only when every byte of it came.
            const int analogue = static_cast<int>(i) * OutputBlocks::SlipAnalogueBlockLength;
            // Analogue blocks lie one after the other from the start of the image, and frequency
            // blocks do the same from SlipFrequencyOffset. Output 2 is therefore one block length
            // further on in each group.
            const int frequency = OutputBlocks::SlipFrequencyOffset + static_cast<int>(i) * OutputBlocks::SlipFrequencyBlockLength;
            if (read.all(analogue, OutputBlocks::SlipAnalogueBlockLength))
                m_work.Analogue[i] =
                    AnalogueFromBlock(image->Analogue[i], m_sources, static_cast<double (*)(double)>(&KmhToSpeed));
            if (read.all(frequency, OutputBlocks::SlipFrequencyBlockLength))
                m_work.Frequency[i] = FrequencyFromBlock(image->Frequency[i], m_context.Info.ClockFrequency);
        }
    }
    if (!read.Failed.isEmpty())
        Tell(m_memory->ReadFailureText(read), true);
    return read.ok();
}

TZVS_RNOPConfigTest* TZVS_RNOPConfig::TestWindow() const
{
    return m_testWindow;
}

TZVS_RNOPConfigTest* TZVS_RNOPConfig::MakeTestWindow(QWidget* owner)
{
    // The test window is made even when this write is refused or fails; the user has already been
    // told why.
    if (Apply_Item()->isEnabled())
        (void)ApplySettings();
    if (!m_testWindow)
        m_testWindow = new TZVS_RNOPConfigTest(*this, owner);
    return m_testWindow;
}

void TZVS_RNOPConfig::TestClick()
{
    MakeTestWindow()->show();
}

bool TZVS_RNOPConfig::PrepareProduction(QWidget* owner)
{
    // The position of the slip angle depends on the unit's source list, so it is looked up. If the
    // list lacks it, the analogue sources stay as they are.
    const auto slip = std::find(m_sources.begin(), m_sources.end(), TSlipSource::SlipAngle);
    for (std::size_t i = 0; i < 2; ++i) {
        // The sources are set before the numbers, because a change of analogue source can convert
        // the lower value and decides whether the edits take a sign.
        SourceFreq[i]->setCurrentIndex(0);
        if (slip != m_sources.end())
            SourceAnalogue[i]->setCurrentIndex(static_cast<int>(slip - m_sources.begin()));
        TypeText(*PPM[i], StandardSpeed);
        TypeText(*MaxVel[i], StandardSpeed);
        TypeText(*_5VA[i], StandardHigh);
        TypeText(*_0VA[i], StandardLow);
    }
    bool ok = true;
    // This goes straight to the write and skips the checks and messages of ApplySettings. A failed
    // logger write is reported through the result alone, while a module write can still show its
    // own message.
    if (Apply_Item()->isEnabled())
        ok = imageFromEdits() && (ModuleMode() ? WriteModuleOutputs() : WriteOutputs());
    // Made even after a failed write, since the calls that start the test, set values and end it
    // do nothing without the window.
    if (!m_testWindow)
        m_testWindow = new TZVS_RNOPConfigTest(*this, owner);
    return ok;
}

void TZVS_RNOPConfig::StartProductionTest()
{
    if (m_testWindow)
        (void)m_testWindow->StartTest();
}

bool TZVS_RNOPConfig::SetProductionValue(bool analogue, double value)
{
    if (!m_testWindow)
        return false;
    // A pulse value goes into the first edit of the test window and an analogue one into the
    // third. The other edits keep their contents.
    QLineEdit* edit = analogue ? m_testWindow->Val[2] : m_testWindow->Val[0];
    edit->setText(RegionalSettings::ShownGeneral(value));
    (void)m_testWindow->SendTestValues();
    // True means that a test window was there and a send was tried; the outcome of the send is not
    // part of this result.
    return true;
}

void TZVS_RNOPConfig::EndProductionTest()
{
    if (m_testWindow)
        m_testWindow->close();
}

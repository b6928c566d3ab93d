/*
 * Runs the window that sets a logger's pulse output, two analogue outputs and a level output, plus
 * the window that forces test values onto them. Pulse and level edits go into the shared setup
 * model as the user types, while analogue sources and voltages stay in the widgets until
 * ApplySettings checks them and hands them to the link sequences. Loading goes the other way, from
 * model to widgets, with signals blocked so that filling a field does not count as editing it. Red
 * marks and the enabled state of Apply carry validity from one handler to the next. The test
 * window takes its sources from the model, so pending edits are applied before it is made.
 */
#include "uZVLOPConfig.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "loggersetup/uOutputConfig.h"
#include "loggersetup/uSettingsTransfer.h"
#include "link/uLinkMessages.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace
{

using namespace OutputConfig;
using OutputBlocks::TZVLAnalogueValues;

// Number of entries fillLevelSources adds ahead of the module channels: 12 measured values, 4
// internal AD inputs and 7 more, which makes 23. Adding or removing a fixed entry means changing
// this number, or levelSourceToModel would take a fixed entry for a module channel.
constexpr int FixedLevelSources = 23;
// Index of "=" in the condition list that buildLevel fills, counting from 0.
constexpr int LoggingStateCondition = 2;
// Turns km/h into knots for the test: 92.6 km/h divided by 1.852 is 50 knots.
constexpr double KmhPerKnot = 1.852;

QString fixed(double value, int decimals)
{
    return RegionalSettings::ShownNumber(value, decimals);
}

QStringList analogueSources()
{
    // The list index is cast to OutputBlocks::ZVLSource and sent as the source number, so the
    // order here has to follow the values of that enum.
    return {Translations::tr("IDS_OPSRC_SPEED"),    Translations::tr("IDS_OPSRC_HEADING"),
            Translations::tr("IDS_OPSRC_HEIGHT"),   Translations::tr("IDS_OPSRC_VERTVEL"),
            Translations::tr("IDS_OPSRC_LONGACC"), Translations::tr("IDS_OPSRC_LATACC")};
}

QString sourceUnit(int source)
{
    switch (static_cast<OutputBlocks::ZVLSource>(source)) {
    case OutputBlocks::ZVLSource::Speed:
        return SpeedUnitName();
    case OutputBlocks::ZVLSource::Heading:
        return Translations::tr("IDS_OPUNIT_DEGREES");
    case OutputBlocks::ZVLSource::Height:
        return DistanceUnitName();
    case OutputBlocks::ZVLSource::VerticalVelocity:
        return QStringLiteral("m/s");
    default:
        break;
    }
    // The two accelerations have no case of their own and end up here, as would an index outside
    // the enum.
    return QStringLiteral("G");
}

QLineEdit* makeEdit(QWidget* parent, const char* name, bool readOnly = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(readOnly);
    return edit;
}

} // namespace

// The widgets are built before the first load because LoadFromModel touches them without testing
// for null.
TZVLOPConfig::TZVLOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent)
    : TOutputWindow(std::move(context), opener, parent)
{
    setObjectName(QStringLiteral("TZVLOPConfig"));
    setWindowTitle(Translations::tr("IDS_ZVLOPCONFIG_CAPTION"));
    buildFrequency();
    auto* row = new QHBoxLayout;
    Body()->addLayout(row);
    for (int output = 1; output <= 2; ++output) {
        buildAnalogue(output);
        // buildAnalogue leaves the group as a child of the window, and it is found again by its
        // object name. The two name patterns must stay the same, or the lookup gives null.
        row->addWidget(findChild<QGroupBox*>(QStringLiteral("Analogue%1_Group").arg(output)));
    }
    buildLevel();
    ShowOutputsRead();
}

void TZVLOPConfig::ShowOutputsRead()
{
    LoadFromModel();
    // The edits now match the model, so nothing is pending until the user changes something.
    Apply_Item()->setEnabled(false);
}

void TZVLOPConfig::buildFrequency()
{
    auto* group = new QGroupBox(Translations::tr("IDS_OPCONFIG_FREQGROUP"), this);
    auto* form = new QFormLayout(group);
    F_PPM_Edit = makeEdit(group, "F_PPM_Edit");
    F_MaxVel_Edit = makeEdit(group, "F_MaxVel_Edit");
    F_KHZ_Edit = makeEdit(group, "F_KHZ_Edit", true);
    F_MinSpeed_Edit = makeEdit(group, "F_MinSpeed_Edit", true);
    form->addRow(Translations::tr("IDS_OPCONFIG_PPM"), F_PPM_Edit);
    form->addRow(Translations::tr("IDS_OPCONFIG_MAXVEL") + QStringLiteral(" (%1)").arg(SpeedUnitName()),
                 F_MaxVel_Edit);
    form->addRow(Translations::tr("IDS_OPCONFIG_KHZ"), F_KHZ_Edit);
    form->addRow(Translations::tr("IDS_OPCONFIG_MINSPEED"), F_MinSpeed_Edit);
    Body()->addWidget(group);
    // textEdited comes from typing and not from setText, so showing a stored value does not work
    // out new registers. The kHz and minimum speed edits are read-only results and need no
    // handler.
    connect(F_PPM_Edit, &QLineEdit::textEdited, this, [this] { F_PPM_EditChange(); });
    connect(F_MaxVel_Edit, &QLineEdit::textEdited, this, [this] { F_MaxVel_EditChange(); });
    connect(F_PPM_Edit, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
}

void TZVLOPConfig::buildAnalogue(int output)
{
    auto* group = new QGroupBox(Translations::tr(output == 1 ? "IDS_OPCONFIG_ANALOGUE1" : "IDS_OPCONFIG_ANALOGUE2"), this);
    group->setObjectName(QStringLiteral("Analogue%1_Group").arg(output));
    auto* form = new QFormLayout(group);
    auto* box = new QComboBox(group);
    box->setObjectName(QStringLiteral("An%1_ComboBox").arg(output));
    box->addItems(analogueSources());
    QLineEdit* high = makeEdit(group, output == 1 ? "An15volt_Edit" : "An25volt_Edit");
    QLineEdit* low = makeEdit(group, output == 1 ? "An10volt_Edit" : "An20volt_Edit");
    auto* highUnit = new QLabel(group);
    auto* lowUnit = new QLabel(group);
    auto* highRow = new QHBoxLayout;
    highRow->addWidget(high);
    highRow->addWidget(highUnit);
    auto* lowRow = new QHBoxLayout;
    lowRow->addWidget(low);
    lowRow->addWidget(lowUnit);
    form->addRow(Translations::tr("IDS_OPCONFIG_SOURCE"), box);
    form->addRow(Translations::tr("IDS_OPCONFIG_5VOLTS"), highRow);
    form->addRow(Translations::tr("IDS_OPCONFIG_0VOLTS"), lowRow);
    // Each output owns two neighbouring labels, the 5 V unit first and the 0 V unit second: output
    // 1 has 0 and 1, output 2 has 2 and 3.
    const std::size_t at = static_cast<std::size_t>(output - 1) * 2;
    m_unitLabels[at] = highUnit;
    m_unitLabels[at + 1] = lowUnit;
    (output == 1 ? An1_ComboBox : An2_ComboBox) = box;
    (output == 1 ? An15volt_Edit : An25volt_Edit) = high;
    (output == 1 ? An10volt_Edit : An20volt_Edit) = low;
    // Unlike textEdited, this signal also fires when code changes the index, so code that sets the
    // box blocks it first.
    connect(box, &QComboBox::currentIndexChanged, this, [this, output] { An1_ComboBoxChange(output); });
    for (QLineEdit* edit : {high, low}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { voltEdited(*edit); });
        connect(edit, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
    }
}

void TZVLOPConfig::buildLevel()
{
    Level_Group = new QGroupBox(Translations::tr("IDS_OPCONFIG_LEVELGROUP"), this);
    Level_Group->setObjectName(QStringLiteral("Level_Group"));
    auto* form = new QFormLayout(Level_Group);
    L_Source_ComboBox = new QComboBox(Level_Group);
    L_Source_ComboBox->setObjectName(QStringLiteral("L_Source_ComboBox"));
    L_Condition_ComboBox = new QComboBox(Level_Group);
    L_Condition_ComboBox->setObjectName(QStringLiteral("L_Condition_ComboBox"));
    L_Condition_ComboBox->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="), QStringLiteral("!=")});
    L_Value_Edit = makeEdit(Level_Group, "L_Value_Edit");
    L_Hyst_Edit = makeEdit(Level_Group, "L_Hyst_Edit");
    L_HysteresisValue_Label = new QLabel(Translations::tr("IDS_OPCONFIG_HYSTERESIS"), Level_Group);
    L_HysteresisValue_Label->setObjectName(QStringLiteral("L_HysteresisValue_Label"));
    form->addRow(Translations::tr("IDS_OPCONFIG_SOURCE"), L_Source_ComboBox);
    form->addRow(Translations::tr("IDS_OPCONFIG_CONDITION"), L_Condition_ComboBox);
    form->addRow(Translations::tr("IDS_OPCONFIG_VALUE"), L_Value_Edit);
    form->addRow(L_HysteresisValue_Label, L_Hyst_Edit);
    Body()->addWidget(Level_Group);
    // On older firmware the widgets still exist, hidden, so the pointers stay valid. Their source
    // list stays empty and unconnected, so code that uses them has to ask levelShown first.
    if (!levelShown()) {
        Level_Group->hide();
        return;
    }
    fillLevelSources();
    connect(L_Source_ComboBox, &QComboBox::currentIndexChanged, this, [this] { L_Source_ComboBoxChange(); });
    connect(L_Condition_ComboBox, &QComboBox::currentIndexChanged, this, [this] { L_Condition_ComboBoxChange(); });
    connect(L_Value_Edit, &QLineEdit::textEdited, this, [this] { L_Value_EditChange(*L_Value_Edit); });
    connect(L_Hyst_Edit, &QLineEdit::textEdited, this, [this] { L_Value_EditChange(*L_Hyst_Edit); });
}

bool TZVLOPConfig::levelShown() const
{
    // Decides in one place whether the level output is built, loaded and passed on as present by
    // ApplySettings. These three must agree, since an older unit has an empty source list.
    return m_context.Globals.ZAVOType.FirmwareRevision >= LevelRevision;
}

// Fills the level sources in an order that carries meaning, because the index itself is stored as
// the source. Fixed entries come first, then one per logged module channel, then Logging State
// last. With two logged channels the list has 26 entries: 0 to 22 fixed, 23 and 24 channels, 25
// Logging State.
void TZVLOPConfig::fillLevelSources()
{
    QStringList items{Translations::tr("IDS_LVL_SATELLITES"), Translations::tr("IDS_LVL_UTC"),
                      Translations::tr("IDS_LVL_LATITUDE"),   Translations::tr("IDS_LVL_LONGITUDE"),
                      Translations::tr("IDS_OPSRC_SPEED") + QStringLiteral(" (%1)").arg(SpeedUnitName()),
                      Translations::tr("IDS_OPSRC_HEADING"),
                      Translations::tr("IDS_OPSRC_HEIGHT") + QStringLiteral(" (%1)").arg(DistanceUnitName()),
                      Translations::tr("IDS_LVL_VERTSPEED"),  Translations::tr("IDS_OPSRC_LONGACC"),
                      Translations::tr("IDS_OPSRC_LATACC"),   Translations::tr("IDS_LVL_BRAKESTOP"),
                      Translations::tr("IDS_LVL_ACCDIST")};
    // An input without a name in the context is shown as AD1 to AD4, so these four places are
    // filled even when the name list is short and the later indexes do not shift.
    for (int i = 0; i < 4; ++i)
        items << m_context.InternalADNames.value(i, QStringLiteral("AD%1").arg(i + 1));
    items << Translations::tr("IDS_LVL_GLONASS") << Translations::tr("IDS_LVL_GPSSATS")
          << Translations::tr("IDS_LVL_YAWRATE") << Translations::tr("IDS_LVL_IMUSTATUS")
          << Translations::tr("IDS_LVL_SOLUTION") << Translations::tr("IDS_LVL_VELQUALITY")
          << Translations::tr("IDS_LVL_TRIGGER");
    // Adding the first entry to an empty box makes it current and would signal a change. The
    // blocker lasts to the end of the method and so covers the channel entries as well.
    const QSignalBlocker blocker(L_Source_ComboBox);
    L_Source_ComboBox->addItems(items);
    for (const TCorvantisModule& slot : m_context.Info.Modules)
        for (const TModuleChannel& channel : slot.Channels)
            if (channel.Logged()) {
                // The serial is padded to six digits, so 1234 reads 001234. levelSourceToModel
                // cuts the name off at the last " - ", which ties it to this layout.
                const QString text = channel.NameText() + QStringLiteral(" - ") +
                                     QStringLiteral("%1").arg(slot.SerialNumber, 6, 10, QLatin1Char('0'));
                // The serial number rides along as item data, so serials of more than 6 digits survive.
                L_Source_ComboBox->addItem(text, QVariant::fromValue<quint32>(slot.SerialNumber));
            }
    L_Source_ComboBox->addItem(Translations::tr("IDS_LVL_LOGGINGSTATE"));
}

void TZVLOPConfig::LoadFromModel()
{
    const TSetupTabInfo& setup = m_context.Info.SetupTabInfo;
    const TOP_ConfigFrequency& frequency = setup.Frequency[0];
    // These hold until the method returns. Without them, setting an index would run the handlers,
    // which write to the model and can enable Apply.
    QSignalBlocker blocks[] = {QSignalBlocker(F_PPM_Edit),      QSignalBlocker(F_MaxVel_Edit),
                               QSignalBlocker(An1_ComboBox),    QSignalBlocker(An2_ComboBox),
                               QSignalBlocker(L_Source_ComboBox), QSignalBlocker(L_Condition_ComboBox)};
    for (int output = 1; output <= 2; ++output) {
        const TOP_ConfigZVLAnalogue& a = setup.Analogue[static_cast<std::size_t>(output - 1)];
        showAnalogue(output, {a.Source, a.ValueAt5V, a.ValueAt0V});
    }
    // The pulse rate is worked out from the stored registers, so the edit shows what the output
    // really produces. The edit drops the fraction, while the kHz value below uses the full
    // number.
    const double ppm = PulsesFromRegisters(TOutputFamily::ThirdGeneration, frequency.Register1, frequency.Register2,
                                           m_context.Info.ClockFrequency);
    F_PPM_Edit->setText(RegionalSettings::ShownNumber(std::trunc(ppm), 0));
    F_MaxVel_Edit->setText(RegionalSettings::ShownGeneral(frequency.MaxVelocity));
    // Dividing by 3.6 turns km/h into m/s. With 400 pulses per metre and 400 km/h, 400 / 3.6 * 400
    // is about 44444 Hz, shown as 44.44444 kHz.
    F_KHZ_Edit->setText(fixed(ppm / 3.6 * frequency.MaxVelocity / 1000.0, 5));
    F_MinSpeed_Edit->setText(RegionalSettings::ShownGeneral(frequency.MinVelocity));
    if (levelShown()) {
        TOP_ConfigZVLLevel& level = m_context.Info.SetupTabInfo.Level;
        const int last = L_Source_ComboBox->count() - 1;
        if (level.Source > last)
            level.SetSource(static_cast<std::uint8_t>(last));
        // Both boxes must be set before levelSourceToModel runs, because it reads the source box
        // and, for the last entry, forces the condition box to "=".
        L_Source_ComboBox->setCurrentIndex(level.Source);
        L_Condition_ComboBox->setCurrentIndex(level.Condition);
        // The entry shown names the module channel the write-back looks for among the logged ones.
        levelSourceToModel();
        L_Value_Edit->setText(fixed(level.Value, 4));
        L_Hyst_Edit->setText(fixed(level.Hysteresis, 4));
        // Logging State has a fixed condition and no number to compare with, so its three fields
        // are locked.
        const bool loggingState = level.Source == last;
        L_Condition_ComboBox->setEnabled(!loggingState);
        L_Value_Edit->setEnabled(!loggingState);
        L_Hyst_Edit->setEnabled(!loggingState);
        // Conditions 2 and 3 are "=" and "!=", where the second number is a tolerance around the
        // value. For ">" and "<" it is a hysteresis.
        L_HysteresisValue_Label->setText(
            Translations::tr(level.Condition >= 2 ? "IDS_OPCONFIG_TOLERANCE" : "IDS_OPCONFIG_HYSTERESIS"));
    }
}

void TZVLOPConfig::showAnalogue(int output, const TZVLAnalogueValues& values)
{
    QComboBox* box = output == 1 ? An1_ComboBox : An2_ComboBox;
    {
        // ApplySettings also calls this, without the blockers of LoadFromModel, so the box is
        // blocked here too. Otherwise a corrected index would enable Apply.
        const QSignalBlocker blocker(box);
        // A stored source past the last known one is shown as the last one, so the box never gets
        // an index above ZVLLastSource.
        box->setCurrentIndex(static_cast<int>(std::min<std::uint32_t>(values.Source, OutputBlocks::ZVLLastSource)));
    }
    (output == 1 ? An15volt_Edit : An25volt_Edit)->setText(fixed(values.ValueAt5V, 4));
    (output == 1 ? An10volt_Edit : An20volt_Edit)->setText(fixed(values.ValueAt0V, 4));
    const std::size_t at = static_cast<std::size_t>(output - 1) * 2;
    // With the box blocked its handler does not run, so the units are set here from the index
    // really shown.
    m_unitLabels[at]->setText(sourceUnit(box->currentIndex()));
    m_unitLabels[at + 1]->setText(sourceUnit(box->currentIndex()));
}

// Turns a typed pulse rate into registers in the model. A refused value turns the edit red and
// switches Apply off, and the dependent fields keep their last good contents.
void TZVLOPConfig::F_PPM_EditChange()
{
    const std::optional<TPulseRegisters> registers =
        SetPulsesPerMetre(m_context.Info.SetupTabInfo.Frequency[0], TOutputFamily::ThirdGeneration,
                          EditNumber(F_PPM_Edit->text()), m_context.Info.ClockFrequency);
    SetRed(*F_PPM_Edit, !registers);
    if (!registers) {
        Apply_Item()->setEnabled(false);
        return;
    }
    // Reached only with good registers. updateFrequencyAtMax takes the pulse rate from the model,
    // so it has to come after SetPulsesPerMetre.
    F_MinSpeed_Edit->setText(RegionalSettings::ShownGeneral(registers->MinVelocity));
    updateFrequencyAtMax();
    // The other edits are asked as well, so a good pulse rate does not enable Apply while the
    // maximum velocity is still red.
    Apply_Item()->setEnabled(!IsRed(*F_MaxVel_Edit) && !IsRed(*F_KHZ_Edit));
}

void TZVLOPConfig::F_MaxVel_EditChange()
{
    const std::optional<double> value = EditNumber(F_MaxVel_Edit->text());
    // Empty text, text that is no number and zero are refused before the model is touched.
    const bool valid = value && *value != 0;
    SetRed(*F_MaxVel_Edit, !valid);
    if (!valid) {
        Apply_Item()->setEnabled(false);
        return;
    }
    TOP_ConfigFrequency& frequency = m_context.Info.SetupTabInfo.Frequency[0];
    frequency.SetMaxVelocity(*value);
    // The model keeps the maximum a second time in knots; both fields change together so that they
    // cannot disagree.
    frequency.SetMaxVelocityKnots(KnotsField(*value));
    updateFrequencyAtMax();
    Apply_Item()->setEnabled(!IsRed(*F_PPM_Edit) && !IsRed(*F_KHZ_Edit));
}

// Works out the kHz edit after either input has changed. The model holds Hz and the edit shows
// kHz, so 44444 Hz appears as 44.444. A new result also clears an old red mark.
void TZVLOPConfig::updateFrequencyAtMax()
{
    TOP_ConfigFrequency& frequency = m_context.Info.SetupTabInfo.Frequency[0];
    frequency.SetFrequencyAtMax(FrequencyAtMax(frequency.PulsesPerMetre, frequency.MaxVelocity));
    F_KHZ_Edit->setText(RegionalSettings::ShownGeneral(frequency.FrequencyAtMax / 1000.0));
    SetRed(*F_KHZ_Edit, false);
}

// Shared by the source, voltage and level handlers. It parses the pulse rate again as well as
// looking at the red mark, because a zero loaded from the model is not marked red but must still
// keep Apply off.
void TZVLOPConfig::applyCheck()
{
    const std::optional<double> ppm = EditNumber(F_PPM_Edit->text());
    Apply_Item()->setEnabled(!IsRed(*F_PPM_Edit) && !IsRed(*F_KHZ_Edit) && ppm && *ppm != 0);
}

// Serves both outputs, in spite of its name. The voltage values stay as typed and only their units
// change; the source itself is read from the box in ApplySettings.
void TZVLOPConfig::An1_ComboBoxChange(int output)
{
    const int source = (output == 1 ? An1_ComboBox : An2_ComboBox)->currentIndex();
    const std::size_t at = static_cast<std::size_t>(output - 1) * 2;
    m_unitLabels[at]->setText(sourceUnit(source));
    m_unitLabels[at + 1]->setText(sourceUnit(source));
    applyCheck();
}

void TZVLOPConfig::voltEdited(QLineEdit& edit)
{
    // Text that is no number leaves Apply as it stands; ApplySettings parses the voltages again
    // and refuses it there.
    if (EditNumber(edit.text()))
        applyCheck();
}

void TZVLOPConfig::levelSourceToModel()
{
    TOP_ConfigZVLLevel& level = m_context.Info.SetupTabInfo.Level;
    const int index = L_Source_ComboBox->currentIndex();
    level.SetSource(static_cast<std::uint8_t>(index));
    if (index == L_Source_ComboBox->count() - 1) {
        // The condition is written to the model on the next lines, so its handler must not run as
        // well: during loading that would call applyCheck and could enable Apply.
        const QSignalBlocker blocker(L_Condition_ComboBox);
        L_Condition_ComboBox->setCurrentIndex(LoggingStateCondition);
        level.SetCondition(LoggingStateCondition);
    } else if (index >= FixedLevelSources) {
        const QString text = L_Source_ComboBox->currentText();
        // Cutting at the last separator keeps a name that contains one: "Left - Front - 001234"
        // gives "Left - Front". The serial comes from the item data and not from the text.
        level.SetSourceName(text.left(text.lastIndexOf(QStringLiteral(" - "))));
        level.SetSourceSerial(L_Source_ComboBox->currentData().toUInt());
    }
}

void TZVLOPConfig::L_Source_ComboBoxChange()
{
    levelSourceToModel();
    const bool loggingState = L_Source_ComboBox->currentIndex() == L_Source_ComboBox->count() - 1;
    L_Condition_ComboBox->setEnabled(!loggingState);
    L_Value_Edit->setEnabled(!loggingState);
    L_Hyst_Edit->setEnabled(!loggingState);
    applyCheck();
}

void TZVLOPConfig::L_Condition_ComboBoxChange()
{
    const int condition = L_Condition_ComboBox->currentIndex();
    m_context.Info.SetupTabInfo.Level.SetCondition(static_cast<std::uint8_t>(condition));
    L_HysteresisValue_Label->setText(
        Translations::tr(condition >= 2 ? "IDS_OPCONFIG_TOLERANCE" : "IDS_OPCONFIG_HYSTERESIS"));
    applyCheck();
}

void TZVLOPConfig::L_Value_EditChange(QLineEdit& edit)
{
    // Text that is no number leaves the last good number in the model. Both edits share this
    // handler and are told apart by their address.
    if (const std::optional<double> value = EditNumber(edit.text())) {
        TOP_ConfigZVLLevel& level = m_context.Info.SetupTabInfo.Level;
        if (&edit == L_Value_Edit)
            level.SetValue(*value);
        else
            level.SetHysteresis(*value);
    }
    applyCheck();
}

bool TZVLOPConfig::ApplySettings()
{
    // Both outputs are parsed and checked into this array before anything is sent, so a fault in
    // output 2 cannot leave output 1 written alone.
    std::array<TZVLAnalogueValues, 2> analogue{};
    for (int output = 1; output <= 2; ++output) {
        const std::optional<double> high = EditNumber((output == 1 ? An15volt_Edit : An25volt_Edit)->text());
        const std::optional<double> low = EditNumber((output == 1 ? An10volt_Edit : An20volt_Edit)->text());
        if (!high || !low) {
            Tell(Translations::tr("IDS_OPCONFIG_ANALOGUEINVALID"));
            return false;
        }
        // Equal values are refused too: 100 at 5 V and 100 at 0 V would give a scale without a
        // span.
        if (!(*high > *low)) {
            Tell(Translations::tr(output == 1 ? "IDS_OPCONFIG_AN1INVALID" : "IDS_OPCONFIG_AN2INVALID") +
                 QLatin1Char('\n') + Translations::tr("IDS_OPCONFIG_5VABOVE0V"));
            return false;
        }
        const int source = (output == 1 ? An1_ComboBox : An2_ComboBox)->currentIndex();
        analogue[static_cast<std::size_t>(output - 1)] = {static_cast<std::uint32_t>(source),
                                                           static_cast<float>(*high), static_cast<float>(*low)};
    }
    const TLinkStatus status = m_sequences.ApplyThirdGeneration(analogue, m_context.Units, levelShown(),
                                                                L_Source_ComboBox->count());
    // On failure Apply stays enabled, so the user can try again with the same edits.
    if (!status.ok()) {
        ShowLinkMessages(status, this);
        return false;
    }
    // Shows the values in their four-decimal form. showAnalogue keeps the boxes silent, so nothing
    // enables Apply again.
    for (int output = 1; output <= 2; ++output)
        showAnalogue(output, analogue[static_cast<std::size_t>(output - 1)]);
    Apply_Item()->setEnabled(false);
    return true;
}

TZVLOPConfigTest* TZVLOPConfig::MakeTestWindow(QWidget* owner)
{
    // The result is dropped on purpose: a refused or failed write has already been told to the
    // user, and the test window is made all the same.
    if (Apply_Item()->isEnabled())
        (void)ApplySettings();
    // The QPointer turns null when the window is deleted, so a new one is made then. While one
    // exists it is returned and owner has no effect.
    if (!m_testWindow)
        m_testWindow = new TZVLOPConfigTest(*this, owner);
    return m_testWindow;
}

void TZVLOPConfig::TestClick()
{
    MakeTestWindow()->show();
}

bool TZVLOPConfig::PrepareProduction(QWidget* owner)
{
    const QString standard = QStringLiteral("400");
    TypeText(*F_PPM_Edit, standard);
    TypeText(*F_MaxVel_Edit, standard);
    for (QLineEdit* edit : {An15volt_Edit, An25volt_Edit})
        TypeText(*edit, standard);
    for (QLineEdit* edit : {An10volt_Edit, An20volt_Edit})
        TypeText(*edit, QStringLiteral("0"));
    // True when nothing was pending or the write succeeded. The test window is made in both cases,
    // because the other production calls work through it.
    const bool ok = !Apply_Item()->isEnabled() || ApplySettings();
    if (!m_testWindow)
        m_testWindow = new TZVLOPConfigTest(*this, owner);
    return ok;
}

void TZVLOPConfig::StartProductionTest()
{
    if (m_testWindow)
        (void)m_testWindow->EnterTestMode();
}

bool TZVLOPConfig::SetProductionValue(bool, double value)
{
    // The flag is ignored because one typed value drives the pulse and analogue outputs together.
    if (!m_testWindow)
        return false;
    m_testWindow->Edit1->setText(RegionalSettings::ShownGeneral(value));
    return m_testWindow->SendTestValue();
}

void TZVLOPConfig::EndProductionTest()
{
    if (m_testWindow)
        m_testWindow->close();
}

// ---- test window ----

TZVLOPConfigTest::TZVLOPConfigTest(TZVLOPConfig& config, QWidget* owner)
    : TOutputTestWindow({Translations::tr("IDS_ZVLTEST_WARN1"), Translations::tr("IDS_ZVLTEST_WARN2"),
                         Translations::tr("IDS_ZVLTEST_WARN3"), QString(), Translations::tr("IDS_OPTEST_WARN4"),
                         Translations::tr("IDS_OPTEST_WARN5"), QString(), Translations::tr("IDS_OPTEST_WARN6")},
                        &config, owner),
      m_config(config)
{
    // m_config is held by reference, so the configuration window has to outlive this one.
    setObjectName(QStringLiteral("TZVLOPConfigTest"));
    auto* form = new QFormLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    form->addRow(Translations::tr("IDS_ZVLTEST_VALUE"), Edit1);
    TestLayout()->addLayout(form);
    connect(Edit1, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
}

bool TZVLOPConfigTest::EnterTestMode()
{
    const TLinkStatus status = m_config.Sequences().EnterThirdGenerationTest();
    if (!status.ok())
        ShowLinkMessages(status, this);
    return status.ok();
}

void TZVLOPConfigTest::ContinueClick()
{
    // The same button does two jobs. On the warning page it enters the test mode and turns the
    // page only if that worked; on the test page it sends the value.
    if (OnTestPage()) {
        (void)SendTestValue();
        return;
    }
    if (!EnterTestMode())
        return;
    ShowTestPage();
    // The edit starts at zero, but nothing is sent until the next Continue or Enter.
    Edit1->setText(RegionalSettings::ShownNumber(0.0, 1));
    Edit1->setFocus();
}

bool TZVLOPConfigTest::SendTestValue()
{
    const std::optional<double> typed = OutputConfig::EditNumber(Edit1->text());
    if (!typed) {
        ShowLinkMessages({LinkVerdict::Failed, {TLinkMessage::error("IDS_ZVLTEST_NOTVALID")}}, this);
        return false;
    }
    const double kmh = SpeedToKmh(*typed);
    // The velocity is sent in hundredths of a knot: 185.2 km/h is 100 knots and becomes 10000.
    const double debug = OutputConfig::RoundHalfEven(kmh / KmhPerKnot * 100.0, 0);
    // The field has 16 bits, so a negative speed becomes 0 and anything above 655.35 knots becomes
    // 65535. Converting a number outside that range without the clamp would be undefined.
    const auto velocity = static_cast<std::uint16_t>(std::clamp(debug, 0.0, 65535.0));
    // The sources come from the model and not from the boxes, so a source chosen but not applied
    // does not count.
    const TSetupTabInfo& setup = m_config.Sequences().Info().SetupTabInfo;
    const auto any = [&setup](OutputBlocks::ZVLSource source) {
        return setup.Analogue[0].Source == static_cast<std::uint32_t>(source) ||
               setup.Analogue[1].Source == static_cast<std::uint32_t>(source);
    };
    // One number goes out for both analogue outputs. Speed is sent in knots and height in metres,
    // while other sources go as typed. If one output follows speed and the other height, speed
    // decides the conversion.
    double cell = *typed;
    if (any(OutputBlocks::ZVLSource::Speed))
        cell = kmh / KmhPerKnot;
    else if (any(OutputBlocks::ZVLSource::Height))
        cell = DistanceToMetres(*typed);
    const TLinkStatus status = m_config.Sequences().SendTestValue(velocity, static_cast<float>(cell));
    if (!status.ok())
        ShowLinkMessages(status, this);
    return status.ok();
}

void TZVLOPConfigTest::EndTest()
{
    // A failure to stop the receiver's messages is ignored, so the logger is taken out of the test
    // either way and only that second result is reported.
    TOutputSequences& sequences = m_config.Sequences();
    (void)sequences.StopReceiverMessages();
    const TLinkStatus status = sequences.EndThirdGenerationTest();
    if (!status.ok())
        ShowLinkMessages(status, this);
}

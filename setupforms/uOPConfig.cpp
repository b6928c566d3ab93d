/*
 * Links what the user types about a logger's pulse output and analogue output to the registers
 * written to the logger, and runs a test that makes the outputs follow a chosen velocity. Typed
 * text goes through a change handler into the shared set-up model, and the same handler decides
 * whether Apply is enabled; ApplySettings then has the sequences write to the logger. An enabled
 * Apply therefore stands for edits not yet written. The test window borrows the configuration
 * window's sequences and keeps the velocity to send as a 16-bit field. A production run must
 * prepare first, then start, set values and end, because the later calls work on the test window
 * made by the first.
 */
#include "uOPConfig.h"

#include "core/uGlobal_Variables.h"
#include "link/uLinkMessages.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <cmath>

namespace
{

using namespace OutputConfig;

QLineEdit* makeEdit(QWidget* parent, const char* name, bool readOnly = false)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(readOnly);
    return edit;
}

// Indexed by the radio button ids, which are also cast to and from TTestUnit, so this order, the
// ids and the enum values must agree.
const char* const UnitKeys[] = {"IDS_OPTEST_KMH", "IDS_OPTEST_MPH", "IDS_OPTEST_KNOTS"};

} // namespace

TOPConfig::TOPConfig(TOutputWindowContext context, QWidget* opener, QWidget* parent)
    : TOutputWindow(std::move(context), opener, parent)
{
    setObjectName(QStringLiteral("TOPConfig"));
    setWindowTitle(Translations::tr("IDS_OPCONFIG"));
    auto* frequency = new QGroupBox(Translations::tr("IDS_OPCONFIG_FREQGROUP"), this);
    auto* f = new QFormLayout(frequency);
    F_PPM_Edit = makeEdit(frequency, "F_PPM_Edit");
    // Digits only, but an empty edit passes as well, so F_PPM_EditChange still has to handle text
    // that gives no number.
    F_PPM_Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), F_PPM_Edit));
    F_MaxVel_Edit = makeEdit(frequency, "F_MaxVel_Edit");
    // The read-only edits show calculated results; this one can still turn red, when the frequency
    // is too high.
    F_KHZ_Edit = makeEdit(frequency, "F_KHZ_Edit", true);
    F_MinSpeed_Edit = makeEdit(frequency, "F_MinSpeed_Edit", true);
    f->addRow(Translations::tr("IDS_OPCONFIG_PPM"), F_PPM_Edit);
    f->addRow(Translations::tr("IDS_OPCONFIG_MAXVEL") + QStringLiteral(" (Kmh)"), F_MaxVel_Edit);
    f->addRow(Translations::tr("IDS_OPCONFIG_KHZ"), F_KHZ_Edit);
    f->addRow(Translations::tr("IDS_OPCONFIG_MINSPEED") + QStringLiteral(" (Kmh)"), F_MinSpeed_Edit);
    auto* analogue = new QGroupBox(Translations::tr("IDS_OPCONFIG_ANALOGUEGROUP"), this);
    auto* a = new QFormLayout(analogue);
    A_MaxVel_Edit = makeEdit(analogue, "A_MaxVel_Edit");
    A_Volts_Edit = makeEdit(analogue, "A_Volts_Edit");
    A_Volts_Edit->setText(QStringLiteral("5"));
    A_Volts_Edit->setEnabled(false);
    A_MinSpeed_Edit = makeEdit(analogue, "A_MinSpeed_Edit", true);
    a->addRow(Translations::tr("IDS_OPCONFIG_MAXVEL") + QStringLiteral(" (Kmh)"), A_MaxVel_Edit);
    a->addRow(Translations::tr("IDS_OPCONFIG_VOLTS"), A_Volts_Edit);
    a->addRow(Translations::tr("IDS_OPCONFIG_MINSPEED") + QStringLiteral(" (Kmh)"), A_MinSpeed_Edit);
    auto* row = new QHBoxLayout;
    row->addWidget(frequency);
    row->addWidget(analogue);
    Body()->addLayout(row);
    // textEdited comes from typing and from TypeText, not from setText. LoadFromModel can
    // therefore fill the edits without running these handlers and changing the model.
    connect(F_PPM_Edit, &QLineEdit::textEdited, this, [this] { F_PPM_EditChange(); });
    connect(F_MaxVel_Edit, &QLineEdit::textEdited, this, [this] { F_MaxVel_EditChange(); });
    connect(A_MaxVel_Edit, &QLineEdit::textEdited, this, [this] { A_MaxVel_EditChange(); });
    ShowOutputsRead();
}

void TOPConfig::ShowOutputsRead()
{
    LoadFromModel();
    Apply_Item()->setEnabled(false);
}

// Judges the text itself instead of the red mark. LoadFromModel clears the marks without checking,
// so a 0 that came from the model is not red and would pass an IsRed test.
bool TOPConfig::validNonZero(const QLineEdit& edit)
{
    const std::optional<double> value = EditNumber(edit.text());
    return value && *value != 0;
}

void TOPConfig::LoadFromModel()
{
    const TSetupTabInfo& setup = m_context.Info.SetupTabInfo;
    const TOP_ConfigFrequency& frequency = setup.Frequency[0];
    // The edit takes whole numbers, so the fraction is cut off and not rounded: 412.7 is shown as
    // 412. The model keeps its own value.
    F_PPM_Edit->setText(RegionalSettings::ShownNumber(std::trunc(frequency.PulsesPerMetre), 0));
    F_MaxVel_Edit->setText(RegionalSettings::ShownGeneral(frequency.MaxVelocity));
    F_KHZ_Edit->setText(RegionalSettings::ShownNumber(frequency.FrequencyAtMax / 1000.0, 5));
    F_MinSpeed_Edit->setText(RegionalSettings::ShownGeneral(frequency.MinVelocity));
    A_MaxVel_Edit->setText(RegionalSettings::ShownGeneral(setup.Output.MaxVelocity));
    A_MinSpeed_Edit->setText(RegionalSettings::ShownGeneral(setup.Output.MinVelocity));
    // Loaded values start unmarked; marks left by earlier typing would otherwise keep Apply
    // disabled through the handlers' IsRed checks.
    for (QLineEdit* edit : {F_PPM_Edit, F_MaxVel_Edit, F_KHZ_Edit, A_MaxVel_Edit})
        SetRed(*edit, false);
}

void TOPConfig::ReloadFromRegisters()
{
    TOP_ConfigFrequency& frequency = m_context.Info.SetupTabInfo.Frequency[0];
    // The rate has to be set before the frequency, which is calculated from it. Dividing by 3.6
    // turns km/h into m/s: 400 pulses per metre at 400 km/h give 400 / 3.6 * 400, about 44444 Hz,
    // which LoadFromModel shows in kHz as about 44.444.
    frequency.SetPulsesPerMetre(PulsesFromRegisters(TOutputFamily::SecondGeneration, frequency.Register1,
                                                    frequency.Register2, m_context.Info.ClockFrequency));
    frequency.SetFrequencyAtMax(frequency.PulsesPerMetre / 3.6 * frequency.MaxVelocity);
    LoadFromModel();
}

void TOPConfig::F_PPM_EditChange()
{
    // No registers means the rate was refused: the edit turns red, Apply goes off and the
    // calculated edits keep their previous contents.
    const std::optional<TPulseRegisters> registers =
        SetPulsesPerMetre(m_context.Info.SetupTabInfo.Frequency[0], TOutputFamily::SecondGeneration,
                          EditNumber(F_PPM_Edit->text()), m_context.Info.ClockFrequency);
    SetRed(*F_PPM_Edit, !registers);
    if (!registers) {
        Apply_Item()->setEnabled(false);
        return;
    }
    F_MinSpeed_Edit->setText(RegionalSettings::ShownGeneral(registers->MinVelocity));
    // Must run before Apply is decided, because it renews the red mark on F_KHZ_Edit that the next
    // condition reads.
    UpdateFrequencyAtMax();
    Apply_Item()->setEnabled(!IsRed(*F_MaxVel_Edit) && !IsRed(*F_KHZ_Edit) && validNonZero(*A_MaxVel_Edit));
}

void TOPConfig::F_MaxVel_EditChange()
{
    // Missing numbers and zero stop here, before the model is touched, so it keeps the last
    // accepted velocity.
    const std::optional<double> value = EditNumber(F_MaxVel_Edit->text());
    const bool valid = value && *value != 0;
    SetRed(*F_MaxVel_Edit, !valid);
    if (!valid) {
        Apply_Item()->setEnabled(false);
        return;
    }
    TOP_ConfigFrequency& frequency = m_context.Info.SetupTabInfo.Frequency[0];
    frequency.SetMaxVelocity(*value);
    // The model holds the velocity in km/h and in knots; both are set together so that they
    // describe the same speed.
    frequency.SetMaxVelocityKnots(KnotsField(*value));
    UpdateFrequencyAtMax();
    Apply_Item()->setEnabled(!IsRed(*F_PPM_Edit) && !IsRed(*F_KHZ_Edit) && validNonZero(*A_MaxVel_Edit));
}

// Called after a change of rate or maximum velocity, as the frequency depends on both. It reads
// them from the model, not from the edits, so the caller must have stored the new value first. The
// limit depends on the output's address as well as on the frequency.
void TOPConfig::UpdateFrequencyAtMax()
{
    TOP_ConfigFrequency& frequency = m_context.Info.SetupTabInfo.Frequency[0];
    frequency.SetFrequencyAtMax(FrequencyAtMax(frequency.PulsesPerMetre, frequency.MaxVelocity));
    F_KHZ_Edit->setText(RegionalSettings::ShownGeneral(frequency.FrequencyAtMax / 1000.0));
    const bool tooHigh = FrequencyTooHigh(frequency.FrequencyAtMax, frequency.Address);
    SetRed(*F_KHZ_Edit, tooHigh);
    if (tooHigh)
        Apply_Item()->setEnabled(false);
}

void TOPConfig::A_MaxVel_EditChange()
{
    // Zero is filtered out before the conversion, and the conversion can itself refuse a value;
    // both end as empty registers and a red edit.
    const std::optional<double> value = EditNumber(A_MaxVel_Edit->text());
    TOP_Config& output = m_context.Info.SetupTabInfo.Output;
    const std::optional<TAnalogueRegisters> registers =
        value && *value != 0 ? AnalogueRegisters(*value, output.Address) : std::nullopt;
    SetRed(*A_MaxVel_Edit, !registers);
    if (!registers) {
        Apply_Item()->setEnabled(false);
        return;
    }
    // The velocity stored is the one returned with the registers, not the typed one, so the
    // model's four fields come from a single conversion.
    output.SetMaxVelocity(registers->MaxVelocity);
    output.SetMaxVelocityKnots(registers->MaxVelocityKnots);
    output.SetRegister1(registers->Register1);
    output.SetRegister2(registers->Register2);
    Apply_Item()->setEnabled(!IsRed(*F_PPM_Edit) && !IsRed(*F_KHZ_Edit) && validNonZero(*F_MaxVel_Edit));
}

bool TOPConfig::ApplySettings()
{
    // On failure Apply stays enabled, so the edits still count as pending and can be written
    // again.
    const TLinkStatus status = m_sequences.ApplySecondGeneration();
    if (!status.ok()) {
        ShowLinkMessages(status, this);
        return false;
    }
    Apply_Item()->setEnabled(false);
    return true;
}

TOPConfigTest_Form* TOPConfig::MakeTestWindow(QWidget* owner)
{
    // m_testWindow is a QPointer and the window deletes itself on closing, so the pointer becomes
    // null and the next call makes a new one. While a window exists it is returned as it is and
    // owner is ignored.
    if (!m_testWindow)
        m_testWindow = new TOPConfigTest_Form(*this, owner);
    return m_testWindow;
}

void TOPConfig::TestClick()
{
    TOPConfigTest_Form* test = MakeTestWindow();
    // Pending edits are written first so that the test runs with them. ApplySettings has told the
    // user about a failure, which does not keep the test window from opening.
    if (Apply_Item()->isEnabled())
        (void)ApplySettings();
    test->show();
}

bool TOPConfig::PrepareProduction(QWidget* owner)
{
    const QString standard = QStringLiteral("400");
    // TypeText runs the handlers just as typing does, and skips an edit that already shows 400. If
    // all three do and nothing was pending, Apply stays off and no write is made.
    TypeText(*F_PPM_Edit, standard);
    TypeText(*F_MaxVel_Edit, standard);
    TypeText(*A_MaxVel_Edit, standard);
    const bool ok = !Apply_Item()->isEnabled() || ApplySettings();
    MakeTestWindow(owner);
    return ok;
}

void TOPConfig::StartProductionTest()
{
    // Enters the test mode directly, without the warning page and without showing the window.
    if (m_testWindow)
        (void)m_testWindow->EnterTestMode();
}

bool TOPConfig::SetProductionValue(bool, double value)
{
    if (!m_testWindow)
        return false;
    constexpr double LowestForced = 0.5;
    // The unit is set before the text because value is in km/h, and the text is turned into a
    // field using the current unit.
    m_testWindow->SetUnits(TTestUnit::Kmh);
    // Values below 0.5 are raised to it, so 0 is typed as 0.5. The changed text runs Edit1Change,
    // which updates m_velocity before it is sent.
    TypeText(*m_testWindow->Edit1, RegionalSettings::ShownGeneral(std::max(value, LowestForced)));
    (void)m_testWindow->SendTestVelocity();
    return true;
}

void TOPConfig::EndProductionTest()
{
    // Closing goes through closeEvent, which leaves the test mode, and the window is then deleted.
    if (m_testWindow)
        m_testWindow->close();
}

// ---- test window ----

TOPConfigTest_Form::TOPConfigTest_Form(TOPConfig& config, QWidget* owner)
    : TOutputTestWindow({Translations::tr("IDS_ZVLTEST_WARN1"), Translations::tr("IDS_OPTEST_VWARN2"),
                         Translations::tr("IDS_ZVLTEST_WARN3"), QString(), Translations::tr("IDS_OPTEST_WARN4"),
                         Translations::tr("IDS_OPTEST_WARN5"), QString(), Translations::tr("IDS_OPTEST_WARN6")},
                        &config, owner),
      m_config(config)
{
    setObjectName(QStringLiteral("TOPConfigTest_Form"));
    Apply_Item()->setObjectName(QStringLiteral("Apply_Button"));
    auto* row = new QHBoxLayout;
    Edit1 = new QLineEdit(RegionalSettings::ShownNumber(0.0, 1), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Units_Label = new QLabel(Translations::tr(UnitKeys[0]), this);
    Units_Label->setObjectName(QStringLiteral("Units_Label"));
    row->addWidget(new QLabel(Translations::tr("IDS_OPTEST_VELOCITY"), this));
    row->addWidget(Edit1);
    row->addWidget(Units_Label);
    TestLayout()->addLayout(row);
    auto* units = new QGroupBox(Translations::tr("IDS_OPTEST_UNITS"), this);
    auto* unitsRow = new QHBoxLayout(units);
    Units_RadioGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(Translations::tr(UnitKeys[i]), units);
        button->setObjectName(QStringLiteral("Units_%1").arg(i));
        Units_RadioGroup->addButton(button, i);
        unitsRow->addWidget(button);
    }
    Units_RadioGroup->button(0)->setChecked(true);
    TestLayout()->addWidget(units);
    // Connected to textChanged, unlike the configuration edits, so that text set by code, such as
    // the reset to zero or a unit conversion, also updates m_velocity.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit1, &QLineEdit::returnPressed, Apply_Item(), &QAction::trigger);
    connect(Units_RadioGroup, &QButtonGroup::idClicked, this, [this](int id) { Units_RadioGroupClick(id); });
}

bool TOPConfigTest_Form::EnterTestMode()
{
    const TLinkStatus status = m_config.Sequences().EnterSecondGenerationTest();
    if (!status.ok())
        ShowLinkMessages(status, this);
    return status.ok();
}

void TOPConfigTest_Form::LeaveTestMode()
{
    const TLinkStatus status = m_config.Sequences().LeaveSecondGenerationTest();
    if (!status.ok())
        ShowLinkMessages(status, this);
}

bool TOPConfigTest_Form::SendTestVelocity()
{
    // Sends the field last accepted by Edit1Change; the text is not read again here.
    const TLinkStatus status = m_config.Sequences().SendTestVelocity(m_velocity);
    if (!status.ok())
        ShowLinkMessages(status, this);
    return status.ok();
}

void TOPConfigTest_Form::ContinueClick()
{
    // The same action serves both pages: the first press enters the test mode and turns the page,
    // later presses send the velocity.
    if (!OnTestPage()) {
        (void)EnterTestMode();
        ShowTestPage();
        SetUnits(TTestUnit::Kmh);
        Edit1->setText(RegionalSettings::ShownNumber(0.0, 1));
        Edit1->setFocus();
        return;
    }
    (void)SendTestVelocity();
    Edit1->setFocus();
}

void TOPConfigTest_Form::Edit1Change()
{
    const std::optional<double> value = EditNumber(Edit1->text());
    const std::optional<std::uint16_t> field = value ? TestVelocityField(*value, m_unit) : std::nullopt;
    // A velocity beyond what 16 bits hold is refused instead of sent wrapped.
    TOutputWindow::SetRed(*Edit1, !field);
    // Refused text leaves m_velocity at the last accepted value.
    if (field)
        m_velocity = *field;
}

void TOPConfigTest_Form::SetUnits(TTestUnit unit)
{
    Units_RadioGroup->button(static_cast<int>(unit))->setChecked(true);
    // setChecked does not emit idClicked, so the click handler is called by hand.
    Units_RadioGroupClick(static_cast<int>(unit));
}

void TOPConfigTest_Form::Units_RadioGroupClick(int id)
{
    const auto unit = static_cast<TTestUnit>(id);
    Units_Label->setText(Translations::tr(UnitKeys[id]));
    const std::optional<double> value = EditNumber(Edit1->text());
    if (!value)
        return;
    // The number in the edit is still in the old unit, which the conversion needs. m_unit must
    // change before setText, because that runs Edit1Change, which reads m_unit to build the field.
    const TTestUnit previous = m_unit;
    m_unit = unit;
    Edit1->setText(RegionalSettings::ShownGeneral(ConvertTestVelocity(*value, previous, unit)));
}

void TOPConfigTest_Form::EndTest()
{
    // Reached through the base class's closeEvent, while m_config can still be used for the
    // conversation with the logger.
    TBItem1()->setText(Translations::tr("IDS_OPTEST_CLOSING"));
    LeaveTestMode();
}

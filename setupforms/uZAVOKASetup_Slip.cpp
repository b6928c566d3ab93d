// The slip units' values on the second-generation form's Info page (unit types 41 and 58): they replace the
// receiver group, and unit type 58 shows its second receiver beside the first.
#include "uZAVOKASetup.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uZAVOKASlipInfo.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// The same unit type that the form's other code writes as ':'.
constexpr int Rn3UnitType = 58;
} // namespace

// The label names serve as keys: SlipLabel finds a label by its object name, so the names given
// here and in the later calls must match letter for letter, odd spellings such as
// "Seperation_Label" and "Heading2Offest" included.
QGroupBox* TZAVOKASetup_Form::slipGroup(const QString& title, const char* name,
                                        std::initializer_list<const char*> labels)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(group);
    for (const char* labelName : labels) {
        auto* label = new QLabel(group);
        label->setObjectName(QLatin1String(labelName));
        layout->addWidget(label);
    }
    return group;
}

// Searches the first group and then the second, skipping one that was not built. It returns null
// for an unknown name or before showSlipInfo has run, and showSlipInfo uses the result without a
// test.
QLabel* TZAVOKASetup_Form::SlipLabel(const char* name) const
{
    for (QGroupBox* group : {m_slipGroup, m_slipGroup2})
        if (group != nullptr)
            if (auto* label = group->findChild<QLabel*>(QLatin1String(name)))
                return label;
    return nullptr;
}

// Builds the groups, puts them in place of the receiver group, then reads the values and fills the
// labels. It creates new groups on each call, so it belongs in firstShow, which runs once.
void TZAVOKASetup_Form::showSlipInfo()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    const bool rn3 = type.GPSRevision == Rn3UnitType;
    QLabel* revision = InfoLabel("GPSRevision_Label");
    QLabel* coldStart = InfoLabel("PerformColdStart_Label");
    // The receiver group has no accessor here and is found as the parent of its revision label.
    QWidget* receiverGroup = revision ? revision->parentWidget() : nullptr;
    const QString caption = Translations::tr("IDS_GPSINFO_GROUP");
    m_slipGroup = slipGroup(rn3 ? caption + QStringLiteral(" 1") : caption, "SlipInfo_GroupBox",
                            {"GPSRevision_Label2", "PerformColdStart2_Label", "HeadingOffset_Label", "Seperation_Label",
                             "SwapAntenna_Label", "Level_Label", "SlipSmooth_Label", "VelSmooth_Label", "Gyro_Label",
                             "PitchOffset_Label", "PitchSmooth_Label"});
    auto* row = new QHBoxLayout;
    row->addWidget(m_slipGroup);
    if (rn3) {
        m_slipGroup2 = slipGroup(caption + QStringLiteral(" 2"), "SlipInfo2_GroupBox",
                                 {"GPS2Version", "Heading2Offest", "Separation2", "SwapAntenna2", "Level2",
                                  "RollSmooth", "Roll2Offset"});
        row->addWidget(m_slipGroup2);
    }
    // The row goes directly after the receiver group, which is then hidden, so the new groups
    // appear in its position.
    if (receiverGroup != nullptr) {
        if (auto* layout = qobject_cast<QVBoxLayout*>(receiverGroup->parentWidget()->layout()))
            layout->insertLayout(layout->indexOf(receiverGroup) + 1, row);
        receiverGroup->hide();
    }

    TLoggerCommands& commands = Context().Commands;
    TGPSCommands& gps = Context().GPS;
    // The reading rules get functions instead of the link objects. A failed memory read reaches
    // them as an empty array, not as an error status.
    const ZAVOKARules::TKASlipInfo info = ZAVOKARules::ReadKASlipInfo(
        [&commands](std::uint32_t address, int count) {
            const TLinkResult<QByteArray> read = commands.ReadMemory(TLoggerCommands::AddressBytes(address), count);
            return read.ok() ? read.Value : QByteArray();
        },
        [&gps](const QString& text, bool direct) { return gps.SendTerminalText(text, direct); },
        type.FirmwareVersion, type.GPSRevision, revision ? revision->text() : QString(),
        [](const QString& text) { Progress().SetCaption(text); });

    // Falls back to the text on the common label when the read gave no revision.
    SlipLabel("GPSRevision_Label2")->setText(info.Revision.value_or(revision ? revision->text() : QString()));
    if (coldStart != nullptr) {
        SlipLabel("PerformColdStart2_Label")->setText(coldStart->text());
        // The palette is copied with the text, so a colour set on the original label carries over.
        SlipLabel("PerformColdStart2_Label")->setPalette(coldStart->palette());
        // The receiver group is hidden by now, so isVisible would be false for its labels;
        // isHidden still gives the label's own state.
        SlipLabel("PerformColdStart2_Label")->setVisible(!coldStart->isHidden());
    }
    SlipLabel("HeadingOffset_Label")->setText(info.Values.SlipOffset);
    SlipLabel("Seperation_Label")->setText(info.Values.Separation);
    SlipLabel("SwapAntenna_Label")->setText(info.Values.SwapAntenna);
    SlipLabel("SlipSmooth_Label")->setText(info.Values.SlipSmooth);
    SlipLabel("Level_Label")->setText(info.Values.Level);
    // This form's speed smoothing is the receiver's optimisation.
    const QAbstractButton* chosen = GPSOptimisation_RadioGroup()->checkedButton();
    SlipLabel("VelSmooth_Label")->setText(GPSOptimisation_GroupBox()->title() + QStringLiteral(" - ") +
                                          (chosen ? chosen->text() : QString()));
    const std::pair<const char*, const std::optional<QString>*> optional[] = {{"PitchOffset_Label", &info.Values.PitchOffset},
                                                                              {"Gyro_Label", &info.Values.Gyro},
                                                                              {"PitchSmooth_Label", &info.Values.PitchSmooth}};
    // Each entry pairs a label name with a pointer to an optional value; a label without a value
    // is cleared and hidden.
    for (const auto& [name, text] : optional) {
        SlipLabel(name)->setVisible(text->has_value());
        SlipLabel(name)->setText(text->value_or(QString()));
    }
    if (!m_slipGroup2)
        return;
    // The second group was built from the unit type alone; without data from a second receiver it
    // is hidden again.
    m_slipGroup2->setVisible(info.Second.has_value());
    if (!info.Second)
        return;
    const ZAVOKARules::TSecondReceiver& second = *info.Second;
    SlipLabel("GPS2Version")->setText(second.Version);
    SlipLabel("Roll2Offset")->setText(second.RollOffset);
    const std::pair<const char*, const std::optional<QString>*> values[] = {
        {"SwapAntenna2", &second.SwapAntenna}, {"Heading2Offest", &second.HeadingOffset},
        {"Separation2", &second.Separation},   {"Level2", &second.Level},
        {"RollSmooth", &second.RollSmooth}};
    // Unlike the first receiver's optional labels, a label without a value stays visible here and
    // simply remains empty.
    for (const auto& [name, text] : values)
        if (text->has_value())
            SlipLabel(name)->setText(**text);
}

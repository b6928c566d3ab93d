/*
 * Edits two settings of the TSetupLog it is given: whether the logger records only while moving,
 * and how long it goes on after stopping. The constructor builds the controls, connects them and
 * then calls LoadSettings, which copies the model into them with signals blocked. From then on
 * each user change goes straight to the model through the two handlers. The delay group is shown
 * or hidden by one rule, asked both on loading and on every tick.
 */
#include "TInternalRAM_Frame.h"

#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupFrameRules.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{
// Runs parallel to SetupFrameRules::StopDelayCodes: text i is stored with code i, so a change to
// one list needs the same change in the other.
constexpr const char* StopDelayKeys[] = {"IDS_STOPDELAY_0", "IDS_STOPDELAY_1", "IDS_STOPDELAY_2",
                                         "IDS_STOPDELAY_5", "IDS_STOPDELAY_10"};
} // namespace

QComboBox* MakeStopDelayList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("StopLogDelay_ComboBox"));
    for (std::size_t i = 0; i < std::size(StopDelayKeys); ++i)
        list->addItem(Translations::tr(StopDelayKeys[i]), int(SetupFrameRules::StopDelayCodes[i]));
    return list;
}

TInternalRAM_Frame::TInternalRAM_Frame(TSetupLog& log, int unitType, QWidget* parent)
    : QWidget(parent), m_log(log), m_unitType(unitType)
{
    setObjectName(QStringLiteral("InternalRAM_Frame1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_whenMoving = new QCheckBox(Translations::tr("IDS_LOGONLYWHENMOVING"), this);
    m_whenMoving->setObjectName(QStringLiteral("LogOnlyWhenMoving_CheckBox"));
    layout->addWidget(m_whenMoving);
    m_delayGroup = new QGroupBox(Translations::tr("IDS_STOPLOGDELAYGROUP"), this);
    m_delayGroup->setObjectName(QStringLiteral("StopLogDelay_GroupBox"));
    auto* inner = new QVBoxLayout(m_delayGroup);
    m_delay = MakeStopDelayList(m_delayGroup);
    inner->addWidget(m_delay);
    layout->addWidget(m_delayGroup);
    m_delayGroup->setVisible(false);
    connect(m_whenMoving, &QCheckBox::toggled, this, &TInternalRAM_Frame::LogOnlyWhenMoving_CheckBoxClick);
    connect(m_delay, &QComboBox::currentIndexChanged, this, &TInternalRAM_Frame::StopLogDelay_ComboBoxChange);
    LoadSettings();
}

void TInternalRAM_Frame::LoadSettings()
{
    // Without the blockers, filling the controls would run both handlers and write to the model.
    const QSignalBlocker moving(m_whenMoving), delay(m_delay);
    // With no value from the rule, the box keeps its present state.
    if (const std::optional<bool> tick = LogOnlyWhenMovingTick(m_log.LogWhenMoving))
        m_whenMoving->setChecked(*tick);
    m_delay->setCurrentIndex(StopDelayIndex(m_log.StopLogDelay));
    // Set here because the blocked toggled signal cannot do it.
    m_delayGroup->setVisible(SetupFrameRules::StopDelayGroupVisible(m_whenMoving->isChecked(), m_unitType));
}

void TInternalRAM_Frame::LogOnlyWhenMoving_CheckBoxClick(bool checked)
{
    m_log.SetLogWhenMoving(SetupFrameRules::LogWhenMovingByte(checked));
    m_delayGroup->setVisible(SetupFrameRules::StopDelayGroupVisible(checked, m_unitType));
}

void TInternalRAM_Frame::StopLogDelay_ComboBoxChange(int index)
{
    // A list with nothing selected reports -1, which has no code to store.
    if (index >= 0)
        m_log.SetStopLogDelay(static_cast<std::uint8_t>(m_delay->itemData(index).toInt()));
}

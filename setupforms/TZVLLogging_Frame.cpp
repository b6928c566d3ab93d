/*
 * Builds the page's controls in the constructor and keeps them in step with the settings in
 * m_info. LoadSettings carries the model to the controls with their signals blocked; changes by
 * the user go the other way through the signal handlers, which write to the model without an apply
 * step. Both directions call showFor, because the log conditions decide which other controls are
 * visible.
 */
#include "TZVLLogging_Frame.h"

#include "TInternalRAM_Frame.h"
#include "TLogRate_Frame.h"

#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupFrameRules.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Translations.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using SetupFrameRules::TLogConditions;

TZVLLogging_Frame::TZVLLogging_Frame(TZAVO_Info& info, float threshold, QWidget* parent)
    : QWidget(parent), m_info(info), m_threshold(threshold)
{
    setObjectName(QStringLiteral("ZVLLogging_Frame1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    m_conditionsGroup = new QGroupBox(Translations::tr("IDS_LOGCONDITIONS"), this);
    m_conditionsGroup->setObjectName(QStringLiteral("LogConditions_RadioGroup"));
    auto* conditions = new QVBoxLayout(m_conditionsGroup);
    m_conditions = new QButtonGroup(m_conditionsGroup);
    // The ids follow the order of the keys and are what the model stores, so reordering the keys
    // would change what a saved value means.
    int id = 0;
    for (const char* key : {"IDS_LOGONLYWHENMOVINGITEM", "IDS_LOGCONTINUOUSLY", "IDS_ADVANCED"}) {
        auto* button = new QRadioButton(Translations::tr(key), m_conditionsGroup);
        m_conditions->addButton(button, id++);
        conditions->addWidget(button);
    }
    m_advanced = new QPushButton(Translations::tr("IDS_ADVANCED"), m_conditionsGroup);
    m_advanced->setObjectName(QStringLiteral("LogOptions_Btn"));
    m_advanced->setVisible(false);
    conditions->addWidget(m_advanced);
    top->addWidget(m_conditionsGroup);

    m_delayGroup = new QGroupBox(Translations::tr("IDS_STOPLOGDELAYGROUP"), this);
    m_delayGroup->setObjectName(QStringLiteral("StopLogDelay_GroupBox"));
    auto* delay = new QVBoxLayout(m_delayGroup);
    m_delay = MakeStopDelayList(m_delayGroup);
    delay->addWidget(m_delay);
    delay->addStretch(1);
    top->addWidget(m_delayGroup);
    layout->addLayout(top);

    m_rate = new TLogRate_Frame(info.SetupTabInfo.Log, this);
    // This generation logs at 100 Hz for normal operation, its first rate.
    m_rate->LogRateWarning_Label()->setText(Translations::tr("IDS_ZVLLOGRATEWARNING"));
    layout->addWidget(m_rate);

    m_serialGroup = new QGroupBox(Translations::tr("IDS_SERIALOUTPUT"), this);
    m_serialGroup->setObjectName(QStringLiteral("SerialOP_GroupBox"));
    new QHBoxLayout(m_serialGroup);
    m_serial = new QButtonGroup(m_serialGroup);
    SetSerialItems({QStringLiteral("20 Hz"), QStringLiteral("100 Hz")});
    layout->addWidget(m_serialGroup);
    layout->addStretch(1);

    // A switch emits this twice, for the button going off and for the one going on; only the
    // latter is the new choice.
    connect(m_conditions, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on)
            LogConditions_RadioGroupClick(index);
    });
    // The item's data holds the delay itself, not its position in the list; index -1 means that no
    // item is selected.
    connect(m_delay, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_info.SetupTabInfo.Log.SetStopLogDelay(static_cast<std::uint8_t>(m_delay->itemData(index).toInt()));
    });
    // idClicked comes from user clicks only, so checking a button in code stores nothing.
    // SerialChange is tested at each click and may be set after construction.
    connect(m_serial, &QButtonGroup::idClicked, this, [this](int index) {
        if (SerialChange)
            SerialChange(index);
        else
            m_info.SetupTabInfo.Log.SetSerialRate(static_cast<std::uint8_t>(index));
    });
    connect(m_advanced, &QPushButton::clicked, this, [this] {
        if (OpenLogOptions)
            OpenLogOptions();
    });
    LoadSettings();
}

void TZVLLogging_Frame::SetSerialItems(const QStringList& items)
{
    // buttons() returns a copy of the list, so the group can shrink inside the loop.
    for (QAbstractButton* button : m_serial->buttons()) {
        m_serial->removeButton(button);
        delete button;
    }
    // Ids restart at 0, and the new buttons stay unchecked until LoadSettings or the user checks
    // one.
    int id = 0;
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, m_serialGroup);
        button->setObjectName(QStringLiteral("SerialOP_Item%1").arg(id));
        m_serial->addButton(button, id++);
        m_serialGroup->layout()->addWidget(button);
    }
}

void TZVLLogging_Frame::LoadSettings()
{
    const TSetupLog& log = m_info.SetupTabInfo.Log;
    // Without the blockers, checking a condition or moving the list would run the handlers and
    // write to the model.
    const QSignalBlocker conditions(m_conditions), delay(m_delay), serial(m_serial);
    // A stored value above 2 is shown as continuously: 5 gives choice 1, while the model keeps the
    // 5 until another button is picked.
    const int choice = log.LogWhenMoving <= 2 ? log.LogWhenMoving : 1;
    if (QAbstractButton* button = m_conditions->button(choice))
        button->setChecked(true);
    // The blocked group runs no handler, so the visibility has to be set here.
    showFor(choice);
    m_delay->setCurrentIndex(StopDelayIndex(log.StopLogDelay));
    if (QAbstractButton* button = m_serial->button(log.SerialRate))
        button->setChecked(true);
    m_rate->ShowCode(log.LogRate);
}

void TZVLLogging_Frame::showFor(int conditions)
{
    const auto choice = static_cast<TLogConditions>(conditions);
    m_delayGroup->setVisible(choice != TLogConditions::Continuously);
    m_advanced->setVisible(choice == TLogConditions::Advanced);
}

void TZVLLogging_Frame::LogConditions_RadioGroupClick(int index)
{
    // Other indexes are dropped before the cast to TLogConditions.
    if (index < 0 || index > 2)
        return;
    showFor(index);
    SetupFrameRules::ApplyLogConditionsChoice(m_info.LogOptions, static_cast<TLogConditions>(index), m_threshold);
    m_info.SetupTabInfo.Log.SetLogWhenMoving(static_cast<std::uint8_t>(index));
}

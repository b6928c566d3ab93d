/*
 * Adapts the common set-up form to the entry loggers by hiding what they lack and adding a choice
 * between two GPS message formats. The constructor makes the format group disabled, and the first
 * show enables it if the firmware allows. From then on the format travels both ways: showGPSFormat
 * brings the model's byte to the buttons, and a click writes the chosen item back. The identifier
 * tab is set up by a free function that works on any form derived from the same base.
 */
#include "uZAVOVeskSetup.h"

#include "TCANTxIdent_Frame.h"
#include "TConfigCAN_Frame.h"
#include "TGPS_Frame.h"

#include "core/uGlobal_Variables.h"
#include "loggersetup/uGenerationFormRules.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
constexpr int NoSynchroniseModel = 4;
constexpr int NoOutputModel = 3;
constexpr int EntryIdentifiers = 5;
constexpr int ExternalBus = 1;
} // namespace

// Does nothing unless all three CAN frames exist. The index counts from 0, so a firstHidden of 5
// leaves indices 0 to 4, identifiers 1 to 5, in view and hides the rest.
void WireIdentifierTab(TZAVOSetupBase_Form& form, int firstHidden)
{
    const TSetupFrames& frames = form.Frames();
    if (frames.CANTxIdent == nullptr || frames.ConfigCAN == nullptr || frames.CAN_PageControl == nullptr)
        return;
    for (int i = firstHidden; i < TCANTxIdent_Frame::IdentCount; ++i) {
        frames.CANTxIdent->CANTxIdent_Edit(i)->setVisible(false);
        frames.CANTxIdent->CANTxIdent_CheckBox(i)->setVisible(false);
    }
    QTabWidget* tabs = frames.CAN_PageControl;
    const TSetupCAN& can = form.Context().Session.Info().SetupTabInfo.CAN;
    // The click handler below only runs on a user's choice, so the stored bus mode has to set the
    // tab's first state here.
    tabs->setTabVisible(1, BusOperationIndex(can.BusMode) == ExternalBus);
    // After the frame's own rule, which was connected first.
    QObject::connect(frames.ConfigCAN->BusOperationButtons(), &QButtonGroup::idClicked, &form,
                     [tabs](int item) { tabs->setTabVisible(1, item == ExternalBus); });
}

TZAVOVeskSetup_Form::TZAVOVeskSetup_Form(TSetupFormContext context, QWidget* parent)
    : TZAVOSetupBase_Form(std::move(context), parent)
{
    setObjectName(QStringLiteral("TZAVOVeskSetup_Form"));
    // Read through Context(), because the context parameter has already been moved into the base
    // class.
    const TGlobalVariables& globals = Context().Globals;
    SetGenerationTitle("IDS_VESKSETUP");
    const int model = globals.ZAVOType.Model;
    Synchronise_Item()->setVisible(model != NoSynchroniseModel);
    OPConfig_Item()->setVisible(model != NoOutputModel);

    m_formatGroup = new QGroupBox(Translations::tr("IDS_GPSFORMAT_GROUP"));
    m_formatGroup->setObjectName(QStringLiteral("GPSFormat_RadioGroup"));
    auto* row = new QHBoxLayout(m_formatGroup);
    m_format = new QButtonGroup(m_formatGroup);
    int id = 0;
    for (const char* key : {"IDS_GPSFORMAT_OWN", "IDS_GPSFORMAT_NMEA"}) {
        auto* button = new QRadioButton(Translations::tr(key), m_formatGroup);
        // The ids 0 and 1 follow the order of the keys. GPSFormat_RadioGroupClick and
        // showGPSFormat both depend on them, so a new key must not be put in front.
        m_format->addButton(button, id++);
        row->addWidget(button);
    }
    connect(m_format, &QButtonGroup::idClicked, this, &TZAVOVeskSetup_Form::GPSFormat_RadioGroupClick);
    PageLayout(Page::Logging)->insertWidget(1, m_formatGroup);
    // The layout keeps the group out of sight; the firmware check only enables it.
    m_formatGroup->setVisible(false);
    m_formatGroup->setEnabled(false);
}

void TZAVOVeskSetup_Form::FramesPlaced()
{
    if (TGPS_Frame* gps = Frames().GPS) {
        gps->EnableBaseStation_Item()->setVisible(false);
        TGPS_Frame::SetMenuVisible(gps->Kalman_Menu(), false);
    }
    WireIdentifierTab(*this, EntryIdentifiers);
}

// Runs on every show, but the firmware check is made only on the first, so hiding and showing the
// form again, as the health check does, leaves the format group alone.
void TZAVOVeskSetup_Form::showEvent(QShowEvent* event)
{
    TZAVOSetupBase_Form::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    const TZAVOType& type = Context().Globals.ZAVOType;
    // Must come before showGPSFormat, which picks its item by whether the group is enabled.
    m_formatGroup->setEnabled(EntryGPSFormatEnabled(ParseFirmwareAge(type.FirmwareVersion, 'a')));
    showGPSFormat();
}

void TZAVOVeskSetup_Form::showGPSFormat()
{
    const std::uint8_t format = Context().Session.Info().SetupTabInfo.GPS.GPSFormat;
    const QSignalBlocker blocker(m_format);
    // The item has to be one of the two ids given in the constructor, as button() returns null for
    // any other.
    m_format->button(GenerationFormRules::GPSFormatItem(m_formatGroup->isEnabled(), format))->setChecked(true);
}

void TZAVOVeskSetup_Form::ShowModelSettings()
{
    TZAVOSetupBase_Form::ShowModelSettings();
    showGPSFormat();
}

// An item other than 0 or 1 leaves the model's format untouched.
void TZAVOVeskSetup_Form::GPSFormat_RadioGroupClick(int item)
{
    if (item == 0 || item == 1)
        Context().Session.Info().SetupTabInfo.GPS.SetGPSFormat(GenerationFormRules::GPSFormatByte(item));
}

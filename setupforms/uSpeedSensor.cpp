/*
 * Cuts the base set-up form down to what the speed-sensor loggers need and adds a firmware check
 * and the Kalman filter commands. The constructor hides the unused pages and tools and makes its
 * own Kalman actions; once the frames are in place, FramesPlaced connects the GPS frame's items to
 * the same two handlers, so both routes send the same command. The first showing queues the
 * firmware check, and m_checked stops later showings from repeating it.
 */
#include "uSpeedSensor.h"

#include "TGPS_Frame.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uGPSCommands.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
constexpr int HundredHertzModel = 6;
constexpr int NoWordLetter = 0; // a text without a blank reads as version 0, letter code 0
} // namespace

TSpeedSensorSetup_Form::TSpeedSensorSetup_Form(TSetupFormContext context, QWidget* parent)
    : TZAVOSetupBase_Form(std::move(context), parent)
{
    setObjectName(QStringLiteral("TSpeedSensorSetup_Form"));
    setWindowTitle(Translations::tr("IDS_SPEEDSENSORSETUP"));
    for (const Page page : {Page::Channels, Page::Logging, Page::CAN})
        PageItem(page)->setVisible(false);
    // Neither the health check nor the clock: these loggers have no card and no clock to set.
    if (auto* tools = Panel(Page::Info)->findChild<QToolBar*>(QStringLiteral("TBDock2")))
        tools->setVisible(false);
    Health_Item()->setVisible(false);
    Synchronise_Item()->setVisible(false);
    m_hundredHertz = new QLabel(QStringLiteral("100 Hz"), Panel(Page::Info));
    m_hundredHertz->setObjectName(QStringLiteral("HundredHertz_Image"));
    m_hundredHertz->setAlignment(Qt::AlignCenter);
    m_hundredHertz->setStyleSheet(QStringLiteral("font-size: 28pt; font-weight: bold; color: #1040a0"));
    // Index count - 1 puts the label just before the layout's last item: with four items it
    // becomes the fourth and the old last one the fifth.
    PageLayout(Page::Info)->insertWidget(PageLayout(Page::Info)->count() - 1, m_hundredHertz);
    m_hundredHertz->setVisible(Context().Globals.ZAVOType.Model == HundredHertzModel);

    auto* kalman = new QMenu(Translations::tr("IDS_KALMANFILTER"), this);
    kalman->setObjectName(QStringLiteral("Kalman_Menu"));
    m_enableKalman = kalman->addAction(Translations::tr("IDS_KALMANENABLE_ITEM"));
    m_enableKalman->setObjectName(QStringLiteral("EnableKalman_Item"));
    m_disableKalman = kalman->addAction(Translations::tr("IDS_KALMANDISABLE_ITEM"));
    m_disableKalman->setObjectName(QStringLiteral("DisableKalman_Item"));
    connect(m_enableKalman, &QAction::triggered, this, &TSpeedSensorSetup_Form::GPS_Frame1EnableKalman_ItemClick);
    connect(m_disableKalman, &QAction::triggered, this, &TSpeedSensorSetup_Form::GPS_Frame1DisableKalman_ItemClick);
    // Only the menu's entry is hidden; the two actions stay usable through their accessors.
    kalman->menuAction()->setVisible(false);
    ShowPage(Page::Info);
}

void TSpeedSensorSetup_Form::showEvent(QShowEvent* event)
{
    TZAVOSetupBase_Form::showEvent(event);
    if (m_checked)
        return;
    // Set before the check is queued, because a form whose write-back did not end the set-up is
    // shown again and would otherwise queue a second one.
    m_checked = true;
    // After the form is on screen, so the box does not hold up its showing.
    QMetaObject::invokeMethod(this, [this] { CheckFirmware(); }, Qt::QueuedConnection);
}

// The minimum is looked up by model. The result only tells whether the box was shown; an old
// version does not close or lock the form.
bool TSpeedSensorSetup_Form::CheckFirmware()
{
    const TZAVOType& type = Context().Globals.ZAVOType;
    const TFirmwareAge version = ParseFirmwareAge(type.FirmwareVersion, NoWordLetter);
    if (!FirmwareOutOfDate(version, SpeedSensorMinimum(type.Model)))
        return false;
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(),
                      OldFirmwareText(QStringLiteral(" ZAVO KA RP - "), type.SerialNumber), QMessageBox::Ok);
    return true;
}

// Needs the frames already set, since without a GPS frame nothing is connected. It should run once
// per frame: connect adds to existing connections, so a second run would send each command twice.
void TSpeedSensorSetup_Form::FramesPlaced()
{
    TGPS_Frame* gps = Frames().GPS;
    if (gps == nullptr)
        return;
    // The receivers of these loggers take the filter commands from the form, not from the frame's menu.
    TGPS_Frame::SetMenuVisible(gps->Kalman_Menu(), false);
    connect(gps->EnableKalman_Item(), &QAction::triggered, this,
            &TSpeedSensorSetup_Form::GPS_Frame1EnableKalman_ItemClick);
    connect(gps->DisableKalman_Item(), &QAction::triggered, this,
            &TSpeedSensorSetup_Form::GPS_Frame1DisableKalman_ItemClick);
}

void TSpeedSensorSetup_Form::GPS_Frame1DisableKalman_ItemClick()
{
    // Holds the form in its waiting state until the command has returned, as the GPS frame's Guard
    // does for its own commands.
    const TSetupFormWait wait(*this, QString());
    DisableReceiverKalman(*this, Context().GPS);
}

void TSpeedSensorSetup_Form::GPS_Frame1EnableKalman_ItemClick()
{
    const TSetupFormWait wait(*this, QString());
    // The receiver revision is read from the Info page's label, so that label must be filled
    // before the filter can be enabled; disabling does not need it.
    EnableReceiverKalman(*this, Context().GPS, InfoLabel("GPSRevision_Label")->text());
}

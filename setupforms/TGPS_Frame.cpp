/*
 * Builds the toolbar menus and the message line that send commands to a GPS receiver, and runs
 * those commands with a progress display. A DGPS item passes through run(), which hands the
 * command to Guard when the form has set one, and otherwise runs it and hides the progress
 * afterwards. Inside the command, step() shows the caption, calls the link and reports the status;
 * a false result ends a two-step command before its second step. The two Kalman functions stand
 * outside the frame and show and hide the progress themselves.
 */
#include "TGPS_Frame.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uGPSCommands.h"
#include "link/uGPSEngineSelect.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uSetupFrameRules.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// The revision is held as a character code, so this compares as the number 60.
constexpr int InertialGpsRevision = '<';

// Engine kinds whose receivers take base-station corrections without DGPS being switched off first.
bool keepsDGPSForBaseStation(int engineKind)
{
    // Engine kind 3, for example, gives false, so EnableBaseStation_ItemClick() sends
    // DisableDGPS() before the base-station mode.
    return engineKind == 2 || engineKind == 4 || engineKind == 5 || engineKind == 6;
}
} // namespace

TGPS_Frame::TGPS_Frame(TGPSCommands& gps, const TZAVOType& type, QWidget* parent)
    : QWidget(parent), m_gps(gps), m_type(type)
{
    setObjectName(QStringLiteral("GPS_Frame1"));
    auto* layout = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("GPS_Toolbar"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_toolbar);
    buildMenus();
    auto* row = new QHBoxLayout;
    m_message = new QLineEdit(this);
    m_message->setObjectName(QStringLiteral("Message_Edit"));
    m_send = new QPushButton(Translations::tr("IDS_SENDGPSMESSAGE"), this);
    m_send->setObjectName(QStringLiteral("BitBtn1"));
    row->addWidget(m_message, 1);
    row->addWidget(m_send);
    layout->addLayout(row);
    // The button and the Enter key share one path, so Guard surrounds the sending in both cases.
    connect(m_send, &QPushButton::clicked, this, [this] { run([this] { SendMessageClick(); }); });
    connect(m_message, &QLineEdit::returnPressed, this, [this] { run([this] { SendMessageClick(); }); });
}

QMenu* TGPS_Frame::addMenu(const char* key, const char* name)
{
    auto* menu = new QMenu(Translations::tr(key), this);
    menu->setObjectName(QLatin1String(name));
    m_toolbar->addAction(menu->menuAction());
    // The toolbar creates the button while adding the action, so it can be looked up only after
    // addAction(). Without InstantPopup a plain click would trigger the menu's own action, and the
    // list would open only on press and hold.
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(menu->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

void TGPS_Frame::buildMenus()
{
    // The rule is captured by value, because the connection outlives this function and the
    // temporary lambdas passed in.
    auto item = [this](QMenu* menu, const char* key, const char* name, auto rule) {
        QAction* action = menu->addAction(Translations::tr(key));
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, rule] { run(rule); });
        return action;
    };
    m_dgps = addMenu("IDS_DGPS", "DGPS_Menu");
    m_disable = item(m_dgps, "IDS_DGPSDISABLE_ITEM", "DisableDGPS_Item", [this] { DisableDGPS_ItemClick(); });
    m_enableWaas = item(m_dgps, "IDS_ENABLESBAS_ITEM", "EnableWAAS_Item", [this] { EnableWAAS_ItemClick(); });
    m_enableBaseStation = item(m_dgps, "IDS_ENABLEBASESTATION_ITEM", "EnableBaseStation_Item",
                               [this] { EnableBaseStation_ItemClick(0); });
    m_rw2BaseStation = new QMenu(Translations::tr("IDS_ENABLEBASESTATION_ITEM"), this);
    m_rw2BaseStation->setObjectName(QStringLiteral("RW2_BaseStation"));
    m_dgps->addMenu(m_rw2BaseStation);
    m_rw40 = item(m_rw2BaseStation, "IDS_40CMDGPS", "RW2_40cm", [this] { EnableBaseStation_ItemClick(0); });
    m_rw20 = item(m_rw2BaseStation, "IDS_20CMDGPS", "RW2_20cm", [this] { EnableBaseStation_ItemClick(1); });
    // The submenu starts hidden beside the plain base-station entry, which sends the same tag 0 as
    // the 40 cm item.
    m_rw2BaseStation->menuAction()->setVisible(false);

    m_zvlDgps = addMenu("IDS_DGPS", "ZVLDGPS_Menu");
    m_zvlDisable = item(m_zvlDgps, "IDS_DGPSDISABLE_ITEM", "ZVLDisableDGPS", [this] { ZVLDisableDGPSClick(); });
    m_zvlEnableWaas = item(m_zvlDgps, "IDS_ENABLESBAS_ITEM", "ZVLEnableWAAS", [this] { ZVLEnableWAASClick(); });
    m_zvlBaseStation = new QMenu(Translations::tr("IDS_ENABLEBASESTATION_ITEM"), this);
    m_zvlBaseStation->setObjectName(QStringLiteral("ZVL_BaseStation"));
    m_zvlDgps->addMenu(m_zvlBaseStation);
    m_zvl40 = item(m_zvlBaseStation, "IDS_40CMDGPS", "ZVL_40cm", [this] { ZVLBaseStationClick(0); });
    // Added without item(), whose handler would go through run() and so put Guard around RTKClick
    // as well.
    m_zvlRtk = m_zvlBaseStation->addAction(Translations::tr("IDS_RTK_ITEM"));
    m_zvlRtk->setObjectName(QStringLiteral("ZVL_RTK"));
    // The form's own rule checks the log rate first and guards itself.
    connect(m_zvlRtk, &QAction::triggered, this, [this] {
        // Tested at the moment of the click, so the form may set RTKClick after the frame has been
        // built.
        if (RTKClick)
            RTKClick();
        else
            run([this] { ZVLBaseStationClick(1); });
    });
    // Both DGPS menus carry the same caption; the second family's menu stays off the toolbar until
    // SetMenuVisible() brings it back.
    SetMenuVisible(m_zvlDgps, false);

    m_kalman = addMenu("IDS_KALMANFILTER", "Kalman_Menu");
    // The two Kalman items get no handler here; the forms reach them through the accessors and
    // connect their own.
    m_enableKalman = m_kalman->addAction(Translations::tr("IDS_KALMANENABLE_ITEM"));
    m_enableKalman->setObjectName(QStringLiteral("EnableKalman_Item"));
    m_disableKalman = m_kalman->addAction(Translations::tr("IDS_KALMANDISABLE_ITEM"));
    m_disableKalman->setObjectName(QStringLiteral("DisableKalman_Item"));
}

void TGPS_Frame::SetMenuVisible(QMenu* menu, bool visible)
{
    // The toolbar entry belongs to the menu's action. Calling setVisible() on the QMenu itself
    // would open or close the popup instead.
    menu->menuAction()->setVisible(visible);
}

void TGPS_Frame::run(const std::function<void()>& command)
{
    // With a Guard set, hiding the progress is left to Guard. Without one it is hidden here and
    // not in step(), so that the second step of a command changes the caption of the window that
    // is already open.
    if (Guard) {
        Guard(command);
        return;
    }
    command();
    Progress().Hide();
}

bool TGPS_Frame::step(const char* progressKey, const std::function<TLinkStatus()>& command)
{
    // An Abort given during one step leaves out the steps after it.
    if (Progress().IsVisible() && Progress().AbortRequested())
        return false;
    if (Progress().IsVisible())
        Progress().SetCaption(Translations::tr(progressKey));
    else
        Progress().Show(Translations::tr(progressKey), QString(), 0);
    // Lets the caption paint before the command starts. User input is handled here too, unlike in
    // showProgress(), so a click on Abort can get through.
    QCoreApplication::processEvents();
    const TLinkStatus status = command();
    ShowLinkMessages(status, this);
    // Any verdict other than Aborted lets the caller go on: when DisableDGPS(false) fails, its
    // message is shown and the base-station mode is still sent.
    return status.Verdict != LinkVerdict::Aborted;
}

void TGPS_Frame::DisableDGPS_ItemClick()
{
    (void)step("IDS_DISABLINGDGPS", [this] { return m_gps.DisableDGPS(true); });
}

void TGPS_Frame::EnableWAAS_ItemClick()
{
    (void)step("IDS_ENABLINGDGPS", [this] { return m_gps.EnableDGPS(); });
}

void TGPS_Frame::EnableBaseStation_ItemClick(int tag)
{
    // The order of the test matters: for a kind that keeps DGPS the step is not run at all. Kind 4
    // with tag 1 sends just SetBaseStationMode(1), while kind 3 sends DisableDGPS(false) first and
    // stops there when it is aborted.
    if (!keepsDGPSForBaseStation(m_type.GPSEngine) &&
        !step("IDS_DISABLINGDGPS", [this] { return m_gps.DisableDGPS(false); }))
        return;
    (void)step("IDS_ENABLINGBASESTATION", [this, tag] { return m_gps.SetBaseStationMode(tag); });
}

void TGPS_Frame::ZVLDisableDGPSClick()
{
    (void)step("IDS_DISABLINGDGPS", [this] { return m_gps.DisableSBAS(true); });
}

void TGPS_Frame::ZVLEnableWAASClick()
{
    // A receiver with this revision is switched on with the first family's EnableDGPS(), although
    // the item stands in the second family's menu.
    if (m_type.GPSRevision == InertialGpsRevision)
        (void)step("IDS_ENABLINGDGPS", [this] { return m_gps.EnableDGPS(); });
    else
        (void)step("IDS_ENABLINGDGPS", [this] { return m_gps.EnableSBAS(); });
}

void TGPS_Frame::ZVLBaseStationClick(int tag)
{
    constexpr int FortyCentimetreMode = 2;
    constexpr int RTKMode = 3;
    // SBAS is switched off before either mode is set, and an abort here leaves the mode command
    // unsent. Tag 0 then sends mode 2; any other tag sends mode 3.
    if (!step("IDS_DISABLINGDGPS", [this] { return m_gps.DisableSBAS(false); }))
        return;
    (void)step("IDS_ENABLINGBASESTATION",
               [this, tag] { return m_gps.SetRTKMode(tag == 0 ? FortyCentimetreMode : RTKMode); });
}

void TGPS_Frame::SendMessageClick()
{
    // Without a value, as for an empty edit, the click ends silently: nothing is sent and no
    // answer box appears.
    const std::optional<QString> text = SetupFrameRules::ReceiverMessage(m_message->text(), m_type.GPSRevision);
    if (!text)
        return;
    bool second = false;
    // The question is put only for a revision with two receivers. AskSecondReceiver replaces the
    // built-in dialog when it is set; from the dialog, the result 2 selects the second receiver
    // and any other result the first.
    if (SetupFrameRules::HasTwoReceivers(m_type.GPSRevision))
        second = AskSecondReceiver ? AskSecondReceiver() : AskGPSEngine(this) == 2;
    // Changes the caption of a progress window that is already open, but does not open one.
    if (Progress().IsVisible())
        Progress().SetCaption(Translations::tr("IDS_SENDGPSMESSAGE"));
    bool tooLong = false;
    const QByteArray answer = m_gps.SendTerminalText(*text, second, &tooLong);
    // Latin-1 turns each byte into one character, so an answer with bytes above 127 is still shown
    // in full length instead of failing to decode.
    const QString shown = tooLong ? Translations::tr("IDS_TEXTTOOLONG") : QString::fromLatin1(answer);
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(), shown, QMessageBox::Ok);
}

namespace
{
// The toolbar is on screen, with its Abort, before the receiver is asked.
void showProgress(const char* key)
{
    if (Progress().IsVisible())
        Progress().SetCaption(Translations::tr(key));
    else
        Progress().Show(Translations::tr(key), QString(), 0);
    // Paints the window while leaving mouse and key events queued, so that no second command can
    // be started from here before the receiver is asked.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void EnableReceiverKalman(QWidget& parent, TGPSCommands& gps, const QString& revisionText)
{
    // The search is case-sensitive and finds the text at any position. A revision text without it,
    // an empty one included, goes straight to the command.
    if (revisionText.contains(QLatin1String("DA00"))) {
        const QString text = Translations::tr("IDS_KALMANDGPS_WARNING") + QStringLiteral("\r\n\r\n") +
                             Translations::tr("IDS_GPS_UPGRADE");
        // Any result but Yes returns before the progress is shown and before anything is sent.
        if (dialogs().message(&parent, MessageKind::Warning, QCoreApplication::applicationName(), text,
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    showProgress("IDS_ENABLEKALMAN");
    const TLinkStatus status = gps.EnableKalman();
    // The progress goes first so that it does not stand over the message; step(), by contrast,
    // reports while the progress is still shown.
    Progress().Hide();
    ShowLinkMessages(status, &parent);
}

void DisableReceiverKalman(QWidget& parent, TGPSCommands& gps)
{
    showProgress("IDS_DISABLEKALMAN");
    const TLinkStatus status = gps.DisableKalman();
    Progress().Hide();
    ShowLinkMessages(status, &parent);
}

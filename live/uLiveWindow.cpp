/*
 * Runs the shared life of the live tool windows: their menus, the messages they react to, the
 * display step and the place they keep on the screen. Application messages enter through event(),
 * which sends a sample through the moving test, the divider and the smoothing to the kind's
 * ShowValue, and then to the alert step. Changes made in the menus or by moving the window go
 * straight into the window's record, which is looked up through the manager at each use and not
 * held. The menus must be built, by TakeSettings, SetCaptionItem or Retranslate, before
 * ActivateMenus or NavigatorActions use their pointers.
 */
#include "uLiveWindow.h"

#include "uLiveAlerter.h"
#include "uLiveChannels.h"
#include "uZAVODataMenu.h"

#include "core/uGlobal_Variables.h"
#include "core/uSnapToMonitor.h"
#include "core/uWindowPositions.h"
#include "link/uComms.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "platform/WindowPlacing.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QWidgetAction>
#include <QWindow>

#include <utility>

namespace
{
// Dynamic property in which a channel item carries its tag. channelItemTriggered reads it back and
// ignores an item that lacks it.
constexpr const char* TagProperty = "liveChannelTag";


struct KindInfo {
    TLiveKind Kind;
    const char* Key;
};
// The order here is the order of the display-type menu. KindName searches the same table, so a
// kind left out of it would get an empty name and could not be chosen as a conversion target.
constexpr KindInfo Kinds[] = {{TLiveKind::Numerical, "IDS_NUMERICAL"}, {TLiveKind::LineGraph, "IDS_LINEGRAPH"},
                              {TLiveKind::LevelBar, "IDS_LEVELBAR"},   {TLiveKind::Meter, "IDS_METER"},
                              {TLiveKind::Compass, "IDS_COMPASS"},     {TLiveKind::Text, "IDS_TEXT"}};
} // namespace

// Owned by the main window, as a desktop keeps owned windows above their owner: a click on the main strip
// leaves them in sight.
TLiveWindow::TLiveWindow(TZAVODataMenu& manager, TLiveKind kind)
    : QWidget(manager.Hooks().MainWindow, Qt::Tool), m_manager(&manager), m_kind(kind)
{
    // Closing deletes the window, but deferred through the event loop, so a slot or message
    // handler of this window that calls close() may still return through its own code.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open live window does not keep the application running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

TLiveWindow::~TLiveWindow()
{
    // The window's parent is the main window, not the manager, so the manager can be gone first;
    // the QPointer is null then.
    if (m_manager == nullptr)
        return;
    TGlobalVariables& globals = m_manager->Globals();
    if (globals.ActiveToolWindow == this)
        globals.ActiveToolWindow = nullptr;
    // The derived part is already destroyed here, so the manager can use the reference only for
    // its identity and for base members; a virtual call would not reach the kind's version.
    m_manager->WindowDestroyed(*this);
}

QString TLiveWindow::KindName(TLiveKind kind)
{
    for (const KindInfo& info : Kinds)
        if (info.Kind == kind)
            return Translations::tr(info.Key);
    return QString();
}

TZAVOLiveData* TLiveWindow::Record() const
{
    // Null when the manager is gone or has no record for this window. Callers take that as nothing
    // to store and keep working on their own fields.
    return m_manager != nullptr ? m_manager->RecordOf(*this) : nullptr;
}

double TLiveWindow::SampleRate() const
{
    // Falls back to 20.0 without a manager, so that the divider and the alert step still get a
    // rate above zero.
    return m_manager != nullptr ? m_manager->Globals().ZAVOType.LogRate : 20.0;
}

bool TLiveWindow::StandingStill() const
{
    // The vehicle is asked only when the option is on. A missing manager counts as not standing
    // still, so callers test the manager themselves.
    return m_onlyWhenMoving && m_manager != nullptr && !VehicleMoving(m_manager->Sources());
}

// ---- menus ------------------------------------------------------------------------------------------------

QLineEdit* TLiveWindow::AddEditItem(QMenu& menu, const QString& name, const char* key, int maxLength)
{
    // The action added below takes ownership of the holder, and the menu owns the action, so
    // deleting the menu removes the label and the box too.
    auto* holder = new QWidget(&menu);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(24, 2, 6, 2);
    auto* label = new QLabel(Translations::tr(key), holder);
    auto* edit = new QLineEdit(holder);
    // EditItem finds the box by this name. The label gets a name of its own, for example
    // "UpdateRate_Edit_Label", so the search cannot hit it.
    edit->setObjectName(name);
    edit->setProperty("translationKey", QByteArray(key));
    label->setObjectName(name + QStringLiteral("_Label"));
    // 0, the default, leaves the box at Qt's own length limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setFixedWidth(60);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(edit);
    auto* action = new QWidgetAction(&menu);
    action->setDefaultWidget(holder);
    menu.addAction(action);
    return edit;
}

void TLiveWindow::fillChannelGroup(QMenu& group, const QList<int>& tags)
{
    for (int tag : tags) {
        QAction* item = group.addAction(ChannelItemCaption(tag));
        item->setProperty(TagProperty, tag);
        // The item for tag 22 is created like the others but starts hidden, so it cannot be picked
        // while it stays that way.
        if (tag == 22)
            item->setVisible(false);
    }
}

// Groups with a known tag list are filled here; the CAN and memory-store groups start empty and
// are filled by the manager when they open. The standard and calculated groups get both: items
// now, and a call to the manager at each opening. Nothing is connected to the items themselves, as
// the caller listens on the menu it passed in.
void TLiveWindow::BuildChannelMenu(QMenu& menu)
{
    QMenu* standard = menu.addMenu(Translations::tr("IDS_LW_STANDARD"));
    standard->setObjectName(QStringLiteral("Standard_Menu"));
    fillChannelGroup(*standard, StandardChannelTags());
    connect(standard, &QMenu::aboutToShow, this, [this, standard] {
        if (m_manager)
            m_manager->FillStandardChannelsMenu(*standard);
    });
    QMenu* can = menu.addMenu(Translations::tr("IDS_LW_CAN"));
    can->setObjectName(QStringLiteral("CAN_Menu"));
    connect(can, &QMenu::aboutToShow, this, [this, can] {
        if (m_manager)
            m_manager->FillCANChannelsMenu(*can);
    });
    QMenu* calculated = menu.addMenu(Translations::tr("IDS_LW_CALCULATED"));
    calculated->setObjectName(QStringLiteral("Calculated_Menu"));
    fillChannelGroup(*calculated, CalculatedChannelTags());
    connect(calculated, &QMenu::aboutToShow, this, [this, calculated] {
        if (m_manager)
            m_manager->FillCalculatedChannelsMenu(*calculated);
    });
    QMenu* lap = menu.addMenu(Translations::tr("IDS_LW_LAPTIMING"));
    lap->setObjectName(QStringLiteral("LapTiming_Menu"));
    fillChannelGroup(*lap, LapTimingChannelTags());
    QMenu* stores = menu.addMenu(Translations::tr("IDS_LW_MEMORYSTORES"));
    stores->setObjectName(QStringLiteral("MemoryStores_Menu"));
    connect(stores, &QMenu::aboutToShow, this, [this, stores] {
        if (m_manager)
            m_manager->FillMemoryStoresMenu(*stores);
    });
    QMenu* serial = menu.addMenu(Translations::tr("IDS_LW_SERIALSTATUS"));
    serial->setObjectName(QStringLiteral("SerialStatus_Menu"));
    fillChannelGroup(*serial, SerialStatusTags());
}

// Must not run from the base constructor: AddSetupItems, AlertDialogShowsRange and, through
// BuildChannelMenu, SerialStatusTags are virtual and have to reach the kind's versions.
void TLiveWindow::buildMenus()
{
    // Takes every submenu, item and edit box of the old popup with it, so each menu pointer kept
    // as a member has to be set anew below.
    delete m_popup;
    m_popup = new QMenu(this);
    m_captionItem = m_popup->addAction(CaptionItemText());
    m_captionItem->setObjectName(QStringLiteral("Caption_Item"));
    m_captionItem->setEnabled(false);

    m_dataMenu = m_popup->addMenu(Translations::tr("IDS_LW_DATA"));
    m_dataMenu->setObjectName(QStringLiteral("Data_Menu"));
    BuildChannelMenu(*m_dataMenu);
    // A QMenu also emits triggered for the items of its submenus, so this one connection serves
    // all channel groups.
    connect(m_dataMenu, &QMenu::triggered, this, [this](QAction* item) { channelItemTriggered(item, false); });
    // Cleared because the old menu has just been deleted. It stays null for kinds other than the
    // line graph, and the users of the pointer test for that.
    m_addChannelMenu = nullptr;
    if (m_kind == TLiveKind::LineGraph) {
        m_addChannelMenu = m_popup->addMenu(Translations::tr("IDS_LW_ADDCHANNEL"));
        m_addChannelMenu->setObjectName(QStringLiteral("AddChannel_Menu"));
        BuildChannelMenu(*m_addChannelMenu);
        connect(m_addChannelMenu, &QMenu::triggered, this,
                [this](QAction* item) { channelItemTriggered(item, true); });
    }

    m_displayTypeMenu = m_popup->addMenu(Translations::tr("IDS_LW_DISPLAYTYPE"));
    m_displayTypeMenu->setObjectName(QStringLiteral("DisplayType_Menu"));
    for (const KindInfo& info : Kinds) {
        if (info.Kind == m_kind)
            continue;
        QAction* item = m_displayTypeMenu->addAction(Translations::tr(info.Key));
        item->setObjectName(QStringLiteral("DisplayType_%1").arg(int(DisplayItemOfKind(info.Kind))));
        const TLiveKind target = info.Kind;
        connect(item, &QAction::triggered, this, [this, target] {
            if (m_manager == nullptr)
                return;
            // The converted window has to exist before this one closes. If this window is not in
            // the manager's list, or Convert gives null, it stays open.
            const int index = m_manager->IndexOf(*this);
            if (index >= 0 && m_manager->Convert(index, target) != nullptr)
                close();
        });
    }

    m_setupMenu = m_popup->addMenu(Translations::tr("IDS_LW_SETUP"));
    m_setupMenu->setObjectName(QStringLiteral("Setup_Menu"));
    QAction* moving = m_setupMenu->addAction(Translations::tr("IDS_LW_ONLYMOVING"));
    moving->setObjectName(QStringLiteral("OnlyWhenMoving_Item"));
    moving->setCheckable(true);
    // Set before the connection below, so that showing the current state does not write into the
    // record.
    moving->setChecked(m_onlyWhenMoving);
    connect(moving, &QAction::toggled, this, [this](bool on) {
        m_onlyWhenMoving = on;
        if (TZAVOLiveData* record = Record())
            record->OnlyWhenMoving = on;
    });
    QLineEdit* rate = AddEditItem(*m_setupMenu, QStringLiteral("UpdateRate_Edit"), "IDS_LW_UPDATERATE");
    connect(rate, &QLineEdit::returnPressed, this, [this, rate] { acceptUpdateRate(rate->text()); });
    QLineEdit* smooth = AddEditItem(*m_setupMenu, QStringLiteral("SmoothLevel_Edit"), "IDS_LW_SMOOTH");
    connect(smooth, &QLineEdit::returnPressed, this, [this, smooth] { acceptSmoothLevel(smooth->text()); });
    AddSetupItems(*m_setupMenu);
    QAction* alerts = m_setupMenu->addAction(Translations::tr(AlertDialogShowsRange() ? "IDS_LW_DISPLAYALERTS" : "IDS_LW_LEVELALERTS"));
    alerts->setObjectName(QStringLiteral("LevelAlerts_Item"));
    // The second argument is true for kinds whose dialog shows no range. AlertsEdited runs only
    // when the manager reports the edit as done.
    connect(alerts, &QAction::triggered, this, [this] {
        if (m_manager != nullptr && m_manager->EditLevelAlerts(*this, !AlertDialogShowsRange()))
            AlertsEdited();
    });
    // Refills the boxes from the values in force at each opening, so text typed without Enter, or
    // refused by the accept methods, is gone the next time.
    connect(m_setupMenu, &QMenu::aboutToShow, this, [this] {
        if (QLineEdit* e = EditItem(QStringLiteral("UpdateRate_Edit")))
            e->setText(QString::number(m_updateRate));
        if (QLineEdit* e = EditItem(QStringLiteral("SmoothLevel_Edit")))
            e->setText(QString::number(m_smoothLevel));
        ShowSetupValues();
    });

    m_resetDistance = m_popup->addAction(Translations::tr("IDS_LW_RESETDISTANCE"));
    m_resetDistance->setObjectName(QStringLiteral("ResetDistance_Item"));
    connect(m_resetDistance, &QAction::triggered, this, [this] {
        if (m_manager)
            m_manager->ResetDistance();
    });
    m_closeItem = m_popup->addAction(Translations::tr("IDS_LW_CLOSE"));
    m_closeItem->setObjectName(QStringLiteral("Close_Item"));
    connect(m_closeItem, &QAction::triggered, this, &QWidget::close);
}

QList<QAction*> TLiveWindow::NavigatorActions() const
{
    // Follows the order of the popup, with the kind's own items put just before the close item.
    // The pointers are used without a test, so the menus must have been built.
    QList<QAction*> actions{m_captionItem, m_dataMenu->menuAction()};
    if (m_addChannelMenu != nullptr)
        actions << m_addChannelMenu->menuAction();
    actions << m_displayTypeMenu->menuAction() << m_setupMenu->menuAction() << m_resetDistance;
    AddNavigatorItems(actions);
    actions << m_closeItem;
    return actions;
}

QAction* TLiveWindow::Item(const QString& name) const
{
    if (m_popup == nullptr)
        return nullptr;
    for (QAction* action : m_popup->findChildren<QAction*>())
        if (action->objectName() == name)
            return action;
    // A submenu carries its name on the QMenu and not on its action, so "Data_Menu" is found only
    // in this second pass, which returns the action that opens the menu.
    for (QMenu* menu : m_popup->findChildren<QMenu*>())
        if (menu->objectName() == name)
            return menu->menuAction();
    return nullptr;
}

QLineEdit* TLiveWindow::EditItem(const QString& name) const
{
    return m_popup != nullptr ? m_popup->findChild<QLineEdit*>(name) : nullptr;
}

QString TLiveWindow::CaptionItemText() const
{
    return windowTitle() + QStringLiteral(" - ") + KindName(m_kind);
}

void TLiveWindow::SetCaptionItem()
{
    // Builds the menus on demand, so the caption can be set before any settings were taken.
    if (m_popup == nullptr)
        buildMenus();
    m_captionItem->setText(CaptionItemText());
}

void TLiveWindow::Retranslate()
{
    buildMenus();
    SetCaptionItem();
    // The rebuild deleted the actions linked to the toolbar, so the active window links its new
    // ones at once. Any other window does so when it is next activated.
    if (m_manager && m_manager->Globals().ActiveToolWindow == this)
        ActivateMenus();
}

// Both channel menus end here. "Data" hands the item itself to the manager to replace the channel,
// while "Add Channel" passes the tag and caption to the virtual AddChannel, which does nothing
// unless a kind overrides it.
void TLiveWindow::channelItemTriggered(QAction* item, bool addChannel)
{
    const QVariant tag = item->property(TagProperty);
    if (!tag.isValid() || m_manager == nullptr)
        return;
    if (addChannel)
        AddChannel(tag.toInt(), item->text());
    else
        m_manager->SelectChannel(*this, *item);
}

void TLiveWindow::AddChannel(int, const QString&) {}

void TLiveWindow::acceptSmoothLevel(const QString& text)
{
    // Text that yields no whole number from 0 to 100000 is dropped, and both the field and the
    // record keep their old level.
    const std::optional<int> level = WholeNumberIn(text, 0, 100000);
    if (!level)
        return;
    m_smoothLevel = *level;
    // Drops what was gathered under the old level, so that it does not mix with values smoothed
    // under the new one.
    m_step.ResetSmoothing();
    if (TZAVOLiveData* record = Record())
        record->SmoothLevel = *level;
    SmoothingChanged();
}

void TLiveWindow::acceptUpdateRate(const QString& text)
{
    // The lower limit is 1 here, not 0 as for smoothing. A new rate counts from the next Reload,
    // so the wait already running still ends by the old one.
    const std::optional<int> rate = WholeNumberIn(text, 1, 100000);
    if (!rate)
        return;
    m_updateRate = *rate;
    if (TZAVOLiveData* record = Record())
        record->UpdateRate = *rate;
}

// ---- settings -------------------------------------------------------------------------------------------

void TLiveWindow::TakeSettings(const TZAVOLiveData& record)
{
    m_alerts = TAlertSettings{record.LowAlert, record.HighAlert, record.BeepFlags};
    // A negative stored level is used as 0: -3 in the record gives 0 here, while the record keeps
    // its number.
    m_smoothLevel = std::max(0, record.SmoothLevel);
    m_onlyWhenMoving = record.OnlyWhenMoving;
    m_updateRate = record.UpdateRate;
    m_tag = record.ChannelTag;
    m_step.ResetSmoothing();
    // Comes after the fields are set, because buildMenus takes the tick of the moving item from
    // them. With menus already built, the tick is brought up to date below.
    if (m_popup == nullptr)
        buildMenus();
    if (QAction* moving = Item(QStringLiteral("OnlyWhenMoving_Item"))) {
        // Without the blocker, setChecked would emit toggled and its handler would write the
        // setting back into the window's record.
        const QSignalBlocker blocker(moving);
        moving->setChecked(m_onlyWhenMoving);
    }
}

void TLiveWindow::LoadAlerts()
{
    // Without a record the levels already loaded stay in force.
    if (const TZAVOLiveData* record = Record())
        m_alerts = TAlertSettings{record->LowAlert, record->HighAlert, record->BeepFlags};
}

// ---- display step -------------------------------------------------------------------------------------

void TLiveWindow::AlertStep(double value)
{
    // AlertOn judges the value against the levels; the step then decides, from that and the sample
    // rate, whether this call beeps and whether the caption returns to normal. The two answers are
    // tested separately.
    const TAlertAction action = m_step.Alert(AlertOn(value, m_alerts), SampleRate());
    if (action.Beep) {
        LiveAlerter().Beep();
        LiveAlerter().Flash(*this);
        // Many desktops show nothing for a tool window's caption flash: the window shows the alert itself,
        // in the colour of the level passed, until the value is back.
        showAlertFrame(value);
    }
    // The frame is still null if no alert has been shown in this window.
    if (action.NormalCaption && m_alertFrame != nullptr)
        m_alertFrame->hide();
}

namespace
{
// A border over the window's content, letting the mouse through to it.
class TLiveAlertFrame : public QWidget
{
public:
    explicit TLiveAlertFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("AlertFrame"));
        // The frame lies over the whole window, so without this it would swallow the clicks and
        // the context menu meant for the content below.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    // Read at painting time, so whoever changes it must call update() afterwards.
    QColor Colour;

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int BorderWidth = 4;
        QPainter painter(this);
        QPen pen(Colour, BorderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // The pen is centred on the rectangle's line, so the line is moved in by half its width;
        // otherwise the outer half would be cut off. In a 100 by 50 window the line runs from 2 to
        // 98 across, and the 4-pixel stroke covers pixels 0 to 3 and 96 to 99.
        painter.drawRect(rect().adjusted(BorderWidth / 2, BorderWidth / 2, -BorderWidth / 2, -BorderWidth / 2));
    }
};
} // namespace

void TLiveWindow::showAlertFrame(double value)
{
    // The cast holds because m_alertFrame is assigned only here, with this type. The frame is made
    // at the first alert and belongs to the window as its child.
    auto* frame = static_cast<TLiveAlertFrame*>(m_alertFrame);
    if (frame == nullptr) {
        frame = new TLiveAlertFrame(this);
        m_alertFrame = frame;
    }
    // Bit 2 of the flags enables the high level and bit 1 the low one. With flags 3, low 10 and
    // high 90, a value of 95 takes the high colour and 5 the low colour; when neither test holds,
    // the high colour is used.
    const bool above = (m_alerts.BeepFlags & 2) != 0 && value > m_alerts.High.Value;
    const bool below = (m_alerts.BeepFlags & 1) != 0 && value < m_alerts.Low.Value;
    frame->Colour = WinColour(above ? m_alerts.High.Colour : below ? m_alerts.Low.Colour : m_alerts.High.Colour);
    frame->setGeometry(rect());
    // Child widgets created after the frame would otherwise lie on top of it.
    frame->raise();
    frame->show();
    frame->update();
}

void TLiveWindow::DisplayStep(double value)
{
    // A sample that is not due is dropped whole: it is not averaged, shown or checked for alerts.
    if (!m_step.Due())
        return;
    const double shown = m_step.Smooth(value, m_smoothLevel, m_tag == 5);
    ShowValue(shown);
    // Alerts are judged on the smoothed value, the same one the user sees, so a short peak that
    // the averaging flattens does not beep.
    AlertStep(shown);
    // Starts the next wait with the rates valid now, so a changed log rate or update rate takes
    // effect from here on.
    m_step.Reload(SampleRate(), m_updateRate);
}

void TLiveWindow::NewLiveData()
{
    // While the vehicle stands still the last value stays on the display, and no alert step runs
    // either.
    if (StandingStill() || m_manager == nullptr)
        return;
    const std::optional<double> value = LiveChannelValue(m_manager->Sources(), m_tag, Style());
    // Without a value for the tag nothing is touched, the divider included.
    if (value)
        DisplayStep(*value);
}

void TLiveWindow::ExtraChannelData()
{
    if (StandingStill() || m_manager == nullptr || !IsReportColumnTag(m_tag))
        return;
    const TLiveManagerHooks& hooks = m_manager->Hooks();
    // The column number counts from the first report-column tag, so that tag plus 2 asks for
    // column 2. Without the hook, 0.0 goes through the display step like any other value.
    DisplayStep(hooks.ReportColumn ? hooks.ReportColumn(m_tag - ReportColumnTagFirst) : 0.0);
}

void TLiveWindow::ChannelsChanged(qintptr)
{
    ClearDisplay();
    // Has to come before SetCaptionItem, which builds its text from the window title.
    if (m_manager)
        m_manager->RetitleChannelWindow(*this);
    m_step.ResetSmoothing();
    SetCaptionItem();
}

// ---- messages and events ----------------------------------------------------------------------------------

void TLiveWindow::columnMoved(qintptr oldIndex, qintptr newIndex)
{
    const TColumnMove move = ApplyColumnMove(m_tag, oldIndex, newIndex);
    // The record is left as it is when the window closes; only a changed tag is written further
    // down.
    if (move.Close) {
        close();
        return;
    }
    if (move.Tag == m_tag)
        return;
    m_tag = move.Tag;
    // The record follows, so that a saved layout shows the same column again.
    if (TZAVOLiveData* record = Record())
        record->ChannelTag = move.Tag;
}

void TLiveWindow::SetChannelTag(int tag)
{
    m_tag = tag;
    if (TZAVOLiveData* record = Record())
        record->ChannelTag = tag;
}

void TLiveWindow::restorePosition(qintptr handle)
{
    if (m_manager == nullptr || handle < 0)
        return;
    // The handle is only compared as an address and never dereferenced. Just the corner of the
    // matching record is used; the window keeps its present size.
    for (const TZAVOLiveData& record : m_manager->Records())
        if (record.Handle == reinterpret_cast<const void*>(handle)) {
            MoveWindowFrame(*this, QPoint(record.Left, record.Top));
            WriteRectangle();
            return;
        }
}

bool TLiveWindow::event(QEvent* event)
{
    // Qt's own events, and application messages not listed below, go on to QWidget. A message
    // handled here returns true and goes no further.
    const AppMessageEvent* message = AppMessageEvent::cast(event);
    if (message == nullptr)
        return QWidget::event(event);
    const QEvent::Type type = event->type();
    if (type == WM_NEWLIVEDATA)
        NewLiveData();
    else if (type == WM_EXTRACHANNELDATA)
        ExtraChannelData();
    else if (type == WM_NOCOMMS)
        ClearDisplay();
    else if (type == WM_CHANNELSCHANGED)
        ChannelsChanged(message->wParam());
    else if (type == WM_TOOLWINDOWACTIVATED)
        ActivateMenus();
    else if (type == WM_LANGUAGECHANGED)
        Retranslate();
    else if (type == WM_REPGENCOLUMNMOVED)
        columnMoved(message->wParam(), message->lParam());
    else if (type == WM_RESTOREPOSITION)
        restorePosition(message->lParam());
    else
        return QWidget::event(event);
    return true;
}

void TLiveWindow::ActivateMenus()
{
    if (m_manager == nullptr)
        return;
    m_manager->Globals().ActiveToolWindow = this;
    // A window on a report column has its channel set by the report generator, so both channel
    // menus are disabled while such a tag is shown.
    const bool reportColumn = m_tag >= ReportColumnTagFirst && m_tag < ReportColumnTagLast;
    m_dataMenu->menuAction()->setEnabled(!reportColumn);
    if (m_addChannelMenu != nullptr)
        m_addChannelMenu->menuAction()->setEnabled(!reportColumn);
    if (m_manager->Hooks().LinkNavigator)
        m_manager->Hooks().LinkNavigator(NavigatorActions());
}

void TLiveWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes on gaining and on losing activation. Losing it changes nothing here, so the
    // items stay in the toolbar when the user clicks on the main window to use them.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ActivateMenus();
    // The windows that grow with their content are kept below the main window when maximised; the numerical
    // and level-bar windows keep their size.
    const bool growing = m_kind == TLiveKind::Text || m_kind == TLiveKind::Compass || m_kind == TLiveKind::Meter ||
                         m_kind == TLiveKind::LineGraph;
    // This event follows every change of state, so the helper is also called when the window is
    // minimised or restored.
    if (event->type() == QEvent::WindowStateChange && growing && m_manager != nullptr)
        MaximiseBelowMainWindow(*this, m_manager->Hooks().MainWindow);
}

void TLiveWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_popup != nullptr)
        m_popup->popup(event->globalPos());
}

void TLiveWindow::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl; with Shift held as well, the key goes on to QWidget.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TLiveWindow::WriteRectangle()
{
    writeRectangle(WindowPlacing::PlacedByWindowManager(*this));
}

void TLiveWindow::writeRectangle(bool keepStoredCorner)
{
    // Hidden or minimised, the window is not where the user left it; but a move of the user's the window
    // system tells of after the program hid it is where the user left it.
    if ((!isVisible() && !WindowPlacing::MoveIsUsers(*this)) || isMinimized() || m_manager == nullptr) return;
    if (TZAVOLiveData* record = Record()) {
        QRect frame = StoredWindowFrame(*this, m_manager->Hooks().MainWindow);
        // Moves the rectangle without changing its size, so a corner chosen by the window manager
        // is not stored. It comes before InReach, so the stored corner is held within reach too.
        if (keepStoredCorner) frame.moveTopLeft(QPoint(record->Left, record->Top));
        frame = m_manager->InReach(frame);
        record->Left = frame.left();
        record->Top = frame.top();
        // Left plus width lies one past QRect::right(): a frame at 100 with width 300 stores 400,
        // where right() would give 399. Width and height can so be had back by plain subtraction.
        record->Right = frame.left() + frame.width();
        record->Bottom = frame.top() + frame.height();
    }
}

void TLiveWindow::ShowAtStoredPlace()
{
    showNormal();
    // The native handle is there only after the window was shown. Removing the filter first keeps
    // it installed once, however often the window is shown.
    if (QWindow* handle = windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
    settleWhenPlaced();
}

// Expose comes both when the window appears and when it is taken away; only the loss counts, and
// only while the program itself has not hidden the window. The event is passed on, not consumed.
bool TLiveWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Taken off the screen while the program shows it (the window manager letting go of it and managing it
    // anew, as a window hidden and shown before it was framed is), it is placed by the window manager again.
    if (event->type() == QEvent::Expose && watched == windowHandle() && !windowHandle()->isExposed() &&
        isVisible())
        settleWhenPlaced();
    return QWidget::eventFilter(watched, event);
}

void TLiveWindow::settleWhenPlaced()
{
    // A show and a lost exposure can both ask for settling; while one wait is running, further
    // requests join it.
    if (m_settling) return;
    m_settling = true;
    // A desktop that draws no frames, or never tells of one, places it by what it knows in the end.
    WindowPlacing::WhenSettled(*this, *this, [this](bool) {
        // Cleared first, so that a window taken off the screen during settlePlace can start a new
        // wait.
        m_settling = false;
        settlePlace();
    });
}

void TLiveWindow::settlePlace()
{
    if (m_manager == nullptr || !isVisible()) return;
    // Moved by the user once it was on the screen: where the user put it is its place, stored by the frame it
    // is known to have now.
    if (WindowPlacing::MovedByUser(*this)) {
        WriteRectangle();
        return;
    }
    if (const TZAVOLiveData* record = Record()) {
        // Wider than its record (its title in this language), it is shown on the screen all the same.
        const QPoint stored(record->Left, record->Top);
        // Uses the stored corner with the frame size expected now, not the recorded size, and lets
        // the manager shift the result into reach.
        const QRect shown = m_manager->InReach(
            QRect(stored, ExpectedWindowFrame(*this, m_manager->Hooks().MainWindow).size()));
        NoteShownFrame(*this, QRect(stored, shown.size()), shown);
        const QPoint place = shown.topLeft();
        // Skipped when the frame is already there, which spares a needless move and its move
        // event.
        if (frameGeometry().topLeft() != place) MoveWindowFrame(*this, place);
    }
    m_manager->WindowFramed(*this);
    WriteRectangle();
}

void TLiveWindow::moveEvent(QMoveEvent* event)
{
    const bool users = WindowPlacing::MoveIsUsers(*this);
    QWidget::moveEvent(event);
    if (m_manager == nullptr) return;
    // The program's own move: the place it set, also while the window manager places the window.
    if (!event->spontaneous()) {
        if (isVisible()) writeRectangle(false);
        return;
    }
    // The window manager placing a window shown, or letting go of one hidden: never the user's place.
    if (!users) return;
    // Only a framed window snaps: before, its moves are the window manager's (a desktop that draws no frames
    // stores them as they come).
    if (isVisible() && WindowPlacing::FrameKnown(*this)) {
        // Snapping comes before the write below, so the record gets the snapped corner and not the
        // one where the mouse left the window.
        m_manager->SnapLiveWindow(*this);
        m_manager->WindowFramed(*this);
    }
    writeRectangle(false);
}

void TLiveWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frame is in no layout, so it has to be fitted to the new size by hand.
    if (m_alertFrame != nullptr)
        m_alertFrame->setGeometry(rect());
    if (isVisible())
        WriteRectangle();
}

void TLiveWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    LoadAlerts();
}

void TLiveWindow::closeEvent(QCloseEvent* event)
{
    if (m_manager != nullptr) {
        TGlobalVariables& globals = m_manager->Globals();
        // Done here as well as in the destructor: the deletion comes later, and until then the
        // global pointer would name a closed window.
        if (globals.ActiveToolWindow == this)
            globals.ActiveToolWindow = nullptr;
        // The empty list unlinks the toolbar from menu items that are deleted together with the
        // window.
        if (m_manager->Hooks().LinkNavigator)
            m_manager->Hooks().LinkNavigator({});
    }
    event->accept();
}

/*
 * Builds the set-up window, keeps its channel-loading display current and runs its close. The
 * constructor makes toolbar, pages and status bar before it fills them, because the filling looks
 * up items, panels and labels in maps and by object name; the module tabs wait for the first show.
 * Channel counts go from the session's model through UpdateChannelLoading into the bar, the text
 * and the percentage that the close check reads later. A close runs from closeEvent through
 * CloseQuery, which writes the masks, to the EndSetup hook. Nested waits share one counter, and
 * the outermost restores the window.
 */
#include "uZAVOSetup_Base.h"

#include "TMaskChannelGrid.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupBaseLogic.h"
#include "modules/TModuleChannelGrid.h"
#include "modules/uModuleGridOps.h"
#include "modules/uModuleTransaction.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace
{
constexpr int ToolbarHeight = 51;
constexpr int LoadingBarWidth = 185;
constexpr int LoadingBarHeight = 14;

struct PageEntry {
    TZAVOSetupBase_Form::Page Page;
    const char* Name;
    const char* Key;
};
// buildToolbar takes these by index: 0 to 3 stand before the output configuration items and 4
// after them, so a new or moved entry needs its calls there changed too.
constexpr PageEntry PageEntries[] = {
    {TZAVOSetupBase_Form::Page::Channels, "channels_Item", "IDS_SETUP_CHANNELS"},
    {TZAVOSetupBase_Form::Page::Logging, "Logging_Item", "IDS_SETUP_LOGGING"},
    {TZAVOSetupBase_Form::Page::CAN, "CAN_Item", "IDS_SETUP_CAN"},
    {TZAVOSetupBase_Form::Page::GPS, "GPS_Item", "IDS_SETUP_GPS"},
    {TZAVOSetupBase_Form::Page::Info, "Info_Item", "IDS_SETUP_INFO"},
};
// The order must be that of the Page enum, since buildPages casts the index to a Page: index 2
// gives "CAN_Panel" and Page::CAN.
constexpr const char* PanelNames[] = {"Channels_Panel", "Logging_Panel", "CAN_Panel", "GPS_Panel", "Info_Panel"};

// Adds an empty, named holder to the layout, which gives it its parent. Its own layout has no
// margins, so a frame put in later lines up with the page's other contents.
QWidget* addSlot(QVBoxLayout* layout, const char* name)
{
    auto* slot = new QWidget;
    slot->setObjectName(QLatin1String(name));
    auto* inner = new QVBoxLayout(slot);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(slot);
    return slot;
}
} // namespace

// The initialisers read m_context, not context, which has been moved from by then. m_exchange has
// to exist before m_gridOps, which is given a reference to it; the header's declaration order
// decides this, not the order written here.
TZAVOSetupBase_Form::TZAVOSetupBase_Form(TSetupFormContext context, QWidget* parent)
    : QMainWindow(parent), m_context(std::move(context)),
      m_exchange(std::make_unique<TModuleExchange>(m_context.Layer, m_context.Session.Info())),
      m_gridOps(std::make_unique<TModuleGridOps>(m_context.Session.Info(), *m_exchange,
                                                 m_context.Globals.ZAVOType.Model))
{
    setObjectName(QStringLiteral("TZAVOSetupBase_Form"));
    m_gridOps->IMUDebug = m_context.Globals.IMUDebug;
    buildToolbar();
    buildPages();
    buildStatusBar();
    ShowLoggerInfo();
    // Needs both the toolbar's items and the panels, as ShowPage looks the page up in both maps.
    ShowPage(Page::Channels);
    InitialiseChannelGrid();
    const int unitType = m_context.Globals.ZAVOType.GPSRevision;
    setWindowTitle(TLoggerSetup::UnitType(unitType).Name);
}

// Finds the labels by the object names buildInfoPage gave them and uses them unchecked, so a name
// changed there must be changed here as well.
void TZAVOSetupBase_Form::ShowLoggerInfo()
{
    const TInfoPanelTexts texts = InfoPanelTexts(m_context.Globals.ZAVOType, m_context.Session.Info().InfoTabInfo);
    InfoLabel("ZAVOVersion_Label")->setText(texts.Version);
    InfoLabel("ZAVOSerial_Label")->setText(texts.Serial);
    InfoLabel("ZAVORevision_Label")->setText(texts.Revision);
    InfoLabel("ZAVOHardware_Label")->setText(texts.Hardware);
    InfoLabel("ZAVOPowerSupply_Label")->setText(texts.PowerSupply);
    InfoLabel("GPSRevision_Label")->setText(texts.GPSRevision);
    InfoLabel("IntBatt_Label")->setText(texts.InternalBattery);
    InfoLabel("PerformColdStart_Label")->setVisible(texts.ColdStartNeeded);
}

// Defaulted here and not in the header, which only forward-declares TModuleExchange and
// TModuleGridOps: the unique_ptrs need the complete types to delete them. The grid operations go
// first, then the exchange they refer to.
TZAVOSetupBase_Form::~TZAVOSetupBase_Form() = default;

void TZAVOSetupBase_Form::SetFrames(const TSetupFrames& frames)
{
    // Stored before the call, because an override of FramesPlaced reads the frames through
    // Frames().
    m_frames = frames;
    FramesPlaced();
}

void TZAVOSetupBase_Form::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("TBToolbar1"));
    m_toolbar->setObjectName(QStringLiteral("TBToolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setMinimumHeight(ToolbarHeight);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    auto addPageItem = [this](const PageEntry& entry) {
        QAction* item = m_toolbar->addAction(Translations::tr(entry.Key));
        item->setObjectName(QLatin1String(entry.Name));
        item->setCheckable(true);
        m_pageGroup->addAction(item);
        m_pageItems[entry.Page] = item;
        // Connected to triggered, which a user's click sends but setChecked does not, so ShowPage
        // can check the item without calling itself again. The page is captured by value and
        // outlives the entry reference.
        connect(item, &QAction::triggered, this, [this, page = entry.Page] { ShowPage(page); });
    };
    for (int i = 0; i < 4; ++i)
        addPageItem(PageEntries[i]);
    m_zvlOpConfigItem = m_toolbar->addAction(Translations::tr("IDS_OPCONFIG"));
    m_zvlOpConfigItem->setObjectName(QStringLiteral("ZVLOPConfig_Item"));
    // Starts hidden; both output items lead to the same OutputConfiguration.
    m_zvlOpConfigItem->setVisible(false);
    m_opConfigItem = m_toolbar->addAction(Translations::tr("IDS_OPCONFIG"));
    m_opConfigItem->setObjectName(QStringLiteral("OPConfig_Item"));
    connect(m_opConfigItem, &QAction::triggered, this, &TZAVOSetupBase_Form::OutputConfiguration);
    connect(m_zvlOpConfigItem, &QAction::triggered, this, &TZAVOSetupBase_Form::OutputConfiguration);
    addPageItem(PageEntries[4]);
    // The expanding spacer takes the free width and so pushes the close item to the toolbar's far
    // end.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(spacer);
    m_closeBtn = m_toolbar->addAction(Translations::tr("IDS_CLOSESETUP"));
    m_closeBtn->setObjectName(QStringLiteral("Close_Btn"));
    // Stays disabled until the call queued by showEvent enables it.
    m_closeBtn->setEnabled(false);
    connect(m_closeBtn, &QAction::triggered, this, [this] {
        // Disabled before close() so that a second click cannot start another close while the
        // first shows messages or writes.
        m_closeBtn->setEnabled(false);
        close();
    });
}

void TZAVOSetupBase_Form::buildPages()
{
    m_pages = new QStackedWidget(this);
    setCentralWidget(m_pages);
    // Panels go into the stack in enum order, so a stack index is also a Page value; CurrentPage
    // relies on this. With GPS on top, currentIndex() is 3 and casts back to Page::GPS.
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QWidget;
        panel->setObjectName(QLatin1String(PanelNames[i]));
        new QVBoxLayout(panel);
        m_pages->addWidget(panel);
        m_panels[static_cast<Page>(i)] = panel;
    }
    buildChannelsPage();
    m_loggerMemorySlot = addSlot(PageLayout(Page::Logging), "LoggerMemory_Slot");
    // The stretch below the slot takes the spare height and keeps the frame at the top of the
    // page.
    PageLayout(Page::Logging)->addStretch(1);
    m_canFrameSlot = addSlot(PageLayout(Page::CAN), "CANFrame_Slot");
    PageLayout(Page::CAN)->addStretch(1);
    m_gpsFrameSlot = addSlot(PageLayout(Page::GPS), "GPSFrame_Slot");
    PageLayout(Page::GPS)->addStretch(1);
    buildInfoPage(m_panels[Page::Info]);
}

void TZAVOSetupBase_Form::buildInfoPage(QWidget* panel)
{
    auto* layout = qobject_cast<QVBoxLayout*>(panel->layout());
    auto* tools = new QToolBar(QStringLiteral("TBDock2"), panel);
    tools->setObjectName(QStringLiteral("TBDock2"));
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_healthItem = tools->addAction(Translations::tr("IDS_HEALTHCHECK"));
    m_healthItem->setObjectName(QStringLiteral("Health_Item"));
    m_synchroniseItem = tools->addAction(Translations::tr("IDS_SYNCHRONISE"));
    m_synchroniseItem->setObjectName(QStringLiteral("Synchronise_Item"));
    connect(m_healthItem, &QAction::triggered, this, &TZAVOSetupBase_Form::HealthCheck);
    connect(m_synchroniseItem, &QAction::triggered, this, [this] {
        const QDateTime now = QDateTime::currentDateTime();
        SynchroniseClock(now.date(), now.time());
    });
    layout->addWidget(tools);
    // Makes a titled box with one empty label per name. The names are what InfoLabel searches for;
    // the box is returned so that the caller can name it.
    auto addGroup = [&](const char* key, std::initializer_list<const char*> labels) {
        auto* group = new QGroupBox(Translations::tr(key), panel);
        auto* inner = new QVBoxLayout(group);
        for (const char* name : labels) {
            auto* label = new QLabel(group);
            label->setObjectName(QLatin1String(name));
            inner->addWidget(label);
        }
        layout->addWidget(group);
        return group;
    };
    addGroup(TindrelEdition() ? "IDS_TDLBOX_INFO" : "IDS_ZAVOINFO_GROUP",
             {"ZAVOVersion_Label", "ZAVOSerial_Label", "ZAVORevision_Label", "ZAVOHardware_Label",
              "ZAVOPowerSupply_Label"})
        ->setObjectName(QStringLiteral("GroupBox2"));
    addGroup("IDS_GPSINFO_GROUP", {"GPSRevision_Label", "IntBatt_Label", "PerformColdStart_Label"})
        ->setObjectName(QStringLiteral("GroupBox3"));
    buildTimeDate(layout);
    QLabel* coldStart = InfoLabel("PerformColdStart_Label");
    coldStart->setText(Translations::tr("IDS_PERFORM_COLDSTART"));
    // Red by palette: a style sheet would give the label a style of its own, at a cost to every opening.
    QPalette red = coldStart->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    coldStart->setPalette(red);
    // Hidden until ShowLoggerInfo shows it for a logger that needs the cold start.
    coldStart->setVisible(false);
    layout->addStretch(1);
}

void TZAVOSetupBase_Form::buildStatusBar()
{
    m_loadingBar = new QProgressBar;
    m_loadingBar->setObjectName(QStringLiteral("ChannelLoading_Bar"));
    m_loadingBar->setFixedSize(LoadingBarWidth, LoadingBarHeight);
    m_loadingBar->setMinimum(0);
    m_loadingBar->setTextVisible(false);
    statusBar()->addWidget(m_loadingBar);
    m_loadingLabel = new QLabel;
    m_loadingLabel->setObjectName(QStringLiteral("ChannelLoading_Label"));
    statusBar()->addWidget(m_loadingLabel, 1);
}

QVBoxLayout* TZAVOSetupBase_Form::PageLayout(Page page) const
{
    // The cast holds because buildPages gives each panel a QVBoxLayout. Before buildPages has run,
    // at() throws std::out_of_range.
    return qobject_cast<QVBoxLayout*>(m_panels.at(page)->layout());
}

TZAVOSetupBase_Form::Page TZAVOSetupBase_Form::CurrentPage() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

void TZAVOSetupBase_Form::ShowPage(Page page)
{
    // The group is exclusive, so checking this item unchecks the one before it.
    m_pageItems.at(page)->setChecked(true);
    m_pages->setCurrentWidget(m_panels.at(page));
}

QAction* TZAVOSetupBase_Form::PageItem(Page page) const
{
    return m_pageItems.at(page);
}

QWidget* TZAVOSetupBase_Form::Panel(Page page) const
{
    return m_panels.at(page);
}

QLabel* TZAVOSetupBase_Form::InfoLabel(const char* name) const
{
    // Searches the Info panel's children at any depth and gives nullptr for an unknown name.
    return m_panels.at(Page::Info)->findChild<QLabel*>(QLatin1String(name));
}

bool TZAVOSetupBase_Form::TindrelEdition() const
{
    constexpr int TindrelEditionNumber = 3;
    return m_context.Globals.Constants.Edition == TindrelEditionNumber;
}

void TZAVOSetupBase_Form::SetGenerationTitle(const char* key)
{
    setWindowTitle(Translations::tr(TindrelEdition() ? "IDS_TDLBOX_CAPTION" : key));
}

TSetupFormKind TZAVOSetupBase_Form::FormKind() const
{
    return SetupFormKindFor(m_context.Globals.ZAVOType.Model);
}

TStandardGridOptions TZAVOSetupBase_Form::GridOptions() const
{
    TStandardGridOptions options;
    options.StaffMode = m_context.Globals.VersionInfo.DesignMode;
    return options;
}

// When the constructor calls this, FormKind and GridOptions are the base class's versions, since
// the derived part does not exist yet. The count must be stored before UpdateChannelLoading, which
// reads it back from the model.
void TZAVOSetupBase_Form::InitialiseChannelGrid()
{
    m_standardGrid->SetRows(StandardGridRows(FormKind(), GridOptions()));
    TZAVO_Info& info = m_context.Session.Info();
    info.SetChannelCount(static_cast<std::uint8_t>(CountedChannels(info)));
    UpdateChannelLoading();
}

void TZAVOSetupBase_Form::UpdateChannelLoading()
{
    const TZAVO_Info& info = m_context.Session.Info();
    const int maximum = LoadingMaximum(LogRateIndex(), info.StandardChannelCount, info.ModuleChannelCapacity);
    // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
    // animation instead of a level.
    m_loadingBar->setMaximum(std::max(maximum, 1));
    // Capped, as QProgressBar ignores a value beyond its maximum. With 130 channels against 100
    // the bar stands at 100, while the percentage and the text are worked out from 130.
    m_loadingBar->setValue(std::min<int>(info.ChannelCount, m_loadingBar->maximum()));
    m_loadingPercent = LoadingPercent(info.ChannelCount, maximum);
    m_loadingLabel->setText(TModuleGridOps::LoadingText(info.ChannelCount, maximum));
}

QString TZAVOSetupBase_Form::LoadingText() const
{
    return m_loadingLabel->text();
}

void TZAVOSetupBase_Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // "Close Set-Up" only once the form has finished showing, so a click cannot close it half-filled; a
    // wait running by then gives it back when it ends.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_waits > 0)
                m_closeBeforeWait = true;
            else
                m_closeBtn->setEnabled(true);
        },
        Qt::QueuedConnection);
    if (m_shown)
        return;
    // Set before the work, so that a show event arriving during it does not start it again; later
    // shows, as after a refused close, leave the tabs alone.
    m_shown = true;
    InitialiseSetupTab();
    InitialiseModuleTabs();
    InitialiseYawSensorTab();
    // Shown again because the constructor could only use the base LogRateIndex, which is 0; from
    // here a derived form's own index sets the maximum.
    UpdateChannelLoading();
}

void TZAVOSetupBase_Form::closeEvent(QCloseEvent* event)
{
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    hide();
    // An empty hook counts as a finished set-up.
    const bool over = !m_context.Hooks.EndSetup || m_context.Hooks.EndSetup();
    if (!over) {
        // The write-back failed and the user keeps the set-up: the edits are still in the model.
        event->ignore();
        show();
        m_closeBtn->setEnabled(true);
        return;
    }
    event->accept();
    // Deletes the form once control is back in the event loop, so it must have been created with
    // new and must not be used by its opener after an accepted close.
    deleteLater();
}

bool TZAVOSetupBase_Form::closeAllowedByCounts()
{
    const TZAVO_Info& info = m_context.Session.Info();
    const TSetupGPS& gps = info.SetupTabInfo.GPS;
    // Either filter being non-zero is enough. This only adds lines to the messages and does not
    // decide whether the close goes on.
    const bool kalman = gps.VelocityFilter != 0 || gps.PositionFilter != 0;
    const QString title = QCoreApplication::applicationName();
    // A count equal to the capacity passes: with a capacity of 20, 20 module channels are accepted
    // and 21 refuse the close before anything is written.
    if (info.ModuleChannelCount > info.ModuleChannelCapacity) {
        QString text = Translations::tr("IDS_TOOMUCHCAN") + QLatin1Char(' ') +
                       QString::number(info.ModuleChannelCapacity) + QLatin1Char(' ') + Translations::tr("IDS_TOOMUCHCAN1");
        if (kalman)
            text += QStringLiteral("\r\n") + Translations::tr("IDS_CLOSECANERR3");
        dialogs().message(this, MessageKind::Warning, title, text, QMessageBox::Ok);
        return false;
    }
    // Uses the figure UpdateChannelLoading last stored and does not work it out again, so a change
    // to the channel count must be followed by that call.
    if (m_loadingPercent > 100.0) {
        const TZAVOType& type = m_context.Globals.ZAVOType;
        QString text = Translations::tr("IDS_CLOSECANERR") + QStringLiteral(" \r\n") +
                       Translations::tr("IDS_CLOSECANERR1");
        if ((type.Model == 1 || IsRWUnitType(type.GPSRevision)) && kalman)
            text += QStringLiteral(" \r\n") + Translations::tr("IDS_CLOSECANERR3") + QStringLiteral("\r\n") +
                    Translations::tr("IDS_CLOSECANERR4");
        dialogs().message(this, MessageKind::Error, title, text, QMessageBox::Ok);
    }
    return true;
}

// The checks run from cheap to costly: the file routines window, then the channel counts, then the
// write to the logger, which is reached only when the counts allow it.
bool TZAVOSetupBase_Form::CloseQuery()
{
    QWidget* fileRoutines = m_context.Hooks.FileRoutinesWindow ? m_context.Hooks.FileRoutinesWindow() : nullptr;
    // While the file routines window is in use the masks cannot be written: the close waits for it.
    if (fileRoutines != nullptr && fileRoutines->isVisible()) {
        fileRoutines->raise();
        fileRoutines->activateWindow();
        return false;
    }
    hide();
    bool allowed = closeAllowedByCounts();
    if (allowed) {
        TSettingsTransfer* transfer = m_context.Session.Transfer();
        // An Abort the user gave a tool of the form (a clear or download of the logging memory) is spent:
        // left standing it would fail the write silently, and the set-up could never be closed.
        m_context.Layer.ClearAbort();
        m_context.Session.QuietBeforeRetry();
        // Without a transfer object the write counts as failed, with no messages to show.
        const TLinkStatus written = transfer != nullptr ? transfer->WriteLogChannels(true, ClearMemoryOffer)
                                                        : TLinkStatus{LinkVerdict::Failed, {}};
        // A lost link is the write-back's to tell: it offers to retry, to go back to the form or to give the
        // logger back, so the window can always be closed.
        const bool linkLost = LinkLost(written.Verdict);
        if (!linkLost)
            for (const TLinkMessage& message : written.Messages)
                dialogs().message(this, message.Look == TLinkMessage::Kind::Error ? MessageKind::Error
                                                                                   : MessageKind::Information,
                                  QCoreApplication::applicationName(), message.text(), QMessageBox::Ok);
        allowed = written.ok() || linkLost;
    }
    if (!allowed || fileRoutines != nullptr) {
        show();
        m_closeBtn->setEnabled(true);
        if (fileRoutines != nullptr && fileRoutines->isVisible())
            fileRoutines->activateWindow();
        return false;
    }
    return true;
}

void TZAVOSetupBase_Form::BeginWait(const QString& caption)
{
    // The counter lets waits nest. An outer wait takes it to 1 and sets everything up; an inner
    // one takes it to 2 and changes only the caption, if it has one. Ending the inner one only
    // counts back to 1.
    if (m_waits++ > 0) {
        if (!caption.isEmpty())
            Progress().SetCaption(caption);
        return;
    }
    // Read before the button is disabled, so that EndWait gives it back only if it was usable. The
    // call queued by showEvent may set this to true during the wait.
    m_closeBeforeWait = m_closeBtn->isEnabled();
    m_closeBtn->setEnabled(false);
    setEnabled(false);
    // Qt stacks override cursors, so this one push is matched by the single restore in EndWait.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress().Show(caption, QString(), 0);
}

void TZAVOSetupBase_Form::EndWait()
{
    // A call without a matching BeginWait stops here, so the counter never goes below 0 and no
    // cursor is restored that was not set.
    if (m_waits == 0 || --m_waits > 0)
        return;
    Progress().Hide();
    Progress().ClearAbort();
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (m_closeBeforeWait)
        m_closeBtn->setEnabled(true);
}

bool TSetupFormWait::Step(const QString& caption)
{
    // The request is only read here, not cleared, so further steps of the same wait are refused
    // too, and the caption stays at the step that was reached.
    if (Progress().AbortRequested())
        return false;
    Progress().SetCaption(caption);
    return true;
}

#pragma once
// The window every logger set-up form derives from: five pages (Channels, Logging, CAN, GPS, Info) switched
// by the items of the form's top toolbar, the Info page with the logger's identity and supplies, the health
// check, the clock synchronisation, the output configuration entry and the close request that checks the
// channel selection and writes the channel masks before the service's write-back. The forms of each logger
// generation add their own controls to the pages and the frames go into the slots the pages hold.
#include "uSetupFormContext.h"

#include "loggersetup/uModuleTabs.h"
#include "loggersetup/uSetupInitialisers.h"

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QDate;
class QTime;
class QActionGroup;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class TModuleChannelGrid;
class TModuleExchange;
class TModuleGridOps;
class TMaskChannelGrid;
class TCANTxIdent_Frame;
class TChannels_Frame;
class TConfigCAN_Frame;
class TGPS_Frame;
class TLogging_Frame;
class TZVLLogging_Frame;
class TTimeDate_Frame;

/// The frames a set-up form holds once they are placed; a frame the form does not have is nullptr.
struct TSetupFrames {
    TLogging_Frame* Logging = nullptr;       ///< second generation and entry models
    TZVLLogging_Frame* ZVLLogging = nullptr; ///< third generation
    TConfigCAN_Frame* ConfigCAN = nullptr;
    TCANTxIdent_Frame* CANTxIdent = nullptr;
    TGPS_Frame* GPS = nullptr;
    QTabWidget* CAN_PageControl = nullptr;   ///< "Config" and "Tx Identifiers"
};

class TZAVOSetupBase_Form : public QMainWindow
{
    Q_OBJECT
public:
    enum class Page { Channels = 0, Logging, CAN, GPS, Info };

    explicit TZAVOSetupBase_Form(TSetupFormContext context, QWidget* parent = nullptr);
    ~TZAVOSetupBase_Form() override;

    /// A channel's name button on a module tab: the module dialogs open the channel (slot 1..16, index from 0).
    std::function<void(TZAVOSetupBase_Form& form, int slot, int index)> OpenModuleChannelSetup;
    /// A vehicle CAN module's bit-rate button (slot 1..16).
    std::function<void(TZAVOSetupBase_Form& form, int slot)> OpenVehicleBaudRate;
    /// The output configuration window that suits the logger; empty: the item does nothing more than read
    /// the output blocks.
    std::function<void(TZAVOSetupBase_Form& form)> OpenOutputConfiguration;
    /// A slip-angle module's "Output Configure" button (slot 1..16).
    std::function<void(TZAVOSetupBase_Form& form, int slot)> OpenModuleOutputConfiguration;
    /// The close request's offer to empty the logger's memory when logged data would be lost (the logger
    /// memory frame's clear); empty: nothing is written while data is left.
    std::function<bool()> ClearMemoryOffer;
    /// The frame a display module's tab shows under its caption (slot 1..16); empty: the caption alone.
    std::function<QWidget*(TZAVOSetupBase_Form& form, int slot)> MakeDisplayFrame;

    // ---- the Info page's tools ----
    /// The health check: RAM test when the user agrees, the card's geometry, the report window.
    void HealthCheck();
    /// Sets the logger's clock from the PC's and shows both clocks.
    void SynchroniseClock(const QDate& date, const QTime& time);
    /// The output configuration entry: the output blocks read first where the logger has them.
    void OutputConfiguration();
    /// The PC and logger clock labels.
    [[nodiscard]] QLabel* PCClockLabel() const { return m_pcClock; }
    [[nodiscard]] QLabel* LoggerClockLabel() const { return m_loggerClock; }
    /// The Info page's time/date frame.
    [[nodiscard]] TTimeDate_Frame* TimeDate_Frame() const { return m_timeDate; }

    [[nodiscard]] TSetupFormContext& Context() { return m_context; }
    /// Edition 3, whose logger is a Tindrel: the forms name it so where they would name a ZAVO.
    [[nodiscard]] bool TindrelEdition() const;
    /// The form's title: the text of \a key, or the Tindrel's name in edition 3.
    void SetGenerationTitle(const char* key);
    [[nodiscard]] Page CurrentPage() const;
    /// Shows a page as its item does.
    void ShowPage(Page page);
    [[nodiscard]] QAction* PageItem(Page page) const;
    [[nodiscard]] QWidget* Panel(Page page) const;

    // ---- places of the frames ----
    /// Logging page: the logger memory frame.
    [[nodiscard]] QWidget* LoggerMemorySlot() const { return m_loggerMemorySlot; }
    /// CAN page: the CAN and module-bus frame.
    [[nodiscard]] QWidget* CANFrameSlot() const { return m_canFrameSlot; }
    /// GPS page: the receiver frame.
    [[nodiscard]] QWidget* GPSFrameSlot() const { return m_gpsFrameSlot; }
    /// Channels page: the generation forms' own controls above the grids.
    [[nodiscard]] QWidget* ChannelsExtraSlot() const { return m_channelsExtraSlot; }

    /// The frames placed on the pages (see AddSetupFrames).
    [[nodiscard]] const TSetupFrames& Frames() const { return m_frames; }
    /// Takes the frames placed on the pages and lets the form wire them.
    void SetFrames(const TSetupFrames& frames);

    // ---- items ----
    [[nodiscard]] QAction* Close_Btn() const { return m_closeBtn; }
    [[nodiscard]] QAction* OPConfig_Item() const { return m_opConfigItem; }
    [[nodiscard]] QAction* ZVLOPConfig_Item() const { return m_zvlOpConfigItem; }
    [[nodiscard]] QAction* Health_Item() const { return m_healthItem; }
    [[nodiscard]] QAction* Synchronise_Item() const { return m_synchroniseItem; }
    /// The names of the logger's internal analogue channels as this form read them, for the windows it opens;
    /// empty on a form without them.
    [[nodiscard]] virtual QStringList InternalADNames() const { return {}; }

    // ---- Info page ----
    /// Fills the Info page from the logger's identity and supplies.
    void ShowLoggerInfo();
    [[nodiscard]] QLabel* InfoLabel(const char* name) const;

    // ---- channels ----
    [[nodiscard]] TMaskChannelGrid* Standard_Grid() const { return m_standardGrid; }
    /// The Channels page's frame: the standard grid and the module kinds' tabs.
    [[nodiscard]] TChannels_Frame* Channels_Frame() const { return m_channelsFrame; }
    /// Builds the standard grid's rows for this form and ticks them from the masks; the channel count is
    /// counted afresh from the model.
    void InitialiseChannelGrid();
    /// Shows the channel count against the bar's maximum.
    void UpdateChannelLoading();
    /// The loading in percent as last shown.
    [[nodiscard]] double ChannelLoading() const { return m_loadingPercent; }
    /// The Channels page's tabs: "Standard", then one per module kind (shown while a module of it is there).
    [[nodiscard]] QTabWidget* Channels_PageControl() const { return m_channelTabs; }
    /// A kind's tab and, for kinds with one tab per module, its page control.
    [[nodiscard]] QWidget* KindTab(TModuleKindTab tab) const;
    [[nodiscard]] QTabWidget* KindPageControl(TModuleKindTab tab) const;
    /// Puts slot's tab (1..16) on the tab of its module's kind and captions it; a slot without a module
    /// loses its tab.
    void InitialiseModuleTab(int slot);
    /// Every slot's tab afresh (after a scan); kind tabs no module needs any more are hidden first.
    void InitialiseModuleTabs();
    /// Hides every module kind tab of the Channels page (the standard and internal A/D tabs stay), except the
    /// yaw-sensor tab while its channels are logged, sent or listed.
    void HideModuleTabs();
    /// The yaw-sensor grid when either of its bits is logged or sent (or a yaw sensor is listed).
    void InitialiseYawSensorTab();
    /// A slot's tab; nullptr when the slot has none.
    [[nodiscard]] QWidget* ModuleTab(int slot) const;
    /// The grid of a slot's module tab; nullptr when the slot has none.
    [[nodiscard]] TModuleChannelGrid* ModuleGrid(int slot) const;
    /// The internal yaw sensor's grid; nullptr until it is needed.
    [[nodiscard]] TMaskChannelGrid* YawSensorGrid() const { return m_yawGrid; }
    /// The module grids' operations (the module dialogs write through them).
    [[nodiscard]] TModuleGridOps& GridOps() { return *m_gridOps; }
    /// The channel-loading bar in the status bar and the percentage text beside it.
    [[nodiscard]] QProgressBar* LoadingBar() const { return m_loadingBar; }
    [[nodiscard]] QString LoadingText() const;

    /// Every setting control shows the model again (a configuration's logger settings were applied): the
    /// frames' controls and those the generation forms add; the grids are InitialiseChannelGrid's.
    virtual void ShowModelSettings();

    /// The close request: checks the channel selection and writes the channel masks; false refuses the close.
    virtual bool CloseQuery();

    // ---- waits on the logger or its receiver (see TSetupFormWait) ----
    void BeginWait(const QString& caption);
    void EndWait();
    /// True while a wait runs.
    [[nodiscard]] bool Waiting() const { return m_waits > 0; }

protected:
    /// The form class this is; the derived forms say theirs.
    [[nodiscard]] virtual TSetupFormKind FormKind() const;
    /// What the standard grid's rows depend on (the third generation's flags).
    [[nodiscard]] virtual TStandardGridOptions GridOptions() const;
    /// The log-rate index the loading bar's maximum is taken from.
    [[nodiscard]] virtual int LogRateIndex() const { return 0; }
    /// The frames are in place (Frames() is set): the generation forms fill and wire their controls.
    virtual void FramesPlaced() {}
    /// The output blocks the output configuration shows, read into the model before its window opens (the
    /// voltage and frequency blocks; the third generation adds its own). False when a block did not come:
    /// the model keeps what it held for that block.
    virtual bool ReadOutputs();
    /// What the logger's model, unit type and firmware decide on this form: the out-of-date message and the
    /// tools an RW unit does not have. Runs when the form first shows.
    virtual void InitialiseSetupTab();
    /// The page layouts the derived forms fill.
    [[nodiscard]] QVBoxLayout* PageLayout(Page page) const;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildPages();
    void buildInfoPage(QWidget* panel);
    void buildStatusBar();
    void buildChannelsPage();
    void buildTimeDate(QVBoxLayout* layout);
    bool closeAllowedByCounts();
    QString runRamTest();
    void readCard(struct THealthReport& report);
    void showKindTab(TModuleKindTab tab);
    QWidget* makeModuleTab(int slot, TModuleKindTab tab);
    /// A module's tab put in without its caption, and the caption it gets.
    struct TLaterCaption {
        QTabWidget* Tabs;
        QWidget* Page;
        QString Caption;
    };
    /// InitialiseModuleTab; with captionsLater, a module's tab goes in uncaptioned and its caption is noted.
    void initialiseModuleTab(int slot, std::vector<TLaterCaption>* captionsLater);
    void makeModuleGrid(QWidget& page, int slot, bool ownInterface);

    TSetupFormContext m_context;
    QToolBar* m_toolbar = nullptr;
    QActionGroup* m_pageGroup = nullptr;
    std::map<Page, QAction*> m_pageItems;
    QStackedWidget* m_pages = nullptr;
    std::map<Page, QWidget*> m_panels;
    QAction* m_opConfigItem = nullptr;
    QAction* m_zvlOpConfigItem = nullptr;
    QAction* m_closeBtn = nullptr;
    QAction* m_healthItem = nullptr;
    QAction* m_synchroniseItem = nullptr;
    QWidget* m_loggerMemorySlot = nullptr;
    QWidget* m_canFrameSlot = nullptr;
    QWidget* m_gpsFrameSlot = nullptr;
    QWidget* m_channelsExtraSlot = nullptr;
    TMaskChannelGrid* m_standardGrid = nullptr;
    TMaskChannelGrid* m_yawGrid = nullptr;
    QTabWidget* m_channelTabs = nullptr;
    TChannels_Frame* m_channelsFrame = nullptr;
    TSetupFrames m_frames;
    TTimeDate_Frame* m_timeDate = nullptr;
    std::map<int, QWidget*> m_slotTabs;
    std::unique_ptr<TModuleExchange> m_exchange;
    std::unique_ptr<TModuleGridOps> m_gridOps;
    QProgressBar* m_loadingBar = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QLabel* m_pcClock = nullptr;
    QLabel* m_loggerClock = nullptr;
    bool m_shown = false;
    double m_loadingPercent = 0.0;
    int m_waits = 0;
    bool m_closeBeforeWait = false;
};

/// While it lives the form waits on the logger or its receiver: the form is disabled under the hourglass,
/// the main window's progress toolbar shows the caption with Abort offered, and "Close Set-Up" cannot be
/// used. Whatever way the wait ends, all comes back as it was and an Abort given for it is spent, so it
/// cannot end the write-back later. Waits nest; the outermost one restores.
class TSetupFormWait
{
public:
    TSetupFormWait(TZAVOSetupBase_Form& form, const QString& caption) : m_form(form) { form.BeginWait(caption); }
    ~TSetupFormWait() { m_form.EndWait(); }
    TSetupFormWait(const TSetupFormWait&) = delete;
    TSetupFormWait& operator=(const TSetupFormWait&) = delete;
    /// Shows the next step's caption; false when the user aborted, so the steps after it are left out.
    [[nodiscard]] bool Step(const QString& caption);

private:
    TZAVOSetupBase_Form& m_form;
};

// The main window's menus, toolbars and commands.
#include "uMain.h"

#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolders.h"
#include "platform/Shell.h"
#include "platform/Translations.h"
#include "uFileDialogFolder.h"
#include "uGlobal_Variables.h"
#include "uProgress.h"
#include "uRegistryRoutines.h"
#include "uSectorTable.h"
#include "uToolbarDropDown.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace
{

// Language_Click reads and writes the language under this one section, so both calls reach the
// same value.
const QString MenuOptionsSection = QStringLiteral("\\Options");

// The Load and Save families tell their entries apart by tag.
constexpr char TagProperty[] = "zavoTag";

// Needs both a true result from GetFileName and a name that is not empty. Without GlobalVariables
// the slot counts as empty, so this can be asked at any time.
bool slotHasFile(int slot)
{
    QString name;
    return GlobalVariables != nullptr && GlobalVariables->FileData.GetFileName(slot, name) && !name.isEmpty();
}

// Asks for recorded samples, not for a file name as slotHasFile does; the exports depend on this
// one because they need data to write.
bool slotHasSamples(int slot)
{
    return GlobalVariables != nullptr && GlobalVariables->FileData.GetSampleCount(slot) > 0;
}

// Without GlobalVariables the answer is false, so the callers then behave as they do with a file
// as the source.
bool realTime()
{
    return GlobalVariables != nullptr && GlobalVariables->RealTimeMode;
}
} // namespace

// Registers a command under its object name, which is also its key in m_items: Item,
// SetItemEnabled and RunItem find it by that name, so names must be unique. The owner becomes the
// Qt parent and deletes the action. If the owner is a QActionGroup, Qt also puts the action into
// the group. The action is not placed in a menu or toolbar here; the caller does that.
QAction* TMain::addItem(const QString& name, const char* textKey, QObject* owner)
{
    auto* action = new QAction(Translations::tr(textKey), owner);
    action->setObjectName(name);
    m_items.insert(name, action);
    return action;
}

void TMain::information(const QString& text)
{
    dialogs().message(this, MessageKind::Information, windowTitle(), text, QMessageBox::Ok);
}

// ---- building ---------------------------------------------------------------------------------------------

void TMain::buildMenus()
{
    m_toolbar4 = new QToolBar(this);
    m_toolbar4->setObjectName(QStringLiteral("TBToolbar4"));
    m_toolbar4->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(addItem(QStringLiteral("Summary_Item"), "IDS_SUMMARY", this), &QAction::triggered, this,
            &TMain::Summary_ItemClick);
    m_toolbar4->addAction(Item(QStringLiteral("Summary_Item")));
    // The three builders run while this array is filled, so the items inside the menus are
    // registered before the loop below registers the menus themselves.
    const std::pair<QString, QMenu*> menus[] = {{QStringLiteral("Options_Menu"), buildOptionsMenu()},
                                               {QStringLiteral("Config_Item"), buildConfigMenu()},
                                               {QStringLiteral("Help_Item"), buildHelpMenu()}};
    for (const auto& [name, menu] : menus) {
        // The toolbar button is the menu's own action. Registered by name, it lets code that
        // disables or hides Config_Item, for example, act on the whole menu at once.
        QAction* action = menu->menuAction();
        action->setObjectName(name);
        m_items.insert(name, action);
        m_toolbar4->addAction(action);
    }
    ApplyDropDownModes(*m_toolbar4);
    QAction* beta = addItem(QStringLiteral("BetaRelease_Item"), "IDS_BETARELEASE", this);
    // Goes through SetItemEnabled and not the action's own setEnabled, so that the name is
    // recorded in m_disabledItems and ItemEnabled and RunItem refuse it.
    SetItemEnabled(beta->objectName(), false);
    m_toolbar4->addAction(beta);
    beta->setVisible(false);
    m_toolbar4->addAction(addItem(QStringLiteral("LargeButtons_Item"), "IDS_SHOWBUTTONTEXT", this));
    Item(QStringLiteral("LargeButtons_Item"))->setVisible(false);
    connect(Item(QStringLiteral("LargeButtons_Item")), &QAction::triggered, this, &TMain::LargeButtons_ItemClick);

    m_toolbar2 = new QToolBar(this);
    m_toolbar2->setObjectName(QStringLiteral("TBToolbar2"));
    m_toolbar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar2->setIconSize(QSize(32, 32));
    struct Button {
        const char* name;
        const char* key;
        QStyle::StandardPixmap icon;
        QMenu* menu;
    };
    // The row order is the button order. The menus are built while the table is filled; a row with
    // nullptr becomes a plain button without a drop-down.
    const Button buttons[] = {
        {"Load_Item", "IDS_LOADALL", QStyle::SP_DialogOpenButton, buildLoadMenu()},
        {"Save_Item", "IDS_SAVE", QStyle::SP_DialogSaveButton, buildSaveMenu()},
        {"NewWindow_Item", "IDS_NEWWINDOW", QStyle::SP_TitleBarMaxButton, nullptr},
        {"Graph_Item", "IDS_GRAPH", QStyle::SP_FileDialogDetailedView, nullptr},
        {"ppRepGen_Item", "IDS_REPORTGENERATOR", QStyle::SP_FileDialogContentsView, nullptr},
        {"Tools_Item", "IDS_TOOLS", QStyle::SP_FileDialogListView, buildToolsMenu()},
        {"ZAVOSetup_Item", "IDS_ZAVOSETUP", QStyle::SP_ComputerIcon, nullptr},
        {"Terminal_Item", "IDS_TERMINAL", QStyle::SP_DesktopIcon, nullptr},
    };
    for (const Button& b : buttons) {
        QAction* action = addItem(QString::fromLatin1(b.name), b.key, this);
        action->setIcon(style()->standardIcon(b.icon));
        // QAction::setMenu takes no ownership; the builders make the window the menus' parent.
        // lockForLink also reaches the tools through the menu set here on Tools_Item.
        if (b.menu != nullptr)
            action->setMenu(b.menu);
        // Tested before the action is added, so the line falls in front of the set-up button and
        // sets it and the terminal apart from the rest.
        if (QLatin1String(b.name) == QLatin1String("ZAVOSetup_Item"))
            m_toolbar2->addSeparator();
        m_toolbar2->addAction(action);
    }
    // The buttons themselves act as their menus' first entries (tag 1).
    SetDropDownCommand(*Item(QStringLiteral("Load_Item")));
    SetDropDownCommand(*Item(QStringLiteral("Save_Item")));
    // Load and Save have to be marked before this call. Tools_Item is left unmarked: nothing is
    // connected to its own trigger, and its menu is all it offers.
    ApplyDropDownModes(*m_toolbar2);
    Item(QStringLiteral("Load_Item"))->setProperty(TagProperty, 1);
    connect(Item(QStringLiteral("Load_Item")), &QAction::triggered, this, [this] { Load_ItemClick(1); });
    connect(Item(QStringLiteral("Save_Item")), &QAction::triggered, this, [this] { ppSave_ItemClick(1); });
    // The service is looked up at the click and not when the connection is made, so one that is
    // set or cleared after the menus were built is handled correctly. The other handlers here work
    // the same way.
    connect(Item(QStringLiteral("NewWindow_Item")), &QAction::triggered, this, [this] {
        if (m_services.LiveDisplays != nullptr)
            m_services.LiveDisplays->NewDefaultWindow();
    });
    connect(Item(QStringLiteral("Graph_Item")), &QAction::triggered, this, &TMain::Graph_ItemClick);
    connect(Item(QStringLiteral("ppRepGen_Item")), &QAction::triggered, this, &TMain::ppRepGen_ItemClick);
    connect(Item(QStringLiteral("ZAVOSetup_Item")), &QAction::triggered, this, &TMain::ZAVOSetup_ItemClick);
    connect(Item(QStringLiteral("Terminal_Item")), &QAction::triggered, this, &TMain::Terminal_ItemClick);
}

QMenu* TMain::buildOptionsMenu()
{
    m_optionsMenu = new QMenu(Translations::tr("IDS_OPTIONS"), this);
    // The states are worked out just before the menu is seen, so a change of source or service
    // need not announce itself to the menu. The Load and Tools menus do the same.
    connect(m_optionsMenu, &QMenu::aboutToShow, this, &TMain::updateEnabledItems);

    QMenu* language = m_optionsMenu->addMenu(Translations::tr("IDS_LANGUAGE"));
    // A QActionGroup is exclusive by default, so ticking one language clears the others. The order
    // in which the items join the group matters: updateEnabledItems and Language_Click pick them
    // by position.
    m_languageGroup = new QActionGroup(this);
    const std::pair<const char*, const char*> languages[] = {
        {"English_Item", "IDS_ENGLISH"}, {"French_Item", "IDS_FRENCH"}, {"German_Item", "IDS_GERMAN"},
        {"Italian_Item", "IDS_ITALIAN"}};
    // Tags count from 1 while Options.Language counts from 0: German has tag 3 here and is
    // language 2 elsewhere. A new language has to go at the end of the table to leave stored tags
    // valid.
    int tag = 1;
    for (const auto& [name, key] : languages) {
        QAction* item = addItem(QString::fromLatin1(name), key, m_languageGroup);
        item->setCheckable(true);
        item->setProperty(TagProperty, tag);
        language->addAction(item);
        // The tag is copied into the handler, so the increment that follows does not change what
        // this item passes on.
        connect(item, &QAction::triggered, this, [this, tag = tag] { Language_Click(tag); });
        ++tag;
    }

    QMenu* units = m_optionsMenu->addMenu(Translations::tr("IDS_UNITS"));
    // A submenu's action does not come from addItem, so its name and its entry in m_items are set
    // by hand. Without the entry, updateEnabledItems could not find Units_Menu.
    units->menuAction()->setObjectName(QStringLiteral("Units_Menu"));
    m_items.insert(QStringLiteral("Units_Menu"), units->menuAction());
    // Two groups let one speed and one distance be ticked at the same time. Units_Click also uses
    // the group to tell which of the two quantities was chosen.
    m_speedGroup = new QActionGroup(this);
    m_distanceGroup = new QActionGroup(this);
    const std::tuple<const char*, const char*, QActionGroup*> unitItems[] = {
        {"ppKMH_Item", "IDS_KMH", m_speedGroup},
        {"ppMPH_Item", "IDS_MPH", m_speedGroup},
        {"ppKNOTS_Item", "IDS_KNOTS", m_speedGroup},
        {"ppMetres_Item", "IDS_METRES", m_distanceGroup},
        {"ppFeet_Item", "IDS_FEET", m_distanceGroup}};
    for (const auto& [name, key, group] : unitItems) {
        QAction* item = addItem(QString::fromLatin1(name), key, group);
        item->setCheckable(true);
        // Metres is the first distance, so the separator added before it divides the speeds from
        // the distances.
        if (QLatin1String(name) == QLatin1String("ppMetres_Item"))
            units->addSeparator();
        units->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { Units_Click(item); });
    }

    QAction* wide = addItem(QStringLiteral("WideScreen_Item"), "IDS_WIDESCREEN", this);
    wide->setCheckable(true);
    // Connected to triggered and not to toggled: the handler calls setChecked itself, and that
    // does not emit triggered, so it cannot call itself again.
    connect(wide, &QAction::triggered, this, &TMain::WideScreen_ItemClick);
    m_optionsMenu->addAction(wide);
    QAction* telemetry = addItem(QStringLiteral("TelemetryMode_Item"), "IDS_TELEMETRYMODE", this);
    telemetry->setCheckable(true);
    m_optionsMenu->addAction(telemetry);
    QAction* autoSave = addItem(QStringLiteral("AutoSaveLayout_Option"), "IDS_AUTOSAVE", this);
    autoSave->setCheckable(true);
    autoSave->setVisible(false);
    m_optionsMenu->addAction(autoSave);
    return m_optionsMenu;
}

QMenu* TMain::buildConfigMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_CONFIG"), this);
    // The number goes to ShowConfigDialog unchanged: 0 comes from the entry captioned as load, 1
    // from the one captioned as save.
    const std::pair<const char*, int> items[] = {{"LoadConfig_Item", 0}, {"SaveConfig_Item", 1}};
    for (const auto& [name, tag] : items) {
        QAction* item = addItem(QString::fromLatin1(name), tag == 0 ? "IDS_LOAD" : "IDS_SAVE", menu);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = tag] {
            if (m_services.Configuration != nullptr)
                m_services.Configuration->ShowConfigDialog(tag);
        });
    }
    return menu;
}

QMenu* TMain::buildHelpMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_HELP"), this);
    QAction* manual = addItem(QStringLiteral("Manual_Item"), "IDS_SOFTWAREMANUAL", menu);
    QAction* plManual = addItem(QStringLiteral("PellarmontManual_Item"), "IDS_PELLARMONTMANUAL", menu);
    plManual->setVisible(false);
    QAction* about = addItem(QStringLiteral("About_Item"), "IDS_ABOUT", menu);
    connect(manual, &QAction::triggered, this, [this] { Manual_ItemClick(0); });
    connect(plManual, &QAction::triggered, this, [this] { Manual_ItemClick(1); });
    connect(about, &QAction::triggered, this, [this] { openToolWindow(TToolWindow::About); });
    // The menu was only the items' parent until now, which does not make them entries. They appear
    // in the order given here.
    menu->addActions({manual, plManual, about});
    return menu;
}

QMenu* TMain::buildLoadMenu()
{
    // The menu has no title because it hangs on Load_Item, which brings its own caption.
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, &TMain::updateEnabledItems);
    // The last column is the tag that Load_ItemClick acts on, not a position: 1 loads the main
    // run, 0 appends to it, 5 is the circuit map, and comparison n has tag n + 1, so the second
    // comparison is 3.
    const std::tuple<const char*, const char*, int> items[] = {
        {"LoadAll_Item", "IDS_LOADALL", 1},         {"Append_Item", "IDS_APPENDTOMAIN", 0},
        {"LoadCompare1_Item", "IDS_LOADCOMPARE1", 2}, {"LoadCompare2_Item", "IDS_LOADCOMPARE2", 3},
        {"LoadCompare3_Item", "IDS_LOADCOMPARE3", 4}, {"LoadCircuit_Item", "IDS_LOADCIRCUITMAP", 5}};
    for (const auto& [name, key, tag] : items) {
        QAction* item = addItem(QString::fromLatin1(name), key, menu);
        item->setProperty(TagProperty, tag);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = tag] { Load_ItemClick(tag); });
    }
    menu->addSeparator();
    QAction* viewer = addItem(QStringLiteral("ppNotepad_Item2"), "IDS_OPENINTEXTEDITOR", menu);
    connect(viewer, &QAction::triggered, this, &TMain::ppNotepad_ItemClick);
    menu->addAction(viewer);
    return menu;
}

QMenu* TMain::buildSaveMenu()
{
    auto* menu = new QMenu(this);
    // The tags agree with those of the Load menu: 1 for the main run and n + 1 for comparison n.
    // Append and the circuit map have no counterpart here.
    const std::tuple<const char*, const char*, int> items[] = {{"SaveMain_Item", "IDS_SAVE", 1},
                                                               {"SaveCompare1_Item", "IDS_SAVECOMPARE1", 2},
                                                               {"SaveCompare2_Item", "IDS_SAVECOMPARE2", 3},
                                                               {"SaveCompare3_Item", "IDS_SAVECOMPARE3", 4}};
    for (const auto& [name, key, tag] : items) {
        QAction* item = addItem(QString::fromLatin1(name), key, menu);
        menu->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = tag] { ppSave_ItemClick(tag); });
    }
    return menu;
}

QMenu* TMain::buildToolsMenu()
{
    // lockForLink goes through the direct entries of this menu only. A submenu is locked as a
    // whole through its menu action, so an entry inside one needs no handling of its own there.
    auto* menu = new QMenu(this);
    connect(menu, &QMenu::aboutToShow, this, &TMain::updateEnabledItems);
    // Creates an item that opens one tool window. It returns the item without adding it to the
    // menu, so the caller decides its place and can still change it, as is done for Internet_Item.
    // The window value is copied into the handler because the parameter is gone once the builder
    // returns.
    auto tool = [this, menu](const char* name, const char* key, TToolWindow window) {
        QAction* item = addItem(QString::fromLatin1(name), key, menu);
        connect(item, &QAction::triggered, this, [this, window] { openToolWindow(window); });
        return item;
    };
    menu->addAction(tool("ArrangeWindows_Item", "IDS_ARRANGEWINDOWS", TToolWindow::ArrangeWindows));
    QMenu* body = menu->addMenu(Translations::tr("IDS_BODYANGLECHANNELS"));
    // Named and registered by hand like Units_Menu; SetupEditionMainMenu hides the whole submenu
    // under this name.
    body->menuAction()->setObjectName(QStringLiteral("TBSubmenuItem3"));
    m_items.insert(QStringLiteral("TBSubmenuItem3"), body->menuAction());
    QAction* create = addItem(QStringLiteral("BodyChannel_Item"), "IDS_CREATECHANNELS", body);
    connect(create, &QAction::triggered, this, &TMain::BodyChannel_ItemClick);
    QAction* autoRun = addItem(QStringLiteral("AutoGenerateBodyAngleChannels"), "IDS_RUNONFILELOAD", body);
    autoRun->setCheckable(true);
    // Qt flips a checkable item before it emits triggered, so isChecked() already gives the new
    // choice here.
    connect(autoRun, &QAction::triggered, this,
            [autoRun] { GlobalVariables->Options.SetAutoGenerateBodyAngle(autoRun->isChecked()); });
    body->addActions({create, autoRun});
    menu->addAction(tool("DeviationSetup_Item", "IDS_DEVIATIONSETUP", TToolWindow::DeviationSetup));
    QAction* coldStart = addItem(QStringLiteral("rtColdStart_Item"), "IDS_COLDSTART", menu);
    // The enabled state dates from the last updateEnabledItems, and the source may have changed
    // since. The handler therefore tests the source and the link again before it sends anything.
    connect(coldStart, &QAction::triggered, this, [this] {
        if (realTime() && m_services.LoggerLink != nullptr)
            m_services.LoggerLink->SendColdStart();
    });
    menu->addAction(coldStart);

    QMenu* exports = menu->addMenu(Translations::tr("IDS_EXPORT"));
    const std::pair<const char*, const char*> exportItems[] = {{"KML_Export_Item", "IDS_TOGOOGLEEARTH"},
                                                              {"ppExportAutoRoute_Item", "IDS_TOMAPPINGSOFTWARE"},
                                                              {"TrackVisionExport", "IDS_TOTRACKVISION"}};
    for (const auto& [name, key] : exportItems) {
        QAction* item = addItem(QString::fromLatin1(name), key, exports);
        exports->addAction(item);
        const QString itemName = QString::fromLatin1(name);
        // One handler serves the three exports and tells them apart by name; the last branch is
        // TrackVisionExport. A further row in the table would also end up there unless it gets a
        // branch of its own.
        connect(item, &QAction::triggered, this, [this, itemName] {
            if (m_services.DataExport == nullptr || realTime())
                return;
            // Looks at the samples and not at the file name, so a run without data gives the
            // message instead of an export.
            if (!slotHasSamples(0)) {
                information(Translations::tr("IDS_NOFILELOADED"));
                return;
            }
            if (itemName == QLatin1String("KML_Export_Item"))
                m_services.DataExport->ExportKML();
            else if (itemName == QLatin1String("ppExportAutoRoute_Item"))
                m_services.DataExport->ExportRoute();
            else
                m_services.DataExport->ExportTrackVision();
        });
    }
    QAction* format = addItem(QStringLiteral("Format_Item"), "IDS_FORMATCF", menu);
    connect(format, &QAction::triggered, this, &TMain::Format_ItemClick);
    menu->addAction(format);
    QAction* import = addItem(QStringLiteral("Import_Item"), "IDS_IMPORTDATA", menu);
    // Unlike the exports, the import asks for no loaded samples; it only needs the service and a
    // file source.
    connect(import, &QAction::triggered, this, [this] {
        if (m_services.DataExport != nullptr && !realTime())
            m_services.DataExport->ImportKML();
    });
    menu->addAction(import);
    QAction* internet = tool("Internet_Item", "IDS_INTERNETCONNECTION", TToolWindow::InternetConnection);
    internet->setCheckable(true); // checked while a server or client is chosen
    menu->addAction(internet);
    menu->addAction(tool("ppKalman_Item", "IDS_KALMANFILTER", TToolWindow::KalmanFilter));
    menu->addAction(tool("MemStore_Item", "IDS_MEMORYSTORES", TToolWindow::MemoryStores));
    QAction* files = addItem(QStringLiteral("PCFileManager_Item"), "IDS_PCFILEMANAGER", menu);
    connect(files, &QAction::triggered, this, [this] {
        if (m_services.LoggerLink != nullptr)
            m_services.LoggerLink->ShowDiskLogging();
    });
    menu->addAction(files);
    menu->addAction(tool("RadiusOfTurn_Item", "IDS_RADIUSOFTURN", TToolWindow::RadiusOfTurn));
    QAction* notepad = addItem(QStringLiteral("Notepad_Item"), "IDS_NOTEPAD", menu);
    connect(notepad, &QAction::triggered, this, &TMain::Notepad_ItemClick);
    menu->addAction(notepad);

    QMenu* plot = menu->addMenu(Translations::tr("IDS_REALTIMEPLOT"));
    plot->menuAction()->setObjectName(QStringLiteral("TBSubmenuItem2"));
    m_items.insert(QStringLiteral("TBSubmenuItem2"), plot->menuAction());
    // The submenu and this entry share one caption, so their object names have to tell them apart:
    // TBSubmenuItem2 is the submenu, RealTimePlot the command.
    QAction* realTimePlot = addItem(QStringLiteral("RealTimePlot"), "IDS_REALTIMEPLOT", plot);
    connect(realTimePlot, &QAction::triggered, this, &TMain::RealTimePlotClick);
    QAction* lapTiming = addItem(QStringLiteral("LapTiming_Item"), "IDS_LAPTIMING", plot);
    // Starts lap timing without closing the graph or the report generator, hence false for both.
    // RealTimePlotClick closes them first and passes on which were open.
    connect(lapTiming, &QAction::triggered, this, [this] {
        if (m_services.LiveDisplays != nullptr)
            m_services.LiveDisplays->StartLapTiming(false, false);
    });
    plot->addActions({realTimePlot, lapTiming});

    QMenu* splits = menu->addMenu(Translations::tr("IDS_STARTFINISHSPLITS"));
    splits->menuAction()->setObjectName(QStringLiteral("TBSubmenuItem1"));
    m_items.insert(QStringLiteral("TBSubmenuItem1"), splits->menuAction());
    const std::pair<const char*, const char*> splitItems[] = {
        {"LoadSplit_Item", "IDS_LOAD"}, {"SaveSplit_Item", "IDS_SAVE"}, {"Clear_Splits", "IDS_CLEAR"}};
    for (const auto& [name, key] : splitItems) {
        QAction* item = addItem(QString::fromLatin1(name), key, splits);
        splits->addAction(item);
        const QString itemName = QString::fromLatin1(name);
        connect(item, &QAction::triggered, this, [this, itemName] {
            ISplitFileService* service = m_services.SplitFiles;
            if (service == nullptr)
                return;
            // As with the exports, the name selects the action, and the last branch stands for
            // Clear_Splits.
            if (itemName == QLatin1String("LoadSplit_Item"))
                service->LoadSplitsWithDialog();
            else if (itemName == QLatin1String("SaveSplit_Item"))
                service->SaveSplitsWithDialog();
            else
                service->ClearSplits();
        });
    }
    return menu;
}

// ---- enabling ---------------------------------------------------------------------------------------------

// A command whose subsystem is not there yet is shown but disabled, so that nothing pretends to work.
void TMain::updateEnabledItems()
{
    // Each pass works out the states afresh from the services, the source and the edition, so
    // calling it again is harmless and it needs no knowledge of what changed. It needs the menus
    // to be built, since it uses the language group.
    const TMainServices& s = m_services;
    auto enable = [this](const char* name, bool enabled) {
        const QString key = QString::fromLatin1(name);
        if (QAction* item = Item(key)) {
            // While the link has locked the toolbar items, SetItemEnabled only notes the new state
            // and applies it on release. Setting the action directly would unlock it in the middle
            // of a transaction.
            SetItemEnabled(key, enabled);
            // An enabled item gets back the hint kept in its property. Where none is kept the text
            // is empty, and Qt then shows the item's caption as its tooltip.
            item->setToolTip(enabled ? item->property("zavoHint").toString() : Translations::tr("IDS_NOTAVAILABLEYET"));
        }
    };
    auto opener = [&s](TToolWindow window) { return s.ToolWindows.count(window) != 0; };
    const bool link = s.LoggerLink != nullptr;
    const bool editionFour = GlobalVariables != nullptr && GlobalVariables->Constants.Edition == 4;
    enable("Source_Item", link);
    // The logger summary reads the logger through the set-up service.
    enable("Summary_Item", opener(TToolWindow::Summary) && (!realTime() || s.LoggerSetup != nullptr));
    enable("About_Item", opener(TToolWindow::About));
    // Units cannot be changed while the logger link is logging to the PC. The test for a missing
    // link comes first, so the pointer is used only when it is set.
    enable("Units_Menu", !link || !s.LoggerLink->PCLogging());
    enable("TelemetryMode_Item", link);
    enable("LoadConfig_Item", s.Configuration != nullptr);
    enable("SaveConfig_Item", s.Configuration != nullptr);
    // The Load button is listed with its entries because a click on it loads a run as well.
    for (const char* name : {"Load_Item", "LoadAll_Item", "Append_Item", "LoadCompare1_Item", "LoadCompare2_Item",
                             "LoadCompare3_Item"})
        enable(name, s.DataFiles != nullptr);
    const bool lapTiming = s.LiveDisplays != nullptr && s.LiveDisplays->LapTimingOpen();
    // An open lap timing window takes a circuit map itself, so this entry is usable even without
    // the data file service. Load_ItemClick handles that case before it looks for the service.
    enable("LoadCircuit_Item", s.DataFiles != nullptr || lapTiming);
    for (const char* name : {"Save_Item", "SaveMain_Item", "SaveCompare1_Item", "SaveCompare2_Item",
                             "SaveCompare3_Item", "KML_Export_Item", "ppExportAutoRoute_Item", "TrackVisionExport"})
        enable(name, s.DataExport != nullptr);
    enable("Import_Item", s.DataExport != nullptr && !realTime());
    enable("NewWindow_Item", s.LiveDisplays != nullptr);
    enable("RealTimePlot", s.LiveDisplays != nullptr);
    enable("LapTiming_Item", s.LiveDisplays != nullptr);
    enable("Graph_Item", s.Graph != nullptr);
    enable("ppRepGen_Item", s.ReportGenerator != nullptr);
    enable("ZAVOSetup_Item", link && s.LoggerSetup != nullptr);
    enable("Terminal_Item", link && s.LoggerLink->TerminalAvailable());
    // The cold start and disk logging talk to the logger; they only make sense with it as the source.
    enable("rtColdStart_Item", link && realTime());
    enable("PCFileManager_Item", link && realTime() && s.LoggerLink->DiskLoggingAvailable());
    enable("ArrangeWindows_Item", opener(TToolWindow::ArrangeWindows));
    enable("BodyChannel_Item", opener(TToolWindow::BodyAngleChannels) && !realTime());
    // Stays available in real time, unlike the entry before it, because it only sets an option and
    // creates no channels at the click.
    enable("AutoGenerateBodyAngleChannels", opener(TToolWindow::BodyAngleChannels));
    enable("DeviationSetup_Item", opener(TToolWindow::DeviationSetup));
    // The telemetry link carries live samples: it only makes sense with the logger as source.
    enable("Internet_Item", opener(TToolWindow::InternetConnection) && realTime() && !editionFour);
    // openToolWindow refuses the same window in real time; the two conditions have to stay in
    // step.
    enable("ppKalman_Item", opener(TToolWindow::KalmanFilter) && !realTime());
    enable("MemStore_Item", opener(TToolWindow::MemoryStores));
    enable("RadiusOfTurn_Item", opener(TToolWindow::RadiusOfTurn));
    enable("Format_Item", opener(TToolWindow::FormatDisk));
    for (const char* name : {"LoadSplit_Item", "SaveSplit_Item", "Clear_Splits"})
        enable(name, s.SplitFiles != nullptr);
    if (editionFour) {
        // Files only: no logger and no live source, so neither their items nor "Source : F11" are offered.
        for (const char* name :
             {"ZAVOSetup_Item", "Terminal_Item", "Source_Item", "TelemetryMode_Item", "Internet_Item"})
            Item(QString::fromLatin1(name))->setVisible(false);
        m_label1->hide();
        m_toolbar1->hide();
    }
    // Options.Language is the position in the group, so 2 ticks the third item, German. A value
    // outside the group leaves the ticks as they are. setChecked does not emit triggered, so
    // Language_Click does not run.
    const int language = int(GlobalVariables != nullptr ? GlobalVariables->Options.Language : 0);
    const QList<QAction*> languages = m_languageGroup->actions();
    if (language >= 0 && language < languages.size())
        languages[language]->setChecked(true);
}

void TMain::SetupEditionMainMenu()
{
    // The items are hidden and not just disabled, because updateEnabledItems sets the enabled
    // state anew but shows nothing that is hidden. Each name must already be in m_items, as the
    // result of Item is used directly; this has to run after buildMenus.
    for (const char* name :
         {"ppRepGen_Item", "ZAVOSetup_Item", "NewWindow_Item", "Terminal_Item", "PCFileManager_Item",
          "rtColdStart_Item", "Config_Item", "Internet_Item", "TelemetryMode_Item", "Source_Item", "RealTimePlot",
          "LapTiming_Item", "DeviationSetup_Item", "BodyChannel_Item", "AutoGenerateBodyAngleChannels",
          "MemStore_Item", "LoadSplit_Item", "SaveSplit_Item", "Clear_Splits", "Italian_Item", "TBSubmenuItem1",
          "TBSubmenuItem2", "TBSubmenuItem3"})
        Item(QString::fromLatin1(name))->setVisible(false);
    // Only the captions change. The object names and handlers stay, so the file repair entry still
    // opens the KalmanFilter window and follows the same rules for being enabled.
    Item(QStringLiteral("ppKalman_Item"))->setText(Translations::tr("IDS_FILEREPAIR"));
    Item(QStringLiteral("Format_Item"))->setText(Translations::tr("IDS_FORMATMMC"));
    m_label1->setText(Translations::tr("IDS_SOURCE"));
    m_label1->hide();
    // Without the source item the source toolbar is empty.
    m_toolbar1->hide();
    // Styled only here, in the editions that show the pictures: a style sheet costs every other start a
    // repolish.
    for (QLabel* picture : m_kestranePanel->findChildren<QLabel*>())
        picture->setStyleSheet(QStringLiteral("font: bold 20px; color: #1c3f8c;"));
    m_kestranePanel->show();
    // Exactly one of the two pictures is shown: Image1 in edition 1, Pellarmont_Image in any other
    // edition that gets here.
    const bool drift = GlobalVariables->Constants.Edition == 1;
    m_kestranePanel->findChild<QLabel*>(QStringLiteral("Image1"))->setVisible(drift);
    m_kestranePanel->findChild<QLabel*>(QStringLiteral("Pellarmont_Image"))->setVisible(!drift);
    for (const char* name : {"Load_Item", "LoadAll_Item"}) {
        QAction* item = Item(QString::fromLatin1(name));
        // The hint is kept in the property as well as in the tooltip, because updateEnabledItems
        // rewrites the tooltip on each pass and takes the text from the property. With the tooltip
        // alone, the hint would be lost the next time a menu opens.
        item->setProperty("zavoHint", Translations::tr("IDS_KSLOAD_HINT"));
        item->setToolTip(Translations::tr("IDS_KSLOAD_HINT"));
    }
    // Has to come after the captions set above, since it replaces the translated one of
    // ppKalman_Item.
    if (GlobalVariables->Options.Language == 2) {
        // The German product names of these two items are fixed.
        Item(QStringLiteral("Tools_Item"))->setText(QStringLiteral("Tools"));
        Item(QStringLiteral("ppKalman_Item"))->setText(QStringLiteral("File Repair"));
    }
    SetSectorMarkerColours(SectorTable);
}

// ---- commands ---------------------------------------------------------------------------------------------

void TMain::openToolWindow(TToolWindow window)
{
    // The service table maps a window to the function that opens it. A window with no entry, or
    // with an empty function, is passed over without a message.
    const auto found = m_services.ToolWindows.find(window);
    if (found == m_services.ToolWindows.end() || !found->second)
        return;
    // The menu item is disabled in real time too, but its state may be older than the last change
    // of source.
    if (window == TToolWindow::KalmanFilter && realTime())
        return;
    found->second();
}

// The switch can return without switching (a transaction or another switch runs): callers look again.
bool TMain::switchToFile()
{
    // switchToRealTime makes the very same call, so it changes to the other source whichever is
    // on. The test for real time keeps it from leaving the file source when that is already in
    // use.
    if (realTime() && m_services.LoggerLink != nullptr)
        m_services.LoggerLink->SourceItemClick(true);
    // Reads the mode again instead of trusting the call. With a live source and no logger link
    // there is nothing to switch with, and the result is false.
    return !realTime();
}

bool TMain::switchToRealTime()
{
    // The mirror image of switchToFile: the call is made only from the file source. Without a link
    // the source stays a file and the caller gets false.
    if (!realTime() && m_services.LoggerLink != nullptr)
        m_services.LoggerLink->SourceItemClick(true);
    return realTime();
}

void TMain::Load_ItemClick(int tag)
{
    // The flag is true only around the switch of source; both paths below clear it before any
    // loading starts.
    LoadingFromMenu = true;
    // With lap timing open, the circuit map goes to that window. This returns before switchToFile,
    // so the live source keeps running.
    if (tag == 5 && m_services.LiveDisplays != nullptr && m_services.LiveDisplays->LapTimingOpen()) {
        LoadingFromMenu = false;
        m_services.LiveDisplays->LoadCircuitOverlay();
        return;
    }
    // The result is kept in a variable so that the flag can be cleared before the early return.
    const bool fileSource = switchToFile();
    LoadingFromMenu = false;
    if (!fileSource || m_services.DataFiles == nullptr)
        return;
    // Tag 100 goes straight to the data file service, even when a graph exists; the other tags
    // pass through LoadRun. None of the entries in the Load menu uses it.
    if (tag == 100) {
        m_services.DataFiles->LoadWithDialog(100);
        return;
    }
    // Appending needs a run in slot 0 to append to; without one the command ends silently.
    if (tag == 0 && !slotHasFile(0))
        return;
    LoadRun(tag);
}

void TMain::LoadRun(int tag)
{
    // An existing graph does the loading itself; otherwise the data file service asks for the
    // file. The second branch expects DataFiles to be set, which Load_ItemClick has checked before
    // it calls this.
    if (m_services.Graph != nullptr && m_services.Graph->Exists())
        m_services.Graph->LoadRun(tag);
    else
        m_services.DataFiles->LoadWithDialog(tag);
}

void TMain::ppSave_ItemClick(int tag)
{
    // The source is switched first, so a refused switch ends the command before the graph stores
    // anything or a file is written.
    if (!switchToFile() || m_services.DataExport == nullptr)
        return;
    // The file written carries the graph's layout and the run's map alignment as they are now.
    if (m_services.Graph != nullptr && m_services.Graph->Exists())
        m_services.Graph->StoreBeforeSave(tag);
    m_services.DataExport->SaveRun(tag);
}

void TMain::Units_Click(QAction* item)
{
    TUnitsOfMeasurement& units = GlobalVariables->UnitsOfMeasurement;
    const QString name = item->objectName();
    // The group tells speed from distance, and the object name then gives the unit. Within the
    // speeds, a name that is neither km/h nor mph is taken as knots.
    if (item->actionGroup() == m_speedGroup) {
        const quint8 unit = name == QLatin1String("ppKMH_Item")   ? TUnitsOfMeasurement::Kmh
                            : name == QLatin1String("ppMPH_Item") ? TUnitsOfMeasurement::Mph
                                                                  : TUnitsOfMeasurement::Knots;
        // Qt emits triggered even when the ticked item of an exclusive group is clicked again.
        // Returning here avoids a needless write and a request to reload the file.
        if (unit == units.VelocityUnit)
            return;
        units.SetVelocityUnit(unit);
        // The value named Kmh holds the number of the chosen unit, so it also stores mph and
        // knots; it is not a yes or no as Metres is below.
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\Units of Measurement\\Velocity"),
                                      QStringLiteral("Kmh"), unit, RegistryWrite, true);
    } else {
        const bool metres = name == QLatin1String("ppMetres_Item");
        // Compares the wish with the present state: choosing feet while metres are set gives false
        // == true, and the change goes on; choosing feet again gives false == false, and nothing
        // happens.
        if (metres == (units.DistanceUnit == TUnitsOfMeasurement::Metres))
            return;
        units.SetDistanceUnit(metres ? TUnitsOfMeasurement::Metres : TUnitsOfMeasurement::Feet);
        RegistryRoutines.BoolValue(QStringLiteral("\\Options\\Units of Measurement\\Distance"),
                                   QStringLiteral("Metres"), metres, RegistryWrite, true);
    }
    // The request to reload is shown only when slot 0 has a file, as there is nothing to load
    // again otherwise.
    if (slotHasFile(0))
        information(Translations::tr("IDS_RELOAD_FILE"));
    // The report generator is told directly, but only while it exists, because its window is the
    // receiver of the message.
    if (m_services.ReportGenerator != nullptr && m_services.ReportGenerator->Exists())
        sendAppMessage(m_services.ReportGenerator->Window(), WM_UNITSCHANGED, 0, 0);
}

void TMain::Language_Click(int tag)
{
    // The choice is compared with the stored tag and not with Options.Language, which this command
    // leaves unchanged. If English is running and German was just picked, 3 is stored; picking
    // English again gives 1, which differs from 3 and is written. A comparison with the running
    // language would have dropped it.
    const int stored = RegistryRoutines.IntegerValue(MenuOptionsSection, QStringLiteral("Language"), 1, RegistryRead, true);
    updateEnabledItems();
    // Has to follow updateEnabledItems, which ticks the running language; this moves the tick to
    // the one just clicked. Tag 3 is position 2 in the group. The tag must be 1 to 4, because
    // value() gives a null pointer for a position outside the group.
    m_languageGroup->actions().value(tag - 1)->setChecked(true);
    if (tag == stored)
        return;
    RegistryRoutines.IntegerValue(MenuOptionsSection, QStringLiteral("Language"), tag, RegistryWrite, true);
    // The manual follows the language: forget the chosen file so the next open finds the new one.
    (void)RegistryRoutines.DeleteKey(QStringLiteral("\\Manual"));
    information(Translations::tr("IDS_RESTART"));
}

void TMain::WideScreen_ItemClick()
{
    TOptions& options = GlobalVariables->Options;
    // The new state comes from the option and not from the item, which Qt has already flipped. The
    // tick is then set from the option, so the two cannot drift apart.
    options.SetWideScreen(!options.WideScreen);
    Item(QStringLiteral("WideScreen_Item"))->setChecked(options.WideScreen);
    information(Translations::tr("IDS_RESTART"));
}

void TMain::Manual_ItemClick(int tag)
{
    // The edition decides the file name first. The tag, 1 for the second manual, changes the name
    // only in edition 2; elsewhere it affects the registry key and the dialog title.
    const quint8 edition = GlobalVariables->Constants.Edition;
    const int language = GlobalVariables->Options.Language;
    // In the order of Options.Language, counted from 0. The index is clamped to 0 to 3, so a
    // stored 7 gives Italian instead of reading past the end.
    static const char* const suffixes[] = {"English", "French", "German", "Italian"};
    QString name;
    if (edition == 1)
        name = language == 2 ? QStringLiteral("Kestrane Manual - German.pdf")
                             : QStringLiteral("Kestrane_Manual-English.pdf");
    else if (edition == 2 && tag == 0)
        name = QStringLiteral("PellarmontTools Manual.pdf");
    else if (edition == 2)
        name = language == 2 ? QStringLiteral("CVPL_Manual-German.pdf") : QStringLiteral("CVPL_Manual.pdf");
    else
        name = QStringLiteral("ZavoTools Manual/ZavoTools Software Manual - %1.pdf")
                   .arg(QLatin1String(suffixes[std::clamp(language, 0, 3)]));
    const ProgramFolders folders;
    // Each manual remembers its own location. Language_Click removes only the first key, so the
    // place of the second manual outlasts a change of language.
    const QString key = tag == 1 ? QStringLiteral("\\PLManual") : QStringLiteral("\\Manual");
    // The path in the program's documents folder is the starting value; the read that follows can
    // replace it with a location stored earlier.
    QString path = folders.filePath(ProgramFolders::Folder::Documents, name);
    RegistryRoutines.StringValue(key, QStringLiteral("Location"), path, RegistryRead, true);
    // Also catches a stored location whose file has since been moved or deleted: the user is then
    // asked for it again.
    if (!QFileInfo::exists(path)) {
        path = dialogs().openFileName(this, Item(tag == 1 ? QStringLiteral("PellarmontManual_Item")
                                                          : QStringLiteral("Manual_Item"))
                                                ->text(),
                                      folders.root(), fileFilter(Translations::tr("IDS_PDFFILES"), {QStringLiteral("pdf")}));
        if (path.isEmpty())
            return;
        // Stored before the file is opened, so the choice is kept even when no program can show
        // it. A cancelled dialog has returned already and stores nothing.
        RegistryRoutines.StringValue(key, QStringLiteral("Location"), path, RegistryWrite, true);
    }
    if (Shell::openFile(path)) return;
    // A manual that is there failed for want of a program to show it.
    const char* reason = QFileInfo::exists(path) ? "IDS_NOPDFVIEWER" : "IDS_CANNOTOPENFILE";
    dialogs().message(this, MessageKind::Warning, windowTitle(), Translations::tr(reason).arg(path),
                      QMessageBox::Ok);
}

void TMain::ppNotepad_ItemClick()
{
    const quint8 edition = GlobalVariables->Constants.Edition;
    QStringList filters;
    const QString circuits = fileFilter(Translations::tr("IDS_CIRCUITFILES"), {QStringLiteral("cir")});
    // Editions 1 and 2 offer both data formats under one filter; the others list them separately.
    // The circuit filter comes last in each case.
    if (edition == 1 || edition == 2)
        filters << fileFilter(Translations::tr("IDS_CORVANTISDATAFILES"), {QStringLiteral("ksn"), QStringLiteral("zav")});
    else if (edition == 3)
        filters << fileFilter(Translations::tr("IDS_DATAFILES"), {QStringLiteral("zav")})
                << fileFilter(Translations::tr("IDS_BINARYFILES"), {QStringLiteral("ksn")});
    else
        filters << fileFilter(Translations::tr("IDS_ZAVODATAFILES"), {QStringLiteral("zav")})
                << fileFilter(Translations::tr("IDS_ZAVOBINARYFILES"), {QStringLiteral("ksn")});
    filters << circuits;
    const QString loaded = LoadedRunPath(*GlobalVariables, 1);
    // The dialog starts at the loaded run's file if there is one, and otherwise in the folder the
    // file dialogs use.
    const QString start = loaded.isEmpty() ? FileDialogFolder(*GlobalVariables) : loaded;
    // Qt's file dialogs take their filters as one string with ";;" between them.
    const QString path =
        dialogs().openFileName(this, Item(QStringLiteral("ppNotepad_Item2"))->text(), start, filters.join(QStringLiteral(";;")));
    if (path.isEmpty())
        return;
    // The file's own handler may be this program: a data file is read in the user's text editor.
    openInTextEditor(path);
}

void TMain::openInTextEditor(const QString& path)
{
    // Each outcome except Opened must set a key, because the message below uses it without a test.
    // A new outcome in Shell::EditorOutcome needs its own case here.
    const char* key = nullptr;
    switch (Shell::openInTextEditor(path)) {
    case Shell::EditorOutcome::Opened:
        return;
    case Shell::EditorOutcome::NoEditor:
        key = "IDS_NOTEXTEDITOR";
        break;
    case Shell::EditorOutcome::NoTerminal:
        key = "IDS_NOTERMINAL";
        break;
    case Shell::EditorOutcome::Failed:
        key = "IDS_CANNOTOPENFILE";
        break;
    }
    dialogs().message(this, MessageKind::Warning, windowTitle(), Translations::tr(key).arg(path),
                      QMessageBox::Ok);
}

void TMain::Graph_ItemClick()
{
    // The service is tested first, so the source is not switched for a graph that cannot be shown.
    if (m_services.Graph == nullptr || !switchToFile())
        return;
    // The first click creates the graph, shows it and then hides the progress display; later
    // clicks only bring up the one that exists.
    if (!m_services.Graph->Exists()) {
        createModule(true);
        m_services.Graph->ShowGraph();
        Progress().Hide();
        return;
    }
    m_services.Graph->ShowGraph();
}

void TMain::ppRepGen_ItemClick()
{
    if (m_services.ReportGenerator == nullptr)
        return;
    // Follows the same two paths as Graph_ItemClick, with false for createModule, but leaves the
    // source as it is.
    if (!m_services.ReportGenerator->Exists()) {
        createModule(false);
        m_services.ReportGenerator->ShowReportGenerator();
        Progress().Hide();
        return;
    }
    m_services.ReportGenerator->ShowReportGenerator();
}

void TMain::RealTimePlotClick()
{
    if (m_services.LiveDisplays == nullptr)
        return;
    // Both states are noted before anything is closed, since StartLapTiming is told afterwards
    // which windows were open.
    const bool repGenWasOpen = m_services.ReportGenerator != nullptr && m_services.ReportGenerator->Exists();
    const bool graphWasOpen = m_services.Graph != nullptr && m_services.Graph->Exists();
    if (repGenWasOpen)
        m_services.ReportGenerator->Close();
    if (graphWasOpen)
        m_services.Graph->Close();
    // Lets events still queued from the closing windows be handled before the lap timing display
    // starts.
    QCoreApplication::processEvents();
    m_services.LiveDisplays->StartLapTiming(repGenWasOpen, graphWasOpen);
}

void TMain::ZAVOSetup_ItemClick()
{
    ILoggerLinkService* link = m_services.LoggerLink;
    // The link is tested for null before it is asked about a transaction. A running transaction
    // ends the command before any attempt to switch the source.
    if (link == nullptr || m_services.LoggerSetup == nullptr || GlobalVariables->Constants.Edition == 4 ||
        link->TransactionRunning())
        return;
    // The port is checked only once the logger is the source, so a refused switch ends without the
    // message about choosing a port.
    if (!switchToRealTime())
        return;
    if (!link->PortChosen()) {
        information(Translations::tr("IDS_SELECTCOMPORT"));
        return;
    }
    m_services.LoggerSetup->ReadSetup(0);
}

void TMain::Terminal_ItemClick()
{
    // The switch stands last in the condition, so the source changes only if there is a link and
    // the edition allows a logger.
    if (m_services.LoggerLink == nullptr || GlobalVariables->Constants.Edition == 4 || !switchToRealTime())
        return;
    m_services.LoggerLink->ShowTerminal();
}

void TMain::Format_ItemClick()
{
    openToolWindow(TToolWindow::FormatDisk);
}

void TMain::Summary_ItemClick()
{
    QAction* item = Item(QStringLiteral("Summary_Item"));
    ILoggerLinkService* link = m_services.LoggerLink;
    // The tag serves as a guard: it is 1 while openToolWindow runs below, so a second trigger that
    // arrives during that time does nothing. Before the first use the property is unset and
    // toInt() gives 0, which lets the command through.
    if ((link != nullptr && link->TransactionRunning()) || item->property(TagProperty).toInt() == 1)
        return;
    // A port matters only with the logger as the source; the summary of a file opens without one.
    if (realTime() && (link == nullptr || !link->PortChosen())) {
        information(Translations::tr("IDS_SELECTCOMPORT"));
        return;
    }
    item->setProperty(TagProperty, 1);
    openToolWindow(TToolWindow::Summary);
    // Cleared once the opener has returned, so that the command works again.
    item->setProperty(TagProperty, 0);
}

// The desktop's text editor on the user's notes, kept in the data folder.
void TMain::Notepad_ItemClick()
{
    const QString root = ProgramFolders().root();
    const QString path = QDir(root).filePath(QStringLiteral("Notes.txt"));
    // mkpath also succeeds when the folder is already there, so the notes file is created in both
    // cases.
    if (!QFileInfo::exists(path) && QDir().mkpath(root)) {
        // The file object ends with this block and closes the file, so the editor started below
        // does not meet one that is still open here.
        QFile file(path);
        // A new, empty notes file; an existing one is never written here.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            qWarning("cannot create the notes file %s", qPrintable(path));
    }
    openInTextEditor(path);
}

void TMain::BodyChannel_ItemClick()
{
    // Asks for a file in slot 0, where the exports ask for samples.
    if (!slotHasFile(0)) {
        information(Translations::tr("IDS_NOFILELOADED"));
        return;
    }
    openToolWindow(TToolWindow::BodyAngleChannels);
}

// ---- configuration services for the report generator -------------------------------------------------------

QString TMain::SaveReportGeneratorConfig()
{
    // Without a configuration service the caller gets a null QString, for which isEmpty() is true.
    return m_services.Configuration != nullptr ? m_services.Configuration->SaveReportSettingsAs() : QString();
}

void TMain::SaveDefaultReportGeneratorSettings()
{
    // This and the two loading functions below do nothing when no configuration service is set, so
    // callers need no test of their own, but they are not told either.
    if (m_services.Configuration != nullptr)
        m_services.Configuration->SaveReportDefaults();
}

void TMain::LoadConfiguration()
{
    if (m_services.Configuration != nullptr)
        m_services.Configuration->LoadConfiguration();
}

void TMain::LoadDefaultReportGeneratorSettings(bool flag)
{
    if (m_services.Configuration != nullptr)
        m_services.Configuration->LoadReportDefaults(flag);
}

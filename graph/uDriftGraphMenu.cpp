/*
 * Reshapes an existing graph menu for editions 1 and 2. BuildDriftGraphMenu hides or rewires some
 * of the graph's own items, gathers new items and submenus in a list, and inserts that list in
 * front of the menu in one go at the end. The new items do no work themselves: a click calls back
 * into TGraphMenu, which owns the menu and so outlives the references the handlers hold. A mark on
 * the menu stops a second pass.
 */
#include "uDriftGraphMenu.h"

#include "uGraph.h"

#include "core/uGlobal_Variables.h"
#include "core/uToolbarDropDown.h"
#include "platform/Translations.h"

#include <QActionGroup>
#include <QMenu>

namespace
{
// Dynamic property set on the menu when it is adapted; it goes with that menu, so the menu of a
// new graph window starts unmarked.
constexpr char BuiltProperty[] = "driftMenuBuilt";

// The menu is the parent, so it deletes the item, and TGraphMenu::Item can find the item by name
// even when it is shown in a submenu.
QAction* newItem(QMenu& popup, const char* name, const QString& text, int tag = 0)
{
    auto* item = new QAction(text, &popup);
    item->setObjectName(QString::fromLatin1(name));
    item->setProperty("zavoTag", tag);
    return item;
}

template <typename Handler>
QAction* on(QAction* item, Handler handler)
{
    // With the item as context object, the connection ends when the item is deleted.
    QObject::connect(item, &QAction::triggered, item, handler);
    return item;
}

QMenu* subMenu(QMenu& popup, const char* name, const QString& text)
{
    auto* menu = new QMenu(text, &popup);
    // The name goes on the menu's action because TGraphMenu::Item searches for actions, not menus.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The start/finish caption up to the blank before "(", or whole when it has no "(".
QString withoutKey(const QString& caption)
{
    // "Set Start (A)" gives "Set Start"; a caption without a bracket is just trimmed.
    const qsizetype bracket = caption.indexOf(QStringLiteral(" ("));
    return (bracket < 0 ? caption : caption.left(bracket)).trimmed();
}
} // namespace

void BuildDriftGraphMenu(TGraphMenu& graph, const TGlobalVariables& globals)
{
    const int edition = globals.Constants.Edition;
    QMenu* popup = graph.PopupMenu();
    // A second pass would insert the new items twice, so a marked menu is left alone.
    if ((edition != 1 && edition != 2) || popup == nullptr || popup->property(BuiltProperty).toBool())
        return;
    popup->setProperty(BuiltProperty, true);
    const bool german = globals.Options.Language == 2;
    for (const char* name : {"GenerateChannel_Item", "StraightLineMeasure_Item", "StraightLineMeasure_Item2"})
        if (QAction* item = graph.Item(QString::fromLatin1(name)))
            item->setVisible(false);
    if (QAction* custom = graph.Item(QStringLiteral("CustomGraph_Item"))) {
        custom->setText(Translations::tr("IDS_GCIRCLE"));
        // Removes whatever handlers were on the signal, so that a click runs GCircleClick alone;
        // the caption is read at the click, not now.
        QObject::disconnect(custom, &QAction::triggered, nullptr, nullptr);
        QObject::connect(custom, &QAction::triggered, popup,
                         [&graph, custom] { graph.GCircleClick(custom->text()); });
    }

    QList<QAction*> front;
    QAction* setStart = graph.Item(QStringLiteral("SetStart_Item"));
    QAction* startFinish = newItem(*popup, "DriftStartFinish_Item", withoutKey(setStart ? setStart->text() : QString()));
    // The new item clicks the graph's own start item, so both run the same code; without that item
    // it stays unconnected and has no caption.
    if (setStart != nullptr)
        QObject::connect(startFinish, &QAction::triggered, setStart, &QAction::trigger);
    front << startFinish;

    if (edition == 1) {
        QMenu* sectors = subMenu(*popup, "DriftSectors_Menu", Translations::tr("IDS_SECTORS"));
        // An action can sit in several menus, and adding it does not change its parent, so these
        // items are shared rather than moved.
        for (const char* name : {"LoadSectors_Item", "SaveSectors_Item"})
            if (QAction* item = graph.Item(QString::fromLatin1(name)))
                sectors->addAction(item);
        // The argument tells the two lines apart: 0 for a sector's start, 1 for its end.
        sectors->addAction(on(newItem(*popup, "SetSectorStart_Item", Translations::tr("IDS_SETSECTORSTART"), 0),
                              [&graph] { graph.SectorInfoClick(0); }));
        sectors->addAction(on(newItem(*popup, "SetSectorEnd_Item", Translations::tr("IDS_SETSECTOREND"), 1),
                              [&graph] { graph.SectorInfoClick(1); }));
        sectors->addAction(on(newItem(*popup, "ClearSectors_Item", Translations::tr("IDS_CLEARSECTORSITEM")),
                              [&graph] { graph.ClearSectorsClick(); }));
        front << sectors->menuAction();
        // The sector file items now live in the edition's Sectors submenu.
        if (QAction* old = graph.Item(QStringLiteral("Sectors_Menu")))
            old->setVisible(false);
        front << on(newItem(*popup, "DriftMode_Item", Translations::tr("IDS_DRIFTMODE")), [&graph] { graph.DriftModeClick(); });
    }

    const QString lapTiming = Translations::tr("IDS_LAPTIMING");
    QMenu* splitMode = subMenu(*popup, "SplitMode_Menu", lapTiming);
    splitMode->addAction(on(newItem(*popup, "SplitMode0_Item", lapTiming, 0), [&graph] { graph.SplitModeClick(0); }));
    splitMode->addAction(on(newItem(*popup, "SplitMode1_Item",
                                    lapTiming + (german ? QStringLiteral(" ") : QStringLiteral(" - ")) +
                                        Translations::tr("IDS_ACCUMULATIVESPLIT"),
                                    1),
                            [&graph] { graph.SplitModeClick(1); }));
    // Its button times the laps as its first item does.
    SetDropDownCommand(*on(splitMode->menuAction(), [&graph] { graph.SplitModeClick(0); }));
    front << splitMode->menuAction();

    QMenu* accel = subMenu(*popup, "AccelResults_Menu", german ? QStringLiteral("Beschl.-Test") : Translations::tr("IDS_ACCEL"));
    // The eight tests share one object name, so a search by name returns just one of them; the
    // tags 0 to 7 tell them apart. The captions stay empty until the submenu is about to open.
    for (int tag = 0; tag < 8; ++tag) {
        QAction* item = newItem(*popup, "KSAccel_Item", QString(), tag);
        accel->addAction(item);
        QObject::connect(item, &QAction::triggered, popup, [&graph, tag] { graph.KSAccelTest(tag); });
    }
    // Added last, so KSAccelMenu_Click receives it at index 8 of the action list, behind the eight
    // fixed tests. The argument 0 stands for acceleration, the 1 further down for braking.
    QAction* accelCustom = newItem(*popup, "KSAccelCustom_Item", QString(), 0);
    accel->addAction(accelCustom);
    QObject::connect(accelCustom, &QAction::triggered, popup, [&graph] { graph.KSCustomTest_Click(0); });
    QMenu* decel = subMenu(*popup, "DecelResults_Menu", german ? QStringLiteral("Brems-Test") : Translations::tr("IDS_DECEL"));
    for (int tag = 0; tag < 2; ++tag) {
        QAction* item = newItem(*popup, "KSDecel_Item", QString(), tag);
        decel->addAction(item);
        QObject::connect(item, &QAction::triggered, popup, [&graph, tag] { graph.KSDecelTest(tag); });
    }
    QAction* decelCustom = newItem(*popup, "KSDecelCustom_Item", QString(), 1);
    decel->addAction(decelCustom);
    QObject::connect(decelCustom, &QAction::triggered, popup, [&graph] { graph.KSCustomTest_Click(1); });
    // Captions follow the display units and the custom tests' files each time a submenu opens.
    QObject::connect(accel, &QMenu::aboutToShow, popup, [&graph, accel] { graph.KSAccelMenu_Click(accel->actions()); });
    QObject::connect(decel, &QMenu::aboutToShow, popup, [&graph, decel] { graph.KSDecelMenu_Click(decel->actions()); });
    front << accel->menuAction() << decel->menuAction();
    auto* separator = new QAction(popup);
    separator->setSeparator(true);
    front << separator;

    if (edition == 1) {
        QMenu* replay = subMenu(*popup, "Replay_Menu", Translations::tr("IDS_REPLAY"));
        replay->addAction(on(newItem(*popup, "Replay_Item", Translations::tr("IDS_REPLAY")), [&graph] { graph.ReplayClick(); }));
        // An action group is exclusive by default, so choosing one speed unticks the others; 1x is
        // ticked at the start.
        auto* speeds = new QActionGroup(replay);
        for (int speed : {1, 2, 5}) {
            QAction* item = newItem(*popup, "ReplaySpeed_Item", QStringLiteral("%1x").arg(speed), speed);
            item->setCheckable(true);
            item->setChecked(speed == 1);
            speeds->addAction(item);
            replay->addAction(on(item, [&graph, speed] { graph.ReplaySpeedClick(speed); }));
        }
        SetDropDownCommand(*on(replay->menuAction(), [&graph] { graph.ReplayClick(); }));
        front << replay->menuAction();
    }
    front << on(newItem(*popup, "ClearResults_Item",
                        german ? QStringLiteral("Ergebn. löschen") : Translations::tr("IDS_CLEARRESULTS")),
                [&graph] { graph.ClearResultsClick(); });
    front << on(newItem(*popup, "ExportResults_Item",
                             german ? QStringLiteral("Ergebnisexport") : Translations::tr("IDS_EXPORTRESULTS")),
                [&graph] { graph.ExportResultsClick(); });
    auto* after = new QAction(popup);
    after->setSeparator(true);
    front << after;

    if (german) {
        // The doubled ampersand shows as one; a single one would mark a shortcut letter.
        const std::pair<const char*, const char*> captions[] = {
            {"TBSubmenuItem5", "Start / Finish && Splits"},
            {"SetSplit_Item", "Zwischenzeit festlegen (S)"},
            {"SplitNames_Item", "Zwischenzeiten-Messpunkt benennen"},
            {"MoveSplit_Item", "Zwischenzeit verschieben (M)"},
            {"Print_SubMenu", "Druck"}};
        for (const auto& [name, caption] : captions)
            if (QAction* item = graph.Item(QString::fromLatin1(name)))
                item->setText(QString::fromUtf8(caption));
    }
    // value(0) is null for an empty menu, and the items are then appended; otherwise they go
    // before the first action, in the order of the list.
    popup->insertActions(popup->actions().value(0), front);
}

void zavoBuildDriftGraphMenu(TGraphMenu& graph, const TGlobalVariables& globals)
{
    BuildDriftGraphMenu(graph, globals);
}

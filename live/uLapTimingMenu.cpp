// The menu of lap timing and the commands behind it: gates, options, saving and printing the lap times.
#include "uLapTiming.h"

#include "uCircuitTrack.h"
#include "uLiveAlerter.h"
#include "uSplitTimes.h"

#include "core/uFileDialogFolder.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "platform/SafeSave.h"
#include "core/uSplitNames.h"
#include "platform/Dialogs.h"
#include "platform/Printing.h"
#include "platform/Translations.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTableWidget>
#include <QWidgetAction>

namespace
{
QString name(const char* text)
{
    return QString::fromLatin1(text);
}

// A line edit inside a menu, committed with Enter.
QLineEdit* addEditItem(QMenu* menu, const QString& objectName)
{
    auto* action = new QWidgetAction(menu);
    action->setObjectName(objectName);
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName + QStringLiteral("_Edit"));
    // The action takes ownership of the edit here, so the edit needs no parent and is deleted
    // together with the action when the menu goes.
    action->setDefaultWidget(edit);
    menu->addAction(action);
    return edit;
}
} // namespace

// The untranslated key is kept in the action's "textKey" property, because retranslate() can't get
// it back from the displayed text. The menu is the action's parent, which is what lets MenuItem()
// find the action by its object name.
QAction* TLapTiming::item(QMenu* menu, const QString& objectName, const char* textKey)
{
    auto* action = new QAction(Translations::tr(textKey), menu);
    action->setObjectName(objectName);
    action->setProperty("textKey", QByteArray(textKey));
    menu->addAction(action);
    return action;
}

// The search goes down through the submenus as well, since they are children of m_menu. It gives
// nullptr before buildMenu() has run or for an unknown name; applyOptions() and fillGatesMenu()
// use the result directly, so the names they ask for must stay the same as those given in the
// build functions.
QAction* TLapTiming::MenuItem(const QString& objectName) const
{
    return m_menu != nullptr ? m_menu->findChild<QAction*>(objectName) : nullptr;
}

// Has to run before applyOptions(), fillGatesMenu() and retranslate(), which work on the menu,
// groups and edits made here. m_menu is created first because the submenu builders take it as
// their parent.
void TLapTiming::buildMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("Navigator_Menu"));
    item(m_menu, name("RealTimePlot_Title"), "IDS_REALTIMEPLOT")->setEnabled(false);
    QAction* replay = item(m_menu, name("ReplayFile"), "IDS_REPLAYFILE");
    m_replayItem = replay;
    replay->setCheckable(true);
    // The item is checked by the command itself, which may refuse.
    connect(replay, &QAction::triggered, this, [this, replay](bool checked) {
        // Qt has already flipped the check mark when triggered arrives, so flipping it back
        // restores the state before the click. setChecked() emits toggled but not triggered, so
        // this handler isn't entered again.
        replay->setChecked(!checked);
        ReplayFileClick();
    });
    connect(item(m_menu, name("ResetData"), "IDS_RESETDATA"), &QAction::triggered, this, &TLapTiming::ResetData);
    connect(item(m_menu, name("ClearTrack"), "IDS_CLEAR"), &QAction::triggered, this, [this] {
        // The track is tested when the command runs, not when the menu is built, so the item does
        // nothing while there is no track.
        if (m_track)
            m_track->Clear();
    });
    m_menu->addMenu(buildGatesMenu());
    m_menu->addMenu(buildOptionsMenu());
    connect(item(m_menu, name("SaveLapTimes"), "IDS_SAVELAPTIMES"), &QAction::triggered, this,
            [this] { (void)SaveLapTimes(); });
    m_menu->addMenu(buildPrintMenu());
    connect(item(m_menu, name("ExportCircuitTrack"), "IDS_EXPORTCIRCUITTRACK"), &QAction::triggered, this, [this] {
        if (m_track)
            (void)m_track->ExportChart();
    });
    // Queued, so the window closes from the event loop after this handler has returned, and not
    // while its own menu is still delivering the signal.
    connect(item(m_menu, name("CloseRealTimePlot"), "IDS_CLOSEREALTIMEPLOT"), &QAction::triggered, this,
            [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
}

QMenu* TLapTiming::buildGatesMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_STARTFINISHSPLITS"), m_menu);
    // A submenu's title is the text of its menuAction(), so the object name and the key go on that
    // action; retranslate() then treats it like an ordinary item.
    menu->menuAction()->setObjectName(QStringLiteral("Gates_Menu"));
    menu->menuAction()->setProperty("textKey", QByteArray("IDS_STARTFINISHSPLITS"));
    // Some captions here hold current values, so they are fetched again at each opening.
    connect(menu, &QMenu::aboutToShow, this, &TLapTiming::fillGatesMenu);
    connect(item(menu, name("LoadGates"), "IDS_LOAD"), &QAction::triggered, this, [this] {
        // A hook may be unset, and the command then has no effect.
        if (m_hooks.LoadSplits)
            m_hooks.LoadSplits();
    });
    connect(item(menu, name("SaveGates"), "IDS_SAVE"), &QAction::triggered, this, [this] {
        if (m_hooks.SaveSplits)
            m_hooks.SaveSplits();
    });
    menu->addSeparator();
    // The order matters: an entry's position becomes the tag that gateCommand() switches on, 0 for
    // the start gate, 1 for the finish, 2 for a split and 3 for clearing. An entry added in the
    // middle would shift the commands after it.
    const std::pair<const char*, const char*> gates[] = {{"SetStartFinish", "IDS_SETSTARTGATE"},
                                                         {"SetFinish", "IDS_SETFINISHGATE"},
                                                         {"SetSplit", "IDS_SETSPLITGATE"},
                                                         {"ClearAllSplits", "IDS_CLEARSPLITGATES"}};
    int tag = 0;
    for (const auto& [objectName, key] : gates) {
        QAction* gate = item(menu, name(objectName), key);
        // The tag is captured by value; by reference, the handlers would refer to a local variable
        // that is gone once the menu is built.
        connect(gate, &QAction::triggered, this, [this, tag] { gateCommand(tag); });
        ++tag;
    }
    menu->addSeparator();
    connect(item(menu, name("MaxSplits"), "IDS_SETMAXSPLITS"), &QAction::triggered, this, [this] {
        if (m_hooks.AskMaxSplits)
            m_hooks.AskMaxSplits();
    });
    auto* caption = item(menu, name("GateWidth_Caption"), "IDS_GATEWIDTH");
    caption->setEnabled(false);
    m_gateWidthEdit = addEditItem(menu, QStringLiteral("GateWidth"));
    connect(m_gateWidthEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_hooks.SetGateWidth)
            (void)m_hooks.SetGateWidth(m_gateWidthEdit->text());
        // The hook's result is dropped. Filling the menu again replaces the typed text with what
        // GateWidthText reports, so the field shows the width as the hooks hold it, whether or not
        // the entry was taken.
        fillGatesMenu();
    });
    connect(item(menu, name("SplitNames"), "IDS_SETSPLITNAMES"), &QAction::triggered, this,
            &TLapTiming::showSplitNames);
    return menu;
}

// The check marks of speed, rate and accumulative splits aren't set here; applyOptions() sets them
// from m_options once the menu exists.
QMenu* TLapTiming::buildOptionsMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_OPTIONS"), m_menu);
    menu->menuAction()->setObjectName(QStringLiteral("Options_Menu"));
    menu->menuAction()->setProperty("textKey", QByteArray("IDS_OPTIONS"));
    m_speedMenu = menu->addMenu(Translations::tr("IDS_REPLAYSPEED"));
    m_speedMenu->menuAction()->setObjectName(QStringLiteral("ReplaySpeed_Menu"));
    m_speedMenu->menuAction()->setProperty("textKey", QByteArray("IDS_REPLAYSPEED"));
    m_speedGroup = new QActionGroup(this);
    // Speed 0 is the quick scan and has a translated caption. The others read "1x", "2x" and "5x"
    // and carry no "textKey", so a change of language leaves them alone.
    for (const int speed : {1, 2, 5, 0}) {
        auto* action = speed == 0 ? item(m_speedMenu, name("Speed0"), "IDS_QUICKSCAN")
                                  : m_speedMenu->addAction(QStringLiteral("%1x").arg(speed));
        action->setObjectName(QStringLiteral("Speed%1").arg(speed));
        action->setCheckable(true);
        // applyOptions() compares this number with the stored option to find the action to check.
        action->setData(speed);
        // An action group is exclusive by default, so checking one speed unchecks the one before
        // it.
        m_speedGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] {
            // The choice takes effect in memory and is stored at once, so no later save step is
            // needed.
            m_options.ReplaySpeed = speed;
            TLapTimingOptions::WriteReplaySpeed(speed);
        });
    }
    QMenu* update = menu->addMenu(Translations::tr("IDS_SCREENUPDATEDELAY"));
    update->menuAction()->setObjectName(QStringLiteral("UpdateDelay_Menu"));
    update->menuAction()->setProperty("textKey", QByteArray("IDS_SCREENUPDATEDELAY"));
    m_updateGroup = new QActionGroup(this);
    for (const int rate : {20, 10, 5, 2, 1}) {
        QAction* action = update->addAction(QStringLiteral("%1Hz").arg(rate));
        action->setObjectName(QStringLiteral("Update%1").arg(rate));
        action->setCheckable(true);
        action->setData(rate);
        m_updateGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, rate] {
            m_options.UpdateRate = rate;
            // SetRate() doesn't touch a countdown already running: the samples still to be skipped
            // are skipped first, and the new rate counts from the next redraw.
            m_screen.SetRate(rate);
            TLapTimingOptions::WriteUpdateRate(rate);
        });
    }
    QAction* accumulative = item(menu, name("Accumulative"), "IDS_SPLITFROMSTART");
    accumulative->setCheckable(true);
    connect(accumulative, &QAction::triggered, this, [this](bool checked) {
        m_options.Accumulative = checked;
        TLapTimingOptions::WriteAccumulative(checked);
    });

    QMenu* overlay = menu->addMenu(Translations::tr("IDS_OVERLAY"));
    overlay->menuAction()->setObjectName(QStringLiteral("Overlay_Menu"));
    overlay->menuAction()->setProperty("textKey", QByteArray("IDS_OVERLAY"));
    connect(item(overlay, name("ClearOverlay"), "IDS_CLEAR"), &QAction::triggered, this, [this] {
        if (m_track)
            m_track->ClearOverlay();
    });
    item(overlay, name("LineThickness_Caption"), "IDS_LINETHICKNESS")->setEnabled(false);
    m_lineThicknessEdit = addEditItem(overlay, QStringLiteral("LineThickness"));
    // The field is filled from the track at each opening, which also drops text typed earlier but
    // not committed with Enter.
    connect(overlay, &QMenu::aboutToShow, this, [this] {
        if (m_track)
            m_lineThicknessEdit->setText(QString::number(m_track->OverlayLineWidth()));
    });
    connect(m_lineThicknessEdit, &QLineEdit::returnPressed, this, [this] {
        bool ok = false;
        const int width = m_lineThicknessEdit->text().trimmed().toInt(&ok);
        // Only a whole number above zero is passed on. " 3 " is trimmed and gives 3, while "2.5",
        // "0" and an empty field leave the width as it was.
        if (ok && width > 0 && m_track)
            m_track->SetOverlayLineWidth(width);
    });
    connect(item(overlay, name("OverlayColour"), "IDS_LW_COLOUR"), &QAction::triggered, this, [this] {
        if (!m_track)
            return;
        // The dialog is reached through LiveAlerter(), so an installed alerter can answer in its
        // place. A cancelled dialog gives no value, and the colour stays.
        if (const std::optional<QColor> colour = LiveAlerter().ChooseColour(m_track, m_track->OverlayColour()))
            m_track->SetOverlayColour(*colour);
    });

    QAction* manual = item(menu, name("ManualScale"), "IDS_MANUALSCALE");
    manual->setCheckable(true);
    QAction* centre = item(menu, name("AutoCentre"), "IDS_AUTOCENTRE");
    centre->setCheckable(true);
    // Centring can be chosen only while manual scale is on, and manual scale starts unchecked.
    centre->setEnabled(false);
    QAction* direction = item(menu, name("ShowDirection"), "IDS_SHOWDIRECTION");
    direction->setCheckable(true);
    // Switching manual scale on also switches centring on, and switching it off clears and
    // disables centring. setChecked() doesn't emit triggered, so the handler of the centre item
    // stays silent and the track has to be told here about both settings.
    connect(manual, &QAction::triggered, this, [this, centre](bool checked) {
        centre->setEnabled(checked);
        centre->setChecked(checked);
        if (m_track) {
            m_track->SetManualScale(checked);
            m_track->SetAutoCentre(checked);
        }
    });
    connect(centre, &QAction::triggered, this, [this](bool checked) {
        if (m_track)
            m_track->SetAutoCentre(checked);
    });
    connect(direction, &QAction::triggered, this, [this](bool checked) {
        if (m_track)
            m_track->SetShowDirection(checked);
    });
    return menu;
}

QMenu* TLapTiming::buildPrintMenu()
{
    auto* menu = new QMenu(Translations::tr("IDS_PRINT"), m_menu);
    menu->menuAction()->setObjectName(QStringLiteral("Print_Menu"));
    menu->menuAction()->setProperty("textKey", QByteArray("IDS_PRINT"));
    connect(item(menu, name("PrintAll"), "IDS_PRINT"), &QAction::triggered, this, [this] { (void)Print(true, true); });
    connect(item(menu, name("PrintMap"), "IDS_PRINTMAPITEM"), &QAction::triggered, this,
            [this] { (void)Print(true, false); });
    connect(item(menu, name("PrintLapTimes"), "IDS_LAPTIMES"), &QAction::triggered, this,
            [this] { (void)Print(false, true); });
    return menu;
}

// Brings the menu and the redraw countdown into line with m_options. Checking an action from code
// doesn't emit triggered, so nothing is written back to the settings.
void TLapTiming::applyOptions()
{
    for (QAction* action : m_speedGroup->actions())
        action->setChecked(action->data().toInt() == m_options.ReplaySpeed);
    m_screen.SetRate(m_options.UpdateRate);
    // The comparison uses m_screen.Rate() and not the option itself, because SetRate() has reduced
    // it to an offered rate: an UpdateRate of 7 becomes 5, and the 5Hz item is checked.
    for (QAction* action : m_updateGroup->actions())
        action->setChecked(action->data().toInt() == m_screen.Rate());
    MenuItem(QStringLiteral("Accumulative"))->setChecked(m_options.Accumulative);
}

// Runs at each opening of the gates menu and after a gate width is entered. The hook captions
// replace the plain translations that retranslate() puts on the same two items; without a hook,
// the text already there stays.
void TLapTiming::fillGatesMenu()
{
    if (m_hooks.GateWidthCaption)
        MenuItem(QStringLiteral("GateWidth_Caption"))->setText(m_hooks.GateWidthCaption());
    if (m_hooks.GateWidthText)
        m_gateWidthEdit->setText(m_hooks.GateWidthText());
    if (m_hooks.MaxSplitsCaption)
        MenuItem(QStringLiteral("MaxSplits"))->setText(m_hooks.MaxSplitsCaption());
}

void TLapTiming::gateCommand(int tag)
{
    // Gates need a track to be set on and an origin, so before both exist the command is ignored
    // without a message.
    if (!m_track || !m_globals.SplitInfo.OriginSet)
        return;
    switch (tag) {
    // Tag 0 passes false for the start gate and tag 1 passes true for the finish gate.
    case 0:
    case 1:
        (void)m_track->SetStartFinishGate(tag == 1);
        break;
    case 2:
        (void)m_track->SetSplitGate();
        break;
    default:
        (void)m_track->ClearSplitGates();
        break;
    }
    // The track's results are dropped above, so the grid is rebuilt after each command, even one
    // that changed nothing.
    if (m_splitTimes)
        m_splitTimes->BuildGrid();
}

void TLapTiming::showSplitNames()
{
    TSetSplitNames dialog(m_globals.SplitInfo, m_globals.Constants.NumberOfSplits, m_splitTimes.data());
    (void)dialog.exec();
}

void TLapTiming::information(const QString& text)
{
    dialogs().message(m_hooks.Main, MessageKind::Information, QCoreApplication::applicationName(), text,
                      QMessageBox::Ok);
}

// True only when a file was written; a missing grid, a cancelled dialog, a refused overwrite and a
// failed save all give false. Only the failed save shows a message of its own.
bool TLapTiming::SaveLapTimes()
{
    if (!m_splitTimes)
        return false;
    const QString filters = Translations::tr("IDS_LAPCSVFILTER") + QStringLiteral(" (*.csv);;") +
                            Translations::tr("IDS_TEXTFILTER") + QStringLiteral(" (*.txt)");
    const SaveChoice choice =
        dialogs().saveFile(m_splitTimes, Translations::tr("IDS_SAVELAPTIMES"), FileDialogFolder(m_globals), filters, 0);
    if (choice.path.isEmpty())
        return false;
    // Index 1 stands for the second filter, text; any other index is saved as comma-separated
    // values.
    const bool text = choice.filterIndex == 1;
    const QFileInfo info(choice.path);
    // The chosen filter decides the extension, whatever was typed. Everything after the last dot
    // is replaced: with the text filter "laps.csv" becomes "laps.txt", and "day.1.csv" becomes
    // "day.1.txt".
    const QString path = info.dir().filePath(info.completeBaseName() + (text ? QStringLiteral(".txt")
                                                                              : QStringLiteral(".csv")));
    // Tested only after the extension is settled, since the final name may differ from the one
    // picked in the dialog. Any answer other than Yes, closing the box included, keeps the
    // existing file.
    if (QFileInfo::exists(path)) {
        const QString question = path + QLatin1Char(' ') + Translations::tr("IDS_FILEEXISTS") +
                                 QStringLiteral("\r\n") + Translations::tr("IDS_REPLACEQUERY");
        if (dialogs().message(m_splitTimes, MessageKind::Warning, QCoreApplication::applicationName(), question,
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    const QString failure = SaveLapTimesTo(path, text);
    if (failure.isEmpty())
        return true;
    dialogs().message(m_splitTimes, MessageKind::Error, QCoreApplication::applicationName(), failure,
                      QMessageBox::Ok);
    return false;
}

// Returns an empty string on success and otherwise the message for the user. It reads the times
// through m_splitTimes without a test, so the caller must make sure the grid exists, as
// SaveLapTimes() does.
QString TLapTiming::SaveLapTimesTo(const QString& path, bool text) const
{
    const TLapTimes& times = m_splitTimes->Times();
    const int splits = m_globals.Constants.NumberOfSplits;
    TSafeSave save(path);
    if (!save.Open())
        return save.CantCreateMessage();
    (void)save.Write(text ? LapTimesText(times, splits) : LapTimesCsv(times, splits));
    if (!save.Commit())
        return save.SaveFailedMessage();
    return QString();
}

// The times grid as a table, in bands of as many lap columns as fit across the page; the times as saved.
void TLapTiming::printTimes(QPainter& painter, const QRect& page)
{
    const QTableWidget& grid = m_splitTimes->Grid();
    const TLapTimes& times = m_splitTimes->Times();
    const int splits = m_globals.Constants.NumberOfSplits;
    const int rowHeight = painter.fontMetrics().height() * 3 / 2;
    // The sample text is as long as the longest row caption with some room to spare, so one width
    // serves captions and times.
    const int columnWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("Last Sector 00"));
    // One column's width is kept for the row captions. A page 1000 wide with columns of 180 has
    // room for 5, which leaves 4 laps per band. The minimum of 1 keeps the loop below moving
    // forward on a very narrow page.
    const int lapsPerBand = std::max(1, page.width() / columnWidth - 1);
    int top = page.top();
    // Starts at 1 because column 0 holds the row captions. With 10 grid columns and 4 laps per
    // band, the bands start at columns 1, 5 and 9, the last with a single lap.
    for (int first = 1; first < grid.columnCount(); first += lapsPerBand) {
        for (int row = 0; row < grid.rowCount(); ++row) {
            const int y = top + row * rowHeight;
            // The slot is the place across the page and the column is the one in the grid.
            // Captions are read from the grid, where an absent item prints as empty; times come
            // from SavedCellText(), as in the saved files.
            auto cell = [&](int slot, int column) {
                const QTableWidgetItem* it = grid.item(row, column);
                const bool caption = row == 0 || column == 0;
                const QString text = caption ? (it ? it->text() : QString()) : times.SavedCellText(row, column, splits);
                painter.drawText(QRect(page.left() + slot * columnWidth, y, columnWidth, rowHeight),
                                 Qt::AlignCenter, text);
            };
            // Column 0 is drawn again in each band, so its rows keep their captions.
            cell(0, 0);
            for (int c = first; c < std::min(grid.columnCount(), first + lapsPerBand); ++c)
                cell(c - first + 1, c);
        }
        // The extra row leaves a blank line between bands: a grid of 5 rows moves the next band
        // down by 6 row heights.
        top += (grid.rowCount() + 1) * rowHeight;
    }
}

// Both the track and the grid must exist, even when only one of them is printed. False also covers
// a cancelled printer choice and a painter that can't start.
bool TLapTiming::Print(bool map, bool times)
{
    if (!m_track || !m_splitTimes)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(map ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!Printing::choose(printer, m_hooks.Main, true))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    if (map)
        m_track->RenderMap(painter, printer.pageLayout().paintRectPixels(printer.resolution()));
    if (map && times) {
        // Qt applies a layout change made during printing to the page that newPage() starts, so
        // the order of these two calls matters: the map keeps its landscape page and the times get
        // a portrait one.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.newPage();
    }
    // The paint rectangle is read again here, as turning the page has swapped its proportions
    // since the map was drawn.
    if (times)
        printTimes(painter, printer.pageLayout().paintRectPixels(printer.resolution()));
    return painter.end();
}

void TLapTiming::retranslate()
{
    // The search is recursive, so submenu items and submenu titles are included. Actions without a
    // key, such as separators and the "5Hz" rates, keep their text.
    for (QAction* action : m_menu->findChildren<QAction*>()) {
        const QByteArray key = action->property("textKey").toByteArray();
        if (!key.isEmpty())
            action->setText(Translations::tr(key.constData()));
    }
    if (m_splitTimes)
        m_splitTimes->Retranslate();
}

/*
 * Creates the live-data windows, keeps a settings record for each and decides where they stand. A
 * window enters through NewLiveWindow, Convert or Restore: create makes it, appendWindow files it
 * in m_windows and its record in m_records, then it takes its settings and is shown. The two lists
 * are tied by the record's Handle and must change together, which WindowDestroyed and
 * CloseAllWindows see to. The default layout is placed once by estimated frames and again by
 * WindowFramed, and snapping rests until that is done. The menu fillers tag their items with a
 * channel, which SelectChannel later reads back.
 */
#include "uZAVODataMenu.h"

#include "uLiveChannels.h"
#include "uLiveCompass.h"
#include "uLiveLevelBar.h"
#include "uLiveLineGraph.h"
#include "uLiveMatrix.h"
#include "uLiveMeter.h"
#include "uLiveSetup.h"
#include "uLiveText.h"

#include "core/uGlobal_Variables.h"
#include "core/uSnapToMonitor.h"
#include "core/uWindowPositions.h"
#include "link/uComms.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"
#include "platform/WindowPlacing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace
{
// Marks the items that removeAddedItems may take out again.
constexpr const char* AddedProperty = "liveFillerAdded";
constexpr const char* ChannelTagProperty = "liveChannelTag";

// Removes exactly the items a filler added before, never the fixed ones.
void removeAddedItems(QMenu& menu)
{
    // QMenu::actions() returns a copy of the list, so removing items inside the loop does not
    // disturb it.
    for (QAction* action : menu.actions())
        if (action->property(AddedProperty).toBool()) {
            menu.removeAction(action);
            // Deferred, because the action may still be in the middle of its own signal.
            action->deleteLater();
        }
}

void addItems(QMenu& menu, const std::vector<TChannelItem>& items)
{
    for (const TChannelItem& item : items) {
        QAction* action = menu.addAction(item.Caption);
        action->setProperty(ChannelTagProperty, item.Tag);
        action->setProperty(AddedProperty, true);
    }
}
} // namespace

TZAVODataMenu::TZAVODataMenu(TComms& comms, TGlobalVariables& globals, TLiveManagerHooks hooks, QObject* parent)
    : QObject(parent), m_comms(comms), m_globals(globals), m_hooks(std::move(hooks))
{
}

TZAVODataMenu::~TZAVODataMenu()
{
    // The windows hold a reference to this object, so they have to go before it does.
    CloseAllWindows();
    delete m_setup;
}

TLiveSources TZAVODataMenu::Sources() const
{
    // Carries pointers to the link and the globals, not copies, so the result must not outlive
    // them.
    return TLiveSources{&m_comms, &m_globals, m_hooks.ReportColumn, m_hooks.MathsChannel};
}

QRect TZAVODataMenu::MainFrame() const
{
    return m_hooks.MainWindow != nullptr ? m_hooks.MainWindow->frameGeometry() : QRect();
}

QRect TZAVODataMenu::WorkArea() const
{
    const QScreen* screen = m_hooks.MainWindow != nullptr && m_hooks.MainWindow->screen() != nullptr
                                ? m_hooks.MainWindow->screen()
                                : QGuiApplication::primaryScreen();
    // With no screen at all a fixed 1024 by 768 area keeps the placing arithmetic working.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect TZAVODataMenu::InReach(const QRect& frame) const
{
    // The windows' title bars are as high as the main window's.
    const int title = m_hooks.MainWindow != nullptr ? WindowFrameMargins(*m_hooks.MainWindow).top() : 0;
    return FrameInReach(frame, title, CurrentScreenAreas(), WorkArea(), MainFrame());
}

// Finds the record through its Handle; null when the window has none. The pointer holds only until
// a record is added or removed, so look it up again after that.
TZAVOLiveData* TZAVODataMenu::RecordOf(const TLiveWindow& window)
{
    for (TZAVOLiveData& record : m_records)
        if (record.Handle == &window)
            return &record;
    return nullptr;
}

// The position fits Convert as its index, and Convert answers -1 with null. Removing a record
// moves the later ones down, so an index must not be kept across a closing.
int TZAVODataMenu::IndexOf(const TLiveWindow& window) const
{
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].Handle == &window)
            return int(i);
    return -1;
}

// Compares addresses only and asks nothing of the window itself. Both lists are cleaned before the
// toolbar hook runs, so the hook no longer finds the window here; while all windows are being
// closed the hook is left out.
void TZAVODataMenu::WindowDestroyed(TLiveWindow& window)
{
    m_windows.removeAll(&window);
    const auto found = std::find_if(m_records.begin(), m_records.end(),
                                    [&window](const TZAVOLiveData& r) { return r.Handle == &window; });
    if (found != m_records.end())
        m_records.erase(found);
    if (!m_closingAll && m_hooks.LinkToolbarToActiveWindow)
        m_hooks.LinkToolbarToActiveWindow();
}

// The result can be null: the line graph comes from an entry point that may be unavailable, and a
// value outside the enumeration falls through to the end. Callers passing a variable kind have to
// test for it.
TLiveWindow* TZAVODataMenu::create(TLiveKind kind)
{
    switch (kind) {
    case TLiveKind::Numerical: return new TLiveMatrix(*this);
    case TLiveKind::LineGraph: {
        const auto make = ZAVO_PLOT_ENTRY(zavoMakeLiveLineGraph, m_hooks.MainWindow);
        return make != nullptr ? make(*this) : nullptr;
    }
    case TLiveKind::LevelBar: return new TLiveLevelBar(*this);
    case TLiveKind::Meter: return new TLiveMeter(*this);
    case TLiveKind::Compass: return new TLiveCompass(*this);
    case TLiveKind::Text: return new TLiveText(*this);
    }
    return nullptr;
}

// The record is taken by value and gets its Handle here, so the caller's copy keeps the Handle it
// had. Later changes have to go through RecordOf to reach the stored one.
TLiveWindow* TZAVODataMenu::appendWindow(TLiveWindow* window, TZAVOLiveData record)
{
    record.Handle = window;
    m_records.push_back(std::move(record));
    m_windows.append(window);
    return window;
}

TLiveWindow* TZAVODataMenu::NewLiveWindow(int channelTag, const QString& caption)
{
    QString title = caption;
    // Tag -1 asks for the default channel, which is tag 4 with the speed caption; the caption
    // passed in is then ignored.
    if (channelTag == -1) {
        channelTag = 4;
        title = Translations::tr("IDS_LW_SPEED");
    }
    const QRect main = MainFrame();
    // Top plus height is the first pixel row below the main window: a frame at 0 with height 120
    // gives 120.
    const QPoint place = m_cascade.Next(WorkArea(), main.top() + main.height());
    TLiveWindow* window = create(TLiveKind::Numerical);
    window->setWindowTitle(title);
    TZAVOLiveData record;
    record.Left = place.x();
    record.Top = place.y();
    record.Kind = int(TLiveKind::Numerical);
    record.ChannelTag = channelTag;
    record.Caption = title;
    record.AutoScale = true;
    record.Samples = 250;
    record.DigitsDecimals = 1025;
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    MoveWindowFrame(*window, place);
    window->ShowAtStoredPlace();
    window->WriteRectangle();
    return window;
}

TLiveWindow* TZAVODataMenu::NewDefaultWindow()
{
    return NewLiveWindow(-1, QString());
}

// Adds a window of another kind with the settings and corner of an existing one. The source window
// and its record stay as they are, and an index out of range gives null.
TLiveWindow* TZAVODataMenu::Convert(int index, TLiveKind kind)
{
    if (index < 0 || std::size_t(index) >= m_records.size())
        return nullptr;
    // The window first, then its record: nothing half made stays in the list.
    const TZAVOLiveData source = m_records[std::size_t(index)];
    // The source was copied above because appending the new record may move the stored ones in
    // memory.
    TLiveWindow* window = create(kind);
    if (window == nullptr)
        return nullptr;
    window->setWindowTitle(source.Caption);
    MoveWindowFrame(*window, QPoint(source.Left, source.Top));
    TZAVOLiveData record = source;
    record.Kind = int(kind);
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    m_globals.ActiveToolWindow = window;
    window->ShowAtStoredPlace();
    window->WriteRectangle();
    return window;
}

// Rebuilds a window from a stored record and returns null for an unknown kind or a window that
// could not be made. The record is corrected for language, reach and size before it is stored.
TLiveWindow* TZAVODataMenu::Restore(TZAVOLiveData record)
{
    const std::optional<TLiveKind> kind = LiveKindFromNumber(record.Kind);
    if (!kind)
        return nullptr;
    TLiveWindow* window = create(*kind);
    if (window == nullptr)
        return nullptr;
    // A layout stored in another language shows the program's captions in this one.
    record.Caption = CaptionInLanguage(record.ChannelTag, record.Caption);
    window->setWindowTitle(record.Caption);
    // These two kinds set their own size, so the stored right and bottom edges are not used for
    // them.
    const bool ownSize = *kind == TLiveKind::Numerical || *kind == TLiveKind::LevelBar;
    // The record holds the frame; a place out of the user's reach (another screen then, a strip grown since)
    // comes back within it.
    const QSize size = ownSize || record.Right <= record.Left || record.Bottom <= record.Top
                           ? ExpectedWindowFrame(*window, m_hooks.MainWindow).size()
                           : QSize(record.Right - record.Left, record.Bottom - record.Top);
    const QPoint place = InReach(QRect(QPoint(record.Left, record.Top), size)).topLeft();
    if (place != QPoint(record.Left, record.Top))
        qCDebug(lcPlacing).noquote() << record.Caption << "stored at" << record.Left << record.Top
                                     << "brought within reach at" << place.x() << place.y();
    // The corrected place goes into the record, so what is stored agrees with what is shown.
    record.Left = place.x();
    record.Top = place.y();
    if (!ownSize) {
        // Right and Bottom lie one past the last pixel: Left 10 and width 200 give Right 210.
        record.Right = record.Left + size.width();
        record.Bottom = record.Top + size.height();
    }
    const QRect frame(record.Left, record.Top, record.Right - record.Left, record.Bottom - record.Top);
    if (!ownSize && frame.width() > 0 && frame.height() > 0)
        PlaceWindowFrame(*window, frame, m_hooks.MainWindow);
    else
        MoveWindowFrame(*window, frame.topLeft());
    appendWindow(window, record);
    window->TakeSettings(record);
    window->SetCaptionItem();
    window->ShowAtStoredPlace();
    // The record was copied into the list above, so the stored one is looked up for its edges.
    // They follow from the window's own frame, now that it has its settings and is shown.
    if (TZAVOLiveData* stored = RecordOf(*window); stored != nullptr && ownSize) {
        const QRect own = ExpectedWindowFrame(*window, m_hooks.MainWindow);
        stored->Right = stored->Left + own.width();
        stored->Bottom = stored->Top + own.height();
    }
    return window;
}

void TZAVODataMenu::CreateDefaultLayout()
{
    const QRect main = MainFrame();
    // The windows are tiled by their frames, which the window manager draws as it draws the main window's.
    const QMargins frame =
        m_hooks.MainWindow != nullptr ? WindowFrameMargins(*m_hooks.MainWindow) : QMargins();
    const QSize levelBar = TLiveLevelBar::FixedFrameSize().grownBy(frame);
    const QSize numerical = TLiveMatrix::FrameSizeFor(1).grownBy(frame);
    // The order of the windows matters: WindowFramed takes the first as the level bar and the
    // second as the numerical window. A window that could not be restored enters as null, which
    // makes WindowFramed give the layout up.
    m_defaultLayout.clear();
    for (const TZAVOLiveData& record : DefaultLayoutRecords(main, levelBar, numerical))
        m_defaultLayout.append(Restore(record));
}

// Tiles the default layout again from real frame sizes. Each call reckons all four places anew,
// corrects the records and moves only what is out of place, until all the windows not moved by the
// user have a frame and stand where they should.
void TZAVODataMenu::WindowFramed(const TLiveWindow& window)
{
    if (!m_defaultLayout.contains(&window)) return;
    // The frames drawn may differ from the main window's (a window of fixed size has no handles to grab):
    // the windows are placed again by the first two windows' own frames.
    const QWidget* main = m_hooks.MainWindow;
    // Without four existing windows and a main window to tile by, the layout is dropped, which
    // also lets snapping begin.
    if (m_defaultLayout.size() != 4 || m_defaultLayout.contains(nullptr) || main == nullptr) {
        m_defaultLayout.clear();
        return;
    }
    // Placing one window may settle another, which comes back here and may end the layout meanwhile.
    const auto layout = m_defaultLayout;
    const QSize levelBar = ExpectedWindowFrame(*layout[0], main).size();
    const QSize numerical = ExpectedWindowFrame(*layout[1], main).size();
    const std::vector<TZAVOLiveData> records = DefaultLayoutRecords(MainFrame(), levelBar, numerical);
    bool allFramed = true;
    for (int i = 0; i < 4; ++i) {
        // A window may have gone while an earlier one was being placed.
        if (layout[i] == nullptr) return;
        TLiveWindow& placed = *layout[i];
        const TZAVOLiveData& record = records[std::size_t(i)];
        const QRect frame(record.Left, record.Top, record.Right - record.Left, record.Bottom - record.Top);
        const QRect now = ExpectedWindowFrame(placed, main);
        // The first two windows keep their own size and are only moved; the last two are also
        // given the size the layout reckons.
        const bool ownSize = i < 2;
        // One the user has moved already stays where the user put it.
        if (WindowPlacing::MovedByUser(placed)) continue;
        // The place asked is the layout's: a window manager's answer keeps the stored corner, so the record
        // takes it too, or a quit before the answer settles stores where the first reckoning put the window.
        const QRect laid = ownSize ? QRect(frame.topLeft(), now.size()) : frame;
        if (TZAVOLiveData* stored = RecordOf(placed)) {
            stored->Left = laid.left();
            stored->Top = laid.top();
            stored->Right = laid.left() + laid.width();
            stored->Bottom = laid.top() + laid.height();
        }
        // A window already in place is not asked again, as each placing may lead back into this
        // method.
        if (ownSize && now.topLeft() != frame.topLeft())
            MoveWindowFrame(placed, frame.topLeft());
        else if (!ownSize && now != frame)
            PlaceWindowFrame(placed, frame, main);
        // Null margins mean that no frame has been drawn yet, so the layout stays open for a later
        // call.
        allFramed =
            allFramed && !WindowFrameMargins(placed).isNull() &&
            ExpectedWindowFrame(placed, main) == laid;
    }
    if (allFramed) m_defaultLayout.clear();
}

void TZAVODataMenu::CloseAllWindows()
{
    // Tells WindowDestroyed to leave the toolbar hook alone while the windows go one by one.
    m_closingAll = true;
    // WindowDestroyed takes entries out of m_windows, so the loop runs over a copy.
    const QList<TLiveWindow*> windows = m_windows;
    for (TLiveWindow* window : windows)
        delete window;
    m_windows.clear();
    m_records.clear();
    m_cascade.Reset();
    m_closingAll = false;
}

// Corrects the stored places of hidden windows before they are shown again. Visible windows are
// left alone.
void TZAVODataMenu::keepHiddenBelowStrip()
{
    QList<TLiveWindow*> hidden;
    QList<QRect> frames;
    for (TLiveWindow* window : m_windows)
        if (const TZAVOLiveData* record = RecordOf(*window); record != nullptr && window->isHidden()) {
            hidden.append(window);
            // A QRect built from two points includes its last pixel, while the record's edges lie
            // one past it: Left 100 and Right 300 give 100 to 299, a width of 200.
            frames.append(QRect(QPoint(record->Left, record->Top), QPoint(record->Right - 1, record->Bottom - 1)));
        }
    const QList<QRect> placed = LayoutBelowStrip(frames, MainFrame(), WorkArea());
    for (qsizetype i = 0; i < hidden.size(); ++i) {
        if (placed[i] == frames[i]) continue;
        // Only windows with a record were put in the list, so the lookup finds one.
        TZAVOLiveData& record = *RecordOf(*hidden[i]);
        qCDebug(lcPlacing).noquote() << hidden[i]->windowTitle() << "kept below the strip, top" << placed[i].top();
        // Only the vertical edges change: a new top of 140 with height 100 stores 240 as Bottom.
        record.Top = placed[i].top();
        record.Bottom = placed[i].top() + placed[i].height();
        if (placed[i].size() == frames[i].size())
            MoveWindowFrame(*hidden[i], placed[i].topLeft());
        else
            PlaceWindowFrame(*hidden[i], placed[i], m_hooks.MainWindow);
    }
}

// With hide set, the windows are hidden on suspending and shown on resuming; otherwise they stay
// in view and are only disabled or enabled.
void TZAVODataMenu::SuspendLiveWindows(bool suspend, bool hide)
{
    // Showing and hiding may change the active tool window, so it is remembered here and put back
    // at the end.
    void* active = m_globals.ActiveToolWindow;
    // Must come before the loop, because ShowAtStoredPlace goes by the places corrected here.
    if (hide && !suspend) keepHiddenBelowStrip();
    for (TLiveWindow* window : m_windows) {
        if (hide) {
            if (suspend)
                window->hide();
            else if (window->isHidden())
                window->ShowAtStoredPlace();
            else
                window->showNormal();
        } else {
            window->setEnabled(!suspend);
        }
    }
    m_globals.ActiveToolWindow = active;
}

void TZAVODataMenu::SelectChannel(TLiveWindow& window, const QAction& item)
{
    // An item without the property gives tag 0, so each selectable item needs its tag set.
    const int tag = item.property(ChannelTagProperty).toInt();
    window.SetTag(tag);
    window.setWindowTitle(item.text());
    if (TZAVOLiveData* record = RecordOf(window)) {
        record->ChannelTag = tag;
        record->Caption = item.text();
    }
    // Sent last, so that the window and its record already agree on the new channel.
    sendAppMessage(&window, WM_CHANNELSCHANGED, 1, 0);
}

void TZAVODataMenu::FillStandardChannelsMenu(QMenu& menu)
{
    removeAddedItems(menu);
    addItems(menu, OptionalStandardChannels(m_comms.Mask1, m_globals.ZAVOType.Model));
}

void TZAVODataMenu::FillCANChannelsMenu(QMenu& menu)
{
    // This menu has no fixed items to keep, so it is emptied whole and not by the added mark.
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        action->deleteLater();
    }
    addItems(menu, CanChannelItems(m_comms, m_globals));
}

void TZAVODataMenu::FillCalculatedChannelsMenu(QMenu& menu)
{
    removeAddedItems(menu);
    addItems(menu, MathsChannelItems());
}

void TZAVODataMenu::FillMemoryStoresMenu(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        menu.removeAction(action);
        action->deleteLater();
    }
    addItems(menu, MemoryStoreItems());
}

void TZAVODataMenu::RetitleChannelWindow(TLiveWindow& window)
{
    // Tag and caption are worked out together from the channels now available, so they are also
    // set together.
    const TRetitle result = RetitleChannel(window.Tag(), window.windowTitle(), m_comms.AvailableChannels,
                                           m_globals.RealTimeMode, m_globals.ZAVOType.Model);
    window.SetTag(result.Tag);
    window.setWindowTitle(result.Caption);
}

void TZAVODataMenu::ResetDistance()
{
    m_comms.SetPositionReset(true);
}

// Runs the alert dialog on the window's stored record with the stream paused. It returns false
// without pausing when the window has no record.
bool TZAVODataMenu::EditLevelAlerts(TLiveWindow& window, bool hideRange)
{
    TZAVOLiveData* record = RecordOf(window);
    if (record == nullptr)
        return false;
    // The stream resumes however the dialog ends.
    struct Resume {
        TComms& comms;
        // A destructor does this so that an exception out of the dialog resumes the stream too.
        ~Resume() { comms.SetPaused(false); }
    } resume{m_comms};
    m_comms.SetPaused(true);
    if (m_setup == nullptr)
        m_setup = new TLiveSetup(m_hooks.MainWindow);
    // The dialog runs its own event loop, in which it may be destroyed, for instance with its
    // parent window; the guarded pointer then turns null.
    QPointer<TLiveSetup> dialog = m_setup;
    const bool accepted = dialog->Run(*record, hideRange);
    // A dialog on its way out is never handed out again: a second call before the deferred delete runs
    // (from a nested event loop) would otherwise be deleted under its own exec().
    m_setup = nullptr;
    if (dialog != nullptr)
        dialog->deleteLater();
    return accepted;
}

void TZAVODataMenu::LanguageChanged(int language)
{
    // Captions that are a channel item's text follow the language.
    std::vector<QString> before;
    // Taken before the new language is loaded, since afterwards the old texts can no longer be
    // had. Entry i belongs to record i, so no record may come or go until the loop below is done.
    for (const TZAVOLiveData& record : m_records)
        before.push_back(ChannelItemCaption(record.ChannelTag));
    (void)Translations::load(language);
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        TZAVOLiveData& record = m_records[i];
        const QString now = ChannelItemCaption(record.ChannelTag);
        // Only a caption equal to its channel's old text is translated; one that differs was set
        // otherwise and stays. An empty old text means there is nothing to compare with.
        if (!before[i].isEmpty() && record.Caption == before[i]) {
            record.Caption = now;
            for (TLiveWindow* window : m_windows)
                if (window == record.Handle)
                    window->setWindowTitle(now);
        }
    }
    // A copy, so that a window closing in answer to the message does not upset the loop.
    const QList<TLiveWindow*> windows = m_windows;
    for (TLiveWindow* window : windows)
        sendAppMessage(window, WM_LANGUAGECHANGED, language, 0);
    if (m_setup != nullptr)
        m_setup->Retranslate();
}

bool TZAVODataMenu::event(QEvent* event)
{
    if (event->type() == WM_LANGUAGECHANGED) {
        if (const AppMessageEvent* message = AppMessageEvent::cast(event))
            LanguageChanged(int(message->wParam()));
        // The message counts as handled even when it cannot be cast.
        return true;
    }
    return QObject::event(event);
}

void TZAVODataMenu::SnapLiveWindow(TLiveWindow& window)
{
    // The default layout is still being tiled by the frames the window manager draws.
    if (!m_defaultLayout.isEmpty()) return;
    // Those still being placed are skipped by the snap.
    QList<const QWidget*> others;
    for (const TLiveWindow* other : m_windows)
        if (other != &window) others << other;
    // The place before the snap tells a window pushed over the edge by it from one that already
    // stood there.
    const QRect before = window.frameGeometry();
    SnapWindowAfterMove(window, m_hooks.MainWindow, others, true);
    // Snapped to a window a pixel wider or taller, a window at the screen's left or top edge, where the
    // windows are tiled from, would have its border over that edge.
    const QRect work = window.screen() != nullptr ? window.screen()->availableGeometry() : QRect();
    const QRect after = window.frameGeometry();
    QPoint place = after.topLeft();
    // With the work area at 0, a window at 0 snapped to -1 goes back to 0. One that stood at -20
    // before is not pulled in.
    if (!work.isEmpty() && before.left() >= work.left() && after.left() < work.left())
        place.setX(work.left());
    if (!work.isEmpty() && before.top() >= work.top() && after.top() < work.top()) place.setY(work.top());
    if (place != after.topLeft()) MoveWindowFrame(window, place);
}

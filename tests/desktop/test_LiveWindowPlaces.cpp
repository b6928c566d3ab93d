// Where the live windows are stored and where they come back, on a desktop whose window manager frames them
// and places a window shown again as it likes: every frame stays on the screen, its title bar below the main
// strip, however the windows were hidden and shown by the program meanwhile.
#include "FramedProgram.h"

#include "support/TestSupport.h"

#include "config/uConfigDesktop.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "core/uWindowPositions.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace
{
class LiveWindowPlaces : public FramedLoggerProgram
{
protected:
    // One start of the program on the logger's stream (the first one switches to it by F11), up to the end of
    // the channel-names run it makes as the stream starts: the run hides the live windows and shows them again.
    void startAndReadTheNames(bool first)
    {
        const int runs = settings.Scans + 1;
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        if (first) QTest::keyClick(main.get(), Qt::Key_F11);
        ASSERT_TRUE(waitFor([&] { return settings.Scans >= runs && !link().Comms().Busy; }, 20000))
            << "scans " << settings.Scans;
        ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
        for (TLiveWindow* window : liveWindows())
            ASSERT_TRUE(framed(*window))
                << window->windowTitle().toStdString() << " visible " << window->isVisible() << " exposed "
                << (window->windowHandle() != nullptr && window->windowHandle()->isExposed()) << " frame "
                << text(window->frameGeometry()) << " inside " << text(window->geometry());
    }

    // "Caption: x,y wxh" of every live window's frame and stored place.
    std::string places() const
    {
        std::string all;
        for (const TLiveWindow* window : liveWindows()) {
            all += window->windowTitle().toStdString() + " frame " + text(window->frameGeometry());
            if (const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window))
                all += " stored " + text(stored(*record));
            all += "; ";
        }
        return all + "main strip " + text(main->frameGeometry());
    }
    static QRect stored(const TZAVOLiveData& record)
    {
        return {QPoint(record.Left, record.Top), QPoint(record.Right - 1, record.Bottom - 1)};
    }

    // A frame the user can drag: wholly on the screen, its title bar below the main strip.
    bool inReach(const QRect& frame, int titleHeight) const
    {
        const QRect work = main->screen()->availableGeometry();
        const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleHeight));
        return work.contains(frame) && !titleBar.intersects(main->frameGeometry());
    }
    // Every live window framed and in reach, and stored where it stands (as the user gave it: a window
    // widened for its title is stored at the width it was given).
    bool allInReach() const
    {
        for (const TLiveWindow* window : liveWindows()) {
            const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window);
            const int title = WindowFrameMargins(*window).top();
            if (record == nullptr || title <= 0 || !window->isVisible() ||
                !inReach(window->frameGeometry(), title) ||
                stored(*record) != StoredWindowFrame(*window, main.get()))
                return false;
        }
        return !liveWindows().isEmpty();
    }
};
} // namespace

// The user's path: the logger's stream by F11 with the default live windows, whose channel names are read as the
// stream starts (the run hides the live windows and shows them again), then the language changed and the
// program started again twice, the names read again each time. On a loaded machine the window manager may
// not have framed the windows yet when the run hides them: it then manages them anew as they are shown again.
TEST_F(LiveWindowPlaces, EveryLiveWindowComesBackOnTheScreenBelowTheStripAfterRestarts)
{
    firstStart = true;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("start " + std::to_string(run));
        if (run > 1) closeProgram();
        startAndReadTheNames(run == 1);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(waitFor([&] { return allInReach(); }, 10000)) << places();
        if (run == 1) click("French_Item");
    }
}

// Places stored where the user cannot reach the window (a screen gone, the file edited, the strip over it)
// come back on the screen below the strip, and are stored there.
TEST_F(LiveWindowPlaces, AStoredPlaceOffTheScreenComesBackOnItBelowTheStrip)
{
    struct Place {
        TLiveKind kind;
        QRect frame;
    };
    const Place storedPlaces[] = {
        {TLiveKind::Numerical, QRect(-3000, -2000, 267, 74)}, // far off the top left
        {TLiveKind::Text, QRect(300, 0, 200, 120)},           // over the strip
        {TLiveKind::Meter, QRect(5000, 4000, 190, 230)},      // far off the bottom right
        {TLiveKind::Compass, QRect(700, -15, 220, 220)},      // title bar above the screen
    };
    TDesktopBlock block;
    block.LoggerSource = true;
    int tag = 1;
    for (const Place& place : storedPlaces) {
        TZAVOLiveData record;
        record.Kind = int(place.kind);
        record.ChannelTag = tag++;
        record.Caption = TLiveWindow::KindName(place.kind);
        record.Left = place.frame.left();
        record.Top = place.frame.top();
        record.Right = place.frame.left() + place.frame.width();
        record.Bottom = place.frame.top() + place.frame.height();
        block.LiveWindows.push_back(record);
    }
    const QDir folder(ProgramFolders().path(ProgramFolders::Folder::DefaultSettings));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    QFile file(folder.filePath(QStringLiteral("ZAVO Source.cvf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_GT(file.write(SourceDefaultsBytes(DesktopBlockLines(block))), 0);
    file.close();

    firstStart = true;
    startAndReadTheNames(true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitFor([&] { return allInReach(); }, 10000)) << places();
}

// The user's path: F11 with the default live windows, some of them dragged elsewhere, the program quit and
// started again, over several starts. Each window comes back at the frame it had when the program was quit,
// from the first restart on: the layout is stored by the frames, never by the client areas.
TEST_F(LiveWindowPlaces, EveryLiveWindowComesBackAtItsFrameAfterEachRestart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    struct Drag {
        int window; // in the order the layout lists them
        QPoint by;
    };
    // What the user drags before each quit; nothing before the first one.
    const QList<QList<Drag>> dragsBeforeQuit = {
        {},
        {{3, {450, 380}}, {2, {60, 420}}},
        {{0, {700, 160}}, {1, {300, 520}}, {3, {-200, -150}}},
    };
    firstStart = true;
    for (qsizetype run = 0; run < dragsBeforeQuit.size(); ++run) {
        SCOPED_TRACE("start " + std::to_string(run + 1));
        if (run > 0) {
            QMap<QString, QRect> before;
            for (const TLiveWindow* window : liveWindows())
                before.insert(window->windowTitle(), window->frameGeometry());
            closeProgram();
            startAndReadTheNames(false);
            if (HasFatalFailure()) return;
            const auto back = [&] {
                for (const TLiveWindow* window : liveWindows())
                    if (window->frameGeometry() != before.value(window->windowTitle())) return false;
                return allInReach();
            };
            QString was;
            for (auto at = before.cbegin(); at != before.cend(); ++at)
                was += at.key() + QStringLiteral(" ") + QString::fromStdString(text(at.value())) + QStringLiteral("; ");
            EXPECT_TRUE(waitFor(back, 10000)) << "was " << was.toStdString() << "now " << places();
        } else {
            // Quit while the stream starts, the windows just framed.
            start(sim.devicePath());
            ASSERT_TRUE(framed(*main));
            QTest::keyClick(main.get(), Qt::Key_F11);
            ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
            for (TLiveWindow* window : liveWindows())
                ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
        }
        const QList<TLiveWindow*> windows = liveWindows();
        for (const Drag& drag : dragsBeforeQuit[run]) {
            ASSERT_LT(drag.window, windows.size());
            TLiveWindow& window = *windows[drag.window];
            // Where it lands may be snapped to another window's edge.
            const QPoint from = window.frameGeometry().topLeft();
            const QPoint inside = window.geometry().topLeft() + drag.by;
            ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), QString::number(window.winId()),
                                 QString::number(inside.x()), QString::number(inside.y())}));
            ASSERT_TRUE(waitFor([&] { return window.frameGeometry().topLeft() != from; }, 10000))
                << window.windowTitle().toStdString() << " " << places();
        }
        // Quit as soon as they are framed where the user sees them.
    }
}

// A live window the program moves while the window manager is still framing it (as the channel-names run shows
// the windows again) is stored by the frame it was moved to, not by where its inside still stands.
TEST_F(LiveWindowPlaces, AWindowMovedBeforeItIsFramedIsStoredByItsFrame)
{
    firstStart = true;
    startAndReadTheNames(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitFor([&] { return allInReach(); }, 10000)) << places();
    const QRect work = main->screen()->availableGeometry();
    const QPoint moves[] = {work.center(), work.center() + QPoint(-200, 150), work.center() + QPoint(120, -60)};
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    for (const QPoint& place : moves) {
        SCOPED_TRACE(text(QRect(place, QSize(1, 1))));
        TLiveWindow* window = liveWindows().at(3);
        window->hide();
        window->show();
        MoveWindowFrame(*window, place);
        window->WriteRectangle();
        const TZAVOLiveData* record = manager->RecordOf(*window);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(QPoint(record->Left, record->Top), place)
            << "inside at " << text(window->geometry()) << ", framed "
            << !WindowFrameMargins(*window).isNull() << "; " << places();
        ASSERT_TRUE(framed(*window));
        EXPECT_TRUE(waitFor([&] { return window->frameGeometry().topLeft() == place; }, 10000)) << places();
    }
}

// Live windows shown again (as the channel-names run and the Real Time Plot's close show them), on a desktop
// busy or not: one the user drags as soon as the window manager has put it on the screen, before the program
// has seen it there (as on a loaded machine), stays where the user put it, and is stored there.
TEST_F(LiveWindowPlaces, ALiveWindowDraggedAsSoonAsItIsShownAgainStaysWhereTheUserPutIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is missing";
    firstStart = true;
    startAndReadTheNames(true);
    if (HasFatalFailure()) return;
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    QPoint place = main->screen()->availableGeometry().center() - QPoint(300, 100);
    const QMargins frame = WindowFrameMargins(*liveWindows().at(2));
    ASSERT_FALSE(frame.isNull());
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "not busy");
        TLiveWindow* window = liveWindows().at(2);
        manager->SuspendLiveWindows(true, true);
        ASSERT_TRUE(waitFor([&] { return !window->windowHandle()->isExposed(); }, 10000));
        desktop->HoldWindowManager(busy);
        manager->SuspendLiveWindows(false, true);
        QCoreApplication::processEvents();
        desktop->HoldWindowManager(false);
        ASSERT_TRUE(mappedInAFrame(*window));
        // The window manager may take the place given for the frame's or the inside's.
        place += QPoint(90, 60);
        ASSERT_TRUE(xdotool({QStringLiteral("windowmove"), QString::number(window->winId()),
                             QString::number(place.x()), QString::number(place.y())}));
        // Dropped there on the display before the program has taken in any of it.
        const QPoint insideThere = place - QPoint(frame.left(), frame.top());
        ASSERT_TRUE(frameOnTheDisplayAt(*window, {place, insideThere})) << places();
        const auto there = [&] {
            const TZAVOLiveData* record = manager->RecordOf(*window);
            return framed(*window) && record != nullptr &&
                   (window->frameGeometry().topLeft() == place || window->geometry().topLeft() == place) &&
                   QPoint(record->Left, record->Top) == window->frameGeometry().topLeft();
        };
        const auto where = [&] { return "dragged to " + text(QRect(place, QSize(1, 1))) + "; " + places(); };
        ASSERT_TRUE(waitFor(there, 10000)) << where();
        // Not put back once its placing has ended.
        ASSERT_TRUE(waitUntilPlaced({window})) << where();
        EXPECT_TRUE(there()) << where();
    }
}

// A live window shown again that does not settle as it is exposed (shown without a frame here, as under a window
// manager that draws none): the user's drag as soon as it is on the screen is the user's, stored, and the window
// is not put back at its stored place when the limit for settling passes.
TEST_F(LiveWindowPlaces, ALiveWindowNotSettledAsItIsShownTakesTheUsersDrag)
{
    const QString frameless = VirtualDesktop::instance()->FramelessTitle();
    if (frameless.isEmpty()) GTEST_SKIP() << "the window manager's settings were not found";
    firstStart = true;
    startAndReadTheNames(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitFor([&] { return allInReach(); }, 10000)) << places();
    // The limit is waited for: given shorter.
    const PlacingTimings timings({.IntervalMs = 50, .SettleLimitMs = 1500});
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    TLiveWindow& window = *liveWindows().at(2);
    manager->SuspendLiveWindows(true, true);
    ASSERT_TRUE(waitFor([&] { return !window.windowHandle()->isExposed(); }, 10000));
    window.setWindowTitle(frameless);
    manager->SuspendLiveWindows(false, true);
    ASSERT_TRUE(waitFor([&] { return window.windowHandle()->isExposed(); }, 10000));
    ASSERT_FALSE(WindowPlacing::Settled(window));
    const QPoint place = main->screen()->availableGeometry().center() - QPoint(150, 120);
    ASSERT_TRUE(dragFrameTo(window, place)) << places();
    ASSERT_TRUE(waitUntilPlaced({&window})) << places();
    EXPECT_EQ(WindowPlacing::StateOf(window), WindowPlacing::State::Unsettled);
    EXPECT_EQ(window.frameGeometry().topLeft(), place) << places();
    const TZAVOLiveData* record = manager->RecordOf(window);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(stored(*record), StoredWindowFrame(window, main.get())) << places();
}

// The user's path: F11, the live windows on the screen, one dropped elsewhere just as the channel-names run
// hides them (the program hears of the drop only after): shown again, it comes back where the user put it.
TEST_F(LiveWindowPlaces, ALiveWindowDroppedAsTheNamesRunHidesItComesBackWhereTheUserPutIt)
{
    firstStart = true;
    startAndReadTheNames(true);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitFor([&] { return allInReach(); }, 10000)) << places();
    const QList<TLiveWindow*> windows = liveWindows();
    ASSERT_TRUE(waitUntilPlaced({windows.begin(), windows.end()})) << places();
    TZAVODataMenu* manager = subsystems.LiveDisplays->Manager();
    TLiveWindow& window = *windows.at(3);
    const QPoint place = main->screen()->availableGeometry().center() - QPoint(100, 50);
    ASSERT_TRUE(askWindowManagerToDrag(window, place));
    // Dropped there on the display, the program not told yet.
    ASSERT_TRUE(frameOnTheDisplayAt(window, {place})) << places();
    manager->SuspendLiveWindows(true, true);
    ASSERT_TRUE(waitFor([&] { return !window.windowHandle()->isExposed(); }, 10000));
    manager->SuspendLiveWindows(false, true);
    ASSERT_TRUE(waitUntilPlaced({windows.begin(), windows.end()})) << places();
    EXPECT_EQ(window.frameGeometry().topLeft(), place) << places();
    const TZAVOLiveData* record = manager->RecordOf(window);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(QPoint(record->Left, record->Top), place) << places();
}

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

namespace
{
class LiveWindowPlaces : public FramedLoggerProgram
{
protected:
    QList<TLiveWindow*> liveWindows() const
    {
        QList<TLiveWindow*> windows;
        if (subsystems.LiveDisplays == nullptr) return windows;
        for (QObject* window : subsystems.LiveDisplays->LiveWindows())
            windows.append(qobject_cast<TLiveWindow*>(window));
        return windows;
    }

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
            ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
    }

    void closeProgram()
    {
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();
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
    // Every live window framed and in reach, and stored where it stands.
    bool allInReach() const
    {
        for (const TLiveWindow* window : liveWindows()) {
            const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window);
            const int title = WindowFrameMargins(*window).top();
            if (record == nullptr || title <= 0 || !window->isVisible() ||
                !inReach(window->frameGeometry(), title) || stored(*record) != window->frameGeometry())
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

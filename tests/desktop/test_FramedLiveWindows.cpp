// The live windows on a desktop whose window manager frames them: where the default layout puts them, and
// where they come back after a switch of the source.
#include "FramedProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"

#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"

#include <QAction>
#include <QTest>

namespace
{
class FramedLiveWindows : public FramedProgram
{
protected:
    void SetUp() override
    {
        FramedProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        sim.startStream(20);
    }

    QList<TLiveWindow*> liveWindows() const
    {
        QList<TLiveWindow*> windows;
        for (QObject* window : subsystems.LiveDisplays->LiveWindows())
            windows.append(qobject_cast<TLiveWindow*>(window));
        return windows;
    }

    // A new user's first switch to the logger: the default layout of the four live windows.
    void openDefaultLayout()
    {
        firstStart = true;
        start(sim.devicePath());
        ASSERT_TRUE(framed(*main));
        main->Item(QStringLiteral("Source_Item"))->trigger();
        ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
        for (TLiveWindow* window : liveWindows()) {
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
        }
    }

    // "Caption: x,y wxh" of every live window's frame and stored place.
    std::string places() const
    {
        std::string all;
        for (const TLiveWindow* window : liveWindows()) {
            all += window->windowTitle().toStdString() + " frame " + text(window->frameGeometry());
            if (const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window))
                all += " stored " + text(QRect(QPoint(record->Left, record->Top),
                                               QPoint(record->Right - 1, record->Bottom - 1)));
            all += "; ";
        }
        return all + "main strip " + text(main->frameGeometry());
    }

    // Each window's frame below the whole main strip, no two overlapping, and stored as it is.
    bool tiledAndStored() const
    {
        const QList<TLiveWindow*> windows = liveWindows();
        for (const TLiveWindow* window : windows) {
            const QRect frame = window->frameGeometry();
            const TZAVOLiveData* record = subsystems.LiveDisplays->Manager()->RecordOf(*window);
            if (record == nullptr || frame.top() <= main->frameGeometry().bottom() ||
                QRect(QPoint(record->Left, record->Top), QPoint(record->Right - 1, record->Bottom - 1)) !=
                    frame)
                return false;
            for (const TLiveWindow* other : windows)
                if (other != window && other->frameGeometry().intersects(frame)) return false;
        }
        return true;
    }

    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};
} // namespace

TEST_F(FramedLiveWindows, TheDefaultLayoutTilesTheWindowsBelowTheMainStripByTheirFrames)
{
    openDefaultLayout();
    EXPECT_TRUE(waitFor([&] { return tiledAndStored(); })) << places();
}

TEST_F(FramedLiveWindows, TheWindowsComeBackWhereTheyWereAfterSwitchingTheSource)
{
    openDefaultLayout();
    // Settled where the window manager put them, whatever the layout came to.
    (void)waitFor([&] { return tiledAndStored(); });
    QMap<QString, QRect> before;
    for (const TLiveWindow* window : liveWindows())
        before.insert(window->windowTitle(), window->frameGeometry());

    // To the file source and back: the layout goes through the source's defaults file.
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return liveWindows().isEmpty(); }, 10000));
    main->Item(QStringLiteral("Source_Item"))->trigger();
    ASSERT_TRUE(waitFor([&] { return liveWindows().size() == 4; }, 10000));
    for (TLiveWindow* window : liveWindows())
        ASSERT_TRUE(framed(*window)) << window->windowTitle().toStdString();
    const auto back = [&] {
        for (const TLiveWindow* window : liveWindows())
            if (window->frameGeometry() != before.value(window->windowTitle())) return false;
        return tiledAndStored();
    };
    EXPECT_TRUE(waitFor(back)) << places();
}

// Video windows kept in step with the graph cursor, driven through a player stand-in.
#include "GraphTestSupport.h"

#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphSettings.h"
#include "graph/uVideo.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Records what the window asks of it; the test says when loading finishes and what the user does.
class FakePlayer : public IVideoPlayer
{
public:
    explicit FakePlayer(int& alive) : m_alive(alive) { ++m_alive; }
    ~FakePlayer() override { --m_alive; }
    QWidget* View() override { return nullptr; }
    void RefreshView() override { ++refreshes; }
    void SetSource(const QString& path) override
    {
        source = path;
        ++loads;
        state = State::Stopped;
    }
    void Play() override { setState(State::Playing); }
    void Pause() override { setState(State::Paused); }
    void Stop() override { setState(State::Stopped); }
    void SetPosition(double seconds) override { position = seconds; }
    double Position() const override { return position; }

    void finishLoading()
    {
        if (Loaded) Loaded();
    }
    void setState(State s)
    {
        if (s == state) return;
        state = s;
        if (StateChanged) StateChanged(s);
    }
    void end()
    {
        if (Ended) Ended();
    }

    int& m_alive;
    QString source;
    int loads = 0;
    int refreshes = 0;
    double position = 0.0;
    State state = State::Stopped;
};

class VideoWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        for (int run : {1, 2}) {
            // 300 samples at 10 Hz: 0..149 in file 0, 150..299 in file 1 (run 2 has file 2 missing as well).
            env.fillRun(
                run, 300, 10.0, [](int) { return 40.0; }, 0.0, QStringLiteral("run%1.zav").arg(run));
            env.globals.FileData.SetFilePath(run, folder.filePath(QStringLiteral("run%1.zav").arg(run)));
            env.globals.FileData.SetVideoFileName(run, QStringLiteral("cam%1_").arg(run));
            QStringList names;
            for (int n = 0; n < (run == 2 ? 3 : 2); ++n)
                names << QStringLiteral("cam%1_%2.AVI").arg(run).arg(n, 4, 10, QLatin1Char('0'));
            env.globals.FileData.VideoFiles[size_t(run)] = names;
            env.globals.FileData.FirstVideoIndex[size_t(run)] = 0;
            for (int n = 0; n < 2; ++n)
                touch(names[n]);
            env.setChannel(GraphChannel::AviFileIndex, run, 300, [](int i) { return i < 150 ? 0.0 : 1.0; });
            env.setChannel(GraphChannel::AviSyncTime, run, 300, [](int i) { return (i % 150) / 10.0 + 0.5; });
        }
        TGraphHooks hooks;
        hooks.MakeVideoPlayer = [this] {
            auto player = std::make_unique<FakePlayer>(alivePlayers);
            players.push_back(player.get());
            return player;
        };
        menu = std::make_unique<TGraphMenu>(env.globals, hooks);
        menu->ShowGraph();
        ASSERT_EQ(players.size(), 2u);
        for (FakePlayer* p : players)
            p->finishLoading();
    }

    void touch(const QString& name)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    int alivePlayers = 0;
    QTemporaryDir folder;
    GraphTest::Environment env;
    ScriptedDialogs dialogs;
    std::vector<FakePlayer*> players;
    std::unique_ptr<TGraphMenu> menu;
};

TEST_F(VideoWindows, PlaylistsSkipMissingFilesWithOneWarningEach)
{
    ASSERT_NE(menu->Video(1), nullptr);
    EXPECT_EQ(menu->Video(1)->Playlist().size(), 2u);
    EXPECT_EQ(menu->Video(2)->Playlist().size(), 2u);
    int warnings = 0;
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        warnings +=
            call.kind == MessageKind::Warning && call.text.contains(QStringLiteral("cam2_0002.AVI")) ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // After loading the first file stands still; the cursor did not move for it.
    EXPECT_TRUE(menu->Video(1)->Ready());
    EXPECT_EQ(players[0]->state, IVideoPlayer::State::Paused);
}

TEST_F(VideoWindows, CursorMovesPositionTheStoppedVideos)
{
    menu->Chart()->MoveCursor(3.0, true); // sample 30 of file 0: 3.5 s into it
    EXPECT_NEAR(players[0]->position, 3.5, 1e-9);
    const int loads = players[0]->loads;
    menu->Chart()->MoveCursor(20.0, true); // sample 200 is in file 1
    EXPECT_EQ(players[0]->loads, loads + 1);
    EXPECT_TRUE(players[0]->source.endsWith(QStringLiteral("cam1_0001.AVI")));
    players[0]->finishLoading();
    EXPECT_NEAR(players[0]->position, 5.5, 1e-9);
    EXPECT_EQ(menu->Video(1)->CurrentFileNumber(), 1);
    // A move without video leaves the videos alone.
    menu->Chart()->MoveCursor(21.0, false);
    EXPECT_NEAR(players[0]->position, 5.5, 1e-9);
}

TEST_F(VideoWindows, PlayingOneVideoPlaysTheOthersAndOnlyItMovesTheCursor)
{
    players[1]->setState(IVideoPlayer::State::Playing); // the user presses play in run 2's video
    EXPECT_EQ(players[0]->state, IVideoPlayer::State::Playing);
    EXPECT_TRUE(menu->Video(2)->Playing());
    players[1]->position = 7.5;
    players[0]->position = 1.0;
    menu->Video(1)->Tick(); // the mirrored video does not drive the cursor
    menu->Video(2)->Tick();
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 7.0);
    players[1]->setState(IVideoPlayer::State::Paused);
    EXPECT_EQ(players[0]->state, IVideoPlayer::State::Paused);
}

TEST_F(VideoWindows, InADistanceGraphPlayStaysInItsWindow)
{
    menu->SetGraphType(TGraphType::SpeedDistance);
    ASSERT_EQ(players.size(), 4u); // the runs were rebuilt with new windows
    players[2]->finishLoading();
    players[3]->finishLoading();
    players[3]->setState(IVideoPlayer::State::Playing);
    EXPECT_NE(players[2]->state, IVideoPlayer::State::Playing);
}

TEST_F(VideoWindows, TheEndOfTheLastFilePutsTheCursorAtItsEnd)
{
    menu->Chart()->MoveCursor(20.0, true);
    players[0]->finishLoading();
    players[0]->setState(IVideoPlayer::State::Playing);
    players[0]->position = 99.0;
    players[0]->end();
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), 29.9);
}

TEST_F(VideoWindows, AnEndedFileGoesOnWithTheNext)
{
    players[0]->setState(IVideoPlayer::State::Playing);
    players[0]->end();
    EXPECT_TRUE(players[0]->source.endsWith(QStringLiteral("cam1_0001.AVI")));
    players[0]->finishLoading();
    EXPECT_EQ(players[0]->state, IVideoPlayer::State::Playing);
    EXPECT_EQ(players[0]->position, 0.0);
}

TEST_F(VideoWindows, ASampleWithoutVideoLeavesThePlayerWhereItIs)
{
    env.setChannel(GraphChannel::AviFileIndex, 1, 300, [](int i) { return i < 150 ? 0.0 : 255.0; });
    menu->Chart()->MoveCursor(3.0, true);
    const QString source = players[0]->source;
    menu->Chart()->MoveCursor(20.0, true);
    EXPECT_EQ(players[0]->source, source);
    EXPECT_EQ(menu->Video(1)->CurrentFileNumber(), 0);
}

TEST_F(VideoWindows, RemovingARunClosesItsVideo)
{
    menu->RemoveCompareRun(2);
    EXPECT_EQ(menu->Video(2), nullptr);
    players.pop_back();
    menu->Chart()->MoveCursor(3.0, true);
    EXPECT_NEAR(players[0]->position, 3.5, 1e-9);
}

TEST_F(VideoWindows, ClosingAPlayingVideoStopsItsPlayerAndTheCursorStaysPut)
{
    TVideo* video = menu->Video(1);
    video->setGeometry(40, 50, 320, 240);
    players[0]->setState(IVideoPlayer::State::Playing); // the user presses play
    ASSERT_TRUE(video->Playing());
    players[0]->position = 4.0;
    video->Tick();
    const double cursor = menu->Chart()->CursorX();

    video->close();
    EXPECT_EQ(alivePlayers, 1); // run 1's player is released, run 2's is still there
    EXPECT_EQ(video->Player(), nullptr);
    EXPECT_FALSE(video->Playing());
    EXPECT_FALSE(video->isVisible());
    EXPECT_EQ(menu->Video(1), video); // the run keeps its window
    QTest::qWait(120);                // no timer tick moves the cursor any more
    video->Tick();
    EXPECT_DOUBLE_EQ(menu->Chart()->CursorX(), cursor);
    // Cursor moves reach only the other run's player (paused now: a playing one ignores them).
    players[1]->setState(IVideoPlayer::State::Paused);
    menu->Chart()->MoveCursor(3.0, true);
    EXPECT_NEAR(players[1]->position, 3.5, 1e-9);
    video->RefreshAfterResize();
    // The place is stored for the next opening.
    EXPECT_EQ(ReadGraphWindowPlace(QStringLiteral("\\Window Positions\\Video\\1"), QRect()),
              QRect(40, 50, 320, 240));
}

TEST_F(VideoWindows, AResizedVideoRefreshesItsPictureOnTheGraphTimer)
{
    QTest::qWait(300); // the sizes the windows took when they were shown
    const int first = players[0]->refreshes;
    menu->Video(1)->resize(600, 400);
    EXPECT_EQ(players[0]->refreshes, first); // it waits for the timer
    QTest::qWait(300);
    const int after = players[0]->refreshes;
    EXPECT_GT(after, first);
    QTest::qWait(250); // once done, nothing more until the next resize
    EXPECT_EQ(players[0]->refreshes, after);
}

} // namespace

#pragma once
// A run's video window: the run's numbered video files as one playlist, kept in step with the graph cursor
// both ways. Moving the cursor positions a stopped video; a playing video moves the cursor every 40 ms; in a
// time graph play, pause and stop pass to the other runs' videos.
#include "uVideoPlayer.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class TGraphMenu;

class TVideo : public QWidget
{
    Q_OBJECT
public:
    /// One playlist item: the file and its number.
    struct Item {
        QString Path;
        int Number = 0;
    };

    TVideo(TGraphMenu& menu, int run, std::unique_ptr<IVideoPlayer> player);
    ~TVideo() override;

    int Run() const { return m_run; }
    /// The player; nullptr once the window was closed.
    IVideoPlayer* Player() { return m_player.get(); }
    const std::vector<Item>& Playlist() const { return m_items; }
    bool Ready() const { return m_ready; }
    bool Playing() const { return m_timer.isActive(); }
    int CurrentFileNumber() const { return m_currentNumber; }

    /// The files \a names in \a folder (looked up without regard to case), warning once for each one missing;
    /// loads the first and stops it at 0.
    void SetupPlaylist(const QString& folder, const QStringList& names, int firstFileNumber);
    /// Positions a stopped, ready video at \a position seconds into file \a fileNumber. A number that is not
    /// in the playlist (no video at that sample, or its file is missing) leaves the video where it is.
    void SeekTo(int fileNumber, double position);
    /// Plays, pauses or stops because another run's video did.
    void MirrorPlayState(IVideoPlayer::State state);
    /// One tick of the 40 ms timer: a video the user started moves the cursor.
    void Tick();
    /// Lets the picture take a size the window was given since the last call.
    void RefreshAfterResize();

protected:
    /// Closing stops and releases the player and stores the window's place; the window is only hidden and
    /// stays with its run, but cursor moves, seeks and refreshes no longer reach a player.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void releasePlayer();
    void load(size_t index, double position, bool playAfter);
    void loaded();
    void stateChanged(IVideoPlayer::State state);
    void ended();

    TGraphMenu& m_menu;
    int m_run = 0;
    std::unique_ptr<IVideoPlayer> m_player;
    std::vector<Item> m_items;
    size_t m_index = 0;
    int m_currentNumber = 0;
    double m_pending = 0.0;
    bool m_ready = false;
    bool m_mirrored = false;
    bool m_playAfterLoad = false;
    bool m_resized = false;
    QTimer m_timer;
};

#pragma once
// The player behind a run's video window: the multimedia player in the program, a stand-in in tests. It
// reports when a loaded file can be positioned, every change of its play state, and the end of a file.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class IVideoPlayer
{
public:
    enum class State { Stopped, Paused, Playing };

    virtual ~IVideoPlayer() = default;
    /// The picture, to be placed in the window; nullptr when there is none.
    virtual QWidget* View() = 0;
    /// Loads a file; Loaded follows once it can be positioned.
    virtual void SetSource(const QString& path) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    /// Seconds into the file.
    virtual void SetPosition(double seconds) = 0;
    virtual double Position() const = 0;
    /// Lets the picture take the window's new size.
    virtual void RefreshView()
    {
        if (QWidget* view = View()) view->updateGeometry();
    }

    std::function<void()> Loaded;
    std::function<void(State)> StateChanged;
    std::function<void()> Ended;
};

/// The program's player (QMediaPlayer with a video widget and sound at half volume).
std::unique_ptr<IVideoPlayer> MakeMediaPlayer();

/// Plays the sound files of voice memos.
class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

/// The program's sound player (QMediaPlayer with sound only).
std::unique_ptr<ISoundPlayer> MakeSoundPlayer();

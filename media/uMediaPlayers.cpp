// The players of the multimedia module: video with sound for a run's video window, sound alone for voice
// memos. Loaded with the module on first use (platform/MediaModule).
#include "graph/uVideoPlayer.h"
#include "platform/MediaModule.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace
{

// Joins one QMediaPlayer to a video view and an audio output and turns its signals into the
// Loaded, Ended and StateChanged callbacks; each is tested before the call, so it may be left
// unset.
class TMediaPlayer : public IVideoPlayer
{
public:
    TMediaPlayer()
    {
        m_player.setVideoOutput(&m_view);
        m_player.setAudioOutput(&m_audio);
        m_audio.setVolume(0.5f);
        m_view.setAspectRatioMode(Qt::KeepAspectRatio);
        QObject::connect(
            &m_player, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
                if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) &&
                    m_loading) {
                    // LoadedMedia and BufferedMedia can both follow one SetSource, and buffering
                    // can recur; the flag lets Loaded run once per source. It is cleared before
                    // the call so that a SetSource made inside the callback can set it again.
                    m_loading = false;
                    if (Loaded) Loaded();
                } else if (status == QMediaPlayer::EndOfMedia && Ended) {
                    Ended();
                }
            });
        QObject::connect(&m_player, &QMediaPlayer::playbackStateChanged,
                         [this](QMediaPlayer::PlaybackState state) {
                             if (!StateChanged) return;
                             StateChanged(state == QMediaPlayer::PlayingState  ? State::Playing
                                          : state == QMediaPlayer::PausedState ? State::Paused
                                                                               : State::Stopped);
                         });
    }

    QWidget* View() override { return &m_view; }
    void SetSource(const QString& path) override
    {
        // Set before setSource(), because a status signal arriving during that call would
        // otherwise not count as a load.
        m_loading = true;
        m_player.setSource(QUrl::fromLocalFile(path));
    }
    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    void Stop() override { m_player.stop(); }
    // The cast drops fractions of a millisecond: 1.2345 s becomes 1234.
    void SetPosition(double seconds) override { m_player.setPosition(qint64(seconds * 1000.0)); }
    double Position() const override { return double(m_player.position()) / 1000.0; }

private:
    // m_player is declared after the view and the audio output, so it is destroyed before them,
    // while both still exist.
    QVideoWidget m_view;
    QAudioOutput m_audio;
    QMediaPlayer m_player;
    bool m_loading = false;
};

class TSoundPlayer : public ISoundPlayer
{
public:
    TSoundPlayer() { m_player.setAudioOutput(&m_audio); }
    void Play(const QString& path) override
    {
        m_player.setSource(QUrl::fromLocalFile(path));
        m_player.play();
    }
    void Stop() override { m_player.stop(); }
    bool Playing() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

private:
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up in the loaded module. The
// object is made with new and passes to the caller.
extern "C" ZAVO_MEDIA_EXPORT ISoundPlayer* zavoMakeSoundPlayer()
{
    return new TSoundPlayer();
}

extern "C" ZAVO_MEDIA_EXPORT IVideoPlayer* zavoMakeMediaPlayer()
{
    return new TMediaPlayer();
}

/*
 * Looks up the player factories by name in the multimedia module at run time and falls back to a
 * player that does nothing when a lookup gives null. The caller owns the player it gets.
 */
#include "uVideoPlayer.h"

#include "platform/MediaModule.h"

namespace
{
// Without the multimedia module the window stays empty and nothing plays, rather than the program failing.
class TNoVideoPlayer : public IVideoPlayer
{
public:
    QWidget* View() override { return nullptr; }
    // Loaded is not called here, so a caller that waits for it never becomes ready.
    void SetSource(const QString&) override {}
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void SetPosition(double) override {}
    double Position() const override { return 0.0; }
};

class TNoSoundPlayer : public ISoundPlayer
{
public:
    void Play(const QString&) override {}
    void Stop() override {}
    bool Playing() const override { return false; }
};
} // namespace

std::unique_ptr<ISoundPlayer> MakeSoundPlayer()
{
    using Make = ISoundPlayer* (*)();
    // The cast is unchecked: the module's function must take no arguments and return a player that
    // unique_ptr may delete.
    if (const auto make = reinterpret_cast<Make>(MediaModule::Resolve("zavoMakeSoundPlayer")))
        return std::unique_ptr<ISoundPlayer>(make());
    return std::make_unique<TNoSoundPlayer>();
}

std::unique_ptr<IVideoPlayer> MakeMediaPlayer()
{
    using Make = IVideoPlayer* (*)();
    if (const auto make = reinterpret_cast<Make>(MediaModule::Resolve("zavoMakeMediaPlayer")))
        return std::unique_ptr<IVideoPlayer>(make());
    return std::make_unique<TNoVideoPlayer>();
}

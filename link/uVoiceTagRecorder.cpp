/*
 * Hands out the microphone recorder that the multimedia module makes, or a substitute whose Start
 * always fails when the module does not offer one.
 */
#include "uVoiceTagRecorder.h"

#include "platform/MediaModule.h"

namespace
{
// Without the multimedia module a tag cannot be recorded; Start says why.
class TNoRecorder : public IVoiceTagRecorder
{
public:
    bool Start(const QString&) override { return false; }
    void Stop() override {}
    [[nodiscard]] bool Recording() const override { return false; }
    [[nodiscard]] QString Error() const override { return MediaModule::LoadError(); }
};
} // namespace

std::unique_ptr<IVoiceTagRecorder> MakeMicrophoneRecorder()
{
    using Make = IVoiceTagRecorder* (*)();
    // The module's function returns a raw pointer; the unique_ptr takes over its ownership.
    if (const auto make = reinterpret_cast<Make>(MediaModule::Resolve("zavoMakeMicrophoneRecorder")))
        return std::unique_ptr<IVoiceTagRecorder>(make());
    return std::make_unique<TNoRecorder>();
}

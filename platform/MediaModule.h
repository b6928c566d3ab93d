#pragma once
// The multimedia module (video, sound, voice recording) is a library of its own, loaded on first use, so
// that starting a program does not load Qt Multimedia and the sound system's libraries.
#include <QString>

#define ZAVO_MEDIA_EXPORT __attribute__((visibility("default")))

namespace MediaModule
{
/// The module's entry point of that name, loading the module on the first call; nullptr when the module or
/// the entry point cannot be found (the reason is then in LoadError()). The module stays loaded.
[[nodiscard]] void* Resolve(const char* entryPoint);
/// Why the module could not be loaded; empty when it was.
[[nodiscard]] QString LoadError();
/// True once the module has been loaded.
[[nodiscard]] bool Loaded();
} // namespace MediaModule

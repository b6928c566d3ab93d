/*
 * Forwards to one LoadableModule that its three functions share, made on the first call to any of
 * them; making it loads nothing, resolving or asking for the error does.
 */
#include "MediaModule.h"

#include "LoadableModule.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMedia, "zavo.platform.media", QtInfoMsg)

namespace MediaModule
{
namespace
{
LoadableModule& module()
{
    static LoadableModule m("libzavo_media.so", QString::fromUtf8(ZAVO_MEDIA_MODULE), "multimedia module", lcMedia);
    return m;
}
} // namespace

void* Resolve(const char* entryPoint)
{
    return module().resolve(entryPoint);
}

QString LoadError()
{
    return module().loadError();
}

bool Loaded()
{
    return module().loaded();
}
} // namespace MediaModule

#include "MediaModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMedia, "zavo.platform.media", QtInfoMsg)

namespace MediaModule
{
namespace
{
constexpr auto FileName = "libzavo_media.so";

struct State {
    QLibrary library;
    bool tried = false;
    QString error;
};

State& state()
{
    static State s;
    return s;
}

// Beside the program first (a copied installation), then where the build put it.
QStringList candidates()
{
    QStringList paths;
    if (QCoreApplication::instance() != nullptr)
        paths << QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName);
#ifdef ZAVO_MEDIA_MODULE
    paths << QStringLiteral(ZAVO_MEDIA_MODULE);
#endif
    return paths;
}

bool load()
{
    State& s = state();
    if (s.tried)
        return s.library.isLoaded();
    s.tried = true;
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        s.library.setFileName(path);
        if (s.library.load()) {
            s.error.clear();
            return true;
        }
        s.error = s.library.errorString();
    }
    if (s.error.isEmpty())
        s.error = QStringLiteral("%1 not found").arg(QLatin1String(FileName));
    qCInfo(lcMedia) << "multimedia module not loaded:" << s.error;
    return false;
}
} // namespace

void* Resolve(const char* entryPoint)
{
    if (!load())
        return nullptr;
    void* function = reinterpret_cast<void*>(state().library.resolve(entryPoint));
    if (function == nullptr)
        qCInfo(lcMedia) << "multimedia module lacks" << entryPoint;
    return function;
}

QString LoadError()
{
    (void)load();
    return state().error;
}

bool Loaded()
{
    return state().library.isLoaded();
}
} // namespace MediaModule

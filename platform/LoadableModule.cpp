/*
 * Looks for the library in up to two places and tries to load it once. resolve() and loadError()
 * both go through load(), so whichever is called first does the work and m_tried keeps the others
 * from repeating it. preload() searches the same places with plain dlopen and touches no object of
 * the class.
 */
#include "LoadableModule.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>
#include <utility>

LoadableModule::LoadableModule(const char* fileName, QString builtPath, const char* description,
                               const QLoggingCategory& (*category)())
    : m_fileName(fileName), m_builtPath(std::move(builtPath)), m_description(description),
      m_category(category)
{
}

// Beside the program first (a copied installation), then where the build put it.
QStringList LoadableModule::candidates() const
{
    QStringList paths;
    // Without an application object Qt cannot tell the program's folder, so only the built path is
    // left.
    if (QCoreApplication::instance() != nullptr)
        paths << QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(m_fileName);
    if (!m_builtPath.isEmpty()) paths << m_builtPath;
    return paths;
}

// The handle from dlopen is dropped without dlclose, which keeps the library loaded.
bool LoadableModule::preload(const char* fileName, const char* builtPath)
{
    constexpr int Flags = RTLD_NOW | RTLD_LOCAL;
    // The program's folder as Qt finds it: where /proc/self/exe leads.
    char program[PATH_MAX];
    // readlink writes no terminating zero, so one byte is kept back for it.
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0) {
        program[length] = '\0';
        if (char* slash = std::strrchr(program, '/'); slash != nullptr) {
            *slash = '\0';
            char beside[PATH_MAX];
            const int size = std::snprintf(beside, sizeof beside, "%s/%s", program, fileName);
            if (size > 0 && size < int(sizeof beside) && ::dlopen(beside, Flags) != nullptr) return true;
        }
    }
    return builtPath != nullptr && builtPath[0] != '\0' && ::dlopen(builtPath, Flags) != nullptr;
}

bool LoadableModule::load()
{
    // A failed attempt is not repeated: later calls get false, and the reason stays in m_error.
    if (m_tried) return m_library.isLoaded();
    m_tried = true;
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path)) continue;
        m_library.setFileName(path);
        // Every symbol bound at load: a module that does not fit the program fails here, with a reason, not at
        // its first call.
        m_library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (m_library.load()) {
            m_error.clear();
            return true;
        }
        m_error = m_library.errorString();
    }
    // Still empty means that no candidate exists; a file that failed to load has left its own
    // reason.
    if (m_error.isEmpty()) m_error = QStringLiteral("%1 not found").arg(QLatin1String(m_fileName));
    qCInfo(m_category) << m_description << "not loaded:" << m_error;
    return false;
}

void* LoadableModule::resolve(const char* entryPoint)
{
    if (!load()) return nullptr;
    void* function = reinterpret_cast<void*>(m_library.resolve(entryPoint));
    if (function == nullptr) qCInfo(m_category) << m_description << "lacks" << entryPoint;
    return function;
}

QString LoadableModule::loadError()
{
    (void)load();
    return m_error;
}

#pragma once
// A library of the program's own loaded on first use, not at start-up: what only it needs (Qt Multimedia and
// the sound system, Qt Serial Port) is then not loaded by every start of a program.
#include <QLibrary>
#include <QLoggingCategory>
#include <QString>

class LoadableModule
{
public:
    /// fileName: the library's file name, looked for beside the program first, then at builtPath (where the
    /// build put it; may be empty). description names the module in the log, category is where the log goes.
    LoadableModule(const char* fileName, QString builtPath, const char* description,
                   const QLoggingCategory& (*category)());
    LoadableModule(const LoadableModule&) = delete;
    LoadableModule& operator=(const LoadableModule&) = delete;

    /// The module's entry point of that name, loading the module on the first call; nullptr when the module
    /// or the entry point cannot be found (the reason is then in loadError()). The module stays loaded.
    [[nodiscard]] void* resolve(const char* entryPoint);
    /// Why the module could not be loaded; empty when it was.
    [[nodiscard]] QString loadError();
    /// True once the module has been loaded.
    [[nodiscard]] bool loaded() const { return m_library.isLoaded(); }

    /// Loads the module from the same places without Qt, so that another thread can load it ahead of its first
    /// use; a LoadableModule of that file then finds it loaded. False when it could not be loaded
    /// (nothing is logged: the LoadableModule tries again and says why). The module stays loaded.
    static bool preload(const char* fileName, const char* builtPath);

private:
    [[nodiscard]] QStringList candidates() const;
    bool load();

    const char* m_fileName;
    QString m_builtPath;
    const char* m_description;
    const QLoggingCategory& (*m_category)();
    QLibrary m_library;
    bool m_tried = false;
    QString m_error;
};

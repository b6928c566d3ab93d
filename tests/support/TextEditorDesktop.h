#pragma once
// A desktop for the tests that open text files: one text editor, "pad", named by the desktop's lists (or none
// at all), and a launcher that records the programs the program would start instead of starting them. Made,
// it sets the environment the editor choice reads; destroyed, it puts the old values back.
#include "RecordingLauncher.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

/// Sets environment variables for its lifetime and puts the old values back.
class EnvironmentSetting
{
public:
    EnvironmentSetting() = default;
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;
    void set(const char* name, const QByteArray& value)
    {
        if (!m_old.contains(name))
            m_old.insert(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                               : std::nullopt);
        qputenv(name, value);
    }
    ~EnvironmentSetting()
    {
        for (auto it = m_old.cbegin(); it != m_old.cend(); ++it)
            it.value() ? qputenv(it.key().constData(), *it.value()) : qunsetenv(it.key().constData());
    }

private:
    QMap<QByteArray, std::optional<QByteArray>> m_old;
};

class TextEditorDesktop
{
public:
    /// A desktop whose text editor is "pad" when \a withEditor, else one with no text editor at all.
    explicit TextEditorDesktop(bool withEditor)
    {
        const QString bin = m_root.filePath(QStringLiteral("bin"));
        write(QDir(bin).filePath(QStringLiteral("pad")), "#!/bin/sh\n", true);
        if (withEditor) {
            write(m_root.filePath(QStringLiteral("etc/mimeapps.list")),
                  "[Default Applications]\ntext/plain=pad.desktop;\n");
            write(m_root.filePath(QStringLiteral("share/applications/pad.desktop")),
                  "[Desktop Entry]\nType=Application\nName=Pad\nExec=pad %f\nMimeType=text/plain;\n");
        }
        m_environment.set("XDG_CONFIG_DIRS", m_root.filePath(QStringLiteral("etc")).toUtf8());
        m_environment.set("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data")).toUtf8());
        m_environment.set("XDG_DATA_DIRS", m_root.filePath(QStringLiteral("share")).toUtf8());
        m_environment.set("XDG_CURRENT_DESKTOP", QByteArray());
        m_environment.set("VISUAL", QByteArray());
        m_environment.set("EDITOR", QByteArray());
        m_environment.set("PATH", bin.toUtf8());
    }

    /// The files the editor was started on, oldest first.
    [[nodiscard]] QStringList Opened() const
    {
        QStringList files;
        for (const LaunchCommand& command : launcher.commands)
            if (QFileInfo(command.program).fileName() == QLatin1String("pad") &&
                command.arguments.size() == 1)
                files << command.arguments.first();
        return files;
    }

    RecordingLauncher launcher;

private:
    void write(const QString& path, const QByteArray& text, bool program = false)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        file.close();
        if (program) file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }

    QTemporaryDir m_root;
    EnvironmentSetting m_environment;
};

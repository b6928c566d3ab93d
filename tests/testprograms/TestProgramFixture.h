#pragma once
// What the window tests of the two test programs share: settings and data folders of their own, dialogs
// answered from a script, a simulated logger on a pty, and waiting until the program has the samples.
#include "support/ScriptedDialogs.h"
#include "support/SimulatedLogger.h"
#include "support/TestProgramDrives.h"
#include "support/TestSupport.h"

#include "core/uRegistryRoutines.h"
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace TestProgramTest
{

/// Empty settings and a fresh data folder for one program title (the settings live in the test binary's
/// own configuration folder).
struct Environment {
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("CORVANTIS_HOME");
    QString oldName = QCoreApplication::applicationName();
    ScriptedDialogs dialogs;

    explicit Environment(const QString& title)
    {
        qputenv("CORVANTIS_HOME", home.filePath("data").toUtf8());
        qputenv("ZAVO_NO_SPLASH", "1");
        QCoreApplication::setApplicationName(title);
        (void)RegistryRoutines.DeleteKey(QString()); // the test program's settings start empty
    }
    ~Environment()
    {
        (void)RegistryRoutines.DeleteKey(QString());
        qputenv("CORVANTIS_HOME", oldHome);
        QCoreApplication::setApplicationName(oldName);
    }
    void setOption(const QString& name, int value)
    {
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), name, value, RegistryWrite, true);
    }
    void setPort(const QString& path)
    {
        QString value = path;
        RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), value, RegistryWrite,
                                     true);
    }
};

/// Runs the event loop until done() or timeoutMs. It sleeps between events: a wait that spun would take the
/// processor from the program it waits on, and from the other tests on a loaded machine.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = TestSupport::DeviceConversationMs)
{
    return Waiting::waitUntil(done, timeoutMs) == Waiting::WaitResult::Done;
}

/// Streams samples through the logger and waits until the program has taken each batch; received() gives
/// the good main packets the program has seen.
inline bool stream(SimulatedLogger& logger, const std::vector<Drives::Sample>& samples,
                   const std::function<std::int64_t()>& received, bool wheels = false,
                   const std::function<void(size_t)>& before = {})
{
    const std::int64_t start = received();
    for (size_t i = 0; i < samples.size(); ++i) {
        if (before)
            before(i);
        // The first sample's own extra channels go ahead of it; then each packet carries the next sample's.
        if (i == 0) {
            Drives::Apply(logger, samples[0], 3, wheels);
            logger.writeRaw(logger.extraPacket());
        }
        Drives::Apply(logger, samples[i], 3, wheels, i + 1 < samples.size() ? &samples[i + 1] : nullptr);
        logger.sendSample();
        const bool batchEnd = (i + 1) % 50 == 0 || i + 1 == samples.size() || before;
        if (batchEnd && !waitFor([&] { return received() - start >= std::int64_t(i + 1); }))
            return false;
    }
    return true;
}

inline QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

/// The source folder (for the Python checks).
inline QString sourceDir()
{
    return QStringLiteral(ZAVO_SOURCE_DIR);
}

/// Runs the system python3 (where the Debian numpy lives) with arguments; the standard output, or nothing
/// when it failed.
inline std::optional<QString> python(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace TestProgramTest

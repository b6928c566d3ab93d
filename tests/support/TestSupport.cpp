/*
 * Locates fixtures and the tools program through environment variables, which are read again on
 * each call.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace TestSupport {
QString fixture(const QString& name)
{
    return QDir(QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES"))).filePath(name);
}

QString zavoToolsBinary()
{
    const QString configured = QString::fromLocal8Bit(qgetenv("ZAVO_TOOLS_BINARY"));
    if (!configured.isEmpty())
        return configured;
    // The fallback is relative to the running test program's folder, not the working directory.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../../apps/ZavoTools/ZavoTools"));
}
} // namespace TestSupport

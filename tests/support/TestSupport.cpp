#include "TestSupport.h"

#include <QDir>

namespace TestSupport {
QString fixture(const QString& name)
{
    return QDir(QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES"))).filePath(name);
}
} // namespace TestSupport

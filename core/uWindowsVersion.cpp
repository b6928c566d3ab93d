/*
 * Builds the system's text line by appending the non-empty parts to the name, so a missing edition
 * or service pack needs no special case.
 */
#include "uWindowsVersion.h"

#include <QSysInfo>

namespace TOSInfo
{
QString VersionText(const QString& name, const QString& edition, const QString& build, const QString& servicePack)
{
    QString text = name;
    if (!edition.isEmpty())
        text += QLatin1Char(' ') + edition;
    if (!build.isEmpty())
        text += QStringLiteral(" (Build %1)").arg(build);
    if (!servicePack.isEmpty())
        text += QStringLiteral("  with ") + servicePack;
    // With an empty name the next part's leading blank would otherwise remain.
    return text.trimmed();
}

QString FillVersionInfo()
{
    return VersionText(QSysInfo::prettyProductName(), QString(), QSysInfo::kernelVersion(), QString());
}
} // namespace TOSInfo

#include "uGlobal_Variables.h"

#include "zavo_version.h"

#include <QSysInfo>

namespace Ostrelle
{

void TZAVOType::SetFlag(Kind kind)
{
    const bool zavoka = m_flags[int(Kind::ZAVOKA)];
    for (bool& flag : m_flags)
        flag = false;
    m_flags[int(kind)] = true;
    if (kind == Kind::SpeedSensor100Hz)
        m_flags[int(Kind::ZAVOKA)] = zavoka;
}

TGlobalVariables::TGlobalVariables()
{
    VersionInfo.ProgramVersion = QStringLiteral("%1.%2.%3.%4")
                                     .arg(ZAVO_VERSION_MAJOR)
                                     .arg(ZAVO_VERSION_MINOR)
                                     .arg(ZAVO_VERSION_PATCH)
                                     .arg(ZAVO_BUILD_NUMBER);
    VersionInfo.OSText = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                         QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')');
}

} // namespace Ostrelle

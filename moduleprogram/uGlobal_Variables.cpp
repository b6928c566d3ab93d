/*
 * Keeps one logger kind marked at a time, with one exception, and fills in the version and system
 * texts once, at construction.
 */
#include "uGlobal_Variables.h"

#include "core/uGlobal_Variables.h"

#include <QSysInfo>

namespace Ostrelle
{

void TZAVOType::SetFlag(Kind kind)
{
    // Saved before the loop clears it, so the 100 Hz case can put it back.
    const bool zavoka = m_flags[int(Kind::ZAVOKA)];
    for (bool& flag : m_flags)
        flag = false;
    m_flags[int(kind)] = true;
    if (kind == Kind::SpeedSensor100Hz)
        m_flags[int(Kind::ZAVOKA)] = zavoka;
}

TGlobalVariables::TGlobalVariables()
{
    VersionInfo.ProgramVersion = ::TVersionInfo::GetProgramVersion();
    VersionInfo.OSText = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                         QLatin1Char(' ') + QSysInfo::kernelVersion() + QLatin1Char(')');
}

} // namespace Ostrelle

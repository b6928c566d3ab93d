#pragma once
// The module program's own small global state: the line end and CRC polynomial of its protocols, the version
// and system texts of its About window, and the logger-kind flags the unit identification sets.
#include <QString>

#include <cstdint>

namespace Ostrelle
{

struct TConstants {
    QString LineEnd = QStringLiteral("\r\n");
    std::uint16_t Polynomial = 0x1021;
};

struct TVersionInfo {
    QString ProgramVersion; ///< "major.minor.release (Build nnn)", as every program of the suite shows it
    QString OSText;
};

/// The logger-kind flags. Setting one clears the others, except that the 100 Hz speed-sensor flag leaves the
/// ZAVOKA flag as it is.
class TZAVOType
{
public:
    enum class Kind { ZAVOKA, ZAVOL, ZAVOVesk, SpeedSensor, SpeedSensor100Hz };

    [[nodiscard]] bool Flag(Kind kind) const { return m_flags[int(kind)]; }
    void SetFlag(Kind kind);
    double LogRate = 20.0;

private:
    bool m_flags[5] = {true, false, false, false, false};
};

class TGlobalVariables
{
public:
    TGlobalVariables();
    TConstants Constants;
    TVersionInfo VersionInfo;
    TZAVOType ZAVOType;
};

} // namespace Ostrelle

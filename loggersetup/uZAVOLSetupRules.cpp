#include "uZAVOLSetupRules.h"

#include <algorithm>
#include <tuple>

namespace ZAVOLRules
{
namespace
{
constexpr int BoardTextSkip = 6;
constexpr int VersionChars = 5;
constexpr int BuildDigits = 4;
} // namespace

QStringList LogRates()
{
    return {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("33.3"), QStringLiteral("25"), QStringLiteral("20"),
            QStringLiteral("10"),  QStringLiteral("5"),  QStringLiteral("2"),    QStringLiteral("1")};
}

QStringList SerialRates()
{
    return {QStringLiteral("5 Hz"), QStringLiteral("20 Hz"), QStringLiteral("50 Hz"), QStringLiteral("100 Hz")};
}

int ModuleCapacity(int speedLevel, int positionLevel)
{
    return speedLevel > 0 || positionLevel > 0 ? KalmanCapacity : FullCapacity;
}

std::uint8_t SerialRateCode(int item, int firmwareRevision)
{
    return static_cast<std::uint8_t>(firmwareRevision < SerialCodeShiftBelowRevision ? item + 1 : item);
}

int SerialRateItem(std::uint8_t code, int firmwareRevision)
{
    const int item = firmwareRevision < SerialCodeShiftBelowRevision ? code - 1 : code;
    return std::clamp(item, 0, static_cast<int>(SerialRates().size()) - 1);
}

std::uint8_t OptimisationByte(int item)
{
    switch (item) {
    case 1: return OptimisationHigh;
    case 2: return OptimisationLow;
    default: return OptimisationNormal;
    }
}

int OptimisationItem(std::uint8_t value)
{
    if (value == OptimisationHigh)
        return 1;
    return value == OptimisationLow ? 2 : 0;
}

std::optional<double> OutdatedIMUFirmware(const TZAVO_Info& info)
{
    for (const TCorvantisModule& module : info.Modules)
        if (module.Kind == IMUModuleKind && module.Firmware < IMUMinFirmware - FirmwareTolerance)
            return module.Firmware;
    return std::nullopt;
}

bool IMUNeedsHundredHz(bool imuAvailable, bool imuTicked, int logRateIndex)
{
    return imuAvailable && imuTicked && logRateIndex != HundredHzIndex;
}

bool RTKAllowed(int logRateIndex)
{
    return logRateIndex != HundredHzIndex;
}

bool ReceiverInRTK(const QString& portAnswer, const QString& positionAnswer)
{
    return portAnswer.contains(QLatin1String("RE")) && portAnswer.contains(QLatin1String("jps")) &&
           positionAnswer.contains(QLatin1String("RE")) && positionAnswer.contains(QLatin1String("pd"));
}

TBoardAnswer ParseBoardAnswer(const QString& answer)
{
    TBoardAnswer parsed;
    parsed.Older = !answer.contains(QLatin1String("TR_G2")) && !answer.contains(QLatin1String("TR_G3"));
    parsed.SecondFamily = answer.contains(QLatin1String("JGG100GG")) || answer.contains(QLatin1String("TR_G3"));
    const qsizetype re = answer.indexOf(QLatin1String("RE"));
    const qsizetype from = re < 0 ? BoardTextSkip - 1 : re + BoardTextSkip;
    const qsizetype to = answer.size() - 1;
    if (from < to)
        parsed.BoardText = answer.mid(from, to - from);
    return parsed;
}

bool TVersion::atLeast(const TVersion& other) const
{
    return std::tie(Major, Minor, Build) >= std::tie(other.Major, other.Minor, other.Build);
}

std::optional<TVersion> ParseVersion(const QString& text)
{
    const qsizetype v = std::max(text.lastIndexOf(QLatin1Char('V')), text.lastIndexOf(QLatin1Char('v')));
    if (v < 0)
        return std::nullopt;
    const QStringList parts = text.mid(v + 1, VersionChars).split(QLatin1Char('.'));
    QString digits = text;
    while (!digits.isEmpty() && !digits.back().isDigit())
        digits.chop(1);
    bool majorOk = false;
    bool minorOk = false;
    bool buildOk = false;
    TVersion version;
    if (parts.size() == 2) {
        version.Major = parts[0].toInt(&majorOk);
        version.Minor = parts[1].toInt(&minorOk);
    }
    version.Build = digits.right(BuildDigits).toInt(&buildOk);
    if (!majorOk || !minorOk || !buildOk)
        return std::nullopt;
    return version;
}
} // namespace ZAVOLRules

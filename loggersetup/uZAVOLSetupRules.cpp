/*
 * Converts between set-up choices and stored bytes and decides what the form offers, in functions
 * that keep no state and take what they need as arguments. The serial-rate functions share one
 * revision limit and must agree on it, since list position and stored code shift together. The
 * slip part reads logger memory through a callback: ReadSlipInfo parses the firmware version,
 * which decides the pitch lines asked of ReadPitchValues, and the texts are built with
 * ReadSingleText and SpacedValue.
 */
#include "uZAVOLSetupRules.h"

#include "platform/RegionalSettings.h"
#include "platform/WireBytes.h"

#include <QCoreApplication>

#include <algorithm>
#include <tuple>

namespace ZAVOLRules
{
namespace
{
constexpr int BoardTextSkip = 6;
constexpr int VersionChars = 5;
constexpr int BuildDigits = 4;
constexpr std::uint32_t SlipOffsetAddress = 203;
constexpr std::uint32_t PitchOffsetAddress = 211;
constexpr std::uint32_t SeparationAddress = 1340;
constexpr std::uint32_t SwapAntennaAddress = 1348;
constexpr std::uint32_t SmoothingAddress = 1349;
constexpr int SmoothingLength = 9;
constexpr std::uint32_t GyroAddress = 1361;
constexpr std::uint32_t PitchSmoothAddress = 1377;
constexpr int PitchOffsetAfterBuild = 187;
constexpr std::uint8_t LevelOn = 0xFF;

// The VelSmooth single is at offset 0, the SlipSmooth single at 4 and the level byte at 8. A short
// reply shows dashes for both singles instead of using part of it. Only 0xFF counts as level on,
// so 1 gives the "no" text.
void readSmoothing(const TMemoryReader& read, TSlipInfo& info)
{
    const QByteArray bytes = read(SmoothingAddress, SmoothingLength);
    if (bytes.size() < SmoothingLength) {
        info.VelSmooth = SpacedValue("IDS_ZVSRNVELSMOOTH", QStringLiteral("----"));
        info.SlipSmooth = SpacedValue("IDS_ZVSRNSLIPSMOOTH", QStringLiteral("----"));
        info.Level = qtTrId("IDS_LEVELUNKNOWN");
        return;
    }
    auto value = [&bytes](int at) {
        return RegionalSettings::ShownNumber(double(Wire::bitsToSingle(Wire::readLe32(bytes, at))), 2);
    };
    info.VelSmooth = SpacedValue("IDS_ZVSRNVELSMOOTH", value(0));
    info.SlipSmooth = SpacedValue("IDS_ZVSRNSLIPSMOOTH", value(4));
    info.Level = qtTrId(Wire::readU8(bytes, 8) == LevelOn ? "IDS_LEVELYES" : "IDS_LEVELNO");
}

/// The number a text of decimal digits only writes; nothing for any other text (a sign or a blank included).
std::optional<int> digitsValue(QStringView text)
{
    // Checking each character first keeps out the signs and blanks that toInt() would accept.
    // ParseVersion passes at most five characters, so the number cannot overflow.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toInt();
}

bool flagSet(const TMemoryReader& read, std::uint32_t address)
{
    // A missing reply reads as a cleared flag; the caller cannot tell the two apart.
    const QByteArray bytes = read(address, 1);
    return !bytes.isEmpty() && bytes[0] != 0;
}
} // namespace

QStringList LogRates()
{
    return {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("33.3"), QStringLiteral("25"), QStringLiteral("20"),
            QStringLiteral("10"),  QStringLiteral("5"),  QStringLiteral("2"),    QStringLiteral("1")};
}

QStringList SerialRates(int firmwareRevision)
{
    QStringList rates{QStringLiteral("20 Hz"), QStringLiteral("50 Hz"), QStringLiteral("100 Hz")};
    if (firmwareRevision >= SerialCodeShiftBelowRevision)
        rates.prepend(QStringLiteral("5 Hz"));
    return rates;
}

int TwentyHzSerialItem(int firmwareRevision)
{
    return firmwareRevision >= SerialCodeShiftBelowRevision ? 1 : 0;
}

int ModuleCapacity(int speedLevel, int positionLevel)
{
    return speedLevel > 0 || positionLevel > 0 ? KalmanCapacity : FullCapacity;
}

std::uint8_t SerialRateCode(int item, int firmwareRevision)
{
    // The extra one makes up for the missing "5 Hz" item: 50 Hz is item 1 on revision 30 and item
    // 2 on revision 31, and both give code 2.
    return static_cast<std::uint8_t>(firmwareRevision < SerialCodeShiftBelowRevision ? item + 1 : item);
}

int SerialRateItem(std::uint8_t code, int firmwareRevision)
{
    // The subtraction is done in int, so code 0 on revision 30 becomes -1 and is clamped to item
    // 0; code 9 on revision 31 is clamped to item 3.
    const int item = firmwareRevision < SerialCodeShiftBelowRevision ? code - 1 : code;
    return std::clamp(item, 0, static_cast<int>(SerialRates(firmwareRevision).size()) - 1);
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
    // With the tolerance the limit is 1.2495, so a 1.25 held slightly too low still passes, while
    // 1.24 is returned.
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
    // Index 0 is the one rate the IMU filter accepts and the one rate RTK excludes, so no log rate
    // suits both.
    return logRateIndex != HundredHzIndex;
}

bool ReceiverInRTK(const QString& portAnswer, const QString& positionAnswer)
{
    return portAnswer.contains(QLatin1String("RE")) && portAnswer.contains(QLatin1String("jps")) &&
           positionAnswer.contains(QLatin1String("RE")) && positionAnswer.contains(QLatin1String("pd"));
}

TShowRules ShowRules(int model, int unitType)
{
    constexpr int LoggerModel = 1;
    constexpr int SpeedSensorModel = 2;
    constexpr int SlipSensorModel = 9;
    constexpr int InertialUnitType = 60;
    TShowRules rules;
    rules.BoardQuery = model == LoggerModel || model == SpeedSensorModel;
    rules.ModuleChannels = model != SlipSensorModel;
    rules.SlipInfo = model == SlipSensorModel;
    rules.RW2BaseStation = model == SlipSensorModel;
    const bool withoutLogging = model == SpeedSensorModel || model == SlipSensorModel;
    rules.BaudRateMenu = withoutLogging;
    rules.ModuleBusRS232 = withoutLogging;
    rules.ChannelsAndLogging = !withoutLogging;
    rules.OpenInfo = withoutLogging;
    if (model == SpeedSensorModel)
        rules.CaptionKey = "IDS_ZVLRP_SETUP";
    else if (model == SlipSensorModel)
        rules.CaptionKey = "IDS_SSwithSlip_SETUP";
    rules.ConfigTab = !withoutLogging;
    rules.TimeDate = model != SlipSensorModel;
    rules.Synchronise = model != SlipSensorModel;
    rules.PowerSupply = model != SlipSensorModel;
    // Termination depends on the unit type alone, whatever the model; type 60 gains it and loses
    // the internal battery item.
    rules.Termination = unitType == InertialUnitType;
    rules.InternalBattery = model != SlipSensorModel && unitType != InertialUnitType;
    return rules;
}

TBoardAnswer ParseBoardAnswer(const QString& answer)
{
    TBoardAnswer parsed;
    // The two flags are tested separately: an answer with "JGG100GG" but neither "TR_G2" nor
    // "TR_G3" sets both.
    parsed.Older = !answer.contains(QLatin1String("TR_G2")) && !answer.contains(QLatin1String("TR_G3"));
    parsed.SecondFamily = answer.contains(QLatin1String("JGG100GG")) || answer.contains(QLatin1String("TR_G3"));
    const qsizetype re = answer.indexOf(QLatin1String("RE"));
    // Without "RE" the text starts at index 5. For "RE01C,ABCDx" the start is 6 and the end 10,
    // which gives "ABCD"; an answer too short for this leaves BoardText empty.
    const qsizetype from = re < 0 ? BoardTextSkip - 1 : re + BoardTextSkip;
    const qsizetype to = answer.size() - 1;
    if (from < to)
        parsed.BoardText = answer.mid(from, to - from);
    return parsed;
}

bool TVersion::atLeast(const TVersion& other) const
{
    // std::tie compares major first and looks at build only when major and minor are equal, so
    // 1.2.0 is at least 1.1.188.
    return std::tie(Major, Minor, Build) >= std::tie(other.Major, other.Minor, other.Build);
}

std::optional<TVersion> ParseVersion(const QString& text)
{
    const qsizetype v = std::max(text.lastIndexOf(QLatin1Char('V')), text.lastIndexOf(QLatin1Char('v')));
    if (v < 0)
        return std::nullopt;
    // All five characters count: "V01.02.0190" gives "01.02" here and "0190" below, so 1.2.190,
    // while "V1.02 0190" has a blank among the five and gives no version.
    const QStringList parts = text.mid(v + 1, VersionChars).split(QLatin1Char('.'));
    QString digits = text;
    while (!digits.isEmpty() && !digits.back().isDigit())
        digits.chop(1);
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> major = digitsValue(parts[0]);
    const std::optional<int> minor = digitsValue(parts[1]);
    // The build must be written with four digits: "V01.02.190" would yield ".190" and so no
    // version.
    const std::optional<int> build = digitsValue(digits.right(BuildDigits));
    if (!major || !minor || !build)
        return std::nullopt;
    return TVersion{*major, *minor, *build};
}
TSlipInfo ReadSlipInfo(const TMemoryReader& read, const QString& firmwareVersion)
{
    TSlipInfo info;
    if (const std::optional<QString> offset = ReadSingleText(read, SlipOffsetAddress))
        info.SlipOffset = SpacedValue("IDS_SLIPOFFSET", *offset, "IDS_DEGREES");
    if (const std::optional<QString> separation = ReadSingleText(read, SeparationAddress))
        info.Separation = SpacedValue("IDS_SEPARATION", *separation, "IDS_METRES");
    info.SwapAntenna = qtTrId(flagSet(read, SwapAntennaAddress) ? "IDS_ANTENNASWAPPED" : "IDS_ANTENNANOTSWAPPED");
    readSmoothing(read, info);
    const std::optional<TVersion> version = ParseVersion(firmwareVersion);
    // Offset and gyro go by the build number alone, smoothing by the whole version: 1.0.190 gets
    // the first two but not the smoothing line. Without a parsed version none of them is read.
    ReadPitchValues(read, version && version->Build > PitchOffsetAfterBuild, version && version->atLeast({1, 1, 188}),
                    info);
    return info;
}

std::optional<QString> ReadSingleText(const TMemoryReader& read, std::uint32_t address)
{
    const QByteArray bytes = read(address, 4);
    if (bytes.size() < 4)
        return std::nullopt;
    return RegionalSettings::ShownNumber(double(Wire::bitsToSingle(Wire::readLe32(bytes, 0))), 2);
}

QString SpacedValue(const char* key, const QString& value, const char* unitKey)
{
    QString text = qtTrId(key) + QLatin1Char(' ') + value;
    if (unitKey != nullptr)
        text += QLatin1Char(' ') + qtTrId(unitKey);
    return text;
}

// A flag that is off leaves its fields untouched, so a caller can fill one info in two calls. A
// pitch offset or smoothing that was asked for but did not come becomes an empty text, which keeps
// it distinct from an unset field.
void ReadPitchValues(const TMemoryReader& read, bool offsetAndGyro, bool smooth, TSlipInfo& info)
{
    if (offsetAndGyro) {
        const std::optional<QString> pitch = ReadSingleText(read, PitchOffsetAddress);
        info.PitchOffset = pitch ? SpacedValue("IDS_PITCHOFFSET", *pitch, "IDS_DEGREES") : QString();
        info.Gyro = qtTrId(flagSet(read, GyroAddress) ? "IDS_GYROENABLED" : "IDS_GYRONOTENABLED");
    }
    if (smooth) {
        const std::optional<QString> value = ReadSingleText(read, PitchSmoothAddress);
        info.PitchSmooth = value ? SpacedValue("IDS_PITCHSMOOTH", *value) : QString();
    }
}
} // namespace ZAVOLRules

#include "uZAVOKASlipInfo.h"

#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <QList>

namespace ZAVOKARules
{
namespace
{
constexpr int RnUnitType = 41;
constexpr int Rn3UnitType = 58;
constexpr ZAVOLRules::TVersion RnThreshold{1, 1, 188};
constexpr ZAVOLRules::TVersion Rn3Threshold{1, 2, 0};
constexpr std::uint32_t PitchOffsetAddress = 211;
constexpr std::uint32_t RollOffsetAddress = 215;
constexpr std::uint32_t GyroAddress = 1361;
constexpr std::uint32_t SecondReceiverAddress = 1362;
constexpr int SecondReceiverLength = 23;
constexpr std::uint32_t PitchSmoothAddress = 1377;
constexpr std::uint8_t LevelOn = 0xFF;
constexpr int IdentityField = 8;
constexpr int RevisionField = 2;

QString two(float value)
{
    return QString::number(double(value), 'f', 2);
}

std::optional<QString> single(const ZAVOLRules::TMemoryReader& read, std::uint32_t address)
{
    const QByteArray bytes = read(address, 4);
    if (bytes.size() < 4)
        return std::nullopt;
    return two(Wire::bitsToSingle(Wire::readLe32(bytes, 0)));
}

QString spaced(const char* key, const QString& value, const char* unitKey = nullptr)
{
    QString text = Translations::tr(key) + QLatin1Char(' ') + value;
    if (unitKey != nullptr)
        text += QLatin1Char(' ') + Translations::tr(unitKey);
    return text;
}

QString field(const QList<QByteArray>& fields, int i)
{
    return i < fields.size() ? QString::fromLatin1(fields[i]).trimmed() : QString();
}

/// " " + field 8 + " (" + field 2 + ")" of a "$JI" answer; nothing for no answer.
std::optional<QString> identity(const QByteArray& answer)
{
    if (answer.isEmpty())
        return std::nullopt;
    const QList<QByteArray> fields = answer.trimmed().split(',');
    return QLatin1Char(' ') + field(fields, IdentityField) + QStringLiteral(" (") + field(fields, RevisionField) +
           QLatin1Char(')');
}

TSecondReceiver secondReceiver(const ZAVOLRules::TMemoryReader& read, const TReceiverText& receiver,
                               const TProgressLabel& progress)
{
    TSecondReceiver second;
    if (progress)
        progress(Translations::tr("IDS_GPS2_FWREVISION"));
    const QList<QByteArray> revision = receiver(QStringLiteral("$JT\r"), true).trimmed().split(',');
    second.Version = Translations::tr("IDS_GPS2_REVISION") + QLatin1Char(' ') + field(revision, RevisionField) +
                     QLatin1Char(' ');
    if (progress)
        progress(Translations::tr("IDS_GPS2_INFORMATION"));
    second.Version += identity(receiver(QStringLiteral("$JI\r"), true)).value_or(QString());
    const QByteArray bytes = read(SecondReceiverAddress, SecondReceiverLength);
    if (bytes.size() >= SecondReceiverLength) {
        const auto at = [&bytes](int offset) { return two(Wire::bitsToSingle(Wire::readLe32(bytes, offset))); };
        second.SwapAntenna =
            Translations::tr(Wire::readU8(bytes, 0) != 0 ? "IDS_ANTENNASWAPPED" : "IDS_ANTENNANOTSWAPPED");
        second.HeadingOffset = spaced("IDS_SLIPOFFSET", at(1), "IDS_DEGREES");
        second.Separation = spaced("IDS_SEPARATION", at(11), "IDS_METRES");
        second.Level = Translations::tr(Wire::readU8(bytes, 9) == LevelOn ? "IDS_LEVELYES" : "IDS_LEVELNO");
        second.RollSmooth = spaced("IDS_ROLLSMOOTH", at(19));
    }
    const std::optional<QString> roll = single(read, RollOffsetAddress);
    second.RollOffset = roll ? spaced("IDS_ROLLOFFSET", *roll, "IDS_DEGREES") : QString();
    return second;
}
} // namespace

bool ShowsSlipInfo(int unitType)
{
    return unitType == RnUnitType || unitType == Rn3UnitType;
}

TKASlipInfo ReadKASlipInfo(const ZAVOLRules::TMemoryReader& read, const TReceiverText& receiver,
                           const QString& firmwareVersion, int unitType, const QString& revisionLabel,
                           const TProgressLabel& progress)
{
    TKASlipInfo out;
    // The common values; this form's pitch lines follow its own threshold below.
    out.Values = ZAVOLRules::ReadSlipInfo(read, QString());
    const std::optional<ZAVOLRules::TVersion> version = ZAVOLRules::ParseVersion(firmwareVersion);
    const bool rn3 = unitType == Rn3UnitType;
    if (!version || !version->atLeast(rn3 ? Rn3Threshold : RnThreshold))
        return out;
    const std::optional<QString> pitch = single(read, PitchOffsetAddress);
    out.Values.PitchOffset = pitch ? spaced("IDS_PITCHOFFSET", *pitch, "IDS_DEGREES") : QString();
    const QByteArray gyro = read(GyroAddress, 1);
    out.Values.Gyro =
        Translations::tr(!gyro.isEmpty() && Wire::readU8(gyro, 0) != 0 ? "IDS_GYROENABLED" : "IDS_GYRONOTENABLED");
    if (receiver) {
        if (const std::optional<QString> id = identity(receiver(QStringLiteral("$JI\r"), false)))
            out.Revision = revisionLabel + *id;
        if (rn3)
            out.Second = secondReceiver(read, receiver, progress);
    }
    const std::optional<QString> smooth = single(read, PitchSmoothAddress);
    out.Values.PitchSmooth = smooth ? spaced("IDS_PITCHSMOOTH", *smooth) : QString();
    return out;
}

} // namespace ZAVOKARules

/*
 * Gathers the slip-angle values of unit types 41 and 58 as ready display texts, reaching memory
 * and receivers through the callbacks it is given and keeping no state between calls.
 * ReadKASlipInfo takes the common values first, then compares the firmware version with the unit
 * type's threshold and returns early below it. From the threshold on it adds the pitch values and
 * the first receiver's identity, and for type 58 the values of the second receiver.
 */
#include "uZAVOKASlipInfo.h"

#include "platform/RegionalSettings.h"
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
constexpr std::uint32_t RollOffsetAddress = 215;
constexpr std::uint32_t SecondReceiverAddress = 1362;
constexpr int SecondReceiverLength = 23;
constexpr std::uint8_t LevelOn = 0xFF;
constexpr int IdentityField = 8;
constexpr int RevisionField = 2;

QString two(float value)
{
    return RegionalSettings::ShownNumber(double(value), 2);
}

QString field(const QList<QByteArray>& fields, int i)
{
    return i < fields.size() ? QString::fromLatin1(fields[i]).trimmed() : QString();
}

/// " " + field 8 + " (" + field 2 + ")" of a "$JI" answer; nothing for no answer.
std::optional<QString> identity(const QByteArray& answer)
{
    // No answer and a short answer differ: a non-empty answer with fewer than nine fields still
    // gives a text, with nothing in the places where field() runs past the end.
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
    // One read covers the five optional values; the single at offset 19 takes bytes 19 to 22, the
    // last of the 23. A short reply leaves all five unset.
    const QByteArray bytes = read(SecondReceiverAddress, SecondReceiverLength);
    if (bytes.size() >= SecondReceiverLength) {
        const auto at = [&bytes](int offset) { return two(Wire::bitsToSingle(Wire::readLe32(bytes, offset))); };
        second.SwapAntenna =
            Translations::tr(Wire::readU8(bytes, 0) != 0 ? "IDS_ANTENNASWAPPED" : "IDS_ANTENNANOTSWAPPED");
        second.HeadingOffset = ZAVOLRules::SpacedValue("IDS_SLIPOFFSET", at(1), "IDS_DEGREES");
        second.Separation = ZAVOLRules::SpacedValue("IDS_SEPARATION", at(11), "IDS_METRES");
        second.Level = Translations::tr(Wire::readU8(bytes, 9) == LevelOn ? "IDS_LEVELYES" : "IDS_LEVELNO");
        second.RollSmooth = ZAVOLRules::SpacedValue("IDS_ROLLSMOOTH", at(19));
    }
    // Address 215 lies outside the block, so the roll offset is tried even when the block did not
    // come.
    const std::optional<QString> roll = ZAVOLRules::ReadSingleText(read, RollOffsetAddress);
    second.RollOffset = roll ? ZAVOLRules::SpacedValue("IDS_ROLLOFFSET", *roll, "IDS_DEGREES") : QString();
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
    // A version text that cannot be parsed counts as below the threshold. With 1.1.200, type 41
    // goes on while type 58 returns here with the common values only.
    if (!version || !version->atLeast(rn3 ? Rn3Threshold : RnThreshold))
        return out;
    ZAVOLRules::ReadPitchValues(read, true, false, out.Values);
    if (receiver) {
        if (const std::optional<QString> id = identity(receiver(QStringLiteral("$JI\r"), false)))
            out.Revision = revisionLabel + *id;
        if (rn3)
            out.Second = secondReceiver(read, receiver, progress);
    }
    // The flags are the reverse of the call above, so only the smoothing line is filled; it is
    // read even without a receiver callback.
    ZAVOLRules::ReadPitchValues(read, false, true, out.Values);
    return out;
}

} // namespace ZAVOKARules

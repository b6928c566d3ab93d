// Feeds arbitrary answers to the readers of the slip-angle sensor units' Info values: the firmware version text,
// the receivers' "$JI" and "$JT" answers (through the logger and direct to the second receiver), the receiver's
// board answer and its RTK answers, and the logger memory the values are read from. The input is a flags byte
// (unit type 58 or 41, a receiver or none), seven texts each led by its length byte, then the logger's memory
// from address 200 on (where the values lie): a read past its end comes short, as no reply does. Nothing may
// crash or read outside an answer, and what is shown holds together: the second receiver only for unit type 58
// with a receiver, the revision line only with an answer.
#include "loggersetup/uSlipOutputs.h"
#include "loggersetup/uVehicleSeparation.h"
#include "loggersetup/uZAVOKASlipInfo.h"
#include "loggersetup/uZAVOLSetupRules.h"

#include <cstdint>
#include <cstdlib>

namespace FuzzSlipAnswers
{
namespace
{
constexpr std::uint32_t MemoryBase = 200;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Reader {
    QByteArrayView rest;
    QByteArray text()
    {
        if (rest.isEmpty())
            return {};
        const qsizetype length = std::min<qsizetype>(std::uint8_t(rest[0]), rest.size() - 1);
        const QByteArray field = rest.sliced(1, length).toByteArray();
        rest = rest.sliced(1 + length);
        return field;
    }
};

void versions(const QString& version, int unitType)
{
    if (const std::optional<ZAVOLRules::TVersion> parsed = ZAVOLRules::ParseVersion(version))
        require(parsed->Major >= 0 && parsed->Minor >= 0 && parsed->Build >= 0 && parsed->Build <= 9999 &&
                parsed->atLeast(*parsed));
    const std::vector<SlipOutputs::TSlipSource> sources = SlipOutputs::SourceList(version, unitType);
    require(!sources.empty() && sources.front() == SlipOutputs::TSlipSource::Speed);
    (void)VehicleSeparation::Available(unitType, version);
}

void board(const QString& answer, const QString& port, const QString& position)
{
    const ZAVOLRules::TBoardAnswer parsed = ZAVOLRules::ParseBoardAnswer(answer);
    require(parsed.BoardText.size() < std::max<qsizetype>(answer.size(), 1) && answer.contains(parsed.BoardText));
    require(!(parsed.SecondFamily && parsed.Older) || answer.contains(QLatin1String("JGG100GG")));
    (void)ZAVOLRules::ReceiverInRTK(port, position);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    Reader in{QByteArrayView(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))};
    const QString version = QString::fromLatin1(in.text());
    const QByteArray identity = in.text();
    const QByteArray secondRevision = in.text();
    const QByteArray secondIdentity = in.text();
    const QString boardAnswer = QString::fromLatin1(in.text());
    const QString portAnswer = QString::fromLatin1(in.text());
    const QString positionAnswer = QString::fromLatin1(in.text());
    const QByteArrayView memory = in.rest;
    const int unitType = (flags & 1) ? 58 : 41;
    const bool withReceiver = (flags & 2) != 0;

    const ZAVOLRules::TMemoryReader read = [memory](std::uint32_t address, int count) -> QByteArray {
        if (address < MemoryBase || address - MemoryBase >= std::uint32_t(memory.size()) || count <= 0)
            return {};
        const qsizetype at = qsizetype(address - MemoryBase);
        return memory.sliced(at, std::min<qsizetype>(count, memory.size() - at)).toByteArray();
    };
    ZAVOKARules::TReceiverText receiver;
    if (withReceiver)
        receiver = [&](const QString& text, bool direct) -> QByteArray {
            if (text.startsWith(QLatin1String("$JT")))
                return secondRevision;
            return direct ? secondIdentity : identity;
        };
    int labels = 0;
    const ZAVOKARules::TKASlipInfo info = ZAVOKARules::ReadKASlipInfo(
        read, receiver, version, unitType, QStringLiteral("Revision :"), [&labels](const QString&) { ++labels; });
    require(!info.Values.SwapAntenna.isEmpty() && !info.Values.Level.isEmpty());
    require(!info.Second || (unitType == 58 && withReceiver));
    require(!info.Revision || (withReceiver && !identity.isEmpty()));
    require(labels == (info.Second ? 2 : 0));

    const ZAVOLRules::TSlipInfo common = ZAVOLRules::ReadSlipInfo(read, version);
    require(common.PitchOffset.has_value() == common.Gyro.has_value());
    versions(version, unitType);
    board(boardAnswer, portAnswer, positionAnswer);
    return 0;
}
} // namespace FuzzSlipAnswers

// Feeds arbitrary bytes to the decoder of the logger's internal memory as a download hands it over. The input
// is the log mask (4 bytes), the module log mask (4 bytes), the display velocity unit (1 byte) and the memory's
// length word (3 bytes, most significant first) ahead of the downloaded blocks. Only whole records within both
// the length and the data are decoded, every column holds one finite value per record, progress only moves
// forward and ends at what was looked at; the module channels' packed floats read the same as the module bus
// reads them, and a channel name stops at its tenth byte or first zero.
#include "loggersetup/uChannelMasks.h"
#include "loggersetup/uLoggerMemory.h"
#include "modules/uModuleBusFrames.h"
#include "platform/WireBytes.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzLoggerMemory
{
namespace
{
constexpr qsizetype HeaderBytes = 12;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameValue(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void checkDecoded(const LoggerMemory::TDecodedMemory& memory, std::uint32_t logMask, std::uint32_t moduleMask,
                  qint64 usable)
{
    require(memory.RecordSize == LoggerMemory::RecordSize(logMask, moduleMask));
    require(memory.Records == (memory.RecordSize > 0 ? usable / memory.RecordSize : 0));
    require(memory.Module.size() == std::size_t(std::popcount(moduleMask)));
    for (const std::vector<LoggerMemory::TMemoryColumn>* columns : {&memory.Standard, &memory.Module})
        for (const LoggerMemory::TMemoryColumn& column : *columns) {
            require(qint64(column.Values.size()) == memory.Records);
            for (const double value : column.Values)
                require(std::isfinite(value));
        }
    for (std::size_t k = 0; k < memory.Module.size(); ++k)
        require(memory.Module[k].ChannelId == LoggerMemory::FirstModuleChannelId + int(k));
}

void names(QByteArrayView blocks)
{
    for (qsizetype at = 0; at < std::min<qsizetype>(blocks.size(), 8 * LoggerMemory::NameStride);
         at += LoggerMemory::NameStride) {
        const QString name = LoggerMemory::DecodeName(blocks.sliced(at));
        require(name.size() <= LoggerMemory::NameBytes && !name.contains(QChar(0)));
        require(name == QString::fromLatin1(blocks.sliced(at, name.size())));
    }
}

void packedFloats(QByteArrayView blocks)
{
    for (qsizetype at = 0; at + 4 <= std::min<qsizetype>(blocks.size(), 64); at += 4) {
        const std::uint32_t packed = Wire::readBe32(blocks, at);
        const double value = LoggerMemory::PackedFloatValue(packed);
        require(std::isfinite(value));
        require(sameValue(value, ModuleBusFrames::PackedFloatValue(packed)));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (input.size() < HeaderBytes)
        return 0;
    const std::uint32_t logMask = Wire::readBe32(input, 0);
    const std::uint32_t moduleMask = Wire::readBe32(input, 4);
    const quint8 velocityUnit = Wire::readU8(input, 8);
    const std::optional<std::uint32_t> length = ChannelMasks::DecodeMemoryInUse(input.sliced(9, 3));
    require(length.has_value() && *length == Wire::readBe24(input, 9));
    const QByteArrayView blocks = input.sliced(HeaderBytes);
    require(LoggerMemory::BlockCount(*length) == int(*length / LoggerMemory::BlockSize) + 1);

    qint64 reported = -1;
    const qint64 usable = std::min<qint64>(*length, blocks.size());
    const LoggerMemory::TDecodedMemory memory =
        LoggerMemory::DecodeRecords(blocks, *length, logMask, moduleMask, velocityUnit, [&](qint64 bytes) {
            require(bytes >= reported && bytes <= usable);
            reported = bytes;
        });
    require(reported == usable);
    checkDecoded(memory, logMask, moduleMask, usable);
    names(blocks);
    packedFloats(blocks);
    require(std::isfinite(LoggerMemory::TimeOfDay(Wire::readBe32(input, 0))));
    require(LoggerMemory::LogRateHz(velocityUnit) >= 0.0);
    return 0;
}
} // namespace FuzzLoggerMemory

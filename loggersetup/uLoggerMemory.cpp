/*
 * Clears the logger's logging memory, downloads it, and turns the raw bytes into one column of
 * numbers per channel. Download gets the length from LoggedBytes and then reads whole blocks;
 * DecodeRecords takes such bytes with their length and the two log masks, as the records carry no
 * description of themselves. planStandard walks the standard mask once to fix offsets and columns,
 * and decodeField applies that plan to record after record. The masks must be those the data was
 * logged with, or the fields are cut at the wrong places.
 */
#include "uLoggerMemory.h"

#include "core/uProgress.h"
#include "core/uUnitConversion.h"
#include "link/uCommandLayer.h"
#include "link/uLivePackets.h"
#include "link/uLoggerCommands.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <array>
#include <bit>
#include <cmath>

namespace
{
constexpr std::uint8_t ClearRamCommand = 7;
constexpr quint8 BareFrameLength = 5;
constexpr int ClearRamWaits = 25; // the logger erases its whole memory before it answers
constexpr int AckLength = 4;
constexpr double KmhPerKnot = 1.852;
constexpr double KmhPerMetrePerSecond = 3.6;

// Bytes of each log-mask bit's field; bits 22 to 27 and 29 to 31 have none.
constexpr std::array<int, 32> FieldBytesByBit{1, 3, 4, 4, 2, 2, 3, 2, 2, 2, 4, 4, 2, 2, 2, 2,
                                              1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};

enum class FieldKind { Skip, Satellites, Time, Position, Speed, Hundredths, Height, VerticalVelocity,
                       Acceleration, Raw };

// Bits 10 to 15, 20 and 21 have bytes in the record but land in Skip: they give no column, yet
// their width still moves the fields behind them.
FieldKind kindOf(int bit)
{
    switch (bit) {
    case 0: return FieldKind::Satellites;
    case 1: return FieldKind::Time;
    case 2:
    case 3: return FieldKind::Position;
    case 4: return FieldKind::Speed;
    case 5: return FieldKind::Hundredths;
    case 6: return FieldKind::Height;
    case 7: return FieldKind::VerticalVelocity;
    case 8:
    case 9: return FieldKind::Acceleration;
    case 16:
    case 17:
    case 18:
    case 19:
    case 28: return FieldKind::Raw;
    default: return FieldKind::Skip;
    }
}

/// One field of the record as the decoder walks it.
struct FieldPlan {
    // Counted from the start of the record, with the skipped fields included.
    int Offset = 0;
    int Bytes = 0;
    FieldKind Kind = FieldKind::Skip;
    std::size_t Column = 0; ///< into Standard (module fields: into Module)
};

// Both speed kinds are brought to km/h before they come here: a raw 5400 is 54.00 knots, so
// 100.008 km/h goes in.
double speedValue(double kmh, quint8 unit)
{
    return KmhToSpeed(kmh, unit);
}

// Writes sample n of one field into its column. The Values vectors are indexed without a check, so
// DecodeRecords must have sized them for more than n records first.
void decodeField(QByteArrayView record, const FieldPlan& f, LoggerMemory::TDecodedMemory& out, qint64 n,
                 quint8 unit)
{
    std::vector<LoggerMemory::TMemoryColumn>& s = out.Standard;
    const std::uint32_t raw = Wire::readBeN(record, f.Offset, f.Bytes);
    const auto at = [n](LoggerMemory::TMemoryColumn& column) -> double& { return column.Values[std::size_t(n)]; };
    switch (f.Kind) {
    case FieldKind::Satellites: {
        // The top bit of the byte is the DGPS flag and the lower seven are the count: 137 gives 9
        // satellites and a flag of 1. The flag goes into the next column, which planStandard adds
        // right behind this one.
        const bool dgps = raw >= 128;
        at(s[f.Column]) = dgps ? raw - 128 : raw;
        at(s[f.Column + 1]) = dgps ? 1 : 0;
        break;
    }
    case FieldKind::Time: at(s[f.Column]) = LoggerMemory::TimeOfDay(raw); break;
    case FieldKind::Position: at(s[f.Column]) = degMinToMinutes(raw); break;
    case FieldKind::Speed: at(s[f.Column]) = speedValue(raw / 100.0 * KmhPerKnot, unit); break;
    case FieldKind::Hundredths: at(s[f.Column]) = raw / 100.0; break;
    // The value is read unsigned, so its sign has to be restored from bit 23: 0xFFFF9C is -100,
    // which gives -1.00.
    case FieldKind::Height: at(s[f.Column]) = Wire::signExtend(raw, 24) / 100.0; break;
    case FieldKind::VerticalVelocity:
        // Hundredths of a metre per second with a sign: 0xFF6A is -150, so -1.5 m/s, and -5.4 km/h
        // goes to the unit conversion.
        at(s[f.Column]) = speedValue(Wire::signExtend(raw, 16) / 100.0 * KmhPerMetrePerSecond, unit);
        break;
    case FieldKind::Acceleration: at(s[f.Column]) = Wire::signExtend(raw, 16) / 100.0; break;
    case FieldKind::Raw: at(s[f.Column]) = raw; break;
    case FieldKind::Skip: break;
    }
}

/// The field plan of the standard part of a record, with its columns made in out.
std::vector<FieldPlan> planStandard(std::uint32_t logMask, LoggerMemory::TDecodedMemory& out)
{
    std::vector<FieldPlan> plan;
    int offset = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(logMask & (1u << bit)))
            continue;
        // The column index is taken before the column is pushed, so it names the one about to be
        // made. Mask 0x7 gives offsets 0, 1 and 4 but columns 0, 2 and 3, because the DGPS flag
        // takes column 1.
        const FieldPlan field{offset, FieldBytesByBit[std::size_t(bit)], kindOf(bit), out.Standard.size()};
        // This must come before the skip below, or the fields after a skipped one would be read
        // too early in the record.
        offset += field.Bytes;
        if (field.Kind == FieldKind::Skip || field.Bytes == 0)
            continue;
        out.Standard.push_back({bit, {}});
        if (field.Kind == FieldKind::Satellites)
            out.Standard.push_back({LoggerMemory::DgpsChannelId, {}});
        plan.push_back(field);
    }
    return plan;
}
} // namespace

namespace LoggerMemory
{

int FieldBytes(int bit)
{
    return bit >= 0 && bit < 32 ? FieldBytesByBit[std::size_t(bit)] : 0;
}

// Counts skipped fields too, since they take up room in the data. Log mask 0x7 with two module
// channels gives 1 + 3 + 4 + 2 x 4 = 16 bytes.
int RecordSize(std::uint32_t logMask, std::uint32_t moduleLogMask)
{
    int size = 0;
    for (int bit = 0; bit < 32; ++bit)
        if (logMask & (1u << bit))
            size += FieldBytes(bit);
    return size + std::popcount(moduleLogMask) * ModuleFieldBytes;
}

int BlockCount(std::uint32_t length)
{
    // An exact multiple still gets one block more: 255 bytes give 1 block, 256 give 2 and 600 give
    // 3. The blocks together therefore hold more than length bytes.
    return static_cast<int>(length / BlockSize) + 1;
}

QString DecodeName(QByteArrayView bytes)
{
    // first() must not be asked for more bytes than the view has, so a short reply is taken as it
    // is.
    const QByteArrayView name = bytes.first(std::min<qsizetype>(bytes.size(), NameBytes));
    const qsizetype end = name.indexOf('\0');
    return QString::fromLatin1(end < 0 ? name : name.first(end));
}

double PackedFloatValue(std::uint32_t packed)
{
    const int exponent = static_cast<std::int8_t>(packed >> 24);
    const std::int32_t mantissa = Wire::signExtend(packed & 0xFFFFFFu, 24);
    // Counts the decimal digits of the mantissa to find how far the point moves left. For mantissa
    // -250 and exponent 2 there are 3 digits, so the result is -250 x 10^(2 - 2) = -250. A zero
    // mantissa counts as one digit and gives 0.
    int digits = 1;
    for (std::int32_t rest = std::abs(mantissa) / 10; rest > 0; rest /= 10)
        ++digits;
    return mantissa * std::pow(10.0, exponent - (digits - 1));
}

double TimeOfDay(std::uint32_t hundredths)
{
    // Splits into hours, minutes and seconds and puts them side by side as decimal digits: 4529678
    // is 45296.78 s, so h is 12, m is 34, 56.78 s remain, and the result is 123456.78. Such values
    // cannot be subtracted to get a duration.
    const double s = hundredths / 100.0;
    const double h = std::trunc(s / 3600.0);
    const double m = std::trunc((s - 3600.0 * h) / 60.0);
    return 10000.0 * h + 100.0 * m + (s - 3600.0 * h - 60.0 * m);
}

TDecodedMemory DecodeRecords(QByteArrayView data, std::uint32_t length, std::uint32_t logMask,
                             std::uint32_t moduleLogMask, quint8 velocityUnit,
                             const std::function<void(qint64 bytes)>& decoded)
{
    TDecodedMemory out;
    out.RecordSize = RecordSize(logMask, moduleLogMask);
    const std::vector<FieldPlan> plan = planStandard(logMask, out);
    // Where the module floats start in each record. It comes from the mask and not from the plan,
    // which leaves out the skipped fields.
    const int standardSize = RecordSize(logMask, 0);
    for (int bit = 0; bit < ModuleChannels; ++bit)
        if (moduleLogMask & (1u << bit))
            out.Module.push_back({FirstModuleChannelId + static_cast<int>(out.Module.size()), {}});
    // A download is longer than the logged length because its last block is read whole; the bytes
    // behind length are no records and must not be decoded.
    const qint64 usable = std::min<qint64>(length, data.size());
    out.Records = out.RecordSize > 0 ? usable / out.RecordSize : 0;
    for (TMemoryColumn& column : out.Standard)
        column.Values.resize(std::size_t(out.Records));
    for (TMemoryColumn& column : out.Module)
        column.Values.resize(std::size_t(out.Records));
    for (qint64 n = 0; n < out.Records; ++n) {
        const QByteArrayView record = data.sliced(n * out.RecordSize, out.RecordSize);
        for (const FieldPlan& field : plan)
            decodeField(record, field, out, n, velocityUnit);
        for (std::size_t k = 0; k < out.Module.size(); ++k)
            out.Module[k].Values[std::size_t(n)] =
                PackedFloatValue(Wire::readBe32(record, standardSize + qsizetype(k) * ModuleFieldBytes));
        if (decoded && (n + 1) % DecodeStepRecords == 0)
            decoded((n + 1) * out.RecordSize);
    }
    if (decoded)
        decoded(std::max<qint64>(usable, 0)); // a partial trailing record counts as looked at
    return out;
}

double LogRateHz(std::uint8_t code)
{
    constexpr std::array<double, 6> Rates{20.0, 10.0, 5.0, 2.0, 1.0, 0.5};
    return code < Rates.size() ? Rates[code] : 0.0;
}

} // namespace LoggerMemory

// Any non-empty reply counts as the acknowledgement; its bytes are not looked at here.
TLinkResult<bool> TLoggerMemory::ClearRam()
{
    TLinkResult<bool> result;
    Progress().Show(Translations::tr("IDS_CLEARRAM"), QString(), ClearRamWaits);
    const TCommandResult reply = m_layer.SendCommand(ClearRamCommand, BareFrameLength, {}, ClearRamWaits, AckLength);
    Progress().Hide();
    result.Value = !reply.Value.isEmpty();
    if (result.Value) {
        result.Status.Messages << TLinkMessage::information("IDS_RAMCLEAROK");
    } else {
        // A status that is ok but came with no bytes is turned into NoResponse, so a failed clear
        // does not carry a good verdict. After an abort the verdict is kept but no error message
        // is added.
        result.Status.Verdict = reply.Status.ok() ? LinkVerdict::NoResponse : reply.Status.Verdict;
        if (!m_layer.AbortRequested())
            result.Status.Messages << TLinkMessage::error("IDS_RAMCLEARERR");
    }
    return result;
}

// The reason for a failed read is dropped here, so Download has to ask the command layer itself
// whether the user aborted.
std::optional<std::uint32_t> TLoggerMemory::LoggedBytes()
{
    using namespace LoggerMemory;
    const TLinkResult<QByteArray> reply = m_commands.ReadMemory(TLoggerCommands::AddressBytes(LengthAddress), LengthBytes);
    if (!reply.ok())
        return std::nullopt;
    return ChannelMasks::DecodeMemoryInUse(reply.Value);
}

TLoggerMemory::TDownload TLoggerMemory::Download()
{
    using namespace LoggerMemory;
    TDownload result;
    Progress().Show(QString(), QString(), 0);
    // The one way out for failures: it takes the progress display down and throws away the blocks
    // read so far, so a caller cannot mistake part of a memory for the whole. A null key adds no
    // message.
    const auto fail = [&](DownloadEnd end, LinkVerdict verdict, const char* key) {
        Progress().Hide();
        result.End = end;
        result.Data.clear();
        result.Status.Verdict = verdict;
        if (key != nullptr)
            result.Status.Messages << TLinkMessage::error(key);
        return result;
    };
    const std::optional<std::uint32_t> length = LoggedBytes();
    // No length because the user aborted is no bad reply: the Abort has told him all there is.
    if (!length && m_layer.AbortRequested())
        return fail(DownloadEnd::Aborted, LinkVerdict::Aborted, nullptr);
    if (!length)
        return fail(DownloadEnd::NoLength, LinkVerdict::NoResponse, "IDS_RAMLENGTHERR");
    result.Length = *length;
    // Without this return an empty memory would still cost a read, as BlockCount(0) is 1.
    if (*length == 0) {
        Progress().Hide();
        result.End = DownloadEnd::Empty;
        // Without a word the user cannot tell an empty memory from a download that never started.
        result.Status.Messages << TLinkMessage::information("IDS_RAMEMPTY");
        return result;
    }
    const int blocks = BlockCount(*length);
    Progress().SetCaption(Translations::tr(m_layer.EditionKey("IDS_DOWNLOADRAM", "IDS_ASMDOWNLOADRAM")));
    // Positions run from 0 to blocks - 1, so the last block fills the bar.
    Progress().SetMaximum(blocks - 1);
    result.Data.reserve(qsizetype(blocks) * BlockSize);
    for (int n = 0; n < blocks; ++n) {
        if (m_layer.AbortRequested())
            return fail(DownloadEnd::Aborted, LinkVerdict::Aborted, nullptr);
        const TLinkResult<QByteArray> block =
            m_commands.ReadMemory(TLoggerCommands::AddressBytes(DataAddress + std::uint32_t(n) * BlockSize), BlockSize);
        // Asked again before the reply is judged: an abort during the read would otherwise be
        // reported as a failed block.
        if (m_layer.AbortRequested())
            return fail(DownloadEnd::Aborted, LinkVerdict::Aborted, nullptr);
        // A short block is refused as well, because block n has to start at byte n x 256 of Data;
        // a gap would shift the records behind it.
        if (!block.ok() || block.Value.size() != BlockSize)
            return fail(DownloadEnd::BlockFailed, LinkVerdict::NoResponse,
                        m_layer.EditionKey("IDS_DOWNLOADERR", "IDS_ASMDOWNLOADERR"));
        result.Data.append(block.Value);
        Progress().SetPosition(n);
    }
    Progress().Hide();
    result.End = DownloadEnd::Done;
    return result;
}

// An unreadable name still takes its place in the list. Names are matched to module columns by
// position, so leaving one out would give later channels the wrong name.
QStringList TLoggerMemory::ReadModuleNames(std::uint32_t moduleLogMask)
{
    using namespace LoggerMemory;
    QStringList names;
    for (int k = 1; k <= ModuleChannels; ++k) {
        if (!(moduleLogMask & (1u << (k - 1))))
            continue;
        const std::uint32_t address = NameAddress + NameStride * std::uint32_t(k - 1);
        const TLinkResult<QByteArray> reply = m_commands.ReadMemory(TLoggerCommands::AddressBytes(address), NameBytes);
        names << (reply.ok() ? DecodeName(reply.Value) : QString());
    }
    return names;
}

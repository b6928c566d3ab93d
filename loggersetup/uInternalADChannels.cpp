/*
 * Keeps the log and serial ticks of the internal channels in step with the channel counts, and
 * carries out their two-point calibration. The ticks are bits in the masks of TZAVO_Info, and a
 * change of a log bit moves both counts with it. For the calibration, TakeReading supplies counts
 * at the low and the high reference; CheckCalibration holds them against the limits and
 * CalibrationValues turns them into gain and offset. WriteCalibration then sends each pair byte by
 * byte, as CalibrationWrites lays it out, and leaves the channel it stopped at in FailedChannel.
 */
#include "uInternalADChannels.h"

#include "link/uCommandLayer.h"
#include "link/uLoggerCommands.h"
#include "platform/WireBytes.h"

#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
// Channel 0 gives bit 12 (0x1000) and channel 3 bit 15 (0x8000), together MaskBits. The channel
// must be checked first, as other numbers would reach bits that belong to other channels.
std::uint32_t bitOf(int channel)
{
    return 1U << (InternalAD::FirstMaskBit + channel);
}

bool validChannel(int channel)
{
    return channel >= 0 && channel < InternalAD::Channels;
}

std::uint8_t countByte(int value)
{
    // The counts are stored in one byte; without the clamp 256 would wrap to 0 and -1 to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

bool within(double value, double low, double high)
{
    return value >= low && value <= high;
}
} // namespace

bool InternalADLogged(const TZAVO_Info& info, int channel)
{
    return validChannel(channel) && (info.LogMask & bitOf(channel)) != 0;
}

bool InternalADSerial(const TZAVO_Info& info, int channel)
{
    return validChannel(channel) && (info.SerialMask & bitOf(channel)) != 0;
}

int ThirdGenerationModuleChannels(const TZAVO_Info& info)
{
    int count = std::popcount(info.LogMask & InternalAD::MaskBits);
    for (const TCorvantisModule& module : info.Modules)
        count += static_cast<int>(std::count_if(module.Channels.begin(), module.Channels.end(),
                                                [](const TModuleChannel& c) { return c.Logged(); }));
    return count;
}

// Works from the masks and slots alone, whatever the counts held before. With a log mask of 0x5007
// and 3 logged slot channels, the module count is 2 + 3 = 5 and the channel count 3 + 5 = 8.
void RecountThirdGenerationChannels(TZAVO_Info& info)
{
    const int modules = ThirdGenerationModuleChannels(info);
    info.SetModuleChannelCount(countByte(modules));
    info.SetChannelCount(countByte(std::popcount(info.LogMask & ~InternalAD::MaskBits) + modules));
}

TLogTick SetInternalADLogged(TZAVO_Info& info, int channel, bool logged)
{
    // A tick that changes nothing must leave early, or the counts below would move a second time
    // for the same bit.
    if (!validChannel(channel) || logged == InternalADLogged(info, channel))
        return TLogTick::Done;
    if (logged) {
        // Checked before anything is changed, so a refusal leaves masks and counts as they were.
        if (info.ModuleChannelCount >= info.ModuleChannelCapacity)
            return TLogTick::RefusedAtCapacity;
        info.LogMask |= bitOf(channel);
        info.SetModuleChannelCount(countByte(info.ModuleChannelCount + 1));
        info.SetChannelCount(countByte(info.ChannelCount + 1));
        return TLogTick::Done;
    }
    info.LogMask &= ~bitOf(channel);
    // The serial bit goes with the log bit, so an unticked channel does not stay marked for serial
    // output.
    info.SerialMask &= ~bitOf(channel);
    info.SetModuleChannelCount(countByte(info.ModuleChannelCount - 1));
    info.SetChannelCount(countByte(info.ChannelCount - 1));
    return TLogTick::Done;
}

// Touches neither count, because the counts follow the log bits only.
void SetInternalADSerial(TZAVO_Info& info, int channel, bool serial)
{
    if (!validChannel(channel))
        return;
    if (serial)
        info.SerialMask |= bitOf(channel);
    else
        info.SerialMask &= ~bitOf(channel);
}

QString InternalADName(QByteArrayView bytes)
{
    const QByteArrayView text = bytes.first(std::min<qsizetype>(bytes.size(), InternalAD::NameLength));
    // A name that uses all 10 characters has no zero to find, and is then taken whole.
    const qsizetype end = text.indexOf('\0');
    return QString::fromLatin1(end < 0 ? text : text.first(end));
}

std::optional<std::array<double, 4>> DecodeCalibrationReading(QByteArrayView statusAndData)
{
    // One status byte and four 8-byte doubles make 33 bytes; channel c starts at 1 + 8c, so
    // channel 3 is read from 25 to 32.
    constexpr qsizetype Needed = 1 + 8 * InternalAD::Channels;
    if (statusAndData.size() < Needed)
        return std::nullopt;
    std::array<double, 4> counts{};
    // A raw value of 400000000 becomes 800000, the scale in which FiveMin to TwelveMax are given.
    for (int c = 0; c < InternalAD::Channels; ++c)
        counts[static_cast<std::size_t>(c)] = Wire::readLeDouble(statusAndData, 1 + 8 * c) / InternalAD::ReadingDivisor;
    return counts;
}

// A reading that is not a number fails too, since both comparisons in within are false for it.
std::array<TChannelVerdict, 4> CheckCalibration(const std::array<double, 4>& low, const std::array<double, 4>& high)
{
    std::array<TChannelVerdict, 4> verdicts{};
    for (std::size_t c = 0; c < verdicts.size(); ++c) {
        verdicts[c].FiveGood = within(low[c], InternalAD::FiveMin, InternalAD::FiveMax);
        verdicts[c].TwelveGood = within(high[c], InternalAD::TwelveMin, InternalAD::TwelveMax);
    }
    return verdicts;
}

QString FailedChannels(const std::array<TChannelVerdict, 4>& verdicts)
{
    QStringList failed;
    for (std::size_t c = 0; c < verdicts.size(); ++c)
        if (!verdicts[c].good())
            failed << QString::number(c + 1);
    return failed.join(QStringLiteral(", "));
}

std::optional<TGainOffset> CalibrationValues(double v5, double v12, double low, double high)
{
    if (high == low)
        return std::nullopt;
    TGainOffset values;
    values.Gain = (v12 - v5) / (high - low);
    values.Offset = v5 - low * values.Gain;
    if (!std::isfinite(values.Gain) || !std::isfinite(values.Offset))
        return std::nullopt;
    return values;
}

std::vector<TMemoryWrite> CalibrationWrites(int channel, const TGainOffset& values)
{
    std::vector<TMemoryWrite> writes;
    // For channel 2 the stride is 86, so the gain takes 4010 to 4017 and the offset 4018 to 4025.
    const std::uint32_t stride = InternalAD::Stride * static_cast<std::uint32_t>(channel);
    auto add = [&writes](std::uint32_t base, double value) {
        QByteArray bytes;
        Wire::appendLeDouble(bytes, value);
        for (int i = 0; i < bytes.size(); ++i)
            writes.push_back({base + static_cast<std::uint32_t>(i), bytes.mid(i, 1)});
    };
    add(InternalAD::GainBase + stride, values.Gain);
    add(InternalAD::OffsetBase + stride, values.Offset);
    return writes;
}

// A failed exchange, an empty reply and any status but 1 all count as not offered.
bool TInternalADCalibration::Offered()
{
    const TCommandResult reply = m_layer.SendRequest(InternalAD::OfferCommand, InternalAD::FrameLength, {}, true,
                                                     true, InternalAD::Waits, InternalAD::AckReplyLength);
    return reply.ok() && !reply.Value.isEmpty() && static_cast<std::uint8_t>(reply.Value[0]) == InternalAD::StatusYes;
}

std::array<QString, 4> TInternalADCalibration::ReadNames()
{
    std::array<QString, 4> names;
    for (int c = 0; c < InternalAD::Channels; ++c) {
        const TLinkResult<QByteArray> read = m_commands.ReadMemory(
            TLoggerCommands::AddressBytes(InternalAD::NameBase + InternalAD::Stride * static_cast<std::uint32_t>(c)),
            InternalAD::NameLength);
        // A failed read does not end the loop; the other channels are still asked for their names.
        if (read.ok())
            names[static_cast<std::size_t>(c)] = InternalADName(read.Value);
    }
    return names;
}

// Needs two exchanges in this order: the first has the logger take the reading, the second fetches
// it, and is sent only after the first was acknowledged with status 1.
TInternalADCalibration::TReading TInternalADCalibration::TakeReading()
{
    TReading reading;
    const TCommandResult taken = m_layer.SendRequest(InternalAD::ReadingCommand, InternalAD::FrameLength, {}, true,
                                                     true, InternalAD::Waits, InternalAD::AckReplyLength);
    if (!taken.ok() || taken.Value.isEmpty() || static_cast<std::uint8_t>(taken.Value[0]) != InternalAD::StatusYes) {
        // When the exchange itself went well but the status was not 1, the link has no failure to
        // report, so one is set here; otherwise the link's own verdict is passed on.
        reading.Status.fail(taken.ok() ? LinkVerdict::Failed : taken.Status.Verdict,
                            TLinkMessage::error("IDS_INTADCAL_FAILED"));
        return reading;
    }
    const TCommandResult fetched = m_layer.SendRequest(InternalAD::FetchCommand, InternalAD::FrameLength, {}, true,
                                                       true, InternalAD::Waits, InternalAD::FetchReplyLength);
    const std::optional<std::array<double, 4>> counts =
        fetched.ok() ? DecodeCalibrationReading(fetched.Value) : std::nullopt;
    if (!counts) {
        reading.Status.fail(fetched.ok() ? LinkVerdict::Incorrect : fetched.Status.Verdict,
                            TLinkMessage::error("IDS_INTADCAL_NORESPONSE"));
        return reading;
    }
    reading.Counts = *counts;
    return reading;
}

TLinkStatus TInternalADCalibration::WriteCalibration(const std::array<std::optional<TGainOffset>, 4>& values,
                                                     const std::function<void()>& step)
{
    // Reset first, so that a failure from an earlier call on the same object does not linger.
    FailedChannel = -1;
    for (int c = 0; c < InternalAD::Channels; ++c) {
        const std::optional<TGainOffset>& channel = values[static_cast<std::size_t>(c)];
        if (channel) {
            for (const TMemoryWrite& write : CalibrationWrites(c, *channel)) {
                TLinkStatus status = m_commands.WriteMemory(TLoggerCommands::AddressBytes(write.Address), write.Data);
                if (!status.ok()) {
                    // Counted from 0 here but from 1 in the message, which is added to those the
                    // failed write already carries.
                    FailedChannel = c;
                    status.Messages << TLinkMessage::error("IDS_INTADCAL_INCOMPLETE", QString::number(c + 1));
                    return status;
                }
                // Calling an empty std::function throws, so a caller that wants no progress may
                // pass none.
                if (step)
                    step();
            }
        }
        // Also runs for a channel without values. A written channel makes 16 byte steps and this
        // one, 17 in all, and four of them make the 68 of WriteSteps.
        if (step)
            step();
    }
    return {};
}

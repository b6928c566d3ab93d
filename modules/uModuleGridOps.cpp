/*
 * Carries out the edits of the module channel grid on the logger settings and passes them to the
 * modules through the exchange. ToggleLog is the core: it keeps the logged flags, the two channel
 * counts and the channel numbers in the log conditions in step, and puts them back when the module
 * does not take the write. The whole-column operations run it row by row and merge the outcomes.
 * WriteModuleChannel sends a complete channel and needs SelectedChannel set beforehand, while the
 * other writes are given their slot.
 */
#include "uModuleGridOps.h"

#include "core/uProgress.h"
#include "loggersetup/uLoggerSettings.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <algorithm>
#include <bit>

using namespace ModuleBusFrames;

namespace
{
constexpr std::uint8_t InputModuleKind = 40;
constexpr std::uint8_t GridSlipGpsKinds[] = {36, 41, 58};
constexpr std::uint8_t GpsEngineKinds[] = {41, 58};
constexpr int Percent = 100;
constexpr int ExtraWord5At = 3; // in the group-5 bytes, after name 9, name 10 and units 9

template <std::size_t N>
bool amongKinds(std::uint8_t kind, const std::uint8_t (&kinds)[N])
{
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

bool nameIsEmpty(const TModuleChannel& ch)
{
    for (int i = 1; i <= TModuleChannel::NameLength + 1; ++i)
        if (ch.GetNameChar(i) != 0)
            return false;
    return true;
}

// Longer texts are cut and shorter ones filled with zero bytes, so "rpm" goes out as three letters
// and five zeros. What follows the eighth character travels in ExtraGroup.
QByteArray eightChars(const QString& text)
{
    return text.toLatin1().left(GroupBytes).leftJustified(GroupBytes, '\0');
}

// Both floats go out as raw bit patterns: 1.0 is 0x3F800000 and is sent as 00 00 80 3F.
QByteArray scaleData(float scale, float offset)
{
    QByteArray data;
    AppendLe32(data, std::bit_cast<std::uint32_t>(scale));
    AppendLe32(data, std::bit_cast<std::uint32_t>(offset));
    return data;
}

// Four 16-bit words fill the 8 bytes; the fifth has no room here and is sent with ExtraGroup.
QByteArray wordsData(const TModuleChannel& ch)
{
    QByteArray data;
    for (int i = 1; i <= 4; ++i)
        AppendLe16(data, ch.GetParameter(i));
    return data;
}

// A whole-column tick gathers what each row's tick said; a failed row's verdict becomes the column's.
void absorb(TGridOutcome& outcome, const TGridOutcome& one)
{
    outcome.Warnings << one.Warnings;
    outcome.Information << one.Information;
    outcome.Status.add(one.Status);
    outcome.Changed = outcome.Changed || one.Changed;
    if (!one.Status.ok())
        outcome.Status.Verdict = one.Status.Verdict;
}
} // namespace

TModuleGridOps::TModuleGridOps(TZAVO_Info& info, TModuleExchange& exchange, std::uint8_t loggerModel)
    : m_info(info), m_exchange(exchange), m_model(loggerModel)
{
}

// Gives null for a slot out of range or a channel the module does not have. Both numbers count
// from 1, and the pointer leads to the stored entry itself, so changes through it change the
// settings.
TModuleChannel* TModuleGridOps::channelOf(int slot, int channel)
{
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return nullptr;
    TCorvantisModule& module = m_info.Module(slot);
    if (channel < 1 || channel > module.ChannelCount())
        return nullptr;
    return &module.Channels[static_cast<std::size_t>(channel - 1)];
}

std::uint8_t TModuleGridOps::capacity() const
{
    return m_info.ModuleChannelCapacity;
}

// Counts the logged channels by slot, then by channel, beginning at FirstModuleChannelNumber. A
// channel's number therefore shifts when an earlier one is ticked or unticked, which is why
// ToggleLog renumbers the conditions. Gives 0 for a channel that is not logged or not found.
int TModuleGridOps::LogNumber(int slot, int channel) const
{
    int number = FirstModuleChannelNumber - 1;
    for (int s = 1; s <= TZAVO_Info::SlotCount; ++s) {
        const TCorvantisModule& module = m_info.Module(s);
        for (int c = 1; c <= module.ChannelCount(); ++c) {
            const bool logged = module.Channels[static_cast<std::size_t>(c - 1)].Logged();
            number += logged ? 1 : 0;
            if (s == slot && c == channel)
                return logged ? number : 0;
        }
    }
    return 0;
}

// Conditions naming module channel numbers from 'from' on move by step; one naming 'cleared' is emptied.
void TModuleGridOps::renumberConditions(int from, int step, TGridOutcome& outcome, int cleared)
{
    for (TZAVOLLogSettings& condition : m_info.LogOptions.Conditions) {
        // Channel 0 names no channel and is left alone; likewise cleared = 0 means that no
        // condition is to be emptied.
        if (condition.Channel == 0)
            continue;
        if (cleared != 0 && condition.Channel == cleared) {
            condition = TZAVOLLogSettings{};
            outcome.Information << Translations::tr("IDS_ZVLLOGOPTIONSWARNING");
        } else if (condition.Channel >= from) {
            condition.Channel = static_cast<std::uint8_t>(condition.Channel + step);
        }
    }
}

// Memory changes first and the module second, since ExtraGroupData builds the write from the
// stored flags. A tick that is already set as asked, or is turned down for a full logger or a
// missing name, returns with nothing altered.
TGridOutcome TModuleGridOps::ToggleLog(int slot, int channel, bool checked)
{
    TGridOutcome outcome;
    TModuleChannel* ch = channelOf(slot, channel);
    if (!ch || ch->Logged() == checked)
        return outcome;
    if (checked && m_info.ModuleChannelCount >= capacity()) {
        outcome.Warnings << Translations::tr("IDS_TOOMUCHCAN") + QLatin1Char(' ') + QString::number(capacity()) +
                                QLatin1Char(' ') + Translations::tr("IDS_TOOMUCHCAN1");
        return outcome;
    }
    if (checked && nameIsEmpty(*ch)) {
        outcome.Warnings << Translations::tr("IDS_NOCANNAME");
        return outcome;
    }
    // Kept to put back when the module does not take the change.
    const TZAVOLLogOptions conditions = m_info.LogOptions;
    const std::uint8_t moduleCount = m_info.ModuleChannelCount;
    const std::uint8_t totalCount = m_info.ChannelCount;
    const bool changed = m_info.ModulesChanged;
    const std::uint16_t flags = ch->GetFlags();
    const bool serial = ch->SerialTicked;

    // The conditions are renumbered for this logger model only.
    const bool numbered = m_model == ThirdGeneration;
    if (!checked && numbered) {
        // The number has to be taken while the channel is still logged, as LogNumber gives 0
        // afterwards. With channels logged as n, n+1 and n+2, unticking the middle one empties
        // conditions on n+1 and turns n+2 into n+1.
        const int number = LogNumber(slot, channel);
        renumberConditions(number + 1, -1, outcome, number);
    }
    ch->SetLogged(checked);
    if (checked && numbered) {
        // Here the number exists only after SetLogged. The conditions still hold the old numbers,
        // so the one that had this number and those above it move up by one.
        const int number = LogNumber(slot, channel);
        renumberConditions(number, +1, outcome, 0);
    }
    const int step = checked ? 1 : -1;
    // The lower limit keeps a count of 0 from wrapping to 255 on an untick.
    m_info.ModuleChannelCount = static_cast<std::uint8_t>(std::max(0, moduleCount + step));
    m_info.ChannelCount = static_cast<std::uint8_t>(std::max(0, totalCount + step));
    m_info.ModulesChanged = true;
    // A change of the log tick drops the serial tick, in line with CanEdit, which opens the serial
    // column to logged channels only.
    ch->SerialTicked = false;
    outcome.Changed = true;
    // A module that was not scanned gets no write; the change stays in the settings alone.
    if (!m_info.Module(slot).Scanned)
        return outcome;
    outcome.Status = m_exchange.WriteGroup(slot, channel, ExtraGroup, ExtraGroupData(m_info.Module(slot), channel)).Status;
    if (!outcome.Status.ok()) {
        // The saved state returns as a whole. The notes about emptied conditions go too, because
        // those conditions are back.
        ch->SetFlags(flags);
        ch->SerialTicked = serial;
        m_info.LogOptions = conditions;
        m_info.ModuleChannelCount = moduleCount;
        m_info.ChannelCount = totalCount;
        m_info.ModulesChanged = changed;
        outcome.Information.clear();
        outcome.Changed = false;
    }
    return outcome;
}

void TModuleGridOps::ToggleSerial(int slot, int channel, bool checked)
{
    if (TModuleChannel* ch = channelOf(slot, channel); ch && CanEdit(slot, channel, Column::Serial))
        ch->SerialTicked = checked;
}

// The slot is tested before Offered is asked, because Offered answers true for a slot out of
// range.
bool TModuleGridOps::CanEdit(int slot, int channel, Column column) const
{
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return false;
    const TCorvantisModule& module = m_info.Module(slot);
    if (!module.Scanned || channel < 1 || channel > module.ChannelCount() || !Offered(slot, channel))
        return false;
    return column == Column::Log || module.Channels[static_cast<std::size_t>(channel - 1)].Logged();
}

bool TModuleGridOps::Offered(int slot, int channel) const
{
    constexpr std::uint8_t IMUKind = 23;
    constexpr int FirstDebugChannel = 8;
    constexpr int LastDebugChannel = 9;
    if (IMUDebug || slot < 1 || slot > TZAVO_Info::SlotCount)
        return true;
    // Channels 8 and 9 of this kind are held back unless IMUDebug is set.
    return m_info.Module(slot).Kind != IMUKind || channel < FirstDebugChannel || channel > LastDebugChannel;
}

// Rows that cannot be edited or are already logged are passed over, and a row that fails does not
// stop those after it.
TGridOutcome TModuleGridOps::CheckAll(int slot, Column column)
{
    TGridOutcome outcome;
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return outcome;
    const int count = m_info.Module(slot).ChannelCount();
    for (int c = 1; c <= count; ++c) {
        if (!CanEdit(slot, c, column))
            continue;
        // CanEdit has already checked slot and channel, so channelOf does not give null here.
        TModuleChannel& ch = *channelOf(slot, c);
        if (column == Column::Serial) {
            outcome.Changed = outcome.Changed || !ch.SerialTicked;
            ch.SerialTicked = true;
            continue;
        }
        if (ch.Logged())
            continue;
        // One warning for a full logger, not one per row left over.
        if (m_info.ModuleChannelCount >= capacity()) {
            // At capacity ToggleLog returns its warning before changing anything, so one call
            // serves to fetch the text.
            outcome.Warnings << ToggleLog(slot, c, true).Warnings;
            break;
        }
        absorb(outcome, ToggleLog(slot, c, true));
    }
    return outcome;
}

TGridOutcome TModuleGridOps::UnCheckAll(int slot, Column column)
{
    TGridOutcome outcome;
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return outcome;
    const TCorvantisModule& module = m_info.Module(slot);
    for (int c = 1; c <= module.ChannelCount(); ++c) {
        TModuleChannel& ch = *channelOf(slot, c);
        // Serial ticks are cleared on every row, even where CanEdit would refuse, and no write to
        // the module is involved.
        if (column == Column::Serial) {
            outcome.Changed = outcome.Changed || ch.SerialTicked;
            ch.SerialTicked = false;
            continue;
        }
        // A module that was not found can still have its channels taken off the log list.
        if (!ch.Logged() || (module.Scanned && !CanEdit(slot, c, column)))
            continue;
        // Each call renumbers the conditions before the next row is handled, so the numbers stay
        // in step while the logged list shrinks.
        absorb(outcome, ToggleLog(slot, c, false));
    }
    return outcome;
}

QString TModuleGridOps::LoadingText(int position, int maximum)
{
    // A maximum of 0 shows 0 instead of dividing by it; position 5 of 20 gives 25.
    const double percent = maximum > 0 ? double(position) / maximum * Percent : 0.0;
    return RegionalSettings::ShownNumber(percent, 3) + QStringLiteral("%     ") + Translations::tr("IDS_CHANNEL_LOADING");
}

// Sends name, units, extra, scale and words in this order and stops at the first failure. The
// parameter words come from the words argument when given, otherwise from the stored channel.
TLinkStatus TModuleGridOps::WriteModuleChannel(const QString& name, const QString& units, float scale,
                                               float offset, const TModuleChannel* words)
{
    if (!m_info.SelectedChannel)
        return {LinkVerdict::Failed, {}};
    const int slot = m_info.SelectedChannel->GetModule();
    // The selection counts channels from 0, the exchange from 1.
    const int channel = m_info.SelectedChannel->GetChannel() + 1;
    TModuleChannel* ch = channelOf(slot, channel);
    if (!ch)
        return {LinkVerdict::Failed, {}};
    const TModuleChannel& source = words ? *words : *ch;
    const QByteArray nameBytes = name.toLatin1().left(TModuleChannel::NameLength);
    const QByteArray unitsBytes = units.toLatin1().left(TModuleChannel::UnitsLength);
    TLinkStatus status = m_exchange.WriteGroup(slot, channel, NameGroup, eightChars(name)).Status;
    if (status.ok())
        status = m_exchange.WriteGroup(slot, channel, UnitsGroup, eightChars(units)).Status;
    if (status.ok()) {
        // Starts from the stored bytes so that the flags go back unchanged. For the name
        // "Throttle12", NameGroup has carried "Throttle", and "1" and "2" go into the first two
        // bytes here.
        QByteArray extra = ExtraGroupData(m_info.Module(slot), channel);
        extra[0] = nameBytes.size() > 8 ? nameBytes[8] : '\0';
        extra[1] = nameBytes.size() > 9 ? nameBytes[9] : '\0';
        extra[2] = unitsBytes.size() > 8 ? unitsBytes[8] : '\0';
        QByteArray word5;
        AppendLe16(word5, source.GetParameter(5));
        extra.replace(ExtraWord5At, word5.size(), word5);
        status = m_exchange.WriteGroup(slot, channel, ExtraGroup, extra).Status;
    }
    if (!status.ok())
        return status;
    // The stored texts change only after the three groups that carry them were accepted.
    ch->SetNameText(QString::fromLatin1(nameBytes));
    ch->SetUnitsText(QString::fromLatin1(unitsBytes));
    status = m_exchange.WriteGroup(slot, channel, ScaleGroup, scaleData(scale, offset)).Status;
    if (status.ok())
        status = m_exchange.WriteGroup(slot, channel, WordsGroup, wordsData(source)).Status;
    // This kind is told to store its settings only once all five groups went through.
    if (status.ok() && m_info.Module(slot).Kind == InputModuleKind)
        status = m_exchange.SendModuleCommand(slot, TModuleCommand::StoreSettings);
    return status;
}

// A configuration write carries all 8 bytes, so bytes 3 to 8 are filled from the stored
// configuration. That has to hold the module's present values beforehand, or the write changes
// more than the two bytes given.
TLinkStatus TModuleGridOps::WriteVehicleBitRate(int slot, std::uint8_t byte1, std::uint8_t byte2)
{
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return {LinkVerdict::Failed, {}};
    const TCorvantisModule& module = m_info.Module(slot);
    QByteArray config;
    for (int i = 1; i <= GroupBytes; ++i)
        config.append(static_cast<char>(module.GetConfigByte(i)));
    config[0] = static_cast<char>(byte1);
    config[1] = static_cast<char>(byte2);
    return m_exchange.WriteGroup(slot, 1, ConfigGroup, config).Status;
}

TGridOutcome TModuleGridOps::ColdStartModule(int slot)
{
    TGridOutcome outcome;
    if (slot < 1 || slot > TZAVO_Info::SlotCount)
        return outcome;
    const std::uint8_t kind = m_info.Module(slot).Kind;
    // The same count goes to the progress display and to the exchange, so the bar's length matches
    // the waits allowed. Kinds 36, 41 and 58 get the slip cold-start count.
    const int waits = amongKinds(kind, GridSlipGpsKinds) ? TModuleExchange::SlipColdStartWaits : TModuleExchange::ParameterWaits;
    Progress().Show(Translations::tr("IDS_COLDSTART") + QStringLiteral(" - ") + Translations::tr("IDS_PLEASEWAIT"),
                    QString(), waits);
    outcome.Status = m_exchange.SendModuleCommand(slot, TModuleCommand::ColdStart, waits);
    const bool aborted = Progress().AbortRequested();
    Progress().Hide();
    // The user stopped it: nothing to report.
    if (aborted)
        return outcome;
    // Kind 36 shares the long wait but not these texts; it reports with the slip-angle messages,
    // as do the kinds outside both lists.
    const bool engine = amongKinds(kind, GpsEngineKinds);
    if (outcome.Status.ok())
        outcome.Information << Translations::tr(engine ? "IDS_COLDSTARTOK" : "IDS_SLIPANGLECOLDSTARTOK");
    else
        outcome.Warnings << Translations::tr(engine ? "IDS_COLDSTARTERR" : "IDS_SLIPANGLECOLDSTARTERR");
    return outcome;
}

// The channel-mask, log-list, write-sequence and output parts of the settings transfer.
#include "uSettingsTransfer.h"

#include "uModuleList.h"

#include "core/uGlobal_Variables.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uLoggerCommands.h"
#include "link/uModuleData.h"
#include "platform/Translations.h"

namespace
{

using namespace ChannelMasks;

// The two frame lengths differ by one because the test mode command carries one data byte and the
// debug velocity command two. A change to either payload has to change its length as well.
constexpr quint8 TestModeCommand = 25;
constexpr quint8 TestModeFrameLength = 6;
constexpr quint8 DebugVelocityCommand = 24;
constexpr quint8 DebugVelocityFrameLength = 7;
constexpr int OutputCommandWaits = 3;
constexpr int OutputAckLength = 4;
constexpr std::uint8_t EnterTestMode = 255;
constexpr std::uint8_t LeaveTestMode = 0;

// UnitType is compared with the character '2', not the number 2. ReadMasks, WriteLogChannels and
// ReadModuleSummary turn into no-ops that return Done for these loggers. ReadCANLogChannels makes
// no such test itself, so its caller has to decide.
bool withoutLogList(const TLoggerKind& kind)
{
    return kind.Model == 2 || kind.Model == 5 || kind.Model == 6 || kind.Model == 9 || kind.UnitType == '2';
}

// For preconditions that fail before any byte is sent: the verdict is Failed with one error
// message, so a write-back treats it like any other failed step.
TLinkStatus refused(const char* key)
{
    TLinkStatus status;
    status.fail(LinkVerdict::Failed, TLinkMessage::error(key));
    return status;
}

} // namespace

// Has to run before ReadCANLogChannels and ReadCANNames, which look up each list entry's bit in
// the masks stored here.
TLinkStatus TSettingsTransfer::ReadMasks()
{
    if (withoutLogList(m_context.Kind))
        return {};
    label("IDS_LOGCHANNELS");
    // A block that cannot be decoded becomes four zero masks and the step still returns Done. A
    // caller that means to write the masks back must therefore look at UnreadCount() first.
    const TMasks masks = DecodeMasks(Read(MaskBlockAddress, MaskBlockLength)).value_or(TMasks{});
    m_info.SetLogMask(masks.LogMask);
    m_info.SetCANLogMask(masks.CANLogMask);
    m_info.SetSerialMask(SerialMaskAfterRead(masks.SerialMask, m_context.DebugSerial));
    m_info.SetCANSerialMask(masks.CANSerialMask);
    // The baseline is copied from the model after the setters ran. MemoryCheckDue later compares
    // LogMask with it to tell whether the user changed what is logged.
    m_info.LogMaskRead = m_info.LogMask;
    m_info.CANLogMaskRead = m_info.CANLogMask;
    return {};
}

// Expects the masks and any scanned modules to be in the model already. It adds to the model's
// counts and log-list-only slots without clearing them, so running it twice on the same model
// would count every accepted entry twice.
TLinkStatus TSettingsTransfer::ReadCANLogChannels()
{
    transcriptLine(QString());
    transcriptLine(QStringLiteral("Read CAN Log Channels"));
    for (int i = 0; i < LogListEntries; ++i) {
        const auto address = LogListAddress + static_cast<std::uint32_t>(LogListEntryLength * i);
        const std::optional<TLogListEntry> entry = DecodeLogListEntry(Read(address, LogListEntryLength));
        // Entries applied before this one stay in the model; nothing is rolled back.
        if (!entry) {
            TLinkStatus status;
            report(status, "IDS_NORESPONSE_MEMREAD");
            return status;
        }
        applyLogListEntry(i, *entry);
    }
    return {};
}

void TSettingsTransfer::applyLogListEntry(int i, const TLogListEntry& entry)
{
    // A serial number of 0 marks an unused list entry, which takes no slot and is not counted.
    if (entry.SerialNumber == 0)
        return;
    // List entry i belongs to bit i of the CAN serial mask: with a mask of 5 (binary 101), entries
    // 0 and 2 are sent on the serial output and entry 1 is not.
    const bool serial = (m_info.CANSerialMask >> i) & 1u;
    TCorvantisModule* slot = nullptr;
    // The null test in the condition makes the first matching slot win if a serial number occurs
    // twice.
    for (TCorvantisModule& module : m_info.Modules)
        if (module.SerialNumber == entry.SerialNumber && slot == nullptr)
            slot = &module;
    if (slot != nullptr && slot->Scanned) {
        // Guards the array access below. A scanned module with 4 channels accepts indexes 0 to 3;
        // an entry with index 4 is dropped and does not raise the counts.
        if (entry.ChannelIndex >= slot->ChannelCount())
            return;
        TModuleChannel& channel = slot->Channels[entry.ChannelIndex];
        channel.SetLogged(true);
        channel.SerialTicked = serial;
    } else {
        // Only the first entry of an unscanned module claims a free slot. Later entries with the
        // same serial number find that slot in the search above and append to it, so two entries
        // for module 1234 give one slot with two channels.
        if (slot == nullptr) {
            for (TCorvantisModule& module : m_info.Modules)
                if (module.SerialNumber == 0 && slot == nullptr)
                    slot = &module;
            if (slot == nullptr)
                return; // all sixteen slots are taken
            slot->LogListOnly = true;
            slot->SerialNumber = entry.SerialNumber;
        }
        TModuleChannel& channel = slot->AppendChannel();
        channel.SetNameText(entry.Name);
        // Units and index are kept so a rewritten list keeps what the logger had for this module.
        channel.SetUnitsText(entry.Units);
        channel.LogListIndex = entry.ChannelIndex;
        channel.SetLogged(true);
        channel.SerialTicked = serial;
    }
    // Reached only by entries that ticked or appended a channel, so both counts rise by one for
    // each accepted entry.
    m_info.SetModuleChannelCount(static_cast<std::uint8_t>(m_info.ModuleChannelCount + 1));
    m_info.SetChannelCount(static_cast<std::uint8_t>(m_info.ChannelCount + 1));
}

// Edits to module channels are recognised by ModulesChanged, those to the logger's own channels by
// the difference between LogMask and its as-read copy. RamCleared plays no part here; memoryEmpty
// looks at it.
bool TSettingsTransfer::MemoryCheckDue(bool checkMemory) const
{
    const TLoggerKind& kind = m_context.Kind;
    return checkMemory && kind.Model != 1 && !kind.IsTeko() && !kind.IsVariant() &&
           (m_info.ModulesChanged || m_info.LogMask != m_info.LogMaskRead);
}

// Value is true only when the memory is known to be empty. No reply gives NoResponse, and data
// still in the memory gives Failed, so the caller can return the status as it stands.
TLinkResult<bool> TSettingsTransfer::memoryEmpty(const ClearMemoryOffer& clearMemory)
{
    TLinkResult<bool> result;
    if (RamCleared) {
        result.Value = true;
        return result;
    }
    const std::optional<std::uint32_t> count = DecodeMemoryInUse(Read(MemoryInUseAddress, MemoryInUseLength));
    if (!count) {
        result.Status.Verdict = LinkVerdict::NoResponse;
        report(result.Status, "IDS_MEMLOGGED_ERROR");
        return result;
    }
    if (*count == 0) {
        result.Value = true;
        return result;
    }
    if (clearMemory && clearMemory())
        RamCleared = true;
    // The count is read again whether or not the offer was made or accepted, so the logger's own
    // figure decides. A missing reply is an empty optional, which never equals 0, and so counts as
    // not empty.
    result.Value = DecodeMemoryInUse(Read(MemoryInUseAddress, MemoryInUseLength)) == std::optional<std::uint32_t>(0);
    if (!result.Value)
        result.Status.Verdict = LinkVerdict::Failed;
    return result;
}

// The order matters: first the checks that can refuse, then the log list, then the masks that
// refer to its entries. An early return leaves ModulesChanged set, so a retry goes through the
// list again.
TLinkStatus TSettingsTransfer::WriteLogChannels(bool checkMemory, const ClearMemoryOffer& clearMemory)
{
    const TLoggerKind& kind = m_context.Kind;
    if (withoutLogList(kind))
        return {};
    label("IDS_SETLOGCHANNELS");
    // Planned before the memory check so that a selection with too many channels is refused before
    // the user is asked to clear logged data.
    const TLogListPlan plan = PlanLogList(m_info);
    if (plan.Truncated)
        return refused("IDS_TOOMANYLOGCHANNELS");
    // The memory is checked before anything is written: data left in it must keep the names it was logged with.
    if (MemoryCheckDue(checkMemory)) {
        const TLinkResult<bool> empty = memoryEmpty(clearMemory);
        // Covers both a failed read and data left in the memory; memoryEmpty has already set a
        // failing verdict for either.
        if (!empty.ok() || !empty.Value)
            return empty.Status;
    }
    // These loggers get the channel limit check above, but neither the list nor the masks are
    // written.
    if (kind.IsTeko())
        return {};
    if (m_info.ModulesChanged) {
        std::vector<TMemoryWrite> writes = plan.EntryWrites;
        writes.insert(writes.end(), plan.ZeroFill.begin(), plan.ZeroFill.end());
        // Execute stops at the first failed write, and the return below then keeps the masks from
        // being sent to match a list that is only partly written.
        TLinkStatus status = Execute(writes);
        if (!status.ok()) {
            report(status, "IDS_UPDATELOGCHANNELSERROR");
            return status;
        }
    }
    // The model takes the planned CAN masks before they are sent. They stay in it if the write
    // fails, while the as-read copies below still show what the logger last confirmed.
    m_info.SetCANLogMask(plan.CANLogMask);
    m_info.SetCANSerialMask(plan.CANSerialMask);
    // The limits trim only the logger's own log and serial masks. The two CAN masks go out as
    // planned, because their bits stand for list entries.
    const TMaskLimits limits = MaskLimits(kind.Model, m_context.DgpsMenuVisible, m_context.DesignMode);
    const TMasks masks{m_info.LogMask & limits.LogMaskAnd, plan.CANLogMask, m_info.SerialMask & limits.SerialMaskAnd,
                       plan.CANSerialMask};
    TLinkStatus status = Execute({{MaskBlockAddress, EncodeMasks(masks)}});
    if (!status.ok()) {
        report(status, "IDS_UPDATELOGCHANNELSERROR");
        return status;
    }
    // The copy holds the trimmed mask that was sent, whereas m_info.LogMask keeps the bits the
    // limits removed.
    m_info.LogMaskRead = masks.LogMask;
    m_info.CANLogMaskRead = masks.CANLogMask;
    m_info.SetModulesChanged(false);
    return status;
}

// Unlike a single Execute with all the writes, this goes on after a failure. If the second byte is
// refused, the third and fourth are still sent and the result is a failure.
TLinkStatus TSettingsTransfer::WriteModuleBusWord()
{
    TLinkStatus all;
    for (const TMemoryWrite& write : SettingsMemory::ModuleBusWordWrites()) {
        const TLinkStatus status = Execute({write});
        all.add(status);
        // Makes sure a failed byte shows in the total even if merging its status left the total
        // ok.
        if (!status.ok() && all.ok())
            all.Verdict = status.Verdict;
    }
    return all;
}

TLinkStatus TSettingsTransfer::WriteLevelModuleSource()
{
    // No result means there is nothing to write for this source, which counts as success.
    const std::optional<OutputBlocks::TLevelModuleSource> source = OutputBlocks::ResolveLevelModuleSource(m_info);
    if (!source)
        return {};
    TLinkStatus status = Execute({{OutputBlocks::LevelAddress, source->Bytes}});
    if (!status.ok())
        return status;
    // The list index moves only after the logger took the bytes, so a failed write leaves the
    // model's source as it was for the retry.
    m_info.SetupTabInfo.Level.SetSource(source->ListIndex);
    // A lost source is only reported to the user; the write itself succeeded and the verdict stays
    // Done.
    if (source->Lost)
        status.Messages << TLinkMessage::information("IDS_LEVELSOURCELOST");
    return status;
}

TLinkStatus TSettingsTransfer::ReadOutputSettings(OutputBlocks::OutputKind kind)
{
    using OutputBlocks::OutputKind;
    TSetupTabInfo& outputs = m_info.SetupTabInfo;
    // Frequency[0] is the block the header calls Frequency[1]: the array counts from zero.
    TOP_Config& output = kind == OutputKind::Voltage ? outputs.Output : outputs.Frequency[0];
    if (output.Address <= 0)
        return refused("IDS_OUTPUTADDRESSUNKNOWN");
    label(kind == OutputKind::Voltage ? "IDS_UPLOADVOLTAGE" : "IDS_UPLOADFREQUENCY");
    const QByteArray bytes = Read(static_cast<std::uint32_t>(output.Address), OutputBlocks::BlockLength);
    // Defaults in place of a block that did not come would be shown, and applied, as the logger's own.
    if (bytes.isEmpty())
        return {LinkVerdict::NoResponse, {}};
    OutputBlocks::ApplyBlock(kind, OutputBlocks::DecodeBlock(kind, bytes), m_info.ClockFrequency, output);
    return {};
}

TLinkStatus TSettingsTransfer::ReadZVLOutputSettings(OutputBlocks::OutputKind kind, double (*speedToDisplay)(double))
{
    using namespace OutputBlocks;
    TSetupTabInfo& outputs = m_info.SetupTabInfo;
    // Only the first block's address is needed, since a single read starting there fetches both
    // blocks.
    const std::int32_t address = kind == OutputKind::Voltage ? outputs.Analogue[0].Address : outputs.Frequency[0].Address;
    if (address <= 0)
        return refused("IDS_OUTPUTADDRESSUNKNOWN");
    const bool applied =
        kind == OutputKind::Voltage
            ? ApplyAnalogueBlocks(Read(static_cast<std::uint32_t>(address), AnalogueBlocksLength), outputs.Analogue,
                                  speedToDisplay)
            : ApplyFrequencyBlocks(Read(static_cast<std::uint32_t>(address), FrequencyBlocksLength), outputs.Frequency);
    return applied ? TLinkStatus{} : TLinkStatus{LinkVerdict::NoResponse, {}};
}

TLinkStatus TSettingsTransfer::ReadAnalogueOutputs()
{
    using namespace OutputBlocks;
    std::array<TOP_ConfigZVLAnalogue, 2>& outputs = m_info.SetupTabInfo.Analogue;
    if (outputs[0].Address <= 0)
        return refused("IDS_OUTPUTADDRESSUNKNOWN");
    // Two 13-byte blocks come in one 26-byte read and are cut at offsets 0 and 13. The size test
    // below keeps both cuts inside the reply.
    const QByteArray bytes = Read(static_cast<std::uint32_t>(outputs[0].Address), 2 * ZVLAnalogueBlockLength);
    if (bytes.size() < 2 * ZVLAnalogueBlockLength)
        return {LinkVerdict::NoResponse, {}};
    for (std::size_t q = 0; q < outputs.size(); ++q) {
        const std::optional<TZVLAnalogueValues> values = DecodeZVLAnalogueBlock(
            QByteArrayView(bytes).sliced(static_cast<qsizetype>(q) * ZVLAnalogueBlockLength), m_context.Units);
        // A block that cannot be decoded leaves its own output unchanged; the other one is still
        // applied and the step returns Done.
        if (!values)
            continue;
        outputs[q].SetSource(values->Source);
        outputs[q].SetValueAt5V(values->ValueAt5V);
        outputs[q].SetValueAt0V(values->ValueAt0V);
    }
    return {};
}

TLinkStatus TSettingsTransfer::writeBlock(const TOP_Config& output)
{
    // Without a known address there are no writes to make, so the block is refused rather than
    // sent to a wrong place.
    const std::optional<std::vector<TMemoryWrite>> writes = OutputBlocks::BlockWrites(output);
    if (!writes)
        return refused("IDS_OUTPUTADDRESSUNKNOWN");
    return Execute(*writes);
}

TLinkStatus TSettingsTransfer::WriteFrequencyOutputBlock()
{
    return writeBlock(m_info.SetupTabInfo.Frequency[0]);
}

TLinkStatus TSettingsTransfer::WriteVoltageOutputBlock()
{
    return writeBlock(m_info.SetupTabInfo.Output);
}

TLinkStatus TSettingsTransfer::ReadLevelOutputBlock()
{
    const QByteArray bytes = Read(OutputBlocks::LevelAddress, OutputBlocks::LevelBlockLength);
    if (bytes.isEmpty())
        return {LinkVerdict::NoResponse, {}};
    const std::optional<TOP_ConfigZVLLevel> level = OutputBlocks::DecodeLevelBlock(bytes, m_context.Units);
    // The logger did answer, but with a source that is not in the list. That is not a link
    // failure, so the verdict is Done and the model stays untouched.
    if (!level)
        return {};
    TOP_ConfigZVLLevel& model = m_info.SetupTabInfo.Level;
    model.SetSource(level->Source);
    model.SetCondition(level->Condition);
    model.SetValue(level->Value);
    model.SetHysteresis(level->Hysteresis);
    return {};
}

// sourceListCount has to belong to the same list that Level's source indexes, because the encoding
// depends on both.
TLinkStatus TSettingsTransfer::WriteLevelOutputBlock(int sourceListCount)
{
    const QByteArray bytes = OutputBlocks::EncodeLevelBlock(m_info.SetupTabInfo.Level, sourceListCount, m_context.Units);
    TLinkStatus status = Execute({{OutputBlocks::LevelAddress, bytes}});
    if (!status.ok())
        report(status, "IDS_LEVELOUTPUTFAIL");
    return status;
}

TLinkStatus TSettingsTransfer::SetOutputTestMode(std::uint8_t mode)
{
    const TCommandResult reply = m_layer.SendCommand(TestModeCommand, TestModeFrameLength,
                                                     QByteArray(1, static_cast<char>(mode)), OutputCommandWaits, OutputAckLength);
    TLinkStatus status = reply.Status;
    // Success is judged by the acknowledgement bytes, not by the verdict alone.
    if (!reply.Value.isEmpty())
        return status;
    // An ok verdict without an acknowledgement must not pass as success. Any other verdict, such
    // as a user abort, is kept.
    if (status.ok())
        status.Verdict = LinkVerdict::NoResponse;
    // Mode values other than 255 and 0 still return the failing verdict, but without a message.
    if (mode == EnterTestMode)
        status.Messages << TLinkMessage::error("IDS_FAILEDOPCONFIGENTER");
    else if (mode == LeaveTestMode)
        status.Messages << TLinkMessage::error("IDS_FAILEDOPCONFIGLEAVE");
    return status;
}

TLinkStatus TSettingsTransfer::SetDebugVelocity(std::uint16_t value)
{
    QByteArray data;
    // The high byte goes first: 1000 is sent as 3, 232.
    data.append(static_cast<char>(value >> 8));
    data.append(static_cast<char>(value & 0xFF));
    const TCommandResult reply = m_layer.SendRequest(DebugVelocityCommand, DebugVelocityFrameLength, data, true, true,
                                                     OutputCommandWaits, OutputAckLength);
    TLinkStatus status = reply.Status;
    if (!reply.Value.isEmpty())
        return status;
    if (status.ok())
        status.Verdict = LinkVerdict::NoResponse;
    status.Messages << TLinkMessage::error("IDS_FAILEDDEBUGVELOCITY");
    return status;
}

namespace
{

// Ids below 32 are bit numbers of the 32-bit serial mask, used for the internal and yaw channels
// further down, so module channels are numbered from 32 to keep the two apart.
constexpr int ModuleChannelIdBase = 32;
constexpr int InternalAnalogueCount = 4;
constexpr int InternalAnalogueFirstBit = 12;
constexpr int YawRateBit = 18;
constexpr int YawLatAccBit = 19;

// i must lie in 0 to 31; shifting a 32-bit value further is undefined.
bool bit(std::uint32_t mask, int i)
{
    return ((mask >> i) & 1u) != 0;
}

} // namespace

// Works from the masks in the model and reads one name block for each channel it lists, so
// channels that are not sent cost no link traffic.
TLinkResult<QList<TAvailableCAN>> TSettingsTransfer::ReadCANNames()
{
    TLinkResult<QList<TAvailableCAN>> result;
    label("IDS_READING_CAN_NAMES");
    const bool teko = m_context.Kind.IsTeko();
    int p = 0;
    for (int i = 0; i < LogListEntries; ++i) {
        if (!bit(m_info.CANLogMask, i))
            continue;
        // The id counts logged entries, so p moves on before the serial test and even when a name
        // does not come. With a log mask of 1011 and a serial mask of 1010 (binary), entry 0 uses
        // up id 32 unseen, entry 1 gets 33 and entry 3 gets 34.
        const int id = ModuleChannelIdBase + p++;
        if (!bit(m_info.CANSerialMask, i))
            continue;
        // The name block is found by the list index i, not by the running number p.
        if (teko) {
            const auto name = DecodeChannelName(
                Read(TekoNamesAddress + static_cast<std::uint32_t>(TekoNameStride * i), TekoNameLength));
            if (name)
                result.Value << TAvailableCAN{name->Name, name->Units, QStringLiteral("N/A"), id};
            continue;
        }
        // The address steps by the full entry length although only the part up to
        // LogListNamedLength is read. The serial number is padded to six digits, so 1234 shows as
        // 001234.
        const auto entry = DecodeLogListEntry(
            Read(LogListAddress + static_cast<std::uint32_t>(LogListEntryLength * i), LogListNamedLength));
        if (entry)
            result.Value << TAvailableCAN{entry->Name, entry->Units,
                                          QStringLiteral("%1").arg(entry->SerialNumber, 6, 10, QLatin1Char('0')), id};
    }
    if (teko)
        return result;
    if (m_context.Kind.Model == 1) {
        // Covers serial mask bits 12 to 15; the bit number doubles as the channel's id.
        for (int q = 0; q < InternalAnalogueCount; ++q) {
            if (!bit(m_info.SerialMask, q + InternalAnalogueFirstBit))
                continue;
            const auto name = DecodeChannelName(
                Read(InternalNamesAddress + static_cast<std::uint32_t>(InternalNameStride * q), InternalNameLength));
            if (name)
                result.Value << TAvailableCAN{name->Name, name->Units, QString(), q + InternalAnalogueFirstBit};
        }
    }
    // The yaw channels have fixed translated names, so they need no read and cannot drop out for
    // lack of a reply.
    if (bit(m_info.SerialMask, YawRateBit))
        result.Value << TAvailableCAN{Translations::tr("IDS_YAWRATE"), QString(), QString(), YawRateBit};
    if (bit(m_info.SerialMask, YawLatAccBit))
        result.Value << TAvailableCAN{Translations::tr("IDS_LATACCYAW"), QString(), QString(), YawLatAccBit};
    return result;
}

namespace
{
/// "%05.2f" of a version in hundredths (at most 255.99 + 2.55), digit by digit: a formatted print costs more
/// than the module's whole record.
QString moduleFirmwareText(int hundredths)
{
    const int whole = hundredths / 100;
    const int part = hundredths % 100;
    // The longest text, such as 258.54, takes six characters. No terminator is needed because the
    // length is passed along.
    char text[8];
    int n = 0;
    // The hundreds digit appears only when needed, while the other places are always filled: 205
    // gives 02.05 and 25854 gives 258.54.
    if (whole >= 100)
        text[n++] = static_cast<char>('0' + whole / 100);
    text[n++] = static_cast<char>('0' + whole / 10 % 10);
    text[n++] = static_cast<char>('0' + whole % 10);
    text[n++] = '.';
    text[n++] = static_cast<char>('0' + part / 10);
    text[n++] = static_cast<char>('0' + part % 10);
    return QString::fromLatin1(text, n);
}
} // namespace

TLinkStatus TSettingsTransfer::ReadModuleSummary(TZAVOType& type)
{
    const TLoggerKind& kind = m_context.Kind;
    // Cleared before any return, so a logger without a module list, or a read that fails, does not
    // keep the modules of an earlier logger.
    for (TModules& module : type.Modules)
        module = {};
    if (withoutLogList(kind) || kind.IsTeko())
        return {};
    label("IDS_READING_CAN_MODULES");
    const std::vector<ModuleList::TModuleRecord> records = ModuleList::Decode(Read(ModuleList::Address, ModuleList::Length));
    // Record s goes to summary place s, and a skipped record leaves its place blank instead of
    // moving the later ones up. The second bound drops records beyond the summary's size.
    for (std::size_t s = 0; s < records.size() && s < type.Modules.size(); ++s) {
        const ModuleList::TModuleRecord& record = records[s];
        TModules& module = type.Modules[s];
        // This kind gets fixed texts in place of its record's serial number and firmware, and is
        // handled before the table lookup.
        if (record.Kind == ModuleList::FirstGenerationYaw) {
            module = {QStringLiteral("Yaw 01"), QStringLiteral("------"), QStringLiteral("0.00")};
            continue;
        }
        const TModuleData* row = unitKind(record.Kind);
        if (row == nullptr)
            continue;
        module.Name = QString::fromLatin1(row->Name);
        // A serial number of 0 leaves the text as cleared above instead of showing 000000.
        if (record.SerialNumber != 0)
            module.SerialNumber = QString::number(record.SerialNumber).rightJustified(6, QLatin1Char('0'));
        module.Firmware = moduleFirmwareText(record.FirmwareHundredths());
    }
    return {};
}

/*
 * Reaches a module's memory one byte per exchange, each with its own eight-byte payload. A failed
 * address is noted and the loop goes on, unless the caller of a write asked to stop, while an
 * abort ends it at once. The read and write results keep these outcomes apart, and the text
 * functions turn the failed addresses into messages for the user.
 */
#include "uSlipModuleMemory.h"

#include "loggersetup/uLoggerSettings.h"
#include "platform/Translations.h"

#include <QStringList>

namespace
{
constexpr int ConfigBytesSent = 5;
constexpr int ReplyDataByte = 7; // the eighth answer byte holds the memory byte
} // namespace

// The offset counts from the start of the read, not from memory address 0. After a read of 4
// bytes, offset 2 with count 2 checks entries 2 and 3, while offset 3 with count 2 is false
// because entry 4 does not exist. A count of 0 gives true.
bool TSlipModuleMemory::TRead::all(int offset, int count) const
{
    for (int i = offset; i < offset + count; ++i)
        if (i < 0 || i >= static_cast<int>(Taken.size()) || !Taken[static_cast<std::size_t>(i)])
            return false;
    return true;
}

TSlipModuleMemory::TSlipModuleMemory(TModuleExchange& exchange, TZAVO_Info& info, int slot)
    : m_exchange(exchange), m_info(info), m_slot(slot)
{
}

// Five configuration bytes from the model, the address with its high byte first, then the data
// byte: address 0x1234 ends the payload with 0x12, 0x34 and the data. For a slot out of range
// zeros stand in, and the exchange then rejects that slot.
QByteArray TSlipModuleMemory::Payload(std::uint16_t address, std::uint8_t data) const
{
    QByteArray payload;
    const bool validSlot = m_slot >= 1 && m_slot <= TZAVO_Info::SlotCount;
    for (int i = 1; i <= ConfigBytesSent; ++i)
        payload.append(static_cast<char>(validSlot ? m_info.Module(m_slot).GetConfigByte(i) : 0));
    payload.append(static_cast<char>(address >> 8));
    payload.append(static_cast<char>(address & 0xFF));
    payload.append(static_cast<char>(data));
    return payload;
}

TSlipModuleMemory::TRead TSlipModuleMemory::Read(std::uint16_t address, int count)
{
    TRead read;
    // Both lists get their full length up front, so a byte that was not read stays 0 and only
    // Taken tells it from a real 0.
    read.Bytes = QByteArray(count, '\0');
    read.Taken.assign(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<std::uint16_t>(address + i);
        const TLinkResult<QByteArray> answer = m_exchange.ModuleMemoryTransaction(m_slot, Payload(at, 0), false);
        if (answer.Status.Verdict == LinkVerdict::Aborted) {
            // Addresses not reached before the abort are neither taken nor listed as failed.
            read.Aborted = true;
            return read;
        }
        if (!answer.ok() || answer.Value.size() <= ReplyDataByte) {
            read.Failed << at;
            continue;
        }
        read.Bytes[i] = answer.Value[ReplyDataByte];
        read.Taken[static_cast<std::size_t>(i)] = true;
    }
    return read;
}

// A byte counts as written only when the module echoed its whole payload. Bytes written before a
// failure or an abort stay written.
TSlipModuleMemory::TWrite TSlipModuleMemory::Write(std::uint16_t address, QByteArrayView bytes, bool stopAtFailure)
{
    TWrite write;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto at = static_cast<std::uint16_t>(address + i);
        const TLinkResult<QByteArray> answer =
            m_exchange.ModuleMemoryTransaction(m_slot, Payload(at, static_cast<std::uint8_t>(bytes[i])), true);
        if (answer.Status.Verdict == LinkVerdict::Aborted) {
            write.Aborted = true;
            return write;
        }
        if (!answer.ok()) {
            write.Failed << at;
            if (stopAtFailure)
                return write;
        }
    }
    return write;
}

// Gives the slot, the first failed address and the number of failures: with 18 and 20 failed, the
// text gets 18 and 2.
QString TSlipModuleMemory::ReadFailureText(const TRead& read) const
{
    if (read.Failed.isEmpty())
        return {};
    return Translations::tr("IDS_SLIPMODULE_READFAIL")
        .arg(m_slot)
        .arg(read.Failed.first())
        .arg(read.Failed.size());
}

// Pass stopped as the stopAtFailure given to Write: the list then holds a single address,
// otherwise all are joined, as in "16, 18".
QString TSlipModuleMemory::WriteFailureText(const TWrite& write, bool stopped) const
{
    if (write.Failed.isEmpty())
        return {};
    if (stopped)
        return Translations::tr("IDS_SLIPMODULE_WRITEFAIL").arg(m_slot).arg(write.Failed.first());
    QStringList addresses;
    for (const std::uint16_t address : write.Failed)
        addresses << QString::number(address);
    return Translations::tr("IDS_SLIPMODULE_TESTFAIL").arg(m_slot).arg(addresses.join(QStringLiteral(", ")));
}

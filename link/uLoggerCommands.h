#pragma once
// The logger's service commands on top of the frame layer: its settings memory read and written in blocks
// at 3-byte addresses (big-endian), the write lock with its seed and key, serial output off and on, serial
// number, card close, RAM test, card detection, clock, CAN scan and re-initialisation, cold start.
//
// A write answered "locked" (FF 00) switches the serial output off, asks for the seed, sends its key and
// writes again. The serial output is then left off: the caller switches it on when its conversation ends.
// Every command returns its verdict with the messages for the user; the window that asked shows them.
#include "uCommandReplies.h"
#include "uLinkVerdict.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TCommandLayer;
class TZAVOType;

class TLoggerCommands
{
public:
    /// type is the connected logger's model and unit type, read as each command runs.
    TLoggerCommands(TCommandLayer& layer, const TZAVOType& type) : m_layer(layer), m_type(type) {}

    /// The count bytes of value, most significant first (memory addresses use 3).
    [[nodiscard]] static QByteArray AddressBytes(std::uint32_t value, int count = 3);
    /// The key for a seed: CRC-16 of the seed's two bytes, high byte first, with the key polynomial.
    [[nodiscard]] static std::uint16_t UnlockKey(std::uint16_t seed);
    /// Frames (with CRC) of the memory commands; the write's second byte is the data count.
    [[nodiscard]] QByteArray WriteMemoryFrame(QByteArrayView address, QByteArrayView data) const;
    [[nodiscard]] QByteArray ReadMemoryFrame(QByteArrayView address, int count) const;

    /// Writes data at a 3-byte address; Done when the logger accepted it (after an unlock when needed).
    TLinkStatus WriteMemory(QByteArrayView address, QByteArrayView data);
    /// Reads count (1..256) bytes at a 3-byte address; Value empty unless Done. A read refused as locked
    /// is unlocked and read again, as writes are.
    TLinkResult<QByteArray> ReadMemory(QByteArrayView address, int count);
    /// Reads the answer to a memory read already written: up to three attempts without resending, each of
    /// up to three waits. Value is the status; data holds the count bytes on Read.
    TLinkResult<ReadStatus> ReadMemoryReply(int count, QByteArray& data);
    /// The seed of the write lock; nothing when none came.
    TLinkResult<std::optional<std::uint16_t>> GetUnlockSeed();
    /// Sends the key of seed; Done when the logger unlocked.
    TLinkStatus Unlock(std::uint16_t seed);
    /// Mode 0 switches the logger's live stream on, 1 off; Done when the stream did as asked.
    TLinkStatus SetSerialOutput(int mode);
    /// The serial number text; empty unless Done.
    TLinkResult<QString> GetSerialNumber();
    /// Closes (true) or re-opens (false) the file on the memory card; Done on success.
    TLinkStatus CloseCard(bool close);
    /// Status and data of the RAM test's first reply.
    TCommandResult RamTest();
    /// Card detection with the user removing and inserting the card: prompt tells the user what to do
    /// (the window shows it at once). Value says whether a card is fitted; text tells the outcome.
    TLinkResult<bool> CheckCardFitted(QString& text, const std::function<void(const TLinkMessage&)>& prompt);
    /// Sets the logger's clock from 5 bytes (day, month, two-digit year, hour, minute); the status carries
    /// the "time set" message.
    TLinkStatus SetClock(QByteArrayView data);
    TLinkStatus ScanCAN();
    TLinkStatus ReinitCAN();
    /// The GPS cold start; opens the port for it when closed, and closes it again.
    TLinkStatus SendColdStart();

private:
    TLinkStatus unlockAndRetry(const QByteArray& frame, TLinkStatus status);
    TLinkStatus unlock();
    void settleStream();
    [[nodiscard]] bool streamNotWatched() const;

    TCommandLayer& m_layer;
    const TZAVOType& m_type;
};

#pragma once
// The display exchange: every byte to and from a display's memory travels as module-bus parameter group 8
// of channel 1 of the display's slot, the first data byte a display command:
//   04 a2 a1 a0      set the read address (3 bytes, most significant first)
//   03 a2 a1 a0      set the write address
//   05 n             read n (at most 7) bytes from the current address; reply 05 then the n bytes
//   05 n d1 .. dn    write n (at most 6) bytes at the current address
//   12               ask for the unlock seed (reply FF or byte 1 = 01; bytes 2, 3 the seed, high first)
//   13 kh kl         the key: CRC-16 of the two seed bytes with the display key as polynomial
//   15               store the settings
//   16 00 / 16 n o l the number of parameter names / l characters of name n from offset o
// The address advances with each transfer, so a block goes as one frame with the address and transfers.
#include "link/uLinkVerdict.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

class TModuleExchange;

namespace MFD
{
/// The displays' key polynomial. It must equal the displays' own; the simulated display takes it from here.
inline constexpr std::uint16_t DisplayKeyPolynomial = 0x3D65;

inline constexpr std::uint8_t SetWriteAddress = 3, SetReadAddress = 4, Transfer = 5, SeedCommand = 18,
                              KeyCommand = 19, StoreCommand = 21, NamesCommand = 22;
inline constexpr int MaxReadCount = 7, MaxWriteCount = 6;
inline constexpr int ReplyBytes = 8;

/// The key a display expects for a seed.
[[nodiscard]] std::uint16_t DisplayKey(std::uint16_t seed);

/// One group-8 exchange with the display: the data bytes go out, the module's 8 answer bytes come back;
/// nullopt when the exchange failed.
class IDisplayBus
{
public:
    virtual ~IDisplayBus() = default;
    virtual std::optional<QByteArray> Exchange(const QByteArray& data) = 0;
};

/// The display exchange over the logger's module bus, to channel 1 of a slot.
class TModuleDisplayBus : public IDisplayBus
{
public:
    TModuleDisplayBus(TModuleExchange& exchange, int slot) : m_exchange(exchange), m_slot(slot) {}
    std::optional<QByteArray> Exchange(const QByteArray& data) override;
    void SetSlot(int slot) { m_slot = slot; }
    [[nodiscard]] int Slot() const { return m_slot; }
    /// What the last exchange reported (ok when the display answered).
    [[nodiscard]] const TLinkStatus& LastStatus() const { return m_last; }
    /// Why the conversation that just failed did, in the loaded language: the link's messages when the last
    /// exchange went unanswered; when the display did answer, that it refused what it was sent.
    [[nodiscard]] QString FailureReason() const;

private:
    TModuleExchange& m_exchange;
    int m_slot;
    TLinkStatus m_last;
};

/// The framing of display memory access on top of a bus.
class TDisplayExchange
{
public:
    enum class Mode { Write = SetWriteAddress, Read = SetReadAddress };

    explicit TDisplayExchange(IDisplayBus& bus) : m_bus(bus) {}

    /// Sets the address, then the first transfer of count bytes. A write takes its data from buffer
    /// bytes 2 onward; a read returns its bytes in buffer bytes 1..count. Buffer holds 8 bytes.
    bool SetAddressAndTransfer(Mode mode, std::uint32_t address, QByteArray& buffer, int count);
    /// The next transfer, continuing where the last one ended.
    bool TransferNext(Mode mode, int count, QByteArray& buffer);
    /// Reads count bytes from address in transfers of at most chunk bytes.
    std::optional<QByteArray> Read(std::uint32_t address, int count, int chunk = MaxReadCount);
    /// Writes bytes at address in transfers of at most chunk bytes.
    bool Write(std::uint32_t address, const QByteArray& bytes, int chunk = MaxWriteCount);
    /// Seed, then key. The seed received goes to seed.
    bool Unlock(std::uint32_t& seed);
    /// A one-byte command whose reply only has to come.
    bool Command(std::uint8_t command);
    /// The raw exchange.
    std::optional<QByteArray> Exchange(const QByteArray& data) { return m_bus.Exchange(data); }

private:
    static QByteArray addressFrame(Mode mode, std::uint32_t address);

    IDisplayBus& m_bus;
};
} // namespace MFD

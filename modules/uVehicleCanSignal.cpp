/*
 * Translates a vehicle signal between a database record, the four parameter words of a module
 * channel and the cells of the dialog's bit grid, and a bit rate between its two bytes and a
 * choice number. FromRecord gives a signal from a record, Words packs it and FromWords reads it
 * back; BitCells works from start, length and byte order alone. No state is kept between calls.
 */
#include "uVehicleCanSignal.h"

#include "uVCIDatabase.h"

namespace VehicleCanSignal
{
namespace
{
constexpr std::uint16_t IntelBit = 0x80;
constexpr std::uint16_t SignedBit = 0x40;
constexpr std::uint16_t Float64Bit = 0x20;
constexpr std::uint16_t Float32Bit = 0x10;
constexpr std::uint16_t PseudoSignedBit = 0x08;
constexpr std::uint16_t ExtendedDlcBit = 0x80; // in the DLC byte
constexpr std::uint32_t ExtendedFlag = 0x80000000u;
constexpr std::uint32_t IdentifierMask = 0x1FFFFFFFu;
constexpr int CellsPerByte = 9;
constexpr int IntelNextByte = 17; // from a separator to bit 0 of the next byte
// The row number is the choice number, and both bit-rate functions rely on it, so reordering the
// rows changes what a choice means.
constexpr std::uint8_t RatePairs[4][2] = {{128, 50}, {129, 50}, {131, 50}, {135, 50}};

std::uint16_t formatBits(TVehicleSignal::Format format)
{
    switch (format) {
    case TVehicleSignal::Format::Unsigned: return 0;
    case TVehicleSignal::Format::Signed: return SignedBit;
    case TVehicleSignal::Format::PseudoSigned: return PseudoSignedBit;
    case TVehicleSignal::Format::Float32: return Float32Bit;
    case TVehicleSignal::Format::Float64: return Float64Bit;
    }
    return 0;
}
} // namespace

std::array<std::uint16_t, 4> Words(const TVehicleSignal& signal, bool internalInterface)
{
    std::uint16_t word4 = static_cast<std::uint16_t>((signal.Intel ? IntelBit : 0) | formatBits(signal.Kind));
    if (internalInterface) {
        const int dlc = (signal.DLC & 0x0F) | (signal.Extended ? ExtendedDlcBit : 0);
        // Intel, signed, DLC 8 and a 29-bit identifier give 0xC0 + 0x88 x 256 = 0x88C0. The format
        // bits stay in the low byte, so the sum never carries into the DLC.
        word4 = static_cast<std::uint16_t>(word4 + dlc * 256);
    }
    return {static_cast<std::uint16_t>(signal.Identifier & 0xFFFF), static_cast<std::uint16_t>(signal.Identifier >> 16),
            static_cast<std::uint16_t>(((signal.Length & 0xFF) << 8) | (signal.Start & 0xFF)), word4};
}

TVehicleSignal FromWords(const std::array<std::uint16_t, 4>& words)
{
    TVehicleSignal signal;
    signal.Identifier = (std::uint32_t{words[1]} << 16) | words[0];
    signal.Start = words[2] & 0xFF;
    signal.Length = words[2] >> 8;
    const std::uint16_t w4 = words[3];
    signal.Intel = (w4 & IntelBit) != 0;
    if (w4 & PseudoSignedBit)
        signal.Kind = TVehicleSignal::Format::PseudoSigned;
    else if (w4 & Float32Bit)
        signal.Kind = TVehicleSignal::Format::Float32;
    else if (w4 & Float64Bit)
        signal.Kind = TVehicleSignal::Format::Float64;
    else if (w4 & SignedBit)
        signal.Kind = TVehicleSignal::Format::Signed;
    signal.DLC = (w4 >> 8) & 0x0F;
    // 0x8000 is ExtendedDlcBit moved to the high byte. Words packed without the internal interface
    // have 0 there and read back as DLC 0, not extended.
    signal.Extended = (w4 & 0x8000) != 0;
    return signal;
}

std::optional<TVehicleSignal> FromRecord(const TDataBaseInfo& record)
{
    bool idOk = false;
    bool startOk = false;
    bool lengthOk = false;
    const qulonglong id = record.Identifier.toULongLong(&idOk);
    TVehicleSignal signal;
    signal.Start = record.StartBit.toInt(&startOk);
    signal.Length = record.Length.toInt(&lengthOk);
    if (!idOk || !startOk || !lengthOk)
        return std::nullopt;
    // 2147483649, which is 0x80000001, gives identifier 1 with Extended set.
    signal.Identifier = static_cast<std::uint32_t>(id & IdentifierMask);
    signal.Extended = (id & ExtendedFlag) != 0;
    signal.DLC = record.DLC;
    // Any order text other than "intel" counts as Motorola, and any sign text other than "signed"
    // as unsigned.
    signal.Intel = record.ByteOrder.toLower() == QLatin1String("intel");
    const bool isSigned = record.Sign.toLower() == QLatin1String("signed");
    if (record.Float64)
        signal.Kind = TVehicleSignal::Format::Float64;
    else if (record.Float32)
        signal.Kind = TVehicleSignal::Format::Float32;
    else
        signal.Kind = isSigned ? TVehicleSignal::Format::Signed : TVehicleSignal::Format::Unsigned;
    return signal;
}

std::optional<QList<int>> BitCells(int start, int length, bool intel)
{
    if (start < 0 || length < 0 || start + length > MessageBits)
        return std::nullopt;
    QList<int> cells;
    // Both forms give cell 9b + 8 - k for bit k of byte b. Motorola start 48: 71 - 48 - 6 = 17,
    // bit 0 of byte 1.
    int cell = intel ? CellsPerByte * (start / 8) + 8 - start % 8 : 71 - start - start / 8;
    for (int i = 0; i < length; ++i) {
        cells << cell;
        --cell;
        // A multiple of 9 is a separator. Intel goes on in the following byte, Motorola in the one
        // before: Motorola start 48, length 16 lights 17 down to 10, skips 9, then 8 down to 1;
        // Intel start 4, length 8 lights 4 down to 1, then 17 down to 14.
        if (cell % CellsPerByte == 0)
            cell += intel ? IntelNextByte : -1;
    }
    return cells;
}

int BitRateChoice(std::uint8_t byte1, std::uint8_t byte2)
{
    for (int i = 0; i < OtherBitRate; ++i)
        if (RatePairs[i][0] == byte1 && RatePairs[i][1] == byte2)
            return i;
    return OtherBitRate;
}

std::optional<std::array<std::uint8_t, 2>> BitRateBytes(int choice)
{
    if (choice < 0 || choice >= OtherBitRate)
        return std::nullopt;
    return std::array<std::uint8_t, 2>{RatePairs[choice][0], RatePairs[choice][1]};
}
} // namespace VehicleCanSignal

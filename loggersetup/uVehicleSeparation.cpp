/*
 * Moves a mode, four identifiers with their enable byte, and two optional extra identifiers
 * between TSettings and a logger's memory. The encode and decode functions fix the byte layout,
 * and TTransfer sends or fetches the pieces one after another, so a write that fails part way
 * leaves the earlier pieces written. EncodeBlock carries over enable bits from the last read, so
 * settings to be written should start from a Read made with the same withExtra.
 */
#include "uVehicleSeparation.h"

#include "link/uLoggerCommands.h"
#include "platform/WireBytes.h"

#include <QStringList>

#include <algorithm>

namespace VehicleSeparation
{
namespace
{
constexpr std::uint8_t RemoteByte = 2;
constexpr std::uint8_t LocalByte = 4;
constexpr std::uint8_t StaticPointByte = 12;
constexpr int VersionWords = 4;
constexpr int LowestMinorWithSettings = 12;
constexpr std::uint32_t FirstDefaultIdent = 0x30A;
constexpr std::uint8_t BlockEnableBits = 0x0F;
constexpr std::uint8_t ExtraEnableBits = 0x30;
constexpr int IdentDigits = 8;
constexpr char WriteFailedKey[] = "IDS_VEHSEP_WRITEFAIL";

void noteFailure(TLinkStatus& total, const TLinkStatus& step)
{
    // The verdict is copied only while total is still ok, so a second failure does not overwrite
    // it here. The message is appended for each failed step.
    if (total.ok())
        total.Verdict = step.Verdict;
    total.add(step);
    total.Messages << TLinkMessage::information(WriteFailedKey);
}
} // namespace

Mode ModeOfByte(std::uint8_t value)
{
    switch (value) {
    case RemoteByte: return Mode::Remote;
    case LocalByte: return Mode::Local;
    case StaticPointByte: return Mode::StaticPoint;
    // An unknown byte counts as Normal; Read also keeps the raw value in ModeRead.
    default: return Mode::Normal;
    }
}

std::uint8_t ByteOfMode(Mode mode)
{
    // The byte is a single bit placed by the enumerator's number, so renumbering Mode would change
    // what is written. Number 3 would give 8, and 12 is used in its place, the value ModeOfByte
    // takes for the static point.
    const std::uint8_t value = static_cast<std::uint8_t>(1U << static_cast<int>(mode));
    return value == 8 ? StaticPointByte : value;
}

bool Available(int unitType, const QString& firmwareVersion)
{
    if (unitType == InertialUnitType)
        return true;
    // Expects four words parted by single spaces, the second being two numbers joined by a point.
    // A second word of "02.12" passes and "02.11" does not; a doubled space adds an empty word and
    // changes the count.
    const QStringList words = firmwareVersion.split(QLatin1Char(' '));
    if (words.size() != VersionWords)
        return false;
    const QStringList parts = words[1].split(QLatin1Char('.'));
    if (parts.size() != 2)
        return false;
    bool ok = false;
    const int minor = parts[1].toInt(&ok);
    return ok && minor >= LowestMinorWithSettings;
}

std::optional<bool> ExtraIdentsAvailable(const TZAVO_Info& info)
{
    // The first module of the wanted kind decides. An empty result means there is no such module,
    // while false means its firmware is too old.
    for (const TCorvantisModule& module : info.Modules)
        if (module.Kind == ExtraIdentModuleKind)
            return module.FirmwareHundredths() >= ExtraIdentMinFirmware;
    return std::nullopt;
}

QByteArray EncodeIdent(const TIdent& ident)
{
    // The flag bit is cleared from the value first, so that Extended alone decides it. The bytes
    // then go out lowest first, as DecodeIdent reads them: the word 0x30A becomes 0A 03 00 00.
    const std::uint32_t word = (ident.Value & ~ExtendedBit) | (ident.Extended ? ExtendedBit : 0U);
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        Wire::appendU8(bytes, word >> shift);
    return bytes;
}

std::optional<TIdent> DecodeIdent(QByteArrayView bytes)
{
    if (bytes.size() < IdentLength)
        return std::nullopt;
    const std::uint32_t word = Wire::readLe32(bytes, 0);
    return TIdent{word & ~ExtendedBit, (word & ExtendedBit) != 0};
}

std::optional<std::uint64_t> ParseIdentText(const QString& text, bool decimal)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const int base = decimal ? 10 : 16;
    // Checked character by character because toULongLong would also accept a leading sign, and a
    // "0x" prefix in base 16.
    for (const QChar c : trimmed)
        if (!(decimal ? c.isDigit() : (c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c))))
            return std::nullopt;
    bool ok = false;
    const std::uint64_t value = trimmed.toULongLong(&ok, base);
    constexpr std::uint64_t Largest = 0xFFFFFFFFULL;
    if (!ok)
        return Largest; // too many digits for any limit
    // Larger values are capped rather than cut to 32 bits: hexadecimal 1FFFFFFFF becomes FFFFFFFF,
    // so it cannot turn into a different, smaller identifier.
    return std::min(value, Largest);
}

QString IdentText(std::uint64_t value, bool decimal)
{
    // Hexadecimal is padded to eight digits, so 778 reads "0000030A"; decimal is not padded.
    return decimal ? QString::number(value) : QStringLiteral("%1").arg(value, IdentDigits, 16, QLatin1Char('0')).toUpper();
}

TSettings Defaults()
{
    TSettings settings;
    for (int n = 0; n < Idents; ++n)
        settings.Ident[static_cast<std::size_t>(n)].Value = FirstDefaultIdent + static_cast<std::uint32_t>(n);
    return settings;
}

QByteArray EncodeBlock(const TSettings& settings, bool withExtra)
{
    QByteArray bytes;
    for (int n = 0; n < 4; ++n)
        bytes += EncodeIdent(settings.Ident[static_cast<std::size_t>(n)]);
    // Marks the bits that Sent decides; the rest are kept from EnableRead. With EnableRead 0x31,
    // no extras and only the second identifier sent, 0x31 keeps 0x30 and gains 0x02, giving 0x32.
    const std::uint8_t shown = withExtra ? (BlockEnableBits | ExtraEnableBits) : BlockEnableBits;
    std::uint8_t enable = settings.EnableRead & static_cast<std::uint8_t>(~shown);
    for (int n = 0; n < (withExtra ? Idents : 4); ++n)
        if (settings.Sent[static_cast<std::size_t>(n)])
            enable |= static_cast<std::uint8_t>(1U << n);
    Wire::appendU8(bytes, enable);
    return bytes;
}

bool DecodeBlock(QByteArrayView bytes, bool withExtra, TSettings& settings)
{
    // Tested before anything is stored, so a short block leaves settings untouched. It also
    // guarantees full slices below, without which dereferencing DecodeIdent's result would be
    // invalid.
    if (bytes.size() < BlockLength)
        return false;
    for (int n = 0; n < 4; ++n)
        settings.Ident[static_cast<std::size_t>(n)] = *DecodeIdent(bytes.sliced(IdentLength * n, IdentLength));
    const std::uint8_t enable = Wire::readU8(bytes, BlockLength - 1);
    settings.EnableRead = enable;
    for (int n = 0; n < (withExtra ? Idents : 4); ++n)
        settings.Sent[static_cast<std::size_t>(n)] = (enable & (1U << n)) != 0;
    return true;
}

TSettings TTransfer::Read(bool withExtra)
{
    // Each part that cannot be read keeps its default, and the caller is not told which parts
    // those are.
    TSettings settings = Defaults();
    const TLinkResult<QByteArray> mode = m_commands.ReadMemory(TLoggerCommands::AddressBytes(ModeAddress), 1);
    if (mode.ok() && !mode.Value.isEmpty()) {
        settings.ModeRead = static_cast<std::uint8_t>(mode.Value[0]);
        settings.SelectedMode = ModeOfByte(settings.ModeRead);
    }
    const TLinkResult<QByteArray> block = m_commands.ReadMemory(TLoggerCommands::AddressBytes(BlockAddress), BlockLength);
    if (block.ok())
        (void)DecodeBlock(block.Value, withExtra, settings);
    if (!withExtra)
        return settings;
    const std::array<std::uint32_t, 2> extra{Ident5Address, Ident6Address};
    for (std::size_t i = 0; i < extra.size(); ++i) {
        const TLinkResult<QByteArray> read = m_commands.ReadMemory(TLoggerCommands::AddressBytes(extra[i]), IdentLength);
        if (const std::optional<TIdent> ident = read.ok() ? DecodeIdent(read.Value) : std::nullopt)
            settings.Ident[4 + i] = *ident;
    }
    return settings;
}

TLinkStatus TTransfer::Write(const TSettings& settings, bool withExtra)
{
    TLinkStatus total;
    const TLinkStatus mode = m_commands.WriteMemory(TLoggerCommands::AddressBytes(ModeAddress),
                                                    QByteArray(1, static_cast<char>(ByteOfMode(settings.SelectedMode))));
    // A failed mode write is noted but does not stop the block from being tried.
    if (!mode.ok())
        noteFailure(total, mode);
    const TLinkStatus block =
        m_commands.WriteMemory(TLoggerCommands::AddressBytes(BlockAddress), EncodeBlock(settings, withExtra));
    // Without the block the extra identifiers are not attempted, and likewise a failure of the
    // fifth skips the sixth.
    if (!block.ok()) {
        noteFailure(total, block);
        return total;
    }
    if (!withExtra)
        return total;
    const TLinkStatus ident5 = m_commands.WriteMemory(TLoggerCommands::AddressBytes(Ident5Address), EncodeIdent(settings.Ident[4]));
    if (!ident5.ok()) {
        noteFailure(total, ident5);
        return total;
    }
    const TLinkStatus ident6 = m_commands.WriteMemory(TLoggerCommands::AddressBytes(Ident6Address), EncodeIdent(settings.Ident[5]));
    if (!ident6.ok())
        noteFailure(total, ident6);
    return total;
}
} // namespace VehicleSeparation

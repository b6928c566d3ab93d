#pragma once
// The vehicle-separation settings of newer third-generation loggers: the mode byte, six CAN identifiers
// and which of them are sent.
//
// Memory (3-byte addresses):
//   219  1 byte   mode: 1 Normal, 2 Remote, 4 Local, 12 Static Point (the fourth item is written as 12)
//   199  17 bytes identifiers 1-4 (4 bytes each), then the enable byte (bits 0-3 identifiers 1-4, bits 4-5
//                 identifiers 5-6)
//   251  4 bytes  identifier 5
//   107  4 bytes  identifier 6
// An identifier is least significant byte first; bit 31 marks an extended (29-bit) identifier. The edits
// follow the transmit identifiers' limit and format rules (uSetupFrameRules).
#include "uLoggerSettings.h"

#include "link/uLinkVerdict.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class TLoggerCommands;

namespace VehicleSeparation
{
inline constexpr std::uint32_t ModeAddress = 219;
inline constexpr std::uint32_t BlockAddress = 199;
inline constexpr int BlockLength = 17;
inline constexpr std::uint32_t Ident5Address = 251;
inline constexpr std::uint32_t Ident6Address = 107;
inline constexpr int IdentLength = 4;
inline constexpr int Idents = 6;
inline constexpr std::uint32_t ExtendedBit = 0x80000000U;
inline constexpr std::uint8_t InertialUnitType = 60;
inline constexpr std::uint8_t ExtraIdentModuleKind = 63;
inline constexpr int ExtraIdentMinFirmware = 101; ///< hundredths: 1.01

enum class Mode { Normal = 0, Remote = 1, Local = 2, StaticPoint = 3 };

/// The radio item of a mode byte read: 2 Remote, 4 Local, 12 Static Point, anything else Normal.
[[nodiscard]] Mode ModeOfByte(std::uint8_t value);
/// The byte written for a radio item: 2 to the power of its index, 8 written as 12.
[[nodiscard]] std::uint8_t ByteOfMode(Mode mode);

/// Whether the logger has the settings: the inertial unit always; others when the firmware version text
/// has exactly four words and the second splits at "." into two parts whose second is an integer above 11.
[[nodiscard]] bool Available(int unitType, const QString& firmwareVersion);
/// Whether identifiers 5 and 6 exist: decided by the first slot holding a kind-63 module (firmware 1.01
/// on); nothing when there is none.
[[nodiscard]] std::optional<bool> ExtraIdentsAvailable(const TZAVO_Info& info);

struct TIdent {
    std::uint32_t Value = 0; ///< bits 0-30
    bool Extended = false;
    bool operator==(const TIdent&) const = default;
};
[[nodiscard]] QByteArray EncodeIdent(const TIdent& ident);
/// Nothing for fewer than 4 bytes.
[[nodiscard]] std::optional<TIdent> DecodeIdent(QByteArrayView bytes);

/// An identifier text in hexadecimal or decimal; nothing when it is no number in that format. A value too
/// big for 32 bits reads as the largest one (above every limit).
[[nodiscard]] std::optional<std::uint64_t> ParseIdentText(const QString& text, bool decimal);
/// The text shown for a value: 8 hex digits, or decimal.
[[nodiscard]] QString IdentText(std::uint64_t value, bool decimal);

/// The settings as the form shows them.
struct TSettings {
    Mode SelectedMode = Mode::Normal;
    std::uint8_t ModeRead = 1;         ///< the byte as read
    std::array<TIdent, Idents> Ident{}; ///< identifiers 1-6
    std::array<bool, Idents> Sent{true, true, true, true, true, true};
    std::uint8_t EnableRead = 0;        ///< the enable byte as read: bits not shown are written back as they were
};
/// Default identifiers 0x30A to 0x30F, all sent, none extended.
[[nodiscard]] TSettings Defaults();

/// The 17 bytes at 199; withExtra puts the sent flags of identifiers 5 and 6 into bits 4 and 5, otherwise
/// those bits (and bits 6 and 7) keep what was read.
[[nodiscard]] QByteArray EncodeBlock(const TSettings& settings, bool withExtra);
/// Applies the 17 bytes read; false (nothing changed) for a short read.
bool DecodeBlock(QByteArrayView bytes, bool withExtra, TSettings& settings);

/// Reads and writes the settings through the logger's memory commands.
class TTransfer
{
public:
    explicit TTransfer(TLoggerCommands& commands) : m_commands(commands) {}

    /// Reads the mode, the block and, withExtra, identifiers 5 and 6; what does not come keeps its default.
    [[nodiscard]] TSettings Read(bool withExtra);
    /// Writes the mode, the block and, withExtra, identifiers 5 and 6. A failed mode write is told and the
    /// block still written; a failed block write is told and nothing more is written; identifier 6 only
    /// after identifier 5 went. The verdict is the first failure's.
    TLinkStatus Write(const TSettings& settings, bool withExtra);

private:
    TLoggerCommands& m_commands;
};
} // namespace VehicleSeparation

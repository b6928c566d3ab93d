#pragma once
// The logger's settings memory as the set-up reads and writes it: addresses, byte layouts and value
// encodings, one decoder and one encoder per field, in one place. Addresses travel as 3 bytes most
// significant first (the link does that); values inside the memory are least significant byte first,
// floats single-precision IEEE; the memory-in-use count alone is most significant first.
//
// Encoders take the model by const reference and return the bytes to write: the model never holds the
// logger's encoding. Decoders take the bytes a read returned (checking the length first) and return values;
// a short read decodes as "no reply".
#include "uLoggerSettings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Which logger the codecs talk to: its model code and its unit-type code (a character code).
struct TLoggerKind {
    std::uint8_t Model = 0;
    int UnitType = 0;

    /// The RW unit types: their own addresses and encodings throughout.
    [[nodiscard]] bool IsVariant() const;
    /// The second-generation variant that takes no settings from the program.
    [[nodiscard]] bool IsTeko() const { return Model == 8; }
    /// The inertial unit type '<'.
    [[nodiscard]] bool IsInertial() const { return UnitType == '<'; }
    /// Loggers whose identifiers carry the extended flag in bit 31.
    [[nodiscard]] bool HasExtendedIdFlag() const { return Model == 1 || Model == 2 || IsVariant(); }
    /// The third generation: its log rate is no memory setting but its receiver's rate, set as the GPS starts.
    [[nodiscard]] bool LogRateAtGpsStart() const { return Model == 1; }
    /// Loggers without log rate, stop delay and log options in memory.
    [[nodiscard]] bool WithoutLogSettings() const;
};

/// One write of the settings memory.
struct TMemoryWrite {
    std::uint32_t Address = 0;
    QByteArray Data;
    bool operator==(const TMemoryWrite&) const = default;
};

namespace SettingsMemory
{

// Addresses (decimal, as the logger documents them).
inline constexpr std::uint32_t FirmwareVersionAddress = 0;
inline constexpr int FirmwareVersionLength = 25;
inline constexpr std::uint32_t DebugFlagAAddress = 82;
inline constexpr std::uint32_t DebugFlagBAddress = 83;
inline constexpr std::uint32_t CompatibilityAddress = 84;
inline constexpr std::uint32_t LogWhenMovingAddress = 85;
inline constexpr std::uint32_t TekoStateAddress = 88;
inline constexpr std::uint32_t TxIdentBlockAddress = 89; ///< identifiers 0..3, 16 bytes
inline constexpr std::array<std::uint32_t, 7> TxIdentAddress{89, 93, 97, 101, 158, 195, 199};
inline constexpr std::uint32_t BitTimingAddress = 105;
inline constexpr std::uint32_t LogRateDividerAddress = 131;
inline constexpr std::uint32_t StopLogDelayAddress = 176;
inline constexpr std::uint32_t CANModeAddress = 177;
inline constexpr std::uint32_t GPSFormatAddress = 178;
inline constexpr std::uint32_t TerminationAddress = 216;
inline constexpr std::uint32_t IMUKalmanAddress = 218;
inline constexpr std::uint32_t SerialRateAddress = 240;
inline constexpr std::uint32_t ModuleBusWordAddress = 241; ///< 241..244, written a byte at a time
inline constexpr std::uint32_t LogRateCodeAddress = 246;
inline constexpr std::uint32_t KalmanAddress = 448;
inline constexpr std::uint32_t ReceiverSmoothingAddress = 450;
inline constexpr std::uint32_t LevelOutputAddress = 691;
inline constexpr std::uint32_t SlipModeAddress = 1344;
inline constexpr std::uint32_t KalmanVariantAddress = 1359;
inline constexpr std::uint32_t LogConditionsAddress = 3850;
inline constexpr int LogConditionsLength = 48;
inline constexpr int LogConditionEntryLength = 6;

/// The module-bus word every module and the logger get (its meaning is the modules' business).
inline constexpr std::uint32_t ModuleBusWord = 1024;

// ---- log rate ----
/// Address of the log rate: the code itself for the RW unit types, a divider otherwise.
[[nodiscard]] std::uint32_t LogRateAddress(const TLoggerKind& kind);
/// Stored byte for a log-rate code: the code for RW unit types, else the divider (code 0..5 -> 0, 1, 3, 9,
/// 19, 39; any other code stores 0).
[[nodiscard]] std::uint8_t EncodeLogRate(const TLoggerKind& kind, std::uint8_t code);
/// Code for a stored byte; an unknown divider reads as code 0.
[[nodiscard]] std::uint8_t DecodeLogRate(const TLoggerKind& kind, std::uint8_t stored);
/// Third generation: the data of the GPS-rate question (a zero byte then "0.00").
[[nodiscard]] QByteArray GpsRateQuestion();
/// Third generation: the interval text of a rate code ("0.01" .. "1.00"); code 0's for any other code.
[[nodiscard]] QString GpsRateText(std::uint8_t code);
/// Third generation: the code of an interval text in a reply; 0 for any other text.
[[nodiscard]] std::uint8_t GpsRateCode(QByteArrayView text);

// ---- log only when moving / Teko state ----
/// The word at 85: 0 (only when moving) writes 19 00, anything else 00 00.
[[nodiscard]] QByteArray EncodeLogWhenMovingWord(std::uint8_t logWhenMoving);
/// Word 0 reads as 1 (continuous), anything else as 0; no reply reads as 1.
[[nodiscard]] std::uint8_t DecodeLogWhenMovingWord(QByteArrayView bytes);
/// Teko state word at 88: bit 0x800 set reads as 1 (continuous); no reply 1.
[[nodiscard]] std::uint8_t DecodeTekoState(QByteArrayView bytes);

// ---- CAN transmit identifiers ----
struct TTxIdent {
    QString Text;                         ///< eight hex digits
    std::optional<std::uint8_t> Extended; ///< only where the logger carries the flag
};
/// Four bytes of identifier i: the hex text LSB first, bit 31 the extended flag where it applies. Nothing
/// for text that is not a hex number.
[[nodiscard]] std::optional<QByteArray> EncodeTxIdent(const TLoggerKind& kind, const QString& text,
                                                      std::uint8_t extended);
/// One identifier from 4 bytes at offset; nothing when the bytes are short.
[[nodiscard]] std::optional<TTxIdent> DecodeTxIdent(const TLoggerKind& kind, QByteArrayView bytes,
                                                    qsizetype offset = 0);
/// The writes of the identifiers in the logger's order (the seventh only where the logger keeps it);
/// nothing when a text is not hex.
[[nodiscard]] std::optional<std::vector<TMemoryWrite>> EncodeTxIdents(const TLoggerKind& kind, const TSetupCAN& can);
/// Whether the logger keeps identifier 6 at 199 (otherwise it is fixed at "307").
[[nodiscard]] bool HasSeventhIdent(const TLoggerKind& kind);
/// Default text of identifier i when it cannot be read: "301" .. "307".
[[nodiscard]] QString DefaultTxIdent(int i);

// ---- CAN bit timing ----
/// Baud-rate code 0..3 of a register pair, 4 for any other pair.
[[nodiscard]] std::uint8_t BaudRateCode(const TLoggerKind& kind, std::uint8_t register0, std::uint8_t register1);

// ---- advanced log conditions ----
/// Memory code of a model channel; nothing when the condition must be written unused (channel 49 and up:
/// module channel 33 does not exist).
[[nodiscard]] std::optional<std::uint8_t> EncodeConditionChannel(std::uint8_t channel);
/// Model channel of a memory code; nothing when the code means an unused condition.
[[nodiscard]] std::optional<std::uint8_t> DecodeConditionChannel(std::uint8_t code);
/// The 48 bytes of the eight conditions.
[[nodiscard]] QByteArray EncodeLogConditions(const TZAVOLLogOptions& options);
struct TDecodedLogConditions {
    TZAVOLLogOptions Options;
    std::uint8_t LogWhenMoving = 1;
};
/// The eight conditions and the logging condition they amount to; nothing for fewer than 48 bytes.
[[nodiscard]] std::optional<TDecodedLogConditions> DecodeLogConditions(QByteArrayView bytes,
                                                                       double movingThreshold = 0.27);

// ---- serial rate ----
[[nodiscard]] std::uint8_t EncodeSerialRate(const TLoggerKind& kind, std::uint8_t code);
/// No reply reads as stored 0.
[[nodiscard]] std::uint8_t DecodeSerialRate(const TLoggerKind& kind, std::uint8_t stored);

// ---- Kalman filter, inertial switches, termination ----
[[nodiscard]] std::uint32_t KalmanAddressFor(const TLoggerKind& kind);
/// Position level then velocity level.
[[nodiscard]] QByteArray EncodeKalman(const TSetupGPS& gps);
/// Two bits: bit 0 the first switch, bit 1 the second.
[[nodiscard]] std::uint8_t EncodeSwitchPair(std::uint8_t first, std::uint8_t second);
[[nodiscard]] std::array<std::uint8_t, 2> DecodeSwitchPair(std::uint8_t stored);

// ---- module-bus word ----
/// The word least significant first followed by tail (group 6 data of the modules).
[[nodiscard]] QByteArray ModuleBusData(std::array<std::uint8_t, 4> tail);
/// The four one-byte writes at 241..244.
[[nodiscard]] std::vector<TMemoryWrite> ModuleBusWordWrites();

} // namespace SettingsMemory

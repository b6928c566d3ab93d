#pragma once
// The internal A/D channels of the third-generation loggers: the 27-byte naming record of each channel in
// the settings memory and the live values of command 31.
//
// Record at 3940 + 43 x channel (channel 0-3), least significant byte first:
//   0  scale   IEEE single
//   4  offset  IEEE single
//   8  name    10 characters, NUL-padded (no NUL when all 10 are used)
//   18 units   9 characters, NUL-padded
// Live values (command 31, no data): FF, status 01, four singles (channels 0-3), CRC-16.
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace IntAD
{
constexpr int Channels = 4;
constexpr std::uint32_t RecordBase = 3940;
constexpr std::uint32_t ChannelStride = 43;
constexpr int RecordSize = 27;
constexpr int NameLength = 10;
constexpr int UnitsLength = 9;

constexpr std::uint8_t LiveCommand = 31;
constexpr std::uint8_t LiveFrameLength = 5;
constexpr int LiveReplyLength = 20;
constexpr std::uint8_t LiveStatusGood = 1;
} // namespace IntAD

/// One channel's naming record.
struct TIntADRecord {
    float Scale = 1.0f;
    float Offset = 0.0f;
    QString Name;  ///< up to the first NUL
    QString Units; ///< up to the first NUL
};

/// Address of a channel's record (channel 0-3).
[[nodiscard]] std::uint32_t IntADRecordAddress(int channel);

/// The 27 bytes of a record; a name longer than 10 characters and units longer than 9 are cut, shorter
/// ones padded with NUL. Characters outside Latin-1 are written as '?'.
[[nodiscard]] QByteArray EncodeIntADRecord(const TIntADRecord& record);

/// A record from its 27 bytes; nothing for any other length.
[[nodiscard]] std::optional<TIntADRecord> DecodeIntADRecord(QByteArrayView bytes);

/// A channel's live value from the status and data of a command 31 reply (the reply without its FF and
/// CRC); nothing when the status is not 01, the reply is short or the channel is out of range.
[[nodiscard]] std::optional<float> DecodeIntADLiveValue(QByteArrayView statusAndData, int channel);

/// A single as the set-up shows it: the shortest text that reads back as the same single, with the
/// language's decimal separator.
[[nodiscard]] QString IntADNumberText(float value);

/// A scale, offset or calibration voltage as typed, read as every typed number is
/// (RegionalSettings::ReadNumber: the language's form or the point); nothing when the text is no number
/// (empty, a lone minus sign or separator) or out of a single's range.
[[nodiscard]] std::optional<float> ParseIntADNumber(const QString& text);

/// The live value as the set-up shows it: fixed, 5 decimals in the language's form ("+0.00000" when it is
/// no number).
[[nodiscard]] QString IntADLiveText(std::optional<float> value);

/*
 * Translates logger settings between the codes the program works with and the bytes kept in logger
 * memory. Most settings have an encoder and a decoder that must stay mirror images, and
 * TLoggerKind selects the address and the coding where units differ. The functions hold no state
 * and do no transfer themselves: they return bytes, or addresses paired with bytes, for the caller
 * to send. Decoders check the length before they read; short input gives either nothing or a fixed
 * default, depending on the setting.
 */
#include "uSettingsMemory.h"

#include "core/uMathsFunctions.h"
#include "platform/WireBytes.h"

#include <QtGlobal>

#include <cmath>

// The characters are unit type codes, so '0' is the digit's character and not zero. The answer
// switches log rate, serial rate, Kalman address and baud rate registers together, so adding a
// type here changes all of them.
bool TLoggerKind::IsVariant() const
{
    switch (UnitType) {
    case '$':
    case '\'':
    case ')':
    case '0':
    case '2':
    case ':':
    case '>':
        return true;
    default:
        return false;
    }
}

// Unit type '2' qualifies whatever its model; otherwise the model number alone decides.
bool TLoggerKind::WithoutLogSettings() const
{
    return Model == 2 || Model == 5 || Model == 6 || Model == 9 || UnitType == '2';
}

namespace SettingsMemory
{

namespace
{

// The position is the code and the entry is the stored byte: code 3 is written as 9, and 9 reads
// back as 3. Reordering would change the meaning of existing codes.
constexpr std::array<std::uint8_t, 6> LogRateDividers{0, 1, 3, 9, 19, 39};
constexpr std::array<const char*, 9> GpsRateTexts{"0.01", "0.02", "0.03", "0.04", "0.05",
                                                  "0.10", "0.20", "0.50", "1.00"};
constexpr std::uint16_t MovingWord = 0x0019;
constexpr std::uint32_t TekoContinuousBit = 0x800;
constexpr std::uint32_t ExtendedIdBit = 0x80000000u;
constexpr std::uint8_t UnusedCondition = 0xFF;
// Memory codes of the log-condition channels that are not plain numbers.
constexpr std::uint8_t FirstModuleCode = 32;
constexpr std::uint8_t LastModuleCode = 63;
constexpr std::uint8_t ModuleCodeShift = 15;
constexpr std::uint8_t FirstUnwritableChannel = 49; // 49 + 15 = 64 would read back as unused

} // namespace

// The address and the coding of the byte both depend on IsVariant, so a write must use the same
// kind here and in EncodeLogRate.
std::uint32_t LogRateAddress(const TLoggerKind& kind)
{
    return kind.IsVariant() ? LogRateCodeAddress : LogRateDividerAddress;
}

std::uint8_t EncodeLogRate(const TLoggerKind& kind, std::uint8_t code)
{
    if (kind.IsVariant())
        return code;
    return code < LogRateDividers.size() ? LogRateDividers[code] : 0;
}

std::uint8_t DecodeLogRate(const TLoggerKind& kind, std::uint8_t stored)
{
    if (kind.IsVariant())
        return stored;
    // A byte outside the table, such as 5, falls through to code 0 and cannot be told from a
    // stored 0.
    for (std::size_t code = 0; code < LogRateDividers.size(); ++code)
        if (LogRateDividers[code] == stored)
            return static_cast<std::uint8_t>(code);
    return 0;
}

QByteArray GpsRateQuestion()
{
    // The zero byte in front makes this five bytes long, so it has to travel with its length; as a
    // C string it would end at once.
    return QByteArray(1, '\0') + QByteArrayLiteral("0.00");
}

QString GpsRateText(std::uint8_t code)
{
    return QString::fromLatin1(GpsRateTexts[code < GpsRateTexts.size() ? code : 0]);
}

std::uint8_t GpsRateCode(QByteArrayView text)
{
    // The match is on the exact text: "0.10" gives code 5, but "0.1" gives 0, the same as "0.01".
    for (std::size_t code = 0; code < GpsRateTexts.size(); ++code)
        if (text == QByteArrayView(GpsRateTexts[code]))
            return static_cast<std::uint8_t>(code);
    return 0;
}

QByteArray EncodeLogWhenMovingWord(std::uint8_t logWhenMoving)
{
    QByteArray bytes;
    // The sense is inverted: 0 writes the bytes 19 00, anything else writes 00 00. A value of 2
    // therefore reads back as 1.
    const std::uint16_t word = logWhenMoving == 0 ? MovingWord : 0;
    Wire::appendU8(bytes, word);
    Wire::appendU8(bytes, word >> 8);
    return bytes;
}

std::uint8_t DecodeLogWhenMovingWord(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return 1;
    return Wire::readLe16(bytes, 0) == 0 ? 1 : 0;
}

std::uint8_t DecodeTekoState(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return 1;
    // The bit lies in the second byte of the little-endian word, so 00 08 00 00 gives 1.
    return (Wire::readLe32(bytes, 0) & TekoContinuousBit) != 0 ? 1 : 0;
}

std::optional<QByteArray> EncodeTxIdent(const TLoggerKind& kind, const QString& text, std::uint8_t extended)
{
    std::optional<QByteArray> bytes = TMathsFunctions::HexToBytes(text.trimmed(), 4);
    if (!bytes)
        return std::nullopt;
    // Byte 3 is the top byte of the word, so 0x80 there is the ExtendedIdBit that DecodeTxIdent
    // tests. Kinds without the flag ignore the extended argument.
    if (kind.HasExtendedIdFlag() && extended != 0)
        (*bytes)[3] = static_cast<char>(static_cast<std::uint8_t>((*bytes)[3]) | 0x80);
    return bytes;
}

std::optional<TTxIdent> DecodeTxIdent(const TLoggerKind& kind, QByteArrayView bytes, qsizetype offset)
{
    if (offset < 0 || bytes.size() < offset + 4)
        return std::nullopt;
    std::uint32_t value = Wire::readLe32(bytes, offset);
    TTxIdent ident;
    // The flag has to leave the value before it becomes text: 0x80000301 gives Extended 1 and
    // "00000301". For other kinds bit 31 stays part of the identifier.
    if (kind.HasExtendedIdFlag()) {
        ident.Extended = (value & ExtendedIdBit) != 0 ? 1 : 0;
        value &= ~ExtendedIdBit;
    }
    ident.Text = QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    return ident;
}

std::optional<std::vector<TMemoryWrite>> EncodeTxIdents(const TLoggerKind& kind, const TSetupCAN& can)
{
    std::vector<TMemoryWrite> writes;
    // A logger without the seventh identifier may keep something else at 199.
    const int count = HasSeventhIdent(kind) ? TSetupCAN::IdentCount : TSetupCAN::IdentCount - 1;
    for (int i = 0; i < count; ++i) {
        const std::optional<QByteArray> bytes = EncodeTxIdent(kind, can.TxIdentText(i), can.GetExtendedId(i));
        // One unusable text discards the whole list, so the caller never gets part of the
        // identifiers.
        if (!bytes)
            return std::nullopt;
        writes.push_back({TxIdentAddress[static_cast<std::size_t>(i)], *bytes});
    }
    return writes;
}

bool HasSeventhIdent(const TLoggerKind& kind)
{
    return kind.Model == 9 || kind.UnitType == ')' || kind.UnitType == ':';
}

QString DefaultTxIdent(int i)
{
    // Gives "301" for 0 and "307" for 6, without the zero padding of DecodeTxIdent, so the two
    // texts do not compare equal for the same number.
    return QString::number(0x301 + i, 16);
}

std::uint8_t BaudRateCode(const TLoggerKind& kind, std::uint8_t register0, std::uint8_t register1)
{
    // Two register layouts lead to the same codes: 58 with 203 here and 131 with 50 below both
    // give 2. A pair that is not listed gives 4.
    if (kind.IsVariant() || kind.Model == 9) {
        if (register0 != 58)
            return 4;
        switch (register1) {
        case 194: return 0;
        case 197: return 1;
        case 203: return 2;
        case 215: return 3;
        default: return 4;
        }
    }
    if (register1 == 50) {
        switch (register0) {
        case 64:
        case 128: return 0;
        case 129: return 1;
        case 131: return 2;
        case 135: return 3;
        default: return 4;
        }
    }
    // Reached when register1 is not 50; model 1 has one further pair that counts as code 0.
    return (kind.Model == 1 && register0 == 64 && register1 == 20) ? 0 : 4;
}

std::optional<std::uint8_t> EncodeConditionChannel(std::uint8_t channel)
{
    // Channels 10, 11 and 16 have codes of their own and are tested before the general shift.
    // Channels 17 to 48 become 32 to 63, and the remaining low ones stay as they are.
    if (channel == 10 || channel == 11)
        return static_cast<std::uint8_t>(channel + 6);
    if (channel == 16)
        return std::uint8_t{28};
    if (channel >= FirstUnwritableChannel)
        return std::nullopt;
    if (channel >= 17)
        return static_cast<std::uint8_t>(channel + ModuleCodeShift);
    return channel;
}

std::optional<std::uint8_t> DecodeConditionChannel(std::uint8_t code)
{
    // Codes the encoder does not produce, such as 10, 18 or 64, give nothing instead of a wrong
    // channel.
    if (code <= 9 || (code >= 12 && code <= 15))
        return code;
    if (code == 16 || code == 17)
        return static_cast<std::uint8_t>(code - 6);
    if (code == 28)
        return std::uint8_t{16};
    if (code >= FirstModuleCode && code <= LastModuleCode)
        return static_cast<std::uint8_t>(code - ModuleCodeShift);
    return std::nullopt;
}

QByteArray EncodeLogConditions(const TZAVOLLogOptions& options)
{
    QByteArray bytes;
    bytes.reserve(LogConditionsLength);
    // An entry is the channel code, the float's four bytes from the lowest up, and the condition
    // less one. Channel 17, condition 2 and value 1.0 give 20 00 00 80 3F 01.
    for (const TZAVOLLogSettings& condition : options.Conditions) {
        const std::optional<std::uint8_t> code = EncodeConditionChannel(condition.Channel);
        // A channel that cannot be written is stored as code 0 with the unused mark, though its
        // value is still written to keep the entry's length.
        const bool used = code.has_value() && condition.Condition != 0;
        Wire::appendU8(bytes, code.value_or(0));
        const auto bits = std::bit_cast<std::uint32_t>(condition.Value);
        for (int i = 0; i < 4; ++i)
            Wire::appendU8(bytes, bits >> (8 * i));
        Wire::appendU8(bytes, used ? condition.Condition - 1 : UnusedCondition);
    }
    return bytes;
}

namespace
{

bool conditionClear(const TZAVOLLogSettings& condition)
{
    // The value counts too: an unused entry with a leftover number is not clear and makes
    // loggingCondition answer 2.
    return condition.Channel == 0 && condition.Condition == 0 && condition.Value == 0.0f;
}

std::uint8_t loggingCondition(const TZAVOLLogOptions& options, double movingThreshold)
{
    // Both 0 and 1 require that nothing but the first entry is in use, so the others are examined
    // first.
    for (std::size_t i = 1; i < options.Conditions.size(); ++i)
        if (!conditionClear(options.Conditions[i]))
            return 2;
    const TZAVOLLogSettings& first = options.Conditions[0];
    // The threshold is compared as the form shows it: two decimals.
    if (first.Channel == 4 && first.Condition == 2 &&
        std::llround(double(first.Value) * 100.0) == std::llround(movingThreshold * 100.0))
        return 0;
    return conditionClear(first) ? 1 : 2;
}

} // namespace

std::optional<TDecodedLogConditions> DecodeLogConditions(QByteArrayView bytes, double movingThreshold)
{
    if (bytes.size() < LogConditionsLength)
        return std::nullopt;
    TDecodedLogConditions decoded;
    for (std::size_t i = 0; i < decoded.Options.Conditions.size(); ++i) {
        const qsizetype at = static_cast<qsizetype>(i) * LogConditionEntryLength;
        TZAVOLLogSettings& condition = decoded.Options.Conditions[i];
        const std::optional<std::uint8_t> channel = DecodeConditionChannel(Wire::readU8(bytes, at));
        const std::uint8_t stored = Wire::readU8(bytes, at + 5);
        condition.Channel = channel.value_or(0);
        condition.Condition = channel ? static_cast<std::uint8_t>(stored + 1) : 0; // FF + 1 = 0: unused
        condition.Value = Wire::bitsToSingle(Wire::readLe32(bytes, at + 1));
    }
    // Runs after the loop because it judges the decoded entries together.
    decoded.LogWhenMoving = loggingCondition(decoded.Options, movingThreshold);
    return decoded;
}

std::uint8_t EncodeSerialRate(const TLoggerKind& kind, std::uint8_t code)
{
    if (kind.IsVariant())
        return code;
    switch (code) {
    case 0: return 9;
    case 2: return 5;
    case 3: return 3;
    default: return 1;
    }
}

std::uint8_t DecodeSerialRate(const TLoggerKind& kind, std::uint8_t stored)
{
    if (kind.IsVariant())
        return stored;
    // The stored values 9, 5, 3 and 1 all have bit 0 set, so the higher bits decide, tested from
    // the top. Without any of them the code is 1, which mirrors the encoder's default.
    if (stored & 0x08)
        return 0;
    if (stored & 0x04)
        return 2;
    if (stored & 0x02)
        return 3;
    return 1;
}

std::uint32_t KalmanAddressFor(const TLoggerKind& kind)
{
    return kind.IsVariant() ? KalmanVariantAddress : KalmanAddress;
}

QByteArray EncodeKalman(const TSetupGPS& gps)
{
    // The order is fixed by position: the position filter takes the first address, the velocity
    // filter the next.
    QByteArray bytes;
    Wire::appendU8(bytes, gps.PositionFilter);
    Wire::appendU8(bytes, gps.VelocityFilter);
    return bytes;
}

std::uint8_t EncodeSwitchPair(std::uint8_t first, std::uint8_t second)
{
    // Any nonzero switch counts as on, so 0 and 5 give 2. The decoder looks at bits 0 and 1 and
    // drops the rest.
    return static_cast<std::uint8_t>((first != 0 ? 1 : 0) | (second != 0 ? 2 : 0));
}

std::array<std::uint8_t, 2> DecodeSwitchPair(std::uint8_t stored)
{
    return {static_cast<std::uint8_t>(stored & 1), static_cast<std::uint8_t>((stored >> 1) & 1)};
}

QByteArray ModuleBusData(std::array<std::uint8_t, 4> tail)
{
    QByteArray bytes;
    // The word goes out lowest byte first, followed by the four tail bytes, eight in all.
    for (int i = 0; i < 4; ++i)
        Wire::appendU8(bytes, ModuleBusWord >> (8 * i));
    for (const std::uint8_t byte : tail)
        Wire::appendU8(bytes, byte);
    return bytes;
}

std::vector<TMemoryWrite> ModuleBusWordWrites()
{
    std::vector<TMemoryWrite> writes;
    // One single-byte write per address, in the same byte order as ModuleBusData, so both ways
    // describe the same word.
    for (std::uint32_t i = 0; i < 4; ++i)
        writes.push_back({ModuleBusWordAddress + i, QByteArray(1, static_cast<char>((ModuleBusWord >> (8 * i)) & 0xFF))});
    return writes;
}

} // namespace SettingsMemory

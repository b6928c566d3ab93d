/*
 * Turns what a user types or picks in the set-up frames into the texts, bytes and log conditions
 * to keep, without state between calls. Identifier texts first pass through readIdent, which gives
 * a 32-bit value or nothing, and hex8 writes the padded form. The logging rules either change the
 * passed options in place or answer from plain values.
 */
#include "uSetupFrameRules.h"

#include "uSetupInitialisers.h"

#include <algorithm>

namespace SetupFrameRules
{
namespace
{
constexpr std::uint32_t StandardLimit = 0x7FF;
constexpr std::uint32_t ExtendedLimit = 0x1FFFFFFF;
constexpr int HexDigits = 8;
constexpr int TwoReceiverUnit = ':'; // 58
constexpr int SpeedChannel = 4;
constexpr std::uint8_t AtLeast = 2; // the second condition, ">="

std::optional<std::uint32_t> readIdent(const QString& text, TIdentFormat format)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok, format == TIdentFormat::Hexadecimal ? 16 : 10);
    // A value beyond 32 bits counts as unreadable, not as above the limit: 1FFFFFFFF gives
    // nothing, while FFFFFFFF is read and can be limited.
    if (!ok || value > 0xFFFFFFFFULL)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

QString hex8(std::uint32_t value)
{
    return QStringLiteral("%1").arg(value, HexDigits, 16, QLatin1Char('0')).toUpper();
}
} // namespace

std::uint32_t TxIdentLimit(bool extended)
{
    return extended ? ExtendedLimit : StandardLimit;
}

std::optional<TTxIdentEdit> TxIdentEdited(const QString& text, TIdentFormat format, bool extended)
{
    const std::optional<std::uint32_t> value = readIdent(text, format);
    if (!value)
        return std::nullopt;
    const std::uint32_t limit = TxIdentLimit(extended);
    if (format == TIdentFormat::Hexadecimal) {
        // Text within the limit stays exactly as typed, without padding. With the standard limit
        // 7FF stays 7FF, while 800 becomes 000007FF.
        const QString shown = *value > limit ? hex8(limit) : text;
        return TTxIdentEdit{shown, shown};
    }
    // The decimal edit shows decimal but stores hexadecimal: 2048 with the standard limit shows
    // 2047 and stores 000007FF.
    const std::uint32_t kept = std::min(*value, limit);
    return TTxIdentEdit{*value > limit ? QString::number(limit) : text, hex8(kept)};
}

std::optional<QString> ConvertTxIdent(const QString& text, TIdentFormat from, TIdentFormat to)
{
    const std::optional<std::uint32_t> value = readIdent(text, from);
    if (!value)
        return std::nullopt;
    return to == TIdentFormat::Hexadecimal ? hex8(*value) : QString::number(*value);
}

bool TxIdentKeyAccepted(QChar key, TIdentFormat format, int length)
{
    // Tested before the length, so that a full edit can still be shortened.
    if (key == QChar(8))
        return true;
    // isDigit also accepts the digits of other scripts; the code limit leaves 0 to 9.
    if (format == TIdentFormat::Decimal)
        return key.isDigit() && key.unicode() < 128;
    const bool hexDigit = (key >= QLatin1Char('0') && key <= QLatin1Char('9')) ||
                          (key >= QLatin1Char('A') && key <= QLatin1Char('F')) ||
                          (key >= QLatin1Char('a') && key <= QLatin1Char('f'));
    return hexDigit && length < HexDigits;
}

bool TxIdentBoxEnables(int model, int unitType)
{
    return model == 1 || model == 2 || unitType == '$';
}

std::uint8_t WithEnableBit(std::uint8_t enable, int index, bool on)
{
    if (index < 0 || index > 6)
        return enable;
    // Index 2 gives bit value 4, so an enable byte of 1 becomes 5 when switched on.
    const auto bit = static_cast<std::uint8_t>(1u << index);
    return on ? static_cast<std::uint8_t>(enable | bit) : static_cast<std::uint8_t>(enable & ~bit);
}

void ClearLogConditions(TZAVOLLogOptions& options)
{
    for (TZAVOLLogSettings& condition : options.Conditions) {
        condition.SetChannel(0);
        condition.SetCondition(0);
        condition.SetValue(0.0f);
    }
}

void ApplyLogConditionsChoice(TZAVOLLogOptions& options, TLogConditions choice, float threshold)
{
    if (choice == TLogConditions::Advanced)
        return;
    // Clearing comes first, so conditions left from an advanced set-up survive neither of the
    // other two choices.
    ClearLogConditions(options);
    if (choice != TLogConditions::OnlyWhenMoving)
        return;
    options.Conditions[0].SetChannel(SpeedChannel);
    options.Conditions[0].SetCondition(AtLeast);
    options.Conditions[0].SetValue(threshold);
}

bool LogRateWarningRed(int index)
{
    return index != 0;
}

std::uint8_t LogWhenMovingByte(bool ticked)
{
    return ticked ? 0 : 1;
}

bool StopDelayGroupVisible(bool ticked, int unitType)
{
    return ticked && unitType != '$' && unitType != '2';
}

std::optional<QString> ReceiverMessage(const QString& text, int unitType)
{
    if (text.isEmpty())
        return std::nullopt;
    if (IsRWUnitType(unitType) && !text.endsWith(QLatin1Char('\r')))
        return text + QLatin1Char('\r');
    return text;
}

bool HasTwoReceivers(int unitType)
{
    return unitType == TwoReceiverUnit;
}

} // namespace SetupFrameRules

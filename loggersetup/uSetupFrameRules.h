#pragma once
// The rules of the set-up frames, free of widgets: the CAN transmit identifiers (their limits, the two
// number formats and the keys an edit takes), the third-generation log conditions the "Log Conditions"
// choice leaves, the stop-delay and log-rate items, and the receiver text a free message becomes. The frames
// call these and only show the outcome.
#include "uLoggerSettings.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace SetupFrameRules
{

// ---- transmit identifiers ----

enum class TIdentFormat { Hexadecimal = 0, Decimal = 1 };

/// 0x1FFFFFFF for an extended (29-bit) identifier, 0x7FF otherwise.
[[nodiscard]] std::uint32_t TxIdentLimit(bool extended);

/// What an identifier edit's text becomes.
struct TTxIdentEdit {
    QString Shown;  ///< the edit's text after the limit (unchanged when within it)
    QString Stored; ///< the identifier text of the model: as shown (hexadecimal) or 8 hex digits (decimal)
};
/// The edit-changed rule: the text read in format, a value above the limit replaced by the limit (8 hex
/// digits or decimal). Nothing for a text that cannot be read (empty, not a number): it stores nothing.
[[nodiscard]] std::optional<TTxIdentEdit> TxIdentEdited(const QString& text, TIdentFormat format, bool extended);

/// The format switch: the text read in from and written in to (8 hex digits or decimal); nothing when it
/// cannot be read (the edit keeps its text and is marked).
[[nodiscard]] std::optional<QString> ConvertTxIdent(const QString& text, TIdentFormat from, TIdentFormat to);

/// Whether a typed character goes into an identifier edit holding length characters: hexadecimal takes
/// 0-9, A-F, a-f up to 8 characters, decimal digits only. Backspace (character 8) always.
[[nodiscard]] bool TxIdentKeyAccepted(QChar key, TIdentFormat format, int length);

/// Whether an identifier box is the enable bit of its identifier (model 1 or 2, unit type 36) rather than
/// its extended flag.
[[nodiscard]] bool TxIdentBoxEnables(int model, int unitType);

/// The enable byte with bit index (0..6) set or cleared; other bits stay.
[[nodiscard]] std::uint8_t WithEnableBit(std::uint8_t enable, int index, bool on);

// ---- logging ----

/// The stop-delay items' codes (50 ms steps), in item order: 0, 1, 2, 5, 10 seconds.
inline constexpr std::uint8_t StopDelayCodes[] = {0, 20, 40, 100, 200};

/// The third-generation "Log Conditions" items.
enum class TLogConditions { OnlyWhenMoving = 0, Continuously = 1, Advanced = 2 };

/// Every condition cleared (channel 0, condition 0, value 0).
void ClearLogConditions(TZAVOLLogOptions& options);
/// What choosing an item leaves: "Only When Moving" one condition, speed (channel 4) ">=" (condition 2)
/// threshold knots; "Continuously" none; "Advanced" the conditions as they are.
void ApplyLogConditionsChoice(TZAVOLLogOptions& options, TLogConditions choice, float threshold);

/// Whether the log-rate warning shows red: any item but the first.
[[nodiscard]] bool LogRateWarningRed(int index);

/// The "Log Only When Moving" byte: 0 when ticked (only when moving), 1 when not (continuously).
[[nodiscard]] std::uint8_t LogWhenMovingByte(bool ticked);
/// Whether the stop-delay group shows for a tick: never on unit types 36 and 50.
[[nodiscard]] bool StopDelayGroupVisible(bool ticked, int unitType);

// ---- receiver ----

/// A free message to the receiver as sent: the units whose receiver texts end with a carriage return get
/// one unless the text has it. Empty text: nothing is sent.
[[nodiscard]] std::optional<QString> ReceiverMessage(const QString& text, int unitType);
/// The unit with two receivers asks which one a message goes to.
[[nodiscard]] bool HasTwoReceivers(int unitType);

} // namespace SetupFrameRules

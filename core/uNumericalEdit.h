#pragma once
// An edit box that holds only a number: digits, optionally a sign, a decimal separator, or a hexadecimal
// value written "$" followed by hex digits. The rules check the text that would result from a key press or
// a paste, so pasted text is filtered like typed text.
#include <QChar>
#include <QLineEdit>
#include <QString>
#include <QValidator>

/// What a numerical edit box accepts.
struct TNumericalRules {
    bool AllowDecimalSeparator = true;
    bool AllowNegative = true;
    bool AllowHexadecimal = false;
    QChar DecimalSeparator = QLatin1Char('.'); ///< the user's locale's separator
};

/// True when text may stand in the box (while typing): an optional '$' first (hexadecimal only), an
/// optional '-' after it (when negatives are allowed), digits (hex digits when hexadecimal), and at most
/// one decimal separator (when allowed). The empty text is accepted.
[[nodiscard]] bool NumericalTextAcceptable(const QString& text, const TNumericalRules& rules);

/// The whole number at the start of text ("12.7" gives "12"); "0" when text does not start with one.
[[nodiscard]] QString WholeNumberText(const QString& text);
/// The whole number at the start of text as "$" and 8 upper-case hex digits (two's complement for
/// negatives); "$00000000" when there is none.
[[nodiscard]] QString HexText(const QString& text);
/// A hexadecimal text ("$1A" or "1A") as a decimal number; "0" when it is not one or does not fit 32 bits.
[[nodiscard]] QString DecimalFromHexText(const QString& text);

/// Applies the rules to every change of the box's text.
class TNumericalValidator : public QValidator
{
    Q_OBJECT
public:
    explicit TNumericalValidator(QObject* parent = nullptr) : QValidator(parent) {}
    TNumericalRules Rules;
    State validate(QString& input, int& pos) const override;
};

class TNumericalEdit : public QLineEdit
{
    Q_OBJECT
public:
    /// Text "0", decimal separator and negatives allowed, hexadecimal not.
    explicit TNumericalEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool AllowDecimalSeparator() const { return m_validator->Rules.AllowDecimalSeparator; }
    [[nodiscard]] bool AllowNegative() const { return m_validator->Rules.AllowNegative; }
    [[nodiscard]] bool AllowHexadecimal() const { return m_validator->Rules.AllowHexadecimal; }

    /// Switching it off cuts the text to its whole number.
    void SetAllowDecimalSeparator(bool value);
    /// Only stores.
    void SetAllowNegative(bool value);
    /// Switching it on shows the value as "$" + 8 hex digits; off shows a hex text in decimal.
    void SetAllowHexadecimal(bool value);

private:
    TNumericalValidator* m_validator;
};

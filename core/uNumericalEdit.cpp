/*
 * Checks whole candidate texts for a number box and converts the text when the box changes its
 * number format. The setters of the edit change the Rules of its validator, which passes each text
 * it is given to NumericalTextAcceptable. The conversions work on signed 32-bit values and fall
 * back to zero for text they cannot read.
 */
#include "uNumericalEdit.h"

#include <QLocale>
#include <QRegularExpression>

#include <limits>
#include <optional>

bool NumericalTextAcceptable(const QString& text, const TNumericalRules& rules)
{
    qsizetype at = 0;
    // '$' only leads: a "$" typed behind digits would make a text that converts to nothing.
    if (rules.AllowHexadecimal && at < text.size() && text[at] == QLatin1Char('$'))
        ++at;
    if (rules.AllowNegative && at < text.size() && text[at] == QLatin1Char('-'))
        ++at;
    // "-1.5" passes, its sign skipped above, while "1.5.2" fails at the second separator. A lone
    // "-" or "$" passes too, since it is a step in typing a number.
    bool separatorSeen = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        // isDigit is also true for digits of other scripts; the code limit leaves only 0 to 9.
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (rules.AllowHexadecimal && ((c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
                                       (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            continue;
        if (rules.AllowDecimalSeparator && c == rules.DecimalSeparator && !separatorSeen) {
            separatorSeen = true;
            continue;
        }
        return false;
    }
    return true;
}

namespace
{
std::optional<qint64> leadingWholeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = match.captured(0).toLongLong(&ok);
    // Parsed in 64 bits and then limited to 32, so "3000000000" gives nothing instead of a wrapped
    // number.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return value;
}
} // namespace

QString WholeNumberText(const QString& text)
{
    const std::optional<qint64> value = leadingWholeNumber(text);
    return value ? QString::number(*value) : QStringLiteral("0");
}

QString HexText(const QString& text)
{
    // The step through qint32 keeps the bits of negatives: -1 gives "$FFFFFFFF", and 26 gives
    // "$0000001A".
    const quint32 bits = quint32(qint32(leadingWholeNumber(text).value_or(0)));
    return QStringLiteral("$%1").arg(bits, 8, 16, QLatin1Char('0')).toUpper();
}

QString DecimalFromHexText(const QString& text)
{
    QString digits = text.startsWith(QLatin1Char('$')) ? text.mid(1) : text;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    if (!hex.match(digits).hasMatch())
        return QStringLiteral("0");
    bool ok = false;
    const quint32 bits = digits.toUInt(&ok, 16);
    // The bits are read back as signed, so "$FFFFFFFF" gives "-1", the reverse of HexText.
    return ok ? QString::number(qint32(bits)) : QStringLiteral("0");
}

QValidator::State TNumericalValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    // Invalid makes the edit box refuse the change, so the text before it stays.
    return NumericalTextAcceptable(input, Rules) ? Acceptable : Invalid;
}

TNumericalEdit::TNumericalEdit(QWidget* parent) : QLineEdit(parent), m_validator(new TNumericalValidator(this))
{
    const QString separator = QLocale().decimalPoint();
    // A longer separator cannot be matched against one QChar, so the default '.' then stays.
    if (separator.size() == 1)
        m_validator->Rules.DecimalSeparator = separator.front();
    setValidator(m_validator);
    setText(QStringLiteral("0"));
}

void TNumericalEdit::SetAllowDecimalSeparator(bool value)
{
    m_validator->Rules.AllowDecimalSeparator = value;
    // A separator left in the text would make every later edit that keeps it fail the check.
    if (!value)
        setText(WholeNumberText(text()));
}

void TNumericalEdit::SetAllowNegative(bool value)
{
    m_validator->Rules.AllowNegative = value;
}

void TNumericalEdit::SetAllowHexadecimal(bool value)
{
    m_validator->Rules.AllowHexadecimal = value;
    setText(value ? HexText(text()) : DecimalFromHexText(text()));
}

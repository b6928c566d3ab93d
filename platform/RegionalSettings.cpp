#include "RegionalSettings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace RegionalSettings
{
namespace
{
// The default locale as a window shows and reads numbers: without grouping.
QLocale shownLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
} // namespace

QChar DecimalSeparator(const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString DateSeparator(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted text is literal, not the separator ("d 'de' MMMM").
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return QStringLiteral("/");
}

QString ShownNumber(double value, int decimals, char format, int integerDigits)
{
    const QLocale locale = shownLocale();
    QString text = locale.toString(value, format, decimals);
    if (format != 'f' || !std::isfinite(value))
        return text;
    const QString sign = locale.negativeSign();
    qsizetype start = text.startsWith(sign) ? sign.size() : 0;
    // A value that rounds to zero shows no sign: "-0,0" is no reading anyone expects.
    const QChar zero = locale.zeroDigit().front();
    if (start > 0 && std::none_of(text.cbegin() + start, text.cend(),
                                  [zero](QChar c) { return c.isDigit() && c != zero; })) {
        text.remove(0, start);
        start = 0;
    }
    qsizetype end = text.indexOf(locale.decimalPoint(), start);
    if (end < 0)
        end = text.size();
    if (end - start < integerDigits)
        text.insert(start, QString(integerDigits - (end - start), locale.zeroDigit().front()));
    return text;
}

QString ShownGeneral(double value, int digits)
{
    return shownLocale().toString(value, 'g', digits);
}

QString ShownKeptNumber(const QString& kept)
{
    static const QRegularExpression plain(QStringLiteral("^-?(\\d+)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = plain.match(kept);
    if (!match.hasMatch())
        return kept;
    bool ok = false;
    const double value = QLocale::c().toDouble(kept, &ok);
    if (!ok)
        return kept;
    return ShownNumber(value, int(match.capturedLength(2)), 'f', int(match.capturedLength(1)));
}

QString ShownKeptTime(const QString& kept)
{
    static const QRegularExpression time(QStringLiteral("^(-?\\d+:)(\\d{2}\\.\\d+)$"));
    const QRegularExpressionMatch match = time.match(kept);
    if (!match.hasMatch())
        return kept;
    return match.captured(1) + ShownKeptNumber(match.captured(2));
}

std::optional<double> ReadNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    double value = shownLocale().toDouble(trimmed, &ok);
    if (!ok) {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        value = c.toDouble(trimmed, &ok);
    }
    // "inf" and "nan" read as numbers, but no field takes them.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
} // namespace RegionalSettings

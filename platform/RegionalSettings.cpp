#include "RegionalSettings.h"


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
    // Read by hand, not by a regular expression: live windows pass every cell of a grid through here on
    // every sample.
    const auto digitsAt = [&kept](qsizetype from) {
        qsizetype to = from;
        while (to < kept.size() && kept[to] >= u'0' && kept[to] <= u'9')
            ++to;
        return to - from;
    };
    const qsizetype sign = kept.startsWith(u'-') ? 1 : 0;
    const qsizetype whole = digitsAt(sign);
    qsizetype decimals = 0;
    qsizetype end = sign + whole;
    if (end < kept.size() && kept[end] == u'.') {
        decimals = digitsAt(end + 1);
        end += 1 + decimals;
    }
    if (whole == 0 || end != kept.size())
        return kept;
    bool ok = false;
    const double value = QLocale::c().toDouble(kept, &ok);
    if (!ok)
        return kept;
    return ShownNumber(value, int(decimals), 'f', int(whole));
}

QString ShownKeptTime(const QString& kept)
{
    // Read by hand too: the lap timing grid passes every cell through here on every sample.
    const auto allDigits = [&kept](qsizetype from, qsizetype to) {
        if (from >= to)
            return false;
        for (qsizetype n = from; n < to; ++n)
            if (kept[n] < u'0' || kept[n] > u'9')
                return false;
        return true;
    };
    const qsizetype colon = kept.indexOf(u':');
    const qsizetype sign = kept.startsWith(u'-') ? 1 : 0;
    // "mm:" then two digits of seconds, the point and at least one decimal
    if (colon < 0 || !allDigits(sign, colon) || kept.size() < colon + 5 || kept[colon + 3] != u'.' ||
        !allDigits(colon + 1, colon + 3) || !allDigits(colon + 4, kept.size()))
        return kept;
    return kept.left(colon + 1) + ShownKeptNumber(kept.mid(colon + 1));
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

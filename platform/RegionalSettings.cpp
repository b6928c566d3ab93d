#include "RegionalSettings.h"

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

QString ShownNumber(double value, int decimals, char format)
{
    return shownLocale().toString(value, format, decimals);
}

QString ShownGeneral(double value, int digits)
{
    return shownLocale().toString(value, 'g', digits);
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
    if (!ok) return std::nullopt;
    return value;
}
} // namespace RegionalSettings

/*
 * Splits a firmware text into number and letter and compares the two in that order. An unreadable
 * version has number 0 and so is older than any positive minimum.
 */
#include "uFirmwareAge.h"

#include <QLocale>

TFirmwareAge ParseFirmwareAge(const QString& text, char noBlankLetter)
{
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {0.0, noBlankLetter};
    const QString word = trimmed.mid(blank + 1).toLower();
    if (word.isEmpty())
        return {};
    // The number runs from the word's first digit to its last character but one.
    qsizetype digit = 0;
    // Skips leading letters but never reaches the last character: "v2.0e" gives "2.0" and 'e'. A
    // one-character word leaves no number and fails.
    while (digit < word.size() - 1 && !word[digit].isDigit())
        ++digit;
    bool ok = false;
    const double number = QLocale::c().toDouble(word.mid(digit, word.size() - 1 - digit), &ok);
    if (!ok)
        return {};
    return {number, word.back().toLatin1()};
}

bool FirmwareOutOfDate(const TFirmwareAge& version, const TFirmwareAge& minimum)
{
    return minimum.Number > version.Number ||
           (minimum.Number == version.Number && version.Letter < minimum.Letter);
}

std::optional<TFirmwareAge> SpeedSensorMinimumFirmware(int model)
{
    if (model == 6)
        return TFirmwareAge{2.0, 'e'};
    return std::nullopt;
}

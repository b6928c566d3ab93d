#pragma once
// The user's regional number and date conventions, as the program writes and reads them. The default
// locale is the user's (LANG / LC_* at start), or the chosen language's (Translations::load), unless a test
// sets another. Numbers a window shows take the default locale's form through ShownNumber and are read back
// through ReadNumber; numbers in files keep the point (QLocale::c()).
//
// A typed number is read by one rule in every field: the language's form or the point, never with group
// separators. Windows show numbers without grouping, and files, the logger's texts and many users write the
// point whatever their language, so a German "1.500" is one and a half, as it is in any file: a field that
// took it for fifteen hundred would set a thousand times what the user copied.
#include <QLocale>
#include <QString>

#include <optional>

namespace RegionalSettings
{
/// The decimal separator of \a locale's numbers (one character); '.' when it names none.
[[nodiscard]] QChar DecimalSeparator(const QLocale& locale = QLocale());
/// The character between day, month and year in \a locale's short date, as text; "/" when it has none.
[[nodiscard]] QString DateSeparator(const QLocale& locale = QLocale());

/// \a value as a window shows it: \a decimals decimals in the form of the language's locale ("0,25" in
/// French), without group separators, so that a shown value reads back as typed. \a format is 'f' for fixed
/// notation, 'e' or 'E' for one digit before the separator and an exponent ("1,2346E+05"). In fixed
/// notation at least \a integerDigits digits stand before the separator, zeros in front ("05,120"), and a
/// value that rounds to zero has no sign ("0,0" for -0.01 with one decimal).
[[nodiscard]] QString ShownNumber(double value, int decimals, char format = 'f', int integerDigits = 0);
/// \a value as a window shows it with at most \a digits significant digits, trailing zeros dropped ("2,5",
/// "1e+20"), without group separators; the form QString::number gives, in the language's locale.
[[nodiscard]] QString ShownGeneral(double value, int digits = 6);
/// A number as a file or a kept text writes it (the point, fixed decimals: "-05.120") as a window shows it,
/// with as many digits on each side ("-05,120" in French); any other text comes back as it is.
[[nodiscard]] QString ShownKeptNumber(const QString& kept);
/// A time kept as minutes and seconds with the point ("01:23.45", "-1:05.25") as a window shows it, the
/// seconds in the language's form ("01:23,45" in French); any other text comes back as it is.
[[nodiscard]] QString ShownKeptTime(const QString& kept);
/// A number typed into a field or shown by a window: the locale's form or the point, leading and trailing
/// blanks ignored; nothing when \a text is no number or no finite one. Group separators are refused: "1.500"
/// is one and a half in German, not fifteen hundred.
[[nodiscard]] std::optional<double> ReadNumber(const QString& text);
} // namespace RegionalSettings

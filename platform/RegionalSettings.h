#pragma once
// The user's regional number and date conventions, as the program writes and reads them. The default
// locale is the user's (LANG / LC_* at start) unless a test sets another.
#include <QLocale>
#include <QString>

namespace RegionalSettings
{
/// The decimal separator of \a locale's numbers (one character); '.' when it names none.
[[nodiscard]] QChar DecimalSeparator(const QLocale& locale = QLocale());
/// The character between day, month and year in \a locale's short date, as text; "/" when it has none.
[[nodiscard]] QString DateSeparator(const QLocale& locale = QLocale());
} // namespace RegionalSettings

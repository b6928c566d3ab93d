#pragma once
// User texts in English, French, German and Italian. Every text is looked up by its IDS_ key; the
// catalogues are compiled from translations/zavo_<code>.ts into the resources (":/i18n/zavo_<code>.qm").
// English is always loaded underneath the chosen language, so a text missing from a language comes out in
// English rather than as its key.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace Translations
{

/// The languages, numbered as stored in the settings and passed with WM_LANGUAGECHANGED.
enum Language : int { English = 0, French = 1, German = 2, Italian = 3 };

/// Where the compiled catalogues live.
inline constexpr char ResourceFolder[] = ":/i18n";

/// Installs the catalogues of language (0 English, 1 French, 2 German, 3 Italian) from folder, replacing
/// those installed before, together with Qt's own texts for the standard buttons and dialogs when they are
/// available (ours where Qt's catalogue lacks one, as its file dialogs' "Folder"), and makes the language's
/// locale (localeFor) the program's default for numbers, dates and file types; English keeps the user's
/// locale. The process environment stays as it was: programs started from this one get the user's locale.
/// An unknown language index loads English. Returns false when the index was unknown or a catalogue of ours
/// could not be loaded.
[[nodiscard]] bool load(int language, const QString& folder = QString::fromLatin1(ResourceFolder));

/// The language of a desktop's locale: the first of its user-interface languages (LANGUAGE, LC_ALL,
/// LC_MESSAGES, LANG for the system's) that is one of ours; English when none is.
[[nodiscard]] int DesktopLanguage(const QLocale& desktop);

/// The language loaded last (English before any load).
[[nodiscard]] int language();

/// The two-letter code of a language ("en", "fr", "de", "it"); "en" for an unknown index.
[[nodiscard]] QString languageCode(int language);

/// The text of key in the loaded language; the key itself when no catalogue has it.
[[nodiscard]] QString tr(const char* key);

/// The text of key in each language, in language order (English, French, German, Italian); a language whose
/// catalogue lacks key gives the English text. Tells a text the program made in another language, stored in
/// a file or the settings, from one the user typed.
[[nodiscard]] QStringList everyLanguage(const char* key);

/// The locale of a language: the user's own when it speaks that language, and always for English (the
/// language of a desktop that speaks none of ours, which says nothing of where the user is); else the
/// language's usual one (fr_FR, de_DE, it_IT).
[[nodiscard]] QLocale localeFor(int language, const QLocale& user);

/// The same as tr, under a name that QObject's own tr does not hide inside a window's methods.
[[nodiscard]] inline QString ids(const char* key)
{
    return tr(key);
}

} // namespace Translations

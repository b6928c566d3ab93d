#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <array>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcTranslations, "zavo.platform.i18n", QtInfoMsg)

namespace Translations
{
namespace
{
int g_language = English;
std::vector<std::unique_ptr<QTranslator>> g_installed;

// Each language's catalogue on its own, read when first asked for, to read texts of other languages.
QTranslator* catalogue(int language)
{
    static std::array<std::unique_ptr<QTranslator>, 4> catalogues;
    std::unique_ptr<QTranslator>& translator = catalogues[size_t(language)];
    if (!translator) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("zavo_") + languageCode(language), QString::fromLatin1(ResourceFolder)))
            qCWarning(lcTranslations) << "no catalogue for" << languageCode(language);
    }
    return translator.get();
}

QLocale::Language qtLanguage(int language)
{
    switch (language) {
    case French: return QLocale::French;
    case German: return QLocale::German;
    case Italian: return QLocale::Italian;
    default: return QLocale::English;
    }
}

// The locale the environment names, read as Qt reads it (without making Qt's system locale, which is read
// only once).
QLocale environmentLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value.left(value.indexOf('.'))));
    }
    return QLocale::c();
}

bool isKnown(int language)
{
    return language >= English && language <= Italian;
}

void removeInstalled()
{
    for (const std::unique_ptr<QTranslator>& translator : g_installed)
        QCoreApplication::removeTranslator(translator.get());
    g_installed.clear();
}

// Later installs are searched first, so the chosen language is installed after English.
bool install(const QString& fileName, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName, folder)) {
        qCDebug(lcTranslations) << "no catalogue" << fileName << "in" << folder;
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    g_installed.push_back(std::move(translator));
    return true;
}
} // namespace

QString languageCode(int language)
{
    switch (language) {
    case French:
        return QStringLiteral("fr");
    case German:
        return QStringLiteral("de");
    case Italian:
        return QStringLiteral("it");
    default:
        return QStringLiteral("en");
    }
}

bool load(int language, const QString& folder)
{
    const bool known = isKnown(language);
    if (!known) qCWarning(lcTranslations) << "unknown language" << language << "- English is used";
    g_language = known ? language : English;
    removeInstalled();
    const QString code = languageCode(g_language);
    bool ok = install(QStringLiteral("zavo_en"), folder);
    if (g_language != English) {
        (void)install(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        ok = install(QStringLiteral("zavo_") + code, folder) && ok;
    }
    if (!ok) qCWarning(lcTranslations) << "catalogues for" << code << "incomplete in" << folder;
    // English, the language every start has until the user chooses another, leaves the user's locale as it is;
    // it only undoes the locale a load of another language made.
    static bool languageLocale = false;
    if (g_language != English || languageLocale)
        QLocale::setDefault(localeFor(g_language, QLocale::system()));
    languageLocale = g_language != English;
    return known && ok;
}

QLocale localeFor(int language, const QLocale& user)
{
    const QLocale::Language spoken = qtLanguage(isKnown(language) ? language : English);
    if (user.language() == spoken || spoken == QLocale::English)
        return user;
    switch (spoken) {
    case QLocale::French: return QLocale(QLocale::French, QLocale::France);
    case QLocale::German: return QLocale(QLocale::German, QLocale::Germany);
    default: return QLocale(QLocale::Italian, QLocale::Italy);
    }
}

void prepareLocale(int language)
{
    const QLocale user = environmentLocale();
    const QLocale wanted = localeFor(language, user);
    if (wanted == user)
        return;
    const QByteArray name = wanted.name().toLatin1();
    qputenv("LC_ALL", name + ".UTF-8");
    // The system's dialogs take their texts from the language list before the locale.
    qputenv("LANGUAGE", name);
}

QStringList everyLanguage(const char* key)
{
    QStringList texts;
    if (key == nullptr) return texts;
    for (int language = English; language <= Italian; ++language) {
        const QString text = catalogue(language)->translate(nullptr, key);
        texts << (text.isEmpty() ? texts.value(0, QString::fromLatin1(key)) : text);
    }
    return texts;
}

int language()
{
    return g_language;
}

QString tr(const char* key)
{
    if (key == nullptr) return {};
    return qtTrId(key);
}

} // namespace Translations

#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcTranslations, "zavo.platform.i18n", QtInfoMsg)

namespace Translations
{
namespace
{
int g_language = English;
std::vector<std::unique_ptr<QTranslator>> g_installed;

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
    return known && ok;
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

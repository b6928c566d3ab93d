#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

#include <array>
#include <memory>
#include <utility>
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

// The texts Qt's file dialogs ask of their icon provider on this system (a folder's type, the root's, a link's
// and one of none), by their key in our catalogues.
constexpr std::pair<const char*, const char*> FileTypeTexts[] = {
    {"Folder", "IDS_QT_FOLDER"}, {"Drive", "IDS_QT_DRIVE"}, {"Shortcut", "IDS_QT_SHORTCUT"}, {"Unknown", "IDS_QT_UNKNOWN"}};

// Texts of Qt's own windows that the installed Qt catalogues of some languages lack (French and Italian have
// no file type names), answered from ours; installed after Qt's, so that every language names them alike.
class QtTextSupplement : public QTranslator
{
public:
    explicit QtTextSupplement(int language) : m_language(language) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (context == nullptr || sourceText == nullptr || qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        for (const auto& [source, key] : FileTypeTexts)
            if (qstrcmp(sourceText, source) == 0)
                return catalogue(m_language)->translate(nullptr, key);
        return {};
    }

private:
    int m_language;
};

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
        auto supplement = std::make_unique<QtTextSupplement>(g_language);
        QCoreApplication::installTranslator(supplement.get());
        g_installed.push_back(std::move(supplement));
        ok = install(QStringLiteral("zavo_") + code, folder) && ok;
    }
    if (!ok) qCWarning(lcTranslations) << "catalogues for" << code << "incomplete in" << folder;
    // English, the language of a desktop that speaks none of ours, leaves the user's locale as it is; it only
    // undoes the locale a load of another language made.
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

int DesktopLanguage(const QLocale& desktop)
{
    for (const QString& name : desktop.uiLanguages()) {
        switch (QLocale(name).language()) {
        case QLocale::English: return English;
        case QLocale::French: return French;
        case QLocale::German: return German;
        case QLocale::Italian: return Italian;
        default: break;
        }
    }
    return English;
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

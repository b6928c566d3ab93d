/*
 * Checks the loaded translations and the catalogues they are made from. The fixture tests load a
 * language and look texts up by key, including the fallbacks to English and then to the key
 * itself. The last tests find the source tree, parse its .ts files with the small reader below,
 * and compare the languages with each other and with the keys used in the program sources. The
 * loaded language and the default locale belong to the whole process, so a test that loads one
 * must use the fixture.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace
{
// English again after each test, since the tests of one process share the application's translators.
class TranslationsTest : public ::testing::Test
{
protected:
    void TearDown() override { (void)Translations::load(Translations::English); }
};

struct Message {
    QString source;
    QString translation;
    // Set by a type attribute of whatever value, so an obsolete or vanished text counts as well.
    bool unfinished = false;
};

struct Catalogue {
    QMap<QString, Message> messages; // by key
    QString error;                   // empty when the file parsed
};

// Returns an empty path when no source tree is found, which the callers must check before reading
// catalogues.
QString translationsFolder()
{
    // ZAVO_FIXTURES is <source root>/tests/fixtures. Without it, look upwards from the test program for a
    // source tree, which finds it for build folders kept inside the tree.
    const QString fixtures = qEnvironmentVariable("ZAVO_FIXTURES");
    // The path is shortened as text: /src/tests/fixtures/../../translations becomes
    // /src/translations.
    if (!fixtures.isEmpty()) return QDir::cleanPath(fixtures + "/../../translations");
    for (QDir dir(QCoreApplication::applicationDirPath()); !dir.isRoot(); dir.cdUp()) {
        if (QFileInfo::exists(dir.filePath("translations/zavo_en.ts"))) return dir.filePath("translations");
    }
    return {};
}

// Expects the reader on the start of a message element and leaves it on that element's end. Each
// branch has to consume its child element completely, or the loop would walk into the child's own
// contents.
Message readMessage(QXmlStreamReader& xml)
{
    Message message;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute must be read first, because readElementText moves the reader on to the
            // end tag.
            message.unfinished = !xml.attributes().value("type").isEmpty();
            message.translation = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

// Collects the messages by id, together with whatever is wrong with the file. A missing or
// repeated id is noted and reading goes on, so one run reports all of them up to a syntax error. A
// repeated id replaces the earlier message.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = "cannot open " + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("message")) continue;
        const QString key = xml.attributes().value("id").toString();
        if (key.isEmpty() || catalogue.messages.contains(key))
            catalogue.error +=
                "missing or repeated id before line " + QString::number(xml.lineNumber()) + "\n";
        catalogue.messages.insert(key, readMessage(xml));
    }
    if (xml.hasError())
        catalogue.error += xml.errorString() + " at line " + QString::number(xml.lineNumber());
    return catalogue;
}

// A set ignores order and repetition, so a translation may turn "%1 of %2" around. One digit is
// matched, which makes %10 count as %1.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}
} // namespace

TEST_F(TranslationsTest, EachLanguageGivesItsOwnText)
{
    const QList<QPair<int, QString>> expected = {{Translations::English, "Split"},
                                                 {Translations::French, "Intermédiaire"},
                                                 {Translations::German, "Zwischenzeit"},
                                                 {Translations::Italian, "Intermedio"}};
    // The languages are loaded one after another with no reset between, so each load has to
    // replace the texts of the one before.
    for (const auto& [language, text] : expected) {
        ASSERT_TRUE(Translations::load(language)) << language;
        EXPECT_EQ(Translations::language(), language);
        EXPECT_EQ(Translations::tr("IDS_SPLIT"), text) << language;
    }
}

TEST_F(TranslationsTest, AKeysTextsInEveryLanguageAreAtHandWhicheverIsLoaded)
{
    // The order is fixed as English, French, German, Italian and does not depend on the loaded
    // language.
    const QStringList expected{"Split", "Intermédiaire", "Zwischenzeit", "Intermedio"};
    for (int language : {Translations::English, Translations::German}) {
        ASSERT_TRUE(Translations::load(language));
        EXPECT_EQ(Translations::everyLanguage("IDS_SPLIT"), expected);
    }
    // An unknown key stands in for its own text, once for each of the four languages.
    EXPECT_EQ(Translations::everyLanguage("IDS_NO_SUCH_KEY"), QStringList(4, "IDS_NO_SUCH_KEY"));
}

TEST_F(TranslationsTest, TheLocaleIsTheLanguagesKeepingTheUsersRegion)
{
    // The user's locale is kept when it already speaks the language: German with de_AT stays
    // de_AT. Otherwise the language's home locale is used, so Italian with de_CH gives it_IT and
    // not it_CH. English changes nothing, whatever the user's locale.
    const struct {
        int language;
        const char* user;
        const char* expected;
    } cases[] = {
        {Translations::French, "en_US", "fr_FR"}, {Translations::German, "C", "de_DE"},
        {Translations::Italian, "de_CH", "it_IT"}, {Translations::English, "fr_FR", "fr_FR"},
        {Translations::German, "de_AT", "de_AT"}, {Translations::French, "fr_CA", "fr_CA"},
        {Translations::English, "en_US", "en_US"}, {Translations::English, "C", "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translations::localeFor(c.language, QLocale(QString::fromLatin1(c.user))).name(),
                  QString::fromLatin1(c.expected))
            << c.user << " " << c.language;
    // English leaves a locale it did not make alone, and undoes one a load made.
    QLocale::setDefault(QLocale(QLocale::Dutch));
    // This Dutch default was set by the test and not by a load, so loading English must leave it
    // in place.
    ASSERT_TRUE(Translations::load(Translations::English));
    EXPECT_EQ(QLocale().language(), QLocale::Dutch);
    ASSERT_TRUE(Translations::load(Translations::German));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    ASSERT_TRUE(Translations::load(Translations::English));
    // What comes back is the system's locale, not the Dutch one that was the default before German
    // was loaded.
    EXPECT_EQ(QLocale(), QLocale::system());
}

// A desktop speaks the first of its languages that is one of ours; one that speaks none of them gets English.
TEST(Translations, TheDesktopsLanguageIsItsFirstOfOurs)
{
    const struct {
        const char* locale;
        int language;
    } cases[] = {
        {"fr_FR", Translations::French},  {"fr_CA", Translations::French},  {"de_DE", Translations::German},
        {"de_CH", Translations::German},  {"it_IT", Translations::Italian}, {"it_CH", Translations::Italian},
        {"en_GB", Translations::English}, {"es_ES", Translations::English}, {"ja_JP", Translations::English},
        {"C", Translations::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translations::DesktopLanguage(QLocale(QString::fromLatin1(c.locale))), c.language)
            << c.locale;
}

TEST_F(TranslationsTest, TextsTakeTheirArguments)
{
    ASSERT_TRUE(Translations::load(Translations::German));
    // The catalogue text holds a marker that arg fills in, so tr has to return it with the marker
    // untouched.
    EXPECT_EQ(Translations::tr("IDS_SETTINGSDAMAGED").arg("ZavoTools.ini.bad"),
              "Die Einstellungsdatei war beschädigt und wurde als ZavoTools.ini.bad aufbewahrt. "
              "Es werden die Standardeinstellungen verwendet.");
    EXPECT_EQ(Translations::tr("IDS_FORMULAERROR"), "Fehler in der Formel.");
}

TEST_F(TranslationsTest, EnglishTextsAreLoadedToo)
{
    ASSERT_TRUE(Translations::load(Translations::English));
    // Texts are looked up by key, so English needs its catalogue as much as the others do. Without
    // it the key itself would appear.
    EXPECT_EQ(Translations::tr("IDS_BUTTONTEXTON"), "Button Text ON");
    EXPECT_EQ(Translations::tr("IDS_BUTTONTEXTOFF"), "Button Text OFF");
}

TEST_F(TranslationsTest, KeyMissingFromALanguageComesOutInEnglish)
{
    // A French catalogue that holds none of our keys: only the file header of a compiled catalogue.
    QTemporaryDir folder;
    // The English catalogue has to lie in the same folder, since that is where this load looks for
    // its fallback too.
    ASSERT_TRUE(QFile::copy(":/i18n/zavo_en.qm", folder.filePath("zavo_en.qm")));
    QFile empty(folder.filePath("zavo_fr.qm"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write(QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"));
    // Closing writes out the buffered bytes. Until then the load could find an empty file.
    empty.close();
    ASSERT_TRUE(Translations::load(Translations::French, folder.path()));
    EXPECT_EQ(Translations::tr("IDS_SPLIT"), "Split");
}

TEST_F(TranslationsTest, UnknownKeyShowsTheKeyNeverNothing)
{
    ASSERT_TRUE(Translations::load(Translations::Italian));
    EXPECT_EQ(Translations::tr("IDS_NO_SUCH_TEXT"), "IDS_NO_SUCH_TEXT");
    // A null key has no name to show, so this one case does give an empty text.
    EXPECT_TRUE(Translations::tr(nullptr).isEmpty());
}

TEST_F(TranslationsTest, UnknownLanguageFallsBackToEnglish)
{
    // False reports the unknown number, yet English is loaded all the same and its texts can be
    // used.
    EXPECT_FALSE(Translations::load(7));
    EXPECT_EQ(Translations::language(), Translations::English);
    EXPECT_EQ(Translations::tr("IDS_SPLIT"), "Split");
    EXPECT_FALSE(Translations::load(-1));
    EXPECT_EQ(Translations::tr("IDS_SPLIT"), "Split");
}

TEST_F(TranslationsTest, MissingCataloguesAreReported)
{
    QTemporaryDir folder;
    EXPECT_FALSE(Translations::load(Translations::French, folder.path()));
    // Here even the English catalogue is missing, so the last resort is the key. After an unknown
    // language number the English text appears instead.
    EXPECT_EQ(Translations::tr("IDS_SPLIT"), "IDS_SPLIT");
}

TEST(Translations, LanguageCodes)
{
    EXPECT_EQ(Translations::languageCode(Translations::English), "en");
    EXPECT_EQ(Translations::languageCode(Translations::French), "fr");
    EXPECT_EQ(Translations::languageCode(Translations::German), "de");
    EXPECT_EQ(Translations::languageCode(Translations::Italian), "it");
    EXPECT_EQ(Translations::languageCode(99), "en");
}

TEST(Translations, SourceFilesAreCompleteAndConsistent)
{
    const QString path = translationsFolder();
    ASSERT_FALSE(path.isEmpty()) << "source tree not found; set ZAVO_FIXTURES to <source>/tests/fixtures";
    const QDir folder(path);
    const Catalogue english = readCatalogue(folder.filePath("zavo_en.ts"));
    // Stops here on a damaged file, since the comparisons below would otherwise fail for key after
    // key and bury the cause.
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    ASSERT_FALSE(english.messages.isEmpty());
    for (auto it = english.messages.cbegin(); it != english.messages.cend(); ++it) {
        EXPECT_TRUE(it.key().startsWith("IDS_")) << it.key().toStdString();
        EXPECT_FALSE(it->source.isEmpty()) << it.key().toStdString();
        // In English the source text is itself the shown text, so the two must not drift apart.
        EXPECT_EQ(it->translation, it->source) << it.key().toStdString();
    }
    for (const QString code : {"fr", "de", "it"}) {
        const Catalogue other = readCatalogue(folder.filePath("zavo_" + code + ".ts"));
        ASSERT_TRUE(other.error.isEmpty()) << code.toStdString() << ": " << other.error.toStdString();
        // Comparing whole sets finds both keys a language lacks and keys that English no longer
        // has.
        EXPECT_EQ(QSet<QString>(other.messages.keyBegin(), other.messages.keyEnd()),
                  QSet<QString>(english.messages.keyBegin(), english.messages.keyEnd()))
            << code.toStdString();
        for (auto it = other.messages.cbegin(); it != other.messages.cend(); ++it) {
            const std::string where = code.toStdString() + " " + it.key().toStdString();
            EXPECT_FALSE(it->translation.isEmpty()) << where;
            EXPECT_FALSE(it->unfinished) << where;
            // Each file repeats the English source text. If the English wording changes in one
            // place only, this points to the translations that need another look.
            EXPECT_EQ(it->source, english.messages.value(it.key()).source) << where;
            // A lost marker would leave an argument without a place, and an extra one would be
            // shown to the user as it stands.
            EXPECT_EQ(placeholders(it->translation), placeholders(it->source)) << where;
        }
    }
}

// A capital keeps its accent: French writes "À propos", "Écart", "État", Italian "È", German "Über"; words that
// lose it read as misspellings.
TEST(Translations, CapitalsKeepTheirAccents)
{
    const QString path = translationsFolder();
    ASSERT_FALSE(path.isEmpty()) << "source tree not found; set ZAVO_FIXTURES to <source>/tests/fixtures";
    // Matching is case-sensitive. A lone A counts at the start of a text or after a sentence mark
    // or colon. Most French words are given as stems, so Ecart also finds Ecarts, while Ca is
    // closed by a word boundary so that Calcul passes.
    const struct {
        const char* code;
        const char* unaccented;
    } cases[] = {
        {"fr", "(^|[.!?:] )(A|Etes|Etre) |\\b(A propos|A partir|Ca\\b|Ecart|Echec|Echelle|Echantillon|Ecran|Ecri|"
               "Edition|Element|Elément|Etat|Etape|Etalonn|Evénement|Evenement|Equipe|Egal)"},
        {"it", "(^|[.!?:] )E [a-z]|\\bE' "},
        {"de", "\\b(Ae|Oe|Ue)[a-z]"},
    };
    for (const auto& c : cases) {
        const Catalogue catalogue = readCatalogue(QDir(path).filePath(QStringLiteral("zavo_%1.ts").arg(c.code)));
        ASSERT_TRUE(catalogue.error.isEmpty()) << catalogue.error.toStdString();
        // The patterns contain accented letters, as in Elément, so they must be read as UTF-8.
        const QRegularExpression unaccented(QString::fromUtf8(c.unaccented));
        // An invalid pattern matches nothing, and the test would then pass without checking a
        // single text.
        ASSERT_TRUE(unaccented.isValid()) << c.code;
        for (auto it = catalogue.messages.cbegin(); it != catalogue.messages.cend(); ++it)
            EXPECT_FALSE(unaccented.match(it->translation).hasMatch())
                << c.code << " " << it.key().toStdString() << ": " << it->translation.toStdString();
    }
}

// A key used in the code but missing from the catalogues would show the user "IDS_..." instead of a text.
TEST(Translations, EveryKeyTheProgramsUseIsInTheCatalogues)
{
    const QString path = translationsFolder();
    ASSERT_FALSE(path.isEmpty()) << "source tree not found; set ZAVO_FIXTURES to <source>/tests/fixtures";
    const Catalogue english = readCatalogue(QDir(path).filePath("zavo_en.ts"));
    ASSERT_TRUE(english.error.isEmpty()) << english.error.toStdString();
    const QDir root(QDir::cleanPath(path + "/.."));
    // Takes whole string literals such as "IDS_SPLIT" and captures the name without its quotes. A
    // key put together from pieces at run time is not seen.
    const QRegularExpression key(QStringLiteral("\"(IDS_[A-Za-z0-9_]+)\""));
    int used = 0;
    // The tests folder is left out on purpose of the result: the invented keys in this test
    // program would be reported as missing.
    for (const QString folder : {"platform", "core", "apps", "testprograms"}) {
        QDirIterator files(root.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : key.globalMatch(text)) {
                ++used;
                EXPECT_TRUE(english.messages.contains(match.captured(1)))
                    << match.captured(1).toStdString() << " used in " << file.fileName().toStdString();
            }
        }
    }
    // Guards against a scan that found nothing, since a wrong root would give no files and no
    // failures. It counts uses, not different keys.
    EXPECT_GT(used, 100);
}

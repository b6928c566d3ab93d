/*
 * Checks a settings store that keeps typed values as text in one ini file per title, by comparing
 * what was written with the file's bytes, its inode or what a second instance reads. The fixture
 * clears the settings folder around each case, and small helpers read, write and list that folder
 * without going through the store. The cases move from paths, value kinds and escaping to section
 * lookup and removal, then to damaged or unreadable files, which read as empty and are moved aside
 * by the next write. The last cases cover replacing the file, sharing it between instances, and
 * the Snapshot and Batch scopes, which change when the file is read and when it is saved.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using Kind = SettingsStore::Kind;
using Status = SettingsStore::ReadStatus;
using FileState = SettingsStore::FileState;

// The space goes into the file name unchanged, and the pattern in asideFiles() is built from the
// same title, so both follow if it changes.
const QString Title = QStringLiteral("ZAVO Tools");

// A file that cannot be opened gives the same empty array as an empty file. Checks against
// non-empty bytes therefore fail for a missing file too.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plays the part of another program changing the file behind the store's back. It returns void
// because the ASSERT macros need that, and a failed one leaves only this helper, not the test that
// called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    // The fixture has removed the folder, and opening a file for writing does not create its
    // parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden and system entries are included so that a leftover lock or temporary file shows up even
// if its name starts with a dot.
QStringList folderEntries()
{
    return QDir(SettingsStore::folder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Lists all kinds of entries, not just plain files, because a folder found in the file's place is
// moved aside as well and has to be counted.
QStringList asideFiles()
{
    return QDir(SettingsStore::folder())
        .entryList({Title + QStringLiteral(".ini.damaged-*")}, QDir::AllEntries | QDir::System);
}

// Tells a replaced file from one left alone or rewritten in place. A missing file gives 0, which
// also differs from an earlier inode, so tests that expect a change read the content back as well.
quint64 inodeOf(const QString& path)
{
    // The word struct is needed: stat is also the name of the function called below, which would
    // hide the type.
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Every case starts without any settings.
class SettingsStoreTest : public ::testing::Test
{
protected:
    // The store member is already constructed when this runs, so the folder disappears under a
    // living store, which must cope by looking at the disk again. The whole folder is deleted:
    // XDG_CONFIG_HOME has to point to a scratch place, and cases sharing it must not run at the
    // same time.
    void SetUp() override { QDir(SettingsStore::folder()).removeRecursively(); }
    // Clearing after the case as well keeps aside files, links and fifos from staying in the
    // folder once the last case has run.
    void TearDown() override { QDir(SettingsStore::folder()).removeRecursively(); }

    SettingsStore store{Title};
};

TEST_F(SettingsStoreTest, FileLivesInTheConfigFolderUnderTheTitle)
{
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    EXPECT_EQ(store.filePath(), config + QStringLiteral("/Corvantis/ZAVO Tools.ini"));
    // A slash in a title becomes an underscore; left as it is, it would name a file "b" in a
    // subfolder "a".
    EXPECT_EQ(SettingsStore::filePathFor(QStringLiteral("a/b")),
              config + QStringLiteral("/Corvantis/a_b.ini"));
    // Without a title there is no path at all, rather than a file called ".ini".
    EXPECT_TRUE(SettingsStore::filePathFor(QString()).isEmpty());
}

TEST_F(SettingsStoreTest, FreshStoreHasNothingAndCreatesNoFile)
{
    EXPECT_EQ(store.state(), FileState::Missing);
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
    // The empty name stands for the root section, and even that does not exist as long as there is
    // no file.
    EXPECT_FALSE(store.sectionExists(QString()));
    EXPECT_EQ(store.read(QStringLiteral("\\Options"), QStringLiteral("x"), Kind::Bool).status,
              Status::NoSection);
    // A missing section gives no list at all, while an existing one without values gives an empty
    // list, so callers must check before dereferencing.
    EXPECT_FALSE(store.valueNames(QStringLiteral("\\Options")).has_value());
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
}

TEST_F(SettingsStoreTest, WrittenValueIsStoredWithItsKind)
{
    ASSERT_TRUE(
        store.write(QStringLiteral("\\Options\\Radius of Turn"), QStringLiteral("Max Turn Radius"), 1000.0));
    // The outer backslash is dropped and the inner one stays unescaped in the header. The prefix
    // carries the kind: 1000.0 is written without a decimal point, so only "float:" tells it from
    // an integer.
    EXPECT_EQ(readBytes(store.filePath()),
              QByteArray("[Options\\Radius of Turn]\nMax Turn Radius=float:1000\n"));
}

TEST_F(SettingsStoreTest, EveryKindReadsBackInAnotherInstance)
{
    // The extremes of each kind, plus values that printing easily spoils: 0.1 has no exact binary
    // form, 1e-300 and the smallest denormal need an exponent, and the infinities have no digits.
    // The explicit qint32 and plain bool literals choose the kind that is stored.
    const std::vector<SettingsStore::Value> values = {QStringLiteral("0.0.0.0"),
                                                      true,
                                                      false,
                                                      qint32(0),
                                                      qint32(-1),
                                                      std::numeric_limits<qint32>::min(),
                                                      std::numeric_limits<qint32>::max(),
                                                      12.5,
                                                      0.1,
                                                      1e-300,
                                                      -0.0,
                                                      std::numeric_limits<double>::max(),
                                                      std::numeric_limits<double>::denorm_min(),
                                                      std::numeric_limits<double>::infinity(),
                                                      -std::numeric_limits<double>::infinity()};
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_TRUE(store.write(QStringLiteral("\\Values"), QString::number(i), values[i]));
    // A new instance has only the file to go by, so a value kept merely in the first one's memory
    // would not be found.
    SettingsStore other(Title);
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        const SettingsStore::ReadResult read =
            other.read(QStringLiteral("\\Values"), QString::number(i), SettingsFormat::kindOf(values[i]));
        ASSERT_EQ(read.status, Status::Found);
        // Doubles are compared by their bits because -0.0 == 0.0 holds, and a lost sign would pass
        // an ordinary comparison.
        if (const double* d = std::get_if<double>(&values[i]))
            EXPECT_EQ(std::bit_cast<quint64>(std::get<double>(*read.value)), std::bit_cast<quint64>(*d));
        else
            EXPECT_EQ(*read.value, values[i]);
    }
}

TEST_F(SettingsStoreTest, NaNKeepsItsBits)
{
    // The patterns differ in sign and in payload bits, so a text that said only "not a number"
    // could not restore all three. Comparing the doubles themselves would be useless, since a NaN
    // is unequal even to itself.
    for (const quint64 bits : {0xFFF8000000000000ull, 0x7FF8000000000000ull, 0x7FF4000000000001ull}) {
        ASSERT_TRUE(store.write(QStringLiteral("\\N"), QStringLiteral("v"), std::bit_cast<double>(bits)));
        const SettingsStore::ReadResult read =
            SettingsStore(Title).read(QStringLiteral("\\N"), QStringLiteral("v"), Kind::Float);
        ASSERT_EQ(read.status, Status::Found);
        EXPECT_EQ(std::bit_cast<quint64>(std::get<double>(*read.value)), bits);
    }
}

TEST_F(SettingsStoreTest, FloatsUseAPointWhateverTheLocale)
{
    // The German locale writes 12.5 as "12,5", a form the store itself treats as damage. The
    // default applies to the whole process, so it is set back before the checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(store.write(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), 12.5));
    ASSERT_TRUE(store.write(QStringLiteral("\\Lap Timing"), QStringLiteral("Tenth"), 0.1));
    QLocale::setDefault(QLocale::c());
    const QByteArray text = readBytes(store.filePath());
    EXPECT_TRUE(text.contains("Gate Width=float:12.5\n")) << text.constData();
    // Seventeen significant digits are enough to bring any double back exactly, which is why 0.1
    // shows its rounding tail while 12.5 above stays short.
    EXPECT_TRUE(text.contains("Tenth=float:0.10000000000000001\n")) << text.constData();
}

TEST_F(SettingsStoreTest, AwkwardNamesAndTextsRoundTrip)
{
    // Each sample serves both as a value name and inside a text, so both places need escaping.
    // Without it the parser would trim outer spaces, split a name at "=", take a leading ";" or
    // "#" for a comment and "[" for a header. The lone surrogate has no valid UTF-8 form, and the
    // literal text \x41 must not come back as "A". The empty string is a valid value name too.
    const QStringList samples = {QStringLiteral("a=b"),
                                 QStringLiteral("Window/Left"),
                                 QStringLiteral("  leading and trailing  "),
                                 QStringLiteral("[not a section]"),
                                 QStringLiteral(";not a comment"),
                                 QStringLiteral("#nor this"),
                                 QStringLiteral("back\\slash\\"),
                                 QStringLiteral("line one\nline two\r\n"),
                                 QStringLiteral("\ttab\t"),
                                 QString(QChar(u'\0')) + QStringLiteral("nul"),
                                 QStringLiteral("text:int:5"),
                                 QStringLiteral("n\u00e6ud \u00df"),
                                 QStringLiteral("\U0001F697 car"),
                                 QString(QChar(0xD800)) + QStringLiteral("lone"),
                                 QStringLiteral("\\x41"),
                                 QString(),
                                 QStringLiteral(" "),
                                 QStringLiteral("=")};
    for (const QString& sample : samples)
        ASSERT_TRUE(store.write(QStringLiteral("\\Texts"), sample, QStringLiteral("value of ") + sample));
    SettingsStore other(Title);
    // Checked before the values: if one sample broke the syntax, the whole file would count as
    // damaged and every lookup would fail without showing why.
    ASSERT_EQ(other.state(), FileState::Ok) << readBytes(store.filePath()).constData();
    // Names come back in the order in which they were first written, not sorted.
    EXPECT_EQ(*other.valueNames(QStringLiteral("\\Texts")), samples);
    for (const QString& sample : samples) {
        const SettingsStore::ReadResult read = other.read(QStringLiteral("\\Texts"), sample, Kind::Text);
        ASSERT_EQ(read.status, Status::Found) << sample.toStdString();
        EXPECT_EQ(std::get<QString>(*read.value), QStringLiteral("value of ") + sample);
    }
}

TEST_F(SettingsStoreTest, SpellingsOfOneSectionNameTheSameSection)
{
    ASSERT_TRUE(store.createSection(QStringLiteral("\\Options")));
    // Outer backslashes, single or doubled, and letter case do not matter. Each round overwrites
    // the same value with its own spelling, so only the last one, "options\", is left to be found.
    for (const char* spelling : {"\\Options\\", "Options", "\\\\Options\\\\", "\\OPTIONS", "options\\"}) {
        SCOPED_TRACE(spelling);
        const QString section = QString::fromLatin1(spelling);
        EXPECT_TRUE(store.sectionExists(section));
        ASSERT_TRUE(store.write(section, QStringLiteral("Key"), QString::fromLatin1(spelling)));
    }
    // One section and one value remain after five writes. The header keeps the spelling given to
    // createSection(), and the backslash ending the text is doubled because it starts an escape in
    // values.
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Options]\nKey=text:options\\\\\n"));
}

TEST_F(SettingsStoreTest, NestedSectionImpliesItsParents)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Window Positions\\Graph"), QStringLiteral("Left"), qint32(10)));
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Window Positions")));
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\window positions\\graph\\")));
    // "Window" is the beginning of a stored name but not a whole path element, so a plain
    // comparison of prefixes would find it wrongly.
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Window")));
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Window Positions\\Graph\\Zoom")));
    // The parent has no header of its own in the file, yet it counts as existing, so the list is
    // present and empty.
    EXPECT_EQ(*store.valueNames(QStringLiteral("\\Window Positions")), QStringList());
    // a new subsection keeps the stored spelling of its parent
    ASSERT_TRUE(store.write(QStringLiteral("\\WINDOW POSITIONS\\Report"), QStringLiteral("Top"), qint32(5)));
    EXPECT_TRUE(readBytes(store.filePath()).contains("[Window Positions\\Report]"));
}

// A read tells a section that is not there from one that is, stored or only implied by one below it; a
// section removed takes its implied parents along only when nothing else is below them.
TEST_F(SettingsStoreTest, AReadTellsAMissingSectionFromAMissingValue)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Splits\\Lap\\3"), QStringLiteral("Time"), 61.5));
    ASSERT_TRUE(store.write(QStringLiteral("\\Splits\\Other"), QStringLiteral("Time"), 1.0));
    const auto status = [&](const char* section, const char* name) {
        return store.read(QString::fromLatin1(section), QString::fromLatin1(name), Kind::Float).status;
    };
    const struct {
        const char* Section;
        const char* Name;
        Status Expected;
    } cases[] = {{"\\Splits\\Lap\\3", "Time", Status::Found},
                 {"\\splits\\lap\\3\\", "time", Status::Found},
                 {"\\Splits\\Lap\\3", "Distance", Status::NoValue},
                 {"\\Splits\\Lap", "Time", Status::NoValue},
                 {"\\SPLITS", "Time", Status::NoValue},
                 {"\\Splits\\La", "Time", Status::NoSection},
                 {"\\Splits\\Lap\\3\\4", "Time", Status::NoSection},
                 {"\\Split", "Time", Status::NoSection}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Section) + " " + c.Name);
        EXPECT_EQ(status(c.Section, c.Name), c.Expected);
    }
    ASSERT_TRUE(store.removeSection(QStringLiteral("\\Splits\\Lap\\3")));
    EXPECT_EQ(status("\\Splits\\Lap\\3", "Time"), Status::NoSection);
    // "Lap" existed only through the "3" below it, and it still counts as an empty section after
    // "3" is removed.
    EXPECT_EQ(status("\\Splits\\Lap", "Time"), Status::NoValue);
    ASSERT_TRUE(store.removeSection(QStringLiteral("\\Splits\\Other")));
    EXPECT_EQ(status("\\Splits", "Time"), Status::NoValue);
    ASSERT_TRUE(store.removeSection(QStringLiteral("\\Splits")));
    // "Lap" goes together with "Splits": removing a section takes everything below it, including
    // sections that were merely kept as empty parents.
    EXPECT_EQ(status("\\Splits\\Lap", "Time"), Status::NoSection);
    EXPECT_EQ(status("\\Splits", "Time"), Status::NoSection);
}

TEST_F(SettingsStoreTest, ValueNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("WideScreen"), true));
    // The second spelling finds the existing value and changes only its content; a second entry
    // would leave it open which of the two counts.
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("WIDESCREEN"), false));
    EXPECT_EQ(*store.valueNames(QStringLiteral("\\Options")), QStringList{QStringLiteral("WideScreen")});
    const SettingsStore::ReadResult read =
        store.read(QStringLiteral("\\Options"), QStringLiteral("widescreen"), Kind::Bool);
    EXPECT_EQ(read.status, Status::Found);
    // The result carries the stored spelling, so a caller can learn the real name after asking in
    // another case.
    EXPECT_EQ(read.storedName, QStringLiteral("WideScreen"));
    EXPECT_EQ(*read.value, SettingsStore::Value(false));
}

TEST_F(SettingsStoreTest, ReadWithAnotherKindSaysSoAndGivesTheStoredValue)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), 25.0));
    const SettingsStore::ReadResult read =
        store.read(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), Kind::Integer);
    // The store does not convert, although 25.0 would fit an integer exactly. It hands back the
    // stored value with its own kind and leaves the decision to the caller.
    EXPECT_EQ(read.status, Status::WrongKind);
    EXPECT_EQ(*read.value, SettingsStore::Value(25.0));
    EXPECT_EQ(store.read(QStringLiteral("\\Lap Timing"), QStringLiteral("Other"), Kind::Integer).status,
              Status::NoValue);
}

TEST_F(SettingsStoreTest, RemovingASectionRemovesWhatIsBelowAndKeepsTheParent)
{
    ASSERT_TRUE(
        store.write(QStringLiteral("\\Report Generator\\Default Tests\\4"), QStringLiteral("a"), qint32(1)));
    ASSERT_TRUE(store.write(QStringLiteral("\\Report Generator\\Other"), QStringLiteral("b"), qint32(2)));
    // Shares its first letters with the section removed later but is its sibling, not its child,
    // so it has to survive.
    ASSERT_TRUE(store.write(QStringLiteral("\\Report Generatorx"), QStringLiteral("c"), qint32(3)));
    EXPECT_TRUE(store.removeSection(QStringLiteral("\\report generator\\default tests\\")));
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Report Generator\\Default Tests\\4")));
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Report Generator\\Other")));
    EXPECT_TRUE(store.removeSection(QStringLiteral("\\Report Generator\\Other")));
    // Its last child is gone, but the parent stays until it is removed itself.
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Report Generator")));
    EXPECT_TRUE(store.removeSection(QStringLiteral("\\Report Generator")));
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Report Generator")));
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Report Generatorx")));
    // False means that nothing was there to remove, so a second removal of the same section is
    // reported.
    EXPECT_FALSE(store.removeSection(QStringLiteral("\\Report Generator")));
}

TEST_F(SettingsStoreTest, RemovingTheProgramKeyRemovesTheFile)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("a"), true));
    // A lone backslash and the empty string both name the root. Removing it deletes the file
    // rather than leaving an empty one, and the next call finds nothing and returns false.
    EXPECT_TRUE(store.removeSection(QStringLiteral("\\")));
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
    EXPECT_FALSE(store.removeSection(QString()));
}

TEST_F(SettingsStoreTest, RemovingAValue)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"), true));
    EXPECT_FALSE(store.removeValue(QStringLiteral("\\Missing"), QStringLiteral("Large Buttons")));
    EXPECT_FALSE(store.removeValue(QStringLiteral("\\Options"), QStringLiteral("Other")));
    EXPECT_TRUE(store.removeValue(QStringLiteral("\\Options"), QStringLiteral("LARGE buttons")));
    EXPECT_EQ(*store.valueNames(QStringLiteral("\\Options")), QStringList());
    // The section outlives its last value; only removeSection() takes it away.
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Options")));
}

TEST_F(SettingsStoreTest, HarmlessFileVariationsAreRead)
{
    // Covers what an editor or a person may leave behind: a byte order mark, mixed line ends,
    // blank lines, both comment signs, spaces around names, kinds and values, and a kind in
    // capitals. A value above the first header belongs to the root section, and a section that
    // appears twice is merged.
    writeBytes(store.filePath(), QByteArray("\xEF\xBB\xBF; written by hand\r\n"
                                            "Top=int:1\r\n"
                                            "\r\n"
                                            "  [Options]  \r\n"
                                            "# another comment\n"
                                            "  Real Time Mode  =  BOOL : TRUE \n"
                                            "[options]\n"
                                            "File Type=text:.ZAV\n"
                                            "file type=text:.KSN\n"));
    ASSERT_EQ(store.state(), FileState::Ok);
    EXPECT_EQ(*store.read(QString(), QStringLiteral("Top"), Kind::Integer).value,
              SettingsStore::Value(qint32(1)));
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), Kind::Bool).value,
              SettingsStore::Value(true));
    // The repeated "file type" adds no third name: the first spelling and place stay, while the
    // later line supplies the value.
    EXPECT_EQ(*store.valueNames(QStringLiteral("\\Options")),
              (QStringList{QStringLiteral("Real Time Mode"), QStringLiteral("File Type")}));
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("File Type"), Kind::Text).value,
              SettingsStore::Value(QStringLiteral(".KSN")));
}

// One malformed file for the parameterized test below.
struct DamagedCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    QByteArray bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.what;
}

// Adds the parameter to the ordinary fixture, so each damaged file also starts from an empty
// folder.
class DamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedFileTest, YieldsDefaultsIsKeptAsideAndIsReplacedOnWrite)
{
    const QByteArray bytes = GetParam().bytes;
    writeBytes(store.filePath(), bytes);
    EXPECT_EQ(store.state(), FileState::Damaged);
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
    EXPECT_EQ(store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).status,
              Status::NoSection);
    // There is nothing to remove in a file that cannot be understood, so this fails and, as the
    // check below shows, leaves the file where it is.
    EXPECT_FALSE(store.removeValue(QStringLiteral("\\Options"), QStringLiteral("A")));
    EXPECT_TRUE(asideFiles().isEmpty()) << "a read alone must not move the file";

    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(7)));
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    // The kept copy is byte for byte the old file, so its content can still be rescued by hand.
    EXPECT_EQ(readBytes(QDir(SettingsStore::folder()).filePath(aside.first())), bytes);
    // Nothing is salvaged from the damaged file, not even its well-formed lines: the new one holds
    // just the value written now.
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Options]\nA=int:7\n"));
    EXPECT_EQ(SettingsStore(Title).state(), FileState::Ok);
}

// Each case spoils the file in a different way, and one bad line is enough to reject all of it. In
// "integerOverflow" 2147483648 is one more than the largest qint32. In "nul" the length 19 takes
// in the literal's own terminating zero after 18 characters, and another zero follows. "tooLarge"
// is a header and a long comment line, acceptable but for its size of MaxFileSize plus 10 bytes.
// The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(DamagedCase{"binary", QByteArray::fromHex("7f454c4602010100000000000000000003003e00")},
                      DamagedCase{"invalidUtf8", QByteArray("[Options]\nA=text:caf\xC3\n")},
                      DamagedCase{"overlongUtf8", QByteArray("[Options]\nA=text:\xC0\xAF\n")},
                      DamagedCase{"truncatedUtf8AtEnd", QByteArray("[Options]\nA=text:\xE2\x82")},
                      DamagedCase{"encodedSurrogate", QByteArray("[Options]\nA=text:\xED\xA0\x80\n")},
                      DamagedCase{"beyondUnicode", QByteArray("[Options]\nA=text:\xF4\x90\x80\x80\n")},
                      DamagedCase{"nul", QByteArray("[Options]\nA=int:1\n", 19) + QByteArray(1, '\0')},
                      DamagedCase{"noEquals", QByteArray("[Options]\njust words\n")},
                      DamagedCase{"noKind", QByteArray("[Options]\nA=1\n")},
                      DamagedCase{"unknownKind", QByteArray("[Options]\nA=blob:00\n")},
                      DamagedCase{"badInteger", QByteArray("[Options]\nA=int:12x\n")},
                      DamagedCase{"doubleSign", QByteArray("[Options]\nA=int:+-5\n")},
                      DamagedCase{"integerOverflow", QByteArray("[Options]\nA=int:2147483648\n")},
                      DamagedCase{"badBool", QByteArray("[Options]\nA=bool:yes\n")},
                      DamagedCase{"badFloat", QByteArray("[Options]\nA=float:1,5\n")},
                      DamagedCase{"floatOutOfRange", QByteArray("[Options]\nA=float:1e999\n")},
                      DamagedCase{"badEscape", QByteArray("[Options]\nA=text:\\q\n")},
                      DamagedCase{"danglingEscape", QByteArray("[Options]\nA=text:x\\\n")},
                      DamagedCase{"unterminatedHeader", QByteArray("[Options\nA=int:1\n")},
                      DamagedCase{"controlCharacter", QByteArray("[Options]\nA=text:a\x01z\n")},
                      DamagedCase{"tooLarge",
                                  QByteArray("[Options]\n") + QByteArray(SettingsStore::MaxFileSize, ';')}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.what); });

TEST_F(SettingsStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstKeptAside)
{
    for (int round = 0; round < 2; ++round) {
        // In the second round this overwrites the good file that the first write produced, so the
        // store meets new damage while an aside file already exists.
        writeBytes(store.filePath(), "junk " + QByteArray::number(round));
        ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(round)));
    }
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 2);
    QList<QByteArray> contents;
    for (const QString& name : aside)
        contents.append(readBytes(QDir(SettingsStore::folder()).filePath(name)));
    // The aside names need not sort in the order of the rounds, so the contents are sorted before
    // they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (QList<QByteArray>{"junk 0", "junk 1"}));
}

TEST_F(SettingsStoreTest, AFolderInPlaceOfTheFileIsUnreadableAndMovedAside)
{
    // Creates a folder at the very path of the settings file. It counts as unreadable, not
    // damaged, because there are no bytes to judge.
    ASSERT_TRUE(QDir().mkpath(store.filePath()));
    EXPECT_EQ(store.state(), FileState::Unreadable);
    EXPECT_EQ(store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Bool).status,
              Status::NoSection);
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), true));
    EXPECT_EQ(asideFiles().size(), 1);
    EXPECT_EQ(store.state(), FileState::Ok);
}

TEST_F(SettingsStoreTest, AFifoInPlaceOfTheFileDoesNotBlock)
{
    ASSERT_TRUE(QDir().mkpath(SettingsStore::folder()));
    // Opening a fifo for reading normally waits until someone opens it for writing. Nobody does
    // here, so a store that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(store.filePath()).constData(), 0600), 0);
    EXPECT_EQ(store.state(), FileState::Unreadable);
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
}

TEST_F(SettingsStoreTest, AFileWithoutReadPermissionYieldsDefaults)
{
    // Permission bits do not stop root from reading, so the file would simply be found in order.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), true));
    ASSERT_TRUE(QFile::setPermissions(store.filePath(), {}));
    EXPECT_EQ(store.state(), FileState::Unreadable);
    EXPECT_EQ(store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Bool).status,
              Status::NoSection);
    // Moving a file aside takes write permission on its folder, not on the file, so the write
    // succeeds although the old content cannot be read.
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), false));
    EXPECT_EQ(asideFiles().size(), 1);
}

TEST_F(SettingsStoreTest, WriteReplacesTheFileInsteadOfRewritingIt)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    const QByteArray before = readBytes(store.filePath());
    // The hard link has two uses: it shows whether the old bytes were touched, and it keeps the
    // old inode in use, so the new file cannot be given the same number by chance.
    const QString link = SettingsStore::folder() + QStringLiteral("/old-copy");
    ASSERT_EQ(::link(QFile::encodeName(store.filePath()).constData(), QFile::encodeName(link).constData()),
              0);
    const quint64 inodeBefore = inodeOf(store.filePath());

    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(2)));
    // a second name of the old file still sees the old bytes: the new ones went to a new file renamed over it
    EXPECT_EQ(readBytes(link), before);
    EXPECT_NE(inodeOf(store.filePath()), inodeBefore);
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Options]\nA=int:2\n"));
    QStringList entries = folderEntries();
    // Sorting by code unit puts the capital "Z" before the small "o", which is the order expected
    // below.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{Title + QStringLiteral(".ini"), QStringLiteral("old-copy")}))
        << "no temporary or lock file may stay behind";
}

TEST_F(SettingsStoreTest, AWriteThatCannotFitLeavesTheOldFileIntact)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    const QByteArray before = readBytes(store.filePath());
    // The text alone is as long as the largest file allowed, so with header and name it goes
    // beyond it. Writing it anyway would produce a file that the next read rejects as damaged.
    EXPECT_FALSE(store.write(QStringLiteral("\\Options"), QStringLiteral("Huge"),
                             QString(SettingsStore::MaxFileSize, u'x')));
    EXPECT_EQ(readBytes(store.filePath()), before);
    // The refused value must not linger in the store's own view either, where a later write could
    // try to save it again.
    EXPECT_EQ(*store.valueNames(QStringLiteral("\\Options")), QStringList{QStringLiteral("A")});
}

TEST_F(SettingsStoreTest, TwoInstancesSeeEachOthersWrites)
{
    // Created before the first write, so it can see the value only by going back to the file on
    // each read.
    SettingsStore other(Title);
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    EXPECT_EQ(*other.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
              SettingsStore::Value(qint32(1)));
    ASSERT_TRUE(other.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(2)));
    ASSERT_TRUE(other.write(QStringLiteral("\\Options"), QStringLiteral("B"), qint32(3)));
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
              SettingsStore::Value(qint32(2)));
    // a write of the first keeps what the second wrote
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("C"), qint32(4)));
    EXPECT_EQ(*other.valueNames(QStringLiteral("\\Options")),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(SettingsStoreTest, ChangesMadeOutsideAreSeen)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    // same size as before, so only the content tells the change
    writeBytes(store.filePath(), QByteArray("[Options]\nA=int:9\n"));
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
              SettingsStore::Value(qint32(9)));
    QFile::remove(store.filePath());
    // A deleted file is noticed as well: the store falls back to having no sections instead of
    // answering from what it read before.
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
}

TEST_F(SettingsStoreTest, UnusableTitleOrSectionFailsQuietly)
{
    // The braces matter: with round brackets this line would declare a function.
    SettingsStore nameless{QString()};
    EXPECT_FALSE(nameless.write(QStringLiteral("\\Options"), QStringLiteral("A"), true));
    EXPECT_EQ(nameless.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Bool).status,
              Status::Unavailable);
    EXPECT_FALSE(nameless.sectionExists(QString()));
    // Written into a header, the line break would end it early and turn the rest into a line of
    // its own, so such a name is refused for reading and writing alike.
    const QString badSection = QStringLiteral("\\Options\nInjected");
    EXPECT_FALSE(store.write(badSection, QStringLiteral("A"), true));
    EXPECT_FALSE(store.createSection(badSection));
    EXPECT_EQ(store.read(badSection, QStringLiteral("A"), Kind::Bool).status, Status::Unavailable);
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
}

} // namespace

// The settings written back at every start and close mostly hold what the file has: such a write leaves the
// file alone, while a real change (also 0 to -0) replaces it.
TEST_F(SettingsStoreTest, WritingWhatIsStoredLeavesTheFileAlone)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("F"), 0.0));
    const quint64 inode = inodeOf(store.filePath());
    // Section and name are looked up without regard to case, so another spelling of the same value
    // is no change. The call still returns true, since the file holds what was asked for.
    EXPECT_TRUE(store.write(QStringLiteral("\\OPTIONS\\"), QStringLiteral("a"), qint32(1)));
    EXPECT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("F"), 0.0));
    EXPECT_EQ(inodeOf(store.filePath()), inode);
    // The two zeros compare equal as numbers, so the store has to look at the bits to notice this
    // change.
    EXPECT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("F"), -0.0));
    EXPECT_NE(inodeOf(store.filePath()), inode);
    EXPECT_TRUE(std::signbit(std::get<double>(*store.read(QStringLiteral("\\Options"), QStringLiteral("F"),
                                                              Kind::Float).value)));
    // The same character with another kind is a change: the integer 1 becomes the text "1", and
    // reading it as text then finds it.
    EXPECT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Text).status, Status::Found);
}

// One registry call sees one state of the file; the next call sees what changed meanwhile.
TEST_F(SettingsStoreTest, ASnapshotReadsTheFileOnce)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    {
        // From the first read until the end of the block, reads answer from one state of the file,
        // unless the store itself writes.
        const SettingsStore::Snapshot snapshot(store);
        EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
                  SettingsStore::Value(qint32(1)));
        writeBytes(store.filePath(), QByteArray("[Options]\nA=int:9\n"));
        EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
                  SettingsStore::Value(qint32(1)));
        // a write reads the file again under its lock, so it keeps what changed outside
        ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("B"), qint32(2)));
        // The 9 written from outside appears now because the write took over the current file
        // content, and the snapshot goes on with that newer state.
        EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
                  SettingsStore::Value(qint32(9)));
    }
    writeBytes(store.filePath(), QByteArray("[Options]\nA=int:7\nB=int:2\n"));
    // The snapshot ended with the block, so this read goes to the file again and finds 7.
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
              SettingsStore::Value(qint32(7)));
}

// Values written in a batch are read back at once and reach the disk together, in one new file, over what another
// writer changed meanwhile; a removal saves them first.
TEST_F(SettingsStoreTest, ABatchSavesItsWritesInOneNewFile)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(1)));
    const quint64 inode = inodeOf(store.filePath());
    SettingsStore other(Title);
    {
        // While this object lives, writes are collected in the store; its destructor saves them at
        // the end of the block.
        const SettingsStore::Batch batch(store);
        for (int n = 0; n < 50; ++n)
            ASSERT_TRUE(store.write(QStringLiteral("\\Stores\\%1").arg(n), QStringLiteral("V"), qint32(n)));
        EXPECT_EQ(*store.read(QStringLiteral("\\Stores\\49"), QStringLiteral("V"), Kind::Integer).value,
                  SettingsStore::Value(qint32(49)));
        // The same inode after fifty writes shows that the file has not been replaced yet,
        // although the store already reads the new values back.
        EXPECT_EQ(inodeOf(store.filePath()), inode);
        EXPECT_FALSE(other.sectionExists(QStringLiteral("\\Stores")));
        // Another instance can write while the batch is open, and its change must not be lost when
        // the batch saves over it.
        ASSERT_TRUE(other.write(QStringLiteral("\\Options"), QStringLiteral("B"), qint32(2)));
    }
    // "B" came from the other instance during the batch. Had the batch saved the state it started
    // from, only "A" would be left.
    EXPECT_EQ(*other.valueNames(QStringLiteral("\\Options")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(*other.read(QStringLiteral("\\Stores\\49"), QStringLiteral("V"), Kind::Integer).value,
              SettingsStore::Value(qint32(49)));
    EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("B"), Kind::Integer).value,
              SettingsStore::Value(qint32(2)));

    {
        const SettingsStore::Batch batch(store);
        ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("C"), qint32(3)));
        // The pending "C" is saved before "A" is removed, so the other instance sees both effects
        // at once, before the block ends.
        ASSERT_TRUE(store.removeValue(QStringLiteral("\\Options"), QStringLiteral("A")));
        EXPECT_EQ(*other.valueNames(QStringLiteral("\\Options")), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    }
    QStringList entries = folderEntries();
    EXPECT_EQ(entries, QStringList{Title + QStringLiteral(".ini")}) << "no temporary or lock file may stay behind";
}

// A damaged file met in a batch is kept aside once, when the batch saves.
TEST_F(SettingsStoreTest, ABatchOverADamagedFileKeepsItAsideWhenItSaves)
{
    // The value has no kind in front of it, which makes the whole file count as damaged.
    const QByteArray junk("[Options]\nA=1\n");
    writeBytes(store.filePath(), junk);
    {
        const SettingsStore::Batch batch(store);
        ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("A"), qint32(7)));
        ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("B"), qint32(8)));
        // Answered from the values still waiting to be saved; the file on disk is still the
        // damaged one.
        EXPECT_EQ(*store.read(QStringLiteral("\\Options"), QStringLiteral("A"), Kind::Integer).value,
                  SettingsStore::Value(qint32(7)));
        // Moving the file aside waits for the save, so the damaged file stays in its place until
        // its replacement is written.
        EXPECT_TRUE(asideFiles().isEmpty());
    }
    const QStringList aside = asideFiles();
    // Two writes in the batch still leave a single aside file, because the damaged file is dealt
    // with by the one save and not by each write.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readBytes(QDir(SettingsStore::folder()).filePath(aside.first())), junk);
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Options]\nA=int:7\nB=int:8\n"));
}

/*
 * Runs the settings routines against a real settings file and checks both what a call returns and
 * what the file holds afterwards. The fixture gives each test an empty settings folder and the
 * same title, while a second store on that title prepares values and inspects the outcome
 * independently of the routines. A table drives the integer call through its modes and stored
 * kinds; the tests after it cover the other value types, deletion, key lookup, a damaged file, the
 * title and readings held in memory. The routines are one shared object, so a title set by a test
 * has to be put back. The settings folder is deleted whole before and after each test, so nothing
 * worth keeping may lie there.
 */
#include "core/uRegistryRoutines.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <gtest/gtest.h>

#include <bit>
#include <optional>

namespace
{

using Value = SettingsStore::Value;
using Kind = SettingsStore::Kind;

// Also the base name of the settings file, and the last part of the key path under which
// KeyMissing finds these settings.
const QString Title = QStringLiteral("ZAVO Tools");
const QString LapTiming = QStringLiteral("\\Lap Timing");
const QString Splits = QStringLiteral("Number of Splits");

QByteArray readBytes(const QString& path)
{
    // A file that can't be opened gives the same empty result as an empty one, so compare against
    // content that is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stored value as found in the store, whatever its kind and the letter case of its name.
struct Stored {
    // The spelling held in the store, which may differ in letter case from the name that was asked
    // for.
    QString name;
    Value value;
    // Compares the spelling exactly and the value together with its kind, so an integer 6 and a
    // float 6.0 are different.
    bool operator==(const Stored&) const = default;
};

// Opens a store of its own on each call, so it reports what has reached the file and not what a
// running reading still holds back.
std::optional<Stored> storedValue(const QString& section, const QString& name)
{
    SettingsStore store(Title);
    const SettingsStore::ReadResult read = store.read(section, name, Kind::Integer);
    // A missing section and a missing value both end here; callers that must tell them apart ask
    // sectionExists.
    if (!read.value) return std::nullopt;
    return Stored{read.storedName, *read.value};
}

// Every case starts without settings, under the main program's title.
class RegistryRoutinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared here as well as in TearDown, because a run that was broken off may have left
        // files behind.
        QDir(SettingsStore::folder()).removeRecursively();
        RegistryRoutines.setTitle(Title);
    }
    void TearDown() override
    {
        // An empty title makes the routines follow the application name again, so no later test
        // inherits this one.
        RegistryRoutines.setTitle(QString());
        QDir(SettingsStore::folder()).removeRecursively();
    }
    SettingsStore store{Title};
};

// One IntegerValue call on a prepared store and what must come out of it.
struct IntegerCase {
    const char* what;
    // Whether the section is created, still empty, before the call.
    bool sectionExists;
    std::optional<Stored> before; // value stored in the section first
    // A plain number, so that the table can also pass modes such as 2 and 255.
    quint8 mode;
    bool writeDefault;
    // The call's default is 20 throughout, so 6 means that the stored value was returned.
    qint32 expected;
    // Empty when no value may be there, which includes the section not existing at all.
    std::optional<Stored> after; // what the section holds under that name afterwards
};

// GoogleTest finds this function by its name and parameter type and uses it in messages in place
// of a dump of the bytes.
void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << c.what;
}

// The kind is printed too, because integer 6, float 6.0 and text "6" would all read "6" in a
// failure message.
void PrintTo(const Stored& stored, std::ostream* os)
{
    *os << stored.name.toStdString() << " = ";
    std::visit([os](const auto& v) { *os << QVariant::fromValue(v).toString().toStdString(); }, stored.value);
    *os << " (kind " << stored.value.index() << ")";
}

class IntegerValueTest : public RegistryRoutinesTest, public ::testing::WithParamInterface<IntegerCase>
{
};

TEST_P(IntegerValueTest, FollowsTheReadAndWriteRules)
{
    const IntegerCase& c = GetParam();
    // The section is made separately from the value, as a write without writeDefault depends on
    // whether it exists.
    if (c.sectionExists) {
        ASSERT_TRUE(store.createSection(LapTiming));
    }
    if (c.before) {
        ASSERT_TRUE(store.write(LapTiming, c.before->name, c.before->value));
    }

    EXPECT_EQ(RegistryRoutines.IntegerValue(LapTiming, Splits, 20, c.mode, c.writeDefault), c.expected);
    EXPECT_EQ(storedValue(LapTiming, Splits), c.after);
    // A section may appear only together with a value: a write that is lost must not leave an
    // empty section behind. For "freshWriteIsLost" both sides are false, so none is expected.
    const bool sectionAfter = c.sectionExists || c.after.has_value();
    EXPECT_EQ(store.sectionExists(LapTiming), sectionAfter);
    if (store.sectionExists(LapTiming)) {
        // Catches a default stored as a second entry beside "number of SPLITS" instead of
        // replacing it. The check above ensures that there is a list of names to look at.
        EXPECT_LE(store.valueNames(LapTiming)->size(), 1) << "one value whatever the letter case";
    }
}

// These constants use Splits and must stay below it, since namespace-scope objects in one file are
// initialised in the order they are declared.
const Stored Six{Splits, qint32(6)};
const Stored Twenty{Splits, qint32(20)};
const Stored OtherCaseSix{QStringLiteral("number of SPLITS"), qint32(6)};

// Columns follow the fields of IntegerCase, and {} stands for no value. In
// "otherCaseReplacedByDefault" the exact lookup misses "number of SPLITS", so 20 is returned and
// written; the store matches the name without regard to case and keeps the old spelling, which
// leaves "number of SPLITS" = 20. The function at the end turns the first column into the test
// name, so these texts must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerValueTest,
    ::testing::Values(
        // the key does not exist: only writeDefault writes, in either mode
        IntegerCase{"freshReadWritesDefault", false, {}, RegistryRead, true, 20, Twenty},
        IntegerCase{"freshReadWithoutWriteDefault", false, {}, RegistryRead, false, 20, {}},
        IntegerCase{"freshWriteIsLost", false, {}, RegistryWrite, false, 20, {}},
        IntegerCase{"freshWriteWithWriteDefault", false, {}, RegistryWrite, true, 20, Twenty},
        // the key exists
        IntegerCase{"missingValueRead", true, {}, RegistryRead, false, 20, {}},
        IntegerCase{"missingValueReadWritesDefault", true, {}, RegistryRead, true, 20, Twenty},
        IntegerCase{"writeIntoExistingKey", true, {}, RegistryWrite, false, 20, Twenty},
        IntegerCase{"storedValueRead", true, Six, RegistryRead, false, 6, Six},
        IntegerCase{"storedValueReadKeepsIt", true, Six, RegistryRead, true, 6, Six},
        IntegerCase{"storedValueOverwritten", true, Six, RegistryWrite, false, 20, Twenty},
        // value names are looked up exactly, but the store ignores their case
        IntegerCase{"otherCaseNotFound", true, OtherCaseSix, RegistryRead, false, 20, OtherCaseSix},
        IntegerCase{"otherCaseReplacedByDefault", true, OtherCaseSix, RegistryRead, true, 20,
                    Stored{OtherCaseSix.name, qint32(20)}},
        IntegerCase{"otherCaseWrite", true, OtherCaseSix, RegistryWrite, false, 20,
                    Stored{OtherCaseSix.name, qint32(20)}},
        // a value of another kind is replaced by the default even without writeDefault
        IntegerCase{"floatReplaced", true, Stored{Splits, 6.0}, RegistryRead, false, 20, Twenty},
        IntegerCase{"textReplaced", true, Stored{Splits, QStringLiteral("6")}, RegistryRead, false, 20,
                    Twenty},
        IntegerCase{"boolReplaced", true, Stored{Splits, true}, RegistryRead, true, 20, Twenty},
        IntegerCase{"floatOverwrittenByWrite", true, Stored{Splits, 6.0}, RegistryWrite, false, 20, Twenty},
        IntegerCase{"otherCaseOtherKindNotTouched", true, Stored{OtherCaseSix.name, 6.0}, RegistryRead, false,
                    20, Stored{OtherCaseSix.name, 6.0}},
        // any other mode does nothing
        IntegerCase{"modeTwoOnFreshStore", false, {}, 2, true, 20, {}},
        IntegerCase{"modeTwoKeepsStored", true, Six, 2, true, 20, Six},
        IntegerCase{"mode255KeepsStored", true, Six, 255, false, 20, Six}),
    [](const ::testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.what); });

TEST_F(RegistryRoutinesTest, FreshStoreCreatesTheKeyAndWritesTheDefault)
{
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Lap Timing"),
                                            QStringLiteral("Number of Splits"), 20, 1, true),
              20);
    // Pins the file format byte for byte: the section loses its leading backslash, and the kind
    // stands in front of the value. A change to the format would make existing files unreadable or
    // need a conversion.
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Lap Timing]\nNumber of Splits=int:20\n"));
}

TEST_F(RegistryRoutinesTest, WriteIntoAMissingSectionWritesNothing)
{
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("WideScreen"), true, 0, false);
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
    // Now the file exists but with another section only. The same write is still lost, so it is
    // the section that counts and not the file.
    ASSERT_TRUE(store.createSection(QStringLiteral("\\Lap Timing")));
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("WideScreen"), true, 0, false);
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
}

TEST_F(RegistryRoutinesTest, BoolAndFloatReplaceAValueOfAnotherKind)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("IMU Debug"), qint32(1)));
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("Deviation Heading"), qint32(3)));
    // The stored 1 would be true if it were converted. Getting false shows that the default was
    // used.
    EXPECT_FALSE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("IMU Debug"), false,
                                            RegistryRead, false));
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Options"), QStringLiteral("Deviation Heading"),
                                          0.5, RegistryRead, false),
              0.5);
    // Both defaults were written although writeDefault was false, as with integers of the wrong
    // kind.
    EXPECT_EQ(storedValue(QStringLiteral("\\Options"), QStringLiteral("IMU Debug"))->value, Value(false));
    EXPECT_EQ(storedValue(QStringLiteral("\\Options"), QStringLiteral("Deviation Heading"))->value,
              Value(0.5));
}

TEST_F(RegistryRoutinesTest, TextOfAnotherKindIsLeftAloneOnBothSides)
{
    ASSERT_TRUE(store.write(QStringLiteral("\\Options"), QStringLiteral("File Type"), qint32(5)));
    const QByteArray before = readBytes(store.filePath());
    // The string is passed in as the default and also receives the result, so it has to be set
    // before each call.
    QString value = QStringLiteral(".ZAV");
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("File Type"), value,
                                 RegistryRead, true);
    EXPECT_EQ(value, QStringLiteral(".ZAV"));
    // Unlike the numeric calls, a text read does not replace a value of another kind, even with
    // writeDefault set.
    EXPECT_EQ(readBytes(store.filePath()), before);
}

TEST_F(RegistryRoutinesTest, TextReadWriteAndDefault)
{
    QString address = QStringLiteral("0.0.0.0");
    // Storing the default also creates the nested section. Without it the write below, which has
    // writeDefault off, would be lost.
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), address,
                                 RegistryRead, true);
    EXPECT_EQ(address, QStringLiteral("0.0.0.0"));
    // The line break and the equals sign both have a meaning in the file's own layout, so they
    // only come back if they are escaped.
    QString written = QStringLiteral("192.168.1.20\nsecond line = with equals");
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), written,
                                 RegistryWrite, false);
    QString read = QStringLiteral("default");
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), read,
                                 RegistryRead, false);
    EXPECT_EQ(read, written);
    // In an unknown mode the string is neither written nor filled: a read would have put the
    // stored address here.
    QString untouched = QStringLiteral("kept");
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), untouched,
                                 7, true);
    EXPECT_EQ(untouched, QStringLiteral("kept"));
}

TEST_F(RegistryRoutinesTest, FloatsComeBackExactly)
{
    // The writes below pass writeDefault as false and need an existing section.
    ASSERT_TRUE(store.createSection(QStringLiteral("\\Lap Timing")));
    // Values that a careless text form would change: a fraction with no exact binary form, a very
    // small number, negative zero and a NaN with its sign bit set.
    for (const double value : {12.5, 0.1, 1e-300, -0.0, std::bit_cast<double>(0xFFF8000000000000ull)}) {
        RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), value,
                                    RegistryWrite, false);
        const double read = RegistryRoutines.FloatValue(
            QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), 99.0, RegistryRead, false);
        // Compared by their bits, because a NaN never equals itself and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<quint64>(read), std::bit_cast<quint64>(value)) << value;
    }
}

TEST_F(RegistryRoutinesTest, TrailingBackslashNamesTheSameSection)
{
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Options\\"), QStringLiteral("Deviation Heading"),
                                          1.5, RegistryRead, true),
              1.5);
    // The default differs from the stored 1.5, so this result can only come from the section
    // written with the trailing backslash.
    EXPECT_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Options"), QStringLiteral("Deviation Heading"),
                                          0.0, RegistryRead, false),
              1.5);
    EXPECT_EQ(readBytes(store.filePath()), QByteArray("[Options]\nDeviation Heading=float:1.5\n"));
}

TEST_F(RegistryRoutinesTest, NestedSectionsAndAwkwardValueNames)
{
    const QString section = QStringLiteral("\\Window Positions\\Graph");
    // An equals sign, a slash and outer spaces in names must survive the file format, each being
    // found again under exactly the same name.
    for (const QString& name :
         {QStringLiteral("Left=Top"), QStringLiteral("Size/Width"), QStringLiteral(" Spaced ")}) {
        EXPECT_EQ(RegistryRoutines.IntegerValue(section, name, 40, RegistryRead, true), 40);
        RegistryRoutines.IntegerValue(section, name, 41, RegistryWrite, false);
        // Reads with a default of 0, so 41 proves that the write replaced the 40 under this name.
        EXPECT_EQ(RegistryRoutines.IntegerValue(section, name, 0, RegistryRead, false), 41)
            << name.toStdString();
    }
    // Nothing was stored in this section itself; it exists because a section below it does.
    EXPECT_TRUE(store.sectionExists(QStringLiteral("\\Window Positions")));
}

TEST_F(RegistryRoutinesTest, DeleteKeyTakesEverythingBelowIt)
{
    RegistryRoutines.IntegerValue(QStringLiteral("\\Report Generator\\Default Tests\\4"), QStringLiteral("A"),
                                  1, RegistryRead, true);
    RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("B"), 2, RegistryRead, true);
    // The key is found despite other letter case and a trailing backslash, and the value two
    // levels further down goes with it.
    EXPECT_TRUE(RegistryRoutines.DeleteKey(QStringLiteral("\\REPORT GENERATOR\\")));
    // KeyMissing takes the whole path from the registry root, while the other calls take a path
    // below the title.
    EXPECT_TRUE(RegistryRoutines.KeyMissing(
        RegistryRoot::CurrentUser, QStringLiteral("\\Software\\Corvantis\\ZAVO Tools\\Report Generator")));
    EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Options"), QStringLiteral("B"), 0, RegistryRead,
                                            false),
              2);
    // Deleting a key that is already gone reports false.
    EXPECT_FALSE(RegistryRoutines.DeleteKey(QStringLiteral("\\Report Generator")));
}

TEST_F(RegistryRoutinesTest, DeleteValue)
{
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"), true,
                               RegistryRead, true);
    EXPECT_FALSE(RegistryRoutines.DeleteValue(QStringLiteral("\\Nowhere"), QStringLiteral("Large Buttons")));
    EXPECT_FALSE(RegistryRoutines.DeleteValue(QStringLiteral("\\Options"), QStringLiteral("Other")));
    EXPECT_TRUE(RegistryRoutines.DeleteValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons")));
    // The default is the opposite of the value that was stored, so false shows that it is really
    // gone.
    EXPECT_FALSE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Large Buttons"),
                                            false, RegistryRead, false));
}

TEST_F(RegistryRoutinesTest, DeletingUsesOnlyTheLastPartOfTheTitle)
{
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("A"), true, RegistryRead, true);
    // The title is now a whole path, but the value above was stored under its last part alone.
    // Both deletions must still reach that file.
    RegistryRoutines.setTitle(QStringLiteral("C:\\Programs\\") + Title);
    EXPECT_TRUE(RegistryRoutines.DeleteValue(QStringLiteral("\\Options"), QStringLiteral("A")));
    // Succeeds after the only value has been deleted, so removing a value leaves its section
    // standing.
    EXPECT_TRUE(RegistryRoutines.DeleteKey(QStringLiteral("\\Options")));
    EXPECT_FALSE(store.sectionExists(QStringLiteral("\\Options")));
}

TEST_F(RegistryRoutinesTest, KeyMissingSeesOnlyOurSections)
{
    const QString key = QStringLiteral("\\Software\\Corvantis\\ZAVO Tools\\Options\\");
    EXPECT_TRUE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser, key));
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("A"), true, RegistryRead, true);
    EXPECT_FALSE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser, key));
    // The leading backslash may be missing and the letter case may differ. The title's own key
    // exists as soon as it has a section.
    EXPECT_FALSE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser,
                                             QStringLiteral("software\\corvantis\\ZAVO Tools")));
    // Another program's key, a system key and a key under the other root all count as missing,
    // whether or not the machine has them.
    EXPECT_TRUE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser,
                                            QStringLiteral("\\Software\\Corvantis\\Other")));
    EXPECT_TRUE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser,
                                            QStringLiteral("\\Control Panel\\International")));
    EXPECT_TRUE(RegistryRoutines.KeyMissing(RegistryRoot::LocalMachine,
                                            QStringLiteral("hardware\\devicemap\\serialcomm")));
}

TEST_F(RegistryRoutinesTest, DamagedFileGivesDefaultsAndIsKeptAside)
{
    const QByteArray junk = QByteArray::fromHex("00ff13") + QByteArray("[Options\nnot=a:line");
    // SetUp removed the folder, and opening a file for writing does not create it.
    QDir().mkpath(SettingsStore::folder());
    {
        // The inner block closes the file, so that the junk is on disk before the routines read
        // it.
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }
    EXPECT_EQ(RegistryRoutines.IntegerValue(LapTiming, Splits, 20, RegistryRead, false), 20);
    EXPECT_EQ(RegistryRoutines.IntegerValue(LapTiming, Splits, 20, RegistryRead, true), 20);
    // With a default of 0, the 20 must come from the file: the call before it could store its
    // default in spite of the damage.
    EXPECT_EQ(RegistryRoutines.IntegerValue(LapTiming, Splits, 0, RegistryRead, false), 20);
    const QStringList aside =
        QDir(SettingsStore::folder()).entryList({Title + QStringLiteral(".ini.damaged-*")});
    // Three calls leave just one copy, so the damaged file is set aside once. An assertion,
    // because first() below needs an entry.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(readBytes(QDir(SettingsStore::folder()).filePath(aside.first())), junk);
}

TEST_F(RegistryRoutinesTest, TitleFollowsTheApplicationNameUnlessSet)
{
    RegistryRoutines.setTitle(QString());
    const QString previous = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Ravurazez"));
    EXPECT_EQ(RegistryRoutines.title(), QStringLiteral("Ravurazez"));
    RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("A"), true, RegistryRead, true);
    EXPECT_TRUE(QFileInfo::exists(SettingsStore::filePathFor(QStringLiteral("Ravurazez"))));
    // The application name belongs to the whole process and would otherwise leak into later tests.
    // The checks above use EXPECT, so a failure still gets here.
    QCoreApplication::setApplicationName(previous);
    RegistryRoutines.setTitle(Title);
    EXPECT_EQ(RegistryRoutines.title(), Title);
}

// While one reading lives, values come from the file as it was read once: a change made meanwhile by another
// writer is seen only after it ends. The program's own writes are seen at once and reach the disk together when it
// ends, over what the other writer changed meanwhile; a key deleted meanwhile saves them first. The store it reads
// stays even when the title changes under it.
TEST_F(RegistryRoutinesTest, OneReadingAnswersFromOneReadingOfTheFile)
{
    const QString options = QStringLiteral("\\Options");
    // Called with writeDefault set, because a plain write would be lost while the section is
    // missing.
    RegistryRoutines.IntegerValue(options, QStringLiteral("A"), 1, RegistryWrite, true);
    {
        const TRegistryRoutines::OneReading reading(RegistryRoutines);
        EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("A"), 0, RegistryRead, false), 1);
        // The fixture's store plays the other writer: A is now 2 in the file, while the reading
        // goes on answering 1.
        ASSERT_TRUE(store.write(options, QStringLiteral("A"), Value(qint32(2))));
        EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("A"), 0, RegistryRead, false), 1);

        RegistryRoutines.IntegerValue(options, QStringLiteral("B"), 7, RegistryWrite, true);
        EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("B"), 0, RegistryRead, false), 7);
        // Looks at the file through a store of its own, where B has not arrived yet.
        EXPECT_FALSE(storedValue(options, QStringLiteral("B")));
        // a default written back by a read is held as well
        EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("C"), 3, RegistryRead, true), 3);

        RegistryRoutines.setTitle(QStringLiteral("Another"));
        // Nothing was stored under "Another", so 7 can only come from the store the reading began
        // with.
        EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("B"), 0, RegistryRead, false), 7);
        RegistryRoutines.setTitle(Title);
    }
    // The reading has ended and saved B and C. An assertion, as the next line uses the value
    // without checking.
    ASSERT_TRUE(storedValue(options, QStringLiteral("B")));
    EXPECT_EQ(storedValue(options, QStringLiteral("B"))->value, Value(qint32(7)));
    ASSERT_TRUE(storedValue(options, QStringLiteral("C")));
    // Saving put only the held changes over the file. Writing back everything as first read would
    // have returned A to 1.
    EXPECT_EQ(RegistryRoutines.IntegerValue(options, QStringLiteral("A"), 0, RegistryRead, false), 2);

    {
        const TRegistryRoutines::OneReading reading(RegistryRoutines);
        RegistryRoutines.IntegerValue(QStringLiteral("\\Gone\\Below"), QStringLiteral("D"), 4, RegistryWrite, true);
        // The section exists only in memory so far, so the deletion can report true only because
        // the held write is saved before it.
        EXPECT_TRUE(RegistryRoutines.DeleteKey(QStringLiteral("\\Gone")));
        EXPECT_EQ(RegistryRoutines.IntegerValue(QStringLiteral("\\Gone\\Below"), QStringLiteral("D"), 0, RegistryRead,
                                                false),
                  0);
    }
    // Checked after the reading has ended: its final save must not bring the deleted value back.
    EXPECT_TRUE(RegistryRoutines.KeyMissing(RegistryRoot::CurrentUser, QStringLiteral("\\Software\\Corvantis\\") + Title +
                                                                         QStringLiteral("\\Gone")));
}

} // namespace

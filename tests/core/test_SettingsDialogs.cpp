// The memory-stores and radius-of-turn dialogs: their rules as plain functions, and the windows driven
// through their own widgets.
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "core/uMemoryStoreForm.h"
#include "core/uRadiusOfTurn.h"
#include "core/uRegistryRoutines.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
// Builds ten entries that pass the rules. Entry 4, for instance, is named "S4" and has the value
// text "6" (4 * 1.5). QString::number writes a point whatever the locale, so callers pass '.' as
// the separator.
std::array<TMemoryStoreEntry, MemoryStoreCount> validEntries()
{
    std::array<TMemoryStoreEntry, MemoryStoreCount> entries;
    for (int n = 1; n <= MemoryStoreCount; ++n)
        entries[size_t(n - 1)] = {QStringLiteral("S%1").arg(n), QString::number(n * 1.5), -1};
    return entries;
}

// Deletes the settings folder so that values saved by one test are not read by the next. Call it
// before building objects that load settings. The path comes straight from XDG_CONFIG_HOME, so the
// test run must set that variable.
void clearSettings()
{
    QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
}
} // namespace

TEST(MemoryStoreRules, NamesLoseTheirBrackets)
{
    // The unpaired "[" at the end is mapped as well, so the mapping works character by character
    // and does not look for matching brackets.
    EXPECT_EQ(MemoryStoreRules::MapName(QStringLiteral("a[1]b[")), QStringLiteral("a(1)b("));
}

TEST(MemoryStoreRules, ValueKeysFollowTheTextTyped)
{
    // The text is the field's content before the key arrives, and selectionStart is where the key
    // would land. Both matter, since a minus sign depends on its position and a separator on what
    // is already typed.
    struct Case {
        const char* text;
        int selectionStart;
        char key;
        bool accepted;
    };
    // With a comma as separator, "12" takes one comma but "1,2" refuses a second, and a point is
    // refused outright. A minus passes at position 0 of "12" but not at position 1, nor in front
    // of "-12". Backspace must pass, or the field could not be corrected.
    const Case cases[] = {
        {"12", 2, '3', true},   {"12", 2, 'a', false}, {"12", 2, ',', true},  {"1,2", 3, ',', false},
        {"12", 2, '.', false},  {"12", 0, '-', true},  {"12", 1, '-', false}, {"-12", 0, '-', false},
        {"1,2", 3, '\b', true}, {"", 0, ' ', false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemoryStoreRules::AcceptsKey(QString::fromLatin1(c.text), c.selectionStart, QLatin1Char(c.key),
                                               QLatin1Char(',')),
                  c.accepted)
            << c.text << " key " << c.key;
}

TEST(MemoryStoreRules, ValuesTakeEitherSeparator)
{
    // Parsing is more lenient than typing: a point is read even though the separator passed in is
    // a comma, and blanks around the number are ignored.
    EXPECT_EQ(MemoryStoreRules::ParseValue(QStringLiteral("1,25"), QLatin1Char(',')), 1.25);
    EXPECT_EQ(MemoryStoreRules::ParseValue(QStringLiteral(" -3.5 "), QLatin1Char(',')), -3.5);
    EXPECT_FALSE(MemoryStoreRules::ParseValue(QStringLiteral("1,2,3"), QLatin1Char(',')));
    // An empty field counts as a failed parse and not as zero.
    EXPECT_FALSE(MemoryStoreRules::ParseValue(QString(), QLatin1Char('.')));
    // Qt's own number conversion accepts "inf", so a successful conversion is not enough to make a
    // usable store value.
    EXPECT_FALSE(MemoryStoreRules::ParseValue(QStringLiteral("inf"), QLatin1Char('.')));
}

TEST(MemoryStoreRules, ColumnAverageAloneMakesTheFlags)
{
    TMemoryStoreEntry entry;
    entry.TestStart = entry.TestLine = true;
    // The flags add up as bits: test start and test line together give 5. The remaining bit, 2, is
    // the test end, as the dialog test further down shows.
    EXPECT_EQ(MemoryStoreRules::Flags(entry), 5);
    entry.ColumnAverage = true;
    // The result is 8 and not 13. Start and line are still true in the entry, but the column
    // average overrides them.
    EXPECT_EQ(MemoryStoreRules::Flags(entry), 8);
}

TEST(MemoryStoreRules, ApplyTakesAllTenOrNone)
{
    // All stores start with values that no valid entry contains, so a partial write would show up
    // as a changed name or number.
    std::array<TMemoryStores, MemoryStoreCount> stores;
    for (TMemoryStores& store : stores)
        store = {QStringLiteral("old"), 7.0, 2, 1};
    auto entries = validEntries();
    // Index 6 is store 7. The six entries in front of it are valid, which is what makes the
    // all-or-none check meaningful.
    entries[6].Value = QStringLiteral("x");
    entries[2].Name.clear();
    // The return value is the 1-based number of the refused store, and 0 means that the entries
    // were taken. The cleared name at index 2 is no error, or the answer would have been 3.
    EXPECT_EQ(MemoryStoreRules::Apply(entries, QLatin1Char('.'), stores), 7);
    // Stores 1 to 6 had valid entries and still keep their old content, so validation has to
    // finish before the first store is written.
    for (const TMemoryStores& store : stores) {
        EXPECT_EQ(store.Name, QStringLiteral("old"));
        EXPECT_EQ(store.Value, 7.0);
    }
    entries[6].Value = QStringLiteral("2");
    entries[4].Column = 3;
    entries[4].ColumnAverage = true;
    EXPECT_EQ(MemoryStoreRules::Apply(entries, QLatin1Char('.'), stores), 0);
    // An empty name is replaced by a default made of "M" and the 1-based store number, so index 2
    // becomes "M3".
    EXPECT_EQ(stores[2].Name, QStringLiteral("M3"));
    EXPECT_EQ(stores[6].Value, 2.0);
    EXPECT_EQ(stores[4].Column, 3);
    EXPECT_EQ(stores[4].Flags, 8);
}

namespace
{
// Drives a real dialog over the global MemoryStores array. Tests reach the widgets by object name,
// whose trailing number is the 1-based store number, so "ValueEdit2" belongs to MemoryStores[1].
class MemStoreDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings and the global stores must be in place before the dialog is built, because
        // its widgets are checked against them straight afterwards.
        clearSettings();
        for (int n = 1; n <= MemoryStoreCount; ++n)
            MemoryStores[size_t(n - 1)] = {QStringLiteral("M%1").arg(n), double(n), -1, 0};
        // Store 2 differs from the rest in each field: column 1 and flags 2, so the display test
        // can tell its page from the default ones.
        MemoryStores[1] = {QStringLiteral("Mass"), 1250.0, 1, 2};
        // The list gives the column titles, and a store's column is an index into it: column 1 is
        // "Time".
        dialog = new TMemStore({QStringLiteral("Blank"), QStringLiteral("Time"), QStringLiteral("Speed")});
        dialog->show();
    }
    // The dialog may already have deleted itself when it closed. The QPointer is null by then, and
    // deleting a null pointer does nothing.
    void TearDown() override { delete dialog.data(); }
    // Looks a widget up by type and object name. A lookup that fails is reported with the name,
    // which points to a renamed widget.
    template <typename T> T* child(const QString& name) const
    {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << qPrintable(name);
        return widget;
    }

    // Records the message boxes a test provokes, so that their number and text can be checked
    // through calls().
    ScriptedDialogs dialogs;
    QPointer<TMemStore> dialog;
};
} // namespace

TEST_F(MemStoreDialogTest, ShowsEveryStoreWithItsReportSettings)
{
    auto* tabs = child<QTabWidget>(QStringLiteral("PageControl1"));
    ASSERT_EQ(tabs->count(), 10);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Mass"));
    // The expected text is built with the program's own number formatting, so the check holds
    // whichever separators the system uses.
    EXPECT_EQ(child<QLineEdit>(QStringLiteral("ValueEdit2"))->text(), RegionalSettings::ShownNumber(1250.0, 3));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), QStringLiteral("Time"));
    EXPECT_EQ(child<QComboBox>(QStringLiteral("ComboBox7"))->count(), 3);
    // Flags of 2 tick the test end box and leave the start box clear.
    EXPECT_TRUE(child<QCheckBox>(QStringLiteral("TestEnd_CheckBox2"))->isChecked());
    EXPECT_FALSE(child<QCheckBox>(QStringLiteral("TestStart_CheckBox2"))->isChecked());
}

TEST_F(MemStoreDialogTest, ColumnAverageClearsAndLocksTheTestBoxes)
{
    auto* start = child<QCheckBox>(QStringLiteral("TestStart_CheckBox4"));
    // The start box is ticked first, so that the column average has something to clear.
    start->click();
    child<QCheckBox>(QStringLiteral("ColAvg_CheckBox4"))->click();
    EXPECT_FALSE(start->isChecked());
    EXPECT_FALSE(start->isEnabled());
    child<QPushButton>(QStringLiteral("Apply_Item"))->click();
    // The flags are 8 and not 9, so the earlier tick on the start box left no trace in the store.
    EXPECT_EQ(MemoryStores[3].Flags, 8);
}

TEST_F(MemStoreDialogTest, TypedKeysAreFilteredAndNamesMapped)
{
    auto* value = child<QLineEdit>(QStringLiteral("ValueEdit5"));
    value->clear();
    // Traced key by key: "-" is taken at position 0, "1" follows, "a" is dropped, "2" is taken,
    // and the last "-" is dropped because it no longer stands at the front.
    QTest::keyClicks(value, QStringLiteral("-1a2-"));
    EXPECT_EQ(value->text(), QStringLiteral("-12"));
    auto* name = child<QLineEdit>(QStringLiteral("NameEdit5"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("k[2]"));
    // In a name the brackets are replaced as they are typed, whereas a bad key in a value field is
    // dropped.
    EXPECT_EQ(name->text(), QStringLiteral("k(2)"));
}

TEST_F(MemStoreDialogTest, ABadValueIsToldAndChangesNoStore)
{
    child<QLineEdit>(QStringLiteral("NameEdit1"))->setText(QStringLiteral("First"));
    child<QLineEdit>(QStringLiteral("NameEdit3"))->clear();
    // setText bypasses the key filter, so this text reaches the check made on Apply, which has to
    // catch it alone.
    child<QLineEdit>(QStringLiteral("ValueEdit6"))->setText(QStringLiteral("1..2")); // pasted
    child<QPushButton>(QStringLiteral("Apply_Item"))->click();
    // An ASSERT is needed here because the next line indexes the list. With an EXPECT, an empty
    // list would be read out of range.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_VALUEERROR") + QStringLiteral("6"));
    EXPECT_EQ(MemoryStores[0].Name, QStringLiteral("M1"));
    EXPECT_TRUE(dialog->isVisible());
    // Tab 5 is store 6, so the page with the bad value is brought to the front for the user.
    EXPECT_EQ(child<QTabWidget>(QStringLiteral("PageControl1"))->currentIndex(), 5);

    // The same dialog is corrected and applied again, which shows that the refused attempt kept
    // the other edits: the new name of store 1 and the cleared name of store 3.
    child<QLineEdit>(QStringLiteral("ValueEdit6"))->setText(QStringLiteral("6"));
    child<QPushButton>(QStringLiteral("Apply_Item"))->click();
    EXPECT_EQ(MemoryStores[0].Name, QStringLiteral("First"));
    EXPECT_EQ(MemoryStores[2].Name, QStringLiteral("M3"));
    EXPECT_EQ(MemoryStores[1].Column, 1);
    // A widget released with deleteLater is deleted when its DeferredDelete event is handled. No
    // event loop runs here, so the event has to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()); // freed on close
}

TEST(RadiusOfTurnRules, RadiusAboveNoughtAndSmoothingOfOneOrMore)
{
    struct Case {
        const char* radius;
        const char* smooth;
        const char* error;
    };
    // The separator passed in is a comma, yet "500.5" is accepted too. A smoothing of 1 is the
    // lowest allowed, while 0, a negative number and an empty field share one warning. A radius of
    // 0 is already too small.
    const Case cases[] = {{"500,5", "3", nullptr},
                          {"500.5", "1", nullptr},
                          {"500", "0", "IDS_SMOOTH_LEVEL_WARNING"},
                          {"500", "-2", "IDS_SMOOTH_LEVEL_WARNING"},
                          {"500", "", "IDS_SMOOTH_LEVEL_WARNING"},
                          {"0", "2", "IDS_RADIUS_WARNING"},
                          {"", "2", "IDS_RADIUS_WARNING"},
                          {"-4", "2", "IDS_RADIUS_WARNING"}};
    for (const Case& c : cases) {
        const TRadiusOfTurnCheck check = RadiusOfTurnRules::Check(QString::fromLatin1(c.radius),
                                                                  QString::fromLatin1(c.smooth), QLatin1Char(','));
        EXPECT_EQ(check.Ok, c.error == nullptr) << c.radius << " " << c.smooth;
        // The key is compared by content, since two equal literals need not share an address. The
        // radius is checked for the accepted cases, both of which come to 500.5.
        if (c.error != nullptr)
            EXPECT_STREQ(check.ErrorKey, c.error);
        else
            EXPECT_EQ(check.MaxRadius, 500.5);
    }
}

namespace
{
// Gives each test fresh globals with a radius of 1000 and a smoothing of 4, and counts how often
// the dialog calls its reset function.
class RadiusOfTurnDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearSettings();
        globals = std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"));
        globals->MaxTurnRadius = 1000;
        globals->SmoothBy = 4;
    }
    // Opening is a step of its own so that a test can change the globals first, as the reload test
    // does with the file name.
    void open()
    {
        dialog = new TRadiusOfTurn(*globals, [this] { ++resets; });
        dialog->show();
    }
    // The dialog was handed a reference to the globals, so it is deleted here, before the
    // fixture's members are destroyed.
    void TearDown() override { delete dialog.data(); }
    QLineEdit* edit(const char* name) const { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    void ok() const { dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }
    // Reads the radius back from the saved settings and not from the globals. The fallback of -1
    // cannot be mistaken for an accepted radius, so it shows that nothing was saved.
    static double storedRadius()
    {
        return RegistryRoutines.FloatValue(QStringLiteral("\\Options\\Radius of Turn"),
                                           QStringLiteral("Max Turn Radius"), -1, RegistryRead, false);
    }

    ScriptedDialogs dialogs;
    std::unique_ptr<TGlobalVariables> globals;
    QPointer<TRadiusOfTurn> dialog;
    int resets = 0;
};
} // namespace

TEST_F(RadiusOfTurnDialogTest, ANewRadiusAloneIsKeptForTheNextStart)
{
    open();
    // Without grouping, so that the shown radius reads back.
    EXPECT_EQ(edit("MaxRadius_Edit")->text(), QStringLiteral("1000") + RegionalSettings::DecimalSeparator() + QStringLiteral("00"));
    EXPECT_EQ(edit("Smooth_Edit")->text(), QStringLiteral("4"));
    edit("MaxRadius_Edit")->setText(QStringLiteral("500"));
    ok();
    EXPECT_EQ(globals->MaxTurnRadius, 500.0);
    // A change of radius alone must neither reset the live radius nor ask for a reload. Both
    // belong to a change of smoothing.
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(storedRadius(), 500.0);
    // A second globals object loads its values from the saved settings, as the next program start
    // would.
    EXPECT_EQ(TGlobalVariables(QStringLiteral("ZAVO Tools")).MaxTurnRadius, 500.0);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()); // freed on close
}

TEST_F(RadiusOfTurnDialogTest, CancelClosesWithoutAChange)
{
    open();
    edit("MaxRadius_Edit")->setText(QStringLiteral("300"));
    dialog->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    EXPECT_FALSE(dialog->isVisible());
    // The radius typed before the cancel stays in the edit field and does not reach the globals.
    EXPECT_EQ(globals->MaxTurnRadius, 1000.0);
}

TEST_F(RadiusOfTurnDialogTest, ANoughtSmoothingIsRefusedAndChangesNothing)
{
    open();
    // The radius is valid on its own. It must still be dropped because the smoothing next to it is
    // refused, so both fields are checked before either is stored.
    edit("MaxRadius_Edit")->setText(QStringLiteral("300"));
    edit("Smooth_Edit")->setText(QStringLiteral("0"));
    ok();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_SMOOTH_LEVEL_WARNING"));
    EXPECT_EQ(globals->MaxTurnRadius, 1000.0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RadiusOfTurnDialogTest, ANewSmoothingResetsTheLiveRadiusAndAsksForAReload)
{
    // Only a name is set and no file is read. It stands for a loaded file, which is what the
    // reload message refers to.
    globals->FileData.SetFileName(0, QStringLiteral("run.zav"));
    open();
    edit("Smooth_Edit")->setText(QStringLiteral("6"));
    ok();
    // The reset function runs once for the one change, and the new smoothing is both live and
    // saved when OK returns.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(globals->SmoothBy, 6);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].text, Translations::tr("IDS_RELOAD_FILE"));
    EXPECT_EQ(TGlobalVariables(QStringLiteral("ZAVO Tools")).SmoothBy, 6);
}

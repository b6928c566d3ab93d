// The telemetry connection dialog: its checks and spin steps as plain functions, and the window driven
// through its own widgets against a recording logger link.
#include "FakeMainServices.h"
#include "support/ScriptedDialogs.h"

#include "core/uGlobal_Variables.h"
#include "core/uInternet.h"
#include "core/uRegistryRoutines.h"
#include "platform/Translations.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{
const QString Section = QStringLiteral("\\Options\\Internet");

// No case expects the fallback -1, so a missing entry shows up as a failure.
int readInt(const char* name)
{
    return RegistryRoutines.IntegerValue(Section, QString::fromLatin1(name), -1, RegistryRead, false);
}

QString readAddress()
{
    // Filled through the parameter; the marker keeps a read that leaves it alone from looking like
    // a stored empty address.
    QString address = QStringLiteral("<none>");
    RegistryRoutines.StringValue(Section, QStringLiteral("Address"), address, RegistryRead, false);
    return address;
}

// Holds the raw text of the boxes, so a case can pass input that is no number at all. The order is
// type, address, server port, client port, skip count, where type 0 is none, 1 server and 2
// client.
TInternetEntry entry(int type, const char* address, const char* serverPort, const char* clientPort,
                     const char* skip)
{
    return {type, QString::fromLatin1(address), QString::fromLatin1(serverPort),
            QString::fromLatin1(clientPort), QString::fromLatin1(skip)};
}
} // namespace

TEST(InternetSettings, ChecksEveryBoxTheChosenTypeUses)
{
    struct Case {
        TInternetEntry entry;
        const char* error; // nullptr: accepted
        const char* field;
        int port;
        int skip;
    };
    // Ports run from 1 to 65535 and skip counts from 0 to 100, with both ends of each tried. The
    // last row has every box empty, yet the skip count is the one reported: it is checked before
    // the address and the port, and only the first error is returned.
    const Case cases[] = {
        {entry(0, "", "x", "y", "0"), nullptr, "", 0, 0},              // none ignores both ports
        {entry(1, "", "5000", "x", "3"), nullptr, "", 5000, 3},        // server ignores the client boxes
        {entry(1, "", " 65535 ", "", "100"), nullptr, "", 65535, 100}, // blanks around numbers
        {entry(1, "", "1", "", " 0"), nullptr, "", 1, 0},
        {entry(2, "10.0.0.2", "x", "4000", "7"), nullptr, "", 4000, 7}, // client ignores the server port
        {entry(1, "", "0", "", "0"), "IDS_PORTRANGEERROR", "ServerPort_Edit", 0, 0},
        {entry(1, "", "65536", "", "0"), "IDS_PORTRANGEERROR", "ServerPort_Edit", 0, 0},
        {entry(1, "", "50a0", "", "0"), "IDS_PORTRANGEERROR", "ServerPort_Edit", 0, 0},
        {entry(1, "", "", "", "0"), "IDS_PORTRANGEERROR", "ServerPort_Edit", 0, 0},
        {entry(1, "", "-80", "", "0"), "IDS_PORTRANGEERROR", "ServerPort_Edit", 0, 0},
        {entry(2, "10.0.0.2", "", "0", "0"), "IDS_PORTRANGEERROR", "clientPort_Edit", 0, 0},
        {entry(2, "10.0.0.2", "", "99999999999", "0"), "IDS_PORTRANGEERROR", "clientPort_Edit", 0, 0},
        {entry(2, "  ", "", "4000", "0"), "IDS_ADDRESSERROR", "Address_Edit", 0, 0},
        {entry(0, "", "", "", "101"), "IDS_SKIPCOUNTERROR", "SkipCount_Edit", 0, 0},
        {entry(1, "", "5000", "", "-1"), "IDS_SKIPCOUNTERROR", "SkipCount_Edit", 0, 0},
        {entry(1, "", "5000", "", "two"), "IDS_SKIPCOUNTERROR", "SkipCount_Edit", 0, 0},
        {entry(2, "", "", "", ""), "IDS_SKIPCOUNTERROR", "SkipCount_Edit", 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing row by its texts, since the loop gives no other hint which one it was.
        SCOPED_TRACE((c.entry.ServerPort + QLatin1Char('|') + c.entry.ClientPort + QLatin1Char('|') +
                      c.entry.SkipCount)
                         .toStdString());
        const TInternetCheck check = InternetSettings::Check(c.entry);
        EXPECT_EQ(check.Ok, c.error == nullptr);
        // The port and skip columns count only for accepted rows; the zeros in refused rows are
        // fillers that are not compared.
        if (c.error != nullptr) {
            EXPECT_STREQ(check.ErrorKey, c.error);
            EXPECT_EQ(check.Field, QString::fromLatin1(c.field));
        } else {
            EXPECT_EQ(check.Port, c.port);
            EXPECT_EQ(check.SkipCount, c.skip);
        }
    }
}

TEST(InternetSettings, SpinStaysWithinNoughtToAHundred)
{
    // The step is taken first and the limit applied afterwards: 250 - 1 = 249 becomes 100, and -7
    // + 1 = -6 becomes 0. Limiting first would give 99 and 1. Text that is no number counts as 0,
    // so "abc" goes up to 1 and down to 0.
    const struct {
        const char* text;
        int step;
        int expected;
    } cases[] = {{"100", 1, 100}, {"0", -1, 0},     {"5", 1, 6},  {"5", -1, 4},  {"abc", 1, 1},
                 {"abc", -1, 0},  {"250", -1, 100}, {"-7", 1, 0}, {" 9 ", 1, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(InternetSettings::Spin(QString::fromLatin1(c.text), c.step), c.expected)
            << c.text << c.step;
}

TEST(InternetSettings, ApplyKeepsThePortWhenNoLinkIsChosen)
{
    TInternetDetails details;
    details.Port = 4321;
    details.SkipCountdown = 9;
    // Both port texts are unusable on purpose. With no link chosen the check accepts them and
    // returns port 0, which must not overwrite the stored 4321.
    const TInternetEntry none = entry(0, " 10.1.1.1 ", "x", "x", "4");
    InternetSettings::Apply(none, InternetSettings::Check(none), details);
    EXPECT_EQ(details.Port, 4321);
    // The address is trimmed on the way in, even though no link will use it.
    EXPECT_EQ(details.Address, QStringLiteral("10.1.1.1"));
    EXPECT_EQ(details.SkipCount, 4);
    // The countdown goes from 9 back to 0, so a new skip count starts afresh instead of finishing
    // the old run.
    EXPECT_EQ(details.SkipCountdown, 0);
    EXPECT_EQ(details.ConnectionType, TInternetDetails::None);

    // For a client the port comes from the client box: 8080 is taken and the "1" in the server box
    // ignored.
    const TInternetEntry client = entry(2, "10.1.1.1", "1", "8080", "0");
    InternetSettings::Apply(client, InternetSettings::Check(client), details);
    EXPECT_EQ(details.Port, 8080);
    EXPECT_EQ(details.ConnectionType, TInternetDetails::Client);
}

namespace
{
// The order of the members matters. The link keeps a reference to the log, so the log comes first;
// the form points to the settings, the link and the menu item, so it comes last and is destroyed
// before them.
class InternetFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis"))
            .removeRecursively();
        // Stores a client link before the settings object is built, because its constructor reads
        // these entries.
        RegistryRoutines.IntegerValue(Section, QStringLiteral("Type"), 2, RegistryWrite, true);
        QString address = QStringLiteral("192.168.4.20");
        RegistryRoutines.StringValue(Section, QStringLiteral("Address"), address, RegistryWrite, true);
        RegistryRoutines.IntegerValue(Section, QStringLiteral("Port"), 6001, RegistryWrite, true);
        RegistryRoutines.IntegerValue(Section, QStringLiteral("Skip Count"), 3, RegistryWrite, true);
        globals = std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"));
        item.setCheckable(true);
    }
    // Can be called again within a case: the new form is built while the old one still exists, and
    // then replaces it. Without a parent widget, the unique pointer is the only owner.
    void open()
    {
        form = std::make_unique<TInternetForm>(*globals, &link, &item, nullptr);
        form->show();
    }
    // Looks a widget up by object name and class, so renaming one in the form, or changing its
    // class, needs the same change here.
    template <typename T> T* child(const char* name) const
    {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(name); }
    void click(const char* name) const { child<QAbstractButton>(name)->click(); }
    // A widget counts as visible only if its parents are shown too, which is why open() shows the
    // form. A box on a hidden panel therefore reports false.
    bool shown(const char* name) const { return child<QWidget>(name)->isVisible(); }

    ScriptedDialogs dialogs;
    CallLog log;
    FakeLoggerLink link{log};
    QAction item;
    std::unique_ptr<TGlobalVariables> globals;
    std::unique_ptr<TInternetForm> form;
};
} // namespace

TEST_F(InternetFormTest, OpeningEndsTheLinkAndShowsTheStoredSettings)
{
    // Set by hand, so that the check below proves that opening the dialog clears it.
    globals->InternetDetails.Connected = true;
    open();
    EXPECT_EQ(log.calls, QStringList{QStringLiteral("StopTelemetry")});
    EXPECT_FALSE(globals->InternetDetails.Connected);
    EXPECT_EQ(edit("Address_Edit")->text(), QStringLiteral("192.168.4.20"));
    // Only one port is stored, and it fills both port boxes whichever link type is chosen.
    EXPECT_EQ(edit("ServerPort_Edit")->text(), QStringLiteral("6001"));
    EXPECT_EQ(edit("clientPort_Edit")->text(), QStringLiteral("6001"));
    EXPECT_EQ(edit("SkipCount_Edit")->text(), QStringLiteral("3"));
    EXPECT_TRUE(child<QRadioButton>("Client_Radio")->isChecked());
    EXPECT_TRUE(shown("client_Panel"));
    EXPECT_FALSE(shown("Server_Panel"));
    EXPECT_FALSE(shown("Advanced_Panel"));
    EXPECT_TRUE(shown("Advanced_Btn"));
    EXPECT_TRUE(item.isChecked());
}

TEST_F(InternetFormTest, OpeningTellsWhatTheEndedLinkDroppedInTheChosenLanguage)
{
    open(); // no link runs: nothing to tell
    EXPECT_FALSE(shown("State_Label"));

    link.telemetryDropped = 1234;
    QStringList texts;
    // The form is opened anew after each load, so its label is made in that language. English is
    // loaded again after the loop because the choice would otherwise carry over into later cases.
    for (int language : {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        ASSERT_TRUE(Translations::load(language));
        open();
        EXPECT_TRUE(shown("State_Label"));
        texts << child<QLabel>("State_Label")->text();
        EXPECT_EQ(texts.last(), Translations::tr("IDS_TELEMETRYDROPPED").arg(QStringLiteral("1234")));
    }
    (void)Translations::load(Translations::English);
    EXPECT_EQ(texts.first(), QStringLiteral("Malformed or foreign records dropped: 1234"));
    // The return value is the number of entries removed; 0 means the four texts all differ, so no
    // language falls back to another's wording.
    EXPECT_EQ(texts.removeDuplicates(), 0) << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(InternetFormTest, RadioChoicesShowTheirPanelAndCheckTheItem)
{
    open();
    // Choosing no link hides both panels and the way to the advanced settings, and unticks the
    // menu item at once, without waiting for OK.
    click("None_Radio");
    EXPECT_FALSE(shown("Server_Panel"));
    EXPECT_FALSE(shown("client_Panel"));
    EXPECT_FALSE(shown("Advanced_Btn"));
    EXPECT_FALSE(item.isChecked());
    click("Server_Radio");
    EXPECT_TRUE(shown("Server_Panel"));
    EXPECT_FALSE(shown("client_Panel"));
    EXPECT_TRUE(shown("Advanced_Btn"));
    EXPECT_TRUE(item.isChecked());
}

TEST_F(InternetFormTest, AdvancedPanelSpinsAndOkOnlyGoesBack)
{
    open();
    click("Advanced_Btn");
    EXPECT_TRUE(shown("Advanced_Panel"));
    EXPECT_FALSE(shown("Panel1"));
    // Two clicks up from 99 reach 100 and stay there; two clicks down from 1 do the same at 0.
    edit("SkipCount_Edit")->setText(QStringLiteral("99"));
    click("SpinButton1Up");
    click("SpinButton1Up");
    EXPECT_EQ(edit("SkipCount_Edit")->text(), QStringLiteral("100"));
    edit("SkipCount_Edit")->setText(QStringLiteral("1"));
    click("SpinButton1Down");
    click("SpinButton1Down");
    EXPECT_EQ(edit("SkipCount_Edit")->text(), QStringLiteral("0"));

    // The same button serves both panels. On the advanced one it only leads back, so nothing is
    // stored: the box shows 0 while the settings still hold 3.
    click("BitBtn1");
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_FALSE(shown("Advanced_Panel"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(log.calls.count(QStringLiteral("StartTelemetry")), 0);
    EXPECT_EQ(globals->InternetDetails.SkipCount, 3);
}

TEST_F(InternetFormTest, OkWithAServerStoresItAndStartsTheLink)
{
    open();
    click("Server_Radio");
    edit("ServerPort_Edit")->setText(QStringLiteral("5000"));
    edit("SkipCount_Edit")->setText(QStringLiteral("2"));
    // A leftover countdown, which accepting the dialog must set back to 0.
    globals->InternetDetails.SkipCountdown = 5;
    click("BitBtn1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(log.calls.last(), QStringLiteral("StartTelemetry"));
    const TInternetDetails& details = globals->InternetDetails;
    EXPECT_EQ(details.ConnectionType, TInternetDetails::Server);
    EXPECT_EQ(details.Port, 5000);
    EXPECT_EQ(details.SkipCount, 2);
    EXPECT_EQ(details.SkipCountdown, 0);
    // Reads the store as well as the object, since the next start knows only what was stored.
    EXPECT_EQ(readInt("Type"), 1);
    EXPECT_EQ(readInt("Port"), 5000);
    EXPECT_EQ(readInt("Skip Count"), 2);
    EXPECT_EQ(readAddress(), QStringLiteral("192.168.4.20"));
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // the next start reads what was stored
    TGlobalVariables restarted(QStringLiteral("ZAVO Tools"));
    EXPECT_EQ(restarted.InternetDetails.ConnectionType, TInternetDetails::Server);
    EXPECT_EQ(restarted.InternetDetails.Port, 5000);
    EXPECT_EQ(restarted.InternetDetails.SkipCount, 2);
}

TEST_F(InternetFormTest, BadValuesAreRefusedWithTheirMessageAndChangeNothing)
{
    const struct {
        const char* radio;
        const char* box;
        const char* text;
        const char* message;
    } cases[] = {{"Server_Radio", "ServerPort_Edit", "50x0", "IDS_PORTRANGEERROR"},
                 {"Server_Radio", "ServerPort_Edit", "70000", "IDS_PORTRANGEERROR"},
                 {"Client_Radio", "clientPort_Edit", "0", "IDS_PORTRANGEERROR"},
                 {"Client_Radio", "Address_Edit", "", "IDS_ADDRESSERROR"},
                 {"None_Radio", "SkipCount_Edit", "101", "IDS_SKIPCOUNTERROR"},
                 {"Server_Radio", "SkipCount_Edit", "many", "IDS_SKIPCOUNTERROR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // The recorders live as long as the case, so they are emptied for each row. Opening the
        // form logs its own StopTelemetry, so the check below looks only for StartTelemetry.
        dialogs.clearCalls();
        log.calls.clear();
        open();
        click(c.radio);
        // A valid new address goes in first, so that settings applied before the refusal would
        // show up as a changed address. The row's own box is filled afterwards and may replace it.
        edit("Address_Edit")->setText(QStringLiteral("10.9.9.9"));
        // Setting text from code is not held back by an input validator, so "50x0" gets into the
        // box although it could not be typed.
        edit(c.box)->setText(QString::fromLatin1(c.text));
        click("BitBtn1");
        // Stops here unless there was exactly one message, because the next line reads the first
        // entry.
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls().first().text, Translations::tr(c.message));
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(log.has(QStringLiteral("StartTelemetry")));
        const TInternetDetails& details = globals->InternetDetails;
        EXPECT_EQ(details.ConnectionType, TInternetDetails::Client);
        EXPECT_EQ(details.Address, QStringLiteral("192.168.4.20"));
        EXPECT_EQ(details.Port, 6001);
        EXPECT_EQ(details.SkipCount, 3);
        EXPECT_EQ(readInt("Type"), 2);
        EXPECT_EQ(readAddress(), QStringLiteral("192.168.4.20"));
    }
}

TEST_F(InternetFormTest, PortAndSkipCountBoxesTakeOnlyWholeNumbers)
{
    open();
    click("Server_Radio");
    for (const char* box : {"ServerPort_Edit", "clientPort_Edit", "SkipCount_Edit"}) {
        SCOPED_TRACE(box);
        QLineEdit* field = edit(box);
        // The boxes open with stored numbers, and typed keys would be added to them.
        field->clear();
        // Only the digits 5, 0, 0 and 2 get through. The skip count box takes 5002 as well: typing
        // limits the characters, and the upper limit of 100 is checked on OK.
        QTest::keyClicks(field, QStringLiteral("-5x0.0,2"));
        EXPECT_EQ(field->text(), QStringLiteral("5002")); // sign, letter and separators refused as typed
    }
    edit("ServerPort_Edit")->clear();
    // The letter o is dropped while typing, so the box holds 500, a valid port, and OK raises no
    // message.
    QTest::keyClicks(edit("ServerPort_Edit"), QStringLiteral("5o00"));
    edit("SkipCount_Edit")->clear();
    QTest::keyClicks(edit("SkipCount_Edit"), QStringLiteral("2"));
    click("BitBtn1");
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(globals->InternetDetails.Port, 500);
    EXPECT_EQ(globals->InternetDetails.SkipCount, 2);
}

TEST_F(InternetFormTest, OnlyOkClosesTheDialog)
{
    open();
    // Escape and closing the window both end in reject() for a Qt dialog, so a form that stays
    // visible here covers both ways out.
    form->reject();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

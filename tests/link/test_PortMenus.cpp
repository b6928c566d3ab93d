// The port menu component, the unit-kind table and the classification of serial devices.
#include "support/ScriptedDialogs.h"
#include "support/SimulatedLogger.h"

#include "core/uRegistryRoutines.h"
#include "link/uCOMPort.h"
#include "link/uCVCOMPort.h"
#include "link/uModuleData.h"
#include "platform/SerialPort.h"

#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// Settings key shared by the fixture and the code under test. The literal holds one backslash, and
// a different key here would leave the component blind to what the tests store.
const QString Options = QStringLiteral("\\Options");

// Wires a menu component to its own menus, a port object and a simulated device. CreateCOMMenu is
// what reads the settings, so a test stores its values first and creates the menus afterwards;
// storing later needs another CreateCOMMenu.
class PortMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings live on disk and outlast a test, so a port or language stored by one test would
        // otherwise decide the outcome of the next.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        ASSERT_TRUE(sim.isOpen());
        component.COM_Menu = &comMenu;
        component.Language_Menu = &languageMenu;
        component.COMM1 = &port;
    }
    // The value is taken by copy because StringValue uses the same argument to hand back what it
    // reads, so it wants a modifiable string even when writing.
    void store(const QString& name, QString value)
    {
        TRegistryRoutines().StringValue(Options, name, value, RegistryWrite, true);
    }
    void storeLanguage(int language)
    {
        TRegistryRoutines().IntegerValue(Options, QStringLiteral("Language"), language, RegistryWrite, true);
    }

    ScriptedDialogs dialogs;
    SimulatedLogger sim;
    SerialPort port;
    QMenu comMenu;
    QMenu languageMenu;
    // Declared last and so destroyed first, while the menus and the port it points to still exist.
    // The name given here is also the settings name its port is stored under.
    TCVCOMPort component{QStringLiteral("CVCOMPort1")};
};
} // namespace

TEST_F(PortMenuTest, StoredLanguageOutsideTheRangeIsEnglish)
{
    // One value below the first language and one above the range; both must fall back to 1 and to
    // the English titles.
    for (const int stored : {0, 7}) {
        storeLanguage(stored);
        component.CreateCOMMenu();
        EXPECT_EQ(component.Language, 1) << stored;
        EXPECT_EQ(component.PortMenu()->title(), QStringLiteral("COMPort"));
        EXPECT_EQ(component.LanguageMenu()->title(), QStringLiteral("Language"));
    }
    storeLanguage(3);
    component.CreateCOMMenu();
    EXPECT_EQ(component.PortMenu()->title(), QStringLiteral("COM Anschlussbuchse Auswahl"));
    EXPECT_EQ(component.LanguageMenu()->title(), QStringLiteral("Sprache"));
    // Languages count from 1 and menu actions from 0, so language 3 is action 2.
    EXPECT_TRUE(component.LanguageMenu()->actions()[2]->isChecked());
}

TEST_F(PortMenuTest, PortKeptUnderTheComponentsNameAndOpenedOnlyWithAutoOpen)
{
    store(QStringLiteral("CVCOMPort1"), sim.devicePath());
    // Without AutoOpen the stored path is still handed to the port, which merely stays closed.
    component.AutoOpen = false;
    component.CreateCOMMenu();
    EXPECT_EQ(port.portName(), sim.devicePath());
    EXPECT_FALSE(port.isOpen());

    component.AutoOpen = true;
    component.CreateCOMMenu();
    EXPECT_TRUE(port.isOpen());
    // Menu entries carry the device path as their object name, which is how a test finds the one
    // to click or check.
    ASSERT_NE(component.PortMenu()->findChild<QAction*>(sim.devicePath()), nullptr);
    EXPECT_TRUE(component.PortMenu()->findChild<QAction*>(sim.devicePath())->isChecked());

    SimulatedLogger other;
    ASSERT_TRUE(component.SelectPort(other.devicePath()));
    QString stored;
    TRegistryRoutines().StringValue(Options, QStringLiteral("CVCOMPort1"), stored, RegistryRead, false);
    EXPECT_EQ(stored, other.devicePath());
    EXPECT_TRUE(port.isOpen());
    // Destroying the menu also closes the port, and PortMenu() goes back to null.
    component.DestroyCOMMenu();
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(component.PortMenu(), nullptr);
}

TEST_F(PortMenuTest, ClickingTheSelectedPortClosesAndReopensIt)
{
    store(QStringLiteral("CVCOMPort1"), sim.devicePath());
    component.CreateCOMMenu();
    ASSERT_TRUE(port.isOpen());
    // The spy is attached after the opening by CreateCOMMenu, so the two changes counted below
    // come from the click alone: closed, then open.
    QSignalSpy changes(&port, &SerialPort::openChanged);
    component.PortMenu()->findChild<QAction*>(sim.devicePath())->trigger();
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes[0][0].toBool());
    EXPECT_TRUE(changes[1][0].toBool());
}

TEST_F(PortMenuTest, AStoredPortThatCannotOpenIsForgottenAndAClickOnOneSaysWhy)
{
    store(QStringLiteral("CVCOMPort1"), QStringLiteral("/dev/zavo-no-such-port"));
    component.CreateCOMMenu();
    EXPECT_TRUE(port.portName().isEmpty());
    EXPECT_FALSE(component.SelectPort(QStringLiteral("/dev/zavo-no-such-port")));
    // The count spans both failed attempts: forgetting the stored port while the menu is created
    // and refusing the selection may raise just one dialog between them.
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_FALSE(dialogs.calls()[0].text.isEmpty());
}

TEST_F(PortMenuTest, LanguageChangeIsStoredAndAnnouncedOnce)
{
    storeLanguage(1);
    int announced = 0;
    component.OnLanguageChanged = [&] { ++announced; };
    component.CreateCOMMenu();
    // Action 0 is language 1, already in use, so choosing it must not announce a change. Action 3
    // below is language 4.
    component.LanguageMenu()->actions()[0]->trigger();
    EXPECT_EQ(announced, 0);
    component.LanguageMenu()->actions()[3]->trigger();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(component.Language, 4);
    EXPECT_EQ(TRegistryRoutines().IntegerValue(Options, QStringLiteral("Language"), 0, RegistryRead, false), 4);
}

TEST(UnitKindTable, RowsAsTheUnitsReportThem)
{
    struct Case {
        int kind;
        const char* name;
        int family;
        const char* parts;
    };
    // Texts are compared exactly, so "(No Unit)" for 43 and "(No unit)" for 10 are distinct
    // expectations. The character ':' has the code 58, the kind that isFamilyOne is asked about
    // below.
    const Case cases[] = {
        {0, "Internal VCI", 0, "N/A"},
        {':', "ZV20RN3", 1, "ZV20RN3"}, // a serial number beginning ":" is kind 58
        {39, "ZV KARW", 1, "ZVKRW"},
        {43, "(No Unit)", 2, "N/A"},
        {10, "(No unit)", 2, "N/A"},
        {69, "Video ZAVO watermark)", 1, "Video ZAVO (Watermark)"},
        {71, "OLED Display", 5, "OLED Display"},
    };
    for (const Case& c : cases) {
        const TModuleData* row = unitKind(c.kind);
        ASSERT_NE(row, nullptr) << c.kind;
        EXPECT_STREQ(row->Name, c.name);
        EXPECT_EQ(row->Family, c.family) << c.kind;
        EXPECT_STREQ(row->PartNumbers, c.parts);
    }
    // Kinds outside the table give null instead of a row: -1 lies before the first, and 72 is one
    // past 71, the last.
    EXPECT_EQ(unitKind(-1), nullptr);
    EXPECT_EQ(unitKind(72), nullptr);
    EXPECT_TRUE(isFamilyOne(58));
    EXPECT_FALSE(isFamilyOne(22));
}

TEST(PortClassification, KindAndMakerFromTheDevicesNames)
{
    struct Case {
        SerialPortDescription port;
        PortKind kind;
        bool maker;
    };
    // A vendor number alone does not make a maker device: 0x1781 counts with product 0x0A59 but
    // not with 0x0A5A. Names can decide instead, as for the ZV_KARW entry. Ports not on USB get
    // their kind from their text, or Plain when it says nothing.
    const Case cases[] = {
        {{"/dev/ttyS0", "ttyS0", "", "", "", false, 0, 0}, PortKind::Plain, false},
        {{"/dev/ttyACM0", "ttyACM0", "STM32 Virtual ComPort", "", "", true, 0x0483, 0x3401}, PortKind::UsbSerial, true},
        {{"/dev/ttyUSB1", "ttyUSB1", "USB Serial", "", "", true, 0x1781, 0x0A59}, PortKind::UsbSerial, true},
        {{"/dev/ttyUSB2", "ttyUSB2", "USB Serial", "", "", true, 0x1781, 0x0A5A}, PortKind::UsbSerial, false},
        {{"/dev/ttyUSB3", "ttyUSB3", "CP2102", "Corvantis Ltd", "", true, 0x10C4, 0xEA60}, PortKind::UsbSerial, true},
        {{"/dev/ttyACM1", "ttyACM1", "ZV_KARW logger", "", "", true, 0x1234, 0x0001}, PortKind::UsbSerial, true},
        {{"/dev/ttyS4", "ttyS4", "Modem", "", "", false, 0, 0}, PortKind::Modem, false},
        {{"/dev/ttyS5", "ttyS5", "U2SPORT", "", "", false, 0, 0}, PortKind::U2SPort, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(portKindFor(c.port), c.kind) << c.port.devicePath.toStdString();
        EXPECT_EQ(isMakerDevice(c.port), c.maker) << c.port.devicePath.toStdString();
    }
}

TEST_F(PortMenuTest, APortHeldByAnotherProgramIsDisabledButOursIsNot)
{
    TCOMPort logger;
    QString path = sim.devicePath();
    TRegistryRoutines().StringValue(Options, QStringLiteral("CommPortPath"), path, RegistryWrite, true);
    logger.ReadSettings();
    // Refreshes the list at each call, so Enabled reflects who holds the device at that moment. A
    // device that is not listed yields a default entry.
    const auto chosenEntry = [&] {
        for (const TPortEntry& entry : logger.RefreshPortMenu())
            if (entry.DevicePath == sim.devicePath())
                return entry;
        return TPortEntry{};
    };
    EXPECT_FALSE(serialPortInUse(sim.devicePath()));
    EXPECT_TRUE(chosenEntry().Enabled);

    // The fixture's port stands in for the other program. It is a separate object from the
    // logger's own port, which is enough for the entry to be disabled.
    port.setPortName(sim.devicePath()); // another holder of the device
    ASSERT_TRUE(port.open().ok);
    EXPECT_TRUE(serialPortInUse(sim.devicePath()));
    EXPECT_FALSE(chosenEntry().Enabled);
    port.close();

    ASSERT_TRUE(logger.OpenSelected().ok);
    // The device is in use again, but by the logger itself, so its entry must stay selectable.
    EXPECT_TRUE(serialPortInUse(sim.devicePath()));
    EXPECT_TRUE(chosenEntry().Enabled);
    logger.Close();
    EXPECT_FALSE(serialPortInUse(sim.devicePath()));
}

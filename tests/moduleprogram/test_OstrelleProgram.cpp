// Ostrelle as assembled: its menu items read a simulated module into tabs, save and load settings files, and the
// command line opens a file or switches the calibration mode on.
#include "ModuleFixtures.h"
#include "link/FakeDeviceEvents.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedModule.h"
#include "support/WhileWaiting.h"

#include "core/uRegistryRoutines.h"
#include "core/uSingleInstance.h"
#include "moduleprogram/About.h"
#include "moduleprogram/uCmsFile.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "moduleprogram/uUnitGrids.h"
#include "platform/ProgramFolders.h"
#include "platform/SerialPort.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Ostrelle;

namespace
{
void storePort(const QString& path)
{
    QString value = path;
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("CommPortPath"), value, RegistryWrite, true);
    QString none;
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("USBUnitPort"), none, RegistryWrite, true);
}

QStringList messageTexts(const ScriptedDialogs& dialogs)
{
    QStringList texts;
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        if (call.callKind == ScriptedDialogs::CallKind::Message)
            texts << call.text;
    return texts;
}
} // namespace

namespace
{
/// The program shown over a quiet module whose first channel is named "Speed", stored as the port.
struct SpeedModuleProgram {
    ScriptedDialogs Dialogs;
    SimulatedModule Module;
    std::unique_ptr<TOstrelleProgram> Program;
    SpeedModuleProgram()
    {
        Module.Chatters = false; // chatter races the search's first request
        Module.Memory.replace(512, 5, "Speed");
        storePort(Module.devicePath());
        Program = std::make_unique<TOstrelleProgram>(QStringList());
        Program->Link().AfterWriteMs = 0; // a simulated unit needs no rest
        Program->Form().show();
    }
};
} // namespace

TEST(OstrelleProgram, ReadEditSaveAndLoadThroughTheMenus)
{
    SpeedModuleProgram s;
    ScriptedDialogs& dialogs = s.Dialogs;
    TForm1& form = s.Program->Form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Corvantis - Ostrelle"));

    // the items are disabled while the operation runs, and the window keeps being served
    bool disabledMeanwhile = false;
    QSet<int> progressSeen;
    {
        const InEveryWaitRound probe([&] {
            disabledMeanwhile = disabledMeanwhile || !form.Item("Read_Item")->isEnabled();
            progressSeen.insert(form.findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value());
        });
        form.Item("Read_Item")->trigger();
    }
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_GE(progressSeen.size(), 3); // the bar moves while the operation waits
    EXPECT_TRUE(form.Item("Read_Item")->isEnabled());
    ASSERT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();
    EXPECT_EQ(form.Pages().tabText(10), QStringLiteral("Channel 10"));
    QTableWidget* grid = form.Grids().Grid(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(), QStringLiteral("Speed"));
    EXPECT_EQ(grid->columnWidth(TUnitGrids::Address), 0);
    EXPECT_EQ(form.StatusText(), QStringLiteral("ADC42 - 123456"));

    // an edit in the grid reaches the saved file
    grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->setText(QStringLiteral("Brake"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unit"));
    dialogs.pushPath(path);
    form.Item("Save_Item")->trigger();
    QFile saved(path + QStringLiteral(".cms"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.size(), 32 + 4096);
    EXPECT_EQ(bytes.left(32), QByteArray("ADC42 - $04 - 123456          \r\n"));
    EXPECT_EQ(bytes.mid(32 + 512, 10), QByteArray("Brake     "));

    // saving under the same name asks before replacing the ".cms" file; Cancel keeps it
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Cancel);
    form.Item("Save_Item")->trigger();
    EXPECT_TRUE(messageTexts(dialogs).contains(QStringLiteral("File already exists, do you want to overwrite it?")));

    // loading it again shows the same tabs
    form.Pages().clear();
    dialogs.pushPath(path + QStringLiteral(".cms"));
    form.Item("Load_Item")->trigger();
    EXPECT_EQ(form.Pages().count(), 11);
    EXPECT_EQ(form.LastFileName(), QStringLiteral("unit.cms"));
}

// The sheets read from a module and edited stay through every file that is refused, whatever its fault, and
// "Write EEPROM Data" still writes what they show.
TEST(OstrelleProgram, ARefusedFileLeavesTheSheetsAndTheirEditsAsTheyWere)
{
    SpeedModuleProgram s;
    TForm1& form = s.Program->Form();
    form.Item("Read_Item")->trigger();
    ASSERT_EQ(form.Pages().count(), 11) << messageTexts(s.Dialogs).join('|').toStdString();
    form.Grids().Grid(1)->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->setText(QStringLiteral("Brake"));
    const QString status = form.StatusText();

    QTemporaryDir folder;
    const QByteArray header = CmsHeader("ADC42", 4, "123456");
    const struct {
        const char* Name;
        QByteArray Bytes;
        int Settings; ///< the settings bytes the message names; -1: the header is refused
    } cases[] = {
        {"no header", QByteArray("\r\n"), -1},
        {"type not a number", QByteArray(header).replace("$04", "$G1") + QByteArray(4096, '\0'), -1},
        {"short", header + QByteArray(100, '\0'), 100},
        {"long", header + QByteArray(4097, '\0'), 4097},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("%1.cms").arg(QLatin1String(c.Name)));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Bytes);
        }
        s.Dialogs.clearCalls();
        s.Dialogs.pushPath(path);
        form.Item("Load_Item")->trigger();
        // Told as a file that cannot be opened is: its path and why, as an error.
        const QString why = c.Settings < 0
                                ? QStringLiteral("It is not a module settings file: its first line "
                                                 "gives no unit type and serial number.")
                                : QStringLiteral("After its header line it holds %1 bytes of settings, "
                                                 "where a module's settings are 4096 bytes.")
                                      .arg(c.Settings);
        EXPECT_EQ(messageTexts(s.Dialogs),
                  QStringList{QStringLiteral("Can't open ") + QDir::toNativeSeparators(path) + "\r\n" + why})
            << c.Name;
        ASSERT_EQ(s.Dialogs.calls().last().callKind, ScriptedDialogs::CallKind::Message) << c.Name;
        EXPECT_EQ(s.Dialogs.calls().last().kind, MessageKind::Error) << c.Name;
        ASSERT_EQ(form.Pages().count(), 11) << c.Name;
        EXPECT_EQ(form.Grids().Grid(1)->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(),
                  QStringLiteral("Brake"))
            << c.Name;
        EXPECT_EQ(form.StatusText(), status) << c.Name;
    }

    s.Dialogs.clearCalls();
    form.Item("Write_Item")->trigger();
    EXPECT_EQ(messageTexts(s.Dialogs),
              QStringList{QStringLiteral("Upload Complete\r\nPlease power cycle unit after leaving set-up")});
    EXPECT_EQ(s.Module.Memory.mid(512, 5), QByteArray("Brake"));
}

TEST(OstrelleProgram, AFailedLoadBuildsNothing)
{
    ScriptedDialogs dialogs;
    storePort(QString());
    TOstrelleProgram program({});
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.cms"));
    const QString bad = folder.filePath(QStringLiteral("bad.cms"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CmsFile("TCQ8", 5, "000042", QByteArray(4096, '\0')));
        QFile other(bad);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("\r\n");
    }
    EXPECT_TRUE(program.Form().LoadFile(good));
    EXPECT_EQ(program.Form().Pages().count(), 9);
    EXPECT_FALSE(program.Form().LoadFile(bad));
    EXPECT_EQ(program.Form().Pages().count(), 9);
    EXPECT_TRUE(
        messageTexts(dialogs).contains(QStringLiteral("Can't open ") + QDir::toNativeSeparators(bad) +
                                       QStringLiteral("\r\nIt is not a module settings file: its first "
                                                      "line gives no unit type and serial number.")))
        << messageTexts(dialogs).join('|').toStdString();
    // the earlier file's sheets are what a save stores, under their own name
    const QString saved = folder.filePath(QStringLiteral("saved.cms"));
    dialogs.pushPath(saved);
    program.Form().Item("Save_Item")->trigger();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(CmsHeader("TCQ8", 5, "000042"))) << bytes.left(32).toStdString();
    EXPECT_EQ(bytes.size(), CmsHeader("TCQ8", 5, "000042").size() + 4096);
}

TEST(OstrelleProgram, CommandLineOpensAFileOrTheCalibrationMode)
{
    ScriptedDialogs dialogs;
    storePort(QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("yaw.cms"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CmsFile("YAW42", 25, "000007", QByteArray(4096, '\0')));
    }
    TOstrelleProgram program({path});
    program.Form().show();
    QApplication::setActiveWindow(&program.Form());
    ASSERT_TRUE(Waiting::waitUntil([&] { return program.Form().Pages().count() > 0; }, 3000) ==
                Waiting::WaitResult::Done);
    EXPECT_EQ(program.Form().Pages().count(), 3); // the service sheet is hidden
    EXPECT_FALSE(program.Form().Item("LoadCalibration_Item")->isVisible());

    // a second start hands over the phrase in four words
    program.Form().HandOver({"Service", "Mode", "Key", "Xqvwtzj"});
    EXPECT_TRUE(messageTexts(dialogs).contains(QStringLiteral("Calibration Mode Enabled")));
    EXPECT_TRUE(program.State().CalibrationMode());
    EXPECT_EQ(program.Form().Pages().count(), 4);
    EXPECT_EQ(program.Form().Pages().tabText(3), QStringLiteral("!Corvantis Only Settings!"));

    // a handed-over file asks first when one was loaded before
    dialogs.pushButton(QMessageBox::No);
    program.Form().HandOver({path});
    EXPECT_TRUE(messageTexts(dialogs).last().startsWith(QStringLiteral("File already open")));
    EXPECT_FALSE(program.State().CalibrationMode());
}

TEST(OstrelleProgram, AboutAndPortMenuAreReachable)
{
    ScriptedDialogs dialogs;
    SimulatedModule module;
    storePort(module.devicePath());
    TOstrelleProgram program({});
    program.Form().show();
    QApplication::setActiveWindow(&program.Form());
    QApplication::processEvents();
    QMenu* options = program.Form().OptionsMenu();
    ASSERT_FALSE(options->actions().isEmpty());
    QMenu* ports = program.Ports().PortMenu();
    ASSERT_NE(ports, nullptr);
    EXPECT_EQ(options->actions().first(), ports->menuAction());
    program.Ports().RefreshPortMenu();
    bool listed = false;
    for (QAction* item : ports->actions())
        listed = listed || (item->text() == QStringLiteral("COM ") + module.devicePath() && item->isChecked());
    EXPECT_TRUE(listed);

    bool shown = false;
    QTimer::singleShot(200, [&] {
        if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget())) {
            shown = about->VersionLabel()->text().startsWith(
                QStringLiteral("Software Version :- 1.0.0 (Build 001)"));
            about->accept();
        }
    });
    program.Form().Item("About_Item")->trigger();
    EXPECT_TRUE(shown);
}

TEST(OstrelleProgram, ASecondStartHandsItsFileOver)
{
    ScriptedDialogs dialogs;
    storePort(QString());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("handed over.cms"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CmsFile("ADC43", 15, "000009", QByteArray(4096, '\0')));
    }
    TSingleInstance instance(QStringLiteral("Corvantis - Ostrelle hand-over test"));
    TOstrelleProgram program({}, &instance);
    emit instance.handOver(path.split(QLatin1Char(' ')));
    EXPECT_EQ(program.Form().Pages().count(), 9);
    EXPECT_EQ(program.Form().LastFileName(), QStringLiteral("handed over.cms"));
}

namespace
{
/// Names the simulated module's pty as the maker's USB unit and no other port.
void storeUsbUnit(const SimulatedModule& module)
{
    storePort(QString());
    QString path = module.devicePath();
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("USBUnitPort"), path,
                                 RegistryWrite, true);
}
} // namespace

// A settings file whose data after the header line is not exactly the module's memory is refused by name and
// reason; nothing is shown that "Write EEPROM Data" could send.
TEST(OstrelleProgram, ASettingsFileOfAnotherSizeIsRefusedNamingItAndWhy)
{
    ScriptedDialogs dialogs;
    storePort(QString());
    TOstrelleProgram program({});
    QTemporaryDir folder;
    for (const int size : {0, 100, 4095, 4097}) {
        const QString path = folder.filePath(QStringLiteral("unit %1.cms").arg(size));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(CmsHeader("ADC42", 4, "123456") + QByteArray(size, '\0'));
        }
        dialogs.clearCalls();
        dialogs.pushPath(path);
        program.Form().Item("Load_Item")->trigger();
        EXPECT_EQ(program.Form().Pages().count(), 0) << size;
        const QString told = QStringLiteral("Can't open %1\r\nAfter its header line it holds %2 bytes of "
                                            "settings, where a module's settings are 4096 bytes.");
        EXPECT_EQ(messageTexts(dialogs), QStringList{told.arg(QDir::toNativeSeparators(path)).arg(size)})
            << size;
        program.Form().Item("Save_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs).last(), QStringLiteral("No unit data is available to save")) << size;
    }
}

namespace
{
/// Everything the tabs show: their titles, the unit and serial number over each grid, every cell's text (a
/// saved text is padded with blanks, which the cell shows) and every radio choice.
std::string sheetsShown(const TForm1& form)
{
    QStringList shown;
    for (int sheet = 0; sheet < form.Pages().count(); ++sheet) {
        shown << form.Pages().tabText(sheet);
        const QTableWidget* grid = form.Grids().Grid(sheet);
        if (!grid) continue;
        if (const auto* title = qobject_cast<const QLabel*>(grid->cellWidget(0, 0)))
            shown << title->text();
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QTableWidgetItem* cell = grid->item(row, column);
                QString text = cell ? cell->text() : QString();
                while (text.endsWith(QLatin1Char(' ')))
                    text.chop(1);
                shown << text;
            }
            if (row >= TUnitGrids::FirstItemRow)
                if (const QButtonGroup* radio = form.Grids().Radio(sheet, row - TUnitGrids::FirstItemRow))
                    shown << QString::number(radio->checkedId());
        }
    }
    return shown.join(QLatin1Char('\n')).toStdString();
}
} // namespace

namespace
{
/// A kind of unit the simulated module acts as, and the header line of its settings file.
struct UnitKind {
    const char* Name;
    bool Usb;
    std::uint8_t Type;
    QByteArray Serial;
    QByteArray Header;
};

/// Makes the module that kind of unit with plausible settings, stored as the program's port.
void becomeUnit(SimulatedModule& module, const UnitKind& kind)
{
    module.Chatters = false; // chatter races the search's first request
    module.UnitType = kind.Type;
    module.UsbUnit = kind.Usb;
    (kind.Usb ? module.FastSerial : module.Serial) = kind.Serial;
    module.FillDemoSettings();
    if (kind.Usb)
        storeUsbUnit(module);
    else
        storePort(module.devicePath());
}
} // namespace

// Every kind of unit the simulated module can be: read, saved and loaded back, its file shows the same sheets;
// the serial-port unit's six-character serial number keeps the file as it always was, the USB unit's nine
// travel in the same header. A file of that kind whose settings are of another size gets the size message.
TEST(OstrelleProgram, ASavedFileOfEachUnitKindLoadsBackToTheSameSheets)
{
    const UnitKind cases[] = {
        {"serial-port ADC42", false, 4, "123456", "ADC42 - $04 - 123456          \r\n"},
        {"serial-port HV ADC43", false, 21, "000777", "HV ADC43 - $15 - 000777       \r\n"},
        {"USB ADC42", true, 4, "A01234567", "ADC42 - $04 - A01234567       \r\n"},
        {"USB FIM41", true, 17, "B07654321", "FIM41 - $11 - B07654321       \r\n"},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        SimulatedModule module;
        becomeUnit(module, c);
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        form.show();
        form.Item("Read_Item")->trigger();
        ASSERT_GT(form.Pages().count(), 0) << c.Name << ": " << messageTexts(dialogs).join('|').toStdString();
        const QString identity = QString::fromLatin1(c.Header).section(QStringLiteral(" - $"), 0, 0) +
                                 QStringLiteral(" - ") + QString::fromLatin1(c.Serial);
        EXPECT_EQ(form.StatusText(), identity) << c.Name;
        const std::string read = sheetsShown(form);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("unit.cms"));
        dialogs.pushPath(path);
        form.Item("Save_Item")->trigger();
        QByteArray bytes;
        {
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.Name;
            bytes = saved.readAll();
        }
        EXPECT_EQ(bytes.left(32), c.Header) << c.Name;
        EXPECT_EQ(bytes.size(), 32 + 4096) << c.Name;

        dialogs.clearCalls();
        form.Pages().clear();
        dialogs.pushPath(path);
        form.Item("Load_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs), QStringList()) << c.Name;
        EXPECT_EQ(sheetsShown(form), read) << c.Name;
        EXPECT_EQ(form.LastFileName(), QStringLiteral("unit.cms")) << c.Name;

        const QString wrongSize = folder.filePath(QStringLiteral("wrong size.cms"));
        {
            QFile file(wrongSize);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.Name;
            file.write(bytes.left(32) + QByteArray(100, '\0'));
        }
        dialogs.clearCalls();
        dialogs.pushPath(wrongSize);
        form.Item("Load_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs),
                  QStringList{QStringLiteral("Can't open %1\r\nAfter its header line it holds 100 bytes of "
                                             "settings, where a module's settings are 4096 bytes.")
                                  .arg(QDir::toNativeSeparators(wrongSize))})
            << c.Name;
        EXPECT_EQ(sheetsShown(form), read) << c.Name;
    }
}

// The one-byte "Baud Rate" of the HV ADC43 and FIM41 units: a new choice is written into its own byte, the
// "Tx_Count" after it kept, and read back as chosen.
TEST(OstrelleProgram, AOneByteBaudRateIsWrittenInItsByte)
{
    struct Case {
        std::uint8_t Type;
        int Address;
    };
    for (const Case c : {Case{21, 241}, Case{17, 11}}) {
        ScriptedDialogs dialogs;
        SimulatedModule module;
        module.Chatters = false; // chatter races the search's first request
        module.UnitType = c.Type;
        module.Memory[c.Address] = 0;     // 125 kBit
        module.Memory[c.Address + 1] = 7; // Tx_Count
        storePort(module.devicePath());
        TOstrelleProgram program({});
        program.Link().AfterWriteMs = 0; // a simulated unit needs no rest
        program.Form().Item("Read_Item")->trigger();
        ASSERT_GT(program.Form().Pages().count(), 0)
            << int(c.Type) << messageTexts(dialogs).join('|').toStdString();
        QButtonGroup* rate = program.Form().Grids().Radio(0, 1);
        ASSERT_NE(rate, nullptr) << int(c.Type);
        rate->button(3)->click(); // 1 MBit
        dialogs.clearCalls();
        program.Form().Item("Write_Item")->trigger();
        EXPECT_TRUE(messageTexts(dialogs).join('|').startsWith(QStringLiteral("Upload Complete")))
            << int(c.Type) << messageTexts(dialogs).join('|').toStdString();
        EXPECT_EQ(int(module.Memory.at(c.Address)), 3) << int(c.Type);
        EXPECT_EQ(int(module.Memory.at(c.Address + 1)), 7) << int(c.Type);

        program.Form().Item("Read_Item")->trigger();
        ASSERT_NE(program.Form().Grids().Radio(0, 1), nullptr);
        EXPECT_EQ(program.Form().Grids().Radio(0, 1)->checkedId(), 3) << int(c.Type);
    }
}

// The maker's USB unit: "Write EEPROM Data" sends what was edited in the grids, reads the memory back and
// says that it was written.
TEST(OstrelleProgram, TheUsbUnitIsWrittenWithTheEditsAndReadBack)
{
    ScriptedDialogs dialogs;
    SimulatedModule module;
    module.Chatters = false;
    module.UsbUnit = true;
    // Settings as a module holds them below its program's area of the range.
    module.FastMemory.replace(0, SimulatedModule::MemorySize, QByteArray(SimulatedModule::MemorySize, '\0'));
    module.FastMemory.replace(512, 5, "Speed");
    storeUsbUnit(module);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("adc42.cms"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CmsFile("ADC42", 4, "123456", QByteArray(4096, '\0')));
    }
    TOstrelleProgram program({});
    TForm1& form = program.Form();
    // The fast read does not tell the unit's type: the file loaded first does.
    dialogs.pushPath(path);
    form.Item("Load_Item")->trigger();
    form.Item("Read_Item")->trigger();
    QTableWidget* grid = form.Grids().Grid(1);
    ASSERT_NE(grid, nullptr) << messageTexts(dialogs).join('|').toStdString();
    ASSERT_EQ(grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(), QStringLiteral("Speed"));

    grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->setText(QStringLiteral("Brake"));
    dialogs.clearCalls();
    const qsizetype reads = module.Frames.size();
    form.Item("Write_Item")->trigger();
    EXPECT_EQ(module.FastMemory.mid(512, 10), QByteArray("Brake     "));
    EXPECT_EQ(messageTexts(dialogs),
              QStringList{QStringLiteral("Upload Complete\r\nPlease power cycle unit after leaving set-up")});
    int blockReads = 0;
    for (qsizetype i = reads; i < module.Frames.size(); ++i) {
        const QByteArray& bytes = module.Frames[i].Bytes;
        blockReads += bytes.size() > 1 && std::uint8_t(bytes[1]) == 0x04 ? 1 : 0;
    }
    EXPECT_EQ(blockReads, 128); // the whole range read back
}

// The README's path: ostrelle-simmodule --usb and "Read EEPROM Data" on a fresh start. The fast read does not
// tell the unit's type, the unit's serial-number reply does; then an edit is written and read back.
TEST(OstrelleProgram, TheReadmeUsbUnitIsReadEditedWrittenAndReadBack)
{
    ScriptedDialogs dialogs;
    SimulatedModule module;
    module.UsbUnit = true;
    module.FillDemoSettings();
    storeUsbUnit(module);
    TOstrelleProgram program({});
    TForm1& form = program.Form();
    form.show();

    form.Item("Read_Item")->trigger();
    EXPECT_EQ(messageTexts(dialogs), QStringList());
    QTableWidget* grid = form.Grids().Grid(1);
    ASSERT_NE(grid, nullptr) << form.StatusText().toStdString();
    EXPECT_EQ(form.Pages().count(), 11);
    EXPECT_EQ(grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(), QStringLiteral("Chan 1"));
    EXPECT_EQ(form.StatusText(), QStringLiteral("ADC42 - A01234567"));

    grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->setText(QStringLiteral("Brake"));
    form.Item("Write_Item")->trigger();
    EXPECT_EQ(messageTexts(dialogs),
              QStringList{QStringLiteral("Upload Complete\r\nPlease power cycle unit after leaving set-up")});
    EXPECT_EQ(module.FastMemory.mid(512, 10), QByteArray("Brake     "));

    dialogs.clearCalls();
    form.Pages().clear();
    form.Item("Read_Item")->trigger();
    EXPECT_EQ(messageTexts(dialogs), QStringList());
    grid = form.Grids().Grid(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(), QStringLiteral("Brake     "));
}

// A module that stops answering in the middle of a read: the tabs read before stay, with what they showed and
// what a save stores, and the failure is told in one box that belongs to the window.
TEST(OstrelleProgram, AFailedReadKeepsTheTabsAndTellsItInOneBoxOfTheWindow)
{
    SpeedModuleProgram s;
    ScriptedDialogs& dialogs = s.Dialogs;
    SimulatedModule& module = s.Module;
    TForm1& form = s.Program->Form();
    form.Item("Read_Item")->trigger();
    ASSERT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();

    module.Memory.replace(512, 5, "Brake");
    module.BlockReadsBeforeSilence = 4;
    dialogs.clearCalls();
    form.Item("Read_Item")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1) << messageTexts(dialogs).join('|').toStdString();
    EXPECT_TRUE(dialogs.calls().first().text.startsWith(
        QStringLiteral("An error occurred whilst downloading data from the module\r\n")))
        << dialogs.calls().first().text.toStdString();
    EXPECT_EQ(dialogs.calls().first().parent, &form);
    EXPECT_EQ(form.Pages().count(), 11);
    QTableWidget* grid = form.Grids().Grid(1);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(), QStringLiteral("Speed"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.cms"));
    dialogs.pushPath(path);
    form.Item("Save_Item")->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.left(32), QByteArray("ADC42 - $04 - 123456          \r\n"));
    EXPECT_EQ(bytes.mid(32 + 512, 10), QByteArray("Speed     "));
}

// A module restarted on another device is offered in the port menu once it is stored as the port (as
// ostrelle-simmodule does), and "Other port..." reaches a device the system does not list.
TEST(OstrelleProgram, ARestartedModuleIsOfferedAndOtherPortReachesAnyDevice)
{
    ScriptedDialogs dialogs;
    auto first = std::make_unique<SimulatedModule>();
    storePort(first->devicePath());
    TOstrelleProgram program({});
    TForm1& form = program.Form();
    form.show();
    QApplication::processEvents();
    QMenu* ports = program.Ports().PortMenu();
    ASSERT_NE(ports, nullptr);
    first.reset();

    SimulatedModule restarted;
    restarted.Chatters = false; // chatter races the search's first request
    storePort(restarted.devicePath());
    emit ports->aboutToShow();
    QAction* item = nullptr;
    for (QAction* action : ports->actions())
        if (action->text() == QStringLiteral("COM ") + restarted.devicePath())
            item = action;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(program.Ports().SelectedPort(), restarted.devicePath());
    form.Item("Read_Item")->trigger();
    EXPECT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();

    // "Other port...": a device by its path; one that is not there is refused and nothing changes.
    SimulatedModule other;
    const struct {
        QString Path;
        QString Selected;
        int Boxes;
    } cases[] = {
        {QStringLiteral("/dev/no-such-adapter"), restarted.devicePath(), 1},
        {other.devicePath(), other.devicePath(), 0},
    };
    for (const auto& c : cases) {
        dialogs.clearCalls();
        emit ports->aboutToShow();
        QAction* otherItem = ports->findChild<QAction*>(QStringLiteral("OtherPort_Item"));
        ASSERT_NE(otherItem, nullptr);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!input)
                return;
            asked = true;
            input->setTextValue(c.Path);
            input->accept();
        });
        otherItem->trigger();
        EXPECT_TRUE(asked) << c.Path.toStdString();
        EXPECT_EQ(program.Ports().SelectedPort(), c.Selected) << c.Path.toStdString();
        EXPECT_EQ(messageTexts(dialogs).size(), c.Boxes) << c.Path.toStdString();
    }
}

namespace
{
/// Scripted boxes that also note the status text under the window at the moment each box comes.
class StatusAtBoxDialogs : public ScriptedDialogs
{
public:
    const TForm1* Form = nullptr;
    QStringList StatusAtBox;

    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) override
    {
        StatusAtBox << (Form ? Form->StatusText() : QString());
        return ScriptedDialogs::message(parent, kind, title, text, buttons);
    }
};
} // namespace

// A module that goes away in the middle of an operation: just after it was found and asked to be quiet, half-way
// through "Read EEPROM Data", half-way through "Write EEPROM Data". Unplugged: the operation stops as soon as the
// port knows the device is gone, says so in one box of the window with "Not Connected" already under it, and
// waits for no reply after that; after a write the box adds that the memory may be partly written and that a new
// write puts it right. Still there but silent: "Unable to read serial number" after the waits. Either way the
// status does not show the unit the search found as connected, and sheets read before stay.
TEST(OstrelleProgram, AModuleLostDuringAnOperationIsToldAtOnceUnderNotConnected)
{
    const QString lost = QStringLiteral("The connection to the module on %1 was lost\r\n"
                                        "Check unit has power and correct COM port has been selected");
    const struct {
        const char* Name;
        bool Unplugged;
        bool Write;
        int Frames; ///< frames of the operation that reach the module before it goes (search, quiet, serial
                    ///< number, seed, unlock, then blocks or items)
        QString Told; ///< %1: the device
    } cases[] = {
        {"unplugged after quiet", true, false, 2, lost},
        {"unplugged mid-read", true, false, 8, lost},
        {"unplugged mid-write", true, true, 8,
         lost + QStringLiteral("\r\n\r\nThe module's EEPROM may now hold partly written data. Writing the EEPROM "
                               "data again puts it right.")},
        {"silent after quiet", false, false, 2,
         QStringLiteral("Unable to read serial number\r\nNo response from module")},
    };
    for (const auto& c : cases) {
        StatusAtBoxDialogs dialogs;
        auto module = std::make_unique<SimulatedModule>();
        module->Chatters = false; // chatter races the search's first request
        const QString device = module->devicePath();
        storePort(device);
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        dialogs.Form = &form;
        form.show();
        if (c.Write) {
            form.Item("Read_Item")->trigger();
            ASSERT_EQ(form.Pages().count(), 11) << c.Name << ": " << messageTexts(dialogs).join('|').toStdString();
            form.Grids().Grid(1)->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->setText(QStringLiteral("Brake"));
            dialogs.clearCalls();
        }
        const int pagesBefore = form.Pages().count();

        const qsizetype before = module->Frames.size();
        const InEveryWaitRound goAway([&] {
            if (!module || module->Frames.size() - before < c.Frames) return;
            if (c.Unplugged)
                module.reset();
            else
                module->CurrentFault = SimulatedModule::Fault::Silent;
        });
        bool gone = false;
        QObject::connect(&program.Ports().Comm1(), &SerialPort::deviceLost, [&] { gone = true; });
        int waitsAfterLoss = 0;
        const std::function<void()> step = program.Link().StepMainProgress;
        program.Link().StepMainProgress = [&] {
            waitsAfterLoss += gone ? 1 : 0;
            step();
        };

        form.Item(c.Write ? "Write_Item" : "Read_Item")->trigger();
        EXPECT_EQ(gone, c.Unplugged) << c.Name;
        EXPECT_EQ(messageTexts(dialogs),
                  QStringList{c.Told.contains(QStringLiteral("%1")) ? c.Told.arg(device) : c.Told})
            << c.Name << ": " << messageTexts(dialogs).join('|').toStdString();
        ASSERT_EQ(dialogs.calls().size(), 1) << c.Name;
        EXPECT_EQ(dialogs.calls().first().parent, &form) << c.Name;
        if (c.Unplugged) {
            EXPECT_EQ(dialogs.StatusAtBox, QStringList{QStringLiteral("Not Connected")}) << c.Name;
        }
        EXPECT_EQ(waitsAfterLoss, 0) << c.Name;
        EXPECT_EQ(form.StatusText(), QStringLiteral("Not Connected")) << c.Name;
        EXPECT_EQ(form.Pages().count(), pagesBefore) << c.Name;
        if (c.Write) {
            EXPECT_EQ(form.Grids().Grid(1)->item(TUnitGrids::FirstItemRow, TUnitGrids::Value)->text(),
                      QStringLiteral("Brake"))
                << c.Name;
        }
        EXPECT_TRUE(form.Item("Read_Item")->isEnabled()) << c.Name;
    }
}

namespace
{
bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
} // namespace

// A module unplugged after a good read, while nothing talks to it: the status stops naming the unit at once,
// without a box, and the tabs read stay.
TEST(OstrelleProgram, AModuleUnpluggedBetweenOperationsIsNotShownAsConnected)
{
    ScriptedDialogs dialogs;
    auto module = std::make_unique<SimulatedModule>();
    module->Chatters = false; // chatter races the search's first request
    storePort(module->devicePath());
    TOstrelleProgram program({});
    TForm1& form = program.Form();
    form.show();
    form.Item("Read_Item")->trigger();
    ASSERT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();
    ASSERT_EQ(form.StatusText(), QStringLiteral("ADC42 - 123456"));
    ASSERT_TRUE(program.Ports().Comm1().isOpen());
    dialogs.clearCalls();

    module.reset();
    EXPECT_TRUE(waitUntil([&] { return form.StatusText() == QStringLiteral("Not Connected"); }, 10000))
        << form.StatusText().toStdString();
    EXPECT_FALSE(program.Ports().Comm1().isOpen());
    EXPECT_TRUE(form.findChild<QLabel*>("PortText")->text().isEmpty());
    EXPECT_EQ(form.Pages().count(), 11);
    EXPECT_EQ(messageTexts(dialogs), QStringList());
}

// The settings-file dialogs start in the program's data folder, then in the folder of the last file saved or
// loaded, not wherever the program was started from.
TEST(OstrelleProgram, SettingsFileDialogsStartInTheDataFolderThenInTheLastFilesFolder)
{
    SpeedModuleProgram s;
    ScriptedDialogs& dialogs = s.Dialogs;
    TForm1& form = s.Program->Form();
    form.Item("Read_Item")->trigger();
    ASSERT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("unit.cms"));
    dialogs.clearCalls();
    dialogs.pushPath(QString()); // cancelled
    form.Item("Load_Item")->trigger();
    dialogs.pushPath(path);
    form.Item("Save_Item")->trigger();
    dialogs.pushPath(path);
    form.Item("Load_Item")->trigger();
    QStringList starts;
    for (const ScriptedDialogs::Call& call : dialogs.calls())
        if (call.callKind != ScriptedDialogs::CallKind::Message) starts << QDir::cleanPath(call.text);
    const QString data = QDir::cleanPath(ProgramFolders().root());
    EXPECT_EQ(starts, (QStringList{data, data, QDir::cleanPath(folder.path())}));
    EXPECT_TRUE(QFileInfo(data).isDir());
    EXPECT_EQ(form.StatusText(), QStringLiteral("unit.cms"));
}

// The README's simulated USB unit started as a program with --serial: the number read is the one given.
TEST(OstrelleProgram, TheSimulatedUsbUnitTakesTheSerialNumberGiven)
{
    ScriptedDialogs dialogs;
    QProcess simulator;
    simulator.start(QStringLiteral(OSTRELLE_SIMMODULE),
                    {QStringLiteral("--usb"), QStringLiteral("--serial"), QStringLiteral("B07654321"),
                     QStringLiteral("--no-store")});
    ASSERT_TRUE(simulator.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return simulator.canReadLine(); }, 20000))
        << simulator.readAllStandardError().toStdString();
    const QString line = QString::fromLatin1(simulator.readLine()).trimmed();
    const QString device = line.section(QLatin1Char(' '), -1);
    ASSERT_TRUE(device.startsWith(QStringLiteral("/dev/"))) << line.toStdString();
    storePort(QString());
    QString usb = device;
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("USBUnitPort"), usb,
                                 RegistryWrite, true);
    {
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        form.show();
        form.Item("Read_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs), QStringList());
        EXPECT_EQ(form.StatusText(), QStringLiteral("ADC42 - B07654321"));
    }
    simulator.terminate();
    EXPECT_TRUE(simulator.waitForFinished(10000));

    // A number the USB unit cannot carry is refused at start.
    QProcess refused;
    refused.start(QStringLiteral(OSTRELLE_SIMMODULE),
                  {QStringLiteral("--usb"), QStringLiteral("--serial"), QStringLiteral("654321"),
                   QStringLiteral("--no-store")});
    ASSERT_TRUE(refused.waitForFinished(20000));
    EXPECT_NE(refused.exitCode(), 0);
}

namespace
{
/// What the window shows of a unit without sheets, as plain text with its blanks simplified; empty when it
/// shows none.
std::string unitInfoShown(const TForm1& form)
{
    const auto* info = form.findChild<QLabel*>(QStringLiteral("UnitInfo"));
    if (!info || !info->isVisible()) return {};
    QTextDocument document;
    document.setHtml(info->text());
    return document.toPlainText().simplified().toStdString();
}
} // namespace

// The units the program has no sheets for (ADC41, Traxel Adjuster, CAN Display), on the serial port and as
// the USB unit: "Read EEPROM Data" shows the unit's type and serial number and what the program offers for
// it, with no box; the memory read is saved with them, and the file loads back to the same window.
TEST(OstrelleProgram, AUnitWithoutSheetsIsShownWithItsTypeSerialAndWhatIsOffered)
{
    const QString offer = QStringLiteral(
        "Ostrelle has no settings sheets for this unit type, so its settings cannot be shown or edited here. "
        "\"Read EEPROM Data\" reads the unit's settings memory, \"Save\" keeps that memory in a settings "
        "file "
        "and \"Load\" opens the file again.");
    const UnitKind cases[] = {
        {"ADC41", false, 3, "123456", "ADC41 - $03 - 123456          \r\n"},
        {"Traxel Adjuster", false, 31, "000031", "Traxel Adjuster - $1F - 000031\r\n"},
        {"CAN Display", false, 33, "654321", "CAN Display - $21 - 654321    \r\n"},
        {"USB Traxel Adjuster", true, 31, "B07654321", "Traxel Adjuster - $1F - B07654321             \r\n"},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        SimulatedModule module;
        becomeUnit(module, c);
        const QString name = QString::fromLatin1(c.Header).section(QStringLiteral(" - $"), 0, 0);
        const std::string shown = QStringLiteral("Unit Type - %1 Serial Number - %2 %3")
                                      .arg(name, QString::fromLatin1(c.Serial), offer)
                                      .toStdString();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("unit.cms"));
        {
            TOstrelleProgram program({});
            TForm1& form = program.Form();
            form.show();
            form.Item("Read_Item")->trigger();
            EXPECT_EQ(messageTexts(dialogs), QStringList()) << c.Name;
            EXPECT_EQ(form.StatusText(), name + QStringLiteral(" - ") + QString::fromLatin1(c.Serial))
                << c.Name;
            EXPECT_EQ(form.Pages().count(), 0) << c.Name;
            EXPECT_EQ(unitInfoShown(form), shown) << c.Name;

            dialogs.pushPath(path);
            form.Item("Save_Item")->trigger();
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.Name;
            const QByteArray bytes = saved.readAll();
            EXPECT_EQ(bytes.left(c.Header.size()), c.Header) << c.Name;
            EXPECT_EQ(bytes.mid(c.Header.size()), (c.Usb ? module.FastMemory : module.Memory).left(4096))
                << c.Name;
        }
        // a later start opens the file to the same window
        storePort(QString());
        dialogs.clearCalls();
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        form.show();
        dialogs.pushPath(path);
        form.Item("Load_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs), QStringList()) << c.Name;
        EXPECT_EQ(form.Pages().count(), 0) << c.Name;
        EXPECT_EQ(unitInfoShown(form), shown) << c.Name;
        EXPECT_EQ(form.StatusText(), QStringLiteral("unit.cms")) << c.Name;

        // a file of a unit with sheets takes its place
        const QString adc42 = folder.filePath(QStringLiteral("adc42.cms"));
        {
            QFile file(adc42);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(CmsFile("ADC42", 4, "123456", QByteArray(4096, '\0')));
        }
        dialogs.pushPath(adc42);
        form.Item("Load_Item")->trigger();
        EXPECT_EQ(form.Pages().count(), 11) << c.Name;
        EXPECT_TRUE(form.Pages().isVisible()) << c.Name;
        EXPECT_EQ(unitInfoShown(form), "") << c.Name;
    }
}

// A read that stops half-way through the memory of a unit never read before leaves nothing that "Save" could
// store as that unit's settings.
TEST(OstrelleProgram, AReadThatFailedHalfWayLeavesNothingToSave)
{
    for (const std::uint8_t type : {std::uint8_t(3), std::uint8_t(4)}) {
        ScriptedDialogs dialogs;
        SimulatedModule module;
        module.Chatters = false; // chatter races the search's first request
        module.UnitType = type;
        module.BlockReadsBeforeSilence = 4;
        storePort(module.devicePath());
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        form.show();
        form.Item("Read_Item")->trigger();
        ASSERT_FALSE(messageTexts(dialogs).isEmpty()) << int(type);
        EXPECT_TRUE(messageTexts(dialogs).first().startsWith(
            QStringLiteral("An error occurred whilst downloading data from the module")))
            << int(type);
        EXPECT_EQ(unitInfoShown(form), "") << int(type);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("unit.cms"));
        dialogs.clearCalls();
        dialogs.pushPath(path);
        form.Item("Save_Item")->trigger();
        EXPECT_EQ(messageTexts(dialogs), QStringList{QStringLiteral("No unit data is available to save")})
            << int(type);
        EXPECT_FALSE(QFile::exists(path)) << int(type);
    }
}

namespace
{
/// Scripted boxes that run a step while a box is up, as a user who reads it would let time pass.
class StepAtBoxDialogs : public ScriptedDialogs
{
public:
    std::function<void(const QString& text)> AtBox;

    QMessageBox::StandardButton message(QWidget* parent, MessageKind kind, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) override
    {
        if (AtBox) AtBox(text);
        return ScriptedDialogs::message(parent, kind, title, text, buttons);
    }
};
} // namespace

// The USB unit unplugged while nothing talks to it: after a read, or while the box that says a write is
// complete is still up. As on the serial port, the status stops naming the unit, with no further box, and the
// tabs stay.
TEST(OstrelleProgram, AUsbUnitUnpluggedWhileIdleIsNotShownAsConnected)
{
    for (const bool atWriteBox : {false, true}) {
        StepAtBoxDialogs dialogs;
        auto module = std::make_unique<SimulatedModule>();
        module->Chatters = false; // chatter races the search's first request
        module->UsbUnit = true;
        module->FillDemoSettings();
        storeUsbUnit(*module);
        TOstrelleProgram program({});
        TForm1& form = program.Form();
        form.show();
        form.Item("Read_Item")->trigger();
        ASSERT_EQ(form.Pages().count(), 11) << messageTexts(dialogs).join('|').toStdString();
        ASSERT_EQ(form.StatusText(), QStringLiteral("ADC42 - A01234567"));
        ASSERT_TRUE(program.Ports().Comm1().isOpen());
        dialogs.clearCalls();

        const auto unplug = [&] {
            module.reset();
            EXPECT_TRUE(waitUntil([&] { return !program.Ports().Comm1().isOpen(); }, 10000)) << atWriteBox;
        };
        if (atWriteBox) {
            dialogs.AtBox = [&](const QString& text) {
                if (module && text.startsWith(QStringLiteral("Upload Complete"))) unplug();
            };
            form.Item("Write_Item")->trigger();
            EXPECT_EQ(messageTexts(dialogs),
                      QStringList{
                          QStringLiteral("Upload Complete\r\nPlease power cycle unit after leaving set-up")});
        } else {
            unplug();
        }
        EXPECT_FALSE(module) << atWriteBox;
        EXPECT_TRUE(waitUntil([&] { return form.StatusText() == QStringLiteral("Not Connected"); }, 10000))
            << atWriteBox << ": " << form.StatusText().toStdString();
        EXPECT_TRUE(form.findChild<QLabel*>("PortText")->text().isEmpty()) << atWriteBox;
        EXPECT_EQ(form.Pages().count(), 11) << atWriteBox;
        EXPECT_EQ(messageTexts(dialogs).size(), atWriteBox ? 1 : 0) << atWriteBox;
    }
}

// The window closes the port each time it is activated again after an operation; a unit that goes after that,
// on the serial port or the USB unit, stops the status naming it as soon as a device removal leaves the chosen
// device missing, with no box, and the tabs stay. Another device going changes nothing. The system's device
// events do not include pseudo-terminals: the program watches those itself.
TEST(OstrelleProgram, AUnitGoneWhileItsPortIsClosedIsNotShownAsConnected)
{
    const struct {
        const char* Name;
        UnitKind Kind;
        bool OwnEvents; ///< removals pushed by the test; otherwise the system's, its pseudo-terminals' included
    } cases[] = {
        {"serial port, device removal", {"ADC42", false, 4, "123456", {}}, true},
        {"USB unit, device removal", {"ADC42", true, 4, "A01234567", {}}, true},
        {"serial port, its pseudo-terminal goes", {"ADC42", false, 4, "123456", {}}, false},
        {"USB unit, its pseudo-terminal goes", {"ADC42", true, 4, "A01234567", {}}, false},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        auto module = std::make_unique<SimulatedModule>();
        becomeUnit(*module, c.Kind);
        const QString device = module->devicePath();
        FakeDeviceEvents* events = c.OwnEvents ? new FakeDeviceEvents : nullptr; // owned by the program
        TOstrelleProgram program({}, nullptr, std::unique_ptr<DeviceEventSource>(events));
        TForm1& form = program.Form();
        form.show();
        form.Item("Read_Item")->trigger();
        const QString unit = QStringLiteral("ADC42 - ") + QString::fromLatin1(c.Kind.Serial);
        ASSERT_EQ(form.StatusText(), unit) << c.Name << ": " << messageTexts(dialogs).join('|').toStdString();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        ASSERT_FALSE(program.Ports().Comm1().isOpen()) << c.Name;
        dialogs.clearCalls();

        if (events) {
            events->push(DeviceEvent::Action::Removal, QStringLiteral("/dev/ttyUSB7"));
            ASSERT_TRUE(waitUntil([&] { return events->Delivered(); }, 10000)) << c.Name;
            EXPECT_EQ(form.StatusText(), unit) << c.Name;
        }

        module.reset();
        if (events) events->push(DeviceEvent::Action::Removal, device);
        EXPECT_TRUE(waitUntil([&] { return form.StatusText() == QStringLiteral("Not Connected"); }, 10000))
            << c.Name << ": " << form.StatusText().toStdString();
        EXPECT_TRUE(form.findChild<QLabel*>("PortText")->text().isEmpty()) << c.Name;
        EXPECT_EQ(form.Pages().count(), 11) << c.Name;
        EXPECT_EQ(messageTexts(dialogs), QStringList()) << c.Name;
    }
}

namespace
{
/// The cells of a settings grid shown cut at the window's size: a Description or Value text narrower than
/// its cell needs, a Value control narrower than it needs, or a Value cell that reaches past the grid's edge.
QStringList cutCells(QTableWidget& grid)
{
    QStringList cut;
    for (int row = TUnitGrids::FirstItemRow; row < grid.rowCount(); ++row) {
        for (const int column : {int(TUnitGrids::Description), int(TUnitGrids::Value)}) {
            const QModelIndex index = grid.model()->index(row, column);
            const QRect cell = grid.visualRect(index);
            const QTableWidgetItem* item = grid.item(row, column);
            const QString what = item ? item->text() : QStringLiteral("(control)");
            if (cell.right() >= grid.viewport()->width()) cut << QStringLiteral("%1 past the edge").arg(what);
            const int need = grid.cellWidget(row, column) ? grid.cellWidget(row, column)->sizeHint().width()
                                                          : grid.sizeHintForIndex(index).width();
            if (need > cell.width())
                cut << QStringLiteral("%1 (%2 of %3)").arg(what).arg(cell.width()).arg(need);
        }
    }
    return cut;
}
} // namespace

// At the window's own size no setting's name or value is cut, on any sheet of any unit with sheets, the
// service sheets too: the IMU read from the module, every other kind from its settings file.
TEST(OstrelleProgram, NoSettingIsCutAtTheWindowsSize)
{
    ScriptedDialogs dialogs;
    SimulatedModule module;
    module.Chatters = false; // chatter races the search's first request
    module.UnitType = 23;
    module.FillDemoSettings();
    storePort(module.devicePath());
    TOstrelleProgram program({});
    TForm1& form = program.Form();
    form.show();
    form.HandOver({QLatin1String(TForm1::CalibrationPhrase)});
    const QSize size = form.size();
    const auto checkSheets = [&](const QString& unit) {
        ASSERT_GT(form.Pages().count(), 0) << unit.toStdString();
        EXPECT_EQ(form.size(), size) << unit.toStdString();
        for (int sheet = 0; sheet < form.Pages().count(); ++sheet) {
            form.Pages().setCurrentIndex(sheet);
            QApplication::processEvents();
            QTableWidget* grid = form.Grids().Grid(sheet);
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(cutCells(*grid).join(QStringLiteral(" | ")).toStdString(), "")
                << unit.toStdString() << " / " << form.Pages().tabText(sheet).toStdString();
        }
    };
    form.Item("Read_Item")->trigger();
    checkSheets(QStringLiteral("IMU read"));

    QTemporaryDir folder;
    for (const std::uint8_t type : {4, 5, 11, 15, 17, 19, 21, 23, 25, 30, 32, 35, 36, 40}) {
        const QString path = folder.filePath(QStringLiteral("%1.cms").arg(type));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(
                CmsFile(QStringLiteral("Unit"), type, QStringLiteral("000001"), QByteArray(4096, '\0')));
        }
        dialogs.pushPath(path);
        form.Item("Load_Item")->trigger();
        checkSheets(QString::number(type));
    }
}

// A settings file that cannot be opened is named after "Can't open" and a space, with the reason why in the
// user's language: a missing file, a folder, a file far too large for a settings file. Nothing is loaded.
TEST(OstrelleProgram, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    ScriptedDialogs dialogs;
    storePort(QString());
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("stray.zav"));
    const QString directory = folder.filePath(QStringLiteral("folder.cms"));
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString big = folder.filePath(QStringLiteral("big.cms"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(4 * 1024 * 1024));
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{missing, "IDS_FILENOTFOUND"}, {directory, "IDS_FILEISFOLDER"}, {big, "IDS_FILETOOLARGE"}};
    for (int language :
         {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(Translations::languageCode(language).toStdString());
        ASSERT_TRUE(Translations::load(language));
        TOstrelleProgram program({});
        for (const auto& c : cases) {
            dialogs.clearCalls();
            dialogs.pushPath(c.path);
            program.Form().Item(QStringLiteral("Load_Item"))->trigger();
            const QStringList told = messageTexts(dialogs);
            ASSERT_EQ(told.size(), 1) << c.path.toStdString();
            EXPECT_EQ(told[0].toStdString(), (Translations::tr("IDS_CANT_OPEN") + QLatin1Char(' ') + c.path +
                                              QStringLiteral("\r\n") + Translations::tr(c.reason))
                                                 .toStdString());
            EXPECT_EQ(program.Form().Pages().count(), 0);
        }
    }
    (void)Translations::load(Translations::English);
}

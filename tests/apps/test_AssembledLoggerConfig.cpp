// The logger's settings in a configuration file, through ZavoTools as assembled: while "ZAVO Set-up" holds a
// third-generation simulated logger, Config > Save offers only the logger's section and writes its internal
// A/D records as the logger holds them; Config > Load writes them back, refuses a file of another logger
// kind and tells a write the logger refused.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedInternalAD.h"
#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/WhileWaiting.h"

#include "config/uConfig.h"
#include "setupforms/TCANTxIdent_Frame.h"
#include "setupforms/TInternalAD_Frame.h"
#include "setupforms/TLogRate_Frame.h"
#include "setupforms/TZVLLogging_Frame.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOLSetup.h"
#include "setupforms/uZVLLogOptions.h"
#include "loggersetup/uLoggerSetupService.h"
#include "loggersetup/uZAVOLSetupRules.h"
#include "modules/TModuleChannelGrid.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// Start of one internal A/D record in the simulated logger's memory, with channels counted from 0.
// Records lie 43 bytes apart: channel 0 at 3940, channel 1 at 3983, channel 3 at 4069. The tests
// compare or block the first 27 bytes, so the last byte concerned is the address plus 26.
constexpr std::uint32_t RecordAddress(int channel)
{
    return 3940 + 43 * std::uint32_t(channel);
}

// Holds a streaming simulated logger with "ZAVO Set-up" already open on it. The tests change the
// saved text of a configuration between save() and load(), then compare the logger's bytes, the
// boxes shown and the controls with what the text said.
class LoggerConfigProgram : public AssembledProgram
{
protected:
    // The order matters: the simulator gets its settings, module list and A/D records before the
    // stream starts and the set-up opens, so that the form finds them there. A failed ASSERT in
    // here keeps the test body from running.
    void SetUp() override
    {
        AssembledProgram::SetUp();
        std::optional<SimLoggerProfile> profile = SimLoggerProfiles::byName(QStringLiteral("third-generation"));
        ASSERT_TRUE(profile);
        // Read once, here: a derived fixture that wants more modules has to fill BusModules before
        // this SetUp runs. The module list written to the logger's memory below is built from the
        // combined list.
        profile->BusModules << BusModules;
        settings.load(*profile);
        sim.setMemory(SimMap::ModuleList.Address, SimLoggerProfiles::moduleList(profile->BusModules));
        // Channel n gets the first number n + 1, the second number 0.5 and the name "Chan" with n,
        // so the four records differ and a test can find one in the file by its text: channel 1
        // reads "2 0.5".
        for (int n = 0; n < 4; ++n)
            internalAD.setRecord(n, SimulatedInternalAD::record(1.0f + float(n), 0.5f, "Chan" + QByteArray::number(n),
                                                                "V"));
        sim.startStream(20);
        ASSERT_TRUE(startOnStreamingLogger(sim.devicePath()));
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        ASSERT_NE(LoggerSetupForm(), nullptr);
    }
    // Opens the dialog through the main window's menu item, as a user would. The result can be
    // null, which each caller checks before using it.
    TConfigDialog* openDialog(const char* item)
    {
        main->Item(QString::fromLatin1(item))->trigger();
        return subsystems.Config->Dialog();
    }
    // Saves the logger's section under the given name in the temporary folder and returns the full
    // path. The path comes back even when nothing was written, so the tests look at the file's
    // content; it is empty when no dialog opened. The function returns a value, so it can't use
    // ASSERT and leaves by a plain return instead.
    QString save(const QString& name)
    {
        TConfigDialog* dialog = openDialog("SaveConfig_Item");
        if (dialog == nullptr)
            return {};
        // With the set-up open on a logger, the logger's section has to be enabled and the others
        // disabled, so this is checked at each save.
        for (int s = 0; s < ConfigFile::SectionCount; ++s)
            EXPECT_EQ(dialog->Box(ConfigFile::Section(s))->isEnabled(), s == int(ConfigFile::Section::LoggerOptions));
        dialog->Box(ConfigFile::Section::LoggerOptions)->click();
        const QString path = folder.filePath(name);
        // The answer is queued before the action is triggered, because the file question comes up
        // while trigger() is still running.
        dialogs.pushPath(path);
        dialog->SaveItem()->trigger();
        QCoreApplication::processEvents();
        return path;
    }
    // Takes the two steps of a load: LoadItem reads the file and ticks the sections found in it,
    // ApplyItem sends them on. A failed ASSERT ends this helper but not the test that called it.
    void load(const QString& path)
    {
        TConfigDialog* dialog = openDialog("LoadConfig_Item");
        ASSERT_NE(dialog, nullptr);
        dialogs.pushPath(path);
        dialog->LoadItem()->trigger();
        ASSERT_TRUE(dialog->Box(ConfigFile::Section::LoggerOptions)->isChecked());
        // Forgets the boxes shown so far, so that messages() and refreshed() report on the Apply
        // step alone.
        dialogs.clearCalls();
        dialog->ApplyItem()->trigger();
        QCoreApplication::processEvents();
    }
    // A file that can't be opened gives the same empty array as an empty file; tests that go on to
    // use the content assert on it first.
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opening for writing empties an existing file, so the edited text replaces the saved one
    // completely. A short write counts as failure.
    static bool writeAll(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    /// The error boxes shown (the set-up form's reminder to reload the outputs is information).
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message && call.kind == MessageKind::Error)
                texts << call.text;
        return texts;
    }
    /// The set-up form was refreshed after a load: it reminds the user of the output settings.
    bool refreshed() const
    {
        // Any information box counts, whatever its text, so this is meaningful only after
        // clearCalls(), as load() does it.
        for (const auto& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message && call.kind == MessageKind::Information)
                return true;
        return false;
    }

    /// Modules on the logger's bus besides its own.
    QList<SimModule> BusModules;
    // Declared before the two members below, which are constructed on a reference to it and have
    // to be destroyed before it.
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
    SimulatedInternalAD internalAD{sim};
    QTemporaryDir folder;
};
} // namespace

// Changes one channel in the saved file and loads it: the changed record must reach the logger,
// and its neighbour must come back just as it was.
TEST_F(LoggerConfigProgram, TheLoggersSettingsAreSavedAndLoadedBackOntoTheLogger)
{
    const QString path = save(QStringLiteral("logger.cvf"));
    QByteArray saved = readAll(path);
    ASSERT_TRUE(saved.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nZAVO Settings\r\n\r\n[ZAVO Options]\r\n"
                                 "ZAVO - {ZVL "))
        << saved.constData();
    EXPECT_TRUE(saved.contains("\r\nInternal AD - {(Chan0     ) (V        ) 1 0.5 ")) << saved.constData();

    // The search text carries the padding of the saved form, the name filled to 10 characters and
    // the unit to 9. The new name and unit are written without padding, which the load has to
    // accept as well. If the search text did not match, nothing would be replaced and the record
    // check below would fail.
    saved.replace("(Chan1     ) (V        ) 2 0.5", "(Oil temp) (degC) 0.25 -40");
    ASSERT_TRUE(writeAll(path, saved));
    load(path);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(refreshed());
    EXPECT_EQ(settings.bytes(RecordAddress(1), 27), SimulatedInternalAD::record(0.25f, -40.0f, "Oil temp", "degC"));
    EXPECT_EQ(settings.bytes(RecordAddress(0), 27), SimulatedInternalAD::record(1.0f, 0.5f, "Chan0", "V"));
}

// Uses one edited file twice. With the wrong logger kind nothing may be written; with the kind put
// right, the same change arrives although another channel's write is refused.
TEST_F(LoggerConfigProgram, AFileOfAnotherKindIsRefusedAndARefusedWriteIsTold)
{
    const QString path = save(QStringLiteral("logger.cvf"));
    QByteArray saved = readAll(path);
    ASSERT_FALSE(saved.isEmpty());
    const QByteArray before = settings.bytes(RecordAddress(2), 27);

    // Channel 2 is renamed together with the kind, so that a load which wrongly went ahead would
    // show in the logger's bytes and not just in the missing message.
    QByteArray other = saved;
    other.replace("ZAVO - {ZVL ", "ZAVO - {ZVKA ");
    other.replace("(Chan2     )", "(Changed   )");
    ASSERT_TRUE(writeAll(path, other));
    load(path);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ZAVO data is not for the type of ZAVO you are currently connected to")});
    EXPECT_FALSE(refreshed());
    EXPECT_EQ(settings.bytes(RecordAddress(2), 27), before);

    // Only the kind is put back; the new name stays in the text and is now expected on the logger.
    other.replace("ZAVO - {ZVKA ", "ZAVO - {ZVL ");
    ASSERT_TRUE(writeAll(path, other));
    // Blocks the 27 bytes of channel 3, addresses 4069 to 4095. The message counts channels from 1
    // and so speaks of channel 4.
    settings.refuseAddresses(RecordAddress(3), RecordAddress(3) + 26);
    load(path);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Internal A/D channel 4 could not be written to the ZAVO")});
    // The refusal of one channel does not hold back another: channel 2 has its new name and still
    // its numbers 3 and 0.5.
    EXPECT_EQ(settings.bytes(RecordAddress(2), 27), SimulatedInternalAD::record(3.0f, 0.5f, "Changed", "V"));
}

// Saves once normally, then again over the same file with channel 0 blocked for reading. The
// failed save has to leave the first file byte for byte as it was.
TEST_F(LoggerConfigProgram, AnUnreadableRecordFailsTheSaveAndKeepsTheOldFile)
{
    const QString path = save(QStringLiteral("logger.cvf"));
    const QByteArray saved = readAll(path);
    ASSERT_FALSE(saved.isEmpty());
    settings.refuseAddresses(RecordAddress(0), RecordAddress(0) + 26);
    // The steps of save() are repeated here because this save also asks whether to replace the
    // file; that answer has to be queued along with the path before the action is triggered.
    TConfigDialog* dialog = openDialog("SaveConfig_Item");
    ASSERT_NE(dialog, nullptr);
    dialog->Box(ConfigFile::Section::LoggerOptions)->click();
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Yes); // replace the file
    dialogs.clearCalls();
    dialog->SaveItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages().join(QLatin1Char('|')).contains(QStringLiteral("Internal A/D channel 1 could not be read")))
        << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readAll(path), saved);
    dialog->close();
}

namespace
{
// The third-generation profile's own vehicle CAN module: kind 11 with the logger's serial number.
constexpr std::uint32_t LoggerSerial = 12345;

// Adds access to the logger's own vehicle CAN module, found by its serial number, and to the
// record of what was exchanged on the simulated module bus.
class VehicleCanConfigProgram : public LoggerConfigProgram
{
protected:
    // Slots count from 1, so 0 is free to mean that the module was not found. A slot whose kind is
    // 0 is passed over even if its serial number fits.
    int vciSlot()
    {
        for (int s = 1; s <= TZAVO_Info::SlotCount; ++s)
            if (info().Module(s).SerialNumber == LoggerSerial && info().Module(s).Kind != 0)
                return s;
        return 0;
    }
    // A reference into the session's model, not a copy: values read through it after a load are
    // the loaded ones.
    TZAVO_Info& info() { return subsystems.LoggerSetup->Session()->Info(); }
    // True once a write to group 5 of this channel has gone to the logger's own module. The list
    // of exchanges builds up, so a test clears it before the step it wants to judge.
    bool extraGroupWritten(int channel) const
    {
        for (const SimulatedModuleBus::Exchange& e : settings.Bus.exchanges())
            if (e.Serial == LoggerSerial && e.Write && e.Group == 5 && e.Channel == channel)
                return true;
        return false;
    }
};
} // namespace

// Edits three things in the file, a module channel's ticks, another's name and an A/D channel, and
// follows each to the model, the grids and the channel count.
TEST_F(VehicleCanConfigProgram, LoadingTicksTheModuleChannelsAndTheInternalADGridAsTheUserWould)
{
    auto* form = dynamic_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->InternalAD(), nullptr);
    const int slot = vciSlot();
    ASSERT_NE(slot, 0);
    TModuleChannelGrid* grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    // Must start unticked, otherwise the tick found after the load would prove nothing.
    ASSERT_FALSE(grid->BoxAt(2, TModuleChannelGrid::LogBoxes)->isChecked());
    // The A/D tick may start either way; the test turns it over and reckons with its old state
    // below.
    const bool adLogged = form->InternalAD()->LogBox(0)->isChecked();
    const int channels = info().ChannelCount;

    const QString path = save(QStringLiteral("vci.cvf"));
    QByteArray saved = readAll(path);
    ASSERT_TRUE(saved.contains("\r\nInternal VCI - {")) << saved.constData();
    // Channel 2 logged and sent, channel 1 renamed, internal A/D channel 1's Log tick turned over.
    QString text = QString::fromLatin1(saved);
    // Finds module channel 2's entry with its blank unit. The first group keeps the name, unit and
    // nine fields; the next two groups are the fields to change. Both "VCI 2" and "VCI 02" match,
    // but "VCI 12" does not.
    const QRegularExpression second(QStringLiteral("(\\(VCI\\s+0?2\\s*\\) \\(\\s*\\)(?: \\S+){9}) (\\S+) (\\S+)"));
    const QRegularExpressionMatch m = second.match(text);
    ASSERT_TRUE(m.hasMatch()) << saved.constData();
    // Setting 0x80 leaves the field's other bits alone: 5 would become 133. The match positions
    // belong to the text as it was searched, so this replacement has to come before those that
    // change its length.
    text.replace(m.capturedStart(), m.capturedLength(),
                 m.captured(1) + QLatin1Char(' ') + QString::number(m.captured(2).toInt() | 0x80) + QStringLiteral(" -1"));
    text.replace(QRegularExpression(QStringLiteral("\\(VCI\\s+0?1\\s*\\)")), QStringLiteral("(Rpm        )"));
    const QRegularExpression ad(QStringLiteral("\\(Chan0\\s*\\) \\(V\\s*\\) 1 0\\.5 \\S+ \\S+"));
    ASSERT_TRUE(text.contains(ad));
    // A tick is written as -1 and its absence as 0, so a channel that was logged gets 0 here and
    // one that was not gets -1.
    text.replace(ad, QStringLiteral("(Brake     ) (bar      ) 1 0.5 %1 0").arg(adLogged ? 0 : -1));
    ASSERT_TRUE(writeAll(path, text.toLatin1()));
    // Drops the traffic of opening and saving, so that the group 5 write looked for later can only
    // stem from the load.
    settings.Bus.clearExchanges();

    // Done by hand instead of through load(), because the test needs the dialog itself to see
    // whether it is enabled during Apply.
    TConfigDialog* dialog = openDialog("LoadConfig_Item");
    ASSERT_NE(dialog, nullptr);
    dialogs.pushPath(path);
    dialog->LoadItem()->trigger();
    ASSERT_TRUE(dialog->Box(ConfigFile::Section::LoggerOptions)->isChecked());
    dialogs.clearCalls();
    // The window stays disabled while the settings travel to the logger.
    std::optional<bool> enabledMeanwhile;
    const WhileWaiting look([&] { enabledMeanwhile = dialog->isEnabled(); });
    dialog->ApplyItem()->trigger();
    QCoreApplication::processEvents();
    // The optional stays empty if the look never took place, so this fails in that case as well as
    // when the window was enabled.
    EXPECT_EQ(enabledMeanwhile, std::optional<bool>(false));
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();

    EXPECT_TRUE(extraGroupWritten(2));
    // The refresh builds the module tabs again.
    grid = form->ModuleGrid(slot);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->BoxAt(2, TModuleChannelGrid::LogBoxes)->isChecked());
    EXPECT_TRUE(grid->BoxAt(2, TModuleChannelGrid::SerialBoxes)->isChecked());
    // The model counts channels from 0 and the module grid counts its rows from 1: Channels[0] and
    // row 1 are the same channel.
    EXPECT_EQ(info().Module(slot).Channels[0].NameText(), QStringLiteral("Rpm"));
    EXPECT_EQ(grid->ButtonAt(1, TModuleChannelGrid::NameColumn)->text(), QStringLiteral("Rpm"));
    EXPECT_EQ(form->InternalAD()->LogBox(0)->isChecked(), !adLogged);
    EXPECT_EQ(form->InternalAD()->ChannelButton(0)->text(), QStringLiteral("Brake"));
    // Module channel 2 adds one and the A/D channel adds or removes one. From 10 channels this
    // gives 12 if the A/D channel was not logged before, and 10 if it was.
    EXPECT_EQ(info().ChannelCount, channels + 1 + (adLogged ? -1 : 1));
    // The bar stops at its maximum even when more channels are logged than it can show.
    EXPECT_EQ(form->LoadingBar()->value(), std::min<int>(info().ChannelCount, form->LoadingBar()->maximum()));
}

// Closing the set-up writes back what the model holds: after a load every control shows it, not only the
// channel grids. Each value the file carries is changed from what the logger holds, so that a control the
// refresh left alone still shows the logger's value.
TEST_F(LoggerConfigProgram, LoadingAConfigurationShowsItsSettingsInEveryControlOfTheSetUpForm)
{
    auto* form = qobject_cast<TZAVOLSetup_Form*>(LoggerSetupForm());
    ASSERT_NE(form, nullptr);
    const TZAVO_Info& info = subsystems.LoggerSetup->Session()->Info();
    // These three are copies, while info is a reference to the live model: after the load the
    // copies would still hold the old settings and info the new ones.
    const TSetupLog log = info.SetupTabInfo.Log;
    const TSetupGPS gps = info.SetupTabInfo.GPS;
    const TSetupCAN can = info.SetupTabInfo.CAN;
    const QString path = save(QStringLiteral("logger.cvf"));
    QString text = QString::fromLatin1(readAll(path));

    // Logging - {log mask, serial mask, log rate, serial rate, stop delay, log when moving, then per log
    // condition: channel, condition - 1, value}
    const int rate = log.LogRate == 5 ? 6 : 5;
    const int serial = log.SerialRate == 1 ? 2 : 1;
    // The delay counts twentieths of a second: 100 is 5 seconds and 40 is 2 seconds.
    const int delay = log.StopLogDelay == 100 ? 40 : 100;
    const int delayItem = delay == 100 ? 3 : 2; // "5 seconds", "2 seconds"
    const int conditions = log.LogWhenMoving == 2 ? 1 : 2;
    const QRegularExpression logging(QStringLiteral("Logging - \\{([^}]*)\\}"));
    const QRegularExpressionMatch loggingLine = logging.match(text);
    ASSERT_TRUE(loggingLine.hasMatch()) << text.toStdString();
    QStringList values = loggingLine.captured(1).split(QLatin1Char(' '));
    // Six leading values and three for each of eight log conditions make 30. The second condition
    // therefore starts at index 6 + 3 = 9.
    ASSERT_EQ(values.size(), 30) << text.toStdString();
    values[2] = QString::number(rate);
    values[3] = QString::number(serial);
    values[4] = QString::number(delay);
    values[5] = QString::number(conditions);
    // The second log condition, unused on this logger: the first channel of the list, "<", 7.
    values[9] = QStringLiteral("0");
    // Stored as the condition less 1, so 2 stands for the third condition, which the options
    // window shows as "<".
    values[10] = QStringLiteral("2");
    values[11] = QStringLiteral("7");
    text.replace(loggingLine.capturedStart(), loggingLine.capturedLength(),
                 QStringLiteral("Logging - {") + values.join(QLatin1Char(' ')) + QLatin1Char('}'));

    // GPS - {Kalman speed level, Kalman position level, optimisation}
    const int speedLevel = gps.VelocityFilter == 2 ? 3 : 2;
    const int positionLevel = gps.PositionFilter == 1 ? 4 : 1;
    const int optimisation = gps.Optimisation == 10 ? 4 : 10;
    const int optimisationItem = optimisation == 10 ? 1 : 2; // "High dynamics", "Low dynamics"
    const QRegularExpression gpsLine(QStringLiteral("GPS - \\{[^}]*\\}"));
    // Checked first because replacing a pattern that is not found leaves the text unchanged
    // without any sign.
    ASSERT_TRUE(gpsLine.match(text).hasMatch()) << text.toStdString();
    text.replace(gpsLine,
                 QStringLiteral("GPS - {%1 %2 %3}").arg(speedLevel).arg(positionLevel).arg(optimisation));

    // CAN - {baud, bus mode, module bus, (ident 1) extended 1, ...}; on this logger the bus mode's bits tick
    // the identifiers that are sent.
    const int baud = can.BaudRate == 2 ? 3 : 2;
    // Flips bit 0 alone: 3 becomes 2 and 2 becomes 3. The first identifier's tick turns over and
    // the other bits stay as they were.
    const int busMode = can.BusMode ^ 0x01;
    const int moduleBus = can.ModuleBus == 0 ? 255 : 0;
    // The state wanted after the load, the opposite of what the logger holds now; it is written to
    // the file as -1 or 0.
    const bool extended = can.GetExtendedId(0) == 0;
    // Ends at the first identifier's extended mark, without the closing brace, so the remaining
    // identifiers are kept as saved.
    const QRegularExpression canLine(QStringLiteral("CAN - \\{\\S+ \\S+ \\S+ \\([^)]*\\) \\S+"));
    ASSERT_TRUE(canLine.match(text).hasMatch()) << text.toStdString();
    text.replace(canLine, QStringLiteral("CAN - {%1 %2 %3 (123) %4")
                              .arg(baud)
                              .arg(busMode)
                              .arg(moduleBus)
                              .arg(extended ? -1 : 0));
    ASSERT_TRUE(writeAll(path, text.toLatin1()));

    load(path);

    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    // The model is checked before the controls: if these hold and a control below differs, the
    // fault lies in showing the value and not in loading it.
    ASSERT_EQ(info.SetupTabInfo.Log.LogRate, rate);
    ASSERT_EQ(info.SetupTabInfo.Log.StopLogDelay, delay);
    ASSERT_EQ(info.SetupTabInfo.GPS.Optimisation, optimisation);
    ASSERT_EQ(info.SetupTabInfo.CAN.ModuleBus, moduleBus);
    ASSERT_EQ(info.SetupTabInfo.CAN.TxIdentText(0), QStringLiteral("123"));
    const TSetupFrames& frames = form->Frames();
    ASSERT_NE(frames.ZVLLogging, nullptr);
    ASSERT_NE(frames.CANTxIdent, nullptr);
    ASSERT_NE(frames.ConfigCAN, nullptr);
    // Logging page
    EXPECT_EQ(frames.ZVLLogging->LogRate_Frame()->LogRate_ComboBox()->currentData().toInt(), rate);
    EXPECT_EQ(frames.ZVLLogging->SerialOP_Buttons()->checkedId(),
              ZAVOLRules::SerialRateItem(std::uint8_t(serial), GlobalVariables->ZAVOType.FirmwareRevision));
    EXPECT_EQ(frames.ZVLLogging->StopLogDelay_ComboBox()->currentIndex(), delayItem);
    EXPECT_EQ(frames.ZVLLogging->LogConditions_RadioGroup()->checkedId(), conditions);
    // Asks isHidden() because isVisible() would also be false for a control on a page that is not
    // in front.
    EXPECT_EQ(!form->Advanced_Btn()->isHidden(), conditions == 2);
    bool conditionShown = false;
    // Set up before OpenLogOptions(), which does not return until the window is closed. The flag
    // proves that the checks inside ran; without it a window that never opened would pass
    // unnoticed.
    WhenModal<TZVLLogOptions>([&](TZVLLogOptions& window) {
        conditionShown = true;
        EXPECT_TRUE(window.UsedBox(1)->isChecked());
        EXPECT_EQ(window.ChannelBox(1)->currentIndex(), 0);
        EXPECT_EQ(window.ConditionBox(1)->currentText(), QStringLiteral("<"));
        EXPECT_EQ(window.ValueEdit(1)->text().toDouble(), 7.0);
        window.Close_Item()->trigger();
    });
    form->OpenLogOptions();
    EXPECT_TRUE(conditionShown);
    // GPS page
    EXPECT_EQ(form->Velocity_TrackBar()->value(), speedLevel);
    EXPECT_EQ(form->Position_TrackBar()->value(), positionLevel);
    ASSERT_NE(form->OptimisationItem(optimisationItem), nullptr);
    EXPECT_TRUE(form->OptimisationItem(optimisationItem)->isChecked());
    // CAN page: bit rate, the identifiers sent, the module bus's picture
    EXPECT_TRUE(frames.ConfigCAN->BaudRateItem(baud)->isChecked());
    // The bit rate appears in two frames, and the refresh has to reach both.
    EXPECT_TRUE(frames.CANTxIdent->BaudItem(baud)->isChecked());
    EXPECT_EQ(frames.CANTxIdent->CANTxIdent_CheckBox(0)->isChecked(), (busMode & 0x01) != 0);
    EXPECT_EQ(frames.CANTxIdent->CANTxIdent_Edit(0)->text(), QStringLiteral("123"));
    // This box counts identifiers from 1, the tick and edit above from 0; all three belong to the
    // first identifier.
    EXPECT_EQ(form->XTDCheckBox(1)->isChecked(), extended);
    // One of the two pictures shows at a time: the first for module bus 0, the second for any
    // other value, here 255.
    EXPECT_EQ(!frames.ConfigCAN->CorvantisCAN_Image()->isHidden(), moduleBus == 0);
    EXPECT_EQ(!frames.ConfigCAN->CorvantisRS232_Image()->isHidden(), moduleBus != 0);
}

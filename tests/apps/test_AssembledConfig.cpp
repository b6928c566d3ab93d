// Configuration files through the assembled program: the report generator's built-in tests written into
// "Saved Tests", its saved tests and its defaults file.
#include "ReportGeneratorProgram.h"

#include "support/TestSupport.h"

#include "config/uConfig.h"
#include "core/uWindowPositions.h"
#include "config/uConfigReportGenerator.h"
#include "datafiles/uZAV_RunSlots.h"
#include "graph/uGraph.h"
#include "graph/uGraphCircuit.h"
#include "graph/uGraphService.h"

#include <QCheckBox>
#include <QFile>
#include <QScreen>

namespace
{
// A file that is missing or cannot be opened reads as an empty array, the same as a file of no
// bytes, so a test that relies on the file being there checks the bytes for emptiness or for a
// start.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly truncates. The count returned by write() is
// compared so that a short write counts as a failure, and an empty array still succeeds with 0 ==
// 0. The QFile closes on return, so the bytes are on disk before the program under test opens the
// path.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString savedTest(const char* name)
{
    return QDir(TConfig::SavedTestsFolder()).filePath(QString::fromLatin1(name));
}
} // namespace

// Follows one built-in test through three states of its file: absent, present in the current
// format with an edit, and present with an older version line. The step of the speed lines tells
// which source was used: 10 comes from the built-in test, 5 from the edited file.
TEST_F(ReportGeneratorProgram, ATestButtonWritesItsBuiltInTestIntoSavedTestsAndLoadsIt)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    // The file must be absent here, or the press below could load an earlier copy without writing
    // one. The result is ignored because there may be nothing to remove.
    QFile::remove(savedTest("Accel Test.cvf"));

    window->DefaultTestItem(4)->trigger();
    const QByteArray written = readAll(savedTest("Accel Test.cvf"));
    ASSERT_FALSE(written.isEmpty());
    EXPECT_TRUE(written.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nReport Generator Settings\r\n\r\n"));
    EXPECT_TRUE(window->Model().Conditions().EndOfAccelerationOn);
    EXPECT_EQ(window->Model().Grid().Columns[1].Label, QStringLiteral("Speed(km/h)"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - Accel Test"));
    EXPECT_EQ(window->Model().Data().TestName, QStringLiteral("Accel Test.cvf"));

    // A file of the current format is used as it stands; an older one is written afresh.
    QByteArray edited = written;
    // Only the step changes, from 10 to 5. Were this text not in the file, the copy would equal
    // what was written and the expectation of 5 would fail.
    edited.replace("-1 10 0 0 0 1", "-1 5 0 0 0 1");
    ASSERT_TRUE(writeAll(savedTest("Accel Test.cvf"), edited));
    window->DefaultTestItem(4)->trigger();
    EXPECT_EQ(window->Model().Conditions().SpeedLineStep, 5);
    // The older copy keeps the step of 5 and differs from the edited one only in its version line,
    // 13 in place of 14. Reading 10 afterwards therefore shows that its contents were dropped, and
    // the last comparison that the file was replaced byte for byte.
    QByteArray old = edited;
    old.replace("cvf 5.2.3.14.3.1", "cvf 5.2.3.13.3.1");
    ASSERT_TRUE(writeAll(savedTest("Accel Test.cvf"), old));
    window->DefaultTestItem(4)->trigger();
    EXPECT_EQ(window->Model().Conditions().SpeedLineStep, 10);
    EXPECT_EQ(readAll(savedTest("Accel Test.cvf")), written);
}

// Item 3 serves as the assignable button: its menu saves the settings in force to a file, and
// pressing it then loads that file. Item 4, the acceleration test, is loaded in between as a known
// other state, with a StartSpeed of 0.
TEST_F(ReportGeneratorProgram, AssignCurrentTestSettingsSavesATestThatLoadsBackAndADamagedCopyChangesNothing)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(1)->trigger(); // the brake test
    // 88 and "Mine" are markers: they can come back later only from the file saved below.
    window->Model().Conditions().StartSpeed = 88;
    window->Model().Grid().Columns[0].Label = QStringLiteral("Mine");

    QAction* assign = window->DefaultTestItem(3)->menu()->findChild<QAction*>(QStringLiteral("Circuit_Test_Assign"));
    ASSERT_NE(assign, nullptr);
    ASSERT_TRUE(assign->isEnabled());
    // The answer to the file dialog has to be queued before the action that opens it is triggered.
    // The name is given without an extension, and the file is expected as "mine.cvf".
    dialogs.pushPath(folder.filePath(QStringLiteral("mine")));
    assign->trigger();
    const QString file = folder.filePath(QStringLiteral("mine.cvf"));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(window->DefaultTestItem(3)->text(), QStringLiteral("mine"));
    QString pickFolder;
    // The folder of an assigned test is stored under the test's file name, with the platform's own
    // separators, so the comparison converts the path too.
    TRegistryRoutines().StringValue(QStringLiteral("\\Report Generator\\Pick Test"), QStringLiteral("mine.cvf"),
                                    pickFolder, RegistryRead, false);
    EXPECT_EQ(pickFolder, QDir::toNativeSeparators(folder.path()));

    // Loading another test first takes StartSpeed from 88 to 0; without this step the 88 read
    // after pressing item 3 could simply be the value left in the model.
    window->DefaultTestItem(4)->trigger();
    EXPECT_EQ(window->Model().Conditions().StartSpeed, 0);
    window->DefaultTestItem(3)->trigger();
    EXPECT_EQ(window->Model().Conditions().StartSpeed, 88);
    EXPECT_EQ(window->Model().Grid().Columns[0].Label, QStringLiteral("Mine"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - mine"));

    // A value that does not convert: one message, and the test in force stays.
    window->DefaultTestItem(4)->trigger();
    QByteArray damaged = readAll(file);
    // The key stays intact and only its first value gets an "x" in front, so the line is still
    // found but does not convert.
    damaged.replace("Extra Info - {", "Extra Info - {x");
    ASSERT_TRUE(writeAll(file, damaged));
    // Earlier calls are dropped so that the count of one covers this load alone.
    dialogs.clearCalls();
    window->DefaultTestItem(3)->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.contains(QStringLiteral("Extra Info"))) << dialogs.calls()[0].text.toStdString();
    // The damaged file still holds a StartSpeed of 88 in readable form. Seeing 0, with the end of
    // acceleration still on, shows that the readable values were not applied either.
    EXPECT_EQ(window->Model().Conditions().StartSpeed, 0);
    EXPECT_TRUE(window->Model().Conditions().EndOfAccelerationOn);
}

// The window's settings go to RepGen.cvf when it closes and come back when it opens again. The
// gates are left out of that file, although a configuration saved by the user does contain them.
TEST_F(ReportGeneratorProgram, TheReportGeneratorKeepsItsDefaultsAcrossClosingWithoutItsGates)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(2)->trigger(); // brake trigger
    // 77 marks a setting changed after the built-in test was loaded, so finding it again proves
    // that the defaults file was read and not just the built-in test.
    window->Model().Conditions().MFDDStartPercent = 77;
    window->close();
    // Lets the events posted by closing run before the file is read and the window opened anew.
    QCoreApplication::processEvents();
    const QByteArray defaults =
        readAll(QDir(TConfig::DefaultSettingsFolder()).filePath(QStringLiteral("RepGen.cvf")));
    ASSERT_FALSE(defaults.isEmpty());
    EXPECT_FALSE(defaults.contains("Start Finish Lines"));
    // Guards the check above: the gates are missing from a file that has its other settings, not
    // from one cut short.
    EXPECT_TRUE(defaults.contains("Extra Info - {"));

    // The pointer is taken afresh from open(), since the earlier one belongs to the window that
    // was closed.
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Model().Conditions().MFDDStartPercent, 77);
    EXPECT_TRUE(window->Model().Conditions().StartTriggerOn);
}

// A full round through both dialogs: save, refuse to overwrite, load, apply. MinSpeed carries the
// proof, with 42 in the file and 7 in the model until the file is applied.
TEST_F(ReportGeneratorProgram, TheConfigurationItemsSaveAndApplyTheTickedSections)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    window->DefaultTestItem(5)->trigger(); // zero to zero
    window->Model().Conditions().MinSpeed = 42;

    main->Item(QStringLiteral("SaveConfig_Item"))->trigger();
    TConfigDialog* dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Configuration"));
    // A section can be ticked only while there is something to save for it, and the save item
    // stays disabled until a section is ticked.
    EXPECT_TRUE(dialog->Box(ConfigFile::Section::ReportGenerator)->isEnabled());
    EXPECT_FALSE(dialog->Box(ConfigFile::Section::GraphRuns)->isEnabled()); // no graph open
    EXPECT_FALSE(dialog->SaveItem()->isEnabled());
    dialog->Box(ConfigFile::Section::ReportGenerator)->click();
    ASSERT_TRUE(dialog->SaveItem()->isEnabled());
    dialogs.pushPath(folder.filePath(QStringLiteral("plan")));
    dialog->SaveItem()->trigger();
    // A successful save closes the dialog; the events are run so that Dialog() is null by the time
    // it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(subsystems.Config->Dialog(), nullptr);
    const QByteArray saved = readAll(folder.filePath(QStringLiteral("plan.cvf")));
    EXPECT_TRUE(saved.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nReport Generator Settings\r\n\r\n"
                                 "[Report Generator]\r\nTest Conditions - {"));
    EXPECT_TRUE(saved.contains("\r\nStart Finish Lines - {"));

    // Saving over it asks first; No leaves the file alone and the dialog open.
    main->Item(QStringLiteral("SaveConfig_Item"))->trigger();
    dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Box(ConfigFile::Section::ReportGenerator)->click();
    // 7 makes the settings differ from the stored 42. If the file were written in spite of the
    // answer No, its bytes would change, and the load further down could not bring back 42.
    window->Model().Conditions().MinSpeed = 7;
    dialogs.pushPath(folder.filePath(QStringLiteral("plan")));
    // Two answers are queued for one trigger: the path for the file dialog, then No for the
    // question about overwriting.
    dialogs.pushButton(QMessageBox::No);
    dialog->SaveItem()->trigger();
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("plan.cvf"))), saved);
    // The same pointer as before means that the dialog was kept, not closed and replaced by
    // another.
    ASSERT_EQ(subsystems.Config->Dialog(), dialog);
    dialog->close();
    QCoreApplication::processEvents();

    main->Item(QStringLiteral("LoadConfig_Item"))->trigger();
    dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load Configuration"));
    // The load dialog starts with its sections disabled. Choosing a file enables and ticks those
    // the file lists, here the report generator but not the desktop, and nothing reaches the
    // program until the apply item is triggered.
    EXPECT_FALSE(dialog->Box(ConfigFile::Section::ReportGenerator)->isEnabled());
    dialogs.pushPath(folder.filePath(QStringLiteral("plan.cvf")));
    dialog->LoadItem()->trigger();
    EXPECT_TRUE(dialog->Box(ConfigFile::Section::ReportGenerator)->isChecked());
    EXPECT_FALSE(dialog->Box(ConfigFile::Section::Desktop)->isEnabled());
    ASSERT_TRUE(dialog->ApplyItem()->isEnabled());
    dialog->ApplyItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Model().Conditions().MinSpeed, 42);
    // The window's title takes the name of the configuration file, as it does for a test file.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Report Generator - plan"));
}

// Config > Load of a file that is no configuration file: one error box, titled for loading, naming the file
// and what is wrong with it; nothing becomes applicable.
TEST_F(ReportGeneratorProgram, AFileWithoutAVersionLineIsRefusedWithOneMessageNamingTheFileAndWhy)
{
    start();
    ASSERT_NE(open(), nullptr);
    const QString cvf = QStringLiteral("cvf 5.2.3.14.3.1");
    // Bytes is what the file holds, and Why the last part of the message expected for it.
    struct Case {
        const char* Name;
        QByteArray Bytes;
        QString Why;
    };
    // The first case is wrong only in its separators. Files with no bytes and files with nothing
    // but line breaks share one reason. The binary case needs the explicit length 7 because its
    // text contains zero bytes. Its first line is 7 + 60 = 67 characters long and is quoted cut to
    // 40: "PK", five "?" for the unprintable bytes and 33 of the "x", followed by "...".
    const Case cases[] = {
        {"commas.cvf", "cvf 5,2,3,14,3,1\r\n[Sections Saved]\r\nReport Generator Settings\r\n",
         Translations::tr("IDS_CONFIG_NOVERSIONLINE").arg(QStringLiteral("cvf 5,2,3,14,3,1"), cvf)},
        {"empty.cvf", "", Translations::tr("IDS_CONFIG_EMPTYFILE")},
        {"blank.cvf", "\r\n\r\n", Translations::tr("IDS_CONFIG_EMPTYFILE")},
        {"binary.cvf", QByteArray("PK\x03\x04\x14\x00\x00", 7) + QByteArray(60, 'x') + "\r\n",
         Translations::tr("IDS_CONFIG_NOVERSIONLINE")
             .arg(QStringLiteral("PK?????") + QString(33, QLatin1Char('x')) + QStringLiteral("..."), cvf)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = folder.filePath(QLatin1String(c.Name));
        ASSERT_TRUE(writeAll(file, c.Bytes));
        main->Item(QStringLiteral("LoadConfig_Item"))->trigger();
        TConfigDialog* dialog = subsystems.Config->Dialog();
        ASSERT_NE(dialog, nullptr);
        // Cleared in every round, since the record would otherwise still hold the box of the case
        // before.
        dialogs.clearCalls();
        dialogs.pushPath(file);
        dialog->LoadItem()->trigger();
        // Only message boxes are counted, as the record can also hold calls of another kind, such
        // as the file dialog answered just above.
        QList<ScriptedDialogs::Call> boxes;
        for (const auto& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message)
                boxes << call;
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].kind, MessageKind::Error);
        EXPECT_EQ(boxes[0].title, Translations::tr("IDS_LOADCONFIG")) << boxes[0].title.toStdString();
        EXPECT_EQ(boxes[0].text, Translations::tr("IDS_INVALID_FILE") + QStringLiteral(": ") +
                                     QDir::toNativeSeparators(file) + QStringLiteral("\r\n") + c.Why)
            << boxes[0].text.toStdString();
        EXPECT_FALSE(dialog->Box(ConfigFile::Section::ReportGenerator)->isEnabled());
        EXPECT_FALSE(dialog->ApplyItem()->isEnabled());
        // Closed before the next round, so that its load item starts from a fresh dialog with no
        // section enabled.
        dialog->close();
        QCoreApplication::processEvents();
    }
}

// Saves a run by its path, removes both graph and run, and expects applying the file to restore
// the two.
TEST_F(ReportGeneratorProgram, GraphRunsComeBackFromTheirFullPathsEvenInDottedFolders)
{
    start();
    // The folder's name has a dot at its start and another inside, besides the one before the
    // file's extension, so a path split at the wrong dot would not lead back to the run.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral(".runs.d")));
    const QString path = folder.filePath(QStringLiteral(".runs.d/drive.zav"));
    ASSERT_TRUE(SimulatedTestDrive::WriteZav(path, shortDrive()));
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    ASSERT_TRUE(subsystems.Graph->Exists());
    main->Services().DataFiles->LoadPresetFile(path, 1);
    ASSERT_GT(GlobalVariables->FileData.GetSampleCount(1), 0);

    main->Item(QStringLiteral("SaveConfig_Item"))->trigger();
    TConfigDialog* dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Box(ConfigFile::Section::GraphRuns)->isEnabled());
    dialog->Box(ConfigFile::Section::GraphRuns)->click();
    dialogs.pushPath(folder.filePath(QStringLiteral("runs.cvf")));
    dialog->SaveItem()->trigger();
    QCoreApplication::processEvents();
    // The section has one line for the run: its slot number, then the full path in braces. The
    // comparison covers the whole file, so a line for an unused slot would fail it.
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("runs.cvf"))),
              "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nGraph Runs\r\n\r\n[Graph Runs]\r\n1 - {" + path.toLocal8Bit() +
                  "}\r\n");

    // The graph closed and the runs gone: applying the file opens the graph and loads the run again.
    subsystems.Graph->Close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(subsystems.Graph->Exists());
    // The run has to leave its slot as well as the graph. Otherwise the sample count and path
    // checked after applying could be those loaded at the start.
    RunSlots::ClearAllRunSlots(*GlobalVariables);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 0);
    main->Item(QStringLiteral("LoadConfig_Item"))->trigger();
    dialog = subsystems.Config->Dialog();
    ASSERT_NE(dialog, nullptr);
    dialogs.pushPath(folder.filePath(QStringLiteral("runs.cvf")));
    dialog->LoadItem()->trigger();
    ASSERT_TRUE(dialog->Box(ConfigFile::Section::GraphRuns)->isChecked());
    dialog->ApplyItem()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(subsystems.Graph->Exists());
    QString loaded;
    (void)GlobalVariables->FileData.GetFilePath(1, loaded);
    EXPECT_EQ(loaded, path);
    const int samples = GlobalVariables->FileData.GetSampleCount(1);
    EXPECT_GT(samples, 0);
    // Drawn by the graph it opened, as the Load item draws a run: its chart's run and its map's track.
    TGraphMenu* graph = subsystems.Graph->Menu();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(graph->Model().RunExists(1));
    EXPECT_EQ(graph->Model().Run(1)->SampleCount, samples);
    EXPECT_EQ(int(graph->Map()->Track(1).size()), samples);
}

namespace
{
// Drives the configuration items as a user does: the save dialog with one section ticked, the load dialog
// applying what a file lists.
class ConfigProgram : public ReportGeneratorProgram
{
protected:
    /// Saves the \a section into \a name in the test folder; the file's bytes.
    QByteArray saveSection(ConfigFile::Section section, const QString& name)
    {
        // Returns no bytes when the dialog does not open, the section is not on offer or no file
        // was written, so a caller's check of the file's start fails in those cases too. click()
        // toggles, which ticks the box here because a new save dialog has nothing ticked.
        main->Item(QStringLiteral("SaveConfig_Item"))->trigger();
        TConfigDialog* dialog = subsystems.Config->Dialog();
        if (dialog == nullptr || !dialog->Box(section)->isEnabled())
            return {};
        dialog->Box(section)->click();
        dialogs.pushPath(folder.filePath(name));
        dialog->SaveItem()->trigger();
        QCoreApplication::processEvents();
        return readAll(folder.filePath(name));
    }
    /// Loads \a name and applies what it lists, less \a untick; false when \a section was not offered.
    bool applyFile(const QString& name, ConfigFile::Section section,
                   std::optional<ConfigFile::Section> untick = std::nullopt)
    {
        main->Item(QStringLiteral("LoadConfig_Item"))->trigger();
        TConfigDialog* dialog = subsystems.Config->Dialog();
        if (dialog == nullptr)
            return false;
        dialogs.pushPath(folder.filePath(name));
        dialog->LoadItem()->trigger();
        // Loading ticks the sections the file offers. One left unticked cannot be applied, so the
        // dialog is closed to leave none open for the next step.
        if (!dialog->Box(section)->isChecked()) {
            dialog->close();
            return false;
        }
        // A click toggles the box, so the section named by untick has to be one that loading has
        // ticked; on an unticked box it would do the opposite.
        if (untick)
            dialog->Box(*untick)->click();
        // Cleared after loading and before applying, so that the calls a test finds afterwards
        // come from the apply step alone.
        dialogs.clearCalls();
        dialog->ApplyItem()->trigger();
        QCoreApplication::processEvents();
        // True means that the section was offered and the apply item triggered, not that the
        // values were accepted: a file with a damaged value gives true as well, and the test then
        // looks at the message shown.
        return true;
    }
    /// Opens the graph with a short drive as run 1.
    TGraphModel* graphWithRun()
    {
        // Null when the file cannot be written, the graph does not open or the run does not
        // arrive. The model returned belongs to the graph's menu, so it must be fetched again once
        // the graph has been closed and reopened.
        const QString path = folder.filePath(QStringLiteral("drive.zav"));
        if (!SimulatedTestDrive::WriteZav(path, shortDrive()))
            return nullptr;
        main->Item(QStringLiteral("Graph_Item"))->trigger();
        if (!subsystems.Graph->Exists())
            return nullptr;
        main->Services().DataFiles->LoadPresetFile(path, 1);
        TGraphMenu* menu = subsystems.Graph->Menu();
        // Filling the slot may already have given the graph its run; it is loaded from the slot
        // only if it has not.
        if (!menu->Model().RunExists(1))
            menu->LoadRunFromSlot(1, true);
        return menu->Model().RunExists(1) ? &menu->Model() : nullptr;
    }
    /// Replaces the line of \a bytes that starts with \a start.
    static void replaceLine(QByteArray& bytes, const QByteArray& start, const QByteArray& line)
    {
        // Searching with the line break in front matches the key only at the start of a line, and
        // the + 2 steps over that break. In "A\r\nB - {1}\r\nC" the key "B - {" gives a start of 3
        // and a length of 10 - 3 = 7, so "B - {1}" is replaced and the break after it stays. The
        // line must exist, must not be the first and must end in a line break.
        const qsizetype at = bytes.indexOf("\r\n" + start) + 2;
        bytes.replace(at, bytes.indexOf("\r\n", at) - at, line);
    }
};
} // namespace

TEST_F(ConfigProgram, TheGraphsChannelsAndAxesAreSavedAndAppliedToTheOpenGraph)
{
    start();
    TGraphModel* model = graphWithRun();
    ASSERT_NE(model, nullptr);
    model->Slot(0).Axis.Maximum = 4.5; // the layout the graph shows, not yet stored

    QByteArray saved = saveSection(ConfigFile::Section::ChannelAxis, QStringLiteral("axes.cvf"));
    ASSERT_TRUE(saved.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nGraph Channels / Axis\r\n\r\n"
                                 "[Channel / Axis]\r\nChart - {"));
    EXPECT_TRUE(saved.contains("\r\nExtra Axis 0 - {4.5 "));

    // Edited on disk: lateral acceleration shown on a fixed range of -1..3.
    replaceLine(saved, "Extra Axis 0 - {", "Extra Axis 0 - {3 -1 0 0 0 0 -1 ()}");
    replaceLine(saved, "Latacc - {", "Latacc - {-1 0 0 clRed clRed clRed clRed}");
    ASSERT_TRUE(writeAll(folder.filePath(QStringLiteral("axes.cvf")), saved));
    ASSERT_TRUE(applyFile(QStringLiteral("axes.cvf"), ConfigFile::Section::ChannelAxis));
    EXPECT_EQ(model->Slot(0).Axis.Maximum, 3.0);
    EXPECT_EQ(model->Slot(0).Axis.Minimum, -1.0);
    EXPECT_FALSE(model->Slot(0).Axis.AutoScale);
    EXPECT_TRUE(GlobalVariables->ChannelById(9)->Shown);

    // A damaged copy: one message, nothing applied.
    saved.replace("Extra Axis 0 - {3 -1", "Extra Axis 0 - {x -1");
    ASSERT_TRUE(writeAll(folder.filePath(QStringLiteral("axes.cvf")), saved));
    // 8 is neither the 3 applied before nor a number in the damaged line, so finding it afterwards
    // shows that the axis was left alone.
    model->Slot(0).Axis.Maximum = 8;
    ASSERT_TRUE(applyFile(QStringLiteral("axes.cvf"), ConfigFile::Section::ChannelAxis));
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.contains(QStringLiteral("Extra Axis 0")));
    EXPECT_EQ(model->Slot(0).Axis.Maximum, 8.0);
}

TEST_F(ConfigProgram, TheGraphsAdvancedLookIsSavedAndApplied)
{
    start();
    TGraphModel* model = graphWithRun();
    ASSERT_NE(model, nullptr);
    // The styles are counted from 1, so index 2 is the second number of the saved line.
    model->CursorStyle[2] = 7;

    QByteArray saved = saveSection(ConfigFile::Section::AdvancedGraph, QStringLiteral("look.cvf"));
    ASSERT_TRUE(saved.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nAdvanced Graph Settings\r\n\r\n"
                                 "[Advanced Graph]\r\nZoom - {"));
    const qsizetype at = saved.indexOf("Cursor Position Style - {");
    ASSERT_GT(at, 0);
    // Split at the blanks, the line gives "Cursor", "Position", "Style", "-", then the first
    // number with its brace as part 4 and the second as part 5, which is the 7 set above.
    EXPECT_EQ(saved.mid(at, saved.indexOf("\r\n", at) - at).split(' ').at(5), "7");

    // Each number equals its own index, so a shift by one place on reading would show. The margins
    // are told apart the same way: the first, 5, is the top one and the last, 8, the right one.
    replaceLine(saved, "Cursor Position Style - {", "Cursor Position Style - {1 2 3 4}");
    replaceLine(saved, "Margin - {", "Margin - {5 6 7 8}");
    ASSERT_TRUE(writeAll(folder.filePath(QStringLiteral("look.cvf")), saved));
    ASSERT_TRUE(applyFile(QStringLiteral("look.cvf"), ConfigFile::Section::AdvancedGraph));
    EXPECT_EQ(model->CursorStyle[1], 1);
    EXPECT_EQ(model->CursorStyle[4], 4);
    EXPECT_EQ(GlobalVariables->GraphModuleData.TopMargin, 5);
    EXPECT_EQ(GlobalVariables->GraphModuleData.RightMargin, 8);
}

TEST_F(ConfigProgram, TheDesktopIsSavedAndItsOtherSourcesBlockBecomesThatSourcesDefaults)
{
    start();
    TRepGen* window = open();
    ASSERT_NE(window, nullptr);
    // The file stores a window as top, left, height, width, so a move to (40, 300) and a size of
    // 700 x 400 are saved as {300 40 400 700}.
    window->move(40, 300);
    window->resize(700, 400);

    const QByteArray saved = saveSection(ConfigFile::Section::Desktop, QStringLiteral("desk.cvf"));
    ASSERT_TRUE(saved.startsWith("cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nDesktop Layout\r\n\r\n[Desktop]\r\n"
                                 "File Source\r\nMain - {"))
        << saved.constData();
    EXPECT_TRUE(saved.contains("\r\nReport Generator - {300 40 400 700}\r\n")) << saved.constData();

    // The example file of another program run: the logger source's block goes to its defaults file.
    const QString defaults = QDir(TConfig::DefaultSettingsFolder()).filePath(QStringLiteral("ZAVO Source.cvf"));
    // Removed first, so that the file read after applying can only have been written by that step.
    QFile::remove(defaults);
    QFile fixture(TestSupport::fixture(QStringLiteral("config/desktop_and_runs.cvf")));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    ASSERT_TRUE(writeAll(folder.filePath(QStringLiteral("example.cvf")), fixture.readAll()));
    // The run's file is not on this machine: its section stays unticked.
    ASSERT_TRUE(applyFile(QStringLiteral("example.cvf"), ConfigFile::Section::Desktop, ConfigFile::Section::GraphRuns));
    // The program runs here on the file source, as the layout saved above shows. The block for the
    // other source is therefore not applied to the windows but written to a file of its own, under
    // a current version line and section heading.
    EXPECT_EQ(readAll(defaults),
              "cvf 5.2.3.14.3.1\r\n[Sections Saved]\r\nDesktop Layout\r\n\r\n[Desktop]\r\nZAVO Source\r\n"
              "Main - {0 0 1109}\r\nReport Generator - {165 0 600 1109}\r\nLive Data - {100 200 150 250 (Speed) 3 0 0 0 "
              "200 0 -1 1538 clLime clBlack 0 clRed 120 0 clBlue 0 5 0 0 0 20}\r\n");
    // The file source's block names no report generator: it closes; the graph opens with its chart placed.
    EXPECT_TRUE(waitFor([this] { return subsystems.Config->Hooks().ReportGenerator() == nullptr; }, 2000));
    ASSERT_TRUE(subsystems.Graph->Exists());
    QWidget* chart = subsystems.Graph->Menu()->GraphWindow(0);
    ASSERT_NE(chart, nullptr);
    // Its stored 800 x 500, narrowed only as far as its frame needs to lie wholly on the screen.
    const QRect frame = ExpectedWindowFrame(*chart, main.get());
    const QRect area = chart->screen()->availableGeometry();
    EXPECT_EQ(chart->height(), 500);
    // The frame's width less the window's is what the borders take. With borders of 4 in total, a
    // screen 800 wide leaves min(800, 796) = 796, while one 1920 wide keeps the stored 800.
    EXPECT_EQ(chart->width(), std::min(800, area.width() - (frame.width() - chart->width())));
    EXPECT_TRUE(area.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width();
}

TEST_F(ConfigProgram, TheGraphKeepsItsChannelsAndAxesInItsDefaultsFileFromOneOpeningToTheNext)
{
    start();
    // The order matters: closing an open graph writes the defaults file, so removing the file
    // first would let it come back.
    subsystems.Graph->Close();
    QFile::remove(TConfig::GraphDefaultsFile());
    TGraphModel* model = graphWithRun();
    ASSERT_NE(model, nullptr);
    // Opened without the file: the built-in defaults, written as the file at once.
    EXPECT_EQ(model->Slot(0).Axis.Maximum, 2.0);
    EXPECT_TRUE(readAll(TConfig::GraphDefaultsFile()).contains("\r\nExtra Axis 0 - {2 -2 0 0 0 0 0 ()}\r\n"));

    // Closing keeps the layout the graph shows.
    model->Slot(0).Axis.Maximum = 4.5;
    // The file is read right after this call with no events run in between, so it has to be
    // written before Close() returns.
    subsystems.Graph->Close();
    QByteArray kept = readAll(TConfig::GraphDefaultsFile());
    ASSERT_TRUE(kept.contains("\r\nExtra Axis 0 - {4.5 ")) << kept.left(400).constData();

    // Edited while the graph is closed: the next opening shows it.
    replaceLine(kept, "Extra Axis 0 - {", "Extra Axis 0 - {3 -1 0 0 0 0 -1 ()}");
    replaceLine(kept, "Cursor Position Style - {", "Cursor Position Style - {1 2 3 4}");
    // Written only once the graph is closed, as closing it later would overwrite the edit with the
    // layout on show.
    ASSERT_TRUE(writeAll(TConfig::GraphDefaultsFile(), kept));
    main->Item(QStringLiteral("Graph_Item"))->trigger();
    ASSERT_TRUE(subsystems.Graph->Exists());
    // The model of the closed graph is not used again; this one belongs to the graph just opened.
    model = &subsystems.Graph->Menu()->Model();
    EXPECT_EQ(model->Slot(0).Axis.Maximum, 3.0);
    EXPECT_EQ(model->Slot(0).Axis.Minimum, -1.0);
    EXPECT_EQ(model->CursorStyle[3], 3);
}

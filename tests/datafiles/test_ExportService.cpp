// The Save items and exports as a user meets them: the save panel's boxes clicked, file dialogs and questions
// answered by the scripted dialog service, the files written read back.
#include "LoadTestSupport.h"
#include "WriterTestSupport.h"
#include "support/ScriptedDialogs.h"

#include "core/uProgress.h"
#include "platform/SafeSave.h"
#include "datafiles/TAutoRoute.h"
#include "datafiles/TKML_Export.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_RunSlots.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
using LoadTest::Environment;
using WriterTest::readAll;

// Each test gets its own run, dialogs, service and folder. Answers have to be queued with pushPath
// and pushButton before the action that asks for them, since the questions come up while that
// action is still running.
class ExportServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Slot 1 gets 50 samples; tests below rely on that number.
        WriterTest::fillRun(env.globals, 50);
        // Keeps a save from running the event loop. The cancel test puts its own function here.
        service.Hooks.ProcessEvents = [] {};
        // Progress() is shared by the whole program, so an abort asked for in an earlier test
        // would otherwise still be set here.
        Progress().ClearAbort();
    }
    void TearDown() override { Progress().Hide(); }

    QString file(const QString& name) const { return folder.filePath(name); }
    // The message boxes shown, by kind.
    QStringList messages(MessageKind kind) const
    {
        // File dialogs are among the recorded calls too, so both the call kind and the message
        // kind are compared. The texts stay in the order shown.
        QStringList texts;
        for (const auto& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message && call.kind == kind)
                texts << call.text;
        return texts;
    }

    // Members are built in this order and destroyed in reverse. The service is made from parts of
    // env, so env has to stand before it.
    Environment env;
    ScriptedDialogs dialogs;
    TZAV_ExportService service{env.globals, env.maths, env.routines};
    QTemporaryDir folder;
};

TEST_F(ExportServiceTest, PanelTicksTheRunsChannelsAndSavesTheChosenOnes)
{
    // For a text run SaveRun just opens the panel; the path is asked for and the file written when
    // SaveItem is triggered.
    service.SaveRun(1);
    TZAV_SavePanel* panel = service.SavePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->Box(QStringLiteral("Vel_CheckBox"))->isChecked());
    EXPECT_TRUE(panel->Box(QStringLiteral("_pitch_CheckBox"))->isChecked());
    EXPECT_FALSE(panel->Box(QStringLiteral("Dist_CheckBox"))->isChecked());
    EXPECT_TRUE(panel->Box(QStringLiteral("CAN3_CheckBox"))->isChecked());
    EXPECT_EQ(panel->Box(QStringLiteral("CAN3_CheckBox"))->text(), QStringLiteral("Mod3"));
    EXPECT_TRUE(panel->Box(QStringLiteral("CAN4_CheckBox"))->isHidden());

    // The user keeps only time and speed, and adds the distance.
    for (QCheckBox* box : panel->findChildren<QCheckBox*>())
        box->setChecked(false);
    // A real mouse click for one box, to show that it takes the user's input; the others are set
    // directly.
    QTest::mouseClick(panel->Box(QStringLiteral("Time_CheckBox")), Qt::LeftButton);
    panel->Box(QStringLiteral("Vel_CheckBox"))->setChecked(true);
    panel->Box(QStringLiteral("Dist_CheckBox"))->setChecked(true);
    // A path without an extension: the file is then found as saved.zav.
    dialogs.pushPath(file(QStringLiteral("saved")));
    panel->SaveItem()->trigger();

    const QByteArray saved = readAll(file(QStringLiteral("saved.zav")));
    // Three columns and no more, in the writer's order. The blank line right after "distance m" is
    // part of the text looked for, so a further column would break the match.
    EXPECT_TRUE(saved.contains("[header]\r\ntime\r\nvelocity kmh\r\ndistance m\r\n\r\n")) << saved.left(300).constData();
    EXPECT_TRUE(saved.contains("[column names]\r\ntime velocity distance \r\n"));
    EXPECT_FALSE(panel->isVisible());
    QString name;
    env.globals.FileData.GetFileName(1, name);
    // After the save the run in slot 1 goes by the name of the new file.
    EXPECT_EQ(name, QStringLiteral("saved.zav"));
}

// A compare run's boxes follow its own channels: columns of the main run it lacks would be written as zeros
// that read back as real data.
TEST_F(ExportServiceTest, CompareRunIsTickedByItsOwnChannels)
{
    // Slot 2 gets four channels and nothing else, while slot 1 still holds velocity and pitch.
    // Those two boxes would be ticked if the panel looked at the main run.
    for (int id : {0, 1, 2, 3}) {
        TChannelBase* channel = env.globals.ChannelById(id);
        (void)channel->SetLength(2, 10);
    }
    env.globals.FileData.SetSampleCount(2, 10);
    service.SaveRun(2);
    TZAV_SavePanel* panel = service.SavePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Box(QStringLiteral("Lat_CheckBox"))->isChecked());
    EXPECT_FALSE(panel->Box(QStringLiteral("Vel_CheckBox"))->isChecked());
    EXPECT_FALSE(panel->Box(QStringLiteral("_pitch_CheckBox"))->isChecked());
    EXPECT_EQ(panel->Slot(), 2);
}

TEST_F(ExportServiceTest, ReplaceRefusedOrFailedKeepsTheOldFile)
{
    const QString path = file(QStringLiteral("old.zav"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    service.SaveRun(1);
    dialogs.pushPath(path);
    // No to the question whether to replace the file. The panel stays open after it, so the second
    // try below needs no new SaveRun.
    dialogs.pushButton(QMessageBox::No);
    service.SavePanel()->SaveItem()->trigger();
    EXPECT_EQ(readAll(path), QByteArray("old"));
    ASSERT_EQ(messages(MessageKind::Question).size(), 1);
    EXPECT_TRUE(messages(MessageKind::Question)[0].endsWith(Translations::tr("IDS_FILEEXISTS") + QStringLiteral("\r\n") +
                                                            Translations::tr("IDS_REPLACEQUERY")));

    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Yes);
    // This time the replacing is agreed to, but the write breaks off after 100 bytes. The old
    // content must still be there, which it would not be if the file were written in place.
    TSafeSave::SetFailureAfterBytes(100);
    service.SavePanel()->SaveItem()->trigger();
    // Taken back at once, as the setting is static and would reach later saves.
    TSafeSave::SetFailureAfterBytes(-1);
    EXPECT_EQ(readAll(path), QByteArray("old"));
    ASSERT_EQ(messages(MessageKind::Error).size(), 1);
    EXPECT_TRUE(messages(MessageKind::Error)[0].startsWith(Translations::tr("IDS_SAVEFAILED")));
    EXPECT_TRUE(service.SavePanel()->isVisible()) << "the panel stays for another try";
}

TEST_F(ExportServiceTest, ReadOnlyFolderIsSaidAndTheOldFileStays)
{
    const QString path = file(QStringLiteral("old.zav"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    service.SaveRun(1);
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Yes);
    const WriterTest::ReadOnlyFolder readOnly(folder.path());
    // Where write access cannot be taken away the save would simply succeed, so the test is
    // skipped instead of failing.
    if (!readOnly.Made())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    service.SavePanel()->SaveItem()->trigger();
    ASSERT_EQ(messages(MessageKind::Error).size(), 1);
    EXPECT_TRUE(messages(MessageKind::Error)[0].startsWith(Translations::tr("IDS_CANTCREATE") + QLatin1Char(' ') + path));
    EXPECT_EQ(readAll(path), QByteArray("old"));
}

TEST_F(ExportServiceTest, CancelConfirmedKeepsTheOldFileNoGoesOn)
{
    // 5000 samples hold four full blocks of 1024 (4 * 1024 = 4096), so a save that goes on after
    // each No asks four times.
    WriterTest::fillRun(env.globals, 5000);
    const QString path = file(QStringLiteral("old.zav"));
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    // Acts as a user who presses Cancel again each time the save lets events through.
    service.Hooks.ProcessEvents = [] { Progress().RequestAbort(); };
    service.SaveRun(1);
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Yes); // replace
    // The answers are used in the order queued: the one for the replace question first, then one
    // No for each of the four cancel questions.
    for (int press = 0; press < 4; ++press)
        dialogs.pushButton(QMessageBox::No); // do not cancel: the save goes on
    service.SavePanel()->SaveItem()->trigger();
    // Asked once per press of Cancel (here before every 1024 samples), not before every sample after a No.
    EXPECT_EQ(messages(MessageKind::Warning).size(), 4);
    EXPECT_NE(readAll(path), QByteArray("old"));

    // Puts the old content back for the second half, where the cancel is confirmed.
    ASSERT_TRUE(WriterTest::writeAll(path, "old"));
    // Without this the four warnings of the first save would be counted again below.
    dialogs.clearCalls();
    // The finished save has closed the panel, so it is opened anew.
    service.SaveRun(1);
    dialogs.pushPath(path);
    dialogs.pushButton(QMessageBox::Yes); // replace
    dialogs.pushButton(QMessageBox::Yes); // cancel
    service.SavePanel()->SaveItem()->trigger();
    // One question and no more: the first Yes ends the save.
    EXPECT_EQ(messages(MessageKind::Warning), QStringList{Translations::tr("IDS_QUITLOAD")});
    EXPECT_EQ(readAll(path), QByteArray("old"));
}

TEST_F(ExportServiceTest, EmptyRunSaysSoAndWritesNothing)
{
    service.SaveRun(3);
    EXPECT_EQ(messages(MessageKind::Information), QStringList{Translations::tr("IDS_NORUNDATA")});
    // The panel is not even made, as the check for data comes before it.
    EXPECT_EQ(service.SavePanel(), nullptr);
}

TEST_F(ExportServiceTest, BinaryRunGoesToTheBinaryWriterOrToTextWhenChosen)
{
    // The " (2)" after the extension must not hide that this is a binary run.
    env.globals.FileData.SetFileName(1, QStringLiteral("logger.ksn (2)"));
    // Queued before SaveRun, not after it: a binary run asks for its path at once, without the
    // panel.
    dialogs.pushPath(file(QStringLiteral("copy")));
    service.SaveRun(1);
    const QByteArray binary = readAll(file(QStringLiteral("copy.ksn")));
    EXPECT_TRUE(binary.contains("\r\n[HEADER]\r\nSATS(1)\r\n")) << binary.left(200).constData();
    EXPECT_TRUE(binary.contains("[DATA]\r\n$"));

    env.globals.FileData.SetFileName(1, QStringLiteral("logger.ksn"));
    // The extension of the chosen path decides the format: the same binary run is now written as
    // text, with commas between the columns.
    dialogs.pushPath(file(QStringLiteral("copy.csv")));
    service.SaveRun(1);
    const QByteArray text = readAll(file(QStringLiteral("copy.csv")));
    EXPECT_TRUE(text.contains("[column names]\r\nsats,time,")) << text.left(600).constData();
}

TEST_F(ExportServiceTest, TrackVisionExportIsCommaDelimitedWithPositions)
{
    dialogs.pushPath(file(QStringLiteral("overlay")));
    service.ExportTrackVision();
    const QByteArray text = readAll(file(QStringLiteral("overlay.csv")));
    EXPECT_TRUE(text.contains("x position in metres\r\ny position in metres")) << text.left(800).constData();
    const auto lines = text.split('\n');
    // The split leaves an empty last entry after the final line end. With "[data]" at index k, the
    // size less k less 2 drops the lines up to and including k and that empty entry, leaving the
    // 50 data lines. Splitting at '\n' keeps the '\r' on each line, hence "[data]\r".
    EXPECT_EQ(lines.size() - lines.indexOf("[data]\r") - 2, 50);
}

TEST_F(ExportServiceTest, KMLExportThroughItsWindow)
{
    int asked = 0;
    // Answers the questions for a number with text that is none; the export has to go on all the
    // same.
    service.Hooks.AskText = [&asked](const QString&, const QString&) {
        ++asked;
        return std::optional<QString>(QStringLiteral("not a number"));
    };
    // Takes the place of the modal loop, which would wait for a user: it gets the window ready to
    // show, works its boxes and returns the result of closing it.
    service.Hooks.Exec = [](QDialog& dialog) {
        auto* window = dynamic_cast<TKML_Export*>(&dialog);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window->RunBox(1)->isChecked());
        EXPECT_EQ(window->RunBox(2), nullptr) << "compare runs only while the graph is open";
        window->BrakeBox()->setChecked(true);
        return int(QDialog::Accepted);
    };
    service.Hooks.IconFolder = folder.path();
    // The .txt extension is replaced: the file is read back as track.kml, and the name inside the
    // document follows.
    dialogs.pushPath(file(QStringLiteral("track.txt")));
    service.ExportKML();
    EXPECT_EQ(asked, 2);
    const QByteArray kml = readAll(file(QStringLiteral("track.kml")));
    EXPECT_TRUE(kml.contains("<name>track.kml</name>"));
    // The brake icon is there because BrakeBox was ticked in the hook above.
    EXPECT_TRUE(kml.contains("brake.ico"));
    EXPECT_TRUE(dialogs.calls().isEmpty() || messages(MessageKind::Error).isEmpty());
}

TEST_F(ExportServiceTest, RouteExportThroughItsWindow)
{
    service.Hooks.Exec = [](QDialog& dialog) {
        auto* window = dynamic_cast<TAutoRoute*>(&dialog);
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window->ExportRateBox()->count(), 4); // 10 Hz
        // The list counts from 0, so this is the last of the four entries. At 10 Hz its step is 50
        // samples, and a run of 50 gives a row for sample 0 alone.
        window->ExportRateBox()->setCurrentIndex(4 - 1); // every 5 seconds
        return dialog.result();
    };
    dialogs.pushPath(file(QStringLiteral("route")));
    service.ExportRoute();
    const QList<QByteArray> lines = readAll(file(QStringLiteral("route.txt"))).trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2); // header and sample 0 of 50 at 10 Hz
    EXPECT_EQ(lines[0], QByteArray("time;latitude;longitude;velocity(knots);heading\r"));
}

TEST_F(ExportServiceTest, ImportOfABadFileChangesNothingAGoodOneReplacesTheRun)
{
    int before = 0, after = 0;
    // The two counters show when the hooks run. A file that is turned down must not reach
    // BeforeImport, because by then the current run is about to be replaced.
    service.Hooks.BeforeImport = [&before] { ++before; };
    service.Hooks.AfterImport = [&after] { ++after; };
    const QString bad = file(QStringLiteral("bad.kml"));
    // The elements are never closed and there are no coordinates, so the file is refused.
    ASSERT_TRUE(WriterTest::writeAll(bad, "<kml><Placemark>"));
    dialogs.pushPath(bad);
    service.ImportKML();
    EXPECT_EQ(messages(MessageKind::Information), QStringList{Translations::tr("IDS_INCORRECTFILEFORMAT")});
    EXPECT_EQ(env.count(1), 50);
    EXPECT_EQ(before, 0);

    const QString good = file(QStringLiteral("good.kml"));
    // Two points, each as longitude, latitude and height, so the imported run has two samples.
    ASSERT_TRUE(WriterTest::writeAll(good, "<kml><LineString><coordinates>-0.5,51.25,3 -0.25,51.5,4</coordinates>"
                                           "</LineString></kml>"));
    dialogs.pushPath(good);
    service.ImportKML();
    EXPECT_EQ(env.count(1), 2);
    // Slot 0 has to follow slot 1; with its former length it would no longer match the run.
    EXPECT_EQ(env.count(0), 2);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST_F(ExportServiceTest, ExportsNeedALoadedFile)
{
    (void)RunSlots::ClearRunSlot(env.globals, 1, true, TVar_To_Load(), 0);
    // No path is queued for any of the three exports: each must stop with its message before it
    // asks for a file.
    service.ExportKML();
    service.ExportRoute();
    service.ExportTrackVision();
    EXPECT_EQ(messages(MessageKind::Information).size(), 3);
    EXPECT_EQ(messages(MessageKind::Information)[0], Translations::tr("IDS_NOFILELOADED"));
}
} // namespace

TEST_F(ExportServiceTest, BinarySaveOffersTheBinaryKindByItsOwnCaptionFirst)
{
    env.globals.FileData.SetFileName(1, QStringLiteral("logger.ksn"));
    // An empty path is what a cancelled file dialog gives. The test needs the recorded call, not a
    // file.
    dialogs.pushPath(QString()); // cancelled
    service.SaveRun(1);
    ASSERT_FALSE(dialogs.calls().isEmpty());
    const ScriptedDialogs::Call& save = dialogs.calls().back();
    ASSERT_EQ(save.callKind, ScriptedDialogs::CallKind::SaveFile);
    // Just the start is compared, as other kinds may follow in the filter list; the first one is
    // what the dialog offers by default.
    EXPECT_TRUE(save.filters.startsWith(QStringLiteral("Kestrane Binary Files (*.ksn *.KSN)"))) << save.filters.toStdString();
}

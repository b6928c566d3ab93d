// Files in ZavoTools as assembled: where the file dialogs start, exports that must not replace the
// recording, Save As naming the new current file, and the KML export and import beside an open graph.
#include "AssembledProgram.h"

#include "support/SimulatedLoggerProgram.h"
#include "support/TestSupport.h"

#include "datafiles/TAutoRoute.h"
#include "datafiles/uZAV_DataFileService.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphService.h"
#include "platform/ProgramFolders.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace
{
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Accepts every modal dialog as it opens (the KML choice list, the offset boxes), as a user pressing OK.
class AcceptModals
{
public:
    AcceptModals()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

class AssembledFiles : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        run = folder.filePath(QStringLiteral("drive.zav"));
        compare = folder.filePath(QStringLiteral("other.zav"));
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), run));
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), compare));
        start();
        subsystems.FileRoutines->ShowReportWindow = false;
    }
    void load(const char* item, const QString& path)
    {
        dialogs.pushPath(path);
        click(item);
    }
    // "Save" of the main run to \a path, through the save panel's own Save item.
    void saveMainRunAs(const QString& path)
    {
        dialogs.pushPath(path);
        click("SaveMain_Item");
        QWidget* panel = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QStringLiteral("TZAV_SavePanel"))
                panel = widget;
        ASSERT_NE(panel, nullptr);
        QAction* save = panel->findChild<QAction*>(QStringLiteral("Save_Item"));
        ASSERT_NE(save, nullptr);
        save->trigger();
    }
    QList<ScriptedDialogs::Call> calls(ScriptedDialogs::CallKind kind) const
    {
        QList<ScriptedDialogs::Call> found;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.callKind == kind)
                found << call;
        return found;
    }

    QTemporaryDir folder;
    QString run;
    QString compare;
};
} // namespace

TEST_F(AssembledFiles, FileDialogsStartInLogFilesAndThenBesideTheLoadedRun)
{
    load("LoadAll_Item", QString()); // cancelled
    ASSERT_EQ(calls(ScriptedDialogs::CallKind::OpenFile).size(), 1);
    EXPECT_EQ(calls(ScriptedDialogs::CallKind::OpenFile)[0].text,
              ProgramFolders().path(ProgramFolders::Folder::LogFiles));

    load("LoadAll_Item", run);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    dialogs.clearCalls();
    click("LoadSplit_Item");
    ASSERT_EQ(calls(ScriptedDialogs::CallKind::OpenFile).size(), 1);
    EXPECT_EQ(calls(ScriptedDialogs::CallKind::OpenFile)[0].text, folder.path());
}

// "Open In Notepad" starts on the main run's file, its folder included, so that Open takes it at once; with
// no run loaded it starts in "Log Files".
TEST_F(AssembledFiles, OpenInNotepadStartsOnTheMainRunsFile)
{
    load("ppNotepad_Item2", QString()); // cancelled
    ASSERT_EQ(calls(ScriptedDialogs::CallKind::OpenFile).size(), 1);
    EXPECT_EQ(calls(ScriptedDialogs::CallKind::OpenFile)[0].text,
              ProgramFolders().path(ProgramFolders::Folder::LogFiles));

    load("LoadAll_Item", run);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    dialogs.clearCalls();
    load("ppNotepad_Item2", QString());
    ASSERT_EQ(calls(ScriptedDialogs::CallKind::OpenFile).size(), 1);
    EXPECT_EQ(calls(ScriptedDialogs::CallKind::OpenFile)[0].text, run);
}

TEST_F(AssembledFiles, AnExportProposesItsOwnNameAndNeverReplacesALoadedRun)
{
    load("LoadAll_Item", run);
    load("LoadCompare1_Item", compare);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(2), 30);
    const QByteArray recording = contents(compare);
    dialogs.clearCalls();

    // Enter on a loaded file's name, then Yes: refused with a word, and asked again. The video-overlay file
    // is offered under a name of its own, not that of the run saved as comma-delimited.
    dialogs.pushPath(compare);
    dialogs.pushPath(QString());
    click("TrackVisionExport");
    const QList<ScriptedDialogs::Call> saves = calls(ScriptedDialogs::CallKind::SaveFile);
    ASSERT_EQ(saves.size(), 2);
    EXPECT_EQ(saves[0].text, folder.filePath(QStringLiteral("drive_TrackVision.csv")))
        << saves[0].text.toStdString();
    const QList<ScriptedDialogs::Call> boxes = calls(ScriptedDialogs::CallKind::Message);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.contains(Translations::tr("IDS_EXPORTOVERRUN")));
    EXPECT_EQ(contents(compare), recording);

    // The KML export proposes a ".kml" name.
    AcceptModals ok;
    dialogs.clearCalls();
    const QString kml = folder.filePath(QStringLiteral("drive.kml"));
    dialogs.pushPath(kml);
    click("KML_Export_Item");
    ASSERT_EQ(calls(ScriptedDialogs::CallKind::SaveFile).size(), 1);
    EXPECT_EQ(calls(ScriptedDialogs::CallKind::SaveFile)[0].text, kml);
    EXPECT_TRUE(QFile::exists(kml));
}

// After the video-overlay export the run's Save offers the run's own file, not the export: Enter there must
// not write the run over the overlay file under the run's file type.
TEST_F(AssembledFiles, SaveAfterTheOverlayExportOffersTheRunsOwnFile)
{
    load("LoadAll_Item", run);
    const QString overlay = folder.filePath(QStringLiteral("drive_TrackVision.csv"));
    dialogs.pushPath(overlay);
    click("TrackVisionExport");
    ASSERT_TRUE(QFile::exists(overlay));
    const QByteArray exported = contents(overlay);
    dialogs.clearCalls();
    saveMainRunAs(QString()); // cancelled: only where the dialog starts counts
    ASSERT_FALSE(HasFatalFailure());
    const QList<ScriptedDialogs::Call> saves = calls(ScriptedDialogs::CallKind::SaveFile);
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].text, run) << saves[0].text.toStdString();
    EXPECT_TRUE(saves[0].filters.startsWith(Translations::tr("IDS_ZAVODATAFILES")))
        << saves[0].filters.toStdString();
    EXPECT_EQ(contents(overlay), exported);
}

TEST_F(AssembledFiles, SaveAsShowsTheNewCurrentFile)
{
    load("LoadAll_Item", run);
    const QString copy = folder.filePath(QStringLiteral("copy.zav"));
    saveMainRunAs(copy);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(main->SourceLabel()->text(), Translations::tr("IDS_CURRENTFILE") + QStringLiteral(" copy.zav"));
}

namespace
{
// The [header] lines of a logged-data file.
QStringList headerLines(const QByteArray& file)
{
    const QStringList lines = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
    const qsizetype start = lines.indexOf(QStringLiteral("[header]"));
    QStringList header;
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        header << lines[i];
    return header;
}

// The coastdown drive as the simulated logger writes it: speed and two accelerometers, no position, from a
// logger kind whose files may carry a slip angle.
QString simulatorDrive(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("coastdown.zav"));
    SimulatedLoggerProgram program;
    const SimulatedLoggerProgram::Outcome outcome =
        program.start({QStringLiteral("zavo-simlogger"), QStringLiteral("--write-file"), path});
    return !outcome.Running && outcome.ExitCode == 0 ? path : QString();
}
} // namespace

// A save writes the channels the run has: the slip angle, a column computed by nothing here, only when the
// run holds it, whatever the logger kind.
TEST_F(AssembledFiles, ASaveWritesTheSlipAngleOnlyWhenTheRunHoldsIt)
{
    struct Case {
        const char* Name;
        QString Path;
        bool Slip;
    };
    const Case cases[] = {
        {"the simulator's drive", simulatorDrive(folder), false},
        {"a file with a slip angle", TestSupport::fixture(QStringLiteral("header_vocabulary.zav")), true},
        {"a file of positions", run, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.Path.isEmpty());
        load("LoadAll_Item", c.Path);
        ASSERT_GT(GlobalVariables->FileData.GetSampleCount(1), 0);
        const QString copy = folder.filePath(QStringLiteral("copy.zav"));
        QFile::remove(copy);
        saveMainRunAs(copy);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList saved = headerLines(contents(copy));
        EXPECT_EQ(saved.contains(QStringLiteral("Slip Angle")), c.Slip)
            << saved.join(QLatin1Char('|')).toStdString();
        if (c.Path == cases[0].Path) {
            EXPECT_EQ(saved, headerLines(contents(c.Path))) << saved.join(QLatin1Char('|')).toStdString();
        }
    }
}

// The globe, the route and the video-overlay exports of a file without positions say so and write nothing,
// rather than a track or overlay positions at 0 degrees, 0 degrees or a route of its header alone.
TEST_F(AssembledFiles, AnExportOfAFileWithoutPositionsSaysSoAndWritesNothing)
{
    const QString drive = simulatorDrive(folder);
    ASSERT_FALSE(drive.isEmpty());
    load("LoadAll_Item", drive);
    ASSERT_GT(GlobalVariables->FileData.GetSampleCount(1), 0);
    AcceptModals ok;
    const struct {
        const char* item;
        const char* name;
        bool namedAtOnce; // the save dialog comes first, not after a dialog of the export's own
    } exports[] = {{"KML_Export_Item", "coastdown.kml", false},
                   {"ppExportAutoRoute_Item", "coastdown.txt", false},
                   {"TrackVisionExport", "coastdown_TrackVision.csv", true}};
    for (const auto& [item, name, namedAtOnce] : exports) {
        SCOPED_TRACE(item);
        const QString target = folder.filePath(QLatin1String(name));
        subsystems.DataExport->Hooks.Exec = [&](QDialog& dialog) {
            dialogs.pushPath(target);
            if (auto* window = dynamic_cast<TAutoRoute*>(&dialog))
                window->ExportRate_ComboBoxChange(1);
            return dialog.exec();
        };
        dialogs.clearCalls();
        if (namedAtOnce)
            dialogs.pushPath(target);
        click(item);
        subsystems.DataExport->Hooks.Exec = nullptr;
        QStringList told;
        for (const ScriptedDialogs::Call& box : calls(ScriptedDialogs::CallKind::Message))
            told << box.text;
        EXPECT_EQ(told, QStringList{Translations::tr("IDS_NOPOSITIONS").arg(QStringLiteral("coastdown.zav"))})
            << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(calls(ScriptedDialogs::CallKind::SaveFile).isEmpty());
        EXPECT_FALSE(QFile::exists(target));
    }
}

TEST_F(AssembledFiles, KmlExportBesideTheGraphOffersCompareRunsInTheirColoursAndAnImportReplacesTheGraphsRuns)
{
    load("LoadAll_Item", run);
    load("LoadCompare1_Item", compare);
    click("Graph_Item");
    TGraphService& graph = *subsystems.Graph;
    ASSERT_TRUE(graph.Exists());
    ASSERT_TRUE(graph.Menu()->Model().RunData[2]);

    AcceptModals ok;
    const QString kml = folder.filePath(QStringLiteral("both.kml"));
    dialogs.pushPath(kml);
    click("KML_Export_Item");
    const QString text = QString::fromUtf8(contents(kml));
    EXPECT_EQ(text.count(QStringLiteral("<LineString>")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<color>FFFF0000</color>"))) << "compare run 1 drawn blue";

    dialogs.pushPath(kml);
    click("Import_Item");
    ASSERT_TRUE(graph.Exists()) << "the graph shows the imported run";
    EXPECT_FALSE(graph.Menu()->Model().RunData[2]) << "the old compare run is gone";
    ASSERT_TRUE(graph.Menu()->Model().RunData[1]);
    EXPECT_EQ(graph.Menu()->Model().RunData[1]->FileName, QStringLiteral("both.kml"));
}

namespace
{
// The same program started by a user whose numbers have a decimal comma and whose dates have dots.
class AssembledFilesGerman : public AssembledFiles
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        AssembledFiles::SetUp();
    }
    void TearDown() override
    {
        AssembledFiles::TearDown();
        QLocale::setDefault(QLocale::c());
    }
    // The lines after "[data]".
    static QList<QByteArray> dataLines(const QByteArray& file)
    {
        const qsizetype at = file.indexOf("[data]\r\n");
        return at < 0 ? QList<QByteArray>() : file.mid(at + 8).split('\n');
    }
};
} // namespace

TEST_F(AssembledFilesGerman, SavesAndTheRouteExportWriteTheUsersDecimalSeparatorAndKmlKeepsThePoint)
{
    load("LoadAll_Item", run);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    EXPECT_EQ(GlobalVariables->FileData.FileDate[1], QStringLiteral("15.03.2009"));
    EXPECT_EQ(GlobalVariables->FileData.FileTime[1], QStringLiteral("14:27:38"));

    const QString copy = folder.filePath(QStringLiteral("copy.zav"));
    saveMainRunAs(copy);
    ASSERT_FALSE(HasFatalFailure());
    const QList<QByteArray> saved = dataLines(contents(copy));
    ASSERT_GE(saved.size(), 30);
    EXPECT_TRUE(saved[0].startsWith("009 093000,00 +03112,50000 +00007,25000 036,000 090,00 +00100,25 "))
        << saved[0].constData();

    // The saved file loads back to the same samples.
    load("LoadCompare1_Item", copy);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(2), 30);
    for (int id : {1, 2, 3, 4, 5, 6})
        EXPECT_DOUBLE_EQ(GlobalVariables->ChannelById(id)->ValueAsDouble(2, 29),
                         GlobalVariables->ChannelById(id)->ValueAsDouble(1, 29))
            << id;

    const QString route = folder.filePath(QStringLiteral("route.txt"));
    subsystems.DataExport->Hooks.Exec = [&route, this](QDialog& dialog) {
        auto* window = dynamic_cast<TAutoRoute*>(&dialog);
        EXPECT_NE(window, nullptr);
        dialogs.pushPath(route);
        if (window)
            window->ExportRate_ComboBoxChange(1);
        return int(QDialog::Accepted);
    };
    click("ppExportAutoRoute_Item");
    subsystems.DataExport->Hooks.Exec = nullptr;
    const QByteArray routeText = contents(route);
    ASSERT_FALSE(routeText.isEmpty());
    EXPECT_TRUE(routeText.contains("093000,00;+51,87500;")) << routeText.left(200).constData();
    EXPECT_FALSE(routeText.contains("093000.00"));

    AcceptModals ok;
    const QString kml = folder.filePath(QStringLiteral("drive.kml"));
    dialogs.pushPath(kml);
    click("KML_Export_Item");
    const QByteArray kmlText = contents(kml);
    ASSERT_FALSE(kmlText.isEmpty());
    EXPECT_TRUE(kmlText.contains("51.875000")) << kmlText.left(400).constData();
    EXPECT_FALSE(kmlText.contains("51,875000"));
}

namespace
{
using SourceDefaultsProgram = AssembledProgram;

} // namespace

// Closing with "AutoSave" ticked saves the file source's desktop defaults; when that cannot be done the user
// is told what failed and the system's reason: a file where the "Default Settings" folder should be, or a
// folder where its defaults file should be.
TEST_F(SourceDefaultsProgram, AFailedSaveOfTheSourceDefaultsIsToldWithItsReason)
{
    const QString folder = ProgramFolders().path(ProgramFolders::Folder::DefaultSettings);
    const QString defaults = QDir(folder).filePath(QStringLiteral("File Source.cvf"));
    struct Case {
        const char* What;
        std::function<bool()> Block;
        QString First; ///< the first line of the message
        QString Named; ///< the path the message names
    };
    const Case cases[] = {
        {"no folder",
         [&] {
             QFile in(folder);
             return QDir(folder).removeRecursively() && QDir().mkpath(QFileInfo(folder).absolutePath()) &&
                    in.open(QIODevice::WriteOnly);
         },
         QStringLiteral("cannot create directory ") + folder, folder},
        {"no file", [&] { return (!QFileInfo::exists(defaults) || QFile::remove(defaults)) && QDir().mkpath(defaults); },
         QStringLiteral("error assigning file"),
         defaults},
    };
    const auto unblock = qScopeGuard([&] {
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    });
    for (const Case& c : cases) {
        start();
        ASSERT_TRUE(c.Block()) << c.What;
        main->Item(QStringLiteral("AutoSaveLayout_Option"))->setChecked(true);
        dialogs.clearCalls();
        main->close();
        const QStringList errors = dialogs.errorTexts();
        ASSERT_EQ(errors.size(), 1) << c.What;
        const QStringList lines = errors.first().split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.first(), c.First) << c.What;
        EXPECT_TRUE(errors.first().contains(c.Named)) << c.What;
        ASSERT_GE(lines.size(), 2) << c.What;
        EXPECT_FALSE(lines.last().trimmed().isEmpty()) << c.What; // the system's reason
        main->SetServices({});
        subsystems.Free();
        main.reset();
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    }
}

// A text file that is no logged-data file is named with the line that gave it away and what a data file has
// there; the run loaded before stays.
TEST_F(AssembledFiles, ATextFileThatIsNoDataFileIsNamedWithTheLineAndWhatWasExpected)
{
    load("LoadAll_Item", run);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"notes.zav", "\r\nShopping list\r\nmilk\r\n",
         QStringLiteral("Line 2 reads \"Shopping list\": a data file lists its channels under a \"[header]\" line, "
                        "and the file has none.")},
        {"export.zav", "time,speed\r\n[data]\r\n1,2\r\n3,4\r\n",
         QStringLiteral("The \"[data]\" line at line 2 has no \"[header]\" section before it to name the channels.")},
        {"cut.zav", "File created on 15/03/2009 at 14:27:38\r\n\r\n[header]\r\ntime\r\nspeed\r\n",
         QStringLiteral("No \"[data]\" line follows the \"[header]\" section at line 3; the file ends at line 5.")},
        {"names.zav", "[header]\r\n\r\n[data]\r\n1 2\r\n3 4\r\n",
         QStringLiteral("The \"[header]\" section at line 1 names no channels.")},
        {"short.zav", "[header]\r\ntime\r\nspeed\r\n[data]\r\n093000.00 1.0\r\n",
         QStringLiteral("Line 4: at least two sample lines were expected after this \"[data]\" line.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QLatin1String(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        dialogs.clearCalls();
        load("LoadAll_Item", path);
        QStringList errors;
        for (const ScriptedDialogs::Call& call : calls(ScriptedDialogs::CallKind::Message))
            errors << call.text;
        ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(errors.first(), QStringLiteral("Invalid file type\r\n") + QDir::toNativeSeparators(path) +
                                      QStringLiteral("\r\n") + c.reason);
        EXPECT_EQ(contents(path), c.bytes);
        EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), 30);
    }
}

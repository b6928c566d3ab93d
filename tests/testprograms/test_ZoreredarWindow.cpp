// The aquaplaning program as it is assembled, over the simulated logger: test lines set with the status
// window, wheel ratios calibrated, a "Yes" run and a "No" run into the autosave file, a pass beside the
// lines, results saved and read back by Python's csv module; keys, menus and config.ini.
#include "ZoreRedarDriver.h"

#include "testprograms/uZoreredarFiles.h"
#include "testprograms/uZoreredarForm.h"

#include "platform/ProgramFolders.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <qcustomplot.h>

using namespace TestProgramTest;
using TestPrograms::TZoreredarForm;

TEST(ZoreredarWindow, LinesCalibrationYesAndNoRunsOverTheSimulatedLogger)
{
    ZoreRedar z;
    ASSERT_TRUE(z.form->Port().Comm1().isOpen());
    const TAquaplaningSettings& settings = z.form->Test().Settings;
    EXPECT_EQ(settings.SlipThreshold, 0.2);
    EXPECT_EQ(settings.WheelCount, 2);
    EXPECT_TRUE(settings.AutoRetest && settings.Autosave);
    ASSERT_TRUE(z.feed(0, z.drive.SetPass));

    ASSERT_TRUE(z.setLines());
    EXPECT_FALSE(z.form->StatusWindow().SetLineButton->isVisible());
    ASSERT_TRUE(z.form->Test().LinesSet);

    ASSERT_TRUE(z.calibrate());
    ASSERT_TRUE(z.form->Test().Calibrated);
    EXPECT_EQ(z.form->findChild<QLabel*>("RatioValue1")->text(), "1.0");

    // Autosave is on without a file: Run Test refuses.
    z.env.dialogs.clearCalls();
    QTest::keyClick(z.form.get(), Qt::Key_F3);
    ASSERT_EQ(z.env.dialogs.calls().size(), 1);
    EXPECT_TRUE(z.env.dialogs.calls()[0].text.startsWith("Autosave enabled but no filename set"));
    const QString autosave = z.env.home.filePath("auto.txt");
    z.env.dialogs.pushPath(autosave);
    z.item("SetAutosaveFile_Item")->trigger();
    QTest::keyClick(z.form.get(), Qt::Key_F3);
    EXPECT_TRUE(z.button("CancelTestButton")->isVisible());

    ASSERT_TRUE(z.feed(z.drive.YesRun, z.drive.NoRun));
    EXPECT_EQ(z.form->Test().Cell(5, 1), "Yes");
    ASSERT_TRUE(z.feed(z.drive.NoRun, z.drive.SidePass)); // auto-retest started run 2
    EXPECT_EQ(z.form->Test().Cell(5, 2), "No");
    ASSERT_TRUE(z.feed(z.drive.SidePass, int(z.drive.Samples.size())));
    EXPECT_EQ(z.form->Test().RunNumber, 3);
    EXPECT_EQ(z.form->Test().Step(), 1); // the pass beside the lines crossed nothing

    const QStringList autoLines = fileLines(autosave);
    ASSERT_GE(autoLines.size(), 3);
    EXPECT_TRUE(autoLines[1].startsWith("Run 1\t"));
    EXPECT_TRUE(autoLines[2].startsWith("Run 2\t"));

    // Esc cancels the waiting run; the row is cleared, no retest follows.
    QTest::keyClick(z.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(z.button("CancelTestButton")->isVisible());
    const QString saved = z.env.home.filePath("saved.txt");
    z.env.dialogs.pushPath(saved);
    QTest::keyClick(z.form.get(), Qt::Key_F4);
    const std::optional<QString> rows = python(
        {"-c", "import csv,sys\nfor row in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'):\n"
               "    print(row[0] + ':' + row[5])",
         saved});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->trimmed().toStdString(), "Run::AP Occurred:\nRun 1:Yes\nRun 2:No");

    // The runs in the grid follow a change to mph.
    const double kmh = z.form->Test().Cell(1, 1).toDouble();
    z.item("Speed_1")->trigger();
    auto* grid = z.form->findChild<QTableWidget*>("ResultsGrid");
    EXPECT_NEAR(grid->item(0, 1)->text().toDouble(), kmh * 0.621371192, 0.06);
    EXPECT_TRUE(grid->horizontalHeaderItem(1)->text().endsWith("(mph)"));
}

TEST(ZoreredarWindow, ThresholdMenuAndConfigFile)
{
    ZoreRedar z;
    auto* edit = z.form->findChild<QLineEdit*>("WheelSlipEdit");
    ASSERT_TRUE(edit);
    for (const char* text : {"35", "5"}) {
        edit->setText(text);
        emit edit->returnPressed();
        QFile file(z.form->ConfigPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(QByteArray("Wheel Slip Threshold(%): ") + text + "\r\n"));
        z.form->Test().Settings.SlipThreshold = 0.2;
        z.form->ReadConfigFile();
        EXPECT_DOUBLE_EQ(z.form->Test().Settings.SlipThreshold, QByteArray(text).toDouble() / 100);
    }
    edit->setText("120");
    emit edit->returnPressed();
    EXPECT_DOUBLE_EQ(z.form->Test().Settings.SlipThreshold, 0.05);

    z.item("Speed_2")->trigger();
    z.item("WD4_Item")->trigger();
    z.item("Distance_1")->trigger();
    const QByteArray written = [&] {
        QFile file(z.form->ConfigPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(written.contains("Velocity Units: knt\r\nDistance Units: f\r\n"));
    EXPECT_TRUE(written.contains("Wheel Inputs: 4\r\n"));

    // A damaged file is reported and kept; the settings stay.
    QFile file(z.form->ConfigPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("Zoreredar Software Configuration File V1.0\r\n\r\nVelocity Units: kph\r\n");
    file.close();
    z.env.dialogs.clearCalls();
    z.form->ReadConfigFile();
    EXPECT_EQ(z.env.dialogs.calls().size(), 1);
    EXPECT_TRUE(QFile::exists(z.form->ConfigPath()));
    EXPECT_EQ(z.form->Test().Settings.VelocityUnit, 2);
}

TEST(ZoreredarWindow, RefusalsKeysAndABadPort)
{
    Environment env("ZoreRedar");
    env.setPort("/dev/no-such-port");
    TZoreredarForm form;
    form.StartUp();
    ASSERT_EQ(env.dialogs.calls().size(), 1);
    EXPECT_EQ(env.dialogs.calls()[0].text, "Comm /dev/no-such-port not available");
    form.show();
    env.dialogs.clearCalls();
    QTest::keyClick(&form, Qt::Key_Escape); // no test: nothing
    EXPECT_TRUE(env.dialogs.calls().isEmpty());
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClick(&form, Qt::Key_F2);
    QTest::keyClick(&form, Qt::Key_F3);
    ASSERT_EQ(env.dialogs.calls().size(), 3);
    EXPECT_TRUE(env.dialogs.calls()[0].text.startsWith("Satellites needed before test lines can be set"));
    EXPECT_EQ(env.dialogs.calls()[1].text, "Test lines not set - please set before testing");
    EXPECT_EQ(env.dialogs.calls()[2].text, "Wheelspeed ratios not calibrated - please calibrate before testing");
    EXPECT_EQ(form.findChild<QPushButton*>("RunTestButton")->text(), "Run Test\r\n\r\n(F3)");
}

// "Save Results" under a name typed without ".txt": an existing file of that name with ".txt" is replaced
// only when the user says so.
TEST(ZoreredarWindow, SaveResultsAsksBeforeReplacingTheFileTheCompletedNameNames)
{
    ZoreRedar z;
    const QString existing = z.env.home.filePath("run1.txt");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    z.env.dialogs.clearCalls();
    z.env.dialogs.pushPath(z.env.home.filePath("run1"));
    z.env.dialogs.pushButton(QMessageBox::No);
    QTest::keyClick(z.form.get(), Qt::Key_F4);
    EXPECT_EQ(fileLines(existing), (QStringList{"kept", ""}));
    ASSERT_EQ(z.env.dialogs.calls().size(), 2);
    EXPECT_EQ(z.env.dialogs.calls()[1].text, existing + " already exists\r\nDo you want to replace it?");
    EXPECT_EQ(z.env.dialogs.pendingButtons(), 0);

    z.env.dialogs.pushPath(z.env.home.filePath("run1"));
    z.env.dialogs.pushButton(QMessageBox::Yes);
    QTest::keyClick(z.form.get(), Qt::Key_F4);
    EXPECT_TRUE(fileLines(existing).first().startsWith("Run:"));
}

// The logger stops in the middle of a run: 3 s later the window says "No Serial Comms" and blanks its speed
// readouts instead of showing the last values as live ones. The run cannot be judged any more: its row is not
// left half-filled, no retest starts, and when the samples come back the status says the run was abandoned.
TEST(ZoreredarWindow, ALostLinkBlanksTheReadoutsAndAbandonsTheRunInProgress)
{
    ZoreRedar z;
    ASSERT_TRUE(z.feed(0, z.drive.SetPass));
    ASSERT_TRUE(z.setLines());
    ASSERT_TRUE(z.calibrate());
    ASSERT_TRUE(z.form->Test().Calibrated);
    const QString autosave = z.env.home.filePath("auto.txt");
    z.env.dialogs.pushPath(autosave);
    z.item("SetAutosaveFile_Item")->trigger();
    QTest::keyClick(z.form.get(), Qt::Key_F3);
    ASSERT_TRUE(z.button("CancelTestButton")->isVisible());

    // Into the bath: the entrance speed is in the run's row.
    int sent = z.drive.YesRun;
    while (sent < z.drive.NoRun && z.form->Test().Step() < 3) {
        ASSERT_TRUE(z.feed(sent, sent + 5));
        sent += 5;
    }
    ASSERT_EQ(z.form->Test().Step(), 3);
    ASSERT_FALSE(z.form->Test().Cell(1, 1).isEmpty());
    const std::array<QLabel*, 3> readouts{z.form->findChild<QLabel*>("GPSDisplay"),
                                          z.form->findChild<QLabel*>("WheelDisplay1"),
                                          z.form->findChild<QLabel*>("WheelDisplay2")};
    for (QLabel* readout : readouts)
        ASSERT_FALSE(readout->text().isEmpty()) << readout->objectName().toStdString();

    ASSERT_TRUE(waitFor([&] { return z.status() == "No Serial Comms"; }, 10000)) << z.status().toStdString();
    for (QLabel* readout : readouts)
        EXPECT_TRUE(readout->text().isEmpty())
            << readout->objectName().toStdString() << " " << readout->text().toStdString();
    EXPECT_EQ(z.form->Test().CurrentMode(), TAquaplaning::Mode::Idle);
    auto* grid = z.form->findChild<QTableWidget*>("ResultsGrid");
    for (int column = 0; column < TAquaplaning::ResultColumns; ++column) {
        EXPECT_TRUE(z.form->Test().Cell(column, 1).isEmpty()) << column;
        EXPECT_TRUE(!grid->item(0, column) || grid->item(0, column)->text().isEmpty()) << column;
    }
    EXPECT_TRUE(z.button("RunTestButton")->isVisible());

    ASSERT_TRUE(z.feed(sent, sent + 2));
    EXPECT_EQ(z.status().toStdString(), "Run 1 Abandoned - Serial Comms Lost");
    for (QLabel* readout : readouts)
        EXPECT_FALSE(readout->text().isEmpty()) << readout->objectName().toStdString();
    EXPECT_EQ(z.form->Test().CurrentMode(), TAquaplaning::Mode::Idle);
    EXPECT_EQ(z.form->Test().RunNumber, 1);
    EXPECT_FALSE(QFile::exists(autosave));
}

// A calibration cancelled with Esc says whether earlier ratios stay in use: the first has none to keep.
TEST(ZoreredarWindow, ACancelledCalibrationSaysWhetherEarlierRatiosStay)
{
    ZoreRedar z;
    ASSERT_TRUE(z.feed(0, z.drive.SetPass));
    ASSERT_TRUE(z.setLines());
    const auto cancelCalibration = [&z] {
        z.env.dialogs.clearCalls();
        QTest::keyClick(z.form.get(), Qt::Key_F2);
        EXPECT_EQ(z.form->Test().CurrentMode(), TAquaplaning::Mode::Calibrate);
        QTest::keyClick(&z.form->StatusWindow(), Qt::Key_Escape);
        EXPECT_EQ(z.form->Test().CurrentMode(), TAquaplaning::Mode::Idle);
        QStringList told;
        for (const auto& call : z.env.dialogs.calls())
            told << call.text;
        return told.join('|').toStdString();
    };
    EXPECT_EQ(cancelCalibration(), "Calibration cancelled.\n\nThe wheel speed ratios are still not calibrated.");
    EXPECT_EQ(z.form->findChild<QLabel*>("RatioValue1")->text(), "Not Set");

    ASSERT_TRUE(z.calibrate());
    ASSERT_TRUE(z.form->Test().Calibrated);
    EXPECT_EQ(cancelCalibration(), "Calibration cancelled.\n\nPrevious calibration values still in use.");
    EXPECT_EQ(z.form->findChild<QLabel*>("RatioValue1")->text(), "1.0");
}

// On a fresh configuration "Save Results" opens in the program's data folder, which is there to be opened;
// so it does when the folder of the configured file is gone, keeping the file's name.
TEST(ZoreredarWindow, SaveResultsStartsInTheDataFolderOnAFreshConfiguration)
{
    ZoreRedar z;
    const QString data = QDir::cleanPath(ProgramFolders().root());
    const QString gone = z.env.home.filePath("gone/");
    const struct {
        QString Configured; ///< empty: as the program starts
        QString Start;
    } cases[] = {
        {QString(), data},
        {gone, data},
        {gone + "results.txt", data + "/results.txt"},
        {z.env.home.filePath("results.txt"), z.env.home.filePath("results.txt")},
    };
    for (const auto& c : cases) {
        if (!c.Configured.isEmpty()) z.form->Test().Settings.ManualSaveFile = c.Configured;
        z.env.dialogs.clearCalls();
        z.env.dialogs.pushPath(QString()); // cancelled
        QTest::keyClick(z.form.get(), Qt::Key_F4);
        ASSERT_EQ(z.env.dialogs.calls().size(), 1) << c.Configured.toStdString();
        const QString start = QDir::cleanPath(z.env.dialogs.calls()[0].text);
        EXPECT_EQ(start.toStdString(), c.Start.toStdString()) << c.Configured.toStdString();
        EXPECT_TRUE(QFileInfo(QFileInfo(start).isDir() ? start : QFileInfo(start).absolutePath()).isDir());
    }
}

// A change of speed unit redraws the samples already on the graph in the new unit, as the axis says.
TEST(ZoreredarWindow, ASpeedUnitChangeConvertsTheGraphHistory)
{
    ZoreRedar z;
    ASSERT_TRUE(z.feed(0, z.drive.SetPass + 30)); // standing, then the set-line pass at 36 km/h
    auto* plot = z.form->findChild<QCustomPlot*>();
    ASSERT_TRUE(plot);
    QCPGraph* gps = plot->graph(0);
    const auto values = [gps] {
        std::vector<double> v;
        for (const QCPGraphData& point : *gps->data())
            v.push_back(point.value);
        return v;
    };
    const std::vector<double> kmh = values();
    ASSERT_GE(kmh.size(), 60u);
    ASSERT_NEAR(kmh.back(), 36, 1);
    for (const auto& [item, factor] : std::array<std::pair<const char*, double>, 3>{
             {{"Speed_1", 0.621371192}, {"Speed_2", 0.539956803}, {"Speed_0", 1.0}}}) {
        z.item(item)->trigger();
        const std::vector<double> now = values();
        ASSERT_EQ(now.size(), kmh.size()) << item;
        for (size_t i = 0; i < now.size(); ++i)
            ASSERT_NEAR(now[i], kmh[i] * factor, 1e-6) << item << " sample " << i;
    }
}

// A threshold that is not a whole number from 1 to 99 is refused with a message naming it; one typed and
// left in the edit when the menu closes is taken as on Return.
// Samples that come faster than a drawing can be seen are drawn a frame at a time, not one drawing each (a
// drawing walks every point kept), and the last of them is drawn.
TEST(ZoreredarWindow, SamplesComingFastAreDrawnAFrameAtATime)
{
    ZoreRedar z;
    auto* plot = z.form->findChild<QCustomPlot*>();
    ASSERT_TRUE(plot);
    const QCPGraph* gps = plot->graph(0);
    int drawings = 0;
    int drawnPoints = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, plot, [&] {
        ++drawings;
        drawnPoints = gps->dataCount();
    });
    QElapsedTimer clock;
    clock.start();
    // Each sample waited for: the program takes them one by one, running its event loop between them.
    constexpr int Samples = 60;
    ASSERT_TRUE(z.feed(0, Samples, [](size_t) {}));
    const qint64 elapsed = clock.elapsed();
    EXPECT_LE(drawings, elapsed / TestPrograms::TLiveReplot::FrameMs + 1) << "in " << elapsed << " ms";
    ASSERT_TRUE(waitFor([&] { return drawnPoints == gps->dataCount(); }));
    EXPECT_EQ(drawnPoints, Samples);
}

TEST(ZoreredarWindow, RefusedThresholdsAreToldAndATypedOneSurvivesClosingTheMenu)
{
    ZoreRedar z;
    auto* edit = z.form->findChild<QLineEdit*>("WheelSlipEdit");
    ASSERT_TRUE(edit);
    for (const char* text : {"abc", "0", "100", "12.5", ""}) {
        z.env.dialogs.clearCalls();
        edit->setText(text);
        emit edit->returnPressed();
        ASSERT_EQ(z.env.dialogs.calls().size(), 1) << text;
        EXPECT_TRUE(
            z.env.dialogs.calls()[0].text.startsWith("The wheel slip threshold must be a whole number"));
        EXPECT_TRUE(z.env.dialogs.calls()[0].text.contains(QStringLiteral("\"%1\"").arg(text))) << text;
        EXPECT_DOUBLE_EQ(z.form->Test().Settings.SlipThreshold, 0.2);
        EXPECT_EQ(edit->text(), "20");
    }
    auto* menu = qobject_cast<QMenu*>(edit->parentWidget()->parentWidget());
    ASSERT_TRUE(menu);
    z.env.dialogs.clearCalls();
    menu->popup(z.form->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }, 5000));
    edit->setText("30");
    menu->close();
    EXPECT_DOUBLE_EQ(z.form->Test().Settings.SlipThreshold, 0.3);
    EXPECT_TRUE(z.env.dialogs.calls().isEmpty());
}

// Autosave across a change of speed unit: every row of the file stands under a header line that names the
// units of its numbers. The file comes from an earlier session whose last header names mph and whose last
// line has lost its line end; runs in km/h and then, after Units > Speed > mph, in mph follow it.
TEST(ZoreredarWindow, AutosavedRowsStandUnderAHeaderNamingTheirUnits)
{
    ZoreRedar z;
    const QString autosave = z.env.home.filePath("auto.txt");
    const QByteArray earlierRow = "Run 1\t31.1\t20.0 / 20.0\t31.1\t42.0\tYes\t";
    {
        QFile file(autosave);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Run:\tEnt Speed (mph):\tSlip (%):\tAP Speed (mph):\tAP Dist (m):\tAP Occurred:\r\n" +
                   earlierRow);
    }
    ASSERT_TRUE(z.feed(0, z.drive.SetPass));
    ASSERT_TRUE(z.setLines());
    ASSERT_TRUE(z.calibrate());
    z.env.dialogs.pushPath(autosave);
    z.item("SetAutosaveFile_Item")->trigger();
    QTest::keyClick(z.form.get(), Qt::Key_F3);
    ASSERT_TRUE(z.feed(z.drive.YesRun, z.drive.NoRun)); // run 1 at 54 km/h
    ASSERT_EQ(z.form->Test().Cell(5, 1), "Yes");
    z.item("Speed_1")->trigger();
    ASSERT_TRUE(z.feed(z.drive.NoRun, z.drive.SidePass)); // run 2 at 45 km/h, started by auto-retest
    ASSERT_EQ(z.form->Test().Cell(5, 2), "No");

    // Each row's entrance and aquaplaning speeds, read in the unit of the header line above it.
    struct Row {
        QString Unit, Run;
        double EntranceSpeed, ApSpeed;
    };
    std::vector<Row> rows;
    QString unit;
    const QStringList lines = fileLines(autosave);
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (line.startsWith("Run:\t")) {
            ASSERT_EQ(cells.size(), 6) << line.toStdString();
            unit = cells[1].section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
            EXPECT_EQ(cells[3], "AP Speed (" + unit + "):") << line.toStdString();
        } else if (!line.isEmpty()) {
            ASSERT_GE(cells.size(), 6) << line.toStdString();
            rows.push_back({unit, cells[0], cells[1].toDouble(), cells[3].toDouble()});
        }
    }
    constexpr double MphPerKmh = 0.621371192;
    const Row expected[] = {
        {"mph", "Run 1", 31.1, 31.1}, // the earlier session's
        {"km/h", "Run 2", 54, 54},
        {"mph", "Run 3", 45 * MphPerKmh, 45 * MphPerKmh},
    };
    ASSERT_EQ(rows.size(), std::size(expected)) << lines.join('\n').toStdString();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Unit, expected[i].Unit) << i;
        EXPECT_EQ(rows[i].Run, expected[i].Run) << i;
        EXPECT_NEAR(rows[i].EntranceSpeed, expected[i].EntranceSpeed, 0.3) << i;
        EXPECT_NEAR(rows[i].ApSpeed, expected[i].ApSpeed, 0.3) << i;
    }
    EXPECT_EQ(lines[1].toUtf8(), earlierRow + "\r") << "the earlier session's row is kept whole";
}

// With Auto Retest, "Save Results" while the next run waits for the start line holds the runs driven and no
// row for the one not driven; after a restart the runs autosaved into the same file go on from its last
// number.
TEST(ZoreredarWindow, SavedRowsAreRunsDrivenAndRunNumbersGoOnFromTheAutosaveFile)
{
    const auto runsIn = [](const QString& path) {
        QStringList runs;
        for (const QString& line : fileLines(path))
            if (!line.startsWith("Run:\t") && !line.isEmpty()) runs << line.section(QLatin1Char('\t'), 0, 0);
        return runs;
    };
    auto z = std::make_unique<ZoreRedar>();
    const QString autosave = z->env.home.filePath("auto.txt");
    const QString saved = z->env.home.filePath("saved.txt");
    const auto calibratedRun = [&] {
        ASSERT_TRUE(z->feed(0, z->drive.SetPass));
        ASSERT_TRUE(z->setLines());
        ASSERT_TRUE(z->calibrate());
        ASSERT_TRUE(z->form->Test().Calibrated);
        QTest::keyClick(z->form.get(), Qt::Key_F3);
        ASSERT_TRUE(z->button("CancelTestButton")->isVisible());
        ASSERT_TRUE(z->feed(z->drive.YesRun, z->drive.NoRun));
        ASSERT_EQ(z->form->Test().Cell(5, 1), "Yes");
        ASSERT_EQ(z->status(), "Ready For Test - Drive To Start Line"); // the retest waits
        z->env.dialogs.pushPath(saved);
        QTest::keyClick(z->form.get(), Qt::Key_F4);
    };
    z->env.dialogs.pushPath(autosave);
    z->item("SetAutosaveFile_Item")->trigger();
    calibratedRun();
    EXPECT_EQ(runsIn(saved), QStringList{"Run 1"});
    EXPECT_EQ(runsIn(autosave), QStringList{"Run 1"});

    // The program again, with the same autosave file in its config.ini.
    z->restart();
    ASSERT_EQ(z->form->Test().Settings.AutosaveFile, autosave);
    calibratedRun();
    EXPECT_EQ(runsIn(saved), QStringList{"Run 2"});
    EXPECT_EQ(runsIn(autosave), (QStringList{"Run 1", "Run 2"}));
    auto* grid = z->form->findChild<QTableWidget*>("ResultsGrid");
    ASSERT_TRUE(grid && grid->item(0, 0));
    EXPECT_EQ(grid->item(0, 0)->text(), "Run 2");
}

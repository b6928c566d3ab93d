// The coastdown program as it is assembled, over the simulated logger: a scripted drive streamed live gives
// the test log that an independent numpy computation gives for the same samples; the same drive replayed
// from its file (20 Hz, and 100 Hz thinned) gives the same log; damaged files are refused with the line;
// keys, port menu and options work.
#include "TestProgramFixture.h"

#include "core/uSingleInstance.h"
#include "platform/Translations.h"
#include "testprograms/uRavurazezForm.h"
#include "testprograms/uTestShell.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <qcustomplot.h>

#include <chrono>
#include <future>
#include <map>

using namespace TestProgramTest;
using TestPrograms::TForm1;

namespace
{
struct Ravurazez {
    Environment env{QStringLiteral("Ravurazez")};
    SimulatedLogger logger;
    std::unique_ptr<TForm1> form;

    explicit Ravurazez(bool useImu = true, bool withPort = true)
    {
        env.setOption(QStringLiteral("UseIMU"), useImu ? 1 : 0);
        if (withPort)
            env.setPort(logger.devicePath());
        form = std::make_unique<TForm1>();
        form->StartUp();
        form->show();
    }
    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(name); }
    QString status() { return form->findChild<QLabel*>("StatusPanel")->text(); }
    QAction* item(const char* name) { return form->findChild<QAction*>(name); }
    bool drive(const std::vector<Drives::Sample>& samples)
    {
        return stream(logger, samples, [this] { return form->Comms().GoodPackets; });
    }
    /// Streams the drive ten samples at a time until a run is under way; the number of samples sent.
    size_t driveUntilRunning(const std::vector<Drives::Sample>& samples)
    {
        size_t sent = 0;
        while (sent < samples.size() && !form->Test().Running()) {
            const size_t count = std::min<size_t>(10, samples.size() - sent);
            if (!drive({samples.begin() + long(sent), samples.begin() + long(sent + count)}))
                break;
            sent += count;
        }
        return sent;
    }
    // Streams the drive with Start pressed first and Reset after; the log's lines.
    QStringList liveLog(const std::vector<Drives::Sample>& samples)
    {
        QTest::mouseClick(button("StartButton"), Qt::LeftButton);
        EXPECT_TRUE(drive(samples));
        const QString path = form->Log().FileName();
        QTest::mouseClick(button("ResetButton"), Qt::LeftButton);
        return fileLines(path);
    }
    QStringList replayLog(const QString& file, int rate)
    {
        form->AskSampleRate = [rate] { return std::optional<int>(rate); };
        env.dialogs.pushPath(file);
        item("ReplaySpeed2_Item")->trigger();
        item("Load_Item")->trigger();
        EXPECT_TRUE(waitFor([this] { return !form->ReplayRunning(); }, 60000));
        const QString path = form->Log().FileName();
        QTest::mouseClick(button("ResetButton"), Qt::LeftButton);
        return fileLines(path);
    }
};

std::vector<Drives::Sample> drive(int rate = 20)
{
    Drives::CoastdownOptions options;
    options.Runs = 8;
    options.RateHz = rate;
    return Drives::Coastdown(options);
}
} // namespace

TEST(RavurazezWindow, LiveLogMatchesTheIndependentComputation)
{
    Ravurazez r(false);
    ASSERT_TRUE(r.form->Port().Comm1().isOpen());
    const QStringList log = r.liveLog(drive());
    ASSERT_GT(log.size(), 10) << log.join('\n').toStdString();
    EXPECT_EQ(log[1], "Live data");
    EXPECT_EQ(log[3], "Ranges : 045-035 035-025 025-015 ");
    EXPECT_EQ(log[4], "Speed (km/h)");

    const QString file = r.env.home.filePath("drive.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(file, drive(), 20));
    const std::optional<QString> expected =
        python({sourceDir() + "/tests/testprograms/coastdown_check.py", file, "45", "15", "10", "20"});
    ASSERT_TRUE(expected);
    const QStringList body = log.mid(6);
    EXPECT_EQ(body.join('\n').trimmed().toStdString(), expected->trimmed().toStdString());
    EXPECT_TRUE(body.join('\n').contains("StatAcc:"));
}

TEST(RavurazezWindow, ReplayEqualsLive)
{
    Ravurazez r(true);
    const QStringList live = r.liveLog(drive());
    const QString file20 = r.env.home.filePath("drive20.zav");
    const QString file100 = r.env.home.filePath("drive100.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(file20, drive(20), 20));
    ASSERT_TRUE(Drives::WriteDriveFile(file100, drive(100), 100));
    const QStringList replay20 = r.replayLog(file20, 20);
    const QStringList replay100 = r.replayLog(file100, 100);
    ASSERT_GT(live.size(), 10);
    EXPECT_EQ(replay20[1], "Simulation: drive20.zav");
    EXPECT_EQ(replay100[1], "Simulation: drive100.zav");
    const auto withoutSource = [](QStringList lines) {
        lines.removeAt(1);
        return lines.join('\n').toStdString();
    };
    EXPECT_EQ(withoutSource(replay20), withoutSource(live));
    EXPECT_EQ(withoutSource(replay100), withoutSource(live));
    // Live samples do not reach the test while a replay is loaded.
    const int runs = r.form->Test().RunCount();
    ASSERT_TRUE(r.drive(drive()));
    EXPECT_EQ(r.form->Test().RunCount(), runs);
}

TEST(RavurazezWindow, DamagedFilesNameTheLineAndStartNothing)
{
    Ravurazez r(true, false);
    const QString head = "[header]\ntime\nsatellites\nvelocity kmh\nx_accel\ny_accel\n\n[data]\n"
                         "100000.00 9 050.000 0 0\n100000.05 9 050.000 0 0\n";
    const struct {
        const char* Name;
        QString Content;
        QString Expect;
    } cases[] = {
        {"not a number", head + "100000.10 9 05x.000 0 0\n", "Line 11"},
        {"short line", head + "100000.10 9 050.000\n", "Line 11"},
        {"missing column", "[header]\ntime\nsatellites\n[data]\n100000.00 9\n", "velocity"},
        // a header cut short after the velocity: no accelerations for the test to correct with
        {"header cut short", "[header]\ntime\nsatellites\nvelocity kmh\n\n[data]\n100000.00 9 050.000 0 0\n",
         "x_accel"},
    };
    for (const auto& c : cases) {
        const QString path = r.env.home.filePath("bad.zav");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Content.toLatin1());
        file.close();
        r.env.dialogs.clearCalls();
        r.form->AskSampleRate = [] { return std::optional<int>(20); };
        r.env.dialogs.pushPath(path);
        r.item("Load_Item")->trigger();
        ASSERT_FALSE(r.env.dialogs.calls().isEmpty()) << c.Name;
        EXPECT_TRUE(r.env.dialogs.calls().last().text.contains(c.Expect)) << c.Name << ": "
                                                                          << r.env.dialogs.calls().last().text.toStdString();
        EXPECT_FALSE(r.form->Test().Started()) << c.Name;
        EXPECT_FALSE(r.form->ReplayLoaded()) << c.Name;
        // "Simulating" belongs to a load under way, not to one that failed.
        EXPECT_EQ(r.status(), "STOPPED") << c.Name;
    }
}

TEST(RavurazezWindow, KeysButtonsAndMenus)
{
    Ravurazez r(true, false);
    QTest::keyClick(r.form.get(), Qt::Key_F2);
    EXPECT_EQ(r.status(), "TEST ARMED");
    EXPECT_EQ(r.button("StartButton")->text(), "Stop F2");
    QTest::keyClick(r.form.get(), Qt::Key_F8); // no test yet: nothing
    EXPECT_EQ(r.status(), "TEST ARMED");
    QTest::keyClick(r.form.get(), Qt::Key_F2); // stops
    EXPECT_EQ(r.status(), "STOPPED");
    EXPECT_FALSE(r.form->Test().Started());
    QTest::keyClick(r.form.get(), Qt::Key_F2);
    QTest::keyClick(r.form.get(), Qt::Key_F7);
    EXPECT_FALSE(r.form->Test().Started());
    EXPECT_EQ(r.button("StartButton")->text(), "Start F2");

    r.item("MPH_Item")->trigger();
    EXPECT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text(), "Speed (mph)");
    EXPECT_EQ(RegistryRoutines.IntegerValue("\\Options", "VelocityUnits", 9, RegistryRead, false), 0);
    r.item("UseIMU_Item")->trigger();
    EXPECT_FALSE(r.form->Test().UseIMU);
    r.item("ReplaySpeed1_Item")->trigger();
    EXPECT_EQ(r.form->ReplaySpeed(), 1);

    // An unwritable log folder: Start tells why and starts nothing.
    r.env.dialogs.pushPath("/proc/1");
    r.item("LogFileLocation_Item")->trigger();
    r.env.dialogs.clearCalls();
    QTest::keyClick(r.form.get(), Qt::Key_F2);
    ASSERT_EQ(r.env.dialogs.calls().size(), 1);
    EXPECT_FALSE(r.form->Test().Started());
}

// A series holds one speed unit: a change asked for while a run is under way is refused with a word, the run
// goes on in km/h and its log, which names its unit, equals the independent computation of the whole drive.
// Once the series is reset the change is taken and the next log names the new unit.
TEST(RavurazezWindow, TheSpeedUnitStaysWhileATestIsUnderWayAndTheLogNamesIt)
{
    Ravurazez r(false);
    QTest::keyClick(r.form.get(), Qt::Key_F2);
    const std::vector<Drives::Sample> samples = drive();
    const size_t sent = r.driveUntilRunning(samples);
    ASSERT_TRUE(r.form->Test().Running());
    ASSERT_EQ(r.status(), "RUNNING");
    r.env.dialogs.clearCalls();
    r.item("MPH_Item")->trigger();
    QStringList told;
    for (const ScriptedDialogs::Call& call : r.env.dialogs.calls())
        told << call.text;
    EXPECT_EQ(told.join('|').toStdString(), Translations::tr("IDS_RZ_UNITSINTEST").toStdString());
    EXPECT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text().toStdString(), "Speed (km/h)");
    EXPECT_TRUE(r.item("KMPH_Item")->isChecked());
    EXPECT_FALSE(r.item("MPH_Item")->isChecked());
    EXPECT_EQ(RegistryRoutines.IntegerValue("\\Options", "VelocityUnits", 9, RegistryRead, false), 1);
    EXPECT_TRUE(r.form->Test().Running());

    ASSERT_TRUE(r.drive({samples.begin() + long(sent), samples.end()}));
    const QString path = r.form->Log().FileName();
    QTest::keyClick(r.form.get(), Qt::Key_F7);
    const QStringList log = fileLines(path);
    ASSERT_GT(log.size(), 10) << log.join('\n').toStdString();
    EXPECT_EQ(log[4].toStdString(), "Speed (km/h)");
    const QString file = r.env.home.filePath("drive.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(file, samples, 20));
    const std::optional<QString> expected =
        python({sourceDir() + "/tests/testprograms/coastdown_check.py", file, "45", "15", "10", "20"});
    ASSERT_TRUE(expected);
    EXPECT_EQ(log.mid(6).join('\n').trimmed().toStdString(), expected->trimmed().toStdString());

    // Reset ended the series: the change is taken, and the next series' log says so.
    r.env.dialogs.clearCalls();
    r.item("MPH_Item")->trigger();
    EXPECT_TRUE(r.env.dialogs.calls().isEmpty());
    EXPECT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text().toStdString(), "Speed (mph)");
    QTest::keyClick(r.form.get(), Qt::Key_F2);
    ASSERT_TRUE(r.form->Log().IsOpen());
    const QStringList next = fileLines(r.form->Log().FileName());
    ASSERT_GT(next.size(), 4);
    EXPECT_EQ(next[4].toStdString(), "Speed (mph)");
    QTest::keyClick(r.form.get(), Qt::Key_F7);
}

// A unit chosen while no test is under way holds from the next sample: the speed corrected with the IMU does
// not slide over from the other unit's numbers, which a test started then would time as a roll-down.
TEST(RavurazezWindow, TheCorrectedSpeedTakesAChosenUnitAtTheNextSample)
{
    Ravurazez r(true);
    constexpr std::uint16_t Knots = 3240; // hundredths: 60.0 km/h, 37.3 mph
    std::vector<Drives::Sample> steady(80);
    for (size_t i = 0; i < steady.size(); ++i) {
        steady[i].Time = 36000 * 100 + std::uint32_t(5 * i);
        steady[i].Velocity = Knots;
    }
    const auto kmh = std::vector<Drives::Sample>(steady.begin(), steady.begin() + 60);
    ASSERT_TRUE(r.drive(kmh));
    ASSERT_NEAR(r.form->Test().UsedSpeed, Knots / 100.0 * 1.852, 0.05);

    r.item("MPH_Item")->trigger();
    ASSERT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text().toStdString(), "Speed (mph)");
    ASSERT_TRUE(r.drive({steady.begin() + 60, steady.begin() + 62}));
    EXPECT_NEAR(r.form->Test().UsedSpeed, Knots / 100.0 * 1.852 / 1.609344, 0.05);
}

// A unit chosen while the vehicle speeds up: the corrected speed (GPS and IMU) carries on in mph from where
// it stood, rising with the raw speed at once, instead of starting again from the GPS speed and staying flat
// while its filters fill.
TEST(RavurazezWindow, TheCorrectedSpeedCarriesOnSmoothlyInAChosenUnit)
{
    Ravurazez r(true);
    Drives::CoastdownOptions options;
    options.Runs = 1;
    const std::vector<Drives::Sample> samples = Drives::Coastdown(options);
    constexpr size_t ChangeAt = 300, After = 40; // within the speeding up, from sample 40 to 540
    ASSERT_TRUE(r.drive({samples.begin(), samples.begin() + ChangeAt}));
    r.item("MPH_Item")->trigger();
    ASSERT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text().toStdString(), "Speed (mph)");
    ASSERT_TRUE(r.drive({samples.begin() + ChangeAt, samples.begin() + ChangeAt + After}));

    const auto* chart = r.form->findChild<QCustomPlot*>("Chart1");
    ASSERT_NE(chart, nullptr);
    const QCPGraph* raw = chart->graph(0);
    const QCPGraph* corrected = chart->graph(4);
    ASSERT_EQ(corrected->dataCount(), raw->dataCount());
    const int last = corrected->dataCount() - 1;
    ASSERT_GE(last, int(ChangeAt + After) - 1);
    // Raw speed rises 0.05 knot a sample: 0.0575 mph.
    const double rawStep =
        (raw->data()->at(last)->value - raw->data()->at(last - int(After) + 1)->value) / (After - 1);
    ASSERT_NEAR(rawStep, 0.05 * 1.852 / 1.609344, 0.01);
    for (int n = last - int(After); n < last; ++n) {
        const double step = corrected->data()->at(n + 1)->value - corrected->data()->at(n)->value;
        EXPECT_NEAR(step, rawStep, 0.5 * rawStep)
            << "sample " << n + 1 - (last - int(After)) << " after the change";
    }
}

// The test log is written in one language: English words and points, as the programs write every file, also
// where the window speaks French; its unit line came in the window's language ("Vitesse (km/h)").
TEST(RavurazezWindow, TheTestLogIsInEnglishWhateverTheWindowsLanguage)
{
    std::map<int, QStringList> logs;
    for (int language : {Translations::English, Translations::French}) {
        ASSERT_TRUE(Translations::load(language));
        Ravurazez r(true, false);
        EXPECT_EQ(r.form->findChild<QLabel*>("UnitLabel")->text(),
                  Translations::tr("IDS_Speed") + ' ' + Translations::tr("IDS_RZ_KMH"));
        const QString file = r.env.home.filePath("drive.zav");
        ASSERT_TRUE(Drives::WriteDriveFile(file, drive(20), 20));
        logs[language] = r.replayLog(file, 20);
    }
    (void)Translations::load(Translations::English);
    const QStringList& french = logs[Translations::French];
    ASSERT_GT(french.size(), 10) << french.join('\n').toStdString();
    EXPECT_EQ(french.join('\n').toStdString(), logs[Translations::English].join('\n').toStdString());
    EXPECT_EQ(french[4].toStdString(), "Speed (km/h)");
    EXPECT_TRUE(french.contains("Test 1"));
    EXPECT_TRUE(french.filter(QRegularExpression("^MEAN   :( \\d+\\.\\d+)+$")).size() == 1)
        << french.join('\n').toStdString();
}

// A logger that goes silent mid-run: the window says so instead of "RUNNING" over frozen readings, the run
// that lost its samples is taken back, and the next sample brings the test's own status back.
TEST(RavurazezWindow, ALostLoggerIsShownAndItsRunTakenBack)
{
    Ravurazez r(true);
    QTest::mouseClick(r.button("StartButton"), Qt::LeftButton);
    const std::vector<Drives::Sample> samples = drive();
    const size_t sent = r.driveUntilRunning(samples);
    ASSERT_TRUE(r.form->Test().Running());
    EXPECT_EQ(r.status(), "RUNNING");
    const QString log = r.form->Log().FileName();

    ASSERT_TRUE(waitFor([&] { return r.status() == "No Serial Comms"; }, 10000)) << r.status().toStdString();
    EXPECT_FALSE(r.form->Test().Running());
    EXPECT_TRUE(r.form->findChild<QLabel*>("SpeedDisplay")->text().isEmpty());
    EXPECT_TRUE(r.form->findChild<QLabel*>("UTCDisplay")->text().isEmpty());
    EXPECT_TRUE(fileLines(log).contains("Run aborted - no results saved"));

    ASSERT_TRUE(r.drive({samples.at(sent)}));
    EXPECT_EQ(r.status(), "WAITING FOR START SPEED");
    EXPECT_FALSE(r.form->findChild<QLabel*>("SpeedDisplay")->text().isEmpty());
}

// Start and Stop without a logger leave no empty log behind; a log with a run is kept and its name shown.
TEST(RavurazezWindow, OnlyLogsWithARunAreKeptAndTheirNameIsShown)
{
    Ravurazez r(true);
    QLabel* name = r.form->findChild<QLabel*>("LogFileLabel");
    ASSERT_NE(name, nullptr);
    const QDir folder(r.form->Log().Folder());
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(r.form.get(), Qt::Key_F2);
        ASSERT_TRUE(r.form->Log().IsOpen());
        EXPECT_EQ(name->text(), "Test log: " + QDir::toNativeSeparators(r.form->Log().FileName()));
        QTest::keyClick(r.form.get(), Qt::Key_F2);
        EXPECT_TRUE(name->text().isEmpty());
    }
    EXPECT_TRUE(folder.entryList(QDir::Files).isEmpty()) << folder.entryList(QDir::Files).join(' ').toStdString();

    const QStringList lines = r.liveLog(drive());
    EXPECT_TRUE(lines.contains("Test 1"));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 1);
    EXPECT_EQ(name->text(), "Test log: " + QDir::toNativeSeparators(r.form->Log().FileName()));
}

TEST(RavurazezWindow, PortMenuShowsDevicePathsAndRefusesABadPort)
{
    SimulatedLogger other;
    Ravurazez r(true, false);
    r.env.setPort(other.devicePath());
    r.form->Port().ReadSettings(); // the pty is listed as the chosen port
    QMenu* menu = nullptr;
    for (QMenu* m : r.form->findChildren<QMenu*>())
        if (m->menuAction()->objectName() == "COMPort_Menu")
            menu = m;
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QAction* pty = menu->findChild<QAction*>(other.devicePath());
    ASSERT_TRUE(pty);
    pty->trigger();
    EXPECT_TRUE(r.form->Port().Comm1().isOpen());

    r.env.dialogs.clearCalls();
    TPortEntry missing;
    missing.DevicePath = "/dev/no-such-port";
    r.form->Port().Close();
    EXPECT_FALSE(TestPrograms::ChoosePort(r.form->Port(), missing, r.form.get()));
    ASSERT_FALSE(r.env.dialogs.calls().isEmpty());
    EXPECT_EQ(r.env.dialogs.calls().last().text, "Unable to open COM port");
}

TEST(RavurazezWindow, APortThatCannotOpenAtStartIsReported)
{
    Environment env("Ravurazez");
    env.setPort("/dev/no-such-port");
    TForm1 form;
    form.StartUp();
    ASSERT_EQ(env.dialogs.calls().size(), 1);
    EXPECT_EQ(env.dialogs.calls()[0].text, "Comm /dev/no-such-port not available");
}

TEST(RavurazezWindow, ResetStopsAReplayAndChoosingAPortEndsIt)
{
    Ravurazez r(true, false);
    const QString file = r.env.home.filePath("drive.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(file, drive(), 20));
    r.form->AskSampleRate = [] { return std::optional<int>(20); };
    r.env.dialogs.pushPath(file);
    r.item("ReplaySpeed0_Item")->trigger(); // slow: on the timer
    r.item("Load_Item")->trigger();
    ASSERT_TRUE(r.form->ReplayRunning());
    EXPECT_TRUE(r.form->Test().Started());
    ASSERT_TRUE(waitFor([&] { return r.form->ReplayPosition() > 20; }));
    QTest::keyClick(r.form.get(), Qt::Key_F7);
    EXPECT_FALSE(r.form->ReplayRunning());
    const int position = r.form->ReplayPosition();
    waitFor([] { return false; }, 200);
    EXPECT_EQ(r.form->ReplayPosition(), position);
    EXPECT_LT(position, r.form->ReplayCount());
    EXPECT_TRUE(r.form->ReplayLoaded());
}

// Range 1's edits were stored but never read back: a restart silently gave 45-15 again.
TEST(RavurazezWindow, RangeOneIsReadBackAtStart)
{
    Environment env(QStringLiteral("Ravurazez"));
    const std::pair<const char*, int> stored[] = {{"StartSpeed", 60}, {"EndSpeed", 20}, {"Increments", 20}};
    for (const auto& [name, value] : stored)
        RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\CustomTest"), QLatin1String(name), value, RegistryWrite,
                                      true);
    TForm1 form;
    form.StartUp();
    EXPECT_EQ(form.findChild<QRadioButton*>("TestRange1")->text(), "60-20");
    EXPECT_EQ(form.findChild<QRadioButton*>("TestRange2")->text(), "125-85");
    EXPECT_EQ(form.Test().Range.StartSpeed, 60);
    EXPECT_EQ(form.Test().Range.Increment, 20);
}

TEST(RavurazezWindow, ShowImuGraphGivesTheSpeedChartItsWidth)
{
    Ravurazez r(true, false);
    auto* speed = r.form->findChild<QWidget*>("Chart1");
    auto* imu = r.form->findChild<QWidget*>("Chart2");
    const int area = speed->parentWidget()->width();
    ASSERT_TRUE(waitFor([&] { return imu->isVisible() && imu->width() > 0; }));
    EXPECT_EQ(imu->x(), 8);
    EXPECT_EQ(speed->x(), imu->x() + imu->width() + 8);
    EXPECT_EQ(speed->x() + speed->width(), area - 8);
    EXPECT_NEAR(double(speed->width()) / imu->width(), 657.0 / 336.0, 0.02);

    r.item("ShowIMUGraph_Item")->trigger();
    ASSERT_TRUE(waitFor([&] { return speed->x() == 8; }));
    EXPECT_FALSE(imu->isVisible());
    EXPECT_EQ(speed->width(), area - 16);
    r.item("ShowIMUGraph_Item")->trigger();
    ASSERT_TRUE(waitFor([&] { return speed->x() > 8; }));
    EXPECT_TRUE(imu->isVisible());
}

// The About window from the menu: Shift and the right button on the picture roll the credits over the
// hidden panel, which comes back; a click then collapses the window and closes it.
TEST(RavurazezWindow, AboutRollsTheCreditsAndClosesOnAClick)
{
    Ravurazez r(true, false);
    bool rolled = false, panelHidden = false, panelBack = false, closing = false;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TestPrograms::TAboutForm*>(QApplication::activeModalWidget());
        if (!about)
            return;
        QTest::mouseClick(about->Picture(), Qt::RightButton, Qt::ShiftModifier);
        rolled = about->RollingCredits();
        panelHidden = !about->Panel()->isVisible();
        const int steps = about->CreditsSteps();
        panelBack = waitFor([&] { return !about->RollingCredits(); }, 20000) && about->Panel()->isVisible() &&
                    about->CreditsOffset() == steps;
        QTest::mouseClick(about->Picture(), Qt::LeftButton);
        closing = about->Closing();
    });
    r.item("About_Item")->trigger(); // returns when the window has closed
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(panelHidden);
    EXPECT_TRUE(panelBack);
    EXPECT_TRUE(closing);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The memory lines of the About window are whole numbers of kilobytes, not "2.46821e+07".
TEST(RavurazezWindow, AboutShowsMemoryInWholeKilobytes)
{
    Ravurazez r(true, false);
    QStringList memory;
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TestPrograms::TAboutForm*>(QApplication::activeModalWidget());
        if (!about)
            return;
        for (QLabel* label : about->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("physical memory")))
                memory << label->text();
        about->reject();
    });
    r.item("About_Item")->trigger();
    ASSERT_EQ(memory.size(), 2);
    for (const QString& line : memory)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9]\\d* (total|available) physical memory in kilobytes$"))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
}

// Load .ZAV File reset the window before the file was even chosen: a cancelled dialog or a refused file
// wiped the results on show.
TEST(RavurazezWindow, ALoadThatReplaysNothingKeepsTheResults)
{
    Ravurazez r(true, false);
    const QString good = r.env.home.filePath("drive.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(good, drive(), 20));
    const QString bad = r.env.home.filePath("bad.zav");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("[header]\ntime\n[data]\n100000.00\n");
    badFile.close();
    r.form->AskSampleRate = [] { return std::optional<int>(20); };
    r.env.dialogs.pushPath(good);
    r.item("ReplaySpeed2_Item")->trigger();
    r.item("Load_Item")->trigger();
    ASSERT_TRUE(waitFor([&] { return !r.form->ReplayRunning(); }, 60000));
    auto* grid = r.form->findChild<QTableWidget*>();
    ASSERT_TRUE(grid);
    const auto cells = [grid] {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column)
                texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
        return texts;
    };
    const QStringList before = cells();
    ASSERT_NE(grid->item(0, 0)->text(), "Test --");
    ASSERT_FALSE(grid->item(3, 1)->text().isEmpty());
    const QString status = r.status();
    for (const QString& answer : {QString(), bad}) {
        r.env.dialogs.pushPath(answer);
        r.item("Load_Item")->trigger();
        EXPECT_EQ(cells(), before) << answer.toStdString();
        EXPECT_EQ(r.status(), status) << answer.toStdString();
        EXPECT_TRUE(r.form->ReplayLoaded()) << answer.toStdString();
    }
}

// A replay showed the live link's clock as its UTC, and a 100 Hz file answered as "20Hz" was timed as if
// every line were a twentieth of a second apart.
TEST(RavurazezWindow, AReplayTakesItsTimesAndRateFromTheFile)
{
    Ravurazez r(true, false);
    const std::vector<Drives::Sample> samples = drive(100);
    const QString file = r.env.home.filePath("drive100.zav");
    ASSERT_TRUE(Drives::WriteDriveFile(file, samples, 100));
    const QStringList asNamed = r.replayLog(file, 100);
    QLabel* utc = r.form->findChild<QLabel*>("UTCDisplay");
    const QStringList parts = utc->text().split(QRegularExpression("[:.]"));
    ASSERT_EQ(parts.size(), 4) << utc->text().toStdString();
    const double shown =
        parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() + parts[3].toInt() / 100.0;
    EXPECT_NEAR(shown, samples.back().Time / 100.0, 0.3) << utc->text().toStdString();

    const QStringList asTwenty = r.replayLog(file, 20);
    ASSERT_GT(asNamed.size(), 10);
    EXPECT_TRUE(asNamed.join('\n').contains("StatAcc:"));
    EXPECT_EQ(asTwenty.mid(2).join('\n').toStdString(), asNamed.mid(2).join('\n').toStdString());
}

// Choosing the port reset the window, wiping a live series' results; while the link was lost X, Y and the
// direction kept their last values; when it came back the corrected speed carried on from before the gap; and a
// tiny negative acceleration read "-0.00".
TEST(RavurazezWindow, ALiveSeriesOutlivesAPortChoiceAndTheSpeedRestartsAfterAGap)
{
    Ravurazez r(true);
    QTest::mouseClick(r.button("StartButton"), Qt::LeftButton);
    std::vector<Drives::Sample> samples = drive();
    ASSERT_TRUE(r.drive(samples));
    QStringList results;
    for (int row = 0; row < TCoastdown::GridRows; ++row)
        results << r.form->Test().Cell(0, row) << r.form->Test().Cell(1, row);
    ASSERT_NE(results[0], "Test --");
    ASSERT_FALSE(r.form->Test().Cell(1, 3).isEmpty());
    const QString status = r.status();

    QMenu* menu = nullptr;
    for (QMenu* m : r.form->findChildren<QMenu*>())
        if (m->menuAction()->objectName() == "COMPort_Menu") menu = m;
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QAction* pty = menu->findChild<QAction*>(r.logger.devicePath());
    ASSERT_TRUE(pty);
    pty->trigger();
    EXPECT_TRUE(r.form->Port().Comm1().isOpen());
    QStringList after;
    for (int row = 0; row < TCoastdown::GridRows; ++row)
        after << r.form->Test().Cell(0, row) << r.form->Test().Cell(1, row);
    EXPECT_EQ(after, results);
    EXPECT_EQ(r.status(), status);

    ASSERT_TRUE(waitFor([&] { return r.status() == "No Serial Comms"; }, 10000)) << r.status().toStdString();
    for (const char* readout : {"UTCDisplay", "SpeedDisplay", "XDisplay", "YDisplay", "DirectionLabel"}) {
        QLabel* label = r.form->findChild<QLabel*>(readout);
        ASSERT_TRUE(label) << readout;
        EXPECT_TRUE(label->text().isEmpty()) << readout << ": " << label->text().toStdString();
    }

    Drives::Sample back = samples.back();
    back.Time += 500;
    back.Velocity = 3000; // 30 knots, far from the speed before the gap
    back.X = back.Y = -0.0004f;
    ASSERT_TRUE(r.drive({back}));
    EXPECT_NEAR(r.form->Test().UsedSpeed, 30 * 1.852, 1.0);
    EXPECT_EQ(r.form->findChild<QLabel*>("XDisplay")->text(), "0.00"); // not -0.00
    EXPECT_EQ(r.form->findChild<QLabel*>("YDisplay")->text(), "0.00");
}

// An end speed typed above the start speed was silently saved as another range (10 to 40 became 10-0).
TEST(RavurazezWindow, ACustomRangeEndingAboveItsStartIsRefused)
{
    Ravurazez r(true, false);
    const struct {
        const char* Start;
        const char* End;
    } cases[] = {{"10", "40"}, {"50", "50"}, {"abc", "15"}};
    for (const auto& c : cases) {
        r.env.dialogs.clearCalls();
        bool accepted = true;
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!form) return;
            form->findChild<QLineEdit*>("Range2_0")->setText(c.Start);
            form->findChild<QLineEdit*>("Range2_1")->setText(c.End);
            QMetaObject::invokeMethod(form, "accept");
            accepted = form->result() == QDialog::Accepted;
            form->reject();
        });
        r.item("CustomTestRange_Item")->trigger();
        EXPECT_FALSE(accepted) << c.Start << "-" << c.End;
        ASSERT_EQ(r.env.dialogs.calls().size(), 1) << c.Start << "-" << c.End;
        EXPECT_TRUE(r.env.dialogs.calls()[0].text.startsWith("The range cannot be tested"));
        EXPECT_TRUE(r.env.dialogs.calls()[0].text.endsWith(" (2)")) << c.Start << "-" << c.End;
        EXPECT_EQ(r.form->Ranges()[1].StartSpeed, 125);
        EXPECT_EQ(r.form->Ranges()[1].EndSpeed, 85);
        EXPECT_EQ(r.form->findChild<QRadioButton*>("TestRange2")->text(), "125-85");
    }
}

// Help > Manual looked for the aquaplaning program's manual.
TEST(RavurazezWindow, TheManualIsItsOwn)
{
    Ravurazez r(true, false);
    r.env.dialogs.pushPath(QString()); // no manual there: the chooser is cancelled
    r.item("Manual_Item")->trigger();
    ASSERT_EQ(r.env.dialogs.calls().size(), 1);
    QString stored;
    RegistryRoutines.StringValue("\\Manual", "Location", stored, RegistryRead, false);
    EXPECT_TRUE(stored.endsWith("/Ravurazez Software Manual.pdf")) << stored.toStdString();
}

// A later start handed over to the running program, which did nothing with it: the user saw no window.
TEST(RavurazezWindow, ALaterStartBringsTheWindowForward)
{
    Ravurazez r(true, false);
    const QString caption = QStringLiteral("Ravurazez test %1").arg(QCoreApplication::applicationPid());
    TSingleInstance first(caption);
    ASSERT_EQ(first.Check({}), TSingleInstance::Outcome::First);
    TestPrograms::RaiseOnHandOver(first, *r.form);
    r.form->showMinimized();
    ASSERT_TRUE(r.form->isMinimized());
    auto later = std::async(std::launch::async, [&] { return TSingleInstance(caption).Check({}); });
    ASSERT_TRUE(
        waitFor([&] { return later.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(later.get(), TSingleInstance::Outcome::HandedOver);
    EXPECT_TRUE(waitFor([&] { return !r.form->isMinimized(); }, 5000));
}

// An open port that never brought a sample showed 0.0 km/h and "STOPPED" as if a logger were there.
TEST(RavurazezWindow, AnOpenPortWithoutSamplesIsALostStream)
{
    Ravurazez r(true);
    ASSERT_TRUE(r.form->Port().Comm1().isOpen());
    ASSERT_TRUE(waitFor([&] { return r.status() == "No Serial Comms"; }, 10000)) << r.status().toStdString();
    for (const char* readout : {"SpeedDisplay", "XDisplay", "YDisplay", "DirectionLabel"})
        EXPECT_TRUE(r.form->findChild<QLabel*>(readout)->text().isEmpty()) << readout;
}

// The Sample Rate dialog was narrower than its caption and a window manager's buttons: it read "Sam...ate".
TEST(RavurazezWindow, TheSampleRateDialogHasRoomForItsCaption)
{
    Ravurazez r(true, false);
    int width = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!form) return;
        width = form->width();
        needed = form->fontMetrics().horizontalAdvance(form->windowTitle()) + 120; // icon and three buttons
        form->reject();
    });
    r.item("Load_Item")->trigger();
    ASSERT_GT(needed, 0);
    EXPECT_GE(width, needed);
    EXPECT_FALSE(r.form->ReplayLoaded());
}

// Closing the window once the first direction of a test has been driven, between the directions or in the
// middle of the second, keeps that direction's times in the test log.
TEST(RavurazezWindow, ClosingAfterTheFirstDirectionKeepsItsTimesInTheLog)
{
    for (const bool secondUnderWay : {false, true}) {
        Ravurazez r(true);
        QTest::mouseClick(r.button("StartButton"), Qt::LeftButton);
        const std::vector<Drives::Sample> samples = drive();
        const auto reached = [&] {
            const TCoastdown& test = r.form->Test();
            return test.Direction() == 1 && test.Running() == secondUnderWay;
        };
        size_t sent = 0;
        while (sent < samples.size() && !reached()) {
            const size_t count = std::min<size_t>(10, samples.size() - sent);
            ASSERT_TRUE(r.drive({samples.begin() + long(sent), samples.begin() + long(sent + count)}));
            sent += count;
        }
        ASSERT_TRUE(reached()) << secondUnderWay;
        QString times = "Dir1 ";
        for (int band = 1; band <= r.form->Test().BandCount(); ++band) {
            ASSERT_FALSE(r.form->Test().Cell(band, 1).isEmpty()) << band;
            times += " " + r.form->Test().Cell(band, 1);
        }
        const QString log = r.form->Log().FileName();
        r.form->close();
        const QStringList lines = fileLines(log);
        const qsizetype test = lines.indexOf("Test 1");
        ASSERT_GE(test, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.mid(test).join('\n').toStdString(),
                  QStringList({"Test 1", times, "", ""}).join('\n').toStdString())
            << secondUnderWay;
    }
}

// The window shows the times, means, spreads and accuracies of a series and the UTC time in the language's
// form; the test log keeps the point.
TEST(RavurazezWindow, TheWindowShowsItsNumbersInTheLanguagesForm)
{
    const std::pair<Translations::Language, QChar> languages[] = {{Translations::English, '.'},
                                                                  {Translations::French, ','},
                                                                  {Translations::German, ','},
                                                                  {Translations::Italian, ','}};
    for (const auto& [language, separator] : languages) {
        SCOPED_TRACE(int(language));
        ASSERT_TRUE(Translations::load(language));
        Ravurazez r(false);
        QTest::mouseClick(r.button("StartButton"), Qt::LeftButton);
        ASSERT_TRUE(r.drive(drive()));
        const QString logFile = r.form->Log().FileName();
        // A number of the series as the grid shows it: digits around the language's separator.
        const QRegularExpression shown(QStringLiteral("^-?\\d+\\%1\\d+$").arg(separator));
        const auto* grid = r.form->findChild<QTableWidget*>("grid1");
        ASSERT_NE(grid, nullptr);
        QStringList wrong;
        int numbers = 0;
        for (int row = 1; row < grid->rowCount(); ++row)
            for (int column = 1; column < grid->columnCount(); ++column)
                if (const QTableWidgetItem* item = grid->item(row, column); item && !item->text().isEmpty()) {
                    ++numbers;
                    if (!shown.match(item->text()).hasMatch()) wrong << item->text();
                }
        EXPECT_GE(numbers, 18); // a test's two directions, average, mean, spread and accuracy in three bands
        EXPECT_EQ(wrong.join(' ').toStdString(), "");
        const QString utc = r.form->findChild<QLabel*>("UTCDisplay")->text();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\%1\\d\\d$").arg(separator))
                        .match(utc)
                        .hasMatch())
            << utc.toStdString();
        // The log's lines of times: numbers with the point.
        QTest::mouseClick(r.button("ResetButton"), Qt::LeftButton);
        const QStringList log = fileLines(logFile);
        ASSERT_GT(log.size(), 10);
        const QString body = log.mid(6).join('\n');
        EXPECT_TRUE(body.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
        EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("\\d,\\d")))) << body.toStdString();
    }
    (void)Translations::load(Translations::English);
}

// Every status the window shows on a drive fits its panel whole in every language ("EN ATTENTE DE LA VITESSE
// DE DÉPART" was cut at both ends in French), and the Reset buttons speak the language.
TEST(RavurazezWindow, EveryStatusFitsItsPanelAndTheButtonsSpeakTheLanguage)
{
    for (const Translations::Language language :
         {Translations::English, Translations::French, Translations::German, Translations::Italian}) {
        SCOPED_TRACE(int(language));
        ASSERT_TRUE(Translations::load(language));
        Ravurazez r(false);
        auto* panel = r.form->findChild<QLabel*>("StatusPanel");
        ASSERT_NE(panel, nullptr);
        QSet<QString> seen;
        QMap<QString, QString> cut;
        const auto look = [&] {
            QCoreApplication::processEvents();
            const QString text = panel->text();
            seen << text;
            const int needed = panel->fontMetrics().horizontalAdvance(text);
            const int room = panel->contentsRect().width();
            if (needed > room)
                cut.insert(text, QStringLiteral("%1 (%2 px in %3)").arg(text).arg(needed).arg(room));
        };
        look();
        QTest::mouseClick(r.button("StartButton"), Qt::LeftButton);
        look();
        const std::vector<Drives::Sample> samples = drive();
        for (size_t sent = 0; sent < samples.size() && seen.size() < 4; sent += 10) {
            const size_t count = std::min<size_t>(10, samples.size() - sent);
            ASSERT_TRUE(r.drive({samples.begin() + long(sent), samples.begin() + long(sent + count)}));
            look();
        }
        EXPECT_TRUE(seen.contains(Translations::tr("IDS_WAITING_FOR_START_SPEED")));
        EXPECT_TRUE(seen.contains(Translations::tr("IDS_RUNNING")));
        EXPECT_EQ(cut.values().join(QLatin1String(", ")).toStdString(), "");
        EXPECT_EQ(r.button("ResetButton")->text().toStdString(),
                  Translations::tr("IDS_RZ_RESETF7").toStdString());
        EXPECT_EQ(r.button("ResetDirectionButton")->text().toStdString(),
                  Translations::tr("IDS_RZ_RESETDIRECTIONF8").toStdString());
        if (language != Translations::English) {
            EXPECT_FALSE(r.button("ResetButton")->text().startsWith(QStringLiteral("Reset ")));
        }
        QTest::mouseClick(r.button("ResetButton"), Qt::LeftButton);
    }
    (void)Translations::load(Translations::English);
}

// A speed unit chosen between tests takes the speeds the chart already shows along: under the new axis title
// they stand in its unit, and back again.
TEST(RavurazezWindow, AUnitChosenBetweenTestsConvertsTheChartsSpeeds)
{
    Ravurazez r(false);
    constexpr std::uint16_t Knots = 3240; // hundredths: 60.0 km/h, 37.3 mph
    std::vector<Drives::Sample> steady(60);
    for (size_t i = 0; i < steady.size(); ++i) {
        steady[i].Time = 36000 * 100 + std::uint32_t(5 * i);
        steady[i].Velocity = Knots;
    }
    ASSERT_TRUE(r.drive(steady));
    auto* chart = r.form->findChild<QCustomPlot*>("Chart1");
    ASSERT_NE(chart, nullptr);
    const auto points = [chart] {
        QMap<double, double> found;
        for (const QCPGraphData& point : *chart->graph(0)->data())
            found.insert(point.key, point.value);
        return found;
    };
    const QMap<double, double> kmh = points();
    ASSERT_GE(kmh.size(), 50);
    for (const auto& [unit, factor] : {std::pair{"MPH_Item", 1 / 1.609344}, std::pair{"KMPH_Item", 1.0}}) {
        SCOPED_TRACE(unit);
        r.item(unit)->trigger();
        const QMap<double, double> shown = points();
        ASSERT_EQ(shown.keys(), kmh.keys());
        for (auto point = kmh.cbegin(); point != kmh.cend(); ++point)
            EXPECT_NEAR(shown.value(point.key()), point.value() * factor, 1e-9) << point.key();
    }
    EXPECT_EQ(chart->yAxis->label(), QStringLiteral("Speed (km/h)"));
}

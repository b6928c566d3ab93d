// The production calibration test end to end: the ini fixture, an output window standing in for the
// output configuration windows, the simulated bench multimeter on its own pty reading that window's forced
// outputs, the operator's answers scripted, and the sheet written in a temporary folder.
#include "setupforms/uProductionTest.h"

#include "link/uCVCOMPort.h"
#include "loggersetup/uTTi1906.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedMultimeter.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// An output window whose outputs give exactly the volts the forced value stands for.
class FakeOutputs : public IProductionOutputs
{
public:
    TProductionOutputKind Kind = TProductionOutputKind::ThirdGeneration;
    // PrepareOk and SetOk make the matching call report failure when a test clears them.
    bool PrepareOk = true;
    bool SetOk = true;
    QList<QPair<bool, double>> Forced;
    QStringList Calls;
    // Runs inside SetTestValue(), after the value is recorded, so a test can act in the middle of
    // a run.
    std::function<void()> AfterSet;
    QWidget window;

    TProductionOutputKind OutputKind() const override { return Kind; }
    QWidget* Window() override { return &window; }
    bool PrepareOutputs() override
    {
        Calls << QStringLiteral("prepare");
        return PrepareOk;
    }
    void StartTest() override { Calls << QStringLiteral("start"); }
    // The value is recorded even when SetOk makes the call report failure, so the list shows
    // attempts.
    bool SetTestValue(bool analogue, double value) override
    {
        Forced.append({analogue, value});
        if (AfterSet)
            AfterSet();
        return SetOk;
    }
    void EndTest() override { Calls << QStringLiteral("end"); }
    // Gives the meter its voltage: walks back to the latest analogue value, skipping digital ones
    // after it, and divides by the factor the ideal volts were multiplied with. A forced 40
    // becomes 0.5 V again at a factor of 80. Before the first analogue value it is 0.
    double volts() const
    {
        for (auto it = Forced.crbegin(); it != Forced.crend(); ++it)
            if (it->first)
                return it->second / ProductionFactor(Kind, true);
        return 0;
    }
};

// Ties the parts into a loop: the run forces a value on `outputs`, the meter reads its volts back,
// and AskText answers for the operator. A test changes `install`, `hertz`, `fileName` or the
// failure switches to steer a run.
class ProductionTestRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(folders.isValid());
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("production/Production Test.ini")),
                                folders.filePath(QStringLiteral("Production Test.ini"))));
        install.ProductionMode = true;
        install.IniFolder = folders.path();
        install.PartNumbers = QStringLiteral("ZVL");
        install.Unit = {QStringLiteral("L001234"), QStringLiteral("2.07"), QStringLiteral("3.1")};
        install.SheetRoot = folders.filePath(QStringLiteral("sheets"));
        meter.VoltsSource = [this] { return outputs.volts(); };
        // Turns the last forced value back into hertz, 9.00009 / 0.00900009 = 1000. It needs at
        // least one forced value, which holds because the operator is asked after the output is
        // set.
        hertz = [this] { return QString::number(outputs.Forced.last().second / 0.00900009, 'f', 0); };
    }
    // Offers the test in the menu and opens it ready to run, or returns null when it is not
    // offered. `install` is read here, so a test changes it beforehand.
    TProductionTest* installTest()
    {
        TProductionTest* test = InstallProductionTest(outputs, menu, install);
        if (!test)
            return nullptr;
        test->Delays = {0, 0, 0, 0};
        // One function answers both kinds of question. The save box is told by its caption and
        // gets `fileName`, where nullopt is Cancel; other questions get the `hertz` reading, or
        // the suggested value if `hertz` is empty. Both are looked up on each call, so a test may
        // change them between runs.
        test->AskText = [this](const QString& caption, const QString&, const QString& value) {
            asked << caption;
            if (caption == Translations::tr("IDS_PRODTEST_SAVECAPTION"))
                return fileName;
            return std::optional<QString>(hertz ? hertz() : value);
        };
        item("ProductionTest_Item")->trigger();
        test->findChild<TCVCOMPort*>()->SelectPort(meter.portPath());
        test->findChild<QComboBox*>(QStringLiteral("Analogue"))->setCurrentIndex(0);
        test->findChild<QComboBox*>(QStringLiteral("Digital"))->setCurrentIndex(0);
        return test;
    }
    QAction* item(const char* name) { return menu.findChild<QAction*>(QLatin1String(name)); }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }
    QString sheetPath() const { return folders.filePath(QStringLiteral("sheets/ZVL/Data/ZVL_L001234.txt")); }
    QString sheet() const
    {
        QFile file(sheetPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // First of the members, so it is destroyed last and the folder is removed after its users are
    // gone.
    QTemporaryDir folders;
    ScriptedDialogs dialogs;
    SimulatedMultimeter meter;
    FakeOutputs outputs;
    QMenu menu;
    TProductionInstall install;
    std::function<QString()> hertz;
    std::optional<QString> fileName;
    QStringList asked;
};
} // namespace

TEST_F(ProductionTestRun, AllReadingsPassAndTheSheetIsSaved)
{
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->isVisible());
    test->TestClick();
    EXPECT_FALSE(test->Running());
    // The order matters: prepare the outputs, enter the test, and leave it when the readings are
    // done.
    EXPECT_EQ(outputs.Calls, (QStringList{"prepare", "start", "end"}));
    // Two analogue outputs of four values each ("abc" skipped), then digital output 1.
    ASSERT_EQ(outputs.Forced.size(), 10);
    // Ideal volts times 80: 0.5 V gives 40 and 4 V gives 320. The digital values follow the eight
    // analogue ones, so index 8 is 1000 Hz x 0.00900009.
    EXPECT_DOUBLE_EQ(outputs.Forced[0].second, 40);
    EXPECT_DOUBLE_EQ(outputs.Forced[3].second, 320);
    EXPECT_NEAR(outputs.Forced[8].second, 9.00009, 1e-9);
    EXPECT_EQ(meter.Commands.mid(0, 3), (QList<QByteArray>{"VDC", "RANGE 2", "READ?"}));
    EXPECT_TRUE(boxes().contains(Translations::tr("IDS_PRODTEST_CONNECTANALOGUEOUT").arg(2)));
    EXPECT_TRUE(boxes().contains(Translations::tr("IDS_PRODTEST_CONNECTDIGITALOUT").arg(1)));
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_SAVED"));
    auto* grid = test->findChild<QTableWidget*>(QStringLiteral("Analogue_Results2"));
    EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("2.5000"));
    EXPECT_EQ(grid->item(2, 2)->background().color(), QColor(Qt::green));

    const QStringList lines = sheet().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 28); // the sheet ends with a line break
    EXPECT_EQ(lines[1], QStringLiteral("Unit Type:       ZVL"));
    EXPECT_EQ(lines[6], QStringLiteral("Volt Meter:      Bench DVM 1906"));
    EXPECT_EQ(lines[9], QStringLiteral("[CALIBRATED VOLTAGES 1]"));
    EXPECT_EQ(lines[11], QStringLiteral("0.5           0.5000"));
    EXPECT_EQ(lines[16], QStringLiteral("[CALIBRATED VOLTAGES 2]"));
    EXPECT_EQ(lines[23], QStringLiteral("[CALIBRATED FREQUENCIES 1]"));
    EXPECT_EQ(lines[25], QStringLiteral("1000          1000"));
    EXPECT_EQ(lines[26], QStringLiteral("5000          5000"));
}

TEST_F(ProductionTestRun, AReadingOutsideTheToleranceFails)
{
    meter.Error = 0.06; // 2.5 reads 2.56
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    test->TestClick();
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_FAILED"));
    EXPECT_FALSE(QFile::exists(sheetPath()));
    auto* grid = test->findChild<QTableWidget*>(QStringLiteral("Analogue_Results1"));
    // With 0.06 added the first value reads 0.56 in place of 0.5, already outside the tolerance.
    EXPECT_EQ(grid->item(0, 2)->background().color(), QColor(Qt::red));
}

TEST_F(ProductionTestRun, DigitalReadingThatIsNoNumberFailsTheRun)
{
    hertz = [] { return QStringLiteral("abc"); };
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    test->TestClick();
    auto* grid = test->findChild<QTableWidget*>(QStringLiteral("Digital_Results1"));
    // An answer that is no number is kept as NaN and counts as a failed reading; it does not break
    // off the run.
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("NaN"));
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("NaN")); // the run went on
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_FAILED"));
}

TEST_F(ProductionTestRun, FailuresEndTheTestModeAndGiveBackTest)
{
    struct Case {
        SimulatedMultimeter::Fault fault;
        bool prepareOk;
        bool setOk;
        QString message;
    };
    // A silent meter and one that answers with something other than a number end in the same
    // message.
    const QString noMeter = Translations::tr("IDS_PRODTEST_NOMETER") + QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_ABORTINGLC");
    const Case cases[] = {
        {SimulatedMultimeter::Fault::Silent, true, true, noMeter},
        {SimulatedMultimeter::Fault::NotANumber, true, true, noMeter},
        {SimulatedMultimeter::Fault::None, false, true,
         Translations::tr("IDS_PRODTEST_PREPAREFAIL") + QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_ABORTING")},
        {SimulatedMultimeter::Fault::None, true, false,
         Translations::tr("IDS_PRODTEST_SETANALOGUEFAIL").arg(1).arg(QStringLiteral("0.5")) + QLatin1Char('\n')
             + Translations::tr("IDS_PRODTEST_ABORTING")},
    };
    // One window serves the four cases in turn, so the later cases also show that the run before
    // them left Test usable.
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    for (const Case& c : cases) {
        meter.CurrentFault = c.fault;
        outputs.PrepareOk = c.prepareOk;
        outputs.SetOk = c.setOk;
        outputs.Calls.clear();
        test->TestClick();
        EXPECT_EQ(boxes().last(), c.message);
        // Even when PrepareOutputs() fails, EndTest() is called, so the outputs are not left in a
        // half-entered test mode.
        EXPECT_EQ(outputs.Calls.last(), QStringLiteral("end"));
        EXPECT_TRUE(test->findChild<QAction*>(QStringLiteral("Test"))->isEnabled());
        EXPECT_TRUE(test->findChild<QAction*>(QStringLiteral("CloseItem"))->isEnabled());
        EXPECT_FALSE(QFile::exists(sheetPath()));
    }
}

TEST_F(ProductionTestRun, StopBetweenReadings)
{
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    // The operator presses Stop while the first value is being forced.
    outputs.AfterSet = [test] { test->findChild<QAction*>(QStringLiteral("Stop"))->trigger(); };
    // The stop comes while TestClick() is still running and takes effect before a second value is
    // forced, so `Forced` holds one entry.
    test->TestClick();
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_STOPPED"));
    EXPECT_EQ(outputs.Calls.last(), QStringLiteral("end"));
    EXPECT_EQ(outputs.Forced.size(), 1);
    EXPECT_FALSE(test->Running());
}

// Answering No to the overwrite question and then Cancel keeps the sheet that was there.
TEST_F(ProductionTestRun, CancelNeverOverwritesTheSheet)
{
    // The folder does not exist yet and QFile does not create it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(sheetPath()).path()));
    QFile old(sheetPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier calibration\r\n");
    old.close();
    TProductionTest* test = installTest();
    ASSERT_NE(test, nullptr);
    // Answers are used up in the order the boxes appear: two meter questions, three connect
    // prompts (analogue 1, analogue 2, digital 1), then the overwrite question. One answer too few
    // or too many would shift those after it.
    dialogs.pushButton(QMessageBox::Yes); // analogue meter
    dialogs.pushButton(QMessageBox::Yes); // digital meter
    for (int i = 0; i < 3; ++i)
        dialogs.pushButton(QMessageBox::Ok); // connect prompts
    dialogs.pushButton(QMessageBox::No); // overwrite?
    fileName = std::nullopt;              // Cancel in the file name box
    test->TestClick();
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_NOTSAVED"));
    EXPECT_EQ(sheet(), QStringLiteral("earlier calibration\r\n"));

    // No, then another name: the old sheet stays and the new one goes beside it.
    dialogs.pushButton(QMessageBox::Yes);
    dialogs.pushButton(QMessageBox::Yes);
    for (int i = 0; i < 3; ++i)
        dialogs.pushButton(QMessageBox::Ok);
    dialogs.pushButton(QMessageBox::No);
    fileName = QStringLiteral("ZVL_L001234_retest.txt");
    test->TestClick();
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_SAVED"));
    EXPECT_EQ(sheet(), QStringLiteral("earlier calibration\r\n"));
    EXPECT_TRUE(QFile::exists(folders.filePath(QStringLiteral("sheets/ZVL/Data/ZVL_L001234_retest.txt"))));
}

TEST_F(ProductionTestRun, OfferedOnlyInProductionModeWithAValidIni)
{
    // Outside production mode the test is left out silently: no menu entry and no message.
    install.ProductionMode = false;
    EXPECT_EQ(InstallProductionTest(outputs, menu, install), nullptr);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty());

    install.ProductionMode = true;
    // A part number the ini file does not have is a set-up error and is reported, still with no
    // menu entry.
    install.PartNumbers = QStringLiteral("NO SUCH UNIT");
    EXPECT_EQ(InstallProductionTest(outputs, menu, install), nullptr);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(Translations::tr("IDS_PRODTEST_INVALIDINI")));

    install.IniFolder = folders.filePath(QStringLiteral("nowhere"));
    EXPECT_EQ(InstallProductionTest(outputs, menu, install), nullptr);
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_NOINI"));
    EXPECT_TRUE(menu.actions().isEmpty());
}

TEST_F(ProductionTestRun, SecondGenerationMeasuresOneOutputOfEach)
{
    outputs.Kind = TProductionOutputKind::SecondGeneration;
    // Four part numbers parted by slashes; the sheet is filed under the second, ZVKD.
    install.PartNumbers = QStringLiteral("ZVKS/ZVKD/ZVKDCF/ZVKDCF");
    // Set up by hand because the analogue choice differs from the one installTest() makes.
    TProductionTest* test = InstallProductionTest(outputs, menu, install);
    ASSERT_NE(test, nullptr);
    test->Delays = {0, 0, 0, 0};
    test->AskText = [this](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QString::number(outputs.Forced.last().second / 0.00900009, 'f', 0));
    };
    item("ProductionTest_Item")->trigger();
    test->findChild<TCVCOMPort*>()->SelectPort(meter.portPath());
    test->findChild<QComboBox*>(QStringLiteral("Analogue"))->setCurrentIndex(1);
    test->findChild<QComboBox*>(QStringLiteral("Digital"))->setCurrentIndex(0);
    test->TestClick();
    // An ideal of 0 V is forced as 0.5 km/h; three analogue values, two digital ones.
    ASSERT_EQ(outputs.Forced.size(), 5);
    // The meter then reads 0.5 divided by the factor, not 0, and the run still passes.
    EXPECT_DOUBLE_EQ(outputs.Forced[0].second, 0.5);
    EXPECT_TRUE(boxes().contains(Translations::tr("IDS_PRODTEST_CONNECTANALOGUE2G")));
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_PRODTEST_SAVED"));
    EXPECT_TRUE(QFile::exists(folders.filePath(QStringLiteral("sheets/ZVKD/Data/ZVKD_L001234.txt"))));
}

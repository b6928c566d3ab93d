// The graph's one-click performance tests: what each item hands to the report generator in each unit, the custom
// tests kept in "Saved Tests", and the dialog's checks.
#include "GraphTestSupport.h"

#include "core/FakeMainServices.h"
#include "core/uNumericalEdit.h"
#include "core/uUnitConversion.h"
#include "graph/uGraph.h"
#include "graph/uKSCustomTest.h"
#include "graph/uKSCustomTestSetup.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using Conditions = TGraphTestRequest::Conditions;

// Covers the performance tests from menu item to report generator. The first tests call the free
// functions directly: they turn a tag and units into a request or a caption, read and write the
// custom test files, and check the dialog's entries. GraphPerformanceMenu then runs a real
// TGraphMenu whose hooks lead to a fake generator, and its call log shows which steps were taken
// and in what order. Units are set in the globals and the locale is fixed to C, so texts come out
// alike on each machine.
class GraphPerformanceTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        (void)Translations::load(Translations::English);
        QLocale::setDefault(QLocale::c());
    }
    void setUnits(quint8 velocity, quint8 distance)
    {
        env.globals.UnitsOfMeasurement.VelocityUnit = velocity;
        env.globals.UnitsOfMeasurement.DistanceUnit = distance;
    }
    GraphTest::Environment env;
};

// Conditions holds whether the test ends at a distance, then the end value, then the start speed:
// {false, 200, 100} runs from 100 to 200. A request carries such conditions, a minimum start
// speed, or neither when the stored test is used unchanged. Values are compared for equality, so a
// figure converted at run time with a rounding difference would fail.
TEST_F(GraphPerformanceTests, EachAccelerationItemHandsOverTheValuesOfItsUnitExactly)
{
    using U = TUnitsOfMeasurement;
    struct Case {
        quint8 Velocity;
        int Tag;
        std::optional<Conditions> Set;
        std::optional<double> SpeedAtLeast;
    };
    const Case cases[] = {
        {U::Mph, 0, std::nullopt, std::nullopt}, // 0-Vmax: the default test as stored
        {U::Mph, 1, Conditions{false, 60, 0}, std::nullopt},
        {U::Kmh, 2, Conditions{false, 160, 0}, std::nullopt},
        {U::Knots, 1, Conditions{false, 53.96, 0}, std::nullopt},
        {U::Knots, 2, Conditions{false, 86.34, 0}, std::nullopt},
        {U::Knots, 4, Conditions{false, 107.92, 53.96}, std::nullopt},
        {U::Kmh, 4, Conditions{false, 200, 100}, std::nullopt},
        {U::Mph, 3, std::nullopt, 100.0},
        {U::Knots, 3, std::nullopt, 86.34},
    };
    for (const Case& c : cases) {
        const std::optional<TGraphTestRequest> request = AccelTestRequest(c.Tag, c.Velocity, U::Metres);
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->Set, c.Set) << int(c.Velocity) << " tag " << c.Tag;
        EXPECT_EQ(request->SpeedAtLeast, c.SpeedAtLeast) << int(c.Velocity) << " tag " << c.Tag;
    }
    // Distances in metres and feet, whatever the speed unit.
    const double metres[] = {1000, 200, 100};
    const double feet[] = {1320, 60, 330};
    // Tags 5 to 7 pick entries 0 to 2 of the arrays, so tag 6 means 200 in metres and 60 in feet.
    // Velocity unit 7 is unknown, yet a distance test still gets its request, while the speed test
    // below gets none.
    for (int tag = 5; tag <= 7; ++tag) {
        EXPECT_EQ(AccelTestRequest(tag, U::Mph, U::Metres)->Set, (Conditions{true, metres[tag - 5], 0}));
        EXPECT_EQ(AccelTestRequest(tag, 7, U::Feet)->Set, (Conditions{true, feet[tag - 5], 0}));
    }
    EXPECT_FALSE(AccelTestRequest(1, 7, U::Metres).has_value()); // unknown velocity unit
    EXPECT_EQ(DecelTestRequest(0).Set, (Conditions{false, 0, 70}));
    EXPECT_EQ(DecelTestRequest(1).Set, (Conditions{false, 0, 50}));
}

TEST_F(GraphPerformanceTests, CaptionsFollowTheDisplayUnits)
{
    using U = TUnitsOfMeasurement;
    // The units are passed as arguments and set in the globals as well, because CustomTestCaption
    // and DistanceUnitName take no unit argument.
    setUnits(U::Knots, U::Feet);
    const auto accel = AccelTestItems(U::Knots, U::Feet);
    ASSERT_TRUE(accel.has_value());
    // One entry for each tag from 0 to 7; the custom test is not part of this list.
    ASSERT_EQ(accel->size(), 8u);
    EXPECT_EQ((*accel)[0].Caption, QStringLiteral("0-Vmax"));
    EXPECT_TRUE((*accel)[1].Caption.startsWith(QStringLiteral("0-53.96 ")));
    EXPECT_TRUE((*accel)[4].Caption.startsWith(QStringLiteral("53.96-107.92 ")));
    EXPECT_EQ((*accel)[5].Caption, QStringLiteral("Qtr. mile"));
    EXPECT_TRUE((*accel)[6].Caption.startsWith(QStringLiteral("60 ")));
    setUnits(U::Kmh, U::Metres);
    const auto decel = DecelTestItems(U::Kmh);
    ASSERT_TRUE(decel.has_value());
    EXPECT_EQ((*decel)[0].Caption, QStringLiteral("70-0km/h"));
    EXPECT_EQ((*decel)[1].Caption, QStringLiteral("50-0 km/h"));
    EXPECT_FALSE(AccelTestItems(9, U::Metres).has_value());
    EXPECT_EQ(CustomTestCaption(DefaultCustomTest(true), true), QStringLiteral("Custom (0.00-100.00 km/h)"));
    // The settings are start speed, end speed, end distance and whether the distance is used. With
    // the flag set, the caption shows the distance in place of the speeds.
    EXPECT_EQ(CustomTestCaption({0, 100, 402, true}, true), QStringLiteral("Custom (402.00 ") + DistanceUnitName() + u')');
}

// Goes from defaults through a written file to hand-made text. Names are matched without regard to
// case and in any order, unknown lines are skipped, and a value that does not parse leaves the
// setting as it was. So the settings passed in must already hold the defaults.
TEST_F(GraphPerformanceTests, CustomTestFilesAreReadInAnyOrderAndCaseAndWrittenWithAPoint)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Saved Tests"));
    // Missing files give the defaults (and the folder is made).
    EXPECT_EQ(GetKSCustomAccelDecelSettings(saved, false), DefaultCustomTest(false));
    EXPECT_EQ(CustomTestCaption(DefaultCustomTest(false), false), QStringLiteral("Custom (100.00-0.00 km/h)"));

    ASSERT_TRUE(SetKSCustomAccelDecelSettings(saved, true, {2.5, 120, 402.5, true}));
    QFile file(CustomTestPath(saved, true));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Start speed:2.5\r\nEnd speed:120\r\nEnd distance:402.5\r\nUse end distance\r\n"));
    EXPECT_EQ(GetKSCustomAccelDecelSettings(saved, true), (TCustomTestSettings{2.5, 120, 402.5, true}));

    TCustomTestSettings settings = DefaultCustomTest(true);
    ParseCustomTestSettings(QStringLiteral("END SPEED:88,5\r\nxxstart speed:7\r\nnoise\r\nend distance:abc\r\n"), true,
                            settings);
    EXPECT_DOUBLE_EQ(settings.EndSpeed, 88.5);   // a comma is read too
    EXPECT_DOUBLE_EQ(settings.StartSpeed, 0.0);  // "xxstart speed:7" loses 12 characters: "d:7" does not parse
    EXPECT_DOUBLE_EQ(settings.EndDistance, 0.0); // kept
    EXPECT_FALSE(settings.UseEndDistance);

    TCustomTestSettings decel = DefaultCustomTest(false);
    // Deceleration ignores the distance line and the flag, and the end speed that is not mentioned
    // keeps its default of 0.
    ParseCustomTestSettings(QStringLiteral("Start speed:80\r\nEnd distance:50\r\nUse end distance\r\n"), false, decel);
    EXPECT_EQ(decel, (TCustomTestSettings{80, 0, 0, false}));
}

// Unreadable numbers are reported first, gathered into one text with a line for each, and the
// distance has to parse even when it is not used. The comparisons come after that. Equal speeds of
// 100 are refused for a speed test but accepted once a distance ends the test.
TEST_F(GraphPerformanceTests, TheDialogRefusesInconsistentEntries)
{
    struct Case {
        const char* Start;
        const char* End;
        const char* Distance;
        bool Accel;
        bool UseDistance;
        const char* Refusal; // nullptr: accepted
    };
    const Case cases[] = {
        {"50", "50", "0", false, false, "Start speed must be greater than end speed"},
        {"80", "20", "0", false, false, nullptr},
        {"100", "100", "0", true, false, "Start speed must be less than end speed"},
        {"100", "100", "400", true, true, nullptr},
        {"0", "100", "0", true, true, "Distance must be greater than zero"},
        {"x", "y", "z", true, false,
         "Start speed is not a valid number\nEnd speed is not a valid number\nEnd distance is not a valid number\n"},
        {"10", "", "1", false, false, "End speed is not a valid number\n"},
    };
    for (const Case& c : cases) {
        TCustomTestSettings result{1, 2, 3, true};
        const std::optional<QString> refusal =
            CheckCustomTestEntries(QString::fromLatin1(c.Start), QString::fromLatin1(c.End),
                                   QString::fromLatin1(c.Distance), c.Accel, c.UseDistance, result);
        // The streamed text is evaluated only when the expectation fails, so an empty refusal is
        // not dereferenced.
        if (c.Refusal)
            EXPECT_EQ(refusal, QString::fromLatin1(c.Refusal)) << c.Start << " " << c.End;
        else
            EXPECT_FALSE(refusal.has_value()) << refusal->toStdString();
    }
}

// The hooks capture this fixture, so their targets must outlive the menu. Members are destroyed in
// reverse order, which is why menu is declared last, and log stands before the generator that is
// built on it.
class GraphPerformanceMenu : public GraphPerformanceTests
{
protected:
    void SetUp() override
    {
        // GoogleTest calls just the overriding SetUp, so the locale and language of the base must
        // be set from here.
        GraphPerformanceTests::SetUp();
        TGraphHooks hooks;
        hooks.ReportGenerator = [this] { return &generator; };
        // Plays the main window: the generator comes into being when its menu item is triggered,
        // as the graph expects.
        hooks.TriggerMainItem = [this](const QString& name) {
            log.add(QStringLiteral("main ") + name);
            if (name == QStringLiteral("ppRepGen_Item")) generator.Create();
        };
        hooks.SavedTestsFolder = folder.filePath(QStringLiteral("Saved Tests"));
        // No dialog is shown. The test's function fills it in and gives the result, and without
        // such a function the dialog counts as cancelled.
        hooks.ExecDialog = [this](QDialog& dialog) { return fillDialog ? fillDialog(dialog) : int(QDialog::Rejected); };
        menu = std::make_unique<TGraphMenu>(env.globals, std::move(hooks));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QTemporaryDir folder;
    CallLog log;
    FakeReportGenerator generator{log};
    ScriptedDialogs dialogs;
    std::function<int(QDialog&)> fillDialog;
    std::unique_ptr<TGraphMenu> menu;
};

// Both the fixed and the custom test must stop with a message of their own, hence two dialog calls
// and an empty log.
TEST_F(GraphPerformanceMenu, WithoutAFileNothingReachesTheReportGenerator)
{
    menu->KSAccelTest(1);
    menu->KSCustomTest_Click(0);
    EXPECT_TRUE(log.calls.isEmpty());
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_EQ(dialogs.calls().first().text, QStringLiteral("No file loaded"));
}

// The first test has to open the generator through the main menu item; the second finds it there
// and skips that step. In both, the default test is clicked before its values are overridden, and
// the scan comes last so that it uses them. The conditions 0 0 70 mean no distance, end speed 0
// and start speed 70.
TEST_F(GraphPerformanceMenu, ATestOpensTheReportGeneratorLoadsItsDefaultTestOverridesItAndScans)
{
    env.fillRun(0, 100, 10.0, [](int i) { return double(i); });
    setUnits(TUnitsOfMeasurement::Knots, TUnitsOfMeasurement::Metres);
    menu->KSAccelTest(3);
    EXPECT_EQ(log.calls, (QStringList{"main ppRepGen_Item", "RepGen Create", "ClickTestItem 0", "FocusIfVisible",
                                      "ClickTestItem 2", "SetStartSpeedAtLeast 86.34", "ScanFile"}));
    log.calls.clear();
    menu->KSDecelTest(0);
    EXPECT_EQ(log.calls,
              (QStringList{"ClickTestItem 1", "FocusIfVisible", "SetGraphTestConditions 0 0 70", "ScanFile"}));
}

TEST_F(GraphPerformanceMenu, ACustomTestIsKeptInItsFileAndRunToItsDistance)
{
    env.fillRun(0, 100, 10.0, [](int i) { return double(i); });
    generator.exists = true;
    fillDialog = [](QDialog& dialog) {
        auto& setup = static_cast<TKSCustomTestSetup&>(dialog);
        // isVisibleTo is asked because the dialog itself is not on screen, where isVisible would
        // be false for its children.
        EXPECT_TRUE(setup.AccelPanel->isVisibleTo(&setup));
        setup.StartSpeedEdit->setText(QStringLiteral("10"));
        setup.EndSpeedEdit->setText(QStringLiteral("10"));
        setup.EndDistanceEdit->setText(QStringLiteral("402"));
        // Without this tick the equal speeds of 10 would be refused and Scan would not accept the
        // entries.
        setup.UseEndDistance->setChecked(true);
        setup.ScanButton->click();
        return dialog.result();
    };
    menu->KSCustomTest_Click(0);
    // The distance 402 takes the place of the end speed, after the flag 1 and before the start
    // speed 10. The generator already exists, so no main item is triggered.
    EXPECT_EQ(log.calls, (QStringList{"ClickTestItem 0", "SetGraphTestConditions 1 402 10", "FocusIfVisible", "ScanFile"}));
    const QString path = CustomTestPath(folder.filePath(QStringLiteral("Saved Tests")), true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith("Use end distance\r\n"));

    // The custom item's caption is read back from the file when its submenu opens.
    QAction custom;
    // The custom item stands last, after the eight fixed ones. The other entries are null because
    // the test looks at no caption but this one.
    QList<QAction*> items(9, nullptr);
    items.last() = &custom;
    menu->KSAccelMenu_Click(items);
    EXPECT_EQ(custom.text(), QStringLiteral("Custom (402.00 ") + DistanceUnitName() + u')');

    // A cancelled deceleration dialog changes and runs nothing.
    log.calls.clear();
    fillDialog = nullptr;
    menu->KSCustomTest_Click(1);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_FALSE(QFile::exists(CustomTestPath(folder.filePath(QStringLiteral("Saved Tests")), false)));
}

} // namespace

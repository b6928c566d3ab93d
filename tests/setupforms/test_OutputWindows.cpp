// The output configuration windows over a set-up session with the simulated logger: what opening them
// leaves alone, the bytes Apply writes, the output test mode and its end, and the production test driving
// the third generation's window against the simulated meter reading the simulated outputs.
#include "SetupFormFixture.h"

#include "setupforms/uOPConfig.h"
#include "setupforms/uOutputWindows.h"
#include "setupforms/uZVLOPConfig.h"
#include "link/uCVCOMPort.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedMultimeter.h"
#include "support/SimulatedOutputs.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

namespace
{

class OutputWindowTest : public SetupFormTest
{
protected:
    // Reads the named profile into the session, builds the form and opens the output window
    // through it. The result is null when the profile cannot be read or the window is of another
    // type than asked for, so a test checks it before use.
    template <typename Window>
    Window* open(const char* profile)
    {
        if (!readSession(profile))
            return nullptr;
        makeForm();
        // The receiver's answers to the test mode's message commands.
        sim.PassThroughAnswers.prepend(qMakePair(QByteArray("  %Stop!%"), QByteArray("RE004STOP\r\n")));
        sim.PassThroughAnswers.prepend(qMakePair(QByteArray("  %GO%"), QByteArray("RE003%GO\r\n")));
        // From here on writes() lists what opening the window and the test itself send, not the
        // traffic of the set-up.
        settings.clearWrites();
        auto* window = dynamic_cast<Window*>(OpenOutputWindow(*form, {}));
        if (window) {
            window->Sequences().ReceiverGoWaitMs = 60;
            window->Sequences().ReceiverStopWaitMs = 60;
        }
        return window;
    }
    // Text goes in through the window's own TypeText(); Qt's setText() alone does not emit
    // textEdited as typing does.
    static void type(QLineEdit* edit, const QString& text) { TOutputWindow::TypeText(*edit, text); }
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(OutputWindowTest, ThirdGenerationOpensWithoutChangingTheModelAndAppliesTheBlocks)
{
    TZVLOPConfig* window = open<TZVLOPConfig>("third-generation");
    ASSERT_NE(window, nullptr);
    const TOP_ConfigFrequency before = session->Info().SetupTabInfo.Frequency[0];
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(session->Info().SetupTabInfo.Frequency[0].Register1, before.Register1);
    EXPECT_EQ(session->Info().SetupTabInfo.Frequency[0].Register2, before.Register2);
    // Opening by itself must send nothing to the logger.
    EXPECT_TRUE(settings.writes().isEmpty());

    type(window->F_PPM_Edit, QStringLiteral("400"));
    // 400 km/h / 1.852 gives 215.98 knots, which is written as 21598 in the last two bytes of the
    // block at 132.
    type(window->F_MaxVel_Edit, QStringLiteral("400"));
    // Worked out by the window from the two entries above. 0.27 km/h is 14.58 hundredths of a
    // knot, in line with the minimum of 15 checked below.
    EXPECT_EQ(window->F_MinSpeed_Edit->text(), QStringLiteral("0.27"));
    window->An1_ComboBox->setCurrentIndex(1); // Heading 0..360
    type(window->An15volt_Edit, QStringLiteral("360"));
    type(window->An10volt_Edit, QStringLiteral("0"));
    type(window->An25volt_Edit, QStringLiteral("5"));
    type(window->An20volt_Edit, QStringLiteral("-5"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    window->Apply_Item()->trigger();
    EXPECT_FALSE(window->Apply_Item()->isEnabled()) << boxes().join('|').toStdString();
    // Registers 4286520000 and 441, minimum 15 and maximum 21598 knots x 100, most significant byte first.
    EXPECT_EQ(settings.bytes(132, 12), hex("FF7F1AC0 000001B9 000F 545E"));
    EXPECT_EQ(settings.bytes(3898, 13), hex("398E633C 00000080 00000000 05"));
    // After a successful Apply the field shows its value afresh with four decimals; a failed one
    // leaves the typed text, as the next test checks.
    EXPECT_EQ(window->An15volt_Edit->text(), QStringLiteral("360.0000"));
    EXPECT_EQ(session->Info().SetupTabInfo.Analogue[0].Source, 1u);
}

TEST_F(OutputWindowTest, ThirdGenerationRefusesBadRangesAndKeepsEditsWhenAWriteFails)
{
    TZVLOPConfig* window = open<TZVLOPConfig>("third-generation");
    ASSERT_NE(window, nullptr);
    type(window->An15volt_Edit, QStringLiteral("10"));
    // Equal ends leave no span to spread the volts over, so the range of output 1 is refused
    // before a write is sent.
    type(window->An10volt_Edit, QStringLiteral("10"));
    EXPECT_FALSE(window->ApplySettings());
    EXPECT_TRUE(settings.writes().isEmpty());
    EXPECT_TRUE(boxes().last().startsWith(Translations::tr("IDS_OPCONFIG_AN1INVALID")));
    type(window->An10volt_Edit, QStringLiteral("abc"));
    EXPECT_FALSE(window->ApplySettings());
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_OPCONFIG_ANALOGUEINVALID"));

    // The analogue entries are made valid again, so the failure below can come from the logger
    // alone.
    type(window->An10volt_Edit, QStringLiteral("0"));
    type(window->An25volt_Edit, QStringLiteral("5"));
    type(window->An20volt_Edit, QStringLiteral("-5"));
    // The first output's block takes the 13 bytes 3898 to 3910. Refused are 3911 to 3923, the 13
    // bytes after it, so the set of blocks cannot be written completely.
    settings.refuseAddresses(3898 + 13, 3898 + 25);
    type(window->F_PPM_Edit, QStringLiteral("300"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    window->Apply_Item()->trigger();
    // Apply stays enabled for another try and the field still says 10, not 10.0000.
    EXPECT_TRUE(window->Apply_Item()->isEnabled());
    EXPECT_TRUE(boxes().last().contains(Translations::tr("IDS_OPCONFIG_DOWNLOADFAIL")));
    EXPECT_EQ(window->An15volt_Edit->text(), QStringLiteral("10"));
}

TEST_F(OutputWindowTest, ThirdGenerationTestModeForcesTheValueAndLeavingTriesEveryStep)
{
    TZVLOPConfig* window = open<TZVLOPConfig>("third-generation");
    ASSERT_NE(window, nullptr);
    window->Test_Item()->trigger();
    TZVLOPConfigTest* test = window->TestWindow();
    ASSERT_NE(test, nullptr);
    // The first Apply switches the logger to test mode, where its mode cell reads 255; on the test
    // page the same item sends the value entered.
    test->Apply_Item()->trigger();
    ASSERT_TRUE(test->OnTestPage()) << boxes().join('|').toStdString();
    EXPECT_EQ(settings.OutputTestMode, 255);
    // The profile's first analogue output is speed over 0..5 V: 100 km/h is 53.996 knots.
    test->Edit1->setText(QStringLiteral("100"));
    test->Apply_Item()->trigger();
    // 53.996 knots x 100 is 5399.6, rounded to 5400.
    EXPECT_EQ(settings.DebugVelocity, 5400);
    // Works out the volts from the logger's own cells, so it shows that the forced value arrives
    // at output 1.
    const SimulatedOutputs outputs(settings, SimulatedOutputs::Family::ThirdGeneration);
    EXPECT_GT(outputs.volts(1), 0.0);
    test->Edit1->setText(QStringLiteral("fast"));
    EXPECT_FALSE(test->SendTestValue());
    EXPECT_EQ(boxes().last(), Translations::tr("IDS_ZVLTEST_NOTVALID"));

    // A test cell the logger refuses must not keep it in test mode: the last step still runs.
    settings.refuseAddresses(3906, 3909);
    // Leaving clears the velocity and ends the mode although a cell is refused; the failure is
    // still reported and the configuration window stays open.
    test->TBItem1()->trigger();
    EXPECT_EQ(settings.DebugVelocity, 0);
    EXPECT_EQ(settings.OutputTestMode, 0);
    EXPECT_TRUE(boxes().last().contains(Translations::tr("IDS_OPCONFIG_SETVALUEFAIL")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(OutputWindowTest, SecondGenerationWritesItsBlocksMostSignificantFirstAndReloads)
{
    TOPConfig* window = open<TOPConfig>("second-generation-rev1");
    ASSERT_NE(window, nullptr);
    const TSetupTabInfo& setup = session->Info().SetupTabInfo;
    const double r1 = setup.Frequency[0].Register1;
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    EXPECT_EQ(setup.Frequency[0].Register1, r1);
    // The byte checks below use fixed addresses, so the test stops if the profile puts the block
    // elsewhere.
    ASSERT_EQ(setup.Frequency[0].Address, 132);
    type(window->F_PPM_Edit, QStringLiteral("400"));
    type(window->F_MaxVel_Edit, QStringLiteral("400"));
    type(window->A_MaxVel_Edit, QStringLiteral("100"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    const int reloads = settings.Reloads;
    window->Apply_Item()->trigger();
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    EXPECT_EQ(settings.bytes(132, 12), hex("FF7F1AC0 000001B9 000F 545E"));
    // 100 km/h: 5400 knots x 100, registers 795364 and 65536.
    EXPECT_EQ(settings.bytes(144, 8), hex("000C22E4 00010000"));
    // 0x1518 is 5400, the 100 km/h maximum in hundredths of a knot.
    EXPECT_EQ(settings.bytes(154, 2), hex("1518"));
    EXPECT_EQ(settings.Reloads, reloads + 1);
}

TEST_F(OutputWindowTest, SecondGenerationTestVelocityAndLeavingTheTestMode)
{
    TOPConfig* window = open<TOPConfig>("second-generation-rev1");
    ASSERT_NE(window, nullptr);
    window->Test_Item()->trigger();
    TOPConfigTest_Form* test = window->TestWindow();
    ASSERT_NE(test, nullptr);
    test->Apply_Item()->trigger();
    EXPECT_TRUE(test->OnTestPage());
    EXPECT_EQ(settings.OutputTestMode, 255);
    test->Edit1->setText(QStringLiteral("100"));
    EXPECT_EQ(test->TestVelocity(), 5400);
    test->Apply_Item()->trigger();
    EXPECT_EQ(settings.DebugVelocity, 5400);
    test->SetUnits(OutputConfig::TTestUnit::Mph);
    // Changing the unit converts the number in the field, so the speed stays the same: 100 km/h /
    // 1.609344 = 62.14 mph.
    EXPECT_EQ(test->Edit1->text(), QStringLiteral("62.14"));
    test->Edit1->setText(QStringLiteral("800")); // 69519 knots x 100: more than 16 bits hold
    EXPECT_TRUE(TOutputWindow::IsRed(*test->Edit1));
    test->TBItem1()->trigger();
    EXPECT_EQ(settings.OutputTestMode, 0);
}

TEST_F(OutputWindowTest, ProductionTestRunsThroughTheThirdGenerationWindow)
{
    QTemporaryDir folders;
    // The ini file is copied into a temporary folder, which also takes the sheets.
    ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("production/Production Test.ini")),
                            folders.filePath(QStringLiteral("Production Test.ini"))));
    // Same steps as open(), repeated here because the production options have to be passed when
    // the window is opened.
    ASSERT_TRUE(readSession("third-generation"));
    makeForm();
    sim.PassThroughAnswers.prepend(qMakePair(QByteArray("  %Stop!%"), QByteArray("RE004STOP\r\n")));
    sim.PassThroughAnswers.prepend(qMakePair(QByteArray("  %GO%"), QByteArray("RE003%GO\r\n")));
    TOutputWindowOptions options;
    options.Production.ProductionMode = true;
    options.Production.IniFolder = folders.path();
    options.Production.PartNumbers = QStringLiteral("ZVL");
    options.Production.Unit = {QStringLiteral("L001234"), QStringLiteral("2.08"), QStringLiteral("3.6")};
    options.Production.SheetRoot = folders.filePath(QStringLiteral("sheets"));
    auto* window = dynamic_cast<TZVLOPConfig*>(OpenOutputWindow(*form, options));
    ASSERT_NE(window, nullptr);
    window->Sequences().ReceiverGoWaitMs = 60;
    window->Sequences().ReceiverStopWaitMs = 60;
    auto* test = window->findChild<TProductionTest*>();
    ASSERT_NE(test, nullptr);
    test->Delays = {0, 0, 0, 0};
    const SimulatedOutputs outputs(settings, SimulatedOutputs::Family::ThirdGeneration);
    SimulatedMultimeter meter;
    // This closes the loop: the test forces a value, the logger's cells change, SimulatedOutputs
    // turns them into volts and the meter reports those back to the test.
    meter.VoltsSource = [&outputs] { return outputs.volts(1); };
    // Stands for the operator typing in the frequency, taken from the same simulated outputs and
    // rounded to whole hertz.
    test->AskText = [&outputs](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QString::number(outputs.hertz(), 'f', 0));
    };
    QAction* item = window->findChild<QAction*>(QStringLiteral("ProductionTest_Item"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    test->findChild<TCVCOMPort*>()->SelectPort(meter.portPath());
    test->findChild<QComboBox*>(QStringLiteral("Analogue"))->setCurrentIndex(0);
    test->findChild<QComboBox*>(QStringLiteral("Digital"))->setCurrentIndex(0);
    test->TestClick();
    // TestClick() runs the test to its end before it returns, so the outcome can be checked at
    // once.
    EXPECT_FALSE(test->Running());
    EXPECT_EQ(settings.OutputTestMode, 0);
    EXPECT_TRUE(QFile::exists(folders.filePath(QStringLiteral("sheets/ZVL/Data/ZVL_L001234.txt"))))
        << boxes().join('|').toStdString();
}

TEST_F(OutputWindowTest, ClosingTheOutputWindowEndsAnOpenTestMode)
{
    TZVLOPConfig* window = open<TZVLOPConfig>("third-generation");
    ASSERT_NE(window, nullptr);
    window->Test_Item()->trigger();
    ASSERT_NE(window->TestWindow(), nullptr);
    window->TestWindow()->Apply_Item()->trigger();
    ASSERT_EQ(settings.OutputTestMode, 255);
    // The test window is still open and the mode is on; closing the owner must end it, or the
    // logger would keep its outputs forced.
    window->close();
    EXPECT_EQ(settings.OutputTestMode, 0);
}

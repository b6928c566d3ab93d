// "Output Configure" in ZavoTools as assembled: the set-up window of a third-generation logger opens the
// third generation's output window, whose Apply writes the pulse block to the simulated logger.
#include "AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestSupport.h"

#include "setupforms/uProductionTest.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZVLOPConfig.h"
#include "loggersetup/uInternalADChannels.h"
#include "loggersetup/uLoggerSetup.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

namespace
{
class OutputConfigProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        sim.startStream(StreamHz);
    }
    /// Starts the program on the streaming logger and opens its set-up form; null when either fails.
    TZAVOSetupBase_Form* openSetupForm()
    {
        if (!startOnStreamingLogger(sim.devicePath()))
            return nullptr;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        return LoggerSetupForm();
    }
    void closeSetupForm(TZAVOSetupBase_Form* form)
    {
        form->close();
        EXPECT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    }
    static constexpr int StreamHz = 20;
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};
} // namespace

TEST_F(OutputConfigProgram, OutputConfigureOpensTheThirdGenerationWindowAndApplyWritesTheLogger)
{
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    form->OPConfig_Item()->trigger();
    auto* window = form->findChild<TZVLOPConfig*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(form->isVisible());
    TOutputWindow::TypeText(*window->F_PPM_Edit, QStringLiteral("400"));
    for (QLineEdit* high : {window->An15volt_Edit, window->An25volt_Edit})
        TOutputWindow::TypeText(*high, QStringLiteral("100"));
    for (QLineEdit* low : {window->An10volt_Edit, window->An20volt_Edit})
        TOutputWindow::TypeText(*low, QStringLiteral("0"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    window->Apply_Item()->trigger();
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    EXPECT_EQ(settings.bytes(132, 8), QByteArray::fromHex("FF7F1AC0000001B9"));
    window->Close_Item()->trigger();
    EXPECT_TRUE(form->isVisible());
    closeSetupForm(form);
}

// The third generation's own "Output Configure" reads the analogue outputs once and the window shows them as
// the logger holds them (heading, -2 at 0 V and 8 at 5 V).
TEST_F(OutputConfigProgram, TheThirdGenerationItemReadsTheAnalogueOutputsOnceAndShowsThem)
{
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ZVLOPConfig_Item()->isVisible());
    int analogueReads = 0;
    const QByteArray readAt3898 = QByteArray::fromHex("0408000F3A1A");
    QObject::connect(&sim, &SimulatedLogger::frameReceived, &sim, [&](const QByteArray& frame) {
        if (frame.startsWith(readAt3898))
            ++analogueReads;
    });
    form->ZVLOPConfig_Item()->trigger();
    EXPECT_EQ(analogueReads, 1);
    auto* window = form->findChild<TZVLOPConfig*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->An1_ComboBox->currentIndex(), 1);
    EXPECT_EQ(window->An15volt_Edit->text(), QStringLiteral("8.0000"));
    EXPECT_EQ(window->An10volt_Edit->text(), QStringLiteral("-2.0000"));
    window->Close_Item()->trigger();
    closeSetupForm(form);
}

// The level output's source list names the logger's internal analogue channels as the form read them.
TEST_F(OutputConfigProgram, OutputConfigureGivesTheWindowTheFormsInternalChannelNames)
{
    SimLoggerProfile profile = *SimLoggerProfiles::byName(QStringLiteral("third-generation"));
    profile.FirmwareRevision = TZVLOPConfig::LevelRevision;
    const QStringList names{QStringLiteral("Throttle"), QStringLiteral("Brake"), QStringLiteral("Steer"),
                            QStringLiteral("Clutch")};
    SettingsImage image(profile.Image);
    for (int q = 0; q < 4; ++q)
        image.text(static_cast<std::uint32_t>(InternalAD::NameBase + InternalAD::Stride * q), names[q].toLatin1(),
                   InternalAD::NameLength);
    settings.load(profile);
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    form->ZVLOPConfig_Item()->trigger();
    auto* window = form->findChild<TZVLOPConfig*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Level_Group->isVisibleTo(window));
    constexpr int FirstInternalChannel = 12;
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(window->L_Source_ComboBox->itemText(FirstInternalChannel + q), names[q]) << q;
    window->Close_Item()->trigger();
    closeSetupForm(form);
}

// "Output Configure" reads the blocks again each time; a window still open then shows what the logger holds
// now, with nothing pending, instead of what it showed before.
TEST_F(OutputConfigProgram, OutputConfigureAgainRefreshesTheWindowThatIsOpen)
{
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    form->ZVLOPConfig_Item()->trigger();
    auto* window = form->findChild<TZVLOPConfig*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->An15volt_Edit->text(), QStringLiteral("8.0000"));
    EXPECT_EQ(window->An10volt_Edit->text(), QStringLiteral("-2.0000"));
    TOutputWindow::TypeText(*window->An15volt_Edit, QStringLiteral("9"));
    ASSERT_TRUE(window->Apply_Item()->isEnabled());
    // The logger's first analogue output now has gain 1 and offset 0: 0 at 0 V, 5 at 5 V.
    constexpr std::uint32_t FirstAnalogueBlock = 3898;
    sim.setMemory(FirstAnalogueBlock, QByteArray::fromHex("0000803F00000000"));
    form->ZVLOPConfig_Item()->trigger();
    EXPECT_EQ(form->findChild<TZVLOPConfig*>(), window);
    EXPECT_EQ(window->An1_ComboBox->currentIndex(), 1);
    EXPECT_EQ(window->An15volt_Edit->text(), QStringLiteral("5.0000"));
    EXPECT_EQ(window->An10volt_Edit->text(), QStringLiteral("0.0000"));
    EXPECT_FALSE(window->Apply_Item()->isEnabled());
    EXPECT_TRUE(window->isVisible());
    window->Close_Item()->trigger();
    closeSetupForm(form);
}

// The output windows convert speeds and heights into the user's display units, so the session must carry them.
TEST_F(OutputConfigProgram, TheSetUpSessionTakesTheUsersDisplayUnits)
{
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    TUnitsOfMeasurement& units = form->Context().Globals.UnitsOfMeasurement;
    form->close();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }));
    units.SetVelocityUnit(TUnitsOfMeasurement::Mph);
    units.SetDistanceUnit(TUnitsOfMeasurement::Feet);
    main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
    form = LoggerSetupForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Context().Session.Context.Units.VelocityUnit, TUnitsOfMeasurement::Mph);
    EXPECT_TRUE(form->Context().Session.Context.Units.DistanceInFeet);
    closeSetupForm(form);
}

namespace
{
// The production calibration test is offered by the output window only when the settings switch production
// mode on.
class ProductionModeProgram : public OutputConfigProgram, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        OutputConfigProgram::SetUp();
        m_ini = QDir(ProgramFolders().root()).filePath(QStringLiteral("Production Test.ini"));
        QFile::remove(m_ini);
        ASSERT_TRUE(QDir().mkpath(ProgramFolders().root()));
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("production/Production Test.ini")), m_ini));
        if (GetParam())
            TRegistryRoutines().BoolValue(QStringLiteral("\\Options"), QStringLiteral("Production Mode"), true,
                                          RegistryWrite, true);
    }
    void TearDown() override
    {
        OutputConfigProgram::TearDown();
        QFile::remove(m_ini);
    }
    QString m_ini;
};
} // namespace

TEST_P(ProductionModeProgram, TheOutputWindowOffersTheProductionTestOnlyInProductionMode)
{
    const bool production = GetParam();
    TZAVOSetupBase_Form* form = openSetupForm();
    ASSERT_NE(form, nullptr);
    form->ZVLOPConfig_Item()->trigger();
    auto* window = form->findChild<TZVLOPConfig*>();
    ASSERT_NE(window, nullptr);
    QAction* item = window->findChild<QAction*>(QStringLiteral("ProductionTest_Item"));
    EXPECT_EQ(item != nullptr, production);
    for (const auto& call : dialogs.calls())
        ADD_FAILURE() << call.text.toStdString();
    if (item != nullptr) {
        item->trigger();
        auto* test = window->findChild<TProductionTest*>();
        ASSERT_NE(test, nullptr);
        EXPECT_TRUE(test->isVisible());
        test->close();
    }
    window->Close_Item()->trigger();
    closeSetupForm(form);
}

INSTANTIATE_TEST_SUITE_P(Mode, ProductionModeProgram, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

// The README's try-it paths followed in ZavoTools as assembled: the simulated logger started as the README says
// (its program's own command line, with --zavotools storing the port), the program started on that port, F11 to
// the logger, the stream running on while the program reads the CAN channel names by itself, then "ZAVO Set-up"
// read and closed. Any message box, any warning or critical log line, or a stream that stops fails the path.
// The simulator streams at 100 samples a second instead of 20, so the 400 samples of the README's 20 s take 4 s;
// the program meets the same packets, only closer together.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLoggerProgram.h"

#include "live/uLiveDisplayService.h"
#include "live/uZAVODataMenu.h"
#include "setupforms/uSetupWindow.h"
#include "reports/uReportGeneratorService.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "modules/displays/TMFDSetup.h"

#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <mutex>

namespace
{
// Warning, critical and fatal log lines while an instance lives.
class ReadmeLogLines
{
public:
    ReadmeLogLines()
    {
        const std::lock_guard lock(s_mutex);
        s_lines.clear();
        s_previous = qInstallMessageHandler(&ReadmeLogLines::handle);
    }
    ~ReadmeLogLines() { qInstallMessageHandler(s_previous); }
    ReadmeLogLines(const ReadmeLogLines&) = delete;
    ReadmeLogLines& operator=(const ReadmeLogLines&) = delete;
    [[nodiscard]] QString text() const
    {
        const std::lock_guard lock(s_mutex);
        return s_lines.join(QLatin1Char('\n'));
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // The headless platform says what it cannot do (raise a window, ...); a desktop's platform does it.
        const bool platformLimit = text.startsWith(QLatin1String("This plugin does not support"));
        if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !platformLimit) {
            const std::lock_guard lock(s_mutex);
            s_lines << QStringLiteral("%1: %2").arg(QLatin1String(context.category ? context.category : ""), text);
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

struct ReadmePath {
    const char* Name;
    QStringList Options; ///< after the README's own "--zavotools"
    int Edition = 0;     ///< the program's "--edition"; each edition keeps its own settings file
};

// The samples 20 s bring at the README's 20 a second.
constexpr int ReadmeStreamSamples = 400;
constexpr const char* ReadmeRate = "100";

class ReadmePathProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        // The README's user starts the program for the first time: each source opens its default windows.
        firstStart = true;
        // The settings the simulator stores and the program reads are the program's own, found by its name.
        m_testName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("ZAVO Tools"));
    }
    void TearDown() override
    {
        if (TZAVOSetupBase_Form* form = LoggerSetupForm())
            form->close();
        AssembledProgram::TearDown();
        QCoreApplication::setApplicationName(m_testName);
    }
    /// Starts the simulator with the README's command line plus options, then the program, and switches to
    /// the logger with F11.
    void startReadmePath(const QStringList& options)
    {
        const SimulatedLoggerProgram::Outcome outcome = simulator.start(
            QStringList{QStringLiteral("zavo-simlogger"), QStringLiteral("--zavotools"), QStringLiteral("--rate"),
                        QLatin1String(ReadmeRate)} +
            options);
        ASSERT_TRUE(outcome.Running) << outcome.Error.toStdString();
        ASSERT_TRUE(outcome.Output.contains(simulator.devicePath()));
        start(); // the port comes from what --zavotools stored
        QTest::keyClick(main.get(), Qt::Key_F11);
    }
    /// True once the program has read the CAN names and decoded \a samples more samples after that.
    bool streamRuns(int samples)
    {
        const bool named = waitFor([&] { return link().Comms().ChannelNamesRead && !link().Comms().Busy; }, 60000);
        const int from = link().Comms().PacketsDecoded;
        return named && waitFor([&] { return link().Comms().PacketsDecoded >= from + samples; }, 60000);
    }
    /// "ZAVO Set-up" read, its form shown; nullptr when none came.
    TZAVOSetupBase_Form* openSetUp()
    {
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        return form != nullptr && form->isVisible() ? form : nullptr;
    }
    bool closeSetUp(TZAVOSetupBase_Form& form)
    {
        form.close();
        return waitFor([&] { return LoggerSetupForm() == nullptr && !link().Comms().Busy; }, 20000);
    }
    /// What the program shows of its link, for a failure's message.
    QString linkState()
    {
        return QStringLiteral("state '%1', port '%2', names read %3, busy %4, packets %5")
            .arg(state(), link().Port().Comm1().devicePath())
            .arg(link().Comms().ChannelNamesRead)
            .arg(link().Comms().Busy)
            .arg(link().Comms().PacketsDecoded);
    }
    QString boxes() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            texts << call.title + QStringLiteral(": ") + call.text;
        return texts.join(QStringLiteral(" | "));
    }

    ReadmeLogLines logLines;
    SimulatedLoggerProgram simulator;

private:
    QString m_testName;
};

class ReadmeWalk : public ReadmePathProgram, public ::testing::WithParamInterface<ReadmePath>
{
};
} // namespace

TEST_P(ReadmeWalk, TheLoggerStreamsAndItsSetUpIsReadAndClosedWithoutAMessageOrAnErrorLine)
{
    const QString title =
        ZavoToolsStart({QStringLiteral("--edition"), QString::number(GetParam().Edition)}).Title;
    options.Title = title;
    QCoreApplication::setApplicationName(title);
    startReadmePath(GetParam().Options);
    ASSERT_EQ(GlobalVariables->Constants.Edition, GetParam().Edition);

    ASSERT_TRUE(streamRuns(ReadmeStreamSamples)) << boxes().toStdString() << linkState().toStdString();
    EXPECT_EQ(link().Port().Comm1().devicePath(), simulator.devicePath());
    EXPECT_FALSE(link().Comms().AvailableChannels.isEmpty());
    EXPECT_GT(link().Comms().Speed, 0.0);
    // Neither source had its default file: each opened its default windows, the logger's four live windows.
    EXPECT_TRUE(subsystems.ReportGenerator->Exists());
    ASSERT_NE(subsystems.LiveDisplays->Manager(), nullptr);
    EXPECT_EQ(subsystems.LiveDisplays->Manager()->Records().size(), 4U);

    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    ASSERT_TRUE(closeSetUp(*form)) << boxes().toStdString();
    EXPECT_TRUE(streamRuns(ReadmeStreamSamples / 4));

    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    EXPECT_TRUE(logLines.text().isEmpty()) << logLines.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ReadmePaths, ReadmeWalk,
    ::testing::Values(ReadmePath{"DefaultOptions", {}},
                      ReadmePath{"ThirdGeneration",
                                 {QStringLiteral("--profile"), QStringLiteral("third-generation")}},
                      ReadmePath{"ThirdGenerationDisplay",
                                 {QStringLiteral("--profile"), QStringLiteral("third-generation-display")}},
                      ReadmePath{"EditionThree", {}, 3}),
    [](const ::testing::TestParamInfo<ReadmePath>& info) { return std::string(info.param.Name); });

// The README's display path: the display profile's multi-function display read through "Setup Multifunction
// Display", one setting changed and applied, and the set-up closed, without a message.
TEST_F(ReadmePathProgram, TheDisplayProfilesDisplayIsReadChangedAndWrittenThroughTheSetUp)
{
    startReadmePath({QStringLiteral("--profile"), QStringLiteral("third-generation-display")});
    ASSERT_TRUE(streamRuns(20)) << boxes().toStdString() << linkState().toStdString();
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    auto* button = form->findChild<QPushButton*>(QStringLiteral("SetupMFD_Btn"));
    ASSERT_NE(button, nullptr);
    SimulatedDisplay* display = nullptr;
    for (const QPair<std::uint32_t, int>& d : simulator.settings().profile().Displays)
        display = simulator.settings().display(d.first);
    ASSERT_NE(display, nullptr);
    const QByteArray before = display->Memory;

    int brightnessRead = -1;
    bool applied = false;
    WhenModal<TMFDSetup>([&](TMFDSetup& window) {
        brightnessRead = window.Brightness_Slider->value();
        QTest::keyClick(window.Brightness_Slider, Qt::Key_Right);
        applied = window.ApplyItem()->isEnabled();
        window.ApplyItem()->trigger();
        applied = applied && !window.ApplyItem()->isEnabled();
        window.close();
    });
    button->click();

    // The brightness as the display holds it, one step up afterwards, stored; nothing else written.
    EXPECT_EQ(brightnessRead, std::uint8_t(before[223]));
    EXPECT_TRUE(applied);
    EXPECT_EQ(std::uint8_t(display->Memory[223]), std::uint8_t(before[223]) + 1);
    EXPECT_EQ(display->Memory[224], '\x05');
    EXPECT_EQ(display->Memory[225], before[225]);
    EXPECT_EQ(display->Stores, 1);
    EXPECT_FALSE(display->Locked);
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(closeSetUp(*form));
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    EXPECT_TRUE(logLines.text().isEmpty()) << logLines.text().toStdString();
}

// The profile kept for the warning: its one old module is named once per set-up read.
TEST_F(ReadmePathProgram, AModuleOnOldFirmwareIsNamedOnceWhenTheSetUpIsRead)
{
    startReadmePath({QStringLiteral("--profile"), QStringLiteral("third-generation-old-module")});
    ASSERT_TRUE(streamRuns(20)) << boxes().toStdString() << linkState().toStdString();
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    TZAVOSetupBase_Form* form = openSetUp();
    ASSERT_NE(form, nullptr) << boxes().toStdString();
    ASSERT_EQ(dialogs.calls().size(), 1) << boxes().toStdString();
    EXPECT_TRUE(dialogs.calls().first().text.startsWith(QStringLiteral("The firmware in module ")));
    EXPECT_TRUE(dialogs.calls().first().text.contains(QStringLiteral("200301 is out of date.")))
        << boxes().toStdString();
    ASSERT_TRUE(closeSetUp(*form));
    EXPECT_EQ(dialogs.calls().size(), 1) << boxes().toStdString();
}

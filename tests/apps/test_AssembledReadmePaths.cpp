// The README's try-it paths followed in ZavoTools as assembled: the simulated logger started as the README says
// (its program's own command line, with --zavotools storing the port), the program started on that port, F11 to
// the logger, the stream running on while the program reads the CAN channel names by itself, then "ZAVO Set-up"
// read and closed. Any message box, any warning or critical log line, or a stream that stops fails the path.
// The simulator streams at 100 samples a second instead of 20, so the 400 samples of the README's 20 s take 4 s;
// the program meets the same packets, only closer together.
#include "AssembledProgram.h"

#include "support/ModalDialogs.h"
#include "support/SimulatedLoggerProgram.h"

#include "link/uDiskLogging.h"
#include "live/uLiveDisplayService.h"
#include "live/uZAVODataMenu.h"
#include "setupforms/uSetupWindow.h"
#include "reports/uReportGeneratorService.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "modules/displays/TMFDSetup.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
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

namespace
{
// The time of a data line's time field (hhmmss.cc) in hundredths of the day; -1 when it is none.
int hundredthsOf(const QString& field)
{
    static const QRegularExpression time(QStringLiteral("^(\\d\\d)(\\d\\d)(\\d\\d)\\.(\\d\\d)$"));
    const QRegularExpressionMatch m = time.match(field);
    if (!m.hasMatch())
        return -1;
    return ((m.captured(1).toInt() * 60 + m.captured(2).toInt()) * 60 + m.captured(3).toInt()) * 100 +
           m.captured(4).toInt();
}

/// A PC log file as its sections and lines hold it.
struct LoggedFile {
    QStringList Header, Units, Data;
};
LoggedFile loggedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const auto section = [&lines](const char* name) {
        QStringList body;
        for (qsizetype i = lines.indexOf(QLatin1String(name)) + 1; i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
            body << lines[i];
        return body;
    };
    const qsizetype data = lines.indexOf(QStringLiteral("[data]"));
    return {section("[header]"), section("[channel units]"),
            data < 0 ? QStringList() : lines.mid(data + 1).filter(QRegularExpression(QStringLiteral("\\S")))};
}

/// The README's first path, with what the stream sends besides the README's fields and how the graph names
/// each channel that is not a standard one.
struct LoggedPath {
    const char* Name;
    QStringList Options;
    QStringList Channels; ///< module channels as the loaded run names them, each followed by its units
};

class ReadmeLog : public ReadmePathProgram, public ::testing::WithParamInterface<LoggedPath>
{
};
} // namespace

// The README's first path with its log: the simulated logger streams for a while before the program opens its
// port, F11 switches to it (the Disk Logging window opens and arms a log), the program reads the logger's CAN
// channel names, 20 s are logged, Stop F3, Graph Last File F5. Every line of the file has the columns of its
// header and loads; its clock never steps by more than two sample periods; its first line was sent after the
// port was opened; each channel's units reach that channel.
TEST_P(ReadmeLog, TheFirstPathsLogLoadsBackWholeFromThePortsOpeningOn)
{
    QDir(ProgramFolders().path(ProgramFolders::Folder::LogFiles)).removeRecursively(); // numbering from 001
    const SimulatedLoggerProgram::Outcome outcome = simulator.start(
        QStringList{QStringLiteral("zavo-simlogger"), QStringLiteral("--zavotools")} + GetParam().Options);
    ASSERT_TRUE(outcome.Running) << outcome.Error.toStdString();
    // The logger's half a minute passes three times as fast: the file's lines and times are what it sent.
    simulator.hurry(3);
    const SimulatedLogger& sim = simulator.logger();
    ASSERT_TRUE(waitFor([&] { return sim.Current.Time >= 1000; }, 60000)); // 10 s streamed to nobody
    start();
    const int opened = int(sim.Current.Time);
    QTest::keyClick(main.get(), Qt::Key_F11);
    TDiskLogging* window = link().DiskLogging();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([&] { return link().Comms().PCLogFileOpen; }, 60000)) << linkState().toStdString();
    const int from = int(sim.Current.Time);
    constexpr int LoggedHundredths = 2100;
    ASSERT_TRUE(waitFor([&] { return int(sim.Current.Time) >= from + LoggedHundredths; }, 120000));
    window->findChild<QPushButton*>(QStringLiteral("Stop_Btn"))->click();
    ASSERT_TRUE(waitFor([&] { return !link().Comms().PCLogging; }));
    const QString path = link().Comms().PCLogFileName;
    window->findChild<QPushButton*>(QStringLiteral("Graph_Btn"))->click();
    ASSERT_TRUE(waitFor([&] { return link().DiskLogging() == nullptr; }, 20000));

    const LoggedFile file = loggedFile(path);
    ASSERT_EQ(file.Header.mid(0, 6), QStringList({"satellites", "time", "latitude", "longitude", "velocity kmh", "heading"}));
    ASSERT_GE(file.Data.size(), LoggedHundredths / 5);
    // The first line is the one after the port was opened; then no line has other columns, no step is a gap.
    EXPECT_GE(hundredthsOf(file.Data.first().section(QLatin1Char(' '), 1, 1)), opened) << file.Data.first().toStdString();
    int previous = -1;
    QStringList wrong;
    for (const QString& line : file.Data) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int time = fields.size() > 1 ? hundredthsOf(fields[1]) : -1;
        if (fields.size() != file.Header.size() || time < 0 || (previous >= 0 && (time <= previous || time - previous > 10)))
            wrong << line;
        previous = time;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lines, the first: " << wrong.value(0).toStdString();
    const TGlobalVariables& g = *GlobalVariables;
    EXPECT_EQ(g.FileData.GetSampleCount(0), file.Data.size());
    const QString report = g.FileData.LoadReport.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QRegularExpression(QStringLiteral("not loaded due to errors :\\s+0\\n")))) << report.toStdString();

    // The profile sends two CAN channels on its serial output, named by the names read.
    EXPECT_EQ(file.Header.mid(file.Header.size() - 2), QStringList({"Oil Temp", "Oil Press"}));
    QStringList channels;
    for (int n = 1; n <= g.FileData.CANChannelCount; ++n)
        channels << g.CANChannel(n)->Name << g.CANChannel(n)->Units;
    EXPECT_EQ(channels, GetParam().Channels);
}

INSTANTIATE_TEST_SUITE_P(
    ReadmeLogs, ReadmeLog,
    ::testing::Values(LoggedPath{"TheReadmes", {}, {"Oil Temp", "degC", "Oil Press", "bar"}},
                      // Bit 26: a standard field a loader does not know, so it counts as a module channel.
                      LoggedPath{"WithTheBufferSize",
                                 {QStringLiteral("--mask1"), QStringLiteral("400003F")},
                                 {"CF_BufferS", "", "Oil Temp", "degC", "Oil Press", "bar"}}),
    [](const ::testing::TestParamInfo<LoggedPath>& info) { return std::string(info.param.Name); });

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

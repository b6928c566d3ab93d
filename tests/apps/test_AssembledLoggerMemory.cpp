// The logging memory of every simulated logger that has one, through ZavoTools as assembled: the simulator is
// started with the logger's profile as a user starts it and holds a logged drive; "ZAVO Set-up" > Logging >
// Download reads it into the save panel, the file saved there loads into the graph with one row per record
// and the drive's values, and Clear RAM ends with "Ram Clear OK", after which a download finds the memory
// empty. The expected values are the simulator's own records read with the scalings of the record layout, so
// the program's decoding and its file are checked against a second reading.
#include "AssembledProgram.h"

#include "support/SimulatedLoggerMap.h"
#include "support/SimulatedLoggerProgram.h"

#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_ExportService.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphService.h"
#include "loggersetup/uLoggerSetupService.h"
#include "setupforms/TLogging_Frame.h"
#include "setupforms/TMaskChannelGrid.h"
#include "setupforms/uSetupWindow.h"
#include "setupforms/uZAVOSetup_Base.h"

#include <QTemporaryDir>
#include <QToolBar>
#include <qcustomplot.h>

#include <string>
#include <vector>

namespace
{
using Record = SimulatedLoggingMemory::Record;

constexpr double KmhPerKnot = 1.852;

double signedMinutes(std::int32_t degrees, double minutes)
{
    const double whole = std::abs(degrees) * 60.0 + std::round(minutes * 100000.0) / 100000.0;
    return degrees < 0 ? -whole : whole;
}

// A logged field as the run holds it: the channel and the value a record stands for, in km/h and metres.
struct LoggedField {
    int Bit;
    const char* Name;
    TChannelBase* (*Channel)();
    double (*Expected)(const Record&);
    double Tolerance;
};

const LoggedField LoggedFields[] = {
    {0, "satellites", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Sats; },
     [](const Record& r) { return double(r.Satellites); }, 0.0},
    {1, "time", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.UTCTime; },
     [](const Record& r) {
         const std::uint32_t t = r.Time;
         return double(t / 360000) * 10000.0 + double(t / 6000 % 60) * 100.0 + double(t % 6000) / 100.0;
     },
     0.001},
    {2, "latitude", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Latitude; },
     [](const Record& r) { return signedMinutes(r.LatitudeDeg, r.LatitudeMin); }, 2e-5},
    {3, "longitude", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Longitude; },
     [](const Record& r) { return signedMinutes(r.LongitudeDeg, r.LongitudeMin); }, 2e-5},
    {4, "speed", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Velocity; },
     [](const Record& r) { return r.SpeedKnots100 / 100.0 * KmhPerKnot; }, 0.002},
    {5, "heading", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Heading; },
     [](const Record& r) { return r.Heading100 / 100.0; }, 0.006},
    {6, "height", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.Height; },
     [](const Record& r) { return r.HeightCm / 100.0; }, 0.006},
    {7, "vertical velocity",
     []() -> TChannelBase* { return &GlobalVariables->StandardChannel.VerticalVelocity; },
     [](const Record& r) { return r.VerticalVelocity100 / 100.0 * 3.6; }, 0.002},
    {8, "longitudinal acceleration",
     []() -> TChannelBase* { return &GlobalVariables->StandardChannel.LongAcc; },
     [](const Record& r) { return r.LongAcc100 / 100.0; }, 0.006},
    {9, "lateral acceleration", []() -> TChannelBase* { return &GlobalVariables->StandardChannel.LatAcc; },
     [](const Record& r) { return r.LatAcc100 / 100.0; }, 0.006},
};

// The profiles whose logger keeps a logging memory.
std::vector<std::string> profilesWithMemory()
{
    std::vector<std::string> names;
    for (const QString& name : SimLoggerProfiles::names())
        if (SimLoggerProfiles::byName(name)->LoggedDrive) names.push_back(name.toStdString());
    return names;
}

class LoggerMemoryProgram : public AssembledProgram, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        if (TZAVOSetupBase_Form* form = LoggerSetupForm()) form->close();
        AssembledProgram::TearDown();
    }
    /// The simulator started with the profile, the program on its port, "ZAVO Set-up" read and its Logging
    /// page shown; the page's logging frame, or nullptr.
    TLogging_Frame* openLoggingPage()
    {
        const SimulatedLoggerProgram::Outcome outcome =
            simulator.start({QStringLiteral("zavo-simlogger"), QStringLiteral("--profile"),
                             QString::fromStdString(GetParam())});
        if (!outcome.Running || !startOnStreamingLogger(simulator.devicePath())) return nullptr;
        main->Item(QStringLiteral("ZAVOSetup_Item"))->trigger();
        TZAVOSetupBase_Form* form = LoggerSetupForm();
        if (form == nullptr || !waitFor([form] { return form->Close_Btn()->isEnabled(); })) return nullptr;
        form->ShowPage(TZAVOSetupBase_Form::Page::Logging);
        return form->LoggerMemorySlot()->findChild<TLogging_Frame*>();
    }
    QString boxes() const
    {
        QStringList texts;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message) texts << call.text;
        return texts.join(QStringLiteral(" | "));
    }
    bool savePanelShown() const
    {
        const TZAV_SavePanel* panel = subsystems.DataExport->SavePanel();
        return panel != nullptr && panel->isVisible();
    }

    SimulatedLoggerProgram simulator;
    QTemporaryDir folder;
};
} // namespace

TEST_P(LoggerMemoryProgram, TheDownloadLoadsIntoTheGraphWithTheDrivesRowsAndClearRamEmptiesTheMemory)
{
    TLogging_Frame* logging = openLoggingPage();
    ASSERT_NE(logging, nullptr) << boxes().toStdString();
    ASSERT_TRUE(logging->Toolbar()->isVisibleTo(logging));
    SimulatedLoggingMemory& memory = simulator.settings().loggingMemory();
    const QList<Record> drive = memory.records();
    const std::uint32_t logMask = memory.logMask();
    const std::uint32_t moduleMask = memory.moduleMask();
    ASSERT_GT(memory.length(), 4u * 256u) << "a drive over several blocks";
    ASSERT_EQ(GlobalVariables->UnitsOfMeasurement.VelocityUnit, TUnitsOfMeasurement::Kmh);

    // Download, then the save panel stores the run as a file.
    logging->Download_Item()->trigger();
    ASSERT_TRUE(waitFor([this] { return savePanelShown(); })) << boxes().toStdString();
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), drive.size());
    const QString path = folder.filePath(QStringLiteral("download.zav"));
    dialogs.pushPath(path);
    subsystems.DataExport->SavePanel()->SaveItem()->trigger();
    ASSERT_TRUE(QFileInfo::exists(path)) << boxes().toStdString();
    subsystems.DataExport->SavePanel()->close();
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();

    // Clear RAM asked and confirmed: the logger's memory is empty, and a download after it finds nothing.
    dialogs.pushButton(QMessageBox::Yes);
    logging->ClearRam_Item()->trigger();
    EXPECT_EQ(boxes().toStdString(), "Are you sure you want to clear the RAM ? | Ram Clear OK");
    EXPECT_EQ(memory.length(), 0u);
    dialogs.clearCalls();
    logging->Download_Item()->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes().isEmpty()) << boxes().toStdString();
    EXPECT_FALSE(savePanelShown());
    EXPECT_EQ(GlobalVariables->FileData.GetSampleCount(1), drive.size()) << "the run downloaded stays";

    TZAVOSetupBase_Form* form = LoggerSetupForm();
    form->close();
    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 20000)) << boxes().toStdString();

    // The file in the graph: one row per record, each field the drive's value.
    subsystems.FileRoutines->ShowReportWindow = false;
    dialogs.clearCalls();
    dialogs.pushPath(path);
    click("LoadAll_Item");
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), drive.size()) << boxes().toStdString();
    QString loaded;
    ASSERT_TRUE(GlobalVariables->FileData.GetFileName(1, loaded));
    EXPECT_EQ(QFileInfo(loaded).fileName(), QFileInfo(path).fileName());
    // The log rate the logger's settings give, the rate its drive was logged at, travels with the file.
    const QString rateLine =
        QStringLiteral("Log Rate (Hz) : %1.00").arg(simulator.settings().profile().LoggedDrive->RateHz);
    EXPECT_TRUE(GlobalVariables->FileData.Comments[1].contains(rateLine))
        << GlobalVariables->FileData.Comments[1].join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(subsystems.FileRoutines->FileInfo.Counters.BadLines, 0);
    EXPECT_EQ(subsystems.FileRoutines->FileInfo.Counters.TimeErrors, 0);
    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    QCustomPlot* plot = subsystems.Graph->Menu()->Chart()->Plot();
    ASSERT_GT(plot->graphCount(), 0);
    EXPECT_FALSE(plot->graph(0)->data()->isEmpty());

    int compared = 0;
    for (const LoggedField& field : LoggedFields) {
        if (!(logMask & (1u << field.Bit))) continue;
        SCOPED_TRACE(field.Name);
        const TChannelBase* channel = field.Channel();
        for (qsizetype n = 0; n < drive.size(); ++n)
            ASSERT_NEAR(channel->ValueAsDouble(1, n), field.Expected(drive[n]), field.Tolerance)
                << "row " << n;
        ++compared;
    }
    EXPECT_GE(compared, 6);
    int k = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (!(moduleMask & (1u << bit))) continue;
        const TCANChannelData* channel = GlobalVariables->CANChannel(k + 1);
        const QByteArray entry = simulator.settings().bytes(
            SimMap::CanLogList.Address + std::uint32_t(SimMap::LogListEntrySize * bit), 10);
        EXPECT_EQ(channel->Name, QString::fromLatin1(entry.left(entry.indexOf('\0'))));
        for (qsizetype n = 0; n < drive.size(); ++n)
            ASSERT_NEAR(channel->ValueAsDouble(1, n), SimulatedLoggingMemory::unpack(drive[n].Module[k]),
                        1e-4)
                << channel->Name.toStdString() << " row " << n;
        ++k;
    }
    EXPECT_EQ(GlobalVariables->FileData.CANChannelCount, k);
    EXPECT_TRUE(dialogs.errorTexts().isEmpty()) << dialogs.errorTexts().join(QLatin1Char('|')).toStdString();
}

// A channel taken off the log while the logger holds a drive: closing the set-up asks whether to download
// first, No clears the memory, and the new channels reach the logger.
TEST_P(LoggerMemoryProgram, ALoggedChannelChangedClearsTheMemoryBeforeTheNewChannelsAreWritten)
{
    ASSERT_NE(openLoggingPage(), nullptr) << boxes().toStdString();
    TZAVOSetupBase_Form* form = LoggerSetupForm();
    const SimulatedLoggingMemory& memory = simulator.settings().loggingMemory();
    ASSERT_GT(memory.length(), 0u);
    const TZAVO_Info& info = subsystems.LoggerSetup->Session()->Info();
    const std::uint32_t before = info.LogMask;
    form->Standard_Grid()->BoxAt(2, TMaskChannelGrid::LogBoxes)->click();
    const std::uint32_t wanted = info.LogMask;
    ASSERT_NE(wanted, before);
    dialogs.clearCalls();
    dialogs.pushButton(QMessageBox::No);

    form->close();

    ASSERT_TRUE(waitFor([] { return LoggerSetupForm() == nullptr; }, 20000)) << boxes().toStdString();
    EXPECT_EQ(boxes().toStdString(), "Log settings have changed\r\nRAM needs to be cleared\r\n\r\n"
                                     "Do you wish to download first? | Ram Clear OK");
    EXPECT_EQ(memory.length(), 0u);
    const QByteArray mask = simulator.settings().bytes(SimMap::Masks.Address, 4);
    EXPECT_EQ(std::uint32_t(std::uint8_t(mask[0])) | std::uint32_t(std::uint8_t(mask[1])) << 8 |
                  std::uint32_t(std::uint8_t(mask[2])) << 16 | std::uint32_t(std::uint8_t(mask[3])) << 24,
              wanted);
    EXPECT_FALSE(savePanelShown());
}

INSTANTIATE_TEST_SUITE_P(EveryLoggerWithAMemory, LoggerMemoryProgram,
                         ::testing::ValuesIn(profilesWithMemory()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param)
                                 if (c != '-') name += c;
                             return name;
                         });

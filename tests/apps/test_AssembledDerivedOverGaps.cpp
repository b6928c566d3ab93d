// Derived channels, the Kalman filter and its Repair in ZavoTools as assembled, on a circuit log with a hole
// in its time: the file loaded from the main window, the filter window opened from its menu, the run exported
// through the save panel and read back.
#include "AssembledProgram.h"
#include "CircuitWithAHole.h"

#include "support/ModalDialogs.h"
#include "support/ReportDrives.h"

#include "core/uUnitConversion.h"
#include "datafiles/TZAV_SavePanel.h"
#include "datafiles/uZAV_File_Routines.h"
#include "graph/TKalmanFilter_Form.h"
#include "graph/TMathsChannel_Form.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"
#include "graph/uGraphService.h"
#include "graph/uPostProcessingService.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <numbers>

namespace OverGaps
{
// An exported file read back: its columns by name, one row of texts per data line.
struct Export {
    QStringList Columns;
    QList<QStringList> Rows;

    QString Text(int row, const char* column) const
    {
        return Rows[row].value(Columns.indexOf(QLatin1String(column)));
    }
    double Value(int row, const char* column) const { return Text(row, column).toDouble(); }
    /// The row whose time is \a time; -1 when none is.
    int RowAt(const char* time) const
    {
        for (int r = 0; r < Rows.size(); ++r)
            if (Text(r, "time") == QLatin1String(time)) return r;
        return -1;
    }
};

Export readExport(const QString& path)
{
    Export read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return read;
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype names = lines.indexOf(QStringLiteral("[column names]"));
    const qsizetype data = lines.indexOf(QStringLiteral("[data]"));
    if (names < 0 || data < 0) return read;
    read.Columns = lines.value(names + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = data + 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) read.Rows << lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return read;
}

class DerivedOverGaps : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        start();
        subsystems.FileRoutines->ShowReportWindow = false;
    }

    void load(const ReportDrives::Drive& drive)
    {
        const QString path = folder.filePath(QStringLiteral("circuit.zav"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(zavText(drive)), zavText(drive).size());
        file.close();
        dialogs.pushPath(path);
        click("LoadAll_Item");
        ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), int(drive.samples.size()));
    }

    TKalmanFilter_Form* openFilter()
    {
        click("ppKalman_Item");
        TKalmanFilter_Form* filter = subsystems.PostProcessing->KalmanWindow();
        if (filter != nullptr) (void)waitFor([filter] { return filter->isVisible(); });
        return filter;
    }
    static QString dropouts(TKalmanFilter_Form* filter)
    {
        return filter->findChild<QLabel*>(QStringLiteral("Dropouts_Label"))->text();
    }
    /// The message boxes shown since the calls were last cleared.
    QList<ScriptedDialogs::Call> boxes() const
    {
        QList<ScriptedDialogs::Call> found;
        for (const ScriptedDialogs::Call& call : dialogs.calls())
            if (call.callKind == ScriptedDialogs::CallKind::Message) found << call;
        return found;
    }
    void runFilter(TKalmanFilter_Form* filter)
    {
        QAction* run = filter->Item(QStringLiteral("RunFilter_Item2"));
        ASSERT_TRUE(run->isEnabled());
        run->trigger(); // a question is answered Yes
        ASSERT_TRUE(filter->Filtered());
    }

    /// The main run saved through the save panel with the derived channels ticked, and read back.
    Export saveAndReadBack()
    {
        const QString path = folder.filePath(QStringLiteral("export.zav"));
        QFile::remove(path);
        click("SaveMain_Item");
        TZAV_SavePanel* panel = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->objectName() == QStringLiteral("TZAV_SavePanel"))
                panel = qobject_cast<TZAV_SavePanel*>(widget);
        if (panel == nullptr) return {};
        for (const char* box : {"Sats_CheckBox", "Time_CheckBox", "Vel_CheckBox", "Head_CheckBox",
                                "LatG_CheckBox", "LongG_CheckBox", "Dist_CheckBox", "IncTime_CheckBox",
                                "TurnRadius_CheckBox", "CentreLineDeviation_CheckBox", "RelHeight_CheckBox"})
            panel->Box(QLatin1String(box))->setChecked(true);
        dialogs.pushPath(path);
        panel->SaveItem()->trigger();
        return readExport(path);
    }

    QTemporaryDir folder;
};

// The first sample after a hole of 2.35 s turns as far as 2.35 s of driving turn it: its lateral acceleration
// is that of the circle, not 47 times as much, and so is its radius of turn; distance and centre-line
// deviation grow by 2.35 s of driving; filtered or not. The filter carries speed and heading across the hole
// as driven.
TEST_F(DerivedOverGaps, AHoleInTheTimeGivesNoSpikeInTheDerivedChannelsNorInTheFilter)
{
    load(circuit(70.0, 20.0, LostSamples));
    Export loaded;
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "after the Kalman filter" : "as loaded");
        if (filtered) {
            TKalmanFilter_Form* filter = openFilter();
            ASSERT_NE(filter, nullptr);
            runFilter(filter);
        }
        const Export saved = saveAndReadBack();
        ASSERT_FALSE(saved.Rows.isEmpty());
        if (!filtered) loaded = saved;
        ASSERT_EQ(saved.Rows.size(), loaded.Rows.size());
        // 23:59:00 + 2 s standing + 20 s driving: the last sample before the hole, then the first after it.
        const int before = saved.RowAt("235921.95");
        ASSERT_GE(before, 0);
        const int after = before + 1;
        ASSERT_EQ(saved.Text(after, "time"), QStringLiteral("235924.30"));
        EXPECT_NEAR(saved.Value(after, "inc-time") - saved.Value(before, "inc-time"), 2.35, 1e-6);
        EXPECT_NEAR(std::fabs(saved.Value(after, "Latacc")), TrueLateralG, 0.02);
        EXPECT_NEAR(saved.Value(after, "Longacc"), 0.0, 0.02);
        const double driven = SpeedKmh / 3.6 * 2.35;
        EXPECT_NEAR(saved.Value(after, "distance") - saved.Value(before, "distance"), driven, 0.5);
        EXPECT_NEAR(saved.Value(after, "rel-height") - saved.Value(before, "rel-height"),
                    ClimbKmh / 3.6 * 2.35, 0.05);
        // Sideways from the reference heading, the 2.35 s count as driven along the heading before the hole.
        const double across = std::sin((GlobalVariables->DeviationHeading - loaded.Value(before, "heading")) *
                                       std::numbers::pi / 180.0);
        EXPECT_NEAR(saved.Value(after, "Centre-Line-Deviation") -
                        saved.Value(before, "Centre-Line-Deviation"),
                    across * driven, 0.5);
        for (int r = before - RateHz; r <= after + RateHz; ++r)
            EXPECT_NEAR(saved.Value(r, "turn-radius"), RadiusMetres, 2.0)
                << saved.Text(r, "time").toStdString();
        // Nowhere does the steady drive pull more than it does.
        for (int r = 0; r < saved.Rows.size(); ++r) {
            ASSERT_LT(std::fabs(saved.Value(r, "Latacc")), TrueLateralG + 0.02)
                << saved.Text(r, "time").toStdString();
            ASSERT_LT(std::fabs(saved.Value(r, "Longacc")), 0.02) << saved.Text(r, "time").toStdString();
        }
        if (!filtered) continue;
        for (int r = before - RateHz; r <= after + RateHz; ++r) {
            SCOPED_TRACE(saved.Text(r, "time").toStdString());
            EXPECT_NEAR(saved.Value(r, "velocity"), SpeedKmh, 1.5);
            const double turned =
                std::remainder(saved.Value(r, "heading") - loaded.Value(r, "heading"), 360.0);
            EXPECT_LT(std::fabs(turned), 2.0);
        }
    }
}

// A cut between two points works the speed's acceleration and the distance out again over the whole run:
// across the hole they still take the 2.35 s it lasted.
TEST_F(DerivedOverGaps, ACutBetweenTwoPointsKeepsTheHoleAsLongAsItLasted)
{
    load(circuit(70.0, 20.0, LostSamples));
    const int count = GlobalVariables->FileData.GetSampleCount(1);
    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    TGraphMenu* graph = subsystems.Graph->Menu();
    // Half a second of the standing at the end cut out: X arms the cut, C marks its two points.
    QTest::keyClick(graph->Chart(), Qt::Key_X);
    graph->MoveCursorToSample(count - 20);
    QTest::keyClick(graph->Chart(), Qt::Key_C);
    graph->MoveCursorToSample(count - 10);
    QTest::keyClick(graph->Chart(), Qt::Key_C);
    ASSERT_EQ(GlobalVariables->FileData.GetSampleCount(1), count - 10);
    const Export saved = saveAndReadBack();
    ASSERT_EQ(saved.Rows.size(), count - 10);
    const int before = saved.RowAt("235921.95");
    ASSERT_GE(before, 0);
    ASSERT_EQ(saved.Text(before + 1, "time"), QStringLiteral("235924.30"));
    EXPECT_NEAR(saved.Value(before + 1, "distance") - saved.Value(before, "distance"), SpeedKmh / 3.6 * 2.35,
                0.5);
}

// A rate of change made as a maths channel spreads a change across the hole over the time the hole lasted:
// the heading turns 12.3 degrees a second there as everywhere on the circle.
TEST_F(DerivedOverGaps, ARateOfChangeChannelSpreadsAChangeOverTheHole)
{
    load(circuit(70.0, 20.0, LostSamples));
    click("Graph_Item");
    ASSERT_TRUE(subsystems.Graph->Exists());
    subsystems.Graph->Menu()->Item(QStringLiteral("GenerateChannel_Item"))->trigger();
    TMathsChannel_Form* maths = subsystems.PostProcessing->MathsWindow();
    ASSERT_NE(maths, nullptr);
    maths->ExpressionEdit(1)->setText(QStringLiteral("ROC D"));
    const int channel = GlobalVariables->FileData.CANChannelCount + 1;
    WhenModal<QInputDialog>([](QInputDialog& name) {
        name.setTextValue(QStringLiteral("Turn"));
        name.accept();
        WhenModal<QInputDialog>([](QInputDialog& units) {
            units.setTextValue(QStringLiteral("deg/s"));
            units.accept();
        });
    });
    maths->Item(QStringLiteral("Calc_Item"))->trigger();
    ASSERT_EQ(GlobalVariables->FileData.CANChannelCount, channel);
    int after = -1;
    for (int i = 0; i < GlobalVariables->FileData.GetSampleCount(1) && after < 0; ++i)
        if (std::fabs(GlobalVariables->StandardChannel.UTCTime.GetValue(1, i) - 235924.30) < 1e-6) after = i;
    ASSERT_GT(after, 0);
    const double degreesPerSecond = SpeedKmh / 3.6 / RadiusMetres * 180.0 / std::numbers::pi;
    EXPECT_NEAR(GlobalVariables->CANChannel(channel)->GetValue(1, after), degreesPerSecond, 0.5);
    EXPECT_NEAR(GlobalVariables->CANChannel(channel)->GetValue(1, after + 1), degreesPerSecond, 0.5);
}

// The filter and its Repair change only what they filter and mend: the sample logged at midnight keeps its
// own satellites and its place in the run.
TEST_F(DerivedOverGaps, TheFilterAndRepairKeepTheSampleLoggedAtMidnight)
{
    for (const bool repaired : {false, true}) {
        SCOPED_TRACE(repaired ? "Repair, then the filter" : "the filter");
        load(circuit(70.0, 20.0, 0));
        const Export loaded = saveAndReadBack();
        const int midnight = loaded.RowAt("000000.00");
        ASSERT_GE(midnight, 0);
        ASSERT_EQ(loaded.Text(midnight, "sats"), QStringLiteral("008"));
        TKalmanFilter_Form* filter = openFilter();
        ASSERT_NE(filter, nullptr);
        if (repaired) filter->Item(QStringLiteral("Repair_Item2"))->trigger();
        runFilter(filter);
        const Export filtered = saveAndReadBack();
        ASSERT_EQ(filtered.Rows.size(), loaded.Rows.size());
        EXPECT_EQ(filtered.RowAt("000000.00"), midnight);
        EXPECT_EQ(filtered.Text(midnight, "sats"), QStringLiteral("008"));
        filter->close();
        ASSERT_TRUE(waitFor([this] { return subsystems.PostProcessing->KalmanWindow() == nullptr; }));
    }
}

struct UnfilledGapCase {
    const char* Name;
    double HoleAfter; ///< seconds of driving before the hole
    const char* Left; ///< drop-outs counted after Repair
    bool Named;       ///< Repair names the gap it left
};

class RepairOverAGap : public DerivedOverGaps, public ::testing::WithParamInterface<UnfilledGapCase>
{
};

// Repair fills a hole in the driving; one too close to the start it leaves, and says so with the gap's length
// and why. The filter then does not ask for a Repair that cannot help.
TEST_P(RepairOverAGap, ARepairNamesTheGapItLeavesAndTheFilterDoesNotAskForIt)
{
    const UnfilledGapCase& c = GetParam();
    load(circuit(30.0, c.HoleAfter, LostSamples));
    TKalmanFilter_Form* filter = openFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(dropouts(filter), QString::number(LostSamples));
    dialogs.clearCalls();
    filter->Item(QStringLiteral("Repair_Item2"))->trigger();
    EXPECT_EQ(dropouts(filter), QLatin1String(c.Left));
    const QList<ScriptedDialogs::Call> told = boxes();
    if (c.Named) {
        // 2 s standing and 1.5 s driving before the hole: too little to fill it from.
        ASSERT_EQ(told.size(), 1);
        const QString reason = Translations::tr("IDS_REPAIR_GAPNOTMOVING")
                                   .arg(QStringLiteral("10"), SpeedUnitName(), QStringLiteral("2.05"));
        EXPECT_TRUE(told[0].text.contains(Translations::tr("IDS_REPAIR_GAPLEFT")
                                              .arg(QStringLiteral("2.35"), QStringLiteral("3.45"), reason)))
            << told[0].text.toStdString();
    } else {
        EXPECT_TRUE(told.isEmpty()) << told.value(0).text.toStdString();
    }
    dialogs.clearCalls();
    runFilter(filter);
    for (const ScriptedDialogs::Call& box : boxes())
        EXPECT_NE(box.kind, MessageKind::Warning) << box.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Holes, RepairOverAGap,
                         ::testing::Values(UnfilledGapCase{"NearTheStart", 1.5, "46", true},
                                           UnfilledGapCase{"InTheDriving", 20.0, "0", false}),
                         [](const ::testing::TestParamInfo<UnfilledGapCase>& info) {
                             return info.param.Name;
                         });
} // namespace OverGaps

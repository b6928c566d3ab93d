// The report generator's batch work beside the same work done one piece at a time, both in the assembled
// program on the same data in the same run:
//  - repgen_batch_test: the five built-in tests run as a batch test (F6) over one hour at 100 Hz (ours), beside
//    each of the five tests loaded (as the pick-test loads it) and scanned on its own with F2 (peer, summed);
//  - repgen_batch_run: ten 10-minute runs at 100 Hz loaded and scanned by one batch run (ours), beside each run
//    loaded into the report generator's slot and scanned on its own with F2 (peer, summed).
// Figures are seconds, the median of three repetitions whose order alternates; both sides must write the same
// number of test rows, all of them (the grid may not fill), and a `#` line shows each repetition.
#include "link/FakeDeviceEvents.h"
#include "support/ReportDrives.h"
#include "support/ScriptedDialogs.h"

#include "uZavoToolsAssembly.h"

#include "config/uConfig.h"
#include "core/uGlobal_Variables.h"
#include "core/uMain.h"
#include "core/uMainServices.h"
#include "platform/Translations.h"
#include "platform/Waiting.h"
#include "reports/uRepGen.h"
#include "reports/uReportGeneratorService.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int Rate = 100;
constexpr int HourSamples = 3600 * Rate;
constexpr int TenMinuteSamples = 600 * Rate;
constexpr int RunFiles = 10;
constexpr int BuiltInTests = 5;
constexpr int AccelTestButton = 4;
constexpr int Repetitions = 3;
constexpr int RunLimitMs = 10 * 60 * 1000;
constexpr double Goal = 0.909; // within 1.1x of the single pieces

bool waitFor(const std::function<bool()>& condition, int ms = RunLimitMs)
{
    return Waiting::waitUntil(condition, ms) == Waiting::WaitResult::Done;
}

/// \a count samples of repeated standing starts, holds and stops from \a startOfDay on.
bool writeDrives(const QString& path, int count, double startOfDay)
{
    ReportDrives::Profile profile;
    profile.rateHz = Rate;
    profile.startOfDay = startOfDay;
    const ReportDrives::Drive cycle = ReportDrives::StandingStartHoldBrake(profile);
    ReportDrives::Drive drive;
    drive.rateHz = Rate;
    drive.samples.reserve(size_t(count));
    for (int n = 0; n < count; ++n) {
        ReportDrives::Sample s = cycle.samples[size_t(n) % cycle.samples.size()];
        s.seconds = startOfDay + n / double(Rate);
        drive.samples.push_back(s);
    }
    QFile file(path);
    const QByteArray text = ReportDrives::ZavText(drive, false, 5);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

struct Timed {
    double seconds = 0.0;
    int rows = -1;
    bool gridFull = false;
};

/// ZavoTools as main() assembles it, with the report generator open.
struct Program {
    TZavoToolsSubsystems subsystems;
    std::unique_ptr<TMain> main;
    TRepGen* window = nullptr;

    Program()
    {
        main = std::make_unique<TMain>();
        main->SetServices(subsystems.Make(*main, std::make_unique<FakeDeviceEvents>()));
        QCoreApplication::sendPostedEvents();
        main->show();
        QCoreApplication::processEvents();
        main->Item(QStringLiteral("ppRepGen_Item"))->trigger();
        window = subsystems.ReportGenerator->RepGen();
        if (window != nullptr && !waitFor([this] { return window->KeysEnabled(); }, 5000))
            window = nullptr;
    }
    ~Program()
    {
        main->SetServices({});
        subsystems.Free();
        main.reset();
    }
    bool loadIntoSlot(const QString& path, int tag, int samples)
    {
        main->Services().DataFiles->LoadPresetFile(path, tag);
        return GlobalVariables->FileData.GetSampleCount(0) == samples;
    }
    int testRows() const
    {
        int rows = 0;
        const TGridInfo& grid = window->Model().Grid();
        for (int row = 1; row < grid.Length; ++row)
            rows += grid.Rows[size_t(row)].Role == RowRole::Test ? 1 : 0;
        return rows;
    }
    /// The time since \a clock started, with the test rows written and whether the grid filled.
    [[nodiscard]] Timed timed(const QElapsedTimer& clock) const
    {
        return {clock.nsecsElapsed() / 1e9, testRows(), window->Model().Grid().GridFullSeen};
    }
    /// F2 on the loaded file and the test loaded; true once the scan ran to its end.
    bool scan()
    {
        main->FunctionKey(Qt::Key_F2, 0);
        return waitFor([this] { return window->Run().Running; }, 5000) &&
               waitFor([this] { return !window->Run().Running; });
    }
};

Timed batchTest(Program& p, const QStringList& tests)
{
    p.window->Reset();
    TTestConditions& conditions = p.window->Model().Conditions();
    conditions.Batch.Entries = tests;
    QElapsedTimer clock;
    clock.start();
    p.main->FunctionKey(Qt::Key_F6, 0);
    if (!waitFor([&] { return !conditions.Batch.On && !p.window->Run().Running; }))
        return {};
    return p.timed(clock);
}

/// Runs each piece and sums the test rows each scan wrote: loading a test clears the rows of the one before.
Timed onePieceAtATime(Program& p, const QStringList& pieces, const std::function<bool(const QString&)>& load)
{
    p.window->Reset();
    QElapsedTimer clock;
    clock.start();
    int rows = 0;
    bool gridFull = false;
    for (const QString& piece : pieces) {
        if (!load(piece))
            return {};
        const int before = p.testRows();
        if (!p.scan())
            return {};
        rows += p.testRows() - before;
        gridFull = gridFull || p.window->Model().Grid().GridFullSeen;
    }
    return {clock.nsecsElapsed() / 1e9, rows, gridFull};
}

Timed singleTests(Program& p, const QStringList& tests)
{
    return onePieceAtATime(p, tests, [&p](const QString& test) { return p.subsystems.Config->LoadTest(test, false); });
}

Timed batchRun(Program& p, const QStringList& files)
{
    p.window->Reset();
    QElapsedTimer clock;
    clock.start();
    p.window->RunOverFiles(files);
    return p.timed(clock);
}

Timed singleRuns(Program& p, const QStringList& files)
{
    return onePieceAtATime(p, files,
                           [&p](const QString& file) { return p.loadIntoSlot(file, 100, TenMinuteSamples); });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The median of the repetitions of each side, the side that goes first alternating. False when a side failed,
/// filled the grid or wrote another number of test rows than the other side or its first repetition (the figures
/// are printed all the same).
bool compare(const char* name, const std::function<Timed()>& ours, const std::function<Timed()>& peer)
{
    std::vector<double> oursSeconds, peerSeconds;
    int firstRows = -1;
    bool same = true;
    for (int k = 0; k < Repetitions; ++k) {
        Timed a, b;
        if (k % 2 == 0) {
            a = ours();
            b = peer();
        } else {
            b = peer();
            a = ours();
        }
        std::printf("# %s repetition %d: ours=%.3fs peer=%.3fs test rows %d and %d%s\n", name, k + 1, a.seconds,
                    b.seconds, a.rows, b.rows, a.gridFull || b.gridFull ? ", the grid filled" : "");
        std::fflush(stdout);
        if (a.rows < 1 || b.rows < 1) {
            std::printf("%s: a side did not finish\n", name);
            return false;
        }
        same = same && a.rows == b.rows && !a.gridFull && !b.gridFull && (k == 0 || a.rows == firstRows);
        firstRows = k == 0 ? a.rows : firstRows;
        oursSeconds.push_back(a.seconds);
        peerSeconds.push_back(b.seconds);
    }
    const double o = median(oursSeconds), q = median(peerSeconds);
    std::printf("BENCH %s ours=%.3fs peer=%.3fs ratio=%.3f goal=%.3f\n", name, o, q, q / o, Goal);
    std::fflush(stdout);
    return same;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("CORVANTIS_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    (void)Translations::load(Translations::English);
    // A box the program shows (a full grid, a modified test) is answered rather than waited on.
    ScriptedDialogs dialogs;
    Program p;
    if (p.window == nullptr) {
        std::printf("the report generator did not open\n");
        return 1;
    }
    // Five tests over an hour write more rows than the window's default limit of 1500: each saved test carries
    // the largest "Row count" the test set-up allows, so that neither side stops at a full grid.
    p.window->Model().Grid().SetRowCountSetting(TGridInfo::MaxRows);
    QStringList tests;
    for (int n = 1; n <= BuiltInTests; ++n) {
        // A test button writes its built-in test into "Saved Tests" and loads it.
        p.window->DefaultTestItem(n)->trigger();
        tests << QDir(TConfig::SavedTestsFolder()).filePath(p.window->Model().Data().TestName);
        if (!QFile::exists(tests.back())) {
            std::printf("no saved test %s\n", qPrintable(tests.back()));
            return 1;
        }
    }
    const QString hour = home.filePath(QStringLiteral("hour.zav"));
    if (!writeDrives(hour, HourSamples, 36000.0) || !p.loadIntoSlot(hour, 1, HourSamples)) {
        std::printf("the hour's run did not load\n");
        return 1;
    }
    const bool testsSame = compare("repgen_batch_test_5x1h_100Hz", [&] { return batchTest(p, tests); },
                                   [&] { return singleTests(p, tests); });

    QStringList files;
    for (int k = 0; k < RunFiles; ++k) {
        files << home.filePath(QStringLiteral("run%1.zav").arg(k));
        if (!writeDrives(files.back(), TenMinuteSamples, 36000.0 + 900.0 * k))
            return 1;
    }
    p.window->DefaultTestItem(AccelTestButton)->trigger();
    const bool runsSame = compare("repgen_batch_run_10x10min_100Hz", [&] { return batchRun(p, files); },
                                  [&] { return singleRuns(p, files); });
    return testsSame && runsSame ? 0 : 1;
}

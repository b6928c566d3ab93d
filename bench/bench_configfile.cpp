// Loading and saving a configuration file that holds all six sections (37 result columns, 20 speed columns,
// 16 live windows, 133 channel and axis lines), beside a plain C++ loop that reads the same file and splits
// every setting line at blanks, and beside writing its bytes in plain C. Best of N each; the two saves
// take turns.
//
// Load, ours: reading the file and parsing every section into its parsed form (the settings records), with
// the program's own readers; nothing is applied to a window or a model. Peer: std::ifstream, getline and a
// split of each setting line's values at blanks.
// Save, ours: building the file's bytes from the records with the program's own writers and writing them
// through the safe save (a temporary file, synced to disk, then renamed over the old one). Peer: the least a
// safe save of the same bytes can do, in plain C: open a temporary file, write, fsync, close and rename it
// over the old one. Both write into the ordinary temp folder, where the sync reaches the disk as a user's
// save does.
#include "config/uConfigAdvancedGraph.h"
#include "config/uConfigChannelAxis.h"
#include "config/uConfigDesktop.h"
#include "config/uConfigFile.h"
#include "config/uConfigGraphRuns.h"
#include "config/uConfigLoggerOptions.h"
#include "config/uConfigReportGenerator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace ConfigFile;

namespace
{
constexpr int Repetitions = 200;

TReportSettings fullReport()
{
    TReportSettings s;
    for (int i = 0; i < TGridInfo::ColumnCount; ++i) {
        s.Columns[size_t(i)].SetKind(1 + i % 40);
        s.Columns[size_t(i)].Label = QStringLiteral("Column %1(unit)").arg(i);
        s.Columns[size_t(i)].Multiplier = 1.25;
    }
    for (int i = 0; i < TTestConditions::SpeedColumnCount; ++i)
        s.Conditions.SpeedColumns[size_t(i)] = {1, 10.0 * i, 10.0 * i + 50, -1, 0, QStringLiteral("Speed %1").arg(i), true};
    for (int k = 0; k < MemoryStoreCount; ++k)
        s.Stores[size_t(k)].Name = QStringLiteral("M%1").arg(k + 1);
    s.Maths[0] = {QStringLiteral("v1 * 2.5"), QStringLiteral("Speed * 2.5"), 2, false};
    return s;
}

TDesktopBlock fullDesktop()
{
    TDesktopBlock block;
    block.Main = TWindowPlace{0, 0, 0, 1109};
    block.ReportGenerator = TWindowPlace{165, 0, 600, 1109};
    for (int i = 0; i < 16; ++i) {
        TZAVOLiveData r;
        r.Top = 100;
        r.Left = 200;
        r.Bottom = 250;
        r.Right = 450;
        r.Caption = QStringLiteral("Speed %1").arg(i);
        r.ChannelTag = 3;
        r.RangeMax = 200;
        r.DigitsDecimals = 1538;
        r.SmoothLevel = 5;
        block.LiveWindows.push_back(r);
    }
    return block;
}

TLoggerIdentity speedSensor()
{
    TLoggerIdentity id;
    id.Model = 5;
    id.UnitType = 9;
    id.FirmwareRevision = 31;
    id.HardwareRevision = 2;
    id.FirmwareVersion = QStringLiteral("4.2n");
    id.GPSVersion = QStringLiteral("1.00");
    id.SerialNumber = QStringLiteral("012345");
    return id;
}

QByteArray fullFile(const TReportSettings& report, const TDesktopBlock& desktop, const TZAVO_Info& logger)
{
    TConfigWriter w;
    w.Frame({Section::Desktop, Section::ChannelAxis, Section::AdvancedGraph, Section::GraphRuns,
             Section::ReportGenerator, Section::LoggerOptions});
    WriteDesktopSection(w, desktop);
    WriteChannelAxisSection(w, DefaultChannelAxis());
    WriteAdvancedGraphSection(w, TAdvancedGraphSettings{});
    WriteGraphRunsSection(w, {{1, QStringLiteral("/home/user/data/run1.zav")}, {2, QStringLiteral("/home/user/run 2.zav")}});
    WriteReportSection(w, report, true);
    WriteLoggerOptionsSection(w, logger, speedSensor());
    return w.Bytes();
}

template <typename F> double bestMicros(F f)
{
    double best = 1e300;
    for (int r = 0; r < Repetitions; ++r) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count());
    }
    return best;
}

/// The best of each of two operations run in turn, one of each per round.
template <typename F, typename G> std::pair<double, double> bestMicrosInTurn(F first, G second)
{
    std::pair<double, double> best{1e300, 1e300};
    for (int r = 0; r < Repetitions; ++r) {
        for (const bool isFirst : {true, false}) {
            const auto start = std::chrono::steady_clock::now();
            isFirst ? first() : second();
            const auto stop = std::chrono::steady_clock::now();
            double& slot = isFirst ? best.first : best.second;
            slot = std::min(slot, std::chrono::duration<double, std::micro>(stop - start).count());
        }
    }
    return best;
}

// The peer of a load: read the file and split every setting line's values at blanks.
std::size_t plainLoad(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t values = 0;
    while (std::getline(in, line)) {
        const auto open = line.find(" - {");
        if (open == std::string::npos)
            continue;
        std::istringstream parts(line.substr(open + 4));
        std::string piece;
        while (parts >> piece)
            ++values;
    }
    return values;
}

std::size_t oursLoad(const QString& path, const TZAVO_Info& logger)
{
    const TReadOutcome outcome = ReadConfigFile(path);
    if (!outcome.Text)
        return 0;
    const TConfigText& text = *outcome.Text;
    const TDesktopReadResult desktop = ReadDesktopSection(text, false);
    TChannelAxisSettings axes;
    TAdvancedGraphSettings look;
    TReportSettings settings;
    const TLoggerOptionsReadResult options = ReadLoggerOptionsSection(text, logger, speedSensor());
    if (desktop.State != TDesktopReadResult::Status::Read ||
        ReadChannelAxisSection(text, true, axes).State != TChannelAxisReadResult::Status::Read ||
        ReadAdvancedGraphSection(text, {}, look).State != TAdvancedGraphReadResult::Status::Read ||
        ReadReportSection(text, false, QLatin1Char('.'), settings).State != TReportReadResult::Status::Read ||
        options.State != TLoggerOptionsReadResult::Status::Read)
        return 0;
    return desktop.Block.LiveWindows.size() + std::size_t(ReadGraphRunsSection(text).size());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const TReportSettings report = fullReport();
    const TDesktopBlock desktop = fullDesktop();
    TZAVO_Info logger;
    logger.LogMask = 7;
    const QByteArray bytes = fullFile(report, desktop, logger);
    const QString path = dir.filePath(QStringLiteral("all.cvf"));
    if (!SaveBytes(path, bytes).isEmpty())
        return 1;
    if (oursLoad(path, logger) == 0 || plainLoad(path.toStdString()) == 0) {
        std::fprintf(stderr, "the file did not load\n");
        return 1;
    }
    std::size_t sink = 0;
    const double loadOurs = bestMicros([&] { sink += oursLoad(path, logger); });
    const double loadPeer = bestMicros([&] { sink += plainLoad(path.toStdString()); });
    benchmark::DoNotOptimize(sink);
    std::printf("BENCH configfile_load ours=%.1fus peer=%.1fus ratio=%.3f goal=0.333\n", loadOurs, loadPeer,
                loadPeer / loadOurs);

    const QString saved = dir.filePath(QStringLiteral("saved.cvf"));
    const QByteArray plain = QFile::encodeName(dir.filePath(QStringLiteral("plain.cvf")));
    const QByteArray plainTemporary = plain + ".tmp";
    bool plainOk = true;
    // The saves take turns: a file system's syncs speed up and slow down over a run, and a block of one side's
    // saves after the other's would give whichever ran in the quicker spell the better figure.
    const auto [saveOurs, savePeer] = bestMicrosInTurn(
        [&] { (void)SaveBytes(saved, fullFile(report, desktop, logger)); },
        [&] {
            const int fd = ::open(plainTemporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            plainOk = plainOk && fd >= 0 &&
                      ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
            plainOk = (fd < 0 || ::close(fd) == 0) && plainOk &&
                      ::rename(plainTemporary.constData(), plain.constData()) == 0;
        });
    QFile check(saved);
    if (!plainOk || !check.open(QIODevice::ReadOnly) || check.readAll() != bytes) {
        std::fprintf(stderr, "saved bytes differ\n");
        return 1;
    }
    std::printf("BENCH configfile_save ours=%.1fus peer=%.1fus ratio=%.3f goal=0.8\n", saveOurs, savePeer,
                savePeer / saveOurs);
    return 0;
}

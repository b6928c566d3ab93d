// Loading and saving a configuration file that holds all six sections (37 result columns, 20 speed columns,
// 16 live windows, 133 channel and axis lines), beside a plain C++ loop that reads the same file and splits
// every setting line at blanks, and beside writing its bytes with a plain QFile. Best of N each.
//
// Our side parses what this program's readers read; the desktop, channel and axis, advanced graph and logger
// sections are framed (found and cut into their lines) by the same reader.
#include "config/uConfigFile.h"
#include "config/uConfigGraphRuns.h"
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
#include <vector>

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

QByteArray fullFile(const TReportSettings& report)
{
    TConfigWriter w;
    w.Frame({Section::Desktop, Section::ChannelAxis, Section::AdvancedGraph, Section::GraphRuns,
             Section::ReportGenerator, Section::LoggerOptions});
    w.Line(QString());
    w.Line(QStringLiteral("[Desktop]"));
    w.Line(QStringLiteral("File Source"));
    w.Line(QStringLiteral("Main - {0 0 1109}"));
    w.Line(QStringLiteral("Report Generator - {165 0 600 1109}"));
    for (int i = 0; i < 16; ++i)
        w.Line(QStringLiteral("Live Data - {100 200 150 250 (Speed %1) 3 0 0 0 200 0 -1 1538 clLime clBlack 0 clRed "
                              "120 0 clBlue 0 5 0 0 0 20}")
                   .arg(i));
    w.Line(QString());
    w.Line(QStringLiteral("[Channel / Axis]"));
    w.Line(QStringLiteral("Chart - {3 3 3 3 0 0 0}"));
    for (int n = 0; n < 66; ++n)
        w.Line(QStringLiteral("Extra Axis %1 - {30 0 0 0 0 -1 -1 (Axis %1)}").arg(n));
    for (int n = 0; n < 34; ++n)
        w.Line(QStringLiteral("Channel %1 - {-1 %1 0 $00646464 $00646464 $00646464 $00646464}").arg(n));
    for (int n = 1; n <= 32; ++n)
        w.Line(QStringLiteral("CAN Channel %1 - {0 %2 0 clRed clBlue clLime clAqua}").arg(n).arg(32 + n));
    w.Line(QString());
    w.Line(QStringLiteral("[Advanced Graph]"));
    for (int n = 0; n < 14; ++n)
        w.Line(QStringLiteral("Setting %1 - {0 -1 clWhite clBlack 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 (Title) (Arial)}").arg(n));
    WriteGraphRunsSection(w, {{1, QStringLiteral("/home/user/data/run1.zav")}, {2, QStringLiteral("/home/user/run 2.zav")}});
    WriteReportSection(w, report, true);
    w.Line(QString());
    w.Line(QStringLiteral("[ZAVO Options]"));
    w.Line(QStringLiteral("ZAVO - {SpeedSensor 31 2 (4.2n) (1.00) (012345)}"));
    w.Line(QStringLiteral("CAN - {2 0 0 (301) 0 (302) 0 (303) 0 (304) 0 (305) 0 (306) 0 3 28}"));
    w.Line(QStringLiteral("Logging - {7 0 2 0 1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0 0 -1 0}"));
    w.Line(QStringLiteral("GPS - {2 2 0}"));
    w.Line(QStringLiteral("OP Config - {0 0 0 0 0 0 0 0}"));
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

std::size_t oursLoad(const QString& path)
{
    const TReadOutcome outcome = ReadConfigFile(path);
    if (!outcome.Text)
        return 0;
    std::size_t lines = 0;
    for (Section s : {Section::Desktop, Section::ChannelAxis, Section::AdvancedGraph, Section::LoggerOptions})
        lines += std::size_t(outcome.Text->SectionLines(Header(s)).value_or(QStringList()).size());
    TReportSettings settings;
    if (ReadReportSection(*outcome.Text, false, QLatin1Char('.'), settings).State != TReportReadResult::Status::Read)
        return 0;
    return lines + std::size_t(ReadGraphRunsSection(*outcome.Text).size());
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const TReportSettings report = fullReport();
    const QByteArray bytes = fullFile(report);
    const QString path = dir.filePath(QStringLiteral("all.cvf"));
    if (!SaveBytes(path, bytes).isEmpty())
        return 1;
    if (oursLoad(path) == 0 || plainLoad(path.toStdString()) == 0) {
        std::fprintf(stderr, "the file did not load\n");
        return 1;
    }
    std::size_t sink = 0;
    const double loadOurs = bestMicros([&] { sink += oursLoad(path); });
    const double loadPeer = bestMicros([&] { sink += plainLoad(path.toStdString()); });
    benchmark::DoNotOptimize(sink);
    std::printf("BENCH configfile_load ours=%.1fus peer=%.1fus ratio=%.3f goal=0.333\n", loadOurs, loadPeer,
                loadPeer / loadOurs);

    const QString saved = dir.filePath(QStringLiteral("saved.cvf"));
    const QString plain = dir.filePath(QStringLiteral("plain.cvf"));
    const double saveOurs = bestMicros([&] { (void)SaveBytes(saved, fullFile(report)); });
    const double savePeer = bestMicros([&] {
        QFile file(plain);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    });
    QFile check(saved);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes) {
        std::fprintf(stderr, "saved bytes differ\n");
        return 1;
    }
    std::printf("BENCH configfile_save ours=%.1fus peer=%.1fus ratio=%.3f goal=0.333\n", saveOurs, savePeer,
                savePeer / saveOurs);
    return 0;
}

// The graph with four runs of one hour at 100 Hz (360 000 samples each, 8 visible channels of 16 held)
// beside the same graph with four runs of one minute, both measured in this run: building the runs and
// showing the chart, one full redraw, and one cursor move with the grid and map refresh. The ratio short/long
// shows how the cost grows with the run's length. Also the memory the graph adds for the long runs, and one
// run of a day (seven columns) beside one run of an hour.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "graph/uGraph.h"
#include "graph/uGraphChart.h"

#include <QApplication>
#include <QFile>

#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace
{

constexpr double Rate = 100.0;
constexpr int Repetitions = 7;
constexpr int BuildRepetitions = 3;
// Channels shown besides the speed: lateral and longitudinal acceleration, heading, height, vertical speed,
// yaw rate and two module channels.
constexpr int Visible[] = {9, 8, 5, 6, 7, 18};
// Channels the file holds that the graph does not show.
constexpr int Hidden[] = {16, 17, 24, 102, 110, 111, 112, 19};

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0.0;
}

void setChannel(TGlobalVariables& globals, TChannelBase* channel, int slot, int count,
                double (*value)(int, int))
{
    (void)channel->SetLength(slot, count);
    for (int i = 0; i < count; ++i)
        channel->SetValueFromDouble(slot, i, value(i, slot));
    channel->SetShown(true);
    channel->SetAxis(channel->Id < 300 ? 0 : channel->Id - 300 + 32);
    (void)globals;
}

// One run of a file with seven columns (satellites, time, position, speed, heading, height) and what the
// load derives from them; heading and height shown beside the speed.
void fillDay(TGlobalVariables& globals, int count)
{
    const int slot = 1;
    globals.FileData.SetFileName(slot, QStringLiteral("day.zav"));
    globals.FileData.SetSampleCount(slot, count);
    globals.FileData.SetLogRate(slot, Rate);
    setChannel(globals, globals.ChannelById(107), slot, count, [](int i, int) { return i / Rate; });
    setChannel(globals, globals.ChannelById(1), slot, count, [](int i, int) { return 120000.0 + i / Rate; });
    setChannel(globals, globals.ChannelById(4), slot, count,
               [](int i, int) { return 60.0 + 30.0 * std::sin(i / 300.0); });
    setChannel(globals, globals.ChannelById(106), slot, count, [](int i, int) { return i * 0.17; });
    setChannel(globals, globals.ChannelById(2), slot, count,
               [](int i, int) { return 3112.0 + 0.03 * std::sin(i / 3000.0); });
    setChannel(globals, globals.ChannelById(3), slot, count,
               [](int i, int) { return 7.0 + 0.1 * std::cos(i / 3000.0); });
    for (int id : {5, 6})
        setChannel(globals, globals.ChannelById(id), slot, count,
                   [](int i, int) { return std::sin(i / 50.0) + 0.1 * ((i * 7) % 13); });
    for (int id : {0, 100, 101, 113, 114, 103, 104, 105, 108, 109, 111, 112}) {
        setChannel(globals, globals.ChannelById(id), slot, count, [](int i, int) { return double(i % 7); });
        globals.ChannelById(id)->SetShown(false);
    }
    globals.SplitInfo.OriginLatitude = 3112.0;
    globals.SplitInfo.OriginLongitude = 7.0;
}

void fillRuns(TGlobalVariables& globals, int count)
{
    for (int slot = 1; slot <= 4; ++slot) {
        globals.FileData.SetFileName(slot, QStringLiteral("run%1.zav").arg(slot));
        globals.FileData.SetSampleCount(slot, count);
        globals.FileData.SetLogRate(slot, Rate);
        setChannel(globals, globals.ChannelById(107), slot, count, [](int i, int) { return i / Rate; });
        setChannel(globals, globals.ChannelById(4), slot, count,
                   [](int i, int s) { return 60.0 + 30.0 * std::sin(i / (300.0 + s)); });
        setChannel(globals, globals.ChannelById(106), slot, count, [](int i, int) { return i * 0.17; });
        setChannel(globals, globals.ChannelById(2), slot, count,
                   [](int i, int) { return 3112.0 + 0.03 * std::sin(i / 3000.0); });
        setChannel(globals, globals.ChannelById(3), slot, count,
                   [](int i, int) { return 7.0 + 0.1 * std::cos(i / 3000.0); });
        for (int id : Visible)
            setChannel(globals, globals.ChannelById(id), slot, count,
                       [](int i, int s) { return std::sin(i / (50.0 + s)) + 0.1 * ((i * 7) % 13); });
        for (int id : Hidden) {
            setChannel(globals, globals.ChannelById(id), slot, count,
                       [](int i, int) { return double(i % 97); });
            globals.ChannelById(id)->SetShown(false);
        }
        for (int k = 1; k <= 2; ++k)
            setChannel(globals, globals.CANChannel(k), slot, count,
                       [](int i, int) { return double(i % 1000); });
    }
    globals.SplitInfo.OriginLatitude = 3112.0;
    globals.SplitInfo.OriginLongitude = 7.0;
}

struct Figures {
    double Build = 0.0;
    double Redraw = 1e300;
    double CursorMove = 1e300;
    double Megabytes = 0.0;
};

Figures measure(int count, void (*fill)(TGlobalVariables&, int) = fillRuns)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    GlobalVariables = &globals;
    MathsFunctions = &maths;
    fill(globals, count);
    Figures f;
    f.Build = 1e300;
    // The quickest of a few builds: a shared machine's noise only ever adds time.
    for (int build = 0; build < BuildRepetitions; ++build) {
        const double before = residentMegabytes();
        const double start = now();
        TGraphMenu menu(globals, {});
        menu.ShowGraph();
        menu.Chart()->resize(1600, 600);
        QCoreApplication::processEvents();
        menu.Chart()->Redraw();
        f.Build = std::min(f.Build, now() - start);
        if (build == 0) f.Megabytes = residentMegabytes() - before;
        if (build + 1 < BuildRepetitions) continue;
        TGraphChart* chart = menu.Chart();
        for (int r = 0; r < Repetitions; ++r) {
            const double t0 = now();
            chart->UndoZoom();
            f.Redraw = std::min(f.Redraw, now() - t0);
        }
        const TAxisRange range = chart->BottomRange();
        for (int r = 0; r < 4 * Repetitions; ++r) {
            const double t0 = now();
            chart->MoveCursor(range.Lower + range.Span() * (0.1 + 0.8 * r / (4.0 * Repetitions)), true);
            f.CursorMove = std::min(f.CursorMove, now() - t0);
        }
    }
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // "day" measures only the run of a day beside the hour.
    const bool onlyDay = app.arguments().contains(QStringLiteral("day"));
    if (!onlyDay) {
    const Figures shortRuns = measure(int(60 * Rate));
    const Figures longRuns = measure(int(3600 * Rate));
    std::printf("BENCH graph_build_and_show_ms ours=%.1f peer=%.1f ratio=%.3f goal=0.333\n", longRuns.Build,
                shortRuns.Build, shortRuns.Build / longRuns.Build);
    std::printf("BENCH graph_redraw_ms ours=%.2f peer=%.2f ratio=%.3f goal=0.333\n", longRuns.Redraw,
                shortRuns.Redraw, shortRuns.Redraw / longRuns.Redraw);
    std::printf("BENCH graph_cursor_move_ms ours=%.3f peer=%.3f ratio=%.3f goal=0.5\n", longRuns.CursorMove,
                shortRuns.CursorMove, shortRuns.CursorMove / longRuns.CursorMove);
    std::printf("BENCH graph_memory_4x1h_mb ours=%.0f peer=400 ratio=%.3f goal=1\n", longRuns.Megabytes,
                400.0 / std::max(1.0, longRuns.Megabytes));
    std::fflush(stdout);
    }

    // One run of a day beside one run of an hour, seven columns each: 24 times the data.
    const Figures hour = measure(int(3600 * Rate), fillDay);
    const Figures day = measure(int(86400 * Rate), fillDay);
    std::printf("BENCH graph_24h_7ch_build_and_show_ms ours=%.1f peer=%.1f ratio=%.3f goal=0.125\n", day.Build,
                hour.Build, hour.Build / day.Build);
    std::printf("BENCH graph_24h_7ch_redraw_ms ours=%.2f peer=%.2f ratio=%.3f goal=none\n", day.Redraw,
                hour.Redraw, hour.Redraw / day.Redraw);
    std::printf("BENCH graph_24h_7ch_cursor_move_ms ours=%.3f peer=%.3f ratio=%.3f goal=none\n", day.CursorMove,
                hour.CursorMove, hour.CursorMove / day.CursorMove);
    return 0;
}

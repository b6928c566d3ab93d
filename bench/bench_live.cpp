// Live windows on a 100 Hz stream: 20 open windows of all six kinds take every sample as the live-stream
// reader hands it over (the sample written into the live sample, then the new-data message to each window,
// then the repaints the event loop runs), timed per sample beside a twentieth of the sample period. And one
// replot of a line graph with 5 series of 1000 points beside a bare chart replot of the same points.
#include "core/uGlobal_Variables.h"
#include "link/uComms.h"
#include "live/uLiveLineGraph.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "platform/AppMessages.h"

#include <QApplication>

#include <qcustomplot.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double Rate = 100.0;
constexpr int Windows = 20;
// Many short runs, the best kept: on a shared machine a short run is more often left alone.
constexpr int Samples = 500;
constexpr int Repetitions = 20;
constexpr int Points = 1000;
constexpr int Series = 5;

double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void writeSample(TComms& comms, int i)
{
    comms.Satellites = 9;
    comms.Time = 36000.0 + i / Rate;
    comms.SpeedKnots = 20.0 + 5.0 * std::sin(i * 0.01);
    comms.Speed = comms.SpeedKnots * 1.852;
    comms.Heading = std::fmod(i * 0.5, 360.0);
    comms.Latitude = 3090.0 + 0.001 * std::sin(i * 0.01);
    comms.Longitude = 60.0 + 0.001 * std::cos(i * 0.01);
    comms.Height = 120.0;
}

// Milliseconds of GUI time per sample for 20 windows of every kind.
double perSample(TZAVODataMenu& manager, TComms& comms)
{
    const TLiveKind kinds[] = {TLiveKind::Numerical, TLiveKind::LineGraph, TLiveKind::LevelBar,
                               TLiveKind::Meter,     TLiveKind::Compass,   TLiveKind::Text};
    const int tags[] = {4, 1, 5, 2, 0, 6};
    for (int i = 0; i < Windows; ++i) {
        TZAVOLiveData record;
        record.Kind = int(kinds[i % 6]);
        record.ChannelTag = tags[(i / 6 + i) % 6];
        record.Caption = QStringLiteral("W%1").arg(i);
        record.Left = 20 * i;
        record.Top = 10 * i;
        record.Right = record.Left + 260;
        record.Bottom = record.Top + 200;
        record.Samples = 250;
        record.AutoScale = true;
        record.DigitsDecimals = 1025;
        record.SmoothLevel = i % 3;
        (void)manager.Restore(record);
    }
    QCoreApplication::processEvents();
    double best = 1e9;
    for (int r = 0; r < Repetitions; ++r) {
        const double start = now();
        for (int i = 0; i < Samples; ++i) {
            writeSample(comms, r * Samples + i);
            for (TLiveWindow* window : manager.Windows())
                sendAppMessage(window, WM_NEWLIVEDATA);
            QCoreApplication::processEvents();
        }
        best = std::min(best, (now() - start) / Samples);
    }
    manager.CloseAllWindows();
    return best;
}

// Best replot time of our line graph with 5 series of 1000 points, and of a bare chart with the same points.
std::pair<double, double> replots(TZAVODataMenu& manager, TComms& comms)
{
    TZAVOLiveData record;
    record.Kind = int(TLiveKind::LineGraph);
    record.ChannelTag = 4;
    record.Caption = QStringLiteral("Speed");
    record.Samples = Points;
    record.AutoScale = true;
    record.UpdateRate = 0;
    record.Right = 600;
    record.Bottom = 400;
    record.ExtraChannels = {{QStringLiteral("Heading"), 5}, {QStringLiteral("Height"), 6},
                            {QStringLiteral("Satellites"), 0}, {QStringLiteral("Time"), 1}};
    auto* graph = dynamic_cast<TLiveLineGraph*>(manager.Restore(record));
    for (int i = 0; i < Points; ++i) {
        writeSample(comms, i);
        sendAppMessage(graph, WM_NEWLIVEDATA);
    }
    QCoreApplication::processEvents();

    QCustomPlot bare;
    bare.resize(graph->Plot().size());
    for (int s = 0; s < Series; ++s) {
        QCPGraph* line = bare.addGraph();
        line->setData(graph->Series(s)->data());
        line->setPen(graph->Series(s)->pen());
    }
    bare.xAxis->setRange(graph->Plot().xAxis->range());
    bare.yAxis->setRange(graph->Plot().yAxis->range());
    bare.show();
    QCoreApplication::processEvents();

    double ours = 1e9, peer = 1e9;
    for (int r = 0; r < 30; ++r) {
        double start = now();
        graph->Plot().replot(QCustomPlot::rpImmediateRefresh);
        ours = std::min(ours, now() - start);
        start = now();
        bare.replot(QCustomPlot::rpImmediateRefresh);
        peer = std::min(peer, now() - start);
    }
    manager.CloseAllWindows();
    return {ours, peer};
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    globals.ZAVOType.LogRate = Rate;
    TComms comms;
    TZAVODataMenu manager(comms, globals, TLiveManagerHooks{});

    const double ours = perSample(manager, comms);
    const double budget = 1000.0 / Rate / Windows;
    std::printf("BENCH live_20_windows_100hz_ms_per_sample ours=%.4f peer=%.4f ratio=%.3f goal=1\n", ours, budget,
                budget / ours);

    const auto [graph, bare] = replots(manager, comms);
    std::printf("BENCH live_line_graph_replot_5x1000_ms ours=%.4f peer=%.4f ratio=%.3f goal=0.667\n", graph, bare,
                bare / graph);
    return 0;
}

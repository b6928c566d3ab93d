#pragma once
// A program state with runs written straight into the run slots, for the graph tests.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "graph/uGraphData.h"

#include <cmath>
#include <functional>
#include <limits>

namespace GraphTest
{

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// The global state and maths helper, installed as the program's for one test.
struct Environment {
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TMathsFunctions maths{globals};

    Environment()
    {
        GlobalVariables = &globals;
        MathsFunctions = &maths;
    }
    ~Environment()
    {
        GlobalVariables = nullptr;
        MathsFunctions = nullptr;
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    /// Sets a channel's samples in a slot from \a value(i).
    void setChannel(int id, int slot, int count, const std::function<double(int)>& value)
    {
        TChannelBase* channel = globals.ChannelById(id);
        (void)channel->SetLength(slot, count);
        for (int i = 0; i < count; ++i)
            channel->SetValueFromDouble(slot, i, value(i));
    }

    /// A run of \a count samples at \a rate Hz starting at \a start seconds: speed \a speed(i), distance
    /// accumulated from it, a lap of about 400 m by 100 m, heading and lateral acceleration.
    void fillRun(int slot, int count, double rate, const std::function<double(int)>& speed,
                 double start = 0.0, const QString& name = QStringLiteral("run.zav"))
    {
        TFileData& files = globals.FileData;
        files.SetFileName(slot, name);
        files.SetFilePath(slot, QStringLiteral("/data/") + name);
        files.SetSampleCount(slot, count);
        files.SetLogRate(slot, rate);
        setChannel(GraphChannel::Speed, slot, count, speed);
        setChannel(GraphChannel::Time, slot, count, [&](int i) { return start + i / rate; });
        double d = 0.0;
        setChannel(GraphChannel::Distance, slot, count, [&](int i) {
            if (i > 0 && !std::isnan(speed(i))) d += speed(i) / 3.6 / rate;
            return d;
        });
        setChannel(GraphChannel::Latitude, slot, count,
                   [&](int i) { return 3112.0 + 0.05 * std::sin(i * 6.283 / std::max(1, count)); });
        setChannel(GraphChannel::Longitude, slot, count,
                   [&](int i) { return 7.0 + 0.2 * std::cos(i * 6.283 / std::max(1, count)); });
        setChannel(5, slot, count, [](int i) { return double(i % 360); });
        setChannel(9, slot, count, [](int i) { return 0.5 * std::sin(i / 10.0); });
        globals.ChannelById(5)->SetShown(true);
        globals.ChannelById(9)->SetShown(true);
        globals.ChannelById(GraphChannel::Speed)->SetShown(true);
    }
};

} // namespace GraphTest

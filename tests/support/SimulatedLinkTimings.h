#pragma once
// The link's pauses for a simulated logger, which acts on a frame as soon as the event loop hands it over: what a
// real logger needs hundreds of milliseconds for, it has done within a few rounds. Still long enough for a loaded
// two-core machine under the sanitizers; a pause that falls short only makes the program send the frame again.
#include "link/uLinkTimings.h"

namespace TestSupport
{
/// The program's reply time for a logger simulated in the test's own process: half the real one, and still
/// more than twice what the link tests give it on a loaded machine. A silent logger's waits end sooner.
inline constexpr int SimulatedLoggerReplyMs = 750;

inline TLinkTimings SimulatedLinkTimings()
{
    TLinkTimings t;
    t.StreamTailMs = 20;
    t.StreamActMs = 80;
    t.StreamRestartMs = 250;
    t.SlowRestartLookMs = 60;
    t.CardSwapMs = 100;
    t.ClockSetMs = 50;
    t.PortSettleMs = 50;
    t.AnswerQuietMs = 30; // the simulated receiver's answer comes in one piece
    t.NmeaPauseMs = 10;
    return t;
}
} // namespace TestSupport

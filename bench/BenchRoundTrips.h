#pragma once
// Bare round trips on a raw pseudo-terminal pair, the peers of the link benchmarks. Two kinds:
// - answered: the far end answers from a thread of its own, as a device on the far end of a cable does. The
//   near end writes the frame at the slave and blocks in read() for the answer; the far end blocks in read()
//   at the master for the whole frame and writes the answer. The same two threads wake per round trip as when
//   the program talks to a simulated device on its own thread, and no work at all is done for the bytes.
// - looped: one thread writes at one end and reads at the other, both ways; no thread but the kernel's wakes.
#include "BenchDeviceThread.h"
#include "BenchPty.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

/// One round trip: bytes to the far end, bytes back (0: nothing answers this frame).
struct RoundTrip {
    int Sent = 0;
    int Answered = 0;
};

/// Seconds for the round trips with the far end answering from its own thread; -1 when the pair fails.
/// nearCpuSeconds, when given, gets the processor seconds the near end's thread spent on the round trips.
/// pausesBefore, when given, holds a pause in seconds before each round trip (0: none), slept by the near end
/// and left out of the seconds, so that the round trips come back from the same idle spells as a
/// conversation with pauses does.
inline double answeredRoundTrips(Pty& pty, const std::vector<RoundTrip>& trips, double* nearCpuSeconds = nullptr,
                                 const std::vector<double>* pausesBefore = nullptr)
{
    int largest = 1;
    for (const RoundTrip& t : trips)
        largest = std::max({largest, t.Sent, t.Answered});
    std::atomic<bool> ready = false;
    std::atomic<bool> farFailed = false;
    std::thread farEnd([&] {
        std::vector<char> buffer(std::size_t(largest), '\x55');
        ready = true;
        for (const RoundTrip& t : trips)
            if (!readAll(pty.master, buffer.data(), t.Sent) ||
                (t.Answered > 0 && !writeAll(pty.master, buffer.data(), t.Answered))) {
                farFailed = true;
                return;
            }
    });
    while (!ready)
        std::this_thread::yield();
    std::vector<char> buffer(std::size_t(largest), '\xAA');
    bool failed = false;
    qint64 pausedNs = 0;
    QElapsedTimer timer;
    timer.start();
    const qint64 cpu = threadCpuNs();
    for (std::size_t i = 0; i < trips.size() && !failed; ++i) {
        const RoundTrip& t = trips[i];
        if (pausesBefore != nullptr && i < pausesBefore->size() && (*pausesBefore)[i] > 0) {
            QElapsedTimer pause;
            pause.start();
            std::this_thread::sleep_for(std::chrono::duration<double>((*pausesBefore)[i]));
            pausedNs += pause.nsecsElapsed();
        }
        failed = !writeAll(pty.slave, buffer.data(), t.Sent) ||
                 (t.Answered > 0 && !readAll(pty.slave, buffer.data(), t.Answered));
    }
    const double seconds = double(timer.nsecsElapsed() - pausedNs) / 1e9;
    if (nearCpuSeconds != nullptr)
        *nearCpuSeconds = double(threadCpuNs() - cpu) / 1e9;
    if (failed) {
        // The far end may wait for bytes that will not come: end its wait.
        ::close(pty.slave);
        pty.slave = -1;
    }
    farEnd.join();
    return failed || farFailed ? -1 : seconds;
}

/// Seconds for the round trips written and read back by one thread at both ends; -1 when the pair fails.
inline double loopedRoundTrips(Pty& pty, const std::vector<RoundTrip>& trips)
{
    std::vector<char> buffer(4096, '\x55');
    QElapsedTimer timer;
    timer.start();
    for (const RoundTrip& t : trips) {
        if (!writeAll(pty.slave, buffer.data(), t.Sent) || !readAll(pty.master, buffer.data(), t.Sent))
            return -1;
        if (t.Answered > 0 &&
            (!writeAll(pty.master, buffer.data(), t.Answered) || !readAll(pty.slave, buffer.data(), t.Answered)))
            return -1;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

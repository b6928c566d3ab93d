#include "Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadStorage>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace Waiting
{
namespace
{
// Longest sleep in the event loop between two tests of the condition; short enough to notice a condition
// that no event announces, long enough not to spin.
constexpr int SliceMs = 10;

bool isSet(const bool* flag)
{
    return flag != nullptr && *flag;
}

/// The timer that wakes a thread's waits, kept for the thread's life: a reply wait ends within a fraction of a
/// millisecond, and making, arming and killing a timer for each one would cost as much as the rest of the wait.
/// It fires once; a wait that ends leaves it armed, and the next wait, coming well within its slice, uses it as
/// it is. It fires at most once after the last wait, into nothing.
struct WakeTimer {
    WakeTimer()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
    }
    QTimer timer;
    qint64 dueMs = 0; ///< when it fires, on the clock of nowMs()
};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Arms the thread's timer to fire within sliceMs unless it already does (fresh: in sliceMs exactly); nested waits
/// share it, each making sure of its own wake-up.
void wakeWithin(int sliceMs, bool fresh)
{
    static QThreadStorage<WakeTimer*> timers;
    WakeTimer* wake = timers.localData();
    if (wake == nullptr) {
        wake = new WakeTimer;
        timers.setLocalData(wake); // deleted with the thread, or with the application for the main thread
    }
    const qint64 now = nowMs();
    if (!fresh && wake->timer.isActive() && wake->dueMs <= now + sliceMs)
        return;
    wake->timer.start(sliceMs);
    wake->dueMs = now + sliceMs;
}

thread_local std::function<void()> roundObserver;

WaitResult waitRounds(const std::function<bool()>& done, int timeoutMs, const bool* abortFlag, bool serveFirst)
{
    QElapsedTimer clock;
    clock.start();
    // A wait that serves first sleeps whole slices from its first sleep on, as a caller that counts quiet rounds
    // expects; a wait for an answer takes the timer as an earlier wait left it.
    bool fresh = serveFirst;
    // A first round that only serves what is pending does not sleep: an answer already on its way (written by a
    // device this program hosts, or held by the kernel) is then taken without arming a timer at all.
    for (;;) {
        if (done && done()) return WaitResult::Done;
        if (roundObserver) {
            // A copy: the observer may remove itself, or wait in turn.
            const std::function<void()> observer = roundObserver;
            observer();
        }
        if (isSet(abortFlag)) return WaitResult::Aborted;
        const qint64 elapsed = clock.elapsed();
        if (timeoutMs >= 0 && elapsed >= timeoutMs) return WaitResult::TimedOut;
        if (std::exchange(serveFirst, false)) {
            QCoreApplication::processEvents();
            continue;
        }
        // Wakes the event loop at least every slice, so that the wait sleeps between events instead of spinning.
        const qint64 left = timeoutMs >= 0 ? timeoutMs - elapsed : SliceMs;
        wakeWithin(static_cast<int>(std::clamp<qint64>(left, 1, SliceMs)), std::exchange(fresh, false));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

WaitResult waitUntil(const std::function<bool()>& done, int timeoutMs, const bool* abortFlag)
{
    return waitRounds(done, timeoutMs, abortFlag, true);
}

WaitResult waitForAnswer(const std::function<bool()>& done, int timeoutMs, const bool* abortFlag)
{
    // Right after a frame went out a round without sleep finds nothing: it would cost a poll and a pass over
    // every event source per exchange for no answer.
    return waitRounds(done, timeoutMs, abortFlag, false);
}

void SetRoundObserver(std::function<void()> observer)
{
    roundObserver = std::move(observer);
}

WaitResult delay(int ms, const bool* abortFlag)
{
    const WaitResult result = waitUntil(nullptr, std::max(ms, 0), abortFlag);
    return result == WaitResult::Aborted ? WaitResult::Aborted : WaitResult::Done;
}

} // namespace Waiting

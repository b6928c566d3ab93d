#include "Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <optional>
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

WaitResult waitRounds(const std::function<bool()>& done, int timeoutMs, const bool* abortFlag, bool serveFirst)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the event loop at least every slice, so that the wait sleeps between events instead of spinning.
    // Made only when the wait sleeps, and started again only for a last, shorter slice: a reply that comes
    // within a few rounds of the loop costs no timer bookkeeping per round.
    std::optional<QTimer> wake;
    int interval = 0;
    // A first round that only serves what is pending does not sleep: an answer already on its way (written by a
    // device this program hosts, or held by the kernel) is then taken without arming a timer at all.
    for (;;) {
        if (done && done()) return WaitResult::Done;
        if (isSet(abortFlag)) return WaitResult::Aborted;
        const qint64 elapsed = clock.elapsed();
        if (timeoutMs >= 0 && elapsed >= timeoutMs) return WaitResult::TimedOut;
        if (std::exchange(serveFirst, false)) {
            QCoreApplication::processEvents();
            continue;
        }
        const qint64 left = timeoutMs >= 0 ? timeoutMs - elapsed : SliceMs;
        const int slice = static_cast<int>(std::clamp<qint64>(left, 1, SliceMs));
        if (!wake) {
            wake.emplace();
            wake->setTimerType(Qt::PreciseTimer);
        }
        if (!wake->isActive() || slice < interval) {
            interval = slice;
            wake->start(interval);
        }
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

WaitResult delay(int ms, const bool* abortFlag)
{
    const WaitResult result = waitUntil(nullptr, std::max(ms, 0), abortFlag);
    return result == WaitResult::Aborted ? WaitResult::Aborted : WaitResult::Done;
}

} // namespace Waiting

#pragma once
// Waits that keep the program alive: while waiting for a reply or a delay the event loop runs, so timers,
// serial input and the Abort button are all served. Nothing blocks, no thread is started.
#include <functional>

namespace Waiting
{

/// How a wait ended.
enum class WaitResult {
    Done,     ///< the condition came true (for delay(): the full time passed)
    TimedOut, ///< the time ran out first
    Aborted,  ///< the abort flag was set first
};

/// No time limit: wait until done or aborted.
constexpr int NoTimeout = -1;

/// Runs the event loop until done() returns true, timeoutMs milliseconds have passed or *abortFlag is set.
/// done is tested before each round of events, so a condition that already holds returns Done at once and
/// a time-out of 0 only tests it once. timeoutMs NoTimeout (any negative value) waits without a limit;
/// abortFlag may be nullptr. An empty done function counts as never done.
[[nodiscard]] WaitResult waitUntil(const std::function<bool()>& done, int timeoutMs,
                                   const bool* abortFlag = nullptr);

/// As waitUntil(), for an answer that cannot be there yet (a reply to a frame just written): the first round
/// already sleeps until an event comes, instead of first serving what is pending without sleeping. Events that
/// are pending still end that sleep at once.
[[nodiscard]] WaitResult waitForAnswer(const std::function<bool()>& done, int timeoutMs,
                                       const bool* abortFlag = nullptr);

/// Tests only: \a observer runs in every round of every wait of the calling thread, after the condition was
/// tested and before the abort flag and the time are, so that a test looks at the program while it waits (and
/// may press Abort) however late a loaded machine serves its timers. An empty function removes it.
void SetRoundObserver(std::function<void()> observer);

/// Lets the event loop run for ms milliseconds. Returns Done after the full time, Aborted when *abortFlag
/// was set first (abortFlag may be nullptr). A negative ms is taken as 0.
WaitResult delay(int ms, const bool* abortFlag = nullptr);

} // namespace Waiting

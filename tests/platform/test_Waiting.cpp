/*
 * Pins down how waitUntil, waitForAnswer and delay end, and that events are served while they
 * block. Timers and a queued call change local flags during a wait, so a test that depends on such
 * a change also proves that the event loop ran. Elapsed times are checked against generous upper
 * limits, and counters in the conditions show how often they are tested. A QCoreApplication must
 * exist before these tests run.
 */
#include "platform/Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using Waiting::WaitResult;

TEST(Waiting, EndsWhenATimerMakesTheConditionTrue)
{
    bool done = false;
    QTimer::singleShot(50, [&done] { done = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Waiting::waitUntil([&done] { return done; }, 2000), WaitResult::Done);
    // The clock starts after the timer, so slightly less than 50 ms may be measured. The upper
    // limit lies well below the 2000 ms time-out, which shows that the condition ended the wait.
    EXPECT_GE(clock.elapsed(), 40);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(Waiting, TimesOutWhenTheConditionStaysFalse)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Waiting::waitUntil([] { return false; }, 100), WaitResult::TimedOut);
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LT(clock.elapsed(), 1000);
}

TEST(Waiting, EndsWhenTheAbortFlagIsSet)
{
    bool abort = false;
    QTimer::singleShot(30, [&abort] { abort = true; });
    EXPECT_EQ(Waiting::waitUntil([] { return false; }, 5000, &abort), WaitResult::Aborted);
}

TEST(Waiting, ZeroTimeOutTestsTheConditionOnce)
{
    int calls = 0;
    // The first call makes calls 1, and 1 > 1 is false. A second test would see 2 > 1 and return
    // Done, so TimedOut proves there was just one.
    EXPECT_EQ(Waiting::waitUntil([&calls] { return ++calls > 1; }, 0), WaitResult::TimedOut);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Waiting::waitUntil([] { return true; }, 0), WaitResult::Done);
}

TEST(Waiting, ConditionThatAlreadyHoldsWinsOverAbort)
{
    const bool abort = true;
    // The condition is looked at before the abort flag, so an answer already there is not lost to
    // an abort.
    EXPECT_EQ(Waiting::waitUntil([] { return true; }, 100, &abort), WaitResult::Done);
    EXPECT_EQ(Waiting::waitUntil([] { return false; }, 100, &abort), WaitResult::Aborted);
}

TEST(Waiting, NoTimeoutWaitsUntilDone)
{
    bool done = false;
    QTimer::singleShot(20, [&done] { done = true; });
    EXPECT_EQ(Waiting::waitUntil([&done] { return done; }, Waiting::NoTimeout), WaitResult::Done);
}

TEST(Waiting, SleepsInsteadOfSpinning)
{
    // The count never drops below zero, so the wait runs its full 200 ms: about 20 tests at 10 ms
    // each, between the two limits below.
    int calls = 0;
    (void)Waiting::waitUntil([&calls] { return ++calls < 0; }, 200);
    // About one test per 10 ms slice; a busy loop would make many thousands.
    EXPECT_LT(calls, 100);
    EXPECT_GE(calls, 5);
}

TEST(Waiting, TimersRunDuringTheWait)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    EXPECT_EQ(Waiting::delay(120), WaitResult::Done);
    // A loaded machine may starve the timer of some ticks; that it ticks at all is the point.
    EXPECT_GE(ticks, 2);
}

TEST(Waiting, DelayLastsItsTime)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Waiting::delay(80), WaitResult::Done);
    EXPECT_GE(clock.elapsed(), 80);
    // Zero and negative delays count as already finished, not as timed out or endless.
    EXPECT_EQ(Waiting::delay(0), WaitResult::Done);
    EXPECT_EQ(Waiting::delay(-5), WaitResult::Done);
}

TEST(Waiting, DelayEndsEarlyOnAbort)
{
    bool abort = false;
    QTimer::singleShot(20, [&abort] { abort = true; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Waiting::delay(5000, &abort), WaitResult::Aborted);
    // Far below the 5000 ms asked for, so only the abort can have ended the delay.
    EXPECT_LT(clock.elapsed(), 2000);
}

TEST(Waiting, EmptyConditionIsNeverDone)
{
    // A null condition must be treated as one that never holds, not called.
    EXPECT_EQ(Waiting::waitUntil(nullptr, 20), WaitResult::TimedOut);
}

// A wait for an answer sleeps from its first round on, yet an event already pending ends that sleep at once and
// is served, and the usual ends hold.
TEST(Waiting, AnswerWaitServesPendingEventsInItsFirstRound)
{
    bool done = false;
    int calls = 0;
    // Queued before the wait begins but not yet run, so the first test of the condition sees
    // false. The first round then runs it and the second test sees true, which gives the two calls
    // expected.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&done] { done = true; }, Qt::QueuedConnection);
    EXPECT_EQ(Waiting::waitForAnswer([&] {
        ++calls;
        return done;
    }, Waiting::NoTimeout), WaitResult::Done);
    EXPECT_EQ(calls, 2);

    struct Case {
        bool holds;
        bool abort;
        int timeoutMs;
        WaitResult expected;
    };
    const Case cases[] = {
        {true, false, 0, WaitResult::Done},
        {true, true, 100, WaitResult::Done},
        {false, true, 100, WaitResult::Aborted},
        {false, false, 0, WaitResult::TimedOut},
        {false, false, 30, WaitResult::TimedOut},
    };
    for (const Case& c : cases) {
        calls = 0;
        EXPECT_EQ(Waiting::waitForAnswer([&] {
            ++calls;
            return c.holds;
        }, c.timeoutMs, &c.abort), c.expected)
            << c.holds << c.abort << c.timeoutMs;
        // These cases are decided by the first test of the condition. Only the 30 ms case goes on
        // to further rounds, and its number of calls depends on timing, so it is left unchecked.
        if (c.timeoutMs == 0 || c.abort || c.holds) {
            EXPECT_EQ(calls, 1);
        }
    }
}

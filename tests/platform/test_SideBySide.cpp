// Work run side by side: every piece once, whatever the number of pieces and threads.
#include "platform/SideBySide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Case {
    std::size_t Count;
    // Zero or less leaves all the work to the calling thread.
    int MostHelpers;
};

class SideBySideRun : public ::testing::TestWithParam<Case> {};

TEST_P(SideBySideRun, EveryPieceOnceAndAllDoneOnReturn)
{
    const Case c = GetParam();
    std::vector<std::atomic<int>> runs(c.Count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    SideBySide::Run(c.Count, c.MostHelpers, [&](std::size_t k) {
        ASSERT_LT(k, c.Count);
        ++runs[k];
        // Long enough for the helpers to take pieces too.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // The set cannot take inserts from two threads at once. The sleep stays outside the lock
        // so that pieces can overlap.
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    for (std::size_t k = 0; k < c.Count; ++k)
        EXPECT_EQ(runs[k].load(), 1) << k;
    // The caller works too, hence the + 1: 3 helpers allow 4 threads, and -1 counts as 0 and
    // allows 1.
    EXPECT_LE(threads.size(), std::size_t(std::max(c.MostHelpers, 0)) + 1);
    if (c.MostHelpers <= 0 && c.Count > 0) {
        EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
    }
}

// Covers no pieces, fewer pieces than helpers, no helpers, a negative number and many pieces.
INSTANTIATE_TEST_SUITE_P(SideBySide, SideBySideRun,
                         ::testing::Values(Case{0, 3}, Case{1, 3}, Case{2, 0}, Case{7, -1}, Case{40, 3}, Case{3, 8}));

} // namespace

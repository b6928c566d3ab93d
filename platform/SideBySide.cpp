/*
 * Deals out piece numbers from one shared counter, so a thread that finishes early takes the next
 * piece.
 */
#include "SideBySide.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace SideBySide
{
void Run(std::size_t count, int mostHelpers, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t k = next++; k < count; k = next++)
            work(k);
    };
    // With 8 cores, mostHelpers 3 and 10 pieces this is min(9, clamp(7, 0, 3)) = 3.
    const std::size_t helpers = std::min<std::size_t>(
        count > 0 ? count - 1 : 0, std::size_t(std::clamp(QThread::idealThreadCount() - 1, 0, std::max(mostHelpers, 0))));
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t h = 0; h < helpers; ++h) {
        try {
            threads.emplace_back(take);
        } catch (const std::system_error&) {
            break;
        }
    }
    // Started without helpers, this call does all pieces itself.
    take();
    for (std::thread& t : threads)
        t.join();
}
} // namespace SideBySide

#pragma once
// Long pieces of work side by side: this thread and a few threads of its own, started for the work and ended with
// it, so that a long load or chart never waits on a shared pool's busy thread.
#include <cstddef>
#include <functional>

namespace SideBySide
{
/// Runs \a work(k) for every k in 0 .. count - 1, each once, on this thread and up to \a mostHelpers threads
/// besides it (fewer where the machine has fewer cores, never more than there are pieces), and returns once all
/// are done. A thread that cannot be started leaves its share to the others.
void Run(std::size_t count, int mostHelpers, const std::function<void(std::size_t)>& work);
} // namespace SideBySide

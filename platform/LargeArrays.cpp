#include "LargeArrays.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargeArrays
{

void AdviseHugePages(void* data, std::size_t bytes)
{
#ifdef __linux__
    constexpr std::size_t Huge = std::size_t(2) << 20;
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(Huge - 1);
    if (data && last > first)
        (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace LargeArrays

/*
 * Requests of 2 MiB and more are rounded up to whole 2 MiB pieces, aligned to them and advised for
 * huge pages; smaller ones go to malloc. Release() works out the same rounding again from the byte
 * count, so it needs the count that AllocateFor() was given.
 */
#include "LargeArrays.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargeArrays
{

namespace
{
// The advice goes on the whole 2 MiB pieces of [data, data + bytes) only.
void adviseWholeHugePieces([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes,
                           [[maybe_unused]] bool huge)
{
#ifdef __linux__
    constexpr std::size_t Huge = std::size_t(2) << 20;
    // The start rounds up and the end down: 4 MiB at address 3 MiB gives 4 to 6 MiB, one piece.
    const auto first = (reinterpret_cast<std::uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(Huge - 1);
    if (data && last > first)
        (void)madvise(reinterpret_cast<void*>(first), last - first, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
#endif
}
} // namespace

void AdviseHugePages(void* data, std::size_t bytes) { adviseWholeHugePieces(data, bytes, true); }

void ForgetHugePages(void* data, std::size_t bytes) { adviseWholeHugePieces(data, bytes, false); }

void* AllocateFor(std::size_t bytes)
{
    constexpr std::size_t Huge = std::size_t(2) << 20;
    void* data = nullptr;
    if (bytes >= Huge) {
        const std::size_t whole = (bytes + Huge - 1) / Huge * Huge;
        data = std::aligned_alloc(Huge, whole);
        if (data) AdviseHugePages(data, whole);
    } else {
        // malloc(0) may return nullptr, which would pass for lack of memory below.
        data = std::malloc(bytes > 0 ? bytes : 1);
    }
    if (!data) throw std::bad_alloc();
    return data;
}

void Release(void* data, std::size_t bytes) noexcept
{
    constexpr std::size_t Huge = std::size_t(2) << 20;
    if (data && bytes >= Huge)
        ForgetHugePages(data, (bytes + Huge - 1) / Huge * Huge);
    std::free(data);
}

} // namespace LargeArrays

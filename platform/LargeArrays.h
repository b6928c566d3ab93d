#pragma once
// Arrays of a run's length (a day at 100 Hz is millions of samples) are filled right after they are made.
// Faulting their memory in page by page costs more than filling it, so they are backed by huge pages where
// the system offers them.
#include <cstddef>
#include <vector>

namespace LargeArrays
{

/// Asks for huge pages under the whole 2 MiB pieces of [data, data + bytes); nothing where the system has none.
void AdviseHugePages(void* data, std::size_t bytes);
/// Takes that advice back from memory about to be freed: the heap hands it out again in small blocks, and
/// with the advice the first touch of each would bring in a whole 2 MiB.
void ForgetHugePages(void* data, std::size_t bytes);

/// Memory of \a bytes for an array written right away: from 2 MiB on, in whole huge pages of its own (one page
/// fault per 2 MiB instead of 512), else from the heap. Never nullptr; throws std::bad_alloc.
void* AllocateFor(std::size_t bytes);
/// Frees memory from AllocateFor(bytes).
void Release(void* data, std::size_t bytes) noexcept;

/// Gives arrays of a run's length the memory above.
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t count) { return static_cast<T*>(AllocateFor(count * sizeof(T))); }
    void deallocate(T* data, std::size_t count) noexcept { Release(data, count * sizeof(T)); }
    template <typename U>
    bool operator==(const Allocator<U>&) const noexcept
    {
        return true;
    }
};

template <typename T>
using Array = std::vector<T, Allocator<T>>;

} // namespace LargeArrays

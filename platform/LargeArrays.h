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

/// \a count copies of \a fill, on memory advised as above.
template <typename T>
std::vector<T> Filled(std::size_t count, const T& fill)
{
    std::vector<T> values;
    values.reserve(count);
    AdviseHugePages(values.data(), count * sizeof(T));
    values.assign(count, fill);
    return values;
}

} // namespace LargeArrays

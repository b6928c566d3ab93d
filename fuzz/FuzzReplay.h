#pragma once
// The replay program's view of the fuzz targets: each target's libFuzzer entry points under a name of its own,
// listed in a table that CMake generates from the fuzz_*.cpp of this folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FuzzReplay
{
using Entry = int (*)(const std::uint8_t* data, std::size_t size);
using Initialiser = int (*)(int* argc, char*** argv);

struct Target {
    std::string Name;
    Entry TestOneInput = nullptr;
    Initialiser Initialize = nullptr; ///< nullptr: the target has none
};

/// Every target built into the program.
[[nodiscard]] const std::vector<Target>& targets();
} // namespace FuzzReplay

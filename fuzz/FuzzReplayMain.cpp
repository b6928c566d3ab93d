// The replay program: runs one fuzz target, built with the ordinary compiler, over its seeds once, as libFuzzer
// would start a run, so that the tests notice a target that dies before its first input.
//
//   fuzz_replay <target> <seeds folder> [<dictionary>]
//   fuzz_replay --list
//
// The dictionary (an empty argument: none) must read as libFuzzer reads it. Then the target's initialiser runs
// when it has one, the empty input goes in (libFuzzer always tries it first), and every file of the seeds
// folder, in name order, each in a buffer of exactly its size so that a read past the input is caught. A
// target that aborts ends the program as it would end the fuzzer; a folder without seeds, a dictionary that
// does not read and an entry point returning anything but 0 or -1 fail it with a message. The target
// "replay_selftest" is the program's own, for its tests: it aborts on the input "abort".
#include "FuzzDictionary.h"
#include "FuzzReplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Undefined behaviour ends the replay as it ends a fuzz run, also when the tests run without UBSAN_OPTIONS.
extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

namespace
{
constexpr int Failed = 1;

std::optional<std::string> readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A target of the program's own, for its tests: it aborts on the input "abort", as a target that fails would.
int selfTest(const std::uint8_t* data, std::size_t size)
{
    if (size == 5 && std::memcmp(data, "abort", 5) == 0)
        std::abort();
    return 0;
}

const FuzzReplay::Target* findTarget(const std::string& name)
{
    static const FuzzReplay::Target self{"replay_selftest", selfTest, nullptr};
    if (name == self.Name)
        return &self;
    for (const FuzzReplay::Target& target : FuzzReplay::targets())
        if (target.Name == name)
            return &target;
    return nullptr;
}

bool checkDictionary(const std::string& path)
{
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        std::fprintf(stderr, "fuzz_replay: cannot read the dictionary %s\n", path.c_str());
        return false;
    }
    const FuzzDictionary::FileResult result = FuzzDictionary::parseText(*text);
    if (!result.ok()) {
        std::fprintf(stderr, "fuzz_replay: %s: line %d: %s\n", path.c_str(), result.ErrorLine, result.Error.c_str());
        return false;
    }
    std::printf("dictionary %s: %zu entries\n", path.c_str(), result.Entries.size());
    return true;
}

std::vector<fs::path> seedFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Runs one input from a buffer of exactly its size; false when the entry point returned a value libFuzzer
/// does not allow.
bool runInput(const FuzzReplay::Target& target, const std::string& bytes)
{
    const std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    const int result = target.TestOneInput(copy.get(), bytes.size());
    return result == 0 || result == -1;
}

int replay(const FuzzReplay::Target& target, const fs::path& folder, char* program)
{
    const std::vector<fs::path> seeds = seedFiles(folder);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz_replay: %s has no seeds in %s\n", target.Name.c_str(), folder.c_str());
        return Failed;
    }
    if (target.Initialize != nullptr) {
        int argc = 1;
        char* arguments[] = {program, nullptr};
        char** argv = arguments;
        (void)target.Initialize(&argc, &argv);
    }
    if (!runInput(target, std::string())) {
        std::fprintf(stderr, "fuzz_replay: %s returned neither 0 nor -1 on the empty input\n", target.Name.c_str());
        return Failed;
    }
    for (const fs::path& seed : seeds) {
        const std::optional<std::string> bytes = readFile(seed);
        if (!bytes) {
            std::fprintf(stderr, "fuzz_replay: cannot read %s\n", seed.c_str());
            return Failed;
        }
        std::printf("%s: %s (%zu bytes)\n", target.Name.c_str(), seed.filename().c_str(), bytes->size());
        std::fflush(stdout);
        if (!runInput(target, *bytes)) {
            std::fprintf(stderr, "fuzz_replay: %s returned neither 0 nor -1 on %s\n", target.Name.c_str(),
                         seed.c_str());
            return Failed;
        }
    }
    std::printf("%s: %zu seeds replayed\n", target.Name.c_str(), seeds.size());
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const FuzzReplay::Target& target : FuzzReplay::targets())
            std::printf("%s\n", target.Name.c_str());
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: fuzz_replay <target> <seeds folder> [<dictionary>]\n"
                             "       fuzz_replay --list\n");
        return Failed;
    }
    const FuzzReplay::Target* target = findTarget(argv[1]);
    if (target == nullptr) {
        std::fprintf(stderr, "fuzz_replay: no target named %s (--list names them)\n", argv[1]);
        return Failed;
    }
    if (argc == 4 && argv[3][0] != '\0' && !checkDictionary(argv[3]))
        return Failed;
    return replay(*target, argv[2], argv[0]);
}

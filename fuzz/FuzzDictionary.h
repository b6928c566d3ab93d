#pragma once
// A check of libFuzzer dictionary files, so that a dictionary the fuzzer would refuse (and with it the whole
// run of its target) fails the tests instead. The rules are libFuzzer's own: one entry a line, `name="value"`
// or `"value"` (whatever stands before the first quote is the name and is not looked at), blanks around it
// ignored; inside the quotes printable characters and blanks, with the escapes `\\`, `\"` and `\xAB` (two hex
// digits) only; a line whose first non-blank is '#' is a comment, a blank line is skipped. An empty file is
// refused. An entry longer than 64 bytes is refused here too: libFuzzer would drop it without a word.
#include <string>
#include <string_view>
#include <vector>

namespace FuzzDictionary
{
/// libFuzzer's longest dictionary word; longer entries are dropped.
inline constexpr std::size_t MaxEntryBytes = 64;

/// The outcome of one line.
struct LineResult {
    enum class Kind { Entry, Skipped, Error };
    Kind Outcome = Kind::Skipped;
    std::string Value; ///< the entry's bytes, escapes resolved
    std::string Error; ///< why the line is refused
};
/// Reads one line (without its '\n').
[[nodiscard]] LineResult parseLine(std::string_view line);

/// The outcome of a whole file.
struct FileResult {
    std::vector<std::string> Entries;
    int ErrorLine = 0; ///< from 1; 0 when every line was read
    std::string Error; ///< empty when the file is good
    [[nodiscard]] bool ok() const { return Error.empty(); }
};
/// Reads a dictionary's text; the first refused line ends the reading.
[[nodiscard]] FileResult parseText(std::string_view text);
} // namespace FuzzDictionary

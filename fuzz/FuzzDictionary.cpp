/*
 * Turns dictionary text into byte strings in three stages: parseText cuts it at newlines,
 * parseLine trims a line and finds its outer quotes, and value resolves the escapes between them.
 * A refusal travels back as an Error result whose text parseText passes on with the line number,
 * ending the reading there.
 */
#include "FuzzDictionary.h"

#include <cctype>
#include <cstdlib>

namespace FuzzDictionary
{
namespace
{
bool blank(char c)
{
    // The cast matters: a byte above 0x7F may be a negative char, for which isspace is undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool hexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

LineResult error(std::string text)
{
    LineResult result;
    result.Outcome = LineResult::Kind::Error;
    result.Error = std::move(text);
    return result;
}

/// The bytes between the quotes at open and close (both excluded), escapes resolved.
LineResult value(std::string_view line, std::size_t open, std::size_t close)
{
    LineResult result;
    result.Outcome = LineResult::Kind::Entry;
    for (std::size_t at = open + 1; at < close; ++at) {
        const char c = line[at];
        if (!std::isprint(static_cast<unsigned char>(c)) && !blank(c))
            return error("a byte that is neither printable nor a blank; write it as \\xAB");
        if (c != '\\') {
            result.Value.push_back(c);
            continue;
        }
        // The bounds against close keep an escape from using up the closing quote, so a backslash
        // right before it is refused.
        if (at + 1 < close && (line[at + 1] == '\\' || line[at + 1] == '"')) {
            result.Value.push_back(line[++at]);
        } else if (at + 3 < close && line[at + 1] == 'x' && hexDigit(line[at + 2]) && hexDigit(line[at + 3])) {
            const char digits[3] = {line[at + 2], line[at + 3], '\0'};
            result.Value.push_back(static_cast<char>(std::strtol(digits, nullptr, 16)));
            at += 3;
        } else {
            return error("an escape other than \\\\, \\\" or \\xAB");
        }
    }
    // Counted after resolving: 64 escapes of the form \xAB take 256 characters and still pass.
    if (result.Value.size() > MaxEntryBytes)
        return error("an entry longer than 64 bytes, which libFuzzer drops");
    return result;
}
} // namespace

LineResult parseLine(std::string_view line)
{
    std::size_t left = 0;
    while (left < line.size() && blank(line[left]))
        ++left;
    // Returning here for an empty line also keeps size() - 1 below from wrapping around.
    if (left == line.size() || line[left] == '#')
        return {};
    std::size_t right = line.size() - 1;
    while (right > left && blank(line[right]))
        --right;
    if (right - left < 2)
        return error("no quoted value of at least one byte");
    if (line[right] != '"')
        return error("the line does not end with a quote");
    const std::size_t close = right;
    std::size_t open = left;
    // Stops one short of close, so the closing quote is never taken as the opening one; in a=""
    // open ends at close - 1 and is refused as empty.
    while (open < close - 1 && line[open] != '"')
        ++open;
    if (line[open] != '"' || open >= close - 1)
        return error("no quoted value of at least one byte");
    return value(line, open, close);
}

FileResult parseText(std::string_view text)
{
    FileResult result;
    if (text.empty()) {
        result.Error = "the dictionary is empty";
        return result;
    }
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final newline find gives npos, which min turns into the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        const LineResult line = parseLine(text.substr(start, end - start));
        if (line.Outcome == LineResult::Kind::Error) {
            result.ErrorLine = number;
            result.Error = line.Error;
            return result;
        }
        if (line.Outcome == LineResult::Kind::Entry)
            result.Entries.push_back(line.Value);
        start = end + 1;
    }
    return result;
}
} // namespace FuzzDictionary

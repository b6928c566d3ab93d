#pragma once
// The ten memory stores M1..M10: a name and a value each, kept in the settings between runs, plus the
// report column and flags the memory-stores dialog sets.
#include <QString>

#include <array>
#include <optional>

/// One memory store.
struct TMemoryStores {
    QString Name;
    double Value = 0.0;
    int Column = -1;  ///< report-generator column, -1 none
    quint8 Flags = 0; ///< 1 start of test, 2 end of test, 4 test line, 8 column average
    int LineNumber = 0; ///< with flag 4: the test line whose value is kept, 0 every line
};

constexpr int MemoryStoreCount = 10;

/// The program's memory stores; store n at index n - 1.
extern std::array<TMemoryStores, MemoryStoreCount> MemoryStores;

/// Reads every store's name (default "M" + n) and value (default 0) from "\Memory Stores\" + n, writing
/// the defaults of missing values; column -1, flags 0.
void ReadMemoryStores();
/// Writes every store's value and name.
void WriteMemoryStores();

/// What one tab of the memory-stores dialog holds, as typed.
struct TMemoryStoreEntry {
    QString Name;
    QString Value;
    int Column = -1; ///< index in the column list, -1 none
    bool TestStart = false;
    bool TestEnd = false;
    bool TestLine = false;
    bool ColumnAverage = false;
};

namespace MemoryStoreRules
{
/// The name as the box keeps it: brackets would break the section lines of configuration files, so '[' and
/// ']' become '(' and ')'.
[[nodiscard]] QString MapName(const QString& text);
/// The value of a box text with '.' or decimalSeparator as separator; nullopt when it is not a number.
[[nodiscard]] std::optional<double> ParseValue(const QString& text, QChar decimalSeparator);
/// Whether a value box takes key typed into text with the selection starting at selectionStart: backspace,
/// digits, one decimal separator, and one '-' only at the front.
[[nodiscard]] bool AcceptsKey(const QString& text, int selectionStart, QChar key, QChar decimalSeparator);
/// The flags of an entry: start 1 + end 2 + line 4, or exactly 8 with "Column Average".
[[nodiscard]] quint8 Flags(const TMemoryStoreEntry& entry);
/// Applies all ten entries to stores, or none: the result is 0 when every value is a number, else the
/// number (1..10) of the first store whose value is not, and stores are left untouched.
[[nodiscard]] int Apply(const std::array<TMemoryStoreEntry, MemoryStoreCount>& entries, QChar decimalSeparator,
                        std::array<TMemoryStores, MemoryStoreCount>& stores);
} // namespace MemoryStoreRules

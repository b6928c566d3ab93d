#pragma once
// The ten memory stores M1..M10: a name and a value each, kept in the settings between runs, plus the
// report column and flags the memory-stores dialog sets.
#include <QString>

#include <array>

/// One memory store.
struct TMemoryStores {
    QString Name;
    double Value = 0.0;
    int Column = -1;  ///< report-generator column, -1 none
    quint8 Flags = 0; ///< 1 start of test, 2 end of test, 4 test line, 8 column average
};

constexpr int MemoryStoreCount = 10;

/// The program's memory stores; store n at index n - 1.
extern std::array<TMemoryStores, MemoryStoreCount> MemoryStores;

/// Reads every store's name (default "M" + n) and value (default 0) from "\Memory Stores\" + n, writing
/// the defaults of missing values; column -1, flags 0.
void ReadMemoryStores();
/// Writes every store's value and name.
void WriteMemoryStores();

#pragma once
// The unit-kind table: the 72 kinds of unit the program knows, loggers and add-on modules alike, indexed by
// kind code 0..71. A logger's kind code is the character code of the first character of its serial-number
// reply; a module's is the kind byte the logger reports for its slot.
#include <array>
#include <cstdint>

struct TModuleData {
    const char* Name;        ///< display name, exactly as the units report it
    std::uint8_t Code;       ///< 13, 10 or 0; carried, not read
    std::uint8_t Family;     ///< 1: units found by name in their USB path, whose stream restarts slowly
    std::uint8_t FlagA;      ///< carried, not read
    std::uint8_t FlagB;      ///< carried, not read
    const char* PartNumbers; ///< part numbers separated by "/", sometimes with a remark
};

inline constexpr int UnitKindCount = 72;
extern const std::array<TModuleData, UnitKindCount> UnitKindTable;

/// The row of a kind code; nullptr outside 0..71.
[[nodiscard]] const TModuleData* unitKind(int kindCode);
/// True when the kind code names a row of family 1.
[[nodiscard]] bool isFamilyOne(int kindCode);

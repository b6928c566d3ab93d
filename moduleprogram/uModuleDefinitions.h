#pragma once
// The built-in module definitions: which sheets and items each module kind has, where every setting lives in
// its settings image and how it is shown. Every item has the scale 1.0.
#include "uUnitData.h"

#include <cstdint>
#include <optional>

namespace Ostrelle
{

[[nodiscard]] TUnitData BuildADC42Definition();
[[nodiscard]] TUnitData BuildTCQ8Definition();
[[nodiscard]] TUnitData BuildADC43Definition();
[[nodiscard]] TUnitData BuildHVADC43Definition();
[[nodiscard]] TUnitData BuildFIM41Definition();
[[nodiscard]] TUnitData BuildFIM42Definition();
[[nodiscard]] TUnitData BuildFIM43Definition();
[[nodiscard]] TUnitData BuildCAN41Definition();
[[nodiscard]] TUnitData BuildCAN42Definition();
[[nodiscard]] TUnitData BuildYAW42Definition();
[[nodiscard]] TUnitData BuildIMUDefinition();
[[nodiscard]] TUnitData BuildFileManagerDefinition();
[[nodiscard]] TUnitData BuildZVS_RNDefinition();
[[nodiscard]] TUnitData BuildInputModuleDefinition();

/// The definition of a unit type code (4, 5, 11, 15, 17, 19, 21, 23, 25, 30, 32, 35, 36, 40); nothing for
/// any other code.
[[nodiscard]] std::optional<TUnitData> BuildDefinition(std::uint8_t unitType);

} // namespace Ostrelle

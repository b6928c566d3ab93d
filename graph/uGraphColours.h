#pragma once
// The colours the graph windows draw with: the stored colour of a run or slot, or a default that tells runs
// and slots apart when none was ever chosen.
#include "uGraphData.h"

#include <QRgb>

/// The main trace, map track and header colour of run 1..4.
QRgb RunDrawColour(const TGraphModel& model, int run);
/// The trace colour of a slot in run 1..4.
QRgb SlotDrawColour(const TGraphModel& model, int slot, int run);
/// The colour of hidden slots' labels and cells.
inline constexpr QRgb HiddenColour = 0xFFC0C0C0;

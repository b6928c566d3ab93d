#include "uGraphColours.h"

#include <QColor>

#include <algorithm>

namespace
{

// A colour never stored reads as 0, and the channel table gives white for "no colour": neither can be seen.
bool chosen(QRgb stored)
{
    return (stored & 0xFFFFFF) != 0 && (stored & 0xFFFFFF) != 0xFFFFFF;
}

} // namespace

QRgb RunDrawColour(const TGraphModel& model, int run)
{
    run = std::clamp(run, 1, RunCount);
    const QRgb stored = model.RunColour[size_t(run)];
    return chosen(stored) ? (stored | 0xFF000000) : DrawColour(0, run);
}

QRgb SlotDrawColour(const TGraphModel& model, int slot, int run)
{
    run = std::clamp(run, 1, RunCount);
    if (slot >= 0 && slot < SlotCount) {
        const QRgb stored = model.Slot(slot).GetRunColour(run);
        if (chosen(stored)) return stored | 0xFF000000;
    }
    // Slots spread round the colour wheel, starting away from run 1's red; later runs darker.
    const int hue = (std::max(slot, 0) * 137 + 30) % 360;
    return QColor::fromHsv(hue, 230, 210 - 35 * (run - 1)).rgba();
}

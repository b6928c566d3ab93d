/*
 * Moves the graph's layout from the live model into the shared globals, and window places to and
 * from the registry. StoreGraphSettings and ApplyGraphDefaults write to the same two places, the
 * graph module data and the channel table, so whichever runs last decides the fields they share.
 * Window places are kept apart from these as four integers in a section for each window.
 * DefaultGraphWindowPlaces only calculates rectangles and stores nothing.
 */
#include "uGraphSettings.h"

#include "uGraphData.h"

#include "core/uGlobal_Variables.h"
#include "core/uRegistryRoutines.h"

#include <algorithm>

namespace
{

constexpr double StoredAutomaticMaximum = 30.0;

// A name is one of the graph's windows; a name starting with a backslash is a whole section.
QString placeSection(const QString& window)
{
    // "Chart" becomes "\Window Positions\Graph\Chart", while "\Window Positions\Video\2" is used
    // as it stands.
    return window.startsWith(QLatin1Char('\\')) ? window
                                                : QStringLiteral("\\Window Positions\\Graph\\") + window;
}

// The limits are copied even when the axis scales itself, unlike those of the left axis, which are
// replaced by fixed ones in that case.
void storeAxis(TExtraAxis& stored, const TCustomAxis& axis)
{
    stored.Title = axis.Title;
    stored.Maximum = axis.Maximum;
    stored.Minimum = axis.Minimum;
    stored.OtherSide = axis.OtherSide ? 1 : 0;
    stored.Position = axis.Position;
    stored.Visible = axis.Visible ? 1 : 0;
    stored.AutoScale = axis.AutoScale ? 1 : 0;
    stored.Symmetric = axis.Symmetric ? 1 : 0;
}

} // namespace

void StoreGraphSettings(const TGraphModel& model, TGlobalVariables& globals, bool showSelected)
{
    // Returning here keeps the layout stored earlier instead of overwriting it from a graph that
    // has no main run.
    if (!model.RunExists(1)) return;
    TGraphModuleData& data = globals.GraphModuleData;
    data.GraphType = int(model.GraphType);
    data.ShowSelectedOnly = showSelected;
    data.MainAxis.Title = model.MainAxis.Title;
    data.MainAxis.Symmetric = model.MainAxis.Symmetric ? 1 : 0;
    data.MainAxis.AutoScale = model.LeftAxisRange.Automatic ? 1 : 0;
    // A manual range is the user's: it must come back from the file, not as 0..30.
    data.MainAxis.Maximum =
        model.LeftAxisRange.Automatic ? StoredAutomaticMaximum : model.LeftAxisRange.Maximum;
    data.MainAxis.Minimum = model.LeftAxisRange.Automatic ? 0.0 : model.LeftAxisRange.Minimum;
    for (int n = 0; n < SlotCount; ++n)
        storeAxis(data.ExtraAxes[size_t(n)], model.Slot(n).Axis);
    // Speed takes its values from the model's main trace fields, not from a slot, and is given
    // axis 0.
    if (TChannelBase* speed = globals.ChannelById(GraphChannel::Speed)) {
        speed->SetShown(model.MainTraceShown);
        speed->SetAxis(0);
        speed->SetGraphOption(model.SpeedSmoothing);
        for (int r = 1; r <= RunCount; ++r)
            speed->SetColour(r, model.RunColour[size_t(r)]);
    }
    for (int n = 0; n < SlotCount; ++n) {
        TChannelBase* channel = model.SourceChannel(n);
        // A slot without a source channel has nothing to store here, though its axis was already
        // stored by the loop above.
        if (!channel) continue;
        const TChannelInfo& info = model.Slot(n);
        channel->SetShown(info.Visible);
        channel->SetAxis(info.AxisIndex);
        channel->SetGraphOption(info.Smoothing);
        for (int r = 1; r <= RunCount; ++r)
            channel->SetColour(r, info.GetRunColour(r));
    }
}

void ApplyGraphDefaults(TGlobalVariables& globals)
{
    if (TChannelBase* speed = globals.ChannelById(GraphChannel::Speed)) speed->SetShown(true);
    globals.GraphModuleData.MainAxis.AutoScale = 1;
    // Every slot on its own axis until the user shares one.
    const TGraphModel table(globals);
    for (int n = 0; n < SlotCount; ++n) {
        if (TChannelBase* channel = table.SourceChannel(n)) channel->SetAxis(n);
        globals.GraphModuleData.ExtraAxes[size_t(n)].AutoScale = 1;
        globals.GraphModuleData.ExtraAxes[size_t(n)].Visible = 1;
    }
}

QRect ReadGraphWindowPlace(const QString& window, const QRect& fallback)
{
    const QString section = placeSection(window);
    const int top =
        RegistryRoutines.IntegerValue(section, QStringLiteral("Top"), fallback.top(), RegistryRead, true);
    const int left =
        RegistryRoutines.IntegerValue(section, QStringLiteral("Left"), fallback.left(), RegistryRead, true);
    const int height = RegistryRoutines.IntegerValue(section, QStringLiteral("Height"), fallback.height(),
                                                     RegistryRead, true);
    const int width =
        RegistryRoutines.IntegerValue(section, QStringLiteral("Width"), fallback.width(), RegistryRead, true);
    // Only the size is limited: a stored width of 0 opens as 100, while the position is returned
    // as read.
    return QRect(left, top, std::max(100, width), std::max(100, height));
}

void WriteGraphWindowPlace(const QString& window, const QRect& place)
{
    const QString section = placeSection(window);
    RegistryRoutines.IntegerValue(section, QStringLiteral("Top"), place.top(), RegistryWrite, false);
    RegistryRoutines.IntegerValue(section, QStringLiteral("Left"), place.left(), RegistryWrite, false);
    RegistryRoutines.IntegerValue(section, QStringLiteral("Height"), place.height(), RegistryWrite, false);
    RegistryRoutines.IntegerValue(section, QStringLiteral("Width"), place.width(), RegistryWrite, false);
}

TGraphWindowPlaces DefaultGraphWindowPlaces(const QRect& area, int mainFrameBottom, const QMargins& frame)
{
    // With an area of 1920 by 1040 from 0,0 and the main frame ending at 199, top is 200, the
    // chart is 840 * 66 / 100 = 554 high and 286 rows remain. The limit of bottom - 300 is applied
    // last, so a tall main window cannot push the chart further down than that. On a short screen
    // the minimums of 200 win over fitting the area.
    const int top = std::min(area.bottom() - 300, std::max(area.top(), mainFrameBottom + 1));
    const int chartHeight = std::max(200, (area.bottom() + 1 - top) * 66 / 100);
    const int rest = std::max(200, area.bottom() + 1 - top - chartHeight);
    const auto client = [&frame](const QRect& outer) { return outer.marginsRemoved(frame); };
    TGraphWindowPlaces places;
    places.Chart = client({area.left(), top, area.width(), chartHeight});
    // The map is a square at the right edge and the grid takes the width left of it: in the same
    // example the map starts at 1920 - 286 = 1634, which is also the grid's width.
    places.Circuit = client({area.right() + 1 - rest, top + chartHeight, rest, rest});
    places.Grid = client({area.left(), top + chartHeight, std::max(300, area.width() - rest), rest});
    return places;
}

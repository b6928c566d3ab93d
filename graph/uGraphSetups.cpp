// The graph controller's set-up dialogs: channels and axes, the chart's margins and line width, the map's
// position cursors.
#include "uGraph.h"

#include "uChannelSetup.h"
#include "uGraphChart.h"
#include "uGraphCircuit.h"
#include "uGraphColours.h"
#include "uGraphGates.h"
#include "uGraphGrid.h"
#include "uGraphSettings.h"
#include "uGraphView.h"
#include "uPositionCursorStyle.h"

#include "core/uUnitConversion.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QInputDialog>

// Fills a detached copy for the dialog, so nothing the user edits reaches the model until
// ApplyChannelSetup takes it. Numbers are handed over as text and parsed again there.
TChannelSetupEdit TGraphMenu::ChannelSetupFromGraph() const
{
    TChannelSetupEdit edit;
    const TGraphModel& model = m_model;
    const bool distance = model.GraphType == TGraphType::DistanceTime;
    edit.Main.Visible = model.MainTraceShown;
    edit.Main.Name = Translations::tr(distance ? "IDS_DISTANCE" : "IDS_SPEED");
    edit.Main.Units = distance ? DistanceUnitName() : SpeedUnitName();
    // Distance has no smoothing to edit; the dashes are never parsed, because ApplyChannelSetup
    // skips this field for that graph type.
    edit.Main.Smoothing = distance ? QStringLiteral("-----") : QString::number(model.SpeedSmoothing);
    for (int r = 1; r <= RunCount; ++r)
        edit.Main.Colour[size_t(r)] = RunDrawColour(model, r);
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelInfo& info = model.Slot(n);
        TChannelRowEdit& row = edit.Slots[size_t(n)];
        row.Visible = info.Visible;
        row.Name = info.Name;
        row.Units = info.Units;
        row.Smoothing = QString::number(info.Smoothing);
        row.AxisIndex = info.AxisIndex;
        for (int r = 1; r <= RunCount; ++r)
            row.Colour[size_t(r)] = SlotDrawColour(model, n, r);
        TAxisRowEdit& axis = edit.Axes[size_t(n)];
        axis.Visible = info.Axis.Visible;
        axis.Title = info.Axis.Title;
        axis.AutoScale = info.Axis.AutoScale;
        axis.Symmetric = info.Axis.Symmetric;
        axis.Right = info.Axis.OtherSide;
        const TAxisRange range =
            m_chart ? m_chart->SlotAxisRange(n) : TAxisRange{info.Axis.Minimum, info.Axis.Maximum};
        // An axis that scales itself shows the range the chart uses now, and a manual one shows
        // the limits kept in the model. Without a chart both come from the model.
        axis.Minimum = AxisNumberText(info.Axis.AutoScale ? range.Lower : info.Axis.Minimum);
        axis.Maximum = AxisNumberText(info.Axis.AutoScale ? range.Upper : info.Axis.Maximum);
    }
    const TAxisRange left =
        m_chart ? m_chart->LeftRange() : TAxisRange{model.LeftAxisRange.Minimum, model.LeftAxisRange.Maximum};
    edit.MainAxis.Visible = true;
    edit.MainAxis.Title = distance ? DistanceUnitName() : SpeedUnitName();
    edit.MainAxis.Minimum = AxisNumberText(left.Lower);
    edit.MainAxis.Maximum = AxisNumberText(left.Upper);
    edit.MainAxis.AutoScale = model.LeftAxisRange.Automatic;
    return edit;
}

// Takes the edit into the model first, then smooths, rebuilds the series, fits the axes and
// finally stores the result. The list returned holds the titles of slot axes whose manual limits
// were refused; the rest of the edit is applied all the same.
QStringList TGraphMenu::ApplyChannelSetup(const TChannelSetupEdit& edit)
{
    QStringList refused;
    // An empty list also comes back when there was nothing to apply to, so it does not prove that
    // the edit was taken.
    if (!m_chart || !m_model.RunExists(1)) return refused;
    m_model.MainTraceShown = edit.Main.Visible;
    if (m_model.GraphType != TGraphType::DistanceTime) {
        // Text that does not parse keeps the present smoothing, and an unchanged value spares the
        // work of smoothing every run again.
        if (const std::optional<int> smoothing = ParseSmoothing(edit.Main.Smoothing);
            smoothing && *smoothing != m_model.SpeedSmoothing) {
            m_model.SpeedSmoothing = *smoothing;
            for (int r = 1; r <= RunCount; ++r)
                m_model.SmoothSpeed(r);
        }
    }
    for (int r = 1; r <= RunCount; ++r)
        m_model.RunColour[size_t(r)] = edit.Main.Colour[size_t(r)];
    if (TChannelBase* speed = m_globals.ChannelById(GraphChannel::Speed))
        for (int r = 1; r <= RunCount; ++r)
            speed->SetColour(r, edit.Main.Colour[size_t(r)]);
    for (int n = 0; n < SlotCount; ++n) {
        const TChannelRowEdit& row = edit.Slots[size_t(n)];
        TChannelInfo& info = m_model.Slot(n);
        info.Visible = row.Visible;
        // A hidden row gives up nothing but its visibility: the slot keeps its axis, smoothing and
        // colours for when it is shown again.
        if (row.Visible) {
            // Clamping keeps the index between the left axis and the last slot axis, whatever
            // number the row carries.
            info.SetAxisIndex(std::clamp(row.AxisIndex, LeftAxis, SlotCount - 1));
            if (const std::optional<int> smoothing = ParseSmoothing(row.Smoothing))
                info.SetSmoothing(*smoothing);
            for (int r = 1; r <= RunCount; ++r)
                info.SetRunColour(r, row.Colour[size_t(r)]);
        }
        // Slots from FixedSlotCount on belong to the CAN channels, which count from 1, so slot
        // FixedSlotCount is CAN channel 1. Name and units go to both the slot and the channel to
        // keep them alike, whether the row is visible or not.
        if (n >= FixedSlotCount) {
            info.SetName(row.Name);
            info.SetUnits(row.Units);
            if (TCANChannelData* channel = m_globals.CANChannel(n - FixedSlotCount + 1)) {
                channel->SetName(row.Name);
                channel->SetUnits(row.Units);
            }
        }
        TCustomAxis& axis = info.Axis;
        axis.AutoScale = edit.Axes[size_t(n)].AutoScale;
        axis.Symmetric = edit.Axes[size_t(n)].Symmetric;
        axis.Visible = edit.Axes[size_t(n)].Visible;
        axis.OtherSide = edit.Axes[size_t(n)].Right;
        axis.Title = edit.Axes[size_t(n)].Title;
    }
    for (int n = 0; n < SlotCount; ++n) {
        m_chart->SetSlotAxisSide(n, m_model.Slot(n).Axis.OtherSide);
        const TChannelInfo& info = m_model.Slot(n);
        // Only visible slots whose setting differs from the one last applied are smoothed again,
        // and this is done before the series are built below.
        if (info.Visible && info.GetSmoothingApplied() != info.Smoothing)
            for (int r = 1; r <= RunCount; ++r)
                m_model.Smooth(n, r);
    }
    m_chart->BuildRunSeries(1);
    for (int r = 2; r <= RunCount; ++r)
        m_chart->BuildRunSeries(r);
    ShowMainTrace(m_model.MainTraceShown);
    for (int n = 0; n < SlotCount; ++n) {
        m_model.Slot(n).SetSmoothingApplied(m_model.Slot(n).Smoothing);
        m_model.SyncChannelToStore(n);
    }
    // This must follow the building of the series, because the slot axes are fitted to the value
    // ranges measured from them.
    applyAxes(edit, refused);
    if (m_grid) {
        m_grid->FillLabelsAndColours();
        SetShowSelected(Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    }
    m_chart->Redraw();
    RefreshAtCursor(false);
    // Fields the store does not write hold the defaults; a new run or a save stores without reloading them.
    if (m_hooks.LoadGraphDefaults) m_hooks.LoadGraphDefaults(false);
    // Storing comes after the defaults are loaded, so the layout just applied replaces whatever
    // they put into the same fields.
    StoreGraphSettings(m_model, m_globals, Item(QStringLiteral("ShowSelected_Item"))->isChecked());
    return refused;
}

// Sets the left axis, then fits each slot axis to the visible slots assigned to it. The caller
// must have made sure of m_chart and built the series. Titles of refused axes are added to the
// caller's list.
void TGraphMenu::applyAxes(const TChannelSetupEdit& edit, QStringList& refused)
{
    TLeftAxisRange& left = m_model.LeftAxisRange;
    left.Automatic = edit.MainAxis.AutoScale;
    if (left.Automatic) {
        // No least top here: the automatic axis fits the runs shown, however slow.
        const TAxisRange automatic = AutoLeftRange(LeftAxisValues(m_model), 0.0);
        left.Minimum = automatic.Lower;
        left.Maximum = automatic.Upper;
        m_chart->SetLeftRange(automatic);
    } else {
        const auto min = ParseAxisNumber(edit.MainAxis.Minimum), max = ParseAxisNumber(edit.MainAxis.Maximum);
        // Both limits must parse and the upper must be the greater; otherwise the model and the
        // chart keep the limits they had.
        if (min && max && *max > *min) {
            left.Minimum = *min;
            left.Maximum = *max;
            m_chart->SetLeftRange({*min, *max});
        }
    }
    // Axes that are shown stack outwards in steps of 14: the left ones at -8, -22, -36 and the
    // right ones at 0, -14, -28. An axis that is hidden or has no data takes no place.
    int leftPosition = -8, rightPosition = 0;
    for (int n = 0; n < SlotCount; ++n) {
        TCustomAxis& axis = m_model.Slot(n).Axis;
        // Becomes the union of the ranges of all series on this axis: 0..50 and 20..80 give 0..80.
        // It stays empty when no visible slot with a series uses the axis.
        std::optional<TAxisRange> data;
        for (int s = 0; s < SlotCount; ++s) {
            if (!m_model.Slot(s).Visible || m_model.Slot(s).AxisIndex != n) continue;
            for (int r = 1; r <= RunCount; ++r) {
                if (!m_chart->HasSlotSeries(r, s)) continue;
                if (const auto range = m_chart->SeriesValueRange(r, s))
                    data = data ? TAxisRange{std::min(data->Lower, range->Lower),
                                             std::max(data->Upper, range->Upper)}
                                : *range;
            }
        }
        const bool shown = axis.Visible && data.has_value();
        if (shown) {
            axis.Position = axis.OtherSide ? rightPosition : leftPosition;
            (axis.OtherSide ? rightPosition : leftPosition) -= 14;
        }
        m_globals.GraphModuleData.ExtraAxes[size_t(n)].Title = axis.Title;
        if (data) {
            // The padded data range is the starting point, and it stands for an axis that scales
            // itself without symmetry.
            TAxisRange range = PaddedRange(*data);
            if (!axis.AutoScale) {
                const TAxisRowEdit& row = edit.Axes[size_t(n)];
                // A field that does not parse falls back to that end of the padded data range:
                // with a maximum of 100 typed, no minimum and data padded down to 2, the limits
                // are 2..100. If the limits are reversed, the axis keeps the padded data range and
                // its title is reported.
                const double max = ParseAxisNumber(row.Maximum).value_or(range.Upper);
                const double min = ParseAxisNumber(row.Minimum).value_or(range.Lower);
                if (max >= min)
                    range = PaddedRange({min, max});
                else
                    refused << axis.Title;
            } else if (axis.Symmetric) {
                range = AutoAxisRange(*data, true);
            }
            m_chart->SetSlotAxisRange(n, range);
        }
        // Reading the range back leaves the model with what the chart really uses, also for an
        // axis without data, whose range was not set above.
        const TAxisRange now = m_chart->SlotAxisRange(n);
        axis.Minimum = now.Lower;
        axis.Maximum = now.Upper;
        m_chart->UpdateSlotAxisVisibility(n);
    }
}

void TGraphMenu::OpenChannelSetup()
{
    if (!m_chart || !m_model.RunExists(1)) return;
    TChannelSetup dialog(*this, m_chart.get());
    // It opens maximised, which puts it below the main window.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    (void)execDialog(dialog);
}

TChartLayout TGraphMenu::ChartLayout() const
{
    if (!m_chart) return {};
    const QMargins m = m_chart->Margins();
    return {m.left(), m.right(), m.top(), m.bottom(), m_chart->LineWidth()};
}

void TGraphMenu::ApplyChartLayout(const TChartLayout& layout)
{
    if (!m_chart) return;
    // Only zero and negative margins are replaced: -5 and 0 become 3, while 1 and 2 pass
    // unchanged.
    auto atLeast3 = [](int v) { return v <= 0 ? 3 : v; };
    // QMargins takes left, top, right, bottom, whereas TChartLayout is filled as left, right, top,
    // bottom, so the order matters here.
    const QMargins margins(atLeast3(layout.Left), atLeast3(layout.Top), atLeast3(layout.Right),
                           atLeast3(layout.Bottom));
    m_chart->SetMargins(margins);
    m_chart->SetLineWidth(std::max(1, layout.LineWidth));
    if (m_map) m_map->SetLineWidth(std::max(1, layout.LineWidth));
    TGraphModuleData& stored = m_globals.GraphModuleData;
    stored.LeftMargin = margins.left();
    stored.RightMargin = margins.right();
    stored.TopMargin = margins.top();
    stored.BottomMargin = margins.bottom();
}

void TGraphMenu::OpenChartSetup()
{
    if (!m_chart) return;
    TChartSetup dialog(ChartLayout(), m_chart.get());
    // The dialog works on a copy of the layout, so cancelling leaves the chart as it was.
    if (dialog.exec() == QDialog::Accepted) ApplyChartLayout(dialog.Layout());
}

void TGraphMenu::OpenPositionCursorStyle()
{
    TPositionCursorStyleForm form(m_model.CursorStyle, m_model.CursorColour, m_map.get());
    // The model is written only after the form is accepted, and an open map must then be told to
    // take over the new styles.
    if (form.exec() != QDialog::Accepted) return;
    m_model.CursorStyle = form.Styles();
    m_model.CursorColour = form.Colours();
    if (m_map) m_map->ApplyCursorStyles();
}

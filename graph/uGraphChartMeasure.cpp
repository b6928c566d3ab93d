// The chart's colour bands: the measurement between two cursor positions and the report generator's span.
#include "uGraphChart.h"

#include "uGraph.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <qcustomplot.h>

#include <cmath>
#include <limits>

// Makes a hidden band. Its x is in axis units and its y a share of the axis rectangle, so it moves
// with the bottom axis yet fills the full height at any left range. The plot owns the item.
QCPItemRect* TGraphChart::makeBand(QColor colour)
{
    auto* band = new QCPItemRect(m_plot);
    band->topLeft->setTypeX(QCPItemPosition::ptPlotCoords);
    band->topLeft->setTypeY(QCPItemPosition::ptAxisRectRatio);
    band->bottomRight->setTypeX(QCPItemPosition::ptPlotCoords);
    band->bottomRight->setTypeY(QCPItemPosition::ptAxisRectRatio);
    band->setPen(Qt::NoPen);
    band->setBrush(colour);
    band->setVisible(false);
    band->setSelectable(false);
    return band;
}

// On this scale 0 is the top edge and 1 the bottom. Nothing is redrawn here; callers replot.
void TGraphChart::placeBand(QCPItemRect* band, TAxisRange span)
{
    band->topLeft->setCoords(span.Lower, 0);
    band->bottomRight->setCoords(span.Upper, 1);
}

void TGraphChart::ShowSpanBand(std::optional<TAxisRange> span)
{
    m_spanBand->setVisible(span.has_value());
    if (span) placeBand(m_spanBand, *span);
    Redraw();
}

bool TGraphChart::SpanBandShown() const
{
    return m_spanBand->visible();
}

bool TGraphChart::MeasureBandShown() const
{
    return m_measureBand->visible();
}

TAxisRange TGraphChart::MeasureBand() const
{
    return {m_measureBand->topLeft->coords().x(), m_measureBand->bottomRight->coords().x()};
}

void TGraphChart::FollowCursorWithBand()
{
    if (!m_measureBand->visible()) return;
    // The start stays put and the cursor may lie on either side of it: start 12 and cursor 9 give
    // a band from 9 to 12.
    placeBand(m_measureBand, {std::min(m_bandStart, m_cursorX), std::max(m_bandStart, m_cursorX)});
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

namespace
{

// The slot values and speed of a run at a sample, taken from the run itself (not from the grid's rounded
// text).
void takeValues(const TRunData& run, int sample, std::array<double, SlotCount + 1>& values, double& speed)
{
    for (int n = 0; n < SlotCount; ++n)
        values[size_t(n)] = run.SlotValue(n, sample);
    // The entry after the last slot holds no slot's value, so it is marked as not a number.
    values[SlotCount] = std::numeric_limits<double>::quiet_NaN();
    speed = run.MainYAt(sample, TGraphType::SpeedTime);
}

} // namespace

// Fills the start half of each run's record; MeasureEnd fills the other half and relies on
// m_bandStart set here. A start before or after a run's samples is not refused yet, only at the
// end.
void TGraphChart::MeasureStart(double x)
{
    TGraphModel& model = m_menu.Model();
    if (!model.GraphData) return;
    m_bandStart = x;
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* run = model.Run(r);
        const std::optional<TSampleAt> at = model.SampleIndexAt(r, x);
        if (!run || !at) continue;
        TMeasureRecord& record = model.GraphData->Measure[size_t(r)];
        record.StartSample = at->Index;
        record.StartX = x;
        takeValues(*run, at->Index, record.StartValues, record.StartSpeed);
    }
    placeBand(m_measureBand, {x, x});
    m_measureBand->setVisible(true);
    Redraw();
}

// Runs that are not loaded are passed over, but one loaded run without a sample at either end
// fails the whole measurement. The loop still goes on, so other runs' records get their end values
// even when the result is false.
bool TGraphChart::MeasureEnd(double x)
{
    TGraphModel& model = m_menu.Model();
    if (!model.GraphData) return false;
    bool inside = true;
    for (int r = 1; r <= RunCount; ++r) {
        const TRunData* run = model.Run(r);
        if (!run) continue;
        const std::optional<TSampleAt> start = model.SampleIndexAt(r, m_bandStart);
        const std::optional<TSampleAt> end = model.SampleIndexAt(r, x);
        // A run that has no sample at either end of the band cannot be measured.
        if (!start || !end || !start->Inside() || !end->Inside()) {
            inside = false;
            continue;
        }
        TMeasureRecord& record = model.GraphData->Measure[size_t(r)];
        record.EndSample = end->Index;
        record.EndX = x;
        takeValues(*run, end->Index, record.EndValues, record.EndSpeed);
    }
    if (!inside) {
        m_measureBand->setVisible(false);
        Redraw();
        return false;
    }
    placeBand(m_measureBand, {std::min(m_bandStart, x), std::max(m_bandStart, x)});
    Redraw();
    m_menu.ShowMeasureResults();
    return true;
}

void TGraphChart::HideMeasureBand()
{
    m_measureBand->setVisible(false);
    Redraw();
}

// The first press starts and the second ends, told apart by MeasureStartSet. The mode is left
// after the second press whether or not the measurement succeeded. GraphData must exist;
// keyPressEvent checks it before calling.
void TGraphChart::measureKey()
{
    TGraphData& data = *m_menu.Model().GraphData;
    if (!data.MeasureStartSet) {
        MeasureStart(m_cursorX);
        data.MeasureStartSet = true;
        dialogs().message(this, MessageKind::Information, windowTitle(), Translations::tr("IDS_ENDMEASURE"),
                          QMessageBox::Ok);
        return;
    }
    (void)MeasureEnd(m_cursorX);
    data.MeasureMode = false;
    data.MeasureStartSet = false;
}

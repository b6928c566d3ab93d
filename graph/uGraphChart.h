#pragma once
// The graph's chart window: every run's main trace and the series of the visible channel slots against time
// or distance, on the left axis or on the slots' own axes, with the one vertical cursor every other view
// follows. Keys, wheel and mouse zoom, scroll and move the cursor; each cursor move ends in the controller's
// refresh. Series are fed only the points the chart's width can show, recomputed when the range changes.
#include "uGraphView.h"

#include <QWidget>

#include <array>
#include <optional>
#include <span>
#include <memory>
#include <vector>

class QCPAxis;
class QCPGraph;
class QCPItemStraightLine;
class QCPItemRect;
class QCustomPlot;
class QMouseEvent;
class QWheelEvent;
class TGraphMenu;

class TGraphChart : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphChart(TGraphMenu& menu);
    ~TGraphChart() override;

    QCustomPlot* Plot() const { return m_plot; }

    /// The cursor's x (seconds, or distance units in a distance graph).
    double CursorX() const { return m_cursorX; }
    /// Puts the cursor at \a x without refreshing the other views. \a redraw false: the caller redraws the
    /// chart straight after.
    void SetCursorX(double x, bool redraw = true);
    /// Puts the cursor at \a x clamped into the visible range and refreshes the views.
    void MoveCursor(double x, bool seekVideo);

    TAxisRange BottomRange() const;
    /// Sets the bottom axis (padded when empty).
    void SetBottomRange(TAxisRange range);
    TAxisRange LeftRange() const;
    void SetLeftRange(TAxisRange range);
    /// The range of a slot's custom axis 0..64.
    TAxisRange SlotAxisRange(int index) const;
    void SetSlotAxisRange(int index, TAxisRange range);
    /// The custom axis 0..64, or nullptr.
    QCPAxis* SlotAxis(int index) const;

    /// The bottom and left axes from the loaded runs. \a redraw false: the caller redraws straight after.
    void ResetAxisRanges(bool redraw = true);
    /// The full view of every run.
    void UndoZoom();
    void ZoomIn(bool coarse);
    void ZoomOut(bool coarse);
    void ScrollChart(bool left, bool coarse);
    /// Left and bottom axis titles of the graph type.
    void UpdateAxisTitles();

    /// The main trace and the visible slots' series of a run. \a redraw false: the caller redraws straight
    /// after.
    void BuildRunSeries(int run, bool redraw = true);
    void RemoveRunSeries(int run);
    /// One slot's series in one run (nothing for a channel the run lacks).
    void BuildSlotSeries(int run, int slot);
    void FreeSlotSeries(int run, int slot);
    bool HasSlotSeries(int run, int slot) const;
    /// The smallest and largest drawn y of a slot's series (slot -1: the main trace) in a run.
    std::optional<TAxisRange> SeriesValueRange(int run, int slot) const;
    void SetMainTraceVisible(bool visible);
    /// Puts slot \a index's own axis on the right (or left) side, with the series drawn on it.
    void SetSlotAxisSide(int index, bool right);
    /// Shows a custom axis while a visible series draws on it and its slot wants it shown; hides it
    /// otherwise.
    void UpdateSlotAxisVisibility(int index);

    /// Vertical lines where run 1 crosses the gates (start/finish lime, finish red, splits blue). \a redraw
    /// false: the caller redraws later.
    void SetGateLines(const std::vector<struct TGateCrossing>& crossings, bool redraw = true);
    void ShowGateLines(bool shown);
    int GateLineCount() const { return int(m_gateLines.size()); }
    /// The report generator's span band over \a span of the bottom axis; nothing hides it.
    void ShowSpanBand(std::optional<TAxisRange> span);
    bool SpanBandShown() const;
    /// The measurement band: shown from its start to the cursor while a measurement runs.
    bool MeasureBandShown() const;
    TAxisRange MeasureBand() const;
    /// Moves the band's end to the cursor (every refresh while the band is shown).
    void FollowCursorWithBand();
    /// Starts a measurement at \a x: every run's sample and values there.
    void MeasureStart(double x);
    /// Ends it at \a x; false (band hidden) when a run has no sample at the start or the end.
    bool MeasureEnd(double x);
    /// Hides the measurement band (the results window closed).
    void HideMeasureBand();
    /// The least room around the plot (the axes may take more).
    QMargins Margins() const;
    void SetMargins(const QMargins& margins);
    /// Line width of every trace, present and future.
    int LineWidth() const { return m_lineWidth; }
    void SetLineWidth(int width);
    /// The voice-memo markers of a run (found files green, missing red) at their samples on the main trace.
    int VoiceMarkerCount(int run) const;
    /// Pixel position of a run's voice marker, for tests.
    QPointF VoiceMarkerPixel(int run, int index) const;
    /// Points handed to the chart over all series (after reduction), for tests and benchmarks.
    int DrawnPointCount() const;
    /// Redraws everything.
    void Redraw();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What a series was last reduced from and for: the same again gives the same points.
    struct ReducedFor {
        const double* X = nullptr;
        const double* Y = nullptr;
        size_t Count = 0;
        double Lower = 0.0, Upper = 0.0;
        int Pixels = -1;
        bool operator==(const ReducedFor&) const = default;
    };
    struct Series {
        QCPGraph* Graph = nullptr;
        int Run = 0;
        int Slot = -1; ///< -1: the run's main trace
        std::shared_ptr<ReducedFor> Reduced = std::make_shared<ReducedFor>();
    };

    void plotMousePress(QMouseEvent* event);
    void plotMouseMove(QMouseEvent* event);
    void plotMouseRelease(QMouseEvent* event);
    void plotWheel(QWheelEvent* event);
    /// A series' decimation still to be made: what it is made from and for.
    struct Reduction {
        const Series* Of = nullptr;
        std::span<const double> X, Y;
        const TBlockExtremes* Blocks = nullptr;
        TAxisRange Visible;
        int Pixels = 0;
        ReducedFor Key;
    };
    void reduceSeries();
    void reduce(const Series& series);
    /// The decimation \a series needs, if any; a series that cannot be decimated gets its points here.
    std::optional<Reduction> reduction(const Series& series);
    static void apply(const Reduction& reduction, const TDecimated& points);
    Series* find(int run, int slot);
    const Series* find(int run, int slot) const;
    void drawCursor();
    void placeCursor();
    void cursorStep(int pixels);
    void sampleStep(int samples);
    double pixelToX(double pixel) const;
    double xToPixel(double x) const;
    void afterZoom();
    void measureKey();
    QCPItemRect* makeBand(QColor colour);
    void placeBand(QCPItemRect* band, TAxisRange span);

    TGraphMenu& m_menu;
    QCustomPlot* m_plot = nullptr;
    QCPItemStraightLine* m_cursor = nullptr;
    std::array<QCPAxis*, 65> m_slotAxes{};      ///< left side
    std::array<QCPAxis*, 65> m_slotAxesRight{}; ///< right side
    std::array<bool, 65> m_onRight{};
    std::vector<Series> m_series;
    std::vector<QCPItemStraightLine*> m_gateLines;
    struct VoiceMarkers {
        QCPGraph* Found = nullptr;
        QCPGraph* Missing = nullptr;
    };
    std::array<VoiceMarkers, 5> m_voice{}; ///< index 1..4
    void buildVoiceMarkers(int run);
    /// True when the run had markers.
    bool freeVoiceMarkers(int run);
    bool voiceMarkerClick(const QPointF& pixel);
    QCPItemRect* m_measureBand = nullptr;
    QCPItemRect* m_spanBand = nullptr;
    QCPItemRect* m_zoomBand = nullptr;
    double m_bandStart = 0.0;
    double m_cursorX = 0.0;
    QPointF m_pressPos;
    bool m_pressed = false;
    bool m_draggingCursor = false;
    bool m_shiftMeasuring = false;
    bool m_panning = false;
    TAxisRange m_panStart;
    bool m_reducing = false;
    int m_lineWidth = 1;
    int m_reducedWidth = -1;
};

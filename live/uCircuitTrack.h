#pragma once
// The circuit track of lap timing: the vehicle's recent path as a map around the track origin, the current
// position, the gates and an optional circuit overlay, with a zoom panel, the heading arrow, a picture behind
// the map and single keys that set the gates at the vehicle's position. The lap-timing controller creates it,
// feeds it every sample and runs its commands; the arithmetic lives in uCircuitTrackLogic.
#include "uCircuitTrackLogic.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCPCurve;
class QCPGraph;
class QCPItemLine;
class QCustomPlot;
class QMenu;
class QPainter;
class QPushButton;
class QSlider;
class TGlobalVariables;

/// What the circuit track asks of its surroundings. Every member may stay empty.
struct TCircuitTrackHooks {
    /// The controller's positions, newest first; gates are set from them.
    const TPositionHistory* History = nullptr;
    /// Whether a replay has started (the zoom centres on the position before one has, with a file source).
    std::function<bool()> ReplayStarted;
    /// Ctrl+F4: closes lap timing.
    std::function<void()> CloseLapTiming;
    /// A gate was set or cleared here (the split-times grid rebuilds).
    std::function<void()> GatesChanged;
    /// The main window: placement, snapping and the maximised frame.
    QWidget* MainWindow = nullptr;
    /// The split-times window, snapped to first; may give nullptr.
    std::function<QWidget*()> SplitTimesWindow;
};

/// One sample as the track takes it, with the controller's current values.
struct TTrackSample {
    int Satellites = 0;
    double SpeedKnots = 0;
    double Heading = 0;   ///< degrees clockwise from north
    double Latitude = 0;  ///< newest position, minutes
    double Longitude = 0; ///< minutes, in the live sample's sign
    /// Serial input waiting and one sample's packet bytes (main + extra-channel packet, without framing);
    /// both 0 for a file.
    qint64 BytesWaiting = 0;
    int SampleBytes = 0;
    double TickTime = 0; ///< replay: ms since midnight of this tick; 0 none (quick scan)
    int UpdateRate = 5;  ///< screen updates per second
    int ReplaySpeed = 5; ///< 0 quick scan, 1, 2, 5
};

class TCircuitTrack : public QWidget
{
    Q_OBJECT
public:
    TCircuitTrack(TGlobalVariables& globals, TCircuitTrackHooks hooks, QWidget* parent = nullptr);
    ~TCircuitTrack() override;

    /// One sample: maybe a point on the track, the position marker, the point limit, the axes and the
    /// heading arrow. \a previousTickTime is the controller's (ms since midnight, 0 none); read and advanced.
    void AddTrackPoint(const TTrackSample& sample, double& previousTickTime);
    /// Redraws the gate markers from the split information.
    void DrawGates();
    /// Gate commands; they act only while the track origin is set and end by redrawing the gates. A gate
    /// that cannot be set from the last positions is refused with a message.
    TGateResult SetStartFinishGate(bool Finish);
    TGateResult SetSplitGate();
    TGateResult ClearSplitGates();
    /// The gate and zoom keys (Space, Shift+Space, S, C, keypad + and -) and Ctrl+F4, also when passed on
    /// from the split-times window. True when the key was taken.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    /// "Clear": empties the track and the position, allows repainting and repaints.
    void Clear();
    /// The link lost its data: track and position emptied, both axes 0 to 0.
    void NoComms();
    /// The distance unit changed: track and position emptied, axes titled with the unit's name.
    void UnitsChanged();
    /// Repainting of the chart: blocked between the controller's screen updates, allowed for one sample.
    void SetRepaintAllowed(bool allowed);
    [[nodiscard]] bool RepaintAllowed() const { return m_repaintAllowed; }
    /// Redraws the chart now (also when repainting is blocked).
    void Repaint();

    /// "Manual Scale": shows the zoom panel, resets the zoom bar to position 0 and applies the zoom; off,
    /// fits the track again and stops panning.
    void SetManualScale(bool checked);
    /// "Auto Centre": the zoom follows the position; panning with the mouse only while it is off.
    void SetAutoCentre(bool checked);
    /// "Show Direction": the heading arrow.
    void SetShowDirection(bool checked);
    [[nodiscard]] bool ManualScale() const { return m_manualScale; }
    [[nodiscard]] bool AutoCentre() const { return m_autoCentre; }
    [[nodiscard]] bool ShowDirection() const { return m_showDirection; }
    /// The zoom bar (0..21) and its "+" / "-" steps.
    [[nodiscard]] int ZoomPosition() const;
    void SetZoomPosition(int position);
    void ZoomIn();
    void ZoomOut();

    /// The circuit overlay (map points, see CircuitOverlayPoints); an empty list clears it.
    void SetOverlay(const std::vector<QPointF>& points);
    void ClearOverlay() { SetOverlay({}); }
    [[nodiscard]] int OverlayLineWidth() const;
    void SetOverlayLineWidth(int width);
    [[nodiscard]] QColor OverlayColour() const;
    void SetOverlayColour(const QColor& colour);

    /// Draws the map into \a target on \a painter (printing the track beside other pages).
    void RenderMap(QPainter& painter, const QRect& target);
    /// "Map": landscape, the print dialog (when \a askUser), the track on one page. False when cancelled or
    /// failed.
    bool PrintMap(bool askUser = true);
    /// "Export Circuit Track": a save dialog, then the chart as PNG, JPEG, BMP or PDF. False when cancelled
    /// or failed (a failure is told).
    bool ExportChart();
    /// The export itself, through a temporary file; an empty result means success, else the system's text of
    /// the failure.
    [[nodiscard]] QString ExportChartTo(const QString& fileName);

    /// "Background Image" / "Load" without its dialog: the picture fills the axes area. A file that cannot be
    /// read is told and keeps the picture there was.
    bool LoadBackground(const QString& path);
    [[nodiscard]] bool HasBackground() const;

    /// The chart and its parts, for the controller's print and for tests.
    [[nodiscard]] QCustomPlot& Plot() const { return *m_plot; }
    [[nodiscard]] QCPCurve& TrackSeries() const { return *m_track; }
    [[nodiscard]] QCPGraph& PositionSeries() const { return *m_position; }
    [[nodiscard]] QCPGraph& GateSeries() const { return *m_gates; }
    [[nodiscard]] QCPCurve& OverlaySeries() const { return *m_overlay; }
    [[nodiscard]] const TTrackPoints& Points() const { return m_points; }
    /// The axes as the track set them last (the chart shows a range of nothing one unit wide).
    [[nodiscard]] TMapAxes Axes() const { return m_axes; }
    /// The gate markers drawn.
    [[nodiscard]] std::vector<TGateMarker> GateMarkersShown() const;
    /// The heading arrow; visible only with a position and "Show Direction".
    [[nodiscard]] QCPItemLine& HeadingArrow() const { return *m_arrow; }
    [[nodiscard]] QWidget& ZoomPanel() const { return *m_zoomPanel; }
    [[nodiscard]] QMenu& PopupMenu() const { return *m_popup; }
    [[nodiscard]] QAction& UpdateOnlyWhenMovingItem() const { return *m_onlyWhenMoving; }
    /// The point limit shared by every circuit track of the program.
    static TTrackPointLimit& PointLimit();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildChart();
    void buildZoomPanel();
    void buildPopup();
    void retranslate();
    void placeAtCreation();
    void emptyTrack();
    void syncTrack();
    void fitAxes();
    void applyZoom(bool barChanged);
    void drawHeading();
    void replot();
    void gateCommandDone(TGateResult result);
    void loadBackground();
    void clearBackground();
    [[nodiscard]] quint8 distanceUnit() const;
    [[nodiscard]] int splitCount() const;

    TGlobalVariables& m_globals;
    TCircuitTrackHooks m_hooks;
    QCustomPlot* m_plot = nullptr;
    QCPCurve* m_track = nullptr;
    QCPGraph* m_position = nullptr;
    QCPGraph* m_gates = nullptr;
    QCPCurve* m_overlay = nullptr;
    QCPItemLine* m_arrow = nullptr;
    QWidget* m_zoomPanel = nullptr;
    QSlider* m_zoomBar = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QMenu* m_popup = nullptr;
    QMenu* m_backgroundMenu = nullptr;
    QAction* m_loadBackground = nullptr;
    QAction* m_clearBackground = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_onlyWhenMoving = nullptr;
    TTrackPoints m_points;
    std::optional<QPointF> m_shownPosition;
    TMapAxes m_axes;
    double m_heading = 0;
    bool m_gap = false;
    bool m_creating = true;
    bool m_repaintAllowed = true;
    bool m_trackDirty = false;
    bool m_manualScale = false;
    bool m_autoCentre = false;
    bool m_showDirection = false;
    QPoint m_pressPos;
};

#pragma once
// The graph's map window: every run's track in flat coordinates around the track origin, drawn in sample
// order, with each run's position at the graph cursor. Keys and wheel zoom, scroll and step the map cursor
// along run 1's track.
#include "uGraphTrack.h"

#include <QWidget>

#include <array>
#include <vector>

class QCPCurve;
class QCPGraph;
class QCustomPlot;
class QWheelEvent;
class TGraphMenu;

/// The run number of the circuit-map overlay (held in run slot 4).
inline constexpr int OverlayRun = 5;

class TGraphCircuit : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphCircuit(TGraphMenu& menu);
    ~TGraphCircuit() override;

    QCustomPlot* Plot() const { return m_plot; }
    /// Builds and draws the track of run 1..4 or the overlay, then fits every track.
    void PlotRunTrack(int run);
    void RemoveRunTrack(int run);
    /// Square view around runs 1..4.
    void FitAllTracks();
    /// Replots every track and fits them.
    void UndoZoom();
    /// Puts run \a run's position cursor on its track point \a sample (clamped into the view); run 1 also
    /// moves the map cursor. Call RedrawCursors after moving them.
    void SetPositionCursor(int run, int sample);
    void RedrawCursors();
    void SetTracksVisible(bool visible);
    /// The map cursor: run 1's position at the graph cursor, or where the keys stepped it.
    QPointF MapCursor() const { return m_mapCursor; }
    /// The drawn points of run 1..4 or the overlay (empty when none).
    const TTrackPositions& Track(int run) const;
    /// The position cursor's point of a run, when it has one.
    std::optional<QPointF> PositionCursor(int run) const;
    TMapView View() const;
    /// Markers of the set start/finish (lime), finish (red) and split (blue) gates.
    void DrawGateMarkers();
    /// The picture behind the tracks and its file; an empty picture removes it.
    void SetBackground(const QPixmap& picture, const QString& file);
    QString BackgroundFile() const { return m_backgroundFile; }
    /// The pointer style (0..9: rectangle, circle, triangle, down triangle, cross, diagonal cross, star,
    /// diamond, small dot, nothing) and colour of each run's position cursor, from the model.
    void ApplyCursorStyles();
    /// The straight-line measure: while on, Space on the chart sets its start at the map cursor and the
    /// caption shows the distance from there to the map cursor.
    void SetStraightLineMode(bool on);
    bool StraightLineMode() const { return m_lineMode; }
    void SetStraightLineStart();
    void UpdateStraightLineCaption();
    /// Alignment: the arrow keys shift run \a run's track (2..4, or the overlay) and its offsets; Enter ends.
    void BeginAlign(int run);
    void EndAlign();
    bool Aligning() const { return m_alignedRun != 0; }
    /// One shift of the aligned track: 1 % of the view (\a coarse: 10 %) in the key's direction.
    void MoveAlignedTrack(int key, bool coarse);
    /// Line width of the tracks.
    void SetLineWidth(int width);
    /// Markers of the sectors' start and end gates in their colours; they replace the gate markers (and the
    /// gate markers replace them).
    void DrawSectorMarkers();
    /// Marker positions now shown, for tests.
    int GateMarkerCount() const;
    void SetView(TMapView view);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct RunTrack {
        TTrackPositions Points;
        QCPCurve* Curve = nullptr;
        QCPGraph* Cursor = nullptr;
        TMapView DrawnView; ///< the view the curve was made for
        QSize DrawnSize;    ///< and the map's size in pixels; empty: to be made
    };
    RunTrack* track(int run);
    void applyCursorStyles();
    /// Gives the track's curve the samples the map draws in its present view and size.
    void drawTrack(RunTrack& t);
    /// Draws each track again whose view or map size changed since it was drawn.
    void redrawTracksForView();
    void stepCursor(bool left, bool coarse);
    void plotWheel(QWheelEvent* event);

    TGraphMenu& m_menu;
    QCustomPlot* m_plot = nullptr;
    std::array<RunTrack, OverlayRun + 1> m_tracks; ///< index 1..5
    QPointF m_mapCursor;
    QString m_backgroundFile;
    int m_lineWidth = 1;
    bool m_lineMode = false;
    std::optional<QPointF> m_lineStart;
    QCPGraph* m_lineStartMarker = nullptr;
    int m_alignedRun = 0;
    std::array<QCPGraph*, 3> m_gateMarkers{}; ///< start/finish, finish, splits
    std::vector<QCPGraph*> m_sectorMarkers;   ///< one per marker: each has its own colour
    void clearSectorMarkers();
};

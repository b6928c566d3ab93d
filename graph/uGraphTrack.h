#pragma once
// The map's flat coordinates: each run's track around the track origin, in sample order, and the square
// views of the map. Reads the run slots and never writes them: a sample without a position is drawn at the
// position before it only in the drawing.
#include "uGraphView.h"

#include <QPointF>

#include <vector>

class TGlobalVariables;

/// The positions of run slot \a slot (the first \a count samples) in map units (metres, or feet), shifted by
/// the run's alignment offsets. Samples with latitude or longitude exactly 0 take the previous position (the
/// origin for the first); a difference from the origin above 100 minutes takes the previous difference.
std::vector<QPointF> BuildTrack(const TGlobalVariables& globals, int slot, int count, double offsetX,
                                double offsetY);

/// The ranges of the map.
struct TMapView {
    TAxisRange X;
    TAxisRange Y;
};

/// \a view with the shorter span widened on both sides to the longer one; padded when both are empty.
TMapView SquareView(TMapView view);

/// The samples of \a track a map showing \a view on \a width x \a height pixels draws: every sample when the
/// track has no more samples than the map has pixels, else the first and the last sample of each stretch that
/// stays in one pixel (outside the view: in one of the eight bands around it). The line through them lies
/// within a pixel of the whole track's line inside the view.
std::vector<size_t> TrackSamplesToDraw(const std::vector<QPointF>& track, TMapView view, int width, int height);

/// The bounding view of \a tracks (empty tracks skipped), squared.
TMapView FitTracks(const std::vector<const std::vector<QPointF>*>& tracks);

/// One zoom-in step centred on \a centre: the square half-width is (span - 2 x span/100) / 2 (\a coarse:
/// span / 20). Stops at MinimumZoomSpan like the chart.
TMapView ZoomMapIn(TMapView view, QPointF centre, bool coarse);

/// One zoom-out step: span / 100 (\a coarse: / 20) added on each side of both axes.
TMapView ZoomMapOut(TMapView view, bool coarse);

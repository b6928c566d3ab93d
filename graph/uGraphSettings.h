#pragma once
// The graph's lasting settings: what the open graph copies into the graph module data and the channel table
// (which the configuration files write), the defaults used before any configuration was read, and the
// positions of the three graph windows.
#include <QMargins>
#include <QRect>
#include <QString>

class TGlobalVariables;
class TGraphModel;

/// Copies the open graph's layout into the graph module data and the channel table: graph type, "Show
/// Selected Channels Only", the left axis, every slot's axis, visibility, axis number, smoothing and colours,
/// and the speed channel's. Nothing without run 1. A manual left-axis range is stored as it is; an automatic
/// one as 0..30.
void StoreGraphSettings(const TGraphModel& model, TGlobalVariables& globals, bool showSelected);

/// The settings a first start draws with before any configuration was read: the speed trace shown and the
/// left axis scaling itself. Applied once per program run.
void ApplyGraphDefaults(TGlobalVariables& globals);

/// The stored place of a graph window ("Chart", "Circuit", "Grid", or a whole section such as
/// "\\Window Positions\\Video\\2"), or \a fallback (written back as the stored one) when none is stored.
QRect ReadGraphWindowPlace(const QString& window, const QRect& fallback);
/// Writes a window's place ("Top", "Left", "Height", "Width").
void WriteGraphWindowPlace(const QString& window, const QRect& place);

/// Where the chart, map and grid open when no place is stored: the chart over two thirds of the space below the
/// main window, the grid and the map side by side under it. The rects are client areas; \a frame is the window
/// frame (title bar and borders) the window manager adds, so no frame reaches above \a mainFrameBottom.
struct TGraphWindowPlaces
{
    QRect Chart;
    QRect Circuit;
    QRect Grid;
};
TGraphWindowPlaces DefaultGraphWindowPlaces(const QRect& area, int mainFrameBottom, const QMargins& frame);

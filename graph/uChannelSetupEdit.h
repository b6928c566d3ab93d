#pragma once
// The working copy the channel set-up edits: per slot visibility, name, units, smoothing, axis and run
// colours, and per axis visibility, title, range, scaling and side. Taken from the graph, changed by the
// dialog, applied by the controller; nothing changes in the graph until then.
#include "uGraphData.h"

#include <QRgb>
#include <QString>

#include <array>
#include <optional>

/// One row of the channel page (the main trace or a slot).
struct TChannelRowEdit {
    bool Visible = false;
    QString Name;
    QString Units;
    QString Smoothing;        ///< as typed; applied only when it is a whole number 0..999
    int AxisIndex = LeftAxis; ///< kept as a number, so a renamed axis still names the same axis
    std::array<QRgb, RunCount + 1> Colour{}; ///< index 1..4
};

/// One row of the axis page (the left axis or a slot's own axis).
struct TAxisRowEdit {
    bool Visible = false;
    QString Title;
    QString Minimum; ///< as typed
    QString Maximum;
    bool AutoScale = true;
    bool Symmetric = false;
    bool Right = false;
};

struct TChannelSetupEdit {
    TChannelRowEdit Main;
    std::array<TChannelRowEdit, SlotCount> Slots;
    TAxisRowEdit MainAxis;
    std::array<TAxisRowEdit, SlotCount> Axes;
};

/// A smoothing entry: a whole number 0..999, or nothing.
std::optional<int> ParseSmoothing(const QString& text);
/// An axis bound typed with '.' or the locale's decimal separator, or nothing.
std::optional<double> ParseAxisNumber(const QString& text);
/// A bound as the axis page shows it ("0.0" in the language's form).
QString AxisNumberText(double value);
/// Ticking Symmetrical ticks AutoScale; clearing AutoScale clears Symmetrical.
void SetSymmetric(TAxisRowEdit& row, bool on);
void SetAutoScale(TAxisRowEdit& row, bool on);

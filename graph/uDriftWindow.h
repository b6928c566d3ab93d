#pragma once
// What the three drift windows share: a tool window of the graph that comes back where it was left (under
// "\Window Positions\Sector Mode\" + its name), and that snaps to the other two, the main window and the
// screen edges while all three are open.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

/// Default places of the drift windows before the stored ones apply, from the main window's frame bottom,
/// the work area's left edge and the frames of the open drift windows. Each place is a frame's corner with
/// the inside's size.
struct TDriftPlacement {
    int MainBottom = 0;
    int WorkLeft = 0;
    std::optional<QRect> Results; ///< the results window's frame, when open
    std::optional<QRect> Meter;   ///< the drift meter's frame, when open
    int MeterWidth = 0;           ///< the drift meter's inside width, when open
};
[[nodiscard]] QRect DefaultDriftResultsPlace(const TDriftPlacement& at, const QSize& designed);
[[nodiscard]] QRect DefaultDriftMeterPlace(const TDriftPlacement& at);
/// Square: beside an open meter and as high as the meter is wide, else 250 wide below the main window.
[[nodiscard]] QRect DefaultDriftGPlace(const TDriftPlacement& at);

class TDriftWindow : public QWidget
{
    Q_OBJECT
public:
    /// The other drift windows that exist (null entries skipped); snapping needs both.
    std::function<QList<const QWidget*>()> OtherDriftWindows;
    /// The main window, for snapping below it; may be null.
    QPointer<QWidget> MainWindow;

    /// The registry section of a drift window called \a name.
    static QString Section(const QString& name);

protected:
    TDriftWindow(const QString& name, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    /// Reads the stored place; values missing are written from \a fallback. \a sizeToo false keeps the
    /// window's designed size (the stored size is then only written).
    void applyStoredPlace(const QRect& fallback, bool sizeToo);

    QString m_name;
    bool m_creating = true;
};

#pragma once
// The split-times window of lap timing: one grid column per lap with its lap time, split times and last
// sector, over the lap and split state machine TLapTimes. The lap-timing controller owns it and hands it
// every sample; the grid is redrawn when the controller allows a screen update (a quick scan draws it once
// at its end). Keys typed on it go to the circuit track.
#include "uCircuitTrackLogic.h"
#include "uLapTimes.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QTableView;
class QTableWidget;
class TGlobalVariables;

/// What the split-times window asks of its surroundings; every member may stay empty.
struct TSplitTimesHooks {
    /// The circuit track's key handling; true when it took the key.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> TrackKey;
    /// Ctrl+F4: closes lap timing.
    std::function<void()> CloseLapTiming;
    /// Placement and snapping.
    QWidget* MainWindow = nullptr;
    std::function<QWidget*()> TrackWindow;
};

class TSplitTimes : public QWidget
{
    Q_OBJECT
public:
    static constexpr int InitialWidth = 170;
    static constexpr int MaximumHeight = 538;
    static constexpr int MinimumWidth = 152;

    TSplitTimes(TGlobalVariables& globals, TSplitTimesHooks hooks, QWidget* parent = nullptr);
    ~TSplitTimes() override;

    /// The per-sample update: the state machine is given the step from the history's second position to
    /// its newest, at \a time seconds since midnight with \a speedKnots. With \a show the grid shows the
    /// result now; otherwise it waits for RefreshGrid.
    TLapCrossings UpdateSplitTimes(const TPositionHistory& history, double time, double speedKnots,
                                   bool accumulative, double sampleRate, bool show);
    /// Sets the grid up for the current number of splits with one lap column; the lap count stays, so the
    /// next start/finish crossing opens column lap count + 1.
    void BuildGrid();
    /// The gates may have changed: the grid is set up again when they or their number differ from those it
    /// was built for. Laps timed through the same gates keep their times (a new track origin, as after the
    /// link fell silent, moves no gate).
    void GatesRefreshed();
    /// "Reset Data": waiting, no laps, the grid cut back to one empty lap column.
    void ResetData();
    /// Shows every cell of the state machine.
    void RefreshGrid();
    /// A replay reached the file's end or was stopped: the samples still waiting for the run's clock are
    /// timed.
    TLapCrossings FinishRun();
    /// A replay ended: lap count 0 and waiting, the times stay in the grid.
    void RestartLaps();

    [[nodiscard]] const TLapTimes& Times() const { return m_times; }
    [[nodiscard]] QTableWidget& Grid() const { return *m_grid; }
    /// The view that keeps the captions column in place over the grid.
    [[nodiscard]] QTableView& CaptionsColumn() const { return *m_frozen; }
    /// The text of a grid cell as shown.
    [[nodiscard]] QString CellText(int row, int column) const;
    /// Captions follow the program's language.
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeAtCreation();
    void setCaption(int row, int column, const QString& text);
    void ensureColumns(int columns);
    void showCell(int row, int lap, int splitCount);
    void freezeFirstColumn();
    void placeFrozenColumn();
    [[nodiscard]] int splitCount() const;
    /// The start/finish, finish and split gates' coordinates, in that order.
    [[nodiscard]] std::vector<std::array<double, 4>> gates() const;
    bool forwardKey(QKeyEvent& event);
    /// The gates' speeds of the crossings made.
    void storeGateSpeeds(const TLapCrossings& crossings);

    TGlobalVariables& m_globals;
    TSplitTimesHooks m_hooks;
    TLapTimes m_times;
    QTableWidget* m_grid = nullptr;
    QTableView* m_frozen = nullptr;
    int m_shownColumns = 0;
    std::vector<std::array<double, 4>> m_gridGates; ///< the gates the grid was built for
};

#pragma once
// The "Kalman Filter" window: the main run's statistics and dropout count, "Repair", and "Run Filter" with
// the two noise sliders and the direction boxes. The filter and the repair work on a copy and replace the
// main run only when they complete; Abort on the progress toolbar or closing the window stops them with
// the run unchanged. While the window is open the main window's Save saves through it, offering a change of
// log rate for a run that was not filtered.
#include "uKalmanFilter.h"
#include "uKalmanRepair.h"

#include <QElapsedTimer>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QSlider;
class QGroupBox;
class TPostProcessingService;

class TKalmanFilter_Form : public QWidget
{
    Q_OBJECT
public:
    /// The module version shown in the status bar.
    static constexpr const char* Version = "1.0.3 (Build 001)";

    TKalmanFilter_Form(TGlobalVariables& globals, TPostProcessingService& service, QWidget* parent = nullptr);
    ~TKalmanFilter_Form() override;

    /// Analyses run slots 0 and 1: the statistics, the dropout count; enables Repair and Run Filter when
    /// satellites, speed and heading are there, else says which are missing.
    void AnalyseFile();
    /// "Run Filter".
    void RunFilter_Item2Click();
    /// "Repair".
    void Repair_Item2Click();
    /// The Save item while the window is open: a filtered run is saved as it is; otherwise the rate
    /// conversions that the run's rate allows are offered first.
    void SaveResult();
    /// Automatic mode (the disk-logging filter-and-rescan): no questions, the ends trimmed and padded.
    void SetAutoRun(bool value) { m_automatic = value; }

    bool Running() const { return m_running; }
    bool Filtered() const { return m_filter.Filtered(); }
    /// A menu item ("Repair_Item2", "RunFilter_Item2", "Close_Item2") by name.
    QAction* Item(const QString& name) const;
    QSlider* VelocityTrackBar() const { return m_velocity; }
    QSlider* PositionTrackBar() const { return m_position; }
    QCheckBox* ForwardsCheckBox() const { return m_forwards; }
    QCheckBox* BackwardsCheckBox() const { return m_backwards; }
    QLabel* DropoutsLabel() const { return m_dropouts; }
    QLabel* FileSizeLabel() const { return m_fileSize; }
    /// Tells the user why the graph and report windows are gone while this window is open.
    QLabel* WindowsHiddenLabel() const { return m_windowsHidden; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void updateRunFilterItem();
    bool progressStep(int position, int maximum);
    void message(int kind, const QString& text);
    bool askYesNo(int kind, const QString& text);
    void finishRun(const TKalmanRunResult& result);
    void tellUnfilledGaps(const std::vector<TUnfilledGap>& gaps);

    TGlobalVariables& m_globals;
    TPostProcessingService& m_service;
    TKalmanFilter m_filter;
    QSlider* m_velocity = nullptr;
    QSlider* m_position = nullptr;
    QCheckBox* m_forwards = nullptr;
    QCheckBox* m_backwards = nullptr;
    QGroupBox* m_options = nullptr;
    QLabel* m_fileName = nullptr;
    QLabel* m_fileSize = nullptr;
    QLabel* m_dropouts = nullptr;
    QLabel* m_sampleRate = nullptr;
    QLabel* m_windowsHidden = nullptr;
    QAction* m_repair = nullptr;
    QAction* m_runFilter = nullptr;
    QAction* m_close = nullptr;
    int m_repairable = 0; ///< dropouts that Repair would mend
    bool m_analysed = false;
    bool m_running = false;
    bool m_abortRequested = false;
    bool m_automatic = false;
    bool m_shownOnce = false;
    QElapsedTimer m_runClock;   ///< since the run started, for the time-remaining estimate
    qint64 m_lastEstimate = 0;  ///< milliseconds on m_runClock at the last estimate
    int m_estimatePosition = 0; ///< samples done at the last estimate
};

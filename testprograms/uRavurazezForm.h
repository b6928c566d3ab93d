#pragma once
// The coastdown program's window: live or replayed samples go into the coastdown test; the window shows
// the speed and IMU charts, the result grid, the status and the readouts, and offers the range, Start,
// Reset and Reset direction, the units, the IMU options, the log folder, custom ranges, the replay of a
// logged-data file, the port, the manual and the About window. Options live under the program's settings.
#include "uCoastdown.h"
#include "uCoastdownLog.h"
#include "uCoastdownReplay.h"
#include "uStreamWatch.h"
#include "uTestComms.h"
#include "uTestShell.h"

#include "link/uCOMPort.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCPGraph;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace TestPrograms
{
class TAlignmentAidForm;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    /// Start-up: options, port, ranges, units; run once before the window is first shown.
    void StartUp();

    void StartButtonClick();
    void ResetButtonClick();
    void ResetDirectionButtonClick();
    void TestRangeClick();
    /// One live sample from the link; ignored while a replay is loaded.
    void process_LiveTest();
    /// "Load .ZAV File ...".
    void Load_ItemClick();
    /// One replay step (the replay timer).
    void Timer1Timer();

    [[nodiscard]] TCoastdown& Test() { return m_test; }
    [[nodiscard]] TCoastdownLog& Log() { return m_log; }
    [[nodiscard]] TComms& Comms() { return m_comms; }
    [[nodiscard]] TZAVO_Comms& Link() { return *m_link; }
    [[nodiscard]] TCOMPort& Port() { return *m_port; }
    [[nodiscard]] bool ReplayLoaded() const { return m_replay; }
    [[nodiscard]] bool ReplayRunning() const { return m_replayTimer.isActive(); }
    [[nodiscard]] int ReplayPosition() const { return m_replayPosition; }
    [[nodiscard]] int ReplayCount() const { return int(m_entries.size()); }
    [[nodiscard]] const std::array<TTestRange, 5>& Ranges() const { return m_ranges; }
    /// Replay speed 0 slow, 1 medium, 2 fast.
    [[nodiscard]] int ReplaySpeed() const { return m_replaySpeed; }
    [[nodiscard]] QTimer& ReplayTimer() { return m_replayTimer; }

    /// Asks the sample rate of a file to replay (20 or 100); nothing when cancelled. Tests replace it.
    std::function<std::optional<int>()> AskSampleRate;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void buildMenus();
    void buildCharts();
    QMenu* buildFileMenu();
    QMenu* buildViewMenu();
    QMenu* buildOptionsMenu();
    void refresh();
    void refreshGrid();
    void showStatus();
    /// The status panel as wide as its widest text in the user's language.
    void fitStatusPanel();
    void setTestRangeTitles();
    void setUnits(bool kmh);
    /// "km/h" or "mph" chosen in the menu; refused while a test series is under way.
    void unitsChosen(bool kmh);
    void setChartRange(int seconds);
    void setBottomAxes();
    void addChartPoint(double x, double speed, double used, double x3);
    void chooseLogFolder();
    void customTestRange();
    void showManual();
    void choosePort(const TPortEntry& entry);
    void stopReplay();
    void runReplay();
    void feedEntry(const TReplayEntry& entry);
    void streamLost();
    [[nodiscard]] bool noLiveData() const;

    TTestGlobals m_globals;
    TComms m_comms;
    TZAVO_Comms* m_link;
    TCOMPort* m_port;
    TCoastdownLog m_log;
    TCoastdown m_test{m_log};
    std::array<TTestRange, 5> m_ranges{};
    std::uint32_t m_imuMask = 0;
    int m_chartRange = 24;
    int m_replaySpeed = 0;
    bool m_startedUp = false;

    // replay
    bool m_replay = false;
    bool m_replayJustStarted = false;
    bool m_stopRequest = false;
    QString m_replayFile;
    std::vector<TReplayEntry> m_entries;
    int m_replayPosition = 0;
    double m_replayPeriodMs = 100;
    QTimer m_replayTimer; // Timer1
    QTimer m_beepTimer;   // Timer2
    TStreamWatch* m_stream; // no live sample for a while: the logger is gone

    // widgets
    QCustomPlot* m_chart1 = nullptr;
    QCustomPlot* m_chart2 = nullptr;
    std::optional<TLiveValueAxis> m_speedAxis; // chart 1's
    std::optional<TLiveReplot> m_liveDrawing; // both charts'
    std::array<QCPGraph*, 5> m_speedSeries{};
    QCPGraph* m_imuSeries = nullptr;
    QTableWidget* m_grid = nullptr;
    QButtonGroup* m_testRange = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_resetDirectionButton = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_utc = nullptr;
    QLabel* m_speed = nullptr;
    QLabel* m_xDisplay = nullptr;
    QLabel* m_yDisplay = nullptr;
    QLabel* m_unitLabel = nullptr;
    QLabel* m_directionLabel = nullptr;
    QLabel* m_alignmentLabel = nullptr;
    QLabel* m_logName = nullptr;
    QAction* m_useImu = nullptr;
    QAction* m_showImuGraph = nullptr;
    QAction* m_kmh = nullptr;
    QAction* m_mph = nullptr;
    std::array<QAction*, 3> m_replaySpeedItems{};
    QLineEdit* m_timescaleEdit = nullptr;
    QPointer<TAlignmentAidForm> m_alignmentAid;
};

} // namespace TestPrograms

#pragma once
// The aquaplaning program's windows: the main window with the live graph, the speed and ratio displays,
// the results grid, the buttons of the three sequences and the menus; and the status window that guides
// the driver while the test lines are set and the wheels calibrated. The settings are kept in "config.ini"
// in the program's folder; results go to tab-separated files.
#include "uAquaplaning.h"
#include "uStreamWatch.h"
#include "uTestComms.h"
#include "uTestShell.h"

#include "link/uCOMPort.h"

#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <optional>

class QCPGraph;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace TestPrograms
{

class TStatusForm : public QDialog
{
    Q_OBJECT
public:
    explicit TStatusForm(QWidget* parent = nullptr);
    QLabel* Panel;
    QPushButton* SetLineButton;
    QPushButton* CancelButton;
    std::array<QLabel*, 4> CalibrationLabels{};
    std::function<void()> OnSetLine;
    std::function<void()> OnCancel;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class TZoreredarForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TZoreredarForm(QWidget* parent = nullptr);
    ~TZoreredarForm() override;

    /// Start-up: settings from "config.ini", the port; run once before the window is first shown.
    void StartUp();

    void SetTestLinesButtonClick();
    void CalibrateButtonClick();
    void RunTestButtonClick();
    void Cancel();
    void SaveResultsButtonClick();
    void ClearResultsButtonClick();
    void ClearGraphButtonClick();
    void SetNormalConfiguration();
    void AutoSaveResults();
    void process_LiveTest();

    /// Writes "config.ini"; false with a message when it cannot be written.
    bool WriteConfigFile();
    /// Reads "config.ini" when it exists; a damaged file is kept and reported, the values stay.
    void ReadConfigFile();
    void ApplyUnitsAndWheels();
    [[nodiscard]] QString ConfigPath() const;

    [[nodiscard]] TAquaplaning& Test() { return m_test; }
    [[nodiscard]] TComms& Comms() { return m_comms; }
    [[nodiscard]] TCOMPort& Port() { return *m_port; }
    [[nodiscard]] TStatusForm& StatusWindow() { return *m_statusForm; }
    [[nodiscard]] QTimer& DelayTimer() { return m_delayTimer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWidgets();
    void buildMenus();
    void wireTest();
    void updateDisplays();
    /// The speed readouts: the last sample's, blank while the stream is lost.
    void showReadouts();
    void streamLost();
    void refreshGrid();
    void statusText(const QString& text, const QColor& colour);
    [[nodiscard]] QString thresholdText() const;
    void setThresholdFromText(const QString& text);
    void chooseAutosaveFile();
    void showManual();
    [[nodiscard]] bool saveResults(const QString& path, bool append, int firstRow, int lastRow);

    TTestGlobals m_globals;
    TComms m_comms;
    TZAVO_Comms* m_link;
    TCOMPort* m_port;
    TAquaplaning m_test;
    TStatusForm* m_statusForm;
    std::optional<QPoint> m_shownPlace; // where the main window was when the status window stood in for it
    QTimer m_delayTimer;
    TStreamWatch* m_stream; // no sample for 3 s: the link to the logger is lost
    bool m_firstSample = true;
    bool m_runAbandoned = false; // a run was taken back when the link was lost; told when it is back
    bool m_startedUp = false;
    QString m_copyText;
    QColor m_copyColour;

    QCustomPlot* m_graph = nullptr;
    std::optional<TLiveValueAxis> m_speedAxis; // the graph's
    std::optional<TLiveReplot> m_liveDrawing; // the graph's
    std::array<QCPGraph*, 5> m_series{};
    QTableWidget* m_grid = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_gpsDisplay = nullptr;
    std::array<QLabel*, 4> m_wheelDisplays{};
    std::array<QLabel*, 4> m_wheelLabels{};
    std::array<QLabel*, 4> m_ratioLabels{};
    std::array<QLabel*, 4> m_ratioValues{};
    QLabel* m_unitLabel = nullptr;
    QPushButton* m_setLines = nullptr;
    QPushButton* m_calibrate = nullptr;
    QPushButton* m_runTest = nullptr;
    QPushButton* m_cancelTest = nullptr;
    QPushButton* m_saveResults = nullptr;
    QPushButton* m_clearResults = nullptr;
    QPushButton* m_clearGraph = nullptr;
    QLineEdit* m_thresholdEdit = nullptr;
};

} // namespace TestPrograms

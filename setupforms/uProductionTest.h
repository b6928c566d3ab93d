#pragma once
// The production calibration test: beside an output configuration window, it forces the reference values
// of "Production Test.ini" onto the unit's outputs through that window's test mode, reads the volts from the
// bench multimeter and the hertz from the operator, judges each reading and saves a calibration sheet when
// all pass. Offered only in production mode, from the output window's menu.
#include "loggersetup/uProductionTestLogic.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class SettingsStore;
class TCVCOMPort;
class TTTi1906Form;

/// The output configuration window a test runs through, with its test window.
class IProductionOutputs
{
public:
    virtual ~IProductionOutputs() = default;
    [[nodiscard]] virtual TProductionOutputKind OutputKind() const = 0;
    /// The output configuration window (placed beside the test, moved back after it).
    [[nodiscard]] virtual QWidget* Window() = 0;
    /// Puts the standard test set-up into the window, writes it to the unit when it changed and makes the
    /// test window; false when the write failed.
    virtual bool PrepareOutputs() = 0;
    /// Enters the output test mode.
    virtual void StartTest() = 0;
    /// Forces a value (km/h, or degrees on the slip-angle sensor's analogue outputs); false when refused.
    virtual bool SetTestValue(bool analogue, double value) = 0;
    /// Leaves the output test mode and frees the test window.
    virtual void EndTest() = 0;
};

/// The connected unit as the sheet names it.
struct TProductionUnit {
    QString SerialNumber;
    QString Firmware;
    QString GpsRevision;
};

class TProductionTest : public QWidget
{
    Q_OBJECT
public:
    /// Pauses of the run, in milliseconds.
    struct Pauses {
        int AfterRange = 500;
        int BeforeVolts = 1250;
        int BeforeHertz = 1000;
        int BetweenOutputs = 1000;
    };

    TProductionTest(IProductionOutputs& outputs, TTTi1906Form& meter, const TProductionTestIni& ini,
                    const TProductionUnit& unit, QWidget* parent = nullptr);
    ~TProductionTest() override;

    /// The folder the sheets go under (unit type + "/Data" inside it).
    QString SheetRoot;
    Pauses Delays;
    /// Asks the operator for a text (caption, prompt, offered text); nothing on Cancel. Unset: an input box.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> AskText;

    /// Places the output window under the main window's left edge and this window to its right, then
    /// shows this window.
    void ShowBesideOutputWindow(QWidget* mainWindow);
    /// The test run ("Test").
    void TestClick();
    /// Writes the calibration sheet (clicked by the run when every reading passed).
    void SaveClick();
    /// Asks a running test to stop before its next reading.
    void StopClick();
    [[nodiscard]] bool Running() const { return m_running; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets(const TProductionTestIni& ini);
    bool confirmMeter(const QString& meter, const char* pleaseKey, const char* isKey);
    void StartTest();
    void EndTest(const QString& message);
    bool measureAnalogue(int output);
    bool measureDigital(int output);
    bool pause(int ms);
    void judge(QTableWidget& grid, int row, const QString& reading);
    [[nodiscard]] QList<TSheetOutput> sheetOutputs(bool analogue) const;
    [[nodiscard]] std::optional<QString> ask(const QString& caption, const QString& prompt, const QString& value);

    IProductionOutputs& m_outputs;
    TTTi1906Form& m_meter;
    TProductionUnit m_unit;
    QString m_unitType;
    QList<bool> m_tabsShown;
    bool m_running = false;
    bool m_stopRequested = false;
    bool m_allPassed = true;
    bool m_menuMade = false;
    QPoint m_outputsKeptAt;
    bool m_outputsMoved = false;

    QTabWidget* m_pages = nullptr;
    QTableWidget* m_grids[4] = {};
    QComboBox* m_analogueMeter = nullptr;
    QComboBox* m_digitalMeter = nullptr;
    QAction* m_test = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_save = nullptr;
    QAction* m_close = nullptr;
    QMenu* m_portMenu = nullptr;
    QProgressBar* m_progress = nullptr;
    TCVCOMPort* m_comPort = nullptr;
};

/// What installing the test needs besides the output window.
struct TProductionInstall {
    bool ProductionMode = false;
    QString IniFolder;   ///< the folder holding "Production Test.ini"
    QString PartNumbers; ///< the connected unit kind's part-number text
    TProductionUnit Unit;
    QString SheetRoot;
};

/// Offers the production test in an output window's menu: in production mode, with a valid ini, adds the
/// item "Production Test" to menu and makes the test and meter windows (owned by the output window).
/// Shows the ini's problems otherwise. Returns the test window when offered.
TProductionTest* InstallProductionTest(IProductionOutputs& outputs, QMenu& menu, const TProductionInstall& install,
                                       QWidget* mainWindow = nullptr);

/// The sheet root setting ("Calibration Sheet Folder" in "\Options"), or folder "Calibration" of the
/// program's data folder when it is not set.
[[nodiscard]] QString ProductionSheetRoot(SettingsStore& settings);

#pragma once
// The module program's main window: a toolbar with the File and Options menus and the read, write, About and
// Exit items, one tab per settings sheet, and a status bar with the progress, the state text and the open
// port. It runs the module operations, loads and saves module settings files, opens a file named on the
// command line or handed over by a second start, and switches the hidden calibration mode on.
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;

namespace Ostrelle
{
class TCOMPortForm;
class TFastTransfer;
class TGlobalVariables;
class TLoggerSetup;
class TModuleState;
class TUnitGrids;
class TZAVO_Comms;

/// What the main window works with; every part must outlive it.
struct TForm1Parts {
    TModuleState& State;
    TCOMPortForm& Ports;
    TZAVO_Comms& Link;
    TFastTransfer& Fast;
    TGlobalVariables& Globals;
};

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr char Caption[] = "Corvantis - Ostrelle";
    /// The command line that switches the calibration mode on.
    static constexpr char CalibrationPhrase[] = "Service Mode Key Xqvwtzj";
    static constexpr int FixedWidth = 450;
    static constexpr int MinimumHeight = 380;

    /// arguments: this start's command line without the program.
    TForm1(const TForm1Parts& parts, const QStringList& arguments, QWidget* parent = nullptr);
    ~TForm1() override;

    /// A menu item by its object name ("Load_Item", "Save_Item", "LoadCalibration_Item", "Read_Item",
    /// "Write_Item", "About_Item", "Exit_Item"); nullptr when there is none.
    [[nodiscard]] QAction* Item(const QString& name) const;
    [[nodiscard]] QMenu* OptionsMenu() const { return m_options; }
    [[nodiscard]] QTabWidget& Pages() const { return *m_pages; }
    [[nodiscard]] TUnitGrids& Grids() const { return *m_grids; }
    [[nodiscard]] QString StatusText() const;
    /// The last settings file loaded; empty when none.
    [[nodiscard]] const QString& LastFileName() const { return m_lastFileName; }
    /// True while an operation runs (the items are disabled).
    [[nodiscard]] bool Busy() const { return m_busy; }

    /// Runs "Read EEPROM Data" (0), "Write EEPROM Data" (1) or "Load Calibration Data" (2).
    void Upload_MenuClick(int tag);
    /// Asks for a settings file and loads it.
    void Load_ItemClick();
    /// Loads a settings file; false when nothing was loaded.
    bool LoadFile(const QString& path);
    /// Saves the settings shown into a file the user names.
    void Save_ItemClick();
    /// A command line from this start or handed over by a later one: a settings file or the calibration phrase.
    void HandOver(const QStringList& arguments);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildStatusBar();
    void setItemsEnabled(bool enabled);
    void formActivate();
    void openCommandLine(const QString& joined);
    void showCalibrationItems(bool visible);
    /// Learns the USB unit's type before a fast read; false when the unit named a type that is refused.
    bool identifyUsbUnit(TLoggerSetup& setup);
    [[nodiscard]] bool saveTo(const QString& path);
    /// Where the settings-file dialogs start: the folder of the last file loaded or saved, at first the
    /// program's data folder.
    [[nodiscard]] QString settingsFolder() const;

    TForm1Parts m_parts;
    QTabWidget* m_pages = nullptr;
    std::unique_ptr<TUnitGrids> m_grids;
    QMenu* m_file = nullptr;
    QMenu* m_options = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_portLabel = nullptr;
    QAction* m_calibrationSeparator = nullptr;
    QStringList m_arguments;
    bool m_pendingLoad = false;
    bool m_busy = false;
    QString m_lastFileName;
    QString m_settingsFolder;
};

} // namespace Ostrelle

#pragma once
// The multi-function display's set-up window: the display's settings image shown as its screens' slots, the
// target graph, lap timing, screen configuration and accel/decel tests. Every control edits the image and
// enables Apply; nothing reaches the display before Apply, which writes only what changed. "Save Config" and
// "Load Config" keep the display's settings with the logger's in one configuration file.
#include "config/uConfigFile.h"
#include "modules/uMFDSequences.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTabWidget;
class TModuleExchange;
class TZAVO_Info;
struct TSplitInfo;
class TMFDOptions;

/// What the window works with.
struct TMFDSetupContext {
    TZAVO_Info& Info;
    TModuleExchange& Exchange;
    /// The program's gate lines for the split synchronisation; nullptr: none.
    TSplitInfo* Splits = nullptr;
    /// The connected logger's model code: "Load Config" and "Save Config" only for the third generation (1).
    int LoggerModel = 0;
    /// Rescans the module bus before a read (the model's module list is then current); empty: no rescan.
    std::function<void()> RescanModules;
    /// The lines of the logger's "[ZAVO Options]" section for a saved file; nullopt (message set) when the
    /// logger's settings cannot be read.
    std::function<std::optional<QStringList>(QString& message)> SaveLoggerOptions;
    /// Checks (apply false) or applies (apply true) the logger section of a loaded file; empty when fine,
    /// else the message for the user.
    std::function<QString(const ConfigFile::TConfigText& text, bool apply)> LoadLoggerOptions;
    /// The main window's load and save of start/finish and split files.
    std::function<void()> LoadSplitFile, SaveSplitFile;
    bool LargeButtons = false;
};

class TMFDSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TMFDSetup(TMFDSetupContext context, QWidget* parent = nullptr);
    ~TMFDSetup() override;

    /// The first slot (1..16) holding a multi-function display; 0 when none.
    [[nodiscard]] static int FindDisplaySlot(const TZAVO_Info& info);

    /// Rescans, finds the display and reads it with progress; true when the window is ready to show. No
    /// display: false at once, with nothing shown and the progress toolbar untouched.
    bool ReadSettings();
    /// ReadSettings, then the window modally.
    void ReadDisplay();

    /// Fills every control from the image and disables Apply; withSnapshot also takes the snapshot.
    void ShowSettings(bool withSnapshot);
    /// Writes what changed; false (the user told) when a step failed.
    bool ApplyChanges();
    /// Saves the logger section and the display records to path; empty on success, else the message.
    QString SaveConfigFile(const QString& path);
    /// Loads path: the whole file is checked first, then the logger section and the records are applied.
    /// False (the user told) when nothing was applied.
    bool LoadConfigFile(const QString& path);

    [[nodiscard]] MFD::TMFDInfo& Image() { return m_info; }
    [[nodiscard]] MFD::TApplyRequests& Requests() { return m_requests; }
    [[nodiscard]] QAction* ApplyItem() const { return Apply_Btn; }
    [[nodiscard]] QAction* SaveItem() const { return Save_Item; }
    [[nodiscard]] QAction* LoadItem() const { return Load_Item; }
    [[nodiscard]] TMFDOptions* Picker() const { return m_picker; }

    // ---- controls, by their names ----
    std::array<QPushButton*, 13> Slots{}; ///< by Tag - 1: screen 1 (4), screen 2 (4), target, lap (4)
    QLineEdit* TargetMin_Edit = nullptr;
    QLineEdit* TargetValue_Edit = nullptr;
    QPushButton* Buzzer_Btn = nullptr;
    QTableWidget* LapTimes_Grid = nullptr;
    QAction* ClearLaps_Item = nullptr;
    QAction* ClearSplits_Item = nullptr;
    QPushButton* Sync_Btn = nullptr;
    QPushButton* DigitalOutput_Btn = nullptr;
    QRadioButton* SplitsFromStartOn = nullptr;
    QRadioButton* SplitsFromStartOff = nullptr;
    QSlider* Brightness_Slider = nullptr;
    QSlider* Contrast_Slider = nullptr;
    QPushButton* Language_Btn = nullptr;
    QPushButton* Params_Btn = nullptr;
    QPushButton* Velocity_Btn = nullptr;
    QPushButton* Distance_Btn = nullptr;
    QLineEdit* BeepVelocity_Edit = nullptr;
    QLineEdit* AccelStart_Edit = nullptr;
    QLineEdit* AccelEnd_Edit = nullptr;
    QLineEdit* AccelDist_Edit = nullptr;
    QLineEdit* DecelStart_Edit = nullptr;
    QLineEdit* DecelEnd_Edit = nullptr;
    QComboBox* Preset_Combo = nullptr;
    QLineEdit* PresetName_Edit = nullptr;
    QLineEdit* PresetStart_Edit = nullptr;
    QLineEdit* PresetEnd_Edit = nullptr;
    QLineEdit* PresetDist_Edit = nullptr;
    QCheckBox* PresetTrigger_Check = nullptr;
    /// The unit labels beside the speeds and the distances of the accel / decel page.
    QList<QLabel*> SpeedUnit_Labels;
    QList<QLabel*> DistanceUnit_Labels;

    /// The language picture's caption for a language byte.
    [[nodiscard]] QString LanguageText(std::uint8_t language) const;
    /// The caption of the synchronisation panel for sync.
    [[nodiscard]] static QString SyncText(MFD::TSplitSync sync);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages(QTabWidget* pages);
    QWidget* screenPage(int firstTag);
    QWidget* targetPage();
    QWidget* lapPage();
    QWidget* configPage();
    QWidget* accelPage();
    void connectControls();
    void changed();
    void slotClicked(int tag);
    void showSlot(int tag);
    void showUnits();
    void showPreset(int index);
    void storePreset(int index);
    void accelEdited(QLineEdit* edit, bool accel);
    void targetEdited(QLineEdit* edit, bool value);
    [[nodiscard]] bool accelDecelInvalid() const;
    void saveItemClicked();
    void loadItemClicked();
    void showProgress(const QString& text);
    MFD::TDisplayExchange& exchange();

    TMFDSetupContext m_context;
    MFD::TMFDInfo m_info;
    MFD::TApplyRequests m_requests;
    std::unique_ptr<MFD::TModuleDisplayBus> m_bus;
    std::unique_ptr<MFD::TDisplayExchange> m_exchange;
    TMFDOptions* m_picker = nullptr;
    QAction* Apply_Btn = nullptr;
    QAction* Save_Item = nullptr;
    QAction* Load_Item = nullptr;
    int m_shownPreset = 0;
    bool m_filling = false;
};

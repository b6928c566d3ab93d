#pragma once
// The Logging page of the second-generation and entry-model set-up forms: Clear RAM and Download on its
// toolbar, the log-rate frame, the internal-RAM frame (stop-logging options) and the serial output rate. A download reads the whole
// logging memory, makes it the main run and opens the save panel; the decoding is loggersetup/uLoggerMemory.
#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QToolBar;
class TCommandLayer;
class TGlobalVariables;
class TInternalRAM_Frame;
class TLogRate_Frame;
class TLoggerCommands;
class TZAVO_Info;

class TLogging_Frame : public QWidget
{
    Q_OBJECT
public:
    TLogging_Frame(TLoggerCommands& commands, TCommandLayer& layer, TGlobalVariables& globals, TZAVO_Info& info,
                   QWidget* parent = nullptr);

    /// The logger's memory was cleared (acknowledged): the write-back skips its memory check.
    std::function<void()> RamCleared;
    /// Opens the save panel of the main run (after a download).
    std::function<void()> SaveMainRun;
    /// The link's Abort was pressed during a clear: the set-up form closes.
    std::function<void()> CloseSetupForm;

    /// Clear RAM as the user asks it (true) or as the settings write-back asks it when logged data would
    /// lose its channel names (false: the user may download first; a failed download clears nothing). True
    /// when the logger acknowledged.
    bool ClearRam(bool userAsked);
    /// Download: false when nothing became the main run (other model, empty memory, failure, Abort).
    bool Download();
    /// Fills the controls from the model without writing it.
    void LoadSettings();

    [[nodiscard]] QToolBar* Toolbar() const { return m_toolbar; }
    [[nodiscard]] QAction* ClearRam_Item() const { return m_clearRam; }
    [[nodiscard]] QAction* Download_Item() const { return m_download; }
    [[nodiscard]] TLogRate_Frame* LogRate_Frame() const { return m_rateFrame; }
    [[nodiscard]] TInternalRAM_Frame* InternalRAM_Frame() const { return m_ramFrame; }
    [[nodiscard]] QComboBox* LogRate_ComboBox() const;
    [[nodiscard]] QComboBox* StopLogDelay_ComboBox() const;
    [[nodiscard]] QCheckBox* LogOnlyWhenMoving_CheckBox() const;
    [[nodiscard]] QGroupBox* SerialOP_GroupBox() const { return m_serialGroup; }
    [[nodiscard]] QButtonGroup* SerialOP_Buttons() const { return m_serial; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void SerialOP_GroupBoxClick(int index);

    TLoggerCommands& m_commands;
    TCommandLayer& m_layer;
    TGlobalVariables& m_globals;
    TZAVO_Info& m_info;
    QToolBar* m_toolbar = nullptr;
    QAction* m_clearRam = nullptr;
    QAction* m_download = nullptr;
    TLogRate_Frame* m_rateFrame = nullptr;
    TInternalRAM_Frame* m_ramFrame = nullptr;
    QGroupBox* m_serialGroup = nullptr;
    QButtonGroup* m_serial = nullptr;
};

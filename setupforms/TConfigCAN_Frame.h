#pragma once
// The CAN page of every logger set-up form: the bus operation, the CAN baud rate with its bit-timing
// registers ("Other" through the bit-timing calculator), the termination of the two ports, and two
// operations on the module bus: scan it again, and delete the module-channel settings the logger keeps.
#include "loggersetup/uCANBusSettings.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QButtonGroup;
class QGroupBox;
class QMenu;
class QToolBar;
class QToolButton;
class TCommandLayer;
class TLoggerCommands;
class TSettingsTransfer;
class TZAVO_Info;

class TConfigCAN_Frame : public QWidget
{
    Q_OBJECT
public:
    /// transfer (may be nullptr) writes the immediate baud-rate and termination changes.
    TConfigCAN_Frame(TLoggerCommands& commands, TCommandLayer& layer, TZAVO_Info& info, const TLoggerKind& kind,
                     TSettingsTransfer* transfer, QWidget* parent = nullptr);

    /// What the bit-timing calculator gives back: the registers (unchanged when closed without a choice) and
    /// the bit rate as text ("0.000", kbit/s).
    struct TCalculated {
        CANBusSettings::TBitTiming Registers;
        QString Rate;
    };
    /// Shows the calculator modally for a unit type and its current registers. Empty: "Other" keeps the
    /// registers as they are.
    std::function<TCalculated(int unitType, CANBusSettings::TBitTiming current)> RunBitTimingCalculator;
    /// The bit rate text of a register pair without showing the calculator.
    std::function<QString(int unitType, CANBusSettings::TBitTiming current)> BitRateText;
    /// Scans the module bus again and rebuilds the module tabs.
    std::function<void()> RescanModules;
    /// "UnCheck All" of the Log column of a slot's module grid.
    std::function<void(int slot)> UnCheckModuleLog;
    /// Logged data in the memory: offers to empty it; true when it was cleared.
    std::function<bool()> ClearMemoryOffer;
    /// The module-bus picture was clicked (the form switches the bus); empty: the click does nothing.
    std::function<void()> BusImageClicked;
    /// Shows the picture of a module-bus byte: CAN for 0, RS232 otherwise.
    void ShowModuleBusImage(std::uint8_t moduleBus);

    /// Fills the controls from the model without writing it.
    void LoadSettings();

    // ---- handlers ----
    void CANBusOperation_RadioGroupClick(int item);
    void BitBtn1Click();
    void BaudRateItemClick(int tag);
    void TBSubmenuItem1Click();
    /// False when it stopped (memory not empty, a write failed).
    bool DeleteCAN_ItemClick();
    void Rescan_ItemClick();
    void TerminationClick();

    [[nodiscard]] QToolBar* Toolbar() const { return m_toolbar; }
    [[nodiscard]] QAction* BaudRateItem(int tag) const;
    [[nodiscard]] QMenu* BaudRateMenu() const { return m_baudMenu; }
    [[nodiscard]] QAction* Rescan_Item() const { return m_rescan; }
    [[nodiscard]] QAction* DeleteCAN_Item() const { return m_delete; }
    [[nodiscard]] QAction* CANTermination_Menu() const { return m_terminationMenuItem; }
    [[nodiscard]] QAction* CorvantisCANTerminated_CheckBox() const { return m_canTerminated; }
    [[nodiscard]] QAction* VCICANTerminated_CheckBox() const { return m_vciTerminated; }
    [[nodiscard]] QGroupBox* CANBusOperation_RadioGroup() const { return m_busGroup; }
    [[nodiscard]] QButtonGroup* BusOperationButtons() const { return m_bus; }
    [[nodiscard]] QToolButton* BitBtn1() const { return m_explain; }
    [[nodiscard]] QGroupBox* CorvantisBus_GroupBox() const { return m_corvantisBus; }
    [[nodiscard]] QWidget* CorvantisCAN_Image() const { return m_canImage; }
    [[nodiscard]] QWidget* CorvantisRS232_Image() const { return m_rs232Image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildBusGroups();
    [[nodiscard]] CANBusSettings::TBitTiming currentTiming() const;
    [[nodiscard]] bool memoryEmptyBeforeDelete();
    void restoreToolbar();

    TLoggerCommands& m_commands;
    TCommandLayer& m_layer;
    TZAVO_Info& m_info;
    TLoggerKind m_kind;
    TSettingsTransfer* m_transfer;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_baudMenu = nullptr;
    QActionGroup* m_baudGroup = nullptr;
    QAction* m_rescan = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_terminationMenuItem = nullptr;
    QAction* m_canTerminated = nullptr;
    QAction* m_vciTerminated = nullptr;
    QGroupBox* m_busGroup = nullptr;
    QButtonGroup* m_bus = nullptr;
    QToolButton* m_explain = nullptr;
    QGroupBox* m_corvantisBus = nullptr;
    QWidget* m_canImage = nullptr;
    QWidget* m_rs232Image = nullptr;
};

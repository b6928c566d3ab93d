#pragma once
// The vehicle CAN channel dialog (module kinds 11 and 35, and the third-generation logger's own interface):
// where the channel's signal sits in a vehicle message, its bits drawn on a 73-cell grid, and the definition
// taken from a signal database. Also the vehicle bus bit-rate dialog of those modules.
#include "TCorvantisChannel_Frame.h"

#include "uVehicleCanSignal.h"

#include <QColor>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class TVCI_Database;
struct TDataBaseInfo;

class TVCISetup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    static constexpr int NarrowWidth = 580;
    static constexpr int WideWidth = 785;

    TVCISetup(TModuleDialogContext& context, QWidget* parent = nullptr);
    ~TVCISetup() override;

    /// Loads the selected channel's signal: run before each showing.
    void FormShow();
    /// Puts the shown signal into the parameter words of \a channel; false without a valid identifier.
    bool StoreSignal(TModuleChannel& channel);
    bool StoreSettings(TModuleChannel& channel, float& scale) override;
    bool SettingsValid() override;
    /// Redraws the bit grid from start and length.
    void Start_EditChange();
    /// Fills the dialog from a database record (the browser's choice).
    void SelectRecord(const TDataBaseInfo& record);
    /// "Load Database": asks for a ".vci" or ".dbc" file and shows the browser on it.
    void DataBase_BtnClick();
    /// Loads a database file into the browser and shows it (the file already chosen).
    void LoadDatabase(const QString& path);
    [[nodiscard]] bool InternalInterface() const;
    [[nodiscard]] QColor CellColour(int cell) const;
    [[nodiscard]] TVCI_Database& Browser() const { return *m_browser; }

    QLineEdit* VehicleID_Edit;
    QLineEdit* Start_Edit;
    QLineEdit* Length_Edit;
    QLineEdit* DLC_Edit;
    QPushButton* StartDown_Btn;
    QPushButton* StartUp_Btn;
    QPushButton* LengthDown_Btn;
    QPushButton* LengthUp_Btn;
    QCheckBox* Unsigned_CheckBox;
    QCheckBox* Signed_CheckBox;
    QCheckBox* PseudoSigned_CheckBox;
    QCheckBox* Float32_CheckBox;
    QCheckBox* Float64_CheckBox;
    QCheckBox* Intel_CheckBox;
    QCheckBox* Motorola_CheckBox;
    QCheckBox* Id11_CheckBox;
    QCheckBox* Id29_CheckBox;
    QGroupBox* InternalVCI_GroupBox;
    QLabel* Format_Label;
    QTableWidget* BitGrid;
    QMenu* Database_Menu;

private:
    void build();
    QWidget* buildSignalPanel();
    void LoadSignal();
    void Unsigned_CheckBoxChange();
    void exclusiveClick(const QList<QCheckBox*>& group, QCheckBox* clicked);
    void step(QLineEdit* edit, int delta);
    [[nodiscard]] TVehicleSignal::Format format() const;
    [[nodiscard]] QList<QCheckBox*> formatBoxes() const;

    TVCI_Database* m_browser;
    bool m_ready = false;
};

/// The vehicle bus bit rate of a vehicle CAN module: a choice of four rates or "Other" from the bit-timing
/// calculator; a choice is written to the module at once and closes the dialog.
class TVehicleBaudRate : public QDialog
{
    Q_OBJECT
public:
    /// The bit-timing calculator: kind and current register pair in, the chosen pair out (nothing: kept).
    using Calculator = std::function<std::optional<std::array<std::uint8_t, 2>>(
        std::uint8_t kind, std::uint8_t byte1, std::uint8_t byte2, QWidget* parent)>;
    /// The bit rate of a register pair in kbit/s as text.
    using RateText = std::function<QString(std::uint8_t kind, std::uint8_t byte1, std::uint8_t byte2)>;

    TVehicleBaudRate(TModuleDialogContext& context, int slot, Calculator calculator = {}, RateText rate = {},
                     QWidget* parent = nullptr);

    QButtonGroup* RadioGroup1;
    QPushButton* Button1;
    /// Writes the choice and closes.
    void RadioGroup1Click(int item);
    void Button1Click();

private:
    void FormShow();

    TModuleDialogContext& m_context;
    int m_slot;
    Calculator m_calculator;
    RateText m_rate;
};

#pragma once
// The set-up form of third-generation loggers (model codes 1 and 2, and 9, the slip-angle sensor unit):
// the base form with the Kalman filter and IMU choices, the GPS optimisation, the CAN pages with transmit
// identifiers and vehicle separation, the internal analogue channels, the advanced log conditions and the
// rules that tie log rate, RTK, the IMU Kalman filter and the channel capacity together.
#include "uZAVOSetup_Base.h"

#include "loggersetup/uVehicleSeparation.h"
#include "loggersetup/uZAVOLSetupRules.h"

#include <array>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TInternalAD_Frame;

class TZAVOLSetup_Form : public TZAVOSetupBase_Form
{
    Q_OBJECT
public:
    explicit TZAVOLSetup_Form(TSetupFormContext context, QWidget* parent = nullptr);
    ~TZAVOLSetup_Form() override;

    // ---- GPS page ----
    [[nodiscard]] QGroupBox* GPSOptimisation_RadioGroup() const { return m_optimisationGroup; }
    [[nodiscard]] QAbstractButton* OptimisationItem(int item) const;
    [[nodiscard]] QGroupBox* KalmanFilter_GroupBox() const { return m_kalmanGroup; }
    [[nodiscard]] QSlider* Velocity_TrackBar() const { return m_velocityBar; }
    [[nodiscard]] QSlider* Position_TrackBar() const { return m_positionBar; }
    [[nodiscard]] QCheckBox* IMUKalmanFilterChkBx() const { return m_useIMU; }

    // ---- CAN page (the tabs are the frames' page control's) ----
    [[nodiscard]] QCheckBox* XTDCheckBox(int n) const; ///< "Xtd ID" of transmit identifier n (1..7)
    [[nodiscard]] QWidget* VehicleSeparation_TabSheet() const { return m_vsTab; }
    [[nodiscard]] QLineEdit* VehicleSeparationIdentEdit(int n) const;      ///< n 1..6
    [[nodiscard]] QCheckBox* VehicleSeparationIdentCheckBox(int n) const;  ///< sent
    [[nodiscard]] QCheckBox* VehicleSeparationIdentXtd(int n) const;       ///< extended
    [[nodiscard]] QWidget* VehicleSep_ExtraID() const { return m_vsExtra; }

    // ---- Logging page ----
    [[nodiscard]] QGroupBox* VehicleSeparation_RadioGroup() const { return m_vsGroup; }
    [[nodiscard]] QAbstractButton* VehicleSeparationItem(VehicleSeparation::Mode mode) const;
    /// The logging frame's "Advanced".
    [[nodiscard]] QPushButton* Advanced_Btn() const;

    // ---- Info page ----
    /// The slip-sensor unit's "GPS Info" (model 9 only; hidden otherwise).
    [[nodiscard]] QGroupBox* GroupBox3() const { return m_groupBox3; }
    [[nodiscard]] QLabel* SlipLabel(const char* name) const;

    // ---- Channels page ----
    [[nodiscard]] TInternalAD_Frame* InternalAD() const { return m_internalAD; }
    [[nodiscard]] QStringList InternalADNames() const override;

    // ---- state read by the receiver commands ----
    QString GPSBoardText;
    bool OlderGPSBoard = true;
    bool IMUOptionAvailable = false;

    /// Reads (1) the vehicle-separation settings into the form or writes (0) them to the logger; nothing
    /// while the radio group is hidden.
    TLinkStatus TransferVehicleSeparation(int direction);
    /// A mode chosen in the radio group (by the user, or by a read that changed it).
    void SetVehicleSeparationMode(VehicleSeparation::Mode mode, bool sendReceiverCommands = true);
    /// The number format of the identifier edits changed (true: decimal).
    void TxIdentFormatChanged(bool decimal);
    /// The IMU module check after the module list was read.
    void CheckIMUFirmware();
    /// The log-rate rule; fromList when the user chose in the list.
    void LogRateChosen(int index, bool fromList);
    /// Opens the advanced log conditions modally.
    void OpenLogOptions();
    /// The "RTK" item.
    void ZVL_RTKClick();
    /// The module-bus picture clicked: the bus switches between CAN and RS232; the inertial unit is told
    /// at once.
    void ModuleBusImageClick();
    /// The receiver's board answer through a hand-built pass-through frame; true when it holds "RE".
    bool SendGPSBoardQuery(const QString& text, QString& answer);
    /// The frames, the receiver's filters and optimisation, the extended-identifier boxes and the
    /// termination switches from the model.
    void ShowModelSettings() override;

protected:
    [[nodiscard]] int LogRateIndex() const override;
    void FramesPlaced() override;
    /// The voltage and frequency blocks, and on models 1 and 2 the analogue outputs and (revision 34 on)
    /// the level output.
    bool ReadOutputs() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildGPSPage();
    void placeCANTabs();
    void wireLoggingFrame();
    void showSerialRate();
    void buildVehicleSeparationTab();
    void buildLoggingPage();
    [[nodiscard]] QTabWidget* canTabs() const;
    void buildChannelsPage();
    void firstShow();
    void applyShowRules(const ZAVOLRules::TShowRules& rules);
    void showBaudRateMenu();
    void showTermination();
    /// The level output read again and its source settled in the model as the output window does.
    void settleLevelOutput();
    void applyUseIMU();
    void buildSlipInfo();
    void showSlipInfo();
    void queryBoard();
    void fillFromModel();
    void kalmanMoved();
    void useIMUClicked();
    void checkIMULogRate();
    /// The IMU filter unticked, and the user told, while a vehicle-separation mode holds the rate at 20 Hz.
    void imuOffForVehicleSeparation();
    void optimisationChosen(int item);
    void vsIdentEdited(int n);
    void readVehicleSeparation();
    [[nodiscard]] VehicleSeparation::TSettings vehicleSeparationFromForm() const;
    [[nodiscard]] bool extraIdentsShown() const;
    void setLogRate(int index);
    void setSerialRate(int item);
    void setRateGroupsEnabled(bool enabled);

    TZAVO_Info& m_info;
    bool m_shownOnce = false;
    int m_lastLogRateIndex = -1;
    int m_capacityShown = 32;
    bool m_vsAvailable = false;
    bool m_vsDecimal = false;
    VehicleSeparation::TSettings m_vsRead;
    VehicleSeparation::Mode m_vsMode = VehicleSeparation::Mode::Normal;

    QGroupBox* m_optimisationGroup = nullptr;
    QButtonGroup* m_optimisationButtons = nullptr;
    QGroupBox* m_kalmanGroup = nullptr;
    QSlider* m_velocityBar = nullptr;
    QSlider* m_positionBar = nullptr;
    QCheckBox* m_useIMU = nullptr;
    std::array<QCheckBox*, 7> m_xtd{};
    QWidget* m_vsTab = nullptr;
    std::array<QLineEdit*, 6> m_vsEdits{};
    std::array<QCheckBox*, 6> m_vsSent{};
    std::array<QCheckBox*, 6> m_vsXtd{};
    QWidget* m_vsExtra = nullptr;
    QGroupBox* m_vsGroup = nullptr;
    QButtonGroup* m_vsButtons = nullptr;
    TInternalAD_Frame* m_internalAD = nullptr;
    QGroupBox* m_groupBox3 = nullptr;
};

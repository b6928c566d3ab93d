#pragma once
// The set-up form of the second-generation loggers (models 0 and 8): the logging frame with the log-rate and
// serial-rate lists kept consistent, the GPS optimisation sent to the receiver when the user picks it, the
// acceleration smoothing kept in the logger's memory, the Kalman filter levels that set the channel capacity,
// and the transmit identifiers whose boxes mark extended identifiers on the newer units.
#include "uZAVOSetup_Base.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;

class TZAVOKASetup_Form : public TZAVOSetupBase_Form
{
    Q_OBJECT
public:
    explicit TZAVOKASetup_Form(TSetupFormContext context, QWidget* parent = nullptr);

    // ---- the rules of the form's own controls ----
    /// The log rate chosen (list index): the frame's rule, the loading bar, the serial-rate check.
    void LogRateChange(int index);
    /// The serial rate chosen (list index): the warning and the stored code, while both rates are whole.
    void ZVRWRNSerialRate_ComboBoxChange(int index);
    /// A smoothing level edited (tag 0 lateral, 1 longitudinal).
    void AccSmoothChange(int tag);
    /// A Kalman level moved (tag 0 speed, 1 position).
    void KalmanLevelChange(int tag, int level);
    /// The GPS optimisation chosen (0 "Normal", 1 "High dynamics", 2 "Low dynamics"): sent to the receiver.
    void GPSOptimisation_RadioGroupClick(int item);
    /// Reads (true) or writes the acceleration-smoothing block; false when the logger did not answer.
    bool TransferGPSSmoothing(bool read);

    [[nodiscard]] QGroupBox* ZVRWRN_SerialOP_GroupBox() const { return m_serialGroup; }
    [[nodiscard]] QComboBox* ZVRWRNSerialRate_ComboBox() const { return m_serialRate; }
    [[nodiscard]] QLabel* ZVRWRNSerialRateWarning_Label() const { return m_serialWarning; }
    [[nodiscard]] QGroupBox* GPSOptimisation_GroupBox() const { return m_optimisationGroup; }
    [[nodiscard]] QButtonGroup* GPSOptimisation_RadioGroup() const { return m_optimisation; }
    [[nodiscard]] QGroupBox* AccelSmoothGroupBox() const { return m_smoothGroup; }
    [[nodiscard]] QSpinBox* LatAccSmooth() const { return m_lateral; }
    [[nodiscard]] QSpinBox* LongAccSmooth() const { return m_longitudinal; }
    [[nodiscard]] QGroupBox* KalmanFilter_GroupBox() const { return m_kalmanGroup; }
    [[nodiscard]] QSlider* Velocity_TrackBar() const { return m_velocity; }
    [[nodiscard]] QSlider* Position_TrackBar() const { return m_position; }

    bool CloseQuery() override;
    /// The frames, the serial rate and the receiver's optimisation and Kalman levels from the model.
    void ShowModelSettings() override;

    /// The slip units' values (unit types 41 and 58) in place of the receiver group; nullptr for others.
    [[nodiscard]] QGroupBox* SlipInfo_GroupBox() const { return m_slipGroup; }
    /// Unit type 58's second receiver; nullptr for others.
    [[nodiscard]] QGroupBox* SlipInfo2_GroupBox() const { return m_slipGroup2; }
    [[nodiscard]] QLabel* SlipLabel(const char* name) const;

protected:
    [[nodiscard]] TSetupFormKind FormKind() const override { return TSetupFormKind::SecondGeneration; }
    [[nodiscard]] int LogRateIndex() const override;
    void FramesPlaced() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLoggingControls();
    void buildGPSControls();
    void firstShow();
    void showGPSChoices();
    void showSlipInfo();
    QGroupBox* slipGroup(const QString& title, const char* name, std::initializer_list<const char*> labels);
    [[nodiscard]] int unitType() const;

    QGroupBox* m_serialGroup = nullptr;
    QComboBox* m_serialRate = nullptr;
    QLabel* m_serialWarning = nullptr;
    QGroupBox* m_optimisationGroup = nullptr;
    QButtonGroup* m_optimisation = nullptr;
    QGroupBox* m_smoothGroup = nullptr;
    QSpinBox* m_lateral = nullptr;
    QSpinBox* m_longitudinal = nullptr;
    QGroupBox* m_kalmanGroup = nullptr;
    QSlider* m_velocity = nullptr;
    QSlider* m_position = nullptr;
    QGroupBox* m_slipGroup = nullptr;
    QGroupBox* m_slipGroup2 = nullptr;
    bool m_shownOnce = false;
};

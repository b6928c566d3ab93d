#pragma once
// The channel dialog of the frequency input modules (kinds 17, 19 and 32): frequency, engine speed, road
// speed from a wheel, pulse count and, on channels 2 and 3 of kind 32, fuel used and fuel flow; and the small
// dialog that turns a tyre size into a wheel diameter.
#include "TCorvantisChannel_Frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFIMSetup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TFIMSetup(TModuleDialogContext& context, QWidget* parent = nullptr);
    bool StoreSettings(TModuleChannel& channel, float& scale) override;
    bool SettingsValid() override;

    QComboBox* Mode_ComboBox = nullptr;
    QComboBox* FuelUsed_ComboBox = nullptr;
    QWidget* PPR_Panel = nullptr;
    QLineEdit* PPR_Edit = nullptr;
    QWidget* Wheel_Panel = nullptr;
    QLineEdit* WheelDiameter_Edit = nullptr;
    QPushButton* SelectDefaultWheel_Btn = nullptr;
    QLabel* Wheel_Label = nullptr;
    QWidget* Fuel_Panel = nullptr;
    QLineEdit* PulsesPerCC_Edit = nullptr;
    QWidget* Smoothing_Panel = nullptr;
    QLineEdit* Smoothing_Edit = nullptr;
    QWidget* SpeedSource_Panel = nullptr;
    QComboBox* SpeedSource_ComboBox = nullptr;
    QWidget* CounterReset_Panel = nullptr;
    QCheckBox* CounterReset_CheckBox = nullptr;

    void Mode_ComboBoxChange();
    void FuelUsed_ComboBoxChange();
    void Modified();
    /// Sets the wheel from a tyre size (the wheel dialog's OK).
    void SetWheel(const QString& width, const QString& height, const QString& rim);

private:
    void build();
    void FormCreate();
    void SelectDefaultWheel_BtnClick();
    [[nodiscard]] bool counterModule() const;
    bool m_ready = false;
};

/// Tyre width, height and rim; OK only once all three are chosen.
class TFIMWheelSetup : public QDialog
{
    Q_OBJECT
public:
    explicit TFIMWheelSetup(QWidget* parent = nullptr);
    QComboBox* Width_ComboBox;
    QComboBox* Height_ComboBox;
    QComboBox* Rim_ComboBox;
    QPushButton* OK_Btn;
    QPushButton* Cancel_Btn;

private:
    void updateOk();
};

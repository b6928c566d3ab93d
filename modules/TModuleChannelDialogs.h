#pragma once
// The channel dialogs of the analogue, thermocouple, input and vehicle-separation modules, and the generic
// one of every kind without a dialog of its own. Each adds its kind's settings beside the channel frame.
#include "TCorvantisChannel_Frame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

/// Any kind without a dialog of its own: the frame alone; some kinds keep their texts read-only.
class TADC43Setup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TADC43Setup(TModuleDialogContext& context, QWidget* parent = nullptr);
};

/// The eight-channel analogue module (kind 4): channels 9 and 10 also choose a frequency range.
class TADC42Setup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TADC42Setup(TModuleDialogContext& context, QWidget* parent = nullptr);
    bool StoreSettings(TModuleChannel& channel, float& scale) override;

    QGroupBox* Range_GroupBox = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Note_Label = nullptr;
};

/// The thermocouple module (kind 5): temperature presets.
class TTCQ8Setup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TTCQ8Setup(TModuleDialogContext& context, QWidget* parent = nullptr);
    QComboBox* Units_ComboBox = nullptr;
};

/// Applies a temperature preset to a frame (units, scale, offset and whether they are editable).
void ApplyTemperaturePreset(TCorvantisChannel_Frame& frame, int preset);

/// The input module (kind 40): temperatures on channels 9 and 10, modes and edges on 11 and 12, pulses per
/// revolution on 13.
class TInputOstrelle : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TInputOstrelle(TModuleDialogContext& context, QWidget* parent = nullptr);
    bool StoreSettings(TModuleChannel& channel, float& scale) override;
    bool SettingsValid() override;

    QWidget* Mode_Panel = nullptr;
    QComboBox* mode_ComboBox = nullptr;
    QWidget* Edge_Panel = nullptr;
    QLabel* Edge_Label = nullptr;
    QComboBox* edge_ComboBox = nullptr;
    QWidget* PPR_Panel = nullptr;
    QLineEdit* PPR_Edit = nullptr;
    QComboBox* Units_ComboBox = nullptr;

private:
    void FormShow();
    void mode_ComboBoxChange();
    void fillEdges(bool eventMarker);
};

/// The logger's vehicle-separation channels (kind 63): read-only texts, units chosen from a list.
class TInternalVehicleSeparationSetup : public TModuleChannelDialog
{
    Q_OBJECT
public:
    TInternalVehicleSeparationSetup(TModuleDialogContext& context, QWidget* parent = nullptr);
    QComboBox* Units_ComboBox = nullptr;

private:
    void Units_ComboBoxClick(int item);
};

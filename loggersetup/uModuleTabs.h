#pragma once
// Where a module slot's tab goes on a set-up form's Channels page and what it is captioned: the module's
// kind chooses the tab of its kind (some kinds only on one form class), a module known only from the
// logger's stored log list goes to "Modules Not Found".
#include "uSetupInitialisers.h"

#include <QString>

#include <cstdint>

class TCorvantisModule;

/// The kind tabs of the Channels page, in the order they are shown.
enum class TModuleKindTab {
    VCI,
    ADC42,
    ADC43,
    HVADC43,
    TCQ8,
    FIM,
    YawSensor,
    IMU,
    MFD,
    Yaw42,
    SlipAngle,
    FileManager,
    CrescentSpeedSensor,
    Input,
    InternalSlip,
    ZV20RN,
    ZV20RNPYR,
    VehicleSeparation,
    Unknown,
    NotFound,
};

/// The kind tab's object name ("VCIModules") and its caption's text key.
struct TModuleKindTabInfo {
    const char* Name;
    const char* CaptionKey;
    /// Holds one tab per module; otherwise the kind tab shows one module's panel itself.
    bool PerModule;
};
[[nodiscard]] TModuleKindTabInfo KindTabInfo(TModuleKindTab tab);

/// The kind tab a slot's module goes to on a form of that class.
[[nodiscard]] TModuleKindTab ModuleKindTabFor(const TCorvantisModule& module, TSetupFormKind form);

/// A slot's tab caption: "N/A" for serial 0; the serial ("000012"), then unless the slot is known only from
/// the log list " - F/W " and the firmware ("01.50"), and for kinds 36, 40, 41, 43 and 58 "." and the build
/// ("0007").
[[nodiscard]] QString ModuleTabCaption(const TCorvantisModule& module);

/// Whether a slot gets a tab: it has a module kind or is known from the log list.
[[nodiscard]] bool SlotHasTab(const TCorvantisModule& module);

/// Whether a slot holds the third-generation logger's own vehicle-CAN interface: a kind-11 module on a model-1
/// logger whose serial, as six digits, is the logger's serial number.
[[nodiscard]] bool IsOwnVehicleInterface(const TCorvantisModule& module, std::uint8_t loggerModel,
                                         const QString& loggerSerial);

/// The internal yaw sensor's kind in the module list.
inline constexpr int InternalYawSensorKind = 129;

/*
 * Decides which kind tab a module slot belongs to, what its own tab is captioned, and whether the
 * slot gets a tab. The choice rests on the module's kind, its log-list flag and, for two kinds,
 * the class of form being shown. The tab value chosen by ModuleKindTabFor is the index that
 * KindTabInfo uses to find the object name and caption key. The functions keep no state and leave
 * the module unchanged.
 */
#include "uModuleTabs.h"

#include "uLoggerSettings.h"

#include <array>

namespace
{
constexpr int SecondGenerationOnlyKind = 43;
constexpr std::uint8_t VehicleCanKind = 11;
constexpr std::uint8_t ThirdGenerationModel = 1;
constexpr int ThirdGenerationOnlyKind = 63;

// Indexed by TModuleKindTab.
constexpr std::array<TModuleKindTabInfo, 20> KindTabs = {{
    {"VCIModules", "IDS_KINDTAB_VCI", true},
    {"ADC42Modules", "IDS_KINDTAB_ADC42", true},
    {"ADC43Modules", "IDS_KINDTAB_ADC43", true},
    {"HVADC43Modules", "IDS_KINDTAB_HVADC43", true},
    {"TCQ8Modules", "IDS_KINDTAB_TCQ8", true},
    {"FIMModules", "IDS_KINDTAB_FIM", true},
    {"YawSensorModules", "IDS_KINDTAB_YAWSENSOR", false},
    {"IMUModules", "IDS_KINDTAB_IMU", true},
    {"MFDModules", "IDS_KINDTAB_MFD", false},
    {"Yaw42Modules", "IDS_KINDTAB_YAW42", true},
    {"SlipAngleModules", "IDS_KINDTAB_SLIPANGLE", true},
    {"FileManagerModules", "IDS_KINDTAB_FILEMANAGER", false},
    {"CrescentSpeedSensorModules", "IDS_KINDTAB_SLIPSENSOR", true},
    {"InputModules", "IDS_KINDTAB_INPUT", true},
    {"InternalSlipModule", "IDS_KINDTAB_INTERNALSLIP", true},
    {"ZV20RNModule", "IDS_KINDTAB_ZV20RN", true},
    {"ZV20RNPYRModule", "IDS_KINDTAB_ZV20RNPYR", true},
    {"VehicleSeparationModule", "IDS_KINDTAB_VEHICLESEPARATION", true},
    {"UnknownModules", "IDS_KINDTAB_UNKNOWN", true},
    {"NotFoundModules", "IDS_KINDTAB_NOTFOUND", true},
}};
} // namespace

TModuleKindTabInfo KindTabInfo(TModuleKindTab tab)
{
    // The enum value is the array index, so a tab added to or moved in TModuleKindTab needs the
    // same change in KindTabs. A value beyond the table makes at() throw std::out_of_range.
    return KindTabs.at(static_cast<std::size_t>(tab));
}

TModuleKindTab ModuleKindTabFor(const TCorvantisModule& module, TSetupFormKind form)
{
    // Tested before the kind, so a module known from the log list goes to NotFound even when its
    // kind has a tab of its own.
    if (module.LogListOnly)
        return TModuleKindTab::NotFound;
    switch (module.Kind) {
    case 4:
        return TModuleKindTab::ADC42;
    case 5:
        return TModuleKindTab::TCQ8;
    case 7:
    case 18:
    case 20:
    case 44:
        return TModuleKindTab::MFD;
    case 11:
    case 35:
        return TModuleKindTab::VCI;
    case 15:
        return TModuleKindTab::ADC43;
    case 17:
    case 19:
    case 32:
        return TModuleKindTab::FIM;
    case 21:
        return TModuleKindTab::HVADC43;
    case 23:
        return TModuleKindTab::IMU;
    case 25:
        return TModuleKindTab::Yaw42;
    case 27:
    case 28:
        return TModuleKindTab::SlipAngle;
    case 30:
        return TModuleKindTab::FileManager;
    case 36:
        return TModuleKindTab::CrescentSpeedSensor;
    case 40:
        return TModuleKindTab::Input;
    case 41:
        return TModuleKindTab::ZV20RN;
    case SecondGenerationOnlyKind:
        // On the other form classes this kind falls back to Unknown, so the module still has a tab
        // to go to.
        return form == TSetupFormKind::SecondGeneration ? TModuleKindTab::InternalSlip : TModuleKindTab::Unknown;
    case 58:
        return TModuleKindTab::ZV20RNPYR;
    case ThirdGenerationOnlyKind:
        return form == TSetupFormKind::ThirdGeneration ? TModuleKindTab::VehicleSeparation : TModuleKindTab::Unknown;
    case InternalYawSensorKind:
        return TModuleKindTab::YawSensor;
    default:
        return TModuleKindTab::Unknown;
    }
}

QString ModuleTabCaption(const TCorvantisModule& module)
{
    if (module.SerialNumber == 0)
        return QStringLiteral("N/A");
    // The width is a minimum: serial 12 becomes "000012", while a serial of seven digits is shown
    // whole.
    QString caption = QStringLiteral("%1").arg(module.SerialNumber, 6, 10, QLatin1Char('0'));
    if (module.LogListOnly)
        return caption;
    // Width 5 counts the point and both decimals, so 1.5 becomes "01.50" and 12.34 stays "12.34".
    caption += QStringLiteral(" - F/W ") + QStringLiteral("%1").arg(module.Firmware, 5, 'f', 2, QLatin1Char('0'));
    switch (module.Kind) {
    case 36:
    case 40:
    case 41:
    case 43:
    case 58:
        caption += QLatin1Char('.') + QStringLiteral("%1").arg(module.Build, 4, 10, QLatin1Char('0'));
        break;
    default:
        break;
    }
    return caption;
}

bool SlotHasTab(const TCorvantisModule& module)
{
    return module.Kind != 0 || module.LogListOnly;
}

bool IsOwnVehicleInterface(const TCorvantisModule& module, std::uint8_t loggerModel, const QString& loggerSerial)
{
    // The comparison is between texts, so the logger's serial must carry the same zero padding:
    // module serial 123 matches "000123" but not "123".
    return module.Kind == VehicleCanKind && loggerModel == ThirdGenerationModel &&
           QStringLiteral("%1").arg(module.SerialNumber, 6, 10, QLatin1Char('0')) == loggerSerial;
}

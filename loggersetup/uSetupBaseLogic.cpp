/*
 * Composes the label texts of a logger's Info page from its type and its current readings.
 * Captions are translated at the moment of the call, so the texts must be built again after a
 * language change. Both voltages go through VoltsText, which gives them two decimals and the same
 * number format.
 */
#include "uSetupBaseLogic.h"

#include "core/uGlobal_Variables.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

namespace
{
QString keyed(const char* key, const QString& value)
{
    return Translations::tr(key) + QLatin1Char(' ') + value;
}
} // namespace

QString VoltsText(double volts)
{
    return RegionalSettings::ShownNumber(volts, 2);
}

TInfoPanelTexts InfoPanelTexts(const TZAVOType& type, const TInfoTabInfo& info)
{
    // The unit carries its own leading blank because VoltsText returns the bare number.
    const QString volts = QLatin1Char(' ') + Translations::tr("IDS_VOLTS");
    TInfoPanelTexts texts;
    texts.Version = type.FirmwareVersion;
    texts.Serial = keyed("IDS_INFO_SERIALNUMBER", type.SerialNumber);
    texts.Revision = keyed("IDS_INFO_REVISION", QString::number(type.FirmwareRevision));
    texts.Hardware = keyed("IDS_INFO_HARDWARE_REVISION", QString::number(type.HardwareRevision));
    texts.PowerSupply = keyed("IDS_POWERSUPPLY", VoltsText(info.ExternalBattery)) + volts;
    texts.GPSRevision = keyed("IDS_INFO_REVISION", type.GPSVersion);
    texts.InternalBattery = keyed("IDS_INTBATT", VoltsText(info.InternalBattery)) + volts;
    texts.ColdStartNeeded = info.GPSColdStartNeeded;
    return texts;
}

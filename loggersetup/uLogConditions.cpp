/*
 * Translates the logging conditions between the logger's stored form and the rows of the form.
 * ChannelList and ComparisonList give the choices, RowsOf fills the rows from the stored options,
 * and Check goes the other way and stops at the first faulty row. Both directions pass values
 * through StoredToShown and ShownToStored, which must stay inverse to each other: speed is stored
 * in knots and height in metres, whatever units are shown.
 */
#include "uLogConditions.h"

#include "core/uUnitConversion.h"
#include "platform/RegionalSettings.h"

#include <QCoreApplication>

#include <cmath>

namespace LogConditions
{
namespace
{
// The order is fixed: SpeedChannel and HeightChannel are used as indexes into the list built from
// it, and also compared with the channel numbers of the conditions.
constexpr std::array<const char*, 12> FixedChannelKeys{
    "IDS_SATELLITES", "IDS_TIME",  "IDS_LAT",        "IDS_LONG",       "IDS_VEL",         "IDS_HEADING",
    "IDS_HEIGHT",     "IDS_ZVEL",  "IDS_GPSLONGACC", "IDS_GPSLATACC",  "IDS_GLONASSSATS", "IDS_GPSSATS"};
constexpr int ValueDecimals = 3;

QString withUnit(const QString& text, const QString& unit)
{
    return text + QStringLiteral(" (") + unit + QLatin1Char(')');
}
} // namespace

// The 12 fixed channels take indexes 0 to 11, the internal names 12 to 15 even when empty, and the
// event time 16. Module channels follow from 17, and as only logged ones are listed, their indexes
// shift when another one is ticked or unticked.
QStringList ChannelList(const TZAVO_Info& info, const std::array<QString, 4>& internalADNames, const TUnits& units)
{
    QStringList list;
    for (const char* key : FixedChannelKeys)
        list << qtTrId(key);
    list[SpeedChannel] = withUnit(list[SpeedChannel], units.SpeedName);
    list[HeightChannel] = withUnit(list[HeightChannel], units.DistanceName);
    for (const QString& name : internalADNames)
        list << name;
    list << qtTrId("IDS_TRIGEVENTTIME");
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot)
        for (const TModuleChannel& channel : info.Module(slot).Channels)
            if (channel.Logged())
                list << channel.NameText();
    return list;
}

QStringList ComparisonList()
{
    return {QStringLiteral("="), QStringLiteral(">="), QStringLiteral("<"), QStringLiteral("<>")};
}

double StoredToShown(int channel, float stored, const TUnits& units)
{
    // Goes through km/h because the conversion functions start from it: 100 knots are 185.2 km/h.
    if (channel == SpeedChannel)
        return KmhToSpeed(double(stored) * KmhPerKnot, units.Velocity);
    // Distance 1 means feet, so 30.48 stored metres show as 100; with another setting the metres
    // are shown as they are.
    if (channel == HeightChannel && units.Distance == 1)
        return double(stored) / MetresPerFoot;
    return stored;
}

double ShownToStored(int channel, double shown, const TUnits& units)
{
    if (channel == SpeedChannel)
        return SpeedToKmh(shown, units.Velocity) / KmhPerKnot;
    if (channel == HeightChannel)
        return DistanceToMetres(shown, units.Distance);
    return shown;
}

QString ValueText(int channel, float stored, const TUnits& units)
{
    return RegionalSettings::ShownNumber(StoredToShown(channel, stored, units), ValueDecimals);
}

std::optional<double> ParseValue(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    // An infinite threshold is refused like a text that is no number.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::array<TRow, Rows> RowsOf(const TZAVOLLogOptions& options, const TUnits& units)
{
    std::array<TRow, Rows> rows{};
    for (int i = 0; i < Rows; ++i) {
        const TZAVOLLogSettings& condition = options.Conditions[static_cast<std::size_t>(i)];
        // The unused row keeps its place instead of being closed up, so row i stands for condition
        // i in Check as well.
        if (condition.Condition == 0)
            continue;
        TRow& row = rows[static_cast<std::size_t>(i)];
        row.Used = true;
        row.Channel = condition.Channel;
        row.Condition = condition.Condition;
        row.ValueText = ValueText(condition.Channel, condition.Value, units);
    }
    return rows;
}

// On a fault the options hold just the rows before it, so Fault has to be looked at before Options
// is used.
TCheck Check(const std::array<TRow, Rows>& rows, const TUnits& units)
{
    TCheck check;
    for (int i = 0; i < Rows; ++i) {
        const TRow& row = rows[static_cast<std::size_t>(i)];
        TZAVOLLogSettings& condition = check.Options.Conditions[static_cast<std::size_t>(i)];
        if (!row.Used)
            continue;
        // The number is tested before the comparison, so a row that lacks both is reported as
        // NotANumber.
        const std::optional<double> value = ParseValue(row.ValueText);
        if (!value) {
            check.Fault = TCheck::Problem::NotANumber;
            // Rows are reported counted from 1, so index 0 gives 1.
            check.Row = i + 1;
            return check;
        }
        if (row.Condition == 0) {
            check.Fault = TCheck::Problem::NoCondition;
            check.Row = i + 1;
            return check;
        }
        condition.Channel = row.Channel;
        condition.Condition = row.Condition;
        // Converted in double and narrowed to the stored single only at the end, which keeps the
        // rounding to one step.
        condition.Value = static_cast<float>(ShownToStored(row.Channel, *value, units));
    }
    return check;
}
} // namespace LogConditions

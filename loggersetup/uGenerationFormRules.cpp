/*
 * Holds the set-up forms' decisions as functions of unit type, engine kind and typed text, with no
 * state kept between calls. Rate lists are slices of one table whose index is the stored code. An
 * optimisation command carries both the text to send and the text that marks a refusal, so the
 * answer must be checked against the same command that was sent.
 */
#include "uGenerationFormRules.h"

#include "uSetupInitialisers.h"

#include <algorithm>

namespace GenerationFormRules
{
namespace
{
constexpr int TenHertzUnit = '0';   // 48
constexpr int FiveHertzUnit = '>';  // 62
constexpr int MaxSmoothing = 255;
constexpr int MinSmoothing = 1;
const char* const Rates[] = {"20", "10", "5", "2", "1", "0.5"};

// Units whose slower receivers start their lists further down.
int firstRateCode(int unitType)
{
    if (unitType == TenHertzUnit)
        return 1;
    if (unitType == FiveHertzUnit)
        return 2;
    return 0;
}

// Both ends are included and must lie within 0 to 5. Since the code is the table index, a list
// starting at "10" still stores 1 for it, not 0.
std::vector<TRateItem> rates(int first, int last)
{
    std::vector<TRateItem> items;
    for (int code = first; code <= last; ++code)
        items.emplace_back(QString::fromLatin1(Rates[code]), code);
    return items;
}

// Units with a small receiver: 36, 41 and 58 have fewer module channels to spare.
bool smallCapacityUnit(int unitType)
{
    return unitType == '$' || unitType == ')' || unitType == ':';
}

bool jFamily(int engineKind)
{
    return engineKind == 2 || engineKind == 4 || engineKind == 5 || engineKind == 6;
}
} // namespace

std::vector<TRateItem> LogRateItems(int unitType)
{
    // Ending at code 4 drops "0.5" for the RW units.
    return rates(firstRateCode(unitType), IsRWUnitType(unitType) ? 4 : 5);
}

std::vector<TRateItem> SerialRateItems(int unitType)
{
    return rates(firstRateCode(unitType), 4);
}

std::vector<TRateItem> EntryLogRateItems()
{
    return rates(0, 5);
}

int WarningRate(int unitType)
{
    if (unitType == TenHertzUnit)
        return 10;
    if (unitType == FiveHertzUnit)
        return 5;
    return 20;
}

bool SerialRateGroupVisible(int unitType)
{
    return IsRWUnitType(unitType) && unitType != '$' && unitType != '2';
}

std::optional<bool> SerialRateWarning(const QString& logRate, const QString& serialRate)
{
    bool logOk = false;
    bool serialOk = false;
    const int log = logRate.trimmed().toInt(&logOk);
    const int serial = serialRate.trimmed().toInt(&serialOk);
    if (!logOk || !serialOk)
        return std::nullopt;
    return log < serial;
}

std::optional<int> SmoothingLevel(const QString& text)
{
    // Only a truly empty text is left alone; blanks alone are no number and give 1. "300" gives
    // 255 and "-5" gives 1.
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return MinSmoothing;
    return static_cast<int>(std::clamp<long long>(value, MinSmoothing, MaxSmoothing));
}

TCapacity SecondGenerationCapacity(int unitType, int speedLevel, int positionLevel)
{
    // One level above 0 is enough. It takes 10 module channels from a small unit and 8 from the
    // others, whose standard count also falls from 13 to 9.
    const bool kalman = speedLevel > 0 || positionLevel > 0;
    if (smallCapacityUnit(unitType))
        return kalman ? TCapacity{10, 13} : TCapacity{20, 13};
    return kalman ? TCapacity{16, 9} : TCapacity{24, 13};
}

TOptimisationCommand OptimisationCommand(int engineKind, int unitType, int item)
{
    // Keeps the index inside the three-value tables; an item out of range takes the nearest end.
    const int i = std::clamp(item, 0, 2);
    if (jFamily(engineKind)) {
        const char* const values[] = {"0.06", "0.0", "0.07"};
        QString text = QStringLiteral("$JTAU,SPEED,") + QLatin1String(values[i]);
        if (IsRWUnitType(unitType))
            text += QLatin1Char('\r');
        // The receiver echoes the whole command when it did not take it.
        return {text, text};
    }
    // Here a refusal is recognised by the value alone: item 1 sends "$PASHS,DAP,0.3" and looks for
    // "0.3".
    const char* const values[] = {"0.4", "0.3", "0.5"};
    return {QStringLiteral("$PASHS,DAP,") + QLatin1String(values[i]), QLatin1String(values[i])};
}

// Looks for the refusal text anywhere in the answer, so an empty answer does not count as failed.
bool OptimisationFailed(const QByteArray& answer, const TOptimisationCommand& command)
{
    return QString::fromLatin1(answer).contains(command.Failed);
}

std::uint8_t GPSFormatByte(int item)
{
    return item == 1 ? 255 : 0;
}

// Any non-zero byte shows as item 1, although only 255 is written for it.
int GPSFormatItem(bool groupEnabled, std::uint8_t formatByte)
{
    return groupEnabled && formatByte != 0 ? 1 : 0;
}

} // namespace GenerationFormRules

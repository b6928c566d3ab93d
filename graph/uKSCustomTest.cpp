/*
 * Maps the menu items of the one-click tests to report requests and keeps the user's own tests in
 * small text files. Captions and requests are built from the same constant tables, indexed by
 * display unit and by tag, so a menu item and the test it starts cannot drift apart. A custom test
 * begins as defaults, is overlaid with what its file holds, passes the entry checks when edited,
 * and is then written back or turned into a request. Speeds and distances stay in display units
 * throughout; nothing here converts them.
 */
#include "uKSCustomTest.h"

#include "core/uGlobal_Variables.h"
#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <array>
#include <cmath>

namespace
{
// Files are written with '.'; older ones may carry the locale's separator.
std::optional<double> readNumber(QString text)
{
    // The '.' reading comes first, so "1.5" means 1.5 in every locale. The user's locale is tried
    // next, and replacing commas by points is the last resort. Text such as "inf" or "nan" can
    // parse but is refused by the isfinite check.
    text = text.trimmed();
    bool ok = false;
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok) value = QLocale().toDouble(text, &ok);
    if (!ok) value = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString twoDecimals(double value)
{
    return RegionalSettings::ShownNumber(value, 2);
}

// The speed rows of "Accel results" (tags 1-4) in mph, km/h and knots: start, end ("Speed >=" for tag 3).
struct SpeedRow {
    // Ends in a space because the unit name is appended directly.
    const char* Caption;
    double Start;
    double End;
};
// The first index is the velocity unit's value, so the order of the three blocks must follow the
// unit constants. The knots block holds roughly the km/h speeds: 53.96 knots is about 100 km/h.
constexpr std::array<std::array<SpeedRow, 4>, 3> SpeedRows{{
    {{{"0-60 ", 0, 60}, {"0-100 ", 0, 100}, {"0-100-0 ", 0, 100}, {"60-130 ", 60, 130}}},
    {{{"0-100 ", 0, 100}, {"0-160 ", 0, 160}, {"0-160-0 ", 0, 160}, {"100-200 ", 100, 200}}},
    {{{"0-53.96 ", 0, 53.96}, {"0-86.34 ", 0, 86.34}, {"0-86.34-0 ", 0, 86.34}, {"53.96-107.92 ", 53.96, 107.92}}},
}};

// The distance rows (tags 5-7) in metres and feet; a null caption is the quarter mile.
struct DistanceRow {
    const char* Caption;
    double Distance;
};
// Index 1 is feet; the callers use index 0 for every other distance unit. 1320 feet make the
// quarter mile.
constexpr std::array<std::array<DistanceRow, 3>, 2> DistanceRows{{
    {{{"1000 ", 1000}, {"200 ", 200}, {"100 ", 100}}},
    {{{nullptr, 1320}, {"60 ", 60}, {"330 ", 330}}},
}};

// Guards the index into SpeedRows. The unit is unsigned, so the upper bound is the only one to
// check.
bool knownVelocity(quint8 unit)
{
    return unit <= TUnitsOfMeasurement::Knots;
}
} // namespace

TCustomTestSettings DefaultCustomTest(bool accel)
{
    return accel ? TCustomTestSettings{0, 100, 0, false} : TCustomTestSettings{100, 0, 0, false};
}

// Only fields named in the text change, so the caller passes in the defaults. For an acceleration
// the text can switch UseEndDistance on but not off.
void ParseCustomTestSettings(const QString& text, bool accel, TCustomTestSettings& settings)
{
    // The skip counts from the start of the line, not from the label found: "start speed:" has 12
    // characters, so "start speed:60" leaves "60".
    const auto take = [](const QString& line, int skip, double& field) {
        if (const std::optional<double> value = readNumber(line.mid(skip))) field = *value;
    };
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        QString line = raw;
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        line = line.toLower();
        // "Use end distance" is written without a colon, so it slips past the "end distance:"
        // branch and reaches the last one.
        if (line.contains(QLatin1String("start speed:")))
            take(line, 12, settings.StartSpeed);
        else if (line.contains(QLatin1String("end speed:")))
            take(line, 10, settings.EndSpeed);
        else if (line.contains(QLatin1String("end distance:")))
            take(line, 13, settings.EndDistance);
        else if (line.contains(QLatin1String("use end distance")))
            settings.UseEndDistance = true;
    }
    // Done after the loop so that distance lines in a deceleration file have no effect.
    if (!accel) {
        settings.EndDistance = 0;
        settings.UseEndDistance = false;
    }
}

QString FormatCustomTestSettings(const TCustomTestSettings& settings, bool accel)
{
    // Fifteen digits keep 0.1 as "0.1", where seventeen would give 0.10000000000000001.
    const auto number = [](double value) { return QString::number(value, 'g', 15); };
    QString text = QStringLiteral("Start speed:") + number(settings.StartSpeed) + QStringLiteral("\r\n") +
                   QStringLiteral("End speed:") + number(settings.EndSpeed) + QStringLiteral("\r\n");
    if (accel) {
        text += QStringLiteral("End distance:") + number(settings.EndDistance) + QStringLiteral("\r\n");
        // The line's presence is the whole flag; leaving it out means the test ends at a speed.
        if (settings.UseEndDistance) text += QStringLiteral("Use end distance\r\n");
    }
    return text;
}

QString CustomTestPath(const QString& folder, bool accel)
{
    return QDir(folder).filePath(accel ? QStringLiteral("Custom Accel.txt") : QStringLiteral("Custom Decel.txt"));
}

// A file that cannot be opened, as before the first save, simply leaves the defaults.
std::optional<TCustomTestSettings> GetKSCustomAccelDecelSettings(const QString& folder, bool accel)
{
    TCustomTestSettings settings = DefaultCustomTest(accel);
    if (!QDir().mkpath(folder)) return std::nullopt;
    QFile file(CustomTestPath(folder, accel));
    if (file.open(QIODevice::ReadOnly)) ParseCustomTestSettings(QString::fromLatin1(file.readAll()), accel, settings);
    return settings;
}

bool SetKSCustomAccelDecelSettings(const QString& folder, bool accel, const TCustomTestSettings& settings)
{
    if (!QDir().mkpath(folder)) return false;
    TSafeSave save(CustomTestPath(folder, accel));
    // The && chain stops at the first failure, so an incomplete write is not committed.
    return save.Open() && save.Write(FormatCustomTestSettings(settings, accel)) && save.Commit();
}

QString CustomTestCaption(const TCustomTestSettings& settings, bool accel)
{
    const QString custom = Translations::tr("IDS_CUSTOM") + QStringLiteral(" (");
    // A deceleration shows its speeds even when UseEndDistance is set.
    if (accel && settings.UseEndDistance)
        return custom + twoDecimals(settings.EndDistance) + u' ' + DistanceUnitName() + u')';
    return custom + twoDecimals(settings.StartSpeed) + u'-' + twoDecimals(settings.EndSpeed) + u' ' +
           SpeedUnitName() + u')';
}

// The unit names come from the current display settings, not from the arguments, so callers must
// pass the current display units or captions and numbers disagree.
std::optional<std::vector<TGraphTestItem>> AccelTestItems(quint8 velocityUnit, quint8 distanceUnit)
{
    if (!knownVelocity(velocityUnit)) return std::nullopt;
    const QString speedUnit = SpeedUnitName();
    const QString distanceName = DistanceUnitName();
    std::vector<TGraphTestItem> items{{0, QStringLiteral("0-") + Translations::tr("IDS_VMAX")}};
    for (int n = 0; n < 4; ++n)
        items.push_back({n + 1, QString::fromLatin1(SpeedRows[velocityUnit][size_t(n)].Caption) + speedUnit});
    const auto& distances = DistanceRows[distanceUnit == TUnitsOfMeasurement::Feet ? 1 : 0];
    for (int n = 0; n < 3; ++n) {
        const char* caption = distances[size_t(n)].Caption;
        // Table row n becomes tag n + 5, which AccelTestRequest undoes with tag - 5. The quarter
        // mile carries no unit.
        items.push_back({n + 5, caption ? QString::fromLatin1(caption) + distanceName : Translations::tr("IDS_QTRMILE")});
    }
    return items;
}

std::optional<std::vector<TGraphTestItem>> DecelTestItems(quint8 velocityUnit)
{
    if (!knownVelocity(velocityUnit)) return std::nullopt;
    const QString unit = SpeedUnitName();
    return std::vector<TGraphTestItem>{{0, QStringLiteral("70-0") + unit}, {1, QStringLiteral("50-0 ") + unit}};
}

std::optional<TGraphTestRequest> AccelTestRequest(int tag, quint8 velocityUnit, quint8 distanceUnit)
{
    TGraphTestRequest request;
    // Distance tests are answered before the velocity unit is checked, as they need no speed row.
    // Tag 5 in feet gives an end distance of 1320 from a start speed of 0.
    if (tag >= 5 && tag <= 7) {
        const auto& distances = DistanceRows[distanceUnit == TUnitsOfMeasurement::Feet ? 1 : 0];
        request.Set = TGraphTestRequest::Conditions{true, distances[size_t(tag - 5)].Distance, 0};
        return request;
    }
    // Tag 0, the top speed item, and unknown tags run the default acceleration test without
    // conditions.
    if (tag < 1 || tag > 4) return request;
    if (!knownVelocity(velocityUnit)) return std::nullopt;
    const SpeedRow& row = SpeedRows[velocityUnit][size_t(tag - 1)];
    // The zero-to-zero test takes its speed through SpeedAtLeast and leaves Set empty; in km/h
    // that is 160.
    if (tag == 3) {
        request.Test = TRepGenTestItem::ZeroToZeroTest;
        request.SpeedAtLeast = row.End;
    } else {
        // Conditions lists the end value before the start speed: tag 4 in mph gives end 130, start
        // 60.
        request.Set = TGraphTestRequest::Conditions{false, row.End, row.Start};
    }
    return request;
}

// Tag 0 brakes from 70, any other tag from 50, in whichever speed unit is displayed.
TGraphTestRequest DecelTestRequest(int tag)
{
    TGraphTestRequest request;
    request.Test = TRepGenTestItem::BrakeTest;
    request.Set = TGraphTestRequest::Conditions{false, 0, tag == 0 ? 70.0 : 50.0};
    return request;
}

TGraphTestRequest CustomTestRequest(const TCustomTestSettings& settings, bool accel)
{
    TGraphTestRequest request;
    request.Test = accel ? TRepGenTestItem::AccelTest : TRepGenTestItem::BrakeTest;
    if (accel && settings.UseEndDistance)
        request.Set = TGraphTestRequest::Conditions{true, settings.EndDistance, settings.StartSpeed};
    else
        request.Set = TGraphTestRequest::Conditions{false, settings.EndSpeed, settings.StartSpeed};
    return request;
}

// Unreadable entries are collected into one message, a line each, before the values are compared.
// The result is written only when every check has passed.
std::optional<QString> CheckCustomTestEntries(const QString& start, const QString& end, const QString& distance,
                                              bool accel, bool useEndDistance, TCustomTestSettings& result)
{
    QString errors;
    const std::optional<double> startSpeed = readNumber(start);
    const std::optional<double> endSpeed = readNumber(end);
    // A deceleration's distance text is not read, so leftover text there cannot block the dialog.
    const std::optional<double> endDistance = accel ? readNumber(distance) : std::optional<double>(0.0);
    if (!startSpeed) errors += Translations::tr("IDS_STARTINVALID") + u'\n';
    if (!endSpeed) errors += Translations::tr("IDS_ENDINVALID") + u'\n';
    if (!endDistance) errors += Translations::tr("IDS_DISTINVALID") + u'\n';
    if (!errors.isEmpty()) return errors;
    if (!accel) {
        // Equal speeds are refused too: 100 to 100 is no braking test.
        if (!(*startSpeed > *endSpeed)) return Translations::tr("IDS_STARTMUSTBEGREATER");
        result = {*startSpeed, *endSpeed, 0, false};
        return std::nullopt;
    }
    // When the test ends at a distance the two speeds are not compared, so the start speed may
    // exceed the end speed.
    if (useEndDistance && !(std::abs(*endDistance) > 1e-12)) return Translations::tr("IDS_DISTANCEZERO");
    if (!useEndDistance && !(*startSpeed < *endSpeed)) return Translations::tr("IDS_STARTMUSTBELESS");
    // The distance is kept even when the test ends at a speed, so it is still there when the user
    // switches back.
    result = {*startSpeed, *endSpeed, *endDistance, useEndDistance};
    return std::nullopt;
}

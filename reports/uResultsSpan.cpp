/*
 * Finds the samples at which a test started and ended by comparing stored times with a time
 * channel, and rewrites the bracketed units in column headers after a unit change. The search
 * reads times through a callback, so it needs no access to the channel itself. For headers,
 * CurrentUnitTitles gathers the translated names from the program's settings and RetitleUnitHeader
 * applies them to one header at a time, working only on what it is passed.
 */
#include "reports/uResultsSpan.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace
{

// Gives the fewest digits that still read back as the same double, so a time in a message is
// exactly the one searched for.
QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString bracketed(const QString& name) { return QLatin1Char('(') + name + QLatin1Char(')'); }

} // namespace

bool SameTime(double a, double b)
{
    // The floor of 1e-12 governs magnitudes below 1, zero included; from there the tolerance grows
    // with the time, to 1e-10 at 100.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tolerance;
}

TTestSpanSearch FindTestSpan(const std::function<double(int)>& time, int count, double startTime, double endTime,
                             const QString& fileName)
{
    TTestSpanSearch search;
    // Each index keeps its first match, and one sample can serve as both when the two times are
    // equal. With a count of 0 both stay -1 and the error names both times.
    for (int i = 0; i < count && !search.Found(); ++i) {
        const double t = time(i);
        if (search.StartSample < 0 && SameTime(t, startTime))
            search.StartSample = i;
        if (search.EndSample < 0 && SameTime(t, endTime))
            search.EndSample = i;
    }
    // An index found alone is kept although Error is set, so callers need Found() to know that
    // both are valid.
    if (search.StartSample < 0 && search.EndSample < 0)
        search.Error = QStringLiteral("Start and end of test not found - FileName = ") + fileName +
                       QStringLiteral(" Start time = ") + shortest(startTime) + QStringLiteral(" End time = ") +
                       shortest(endTime);
    else if (search.StartSample < 0)
        search.Error = QStringLiteral("Start of test not found - FileName = ") + fileName +
                       QStringLiteral(" Start time = ") + shortest(startTime);
    else if (search.EndSample < 0)
        search.Error = QStringLiteral("End of test not found - FileName = ") + fileName +
                       QStringLiteral(" End time = ") + shortest(endTime);
    return search;
}

std::optional<QString> RetitleUnitHeader(const QString& header, const TUnitTitles& titles)
{
    // Most of the 37 columns are blank.
    if (header.isEmpty())
        return std::nullopt;
    // A header without a subject word is left alone even if it holds a bracketed unit, so free
    // text such as "Gate (m)" survives.
    const bool carriesUnits = std::any_of(titles.Subjects.begin(), titles.Subjects.end(), [&](const QString& s) {
        return !s.isEmpty() && header.contains(s);
    });
    if (!carriesUnits)
        return std::nullopt;
    QString text = header;
    for (const QString& unit : titles.DistanceUnits) {
        // Skips the unit already in force. An empty current name also matches here, so a missing
        // name changes nothing.
        if (unit.isEmpty() || unit.startsWith(titles.CurrentDistance))
            continue;
        // Matching the brackets too keeps a letter inside a word or a longer unit intact: with "f"
        // current, "(m)" becomes "(f)" but "(mph)" stays.
        text.replace(bracketed(unit), bracketed(titles.CurrentDistance));
    }
    if (!titles.PreviousSpeed.isEmpty() && titles.PreviousSpeed != titles.CurrentSpeed)
        text.replace(bracketed(titles.PreviousSpeed), bracketed(titles.CurrentSpeed));
    for (const QString& unit : titles.Accelerations) {
        if (unit.isEmpty() || unit == titles.TestAcceleration)
            continue;
        text.replace(bracketed(unit), bracketed(titles.TestAcceleration));
    }
    if (text == header)
        return std::nullopt;
    return text;
}

TUnitTitles CurrentUnitTitles(int testAccelerationUnit)
{
    TUnitTitles titles;
    for (const char* key : {"IDS_CORRDIST", "IDS_AVG_LONGACC", "IDS_LONGACC", "IDS_LATACC", "IDS_HEIGHT", "IDS_SPEED",
                            "IDS_DIST"})
        titles.Subjects << Translations::tr(key);
    titles.DistanceUnits << Translations::tr("IDS_M") << Translations::tr("IDS_F");
    titles.CurrentDistance = DistanceUnitName().left(1);
    const char* speedKeys[] = {"IDS_MPH", "IDS_KMH", "IDS_KNOTS"};
    const auto speedName = [&](quint8 unit) { return unit <= 2 ? Translations::tr(speedKeys[unit]) : QString(); };
    if (GlobalVariables) {
        // Without GlobalVariables, or with a unit number above 2, the name stays empty; an empty
        // previous name makes RetitleUnitHeader skip the speed step.
        titles.PreviousSpeed = speedName(GlobalVariables->UnitsOfMeasurement.PreviousVelocityUnit);
        titles.CurrentSpeed = speedName(GlobalVariables->UnitsOfMeasurement.VelocityUnit);
    }
    titles.Accelerations << Translations::tr("IDS_G") << Translations::tr("IDS_MS2") << Translations::tr("IDS_FS2");
    // The list order above must match the unit numbers 0 to 2. Numbers outside are clamped, so 7
    // takes the last name.
    titles.TestAcceleration = titles.Accelerations.value(std::clamp(testAccelerationUnit, 0, 2));
    return titles;
}

/*
 * Turns the samples of run slot 0 into text for a mapping program and saves it. WriteRouteFile has
 * Text build everything in memory, then hands the bytes to TSafeSave, so the target is opened only
 * once the text is complete. Text gets its stride from Step, walks the samples by it and formats
 * them through SampleLine. An entry number indexes EntryKeys and selects the case in Step, while
 * OfferedCount cuts the list from its end, so the three have to keep the same order.
 */
#include "uExportAutoRoute.h"

#include "platform/SafeSave.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"

#include <QDir>

#include <charconv>
#include <cmath>

namespace {
constexpr const char* EntryKeys[AutoRoute::EntryCount] = {"IDS_EVERYTRIGGER", "IDS_EVERY1MIN", "IDS_EVERY10SECS",
                                                          "IDS_EVERY5SECS",   "IDS_EVERY1SEC", "IDS_EVERY5Hz",
                                                          "IDS_EVERY20Hz",    "IDS_EVERY100Hz"};
constexpr const char* Header = "time;latitude;longitude;velocity(knots);heading";

// The value with \a decimals decimals and at least \a intDigits integer digits, "-" in front when negative.
void appendPadded(QByteArray& out, double value, int intDigits, int decimals, char point)
{
    // NaN and infinity would otherwise be printed as words in a numeric column.
    if (!std::isfinite(value))
        value = 0.0;
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed, decimals);
    const std::string_view digits(text, size_t(result.ptr - text));
    const size_t dot = digits.find('.');
    const int integerLength = int(dot == std::string_view::npos ? digits.size() : dot);
    // Looks at the rounded digits, not the value, so -0.001 at two decimals gives 0.00 without a
    // minus sign.
    const bool zero = digits.find_first_of("123456789") == std::string_view::npos;
    if (value < 0.0 && !zero)
        out.append('-');
    // The zeros follow the sign: -7.5 with three integer digits and two decimals becomes -007.50.
    for (int i = integerLength; i < intDigits; ++i)
        out.append('0');
    for (char c : digits)
        out.append(c == '.' ? point : c);
}

void appendDegrees(QByteArray& out, double degrees, char point)
{
    // appendPadded writes the minus itself, so only the plus is added here; zero carries no sign.
    if (degrees > 0.0)
        out.append('+');
    appendPadded(out, degrees, 2, 5, point);
}
} // namespace

namespace AutoRoute {

int OfferedCount(double logRate)
{
    switch (int(logRate)) {
    case 5:
        return 6;
    case 20:
        return 7;
    case 100:
        return 8;
    default:
        return 4;
    }
}

QStringList EntryTexts(double logRate)
{
    QStringList texts;
    for (int entry = 0; entry < OfferedCount(logRate); ++entry)
        texts << Translations::tr(EntryKeys[entry]);
    return texts;
}

int Step(int entry, double logRate)
{
    // Entries 1 to 4 multiply the whole samples per second, the Hz entries divide the rate: at 100
    // Hz entry 5 gives 20, at 5 Hz entry 6 gives 0.
    const int r = int(logRate);
    switch (entry) {
    case TriggerEntry:
        return 1;
    case 1:
        return r * 60;
    case 2:
        return r * 10;
    case 3:
        return r * 5;
    case 4:
        return r;
    case 5:
        return int(logRate / 5.0);
    case 6:
        return int(logRate / 20.0);
    case 7:
        return int(logRate / 100.0);
    default:
        return 0;
    }
}

QByteArray SampleLine(const TGlobalVariables& globals, qint64 index, char decimalPoint)
{
    const TStandardChannel& s = globals.StandardChannel;
    QByteArray line;
    appendPadded(line, s.UTCTime.GetValue(0, index), 6, 2, decimalPoint);
    line.append(';');
    appendDegrees(line, s.Latitude.GetValue(0, index) / 60.0, decimalPoint);
    line.append(';');
    // Stored longitudes are positive to the west.
    appendDegrees(line, -s.Longitude.GetValue(0, index) / 60.0, decimalPoint);
    line.append(';');
    // A knot is 1.852 km/h, so 185.2 km/h comes out as 100.00.
    appendPadded(line, SpeedToKmh(s.Velocity.GetValue(0, index)) / 1.852, 3, 2, decimalPoint);
    line.append(';');
    appendPadded(line, s.Heading.GetValue(0, index), 3, 2, decimalPoint);
    return line;
}

QByteArray Text(const TGlobalVariables& globals, int entry, char decimalPoint,
                const std::function<void(qint64 done, qint64 total)>& progress)
{
    const double rate = globals.FileData.GetLogRate(0);
    const int step = Step(entry, rate);
    const qint64 count = globals.FileData.GetSampleCount(0);
    const TStandardChannel& s = globals.StandardChannel;
    QByteArray text = QByteArray(Header) + "\r\n";
    // A zero step would keep the loop below on sample 0 for ever.
    if (step <= 0)
        return text;
    for (qint64 i = 0; i < count; i += step) {
        // A latitude of exactly zero counts as no position, and the sample is left out.
        if (s.Latitude.GetValue(0, i) != 0.0)
            text.append(SampleLine(globals, i, decimalPoint)).append("\r\n");
        // A trigger press is marked by its sample written once more, position or not.
        if (entry == TriggerEntry && i > 0 && s.BrakeTrigger.GetValue(0, i) == 1 &&
            s.BrakeTrigger.GetValue(0, i - 1) == 0)
            text.append(SampleLine(globals, i, decimalPoint)).append("\r\n");
        // Only indexes the stride lands on are tested, so a step of 100 reports every 25600
        // samples.
        if (progress && i % 1024 == 0)
            progress(i, count);
    }
    return text;
}
} // namespace AutoRoute

TRouteExportOutcome WriteRouteFile(const TGlobalVariables& globals, const QString& path, int entry, QChar decimalPoint,
                                   const std::function<void(qint64 done, qint64 total)>& progress)
{
    TRouteExportOutcome outcome;
    const QByteArray text = AutoRoute::Text(globals, entry, decimalPoint.toLatin1() == ',' ? ',' : '.', progress);
    // Takes off the header line. Repeated trigger lines are counted, and the number stays set even
    // when saving fails.
    outcome.Lines = text.count('\n') - 1;
    TSafeSave save(path);
    if (!save.Open()) {
        outcome.Message = save.CantCreateMessage();
        return outcome;
    }
    save.Write(text);
    if (!save.Commit()) {
        outcome.Message = save.SaveFailedMessage();
        return outcome;
    }
    outcome.Ok = true;
    return outcome;
}

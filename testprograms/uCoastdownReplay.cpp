#include "uCoastdownReplay.h"

#include "platform/Translations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace
{
constexpr double KmhPerKnot = 1.852;
constexpr double ReplayKmPerMile = 1.609344;
constexpr double ReplayStoppedKmh = 0.27;
constexpr int SteadyComparisons = 100;
constexpr double SecondsPerDay = 86400;
// A longer steady step is not a sample period (and would overflow the replay timer).
constexpr double LongestPeriodSeconds = 60;
constexpr long long TestStepMs = 50; // the test's 20 Hz
constexpr size_t StepsLooked = 1000;
constexpr int MinimumSameSteps = 10;

enum class Section { None, Header, Other, Data };

struct Columns {
    int Time = -1, Velocity = -1, Satellites = -1, X = -1, Y = -1;
    double VelocityToKmh = 1;
    int Count = 0;
};

// A field as a number, '.' the decimal point whatever the locale; read straight from the file's bytes, as an
// hour of samples has some two million fields.
std::optional<double> number(QByteArrayView text)
{
    if (text.startsWith('+'))
        text = text.sliced(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.isEmpty() && std::isfinite(value) ? std::optional<double>(value)
                                                                                          : std::nullopt;
}

std::optional<double> timeSeconds(QByteArrayView text)
{
    double hours = 0, minutes = 0;
    if (text.size() > 7) {
        const auto h = number(text.first(text.size() - 7));
        if (!h)
            return std::nullopt;
        hours = *h;
        text = text.last(7);
    }
    if (text.size() > 5) {
        const auto m = number(text.first(text.size() - 5));
        if (!m)
            return std::nullopt;
        minutes = *m;
        text = text.last(5);
    }
    const auto s = number(text);
    if (!s)
        return std::nullopt;
    const double seconds = hours * 3600 + minutes * 60 + *s;
    return std::isfinite(seconds) ? std::optional<double>(seconds) : std::nullopt; // 1e308 hours is a number
}

// The line's fields between blanks, into fields (kept from line to line so that it allocates once).
void splitFields(QByteArrayView line, std::vector<QByteArrayView>& fields)
{
    fields.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == ' ') {
            if (i > start)
                fields.push_back(line.sliced(start, i - start));
            start = i + 1;
        }
}

// The unit word of a velocity column: "kmh" or none km/h, "mph", "knots".
double velocityFactor(const QString& name)
{
    if (name.contains(QLatin1String("mph")))
        return ReplayKmPerMile;
    if (name.contains(QLatin1String("knot")))
        return KmhPerKnot;
    return 1.0;
}

Section sectionOf(const QString& line)
{
    if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
        return Section::None;
    const QString name = line.mid(1, line.size() - 2).trimmed();
    if (name == QLatin1String("header"))
        return Section::Header;
    return name == QLatin1String("data") ? Section::Data : Section::Other;
}

void nameColumn(Columns& c, const QString& name)
{
    const int index = c.Count++;
    if (c.Time < 0 && name.contains(QLatin1String("time")))
        c.Time = index;
    else if (c.Velocity < 0 && name.contains(QLatin1String("velocity"))) {
        c.Velocity = index;
        c.VelocityToKmh = velocityFactor(name);
    } else if (c.Satellites < 0 && name.contains(QLatin1String("satellites")))
        c.Satellites = index;
    else if (c.X < 0 && name.contains(QLatin1String("x_accel")))
        c.X = index;
    else if (c.Y < 0 && name.contains(QLatin1String("y_accel")))
        c.Y = index;
}

QString lineMessage(const char* key, int line)
{
    return Translations::tr(key).arg(line);
}

// Period of the thinned samples: a time step that repeats 100 times in a row.
struct PeriodFinder {
    double Previous = 0, PreviousStep = 0;
    int Same = 0;
    bool First = true, Found = false;
    double PeriodMs = 100;
    void Add(double time)
    {
        if (Found)
            return;
        const double step = First ? 0 : std::round(std::fabs(time - Previous) * 1000) / 1000;
        First = false;
        Previous = time;
        Same = step == PreviousStep ? Same + 1 : 0;
        PreviousStep = step;
        if (Same >= SteadyComparisons && step > 0 && step <= LongestPeriodSeconds) {
            Found = true;
            PeriodMs = step * 1000;
        }
    }
};

// The lines per 20 Hz sample that the file's commonest time step gives: 1 at 20 Hz, 5 at 100 Hz; nothing when
// the steps are too few or give no whole number.
std::optional<int> linesPer20HzSample(const std::vector<TReplayEntry>& entries)
{
    std::map<long long, int> steps; // in milliseconds
    for (size_t i = 1; i < entries.size() && i <= StepsLooked; ++i)
        ++steps[std::llround((entries[i].Time - entries[i - 1].Time) * 1000)];
    const auto commonest = std::max_element(steps.begin(), steps.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    if (commonest == steps.end() || commonest->second < MinimumSameSteps || commonest->first <= 0 ||
        TestStepMs % commonest->first != 0)
        return std::nullopt;
    return int(TestStepMs / commonest->first);
}
} // namespace

std::optional<double> TimeTextToSeconds(QStringView text)
{
    return timeSeconds(text.toLatin1());
}

TReplayLoad LoadReplayFile(QIODevice& file, const TReplayOptions& options)
{
    TReplayLoad result;
    Columns columns;
    Section section = Section::None;
    int lineNumber = 0;
    const qint64 size = std::max<qint64>(1, file.size());
    // header
    while (section != Section::Data && !file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed().toLower();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        if (const Section s = sectionOf(line); s != Section::None)
            section = s;
        else if (section == Section::Header)
            nameColumn(columns, line);
    }
    if (section != Section::Data || columns.Time < 0 || columns.Velocity < 0 || columns.Satellites < 0) {
        result.Message = Translations::tr("IDS_RZ_REPLAYCOLUMNS");
        return result;
    }
    // The test corrects the speed with both accelerations; a header that ends before them is cut short.
    if (columns.X < 0 || columns.Y < 0) {
        result.Message = Translations::tr("IDS_RZ_REPLAYACCEL");
        return result;
    }
    const int needed =
        std::max({columns.Time, columns.Velocity, columns.Satellites, columns.X, columns.Y}) + 1;
    const double toUnit = options.Mph ? 1 / ReplayKmPerMile : 1.0;
    std::vector<QByteArrayView> fields;
    bool started = false;
    double dayOffset = 0, lastTime = -1;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        ++lineNumber;
        const QByteArrayView line = QByteArrayView(raw).trimmed();
        if (line.isEmpty())
            continue;
        if (options.Progress && lineNumber % 4096 == 0 && !options.Progress(int(file.pos() * 100 / size)))
            return result;
        splitFields(line, fields);
        if (qsizetype(fields.size()) < needed) {
            result.Line = lineNumber;
            result.Message = lineMessage("IDS_RZ_REPLAYSHORTLINE", lineNumber);
            return result;
        }
        const std::optional<double> time = timeSeconds(fields[size_t(columns.Time)]);
        if (!time) {
            result.Line = lineNumber;
            result.Message = lineMessage("IDS_RZ_REPLAYNOTNUMBER", lineNumber);
            return result;
        }
        // The replay begins at the first line on a whole second.
        if (!started) {
            if (std::fabs(*time - std::round(*time)) > 1e-6)
                continue;
            started = true;
        }
        const auto value = [&](int column) -> std::optional<double> {
            return column < 0 ? std::optional<double>(0.0) : number(fields[size_t(column)]);
        };
        const std::optional<double> velocity = value(columns.Velocity), x = value(columns.X), y = value(columns.Y);
        if (!velocity || !x || !y || !value(columns.Satellites)) {
            result.Line = lineNumber;
            result.Message = lineMessage("IDS_RZ_REPLAYNOTNUMBER", lineNumber);
            return result;
        }
        // Past midnight the clock starts again at 0.
        double seconds = *time + dayOffset;
        if (lastTime >= 0 && seconds < lastTime - SecondsPerDay / 2) {
            dayOffset += SecondsPerDay;
            seconds += SecondsPerDay;
        }
        lastTime = seconds;
        double kmh = *velocity * columns.VelocityToKmh;
        if (!std::isfinite(seconds) || !std::isfinite(kmh)) { // finite in the file, too large once converted
            result.Line = lineNumber;
            result.Message = lineMessage("IDS_RZ_REPLAYNOTNUMBER", lineNumber);
            return result;
        }
        if (kmh < ReplayStoppedKmh)
            kmh = 0;
        result.Entries.push_back({seconds, kmh * toUnit, *x, *y});
    }
    // The test takes 20 samples a second; the file's own time steps say how far apart its lines are, and
    // they decide over the rate the user named, which is only needed when the steps do not tell.
    const int step = linesPer20HzSample(result.Entries).value_or(options.FileRate == 100 ? 5 : 1);
    if (step > 1) {
        size_t kept = 0;
        for (size_t i = 0; i < result.Entries.size(); i += size_t(step))
            result.Entries[kept++] = result.Entries[i];
        result.Entries.resize(kept);
    }
    PeriodFinder period;
    for (const TReplayEntry& entry : result.Entries)
        period.Add(entry.Time);
    result.PeriodMs = period.PeriodMs;
    result.Ok = true;
    return result;
}

/*
 * Turns the aquaplaning settings into the text of the configuration file and back, and builds and
 * inspects the text of results files. The functions work on byte arrays, so opening, reading and
 * writing the files is left to the caller. ConfigText and ReadConfig share the caption constants
 * and the line order, so a change to one has to be matched in the other. BeforeNewRows judges
 * existing text against what ResultsHeader gives, and LastRunNumber looks in the same kind of text
 * for run numbers.
 */
#include "uZoreredarFiles.h"

#include <QLocale>

#include <cmath>

namespace ZoreredarFiles
{
namespace
{
constexpr char Eol[] = "\r\n";
// The space at the end of each caption is part of the match in ReadConfig: an empty file name is
// still written with it, and a line that has lost it counts as damaged.
const QByteArray VelocityLine = "Velocity Units: ";
const QByteArray DistanceLine = "Distance Units: ";
const QByteArray ThresholdLine = "Wheel Slip Threshold(%): ";
const QByteArray RetestLine = "Auto Retest: ";
const QByteArray WheelsLine = "Wheel Inputs: ";
const QByteArray ManualLine = "Manual Save File: ";
const QByteArray AutosaveFileLine = "Autosave File: ";
const QByteArray AutosaveLine = "Autosave: ";

QByteArray onOff(bool on)
{
    return on ? "On" : "Off";
}

// The value after a line's caption; nothing when the line has another caption.
std::optional<QByteArray> valueOf(const QByteArray& line, const QByteArray& caption)
{
    return line.startsWith(caption) ? std::optional<QByteArray>(line.mid(caption.size())) : std::nullopt;
}
} // namespace

QByteArray ConfigText(const TAquaplaningSettings& s)
{
    // Indexed by VelocityUnit: 0, 1 and 2 are the same codes that ReadConfig gives back for these
    // words.
    static const std::array<QByteArray, 3> velocity{"kph", "mph", "knt"};
    QByteArray text;
    const auto line = [&text](const QByteArray& content) { text += content + Eol; };
    line(ConfigFirstLine);
    line(QByteArray());
    // A unit code outside 0 to 2 is written as kph instead of indexing past the array.
    line(VelocityLine + velocity[s.VelocityUnit < 3 ? s.VelocityUnit : 0]);
    line(DistanceLine + (s.DistanceUnit == 1 ? "f" : "m"));
    // 15 significant digits, so that 0.29 is written as 29 and not as 28.999999999999996.
    line(ThresholdLine + QByteArray::number(s.SlipThreshold * 100, 'g', 15));
    line(RetestLine + onOff(s.AutoRetest));
    line(WheelsLine + (s.WheelCount == 4 ? "4" : "2"));
    line(ManualLine + s.ManualSaveFile.toUtf8());
    line(AutosaveFileLine + s.AutosaveFile.toUtf8());
    line(AutosaveLine + onOff(s.Autosave));
    return text;
}

ConfigRead ReadConfig(const QByteArray& text, const TAquaplaningSettings& defaults)
{
    ConfigRead result;
    result.Settings = defaults;
    // Text that ends with a line end yields one more, empty item, so ten written lines split into
    // eleven; hence the later test is for fewer than ten, not for exactly ten.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // Values collect in this copy and reach the result only after the tenth line has passed, so a
    // fault halfway leaves no half-read settings behind.
    TAquaplaningSettings s = defaults;
    const auto fail = [&](int line) {
        result.Line = line;
        return result;
    };
    if (lines.size() < 10 || lines[0] != ConfigFirstLine)
        return fail(1);
    const auto v = valueOf(lines[2], VelocityLine);
    if (!v)
        return fail(3);
    // A missing caption fails the read, but an unknown unit word after the right caption only
    // keeps the default unit.
    if (*v == "kph")
        s.VelocityUnit = 0;
    else if (*v == "mph")
        s.VelocityUnit = 1;
    else if (*v == "knt")
        s.VelocityUnit = 2;
    const auto d = valueOf(lines[3], DistanceLine);
    if (!d)
        return fail(4);
    s.DistanceUnit = *d == "f" ? 1 : (*d == "m" ? 0 : s.DistanceUnit);
    // The whole number after the caption: a threshold of 5 reads as 5, not as " 5".
    const auto t = valueOf(lines[4], ThresholdLine);
    // Stays false when the caption is missing, so the one test below covers a wrong caption and an
    // unreadable number alike.
    bool ok = false;
    const double percent = t ? QLocale::c().toDouble(QString::fromLatin1(t->trimmed()), &ok) : 0;
    if (!ok || !std::isfinite(percent) || percent <= 0 || percent >= 100) // "nan" reads as a number
        return fail(5);
    s.SlipThreshold = percent / 100;
    const auto r = valueOf(lines[5], RetestLine);
    if (!r)
        return fail(6);
    if (*r == "Off")
        s.AutoRetest = false;
    const auto w = valueOf(lines[6], WheelsLine);
    if (!w)
        return fail(7);
    if (*w == "4")
        s.WheelCount = 4;
    const auto m = valueOf(lines[7], ManualLine);
    if (!m)
        return fail(8);
    s.ManualSaveFile = QString::fromUtf8(*m);
    const auto f = valueOf(lines[8], AutosaveFileLine);
    if (!f)
        return fail(9);
    s.AutosaveFile = QString::fromUtf8(*f);
    const auto a = valueOf(lines[9], AutosaveLine);
    if (!a)
        return fail(10);
    s.Autosave = *a == "On";
    result.Ok = true;
    result.Settings = s;
    return result;
}

QByteArray ResultsHeader(const TAquaplaningSettings& s)
{
    static const std::array<QByteArray, 3> units{"km/h", "mph", "knots"};
    const QByteArray unit = units[s.VelocityUnit < 3 ? s.VelocityUnit : 0];
    const QByteArray distance = s.DistanceUnit == 1 ? "ft" : "m";
    return "Run:\tEnt Speed (" + unit + "):\tSlip (%):\tAP Speed (" + unit + "):\tAP Dist (" + distance +
           "):\tAP Occurred:" + Eol;
}

QByteArray BeforeNewRows(const QByteArray& text, const TAquaplaningSettings& settings)
{
    const QByteArray header = ResultsHeader(settings);
    // Run lines begin "Run " and a number, so only a header line begins "Run:" TAB.
    const QByteArray headerStart = "Run:\t";
    // A header on the very first line has no line feed before it, so it is looked for separately;
    // a later header found below takes its place.
    qsizetype start = text.startsWith(headerStart) ? 0 : -1;
    if (const qsizetype last = text.lastIndexOf("\n" + headerStart); last >= 0)
        start = last + 1;
    bool underHeader = false;
    if (start >= 0) {
        const qsizetype end = text.indexOf('\n', start);
        QByteArrayView line = QByteArrayView(text).sliced(start, (end < 0 ? text.size() : end) - start);
        if (line.endsWith('\r'))
            line.chop(1);
        // Both sides are compared without their line ends (sizeof Eol - 1 is 2, for CR and LF), so
        // a header ended by LF alone still matches.
        underHeader = line == QByteArrayView(header).chopped(qsizetype(sizeof Eol - 1));
    }
    // A last line without its line end (a file ended by hand) is not joined to the next one.
    const QByteArray lineEnd = text.isEmpty() || text.endsWith('\n') ? QByteArray() : QByteArray(Eol);
    // With a matching header and a complete last line this is empty, and for empty text it is the
    // header alone.
    return underHeader ? lineEnd : lineEnd + header;
}

QByteArray ResultsLine(const TAquaplaning& test, int row)
{
    QByteArray line;
    for (int column = 0; column < TAquaplaning::ResultColumns; ++column)
        line += test.Cell(column, row).toUtf8() + '\t';
    return line + Eol;
}

int LastRunNumber(const QByteArray& text)
{
    // The highest number wins, not the last one: runs 3, 7, 4 give 7. The header begins "Run:" and
    // so never matches "Run ".
    int last = 0;
    const QByteArray runStart = "Run ";
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(runStart)) continue;
        QByteArray cell = line.mid(runStart.size());
        // "Run 12", a TAB and further cells leave "12"; without a TAB, trimmed() below drops a
        // trailing CR. Text that is no number is skipped.
        if (const qsizetype tab = cell.indexOf('\t'); tab >= 0) cell.truncate(tab);
        bool ok = false;
        const int number = cell.trimmed().toInt(&ok);
        if (ok) last = std::max(last, number);
    }
    return last;
}

} // namespace ZoreredarFiles

/*
 * Carries a calibration test from the ini text to the finished sheet, in free functions that keep
 * no state between calls. LoadProductionTestIni cuts the text into sections, finds the connected
 * unit's line and the header columns, and RequirementGrid turns that line into rows of ideal and
 * tolerance texts. ForcedValue derives from an ideal text what to put on the output, ReadingText
 * formats the measured value and JudgeReading compares the three texts. A section has to come from
 * a load that ended with Ok; otherwise its positions may still be -1, and the grid then gets no
 * rows.
 */
#include "loggersetup/uProductionTestLogic.h"

#include "platform/Translations.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ShownDecimals = 4; // the finest shown precision: analogue tolerances and readings
// Matches the position of "Actual" in the sheet's column title, so the two have to be changed
// together.
constexpr int IdealPadding = 14;
// Forced value per volt of the ideal: 2.5 V gives 200 here and, with the slip sensor's 36, gives
// 90.
constexpr double AnalogueFactor = 80;
constexpr double SlipAnalogueFactor = 36;
constexpr double DigitalFactor = 0.00900009;
constexpr double SecondGenerationLowestReading = 0.5;

const char* const SectionNames[] = {ProductionTest::AnalogueMeters, ProductionTest::DigitalMeters,
                                    ProductionTest::AnalogueRequirements, ProductionTest::DigitalRequirements};

// The name may stand anywhere in the line, so a heading with other text around it still ends the
// section before it.
bool isSectionStart(const QString& line)
{
    return std::any_of(std::begin(SectionNames), std::end(SectionNames),
                       [&](const char* name) { return line.contains(QLatin1String(name)); });
}

// The lines after the first line naming section, up to an empty line, the next section or the end.
std::optional<QStringList> sectionLines(const QStringList& lines, const char* section)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(QLatin1String(section)))
            continue;
        QStringList entries;
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            if (lines[j].trimmed().isEmpty() || isSectionStart(lines[j]))
                break;
            entries << lines[j];
        }
        return entries;
    }
    // Nothing means the heading was not found; a heading without entries gave an empty list above,
    // and the loader words the two cases differently.
    return std::nullopt;
}

// Takes the first field that equals the name apart from case and outer blanks; a -1 later makes
// field() return an empty text.
int columnOf(const QStringList& header, const char* name)
{
    for (int i = 0; i < header.size(); ++i)
        if (header[i].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The first unit line (never the header) whose first field is part of the part-number text.
int matchingLine(const QStringList& lines, const QString& partNumbers)
{
    // Only the part-number text is raised to capitals, so a kind written in small letters in the
    // ini finds no match.
    const QString upper = partNumbers.toUpper();
    for (int i = 1; i < lines.size(); ++i) {
        // Kinds are tried in file order and a partial match is enough: with AB1 listed before
        // AB12, a unit with AB12 gets the AB1 line. Longer kinds therefore have to come first.
        const QString first = lines[i].section(QLatin1Char(';'), 0, 0).trimmed();
        if (!first.isEmpty() && upper.contains(first))
            return i;
    }
    return -1;
}

std::optional<double> fileNumber(const QString& text)
{
    bool ok = false;
    // The C locale reads '.' as the decimal point whatever the PC's regional settings are. The
    // finite check below also turns down texts such as inf and nan.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString field(const TRequirementSection& section, int column)
{
    if (section.MatchedLine < 0 || column < 0)
        return QString();
    // A matched line with fewer fields than the header yields an empty text here instead of an
    // access out of range.
    return SplitDelimited(section.Lines.value(section.MatchedLine)).value(column);
}

// A shown number in units of 10^-4, exactly; nothing when it is no plain decimal of that precision.
std::optional<qint64> shownUnits(const QString& text)
{
    // Twelve whole digits at most keep the scaled value below 10^16, well inside qint64. More than
    // four decimals fail rather than being rounded.
    static const QRegularExpression plain(QStringLiteral("^\\s*([-+]?)(\\d{1,12})(?:[.,](\\d{0,4}))?\\s*$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    qint64 units = m.captured(2).toLongLong() * 10000;
    // Padding on the right gives the decimals their weight: 2.5 becomes 5000 and so 25000 units,
    // 2.05 becomes 0500 and so 20500. A missing fraction pads to 0000.
    const QString decimals = m.captured(3).leftJustified(ShownDecimals, QLatin1Char('0'));
    units += decimals.toLongLong();
    // The sign is applied last, to whole part and fraction together; -0.5 would lose it in a whole
    // part of 0.
    return m.captured(1) == QLatin1String("-") ? -units : units;
}

QString missingColumns(const TRequirementSection& section, const char* name, QString error)
{
    if (section.UnitColumn < 0)
        error = QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_NOINDEXUNIT");
    if (section.ValuesColumn < 0)
        error = QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_NOINDEXVALUES");
    if (section.ToleranceColumn < 0)
        error = QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_NOINDEXTOLERANCE");
    return error;
}

void readHeader(TRequirementSection& section)
{
    // Uses the same splitter as field(), so that a position found here picks the matching field of
    // the unit line.
    const QStringList header = SplitDelimited(section.Lines.value(0));
    section.UnitColumn = columnOf(header, "UNIT");
    section.ValuesColumn = columnOf(header, "VALUES");
    section.ToleranceColumn = columnOf(header, "TOLERANCE");
}

} // namespace

QStringList SplitDelimited(const QString& line)
{
    QStringList fields;
    const QChar delimiter = QLatin1Char(';');
    const QChar quote = QLatin1Char('"');
    auto blank = [](QChar c) { return c.unicode() <= ' '; };
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && blank(line[i]))
        ++i;
    // Each pass takes one field and the separator behind it. Blanks alone separate too, so a;b c
    // gives three fields, while a;;b gives an empty middle one because the value scan stops at
    // once on the second delimiter.
    while (i < n) {
        QString value;
        if (line[i] == quote) {
            ++i;
            while (i < n) {
                if (line[i] == quote) {
                    // The doubled quote has to be tested before the closing one. Without a closing
                    // quote the field runs to the end of the line.
                    if (i + 1 < n && line[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += line[i++];
            }
        } else {
            // A list such as {0.5,1,2.5} stays whole here, but {0.5, 1} breaks at the blank and
            // shifts the columns after it unless it is quoted.
            const qsizetype start = i;
            while (i < n && !blank(line[i]) && line[i] != delimiter)
                ++i;
            value = line.mid(start, i - start);
        }
        fields << value;
        while (i < n && blank(line[i]))
            ++i;
        if (i < n && line[i] == delimiter) {
            // A delimiter as the very last character still announces a field: "a;" gives a and an
            // empty text. The main loop would end without adding it.
            if (i + 1 == n)
                fields << QString();
            do
                ++i;
            while (i < n && blank(line[i]));
        }
    }
    return fields;
}

TProductionIniLoad LoadProductionTestIni(const QString& text, const QString& partNumbers)
{
    TProductionIniLoad result;
    QStringList lines = text.split(QLatin1Char('\n'));
    // Meter names are passed on as they stand, so a carriage return left from a CRLF file would
    // become part of them.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);

    QString errors;
    // Gathers a message for each absent or empty section instead of stopping, so that one failed
    // load names them all.
    auto collect = [&](const char* name) {
        const std::optional<QStringList> entries = sectionLines(lines, name);
        if (!entries)
            errors += QLatin1Char('\n') + Translations::tr("IDS_PRODTEST_NOSECTION").arg(QLatin1String(name));
        else if (entries->isEmpty())
            errors += QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_SECTIONEMPTY");
        return entries.value_or(QStringList());
    };
    TProductionTestIni& ini = result.Ini;
    ini.AnalogueMeters = collect(ProductionTest::AnalogueMeters);
    ini.DigitalMeters = collect(ProductionTest::DigitalMeters);
    ini.Analogue.Lines = collect(ProductionTest::AnalogueRequirements);
    ini.Digital.Lines = collect(ProductionTest::DigitalRequirements);
    for (auto [section, name] : {std::pair{&ini.Analogue, ProductionTest::AnalogueRequirements},
                                 std::pair{&ini.Digital, ProductionTest::DigitalRequirements}}) {
        // An empty section was already reported by collect and needs no second message.
        if (section->Lines.isEmpty())
            continue;
        section->MatchedLine = matchingLine(section->Lines, partNumbers);
        if (section->MatchedLine < 0)
            errors += QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_NODATAFOR") + partNumbers;
    }
    const QString invalid = Translations::tr("IDS_PRODTEST_INVALIDINI");
    if (!errors.isEmpty()) {
        result.Error = invalid + errors;
        return result;
    }
    // Both sections have a header and a matched line from here on, because the failures above have
    // returned.
    readHeader(ini.Analogue);
    readHeader(ini.Digital);
    QString columns = missingColumns(ini.Analogue, ProductionTest::AnalogueRequirements, QString());
    columns = missingColumns(ini.Digital, ProductionTest::DigitalRequirements, columns);
    if (!columns.isEmpty()) {
        result.Error = invalid + columns;
        return result;
    }
    // A tolerance that is no number would judge every reading against nothing.
    for (auto [section, name] : {std::pair{&ini.Analogue, ProductionTest::AnalogueRequirements},
                                 std::pair{&ini.Digital, ProductionTest::DigitalRequirements}}) {
        if (!fileNumber(field(*section, section->ToleranceColumn))) {
            result.Error = invalid + QLatin1Char('\n') + QLatin1String(name) + Translations::tr("IDS_PRODTEST_BADTOLERANCE");
            return result;
        }
    }
    // MatchedLine is at least 1 by now, so the index is in range. The text comes from the analogue
    // section alone.
    ini.UnitTypeText = ini.Analogue.Lines[ini.Analogue.MatchedLine].section(QLatin1Char(';'), 0, 0).trimmed();
    result.Ok = true;
    return result;
}

TResultGrid RequirementGrid(const TRequirementSection& section, bool analogue)
{
    TResultGrid grid;
    QString values = field(section, section.ValuesColumn);
    // Without a brace indexOf gives -1, and the length 0 then makes the removal do nothing.
    values.remove(values.indexOf(QLatin1Char('{')), values.contains(QLatin1Char('{')) ? 1 : 0);
    values.remove(values.indexOf(QLatin1Char('}')), values.contains(QLatin1Char('}')) ? 1 : 0);
    const QStringList entries = values.split(QLatin1Char(','));
    // Set before the tolerance check, so that a grid without rows still has its size. The list
    // {0.5,1,x,4} gives RowCount 5 and three rows.
    grid.RowCount = int(entries.size()) + 1;
    const std::optional<double> tolerance = fileNumber(field(section, section.ToleranceColumn));
    if (!tolerance)
        return grid;
    for (const QString& entry : entries) {
        const std::optional<double> ideal = fileNumber(entry);
        if (!ideal)
            continue;
        // Readings are judged against these rounded texts, not the file's numbers: an analogue 1
        // with tolerance 0.01 becomes 1.0 and 0.0100, a digital tolerance of 1.2 becomes 1.
        grid.Rows.append({QString::number(*ideal, 'f', analogue ? 1 : 0),
                          QString::number(*tolerance, 'f', analogue ? ShownDecimals : 0)});
    }
    return grid;
}

QString ReadingText(double value, bool analogue)
{
    return QString::number(value, 'f', analogue ? ShownDecimals : 0);
}

bool JudgeReading(const QString& idealText, const QString& toleranceText, const QString& readingText)
{
    const std::optional<qint64> ideal = shownUnits(idealText);
    const std::optional<qint64> tolerance = shownUnits(toleranceText);
    const std::optional<qint64> reading = shownUnits(readingText);
    if (!ideal || !tolerance || !reading)
        return false;
    // Whole units avoid binary rounding at the limits: ideal 2.5 and tolerance 0.0100 are 25000
    // and 100, so 2.5100 just passes and 2.5101 fails.
    return *ideal - *tolerance <= *reading && *reading <= *ideal + *tolerance;
}

double ProductionFactor(TProductionOutputKind kind, bool analogue)
{
    if (!analogue)
        return DigitalFactor;
    return kind == TProductionOutputKind::SlipSensor ? SlipAnalogueFactor : AnalogueFactor;
}

double ForcedValue(TProductionOutputKind kind, bool analogue, const QString& idealText)
{
    // An unreadable ideal counts as 0. For digital outputs 10000 Hz gives about 90, while 50 Hz
    // gives about 0.45, which the second generation raises to 0.5.
    const double value = QLocale::c().toDouble(idealText) * ProductionFactor(kind, analogue);
    if (kind == TProductionOutputKind::SecondGeneration)
        return std::max(value, SecondGenerationLowestReading);
    return value;
}

QList<bool> ProductionTabsShown(TProductionOutputKind kind)
{
    switch (kind) {
    case TProductionOutputKind::ThirdGeneration:
        return {true, true, true, false};
    case TProductionOutputKind::SecondGeneration:
        return {true, false, true, false};
    case TProductionOutputKind::SlipSensor:
        break;
    }
    return {true, true, true, true};
}

QStringList CalibrationSheetLines(const TSheetInfo& info, const QList<TSheetOutput>& voltages,
                                  const QList<TSheetOutput>& frequencies)
{
    // The default locale decides how date and time look, so the same test can read differently on
    // another PC.
    const QLocale locale;
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The long time format can hold a time zone mark written with t; dropping it may leave two
    // blanks in a row, which are joined.
    timeFormat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QString tested = info.Tested.time().toString(timeFormat.trimmed()) + QLatin1Char(' ')
                           + locale.toString(info.Tested.date(), QLocale::ShortFormat);
    QStringList lines{QStringLiteral("[INFO]"),
                      QStringLiteral("Unit Type:       ") + info.UnitType,
                      QStringLiteral("Serial Number:   ") + info.SerialNumber,
                      QStringLiteral("Firmware:        ") + info.Firmware,
                      QStringLiteral("GPS Revision:   ") + info.GpsRevision,
                      QStringLiteral("Date Tested:     ") + tested,
                      QStringLiteral("Volt Meter:      ") + info.VoltMeter,
                      QStringLiteral("Freq Meter:      ") + info.FreqMeter,
                      QString()};
    // Each block closes with an empty line, as the header does, so the sheet ends in one even
    // without outputs.
    auto outputs = [&lines](const QList<TSheetOutput>& list, const QString& title) {
        for (const TSheetOutput& output : list) {
            lines << QStringLiteral("[%1 %2]").arg(title).arg(output.Number);
            lines << QStringLiteral("Ideal         Actual");
            // The padding never cuts, so an overlong ideal pushes the reading to the right instead
            // of losing digits.
            for (const auto& [ideal, actual] : output.Rows)
                lines << ideal.leftJustified(IdealPadding, QLatin1Char(' ')) + actual;
            lines << QString();
        }
    };
    outputs(voltages, QStringLiteral("CALIBRATED VOLTAGES"));
    outputs(frequencies, QStringLiteral("CALIBRATED FREQUENCIES"));
    return lines;
}

QString CalibrationSheetName(const QString& unitType, const QString& serialNumber)
{
    return unitType + QLatin1Char('_') + serialNumber + QStringLiteral(".txt");
}

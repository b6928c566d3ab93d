#pragma once
// The production calibration test without its window: the "Production Test.ini" reader, the reference
// values as the result grids show them, the judging of a reading, the forced values per output window and
// the calibration sheet.
//
// "Production Test.ini": a section starts at a line holding "[Analogue meters]", "[Digital meters]",
// "[Analogue Test Requirements]" or "[Digital Test Requirements]" and runs to the first empty line. Meter
// sections list meter names. A requirement section starts with a header naming the columns UNIT, VALUES and
// TOLERANCE, then one line per unit kind; fields are separated by ';' (and by blanks outside double quotes).
// The first field of a line names the kind; VALUES is a list like {0.5,1,2.5,4}; numbers are written with '.'.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ProductionTest
{
inline constexpr char IniFileName[] = "Production Test.ini";
inline constexpr char AnalogueMeters[] = "[Analogue meters]";
inline constexpr char DigitalMeters[] = "[Digital meters]";
inline constexpr char AnalogueRequirements[] = "[Analogue Test Requirements]";
inline constexpr char DigitalRequirements[] = "[Digital Test Requirements]";
} // namespace ProductionTest

/// One requirement section: its lines (header first), the header's column positions (-1 when missing)
/// and the line that describes the connected unit (-1 when none).
struct TRequirementSection {
    QStringList Lines;
    int UnitColumn = -1;
    int ValuesColumn = -1;
    int ToleranceColumn = -1;
    int MatchedLine = -1;
};

/// What a valid ini gives the test.
struct TProductionTestIni {
    QStringList AnalogueMeters;
    QStringList DigitalMeters;
    TRequirementSection Analogue;
    TRequirementSection Digital;
    QString UnitTypeText; ///< the matched line's first field
};

/// Outcome of reading the ini: Error is the whole text to show when not Ok.
struct TProductionIniLoad {
    bool Ok = false;
    QString Error;
    TProductionTestIni Ini;
};

/// Reads the ini's text for the unit whose part-number text is partNumbers (compared in upper case).
[[nodiscard]] TProductionIniLoad LoadProductionTestIni(const QString& text, const QString& partNumbers);

/// Splits a line as a delimited list does: at ';' and at blanks outside double quotes; "" inside quotes is
/// one quote.
[[nodiscard]] QStringList SplitDelimited(const QString& line);

/// One row of a result grid as shown: the ideal value and the tolerance.
struct TResultRow {
    QString Ideal;
    QString Tolerance;
};

/// The grid of a requirement section's matched line: one row per number of its VALUES field (others are
/// skipped), analogue ideals "0.0" and tolerances "0.0000", digital both "0". RowCount is the number of
/// VALUES entries plus one, so skipped entries leave empty rows at the end.
struct TResultGrid {
    QList<TResultRow> Rows;
    int RowCount = 0;
};
[[nodiscard]] TResultGrid RequirementGrid(const TRequirementSection& section, bool analogue);

/// A reading as the grid shows it: analogue "0.0000", digital "0".
[[nodiscard]] QString ReadingText(double value, bool analogue);

/// Whether a reading passes: ideal - tolerance <= reading <= ideal + tolerance, all three taken as shown
/// (exactly, in decimal). False when any text is no number.
[[nodiscard]] bool JudgeReading(const QString& idealText, const QString& toleranceText, const QString& readingText);

/// The output configuration window a test runs through.
enum class TProductionOutputKind { ThirdGeneration, SecondGeneration, SlipSensor };

/// The factor that turns an analogue ideal (volts) or a digital ideal (hertz) into the value forced onto the
/// output (km/h, or degrees for the slip-angle sensor's analogue outputs).
[[nodiscard]] double ProductionFactor(TProductionOutputKind kind, bool analogue);
/// The value forced for an ideal as shown in the grid (the second generation forces at least 0.5).
[[nodiscard]] double ForcedValue(TProductionOutputKind kind, bool analogue, const QString& idealText);
/// Which result tabs a window's test measures: analogue 1, analogue 2, digital 1, digital 2.
[[nodiscard]] QList<bool> ProductionTabsShown(TProductionOutputKind kind);

/// The header of a calibration sheet.
struct TSheetInfo {
    QString UnitType;
    QString SerialNumber;
    QString Firmware;
    QString GpsRevision;
    QDateTime Tested;
    QString VoltMeter;
    QString FreqMeter;
};

/// One measured output: its number (1, 2) and the rows (ideal, actual) of its grid.
struct TSheetOutput {
    int Number = 1;
    QList<QPair<QString, QString>> Rows;
};

/// The calibration sheet's lines, the last one empty.
[[nodiscard]] QStringList CalibrationSheetLines(const TSheetInfo& info, const QList<TSheetOutput>& voltages,
                                                const QList<TSheetOutput>& frequencies);

/// The sheet's file name: unit type + "_" + serial number + ".txt".
[[nodiscard]] QString CalibrationSheetName(const QString& unitType, const QString& serialNumber);

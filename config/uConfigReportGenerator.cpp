/*
 * Turns the report generator's settings into one section of a config file and back.
 * CaptureReportSettings gathers them from the live model and globals into a TReportSettings,
 * WriteReportSection prints that as titled value lines, ReadReportSection parses such lines, and
 * ApplyReportSettings puts the result back into the model. Reading works on a staged copy, so a
 * bad line leaves the caller's settings unchanged. The values carry no names, only positions, so
 * writer and reader must keep the same order, and the file's version number decides which values
 * the reader expects. The last part builds the bytes of the built-in test files with the same line
 * writers.
 */
#include "uConfigReportGenerator.h"

#include "reports/uBuiltInTests.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace ConfigFile;

namespace
{
// The highest version the reader accepts. A new value in a line needs a higher number here and a
// matching version test in the reader, or older files would be read out of step.
constexpr int CurrentVersion = 14;
// Stands for a line break inside a column header, because a setting must stay on one line.
// flatHeader puts it in and readColumn turns it back into CR LF.
constexpr QChar LineBreakMark(0xAC);

const QString ConditionsTitle = QStringLiteral("Test Conditions");
const QString SpeedColumnsTitle = QStringLiteral("Speed Columns");
const QString StoresTitle = QStringLiteral("Memory Stores");
const QString ColumnsTitle = QStringLiteral("Column Headers");
const QString ExtraInfoTitle = QStringLiteral("Extra Info");
const QString GatesTitle = QStringLiteral("Start Finish Lines");

QString prefix(const QString& title)
{
    return title.toLower() + QStringLiteral(" - {");
}

// ---- test conditions: one list of values in file order, walked by the writer and the reader -------------

/// Writes each value.
struct TConditionsWriter {
    // Mirrors the reader's methods so that visitConditions can take either struct. The unnamed
    // last argument, the version, is ignored: the writer puts out every value.
    TValueLine& line;
    void Bool(bool& v, int = 0) { line.Bool(v); }
    void Real(double& v, int = 0) { line.Real(v); }
    void Int(int& v, int = 0) { line.Int(v); }
    void Byte(quint8& v, int = 0) { line.Int(v); }
    void Text(QString& v, int = 0) { line.Text(v); }
    void Bit(quint8& flags, quint8 bit, int = 0) { line.Bool((flags & bit) != 0); }
    void BeginGuard() {}
    void EndGuard() {}
};

/// Reads each value the file's version holds; the others keep what the version rules gave them.
struct TConditionsReader {
    TValueReader& in;
    int version;
    bool guarded = false;

    // False for a value the file's version does not have, which must then not be consumed, or all
    // later values would shift by one. Inside the guard it also turns false after the first failed
    // read.
    bool holds(int from) const { return version >= from && !(guarded && in.Failed()); }
    template <typename T> void value(T& v, int from)
    {
        if (holds(from))
            in.Read(v);
    }
    void Bool(bool& v, int from = 0) { value(v, from); }
    void Real(double& v, int from = 0) { value(v, from); }
    void Int(int& v, int from = 0) { value(v, from); }
    void Byte(quint8& v, int from = 0)
    {
        // Goes through an int so that a number outside the byte range is clamped instead of
        // wrapping: 300 becomes 255 and -1 becomes 0. If the read fails, the old value stays.
        int value = v;
        if (holds(from) && in.Int(value))
            v = quint8(std::clamp(value, 0, 255));
    }
    void Text(QString& v, int from = 0)
    {
        if (holds(from))
            in.BalancedText(v);
    }
    void Bit(quint8& flags, quint8 bit, int from = 0)
    {
        // Starts from the present state of the bit, and the flags change only after a successful
        // read. The other bits in the byte are left alone.
        bool on = (flags & bit) != 0;
        if (holds(from) && in.Bool(on))
            flags = on ? quint8(flags | bit) : quint8(flags & ~bit);
    }
    // Values 79 to 95 may end early: what is missing there keeps its value and reading goes on after them.
    void BeginGuard() { guarded = true; }
    void EndGuard()
    {
        // Clearing the failure lets the values after the guard be read. In files below version 8
        // nothing follows it, so a line that stops inside the guard still loads.
        guarded = false;
        in.ClearFailure();
    }
};

// The order of these calls is the file format, for writing and reading alike, so moving one breaks
// existing files. The number after a value is the first version that holds it; without a number,
// every version does. For a skipped value, versionDefaults must supply what an older file means,
// otherwise the setting from before the load stays.
template <typename V> void visitConditions(V& v, TTestConditions& c, std::array<TReportMaths, 5>& m)
{
    v.Bool(c.StartAtSpeedOn);
    v.Real(c.StartSpeed);
    v.Bool(c.StartSpeedRising);
    v.Bool(c.StartSpeedFalling);
    v.Bool(c.StartLineOn);
    v.Bool(c.StartTriggerOn);
    // A later addition in the middle of the line. In a version 9 file the value at this position
    // is already TriggerLineOn, so the reader steps over this call without taking a value.
    v.Bool(c.StartFinishLineOn, 10);
    v.Bool(c.TriggerLineOn);
    v.Bool(c.LineStartLineOn);
    v.Bool(c.LineFinishLineOn);
    v.Bool(c.SpeedLinesOn);
    v.Real(c.SpeedLineStep);
    v.Bool(c.DistanceLinesOn);
    v.Int(c.DistanceLineStep);
    v.Bool(c.TimeLinesOn);
    v.Real(c.TimeLineStep);
    // The number of values here is the size of the array, so resizing SpeedLine, DistanceLine or
    // TimeLine changes the file layout.
    for (double& d : c.SpeedLine)
        v.Real(d);
    for (double& d : c.DistanceLine)
        v.Real(d);
    v.Bool(c.MathsLinesMayReset, 9);
    v.Bool(c.EndAtSpeedOn);
    v.Real(c.EndSpeed);
    v.Bool(c.EndSpeedRising);
    v.Bool(c.EndSpeedFalling);
    v.Bool(c.EndDistanceOn);
    v.Real(c.EndDistance);
    v.Bool(c.EndTimeOn);
    v.Real(c.EndTime);
    v.Bool(c.EndTriggerOn);
    v.Bool(c.EndLineOn);
    v.Bool(c.EndFinishLineOn);
    v.Bool(c.EndOfAccelerationOn, 9);
    v.Byte(c.AccelerationUnit);
    v.Real(c.MFDDStartPercent);
    v.Real(c.MFDDEndPercent);
    v.Bool(c.AutoCorrectedStartSpeed);
    v.Real(c.CorrectedStartSpeed);
    v.Bool(c.HideResets);
    v.Bool(c.LinesOnlyDuringTrigger);
    v.Text(m[0].Formula);
    v.Bool(m[0].Accumulative);
    v.Text(m[1].Formula);
    v.Bool(m[1].Accumulative);
    v.Byte(c.TimeFormat, 12);
    v.Bool(c.AutoSave.On);
    v.Bool(c.NewFileEachTest);
    v.Text(c.AutoSave.BaseFileName);
    v.Byte(c.AutoSave.Format);
    v.Bool(c.LineMaths1AboveOn);
    v.Real(c.LineMaths1Above);
    v.Bool(c.LineMaths1BelowOn);
    v.Real(c.LineMaths1Below);
    v.Bool(c.LineMaths2AboveOn);
    v.Real(c.LineMaths2Above);
    v.Bool(c.LineMaths2BelowOn);
    v.Real(c.LineMaths2Below);
    v.Real(c.SpeedLineOffset);
    v.Bool(c.StartNowOn);
    v.Bool(c.LineSplitLinesOn);
    v.Bool(c.ContinuousTesting);
    // The first two maths channels have their formula, smoothing and display text spread over the
    // line. The other three, from version 8 on, are stored as blocks further down.
    v.Int(m[0].Smooth);
    v.Int(m[1].Smooth);
    v.Bool(c.MinSpeedOn);
    v.Real(c.MinSpeed);
    v.Bool(c.HideStartRow);
    v.Bool(c.NoBlankRowBetweenTests);
    v.Int(c.AccelerationSmoothing);
    v.Text(m[0].FormulaDisplay);
    v.Text(m[1].FormulaDisplay);
    for (double& d : c.TimeLine)
        v.Real(d);
    v.BeginGuard();
    v.Int(c.CommentRows);
    v.Bool(c.StartMaths1AboveOn);
    v.Bool(c.StartMaths1BelowOn);
    v.Real(c.StartMaths1Above);
    v.Real(c.StartMaths1Below);
    v.Real(c.MFDDStartSpeed);
    v.Real(c.MFDDEndSpeed);
    v.Real(c.StartTriggerSpeedFrom, 4);
    v.Real(c.StartTriggerSpeedBelow, 4);
    v.Real(c.EndTriggerSpeedFrom, 4);
    v.Real(c.EndTriggerSpeedBelow, 4);
    v.Bit(c.BeepFlags, BeepBit::AtStart, 5);
    v.Bit(c.BeepFlags, BeepBit::AtEnd, 5);
    v.Bit(c.BeepFlags, BeepBit::AtLine, 5);
    v.Bool(c.HideEndRow, 5);
    v.Real(c.HideEndRowBelowSpeed, 5);
    v.Int(c.RepeatCount, 7);
    v.EndGuard();
    // There is no version default for these three channels: with a file below version 8 they keep
    // the formulas and settings passed in.
    for (int n = 2; n < 5; ++n) {
        v.Text(m[size_t(n)].Formula, 8);
        v.Text(m[size_t(n)].FormulaDisplay, 8);
        v.Int(m[size_t(n)].Smooth, 8);
        v.Bool(m[size_t(n)].Accumulative, 8);
    }
    v.Bool(c.HideLineRows, 13);
}

// What a file of an older version cannot hold.
void versionDefaults(TTestConditions& c, int version)
{
    // Runs before the values are read, because the reader leaves alone what the version lacks. For
    // a version 6 file this sets RepeatCount to 1 and TimeFormat to 0, while the beep flags are
    // untouched here and come from the file.
    if (version < 13)
        c.HideLineRows = false;
    if (version < 12)
        c.TimeFormat = 0;
    if (version < 10)
        c.StartFinishLineOn = false;
    if (version < 9) {
        c.MathsLinesMayReset = false;
        c.EndOfAccelerationOn = false;
    }
    if (version < 7)
        c.RepeatCount = 1;
    if (version < 5) {
        c.BeepFlags = 0;
        c.HideEndRow = false;
        c.HideEndRowBelowSpeed = 0.0;
    }
    if (version < 4)
        c.StartTriggerSpeedFrom = c.StartTriggerSpeedBelow = c.EndTriggerSpeedFrom = c.EndTriggerSpeedBelow = 0.0;
}

QString autoSaveExtension(int format)
{
    // Format 0 and any number not listed give a text file.
    switch (format) {
    case 1: return QStringLiteral(".csv");
    case 2: return QStringLiteral(".xls");
    case 3: return QStringLiteral(".html");
    case 4: return QStringLiteral(".doc");
    default: return QStringLiteral(".txt");
    }
}

// A formula written where the decimal separator was the other one reads with the user's.
void swapSeparator(TReportMaths& maths, QChar userDecimal)
{
    // Any user separator other than a point makes the point the one to replace. With a comma,
    // "0.5" becomes "0,5"; with a point, "0,5" becomes "0.5".
    const QChar other = userDecimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    maths.Formula.replace(other, userDecimal);
    maths.FormulaDisplay.replace(other, userDecimal);
}

bool readConditions(const TSettingValues& values, int version, QChar userDecimal, TReportSettings& s,
                    TReportReadResult& result)
{
    TValueReader in(values);
    // The defaults must go in first: done after the walk, they would be right only for values the
    // file lacks, and a value missing from both would keep its earlier setting.
    versionDefaults(s.Conditions, version);
    TConditionsReader reader{in, version};
    visitConditions(reader, s.Conditions, s.Maths);
    if (in.Failed())
        return false;
    TTestConditions& c = s.Conditions;
    // The file may hold any integers, so they are brought into range here: 25 comment rows become
    // 10, and a repeat count of 0 becomes 1.
    c.CommentRows = std::clamp(c.CommentRows, 0, 10);
    c.RepeatCount = std::max(c.RepeatCount, 1);
    for (TReportMaths& maths : s.Maths)
        swapSeparator(maths, userDecimal);
    // fromNativeSeparators converts backslashes only on Windows, so they are replaced by hand
    // first. A path saved there then also splits into folders on other systems.
    c.AutoSave.BaseFileName = QDir::fromNativeSeparators(QString(c.AutoSave.BaseFileName).replace('\\', '/'));
    // The extension is not stored in the line; it follows from the format and has to be set before
    // the file name is put together below.
    c.AutoSave.Extension = autoSaveExtension(c.AutoSave.Format);
    if (c.AutoSave.On) {
        // The index is not in the file either and comes from the settings passed in. Base name
        // "run", index 3 and format 1 give "run-3.csv". A missing folder is only reported to the
        // caller and does not make the line bad.
        const QString file = c.AutoSave.BaseFileName + QLatin1Char('-') + QString::number(c.AutoSave.FileIndex) +
                             c.AutoSave.Extension;
        result.AutoSaveFolderMissing = !QFileInfo(file).absoluteDir().exists();
    }
    return true;
}

bool readSpeedColumns(const TSettingValues& values, TReportSettings& s)
{
    TValueReader in(values);
    for (TSpeedColumn& column : s.Conditions.SpeedColumns) {
        in.BalancedText(column.Name);
        quint8 kind = column.Kind;
        int k = kind;
        // A kind outside 0 to 4 is clamped, not refused: 9 becomes 4. An unreadable one makes the
        // whole line bad through the test at the end.
        if (in.Int(k))
            column.Kind = quint8(std::clamp(k, 0, 4));
        in.Real(column.StartValue);
        in.Real(column.EndValue);
        in.Bool(column.Use);
    }
    return !in.Failed();
}

void readStores(const TSettingValues& values, int version, TReportSettings& s)
{
    TValueReader in(values);
    for (int k = 0; k < MemoryStoreCount; ++k) {
        TReportStore& store = s.Stores[size_t(k)];
        // A line with fewer stores than the program has is accepted. If it ends after three, the
        // fourth becomes "M4" with column -1, no flags and line number 0.
        if (in.AtEnd()) {
            store = TReportStore{QStringLiteral("M") + QString::number(k + 1), -1, 0, 0};
            continue;
        }
        // Reads into a copy, so a store with an unreadable value keeps its previous settings whole
        // instead of a mixture.
        TReportStore read = store;
        std::array<bool, 4> flags{};
        in.BalancedText(read.Name);
        in.Int(read.Column);
        for (bool& f : flags)
            in.Bool(f);
        read.LineNumber = 0;
        // Files below version 13 have no line number here. Reading one would swallow the next
        // store's name, so it stays 0.
        if (version >= 13)
            in.Int(read.LineNumber);
        if (in.Failed()) {
            // An unreadable value skips the rest of that store only.
            in.ClearFailure();
            continue;
        }
        // The four ticks become bits 1, 2, 4 and 8 in file order, so on, off, on, off gives 5.
        // WriteReportSection takes them apart in the same order.
        read.Flags = quint8((flags[0] ? 1 : 0) | (flags[1] ? 2 : 0) | (flags[2] ? 4 : 0) | (flags[3] ? 8 : 0));
        // A store with no flag set is detached from its column, whatever column the file names.
        if (read.Flags == 0)
            read.Column = -1;
        store = read;
    }
}

// Brings a column code from an older file up to today's numbering. Codes were inserted over the
// versions, so those above each insertion point move up.
int renumberParameter(int parameter, int version)
{
    if (version < 3) {
        if (parameter > 25)
            parameter += 6;
        else if (parameter > 18)
            parameter += 3;
    }
    struct Rule {
        int Version, Threshold, Step;
    };
    // The rules build on each other and must run in ascending version order, since each threshold
    // is compared with the result of the rule before. From version 11, code 41 becomes 42 by the
    // rule for 12 and then 44 by the rule for 14, while code 40 becomes 41 and stops there. These
    // rules leave codes from 201 up unchanged.
    constexpr std::array<Rule, 8> Rules{{{4, 31, 2}, {5, 33, 2}, {6, 35, 1}, {7, 36, 1}, {9, 37, 1}, {11, 38, 1},
                                         {12, 39, 1}, {14, 41, 2}}};
    for (const Rule& rule : Rules)
        if (version < rule.Version && parameter > rule.Threshold && parameter < 201)
            parameter += rule.Step;
    return parameter;
}

// Takes codes in today's numbering, so it may be asked only after renumberParameter. A code it
// refuses makes the column blank but does not fail the file.
bool validParameter(int p)
{
    // The live extra channels (100 + slot) are the report generator's own columns and load as written.
    return p <= 75 || (p >= ColumnKind::MemoryStoreFirst && p <= ColumnKind::MemoryStoreLast) ||
           (p >= ColumnKind::SpeedColumnFirst && p <= ColumnKind::SpeedColumnLast) || (p >= 112 && p <= 115) ||
           (p >= ColumnKind::LiveExtraFirst && p <= ColumnKind::LiveExtraLast);
}

bool readColumn(TValueReader& in, int version, TColumnData& column)
{
    int parameter = 0;
    in.Int(parameter);
    QString header;
    if (version >= 9) {
        // The header comes with its length, brackets included, so it can hold characters that
        // would otherwise end a value. A negative length counts as 0.
        int length = 0;
        in.Int(length);
        in.LengthText(std::max(length, 0), header);
    } else {
        // The brackets are put back so that the next step can strip two characters whatever the
        // version.
        in.ClosedText(header);
        header = QLatin1Char('(') + header + QLatin1Char(')');
    }
    // "(Speed)" with length 7 gives "Speed"; anything shorter than two characters gives an empty
    // header.
    header = header.size() >= 2 ? header.mid(1, header.size() - 2) : QString();
    header.replace(LineBreakMark, QStringLiteral("\r\n"));
    in.Bool(column.Max);
    in.Bool(column.Min);
    in.Bool(column.AvgFromStart);
    in.Bool(column.AvgBetweenLines);
    in.Bool(column.Delta);
    in.Bool(column.ShowColumnAverage);
    column.ShowStdDev = false;
    if (version >= 2)
        in.Bool(column.ShowStdDev);
    in.Real(column.Multiplier);
    in.Real(column.Offset);
    // Below version 3 the column keeps the AutoText it had, unlike the standard deviation and the
    // two between-lines ticks, which are cleared when the file lacks them.
    if (version >= 3) {
        std::array<bool, 4> bits{};
        for (bool& b : bits)
            in.Bool(b);
        column.AutoText = quint8((bits[0] ? 1 : 0) | (bits[1] ? 2 : 0) | (bits[2] ? 4 : 0) | (bits[3] ? 8 : 0));
    }
    column.MaxBetweenLines = column.MinBetweenLines = false;
    if (version >= 6) {
        in.Bool(column.MaxBetweenLines);
        in.Bool(column.MinBetweenLines);
    }
    if (in.Failed())
        return false;
    parameter = renumberParameter(parameter, version);
    // Saved and restored so that the value read stands, whatever SetKind does to it. The label is
    // set after SetKind for the same reason.
    const quint8 autoText = column.AutoText;
    column.SetKind(parameter);
    column.AutoText = autoText;
    column.Label = header;
    if (!validParameter(parameter)) {
        column.SetKind(ColumnKind::Blank);
        column.Multiplier = 1.0;
        column.Offset = 0.0;
        column.Label.clear();
    }
    return true;
}

bool readColumns(const TSettingValues& values, int version, TReportSettings& s)
{
    // Version 1 files know no speed columns, so any in use before the load are switched off.
    if (version < 2)
        for (TSpeedColumn& column : s.Conditions.SpeedColumns)
            column.Use = false;
    TValueReader in(values);
    // The line must hold every grid column; one that ends early is bad. Columns already changed do
    // no harm, because they belong to the staged copy.
    for (TColumnData& column : s.Columns)
        if (!readColumn(in, version, column))
            return false;
    return true;
}

bool readPoint(TValueReader& in, TSplitRecord& r)
{
    // Longitude comes before latitude, in the same order as addPoint writes them.
    in.Real(r.Longitude1);
    in.Real(r.Latitude1);
    in.Real(r.Longitude2);
    return in.Real(r.Latitude2);
}

bool readGates(const TSettingValues& values, TReportSettings& s)
{
    TValueReader in(values);
    TReportGates gates;
    readPoint(in, gates.StartFinish);
    readPoint(in, gates.Finish);
    in.Int(gates.NumberOfSplits);
    // The count is checked before the loop, so a damaged number cannot drive it. 0 is valid and
    // leaves just the start/finish and finish lines.
    if (in.Failed() || gates.NumberOfSplits < 0 || gates.NumberOfSplits > 255)
        return false;
    for (int n = 0; n < gates.NumberOfSplits; ++n) {
        TSplitRecord split;
        int length = 0;
        in.Int(length);
        in.LengthText(std::max(length, 0), split.Name);
        if (!readPoint(in, split))
            return false;
        gates.Splits.push_back(split);
    }
    // The staged settings take the gates only once every split has been read. GatesRead then tells
    // ApplyReportSettings to replace the live ones.
    s.Gates = std::move(gates);
    s.GatesRead = true;
    return true;
}

// ---- writing -----------------------------------------------------------------------------------------------

QString flatHeader(const QString& label)
{
    if (!label.contains(QLatin1Char('\r')) && !label.contains(QLatin1Char('\n')) &&
        !label.contains(QLatin1StringView("  ")))
        return label;
    QString text = label;
    // CR LF has to go first: replaced one by one, its two characters would leave two marks and
    // read back as two line breaks. A lone CR or LF also gives one mark and so returns as CR LF.
    text.replace(QStringLiteral("\r\n"), QString(LineBreakMark));
    text.replace(QLatin1Char('\r'), LineBreakMark);
    text.replace(QLatin1Char('\n'), LineBreakMark);
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    text.replace(blanks, QStringLiteral(" "));
    return text;
}

TValueLine conditionsLine(const TReportSettings& settings)
{
    TValueLine line(ConditionsTitle);
    TConditionsWriter writer{line};
    // Copies, because visitConditions takes references the reader can write to. The writer itself
    // changes nothing.
    TTestConditions c = settings.Conditions;
    std::array<TReportMaths, 5> maths = settings.Maths;
    visitConditions(writer, c, maths);
    return line;
}

void addColumn(TValueLine& line, const TColumnData& column, int headerLength = -1)
{
    // The length has to be taken from the flattened text, since a CR LF shrinks to one mark:
    // "Speed", CR LF, "km/h" is 11 characters as a label but 10 here, so 12 is written.
    const QString header = flatHeader(column.Label);
    // The length counts the brackets.
    line.Int(column.Kind).Int(headerLength >= 0 ? headerLength : header.size() + 2).Text(header);
    line.Bool(column.Max).Bool(column.Min).Bool(column.AvgFromStart).Bool(column.AvgBetweenLines);
    line.Bool(column.Delta).Bool(column.ShowColumnAverage).Bool(column.ShowStdDev);
    line.Real(column.Multiplier).Real(column.Offset);
    // Must follow the order in which readColumn collects its four bits.
    for (quint8 bit : {AutoTextBit::AtStart, AutoTextBit::AtEnd, AutoTextBit::AtLine, AutoTextBit::AutoSaveName})
        line.Bool((column.AutoText & bit) != 0);
    line.Bool(column.MaxBetweenLines).Bool(column.MinBetweenLines);
}

void addPoint(TValueLine& line, const TSplitRecord& r)
{
    line.Real(r.Longitude1).Real(r.Latitude1).Real(r.Longitude2).Real(r.Latitude2);
}

TValueLine gatesLine(const TReportGates& gates)
{
    TValueLine line(GatesTitle);
    addPoint(line, gates.StartFinish);
    addPoint(line, gates.Finish);
    line.Int(gates.NumberOfSplits);
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    // The reader expects as many splits as the count says, so count and list must agree.
    // CaptureReportSettings sees to that.
    for (int n = 0; n < gates.NumberOfSplits && n < int(gates.Splits.size()); ++n) {
        // Blank runs would not survive the reader's split: write the name as it will read back.
        const QString name = QString(gates.Splits[size_t(n)].Name).replace(blanks, QStringLiteral(" ")).trimmed();
        // An empty name is written as length 0 with no text after it.
        line.Int(name.size());
        if (!name.isEmpty())
            line.Raw(name);
        addPoint(line, gates.Splits[size_t(n)]);
    }
    return line;
}
} // namespace

TReportSettings CaptureReportSettings(const TRepGenModel& model, const TGlobalVariables& globals,
                                      const std::array<TMemoryStores, MemoryStoreCount>& stores)
{
    TReportSettings s;
    s.Conditions = model.Conditions();
    // The batch test is not part of the section. ApplyReportSettings likewise keeps the batch the
    // model already has.
    s.Conditions.Batch = TBatchTest{};
    s.Columns = model.Grid().Columns;
    for (int n = 0; n < TMathsData::ChannelCount; ++n) {
        TReportMaths& m = s.Maths[size_t(n)];
        m.Formula = globals.MathsData.Formula[size_t(n)];
        m.FormulaDisplay = globals.MathsData.FormulaDisplay[size_t(n)];
        m.Smooth = globals.MathsData.Channel[size_t(n)].Smooth;
        m.Accumulative = globals.MathsData.Channel[size_t(n)].Accumulative;
    }
    for (int k = 0; k < MemoryStoreCount; ++k)
        s.Stores[size_t(k)] = {stores[size_t(k)].Name, stores[size_t(k)].Column, stores[size_t(k)].Flags,
                               stores[size_t(k)].LineNumber};
    s.RowLimit = model.Grid().RowLimit;
    s.Gates.StartFinish = globals.SplitInfo.StartFinish;
    s.Gates.Finish = globals.SplitInfo.Finish;
    s.Gates.NumberOfSplits = globals.Constants.NumberOfSplits;
    // The live list is used from index 1, while the captured list starts at 0; ApplyReportSettings
    // shifts back the same way.
    for (int n = 1; n <= s.Gates.NumberOfSplits && n < int(globals.SplitInfo.Splits.size()); ++n)
        s.Gates.Splits.push_back(globals.SplitInfo.Splits[size_t(n)]);
    // Takes the number really copied. If the setting says 5 but the live list has only 4 entries,
    // indexes 1 to 3 are copied and the count becomes 3.
    s.Gates.NumberOfSplits = int(s.Gates.Splits.size());
    return s;
}

void ApplyReportSettings(const TReportSettings& s, bool optionsOnly, TRepGenModel& model, TGlobalVariables& globals,
                         std::array<TMemoryStores, MemoryStoreCount>& stores)
{
    if (!optionsOnly) {
        TTestConditions& c = model.Conditions();
        // The assignment below replaces the whole conditions object, so the batch and the
        // auto-save index are taken out first and put back afterwards.
        TBatchTest batch = std::move(c.Batch);
        const int fileIndex = c.AutoSave.FileIndex;
        c = s.Conditions;
        c.Batch = std::move(batch);
        c.AutoSave.FileIndex = fileIndex;
        TGridInfo& grid = model.Grid();
        for (int i = 0; i < TGridInfo::ColumnCount; ++i) {
            // The live channel belongs to the running grid and is not stored in the file, so it
            // has to survive the column being overwritten.
            const int live = grid.Columns[size_t(i)].LiveChannel;
            grid.Columns[size_t(i)] = s.Columns[size_t(i)];
            grid.Columns[size_t(i)].LiveChannel = live;
        }
        // The comment rows sit above the results.
        grid.Length = std::max(grid.Length, c.CommentRows + 1);
        // Only ever enlarges the grid: with 10 comment rows, both values are at least 11.
        grid.RowCount = std::max(grid.RowCount, c.CommentRows + 1);
        for (int n = 0; n < TMathsData::ChannelCount; ++n) {
            const TReportMaths& m = s.Maths[size_t(n)];
            globals.MathsData.Formula[size_t(n)] = m.Formula;
            globals.MathsData.FormulaDisplay[size_t(n)] = m.FormulaDisplay;
            globals.MathsData.Channel[size_t(n)].Smooth = m.Smooth;
            globals.MathsData.Channel[size_t(n)].Accumulative = m.Accumulative;
        }
        for (int k = 0; k < MemoryStoreCount; ++k) {
            stores[size_t(k)].Name = s.Stores[size_t(k)].Name;
            stores[size_t(k)].Column = s.Stores[size_t(k)].Column;
            stores[size_t(k)].Flags = s.Stores[size_t(k)].Flags;
            stores[size_t(k)].LineNumber = s.Stores[size_t(k)].LineNumber;
        }
    }
    // Without an "Extra Info" line in the file, the grid keeps its row count.
    if (s.RowCountRead)
        model.Grid().SetRowCountSetting(s.RowLimit + 1);
    if (!s.GatesRead)
        return;
    globals.SplitInfo.StartFinish = s.Gates.StartFinish;
    globals.SplitInfo.Finish = s.Gates.Finish;
    // The splits are copied only if the new count was accepted, and never past the end of the live
    // list.
    if (globals.SetNumberOfSplits(QString::number(s.Gates.NumberOfSplits)))
        for (int n = 1; n <= int(s.Gates.Splits.size()) && n < int(globals.SplitInfo.Splits.size()); ++n)
            globals.SplitInfo.Splits[size_t(n)] = s.Gates.Splits[size_t(n - 1)];
    // Called even when the count was refused, because the start/finish and finish lines have
    // changed by then. The callback may be unset.
    if (globals.RefreshSplits)
        globals.RefreshSplits();
}

void WriteReportSection(TConfigWriter& writer, const TReportSettings& s, bool withGates)
{
    writer.Line(QString());
    writer.Line(Header(Section::ReportGenerator));
    writer.Line(conditionsLine(s));

    TValueLine speed(SpeedColumnsTitle);
    for (const TSpeedColumn& column : s.Conditions.SpeedColumns)
        speed.Text(column.Name).Int(column.Kind).Real(column.StartValue).Real(column.EndValue).Bool(column.Use);
    writer.Line(speed);

    TValueLine stores(StoresTitle);
    for (const TReportStore& store : s.Stores) {
        stores.Text(store.Name).Int(store.Column);
        for (quint8 bit : {1, 2, 4, 8})
            stores.Bool((store.Flags & bit) != 0);
        stores.Int(store.LineNumber);
    }
    writer.Line(stores);

    TValueLine columns(ColumnsTitle);
    for (const TColumnData& column : s.Columns)
        addColumn(columns, column);
    writer.Line(columns);

    // The file holds the number of rows, one more than RowLimit; the reader takes the one off
    // again.
    writer.Line(TValueLine(ExtraInfoTitle).Int(s.RowLimit + 1));
    if (withGates)
        writer.Line(gatesLine(s.Gates));
}

TReportReadResult ReadReportSection(const TConfigText& text, bool optionsOnly, QChar userDecimal,
                                    TReportSettings& settings)
{
    TReportReadResult result;
    const int version = text.Version[ReportVersion];
    if (version > CurrentVersion) {
        result.State = TReportReadResult::Status::TooNew;
        return result;
    }
    const QString header = Header(Section::ReportGenerator);
    const std::optional<QStringList> lines = text.SectionLines(header);
    if (!lines) {
        result.State = TReportReadResult::Status::NoSection;
        return result;
    }
    const qsizetype headerLine = std::max<qsizetype>(0, text.HeaderIndex(Section::ReportGenerator));
    static const QString ConditionsPrefix = prefix(ConditionsTitle), SpeedColumnsPrefix = prefix(SpeedColumnsTitle),
                         StoresPrefix = prefix(StoresTitle), ColumnsPrefix = prefix(ColumnsTitle),
                         ExtraInfoPrefix = prefix(ExtraInfoTitle), GatesPrefix = prefix(GatesTitle);
    // Parsing starts from the present settings, so whatever the section leaves out keeps its
    // value.
    TReportSettings staged = settings;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        // Options only take the row count and the gate lines: the others need not be split into values.
        if (optionsOnly && !line.startsWith(ExtraInfoPrefix, Qt::CaseInsensitive) &&
            !line.startsWith(GatesPrefix, Qt::CaseInsensitive))
            continue;
        // A line matching none of the titles stays ok and is passed over.
        bool ok = true;
        QString title;
        if (auto v = MatchSettingLine(ConditionsPrefix, line)) {
            title = ConditionsTitle;
            ok = optionsOnly || readConditions(*v, version, userDecimal, staged, result);
        } else if (auto v = MatchSettingLine(SpeedColumnsPrefix, line)) {
            title = SpeedColumnsTitle;
            ok = optionsOnly || readSpeedColumns(*v, staged);
        } else if (auto v = MatchSettingLine(StoresPrefix, line)) {
            // This branch sets neither title nor result, since readStores copes with bad values
            // itself.
            if (!optionsOnly)
                readStores(*v, version, staged);
        } else if (auto v = MatchSettingLine(ColumnsPrefix, line)) {
            title = ColumnsTitle;
            ok = optionsOnly || readColumns(*v, version, staged);
        } else if (auto v = MatchSettingLine(ExtraInfoPrefix, line)) {
            title = ExtraInfoTitle;
            int rows = 0;
            ok = !v->isEmpty() && TValueReader(*v).Int(rows);
            if (ok) {
                // The row count is clamped before it becomes a limit: 1000 gives 999, and 50 is
                // raised to 100 and gives 99.
                staged.RowLimit = std::clamp(rows, 100, TGridInfo::MaxRows) - 1;
                staged.RowCountRead = true;
            }
        } else if (auto v = MatchSettingLine(GatesPrefix, line)) {
            title = GatesTitle;
            ok = readGates(*v, staged);
        }
        if (!ok) {
            result.State = TReportReadResult::Status::BadLine;
            result.LineNumber = int(headerLine + 2 + i);
            result.LineTitle = title;
            return result;
        }
    }
    // Reached only when no line failed, so the caller gets all the changes or none.
    settings = std::move(staged);
    return result;
}

// ---- built-in tests ----------------------------------------------------------------------------------------

namespace
{
struct TBuiltInFile {
    const char* FileName;
    TBuiltInTest Test;
    int ShortHeaderKind; ///< the column whose header length leaves out its "(m)"; 0 none
};
constexpr std::array<TBuiltInFile, 5> BuiltInFiles{{
    {"Brake Trigger Test.cvf", TBuiltInTest::BrakeTrigger, ColumnKind::CorrectedDistance},
    {"Circuit Test.cvf", TBuiltInTest::Circuit, 0},
    {"Zero To Zero Test.cvf", TBuiltInTest::ZeroToZero, 0},
    {"Accel Test.cvf", TBuiltInTest::Accel, 0},
    {"Brake Test.cvf", TBuiltInTest::Brake, ColumnKind::Distance},
}};
} // namespace

bool IsBuiltInTestFile(const QString& fileName)
{
    // The name must match exactly, including case and extension, and without a folder.
    return std::any_of(BuiltInFiles.begin(), BuiltInFiles.end(),
                       [&](const TBuiltInFile& f) { return fileName == QLatin1String(f.FileName); });
}

QByteArray BuiltInTestBytes(const QString& fileName, const QString& autoSaveName)
{
    const auto found = std::find_if(BuiltInFiles.begin(), BuiltInFiles.end(),
                                    [&](const TBuiltInFile& f) { return fileName == QLatin1String(f.FileName); });
    if (found == BuiltInFiles.end())
        return {};
    // Built on a fresh model, so the user's own settings neither change nor find their way into
    // the file.
    TRepGenModel model;
    ApplyBuiltInTest(model, found->Test, autoSaveName);
    TReportSettings s;
    s.Conditions = model.Conditions();
    s.Conditions.Batch = TBatchTest{};
    for (int n = 2; n < TMathsData::ChannelCount; ++n)
        s.Maths[size_t(n)].Accumulative = true;

    TConfigWriter writer;
    writer.Frame({Section::ReportGenerator});
    writer.Line(QString());
    writer.Line(Header(Section::ReportGenerator));
    // Only the conditions and the column headers are written. Loading such a file therefore leaves
    // speed columns, memory stores, row limit and gates as they were.
    writer.Line(conditionsLine(s));
    TValueLine columns(ColumnsTitle);
    for (const TColumnData& column : model.Grid().Columns) {
        const bool shortHeader = found->ShortHeaderKind != 0 && column.Kind == found->ShortHeaderKind &&
                                 column.Label.endsWith(QStringLiteral("(m)"));
        // The length counts the two brackets but not the three characters of "(m)": a 12-character
        // label is written with 11 instead of 14. The text itself is still written in full.
        addColumn(columns, column, shortHeader ? int(column.Label.size()) - 3 + 2 : -1);
    }
    writer.Line(columns.LineWithBlank());
    return writer.Bytes();
}

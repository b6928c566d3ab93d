/*
 * Reads and writes the text files that hold the start/finish gate, the finish gate and the splits,
 * and edits the same gates in the program's globals. Loading decodes the bytes, parses them into a
 * separate TGateSet and applies that to SplitInfo only when the whole file was accepted; saving
 * formats SplitInfo and writes it through TSafeSave. The two kinds differ in number format,
 * longitude sign and split count. TGateSet counts splits from index 0, SplitInfo from index 1, and
 * Apply converts between them.
 */
#include "uSplitFiles.h"

#include "uFileDialogFolder.h"
#include "uRegistryRoutines.h"
#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>

#include <array>
#include <cmath>

namespace SplitFiles {
namespace {
// Ksf files hold whole numbers, 100000 times the value kept in memory, with the sign of longitudes
// reversed.
constexpr double KsfScale = 100000.0;
constexpr char16_t NotSign = 0x00AC;

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QStringList splitLines(const QString& text)
{
    QString normal = text;
    // Pairs go first: replacing lone CRs first would turn each CR LF into two line ends, and the
    // empty line between would be taken for the gate line that must follow a header.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normal.split(QLatin1Char('\n'));
}

// Finds the decimal separator a file was written with, whatever the program uses now: "-61,5"
// gives a comma. A field of digits and signs only, as in Ksf files, gives the fallback.
QChar sniffSeparator(const QString& firstField, QChar fallback)
{
    for (const QChar c : firstField)
        if (!c.isDigit() && c != QLatin1Char('+') && c != QLatin1Char('-'))
            return c;
    return fallback;
}

// Longitudes lie within +-10800 minutes, latitudes within +-5400; anything else is no position.
double inRange(double value, double limit) { return std::fabs(value) <= limit ? value : 0.0; }

// Reads one gate from the first four space-separated fields; further fields are ignored. Too few
// fields or text that is no finite number rejects the line, whereas a number out of range only
// becomes 0.
std::optional<TSplitRecord> parseGate(const QString& line, QChar separator, TSplitFileKind kind)
{
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 4)
        return std::nullopt;
    std::array<double, 4> values{};
    for (int i = 0; i < 4; ++i) {
        QString text = fields[i];
        if (separator != QLatin1Char('.'))
            text.replace(separator, QLatin1Char('.'));
        bool ok = false;
        values[size_t(i)] = QLocale::c().toDouble(text, &ok);
        if (!ok || !std::isfinite(values[size_t(i)]))
            return std::nullopt;
    }
    // Undoes the scaling of gateLine: a longitude of -6150000 becomes 61.5, a latitude of 6150000
    // also 61.5.
    if (kind == TSplitFileKind::Ksf) {
        values[0] /= -KsfScale;
        values[1] /= KsfScale;
        values[2] /= -KsfScale;
        values[3] /= KsfScale;
    }
    TSplitRecord gate;
    gate.Longitude1 = inRange(values[0], 10800.0);
    gate.Latitude1 = inRange(values[1], 5400.0);
    gate.Longitude2 = inRange(values[2], 10800.0);
    gate.Latitude2 = inRange(values[3], 5400.0);
    return gate;
}

// The whole line has to equal header apart from case, and header itself must be passed in lower
// case.
qsizetype findLine(const QStringList& lines, qsizetype from, QLatin1String header)
{
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines[i].toLower() == header)
            return i;
    return -1;
}

QString splitName(const QString& header, int n, const QString& defaultName)
{
    const qsizetype sign = header.indexOf(QChar(NotSign));
    if (sign < 0)
        return defaultName + QLatin1Char(' ') + QString::number(n);
    // Skips the sign and the space after it. Cutting at the last bracket keeps brackets inside a
    // name: what follows the sign in "[Split 1 ¬ Turn [a]]" gives "Turn [a]".
    QString name = header.mid(sign + 2);
    const qsizetype close = name.lastIndexOf(QLatin1Char(']'));
    if (close >= 0)
        name.truncate(close);
    return name;
}

QString fixedValue(double value, QChar decimal)
{
    // Five decimals of a value rounded to at most nine significant digits.
    const double rounded = value == 0.0 ? 0.0 : QLocale::c().toDouble(QString::number(value, 'e', 8));
    QString text = QString::number(rounded, 'f', 5);
    if (decimal != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimal);
    return text;
}

QString gateLine(const TSplitRecord& gate, TSplitFileKind kind, QChar decimal)
{
    if (kind == TSplitFileKind::Ksf) {
        const auto scaled = [](double v) { return QString::number(std::llround(v), 10); };
        return scaled(gate.Longitude1 * -KsfScale) + QLatin1Char(' ') + scaled(gate.Latitude1 * KsfScale) +
               QLatin1Char(' ') + scaled(gate.Longitude2 * -KsfScale) + QLatin1Char(' ') +
               scaled(gate.Latitude2 * KsfScale);
    }
    return fixedValue(gate.Longitude1, decimal) + QLatin1Char(' ') + fixedValue(gate.Latitude1, decimal) +
           QLatin1Char(' ') + fixedValue(gate.Longitude2, decimal) + QLatin1Char(' ') +
           fixedValue(gate.Latitude2, decimal);
}
} // namespace

// Looks only at the last extension, in either case. What to do without a known kind is left to the
// caller: loading falls back to Spl, saving refuses.
std::optional<TSplitFileKind> KindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("spl"))
        return TSplitFileKind::Spl;
    if (suffix == QLatin1String("ksf"))
        return TSplitFileKind::Ksf;
    return std::nullopt;
}

QString FromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // char may be signed, so bytes from 0x80 up must become unsigned before they are compared
        // or used as an index.
        const auto code = std::uint8_t(byte);
        const char16_t high = code >= 0x80 && code <= 0x9F ? HighControls[code - 0x80] : char16_t(0);
        text.append(high != 0 ? QChar(high) : QChar(code));
    }
    return text;
}

// Writes one byte per UTF-16 unit. A unit the code page lacks becomes '?', so a character outside
// the basic plane gives two of them.
QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        char byte = '?';
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            byte = char(code);
        } else {
            for (size_t i = 0; i < HighControls.size(); ++i)
                if (HighControls[i] == code && code != 0)
                    byte = char(0x80 + i);
        }
        bytes.append(byte);
    }
    return bytes;
}

// Needs both the start/finish and the finish section, in this order, each with its gate on the
// very next line. The separator is taken once from the first gate and used for the whole file.
// Splits are optional and numbered by their order, not by the number in their header.
std::optional<TGateSet> Parse(const QByteArray& content, TSplitFileKind kind, int splitCount,
                              QChar programDecimal, const QString& defaultSplitName)
{
    const QStringList lines = splitLines(FromWindows1252(content));
    const qsizetype start = findLine(lines, 0, QLatin1String("[start finish]"));
    if (start < 0 || start + 1 >= lines.size())
        return std::nullopt;
    const QString firstField = lines[start + 1].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    const QChar separator = sniffSeparator(firstField, programDecimal);
    TGateSet set;
    const std::optional<TSplitRecord> startFinish = parseGate(lines[start + 1], separator, kind);
    const qsizetype finish = findLine(lines, start + 2, QLatin1String("[finish]"));
    if (!startFinish || finish < 0 || finish + 1 >= lines.size())
        return std::nullopt;
    const std::optional<TSplitRecord> finishGate = parseGate(lines[finish + 1], separator, kind);
    if (!finishGate)
        return std::nullopt;
    set.StartFinish = *startFinish;
    set.Finish = *finishGate;
    const int count = kind == TSplitFileKind::Ksf ? KsfSplitCount : splitCount;
    qsizetype i = finish + 2;
    for (int n = 1; n <= count; ++n) {
        while (i < lines.size() && !lines[i].toLower().contains(QLatin1String("[split")))
            ++i;
        if (i >= lines.size())
            break;
        // Running out of headers just ends the list, but a header without a valid gate rejects the
        // whole file, so the caller never gets a partly read set.
        if (i + 1 >= lines.size())
            return std::nullopt;
        std::optional<TSplitRecord> split = parseGate(lines[i + 1], separator, kind);
        if (!split)
            return std::nullopt;
        split->Name = splitName(lines[i], n, defaultSplitName);
        set.Splits.push_back(*split);
        i += 2;
    }
    return set;
}

QByteArray Format(const TSplitInfo& gates, TSplitFileKind kind, int splitCount, QChar decimal,
                  const QDateTime& created)
{
    const bool ksf = kind == TSplitFileKind::Ksf;
    QStringList lines;
    if (!ksf) {
        lines << QStringLiteral("Start finish line and splits datafile")
              << QStringLiteral("File created on ") + created.date().toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral(" at ") + created.time().toString(QStringLiteral("HH:mm:ss"))
              << QString();
    }
    lines << (ksf ? QStringLiteral("[Start Finish]") : QStringLiteral("[Start finish]"))
          << gateLine(gates.StartFinish, kind, decimal) << QString()
          << (ksf ? QStringLiteral("[Finish]") : QStringLiteral("[finish]")) << gateLine(gates.Finish, kind, decimal)
          << QString();
    const int count = ksf ? KsfSplitCount : splitCount;
    for (int n = 1; n <= count; ++n) {
        // Index 0 of Splits is not written. A split beyond the end of the list is written from a
        // default record, so the file still gets its full number of sections.
        const TSplitRecord split = size_t(n) < gates.Splits.size() ? gates.Splits[size_t(n)] : TSplitRecord{};
        // The number is filled in before the name is appended, so a "%1" inside a name stays as it
        // is.
        lines << QStringLiteral("[Split %1 ").arg(n) + QChar(NotSign) + QLatin1Char(' ') + split.Name +
                     QLatin1Char(']')
              << gateLine(split, kind, decimal) << QString();
    }
    return ToWindows1252(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

// Copies coordinates, and names for splits only. With two splits parsed and a splitCount of 4,
// splits 3 and 4 get default coordinates but keep their names; parsed splits above splitCount are
// dropped.
void Apply(const TGateSet& parsed, TSplitInfo& gates, int splitCount)
{
    const auto position = [](TSplitRecord& target, const TSplitRecord& source) {
        target.Longitude1 = source.Longitude1;
        target.Latitude1 = source.Latitude1;
        target.Longitude2 = source.Longitude2;
        target.Latitude2 = source.Latitude2;
    };
    position(gates.StartFinish, parsed.StartFinish);
    position(gates.Finish, parsed.Finish);
    for (int n = 1; n <= splitCount && size_t(n) < gates.Splits.size(); ++n) {
        TSplitRecord& split = gates.Splits[size_t(n)];
        if (size_t(n) <= parsed.Splits.size()) {
            position(split, parsed.Splits[size_t(n - 1)]);
            split.Name = parsed.Splits[size_t(n - 1)].Name;
        } else {
            position(split, TSplitRecord{});
        }
    }
}
} // namespace SplitFiles

TSplitFileService::TSplitFileService(TGlobalVariables& globals, QWidget* dialogParent)
    : m_globals(globals), m_parent(dialogParent)
{
}

bool TSplitFileService::editionKsf() const
{
    const quint8 edition = m_globals.Constants.Edition;
    return edition == 1 || edition == 2;
}

// Entry 0 is no split, so the highest usable index is the size less one. The size is cast before
// subtracting: an empty list gives -1 and loops from 1 do not run.
int TSplitFileService::splitCount() const
{
    return std::min(int(m_globals.Constants.NumberOfSplits), int(m_globals.SplitInfo.Splits.size()) - 1);
}

void TSplitFileService::refresh()
{
    if (m_globals.RefreshSplits)
        m_globals.RefreshSplits();
}

// A missing file is ignored silently. One that cannot be opened, is too large or does not parse
// brings a message and leaves the gates and m_fromKsf as they were; refresh runs in that case too.
void TSplitFileService::LoadSplitFile(const QString& path)
{
    QString name = path;
    if (QFileInfo(name).suffix().isEmpty())
        name += editionKsf() ? QStringLiteral(".ksf") : QStringLiteral(".spl");
    QFile file(name);
    if (!file.exists())
        return;
    const TSplitFileKind kind = SplitFiles::KindOf(name).value_or(TSplitFileKind::Spl);
    constexpr qint64 MaxSize = 1 << 20; // a gate file is a few hundred bytes
    std::optional<TGateSet> parsed;
    if (file.open(QIODevice::ReadOnly) && file.size() <= MaxSize)
        parsed = SplitFiles::Parse(file.readAll(), kind, splitCount(), DecimalSeparator,
                                   Translations::tr("IDS_SPLIT"));
    if (!parsed) {
        dialogs().message(m_parent, MessageKind::Information, QString(), Translations::tr("IDS_INVALIDFILE"),
                          QMessageBox::Ok);
    } else {
        SplitFiles::Apply(*parsed, m_globals.SplitInfo, splitCount());
        m_fromKsf = kind == TSplitFileKind::Ksf;
    }
    refresh();
}

void TSplitFileService::LoadSplitsWithDialog()
{
    const QString zavo = m_globals.Constants.Edition == 3 ? Translations::tr("IDS_SPLITFILES")
                                                          : Translations::tr("IDS_ZAVOSPLITFILES");
    const QString filter =
        editionKsf() ? fileFilter(Translations::tr("IDS_CORVANTISSPLITFILES"), {QStringLiteral("spl"), QStringLiteral("ksf")})
                     : fileFilter(zavo, {QStringLiteral("spl")}) + QStringLiteral(";;") +
                           fileFilter(Translations::tr("IDS_KESTRANESPLITFILES"), {QStringLiteral("ksf")});
    const QString path = dialogs().openFileName(m_parent, QString(), FileDialogFolder(m_globals), filter);
    if (!path.isEmpty())
        LoadSplitFile(path);
}

void TSplitFileService::SaveSplitsWithDialog()
{
    const QString spl = fileFilter(Translations::tr("IDS_STARTFINISHFILES"), {QStringLiteral("spl")});
    const QString ksf = fileFilter(Translations::tr("IDS_STARTFINISHFILES"), {QStringLiteral("ksf")});
    const bool ksfFirst = editionKsf() && m_fromKsf;
    // The filter order matters: index 0 is spl and index 1 is ksf, both for the preselected entry
    // and for filterIndex below.
    const SaveChoice choice = dialogs().saveFile(m_parent, QString(), FileDialogFolder(m_globals),
                                                 spl + QStringLiteral(";;") + ksf, ksfFirst ? 1 : 0);
    QString path = choice.path;
    if (path.isEmpty())
        return;
    // A name typed without extension takes the kind of the filter entry picked.
    if (QFileInfo(path).suffix().isEmpty())
        path += choice.filterIndex == 1 ? QStringLiteral(".ksf") : QStringLiteral(".spl");
    // Any extension typed counts, so "lap.v2" gets none added and is refused here.
    const std::optional<TSplitFileKind> kind = SplitFiles::KindOf(path);
    if (!kind) {
        dialogs().message(m_parent, MessageKind::Information, QString(), Translations::tr("IDS_UNKNOWNFILETYPE"),
                          QMessageBox::Ok);
        return;
    }
    // Asked only now that the extension is complete, so the question concerns the file that will
    // really be written.
    if (QFileInfo::exists(path) &&
        dialogs().message(m_parent, MessageKind::Warning, QString(),
                          path + QStringLiteral("\r\n") + Translations::tr("IDS_REPLACEQUERY"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    (void)SaveSplitFile(path, *kind);
}

// Reports its own failures, so a caller need not show another message.
bool TSplitFileService::SaveSplitFile(const QString& path, TSplitFileKind kind)
{
    TSafeSave save(path);
    if (!save.Open()) {
        dialogs().message(m_parent, MessageKind::Error, QString(), save.CantCreateMessage(), QMessageBox::Ok);
        return false;
    }
    save.Write(SplitFiles::Format(m_globals.SplitInfo, kind, splitCount(), DecimalSeparator,
                                  QDateTime::currentDateTime()));
    if (!save.Commit()) {
        dialogs().message(m_parent, MessageKind::Error, QString(), save.SaveFailedMessage(), QMessageBox::Ok);
        return false;
    }
    return true;
}

// Zeroes coordinates only; names, the gate width and splits above splitCount() stay.
void TSplitFileService::ClearSplits()
{
    TSplitInfo& gates = m_globals.SplitInfo;
    const auto clear = [](TSplitRecord& gate) { gate.Longitude1 = gate.Latitude1 = gate.Longitude2 = gate.Latitude2 = 0.0; };
    clear(gates.StartFinish);
    clear(gates.Finish);
    for (int n = 1; n <= splitCount(); ++n)
        clear(gates.Splits[size_t(n)]);
    refresh();
}

namespace {
constexpr double MetresPerFoot = 0.3048;
}

// The width is kept and stored in metres whatever the unit shown: 10 typed in feet becomes 3.048.
// Refused input changes neither the globals nor the registry.
bool TSplitFileService::SetGateWidth(const QString& text)
{
    const std::optional<double> read = RegionalSettings::ReadNumber(text);
    // A gate of no width (or a negative one) could never be crossed.
    if (!read || !std::isfinite(*read) || *read <= 0.0)
        return false;
    double width = *read;
    if (m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet)
        width *= MetresPerFoot;
    m_globals.SplitInfo.GateWidth = width;
    RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), width, RegistryWrite,
                                false);
    return true;
}

QString TSplitFileService::GateWidthCaption() const
{
    const bool feet = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    return Translations::tr("IDS_GATEWIDTH") + (feet ? QStringLiteral(" (f)") : QStringLiteral(" (m)"));
}

// Reverses the conversion in SetGateWidth, so 3.048 shows as 10 when the unit is feet.
QString TSplitFileService::GateWidthText() const
{
    double width = m_globals.SplitInfo.GateWidth;
    if (m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet)
        width /= MetresPerFoot;
    return RegionalSettings::ShownNumber(width, 2);
}

QString TSplitFileService::MaxSplitsCaption() const
{
    return Translations::tr("IDS_SETMAXSPLITS") + QStringLiteral(" - ") +
           QString::number(m_globals.Constants.NumberOfSplits);
}

// A given ask replaces the Qt input box, and its nullopt means cancelled. Cancelling returns false
// without calling SetNumberOfSplits, whereas an empty text confirmed with OK is still passed to it
// and its result returned.
bool TSplitFileService::AskMaxSplits(
    const std::function<std::optional<QString>(const QString& title, const QString& text)>& ask)
{
    const QString title = Translations::tr("IDS_SETMAXSPLITS");
    const QString current = QString::number(m_globals.Constants.NumberOfSplits);
    std::optional<QString> text;
    if (ask) {
        text = ask(title, current);
    } else {
        bool ok = false;
        const QString typed = QInputDialog::getText(m_parent, title, title, QLineEdit::Normal, current, &ok);
        if (ok)
            text = typed;
    }
    return text && m_globals.SetNumberOfSplits(*text);
}

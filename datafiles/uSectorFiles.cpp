/*
 * Saves and loads the sector lines of a table as text, one block per sector with a header, a start
 * line and an end line of four whole numbers each. Parse() returns the sectors it could read
 * beside a validity flag, and LoadSectorFile() stores those sectors even when it then reports an
 * invalid file. groupLine() and parseGroup() are inverses in scale and sign and must change
 * together.
 */
#include "uSectorFiles.h"

#include "platform/SafeSave.h"
#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace SectorFiles {
namespace {
constexpr double Scale = 100000.0;

QString groupLine(const TSectorLine& line)
{
    // Longitudes carry the opposite sign in the file.
    QString text;
    // Items 0 and 2 are the longitudes: -1.25 there is written as 125000, while item 1 keeps its
    // sign. A value that is not finite is written as 0.
    for (int k = 0; k < 4; ++k) {
        const double value = (k % 2 == 0 ? -line[size_t(k)] : line[size_t(k)]) * Scale;
        text += QString::number(std::isfinite(value) ? std::llround(value) : 0) + QLatin1Char(' ');
    }
    return text;
}

std::optional<TSectorLine> parseGroup(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Fields past the fourth are ignored; one bad number among the first four rejects the whole
    // line.
    if (fields.size() < 4)
        return std::nullopt;
    TSectorLine group{};
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        const double value = QLocale::c().toDouble(fields[k], &ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        group[size_t(k)] = (k % 2 == 0 ? -value : value) / Scale;
    }
    return group;
}

// Load and save both use this, so a name given without a suffix leads them to the same file.
QString withExtension(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".sct") : path;
}
} // namespace

QByteArray Format(const TSectorTable& table)
{
    QString text;
    // Writes all sectors, set or not, since Parse() stops at the first header it cannot find.
    for (int n = 1; n <= SectorCount; ++n) {
        const TSectorRecord& sector = table.Sectors[size_t(n - 1)];
        text += QStringLiteral("[Sector %1]\r\n").arg(n) + groupLine(sector.StartLine) + QStringLiteral("\r\n") +
                groupLine(sector.EndLine) + QStringLiteral("\r\n\r\n");
    }
    return text.toLatin1();
}

TSectorParse Parse(const QByteArray& content)
{
    QString text = QString::fromLatin1(content);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    TSectorParse parsed;
    qsizetype i = 0;
    for (int n = 1; n <= SectorCount; ++n) {
        const QString header = QStringLiteral("[sector %1]").arg(n);
        // The search only goes forward, so blocks must stand in number order. A missing header
        // uses up the remaining lines, but sectors found before it are kept.
        while (i < lines.size() && lines[i].toLower() != header)
            ++i;
        if (i >= lines.size()) {
            parsed.Valid = false; // the walk stops at a missing block
            return parsed;
        }
        // Past the last line value() gives an empty string, which parseGroup() rejects.
        const std::optional<TSectorLine> start = parseGroup(lines.value(i + 1));
        const std::optional<TSectorLine> end = parseGroup(lines.value(i + 2));
        if (start && end)
            parsed.Sectors[size_t(n - 1)] = std::make_pair(*start, *end);
        else
            parsed.Valid = false; // a bad number skips its sector only
        // Steps past the header only: if "[Sector 3]" directly follows "[Sector 2]", sector 2
        // fails but sector 3 is still found.
        i += 1;
    }
    return parsed;
}
} // namespace SectorFiles

TSectorFileResult LoadSectorFile(const QString& path, TSectorTable& table, const std::function<void()>& redraw)
{
    const QString name = SectorFiles::withExtension(path);
    QFile file(name);
    if (!file.exists())
        return {};
    constexpr qint64 MaxSize = 1 << 20; // six sectors take a few hundred bytes
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSize)
        return {false, Translations::tr("IDS_INVALIDFILE")};
    // Sectors read before a missing block, or beside a bad one, take their new lines; the others keep theirs.
    const SectorFiles::TSectorParse parsed = SectorFiles::Parse(file.readAll());
    bool changed = false;
    for (int n = 0; n < SectorCount; ++n) {
        if (!parsed.Sectors[size_t(n)])
            continue;
        table.Sectors[size_t(n)].StartLine = parsed.Sectors[size_t(n)]->first;
        table.Sectors[size_t(n)].EndLine = parsed.Sectors[size_t(n)]->second;
        changed = true;
    }
    // Comes before the validity check because the table may have changed even when the file is
    // then reported as invalid.
    if (changed && redraw)
        redraw();
    if (!parsed.Valid)
        return {false, Translations::tr("IDS_INVALIDFILE")};
    return {true, QString()};
}

TSectorFileResult SaveSectorFile(const QString& path, const TSectorTable& table)
{
    const QString name = SectorFiles::withExtension(path);
    TSafeSave save(name);
    if (!save.Open())
        return {false, save.CantCreateMessage()};
    save.Write(SectorFiles::Format(table));
    if (!save.Commit())
        return {false, save.SaveFailedMessage()};
    return {true, QString()};
}

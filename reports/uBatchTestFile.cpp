/*
 * Turns the bytes of a batch list into a name and test paths, and back. Read() and FileHasLine()
 * load the file through readAll() and split it with lines(), while Compose() makes the bytes that
 * Write() hands to TSafeSave. Text goes through the system's local 8-bit encoding in both
 * directions, so the two sides must be changed together.
 */
#include "uBatchTestFile.h"

#include "platform/SafeSave.h"

#include <QFile>

namespace BatchTestFile
{
namespace
{
// Files are read whole; a batch list is a few lines, so anything bigger is no batch file.
constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

// Splits at LF and drops one CR before it, so both kinds of line end are read. A final line end
// gives one more, empty line: "a\r\nb\r\n" becomes "a", "b" and "", which Parse() passes over.
QStringList lines(const QByteArray& bytes)
{
    QStringList result;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        result << QString::fromLocal8Bit(line);
    }
    return result;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    return file.read(MaxFileBytes);
}
} // namespace

std::optional<TContent> Parse(const QByteArray& bytes)
{
    const QStringList all = lines(bytes);
    const qsizetype header = all.indexOf(HeaderLine);
    if (header < 0)
        return std::nullopt;
    TContent content;
    for (qsizetype i = header + 1; i < all.size(); ++i) {
        const QString& line = all[i];
        if (line.contains(QLatin1Char('['))) {
            content.HasName = true;
            // "[Night]" has 7 characters, so 5 are taken from position 1. A lone "[" gives an
            // empty name but still sets HasName. Of several such lines the last one wins.
            content.Name = line.size() >= 2 ? line.mid(1, line.size() - 2) : QString();
        } else if (!line.isEmpty()) {
            content.Entries << line;
        }
    }
    return content;
}

QByteArray Compose(const std::optional<QString>& name, const QStringList& entries)
{
    QByteArray bytes = HeaderLine.toLocal8Bit() + "\r\n";
    if (name)
        bytes += (QLatin1Char('[') + *name + QLatin1Char(']')).toLocal8Bit() + "\r\n";
    for (const QString& entry : entries)
        bytes += entry.toLocal8Bit() + "\r\n";
    return bytes;
}

std::optional<TContent> Read(const QString& path)
{
    const std::optional<QByteArray> bytes = readAll(path);
    return bytes ? Parse(*bytes) : std::nullopt;
}

bool FileHasLine(const QString& path, const QString& line)
{
    const std::optional<QByteArray> bytes = readAll(path);
    return bytes && lines(*bytes).contains(line);
}

QString Write(const QString& path, const std::optional<QString>& name, const QStringList& entries)
{
    TSafeSave save(path);
    if (!save.Open())
        return save.CantCreateMessage();
    (void)save.Write(Compose(name, entries));
    if (!save.Commit())
        return save.SaveFailedMessage();
    return {};
}
} // namespace BatchTestFile

/*
 * Turns the text of /proc/meminfo into byte counts, which stay 0 when the file cannot be opened.
 */
#include "SystemInfo.h"

#include <QFile>
#include <QList>

namespace SystemInfo
{
MemoryStatus parseMeminfo(const QByteArray& text)
{
    MemoryStatus status;
    for (const QByteArray& line : text.split('\n')) {
        // simplified() shrinks runs of blanks, so "MemTotal:   16 kB" has "16" as its second field
        // and gives 16384 bytes.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        bool ok = false;
        const quint64 kilobytes = fields[1].toULongLong(&ok);
        // A larger count would overflow when multiplied by 1024.
        if (!ok || kilobytes > (~quint64(0)) / 1024)
            continue;
        if (fields[0] == "MemTotal:")
            status.TotalBytes = kilobytes * 1024;
        else if (fields[0] == "MemAvailable:")
            status.AvailableBytes = kilobytes * 1024;
    }
    return status;
}

MemoryStatus memoryStatus()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseMeminfo(file.read(64 * 1024));
}
} // namespace SystemInfo

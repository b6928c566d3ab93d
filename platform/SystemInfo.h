#pragma once
// What the system tells about its physical memory.
#include <QByteArray>
#include <QtGlobal>

namespace SystemInfo
{
/// Physical memory in bytes; both 0 when the system did not tell.
struct MemoryStatus {
    quint64 TotalBytes = 0;
    quint64 AvailableBytes = 0;
};

/// Reads "MemTotal" and "MemAvailable" (kB) from the text of /proc/meminfo; a missing line gives 0.
[[nodiscard]] MemoryStatus parseMeminfo(const QByteArray& text);
/// The memory status of this computer.
[[nodiscard]] MemoryStatus memoryStatus();
} // namespace SystemInfo

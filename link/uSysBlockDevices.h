#pragma once
// The block devices as the kernel describes them now, read from its files instead of asking lsblk: one
// folder per device under /sys/class/block (dev, size, removable, partition, queue/logical_block_size,
// device/model, holders/, slaves/), mounts from /proc/self/mountinfo, active swap from /proc/swaps, file
// system types and models from udev's database when it is there. The devices come out in the form
// ParseBlockDevices gives (disks, their partitions, the holders sitting on them), so that the same guards
// judge both. Reading a few small files is much quicker than starting a program, which matters for the
// check made just before a card is formatted.
#include "uCardList.h"

#include <optional>

/// Where the system files live; tests point them at a fake tree.
struct TSystemBlockFiles {
    QString SysClassBlock = QStringLiteral("/sys/class/block");
    QString MountInfo = QStringLiteral("/proc/self/mountinfo");
    QString Swaps = QStringLiteral("/proc/swaps");
    QString UdevData = QStringLiteral("/run/udev/data"); ///< missing: no file system types, models from sysfs
};

/// The block devices now: each disk followed by its partitions, each device followed by the devices that
/// hold it (device mapper, RAID), with Parent set; nullopt when the device folder cannot be read.
/// \a onlyDiskOf, a device path ("/dev/sdb1"), reads only the disk holding that device (nothing when it is
/// gone): the guards judge a disk by its own devices alone, so its verdict is the same.
[[nodiscard]] std::optional<QList<TBlockDevice>> ReadBlockDevices(const TSystemBlockFiles& files = {},
                                                                  const QString& onlyDiskOf = {});

/// The mount points of /proc/self/mountinfo text by device: key "maj:min" and key "/dev/name" (a source
/// path), octal escapes ("\040") decoded.
[[nodiscard]] QMultiMap<QString, QString> ParseMountInfo(const QByteArray& text);

#pragma once
// The memory cards a user may format: the block devices the system describes (lsblk's JSON, see
// BlockDeviceColumns) are reduced to removable or USB/MMC disks that hold nothing the computer runs on.
// A disk is refused whole when any of its devices holds a system folder, swap or the data folder, when
// a partition has holders (LVM, RAID, crypt), or when it is a loop, zram or fixed SATA/NVMe disk. The
// disk's partitions are offered one by one; a disk without partitions is offered whole.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

/// The columns the listing asks lsblk for, in bytes (-b), as a tree (partitions and holders as children).
[[nodiscard]] QStringList BlockDeviceArguments();

/// One block device as lsblk describes it.
struct TBlockDevice {
    QString KName;  ///< kernel name, e.g. "sdb1"
    QString Path;   ///< device node, e.g. "/dev/sdb1"
    QString MajMin; ///< "8:17"
    QString Type;   ///< "disk", "part", "loop", "crypt", "lvm", "raid1", "rom" ...
    QString Tran;   ///< transport of a disk: "usb", "mmc", "sata", "nvme" ...; empty when not told
    QString FsType;
    QString Model;
    QString PkName; ///< the parent's kernel name; empty for a disk
    bool Removable = false;
    bool Hotplug = false;
    quint64 Size = 0; ///< bytes; 0 for a reader without a card
    int LogicalSectorSize = 512;
    QStringList MountPoints; ///< "[SWAP]" for active swap
    int Parent = -1;         ///< index of the device this one sits on (partition on disk, crypt on partition)
};

/// The devices of lsblk's JSON (tree or list form) in the order given, each with its parent's index;
/// nullopt when the text is not lsblk's JSON.
[[nodiscard]] std::optional<QList<TBlockDevice>> ParseBlockDevices(const QByteArray& json);

/// A card (or one partition of it) the user may choose.
struct TCardEntry {
    QString Path;
    QString MajMin;
    QString Model; ///< the disk's model
    quint64 SizeBytes = 0;
    int LogicalSectorSize = 512;
    bool WholeDisk = false;  ///< the disk itself, it has no partitions
    QStringList MountPoints; ///< where the entry is mounted now
    /// A card is in the reader.
    [[nodiscard]] bool DiskPresent() const { return SizeBytes > 0; }
    /// The same device as listed before: path, numbers, size and model unchanged.
    [[nodiscard]] bool SameDevice(const TCardEntry& other) const
    {
        return Path == other.Path && MajMin == other.MajMin && SizeBytes == other.SizeBytes &&
               Model == other.Model;
    }
};

/// The cards among \a devices a user may format; \a dataFolder is the program's data folder, whose disk
/// is never offered. Readers without a card are listed (DiskPresent() false).
[[nodiscard]] QList<TCardEntry> ListCards(const QList<TBlockDevice>& devices, const QString& dataFolder);

/// What the user sees of a card: path, model and size, e.g. "/dev/sdb1 - CF Card - 1.9 GB".
[[nodiscard]] QString CardDisplayText(const TCardEntry& card, const QString& noCardText);

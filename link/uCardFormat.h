#pragma once
// Formatting a memory card for the logger: a FAT16 file system (FAT12 on tiny cards), no label, with the
// cluster size the card's size calls for; a size mkfs.fat refuses is tried again with the next smaller
// one down to 512 bytes. mkfs.fat runs as a program with an argument list, never through a shell. A run
// counts as done only when mkfs.fat ended well and the boot sector read back shows the FAT type and
// cluster size asked for.
#include "uCardList.h"

#include "platform/Shell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// Cluster sizes, largest first.
inline constexpr int ClusterSizeCount = 8;

/// The cluster size's text ("64k", "32k", "16k", "8192", "4096", "2048", "1024", "512"); empty out of range.
[[nodiscard]] QString ClusterText(int index);
/// The cluster size in bytes; 0 out of range.
[[nodiscard]] int ClusterBytes(int index);
/// The first cluster size to try for a card of \a sizeKiB: by sizeKiB / 32 from 64000 and more ("64k")
/// down to below 1000 ("512").
[[nodiscard]] int StartClusterIndex(quint64 sizeKiB);
/// 12 when a card of \a sizeBytes in clusters of \a clusterBytes has too few clusters for FAT16, else 16.
[[nodiscard]] int FatBitsFor(quint64 sizeBytes, int clusterBytes);

/// The device to format.
struct TFormatTarget {
    QString Path;
    quint64 SizeBytes = 0;
    int LogicalSectorSize = 512;
};

/// mkfs.fat's arguments for \a target with cluster size \a clusterIndex; nullopt when that cluster is
/// smaller than a sector or the index is out of range.
[[nodiscard]] std::optional<QStringList> MkfsArguments(const TFormatTarget& target, int clusterIndex);

/// What a FAT boot sector says.
struct TBootSector {
    int FatBits = 0; ///< 12, 16 or 32, from the cluster count as FAT defines it
    int BytesPerSector = 0;
    int SectorsPerCluster = 0;
    quint64 TotalSectors = 0;
    quint64 Clusters = 0;
    [[nodiscard]] int ClusterBytes() const { return BytesPerSector * SectorsPerCluster; }
};

/// The boot sector at the start of \a bytes (at least 512 bytes); nullopt when it is not a FAT boot sector.
[[nodiscard]] std::optional<TBootSector> ParseBootSector(const QByteArray& bytes);

/// The system services a format needs; the built-in one asks lsblk and runs the real programs.
class ICardSystem
{
public:
    virtual ~ICardSystem() = default;
    /// lsblk's description of the block devices (BlockDeviceArguments()); empty when it could not be had.
    [[nodiscard]] virtual QByteArray ListDevices() = 0;
    /// The block devices now of the disk holding \a devicePath, for the checks made just before and while
    /// formatting (more devices may come with it); nullopt when they could not be had.
    [[nodiscard]] virtual std::optional<QList<TBlockDevice>> CurrentDevices(const QString& devicePath) = 0;
    /// Runs \a program (an absolute path) with \a arguments and waits while events keep running.
    [[nodiscard]] virtual Shell::CommandResult Run(const QString& program, const QStringList& arguments) = 0;
    /// The absolute path of a system program, looked for also in the sbin folders; empty when missing.
    [[nodiscard]] virtual QString FindProgram(const QString& name) = 0;
    /// The user may read and write \a path.
    [[nodiscard]] virtual bool CanWrite(const QString& path) = 0;
};

/// The system's block devices and programs.
class TCardSystem : public ICardSystem
{
public:
    QByteArray ListDevices() override;
    /// Read from the kernel's files (no program started); from lsblk when those cannot be read.
    std::optional<QList<TBlockDevice>> CurrentDevices(const QString& devicePath) override;
    Shell::CommandResult Run(const QString& program, const QStringList& arguments) override;
    QString FindProgram(const QString& name) override;
    bool CanWrite(const QString& path) override;
};

/// How a format ended.
enum class TFormatOutcome {
    Done,        ///< formatted and read back
    Gone,        ///< the card is gone or changed since it was listed
    NoCard,      ///< the reader holds no card
    NoProgram,   ///< mkfs.fat is not installed
    NoRights,    ///< the device is not writable and pkexec is missing
    NotAuthorised, ///< pkexec was refused or dismissed
    Busy,        ///< a mount of the card could not be undone because it is in use
    UnmountFailed,
    Cancelled,   ///< the user stopped before the first or between two attempts
    Failed,      ///< every cluster size was refused
};

/// The outcome with what the user needs to know.
struct TFormatResult {
    TFormatOutcome Outcome = TFormatOutcome::Failed;
    QString ClusterText; ///< the cluster size of the last attempt
    QString Detail;      ///< a mount point, a program's output
};

/// Runs one format of a card listed before.
class TCardFormatter
{
public:
    explicit TCardFormatter(ICardSystem& system, QString dataFolder);

    /// Called before each attempt with its cluster text.
    std::function<void(const QString& clusterText)> AttemptStarted;
    /// Asked before the first and between attempts; true stops the run.
    std::function<bool()> CancelRequested;

    /// The cards a user may format now; nullopt when the system did not describe its devices.
    [[nodiscard]] std::optional<QList<TCardEntry>> ListCards();
    /// Formats \a card: checks it is still the same device, unmounts it, then tries the cluster sizes.
    [[nodiscard]] TFormatResult Format(const TCardEntry& card);

private:
    [[nodiscard]] std::optional<QList<TCardEntry>> currentCards(const QString& devicePath);
    [[nodiscard]] std::optional<TFormatResult> unmount(const TCardEntry& card, const QStringList& privilege);
    [[nodiscard]] bool readBack(const TFormatTarget& target, int clusterIndex, const QStringList& privilege);
    [[nodiscard]] Shell::CommandResult run(const QStringList& privilege, const QString& program,
                                           const QStringList& arguments);

    ICardSystem& m_system;
    QString m_dataFolder;
};

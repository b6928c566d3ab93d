#include "uCardFormat.h"

#include "uSysBlockDevices.h"

#include "platform/WireBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcCardFormat, "zavo.link.cardformat", QtInfoMsg)

namespace
{

struct ClusterSize {
    const char* text;
    int bytes;
    quint64 startFrom; ///< the smallest sizeKiB / 32 that starts with this size
};
constexpr ClusterSize ClusterSizes[ClusterSizeCount] = {
    {"64k", 65536, 64000}, {"32k", 32768, 32000}, {"16k", 16384, 16000}, {"8192", 8192, 8000},
    {"4096", 4096, 4000},  {"2048", 2048, 2000},  {"1024", 1024, 1000},  {"512", 512, 0}};

// FAT16 needs at least this many clusters; fewer make a FAT12 volume.
constexpr quint64 Fat16MinClusters = 4085;
constexpr quint64 Fat32MinClusters = 65525;
// What the FAT tables and root folder of a small volume take before the first cluster, roughly.
constexpr quint64 SmallVolumeOverhead = 32768;
constexpr qsizetype BootSectorSize = 512;

// pkexec's exit codes when the user refused or could not be asked.
constexpr int PkexecNotAuthorised = 126;
constexpr int PkexecDismissed = 127;

bool validSectorSize(int size)
{
    return size >= 512 && size <= 4096 && (size & (size - 1)) == 0;
}

} // namespace

QString ClusterText(int index)
{
    return index >= 0 && index < ClusterSizeCount ? QString::fromLatin1(ClusterSizes[index].text) : QString();
}

int ClusterBytes(int index)
{
    return index >= 0 && index < ClusterSizeCount ? ClusterSizes[index].bytes : 0;
}

int StartClusterIndex(quint64 sizeKiB)
{
    const quint64 units = sizeKiB / 32;
    for (int index = 0; index < ClusterSizeCount; ++index)
        if (units >= ClusterSizes[index].startFrom)
            return index;
    return ClusterSizeCount - 1;
}

int FatBitsFor(quint64 sizeBytes, int clusterBytes)
{
    if (clusterBytes <= 0)
        return 16;
    const quint64 usable = sizeBytes > SmallVolumeOverhead ? sizeBytes - SmallVolumeOverhead : 0;
    return usable / quint64(clusterBytes) < Fat16MinClusters ? 12 : 16;
}

std::optional<QStringList> MkfsArguments(const TFormatTarget& target, int clusterIndex)
{
    const int sector = target.LogicalSectorSize;
    const int cluster = ClusterBytes(clusterIndex);
    if (cluster == 0 || !validSectorSize(sector) || cluster < sector)
        return std::nullopt;
    // No -n: mkfs.fat then writes FAT's "no name" label. No -I: mkfs.fat keeps refusing a whole disk that
    // has grown a partition table since it was listed.
    return QStringList{QStringLiteral("-F"), QString::number(FatBitsFor(target.SizeBytes, cluster)),
                       QStringLiteral("-s"), QString::number(cluster / sector),
                       QStringLiteral("-S"), QString::number(sector),
                       target.Path};
}

std::optional<TBootSector> ParseBootSector(const QByteArray& bytes)
{
    if (bytes.size() < BootSectorSize)
        return std::nullopt;
    const quint8 jump = Wire::readU8(bytes, 0);
    if ((jump != 0xEB && jump != 0xE9) || Wire::readLe16(bytes, 510) != 0xAA55)
        return std::nullopt;
    TBootSector boot;
    boot.BytesPerSector = Wire::readLe16(bytes, 11);
    boot.SectorsPerCluster = Wire::readU8(bytes, 13);
    const quint32 reserved = Wire::readLe16(bytes, 14);
    const quint32 fats = Wire::readU8(bytes, 16);
    const quint32 rootEntries = Wire::readLe16(bytes, 17);
    const quint32 total16 = Wire::readLe16(bytes, 19);
    const quint32 fatSize16 = Wire::readLe16(bytes, 22);
    boot.TotalSectors = total16 != 0 ? total16 : Wire::readLe32(bytes, 32);
    const quint32 fatSize = fatSize16 != 0 ? fatSize16 : Wire::readLe32(bytes, 36);
    if (!validSectorSize(boot.BytesPerSector) || boot.SectorsPerCluster == 0 ||
        (boot.SectorsPerCluster & (boot.SectorsPerCluster - 1)) != 0 || fats == 0 || reserved == 0)
        return std::nullopt;
    const quint64 rootSectors = (quint64(rootEntries) * 32 + boot.BytesPerSector - 1) / boot.BytesPerSector;
    const quint64 before = reserved + quint64(fats) * fatSize + rootSectors;
    if (boot.TotalSectors <= before)
        return std::nullopt;
    boot.Clusters = (boot.TotalSectors - before) / boot.SectorsPerCluster;
    boot.FatBits = boot.Clusters < Fat16MinClusters ? 12 : boot.Clusters < Fat32MinClusters ? 16 : 32;
    return boot;
}

// ---- the system ---------------------------------------------------------------------------------------

QByteArray TCardSystem::ListDevices()
{
    const QString lsblk = FindProgram(QStringLiteral("lsblk"));
    if (lsblk.isEmpty())
        return {};
    Shell::CommandOptions options;
    options.timeoutMs = 15000;
    const Shell::CommandResult result = Shell::runCommand(lsblk, BlockDeviceArguments(), options);
    return result.succeeded() ? result.output : QByteArray();
}

std::optional<QList<TBlockDevice>> TCardSystem::CurrentDevices(const QString& devicePath)
{
    if (std::optional<QList<TBlockDevice>> devices = ReadBlockDevices({}, devicePath))
        return devices;
    return ParseBlockDevices(ListDevices());
}

Shell::CommandResult TCardSystem::Run(const QString& program, const QStringList& arguments)
{
    return Shell::runCommand(program, arguments);
}

QString TCardSystem::FindProgram(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

bool TCardSystem::CanWrite(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isReadable() && info.isWritable();
}

// ---- the format ---------------------------------------------------------------------------------------

TCardFormatter::TCardFormatter(ICardSystem& system, QString dataFolder)
    : m_system(system), m_dataFolder(std::move(dataFolder))
{
}

std::optional<QList<TCardEntry>> TCardFormatter::ListCards()
{
    const std::optional<QList<TBlockDevice>> devices = ParseBlockDevices(m_system.ListDevices());
    if (!devices)
        return std::nullopt;
    return ::ListCards(*devices, m_dataFolder);
}

std::optional<QList<TCardEntry>> TCardFormatter::currentCards(const QString& devicePath)
{
    const std::optional<QList<TBlockDevice>> devices = m_system.CurrentDevices(devicePath);
    if (!devices)
        return std::nullopt;
    return ::ListCards(*devices, m_dataFolder);
}

Shell::CommandResult TCardFormatter::run(const QStringList& privilege, const QString& program,
                                         const QStringList& arguments)
{
    if (privilege.isEmpty())
        return m_system.Run(program, arguments);
    return m_system.Run(privilege.first(), privilege.mid(1) + QStringList{program} + arguments);
}

std::optional<TFormatResult> TCardFormatter::unmount(const TCardEntry& card, const QStringList& privilege)
{
    if (card.MountPoints.isEmpty())
        return std::nullopt;
    const QString udisks = m_system.FindProgram(QStringLiteral("udisksctl"));
    const QString umount = m_system.FindProgram(QStringLiteral("umount"));
    for (const QString& point : card.MountPoints) {
        // udisks undoes the desktop's own mounts without a password; umount needs the rights.
        const Shell::CommandResult result =
            !udisks.isEmpty() ? m_system.Run(udisks, {QStringLiteral("unmount"), QStringLiteral("-b"), card.Path})
                              : run(privilege, umount, {point});
        if (result.succeeded())
            continue;
        const QString output = QString::fromLocal8Bit(result.output).trimmed();
        qCInfo(lcCardFormat) << "cannot unmount" << point << output << result.error;
        if (output.contains(QLatin1String("busy"), Qt::CaseInsensitive))
            return TFormatResult{TFormatOutcome::Busy, QString(), point};
        return TFormatResult{TFormatOutcome::UnmountFailed, QString(),
                             output.isEmpty() ? result.error : output};
    }
    // A mount the commands left in place (or one made meanwhile) keeps the card busy.
    if (const std::optional<QList<TCardEntry>> cards = currentCards(card.Path))
        for (const TCardEntry& now : *cards)
            if (now.Path == card.Path && !now.MountPoints.isEmpty())
                return TFormatResult{TFormatOutcome::Busy, QString(), now.MountPoints.first()};
    return std::nullopt;
}

bool TCardFormatter::readBack(const TFormatTarget& target, int clusterIndex, const QStringList& privilege)
{
    QByteArray sector;
    if (privilege.isEmpty()) {
        QFile device(target.Path);
        if (device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            sector = device.read(BootSectorSize);
    } else {
        const QString dd = m_system.FindProgram(QStringLiteral("dd"));
        const Shell::CommandResult result =
            run(privilege, dd,
                {QStringLiteral("if=") + target.Path, QStringLiteral("bs=%1").arg(target.LogicalSectorSize),
                 QStringLiteral("count=1"), QStringLiteral("status=none")});
        if (result.succeeded())
            sector = result.output;
    }
    const std::optional<TBootSector> boot = ParseBootSector(sector);
    const int cluster = ClusterBytes(clusterIndex);
    return boot && boot->ClusterBytes() == cluster && boot->FatBits == FatBitsFor(target.SizeBytes, cluster);
}

TFormatResult TCardFormatter::Format(const TCardEntry& chosen)
{
    const auto cancelled = [this] { return CancelRequested && CancelRequested(); };
    std::optional<TCardEntry> card;
    if (const std::optional<QList<TCardEntry>> cards = currentCards(chosen.Path))
        for (const TCardEntry& now : *cards)
            if (now.SameDevice(chosen))
                card = now;
    if (!card)
        return {TFormatOutcome::Gone, QString(), chosen.Path};
    if (!card->DiskPresent())
        return {TFormatOutcome::NoCard, QString(), card->Path};
    const QString mkfs = m_system.FindProgram(QStringLiteral("mkfs.fat"));
    if (mkfs.isEmpty())
        return {TFormatOutcome::NoProgram, QString(), QStringLiteral("mkfs.fat")};
    QStringList privilege;
    if (!m_system.CanWrite(card->Path)) {
        const QString pkexec = m_system.FindProgram(QStringLiteral("pkexec"));
        if (pkexec.isEmpty())
            return {TFormatOutcome::NoRights, QString(), card->Path};
        privilege = {pkexec};
    }
    if (cancelled())
        return {TFormatOutcome::Cancelled, QString(), QString()};
    if (std::optional<TFormatResult> stopped = unmount(*card, privilege))
        return *stopped;

    const TFormatTarget target{card->Path, card->SizeBytes, card->LogicalSectorSize};
    TFormatResult result{TFormatOutcome::Failed, QString(), QString()};
    const int start = StartClusterIndex(card->SizeBytes / 1024);
    for (int index = start; index < ClusterSizeCount; ++index) {
        if (cancelled())
            return {TFormatOutcome::Cancelled, result.ClusterText, QString()};
        const std::optional<QStringList> arguments = MkfsArguments(target, index);
        if (!arguments)
            continue;
        result.ClusterText = ClusterText(index);
        if (AttemptStarted)
            AttemptStarted(result.ClusterText);
        const Shell::CommandResult attempt = run(privilege, mkfs, *arguments);
        if (!privilege.isEmpty() && attempt.finished &&
            (attempt.exitCode == PkexecNotAuthorised || attempt.exitCode == PkexecDismissed))
            return {TFormatOutcome::NotAuthorised, result.ClusterText, card->Path};
        if (attempt.succeeded() && readBack(target, index, privilege))
            return {TFormatOutcome::Done, result.ClusterText, QString()};
        result.Detail = QString::fromLocal8Bit(attempt.output).trimmed();
        qCInfo(lcCardFormat) << "cluster size" << result.ClusterText << "refused:" << result.Detail;
    }
    return result;
}

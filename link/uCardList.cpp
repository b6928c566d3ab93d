#include "uCardList.h"
#include "platform/RegionalSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace
{

// Mount points whose disk the computer runs on.
const QStringList SystemFolders = {QStringLiteral("/"),    QStringLiteral("/boot"), QStringLiteral("/boot/efi"),
                                   QStringLiteral("/usr"), QStringLiteral("/var"),  QStringLiteral("/home")};
// File systems that say another layer owns the device even when that layer is not active now.
const QStringList HolderFileSystems = {QStringLiteral("LVM2_member"), QStringLiteral("linux_raid_member"),
                                       QStringLiteral("crypto_LUKS"), QStringLiteral("zfs_member"),
                                       QStringLiteral("bcache")};

QString text(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

// Older lsblk versions write flags and numbers as strings.
bool flag(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toInt() != 0;
    return value.toString() == QLatin1String("1");
}

quint64 number(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble() > 0 ? quint64(value.toDouble()) : 0;
    return value.toString().toULongLong();
}

QStringList mountPoints(const QJsonObject& object)
{
    QStringList points;
    for (const QJsonValue& point : object.value(QStringLiteral("mountpoints")).toArray())
        if (point.isString() && !point.toString().isEmpty())
            points.append(point.toString());
    if (const QString single = text(object.value(QStringLiteral("mountpoint"))); !single.isEmpty())
        points.append(single);
    return points;
}

void collect(const QJsonArray& array, int parent, QList<TBlockDevice>& out)
{
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        TBlockDevice device;
        device.KName = text(object.value(QStringLiteral("kname")));
        device.Path = text(object.value(QStringLiteral("path")));
        device.MajMin = text(object.value(QStringLiteral("maj:min")));
        device.Type = text(object.value(QStringLiteral("type")));
        device.Tran = text(object.value(QStringLiteral("tran")));
        device.FsType = text(object.value(QStringLiteral("fstype")));
        device.Model = text(object.value(QStringLiteral("model"))).simplified();
        device.PkName = text(object.value(QStringLiteral("pkname")));
        device.Removable = flag(object.value(QStringLiteral("rm")));
        device.Hotplug = flag(object.value(QStringLiteral("hotplug")));
        device.Size = number(object.value(QStringLiteral("size")));
        const quint64 sector = number(object.value(QStringLiteral("log-sec")));
        device.LogicalSectorSize = sector >= 512 && sector <= 65536 ? int(sector) : 512;
        device.MountPoints = mountPoints(object);
        device.Parent = parent;
        out.append(device);
        collect(object.value(QStringLiteral("children")).toArray(), int(out.size() - 1), out);
    }
}

// In lsblk's list form the parent is named, not nested.
void linkByParentName(QList<TBlockDevice>& devices)
{
    for (TBlockDevice& device : devices) {
        if (device.Parent >= 0 || device.PkName.isEmpty())
            continue;
        for (qsizetype i = 0; i < devices.size(); ++i)
            if (devices[i].KName == device.PkName && &devices[i] != &device) {
                device.Parent = int(i);
                break;
            }
    }
}

// The disk a device finally sits on.
int diskOf(const QList<TBlockDevice>& devices, int index)
{
    for (int guard = 0; guard < devices.size() && devices[index].Parent >= 0; ++guard)
        index = devices[index].Parent;
    return index;
}

bool holdsDataFolder(const QStringList& points, const QString& dataFolder)
{
    if (dataFolder.isEmpty())
        return false;
    for (const QString& point : points) {
        const QString prefix = point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/');
        if (dataFolder == point || dataFolder.startsWith(prefix))
            return true;
    }
    return false;
}

// Something on this device makes its whole disk untouchable.
bool guarded(const TBlockDevice& device, bool isDisk, const QString& dataFolder)
{
    if (!isDisk && device.Type != QLatin1String("part"))
        return true; // a holder: crypt, lvm, raid, multipath ...
    if (device.FsType == QLatin1String("swap") || HolderFileSystems.contains(device.FsType))
        return true;
    for (const QString& point : device.MountPoints)
        if (SystemFolders.contains(point) || point == QLatin1String("[SWAP]"))
            return true;
    return holdsDataFolder(device.MountPoints, dataFolder);
}

bool cardDisk(const TBlockDevice& disk)
{
    static const QRegularExpression virtualName(QStringLiteral("^(loop|zram|ram|dm-|md|nbd|sr)"));
    static const QRegularExpression emmcExtra(QStringLiteral("^mmcblk\\d+(boot\\d+|rpmb)$"));
    if (disk.Type != QLatin1String("disk") || virtualName.match(disk.KName).hasMatch() ||
        emmcExtra.match(disk.KName).hasMatch())
        return false;
    const bool fixedTransport = disk.Tran == QLatin1String("sata") || disk.Tran == QLatin1String("nvme") ||
                                disk.Tran == QLatin1String("ata") || disk.KName.startsWith(QLatin1String("nvme"));
    if (fixedTransport && !disk.Removable)
        return false;
    return disk.Removable || disk.Tran == QLatin1String("usb") || disk.Tran == QLatin1String("mmc") ||
           disk.KName.startsWith(QLatin1String("mmcblk"));
}

TCardEntry entryFor(const TBlockDevice& device, const TBlockDevice& disk, bool whole)
{
    TCardEntry entry;
    entry.Path = device.Path;
    entry.MajMin = device.MajMin;
    entry.Model = disk.Model;
    entry.SizeBytes = device.Size;
    entry.LogicalSectorSize = disk.LogicalSectorSize;
    entry.WholeDisk = whole;
    entry.MountPoints = device.MountPoints;
    return entry;
}

} // namespace

QStringList BlockDeviceArguments()
{
    return {QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-o"),
            QStringLiteral("KNAME,PATH,MAJ:MIN,TYPE,RM,HOTPLUG,TRAN,SIZE,LOG-SEC,MOUNTPOINTS,FSTYPE,MODEL,PKNAME")};
}

std::optional<QList<TBlockDevice>> ParseBlockDevices(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value(QStringLiteral("blockdevices")).isArray())
        return std::nullopt;
    QList<TBlockDevice> devices;
    collect(document.object().value(QStringLiteral("blockdevices")).toArray(), -1, devices);
    linkByParentName(devices);
    return devices;
}

QList<TCardEntry> ListCards(const QList<TBlockDevice>& devices, const QString& dataFolder)
{
    const int count = int(devices.size());
    QList<bool> refused(count, false);
    for (int i = 0; i < count; ++i) {
        const int disk = diskOf(devices, i);
        if (guarded(devices[i], i == disk, dataFolder))
            refused[disk] = true;
    }
    QList<TCardEntry> cards;
    for (int d = 0; d < count; ++d) {
        const TBlockDevice& disk = devices[d];
        if (disk.Parent >= 0 || refused[d] || !cardDisk(disk))
            continue;
        bool partitioned = false;
        for (int p = 0; p < count; ++p)
            if (devices[p].Parent == d && devices[p].Type == QLatin1String("part")) {
                partitioned = true;
                cards.append(entryFor(devices[p], disk, false));
            }
        if (!partitioned)
            cards.append(entryFor(disk, disk, true));
    }
    return cards;
}

QString CardDisplayText(const TCardEntry& card, const QString& noCardText)
{
    QString text = card.Path;
    if (!card.Model.isEmpty())
        text += QStringLiteral(" - ") + card.Model;
    if (!card.DiskPresent())
        return text + QStringLiteral(" - ") + noCardText;
    const double mb = double(card.SizeBytes) / (1024.0 * 1024.0);
    const QString size = mb >= 1024.0 ? RegionalSettings::ShownNumber(mb / 1024.0, 1) + QStringLiteral(" GB")
                                      : RegionalSettings::ShownNumber(mb, 1) + QStringLiteral(" MB");
    return text + QStringLiteral(" - ") + size;
}

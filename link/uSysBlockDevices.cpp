#include "uSysBlockDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiMap>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr qint64 SmallFileLimit = 4096;
constexpr qint64 TableFileLimit = 4 * 1024 * 1024;
constexpr quint64 SysfsSectorBytes = 512; // "size" counts 512-byte sectors whatever the device's own

// Up to \a limit bytes of an open file (nothing for -1), which is closed. The kernel's files give no size,
// and reading with a large limit would allocate it all first. \a oneRead: a device attribute, which the
// kernel hands over whole in the first read, so a short one is its end.
QByteArray readAndClose(int file, qint64 limit, bool oneRead = false)
{
    if (file < 0)
        return {};
    QByteArray text;
    char chunk[4096];
    while (text.size() < limit) {
        const ssize_t got = ::read(file, chunk, size_t(std::min<qint64>(sizeof chunk, limit - text.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(chunk, qsizetype(got));
        if (oneRead && size_t(got) < sizeof chunk)
            break;
    }
    ::close(file);
    return text;
}

// Read with the system's calls: a file object's checks cost more than reading a kernel file this small.
QByteArray readFile(const QString& path, qint64 limit)
{
    return readAndClose(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC), limit);
}

QString readText(const QString& path)
{
    return QString::fromLatin1(readFile(path, SmallFileLimit)).trimmed();
}

// A device's folder, opened once: its files are then found from it, so that the kernel walks the long path
// behind /sys/class/block/<name> (a link into /sys/devices) once, not once for every file. Where it cannot be
// opened, each file is read by its whole path.
class DeviceFolder
{
public:
    explicit DeviceFolder(QString path) : m_path(std::move(path))
    {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~DeviceFolder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DeviceFolder(const DeviceFolder&) = delete;
    DeviceFolder& operator=(const DeviceFolder&) = delete;

    /// What readText gives for the file at \a relative in the folder.
    QString text(const char* relative) const
    {
        if (m_fd < 0)
            return readText(m_path + QLatin1Char('/') + QLatin1String(relative));
        const QByteArray bytes =
            readAndClose(::openat(m_fd, relative, O_RDONLY | O_CLOEXEC), SmallFileLimit, /*oneRead=*/true);
        return QString::fromLatin1(bytes).trimmed();
    }

    /// Whether \a relative names something in the folder.
    bool has(const QString& relative) const
    {
        if (m_fd < 0)
            return QFileInfo::exists(m_path + QLatin1Char('/') + relative);
        return ::faccessat(m_fd, QFile::encodeName(relative).constData(), F_OK, 0) == 0;
    }

    /// The names of the folder's entries that are folders or links, without hidden ones, sorted as QDir
    /// sorts by name: what QDir::entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name) lists, apart from
    /// links to something other than a folder, which hold nothing.
    QStringList folderNames() const
    {
        const int copy = m_fd < 0 ? -1 : ::dup(m_fd);
        DIR* entries = copy < 0 ? nullptr : ::fdopendir(copy);
        if (!entries) {
            if (copy >= 0)
                ::close(copy);
            return QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        }
        ::rewinddir(entries);
        QStringList names;
        while (const dirent* entry = ::readdir(entries)) {
            const unsigned char type = entry->d_type;
            if (entry->d_name[0] != '.' && (type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN))
                names.append(QFile::decodeName(entry->d_name));
        }
        ::closedir(entries);
        std::sort(names.begin(), names.end());
        return names;
    }

    /// The folder's path with every link resolved, as QFileInfo::canonicalFilePath gives it, in one look at
    /// the open folder instead of one per piece of the path.
    QString canonical() const
    {
        if (m_fd >= 0) {
            char target[4096];
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
            const ssize_t length = ::readlink(self.constData(), target, sizeof target);
            if (length > 0 && size_t(length) < sizeof target && target[0] == '/')
                return QFile::decodeName(QByteArray(target, qsizetype(length)));
        }
        return QFileInfo(m_path).canonicalFilePath();
    }

private:
    QString m_path;
    int m_fd = -1;
};

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// udev writes spaces and other awkward bytes of a model as "\x20".
QString decodeHexEscapes(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 3 < text.size() && text[i + 1] == QLatin1Char('x') &&
            hexDigit(text[i + 2]) >= 0 && hexDigit(text[i + 3]) >= 0) {
            out += QChar(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3]));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

// mountinfo writes a space, tab, newline and backslash of a path as three octal digits.
QString decodeOctalEscapes(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto octal = [&](qsizetype at) { return at < text.size() && text[at] >= '0' && text[at] <= '7'; };
        if (text[i] == '\\' && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += char((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return QString::fromUtf8(out);
}

// "E:KEY=value" lines of udev's record of a block device.
QMap<QString, QString> udevProperties(const TSystemBlockFiles& files, const QString& majMin)
{
    QMap<QString, QString> properties;
    if (files.UdevData.isEmpty() || majMin.isEmpty())
        return properties;
    const QByteArray text = readFile(files.UdevData + QStringLiteral("/b") + majMin, TableFileLimit);
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("E:"))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals > 2)
            properties.insert(QString::fromLatin1(line.mid(2, equals - 2)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return properties;
}

QString transportOf(const QString& name, const QString& canonical)
{
    if (name.startsWith(QLatin1String("nvme")))
        return QStringLiteral("nvme");
    if (canonical.contains(QLatin1String("/usb")))
        return QStringLiteral("usb");
    if (name.startsWith(QLatin1String("mmcblk")) || canonical.contains(QLatin1String("/mmc_host/")))
        return QStringLiteral("mmc");
    if (canonical.contains(QLatin1String("/ata")))
        return QStringLiteral("sata");
    return {};
}

QString holderType(const QString& folder, const QString& name)
{
    if (name.startsWith(QLatin1String("md")))
        return QStringLiteral("raid");
    const QString uuid = readText(folder + QStringLiteral("/dm/uuid"));
    if (uuid.startsWith(QLatin1String("CRYPT-")))
        return QStringLiteral("crypt");
    if (uuid.startsWith(QLatin1String("LVM-")))
        return QStringLiteral("lvm");
    if (uuid.startsWith(QLatin1String("mpath-")))
        return QStringLiteral("mpath");
    return QStringLiteral("dm");
}

// QMultiMap gives the values of a key newest first.
QStringList inOrder(QStringList values)
{
    std::reverse(values.begin(), values.end());
    return values;
}

QStringList partitionsOf(const QString& diskName, const DeviceFolder& disk)
{
    QStringList partitions;
    // Only a folder holds a "partition" file, so the links among the names need not be told apart first.
    // The kernel names a partition after its disk ("sdb1", "mmcblk0p1"): the disk's other folders are not
    // looked into.
    for (const QString& name : disk.folderNames())
        if (name.startsWith(diskName) && disk.has(name + QStringLiteral("/partition")))
            partitions.append(name);
    return partitions;
}

struct Reader {
    const TSystemBlockFiles& Files;
    QMultiMap<QString, QString> Mounts;
    QStringList Swaps;
    QList<TBlockDevice> Devices;

    QString folder(const QString& name) const { return Files.SysClassBlock + QLatin1Char('/') + name; }

    /// \a open: the device's folder when it is open already.
    TBlockDevice describe(const QString& name, const QString& type, int parent, const DeviceFolder* open = nullptr)
    {
        std::optional<DeviceFolder> own;
        const DeviceFolder& dir = open ? *open : own.emplace(folder(name));
        TBlockDevice device;
        device.KName = name;
        device.Path = QStringLiteral("/dev/") + name;
        device.MajMin = dir.text("dev");
        device.Type = type;
        device.Size = dir.text("size").toULongLong() * SysfsSectorBytes;
        device.Parent = parent;
        const QMap<QString, QString> udev = udevProperties(Files, device.MajMin);
        device.FsType = udev.value(QStringLiteral("ID_FS_TYPE"));
        QStringList points = inOrder(Mounts.values(device.MajMin)) + inOrder(Mounts.values(device.Path));
        points.removeDuplicates();
        if (Swaps.contains(device.Path))
            points.append(QStringLiteral("[SWAP]"));
        device.MountPoints = points;
        if (type == QLatin1String("part") || parent >= 0) {
            const TBlockDevice& disk = Devices[parent];
            device.Removable = disk.Removable;
            device.Tran = disk.Tran;
            device.LogicalSectorSize = disk.LogicalSectorSize;
            device.PkName = disk.KName;
            return device;
        }
        device.Removable = dir.text("removable") == QLatin1String("1");
        device.Tran = transportOf(name, dir.canonical());
        const int sector = dir.text("queue/logical_block_size").toInt();
        device.LogicalSectorSize = sector >= 512 && sector <= 65536 ? sector : 512;
        QString model = udev.value(QStringLiteral("ID_MODEL_ENC"));
        model = model.isEmpty() ? udev.value(QStringLiteral("ID_MODEL")) : decodeHexEscapes(model);
        if (model.isEmpty())
            model = dir.text("device/model");
        device.Model = model.simplified();
        return device;
    }

    void addHolders(const QString& name, int index)
    {
        const QStringList holders =
            QDir(folder(name) + QStringLiteral("/holders")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& holder : holders)
            Devices.append(describe(holder, holderType(folder(holder), holder), index));
    }

    void addDisk(const QString& name, const DeviceFolder& dir)
    {
        const QStringList partitions = partitionsOf(name, dir);
        const QString type = name.startsWith(QLatin1String("loop")) ? QStringLiteral("loop")
                             : name.startsWith(QLatin1String("sr")) ? QStringLiteral("rom")
                                                                    : QStringLiteral("disk");
        Devices.append(describe(name, type, -1, &dir));
        const int disk = int(Devices.size() - 1);
        addHolders(name, disk);
        for (const QString& partition : partitions) {
            Devices.append(describe(partition, QStringLiteral("part"), disk));
            addHolders(partition, int(Devices.size() - 1));
        }
    }
};

bool isPartition(const QString& folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/partition"));
}

// A partition's folder sits inside its disk's.
QString diskOfPartition(const QString& folder)
{
    return QFileInfo(QFileInfo(folder).canonicalFilePath()).dir().dirName();
}

QStringList readSwaps(const QString& path)
{
    QStringList devices;
    const QList<QByteArray> lines = readFile(path, TableFileLimit).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) // the first line names the columns
        if (const QByteArray first = lines[i].simplified().split(' ').first(); !first.isEmpty())
            devices.append(decodeOctalEscapes(first));
    return devices;
}
} // namespace

QMultiMap<QString, QString> ParseMountInfo(const QByteArray& text)
{
    QMultiMap<QString, QString> mounts;
    for (const QByteArray& line : text.split('\n')) {
        // id parent maj:min root mount-point options [optional fields] - fs-type source super-options
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 6)
            continue;
        const QString point = decodeOctalEscapes(fields[4]);
        mounts.insert(QString::fromLatin1(fields[2]), point);
        if (dash + 2 < fields.size() && fields[dash + 2].startsWith("/dev/"))
            mounts.insert(decodeOctalEscapes(fields[dash + 2]), point);
    }
    return mounts;
}

std::optional<QList<TBlockDevice>> ReadBlockDevices(const TSystemBlockFiles& files, const QString& onlyDiskOf)
{
    const QDir classBlock(files.SysClassBlock);
    if (!classBlock.exists())
        return std::nullopt;
    Reader reader{files, ParseMountInfo(readFile(files.MountInfo, TableFileLimit)), readSwaps(files.Swaps), {}};
    QStringList disks;
    std::optional<DeviceFolder> asked; ///< the folder of the disk asked for, open already
    if (!onlyDiskOf.isEmpty()) {
        const QString name = QFileInfo(onlyDiskOf).fileName();
        const QString dir = reader.folder(name);
        DeviceFolder& device = asked.emplace(dir);
        if (!device.has(QStringLiteral("dev")))
            return reader.Devices; // gone
        const bool partition = device.has(QStringLiteral("partition"));
        disks.append(partition ? diskOfPartition(dir) : name);
        if (partition)
            asked.reset();
    } else {
        const QStringList names =
            classBlock.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        for (const QString& name : names) {
            const QString dir = reader.folder(name);
            // Devices built on others are listed under them, as holders.
            if (!isPartition(dir) && QDir(dir + QStringLiteral("/slaves")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot))
                disks.append(name);
        }
    }
    for (const QString& disk : disks) {
        std::optional<DeviceFolder> own;
        reader.addDisk(disk, asked ? *asked : own.emplace(reader.folder(disk)));
    }
    return reader.Devices;
}

// The block devices read from the kernel's files (fake trees in a temporary folder), judged by the same
// guards as lsblk's description.
#include "link/uSysBlockDevices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace
{

// A fake /sys/class/block with a USB card reader "sdx" holding one partition, plus mountinfo, swaps and
// udev's database; a test changes one thing before reading.
class FakeSystem
{
public:
    // The paths are set in the body because root() needs m_dir, which is declared last and so is
    // built after files. The system starts without disks: the class folder and udev's database are
    // empty, and swaps holds only its heading line.
    FakeSystem()
    {
        files.SysClassBlock = root(QStringLiteral("sys/class/block"));
        files.MountInfo = root(QStringLiteral("proc/mountinfo"));
        files.Swaps = root(QStringLiteral("proc/swaps"));
        files.UdevData = root(QStringLiteral("run/udev/data"));
        QDir().mkpath(files.SysClassBlock);
        QDir().mkpath(files.UdevData);
        write(QStringLiteral("proc/swaps"), "Filename\tType\tSize\tUsed\tPriority\n");
        // Kept as text until read() writes it, so that mount() can append lines. Root sits on
        // 254:0, a number no test gives to a disk, so this line alone rules out no card.
        mountInfo = "22 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n";
    }

    QString root(const QString& relative) const { return m_dir.filePath(relative); }

    // Missing parent folders are made first. Opening with WriteOnly empties an existing file, so a
    // second write replaces the first; the active swap case relies on that to put its own text in
    // place of the heading. The assertion leaves only this method, not the test that called it.
    void write(const QString& relative, const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(root(relative)).path());
        QFile file(root(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    /// A disk at \a devicePath (below sys/devices) with its files; returns its folder (relative).
    QString addDisk(const QString& name, const QString& devicePath, const QByteArray& majMin, quint64 sectors,
                    bool removable, const QByteArray& model = {})
    {
        // No file tells the transport: in this tree only the device path does, by parts such as
        // usb1, ata1 or nvme. The cases therefore vary the path together with the removable flag.
        const QString folder = QStringLiteral("sys/devices/") + devicePath + QStringLiteral("/block/") + name;
        write(folder + QStringLiteral("/dev"), majMin + '\n');
        // The size is in units of 512 bytes: 1955840 stands for 1001390080 bytes.
        write(folder + QStringLiteral("/size"), QByteArray::number(sectors) + '\n');
        write(folder + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        write(folder + QStringLiteral("/queue/logical_block_size"), "512\n");
        if (!model.isEmpty())
            write(folder + QStringLiteral("/device/model"), model + '\n');
        // Also records the folder under the name, which addPartition() and addHolder() look up;
        // the disk has to be added before them.
        link(name, folder);
        return folder;
    }

    void addPartition(const QString& disk, const QString& name, const QByteArray& majMin, quint64 sectors)
    {
        // A partition's folder lies inside its disk's folder, which is how the two belong
        // together. It gets no removable flag and no sector size of its own; those files exist
        // only for the disk.
        const QString folder = folders.value(disk) + QLatin1Char('/') + name;
        write(folder + QStringLiteral("/dev"), majMin + '\n');
        write(folder + QStringLiteral("/size"), QByteArray::number(sectors) + '\n');
        write(folder + QStringLiteral("/partition"), "1\n");
        link(name, folder);
    }

    /// A device-mapper device \a name built on \a lower.
    void addHolder(const QString& lower, const QString& name, const QByteArray& majMin, const QByteArray& uuid)
    {
        // The relation is written on both sides, as the kernel does: the new device lists the
        // lower one in slaves, and the lower one lists it in holders. The entries are empty files,
        // since only their names matter here. The lower device must have been added already.
        const QString folder = QStringLiteral("sys/devices/virtual/block/") + name;
        write(folder + QStringLiteral("/dev"), majMin + '\n');
        write(folder + QStringLiteral("/size"), "1000\n");
        write(folder + QStringLiteral("/dm/uuid"), uuid + '\n');
        write(folder + QStringLiteral("/slaves/") + lower, "");
        write(folders.value(lower) + QStringLiteral("/holders/") + name, "");
        link(name, folder);
    }

    void addReader()
    {
        // The model is padded with blanks to 16 characters, as such devices report it, so the
        // tests also show that the padding goes. The partition is smaller than its disk, as a real
        // one is, so the two sizes cannot be mistaken for each other.
        addDisk(QStringLiteral("sdx"), QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/host6/target6:0:0/6:0:0:0"),
                "8:112", 1955840, true, "Card Reader     ");
        addPartition(QStringLiteral("sdx"), QStringLiteral("sdx1"), "8:113", 1953125);
    }

    void mount(const QByteArray& majMin, const QByteArray& point, const QByteArray& source = "/dev/sdx1")
    {
        // The point must be given as the kernel writes it, with a blank as \040. The field
        // shared:1 is optional and stands before the lone dash; the file system and the source are
        // found only after that dash.
        mountInfo += "40 22 " + majMin + " / " + point + " rw,nosuid shared:1 - vfat " + source + " rw\n";
    }

    std::optional<QList<TBlockDevice>> read(const QString& onlyDiskOf = {})
    {
        // Written at each read, so every mount() made up to this moment counts.
        write(QStringLiteral("proc/mountinfo"), mountInfo);
        return ReadBlockDevices(files, onlyDiskOf);
    }

    QList<TCardEntry> cards(const QString& dataFolder = QStringLiteral("/home/user/.local/share/ZavoTools"))
    {
        // An expectation and not an assertion, because an assertion cannot leave a function that
        // returns a value. Without devices the test is marked as failed and an empty list is
        // returned, so the missing value is not used.
        const std::optional<QList<TBlockDevice>> devices = read();
        EXPECT_TRUE(devices.has_value());
        return devices ? ListCards(*devices, dataFolder) : QList<TCardEntry>();
    }

    TSystemBlockFiles files;
    QByteArray mountInfo;
    QMap<QString, QString> folders; ///< each device's folder below the root

private:
    // The class folder holds only links, as in sysfs. The link leads to the device's real folder,
    // whose path carries the bus names.
    void link(const QString& name, const QString& folder)
    {
        folders.insert(name, folder);
        QFile::link(root(folder), files.SysClassBlock + QLatin1Char('/') + name);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST(SysBlockDevices, TheReaderReadsAsLsblkDescribesIt)
{
    FakeSystem system;
    system.addReader();
    // The doubled backslash puts \040 into the file, the kernel's form of a blank, so the mount
    // point has to be read as "/media/u/My Card".
    system.mount("8:113", "/media/u/My\\040Card");
    const QList<TCardEntry> cards = system.cards();
    ASSERT_EQ(cards.size(), 1);

    // lsblk's description of the same reader; the check before mkfs must see the same device.
    const QJsonObject partition{{"kname", "sdx1"}, {"path", "/dev/sdx1"}, {"maj:min", "8:113"}, {"type", "part"},
                                {"rm", true}, {"size", 1953125.0 * 512}, {"log-sec", 512},
                                {"mountpoints", QJsonArray{"/media/u/My Card"}}, {"pkname", "sdx"}};
    const QJsonObject disk{{"kname", "sdx"}, {"path", "/dev/sdx"}, {"maj:min", "8:112"}, {"type", "disk"},
                           {"rm", true}, {"tran", "usb"}, {"size", 1955840.0 * 512}, {"log-sec", 512},
                           {"model", "Card Reader     "}, {"children", QJsonArray{partition}}};
    // The description gives sizes in bytes and nests the partition in its disk, while the kernel's
    // files give sectors and folders. Both ways must lead to the same entry.
    const std::optional<QList<TBlockDevice>> listed =
        ParseBlockDevices(QJsonDocument(QJsonObject{{"blockdevices", QJsonArray{disk}}}).toJson());
    ASSERT_TRUE(listed.has_value());
    const QList<TCardEntry> fromLsblk = ListCards(*listed, QString());
    ASSERT_EQ(fromLsblk.size(), 1);
    EXPECT_TRUE(cards[0].SameDevice(fromLsblk[0]));
    EXPECT_EQ(cards[0].Model, "Card Reader");
    EXPECT_EQ(cards[0].MountPoints, fromLsblk[0].MountPoints);
    EXPECT_EQ(cards[0].LogicalSectorSize, 512);
    EXPECT_FALSE(cards[0].WholeDisk);
}

TEST(SysBlockDevices, EachGuardRefusesTheWholeReader)
{
    struct Case {
        const char* name;
        std::function<void(FakeSystem&)> setUp; // runs instead of the plain reader when it adds its own disk
        bool offered;
    };
    // Adds the reader first, then the change, so a case names only what differs from an accepted
    // card. The change is captured by copy because the returned function runs after the argument
    // is gone.
    const auto reader = [](const std::function<void(FakeSystem&)>& change) {
        return [change](FakeSystem& s) {
            s.addReader();
            change(s);
        };
    };
    const Case cases[] = {
        {"plain reader", reader([](FakeSystem&) {}), true},
        {"mounted at the desktop's place", reader([](FakeSystem& s) { s.mount("8:113", "/media/u/CARD"); }), true},
        {"removable flag without transport",
         [](FakeSystem& s) {
             // The path names no usb, so the removable flag is all that speaks for this disk.
             s.addDisk("sdx", "pci0000:00/0000:00:1f.2/host2/target2:0:0/2:0:0:0", "8:112", 1955840, true);
             s.addPartition("sdx", "sdx1", "8:113", 1953125);
         },
         true},
        {"mmc card without partition table, not removable",
         [](FakeSystem& s) { s.addDisk("mmcblk0", "platform/fe320000.mmc/mmc_host/mmc1/mmc1:59b4", "179:0", 524288, false); },
         true},
        {"fixed, no transport",
         [](FakeSystem& s) {
             // Neither the flag nor the path marks this disk as a card. The mmc case above has no
             // flag either, yet is offered, so the flag alone does not decide.
             s.addDisk("vdb", "pci0000:00/0000:00:05.0/virtio2", "254:16", 1955840, false);
             s.addPartition("vdb", "vdb1", "254:17", 1953125);
         },
         false},
        {"fixed sata",
         [](FakeSystem& s) {
             s.addDisk("sdx", "pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", "8:112", 1955840, false);
             s.addPartition("sdx", "sdx1", "8:113", 1953125);
         },
         false},
        {"fixed nvme", [](FakeSystem& s) { s.addDisk("nvme0n1", "pci0000:00/0000:00:1d.0/nvme/nvme0", "259:0", 1955840, false); },
         false},
        {"loop", [](FakeSystem& s) { s.addDisk("loop3", "virtual", "7:3", 1955840, true); }, false},
        {"zram", [](FakeSystem& s) { s.addDisk("zram1", "virtual", "253:1", 1955840, true); }, false},
        {"root mounted", reader([](FakeSystem& s) { s.mount("8:113", "/"); }), false},
        {"boot mounted", reader([](FakeSystem& s) { s.mount("8:113", "/boot"); }), false},
        {"usr mounted", reader([](FakeSystem& s) { s.mount("8:113", "/usr"); }), false},
        {"var mounted", reader([](FakeSystem& s) { s.mount("8:113", "/var"); }), false},
        // A subvolume's mount carries an anonymous number; its source names the device.
        {"home mounted from a subvolume", reader([](FakeSystem& s) { s.mount("0:45", "/home"); }), false},
        {"second mount is home",
         reader([](FakeSystem& s) {
             // Both mounts are on the same partition. The harmless first one must not hide the
             // second, so all mount points of a device have to be kept and judged.
             s.mount("8:113", "/media/x");
             s.mount("8:113", "/home");
         }),
         false},
        {"whole disk mounted as root", reader([](FakeSystem& s) { s.mount("8:112", "/", "/dev/sdx"); }), false},
        {"data folder's disk",
         reader([](FakeSystem& s) { s.mount("8:113", "/home/user/.local"); }), false},
        {"active swap",
         reader([](FakeSystem& s) { s.write("proc/swaps", "Filename Type Size Used Priority\n/dev/sdx1 partition 4 0 -2\n"); }),
         false},
        {"swap signature", reader([](FakeSystem& s) { s.write("run/udev/data/b8:113", "E:ID_FS_TYPE=swap\n"); }), false},
        {"inactive LVM member",
         reader([](FakeSystem& s) { s.write("run/udev/data/b8:113", "S:disk/by-id/x\nE:ID_FS_TYPE=LVM2_member\n"); }),
         false},
        {"crypt holder", reader([](FakeSystem& s) { s.addHolder("sdx1", "dm-5", "253:5", "CRYPT-LUKS2-abc-card"); }),
         false},
        {"holder on the whole disk", reader([](FakeSystem& s) { s.addHolder("sdx", "dm-6", "253:6", "mpath-3600"); }),
         false},
    };
    // Each case gets a system of its own, so no mount, swap or holder is carried over into the
    // next one.
    for (const Case& c : cases) {
        FakeSystem system;
        c.setUp(system);
        EXPECT_EQ(!system.cards().isEmpty(), c.offered) << c.name;
    }
}

TEST(SysBlockDevices, HoldersSitUnderTheDevicesTheyUse)
{
    FakeSystem system;
    system.addReader();
    system.addHolder("sdx1", "dm-5", "253:5", "CRYPT-LUKS2-abc-card");
    const std::optional<QList<TBlockDevice>> devices = system.read();
    ASSERT_TRUE(devices.has_value());
    QStringList names;
    // Each device becomes "name<parent type", for example "dm-5<sdx1 crypt". Parent is an index
    // into the same list and negative for a device without one, which leaves the part after "<"
    // empty.
    for (const TBlockDevice& device : *devices)
        names.append(device.KName + QLatin1Char('<') +
                     (device.Parent >= 0 ? (*devices)[device.Parent].KName : QString()) + QLatin1Char(' ') +
                     device.Type);
    EXPECT_EQ(names, (QStringList{"sdx< disk", "sdx1<sdx part", "dm-5<sdx1 crypt"}));
}

TEST(SysBlockDevices, OneDiskIsReadWithTheVerdictOfTheWholeList)
{
    FakeSystem system;
    system.addDisk("sda", "pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0", "8:0", 500000000, false);
    system.addPartition("sda", "sda1", "8:1", 499000000);
    system.mount("8:1", "/", "/dev/sda1");
    system.addReader();
    // No value and an empty list both come out as no names, so the check for the vanished device
    // accepts either.
    const auto kernelNames = [](const std::optional<QList<TBlockDevice>>& devices) {
        QStringList names;
        for (const TBlockDevice& device : devices.value_or(QList<TBlockDevice>()))
            names.append(device.KName);
        return names;
    };
    EXPECT_EQ(kernelNames(system.read()), (QStringList{"sda", "sda1", "sdx", "sdx1"}));
    // Asking for a partition brings its whole disk, because a guard that fails on one part refuses
    // the disk.
    EXPECT_EQ(kernelNames(system.read("/dev/sdx1")), (QStringList{"sdx", "sdx1"}));
    EXPECT_EQ(kernelNames(system.read("/dev/sdx")), (QStringList{"sdx", "sdx1"}));
    EXPECT_EQ(ListCards(*system.read("/dev/sdx1"), QString()).size(), 1);
    EXPECT_TRUE(ListCards(*system.read("/dev/sda1"), QString()).isEmpty()); // still the system's disk
    EXPECT_TRUE(kernelNames(system.read("/dev/sdq1")).isEmpty());            // gone
}

TEST(SysBlockDevices, UdevModelIsPreferredAndDecoded)
{
    FakeSystem system;
    system.addReader();
    // The file is named after the disk's number, 8:112, not the partition's. Three models now
    // compete: this encoded one, the plain CF_Card and "Card Reader" from the device folder. Each
    // \x20 is a blank.
    system.write("run/udev/data/b8:112", "E:ID_MODEL=CF_Card\nE:ID_MODEL_ENC=CF\\x20\\x20Card\\x20Reader\\x20\\x20\n");
    const QList<TCardEntry> cards = system.cards();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].Model, "CF Card Reader"); // runs of blanks collapsed, as lsblk shows it
}

// A class folder that is not there gives no value, which a caller can tell from a list without
// devices.
TEST(SysBlockDevices, MissingDeviceFolderGivesNothing)
{
    TSystemBlockFiles files;
    files.SysClassBlock = QStringLiteral("/nonexistent/sys/class/block");
    EXPECT_FALSE(ReadBlockDevices(files).has_value());
}

TEST(SysBlockDevices, MountInfoEscapesAndSourcesAreRead)
{
    const QMultiMap<QString, QString> mounts = ParseMountInfo(
        "36 35 98:0 /mnt1 /mnt/a\\040b rw,noatime master:1 - ext3 /dev/root rw\n"
        "37 35 0:45 / /home rw shared:2 shared:3 - btrfs /dev/sdb2 rw\n"
        "garbage\n");
    EXPECT_EQ(mounts.values("98:0"), QStringList{"/mnt/a b"});
    EXPECT_EQ(mounts.values("/dev/sdb2"), QStringList{"/home"});
    // Each mount is entered twice, under its number and under its source: two valid lines make
    // four entries and the garbage line makes none. The lines have one and two optional fields
    // before the dash, so the source cannot be found by a fixed position.
    EXPECT_EQ(mounts.size(), 4);
}

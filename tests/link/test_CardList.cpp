// Which block devices are offered as memory cards, from recorded lsblk descriptions.
#include "link/uCardList.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>

namespace
{

// Feeds lsblk text through ParseBlockDevices and then ListCards, and checks which entries come
// out. The text is either a recorded fixture of a whole desktop or the small description from
// readerDisk, which a test alters before describe turns it into JSON. cardsOf joins the two steps
// and passes on the data folder, whose disk must not be offered. A fixture that can't be opened
// gives empty text, which the parser refuses, so the test fails instead of going on with an empty
// list.
QByteArray readFixture(const QString& name)
{
    QFile file(TestSupport::fixture(QStringLiteral("cards/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order of the list, so comparing the result checks the order as well as the choice.
QStringList paths(const QList<TCardEntry>& cards)
{
    QStringList out;
    for (const TCardEntry& card : cards)
        out.append(card.Path);
    return out;
}

QList<TCardEntry> cardsOf(const QByteArray& json, const QString& dataFolder = QString())
{
    const std::optional<QList<TBlockDevice>> devices = ParseBlockDevices(json);
    // ASSERT can't be used in a function that returns a value, so the next line has to deal with a
    // failed parse itself.
    EXPECT_TRUE(devices.has_value());
    return devices ? ListCards(*devices, dataFolder) : QList<TCardEntry>();
}

// A USB card reader holding a card with one partition, as lsblk describes it; the test changes one thing.
QJsonObject readerDisk()
{
    // Transport and model are null on the partition and set on the disk, so an entry for the
    // partition has to take them from its parent. A mountpoints list holding only null means not
    // mounted.
    const QJsonObject partition{{"kname", "sdx1"},      {"path", "/dev/sdx1"}, {"maj:min", "8:113"},
                                {"type", "part"},       {"rm", true},          {"hotplug", true},
                                {"tran", QJsonValue()}, {"size", 1000000000},  {"log-sec", 512},
                                {"mountpoints", QJsonArray{QJsonValue()}},    {"fstype", "vfat"},
                                {"model", QJsonValue()}, {"pkname", "sdx"}};
    return QJsonObject{{"kname", "sdx"},      {"path", "/dev/sdx"},       {"maj:min", "8:112"},
                       {"type", "disk"},      {"rm", true},               {"hotplug", true},
                       {"tran", "usb"},       {"size", 1001390080},       {"log-sec", 512},
                       {"mountpoints", QJsonArray{QJsonValue()}},         {"fstype", QJsonValue()},
                       {"model", "Card Reader"}, {"pkname", QJsonValue()}, {"children", QJsonArray{partition}}};
}

// Copies the first partition into storage and returns that object. The copy is separate from the
// disk: changes to it count only once the caller puts it back under "children".
QJsonObject& firstChild(QJsonObject& disk, QJsonObject& storage)
{
    storage = disk.value("children").toArray().first().toObject();
    return storage;
}

// Wraps the disk in the outer object with "blockdevices", without which ParseBlockDevices refuses
// the text.
QByteArray describe(const QJsonObject& disk)
{
    return QJsonDocument(QJsonObject{{"blockdevices", QJsonArray{disk}}}).toJson();
}

} // namespace

TEST(CardList, DesktopOffersOnlyTheCardsAndTheEmptyReader)
{
    const QList<TCardEntry> cards = cardsOf(readFixture("desktop.json"), "/media/user/WORK/zavo");
    // The data folder keeps /dev/sde1 out of this list. ASSERT also fixes number and order before
    // the entries are read by index.
    ASSERT_EQ(paths(cards), (QStringList{"/dev/sdb1", "/dev/sdc", "/dev/mmcblk0"}));

    EXPECT_EQ(cards[0].Model, "CF Card Reader"); // the disk's model on its partition
    EXPECT_EQ(cards[0].SizeBytes, 2146435072u);  // the partition's size, not a file system's
    EXPECT_EQ(cards[0].MajMin, "8:17");
    EXPECT_EQ(cards[0].MountPoints, QStringList{"/media/user/LOGGER"});
    EXPECT_FALSE(cards[0].WholeDisk);
    // A reader without a card stays in the list, marked as having no disk.
    EXPECT_FALSE(cards[1].DiskPresent());
    EXPECT_TRUE(cards[2].WholeDisk); // a blank card without partition table is offered whole
    EXPECT_EQ(cards[2].SizeBytes, 268435456u);
}

// The recorded list has no nesting, so a partition finds its disk by name. The same cards must
// come out as from the nested form.
TEST(CardList, ListFormLinksPartitionsByParentName)
{
    const QString data = "/media/user/WORK/zavo";
    EXPECT_EQ(paths(cardsOf(readFixture("desktop-list.json"), data)),
              (QStringList{"/dev/sdb1", "/dev/sdc", "/dev/mmcblk0"}));
}

TEST(CardList, DiskHoldingTheDataFolderIsRefused)
{
    // The control case: with the data folder elsewhere /dev/sde1 is offered, so its absence below
    // is due to the folder. indexOf gives -1 for a path that is not listed.
    const QList<TCardEntry> elsewhere = cardsOf(readFixture("desktop.json"), "/home/user/zavo");
    EXPECT_GE(paths(elsewhere).indexOf("/dev/sde1"), 0); // a USB disk counts as a card
    EXPECT_LT(paths(cardsOf(readFixture("desktop.json"), "/media/user/WORK/zavo")).indexOf("/dev/sde1"), 0);
    EXPECT_LT(paths(cardsOf(readFixture("desktop.json"), "/media/user/WORK")).indexOf("/dev/sde1"), 0);
    // A folder whose name only begins like the mount point is elsewhere.
    EXPECT_GE(paths(cardsOf(readFixture("desktop.json"), "/media/user/WORKS/zavo")).indexOf("/dev/sde1"), 0);
}

// The removable flag or an mmc transport is enough to make the disk a card, but one finding on the
// disk or below it refuses the whole reader. In the fixed cases hotplug and the partition's own
// "rm" stay true, so neither of them makes a card.
TEST(CardList, EachGuardRefusesTheWholeReader)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject& disk, QJsonObject& part)> change;
        bool offered;
    };
    // Swap and LVM are refused by file system type even when nothing is mounted, and zram by its
    // name although its type says disk. The case with two mounts shows that the list is read past
    // its first entry. A mount such as /media/u/C does not refuse the card, since formatting
    // unmounts it first.
    const Case cases[] = {
        {"plain reader", [](QJsonObject&, QJsonObject&) {}, true},
        {"removable flag without transport", [](QJsonObject& d, QJsonObject&) { d["tran"] = QJsonValue(); }, true},
        {"mmc transport, not removable", [](QJsonObject& d, QJsonObject&) { d["tran"] = "mmc"; d["rm"] = false; }, true},
        {"fixed, no transport", [](QJsonObject& d, QJsonObject&) { d["tran"] = QJsonValue(); d["rm"] = false; }, false},
        {"fixed sata", [](QJsonObject& d, QJsonObject&) { d["tran"] = "sata"; d["rm"] = false; }, false},
        {"fixed nvme", [](QJsonObject& d, QJsonObject&) { d["tran"] = "nvme"; d["rm"] = false; }, false},
        {"loop", [](QJsonObject& d, QJsonObject&) { d["kname"] = "loop3"; d["type"] = "loop"; }, false},
        {"zram named disk", [](QJsonObject& d, QJsonObject&) { d["kname"] = "zram1"; }, false},
        {"root mounted", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/"}; }, false},
        {"boot mounted", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/boot"}; }, false},
        {"usr mounted", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/usr"}; }, false},
        {"var mounted", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/var"}; }, false},
        {"home mounted", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/home"}; }, false},
        {"second mount is home",
         [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/media/x", "/home"}; }, false},
        {"active swap", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"[SWAP]"}; }, false},
        {"swap signature", [](QJsonObject&, QJsonObject& p) { p["fstype"] = "swap"; }, false},
        {"whole disk mounted as root", [](QJsonObject& d, QJsonObject&) { d["mountpoints"] = QJsonArray{"/"}; }, false},
        {"crypt holder",
         [](QJsonObject&, QJsonObject& p) {
             // The holder names no mount point; being there below the partition is enough, because
             // an opened encrypted volume is in use.
             p["children"] = QJsonArray{QJsonObject{{"kname", "dm-5"}, {"type", "crypt"}, {"path", "/dev/dm-5"}}};
         },
         false},
        {"inactive LVM member", [](QJsonObject&, QJsonObject& p) { p["fstype"] = "LVM2_member"; }, false},
        {"mounted at the desktop's place", [](QJsonObject&, QJsonObject& p) { p["mountpoints"] = QJsonArray{"/media/u/C"}; }, true},
    };
    for (const Case& c : cases) {
        QJsonObject disk = readerDisk();
        QJsonObject part;
        firstChild(disk, part);
        c.change(disk, part);
        // part is a copy, so it must go back into the disk, or changes to the partition would
        // never reach the parser.
        disk["children"] = QJsonArray{part};
        const QList<TCardEntry> cards = cardsOf(describe(disk), "/home/user/.local/share/ZavoTools");
        EXPECT_EQ(!cards.isEmpty(), c.offered) << c.name;
    }
}

// With the transport set to null, the flag "1" is all that makes this disk a card: if the text
// were not read as true, the list would be empty. Without children the disk is offered whole, with
// its own size, which is text here too.
TEST(CardList, FlagsWrittenAsStringsByOlderListersAreRead)
{
    QJsonObject disk = readerDisk();
    disk["rm"] = "1";
    disk["tran"] = QJsonValue();
    disk["size"] = "1001390080";
    disk.remove("children");
    const QList<TCardEntry> cards = cardsOf(describe(disk));
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0].SizeBytes, 1001390080u);
}

// Valid JSON without "blockdevices" is refused like broken text, while an empty list is a good
// answer that means no devices. A caller can thus tell a failed listing from a computer without
// cards.
TEST(CardList, TextThatIsNotTheListIsRefused)
{
    EXPECT_FALSE(ParseBlockDevices("").has_value());
    EXPECT_FALSE(ParseBlockDevices("lsblk: unknown column").has_value());
    EXPECT_FALSE(ParseBlockDevices("{\"devices\": []}").has_value());
    EXPECT_TRUE(ParseBlockDevices("{\"blockdevices\": []}").has_value());
}

TEST(CardList, UserSeesPathModelAndSize)
{
    TCardEntry card;
    card.Path = "/dev/sdb1";
    card.Model = "CF Card Reader";
    // Units are powers of 1024: 2146435072 / 1024^3 is 1.999, rounded to 2.0 GB, and 268435456 /
    // 1024^2 is exactly 256.0 MB.
    card.SizeBytes = 2146435072;
    EXPECT_EQ(CardDisplayText(card, "No Disk"), "/dev/sdb1 - CF Card Reader - 2.0 GB");
    card.SizeBytes = 268435456;
    // An empty model drops out together with its separator.
    card.Model.clear();
    EXPECT_EQ(CardDisplayText(card, "No Disk"), "/dev/sdb1 - 256.0 MB");
    // Size 0 shows the caller's text in place of a size.
    card.SizeBytes = 0;
    EXPECT_EQ(CardDisplayText(card, "No Disk"), "/dev/sdb1 - No Disk");
}

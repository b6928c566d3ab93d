// Formatting a memory card: the cluster table, mkfs.fat's arguments, the boot sector read back and the
// whole run on image files formatted by the real mkfs.fat.
#include "CardImages.h"

#include "platform/Shell.h"

#include <gtest/gtest.h>

namespace
{
// Drives TCardFormatter::Format against ImageCardSystem, whose Answer hook may reply in place of a
// program; where it returns nullopt, the real program works on the image file. The card entry is
// taken with listedCard before Format runs, and Format lists the devices again, so a change made
// in between is seen as a changed card. Results are judged by the outcome, the recorded Calls and
// the image's first sector. Cluster choice, argument building and boot sector parsing are also
// tested alone, without an image. Hooks capture locals by reference, so those locals must outlive
// Format.
constexpr quint64 MiB = 1024 * 1024;
constexpr quint64 GiB = 1024 * MiB;

// fsck.fat's verdict without changing anything.
bool fsckClean(const QString& path)
{
    // A TCardSystem of its own finds the program, so the Programs and Answer set by a test have no
    // say in the verdict.
    TCardSystem system;
    const Shell::CommandResult result = Shell::runCommand(system.FindProgram("fsck.fat"), {"-n", path});
    return result.succeeded();
}

// mtools' own reading of the boot sector.
QString minfo(const QString& path)
{
    // The drive name "::" makes mtools read the image given with -i instead of a drive from its
    // configuration.
    const Shell::CommandResult result = Shell::runCommand(TCardSystem().FindProgram("minfo"), {"-i", path, "::"});
    return QString::fromLocal8Bit(result.output);
}

// Turns recorded mkfs.fat calls back into the wording of ClusterText, so that a test can compare
// the order of attempts. With -s 64 and -S 512 the product is 32768 and the text "32k".
QStringList clusterTexts(const QList<QStringList>& mkfsCalls)
{
    QStringList texts;
    for (const QStringList& call : mkfsCalls) {
        // indexOf is case-sensitive by default, which keeps -s (sectors per cluster) apart from -S
        // (bytes per sector). Each value is the element after its option.
        const int s = int(call.indexOf("-s"));
        const int bytes = call.value(s + 1).toInt() * call.value(call.indexOf("-S") + 1).toInt();
        // Sizes from 16384 up are written in k, smaller ones in plain bytes: 8192 stays "8192".
        texts.append(bytes >= 16384 ? QString::number(bytes / 1024) + "k" : QString::number(bytes));
    }
    return texts;
}
} // namespace

TEST(CardFormat, StartClusterFollowsTheCardSize)
{
    // Sizes are in KiB, and a limit belongs to the larger cluster: 64000 * 32 = 2,048,000 KiB
    // gives 64k, one KiB less gives 32k. Below 32,000 KiB (999 * 32 + 31 = 31,999) the smallest
    // cluster is used, even for size 0.
    const std::pair<quint64, const char*> cases[] = {
        {2097152, "64k"},        // a 2 GB card: 65536
        {262144, "8192"},        // a 256 MB card: 8192
        {64000 * 32, "64k"},     {64000 * 32 - 1, "32k"}, {32000 * 32, "32k"}, {16000 * 32, "16k"},
        {15999 * 32, "8192"},    {4000 * 32, "4096"},     {2000 * 32, "2048"}, {1000 * 32, "1024"},
        {999 * 32 + 31, "512"}, {0, "512"}};
    for (const auto& [kib, text] : cases)
        EXPECT_EQ(ClusterText(StartClusterIndex(kib)), text) << kib;
}

// Index 0 means 65536 bytes and each step halves it, so index 7 is 512. The value after -s is the
// cluster divided by the sector: 65536 / 512 = 128, but 65536 / 4096 = 16. An index past 7 or a
// sector size of 1000 gives no arguments.
TEST(CardFormat, ArgumentsAskForFat16WithTheClusterInSectors)
{
    struct Case {
        quint64 size;
        int sector;
        int index;
        std::optional<QStringList> arguments;
    };
    // Arguments are built even where mkfs.fat would refuse them: 256 MiB in 512-byte clusters
    // makes about 524,288, far more than FAT16 can number. The 1 MiB card has at most 2048
    // clusters, too few for FAT16, hence -F 12.
    const Case cases[] = {
        {2 * GiB, 512, 0, QStringList{"-F", "16", "-s", "128", "-S", "512", "/dev/sdb1"}},
        {256 * MiB, 512, 3, QStringList{"-F", "16", "-s", "16", "-S", "512", "/dev/sdb1"}},
        {256 * MiB, 512, 7, QStringList{"-F", "16", "-s", "1", "-S", "512", "/dev/sdb1"}},
        {2 * GiB, 4096, 0, QStringList{"-F", "16", "-s", "16", "-S", "4096", "/dev/sdb1"}},
        {2 * GiB, 4096, 5, std::nullopt}, // a cluster smaller than a sector
        {1 * MiB, 512, 7, QStringList{"-F", "12", "-s", "1", "-S", "512", "/dev/sdb1"}}, // tiny card: FAT12
        {2 * GiB, 512, 8, std::nullopt},
        {2 * GiB, 1000, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MkfsArguments({"/dev/sdb1", c.size, c.sector}, c.index), c.arguments) << c.size << " " << c.index;
}

TEST(CardFormat, BootSectorThatIsNotFatIsRefused)
{
    // With 511 bytes the last signature byte, at offset 511, is missing; 512 zero bytes have the
    // length but no signature.
    EXPECT_FALSE(ParseBootSector(QByteArray(511, '\0')).has_value());
    EXPECT_FALSE(ParseBootSector(QByteArray(512, '\0')).has_value());
    // Jump byte and 55 AA signature are right here, but the size fields are zero, so a signature
    // alone must not pass.
    QByteArray noFields(512, '\0');
    noFields[0] = char(0xEB);
    noFields[510] = char(0x55);
    noFields[511] = char(0xAA);
    EXPECT_FALSE(ParseBootSector(noFields).has_value());
}

// 2 GiB is 2,097,152 KiB, above the 2,048,000 KiB limit for 64k. That makes about 32,768 clusters,
// which FAT16 can hold, so the first attempt succeeds.
TEST(CardFormat, TwoGigabyteCardGetsFat16With64kClusters)
{
    ImageCardSystem system(2 * GiB);
    TCardFormatter formatter(system, QString());
    QStringList attempts;
    formatter.AttemptStarted = [&](const QString& text) { attempts.append(text); };
    const TFormatResult result = formatter.Format(listedCard(system));

    EXPECT_EQ(result.Outcome, TFormatOutcome::Done) << result.Detail.toStdString();
    EXPECT_EQ(attempts, QStringList{"64k"});
    // ParseBootSector, fsck.fat and minfo read the same image independently, so a mistake in the
    // parser can't confirm itself: 128 sectors of 512 bytes are its 65536.
    const std::optional<TBootSector> boot = ParseBootSector(system.head());
    ASSERT_TRUE(boot.has_value());
    EXPECT_EQ(boot->FatBits, 16);
    EXPECT_EQ(boot->ClusterBytes(), 65536);
    EXPECT_TRUE(fsckClean(system.ImagePath));
    EXPECT_TRUE(minfo(system.ImagePath).contains("cluster size: 128 sectors"));
    // A FAT12/16 boot sector keeps the 11-byte volume label at offset 43, padded with blanks.
    EXPECT_EQ(system.head().mid(43, 11), "NO NAME    "); // no label
}

// 262,144 KiB starts at 8192 bytes, which is 16 sectors and again about 32,768 clusters.
TEST(CardFormat, QuarterGigabyteCardGets8192ByteClusters)
{
    ImageCardSystem system(256 * MiB);
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::Done);
    const std::optional<TBootSector> boot = ParseBootSector(system.head());
    ASSERT_TRUE(boot.has_value());
    EXPECT_EQ(boot->FatBits, 16);
    EXPECT_EQ(boot->ClusterBytes(), 8192);
    EXPECT_TRUE(fsckClean(system.ImagePath));
    EXPECT_TRUE(minfo(system.ImagePath).contains("cluster size: 16 sectors"));
}

// 1024 KiB lies below the 32,000 KiB limit, so the start size is already 512. The FAT width
// follows from the cluster count, here below 2048.
TEST(CardFormat, TinyCardGetsFat12)
{
    ImageCardSystem system(1 * MiB);
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::Done);
    const std::optional<TBootSector> boot = ParseBootSector(system.head());
    ASSERT_TRUE(boot.has_value());
    EXPECT_EQ(boot->FatBits, 12);
    EXPECT_EQ(boot->ClusterBytes(), 512);
    EXPECT_TRUE(fsckClean(system.ImagePath));
}

TEST(CardFormat, RefusedSizeTriesTheNextSmallerOne)
{
    ImageCardSystem system(1024000 * 1024ull); // 1,024,000 KiB: starts with "32k"
    // 32k is 64 sectors of 512 bytes, and contains compares whole arguments, so only the first
    // attempt is refused. The next one carries 32 and gets nullopt, which lets the real mkfs.fat
    // run.
    system.Answer = [](const QString& program, const QStringList& arguments) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("mkfs.fat") && arguments.contains("64"))
            return ImageCardSystem::answer(1, "mkfs.fat: refused");
        return std::nullopt;
    };
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::Done);
    EXPECT_EQ(clusterTexts(system.callsOf("mkfs.fat")), (QStringList{"32k", "16k"}));
    // The sector must come from the second attempt: 32 * 512 = 16384.
    EXPECT_EQ(ParseBootSector(system.head())->ClusterBytes(), 16384);
    EXPECT_TRUE(fsckClean(system.ImagePath));
}

TEST(CardFormat, EverySizeRefusedDownTo512Fails)
{
    // Too many clusters for FAT16 at every size: mkfs.fat itself refuses each one.
    ImageCardSystem system(4 * GiB);
    TCardFormatter formatter(system, QString());
    // At 64k a 4 GiB card has 65,536 clusters before the tables are taken off, and each halving of
    // the size doubles the number. Failed may therefore come only after all eight attempts.
    QStringList attempts;
    formatter.AttemptStarted = [&](const QString& text) { attempts.append(text); };
    const TFormatResult result = formatter.Format(listedCard(system));
    EXPECT_EQ(result.Outcome, TFormatOutcome::Failed);
    EXPECT_EQ(attempts, (QStringList{"64k", "32k", "16k", "8192", "4096", "2048", "1024", "512"}));
    EXPECT_FALSE(result.Detail.isEmpty()); // mkfs.fat's reason
}

// The old check took a vanished file for success; only the boot sector counts now.
TEST(CardFormat, ExitStatusAloneIsNoSuccess)
{
    ImageCardSystem system(256 * MiB);
    // mkfs.fat reports status 0 without having run, so the image keeps its zeros. The read-back
    // then finds no FAT, and the size counts as refused.
    system.Answer = [](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("mkfs.fat"))
            return ImageCardSystem::answer(0);
        return std::nullopt;
    };
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::Failed);
    EXPECT_EQ(system.callsOf("mkfs.fat").size(), 5); // "8192" down to "512"
}

// The card is looked up again before anything is unmounted or written. Without that, a card
// swapped after the user chose it would be wiped.
TEST(CardFormat, CardGoneOrChangedFormatsNothing)
{
    for (const QByteArray& later : {QByteArray("{\"blockdevices\": []}"), QByteArray()}) {
        ImageCardSystem system(256 * MiB);
        const TCardEntry card = listedCard(system);
        // Set after listedCard, so the entry is valid and only the later listing lacks it. An
        // empty device list and unreadable text both end as Gone.
        system.Listing = [later](int) { return later; };
        TCardFormatter formatter(system, QString());
        EXPECT_EQ(formatter.Format(card).Outcome, TFormatOutcome::Gone);
        EXPECT_TRUE(system.Calls.isEmpty());
    }
    ImageCardSystem other(256 * MiB);
    const TCardEntry card = listedCard(other);
    // The path still matches, so the device number alone shows that this is not the chosen card.
    other.MajMin = "8:33"; // another device now answers at the same path
    TCardFormatter formatter(other, QString());
    EXPECT_EQ(formatter.Format(card).Outcome, TFormatOutcome::Gone);
    EXPECT_TRUE(other.Calls.isEmpty());
}

TEST(CardFormat, MountedCardIsUnmountedFirst)
{
    ImageCardSystem system(256 * MiB, {"/media/user/LOGGER"});
    system.Answer = [&system](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (!program.endsWith("umount"))
            return std::nullopt;
        // Makes the next listing show the card as free. If the mount point stayed, the result
        // would be Busy, as in BusyCardStopsBeforeMkfs.
        system.MountPoints.clear();
        return ImageCardSystem::answer(0);
    };
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::Done);
    // Ends the test before Calls[0] is read from a list that is too short.
    ASSERT_GE(system.Calls.size(), 2);
    EXPECT_TRUE(system.Calls[0].first().endsWith("umount"));
    EXPECT_EQ(system.Calls[0].mid(1), QStringList{"/media/user/LOGGER"});
}

TEST(CardFormat, BusyCardStopsBeforeMkfs)
{
    ImageCardSystem system(256 * MiB, {"/media/user/LOGGER"});
    system.Answer = [](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("umount"))
            return ImageCardSystem::answer(32, "umount: /media/user/LOGGER: target is busy.");
        return std::nullopt;
    };
    TCardFormatter formatter(system, QString());
    const TFormatResult result = formatter.Format(listedCard(system));
    EXPECT_EQ(result.Outcome, TFormatOutcome::Busy);
    // Detail carries the mount point that is still in use, not the text of umount.
    EXPECT_EQ(result.Detail, "/media/user/LOGGER");
    EXPECT_TRUE(system.callsOf("mkfs.fat").isEmpty());
    EXPECT_EQ(system.head(), QByteArray(512, '\0'));

    // An unmount that reports success but leaves the mount in place is busy too.
    ImageCardSystem stays(256 * MiB, {"/media/user/LOGGER"});
    stays.Answer = [](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        // The mount points stay set, so this success is contradicted by the next listing.
        // std::optional gives both branches of the conditional a common type.
        return program.endsWith("umount") ? std::optional(ImageCardSystem::answer(0)) : std::nullopt;
    };
    TCardFormatter second(stays, QString());
    EXPECT_EQ(second.Format(listedCard(stays)).Outcome, TFormatOutcome::Busy);
    EXPECT_TRUE(stays.callsOf("mkfs.fat").isEmpty());
}

TEST(CardFormat, CancelBeforeStartOrBetweenAttempts)
{
    ImageCardSystem before(256 * MiB);
    TCardFormatter first(before, QString());
    first.CancelRequested = [] { return true; };
    EXPECT_EQ(first.Format(listedCard(before)).Outcome, TFormatOutcome::Cancelled);
    EXPECT_TRUE(before.callsOf("mkfs.fat").isEmpty());

    ImageCardSystem between(256 * MiB);
    // Both hooks share this flag: Answer sets it during the first mkfs.fat, and CancelRequested
    // reports it before 4096 would be tried.
    bool cancel = false;
    between.Answer = [&cancel](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (!program.endsWith("mkfs.fat"))
            return std::nullopt;
        cancel = true; // pressed while the first attempt runs
        return ImageCardSystem::answer(1, "refused");
    };
    TCardFormatter second(between, QString());
    second.CancelRequested = [&cancel] { return cancel; };
    const TFormatResult result = second.Format(listedCard(between));
    EXPECT_EQ(result.Outcome, TFormatOutcome::Cancelled);
    // ClusterText still names the size that was tried last.
    EXPECT_EQ(result.ClusterText, "8192");
    EXPECT_EQ(between.callsOf("mkfs.fat").size(), 1);
}

TEST(CardFormat, UnwritableCardAsksForRightsOrSaysWhatIsMissing)
{
    ImageCardSystem none(256 * MiB);
    none.Writable = false;
    none.Programs.insert("pkexec", QString());
    TCardFormatter first(none, QString());
    const TFormatResult missing = first.Format(listedCard(none));
    EXPECT_EQ(missing.Outcome, TFormatOutcome::NoRights);
    EXPECT_EQ(missing.Detail, none.ImagePath);
    EXPECT_TRUE(none.Calls.isEmpty());

    // With pkexec, mkfs.fat and the read-back run through it.
    ImageCardSystem granted(256 * MiB);
    granted.Writable = false;
    granted.Programs.insert("pkexec", ImageCardSystem::FakePkexec);
    TCardFormatter second(granted, QString());
    EXPECT_EQ(second.Format(listedCard(granted)).Outcome, TFormatOutcome::Done);
    // One mkfs.fat and one dd, each with pkexec in front, so the program itself is the next
    // element. The read-back needs the rights as much as the write does.
    ASSERT_EQ(granted.Calls.size(), 2);
    EXPECT_EQ(granted.Calls[0].first(), ImageCardSystem::FakePkexec);
    EXPECT_TRUE(granted.Calls[0].value(1).endsWith("mkfs.fat"));
    EXPECT_TRUE(granted.Calls[1].value(1).endsWith("dd"));
    EXPECT_TRUE(fsckClean(granted.ImagePath));

    // A refused password stops at once.
    ImageCardSystem refused(256 * MiB);
    refused.Writable = false;
    refused.Programs.insert("pkexec", ImageCardSystem::FakePkexec);
    // Status 126 must end the run instead of counting as a refused size; otherwise the user could
    // be asked again for each of the four smaller sizes.
    refused.Answer = [](const QString&, const QStringList&) { return std::optional(ImageCardSystem::answer(126)); };
    TCardFormatter third(refused, QString());
    EXPECT_EQ(third.Format(listedCard(refused)).Outcome, TFormatOutcome::NotAuthorised);
    EXPECT_EQ(refused.Calls.size(), 1);
}

TEST(CardFormat, MissingMkfsIsTold)
{
    ImageCardSystem system(256 * MiB);
    // A tool that can't be found has its own outcome, so the user isn't told that the card failed.
    system.Programs.insert("mkfs.fat", QString());
    TCardFormatter formatter(system, QString());
    EXPECT_EQ(formatter.Format(listedCard(system)).Outcome, TFormatOutcome::NoProgram);
}

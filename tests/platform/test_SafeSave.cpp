// Saving through a temporary file: the old file is replaced whole or not at all, keeps its permissions and
// its links, and no temporary file is left behind.
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The marker keeps a file that cannot be read apart from one that is empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure there leaves this helper
// but not the test that called it.
void writePlain(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Hidden and system entries are listed too, so a leftover temporary file with a leading dot would
// show up. Folders are not listed.
QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(SafeSave, ReplacesTheFileWholeKeepingItsPermissions)
{
    using P = QFileDevice;
    // Qt also reports what the current user may do, in flags of their own. This mask leaves those
    // out, so that just the owner, group and other bits are compared.
    const P::Permissions modeBits = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup |
                                    P::ExeGroup | P::ReadOther | P::WriteOther | P::ExeOther;
    // Kept whether or not the user's file mode mask would have taken some of them away.
    for (const P::Permissions kept : {P::ReadOwner | P::WriteOwner | P::ReadGroup, P::ReadOwner | P::WriteOwner,
                                      P::ReadOwner | P::WriteOwner | P::ReadGroup | P::WriteGroup | P::ReadOther |
                                          P::WriteOther}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.cvf"));
        // Longer than the 9 bytes of "new bytes", so an old tail would be seen if the file were
        // overwritten in place.
        writePlain(path, "old contents that are longer than the new ones");
        ASSERT_TRUE(QFile::setPermissions(path, kept));

        TSafeSave save(path);
        ASSERT_TRUE(save.Open());
        EXPECT_TRUE(save.Write(QByteArray("new ")));
        EXPECT_TRUE(save.Write(QByteArrayView("bytes")));
        EXPECT_EQ(contents(path), QByteArray("old contents that are longer than the new ones")); // nothing yet
        ASSERT_TRUE(save.Commit());

        EXPECT_EQ(contents(path), QByteArray("new bytes"));
        EXPECT_EQ(QFileInfo(path).permissions() & modeBits, kept);
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("settings.cvf")});
    }
}

TEST(SafeSave, AFailedCancelledOrAbandonedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    // Each case gets an open save with 12 bytes already written and ends it in its own way. The
    // abandoned one does nothing and leaves the ending to the destructor.
    const std::pair<const char*, std::function<void(TSafeSave&)>> cases[] = {
        {"cancelled", [](TSafeSave& save) { save.Cancel(); }},
        {"abandoned", [](TSafeSave&) {}},
        {"disk full",
         [](TSafeSave& save) {
             // Three bytes are fewer than the 12 of "new contents", so the commit fails. The limit
             // is static and would hit later saves too, hence the reset to -1 right after.
             TSafeSave::SetFailureAfterBytes(3);
             EXPECT_FALSE(save.Commit());
             TSafeSave::SetFailureAfterBytes(-1);
             EXPECT_TRUE(save.Failed());
             EXPECT_FALSE(save.ErrorText().isEmpty());
             EXPECT_FALSE(save.Write(QByteArray("more")));
         }},
    };
    for (const auto& [name, finish] : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run.cvf"));
        writePlain(path, "old");
        {
            TSafeSave save(path);
            ASSERT_TRUE(save.Open()) << name;
            save.Write(QByteArray("new contents"));
            finish(save);
        }
        EXPECT_EQ(contents(path), QByteArray("old")) << name;
        EXPECT_EQ(entries(dir), QStringList{QStringLiteral("run.cvf")}) << name;
    }
}

TEST(SafeSave, ASymbolicLinkKeepsPointingAtTheFileItNames)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.cvf"));
    const QString link = dir.filePath(QStringLiteral("link.cvf"));
    writePlain(target, "old");
    ASSERT_TRUE(QFile::link(target, link));

    TSafeSave save(link);
    ASSERT_TRUE(save.Open());
    save.Write(QByteArray("new"));
    ASSERT_TRUE(save.Commit());

    // Replacing the path as given would have put a plain file in the link's place; the new bytes
    // have to land in the target instead.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), QByteArray("new"));
    EXPECT_EQ(contents(link), QByteArray("new"));
}

TEST(SafeSave, AFolderThatCannotTakeTheFileIsRefusedWithTheSystemsReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Two different obstacles: the parent folder does not exist, or the name is already taken by a
    // folder.
    for (const QString& path : {dir.filePath(QStringLiteral("missing/x.cvf")), dir.filePath(QStringLiteral("folder"))}) {
        TSafeSave save(path);
        EXPECT_FALSE(save.Open()) << path.toStdString();
        EXPECT_FALSE(save.ErrorText().isEmpty()) << path.toStdString();
        EXPECT_TRUE(save.CantCreateMessage().contains(QDir::toNativeSeparators(path))) << path.toStdString();
        // After a failed Open, both Write and Commit report failure, so a caller that goes on
        // regardless still learns that nothing was saved.
        EXPECT_FALSE(save.Write(QByteArray("x")));
        EXPECT_FALSE(save.Commit());
    }
    // The folder made above does not appear because entries() lists no folders; the empty list
    // means no temporary file was left.
    EXPECT_EQ(entries(dir), QStringList());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

// The "Format Disk" window driven through its widgets, on image-file cards.
#include "CardImages.h"
#include "support/ScriptedDialogs.h"

#include "link/uFormatDisk.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{
constexpr quint64 FormatMiB = 1024 * 1024;

class FormatDiskWindow : public ::testing::Test
{
protected:
    // Returns void because the ASSERT macros can only be used in a function that returns nothing.
    // Call it before clickRow, which needs list to be set and the window shown. The system passed
    // in is also what the test scripts and inspects afterwards.
    void open(ImageCardSystem& system)
    {
        window = std::make_unique<TFormatDisk>(system, QString(), 0);
        window->show();
        ASSERT_TRUE(window->ListDrives());
        list = window->findChild<QListWidget*>("ListBox1");
        ASSERT_NE(list, nullptr);
    }
    void clickRow(int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the list itself. It is delivered before mouseClick returns, so a test can check
        // the outcome straight after clickRow.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Gives an empty string while no dialog has been shown, so a check on the text fails plainly
    // instead of reading from an empty list.
    QString lastMessage() const { return dialogs.calls().isEmpty() ? QString() : dialogs.calls().last().text; }
    template <typename T> T* child(const char* name) const { return window->findChild<T*>(name); }

    // Declared before window and therefore destroyed after it, so the scripted dialogs are in
    // place for as long as the window exists.
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormatDisk> window;
    // Belongs to the window as one of its child widgets; it must not be deleted here.
    QListWidget* list = nullptr;
};
} // namespace

TEST_F(FormatDiskWindow, ClickedCardIsFormattedAfterAskingWithTheListDisabled)
{
    ImageCardSystem system(256 * FormatMiB);
    open(system);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), system.ImagePath + " - CF Card Reader - 256.0 MB");

    // First round: answering No must leave the card alone, so no program may have been called by
    // the time the click returns.
    dialogs.pushButton(QMessageBox::No);
    clickRow(0);
    EXPECT_EQ(lastMessage(), "Format " + system.ImagePath + ": Are you sure?");
    EXPECT_TRUE(system.Calls.isEmpty());

    // These start with the values that would fail the checks, so the test cannot pass if mkfs.fat
    // is never called. They are taken while the program runs, because the window has closed by the
    // time clickRow returns.
    bool listEnabled = true;
    bool progressShown = false;
    QString clusterLabel;
    system.Answer = [&](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("mkfs.fat")) {
            listEnabled = list->isEnabled();
            progressShown = child<QWidget>("Panel2")->isVisible() && !child<QWidget>("Panel1")->isVisible();
            clusterLabel = child<QLabel>("Label3")->text();
        }
        // No scripted answer is given, so the format goes on to its end and leaves a boot sector
        // on the image for the last check, which must agree with the 8192 shown in the label.
        return std::nullopt;
    };
    dialogs.pushButton(QMessageBox::Yes);
    clickRow(0);
    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(clusterLabel, "8192 bytes per sector");
    EXPECT_EQ(lastMessage(), "Format Complete");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ParseBootSector(system.head())->ClusterBytes(), 8192);
}

TEST_F(FormatDiskWindow, CancelBetweenAttemptsSaysTheCardMustBeFormattedAgain)
{
    ImageCardSystem system(256 * FormatMiB);
    open(system);
    system.Answer = [&](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (!program.endsWith("mkfs.fat"))
            return std::nullopt;
        // Cancel is pressed from inside the first mkfs.fat call, which then fails with exit code
        // 1. A refusal alone would lead to another attempt, so the single call counted below shows
        // that the cancel was heeded between attempts.
        QTest::mouseClick(child<QPushButton>("CancelButton"), Qt::LeftButton);
        return ImageCardSystem::answer(1, "refused");
    };
    dialogs.pushButton(QMessageBox::Yes);
    clickRow(0);
    EXPECT_EQ(system.callsOf("mkfs.fat").size(), 1);
    EXPECT_EQ(lastMessage(), "Format cancelled.\nThe card must be formatted again before a logger can use it.");
    EXPECT_TRUE(window->isVisible()); // the window stays for another try
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(child<QWidget>("Panel1")->isVisible());
}

TEST_F(FormatDiskWindow, EverySizeRefusedSaysFormatFailedAndStaysOpen)
{
    ImageCardSystem system(256 * FormatMiB);
    open(system);
    system.Answer = [](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("mkfs.fat"))
            return ImageCardSystem::answer(1, "mkfs.fat: too many clusters");
        return std::nullopt;
    };
    dialogs.pushButton(QMessageBox::Yes);
    clickRow(0);
    // Only the start is compared, so text may follow the message of the program. Unlike a cancel,
    // this outcome must carry the reason mkfs.fat gave.
    EXPECT_TRUE(lastMessage().startsWith(
        "Format Failed\nThe card must be formatted again before a logger can use it.\n\nmkfs.fat: too many clusters"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(child<QProgressBar>("ProgressBar1")->value(), 0);
}

TEST_F(FormatDiskWindow, ReaderWithoutCardSaysNoDisk)
{
    // A size of 0 stands for a reader with nothing in it. The row is still listed and can be
    // clicked, but the click gives a single message and no question.
    ImageCardSystem system(0);
    open(system);
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->text().endsWith(" - No Disk"));
    clickRow(0);
    EXPECT_EQ(lastMessage(), "No Disk");
    EXPECT_EQ(dialogs.calls().size(), 1); // nothing asked
    EXPECT_TRUE(system.Calls.isEmpty());
}

TEST_F(FormatDiskWindow, CardGoneAfterAskingClosesTheWindow)
{
    ImageCardSystem system(256 * FormatMiB);
    open(system);
    // Set after open, so the card is in the list when clicked but missing when the drives are read
    // again. This failure closes the window, whereas a refused format leaves it open for another
    // try.
    system.Listing = [](int) { return QByteArray("{\"blockdevices\": []}"); };
    dialogs.pushButton(QMessageBox::Yes);
    clickRow(0);
    EXPECT_EQ(lastMessage(), "Unable to read disk size.  Format failed");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(system.Calls.isEmpty());
}

TEST_F(FormatDiskWindow, BusyCardIsToldAndNothingFormatted)
{
    // The second argument makes the card mounted, so it has to be unmounted before formatting. The
    // failing umount must stop the work there, with the mount point named in the message.
    ImageCardSystem system(256 * FormatMiB, {"/media/user/LOGGER"});
    open(system);
    system.Answer = [](const QString& program, const QStringList&) -> std::optional<Shell::CommandResult> {
        if (program.endsWith("umount"))
            return ImageCardSystem::answer(32, "umount: /media/user/LOGGER: target is busy.");
        return std::nullopt;
    };
    dialogs.pushButton(QMessageBox::Yes);
    clickRow(0);
    EXPECT_TRUE(lastMessage().startsWith("The card is in use at /media/user/LOGGER"));
    EXPECT_TRUE(system.callsOf("mkfs.fat").isEmpty());
}

TEST_F(FormatDiskWindow, CtrlF4Closes)
{
    ImageCardSystem system(256 * FormatMiB);
    open(system);
    // The key goes to the list rather than to the window, so the shortcut has to work while a
    // child widget receives the keys.
    QTest::keyClick(list, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormatDiskWindow, WiderForLongerLanguages)
{
    ImageCardSystem system(256 * FormatMiB);
    // The last constructor argument picks the language. Only differences in width are compared, so
    // the base width may change without breaking this test, and the windows need not be shown.
    TFormatDisk english(system, QString(), 0);
    TFormatDisk french(system, QString(), 1);
    TFormatDisk italian(system, QString(), 3);
    EXPECT_EQ(french.width() - english.width(), 50);
    EXPECT_EQ(italian.width() - english.width(), 70);
}

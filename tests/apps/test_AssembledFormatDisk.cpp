// The card format tool as the assembled program opens it from the Tools menu.
#include "AssembledProgram.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

using AssembledFormatDisk = AssembledProgram;

TEST_F(AssembledFormatDisk, FormatItemOpensTheFormatWindowModally)
{
    start();
    QAction* item = main->Item(QStringLiteral("Format_Item"));
    ASSERT_NE(item, nullptr);
    emit main->Item(QStringLiteral("Tools_Item"))->menu()->aboutToShow();
    EXPECT_TRUE(main->Item(QStringLiteral("Tools_Item"))->menu()->actions().contains(item));
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Format Compact Flash"));

    QString caption;
    bool modal = false;
    int listed = -1;
    // The listing runs the event loop before the window shows: wait for the modal window itself.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || window->objectName() != QStringLiteral("FormatDisk"))
            return;
        poll.stop();
        caption = window->windowTitle();
        modal = window->isModal();
        // Filled from this machine's own listing.
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1")))
            listed = list->count();
        window->reject();
    });
    poll.start();
    // Should the window not open, the item returns at once and the checks below fail.
    item->trigger();
    EXPECT_EQ(caption, QStringLiteral("Format Disk"));
    EXPECT_TRUE(modal);
    EXPECT_GE(listed, 0);
}

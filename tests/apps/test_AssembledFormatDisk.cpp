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
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window == nullptr || window->objectName() != QStringLiteral("FormatDisk"))
            return;
        caption = window->windowTitle();
        modal = window->isModal();
        // Filled from this machine's own listing.
        if (auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox1")))
            listed = list->count();
        window->reject();
    });
    item->trigger();
    EXPECT_EQ(caption, QStringLiteral("Format Disk"));
    EXPECT_TRUE(modal);
    EXPECT_GE(listed, 0);
}

#include "platform/IconStyle.h"

#include <QApplication>
#include <QFile>
#include <QToolBar>

#include <gtest/gtest.h>

namespace
{
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
} // namespace

// Each pixmap the programs show comes whole from the built-in files, at every size the base style gives it;
// a file renamed in another Qt build falls back to the base style instead of a blank button.
TEST(IconStyle, BuiltInIconsMatchTheBaseStyle)
{
    QProxyStyle base;
    const QStyle::StandardPixmap pixmaps[] = {
        QStyle::SP_DriveHDIcon,           QStyle::SP_ComputerIcon,           QStyle::SP_DesktopIcon,
        QStyle::SP_DialogOpenButton,      QStyle::SP_DialogSaveButton,       QStyle::SP_DialogCloseButton,
        QStyle::SP_DialogYesButton,       QStyle::SP_DialogNoButton,         QStyle::SP_FileDialogContentsView,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView,    QStyle::SP_TitleBarMaxButton,
        QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
    };
    for (const QStyle::StandardPixmap pixmap : pixmaps) {
        SCOPED_TRACE(static_cast<int>(pixmap));
        ASSERT_FALSE(IconStyle::BuiltInIcon(pixmap, false).isNull());
        EXPECT_EQ(IconStyle::BuiltInIcon(pixmap, false).availableSizes(), base.standardIcon(pixmap).availableSizes());
        // Fresh icons per size: Qt's own file icons choose differently once a file has been read.
        for (const int side : {8, 16, 24, 32, 64}) {
            const QSize size(side, side);
            const QIcon ours = IconStyle::BuiltInIcon(pixmap, false);
            const QIcon theirs = base.standardIcon(pixmap);
            EXPECT_EQ(ours.actualSize(size), theirs.actualSize(size)) << side;
            EXPECT_EQ(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage()) << side;
            EXPECT_EQ(IconStyle::BuiltInIcon(pixmap, false).pixmap(size, QIcon::Disabled).toImage(),
                      base.standardIcon(pixmap).pixmap(size, QIcon::Disabled).toImage())
                << side;
        }
    }
    EXPECT_TRUE(IconStyle::BuiltInIcon(QStyle::SP_MediaPlay, false).isNull());
    EXPECT_FALSE(IconStyle::BuiltInIcon(QStyle::SP_ToolBarHorizontalExtensionButton, true).isNull());
}

// A toolbar and its icons shown under the style load none of the image-format plugins.
TEST(IconStyle, ToolbarIconsLoadNoImagePlugin)
{
    if (imagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded the plugins";
    auto* style = new IconStyle;
    QApplication::setStyle(style);
    QToolBar bar;
    bar.addAction(style->standardIcon(QStyle::SP_DriveHDIcon), QStringLiteral("x"));
    bar.show();
    (void)style->standardIcon(QStyle::SP_DialogSaveButton).pixmap(32);
    EXPECT_FALSE(imagePluginLoaded());
}

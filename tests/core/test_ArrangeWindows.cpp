// The arrangement map: mapping, aspect, drops and snaps as plain functions, and the dialog moving only the
// windows whose pictures were moved.
#include "core/uArrangeLogic.h"

#include <gtest/gtest.h>

// The map leaves 50 pixels free on either side, so the extent's width is spread over the dialog's
// width less 100. ToScreen reverses this, up to rounding.
TEST(ArrangeLogic, MapsTheExtentIntoTheMarginsAndBack)
{
    const TArrangeExtent extent = ArrangeLogic::ExtentOf({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)});
    EXPECT_EQ(extent.MinLeft, 0);
    // The edge is exclusive, 1920 + 1280, where QRect's own right() would give 3199.
    EXPECT_EQ(extent.MaxRight, 3200);
    EXPECT_EQ(extent.MaxBottom, 1080);
    const QSize dialog = ArrangeLogic::KeepAspect(QSize(1920, 900), extent);
    // Width to height as the extent's, within a pixel of truncation.
    EXPECT_NEAR(double(dialog.width()) / dialog.height(), 3200.0 / 1080.0, 0.01);
    EXPECT_LE(dialog.width(), 1920);
    EXPECT_EQ(ArrangeLogic::ToDialog(QRect(0, 0, 100, 100), extent, dialog).left(), 50);
    const QRect second = ArrangeLogic::ToDialog(QRect(1920, 0, 1280, 1024), extent, dialog);
    EXPECT_EQ(second.left(), 50 + int(1920.0 / 3200 * (dialog.width() - 100)));
    EXPECT_EQ(second.width(), int(1280.0 / 3200 * (dialog.width() - 100)));
    const QPoint back = ArrangeLogic::ToScreen(second.topLeft(), extent, dialog);
    // One dialog pixel stands for 3200 / (width - 100) screen pixels, so the way back can miss by
    // that much, plus one for truncation.
    EXPECT_NEAR(back.x(), 1920, 3200.0 / (dialog.width() - 100) + 1);
    EXPECT_EQ(back.y(), 0);
    // A tall extent keeps the width and cuts the height.
    const TArrangeExtent tall{0, 0, 1000, 2000};
    EXPECT_EQ(ArrangeLogic::KeepAspect(QSize(400, 1000), tall), QSize(400, 800));
}

TEST(ArrangeLogic, DropsStayInsideAndSnap)
{
    const QSize dialog(800, 600);
    const std::vector<QRect> none;
    struct Case {
        const char* what;
        QRect border;
        std::vector<QRect> pictures;
        std::vector<QRect> monitors;
        QPoint expected;
    };
    const QRect other(100, 100, 200, 100); // right edge at 300, bottom at 200
    // Distances are between edges: a left edge at 308 snaps to 300, 8 away, while 311 is too far.
    // For the picture on the left it is the right edge, 45 + 50 = 95, that snaps to 100, giving
    // left 50. Keeping inside turns 590 into 600 - 50 = 550.
    const Case cases[] = {
        {"beside, 8 px right and 5 px lower", QRect(308, 105, 50, 50), {other}, none, QPoint(300, 100)},
        {"left of it", QRect(45, 95, 50, 50), {other}, none, QPoint(50, 100)},
        {"above it", QRect(103, 45, 50, 50), {other}, none, QPoint(100, 50)},
        {"below it", QRect(97, 208, 50, 50), {other}, none, QPoint(100, 200)},
        {"too far from it", QRect(311, 100, 50, 50), {other}, none, QPoint(311, 100)},
        {"kept inside", QRect(-30, 590, 50, 50), none, none, QPoint(0, 550)},
        {"monitor top and right edges", QRect(705, 57, 50, 50), none, {QRect(50, 50, 700, 500)}, QPoint(700, 50)},
        {"monitor bottom edge", QRect(300, 495, 50, 50), none, {QRect(50, 50, 700, 500)}, QPoint(300, 500)},
        {"first monitor that snaps wins", QRect(55, 300, 50, 50), none,
         {QRect(50, 50, 300, 500), QRect(60, 50, 300, 500)}, QPoint(50, 300)},
        {"a picture before the monitors", QRect(305, 104, 50, 50), {other}, {QRect(310, 50, 300, 500)},
         QPoint(300, 100)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrangeLogic::Drop(c.border, dialog, c.pictures, c.monitors), c.expected) << c.what;
}

// One pixel off in both directions at once still counts as in place; two in a single direction is
// a move.
TEST(ArrangeLogic, ADropOneOffIsNoMove)
{
    EXPECT_TRUE(ArrangeLogic::DroppedInPlace(QRect(101, 99, 10, 10), QRect(100, 100, 10, 10)));
    EXPECT_FALSE(ArrangeLogic::DroppedInPlace(QRect(102, 100, 10, 10), QRect(100, 100, 10, 10)));
}

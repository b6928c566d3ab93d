// The aquaplaning program on a desktop whose window manager frames and places its windows: its main window
// comes back where the user left it after the status window stood in for it.
#include "desktop/DesktopReady.h"
#include "testprograms/TestProgramFixture.h"

#include "testprograms/uZoreredarForm.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace TestProgramTest;

namespace
{
class FramedTestProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RequireFramingDesktop();
    }
};
} // namespace

// Test lines set, or their setting cancelled with Esc: the status window stands in for the main window, which
// then comes back at the place the user moved it to, not where the window manager would put a new window.
TEST_F(FramedTestProgram, ZoreRedarComesBackWhereTheUserMovedIt)
{
    Environment env{QStringLiteral("ZoreRedar")};
    SimulatedLogger logger;
    const Drives::AquaplaningDrive drive = Drives::Aquaplaning();
    env.setPort(logger.devicePath());
    TestPrograms::TZoreredarForm form;
    form.StartUp();
    form.show();
    ASSERT_TRUE(VirtualDesktop::WaitUntilFramed(form));
    const auto feed = [&](int from, int to) {
        const std::vector<Drives::Sample> part(drive.Samples.begin() + from, drive.Samples.begin() + to);
        return stream(
            logger, part, [&] { return form.Comms().GoodPackets; }, true);
    };
    ASSERT_TRUE(feed(0, 2));
    const QPoint moved = form.frameGeometry().topLeft() + QPoint(57, 43);
    ASSERT_TRUE(dragFrameTo(form, moved));

    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_TRUE(feed(2, 4));
    ASSERT_TRUE(waitFor([&] { return form.isHidden() && form.StatusWindow().isVisible(); }));
    ASSERT_TRUE(VirtualDesktop::WaitUntilFramed(form.StatusWindow()));
    QTest::keyClick(&form.StatusWindow(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return form.isVisible(); }));
    ASSERT_TRUE(VirtualDesktop::WaitUntilFramed(form));
    EXPECT_TRUE(waitFor([&] { return form.frameGeometry().topLeft() == moved; }))
        << "moved to " << moved.x() << "," << moved.y() << ", back at " << form.frameGeometry().x() << ","
        << form.frameGeometry().y();
}

#pragma once
// ZavoTools as assembled, on the test program's own display under a window manager: windows there have frames
// around their client areas, as on a user's desktop. The tests skip when the display's programs are not
// installed, and fail when they are but do not start.
#include "apps/AssembledProgram.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/VirtualDesktop.h"

#include <QWidget>

class FramedProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        const VirtualDesktop* desktop = VirtualDesktop::instance();
        ASSERT_NE(desktop, nullptr) << "main() made no desktop";
        if (!desktop->Missing().isEmpty()) GTEST_SKIP() << desktop->Missing().toStdString();
        ASSERT_TRUE(desktop->Failure().isEmpty()) << desktop->Failure().toStdString();
        ASSERT_TRUE(VirtualDesktop::WaitForWindowManager()) << "the window manager framed no window";
        AssembledProgram::SetUp();
    }

    /// True once window is shown inside its frame.
    static bool framed(const QWidget& window) { return VirtualDesktop::WaitUntilFramed(window); }
    /// "x,y wxh" of a frame, for failure messages.
    static std::string text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    }
};

// The same, with the simulated logger streaming on the chosen port.
class FramedLoggerProgram : public FramedProgram
{
protected:
    void SetUp() override
    {
        FramedProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(settings.load(profile()));
        sim.startStream(20);
    }
    [[nodiscard]] virtual QString profile() const { return QStringLiteral("third-generation"); }
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};

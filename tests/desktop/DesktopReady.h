#pragma once
// The test program's own display and window manager, as every desktop test needs them: skips the test when their
// programs are not installed, fails it when they are but did not start.
#include "support/VirtualDesktop.h"

#include <gtest/gtest.h>

inline void RequireFramingDesktop()
{
    const VirtualDesktop* desktop = VirtualDesktop::instance();
    ASSERT_NE(desktop, nullptr) << "main() made no desktop";
    if (!desktop->Missing().isEmpty()) GTEST_SKIP() << desktop->Missing().toStdString();
    ASSERT_TRUE(desktop->Failure().isEmpty()) << desktop->Failure().toStdString();
    ASSERT_TRUE(VirtualDesktop::WaitForWindowManager()) << "the window manager framed no window";
}

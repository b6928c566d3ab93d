// Entry point of the desktop tests: their display and window manager first, then the tests as every test
// program runs them, on that display.
#include "support/TestProgram.h"
#include "support/VirtualDesktop.h"

// The X keyboard library copies fixed-length names that end without a terminating zero with strndup, which is
// right; the strict string checks of the test environment read them as strings and abort.
extern "C" const char* __asan_default_suppressions()
{
    return "interceptor_via_lib:libxkbcommon-x11\n";
}

int main(int argc, char** argv)
{
    const VirtualDesktop desktop;
    return RunTestProgram(argc, argv);
}

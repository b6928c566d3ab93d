#pragma once
// What every test program does around its tests: private settings, data and temporary folders, the
// application object (offscreen unless the environment names another platform), English texts, and a fresh
// start of those folders before each test.

/// Runs the tests named on the command line and returns the program's exit code.
int RunTestProgram(int argc, char** argv);

// Test entry point: a QApplication (offscreen) and private settings, data and temporary folders for each test
// process.
#include "TestProgram.h"

int main(int argc, char** argv)
{
    return RunTestProgram(argc, argv);
}

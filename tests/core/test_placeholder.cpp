/*
 * A single test that passes whatever the program does.
 */
#include <gtest/gtest.h>
TEST(Placeholder, Runs) { SUCCEED(); }

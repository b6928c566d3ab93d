#pragma once
// Small helpers shared by the tests.
#include <QString>

namespace TestSupport {
/// Path of a file in tests/fixtures.
QString fixture(const QString& name);
/// The built ZavoTools program: ZAVO_TOOLS_BINARY when set, else its place in the build tree beside the test
/// programs' folders.
QString zavoToolsBinary();
} // namespace TestSupport

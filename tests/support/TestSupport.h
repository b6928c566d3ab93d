#pragma once
// Small helpers shared by the tests.
#include <QString>

namespace TestSupport {
/// Path of a file in tests/fixtures.
QString fixture(const QString& name);
} // namespace TestSupport

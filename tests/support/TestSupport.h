#pragma once
// Small helpers shared by the tests.
#include <QLocale>
#include <QString>

namespace TestSupport {
/// How long a test waits on a conversation of the program with a simulated device: a set-up read or
/// written back, a reply, a summary, the stream starting or falling silent. Long enough for a loaded two-core
/// machine under the sanitizers; a wait ends as soon as its condition holds, so a passing one costs nothing.
inline constexpr int DeviceConversationMs = 120000;

/// Path of a file in tests/fixtures.
QString fixture(const QString& name);
/// The built ZavoTools program: ZAVO_TOOLS_BINARY when set, else its place in the build tree beside the test
/// programs' folders.
QString zavoToolsBinary();

/// Makes \a locale the program's default for its lifetime, then puts back the one before.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_before;
};
} // namespace TestSupport

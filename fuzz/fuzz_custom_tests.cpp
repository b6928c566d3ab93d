// Feeds arbitrary bytes as the graph's custom acceleration and deceleration test files ("Custom Accel.txt",
// "Custom Decel.txt", read as Latin-1) and, line by line, as the custom test dialog's three entries. Settings read
// from a file are written in a form that reads back to the same text, a deceleration never keeps an end
// distance, the caption and the test handed to the report generator are made without harm, and entries the
// dialog accepts make a test that runs the right way.
#include "graph/uKSCustomTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace FuzzCustomTests
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkSettings(const TCustomTestSettings& settings, bool accel)
{
    require(std::isfinite(settings.StartSpeed) && std::isfinite(settings.EndSpeed) &&
            std::isfinite(settings.EndDistance));
    if (!accel)
        require(settings.EndDistance == 0 && !settings.UseEndDistance);
    // The file keeps 15 digits: after one writing the text stays as it is.
    const QString written = FormatCustomTestSettings(settings, accel);
    TCustomTestSettings again = DefaultCustomTest(accel);
    ParseCustomTestSettings(written, accel, again);
    require(FormatCustomTestSettings(again, accel) == written && again.UseEndDistance == settings.UseEndDistance);
    (void)CustomTestCaption(settings, accel);
    (void)CustomTestRequest(settings, accel);
}

void checkEntries(const QStringList& lines, bool accel)
{
    const bool useEndDistance = lines.size() > 3 && !lines[3].isEmpty();
    TCustomTestSettings result;
    const std::optional<QString> refused =
        CheckCustomTestEntries(lines.value(0), lines.value(1), lines.value(2), accel, useEndDistance, result);
    if (refused) {
        require(!refused->isEmpty());
        return;
    }
    if (!accel)
        require(result.StartSpeed > result.EndSpeed && !result.UseEndDistance);
    else if (useEndDistance)
        require(std::abs(result.EndDistance) > 1e-12);
    else
        require(result.StartSpeed < result.EndSpeed);
    checkSettings(result, accel);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // In memory where there is a memory file system: a save that syncs its file costs nothing there.
    static QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/zavo-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/zavo-fuzz-XXXXXX")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromLatin1(bytes);
    for (const bool accel : {true, false}) {
        TCustomTestSettings parsed = DefaultCustomTest(accel);
        ParseCustomTestSettings(text, accel, parsed);
        checkSettings(parsed, accel);

        QFile file(CustomTestPath(folder.path(), accel));
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        file.close();
        const std::optional<TCustomTestSettings> stored = GetKSCustomAccelDecelSettings(folder.path(), accel);
        require(stored.has_value() && *stored == parsed);
        checkEntries(text.split(QLatin1Char('\n')), accel);
    }
    return 0;
}
} // namespace FuzzCustomTests

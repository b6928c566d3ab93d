// Formatting a 2 GB card through the format tool (listing, re-check, mkfs.fat, boot-sector read-back)
// beside bare mkfs.fat with the same arguments, each on a fresh sparse image file.
#include "link/CardImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{
constexpr quint64 CardBytes = 2ull * 1024 * 1024 * 1024;
constexpr int Repetitions = 5;

// A real disk of this computer (a virtual one only when there is no other).
QString firstDisk()
{
    const QStringList names = QDir(QStringLiteral("/sys/class/block"))
                                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names)
        if (!name.startsWith(QLatin1String("loop")) && !name.startsWith(QLatin1String("zram")) &&
            !name.startsWith(QLatin1String("ram")))
            return QStringLiteral("/dev/") + name;
    return names.isEmpty() ? QString() : QStringLiteral("/dev/") + names.first();
}

// The tool's check just before mkfs also reads the system's block devices, as it does for a real card,
// then hands over the image's devices. Those are made once: the test double's lsblk text for the image,
// built and parsed again at every check, is no work of the tool's.
class BenchCardSystem : public ImageCardSystem
{
public:
    BenchCardSystem() : ImageCardSystem(CardBytes), m_imageDevices(ParseBlockDevices(describe())) {}
    // The image stands for the system's first disk, whose devices are read as a card's would be.
    std::optional<QList<TBlockDevice>> CurrentDevices(const QString&) override
    {
        if (!TCardSystem::CurrentDevices(firstDisk()))
            std::fprintf(stderr, "the system's block devices could not be read\n");
        return m_imageDevices;
    }

private:
    std::optional<QList<TBlockDevice>> m_imageDevices;
};

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double timeTool()
{
    BenchCardSystem system;
    const TCardEntry card = listedCard(system);
    TCardFormatter formatter(system, QString());
    const auto start = std::chrono::steady_clock::now();
    const TFormatResult result = formatter.Format(card);
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    if (result.Outcome != TFormatOutcome::Done)
        std::fprintf(stderr, "tool format failed: %s\n", qPrintable(result.Detail));
    return elapsed;
}

double timeBare()
{
    ImageCardSystem system(CardBytes);
    const QString mkfs = system.FindProgram(QStringLiteral("mkfs.fat"));
    const QStringList arguments = *MkfsArguments({system.ImagePath, CardBytes, 512}, 0);
    QProcess process;
    const auto start = std::chrono::steady_clock::now();
    process.start(mkfs, arguments);
    process.waitForFinished(-1);
    const double elapsed = milliseconds(std::chrono::steady_clock::now() - start);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "bare mkfs.fat failed\n");
    return elapsed;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double ours = 1e9, peer = 1e9;
    for (int r = 0; r < Repetitions; ++r) {
        ours = std::min(ours, timeTool());
        peer = std::min(peer, timeBare());
    }
    std::printf("BENCH card_format_2g_ms ours=%.1f peer=%.1f ratio=%.2f goal=0.83\n", ours, peer, peer / ours);
    return 0;
}

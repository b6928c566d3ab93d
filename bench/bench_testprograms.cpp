// The two speed goals of the coastdown program:
//  - Live path: a recorded coastdown drive (main and extra-channel packet per sample, 20 Hz) through the
//    program's link and the coastdown routine with its charts, offscreen, beside the drive's real time.
//  - Fast replay of a one-hour 100 Hz logged-data file (load and run through the routine) beside a plain
//    C++ loop that reads the same file and splits its lines, in the same run.
#include "platform/Translations.h"
#include "support/SimulatedLogger.h"
#include "support/TestProgramDrives.h"
#include "testprograms/uCoastdownReplay.h"
#include "testprograms/uRavurazezForm.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace
{
double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

template <typename F> double bestOf(int rounds, F&& f)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

// The plain loop: read every line, split it at blanks, convert the fields.
std::size_t plainRead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::size_t fields = 0;
    double sum = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        for (const QByteArray& field : line.split(' ')) {
            sum += field.toDouble();
            ++fields;
        }
    }
    return fields + (sum > 0 ? 0 : 1);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("CORVANTIS_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    QCoreApplication::setApplicationName(QStringLiteral("Ravurazez Bench"));
    // The form's texts as the program shows them (it loads its language at start).
    (void)Translations::load(Translations::English);

    // live path
    const std::vector<Drives::Sample> drive = Drives::Coastdown();
    SimulatedLogger logger;
    QByteArray stream;
    for (size_t i = 0; i < drive.size(); ++i) {
        Drives::Apply(logger, drive[i], 3, false, i + 1 < drive.size() ? &drive[i + 1] : nullptr);
        stream += logger.mainPacket() + logger.extraPacket();
    }
    std::int64_t decoded = 0;
    const double live = bestOf(3, [&] {
        TestPrograms::TForm1 form;
        form.StartUp();
        (void)form.Test().Start();
        for (qsizetype at = 0; at < stream.size(); at += 4096)
            form.Link().ReceiveData(QByteArrayView(stream).sliced(at, std::min<qsizetype>(4096, stream.size() - at)));
        decoded = form.Comms().GoodPackets;
        form.Test().Reset();
    });
    if (decoded != std::int64_t(drive.size()))
        std::fprintf(stderr, "decoded %lld of %zu samples\n", static_cast<long long>(decoded), drive.size());
    const double realTime = drive.size() / 20.0;
    std::printf("BENCH coastdown_live_vs_real_time ours=%.3f peer=%.1f ratio=%.0f goal=200\n", live, realTime,
                realTime / live);

    // fast replay of one hour at 100 Hz
    Drives::CoastdownOptions hour;
    hour.RateHz = 100;
    hour.Runs = 44; // about 61 minutes
    const QString file = home.filePath("hour.zav");
    if (!Drives::WriteDriveFile(file, Drives::Coastdown(hour), 100)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::size_t entries = 0;
    const double replay = bestOf(3, [&] {
        QFile in(file);
        (void)in.open(QIODevice::ReadOnly);
        TReplayOptions options;
        const TReplayLoad load = LoadReplayFile(in, options);
        TCoastdownLog log;
        log.SetFolder(home.path());
        TCoastdown test(log);
        test.SetupTestBands();
        test.ResetFilters();
        (void)test.Start();
        int position = 0;
        for (const TReplayEntry& e : load.Entries)
            test.Process({e.Speed, e.Time, e.X, e.Y}, position++ % 5 == 0);
        test.Reset();
        entries = load.Entries.size();
    });
    std::size_t fields = 0;
    const double plain = bestOf(3, [&] { fields = plainRead(file); });
    if (entries == 0 || fields == 0)
        std::fprintf(stderr, "replay read %zu entries, plain loop %zu fields\n", entries, fields);
    std::printf("BENCH coastdown_fast_replay_1h_100hz ours=%.3f peer=%.3f ratio=%.2f goal=0.33\n", replay, plain,
                plain / replay);
    return 0;
}

// Saving one hour of 100 Hz logging with 40 columns (360 000 samples: 20 standard columns and 20 module
// channels) as a text data file, beside pandas.DataFrame.to_csv writing the same values, both timed in this
// run. The best of a few repetitions of each side counts.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_Writer.h"

#include "BenchPython.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int Rate = 100;
// One hour at 100 Hz gives 360 000 samples. The time arithmetic in fillRun counts one hundredth of
// a second per sample, so it holds only while Rate is 100.
constexpr int SampleCount = 3600 * Rate;
constexpr int Repetitions = 3;
constexpr int ModuleColumns = 20;

// The standard columns written, each with the channel its values come from.
constexpr std::pair<const char*, int> StandardBoxes[] = {
    {"Sats_CheckBox", 0},        {"Time_CheckBox", 1},          {"Lat_CheckBox", 2},
    {"Long_CheckBox", 3},        {"Vel_CheckBox", 4},           {"Head_CheckBox", 5},
    {"Height_CheckBox", 6},      {"ZVel_CheckBox", 7},          {"GPSLongacc_CheckBox", 8},
    {"GPSLatacc_CheckBox", 9},   {"GlonassSats_CheckBox", 16},  {"GPSSats_CheckBox", 17},
    {"VelQuality_CheckBox", 24}, {"Yaw_CheckBox", 18},          {"LataccYaw_CheckBox", 19},
    {"Slip_CheckBox", 110},      {"TurnRadius_CheckBox", 111},  {"SolutionType_CheckBox", 23},
    {"LongG_CheckBox", 103},     {"LatG_CheckBox", 104}};

// Fills slot 1 with a drive of an hour and writes the same values, row by row, as raw doubles for the peer.
void fillRun(TGlobalVariables& globals, const QString& rawPath)
{
    // The fixed seed repeats the same noise sequence on each run, which keeps the figures
    // comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    // The order matters: first the channels of StandardBoxes in table order, then the module
    // channels. The values below and the columns of the raw file follow it.
    std::vector<TChannelBase*> channels;
    for (const auto& [box, id] : StandardBoxes)
        channels.push_back(globals.ChannelById(id));
    for (int m = 1; m <= ModuleColumns; ++m) {
        globals.CANChannel(m)->SetName(QStringLiteral("Module%1").arg(m));
        channels.push_back(globals.CANChannel(m));
    }
    // Gives each channel room for the whole run in slot 1 before values are set by index.
    for (TChannelBase* channel : channels)
        (void)channel->SetLength(1, SampleCount);
    globals.FileData.SetCANChannelCount(ModuleColumns);
    globals.FileData.SetSampleCount(1, SampleCount);
    globals.FileData.SetLogRate(1, Rate);

    QFile raw(rawPath);
    (void)raw.open(QIODevice::WriteOnly);
    std::vector<double> row(channels.size());
    double speed = 60.0, heading = 10.0;
    for (int i = 0; i < SampleCount; ++i) {
        // Whole hundredths since midnight, starting at 09:00, so that no rounding error builds up
        // over the hour. The next statement packs them as HHMMSS.ss: i = 123456 gives 3363456,
        // hence 90000 for the hour, 560 % 60 * 100 = 2000 for the minutes and 34.56 for the
        // seconds, together 92034.56.
        const long long hundredths = 9LL * 360000 + i;
        const double time = double(hundredths / 360000 * 10000 + hundredths / 6000 % 60 * 100) +
                            double(hundredths % 6000) / 100.0;
        // A random walk with steps of at most 0.2, held between 5 and 200, so neighbouring samples
        // stay close as in a real drive.
        speed = std::clamp(speed + noise(random) * 0.2, 5.0, 200.0);
        heading = std::fmod(heading + 0.05 + 360.0, 360.0);
        // One value per entry of StandardBoxes, in the same order. A column added to or moved in
        // the table needs the same change here, or the values land in the wrong channels.
        const double values[] = {9,           time,         3112.0 + i * 1e-5, -7.0 - i * 7e-6,   speed,
                                 heading,     123.45,       0.512,             0.12,              -0.34,
                                 8,           9,            0.25,              12.3,              0.456,
                                 1.23456,     123.456,      4,                 0.12,              -0.34};
        size_t c = 0;
        for (double value : values)
            channels[c++]->SetValueFromDouble(1, i, value);
        // c carries on from the 20 standard values, so just the module channels get noise, between
        // -100 and 100.
        for (; c < channels.size(); ++c)
            channels[c]->SetValueFromDouble(1, i, 100.0 * noise(random));
        // Read back from the channels and not copied from the inputs, so the peer writes the
        // values as the channels hold them, including any rounding done when they were stored.
        for (size_t k = 0; k < channels.size(); ++k)
            row[k] = channels[k]->ValueAsDouble(1, i);
        // Raw doubles without a header, 40 * 8 = 320 bytes a row, in the machine's own byte order.
        // This is the layout that numpy.fromfile reads by default.
        raw.write(reinterpret_cast<const char*>(row.data()), qint64(row.size() * sizeof(double)));
    }
}

// The script restores the rows by reshaping to the column count, 20 + 20 = 40, which must equal
// the number of channels fillRun wrote. Loading happens before the timer, so only to_csv counts.
// Returns the best time in seconds, or -1 when the output is not a time and the expected row
// count.
double peerSeconds(const QString& rawPath, const QString& csvPath)
{
    const QString script = QStringLiteral(
                               "import sys, time, numpy, pandas\n"
                               "frame = pandas.DataFrame(numpy.fromfile(sys.argv[1]).reshape(-1, %1))\n"
                               "best = 1e9\n"
                               "for _ in range(%2):\n"
                               "    start = time.perf_counter()\n"
                               "    frame.to_csv(sys.argv[2], sep=' ', header=False, index=False)\n"
                               "    best = min(best, time.perf_counter() - start)\n"
                               "print(best, len(frame))\n")
                               .arg(int(std::size(StandardBoxes)) + ModuleColumns)
                               .arg(Repetitions);
    const QList<QByteArray> words = RunPythonPeer(script, {rawPath, csvPath});
    if (words.size() != 2 || words[1].toInt() != SampleCount) {
        std::fprintf(stderr, "pandas wrote an unexpected table\n");
        return -1.0;
    }
    return words[0].toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QTemporaryDir config;
    // Set before the globals are built, so that a configuration path taken from this variable
    // leads into the temporary folder and not to the user's own settings.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    // The program-wide pointers are aimed at the two locals before the run is filled and saved.
    GlobalVariables = &globals;
    MathsFunctions = &maths;

    const QString rawPath = folder.filePath(QStringLiteral("hour.raw"));
    fillRun(globals, rawPath);
    TSaveChannels channels;
    for (const auto& [box, id] : StandardBoxes)
        channels[box] = true;
    // The module channels are chosen through their own flags and not by box name like the standard
    // columns.
    channels.Modules.fill(true);
    TWriteSettings settings;
    const QString zavPath = folder.filePath(QStringLiteral("hour.zav"));

    double ours = 1e9;
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        // Only the save is timed; filling the channels and choosing the columns are done
        // beforehand.
        const auto start = std::chrono::steady_clock::now();
        const TWriteOutcome outcome = WriteTextRun(globals, zavPath, channels, settings);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // One line per sample is required, so a save that stopped early cannot count as a fast
        // one.
        if (outcome.Status != TWriteStatus::Written || outcome.LinesWritten != SampleCount) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(outcome.Message));
            return 1;
        }
        ours = std::min(ours, seconds);
    }
    const double peer = peerSeconds(rawPath, folder.filePath(QStringLiteral("hour.csv")));
    if (peer < 0)
        return 1;
    // Peer over ours: 6 s against 2 s prints 3.00, which just meets the goal. The goal does not
    // affect the exit code.
    std::printf("BENCH save_1h_100hz ours=%.3f peer=%.3f ratio=%.2f goal=3\n", ours, peer, peer / ours);
    // Cleared because the objects they point to are destroyed when main returns.
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}

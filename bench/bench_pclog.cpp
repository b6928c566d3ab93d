// PC logging of a 100 Hz live stream: the time per line of TPCLogger writing ten minutes of samples, beside
// the program's file writer saving the same samples and columns from a run slot, both timed in this run. The
// best of a few repetitions of each side counts.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_Writer.h"
#include "link/uPCLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Rate = 100;
// Ten minutes at 100 Hz, so 60 000 lines on each side.
constexpr int SampleCount = 600 * Rate;
constexpr int Repetitions = 3;

// The live sample of sample i of the drive.
void fillSample(TComms& comms, int i)
{
    // Has to come before the assignments. After them it would see sample i itself and no longer
    // sample i - 1.
    comms.CopyPreviousSample();
    comms.Satellites = 9;
    // Seconds since midnight, starting at 10:00:00; sample 150 gives 36001.5.
    comms.Time = 36000.0 + i / double(Rate);
    comms.Latitude = 3120.0 + i * 1e-4;
    comms.Longitude = 61.0 + std::sin(i * 1e-3);
    comms.SpeedKnots = 30.0 + 10.0 * std::sin(i * 1e-3);
    // One knot is 1.852 km/h, so the speed swings between about 37 and 74 km/h and the car never
    // stands still during the log.
    comms.Speed = comms.SpeedKnots * 1.852;
    comms.Heading = std::fmod(i * 0.05, 360.0);
    comms.Height = 100.0 + std::cos(i * 1e-3);
    comms.VerticalVelocity = 0.1 * std::sin(i * 1e-2);
    comms.LoggerLongAccel = 0.2 * std::sin(i * 1e-2);
    comms.LoggerLatAccel = 0.3 * std::cos(i * 1e-2);
}

// Answers the logger's questions with constants and drops what it wants displayed, so no screen
// work enters the timing. Errors go to stderr, which keeps them apart from the result line on
// standard output.
class ContinuousView : public IPCLogView
{
public:
    void ShowFile(const QString&, const QString&, const QString&) override {}
    void ShowSize(const QString&) override {}
    void ShowArmed(bool) override {}
    void ShowStartDue() override {}
    void ShowStatus(const QString&) override {}
    void EnableVoiceTag(bool) override {}
    double MovementThreshold() const override { return 0.0; }
    bool AutoFilter() const override { return false; }
    bool VoiceTagRequested() const override { return false; }
    void StartVoiceTag(const QString&) override {}
    void ShowError(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    void AutoFilterDue() override {}
};

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

double timePCLog(TGlobalVariables& globals, const QString& folder)
{
    TComms comms;
    // Bits 0 to 9 are set, ten columns, to match the ten boxes ticked in timeWriter. Change one
    // side only and the two times no longer compare equal work.
    comms.Mask1 = 0x3FF; // satellites to lateral acceleration
    comms.ChannelNamesRead = true;
    TPCLogger logger(comms, globals, folder);
    ContinuousView view;
    logger.SetView(&view);
    logger.StartPCLog();
    // The clock starts once logging has been started, but it stops after StopPCLog, so the work of
    // ending the log counts towards the time per line.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SampleCount; ++i) {
        fillSample(comms, i);
        logger.LogLiveSample();
    }
    logger.StopPCLog();
    return seconds(std::chrono::steady_clock::now() - start);
}

// Slot 1 holds the same drive; the writer saves the same ten columns.
double timeWriter(TGlobalVariables& globals, const QString& path)
{
    // Pairs each box with its channel id. The position in this table also picks the entry of
    // values in the fill loop below, so both lists must keep the same order.
    constexpr std::pair<const char*, int> Boxes[] = {
        {"Sats_CheckBox", 0},       {"Time_CheckBox", 1}, {"Lat_CheckBox", 2},  {"Long_CheckBox", 3},
        {"Vel_CheckBox", 4},        {"Head_CheckBox", 5}, {"Height_CheckBox", 6}, {"ZVel_CheckBox", 7},
        {"GPSLongacc_CheckBox", 8}, {"GPSLatacc_CheckBox", 9}};
    TSaveChannels channels;
    for (const auto& [box, id] : Boxes) {
        channels[box] = true;
        (void)globals.ChannelById(id)->SetLength(1, SampleCount);
    }
    globals.FileData.SetSampleCount(1, SampleCount);
    globals.FileData.SetLogRate(1, Rate);
    TComms comms;
    for (int i = 0; i < SampleCount; ++i) {
        fillSample(comms, i);
        // Hundredths of a second since midnight, the same instant as comms.Time, held as an
        // integer so that the split into hours, minutes and seconds is exact.
        const long long h = 3600000LL + i;
        // Packs the time as hhmmss.ss. For i = 6150, h is 3606150: 10 hours give 100000, 1 minute
        // gives 100 and the remaining 150 hundredths give 1.5, together 100101.5.
        const double utc = double(h / 360000 * 10000 + h / 6000 % 60 * 100) + double(h % 6000) / 100.0;
        const double values[] = {9,           utc,         comms.Latitude,       comms.Longitude,
                                 comms.Speed, comms.Heading, comms.Height, comms.VerticalVelocity * 3.6,
                                 comms.LoggerLongAccel, comms.LoggerLatAccel};
        for (int c = 0; c < 10; ++c)
            globals.ChannelById(Boxes[c].second)->SetValueFromDouble(1, i, values[c]);
    }
    TWriteSettings settings;
    settings.Slot = 1;
    // Only the save is timed; filling the slot above is left out.
    const auto start = std::chrono::steady_clock::now();
    const TWriteOutcome outcome = WriteTextRun(globals, path, channels, settings);
    const double elapsed = seconds(std::chrono::steady_clock::now() - start);
    if (outcome.Status != TWriteStatus::Written)
        std::fprintf(stderr, "save failed: %s\n", qPrintable(outcome.Message));
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    // Set before TMathsFunctions is constructed, and cleared at the end of main while the objects
    // behind both pointers still exist.
    GlobalVariables = &globals;
    TMathsFunctions maths(globals);
    MathsFunctions = &maths;
    double ours = 1e9, peer = 1e9;
    for (int r = 0; r < Repetitions; ++r) {
        // Clears the previous repetition's logs, so that each repetition starts without them.
        QDir(folder.filePath(QStringLiteral("Log Files"))).removeRecursively();
        ours = std::min(ours, timePCLog(globals, folder.filePath(QStringLiteral("Log Files"))));
        peer = std::min(peer, timeWriter(globals, folder.filePath(QStringLiteral("saved.zav"))));
    }
    // Seconds per run become microseconds per line: 0.06 s over 60 000 lines is 1 us. The ratio
    // printed is peer over ours, so 0.5 means the logger takes twice the writer's time.
    const double oursPerLine = ours / SampleCount * 1e6, peerPerLine = peer / SampleCount * 1e6;
    std::printf("BENCH pclog_line_us ours=%.3f peer=%.3f ratio=%.2f goal=0.5\n", oursPerLine, peerPerLine,
                peerPerLine / oursPerLine);
    MathsFunctions = nullptr;
    GlobalVariables = nullptr;
    return 0;
}

// Loading one hour of 100 Hz logging with 40 columns (360 000 data lines) beside pandas.read_csv reading the
// same data lines, both timed in this run; and the peak memory of the load beside the size of the run slot
// arrays it fills. The best of a few repetitions of each side counts. Where the machine has more than two
// cores, the load and the peer are measured again on two of them.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_File_Routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sched.h>
#include <string>

namespace {

constexpr int Rate = 100;
constexpr int SampleCount = 3600 * Rate;
constexpr int Repetitions = 5;
constexpr int ModuleColumns = 20;

const char* const StandardNames[] = {
    "satellites",     "time",          "latitude",           "longitude",       "velocity kmh",
    "heading",        "height",        "vertical velocity kmh", "long accel g", "lat accel g",
    "glonass_sats",   "gps_sats",      "velocity quality kmh", "yaw rate deg/s", "lateral accel (yaw sensor)",
    "Slip Angle",     "Radius of Turn", "Solution Type",     "Long acc calc",   "Lat acc calc"};

// Writes the file as the writer lays it out, one line at a time, and the same data lines alone for the peer.
void writeFiles(const std::string& zavPath, const std::string& dataPath)
{
    std::ofstream zav(zavPath, std::ios::binary);
    std::ofstream data(dataPath, std::ios::binary);
    zav << "File created on 15/03/2009 at 14:27:38\r\n\r\n[header]\r\n";
    for (const char* name : StandardNames)
        zav << name << "\r\n";
    for (int m = 1; m <= ModuleColumns; ++m)
        zav << "Module" << m << "\r\n";
    zav << "\r\n[comments]\r\nLog Rate (Hz) : 100\r\n\r\n[column names]\r\nx\r\n[data]\r\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    char line[2048];
    double speed = 60.0, heading = 10.0;
    for (int i = 0; i < SampleCount; ++i) {
        const long long hundredths = 9LL * 360000 + i;
        const double time = double(hundredths / 360000 * 10000 + hundredths / 6000 % 60 * 100) +
                            double(hundredths % 6000) / 100.0;
        speed = std::clamp(speed + noise(random) * 0.2, 5.0, 200.0);
        heading = std::fmod(heading + 0.05 + 360.0, 360.0);
        int n = std::snprintf(line, sizeof line,
                              "009 %09.2f +03112.%05d -00007.%05d %07.3f %06.2f +00123.45 +000.512 +00.12 -00.34 "
                              "008 009 000.250 +012.3 +0.456 +1.23456E+00 +1.23456E+02 00004 +00.12 -00.34 ",
                              time, i % 100000, (i * 7) % 100000, speed, heading);
        for (int m = 0; m < ModuleColumns; ++m)
            n += std::snprintf(line + n, sizeof line - size_t(n), "%+.5E ", 100.0 * noise(random));
        zav << line << "\r\n";
        data << line << "\r\n";
    }
}

// pandas.read_csv in one long-lived interpreter, timed inside it, one read per request, so that its warm-up
// is paid once as ours is.
class Peer
{
public:
    explicit Peer(const std::string& dataPath)
    {
        const QString script = QStringLiteral(
            "import sys, time, pandas\n"
            "for _ in sys.stdin:\n"
            "    start = time.perf_counter()\n"
            "    frame = pandas.read_csv(sys.argv[1], sep=' ', header=None)\n"
            "    print(time.perf_counter() - start, len(frame), flush=True)\n");
        m_python.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"), script, QString::fromStdString(dataPath)});
    }
    ~Peer()
    {
        m_python.closeWriteChannel();
        if (!m_python.waitForFinished(30000))
            m_python.kill();
    }

    /// Seconds of one read, or a negative value when pandas failed.
    double ReadOnce()
    {
        m_python.write("go\n");
        while (!m_python.canReadLine())
            if (!m_python.waitForReadyRead(600000)) {
                std::fprintf(stderr, "pandas failed: %s\n", m_python.readAllStandardError().constData());
                return -1.0;
            }
        const QList<QByteArray> words = m_python.readLine().trimmed().split(' ');
        if (words.size() != 2 || words[1].toInt() != SampleCount) {
            std::fprintf(stderr, "pandas read an unexpected table\n");
            return -1.0;
        }
        return words[0].toDouble();
    }

private:
    QProcess m_python;
};

// Resident and peak resident memory of this process, in bytes.
long long statusValue(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

long long slotArrayBytes(TGlobalVariables& globals)
{
    long long bytes = 0;
    std::vector<TChannelBase*> channels = globals.StandardChannel.All();
    for (const auto& channel : globals.CANChannels)
        channels.push_back(channel.get());
    for (TChannelBase* channel : channels)
        for (int slot = 0; slot <= 1; ++slot) {
            const qint64 length = channel->GetLength(slot);
            const int size = dynamic_cast<TChannelData<double>*>(channel)  ? 8
                             : dynamic_cast<TChannelData<float>*>(channel) ? 4
                                                                           : 1;
            bytes += length * size;
        }
    return bytes;
}

struct Figures {
    bool Ok = false;
    double Ours = 1e9;  ///< seconds, best of the repetitions
    double Peer = 1e9;  ///< seconds, best of the repetitions
    long long Peak = -1; ///< peak resident bytes after the first load
};

// Ours and the peer take turns, so that a change in the machine's load falls on both alike.
Figures measure(TZAV_File_Routines& routines, const TLoadRequest& request, TGlobalVariables& globals,
                const std::string& dataPath)
{
    Figures figures;
    Peer pandas(dataPath);
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        const TLoadOutcome outcome = routines.Load(request);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.Loaded() || globals.FileData.GetSampleCount(1) != SampleCount) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(outcome.Message));
            return figures;
        }
        if (repetition == 0)
            figures.Peak = statusValue("VmHWM:");
        figures.Ours = std::min(figures.Ours, seconds);
        const double peerSeconds = pandas.ReadOnce();
        if (peerSeconds < 0)
            return figures;
        figures.Peer = std::min(figures.Peer, peerSeconds);
    }
    figures.Ok = true;
    return figures;
}

// Keeps this thread, and every thread and process it starts from now on, to the first two cores it may use.
bool onTwoCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 3)
        return false;
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &two);
            ++kept;
        }
    return sched_setaffinity(0, sizeof two, &two) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const std::string zavPath = (folder.path() + QStringLiteral("/hour.zav")).toStdString();
    const std::string dataPath = (folder.path() + QStringLiteral("/hour.txt")).toStdString();
    writeFiles(zavPath, dataPath);

    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    GlobalVariables = &globals;
    MathsFunctions = &maths;
    TZAV_File_Routines routines(globals, maths);
    routines.ShowReportWindow = false;
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.Path = QString::fromStdString(zavPath);

    const long long before = statusValue("VmRSS:");
    const bool peakReset = resetPeakMemory();
    const Figures all = measure(routines, request, globals, dataPath);
    if (!all.Ok)
        return 1;
    const long long arrays = slotArrayBytes(globals);
    std::printf("BENCH load_1h_100hz ours=%.3f peer=%.3f ratio=%.2f goal=3\n", all.Ours, all.Peer,
                all.Peer / all.Ours);
    if (!peakReset)
        std::fprintf(stderr, "peak memory could not be reset; the figure includes what came before\n");
    const double oursMB = double(all.Peak - before) / 1e6;
    const double arraysMB = double(arrays) / 1e6;
    std::printf("BENCH load_peak_memory ours=%.1f peer=%.1f ratio=%.2f goal=0.667\n", oursMB, arraysMB,
                arraysMB / oursMB);

    // The load reads the file on other threads; a machine with two cores (as a small laptop or the CI's
    // runner) is measured as well, the peer started on the same two cores.
    if (onTwoCores()) {
        const Figures two = measure(routines, request, globals, dataPath);
        if (!two.Ok)
            return 1;
        std::printf("BENCH load_1h_100hz_two_cores ours=%.3f peer=%.3f ratio=%.2f goal=3\n", two.Ours, two.Peer,
                    two.Peer / two.Ours);
    }
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}

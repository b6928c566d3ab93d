// Loading the shapes of file users have (7 and 40 columns, one hour and one day at 100 Hz, each crossing
// midnight) beside pandas.read_csv reading the same data lines, both timed in this run; the peak resident
// memory of the first load beside pandas' peak on the same file; and a file of 50 lines beside reading its
// bytes. The best of a few repetitions of each side counts. Where the machine has more than two cores, the
// hour of 40 columns is measured again on two of them.
//
// The day of 40 columns (a 3.4 GB file, some 10 GB of memory for both sides) runs only when
// ZAVO_BENCH_WIDE_DAY=1.
#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "datafiles/uZAV_File_Routines.h"
#include "datafiles/uZAV_RunSlots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <random>
#include <sched.h>
#include <string>

namespace {

constexpr int Rate = 100;
constexpr int ModuleColumns = 20;

// clang-format off
const char* const WideNames[] = {
    "satellites",     "time",          "latitude",           "longitude",       "velocity kmh",
    "heading",        "height",        "vertical velocity kmh", "long accel g", "lat accel g",
    "glonass_sats",   "gps_sats",      "velocity quality kmh", "yaw rate deg/s", "lateral accel (yaw sensor)",
    "Slip Angle",     "Radius of Turn", "Solution Type",     "Long acc calc",   "Lat acc calc"};
// clang-format on
constexpr int NarrowColumns = 7;

struct Shape {
    const char* Name; ///< of the figure
    int Seconds;
    bool Wide;        ///< 40 columns, else 7
    int Repetitions;
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Writes the file as the writer lays it out, starting half an hour before midnight (a day starts at noon);
// returns the number of lines before the first data line.
int writeFile(const std::string& path, const Shape& shape)
{
    std::ofstream zav(path, std::ios::binary);
    int headerLines = 3;
    zav << "File created on 15/03/2009 at 14:27:38\r\n\r\n[header]\r\n";
    const int standard = shape.Wide ? int(std::size(WideNames)) : NarrowColumns;
    for (int c = 0; c < standard; ++c, ++headerLines)
        zav << WideNames[c] << "\r\n";
    for (int m = 1; shape.Wide && m <= ModuleColumns; ++m, ++headerLines)
        zav << "Module" << m << "\r\n";
    zav << "\r\n[comments]\r\nLog Rate (Hz) : 100\r\n\r\n[column names]\r\nx\r\n[data]\r\n";
    headerLines += 7;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    const long long first = shape.Seconds >= 86400 ? 12LL * 360000 : 23LL * 360000 + 30 * 6000;
    const long long count = (long long)shape.Seconds * Rate;
    std::string block;
    block.reserve(1 << 20);
    char line[2048];
    double speed = 60.0, heading = 10.0;
    for (long long i = 0; i < count; ++i) {
        const long long hundredths = (first + i) % (24LL * 360000);
        const double time = double(hundredths / 360000 * 10000 + hundredths / 6000 % 60 * 100) +
                            double(hundredths % 6000) / 100.0;
        speed = std::clamp(speed + noise(random) * 0.2, 5.0, 200.0);
        heading = std::fmod(heading + 0.05 + 360.0, 360.0);
        int n = std::snprintf(line, sizeof line, "009 %09.2f +03112.%05lld -00007.%05lld %07.3f %06.2f +00123.45 ",
                              time, i % 100000, (i * 7) % 100000, speed, heading);
        if (shape.Wide) {
            n += std::snprintf(line + n, sizeof line - size_t(n),
                               "+000.512 +00.12 -00.34 008 009 000.250 +012.3 +0.456 +1.23456E+00 +1.23456E+02 "
                               "00004 +00.12 -00.34 ");
            for (int m = 0; m < ModuleColumns; ++m)
                n += std::snprintf(line + n, sizeof line - size_t(n), "%+.5E ", 100.0 * noise(random));
        }
        block.append(line, size_t(n));
        block.append("\r\n");
        if (block.size() > (1 << 20) - 4096) {
            zav.write(block.data(), std::streamsize(block.size()));
            block.clear();
        }
    }
    zav.write(block.data(), std::streamsize(block.size()));
    return headerLines;
}

// pandas.read_csv in one long-lived interpreter, timed inside it, one read per request, so that its warm-up
// is paid once as ours is. Each read also reports the interpreter's peak resident memory above what it held
// before the read. Its peak is that of its first read, with the memory it held before returned to the system,
// as ours is that of our first load after the same: a later read reusing what the one before gave back would
// count less than a read needs.
class Peer
{
public:
    Peer(const std::string& path, int skipRows)
    {
        const QString script = QStringLiteral(
            "import ctypes, gc, sys, time, pandas\n"
            "libc = ctypes.CDLL('libc.so.6')\n"
            "first = True\n"
            "def status(key):\n"
            "    with open('/proc/self/status') as f:\n"
            "        for line in f:\n"
            "            if line.startswith(key):\n"
            "                return int(line.split()[1]) * 1024\n"
            "    return -1\n"
            "def reset_peak():\n"
            "    try:\n"
            "        with open('/proc/self/clear_refs', 'w') as f:\n"
            "            f.write('5')\n"
            "    except OSError:\n"
            "        pass\n"
            "for _ in sys.stdin:\n"
            "    gc.collect()\n"
            "    if first:\n"
            "        libc.malloc_trim(0)\n"
            "        first = False\n"
            "    reset_peak()\n"
            "    before = status('VmRSS:')\n"
            "    start = time.perf_counter()\n"
            "    frame = pandas.read_csv(sys.argv[1], sep=' ', header=None, skiprows=int(sys.argv[2]))\n"
            "    took = time.perf_counter() - start\n"
            "    peak = status('VmHWM:') - before\n"
            "    rows = len(frame)\n"
            "    del frame\n"
            "    print(took, rows, peak, flush=True)\n");
        m_python.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"), script, QString::fromStdString(path), QString::number(skipRows)});
    }
    ~Peer()
    {
        m_python.closeWriteChannel();
        if (!m_python.waitForFinished(30000))
            m_python.kill();
    }

    struct Read {
        double Seconds = -1.0; ///< negative when pandas failed
        long long Peak = -1;   ///< bytes
    };

    Read ReadOnce(long long rows)
    {
        m_python.write("go\n");
        while (!m_python.canReadLine())
            if (!m_python.waitForReadyRead(1200000)) {
                std::fprintf(stderr, "pandas failed: %s\n", m_python.readAllStandardError().constData());
                return {};
            }
        const QList<QByteArray> words = m_python.readLine().trimmed().split(' ');
        if (words.size() != 3 || words[1].toLongLong() != rows) {
            std::fprintf(stderr, "pandas read an unexpected table\n");
            return {};
        }
        return {words[0].toDouble(), words[2].toLongLong()};
    }

private:
    QProcess m_python;
};

// A value of /proc/self/status in bytes.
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
    for (TChannelBase* channel : TChannelSet::Of(globals).All())
        for (int slot = 0; slot < RunSlotCount; ++slot)
            (void)VisitChannel(channel, [&](auto& c) {
                bytes += c.GetLength(slot) * qint64(sizeof(c.Data[0][0]));
            });
    return bytes;
}

// Every run slot emptied and the memory given back, so that the next load starts as in a fresh program.
void emptyAllSlots(TGlobalVariables& globals)
{
    for (int slot = 0; slot < RunSlotCount; ++slot) {
        EmptySlotArrays(TChannelSet::Of(globals), slot);
        globals.FileData.SetSampleCount(slot, 0);
        globals.FileData.SetFileName(slot, QString());
    }
    malloc_trim(0);
}

struct Figures {
    bool Ok = false;
    double Ours = 1e9;    ///< seconds, best of the repetitions
    double Peer = 1e9;    ///< seconds, best of the repetitions
    long long Peak = -1;  ///< bytes above the resident memory before the first load
    long long PeerPeak = -1; ///< bytes, pandas' first read
    long long Arrays = 0;    ///< bytes of the run slot arrays after the first load
};

// Ours and the peer take turns, so that a change in the machine's load falls on both alike.
Figures measure(TZAV_File_Routines& routines, const TLoadRequest& request, TGlobalVariables& globals,
                const Shape& shape, int skipRows)
{
    Figures figures;
    const long long rows = (long long)shape.Seconds * Rate;
    Peer pandas(request.Path.toStdString(), skipRows);
    emptyAllSlots(globals);
    const bool peakReset = resetPeakMemory();
    const long long before = statusValue("VmRSS:");
    for (int repetition = 0; repetition < shape.Repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        const TLoadOutcome outcome = routines.Load(request);
        const double took = seconds(start);
        if (!outcome.Loaded() || globals.FileData.GetSampleCount(1) != rows ||
            outcome.Counters.BadLines + outcome.Counters.TimeErrors != 0) {
            std::fprintf(stderr, "%s: load failed or not clean: %s\n", shape.Name, qPrintable(outcome.Message));
            return figures;
        }
        if (repetition == 0 && peakReset)
            figures.Peak = statusValue("VmHWM:") - before;
        if (repetition == 0)
            figures.Arrays = slotArrayBytes(globals);
        figures.Ours = std::min(figures.Ours, took);
        const Peer::Read peer = pandas.ReadOnce(rows);
        if (peer.Seconds < 0)
            return figures;
        figures.Peer = std::min(figures.Peer, peer.Seconds);
        if (repetition == 0 && peer.Peak > 0)
            figures.PeerPeak = peer.Peak;
    }
    emptyAllSlots(globals);
    figures.Ok = true;
    return figures;
}

bool runShape(TZAV_File_Routines& routines, TGlobalVariables& globals, const QString& folder, const Shape& shape,
              bool memory)
{
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.Path = folder + QLatin1Char('/') + QLatin1String(shape.Name) + QStringLiteral(".zav");
    const int skip = writeFile(request.Path.toStdString(), shape);
    const Figures f = measure(routines, request, globals, shape, skip);
    QFile::remove(request.Path);
    if (!f.Ok)
        return false;
    std::printf("BENCH %s ours=%.3f peer=%.3f ratio=%.2f goal=3\n", shape.Name, f.Ours, f.Peer, f.Peer / f.Ours);
    if (memory && f.Peak > 0 && f.PeerPeak > 0)
        std::printf("BENCH %s_peak_memory ours=%.1f peer=%.1f ratio=%.2f goal=%s\n", shape.Name,
                    double(f.Peak) / 1e6, double(f.PeerPeak) / 1e6, double(f.PeerPeak) / double(f.Peak),
                    shape.Wide ? "none" : "1");
    else if (memory)
        std::fprintf(stderr, "%s: peak memory could not be measured\n", shape.Name);
    // The figure of earlier stops: the run slot arrays the load fills beside its peak.
    if (std::strcmp(shape.Name, "load_1h_100hz") == 0 && f.Peak > 0)
        std::printf("BENCH load_peak_memory ours=%.1f peer=%.1f ratio=%.2f goal=0.667\n", double(f.Peak) / 1e6,
                    double(f.Arrays) / 1e6, double(f.Arrays) / double(f.Peak));
    std::fflush(stdout);
    return true;
}

// A file of 50 lines: its load beside opening it and reading its bytes.
bool runSmallFile(TZAV_File_Routines& routines, TGlobalVariables& globals, const QString& folder)
{
    const QString path = folder + QStringLiteral("/small.zav");
    (void)writeFile(path.toStdString(), {"small", 1, false, 1});
    {
        // 100 lines written; the first 50 are kept.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = file.readAll();
        const qsizetype data = bytes.indexOf("[data]\r\n") + 8;
        qsizetype end = data;
        for (int n = 0; n < 50; ++n)
            end = bytes.indexOf('\n', end) + 1;
        bytes.truncate(end);
        file.close();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return false;
    }
    TLoadRequest request;
    request.Slot = 1;
    request.AlsoSlot0 = true;
    request.Path = path;
    double ours = 1e9, peer = 1e9;
    for (int repetition = 0; repetition < 200; ++repetition) {
        auto start = std::chrono::steady_clock::now();
        const TLoadOutcome outcome = routines.Load(request);
        ours = std::min(ours, seconds(start));
        if (!outcome.Loaded() || globals.FileData.GetSampleCount(1) != 50) {
            std::fprintf(stderr, "small: load failed: %s\n", qPrintable(outcome.Message));
            return false;
        }
        start = std::chrono::steady_clock::now();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            return false;
        peer = std::min(peer, seconds(start));
    }
    std::printf("BENCH load_50_lines_us ours=%.1f peer=%.1f ratio=%.3f goal=0.05\n", ours * 1e6, peer * 1e6,
                peer / ours);
    emptyAllSlots(globals);
    return true;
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

    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TMathsFunctions maths(globals);
    GlobalVariables = &globals;
    MathsFunctions = &maths;
    TZAV_File_Routines routines(globals, maths);
    routines.ShowReportWindow = false;

    // Only the figures named on the command line, when any are.
    const QStringList only = app.arguments().mid(1);
    const auto wanted = [&only](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };
    const Shape shapes[] = {
        {"load_1h_100hz", 3600, true, 5}, // the hour of 40 columns, under its first name
        {"load_1h_7ch", 3600, false, 5},
        {"load_24h_7ch", 86400, false, 2},
        {"load_24h_40ch", 86400, true, 1},
    };
    const bool wideDay = qgetenv("ZAVO_BENCH_WIDE_DAY") == "1";
    for (const Shape& shape : shapes) {
        if (!wanted(shape.Name) || (shape.Wide && shape.Seconds > 3600 && !wideDay && only.isEmpty()))
            continue;
        if (!runShape(routines, globals, folder.path(), shape, true))
            return 1;
    }
    if (wanted("load_50_lines_us") && !runSmallFile(routines, globals, folder.path()))
        return 1;

    // The load reads the file on other threads; a machine with two cores (as a small laptop or the CI's
    // runner) is measured as well, the peer started on the same two cores.
    if (wanted("load_1h_100hz_two_cores") && onTwoCores()) {
        const Shape two{"load_1h_100hz_two_cores", 3600, true, 5};
        if (!runShape(routines, globals, folder.path(), two, false))
            return 1;
    }
    GlobalVariables = nullptr;
    MathsFunctions = nullptr;
    return 0;
}

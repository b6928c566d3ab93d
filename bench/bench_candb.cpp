// Import speed of a vehicle CAN database: a generated .dbc file of 50 000 lines (messages of eight signals,
// Intel and Motorola, some floats) read by our importer, beside python3-canmatrix loading the same file in
// the same run. Both must find the same number of signals before the ratio is printed.
#include "modules/uVCIDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int TargetLines = 50000;
constexpr int SignalsPerMessage = 8;
constexpr int Runs = 5;
constexpr int PeerRuns = 2;

// Returns the number of signals written.
int writeDbc(const QString& path)
{
    QByteArray text = "VERSION \"\"\n\nNS_ :\n\nBS_:\n\nBU_: Engine Logger\n\n";
    int lines = 7;
    int signalCount = 0;
    QByteArray valueTypes;
    for (int message = 0; lines < TargetLines - SignalsPerMessage - 2; ++message) {
        const quint32 id = message % 3 == 0 ? 0x80000000u | quint32(0x18FF0000 + message) : quint32(message);
        text += "BO_ " + QByteArray::number(id) + " Message" + QByteArray::number(message) + ": 8 Engine\n";
        ++lines;
        for (int s = 0; s < SignalsPerMessage; ++s) {
            const bool intel = (message + s) % 2 == 0;
            const int start = intel ? s * 8 : s * 8 + 7;
            text += " SG_ Sig" + QByteArray::number(message) + "_" + QByteArray::number(s) + " : " +
                    QByteArray::number(start) + "|8@" + (intel ? "1" : "0") + (s % 3 == 0 ? "-" : "+") + " (0." +
                    QByteArray::number(s + 1) + "," + QByteArray::number(-s) + ") [0|" +
                    QByteArray::number(255 + s) + "] \"unit" + QByteArray::number(s) + "\" Logger\n";
            ++lines;
            ++signalCount;
        }
        text += '\n';
        ++lines;
        if (message % 50 == 0) {
            // Every fiftieth message marks its first signal as a 32-bit float.
            valueTypes += "SIG_VALTYPE_ " + QByteArray::number(id) + " Sig" + QByteArray::number(message) + "_0 : 1;\n";
        }
    }
    text += valueTypes;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return -1;
    return signalCount;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.dbc"));
    const int signalCount = writeDbc(path);
    if (signalCount <= 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    double ours = 1e9;
    std::size_t read = 0;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const VCIDatabase::TDataBaseLoad load = VCIDatabase::LoadFile(path);
        ours = std::min(ours, double(timer.nsecsElapsed()) / 1e9);
        read = load.DataBase.Records.size();
    }
    QProcess peer;
    peer.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(CANDB_ORACLE), QStringLiteral("time"), path, QString::number(PeerRuns)});
    if (!peer.waitForFinished(600000) || peer.exitCode() != 0) {
        std::fprintf(stderr, "python3-canmatrix did not run: %s\n", peer.readAllStandardError().constData());
        return 1;
    }
    const QList<QByteArray> answer = peer.readAllStandardOutput().trimmed().split(' ');
    const double theirs = answer.value(0).toDouble();
    if (read != std::size_t(signalCount) || answer.value(1).toInt() != signalCount) {
        std::fprintf(stderr, "signalCount: written %d, ours %zu, canmatrix %s\n", signalCount, read, answer.value(1).constData());
        return 1;
    }
    std::printf("BENCH dbc_import_50k_lines ours=%.4f peer=%.4f ratio=%.1f goal=5\n", ours, theirs, theirs / ours);
    return 0;
}

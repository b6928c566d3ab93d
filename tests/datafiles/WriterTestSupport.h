#pragma once
// A run with every channel the save panel can write, filled with values that exercise signs, fractions and
// the satellites' flag bits, for save-and-load tests.
#include "core/uGlobal_Variables.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

#include <cmath>

namespace WriterTest {

/// Every standard channel a column is written from, by id.
inline constexpr int MeasuredIds[] = {0,  1,  2,  3,   4,   5,   6,   7,   8,   9,   16,  17,  18,  19,
                                      21, 22, 23, 24,  25,  28,  102, 103, 104, 106, 107, 110, 111, 112, 115,
                                      116, 117, 118, 119, 120, 121, 122, 123, 124, 125};

/// A value for channel \a id at sample \a i that fits its column's width and resolution.
inline double sampleValue(int id, int i)
{
    const double wave = std::sin(i * 0.37);
    switch (id) {
    case 0:
        return 5 + i % 7;
    case 1:
        return 93000.0 + (i / 10) * 1.0 + (i % 10) * 0.1; // 09:30:00.0 onwards at 10 Hz
    case 2:
        return 3112.34567 + i * 0.00011;
    case 3:
        return -7.12345 - i * 0.00007; // east of the meridian
    case 4:
        return 50.0 + 20.0 * wave;
    case 5:
        return std::fmod(350.0 + i * 1.5, 360.0);
    case 6:
        return -12.5 + i * 0.25;
    case 25:
        return (i * 3) % 11; // the IMU Kalman filter status, a small whole number
    case 16:
    case 17:
    case 23:
    case 115:
        return i % 9;
    case 28:
        return 12345 + i; // clock counts, as loggers without event seconds give them
    case 110:
    case 111:
    case 112:
    case 123:
    case 124:
    case 125:
        return 1234.5 * wave;
    case 116:
        return 12.345 + i * 0.1;
    case 106:
        return i * 1.5;
    case 107:
        return i * 0.1;
    case 117:
        return 3112.34567 + i * 0.00012;
    case 118:
        return -7.12345 - i * 0.00008;
    case 119:
        return 100.0 + wave;
    case 120:
        return 49.5 + wave;
    case 122:
        return std::fmod(10.0 + i * 2.0, 360.0);
    default:
        return 0.9 * wave;
    }
}

/// Fills slot 1 (and slot 0 with it) with \a count samples at 10 Hz and \a modules module channels.
inline void fillRun(TGlobalVariables& globals, int count, int modules = 3)
{
    for (int slot : {0, 1}) {
        for (int id : MeasuredIds) {
            TChannelBase* channel = globals.ChannelById(id);
            (void)channel->SetLength(slot, count);
            for (int i = 0; i < count; ++i)
                channel->SetValueFromDouble(slot, i, sampleValue(id, i));
        }
        const TStandardChannel& s = globals.StandardChannel;
        for (TChannelBase* flag : {(TChannelBase*)&s.BrakeTrigger, (TChannelBase*)&s.DGPS,
                                   (TChannelBase*)&s.StatusBit5, (TChannelBase*)&s.VoiceMemo}) {
            (void)flag->SetLength(slot, count);
            for (int i = 0; i < count; ++i)
                flag->SetValueFromDouble(slot, i, (i + flag->Id) % 3 == 0 ? 1 : 0);
        }
        for (int n = 1; n <= modules; ++n) {
            TCANChannelData* channel = globals.CANChannel(n);
            (void)channel->SetLength(slot, count);
            for (int i = 0; i < count; ++i)
                channel->SetValue(slot, i, float(n * 10.0 + i * 0.25 - 3.0));
        }
        globals.FileData.SetSampleCount(slot, count);
        globals.FileData.SetLogRate(slot, 10.0);
        globals.FileData.SetFileName(slot, QStringLiteral("run.zav"));
    }
    globals.FileData.SetCANChannelCount(quint8(modules));
    for (int n = 1; n <= modules; ++n) {
        globals.CANChannel(n)->SetName(QStringLiteral("Mod%1").arg(n));
        globals.CANChannel(n)->SetUnits(QStringLiteral("bar"));
    }
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// Makes a folder read-only for as long as it lives: by its permissions, or for root (who writes anywhere)
/// with the file system's immutable flag.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(path), m_root(::geteuid() == 0)
    {
        m_made = m_root ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0
                        : QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder()
    {
        if (m_root)
            (void)QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            (void)QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool Made() const { return m_made; }

private:
    QString m_path;
    bool m_root;
    bool m_made = false;
};

} // namespace WriterTest

#include "SimulatedTestDrive.h"

#include <QFile>

#include <bit>
#include <cmath>

namespace
{
constexpr double KnotsPerKmh = 1.0 / 1.852;
constexpr double MetresPerMinuteOfLatitude = 1852.0;
constexpr std::uint32_t Mask1EventTime = 1u << 28;

double quantised(double knots)
{
    return std::round(knots * 100.0) / 100.0;
}
} // namespace

namespace SimulatedTestDrive
{
QList<TSample> Drive(const TOptions& o)
{
    QList<TSample> drive;
    const double dt = 1.0 / o.RateHz;
    const double top = o.TopKmh / 3.6;
    double v = 0.0;
    double x = 0.0; // metres east
    enum class Phase { Standing, Accelerating, Holding, Braking, Stopped } phase = Phase::Standing;
    int inPhase = 0;
    for (int i = 0;; ++i) {
        TSample s;
        s.Time = std::uint32_t(std::llround(o.StartOfDay * 100.0 + i * 100.0 / o.RateHz));
        s.SpeedKnots = quantised(v * 3.6 * KnotsPerKmh);
        s.Latitude = o.Latitude;
        s.Longitude = -x / MetresPerMinuteOfLatitude; // east is negative here
        s.Trigger = o.TriggerSample >= 0 && i >= o.TriggerSample;
        s.EventTime = i == o.TriggerSample ? o.EventTime : 0.0;
        drive.append(s);
        ++inPhase;
        double next = v;
        switch (phase) {
        case Phase::Standing:
            if (inPhase >= o.StandingSamples) {
                phase = Phase::Accelerating;
                inPhase = 0;
            }
            break;
        case Phase::Accelerating:
            next = std::min(top, v + o.AccelMs2 * dt);
            if (next >= top) {
                phase = Phase::Holding;
                inPhase = 0;
            }
            break;
        case Phase::Holding:
            if (inPhase >= o.HoldSamples) {
                phase = Phase::Braking;
                inPhase = 0;
            }
            break;
        case Phase::Braking:
            next = std::max(0.0, v - o.BrakeMs2 * dt);
            if (next <= 0.0) {
                phase = Phase::Stopped;
                inPhase = 0;
            }
            break;
        case Phase::Stopped:
            if (inPhase > o.StandingSamples)
                return drive;
            break;
        }
        x += (v + next) / 2.0 * dt;
        v = next;
    }
}

int FirstSampleAtLeast(const QList<TSample>& drive, double kmh)
{
    for (int i = 0; i < drive.size(); ++i)
        if (drive[i].SpeedKnots * 1.852 >= kmh)
            return i;
    return -1;
}

void Prepare(SimulatedLogger& logger)
{
    logger.Tag = "$ZAVOL$";
    logger.Mask1 = 0x3F | Mask1EventTime;
    logger.TimeStep = 0; // every sample brings its own time
}

void Apply(SimulatedLogger& logger, const TSample& s)
{
    SimulatedLogger::Sample& c = logger.Current;
    c.Time = s.Time;
    c.Latitude = std::uint32_t(std::int32_t(std::llround(s.Latitude * 100000)));
    c.Longitude = std::uint32_t(std::int32_t(std::llround(s.Longitude * 100000)));
    c.Velocity = std::uint16_t(std::lround(s.SpeedKnots * 100));
    c.Heading = std::uint16_t(std::lround(s.Heading * 100) % 36000);
    c.Status = std::uint8_t((s.Satellites & 0x1F) | (s.Trigger ? 0x40 : 0));
    c.Event1 = std::bit_cast<std::uint32_t>(float(s.EventTime));
}

QByteArray ZavText(const QList<TSample>& drive, int rateHz)
{
    QByteArray out = "File created on 01/05/2024 at 10:00:00\r\n\r\n[header]\r\nsatellites\r\ntime\r\nlatitude\r\n"
                     "longitude\r\nvelocity kmh\r\nheading\r\nevent 1 time\r\n\r\n[comments]\r\nLog Rate (Hz) : " +
                     QByteArray::number(rateHz) + "\r\n\r\n[column names]\r\nx\r\n[data]\r\n";
    for (const TSample& s : drive) {
        const int t = int(s.Time);
        out += QStringLiteral("%1 %2%3%4.%5 %6 %7 %8 %9 %10 \r\n")
                   .arg(s.Satellites + (s.Trigger ? 64 : 0), 3, 10, QLatin1Char('0'))
                   .arg(t / 360000, 2, 10, QLatin1Char('0'))
                   .arg(t / 6000 % 60, 2, 10, QLatin1Char('0'))
                   .arg(t / 100 % 60, 2, 10, QLatin1Char('0'))
                   .arg(t % 100, 2, 10, QLatin1Char('0'))
                   .arg(QString::asprintf("%+012.5f", s.Latitude))
                   .arg(QString::asprintf("%+012.5f", s.Longitude))
                   .arg(QString::asprintf("%010.5f", s.SpeedKnots * 1.852))
                   .arg(QString::asprintf("%06.2f", s.Heading))
                   .arg(QString::asprintf("%.5f", s.EventTime))
                   .toLatin1();
    }
    return out;
}

bool WriteZav(const QString& path, const QList<TSample>& drive, int rateHz)
{
    QFile file(path);
    const QByteArray text = ZavText(drive, rateHz);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}
} // namespace SimulatedTestDrive

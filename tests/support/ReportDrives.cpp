/*
 * Builds synthetic drives sample by sample and prints them as text. A drive is computed in a local
 * metric frame, in metres and metres per second, and turned into minutes and km/h as each sample
 * is stored. A trigger press is laid over a finished drive, so it has to come before the drive is
 * printed. The two writers only read the samples, and both convert to mph from the same rounded
 * km/h speeds, which keeps their outputs comparable.
 */
#include "ReportDrives.h"

#include <QStringList>

#include <cmath>

namespace ReportDrives
{
namespace
{
constexpr double Latitude = 3000.0;  // minutes: 50 degrees north
constexpr double Longitude = 100.0;
// Length of one minute of latitude; a minute of longitude is shorter by longitudeScale().
constexpr double MetresPerMinute = 1853.3404;

// Cosine of the latitude, about 0.643 at 50 degrees, so a minute of longitude measures about 1191
// m here.
double longitudeScale()
{
    const double radians = Latitude / 60.0 * M_PI / 180.0;
    return std::cos(radians);
}

// Three decimals, the same as the default speedDecimals of ZavText(), so the km/h text loses
// nothing against the sample.
double round3(double value) { return std::round(value * 1000.0) / 1000.0; }

/// \a value with \a decimals places and the point, zeros ahead up to \a width characters.
QByteArray fixed(double value, int decimals, int width)
{
    return QByteArray::number(value, 'f', decimals).rightJustified(width, '0');
}

/// As fixed(), of the magnitude, after its sign ("+" for zero).
QByteArray signedFixed(double value, int decimals, int width)
{
    return (value >= 0 ? '+' : '-') + fixed(std::fabs(value), decimals, width);
}

// Rounds to whole hundredths before splitting, so a carry reaches the minutes: 59.996 s becomes
// 6000 hundredths and prints as 000100.00, where rounding the seconds last would print 60.00.
QByteArray hhmmss(double seconds)
{
    const double hundredths = std::round(seconds * 100.0);
    const qint64 total = static_cast<qint64>(hundredths);
    const qint64 h = total / 360000;
    const qint64 m = (total / 6000) % 60;
    const double s = (total % 6000) / 100.0;
    return QByteArray::number(h).rightJustified(2, '0') + QByteArray::number(m).rightJustified(2, '0') +
           fixed(s, 2, 5);
}

// Appends a sample lying the given metres east of the start. Only the stored speed is rounded; the
// caller goes on integrating with its exact values, so rounding does not build up in the distance.
void addSample(Drive& drive, double seconds, double speedKmh, double metres)
{
    Sample s;
    s.seconds = seconds;
    s.speedKmh = round3(speedKmh);
    s.latitude = Latitude;
    s.longitude = Longitude + metres / (MetresPerMinute * longitudeScale());
    drive.samples.push_back(s);
}
} // namespace

// Steps time, speed and distance together at the sample rate. Each sample records the state before
// its step, and distance grows by the mean of the old and new speed. With the defaults the first
// step takes v from 0 to 0.2 m/s and x to 0.005 m, so the second sample reads 0.72 km/h.
Drive StandingStartHoldBrake(const Profile& p)
{
    Drive drive;
    drive.rateHz = p.rateHz;
    const double dt = 1.0 / p.rateHz;
    const double top = p.topKmh / 3.6;
    double t = p.startOfDay;
    double v = 0.0;
    double x = 0.0;
    // Advances the shared t, so the phase that follows continues without a gap; 2 s at 20 Hz gives
    // 40 samples.
    auto stand = [&](double seconds) {
        for (int k = 0; k < std::lround(seconds * p.rateHz); ++k, t += dt)
            addSample(drive, t, 0.0, x);
    };
    stand(p.standSeconds);
    while (v < top) {
        addSample(drive, t, v * 3.6, x);
        // Falls linearly to 60 % at the top speed, from 4.0 to 2.4 m/s² by default. As it never
        // nears zero, the top is reached in finite time, and the min() below makes v land on it
        // exactly.
        const double a = p.accelMs2 * (1.0 - 0.4 * v / top);
        const double next = std::min(top, v + a * dt);
        x += (v + next) / 2.0 * dt;
        v = next;
        t += dt;
    }
    for (int k = 0; k < std::lround(p.holdSeconds * p.rateHz); ++k, t += dt) {
        addSample(drive, t, v * 3.6, x);
        x += v * dt;
    }
    // Braking is 60 % of brakeMs2 at the top speed and close to rest, and all of it at half the
    // top speed: 4.2 and 7.0 m/s² by default. The 0.6 share keeps the car slowing until max() sets
    // v to exactly 0, which ends the loop.
    while (v > 0.0) {
        addSample(drive, t, v * 3.6, x);
        // A softer bite at the start and end of the stop, as a driver brakes.
        const double a = p.brakeMs2 * (0.6 + 0.4 * std::sin(M_PI * v / top));
        const double next = std::max(0.0, v - a * dt);
        x += (v + next) / 2.0 * dt;
        v = next;
        t += dt;
    }
    stand(p.endStandSeconds);
    return drive;
}

// The hold is cut off at the end of the drive. Only the first sample gets the event time; the
// others carry just the trigger flag.
void PressTrigger(Drive& drive, int sample, double eventTime, int holdSamples)
{
    for (int k = sample; k < sample + holdSamples && k < static_cast<int>(drive.samples.size()); ++k)
        drive.samples[static_cast<size_t>(k)].trigger = true;
    if (sample >= 0 && sample < static_cast<int>(drive.samples.size()))
        drive.samples[static_cast<size_t>(sample)].eventTime = eventTime;
}

// Circumference over speed in m/s: at 72 km/h and a 100 m radius, 628.3 m at 20 m/s takes about
// 31.4 s.
double LapSeconds(double speedKmh, double radiusMetres) { return 2.0 * M_PI * radiusMetres / (speedKmh / 3.6); }

Drive CircleLaps(int rateHz, double speedKmh, double radiusMetres, int laps, Gate& startFinish)
{
    Drive drive;
    drive.rateHz = rateHz;
    const double scale = longitudeScale();
    const double omega = speedKmh / 3.6 / radiusMetres; // radians per second, anticlockwise
    // The extra half lap carries the car past the gate a last time. It crosses at 0.25, 1.25 and
    // so on up to laps + 0.25, so 3 laps give four crossings, with three full laps between them.
    const double total = laps * LapSeconds(speedKmh, radiusMetres) + LapSeconds(speedKmh, radiusMetres) / 2.0;
    // Start at the east point; a quarter lap later the car passes the north point heading west.
    for (int k = 0; k * (1.0 / rateHz) <= total; ++k) {
        // Taken from the index rather than summed up, so no rounding error gathers over a long
        // run.
        const double t = k / static_cast<double>(rateHz);
        const double angle = omega * t;
        Sample s;
        s.seconds = 11.0 * 3600.0 + t;
        s.speedKmh = round3(speedKmh);
        s.latitude = Latitude + radiusMetres * std::sin(angle) / MetresPerMinute;
        s.longitude = Longitude + radiusMetres * std::cos(angle) / (MetresPerMinute * scale);
        // The angle grows anticlockwise from east while a heading grows clockwise from north: 0 at
        // the start means north, and 90 degrees gives 270, west. The outer fmod turns 360 into 0.
        s.heading = std::fmod(360.0 - std::fmod(angle * 180.0 / M_PI, 360.0), 360.0); // 0..360, as loggers write it
        drive.samples.push_back(s);
    }
    // Gate point at the north point; the direction point lies east of it, so the gate runs north-south.
    startFinish.latitude1 = Latitude + radiusMetres / MetresPerMinute;
    startFinish.longitude1 = Longitude;
    startFinish.latitude2 = startFinish.latitude1;
    startFinish.longitude2 = Longitude + 5.0 / (MetresPerMinute * scale);
    return drive;
}

// The fields appended in the loop must keep the order of the [column names] line.
QByteArray ZavText(const Drive& drive, bool mph, int speedDecimals)
{
    QByteArray text = QStringList{QStringLiteral("File created on 12/12/2026 at 10:00:00"), QString(),
                                  QStringLiteral("[header]"), QStringLiteral("satellites"), QStringLiteral("time"),
                                  QStringLiteral("latitude"), QStringLiteral("longitude"),
                                  mph ? QStringLiteral("velocity mph") : QStringLiteral("velocity kmh"),
                                  QStringLiteral("heading"), QStringLiteral("height"), QStringLiteral("Event 1 time"),
                                  QString(), QStringLiteral("[comments]"),
                                  QStringLiteral("Log Rate (Hz) : %1").arg(drive.rateHz),
                                  QStringLiteral("Serial Number : 12345"), QString(),
                                  QStringLiteral("[column names]"),
                                  QStringLiteral("sats time lat long velocity heading height event1"),
                                  QStringLiteral("[data]")}
                          .join(QStringLiteral("\r\n"))
                          .toLatin1();
    // A drive has tens of thousands of samples: each line is printed whole into one buffer, as a string built
    // field by field costs the tests that load a drive most of their time under the address sanitizer.
    text.reserve(text.size() + qsizetype(drive.samples.size()) * 96);
    for (const Sample& s : drive.samples) {
        const double speed = mph ? s.speedKmh / KmhPerMph : s.speedKmh;
        text += "\r\n";
        // The trigger adds 64 to the count: nine satellites print as 009, or as 073 while it is
        // pressed.
        text += QByteArray::number(s.sats + (s.trigger ? 64 : 0)).rightJustified(3, '0');
        text += ' ';
        text += hhmmss(s.seconds);
        text += ' ';
        text += signedFixed(s.latitude, 5, 11);
        text += ' ';
        text += signedFixed(s.longitude, 5, 11);
        text += ' ';
        // The width leaves three digits before the point whatever the decimals: 9.5 prints as
        // 009.500 with three.
        text += fixed(speed, speedDecimals, 4 + speedDecimals);
        text += ' ';
        text += fixed(s.heading, 2, 6);
        text += ' ';
        text += signedFixed(s.height, 2, 8);
        text += ' ';
        text += fixed(s.eventTime, 5, 0);
    }
    // Each sample line begins with its line break, so the last one is closed here.
    text += "\r\n";
    return text;
}

// Seventeen significant digits let a reader recover each double exactly, also after the division
// for mph, where ZavText() rounds to its decimals.
QByteArray SpeedList(const Drive& drive, bool mph)
{
    QByteArray out = QByteArray::number(drive.rateHz) + '\n';
    for (const Sample& s : drive.samples)
        out += QByteArray::number(mph ? s.speedKmh / KmhPerMph : s.speedKmh, 'g', 17) + '\n';
    return out;
}

} // namespace ReportDrives

/*
 * Supplies the text side of logged data: the table of standard columns, the unit words for their
 * headings, and numbers laid out as fixed or exponential fields. Both number formats finish in the
 * same helper, which adds quotes and separator. A distance between two positions is worked out
 * here as well. SecurityCode and CreatedLine are meant to be given the same creation time, and
 * both drop the odd second, so the code and the readable line agree. The functions keep no state
 * apart from the constant column table.
 */
#include "uZAV_Format.h"

#include "core/uMathsFunctions.h"
#include "uZAV_Numbers.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZavFormat {
namespace {
// The radius cancels out of the angle in GreatCircleDistance, so it only scales the final arc.
constexpr double EarthRadiusKm = 6371.315;

QString applyQuotesAndSeparator(QString text, bool quoted, QChar separator)
{
    // The quotes enclose the number alone and the separator stays outside them; it follows every
    // field, including the last of a row.
    if (quoted)
        text = QLatin1Char('"') + text + QLatin1Char('"');
    return text + separator;
}
} // namespace

// Built on the first call and shared by reference afterwards. The array size is fixed by
// StandardColumnCount: an extra row does not compile, but a missing one would leave a blank entry
// at the end. Exponential rows hold 0, 0 as their digits because FormatExponential takes no
// widths.
const std::array<TColumnFormat, StandardColumnCount>& StandardColumns()
{
    using K = FieldKind;
    // Header names: %v velocity word, %d short distance word, %D long distance word; "|" parts a pair.
    static const std::array<TColumnFormat, StandardColumnCount> columns{{
        {"Sats_CheckBox", "satellites", "sats", K::Fixed, 3, 0, false, 0},
        {"Time_CheckBox", "time", "time", K::Fixed, 6, 2, false, 1},
        {"Lat_CheckBox", "latitude", "lat", K::Fixed, 5, 5, true, 2},
        {"Long_CheckBox", "longitude", "long", K::Fixed, 5, 5, true, 3},
        {"Vel_CheckBox", "velocity %v", "velocity", K::Fixed, 3, 3, false, 4},
        {"Head_CheckBox", "heading", "heading", K::Fixed, 3, 2, false, 5},
        {"Height_CheckBox", "height", "height", K::Fixed, 5, 2, true, 6},
        {"ZVel_CheckBox", "vertical velocity %v", "vert-vel", K::Fixed, 3, 3, true, 7},
        {"GPSLongacc_CheckBox", "long accel g", "GPS-Longacc", K::Fixed, 2, 2, true, 8},
        {"GPSLatacc_CheckBox", "lat accel g", "GPS-Latacc", K::Fixed, 2, 2, true, 9},
        {"GlonassSats_CheckBox", "glonass_sats", "glonass-sats", K::Fixed, 3, 0, false, 16},
        {"GPSSats_CheckBox", "gps_sats", "gps-sats", K::Fixed, 3, 0, false, 17},
        {"VelQuality_CheckBox", "velocity quality %v", "velocity-quality", K::Fixed, 3, 3, false, 24},
        {"IMUKalmanFilterStatus_CheckBox", "imu kalman filter status", "imu-kf-status", K::Fixed, 2, 0, false, 25},
        {"Event1_CheckBox", "Event 1 time", "event1", K::Fixed, 1, 5, false, 28},
        {"Yaw_CheckBox", "yaw rate deg/s", "yaw-calc", K::Fixed, 3, 1, true, 18},
        {"LataccYaw_CheckBox", "lateral accel (yaw sensor)", "latacc-calc", K::Fixed, 1, 3, true, 19},
        // The reader takes these two names for module channels, as it always has.
        {"Yaw2_CheckBox", "yaw rate2 deg/s", "yaw2-calc", K::Fixed, 3, 1, true, -1},
        {"LataccYaw2_CheckBox", "lateral accel (yaw sensor 2)", "latacc2-calc", K::Fixed, 1, 3, true, -1},
        {"Slip_CheckBox", "Slip Angle", "slip", K::Exponential, 0, 0, true, 110},
        {"TurnRadius_CheckBox", "Radius of Turn", "turn-radius", K::Exponential, 0, 0, true, 111},
        {"CentreLineDeviation_CheckBox", "Centre Line Deviation", "Centre-Line-Deviation", K::Exponential, 0, 0,
         true, 112},
        {"SolutionType_CheckBox", "Solution Type", "Solution-Type", K::Fixed, 5, 0, false, 23},
        {"AbsHead_CheckBox", "Absolute Heading", "AbsHead", K::Fixed, 3, 2, true, -1},
        {"Dist_CheckBox", "distance %d", "distance", K::Fixed, 7, 2, false, -1},
        {"GPSDist_CheckBox", "gps distance from start point in %D", "gps-dist", K::Fixed, 7, 2, true, -1},
        {"IncTime_CheckBox", "incremental time in seconds", "inc-time", K::Fixed, 5, 2, false, -1},
        {"LongG_CheckBox", "Long acc calc", "Longacc", K::Fixed, 2, 2, true, 103},
        {"LatG_CheckBox", "Lat acc calc", "Latacc", K::Fixed, 2, 2, true, 104},
        {"XY_CheckBox", "x position in %D|y position in %D", "xpos|ypos", K::Fixed, 7, 2, true, -1},
        {"RelHeight_CheckBox", "relative height %D", "rel-height", K::Fixed, 3, 3, true, 102},
        {"aviFileIndex_CheckBox", "avifileindex", "aviindex", K::Fixed, 4, 0, false, 115},
        {"aviSyncTime_CheckBox", "avisynctime", "avitime", K::Fixed, 8, 0, true, 116},
        {"_latitude_CheckBox", "_latitude", "_lat", K::Fixed, 5, 5, true, 117},
        {"_longitude_CheckBox", "_longitude", "_long", K::Fixed, 5, 5, true, 118},
        {"_height_CheckBox", "_height", "_height", K::Fixed, 5, 2, true, 119},
        {"_speed_CheckBox", "_velocity %v", "_velocity", K::Fixed, 3, 3, false, 120},
        {"_vertical_speed_CheckBox", "_vertical velocity %v", "_vert_vel", K::Fixed, 3, 3, true, 121},
        {"_heading_CheckBox", "_heading", "_heading", K::Fixed, 3, 2, false, 122},
        {"_pitch_CheckBox", "_pitch", "_pitch", K::Exponential, 0, 0, true, 123},
        {"_roll_CheckBox", "_roll", "_roll", K::Exponential, 0, 0, true, 124},
        {"_yaw_CheckBox", "_yaw", "_yaw", K::Exponential, 0, 0, true, 125},
    }};
    return columns;
}

QString VelocityWord(int velocityUnit)
{
    // Any code other than 0 and 2 gives kmh, unknown ones included.
    switch (velocityUnit) {
    case 0:
        return QStringLiteral("mph");
    case 2:
        return QStringLiteral("knots");
    default:
        return QStringLiteral("kmh");
    }
}

QString DistanceWord(int distanceUnit, bool longForm)
{
    // Feet have one word for both forms; longForm matters for metres only.
    if (distanceUnit == 1)
        return QStringLiteral("feet");
    return longForm ? QStringLiteral("metres") : QStringLiteral("m");
}

QString FormatFixed(int intDigits, int decimals, double value, bool isSigned, bool quoted, QChar separator,
                    QChar decimalPoint)
{
    // A missing value is written as zero, so the field keeps its numeric form and width.
    if (std::isnan(value))
        value = 0.0;
    const bool negative = value < 0.0;
    // The sign is taken off first so that the padding zeros end up between sign and digits.
    const double magnitude = std::fabs(value);
    QString text = ZavNumbers::FixedText(magnitude, intDigits + decimals, decimals, '.');
    // The decimal point takes one place, and there is none without decimals. With 3 and 2 digits
    // the width is 6, so 7.50 becomes 007.50. This is a minimum: longer text is not cut here.
    const int width = decimals == 0 ? intDigits + decimals : intDigits + decimals + 1;
    if (text.size() < width)
        text.prepend(QString(width - text.size(), QLatin1Char('0')));
    // A signed field shows its sign even when the digits round to zero, so -0.001 with 3 and 2
    // digits gives -000.00. An unsigned field takes a minus only if some digit is not zero: 000.00
    // has five zeros in six characters less one point, so it stays without. An unsigned -7.5 gives
    // -007.50, one character wider than its positive counterpart.
    if (isSigned)
        text.prepend(negative ? QLatin1Char('-') : QLatin1Char('+'));
    else if (negative && text.count(QLatin1Char('0')) != text.size() - text.count(QLatin1Char('.')))
        text.prepend(QLatin1Char('-'));
    // Replaced before quotes and separator are added, so that only the number's own point changes.
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return applyQuotesAndSeparator(text, quoted, separator);
}

QString FormatExponential(bool quoted, QChar separator, double value, QChar decimalPoint)
{
    QString text;
    if (std::isnan(value)) {
        // Unlike FormatFixed, a missing value stays recognisable here, and it gets no sign.
        text = QStringLiteral("NAN");
    } else {
        // Negative zero compares equal to zero, so this assignment replaces it with the positive
        // one.
        if (value == 0.0)
            value = 0.0; // no "-0"
        text = ZavNumbers::ExponentText(value, 5);
        // Only the plus is added here; the sign of a negative value is left to ExponentText.
        if (value >= 0.0)
            text.prepend(QLatin1Char('+'));
    }
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return applyQuotesAndSeparator(text, quoted, separator);
}

// Takes latitudes and longitudes in minutes of arc and returns metres along the sphere. Both
// positions become points in space, the straight chord between them gives the angle at the centre,
// and that angle times the radius is the arc. One minute of latitude comes to about 1853 m.
double GreatCircleDistance(double lat1, double long1, double lat2, double long2)
{
    const double toRadians = std::numbers::pi / 180.0 / 60.0;
    const auto point = [&](double lat, double lon, double& x, double& y, double& z) {
        const double colatitude = std::numbers::pi / 2.0 - lat * toRadians;
        // Longitude runs backwards here, but for both points alike, so the distance is unaffected.
        const double azimuth = 2.0 * std::numbers::pi - lon * toRadians;
        x = EarthRadiusKm * std::cos(azimuth) * std::sin(colatitude);
        y = EarthRadiusKm * std::sin(azimuth) * std::sin(colatitude);
        z = EarthRadiusKm * std::cos(colatitude);
    };
    double x1, y1, z1, x2, y2, z2;
    point(lat1, long1, x1, y1, z1);
    point(lat2, long2, x2, y2, z2);
    const double k = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2) + (z1 - z2) * (z1 - z2));
    const double r2 = 2.0 * EarthRadiusKm * EarthRadiusKm;
    // Law of cosines for two sides of one radius and the chord k. Rounding can push the result
    // just past -1 for opposite points, where acos would return NaN, hence the clamp.
    const double cosine = std::clamp((r2 - k * k) / r2, -1.0, 1.0);
    return std::acos(cosine) * EarthRadiusKm * 1000.0;
}

// Packs time, date and the low byte of stampConstant into ten 4-bit values, adds four more from a
// CRC over those ten, and writes each as one character: 14 in all.
QString SecurityCode(const QDateTime& created, int polynomial, int stampConstant)
{
    const QDate date = created.date();
    const QTime time = created.time();
    // Hours, minutes and half seconds share 16 bits: 14:30:45 gives 28672 + 960 + 22 = 29654, or
    // 73D6 in hexadecimal.
    const unsigned timeWord = unsigned(time.hour()) * 2048u + unsigned(time.minute()) * 32u +
                              unsigned(time.second()) / 2u;
    // The year has 7 bits counted from 1980, so 2108 would repeat 1980. 15 March 2024 gives 22528
    // + 96 + 15 = 22639.
    const unsigned dateWord = (unsigned(date.year() - 1980) & 127u) * 512u + (unsigned(date.month()) & 15u) * 32u +
                              (unsigned(date.day()) & 31u);
    QByteArray nibbles;
    for (int shift = 12; shift >= 0; shift -= 4)
        nibbles.append(char((timeWord >> shift) & 15u));
    for (int shift = 12; shift >= 0; shift -= 4)
        nibbles.append(char((dateWord >> shift) & 15u));
    nibbles.append(char((unsigned(stampConstant) >> 4) & 15u));
    nibbles.append(char(unsigned(stampConstant) & 15u));
    // The CRC runs over the raw values, one per byte, before the offset of 33 is added; changing
    // that order or the highest-first order of the values would change every code.
    const std::uint16_t crc = TMathsFunctions::CRC16(nibbles, nibbles.size(), polynomial);
    for (int shift = 12; shift >= 0; shift -= 4)
        nibbles.append(char((crc >> shift) & 15u));
    QString code;
    // Adding 33 moves the values 0 to 15 to the printable characters from ! to 0, so no space or
    // control character appears.
    for (const char nibble : nibbles)
        code.append(QChar(nibble + 33));
    return code;
}

QString CreatedLine(const QDateTime& created)
{
    QTime time = created.time();
    // Rounded down to an even second, as SecurityCode keeps only half seconds: 14:30:45 is written
    // as 14:30:44, and a code worked out from the written time is the same.
    time = QTime(time.hour(), time.minute(), time.second() - time.second() % 2);
    return QStringLiteral("File created on ") + created.date().toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral(" at ") + time.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace ZavFormat

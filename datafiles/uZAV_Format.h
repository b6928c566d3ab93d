#pragma once
// The logged-data text file as the program writes it: line 1 "File created on <date> at <time>", then the
// sections [header], [channel units], [avi] (video runs only), [comments], [column names] and [data]. A data
// line holds one value per written column, each followed by the separator (one blank, or a comma with the
// value in double quotes in a ".csv" file). This unit holds the column vocabulary the writer uses, the two
// number fields, the great-circle distance and the "Security Code : " stamp of the comments.
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

namespace ZavFormat {

/// How a column's values are written.
enum class FieldKind : std::uint8_t { Fixed, Exponential };

/// One standard column of the writer, in the order of [header], [column names] and the data values.
struct TColumnFormat {
    const char* CheckBox;   ///< save-panel check box that writes the column
    const char* HeaderName; ///< [header] line; "%v" stands for the velocity unit word, "%d" for the distance
    const char* Token;      ///< [column names] token
    FieldKind Kind;
    std::uint8_t IntDigits; ///< FormatFixed only
    std::uint8_t Decimals;  ///< FormatFixed only
    bool Signed;            ///< FormatFixed only
    std::int16_t ChannelId; ///< the channel the reader fills from it; -1 when it reads nothing back
};

inline constexpr size_t StandardColumnCount = 42;
/// The standard columns (the x/y group counts as one entry with two header lines and two tokens).
const std::array<TColumnFormat, StandardColumnCount>& StandardColumns();

/// Velocity unit word of a header name: "mph", "kmh" or "knots" for display unit 0, 1, 2.
QString VelocityWord(int velocityUnit);
/// Distance unit word of a header name: "m" or "feet"; with \a longForm "metres" or "feet".
QString DistanceWord(int distanceUnit, bool longForm);

/// The fixed-point field: NaN becomes 0; rounded to IntDigits + Decimals significant digits and written with
/// Decimals decimals (exponent notation when the integer part is longer); zero-padded on the left to
/// IntDigits + Decimals + 1 characters (IntDigits when Decimals is 0); "+" or "-" in front when Signed; in
/// double quotes when Quoted; then the separator. An unsigned column holding a negative value is padded on
/// its magnitude with the "-" in front, so the reader can read it back. \a decimalPoint replaces '.'.
QString FormatFixed(int intDigits, int decimals, double value, bool isSigned, bool quoted, QChar separator,
                    QChar decimalPoint = QLatin1Char('.'));

/// The exponent field "0.00000E+00" with "+" in front of a value >= 0; NaN is "NAN" without a sign; then
/// quotes when Quoted and the separator.
QString FormatExponential(bool quoted, QChar separator, double value, QChar decimalPoint = QLatin1Char('.'));

/// Metres between two points given in minutes, on a sphere of radius 6371.315 km.
double GreatCircleDistance(double lat1, double long1, double lat2, double long2);

/// The 14 characters after "Security Code : " for a file created at \a created (seconds taken down to an
/// even number), with the CRC polynomial of the edition (0x1021, or 0x1024 in editions 1 and 4) and the
/// stamp constant (33).
QString SecurityCode(const QDateTime& created, int polynomial, int stampConstant);

/// Line 1 of a file created at \a created: "File created on dd/MM/yyyy at HH:mm:ss", seconds taken down to
/// an even number; always this layout, so the stamp matches the line on every machine.
QString CreatedLine(const QDateTime& created);

} // namespace ZavFormat

/*
 * Finds the register pairs that give a CAN controller a wanted bit rate, and turns a register pair
 * back into its rate. Typed numbers are parsed into exact integers, scaled to a common unit and
 * run through an exhaustive search for one of two controller kinds, whose hits become display
 * rows. Matching uses integer arithmetic throughout, so no floating-point rounding can add or lose
 * a row at the edge of the tolerance. The searches and the reverse calculation must agree on the
 * register layout.
 */
#include "loggersetup/uCANBitTiming.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// 64 bits are too few: a typed clock can reach almost 10^18 units and is then multiplied by a
// million. __extension__ keeps pedantic builds from warning about the type.
__extension__ typedef __int128 Int128;

// Typed numbers are held as integers of 10^-9 units.
constexpr int ScaleDigits = 9;
constexpr qint64 Scale = 1'000'000'000;
constexpr Int128 ScaledLimit = Int128(Scale) * Scale; // 10^9 in 10^-9 units
constexpr qint64 HzPerMHz = 1'000'000;
constexpr qint64 BitPerKbit = 1'000;

constexpr int ClassicClockMHz = 16;
constexpr int Clock48MHz = 48;

// Classic controller: a bit of 8 to 25 quanta, counting the SJW width as the controller's check does.
constexpr int MinQuanta = 8;
constexpr int MaxQuanta = 25;
// Three samples need two more quanta ahead of the sample point.
constexpr int ThreeSampleQuanta = 2;

Int128 absolute(Int128 v) { return v < 0 ? -v : v; }

// a/b < c/d for a, c >= 0 and b, d > 0, by continued fractions so that nothing overflows.
bool fractionLess(Int128 a, Int128 b, Int128 c, Int128 d)
{
    // Compares whole parts first and, when they are equal, goes on with the reciprocals of the
    // remainders. 7/3 against 5/2: both whole parts are 2, leaving 1/3 and 1/2; swapped, that is
    // 2/1 against 3/1, and 2 < 3 answers true.
    for (;;) {
        const Int128 q1 = a / b;
        const Int128 q2 = c / d;
        if (q1 != q2)
            return q1 < q2;
        a %= b;
        c %= d;
        // A zero remainder ends the comparison and must be caught before the swap, which would
        // turn it into a divisor.
        if (a == 0)
            return c != 0;
        if (c == 0)
            return false;
        // a/b < c/d  <=>  d/c < b/a
        std::swap(a, d);
        std::swap(b, c);
    }
}

// The search's inputs in exact units: clock and target in 10^-9 Hz, tolerance in 10^-9 percent.
struct ExactInputs {
    // 16 MHz is held as 1.6 x 10^16 and 500 kbit/s as 5 x 10^14, so divisor 32 matches exactly.
    Int128 Clock = 0;
    Int128 Target = 0;
    Int128 Tolerance = 0;
};

// r = Clock / divisor matches when it equals the target or lies strictly between target -+ tolerance.
bool rateMatches(const ExactInputs& in, int divisor)
{
    if (in.Clock <= 0)
        return false;
    // Multiplying the target avoids dividing the clock, which would lose the remainder. For 16
    // MHz, 500 kbit/s and divisor 34 the rate is 5.88% off, so a tolerance of 5 refuses it and 6
    // accepts it.
    const Int128 targetTimesDivisor = in.Target * divisor;
    // Tested before the band, because a tolerance of 0 leaves the band empty and an exact rate
    // must still match.
    if (in.Clock == targetTimesDivisor)
        return true;
    // The band is empty unless target and tolerance have the same sign.
    if (in.Target == 0 || in.Tolerance == 0 || ((in.Target < 0) != (in.Tolerance < 0)))
        return false;
    // |Clock/divisor - Target| < |Target| x |Tolerance| / 100
    return fractionLess(absolute(in.Clock - targetTimesDivisor) * 100, absolute(targetTimesDivisor),
                        absolute(in.Tolerance), Scale);
}

// "0.000" kbit/s of Clock / divisor, rounded half away from zero like the display format.
QString rateText(Int128 clock, Int128 divisor, const QLocale& locale)
{
    const Int128 unitsPerBit = divisor * Scale;
    const bool negative = clock < 0;
    // Adding half a unit before the division rounds to whole bits per second: 16 MHz / 34 gives
    // 470588 and the text 470.588. The sign is put back later, and only when the rounded value is
    // not zero.
    const Int128 bits = (absolute(clock) + unitsPerBit / 2) / unitsPerBit;
    const qint64 whole = qint64(bits / BitPerKbit);
    const qint64 fraction = qint64(bits % BitPerKbit);
    return QStringLiteral("%1%2%3%4")
        .arg(negative && bits != 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(locale.decimalPoint())
        .arg(fraction, 3, 10, QLatin1Char('0'));
}

// "0.00%" of numerator / denominator x 100, for small positive counts.
QString percentText(int numerator, int denominator, const QLocale& locale)
{
    // Both sides are doubled so that half of an odd denominator stays whole: 13 of 15 gives 260015
    // / 30 = 8667, shown as 86.67%.
    const int hundredths = (numerator * 10000 * 2 + denominator) / (denominator * 2);
    return QStringLiteral("%1%2%3%")
        .arg(hundredths / 100)
        .arg(locale.decimalPoint())
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString hexByte(int value)
{
    return QStringLiteral("$%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

CanBitTimingRow makeRow(int register0, int register1, int sjw, const QString& rate, const QString& samplePoint)
{
    CanBitTimingRow row;
    row.Register0 = quint8(register0);
    row.Register1 = quint8(register1);
    row.Sjw = sjw;
    row.Register0Text = hexByte(register0);
    row.Register1Text = hexByte(register1);
    row.SjwText = QString::number(sjw);
    row.BitRateText = rate;
    row.SamplePointText = samplePoint;
    return row;
}

QList<CanBitTimingRow> searchClassic(const ExactInputs& in, bool threeSamples, const QLocale& locale)
{
    QList<CanBitTimingRow> rows;
    for (int brp = 0; brp <= 63; ++brp)
        for (int t1 = 2; t1 <= 15; ++t1)
            for (int t2 = 1; t2 <= 7; ++t2) {
                // A quantum lasts 2 x (brp + 1) clocks, and a bit has one sync quantum plus t1 + 1
                // and t2 + 1. With brp 0, t1 12 and t2 1 that is 2 x 16 = 32 clocks, or 500 kbit/s
                // at 16 MHz.
                const int cycles = (2 * brp + 2) * (t1 + t2 + 3);
                // The sum must be at least 5, which makes the bit at least 8 quanta long.
                if (t1 + t2 <= 4 || !rateMatches(in, cycles))
                    continue;
                // The extra quanta count only in the limit checks below, not in cycles, so three
                // samples leave the rate as it is.
                const int seg1 = t1 + 1 + (threeSamples ? ThreeSampleQuanta : 0);
                const int seg2 = t2 + 1;
                const QString rate = rateText(in.Clock, cycles, locale);
                const QString samplePoint = percentText(t1 + 2, t1 + t2 + 3, locale);
                for (int s = 0; s <= 3; ++s) {
                    const int sjw = s + 1;
                    // The jump width counts towards the upper limit: t1 15 and t2 7 pass with
                    // width 1, at 25, and fail with width 2.
                    const int total = seg1 + seg2 + sjw;
                    if (sjw > seg2 || sjw > seg1 || (threeSamples && sjw + ThreeSampleQuanta > seg1)
                        || total < MinQuanta || total > MaxQuanta)
                        continue;
                    // Bit 7 selects three samples, bits 4 to 6 hold t2 and the low four bits t1.
                    // Register 0 has the jump width code above the six prescaler bits.
                    const int btr1 = (t2 << 4) | t1 | (threeSamples ? 0x80 : 0);
                    rows.append(makeRow((s << 6) | brp, btr1, s, rate, samplePoint));
                }
            }
    return rows;
}

// The wanted bit time in whole quanta of prescaler p, truncated, must be exactly n:
// n <= clock / (target x p) < n + 1.
bool wholeQuantaMatch(const ExactInputs& in, int prescaler, int quanta)
{
    if (in.Target <= 0)
        return false;
    // Since the clock must cover all the quanta, an accepted rate never lies below the target. 48
    // MHz with prescaler 6 and 16 quanta gives 500 kbit/s; for a target of 501 the quotient is
    // 15.97, so the pair is refused although it is only 0.2% off.
    const Int128 perQuantum = in.Target * prescaler;
    return perQuantum * quanta <= in.Clock && in.Clock < perQuantum * (quanta + 1);
}

QList<CanBitTimingRow> search48MHz(const ExactInputs& in, const QLocale& locale)
{
    QList<CanBitTimingRow> rows;
    for (int p = 1; p <= 32; ++p)
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 8; ++k) {
                // One sync quantum, j + 7 before the sample point and k after it, with j also the
                // jump width. A jump wider than k is refused.
                const int quanta = 1 + 7 + j + k;
                if (!rateMatches(in, quanta * p) || !wholeQuantaMatch(in, p, quanta) || k < j)
                    continue;
                // Here register 0 holds the segments and register 1 the jump width and prescaler,
                // the reverse of the classic layout. With p 6, j 4 and k 4 the pair is $3A, $C5.
                rows.append(makeRow(((k - 1) << 4) | (j + 6), ((j - 1) << 6) | (p - 1), j,
                                    rateText(in.Clock, quanta * p, locale), percentText(8 + j, quanta, locale)));
            }
    return rows;
}

Int128 defaultClock(CanControllerKind kind)
{
    const int mhz = kind == CanControllerKind::Can48MHz ? Clock48MHz : ClassicClockMHz;
    return Int128(mhz) * HzPerMHz * Scale;
}

} // namespace

CanControllerKind CanControllerForUnitType(int unitType)
{
    switch (unitType) {
    case 36: case 39: case 41: case 48: case 50: case 58: case 62:
        return CanControllerKind::Can48MHz;
    default:
        return CanControllerKind::Btr16MHz;
    }
}

QString CanClockText(CanControllerKind kind)
{
    return QString::number(kind == CanControllerKind::Can48MHz ? Clock48MHz : ClassicClockMHz);
}

// Returns the number in 10^-9 units, so "0.5" gives 500000000, or nothing when the text is
// malformed, too fine or too large. The locale's decimal point and a plain dot are both accepted;
// group separators are not.
std::optional<qint64> ParseCanDecimal(const QString& text, const QLocale& locale)
{
    const QString t = text.trimmed();
    const QChar point = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    Int128 mantissa = 0;
    int exponent = 0; // value = mantissa x 10^exponent
    int digits = 0;
    bool dropped = false; // a non-zero digit beyond what the mantissa holds
    bool afterPoint = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            ++digits;
            // Once the mantissa reaches 10^19, further zeros only adjust the exponent and a
            // non-zero digit makes the number unusable, so the mantissa cannot overflow.
            if (mantissa < Int128(Scale) * Scale * 10) {
                mantissa = mantissa * 10 + (c.unicode() - '0');
                if (afterPoint)
                    --exponent;
            } else {
                dropped = dropped || c != QLatin1Char('0');
                if (!afterPoint)
                    ++exponent;
            }
        } else if (!afterPoint && (c == point || c == QLatin1Char('.'))) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool negativeExponent = false;
        if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
            negativeExponent = t[i++] == QLatin1Char('-');
        int e = 0;
        int exponentDigits = 0;
        // The cap keeps a long exponent from overflowing an int while its digits are still
        // consumed.
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++exponentDigits)
            e = std::min(e * 10 + (t[i].unicode() - '0'), 1000);
        if (exponentDigits == 0)
            return std::nullopt;
        exponent += negativeExponent ? -e : e;
    }
    // Left-over characters, such as a second decimal point or a unit, refuse the whole text.
    if (i != t.size() || dropped)
        return std::nullopt;
    // Bring to 10^-9 units; a digit that would fall off, or a value of 10^9 or more, is out of range.
    int shift = exponent + ScaleDigits;
    // Only zeros may be dropped: "10e-10" becomes 1 unit, while "1e-10" is refused. A zero
    // mantissa skips both loops, whatever its exponent.
    while (shift < 0 && mantissa != 0) {
        if (mantissa % 10 != 0)
            return std::nullopt;
        mantissa /= 10;
        ++shift;
    }
    for (; shift > 0 && mantissa != 0; --shift) {
        mantissa *= 10;
        if (mantissa >= ScaledLimit)
            return std::nullopt;
    }
    // Catches values that needed no scaling up, such as 1000000000.000000000. What passes is below
    // 10^18 and fits a qint64.
    if (mantissa >= ScaledLimit)
        return std::nullopt;
    return qint64(negative ? -mantissa : mantissa);
}

// Checks clock, rate and tolerance in that order and reports only the first that does not parse.
// Empty rows without a bad input mean that no register pair matches.
CanBitTimingResult CalculateCanBitTimings(CanControllerKind kind, const CanBitTimingQuery& query,
                                          const QLocale& locale)
{
    CanBitTimingResult result;
    const std::optional<qint64> clock = ParseCanDecimal(query.ClockMHz, locale);
    if (!clock) {
        result.Bad = CanBitTimingResult::BadInput::Clock;
        return result;
    }
    const std::optional<qint64> rate = ParseCanDecimal(query.RateKbit, locale);
    if (!rate) {
        result.Bad = CanBitTimingResult::BadInput::Rate;
        return result;
    }
    const std::optional<qint64> tolerance = ParseCanDecimal(query.TolerancePercent, locale);
    if (!tolerance) {
        result.Bad = CanBitTimingResult::BadInput::Tolerance;
        return result;
    }
    const ExactInputs in{Int128(*clock) * HzPerMHz, Int128(*rate) * BitPerKbit, *tolerance};
    // The three-samples choice has no effect on the 48 MHz search.
    result.Rows = kind == CanControllerKind::Can48MHz ? search48MHz(in, locale)
                                                      : searchClassic(in, query.ThreeSamples, locale);
    return result;
}

QString CanBitRateText(CanControllerKind kind, quint8 register0, quint8 register1, const QString& clockMHz,
                       const QLocale& locale)
{
    // The kind's usual clock stands in only when the text does not parse; a typed 0 is used and
    // gives a rate of 0.000.
    const std::optional<qint64> typed = ParseCanDecimal(clockMHz, locale);
    const Int128 clock = typed ? Int128(*typed) * HzPerMHz : defaultClock(kind);
    int divisor = 0;
    // Undoes the packing done by the searches: $3A, $C5 gives (10 + 3 + 3) x 6 = 96, and classic
    // $00, $1C gives 2 x 16 = 32. The constant 3 keeps the divisor above zero for any register
    // values.
    if (kind == CanControllerKind::Can48MHz)
        divisor = ((register0 & 0x0F) + (register0 >> 4) + 3) * ((register1 & 0x3F) + 1);
    else
        divisor = 2 * ((register0 & 0x3F) + 1) * (((register1 >> 4) & 7) + (register1 & 0x0F) + 3);
    return rateText(clock, divisor, locale);
}

/*
 * Follows a car through the sectors sample by sample and scores each one when its end line is
 * crossed. AddSample turns the position into a step from the previous one, updates the
 * lateral-acceleration filter, adds to the running sectors and then tests the gates. The sum
 * fields of a record are running totals while the sector runs, and finish turns them into averages
 * in place. StartPass has to come before the first sample of each run, since the previous position
 * and the filter carry over between calls.
 */
#include "uSectorScoring.h"

#include "core/uUnitConversion.h"
#include "platform/RegionalSettings.h"

#include <cmath>

namespace
{
// Below this a sector is driven too slowly to be scored.
constexpr double LowestScoredKmh = 25.0;
} // namespace

// Rounding down first keeps the fraction within 0..1 for negative values too: -2.5 has lower -3,
// which is odd, so the result is -2. Infinite and NaN input gives 0.
double RoundHalfEven(double value)
{
    if (!std::isfinite(value)) return 0.0;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) return lower + 1.0;
    if (fraction < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// An angle of 40 and 1 g give x = 8.23 and y = 9.67, so the score is 0.58 * 8.23 + 0.45 * 9.67 =
// 9.13. With both at 0 the sum is -4.2, which is held at 0.
double SectorScore(double averageAngle, double averageLatAcc)
{
    const double a = std::abs(averageAngle);
    const double b = std::abs(averageLatAcc);
    const double x = 3.7e-05 * a * a * a - 0.008093 * a * a + 0.59536 * a - 5.0;
    const double y = 6.7 * b * b * b - 24.11 * b * b + 29.979 * b - 2.9;
    const double score = 0.58 * x + 0.45 * y;
    // Written as a negated test so that NaN also ends up as 0.
    if (!(score > 0.0)) return 0.0;
    return std::min(score, 10.0);
}

TSectorResultTexts SectorResultTexts(const TSectorRecord& sector, const QString& unitName)
{
    TSectorResultTexts texts;
    texts.PeakDrift = RegionalSettings::ShownNumber(sector.PeakAngle, 0) + QStringLiteral(" @ ") +
                      RegionalSettings::ShownNumber(sector.SpeedAtPeak, 0) + unitName;
    // LatAccSum and SpeedSum hold averages here, because finish has already divided them.
    if (sector.SectorSamples > 0) {
        texts.AverageG = RegionalSettings::ShownNumber(sector.LatAccSum, 2);
        texts.AverageSpeed = RegionalSettings::ShownNumber(sector.SpeedSum, 2);
    } else {
        texts.AverageG = texts.AverageSpeed = QStringLiteral("------");
    }
    texts.Score = RegionalSettings::ShownNumber(sector.Score, 2);
    return texts;
}

void TSectorScoring::ResetResults()
{
    for (TSectorRecord& s : m_table.Sectors) {
        s.InSector = false;
        s.SectorSamples = 0;
        s.SpeedAtPeak = s.PeakAngle = 0.0;
        s.SpeedSum = s.AngleSum = s.LatAccSum = 0.0;
        s.Score = 0.0;
    }
}

void TSectorScoring::StartPass()
{
    m_havePrevious = false;
    LatAccFilterSum = 0.0;
}

bool TSectorScoring::crossed(const TSectorLine& line, const TSectorGates& gates) const
{
    const double lon = gates.Origin.OriginLongitude;
    const double lat = gates.Origin.OriginLatitude;
    // Gate ends and car positions are both offsets from the track origin in minutes, longitude
    // first; they must share that origin to be comparable.
    const GateGeometry minutes{{line[0] - lon, line[1] - lat}, {line[2] - lon, line[3] - lat}, m_previous,
                               m_current};
    return crossGate(minutes, gates.Origin.LongitudeScale, gates.GateWidth).crossed;
}

void TSectorScoring::AddSample(const TSectorSample& sample, const TSectorGates& gates, quint8 velocityUnit)
{
    m_previous = m_current;
    m_current = {sample.Longitude - gates.Origin.OriginLongitude, sample.Latitude - gates.Origin.OriginLatitude};
    // The first sample of a pass has no step behind it: a step from the last pass or from nowhere would
    // cross gates the car never drove through.
    const bool canCross = m_havePrevious;
    m_havePrevious = true;

    const double v = RoundHalfEven(sample.Velocity);
    const double a = RoundHalfEven(std::abs(sample.SlipAngle));
    // A single NaN left in the filter sum would spoil every later value of the pass.
    const double x = std::isfinite(sample.LatAccCalc) ? sample.LatAccCalc : 0.0;
    LatAccFilterSum += x;
    // A fifth of the sum is taken out each time, so f trails the input: a steady 1 g gives 0.2,
    // then 0.36, and approaches 1.
    const double f = LatAccFilterSum / 5.0;
    LatAccFilterSum -= f;

    for (int n = 1; n <= SectorCount; ++n) {
        TSectorRecord& s = *m_table.Sector(n);
        // Adding comes before the gate tests, so the sample that crosses the start line is not
        // counted and the one that crosses the end line is. Start at sample 10 and end at 14 gives
        // four samples, 11 to 14.
        if (s.InSector) {
            ++s.SectorSamples;
            s.SpeedSum += v;
            s.AngleSum += a;
            s.LatAccSum += f;
            if (v < s.LowestSpeed) s.LowestSpeed = v;
            if (a > s.PeakAngle) {
                s.PeakAngle = a;
                s.SpeedAtPeak = v;
            }
        }
        if (!canCross || !s.IsComplete()) continue;
        // Crossing the start line again while the sector runs restarts it from zero.
        if (crossed(s.StartLine, gates)) {
            if (HeaderChanged) HeaderChanged(n, true);
            s.InSector = true;
            s.SectorSamples = 0;
            s.SpeedSum = s.AngleSum = s.LatAccSum = 0.0;
            s.PeakAngle = 0.0;
            s.LowestSpeed = v;
        }
        if (s.InSector && crossed(s.EndLine, gates)) finish(n, s, velocityUnit);
    }
}

void TSectorScoring::finish(int n, TSectorRecord& s, quint8 velocityUnit)
{
    if (HeaderChanged) HeaderChanged(n, false);
    // A sector always ends here, scored or not: left running it would keep summing into "averages".
    s.InSector = false;
    if (s.SectorSamples > 0) {
        s.SpeedSum /= s.SectorSamples;
        s.AngleSum /= s.SectorSamples;
        s.LatAccSum /= s.SectorSamples;
    }
    // One slow sample is enough to lose the score. Speeds were rounded beforehand, so in km/h 24.6
    // counts as 25 and passes, while 24.4 does not.
    const bool fastEnough = SpeedToKmh(s.LowestSpeed, velocityUnit) >= LowestScoredKmh;
    s.Score = fastEnough && s.SectorSamples > 0 ? SectorScore(s.AngleSum, s.LatAccSum) : 0.0;
    if (SectorEnded) SectorEnded(n, s);
}

// Worked cases of the line conditions of a running test, each figure derived by hand from the drive (see the
// comments) and not from the engine: distance lines and their drop rules, falling speed lines, the speed and
// distance of time lines, extra distance and time lines, maths-line latches, gate and split rows, and the
// MFDD distances behind the MFDD of a stop.
//
// Most cases run over one standing start at 20 Hz: the speed rises 1.8 km/h (0.5 m/s) a sample, so sample n
// of the test (n = 1 starts it) has S(n) = 1.8 n km/h, lies (n - 1) x 0.05 s after the start and the distance
// since the start, the trapezoid sum of 0.5 m/s steps, is D(n) = 0.0125 (n^2 - 1) m.
#include "EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Two standing samples, then 1.8 km/h more each sample up to \a samples of rise.
ReportDrives::Drive standingRise(int samples)
{
    std::vector<double> speeds = {0.0, 0.0};
    for (int n = 1; n <= samples; ++n)
        speeds.push_back(1.8 * n);
    return speedDrive(speeds);
}

// 30 samples at 110 km/h, then 1.8 km/h less each sample down to a stop.
ReportDrives::Drive stopFrom110()
{
    std::vector<double> speeds(30, 110.0);
    for (int m = 1; m <= 65; ++m)
        speeds.push_back(std::max(0.0, 110.0 - 1.8 * m));
    return speedDrive(speeds);
}

void standingStart(EngineHarness& h)
{
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 0.0;
}

// Time, distance (x 1000: millimetres), speed and description of every row of \a kind.
QStringList rowsOfKind(const EngineHarness& h, RowKind kind)
{
    QStringList rows;
    for (int r : h.rowsOf(kind))
        rows << QStringLiteral("%1|%2|%3|%4").arg(h.text(0, r), h.text(1, r), h.text(2, r), h.text(3, r));
    return rows;
}

void fourColumns(EngineHarness& h)
{
    h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description});
    h.grid().Columns[1].Multiplier = 1000.0;
}
} // namespace

// Distance lines every 2 m (the step is a whole number of metres). Line L is met at the first n with
// D(n) >= L; f = (D(n) - L) / (D(n) - D(n - 1)), time (n - 1) x 0.05 - f / 20, speed at the line
// S(n - 1) + 1.8 x (L - D(n - 1)) / (D(n) - D(n - 1)):
//   L = 2: n = 13, D 2.1 and 1.7875, f 0.32, time 0.584, speed 21.6 + 1.8 x 0.68 = 22.824
//   L = 4: n = 18, D 4.0375 and 3.6, f 0.0857, time 0.8457, speed 30.6 + 1.8 x 0.9143 = 32.2457
//   L = 6: n = 22, D 6.0375 and 5.5, f 0.0698, time 1.0465, speed 37.8 + 1.8 x 0.9302 = 39.4744
// With "Speed =" as the end, a line whose speed at the line is at or above the end speed is dropped: an end
// speed of 10 km/h, crossed at n = 6 inside the half-second guard (so the test runs on), drops all three; an
// end speed of 30 km/h, crossed at n = 17, ends the test after the 2 m line (22.82 km/h), which stays. A trigger
// start with an end speed drops every line; without one the three lines are written.
TEST(LineConditionTables, DistanceLinesAndTheirDropRules)
{
    struct Case {
        const char* name;
        bool endAtSpeed;
        double endSpeed;
        bool triggerStart;
        QStringList rows;
        int count;
    };
    const QStringList all = {"0.58|2000.00|22.82|Distance Line", "0.85|4000.00|32.25|Distance Line",
                             "1.05|6000.00|39.47|Distance Line"};
    const Case cases[] = {
        {"no end speed", false, 0.0, false, all, 3},
        {"end speed 10 km/h", true, 10.0, false, {}, 0},
        {"end speed 30 km/h", true, 30.0, false, all.mid(0, 1), 1},
        {"trigger start with an end speed", true, 200.0, true, {}, 0},
        {"trigger start without one", false, 0.0, true, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness h;
        fourColumns(h);
        ReportDrives::Drive drive = standingRise(24);
        if (c.triggerStart) {
            h.tc().StartTriggerOn = true;
            drive.samples[2].trigger = true;
        } else {
            standingStart(h);
        }
        h.tc().EndAtSpeedOn = c.endAtSpeed;
        h.tc().EndSpeed = c.endSpeed;
        h.tc().DistanceLinesOn = true;
        h.tc().DistanceLineStep = 2;
        h.scan(drive);
        const QStringList rows = rowsOfKind(h, RowKind::DistanceLine);
        EXPECT_EQ(rows.size(), c.count) << rows.join(' ').toStdString();
        if (!c.triggerStart) {
            EXPECT_EQ(rows, c.rows);
        }
    }
}

// Extra distance line L (each of the four, both ways of no step): met when D(n - 1) < L <= D(n), figures as
// above: 0.5 m at n = 7 (D 0.6 and 0.4375, f 0.6154, time 0.2692, speed 10.8 + 1.8 x 0.3846 = 11.4923);
// 3.3 m at n = 17 (D 3.6 and 3.1875, f 0.7273, time 0.7636, speed 28.8 + 1.8 x 0.2727 = 29.2909).
// Time line L (elapsed clock t + 0.00001 s): met at the first n with (n - 1) x 0.05 + 0.00001 >= L;
// f = ((n - 1) x 0.05 + 0.00001 - L) / 0.05, speed S(n - 1) + (1 - f) x 1.8, distance D(n) - (D(n) - D(n - 1)) f.
//   every 0.12 s: 0.12 at n = 4, f 0.6002, speed 5.4 + 0.3998 x 1.8 = 6.11964, distance 0.1875 - 0.0875 f = 0.1349825
//                 0.24 at n = 6, f 0.2002, speed 9.0 + 0.7998 x 1.8 = 10.43964, distance 0.4375 - 0.1375 f = 0.4099725
//                 0.36 at n = 9, f 0.8002, speed 14.4 + 0.1998 x 1.8 = 14.75964, distance 1.0 - 0.2125 f = 0.8299575
//   extra line 0.33: n = 8, f 0.4002, speed 12.6 + 0.5998 x 1.8 = 13.67964, distance 0.7875 - 0.1875 f = 0.7124625
// A time row's own time is its sample's: (n - 1) x 0.05.
TEST(LineConditionTables, ExtraDistanceLinesTimeLinesAndExtraTimeLines)
{
    struct Case {
        const char* name;
        double timeStep;
        std::array<double, 4> extraDistance;
        std::array<double, 4> extraTime;
        RowKind kind;
        QStringList rows;
    };
    const Case cases[] = {
        {"extra distance lines", 0.0, {0.5, 0.0, 3.3, 0.0}, {}, RowKind::DistanceLine,
         {"0.27|500.00|11.49|Distance Line", "0.76|3300.00|29.29|Distance Line"}},
        {"time lines every 0.12 s", 0.12, {}, {}, RowKind::TimeLine,
         {"0.15|134.98|6.12|Time Line", "0.25|409.97|10.44|Time Line", "0.40|829.96|14.76|Time Line"}},
        {"an extra time line", 0.0, {}, {0.0, 0.33, 0.0, 0.0}, RowKind::TimeLine, {"0.35|712.46|13.68|Time Line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness h;
        fourColumns(h);
        standingStart(h);
        h.tc().TimeLinesOn = c.timeStep != 0.0;
        h.tc().TimeLineStep = c.timeStep;
        h.tc().DistanceLine = c.extraDistance;
        h.tc().TimeLine = c.extraTime;
        h.scan(standingRise(c.kind == RowKind::TimeLine ? 10 : 24));
        EXPECT_EQ(rowsOfKind(h, c.kind), c.rows);
    }
}

// A stop from 110 km/h: S(m) = 110 - 1.8 m after a hold. "Speed =" 100 falling starts the test between m = 5
// (101.0) and m = 6 (99.2): f0 = (99.2 - 100) / (99.2 - 101) = 0.4444, the start 0.4444 / 20 s before m = 6, and
// the distance from it 0.4444 of that step, (101 + 99.2) / 2 / 3.6 x 0.05 x f0 = 0.617901 m. Each later step adds
// (S(m - 1) + S(m)) / 2 / 3.6 x 0.05 = (110.9 - 1.8 m) / 72 m.
// Falling speed lines every 10 km/h, the first at 90: line L at the first m with S(m) < L, f = (S(m) - L) /
// (S(m) - S(m - 1)), time (m - 6) x 0.05 - f / 20 + f0 / 20, distance D(m) - (D(m) - D(m - 1)) f:
//   90: m = 12, f 0.8889, time 0.27778, D 8.434568 and 7.194290, distance 7.332099
//   80: m = 17, f 0.3333, time 0.55556, D 14.260957 and 13.145679, distance 13.889198
//   70: m = 23, f 0.7778, time 0.83333, distance 19.676852
// MFDD between 80 and 21 km/h: the 80 km/h distance is the speed line's 13.889198 m; 21 km/h lies between m = 49
// (21.8) and 50 (20.0), f 0.5556, D 37.040123 and 36.749845, 36.878858 m. MFDD = (80^2 - 21^2) / (25.92 x
// (36.878858 - 13.889198)) = 5959 / 595.8940 = 10.000134 m/s^2 (the drive's 10 m/s^2, as it must be).
TEST(LineConditionTables, FallingSpeedLinesAndTheMFDDDistances)
{
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description, ColumnKind::MFDD});
    h.grid().Columns[1].Multiplier = 1000.0;
    h.grid().Columns[4].Multiplier = 1000.0;
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 100.0;
    h.tc().StartSpeedFalling = true;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = 0.0;
    h.tc().SpeedLinesOn = true;
    h.tc().SpeedLineStep = 10.0;
    h.tc().MFDDStartSpeed = 80.0;
    h.tc().MFDDEndSpeed = 21.0;
    h.scan(stopFrom110());
    const QStringList lines = rowsOfKind(h, RowKind::SpeedLine);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"0.28|7332.10|90.00|Speed Line", "0.56|13889.20|80.00|Speed Line",
                                             "0.83|19676.85|70.00|Speed Line"}));
    const std::vector<int> end = h.rowsOf(RowKind::SpeedEnd);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(h.text(4, end[0]), QStringLiteral("10000.13"));
}

// The braking side of the distance lines' drop rule: the same stop with "Speed =" 90 as its end, crossed 6
// samples after the start, inside the half-second guard, so the test runs on. Distance lines every 2 m, with
// D(m) and the speed at the line as above, from D(7) = 0.617901 + 98.3 / 72 = 1.983179 on:
//   2 m: m = 8, time 0.0729, 97.377 km/h; 4 m: m = 9, time 0.1479, 94.674 km/h; 6 m: m = 11, time 0.2250,
//   91.899 km/h; 8 m: m = 12, 89.031 km/h, at or below the end speed, which lies below the start speed:
//   dropped, as is every later line.
TEST(LineConditionTables, BrakingDistanceLinesBelowTheEndSpeedAreDropped)
{
    EngineHarness h;
    fourColumns(h);
    h.tc().StartAtSpeedOn = true;
    h.tc().StartSpeed = 100.0;
    h.tc().StartSpeedFalling = true;
    h.tc().EndAtSpeedOn = true;
    h.tc().EndSpeed = 90.0;
    h.tc().DistanceLinesOn = true;
    h.tc().DistanceLineStep = 2;
    h.scan(stopFrom110());
    EXPECT_EQ(rowsOfKind(h, RowKind::DistanceLine),
              QStringList({"0.07|2000.00|97.38|Distance Line", "0.15|4000.00|94.67|Distance Line",
                           "0.23|6000.00|91.90|Distance Line"}));
}

// Maths channel 1 is the speed, channel 2 is 40 minus it; the speed rises to 27, falls to 9 and rises to 27
// again, crossing 20 upwards between n = 11 (19.8) and n = 12 (21.6) and again 20 samples later. "Above 20" on
// channel 1 and "below 20" on channel 2 both fire there: f = (21.6 - 20) / 1.8 = 0.8889 for both, time
// 11 x 0.05 - f / 20 = 0.5056 and 31 x 0.05 - f / 20 = 1.5056. Without "Allow Reset" the latch keeps the
// second crossing from firing.
TEST(LineConditionTables, MathsLineLatches)
{
    struct Case {
        const char* name;
        bool mayReset;
        QStringList rows;
    };
    const Case cases[] = {
        {"fires once per test", false, {"0.51|Maths1> Line", "0.51|Maths2< Line"}},
        {"fires again after a reset", true,
         {"0.51|Maths1> Line", "0.51|Maths2< Line", "1.51|Maths1> Line", "1.51|Maths2< Line"}},
    };
    std::vector<double> speeds = {0.0, 0.0};
    for (int n = 1; n <= 15; ++n)
        speeds.push_back(1.8 * n);
    for (int n = 16; n <= 25; ++n)
        speeds.push_back(27.0 - 1.8 * (n - 15));
    for (int n = 26; n <= 35; ++n)
        speeds.push_back(9.0 + 1.8 * (n - 25));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness h;
        TEngineHooks hooks;
        hooks.Evaluate = [](const QString& formula, std::span<const double> var) -> std::optional<double> {
            return formula == QStringLiteral("speed") ? var[2] : 40.0 - var[2];
        };
        h.engine = std::make_unique<TTestEngine>(*h.model, hooks, h.stores);
        h.feeder = std::make_unique<TSampleFeeder>(*h.model, *h.engine);
        h.engine->Settings().MathsEnabled = true;
        h.engine->Settings().Maths.Formula[0] = QStringLiteral("speed");
        h.engine->Settings().Maths.Formula[1] = QStringLiteral("mirror");
        h.setColumns({ColumnKind::Time, ColumnKind::Description});
        standingStart(h);
        h.tc().LineMaths1AboveOn = true;
        h.tc().LineMaths1Above = 20.0;
        h.tc().LineMaths2BelowOn = true;
        h.tc().LineMaths2Below = 20.0;
        h.tc().MathsLinesMayReset = c.mayReset;
        h.scan(speedDrive(speeds));
        QStringList rows;
        for (int r = 1; r < h.grid().Length; ++r) {
            const RowKind kind = h.grid().Rows[size_t(r)].Kind;
            if (kind == RowKind::MathsGreaterLine1 || kind == RowKind::MathsLessLine2)
                rows << h.text(0, r) + QLatin1Char('|') + h.text(1, r);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// Gates set at samples of a 72 km/h circle of 100 m (as lap timing sets them: point 1 at the sample, point 2 ten
// samples earlier), with no track origin: the start/finish gate at sample 100 starts the test, exactly there;
// split "A" at sample 130, the finish gate at 150 and split "B" at 175 are met on those samples, so their rows
// lie 1.50, 2.50 and 3.75 s after the start, in that order, each naming its split; a lap, 2 pi 100 / 20 =
// 31.416 s, later they come again at about 32.92, 33.92 and 35.17 s.
TEST(LineConditionTables, GateAndSplitRows)
{
    ReportDrives::Gate unused;
    const ReportDrives::Drive drive = ReportDrives::CircleLaps(20, 72.0, 100.0, 1, unused);
    auto gateAt = [&drive](int k, const QString& name = QString()) {
        const ReportDrives::Sample& at = drive.samples[size_t(k)];
        const ReportDrives::Sample& behind = drive.samples[size_t(k - 10)];
        return TSplitRecord{at.longitude, at.latitude, behind.longitude, behind.latitude, name};
    };
    EngineHarness h;
    h.setColumns({ColumnKind::Time, ColumnKind::Description});
    TSplitInfo& gates = h.engine->Settings().Gates;
    ASSERT_FALSE(gates.OriginSet);
    gates.StartFinish = gateAt(100);
    gates.Finish = gateAt(150);
    gates.Splits = {TSplitRecord(), gateAt(130, QStringLiteral("A")), gateAt(175, QStringLiteral("B"))};
    h.tc().StartLineOn = true;
    h.tc().LineFinishLineOn = true;
    h.tc().LineSplitLinesOn = true;
    h.scan(drive);
    QStringList rows;
    for (int r = 1; r < h.grid().Length; ++r)
        if (!h.text(1, r).isEmpty())
            rows << h.text(0, r) + QLatin1Char('|') + h.text(1, r);
    // The next lap (31.4 s on) passes the three again, near their points but not on them.
    ASSERT_EQ(rows.size(), 7) << rows.join(' ').toStdString();
    EXPECT_EQ(rows.mid(0, 4), QStringList({"0|Line Start", "1.50|A", "2.50|Finish Line", "3.75|B"}));
    const double again[] = {32.92, 33.92, 35.17};
    for (int n = 4; n < 7; ++n)
        EXPECT_NEAR(rows[n].section(QLatin1Char('|'), 0, 0).toDouble(), again[n - 4], 0.011);
}

/*
 * Checks the search for CAN bit timings, the decimal parser behind its text input and the reading
 * back of stored register pairs, for a 16 MHz and a 48 MHz controller. Most tests go through
 * search(), which fills a query from plain texts, and compare the resulting rows with expectRow().
 * Tables hold expected values worked out separately, and the last test writes many rows to a file
 * and has a Python script recompute them. Numbers are read and written in a fixed English locale,
 * so results do not depend on the machine's settings.
 */
#include "loggersetup/uCANBitTiming.h"

#include "support/TestSupport.h"

#include <QLocale>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QLocale English(QLocale::English, QLocale::UnitedKingdom);
using Kind = CanControllerKind;

// Expected texts of one row, with registers in hex after a "$". The SJW text differs by
// controller: 16 MHz rows show the register bits, so $40 gives "1", while 48 MHz rows show the
// width, so $C2 gives "4".
struct RowTexts {
    const char* btr0;
    const char* btr1;
    const char* sjw;
    const char* rate;
    const char* samplePoint;
};

// Compares the displayed texts only; tests that care about the numeric registers check those
// themselves.
void expectRow(const CanBitTimingRow& row, const RowTexts& want)
{
    EXPECT_EQ(row.Register0Text, QLatin1String(want.btr0));
    EXPECT_EQ(row.Register1Text, QLatin1String(want.btr1));
    EXPECT_EQ(row.SjwText, QLatin1String(want.sjw));
    EXPECT_EQ(row.BitRateText, QLatin1String(want.rate));
    EXPECT_EQ(row.SamplePointText, QLatin1String(want.samplePoint));
}

// A null clock means the controller's own clock from CanClockText. Any other text, even an
// unreadable one, is passed on as it is, which the bad-input test relies on.
CanBitTimingResult search(Kind kind, const char* rate, const char* tolerance, bool three = false,
                          const char* clock = nullptr)
{
    CanBitTimingQuery query;
    query.ClockMHz = clock ? QString::fromLatin1(clock) : CanClockText(kind);
    query.RateKbit = QString::fromLatin1(rate);
    query.TolerancePercent = QString::fromLatin1(tolerance);
    query.ThreeSamples = three;
    return CalculateCanBitTimings(kind, query, English);
}
} // namespace

// The 48 MHz types form a list with gaps, not a range: 35 and 37 beside 36, and 63 beside 62,
// belong to the 16 MHz controller, as does type 0.
TEST(CANBitTiming, ControllerByUnitType)
{
    for (int unitType : {36, 39, 41, 48, 50, 58, 62})
        EXPECT_EQ(CanControllerForUnitType(unitType), Kind::Can48MHz) << unitType;
    for (int unitType : {0, 35, 37, 60, 63, 71})
        EXPECT_EQ(CanControllerForUnitType(unitType), Kind::Btr16MHz) << unitType;
    EXPECT_EQ(CanClockText(Kind::Btr16MHz), QStringLiteral("16"));
    EXPECT_EQ(CanClockText(Kind::Can48MHz), QStringLiteral("48"));
}

// Counts and first and last rows of the classic search, from an independent brute force in fractions.
TEST(CANBitTiming, ClassicSearchTable)
{
    struct Case {
        const char* rate;
        const char* tolerance;
        bool three;
        int count;
        RowTexts first;
        RowTexts second;
        RowTexts last;
    };
    // The first row of 500 kbit/s shows the arithmetic. $00 is prescaler 1, and $76 gives segments
    // of 7 and 8 quanta, 16 with the sync quantum. 16000 / (2 x 1 x 16) is 500, and the sample
    // point is (1 + 7) / 16 = 50 %. Three samples set the top bit of the second byte, turning $76
    // into $F6.
    const Case cases[] = {
        {"500", "0", false, 33, {"$00", "$76", "0", "500.000", "50.00%"}, {"$40", "$76", "1", "500.000", "50.00%"},
         {"$41", "$14", "1", "500.000", "75.00%"}},
        {"1000", "0.0", false, 8, {"$00", "$32", "0", "1000.000", "50.00%"},
         {"$40", "$32", "1", "1000.000", "50.00%"}, {"$40", "$14", "1", "1000.000", "75.00%"}},
        {"250", "0", false, 33, {"$01", "$76", "0", "250.000", "50.00%"}, {"$41", "$76", "1", "250.000", "50.00%"},
         {"$43", "$14", "1", "250.000", "75.00%"}},
        {"125", "0", false, 33, {"$03", "$76", "0", "125.000", "50.00%"}, {"$43", "$76", "1", "125.000", "50.00%"},
         {"$47", "$14", "1", "125.000", "75.00%"}},
        {"250", "0", true, 33, {"$01", "$F6", "0", "250.000", "50.00%"}, {"$41", "$F6", "1", "250.000", "50.00%"},
         {"$43", "$94", "1", "250.000", "75.00%"}},
        // The widest search: rates within 5 % of 10 kbit/s.
        {"10", "5", false, 1206, {"$1E", "$7F", "0", "10.323", "68.00%"}, {"$1F", "$7E", "0", "10.417", "66.67%"},
         {"$7F", "$19", "1", "9.615", "84.62%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + (c.three ? " three samples" : ""));
        const CanBitTimingResult result = search(Kind::Btr16MHz, c.rate, c.tolerance, c.three);
        EXPECT_EQ(result.Bad, CanBitTimingResult::BadInput::None);
        // An ASSERT, because front(), back() and index 1 below need the rows to be there.
        ASSERT_EQ(result.Rows.size(), c.count);
        expectRow(result.Rows.front(), c.first);
        expectRow(result.Rows[1], c.second);
        expectRow(result.Rows.back(), c.last);
        for (const CanBitTimingRow& row : result.Rows)
            EXPECT_EQ(bool(row.Register1 & 0x80), c.three);
    }
}

// 320 kbit/s needs all 25 quanta; counted in doubles the bound came out above 25 and the only pair was lost.
TEST(CANBitTiming, ClassicPairAtTheQuantaLimitIsKept)
{
    // 16000 / (2 x 320) is 25 quanta at prescaler 1. $7F supplies them as 1 + 16 + 8, with the
    // sample point at 17 / 25 = 68 %.
    const CanBitTimingResult one = search(Kind::Btr16MHz, "320", "0");
    ASSERT_EQ(one.Rows.size(), 1);
    expectRow(one.Rows[0], {"$00", "$7F", "0", "320.000", "68.00%"});
    EXPECT_EQ(one.Rows[0].Register0, 0x00);
    EXPECT_EQ(one.Rows[0].Register1, 0x7F);
    // Three samples take two more quanta in the first segment, which pushes the same pair past 25.
    EXPECT_TRUE(search(Kind::Btr16MHz, "320", "0", true).Rows.isEmpty());
}

// A rate on a tolerance bound is not inside the band: 400 kbit/s +-25 % leaves out 500 and 300 exactly.
TEST(CANBitTiming, ToleranceBoundsAreExcluded)
{
    // Prescaler 1 with 16 quanta would give exactly 500, so the list starts at 17 quanta: 8000 /
    // 17 = 470.588. A tolerance of 0 is different, since the other tests expect exact matches
    // there.
    const CanBitTimingResult result = search(Kind::Btr16MHz, "400", "25");
    ASSERT_EQ(result.Rows.size(), 253);
    expectRow(result.Rows.front(), {"$00", "$77", "0", "470.588", "52.94%"});
    expectRow(result.Rows.back(), {"$42", "$14", "1", "333.333", "75.00%"});
    for (const CanBitTimingRow& row : result.Rows) {
        EXPECT_NE(row.BitRateText, QStringLiteral("500.000"));
        EXPECT_NE(row.BitRateText, QStringLiteral("300.000"));
    }
}

TEST(CANBitTiming, NothingFound)
{
    // Zero and negative rates are readable numbers, so they yield an empty list and no bad-input
    // mark. 333 does not divide 8000 evenly, and 2000 would leave just 4 quanta.
    for (const char* rate : {"333", "0", "-500", "2000"}) {
        const CanBitTimingResult result = search(Kind::Btr16MHz, rate, "0");
        EXPECT_EQ(result.Bad, CanBitTimingResult::BadInput::None) << rate;
        EXPECT_TRUE(result.Rows.isEmpty()) << rate;
    }
    EXPECT_TRUE(search(Kind::Can48MHz, "999", "0").Rows.isEmpty());
    EXPECT_TRUE(search(Kind::Btr16MHz, "500", "0", false, "0").Rows.isEmpty());
}

// The four factory rates of the 48 MHz controller, each with its prescaler 4/8/16/32 row that the truncated
// whole-quanta test in doubles used to lose (11.999... quanta instead of 12).
TEST(CANBitTiming, Search48MHzTable)
{
    struct Case {
        const char* rate;
        const char* prescalerDigits[2]; // the second byte of the p = 3 x k and p = 4 x k rows
    };
    const Case cases[] = {{"1000", {"$C2", "$03"}}, {"500", {"$C5", "$07"}}, {"250", {"$CB", "$0F"}},
                          {"125", {"$D7", "$1F"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const CanBitTimingResult result = search(Kind::Can48MHz, c.rate, "0");
        ASSERT_EQ(result.Rows.size(), 6);
        const QString rate = QString::fromLatin1(c.rate) + QStringLiteral(".000");
        // The first byte holds the segments: $3A is 1 + 11 + 4 = 16 quanta, $27 is 1 + 8 + 3 = 12.
        // At 1000 kbit/s they need prescalers 3 and 4, stored less one as the low bits of $C2 and
        // $03. Each halving of the rate doubles both prescalers. Rows without a second byte here
        // are checked by their first byte alone.
        const QString pairs[6][2] = {{"$67", ""}, {"$58", ""}, {"$49", ""}, {"$3A", c.prescalerDigits[0]},
                                     {"$27", c.prescalerDigits[1]}, {"$18", ""}};
        const char* samplePoints[] = {"56.25%", "62.50%", "68.75%", "75.00%", "75.00%", "83.33%"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(result.Rows[i].Register0Text, pairs[i][0]) << i;
            if (!pairs[i][1].isEmpty()) {
                EXPECT_EQ(result.Rows[i].Register1Text, pairs[i][1]) << i;
            }
            EXPECT_EQ(result.Rows[i].BitRateText, rate);
            EXPECT_EQ(result.Rows[i].SamplePointText, QLatin1String(samplePoints[i]));
        }
        EXPECT_EQ(result.Rows[3].SjwText, QStringLiteral("4")); // the width, not the register value
        EXPECT_EQ(result.Rows[4].SjwText, QStringLiteral("1"));
    }
    // Within a tolerance only rates at or a little above the target pass the whole-quanta test.
    const CanBitTimingResult near = search(Kind::Can48MHz, "83.333", "1");
    ASSERT_EQ(near.Rows.size(), 3);
    // $78 is 1 + 9 + 8 = 18 quanta and $5F is prescaler 32 with width 2, so 48000 / (32 x 18) =
    // 83.333.
    expectRow(near.Rows[0], {"$78", "$5F", "2", "83.333", "55.56%"});
    expectRow(near.Rows[2], {"$5A", "$DF", "4", "83.333", "66.67%"});
}

// Inputs are judged in the order clock, rate, tolerance, and the first bad one is reported: the
// first case has three bad texts but names the clock. A bad input also leaves the list empty.
TEST(CANBitTiming, FirstBadInputIsNamed)
{
    using Bad = CanBitTimingResult::BadInput;
    struct Case {
        const char* clock;
        const char* rate;
        const char* tolerance;
        Bad bad;
    };
    const Case cases[] = {
        {"abc", "x", "y", Bad::Clock}, {"", "500", "0", Bad::Clock},  {"16", "5OO", "0", Bad::Rate},
        {"16", "500", "", Bad::Tolerance}, {"16", "500", "1.2.3", Bad::Tolerance},
        {"16", "1e9", "0", Bad::Rate},    // too large to take exactly
        {"16", "0.0000000001", "0", Bad::Rate}, // more decimals than are kept
    };
    for (const Case& c : cases) {
        const CanBitTimingResult result = search(Kind::Btr16MHz, c.rate, c.tolerance, false, c.clock);
        EXPECT_EQ(result.Bad, c.bad) << c.clock << " " << c.rate << " " << c.tolerance;
        EXPECT_TRUE(result.Rows.isEmpty());
    }
}

TEST(CANBitTiming, DecimalsAreReadExactly)
{
    struct Case {
        const char* text;
        std::optional<qint64> scaled;
    };
    // Values are scaled by 10^9, so 0.1 becomes 100,000,000 and nine decimals are the finest step.
    // Further decimals are accepted if they are zeros, as in 125.000000000000. Outer blanks, a
    // sign and an exponent are allowed; a digit from another script is not, which is why the texts
    // are read as UTF-8.
    const Case cases[] = {{"0.1", 100'000'000},       {" 16 ", 16'000'000'000},  {"1e3", 1'000'000'000'000},
                          {"-2.5", -2'500'000'000}, {"+0.000000001", 1},        {"125.000000000000", 125'000'000'000},
                          {"1,5", std::nullopt},    {"e3", std::nullopt},       {".", std::nullopt},
                          {"1e", std::nullopt},     {"1e999999", std::nullopt}, {"١", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseCanDecimal(QString::fromUtf8(c.text), English), c.scaled) << c.text;
    // The decimal sign follows the locale passed in: the comma refused in English is read here.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(ParseCanDecimal(QStringLiteral("0,5"), german), 500'000'000);
}

TEST(CANBitTiming, StoredPairReadsBack)
{
    struct Case {
        Kind kind;
        quint8 r0;
        quint8 r1;
        const char* clock;
        const char* text;
    };
    // For 0x80 and 0x32 the rate is 16000 / (2 x 1 x 8) = 1000. The top two bits of the first byte
    // are the SJW and leave the rate alone. The clock text scales the result, so 8 MHz halves it
    // to 500.
    const Case cases[] = {
        {Kind::Btr16MHz, 0x80, 0x32, "16", "1000.000"}, {Kind::Can48MHz, 0x3A, 0xC2, "48", "1000.000"},
        {Kind::Btr16MHz, 0x81, 0x32, "16", "500.000"},  {Kind::Btr16MHz, 0x83, 0x32, "16", "250.000"},
        {Kind::Btr16MHz, 0x87, 0x32, "16", "125.000"},  {Kind::Btr16MHz, 0x40, 0x14, "16", "1000.000"},
        {Kind::Can48MHz, 0x3A, 0xC5, "48", "500.000"},  {Kind::Can48MHz, 0x3A, 0xCB, "48", "250.000"},
        {Kind::Can48MHz, 0x3A, 0xD7, "48", "125.000"},  {Kind::Btr16MHz, 0x3F, 0xFF, "16", "5.000"},
        {Kind::Btr16MHz, 0x3F, 0x2B, "16", "7.813"}, // 7812.5 bit/s rounds up
        // A clock that is no number falls back to the controller's own clock.
        {Kind::Btr16MHz, 0x80, 0x32, "?", "1000.000"},  {Kind::Can48MHz, 0x3A, 0xC2, "", "1000.000"},
        {Kind::Btr16MHz, 0x80, 0x32, "8", "500.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanBitRateText(c.kind, c.r0, c.r1, QLatin1String(c.clock), English), QLatin1String(c.text))
            << int(c.r0) << " " << int(c.r1);
}

// An independent model of both controllers (python3-can's BitTiming) turns every row back into rate, sample
// point, SJW and samples.
TEST(CANBitTiming, RowsAgreeWithIndependentModel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile out(dir.filePath(QStringLiteral("rows.txt")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    int written = 0;
    // Writes one line per row: clock, both registers, SJW, rate, sample point without its percent
    // sign, and sample count. The script reads these lines, so the field order must match on both
    // sides.
    auto dump = [&](Kind kind, const CanBitTimingResult& result, bool three) {
        for (const CanBitTimingRow& row : result.Rows) {
            out.write(QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                          .arg(kind == Kind::Can48MHz ? "48" : "16")
                          .arg(row.Register0)
                          .arg(row.Register1)
                          .arg(row.Sjw)
                          .arg(row.BitRateText, row.SamplePointText.chopped(1))
                          .arg(three ? 3 : 1)
                          .toLatin1());
            ++written;
        }
    };
    for (const char* rate : {"1000", "500", "250", "125", "320", "83.333"})
        for (bool three : {false, true})
            dump(Kind::Btr16MHz, search(Kind::Btr16MHz, rate, "0", three), three);
    dump(Kind::Btr16MHz, search(Kind::Btr16MHz, "10", "5"), false);
    dump(Kind::Btr16MHz, search(Kind::Btr16MHz, "400", "25", true), true);
    for (const char* rate : {"1000", "500", "250", "125", "83.333", "100"})
        dump(Kind::Can48MHz, search(Kind::Can48MHz, rate, "2"), false);
    // Closing flushes the buffered rows, so that the script sees the whole file.
    out.close();
    // Guards against a nearly empty file, which would pass with no mismatches. The 10 kbit/s
    // search alone brings 1206 rows.
    ASSERT_GT(written, 1500);

    QProcess oracle;
    oracle.start(QStringLiteral("/usr/bin/python3"),
                 {TestSupport::fixture(QStringLiteral("../loggersetup/can_bittiming_oracle.py")), out.fileName()});
    // Fails too when the interpreter cannot be started, so the check is not silently passed over.
    ASSERT_TRUE(oracle.waitForFinished(120000));
    const QString report = QString::fromUtf8(oracle.readAllStandardOutput() + oracle.readAllStandardError());
    EXPECT_EQ(oracle.exitCode(), 0) << report.toStdString();
    // The row count is part of the expected text, so a script that stopped early or skipped lines
    // does not pass.
    EXPECT_TRUE(report.contains(QStringLiteral("checked %1 rows, 0 mismatches").arg(written))) << report.toStdString();
}

// Numbers typed into the test set-up, the speed columns' use ticks and "Auto Generate".
#include "reports/uTestSetupRules.h"

#include <gtest/gtest.h>

using namespace TestSetup;

namespace
{
QStringList names(const std::vector<TGeneratedColumn>& columns)
{
    QStringList result;
    for (const TGeneratedColumn& c : columns)
        result << c.Name;
    return result;
}
} // namespace

TEST(TestSetupNumbers, InvalidTextGivesTheFieldsFallback)
{
    // Each text goes through three readers with their own fallback: 0 for Number, 1 for
    // RepeatCount, 99 for RowLimit. A row limit is one less than the number typed, so 1500 gives
    // 1499, but 50 is lifted to 99 and 20000 held at 14999. "-3" stays a number yet repeats once,
    // and "1e400" is too large for a double and counts as invalid.
    const struct {
        const char* Text;
        double Number;
        int Repeat;
        int RowLimit;
    } cases[] = {
        {"12.5", 12.5, 1, 99},  {"abc", 0.0, 1, 99},     {"", 0.0, 1, 99},     {"0", 0.0, 1, 99},
        {"7", 7.0, 7, 99},      {"50", 50.0, 50, 99},    {"20000", 20000, 20000, 14999},
        {"1500", 1500, 1500, 1499}, {"-3", -3.0, 1, 99}, {"1e400", 0.0, 1, 99},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Number(QString::fromLatin1(c.Text)), c.Number) << c.Text;
        EXPECT_EQ(RepeatCount(QString::fromLatin1(c.Text)), c.Repeat) << c.Text;
        EXPECT_EQ(RowLimit(QString::fromLatin1(c.Text)), c.RowLimit) << c.Text;
    }
    // The language's decimal separator is read as well as the point.
    const QLocale before;
    // The default locale belongs to the whole process, so it must be put back below or later tests
    // would format and read numbers the French way.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("3,25")), 3.25);
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("3.25")), 3.25);
    QLocale::setDefault(before);
}

TEST(SpeedColumnTicks, TickingTicksTheEarlierOnesAndUntickingLaterFirstIsRefused)
{
    TUseTicks ticks{};
    // Columns are numbered from 1 and the array from 0: ticking column 5 sets ticks[0] to
    // ticks[4].
    TickSpeedColumn(ticks, 5);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(ticks[size_t(n - 1)], n <= 5) << n;
    // Columns 4 and 5 are still ticked, so column 3 has to stay; they can be unticked from the
    // highest down.
    EXPECT_FALSE(UntickSpeedColumn(ticks, 3));
    EXPECT_TRUE(ticks[2]);
    EXPECT_TRUE(UntickSpeedColumn(ticks, 5));
    EXPECT_TRUE(UntickSpeedColumn(ticks, 4));
    EXPECT_FALSE(ticks[3]);
    EXPECT_TRUE(ticks[2]);
}

TEST(AutoGenerate, RisingFallingAndCappedRuns)
{
    const auto tens = AutoGenerate(0, 100, 10);
    ASSERT_TRUE(tens);
    EXPECT_EQ(names(*tens), QStringList({"0-10", "10-20", "20-30", "30-40", "40-50", "50-60", "60-70", "70-80",
                                          "80-90", "90-100"}));
    EXPECT_EQ(names(*AutoGenerate(0, 100, 25)), QStringList({"0-25", "25-50", "50-75", "75-100"}));
    const auto falling = AutoGenerate(100, 0, 20);
    EXPECT_EQ(names(*falling), QStringList({"100-80", "80-60", "60-40", "40-20", "20-0"}));
    // Thirty steps would fit, but the run stops at 20 columns and the last one stretches from 190
    // to the end value.
    const auto capped = AutoGenerate(0, 300, 10);
    ASSERT_EQ(capped->size(), 20u);
    EXPECT_EQ(capped->back().Start, 190.0);
    EXPECT_EQ(capped->back().End, 300.0);
    EXPECT_EQ(capped->back().Name, QStringLiteral("190-300"));
    // Not a whole number of steps: the last column closes at the end value.
    EXPECT_EQ(names(*AutoGenerate(0, 100, 30)), QStringList({"0-30", "30-60", "60-90", "90-100"}));
    // An empty range is a valid answer with no columns, unlike a refused increment, which gives no
    // list.
    EXPECT_TRUE(AutoGenerate(50, 50, 10)->empty());
}

TEST(AutoGenerate, AnIncrementOfZeroIsRefused)
{
    EXPECT_FALSE(AutoGenerate(0, 100, 0));
    EXPECT_FALSE(AutoGenerate(0, 100, -5));
}

// Adding 0.1 fifteen times overshoots 1.5; every column must still have its end and none may follow.
TEST(AutoGenerate, RoundingNeverLeavesTheLastColumnWithoutAnEnd)
{
    const auto columns = AutoGenerate(0, 1.5, 0.1);
    ASSERT_TRUE(columns);
    ASSERT_EQ(columns->size(), 15u);
    for (size_t i = 0; i < columns->size(); ++i) {
        ASSERT_TRUE((*columns)[i].End.has_value()) << i;
        EXPECT_NEAR(*(*columns)[i].End, 0.1 * double(i + 1), 1e-9) << i;
    }
    // Compared exactly, not within a tolerance: the last end is the value typed, not the sum of
    // the steps.
    EXPECT_EQ(*columns->back().End, 1.5);
    const auto down = AutoGenerate(1.5, 0, 0.1);
    ASSERT_EQ(down->size(), 15u);
    EXPECT_EQ(*down->back().End, 0.0);
}

#include "platform/LargeArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

TEST(LargeArrays, FilledHoldsCountCopiesOfTheFill)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const std::size_t count : {std::size_t(0), std::size_t(3), std::size_t(3) << 20}) {
        const std::vector<double> values = LargeArrays::Filled(count, NaN);
        ASSERT_EQ(values.size(), count);
        EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return std::isnan(v); }));
    }
    // Memory that is not a whole huge page, or none at all, is left as it is.
    LargeArrays::AdviseHugePages(nullptr, 0);
    char small[16] = {};
    LargeArrays::AdviseHugePages(small, sizeof small);
    EXPECT_EQ(small[0], 0);
}

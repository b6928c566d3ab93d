#include "platform/LargeArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Small and large arrays alike hold what is put in them; a large one lies on whole huge pages of its own.
TEST(LargeArrays, ArraysHoldTheirValuesOnMemoryOfTheirSize)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const std::size_t count : {std::size_t(0), std::size_t(3), std::size_t(3) << 20}) {
        LargeArrays::Array<double> values;
        values.reserve(count);
        const double* data = values.data();
        for (std::size_t i = 0; i < count; ++i)
            values.push_back(double(i));
        values.resize(count + 2, NaN);
        if (count > 0) {
            EXPECT_EQ(std::uintptr_t(data) % (count >= 262144 ? std::uintptr_t(2) << 20 : 8), 0u);
            EXPECT_EQ(values[count / 2], double(count / 2));
        }
        EXPECT_TRUE(std::isnan(values.back()));
    }
    // Memory that is not a whole huge page, or none at all, is left as it is.
    LargeArrays::AdviseHugePages(nullptr, 0);
    char small[16] = {};
    LargeArrays::AdviseHugePages(small, sizeof small);
    EXPECT_EQ(small[0], 0);
}

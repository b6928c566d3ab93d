/*
 * Checks that row-count settings below and above the allowed range give row limits of 99 and
 * 14999.
 */
#include "reports/uRepGenModel.h"

#include <gtest/gtest.h>

TEST(RepGenModel, RowLimitClampsTheRowCountSetting)
{
    TRepGenModel model;
    model.Grid().SetRowCountSetting(50);
    EXPECT_EQ(model.Grid().RowLimit, 99);
    model.Grid().SetRowCountSetting(40000);
    EXPECT_EQ(model.Grid().RowLimit, 14999);
}

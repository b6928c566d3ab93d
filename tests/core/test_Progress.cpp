// The progress state's steps within a stretch of the bar: a piece of work of known parts moves the bar through
// its share part by part, and the single steps of a part (one per exchange with the logger) never run into the
// next part's share.
#include "core/uProgress.h"

#include <gtest/gtest.h>

namespace
{
class ProgressStretch : public ::testing::Test
{
protected:
    void SetUp() override { Progress().Show(QStringLiteral("work"), QString(), 100); }
    void TearDown() override { Progress().Hide(); }
    static void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            Progress().Step();
    }
};
} // namespace

TEST_F(ProgressStretch, StepsStopAtTheEndOfThePartUnderWayAndEachPartEndsAtItsShare)
{
    Progress().SetPosition(20);
    struct Part {
        int Steps;    ///< exchanges the part makes
        int Reached;  ///< where its steps leave the bar
        int AfterIt;  ///< where the bar stands once it is done
    };
    const Part parts[] = {
        {2, 22, 25},  // fewer steps than its share: the bar jumps to the share's end
        {9, 30, 30},  // more: the steps stop there
        {0, 30, 35},
        {5, 40, 40},
    };
    {
        TProgressStretch stretch(40, 4);
        int n = 0;
        for (const Part& part : parts) {
            SCOPED_TRACE(++n);
            steps(part.Steps);
            EXPECT_EQ(Progress().Position(), part.Reached);
            stretch.PartDone();
            EXPECT_EQ(Progress().Position(), part.AfterIt);
        }
        steps(3); // more than it said: the stretch's end holds them
        EXPECT_EQ(Progress().Position(), 40);
    }
    steps(3); // after the stretch the bar is free again
    EXPECT_EQ(Progress().Position(), 43);
}

TEST_F(ProgressStretch, WorkThatStopsEarlyLeavesTheBarAtTheStretchsEnd)
{
    Progress().SetPosition(60);
    {
        TProgressStretch stretch(90, 10);
        steps(2);
        stretch.PartDone();
    }
    EXPECT_EQ(Progress().Position(), 90);
}

TEST_F(ProgressStretch, ABarAlreadyPastTheEndIsNotMovedBack)
{
    Progress().SetPosition(70);
    {
        TProgressStretch stretch(50, 2);
        stretch.PartDone();
        EXPECT_EQ(Progress().Position(), 70);
    }
    EXPECT_EQ(Progress().Position(), 70);
}

TEST_F(ProgressStretch, ANewOperationLiftsTheLimitOfTheSteps)
{
    TProgressStretch stretch(10, 5);
    steps(5);
    EXPECT_EQ(Progress().Position(), 2);
    Progress().Show(QStringLiteral("other"), QString(), 100);
    steps(5);
    EXPECT_EQ(Progress().Position(), 5);
}

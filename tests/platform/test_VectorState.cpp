#include "platform/VectorState.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

TEST(VectorState, ClearingLeavesTheUpperHalvesUnused)
{
    // Qt's seeded string hash is what marks them in use on processors with vector AES.
    (void)qHash(QStringLiteral("Deviation Heading"), size_t(0x9E3779B97F4A7C15));
    VectorState::ClearUpperHalves();
    EXPECT_FALSE(VectorState::UpperHalvesInUse());
}

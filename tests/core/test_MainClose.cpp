// When the main window may close, and a close sequence whose failing steps never skip the later ones.
#include "core/uMainClose.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(MainClose, AnyRunningWorkKeepsTheWindowOpen)
{
    // Each flag is also tried alone, since any single one must be enough to block closing; only
    // three times false lets the window go.
    const std::pair<TCloseConditions, bool> cases[] = {
        {{false, false, false}, true}, {{true, false, false}, false}, {{false, true, false}, false},
        {{false, false, true}, false}, {{true, true, true}, false}};
    for (const auto& [conditions, expected] : cases)
        EXPECT_EQ(MainMayClose(conditions), expected)
            << conditions.TransactionRunning << conditions.SourceSwitching << conditions.ReportScanRunning;
}

TEST(MainClose, EveryStepRunsWhateverTheOnesBeforeDid)
{
    QStringList ran;
    TCloseSequence sequence;
    // The steps fail in different ways: returning false, throwing a standard exception, throwing a
    // plain int, which a handler for std::exception would not catch, and having no function at
    // all.
    sequence.Add(QStringLiteral("save desktop"), [&] {
        ran << QStringLiteral("save desktop");
        return false;
    });
    sequence.Add(QStringLiteral("store gates"), [&]() -> bool {
        ran << QStringLiteral("store gates");
        throw std::runtime_error("disk full");
    });
    sequence.Add(QStringLiteral("odd failure"), [&]() -> bool {
        ran << QStringLiteral("odd failure");
        throw 42;
    });
    sequence.Add(QStringLiteral("empty"), {});
    sequence.Add(QStringLiteral("store memory stores"), [&] {
        ran << QStringLiteral("store memory stores");
        return true;
    });
    const TCloseSequence::Result result = sequence.Run();
    // The empty step is counted and listed as failed but cannot record itself, so Ran is 5 while
    // the list has four names. Failures are reported in the order the steps were added.
    EXPECT_EQ(result.Ran, 5);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("save desktop"), QStringLiteral("store gates"),
                                QStringLiteral("odd failure"), QStringLiteral("store memory stores")}));
    EXPECT_EQ(result.Failed, (QStringList{QStringLiteral("save desktop"), QStringLiteral("store gates"),
                                          QStringLiteral("odd failure"), QStringLiteral("empty")}));
}

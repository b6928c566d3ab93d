// The column set-up's list, its option rules, the statistic tags and the kinds "OK" stores.
#include "reports/uColumnSetupRules.h"

#include "platform/Translations.h"

#include <gtest/gtest.h>

using namespace ColumnSetup;

namespace
{
// Channel numbers 3 and 7 and speed columns 1, 4 and 7 leave gaps on purpose: an item's place in
// the list then differs from its number, and a mix-up of the two shows in the tests. Speed columns
// are numbered from 1 but stored from index 0.
TColumnListSources sources(bool realTime = false, bool thirdGeneration = false)
{
    TColumnListSources s;
    s.DistanceLetter = QStringLiteral("f");
    s.SpeedUnit = QStringLiteral("mph");
    s.RealTime = realTime;
    s.ThirdGeneration = thirdGeneration;
    s.Channels = {{3, QStringLiteral("Brake (bar)")}, {7, QStringLiteral("Steer (deg)")}};
    for (int n : {1, 4, 7}) {
        s.SpeedColumnUsed[size_t(n - 1)] = true;
        s.SpeedColumnNames[size_t(n - 1)] = QStringLiteral("SC%1").arg(n);
    }
    for (int n = 0; n < 10; ++n)
        s.MemoryStoreNames[size_t(n)] = QStringLiteral("M%1").arg(n + 1);
    return s;
}
} // namespace

TEST(ColumnSetupList, OrderAndUnitMarks)
{
    const TColumnParameterList list = BuildList(sources());
    // Items 0 to 42 are the fixed kinds, 43 and 44 the two channels, 45 to 47 the used speed
    // columns and 48 to 57 the memory stores. ChannelItemsEnd is one past the last channel,
    // whereas LastFixedItem is the last channel itself.
    ASSERT_EQ(list.Items.size(), 43 + 2 + 3 + 10);
    EXPECT_EQ(list.Items[0], QStringLiteral("Blank"));
    EXPECT_EQ(list.Items[2], QStringLiteral("Dist(f)"));
    EXPECT_EQ(list.Items[4], QStringLiteral("Speed(mph)"));
    EXPECT_EQ(list.Items[5], QStringLiteral("Description  "));
    EXPECT_EQ(list.Items[11], Translations::tr("IDS_LATACC") + QStringLiteral("(G)"));
    EXPECT_EQ(list.Items[13], QStringLiteral("MFDD(m/s2)"));
    EXPECT_EQ(list.Items[17], QStringLiteral("maths channel1"));
    EXPECT_EQ(list.Items[21], QStringLiteral("maths channel5"));
    EXPECT_EQ(list.Items[42], QStringLiteral("Longitude"));
    EXPECT_EQ(list.Items[43], QStringLiteral("Brake (bar)"));
    EXPECT_EQ(list.ChannelItemsEnd, 45);
    EXPECT_EQ(list.LastFixedItem, 44);
    EXPECT_EQ(list.SpeedColumnItems, 3);
    EXPECT_EQ(list.Items[45], QStringLiteral("SC1"));
    EXPECT_EQ(list.Items[48], QStringLiteral("MS:01 - M1"));
    EXPECT_EQ(list.Items[57], QStringLiteral("MS:10 - M10"));
}

TEST(ColumnSetupList, KindsStoredAndFoundAgain)
{
    const TColumnParameterList file = BuildList(sources());
    const TColumnParameterList liveThird = BuildList(sources(true, true));
    const TColumnParameterList liveOther = BuildList(sources(true, false));
    // Fixed items store their own index as the kind. A channel from a file stores 42 plus its
    // number (3 gives 45, 7 gives 49), a speed column 200 plus its number and a memory store 1000
    // plus its number. Only real time together with third generation stores 100 plus the channel
    // number and reports that number as Live; real time alone keeps the file's kinds.
    const struct {
        const TColumnParameterList* List;
        int Item;
        int Kind;
        int Live;
    } cases[] = {
        {&file, 0, 0, 0},     {&file, 42, 42, 0},   {&file, 43, 45, 0},      {&file, 44, 49, 0},
        {&file, 45, 201, 0},  {&file, 47, 207, 0},  {&file, 48, 1001, 0},    {&file, 57, 1010, 0},
        {&liveThird, 43, 103, 3}, {&liveThird, 44, 107, 7}, {&liveOther, 43, 45, 0},
    };
    for (const auto& c : cases) {
        // Starting from -1 proves that KindForItem writes the 0 itself for items that are not
        // live.
        int live = -1;
        EXPECT_EQ(KindForItem(*c.List, c.Item, &live), c.Kind) << c.Item;
        EXPECT_EQ(live, c.Live) << c.Item;
        EXPECT_EQ(ItemForKind(*c.List, c.Kind), c.Item) << c.Kind;
    }
    EXPECT_EQ(ItemForKind(file, 200 + 2), -1); // a speed column no longer used
}

TEST(ColumnSetupRules, EnablesPerKind)
{
    const TColumnParameterList list = BuildList(sources());
    // Packs the nine enable flags into one string in option order, followed by the multiplier
    // state. For example, 100001100+m allows StdDev, Delta, ShowColumnAverage and the multiplier.
    const auto enabled = [&](int item) {
        const TOptionState s = OptionRules(list, item);
        QString text;
        for (int o = 0; o < OptionCount; ++o)
            text += s.Enabled[size_t(o)] ? QLatin1Char('1') : QLatin1Char('0');
        return text + (s.MultiplierEnabled ? QStringLiteral("+m") : QStringLiteral("-m"));
    };
    // Order: StdDev, AvgFromStart, AvgBetweenLines, Min, Max, Delta, ShowColumnAverage, MinB, MaxB.
    EXPECT_EQ(enabled(4), QStringLiteral("111111111+m"));  // speed: a channel
    EXPECT_EQ(enabled(43), QStringLiteral("111111111+m")); // an extra channel
    EXPECT_EQ(enabled(1), QStringLiteral("100001100-m"));  // time: no statistics, no factors
    EXPECT_EQ(enabled(2), QStringLiteral("100001100+m"));  // distance is not channel-like
    EXPECT_EQ(enabled(3), QStringLiteral("000000000-m"));  // run number
    EXPECT_EQ(enabled(5), QStringLiteral("000000000-m"));  // description
    EXPECT_EQ(enabled(13), QStringLiteral("100001100+m")); // MFDD
    EXPECT_EQ(enabled(22), QStringLiteral("000000000-m")); // save run
    EXPECT_EQ(enabled(31), QStringLiteral("000000000+m")); // user text
    EXPECT_EQ(enabled(48), QStringLiteral("100000100+m")); // a memory store
    // For the run number the option is not merely disabled but also marked for unticking, so a
    // tick made under another kind need not linger.
    EXPECT_TRUE(OptionRules(list, 3).Untick[ShowColumnAverage]);
}

TEST(ColumnSetupTags, StatisticsEditTheLabel)
{
    QString label = QStringLiteral("Speed(mph)");
    // Setting a tag that is already there changes nothing, so the label does not grow when the
    // same option is ticked twice.
    label = LabelWithTag(label, AvgFromStart, true);
    EXPECT_EQ(label, QStringLiteral("Speed(mph)(Avg-s)"));
    label = LabelWithTag(label, AvgFromStart, true);
    EXPECT_EQ(label, QStringLiteral("Speed(mph)(Avg-s)"));
    // The inner call takes (Avg-s) off before the outer one adds (Max). StdDev has no tag of its
    // own and leaves the label as it is.
    label = LabelWithTag(LabelWithTag(label, AvgFromStart, false), Max, true);
    EXPECT_EQ(label, QStringLiteral("Speed(mph)(Max)"));
    EXPECT_EQ(LabelWithTag(label, StdDev, true), label);
    // Braces are removed and the text is cut after its third line, so the e is lost.
    EXPECT_EQ(CleanLabel(QStringLiteral("a{b}\nc\nd\ne")), QStringLiteral("ab\nc\nd"));
}

TEST(ColumnSetupStore, OkWritesTheRecordAndClearsAutoTextOfOtherKinds)
{
    const TColumnParameterList list = BuildList(sources());
    TColumnData column;
    column.SetKind(ColumnKind::UserText);
    column.AutoText = AutoTextBit::AtEnd;
    TColumnChoice choice;
    // Item 47 is the third used speed column, number 7, hence kind 207. The AtStart choice is not
    // stored for it, and the AtEnd left over from the user text is cleared to 0.
    choice.Item = 47;
    choice.Label = QStringLiteral("SC7");
    choice.Options[ShowColumnAverage] = true;
    choice.Multiplier = 2.5;
    choice.Offset = -1;
    choice.AutoText = AutoTextBit::AtStart;
    StoreColumn(list, choice, column);
    EXPECT_EQ(column.Kind, 207);
    EXPECT_EQ(column.AutoText, 0);
    EXPECT_TRUE(column.ShowColumnAverage);
    EXPECT_EQ(column.Multiplier, 2.5);
    EXPECT_EQ(column.Offset, -1.0);
    // The kind can serve as the item here because fixed items have the same index as their kind.
    // Now the AutoText choice is kept.
    choice.Item = ColumnKind::UserText;
    StoreColumn(list, choice, column);
    EXPECT_EQ(column.AutoText, AutoTextBit::AtStart);
    // A width of 20 comes out as 64, or 78 with the flag set, while 100 with the flag gives 112.
    EXPECT_EQ(HeaderWidth(20, false), 64);
    EXPECT_EQ(HeaderWidth(20, true), 78);
    EXPECT_EQ(HeaderWidth(100, true), 112);
}

// Maths channels: preparing formulas, generating channels in their four forms, and the formula library file.
#include "PostRunSupport.h"
#include "graph/uMathsChannel.h"

#include "core/CalcExpress.h"
#include "core/uMemoryStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Runs the maths-channel engine over a synthetic run whose speed follows a sine, and checks the
// stored samples against values worked out in the tests. The fixture fills the speed channel and
// declares one module channel, so a generated channel lands in the second. Formulas go through
// GenerateChannel, with hooks that can confirm, cancel or abort, or through PrepareFormula, which
// stores the text without making a channel. The word collector, the library file and the live
// channel list are free functions, tested without the fixture.
constexpr int Count = 1000;
// Samples per second. The rate-of-change case multiplies sample differences by it, so a step of 2
// between neighbours becomes 40 per second.
constexpr double MathsRate = 20.0;

class MathsChannel : public ::testing::Test
{
protected:
    // The engine is constructed from globals and express, and members are built in declaration
    // order, so both have to stay above it.
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    TCalcExpress express;
    TMathsChannelEngine engine{globals, express};
    std::vector<double> speed;

    void SetUp() override
    {
        // The global pointer refers to a member of this fixture, so TearDown clears it before that
        // member is destroyed.
        GlobalVariables = &globals;
        PostRun::Make(globals, Count, MathsRate, {0, 1, 4, 5, 301});
        // The speed swings between about -50 and 150 and starts at exactly 50. It crosses 100
        // several times, which gives sqrt(C-100) both valid and failing samples.
        for (int i = 0; i < Count; ++i)
            speed.push_back(50.0 + 100.0 * std::sin(i / 50.0));
        PostRun::Fill(globals, 4, speed);
        globals.FileData.CANChannelCount = 1;
    }
    void TearDown() override { GlobalVariables = nullptr; }

    float value(int c, int i, int slot = 1) const { return globals.CANChannel(c)->GetValue(slot, i); }
};

TEST_F(MathsChannel, FormulaMakesTheNextModuleChannelAfterOneConfirmation)
{
    QStringList listings;
    TMathsGenerateHooks hooks;
    // Returning true lets generation go on past the first sample. Collecting the listings shows
    // afterwards that the question came once and not per sample.
    hooks.ConfirmFirstSample = [&](const QString& listing) {
        listings.append(listing);
        return true;
    };
    const TMathsResult result = engine.GenerateChannel(1, QStringLiteral("c*3.6"), false, hooks);
    ASSERT_EQ(result.Status, TMathsStatus::Done);
    EXPECT_EQ(result.Channel, 2);
    EXPECT_EQ(globals.FileData.CANChannelCount, 2);
    ASSERT_EQ(listings.size(), 1);
    // Sample 0 has sin(0) = 0, so C is 50 and the result is 50 * 3.6 = 180.
    EXPECT_EQ(listings[0], QStringLiteral("C = 50\n\nC*3.6 = 180"));
    for (int i = 0; i < Count; ++i) {
        // Exact comparison works because the expected product is formed in double and rounded to
        // float once. Slot 0 must hold the same values as slot 1.
        ASSERT_EQ(value(2, i, 0), float(speed[size_t(i)] * 3.6)) << i;
        ASSERT_EQ(value(2, i, 1), value(2, i, 0));
    }
    EXPECT_EQ(globals.MathsData.FormulaDisplay[0], QStringLiteral("C*3.6"));
    // Square brackets become braces, blanks become underscores and the name is cut to ten
    // characters: "my_{speed}_x" loses its last two. The prefix YB belongs to module channel 2.
    EXPECT_EQ(NameMathsChannel(globals, 2, QStringLiteral("my [speed] x"), QStringLiteral("k m/h [x]")),
              QStringLiteral("YB - my_{speed} (k_m/h_{x})"));
}

struct FormCase {
    const char* name;
    const char* formula;
    bool accumulative;
    std::function<double(const std::vector<double>&, int)> expected;
};

// MathsChannel derives from the plain Test class, so the parameter support has to be mixed in
// separately.
class MathsForms : public MathsChannel, public ::testing::WithParamInterface<FormCase>
{
};

TEST_P(MathsForms, StoresTheExpectedValues)
{
    // Memory stores are counted from zero here, so index 1 is the one a formula calls "M2". The
    // store lies outside the fixture, hence it is set in the test itself.
    MemoryStores[1].Value = 4.0;
    const TMathsResult result =
        engine.GenerateChannel(1, QString::fromLatin1(GetParam().formula), GetParam().accumulative);
    ASSERT_EQ(result.Status, TMathsStatus::Done) << result.MessageKey.toStdString();
    // The tolerance is relative above 1 and absolute below it: an expected 150 may be off by 0.15,
    // an expected 0 by 0.001.
    for (int i = 0; i < Count; ++i)
        ASSERT_NEAR(value(result.Channel, i), GetParam().expected(speed, i),
                    1e-3 * std::max(1.0, std::fabs(GetParam().expected(speed, i))))
            << i;
}

// The accumulative form of "1" is a running sum: 1, 2, 3 up to 1000. In the last case N and RA
// have no data and count as zero, which leaves PI alone.
INSTANTIATE_TEST_SUITE_P(
    Table, MathsForms,
    ::testing::Values(FormCase{"accumulative", "1", true, [](const auto&, int i) { return i + 1.0; }},
                      FormCase{"rate_of_change", "ROC C", false,
                               [](const auto& s, int i) {
                                   // The first sample has no predecessor and gives 0. Sample 1
                                   // gives (51.99987 - 50) * 20, about 40.
                                   return i == 0 ? 0.0
                                                 : double(float((s[size_t(i)] - s[size_t(i - 1)]) * MathsRate));
                               }},
                      FormCase{"failed_samples_store_zero", "sqrt(C-100)", false,
                               [](const auto& s, int i) {
                                   // Sample 0 has speed 50, so the root of -50 fails and 0 is
                                   // stored. Sample 50 has about 134.15 and gives roughly 5.84.
                                   return s[size_t(i)] < 100 ? 0.0 : std::sqrt(s[size_t(i)] - 100);
                               }},
                      FormCase{"memory_store", "C*\"M2\"", false,
                               [](const auto& s, int i) { return s[size_t(i)] * 4.0; }},
                      FormCase{"constant_pi_and_zero_names", "PI+N+RA", false,
                               [](const auto&, int) { return 3.14159265; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* formula;
};
class RefusedFormulas : public MathsChannel, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedFormulas, ChangeNoChannel)
{
    const TMathsResult result = engine.GenerateChannel(1, QString::fromLatin1(GetParam().formula), false);
    EXPECT_EQ(result.Status, TMathsStatus::FormulaError);
    EXPECT_EQ(result.MessageKey, QStringLiteral("IDS_FORMULAERROR"));
    // A refused formula must leave the count alone and must not leave half-made data in the next
    // channel.
    EXPECT_EQ(globals.FileData.CANChannelCount, 1);
    EXPECT_FALSE(globals.CANChannel(2)->HasData(1));
}

// Covers unfinished expressions, unknown names, bad memory stores and ROC with a wrong operand. ZG
// would be module channel 33, one past ZF, the last name there is.
INSTANTIATE_TEST_SUITE_P(Table, RefusedFormulas,
                         ::testing::Values(RefusedCase{"C*"}, RefusedCase{"H+1"}, RefusedCase{"FOO+1"},
                                           RefusedCase{"C+\"M11\""}, RefusedCase{"C+\"MX\""},
                                           RefusedCase{"ZG*2"}, RefusedCase{"YAB"}, RefusedCase{"0"},
                                           RefusedCase{"ROC CD"}, RefusedCase{"ROC H"}));

TEST_F(MathsChannel, RefusalsBeforePreparing)
{
    globals.FileData.SetLogRate(0, 0.0);
    EXPECT_EQ(engine.GenerateChannel(1, QStringLiteral("C"), false).MessageKey,
              QStringLiteral("IDS_LOGRATEERROR"));
    // The valid rate goes back in first, so that the next refusal can come from the channel count
    // alone.
    globals.FileData.SetLogRate(0, MathsRate);
    globals.FileData.CANChannelCount = 32;
    EXPECT_EQ(engine.GenerateChannel(1, QStringLiteral("C"), false).Status, TMathsStatus::NoSpareChannels);
    EXPECT_EQ(globals.FileData.CANChannelCount, 32);
}

TEST_F(MathsChannel, CancelAtTheFirstSampleRemovesTheChannel)
{
    TMathsGenerateHooks hooks;
    hooks.ConfirmFirstSample = [](const QString&) { return false; };
    EXPECT_EQ(engine.GenerateChannel(1, QStringLiteral("C*2"), false, hooks).Status, TMathsStatus::Cancelled);
    // By the time the first sample is shown the channel has already been set up, so cancelling has
    // to take back the count and the data in both slots.
    EXPECT_EQ(globals.FileData.CANChannelCount, 1);
    EXPECT_FALSE(globals.CANChannel(2)->HasData(0));
    EXPECT_FALSE(globals.CANChannel(2)->HasData(1));
}

TEST_F(MathsChannel, AbortRemovesTheChannel)
{
    TMathsGenerateHooks hooks;
    int reports = 0;
    // Reports are expected every 1024 samples, starting at 0. With 1000 samples the first one
    // comes at position 0, and there ++reports < 1 is false, which asks for the abort.
    hooks.Progress = [&](int position, int maximum) {
        EXPECT_EQ(position, 1024 * reports);
        EXPECT_EQ(maximum, Count);
        return ++reports < 1;
    };
    EXPECT_EQ(engine.GenerateChannel(1, QStringLiteral("C*2"), false, hooks).Status, TMathsStatus::Aborted);
    EXPECT_EQ(globals.FileData.CANChannelCount, 1);
    EXPECT_FALSE(globals.CANChannel(2)->HasData(1));
}

TEST_F(MathsChannel, PreparationStoresTheReportChannel)
{
    EXPECT_EQ(engine.PrepareFormula(3, QStringLiteral("c + \"m1\""), true, QStringLiteral("75")).Status,
              TMathsStatus::Done);
    // Formula 3 is kept at index 2. The display text keeps its quotes, while the text for
    // evaluation has them replaced by blanks, so positions in both strings still match. A
    // smoothing of 75 is limited to 50.
    EXPECT_EQ(globals.MathsData.FormulaDisplay[2], QStringLiteral("C + \"M1\""));
    EXPECT_EQ(globals.MathsData.Formula[2], QStringLiteral("C +  M1 "));
    EXPECT_EQ(globals.MathsData.Channel[2].Smooth, 50);
    EXPECT_TRUE(globals.MathsData.Channel[2].Accumulative);
    // The same formula number is prepared again: the ROC flag is set, and a smoothing text that is
    // not a number gives 0 instead of keeping the earlier 50.
    EXPECT_EQ(engine.PrepareFormula(3, QStringLiteral("roc c"), true, QStringLiteral("x")).Status,
              TMathsStatus::Done);
    EXPECT_TRUE(globals.MathsData.ROC[2]);
    EXPECT_EQ(globals.MathsData.Formula[2], QStringLiteral("ROC C"));
    EXPECT_EQ(globals.MathsData.Channel[2].Smooth, 0);
    // An empty formula has its own status, and it also wipes what the previous call stored,
    // including the ROC flag.
    EXPECT_EQ(engine.PrepareFormula(3, QString(), false).Status, TMathsStatus::EmptyFormula);
    EXPECT_TRUE(globals.MathsData.Formula[2].isEmpty());
    EXPECT_TRUE(globals.MathsData.FormulaDisplay[2].isEmpty());
    EXPECT_FALSE(globals.MathsData.ROC[2]);
}

TEST(FormulaWords, CollectedInOrderOnce)
{
    // Function names and plain numbers are left out, the quotes around M10 are dropped, and C is
    // listed once at its first place although it occurs three times.
    EXPECT_EQ(CollectFormulaWords(QStringLiteral("SQRT(C*C+D^2)/\"M10\"-YA*PI+RB+C")),
              (QStringList{"C", "D", "M10", "YA", "PI", "RB"}));
}

struct LineCase {
    const char* line;
    // No value means that the line is not a library item.
    std::optional<QString> item;
};
class LibraryLines : public ::testing::TestWithParam<LineCase>
{
};
TEST_P(LibraryLines, NewAndOldForms)
{
    EXPECT_EQ(LibraryItemFromLine(QString::fromLatin1(GetParam().line)), GetParam().item);
}
// The new form passes unchanged. The old "name - formula" form is rewritten with brackets and
// loses its trailing carriage return, but a line with two separators is refused.
INSTANTIATE_TEST_SUITE_P(Table, LibraryLines,
                         ::testing::Values(LineCase{"Speed2 [C*2][1,-1]",
                                                    QStringLiteral("Speed2 [C*2][1,-1]")},
                                           LineCase{"Speed2 - C*2\r", QStringLiteral("Speed2 [C*2]")},
                                           LineCase{"Diff - abs(C)", QStringLiteral("Diff [abs(C)]")},
                                           LineCase{"no brackets here", std::nullopt},
                                           LineCase{"two - minus - signs", std::nullopt}));

TEST(FormulaLibrary, SaveReadAndParseRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MathsChannel.zmf"));
    {
        // The inner block destroys the QFile, which closes it, so the old line is on disk before
        // the library functions open the same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("Old\xE9 - C*3\r\n"); // Latin-1, old form
    }
    ASSERT_EQ(SaveToFormulaLibrary(path, QStringLiteral("Speed2"), QStringLiteral("C*2"), true, true),
              TLibrarySave::Saved);
    ASSERT_EQ(SaveToFormulaLibrary(path, QStringLiteral("Rad\u00B2"), QStringLiteral("sin(D)"), false, false),
              TLibrarySave::Saved);
    EXPECT_EQ(SaveToFormulaLibrary(path, QStringLiteral("bad [name]"), QStringLiteral("C"), true, false),
              TLibrarySave::InvalidName);
    const QStringList items = ReadFormulaLibrary(path);
    // The old line comes first, converted on reading, and the refused name has added nothing. In
    // the option brackets the first number is the trig unit, the second is -1 for accumulative and
    // 0 for not.
    ASSERT_EQ(items, (QStringList{QStringLiteral("Old\u00E9 [C*3]"), QStringLiteral("Speed2 [C*2][1,-1]"),
                                  QStringLiteral("Rad\u00B2 [sin(D)][0,0]")}));
    const TLibraryFormula speed2 = ParseLibraryItem(items[1]);
    EXPECT_EQ(speed2.Formula, QStringLiteral("C*2"));
    EXPECT_EQ(speed2.TrigUnit, 1);
    EXPECT_EQ(speed2.Accumulative, true);
    const TLibraryFormula old = ParseLibraryItem(items[0]);
    EXPECT_EQ(old.Formula, QStringLiteral("C*3"));
    // Old lines carry no options, so the unit stays unset and is not reported as 0.
    EXPECT_FALSE(old.TrigUnit.has_value());
    EXPECT_EQ(ParseLibraryItem(items[2]).Accumulative, false);
    EXPECT_TRUE(ReadFormulaLibrary(dir.filePath(QStringLiteral("missing.zmf"))).isEmpty());
}

} // namespace

namespace
{

// What the live stream announces decides the real-time list; the extra channels take the formula names
// the evaluator reads them by, and only as many as there are names.
TEST(MathsChannelLiveList, FollowsTheStream)
{
    TMathsLiveChannels live;
    QStringList list = MathsChannelLiveList(live);
    EXPECT_EQ(list.first(), QStringLiteral("A - Satellites"));
    EXPECT_EQ(list.at(6), QStringLiteral("G - Event 1 Time"));
    EXPECT_EQ(list.at(7), QStringLiteral("L - Elapsed Times (seconds)"));
    EXPECT_EQ(list.last(), QStringLiteral("Y - Speed Quality"));
    for (const char* absent : {"I - Relative Height", "S - Slip Angle", "J - GPS LongAcc", "K - GPS LatAcc"})
        EXPECT_FALSE(list.contains(QString::fromLatin1(absent))) << absent;

    live.LatAcc = true;
    // One channel more than there are names, to reach the limit of 32.
    for (int c = 1; c <= 33; ++c)
        live.Extra.append({QStringLiteral("Ch%1").arg(c), QStringLiteral("V")});
    list = MathsChannelLiveList(live);
    EXPECT_EQ(list.at(7), QStringLiteral("K - GPS LatAcc"));
    EXPECT_FALSE(list.contains(QStringLiteral("J - GPS LongAcc")));
    const int first = int(list.indexOf(QStringLiteral("YA - Ch1 (V)")));
    ASSERT_GT(first, 0);
    EXPECT_EQ(list.at(first - 1), QStringLiteral("Y - Speed Quality"));
    // YA to YZ cover the first 26 extra channels, so number 27 moves on to ZA and number 32 ends
    // at ZF. Ch33 is dropped.
    EXPECT_EQ(list.at(first + 25), QStringLiteral("YZ - Ch26 (V)"));
    EXPECT_EQ(list.at(first + 26), QStringLiteral("ZA - Ch27 (V)"));
    EXPECT_EQ(list.last(), QStringLiteral("ZF - Ch32 (V)"));
}

} // namespace

// The stored choices of the filter window and of the five maths channels.
#include "PostRunSupport.h"
#include "graph/uKalmanFilter.h"
#include "graph/uMathsChannel.h"

#include "core/uRegistryRoutines.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

// Checks that the filter and maths channel choices survive a trip through the registry, and that
// the message keys resolve to catalogue text. The fixture removes the settings folder before and
// after each of its tests, so what a test reads back was stored during that test. The tests go
// through a settings routine on one side and read or change the raw value by path and name on the
// other, which pins down the stored layout as well as the round trip.
class PostSettings : public ::testing::Test
{
protected:
    TRegistryRoutines registry;
    void SetUp() override
    {
        registry.setTitle(QStringLiteral("PostSettingsTest"));
        QDir(SettingsStore::folder()).removeRecursively();
    }
    void TearDown() override { QDir(SettingsStore::folder()).removeRecursively(); }
};

TEST_F(PostSettings, FilterDefaultsAreWrittenAndChoicesKept)
{
    TKalmanSettings first;
    // With nothing stored, Read fills in the defaults and also stores them, which the raw look-up
    // of Position below confirms.
    first.Read(registry);
    EXPECT_EQ(first.Velocity, 5);
    EXPECT_TRUE(first.Backwards);
    // The -1 passed here differs from the expected 5, so a value that was never stored cannot pass
    // for the default.
    EXPECT_EQ(registry.IntegerValue(QStringLiteral("\\Kalman Filter"), QStringLiteral("Position"), -1,
                                    RegistryRead, false),
              5);
    // Both values differ from the defaults 5 and true, so reading them back proves that they came
    // from the store.
    first.Velocity = 2;
    first.Backwards = false;
    first.Write(registry);
    // A fresh object carries nothing over in memory from the first one.
    TKalmanSettings second;
    second.Read(registry);
    EXPECT_EQ(second.Velocity, 2);
    EXPECT_FALSE(second.Backwards);
    EXPECT_TRUE(second.Forwards);
    (void)registry.IntegerValue(QStringLiteral("\\Kalman Filter"), QStringLiteral("Velocity"), 40,
                                RegistryWrite, true);
    // The 40 was stored directly, past Write, so it is Read that has to bring it down to 10.
    second.Read(registry);
    EXPECT_EQ(second.Velocity, 10);
}

TEST_F(PostSettings, MathsChannelsAreWrittenUnderTheirNumbers)
{
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    // The double blank and the trailing blank are deliberate test data: the formula must come back
    // character for character, separately from its display form.
    globals.MathsData.Formula[1] = QStringLiteral("C +  M1 ");
    globals.MathsData.FormulaDisplay[1] = QStringLiteral("C + \"M1\"");
    globals.MathsData.Channel[1].Accumulative = true;
    globals.MathsData.Channel[1].Smooth = 7;
    WriteMathsChannelSettings(globals, registry);
    QString formula, display;
    // Array index 1 is stored under number 2, as the keys count from one.
    registry.StringValue(QStringLiteral("\\Maths Channel\\2"), QStringLiteral("Formula"), formula,
                         RegistryRead, false);
    registry.StringValue(QStringLiteral("\\Maths Channel\\2"), QStringLiteral("Formula Display"), display,
                         RegistryRead, false);
    EXPECT_EQ(formula, QStringLiteral("C +  M1 "));
    EXPECT_EQ(display, QStringLiteral("C + \"M1\""));
    EXPECT_TRUE(registry.BoolValue(QStringLiteral("\\Maths Channel\\2"), QStringLiteral("Accumulative"),
                                   false, RegistryRead, false));
    EXPECT_EQ(registry.IntegerValue(QStringLiteral("\\Maths Channel\\2"), QStringLiteral("Smooth"), 0,
                                    RegistryRead, false),
              7);
    // Index 4 was left untouched, yet its 0 is stored too; a missing entry would not give 0 with
    // -1 passed in.
    EXPECT_EQ(registry.IntegerValue(QStringLiteral("\\Maths Channel\\5"), QStringLiteral("Smooth"), -1,
                                    RegistryRead, false),
              0);
}

} // namespace

namespace
{

// Every message the post-processing logic hands to its windows has its text in the catalogue.
TEST(PostMessages, EveryKeyHasItsText)
{
    // Getting the key itself back counts as having no text. The key is streamed so that a failure
    // names it.
    for (const char* key : {"IDS_LOGRATEERROR",   "IDS_STANDARD_CHANNEL_MISSING",
                            "IDS_OUTOFMEMORY",    "IDS_KALMAN_NODIRECTION",
                            "IDS_NOINERTIALDATA", "IDS_NOCHANNELSAVAILABLE",
                            "IDS_FORMULA1ERROR",  "IDS_FORMULAERROR",
                            "IDS_INVALIDPOINT",   "IDS_DOWNSAMPLE100",
                            "IDS_INTERPOLATE",    "IDS_DOWNSAMPLE5",
                            "IDS_MAXX_INVALID",   "IDS_MINX_INVALID",
                            "IDS_MAXMINX",        "IDS_MAXY_INVALID",
                            "IDS_MINY_INVALID",   "IDS_MAXMINY",
                            "IDS_INVALID_CHAR",   "IDS_NOTSAVED"})
        EXPECT_NE(Translations::tr(key), QString::fromLatin1(key)) << key;
    // The loop accepts any text that differs from its key, so one message is also compared word
    // for word.
    EXPECT_EQ(Translations::tr("IDS_INVALIDPOINT"), QStringLiteral("Cursor outside of valid data range"));
}

} // namespace

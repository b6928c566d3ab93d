// The run time as the graph's grid shows it, in every language and its decimal separator.
#include "graph/uGraphGridValues.h"
#include "platform/Translations.h"

#include <gtest/gtest.h>

TEST(RunTimeLanguages, MinutesAndSecondsAreInTheUsersLanguage)
{
    const std::pair<int, const char*> cases[] = {
        {Translations::English, "9 Minutes 59.95 seconds"},
        {Translations::French, "9 Minutes 59,95 secondes"},
        {Translations::German, "9 Minuten 59,95 Sekunden"},
        {Translations::Italian, "9 Minuti 59,95 secondi"},
    };
    for (const auto& [language, text] : cases) {
        ASSERT_TRUE(Translations::load(language));
        EXPECT_EQ(RunTimeText(599.95), QString::fromUtf8(text)) << language;
    }
    (void)Translations::load(Translations::English);
}

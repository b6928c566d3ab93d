#include "platform/MediaModule.h"

#include <gtest/gtest.h>

// The players and the recorder come from the module loaded on first use.
TEST(MediaModule, LoadsOnFirstUseAndOffersThePlayersAndTheRecorder)
{
    for (const char* entryPoint : {"zavoMakeMediaPlayer", "zavoMakeSoundPlayer", "zavoMakeMicrophoneRecorder"})
        EXPECT_NE(MediaModule::Resolve(entryPoint), nullptr) << entryPoint << ": " << MediaModule::LoadError().toStdString();
    EXPECT_TRUE(MediaModule::Loaded());
    EXPECT_TRUE(MediaModule::LoadError().isEmpty());
    EXPECT_EQ(MediaModule::Resolve("zavoNoSuchEntry"), nullptr);
}

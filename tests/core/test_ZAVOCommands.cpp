// The protocol bytes every frame builder takes: each value once, exactly.
#include "core/uZAVOCommands.h"

#include <gtest/gtest.h>

#include <array>

TEST(ZAVOCommands, FrameStartBytesAndCommandCodes)
{
    struct Case {
        const char* name;
        std::uint8_t value;
        std::uint8_t expected;
    };
    const TZAVOCommands& c = ZAVOCommands;
    const Case cases[] = {
        {"MemoryWrite", c.MemoryWrite, 0x03}, {"MemoryRead", c.MemoryRead, 0x04},
        {"PassThrough", c.PassThrough, 0x06}, {"Command", c.Command, 0x07},
        {"Direct", c.Direct, 0x08},           {"SeedRequest", c.SeedRequest, 0x12},
        {"Unlock", c.Unlock, 0x13},           {"ColdStart", c.ColdStart, 0x01},
        {"SerialOutput", c.SerialOutput, 0x02}, {"SetClock", c.SetClock, 0x03},
        {"GetSerialNumber", c.GetSerialNumber, 0x06}, {"RamTestResult", c.RamTestResult, 0x07},
        {"CloseCard", c.CloseCard, 0x08},     {"RamTest", c.RamTest, 0x09},
        {"ScanCAN", c.ScanCAN, 0x0A},         {"CardDetect", c.CardDetect, 0x13},
        {"ReinitCAN", c.ReinitCAN, 0x16},
    };
    for (const Case& x : cases)
        EXPECT_EQ(x.value, x.expected) << x.name;
}

// The receiver's acknowledgement is binary: 0xB5 must survive as a byte, not as text.
TEST(ZAVOCommands, ReceiverAckIsTheSevenAcknowledgementBytes)
{
    const std::array<std::uint8_t, 7> expected{0xB5, 0x62, 0x05, 0x01, 0x02, 0x00, 0x06};
    EXPECT_EQ(ZAVOCommands.ReceiverAck, expected);
}

// A usable constant at compile time, so frame builders can use it in constant expressions.
static_assert(ZAVOCommands.Command == 0x07 && ZAVOCommands.ColdStart == 0x01);

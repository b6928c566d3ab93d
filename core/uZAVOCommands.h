#pragma once
// Frame kinds and command codes of the logger protocol. Frame builders take their bytes from here only, so a
// code is written once.
#include <array>
#include <cstdint>

struct TZAVOCommands {
    // First byte of a frame.
    std::uint8_t MemoryWrite = 0x03;
    std::uint8_t MemoryRead = 0x04;
    std::uint8_t PassThrough = 0x06; ///< text passed on to the GPS receiver
    std::uint8_t Command = 0x07;     ///< start byte, length, command code, data, CRC
    std::uint8_t Direct = 0x08;      ///< terminal frame sent straight to the logger
    std::uint8_t SeedRequest = 0x12;
    std::uint8_t Unlock = 0x13; ///< same value as CardDetect, but a frame start, never a command code

    // Command codes inside a Command frame.
    std::uint8_t ColdStart = 0x01;
    std::uint8_t SerialOutput = 0x02; ///< data FF switches the stream off, 00 on
    std::uint8_t SetClock = 0x03;
    std::uint8_t GetSerialNumber = 0x06;
    std::uint8_t RamTestResult = 0x07;
    std::uint8_t CloseCard = 0x08;
    std::uint8_t RamTest = 0x09;
    std::uint8_t ScanCAN = 0x0A;
    std::uint8_t CardDetect = 0x13;
    std::uint8_t ReinitCAN = 0x16;

    /// Start of the receiver's acknowledgement of a configuration message; the caller appends the acknowledged
    /// message id and the two checksum bytes before searching the reply.
    std::array<std::uint8_t, 7> ReceiverAck{0xB5, 0x62, 0x05, 0x01, 0x02, 0x00, 0x06};
};

inline constexpr TZAVOCommands ZAVOCommands{};

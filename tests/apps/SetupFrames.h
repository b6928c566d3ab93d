#pragma once
// The set-up's frames as the protocol writes them, for tests that act when the simulated logger takes one:
// 03 write and 04 read with a 3-byte address from byte 2, 07 command with its number at byte 2.
#include <QByteArray>

#include <cstdint>

inline std::uint32_t setupFrameAddress(const QByteArray& frame)
{
    return (std::uint32_t(quint8(frame[2])) << 16) | (std::uint32_t(quint8(frame[3])) << 8) | quint8(frame[4]);
}

inline bool isSetupWriteAt(const QByteArray& frame, std::uint32_t address)
{
    return frame.size() > 5 && quint8(frame[0]) == 0x03 && setupFrameAddress(frame) == address;
}

inline bool isSetupReadAt(const QByteArray& frame, std::uint32_t address)
{
    return frame.size() > 5 && quint8(frame[0]) == 0x04 && setupFrameAddress(frame) == address;
}

inline bool isSetupCommand(const QByteArray& frame, int command)
{
    return frame.size() > 2 && quint8(frame[0]) == 0x07 && quint8(frame[2]) == command;
}

#pragma once
// Frames of settings-memory writes as the link sends them, and hex text for the expected bytes.
#include "link/uCommandLayer.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uSettingsMemory.h"

#include <QByteArray>

#include <vector>

inline QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

/// The write frame (edition 0 CRC) of one memory write.
inline QByteArray writeFrame(const TMemoryWrite& write)
{
    constexpr quint8 MemoryWrite = 0x03;
    return TCommandLayer::BuildRequestFrame(MemoryWrite, static_cast<quint8>(write.Data.size()),
                                            TLoggerCommands::AddressBytes(write.Address) + write.Data, 0x1021);
}

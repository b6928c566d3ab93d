#pragma once
// Module tests over a real serial port: the simulated third-generation logger with its analogue module
// (serial 123456, kind 4, 10 channels) in slot 1 of the model, and the module exchange on the program's link.
#include "link/LinkOverPty.h"

#include "support/SimulatedLoggerSettings.h"

#include "loggersetup/uLoggerSettings.h"
#include "modules/uModuleTransaction.h"

using namespace ModuleBusFrames;

constexpr std::uint32_t Serial = 123456; // the third-generation profile's analogue module (kind 4)

class ModuleBusTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        ASSERT_TRUE(settings.load(QStringLiteral("third-generation")));
        TCorvantisModule& module = info.Module(1);
        module.SerialNumber = Serial;
        module.Kind = 4;
        module.Scanned = true;
        module.MakeChannels(10);
    }
    TModuleChannel& channel(int n) { return info.Module(1).Channels[static_cast<std::size_t>(n - 1)]; }
    /// The frames the logger took from the given index on.
    QList<QByteArray> framesFrom(qsizetype first) const { return sim.Frames.mid(first); }
    static QStringList keys(const TLinkStatus& status)
    {
        QStringList list;
        for (const TLinkMessage& m : status.Messages)
            list << QString::fromLatin1(m.Key) + m.Detail;
        return list;
    }

    SimulatedLoggerSettings settings{sim};
    TZAVO_Info info;
    TModuleExchange exchange{layer, info};
};

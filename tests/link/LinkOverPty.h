#pragma once
// A link test over a real serial port: the simulated logger on a pseudo-terminal, the program's port
// opened on its device path, the command layer with a short reply time-out and scripted message boxes.
#include "LinkFixture.h"

#include "support/ScriptedDialogs.h"
#include "support/SimulatedLinkTimings.h"
#include "support/SimulatedLogger.h"
#include "support/TestSupport.h"

#include "core/uProgress.h"
#include "link/uCOMPort.h"
#include "link/uCommandLayer.h"
#include "link/uComms.h"
#include "link/uLinkMessages.h"
#include "link/uLoggerCommands.h"

class LinkOverPty : public LinkTest
{
protected:
    // Short enough for quick silence tests, long enough for the simulator under sanitizers and a loaded machine.
    static constexpr int ReplyTimeoutMs = 300;

    void SetUp() override
    {
        LinkTest::SetUp();
        ASSERT_TRUE(sim.isOpen()) << sim.terminal().errorString().toStdString();
        port.Comm1().setPortName(sim.devicePath());
        ASSERT_TRUE(port.Comm1().open().ok);
        layer.SetReplyTimeout(ReplyTimeoutMs);
        layer.SetTimings(TestSupport::SimulatedLinkTimings());
        layer.SetTranscript(&transcript);
        Progress().ClearAbort();
    }
    void TearDown() override
    {
        port.Close();
        LinkTest::TearDown();
    }
    /// Message box texts shown so far.
    QStringList boxes() const
    {
        QStringList texts;
        for (const auto& call : dialogs.calls())
            texts << call.text;
        return texts;
    }

    ScriptedDialogs dialogs;
    SimulatedLogger sim;
    TCOMPort port;
    TComms comms;
    TCommandLayer layer{port, comms};
    TLoggerCommands commands{layer, globals().ZAVOType};
    TMemoryTranscript transcript;
};

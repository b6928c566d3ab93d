#pragma once
// The conversations of the output configuration windows: writing the outputs, entering and leaving the
// output test mode and forcing test values. Each returns the link's verdict with the messages for the user;
// the window shows them. Leaving a test mode tries every step whatever the one before did, so the logger is
// never left in it because one step failed, and every failure is reported.
#include "uOutputBlocks.h"

#include "link/uLinkVerdict.h"

#include <functional>

class TCommandLayer;
class TGPSCommands;
class TSettingsTransfer;

class TOutputSequences
{
public:
    TOutputSequences(TSettingsTransfer& transfer, TCommandLayer& layer, TGPSCommands& gps, TZAVO_Info& info)
        : m_transfer(transfer), m_layer(layer), m_gps(gps), m_info(info)
    {
    }

    /// Reloads the logger's settings (command 21); set by the window's owner. Unset: not reloaded.
    std::function<bool()> ReloadSettings;

    // ---- second generation ----
    /// Frequency block, then analogue block, then the reload. The writes' failure carries the download
    /// message.
    TLinkStatus ApplySecondGeneration();
    /// Test mode on, debug velocity 0, receiver messages on; stops at the first that fails.
    TLinkStatus EnterSecondGenerationTest();
    /// Receiver messages off, a pause, test mode off: every step tried.
    TLinkStatus LeaveSecondGenerationTest();
    TLinkStatus SendTestVelocity(std::uint16_t knotsField);

    // ---- third generation ----
    /// Frequency block, voltage block, both analogue blocks written and read back, then the level block
    /// (withLevel); each only after all before it succeeded. analogue gets the values read back.
    TLinkStatus ApplyThirdGeneration(std::array<OutputBlocks::TZVLAnalogueValues, 2>& analogue,
                                     const OutputBlocks::TLevelUnits& units, bool withLevel, int levelSourceCount);
    /// One analogue output written at its address and read back; the read-back values on success.
    TLinkResult<OutputBlocks::TZVLAnalogueValues> WriteZVLAnalogue(int output,
                                                                   const OutputBlocks::TZVLAnalogueValues& values,
                                                                   const OutputBlocks::TLevelUnits& units);
    /// Test mode on and debug velocity 0, then the receiver's message command (two tries).
    TLinkStatus EnterThirdGenerationTest();
    /// The receiver's message off (two tries); true when acknowledged.
    bool StopReceiverMessages();
    /// Debug velocity, then the test value cell; the cell's failure is the result.
    TLinkStatus SendTestValue(std::uint16_t debugVelocity, float cellValue);
    /// Debug velocity 0, test cell 0.0, test mode off: every step tried, each failure reported.
    TLinkStatus EndThirdGenerationTest();

    // ---- slip-angle sensor ----
    /// Analogue blocks 1 and 2, then both frequency blocks in one write, each only after all before it
    /// succeeded; then both kinds of block read back into the model. A failed write carries the download
    /// message.
    TLinkStatus ApplySlipSensor(const OutputBlocks::TSlipImage& image);
    /// The receiver's position message on.
    TLinkStatus StartSlipTest();
    /// The four test value cells (analogue 1, analogue 2, frequency 1, frequency 2): every write tried, each
    /// failure reported.
    TLinkStatus SendSlipTestValues(const std::array<float, 4>& values);
    /// The receiver's position message off, then 0.0 into the four test value cells: every step tried.
    TLinkStatus EndSlipTest();

    [[nodiscard]] TZAVO_Info& Info() { return m_info; }

    /// Pauses of the receiver conversations in milliseconds (tests shorten them).
    int ReceiverGoWaitMs = 500;
    int ReceiverStopWaitMs = 250;

private:
    bool receiverExchange(const QByteArray& text, int waitMs, const QList<QByteArray>& acknowledgements);
    TLinkStatus writeCell(float value);
    /// Addresses of the slip sensor's test value cells; nothing while the block addresses are not known.
    [[nodiscard]] std::optional<std::array<std::uint32_t, 4>> slipTestCells() const;

    TSettingsTransfer& m_transfer;
    TCommandLayer& m_layer;
    TGPSCommands& m_gps;
    TZAVO_Info& m_info;
};

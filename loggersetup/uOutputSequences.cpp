/*
 * Runs the multi-step exchanges that write output settings to the logger and drive its output
 * tests. Settings and test cells go through m_transfer, receiver commands through m_gps or, for
 * the third generation, as pass-through frames on m_layer. Block addresses come from m_info, and
 * an address of 0 or below stops a sequence before it writes there. Apply sequences stop at the
 * first failed write, whereas the sequences that end a test carry on through every step and gather
 * the failures. Each test has its own start and end calls, which the caller must pair.
 */
#include "uOutputSequences.h"

#include "uSettingsTransfer.h"

#include "core/uUnitConversion.h"
#include "core/uZAVOCommands.h"
#include "link/uCommandLayer.h"
#include "link/uGPSCommands.h"

namespace
{

constexpr std::uint8_t EnterMode = 255;
constexpr std::uint8_t LeaveMode = 0;
// On is 0 and off is 1, the reverse of a bool, so a true/false flag must not be passed in their
// place.
constexpr int NmeaOn = 0;
constexpr int NmeaOff = 1;
constexpr int LeavePauseMs = 10;
constexpr int AfterStopPauseMs = 5;
constexpr int ReceiverTries = 2;
// The receiver's position message at 20 Hz, and its stop; two blanks open both texts.
constexpr char ReceiverGo[] = "  %GO%em,,jps{/NP}:0.05";
constexpr char ReceiverStop[] = "  %Stop!%dm";

TLinkStatus failed(const char* key)
{
    TLinkStatus status;
    status.fail(LinkVerdict::Failed, TLinkMessage::error(key));
    return status;
}

/// A failed output write carries the one download message whatever the step was.
TLinkStatus downloadFailure(const TLinkStatus& step)
{
    TLinkStatus status = failed("IDS_OPCONFIG_DOWNLOADFAIL");
    // The step's own verdict is kept so the caller can still tell apart kinds of failure that
    // share this one message.
    if (step.Verdict != LinkVerdict::Done)
        status.Verdict = step.Verdict;
    return status;
}

/// Adds a step's failure to the whole and remembers that one failed.
void collect(TLinkStatus& all, const TLinkStatus& step)
{
    if (step.ok())
        return;
    // The verdict is taken from the first failing step; later failures do not replace it here,
    // they are only handed to add.
    if (all.ok())
        all.Verdict = step.Verdict;
    all.add(step);
}

} // namespace

// The voltage block is written only after the frequency block succeeded. If the voltage write
// fails, the frequency block already written stays in the logger.
TLinkStatus TOutputSequences::ApplySecondGeneration()
{
    TLinkStatus step = m_transfer.WriteFrequencyOutputBlock();
    if (step.ok())
        step = m_transfer.WriteVoltageOutputBlock();
    if (!step.ok())
        return downloadFailure(step);
    // Runs only after both writes succeeded, and its result is dropped because the settings are
    // already in the logger by then.
    if (ReloadSettings)
        (void)ReloadSettings();
    return {};
}

// The velocity is set to 0 before the receiver is switched, so the test starts from a known value.
// An early return undoes nothing: if a later step fails, test mode has already been entered.
TLinkStatus TOutputSequences::EnterSecondGenerationTest()
{
    TLinkStatus status = m_transfer.SetOutputTestMode(EnterMode);
    if (!status.ok())
        return status;
    status = m_transfer.SetDebugVelocity(0);
    if (!status.ok())
        return status;
    if (!m_gps.SetGPSNmeaOutput(NmeaOn))
        return failed("IDS_OPCONFIG_RECEIVERFAIL");
    return {};
}

// A receiver failure is noted but does not return, so the logger is still told to leave test mode.
TLinkStatus TOutputSequences::LeaveSecondGenerationTest()
{
    TLinkStatus all;
    if (!m_gps.SetGPSNmeaOutput(NmeaOff))
        collect(all, failed("IDS_OPCONFIG_RECEIVERFAIL"));
    m_layer.Delay(LeavePauseMs);
    collect(all, m_transfer.SetOutputTestMode(LeaveMode));
    return all;
}

TLinkStatus TOutputSequences::SendTestVelocity(std::uint16_t knotsField)
{
    return m_transfer.SetDebugVelocity(knotsField);
}

// The output number counts from 1, and both addresses derive from the first output's: output 2
// lies 13 bytes after output 1. The returned values are decoded from the bytes read back, so they
// show what the logger holds and may differ slightly from those passed in.
TLinkResult<OutputBlocks::TZVLAnalogueValues>
TOutputSequences::WriteZVLAnalogue(int output, const OutputBlocks::TZVLAnalogueValues& values,
                                   const OutputBlocks::TLevelUnits& units)
{
    using namespace OutputBlocks;
    TLinkResult<TZVLAnalogueValues> result;
    const std::int32_t first = m_info.SetupTabInfo.Analogue[0].Address;
    const std::optional<QByteArray> bytes = EncodeZVLAnalogueBlock(values, units);
    // Encoding yields nothing when the 5 V value is not above the 0 V value, so such a range is
    // refused before anything is sent.
    if (first <= 0 || !bytes) {
        result.Status = failed("IDS_OPCONFIG_DOWNLOADFAIL");
        return result;
    }
    const auto address = static_cast<std::uint32_t>(first + (output - 1) * ZVLAnalogueBlockLength);
    const TLinkStatus written = m_transfer.Execute({{address, *bytes}});
    if (!written.ok()) {
        result.Status = downloadFailure(written);
        return result;
    }
    // The logger must hold what was sent: an empty or different echo fails the output.
    const QByteArray back = m_transfer.Read(address, ZVLAnalogueBlockLength);
    const std::optional<TZVLAnalogueValues> decoded = DecodeZVLAnalogueBlock(back, units);
    if (back != *bytes || !decoded) {
        result.Status = failed("IDS_OPCONFIG_DOWNLOADFAIL");
        return result;
    }
    result.Value = *decoded;
    return result;
}

// Writes frequency, voltage, both analogue outputs and, if asked, the level block, in that order.
// The analogue array is both input and output: each entry is replaced by its read-back values.
TLinkStatus TOutputSequences::ApplyThirdGeneration(std::array<OutputBlocks::TZVLAnalogueValues, 2>& analogue,
                                                   const OutputBlocks::TLevelUnits& units, bool withLevel,
                                                   int levelSourceCount)
{
    TLinkStatus step = m_transfer.WriteFrequencyOutputBlock();
    if (step.ok())
        step = m_transfer.WriteVoltageOutputBlock();
    if (!step.ok())
        return downloadFailure(step);
    for (int output = 1; output <= 2; ++output) {
        const TLinkResult<OutputBlocks::TZVLAnalogueValues> written =
            WriteZVLAnalogue(output, analogue[static_cast<std::size_t>(output - 1)], units);
        // Returned unchanged, since WriteZVLAnalogue already sets the download message. If output
        // 2 fails here, output 1 is already updated in the logger, the array and the model.
        if (!written.ok())
            return written.Status;
        analogue[static_cast<std::size_t>(output - 1)] = written.Value;
        TOP_ConfigZVLAnalogue& model = m_info.SetupTabInfo.Analogue[static_cast<std::size_t>(output - 1)];
        model.SetSource(written.Value.Source);
        model.SetValueAt5V(written.Value.ValueAt5V);
        model.SetValueAt0V(written.Value.ValueAt0V);
    }
    if (withLevel) {
        step = m_transfer.WriteLevelOutputBlock(levelSourceCount);
        if (!step.ok())
            return downloadFailure(step);
    }
    return {};
}

// Sends the text up to two times and succeeds as soon as a reply contains one of the
// acknowledgements. Each try waits the full waitMs before reading, so a silent receiver costs
// twice that time.
bool TOutputSequences::receiverExchange(const QByteArray& text, int waitMs, const QList<QByteArray>& acknowledgements)
{
    const QByteArray frame = TCommandLayer::BuildPassThroughFrame(ZAVOCommands.PassThrough, text, m_layer.Polynomial());
    for (int attempt = 0; attempt < ReceiverTries; ++attempt) {
        // Discards leftover input, so an old reply cannot be taken for the answer to this try.
        m_layer.PurgeInput();
        m_layer.WriteFrame(frame);
        m_layer.Delay(waitMs);
        const QByteArray reply = m_layer.ReadAllInput();
        for (const QByteArray& ack : acknowledgements)
            if (reply.contains(ack))
                return true;
        // Tested after the reply, so an acknowledgement that did arrive still counts; an abort
        // only prevents the next try.
        if (m_layer.AbortRequested())
            return false;
    }
    return false;
}

TLinkStatus TOutputSequences::EnterThirdGenerationTest()
{
    TLinkStatus status = m_transfer.SetOutputTestMode(EnterMode);
    if (status.ok())
        status = m_transfer.SetDebugVelocity(0);
    if (!status.ok())
        return status;
    // The receiver may answer in text or with these three bytes; any one of the listed forms is
    // enough.
    const QByteArray binaryAck("\x62\x05\x01", 3);
    if (!receiverExchange(ReceiverGo, ReceiverGoWaitMs, {",ACK", "GO", binaryAck}))
        return failed("IDS_NORESPONSE");
    return {};
}

// The closing pause runs whether or not the stop was acknowledged, giving the line a moment before
// the next command.
bool TOutputSequences::StopReceiverMessages()
{
    m_layer.PurgeInput();
    const bool stopped = receiverExchange(ReceiverStop, ReceiverStopWaitMs, {",ACK", "STOP"});
    m_layer.Delay(AfterStopPauseMs);
    return stopped;
}

// Writes one float to the test value address, replacing the message of a failed write but keeping
// its verdict.
TLinkStatus TOutputSequences::writeCell(float value)
{
    const TLinkStatus written = m_transfer.Execute({{OutputBlocks::ZVLTestValueAddress, OutputBlocks::SingleLe(value)}});
    if (written.ok())
        return written;
    TLinkStatus status = failed("IDS_OPCONFIG_SETVALUEFAIL");
    status.Verdict = written.Verdict;
    return status;
}

TLinkStatus TOutputSequences::SendTestValue(std::uint16_t debugVelocity, float cellValue)
{
    TLinkStatus all;
    all.add(m_transfer.SetDebugVelocity(debugVelocity));
    const TLinkStatus cell = writeCell(cellValue);
    all.add(cell);
    // The cell write alone decides success. A failed velocity step is still passed to add, but
    // this assignment overrides its effect on the verdict.
    all.Verdict = cell.Verdict;
    return all;
}

// Velocity and test cell are zeroed before test mode is left, and each step runs even if an
// earlier one failed. Receiver messages are not stopped here; that takes a separate
// StopReceiverMessages call.
TLinkStatus TOutputSequences::EndThirdGenerationTest()
{
    TLinkStatus all;
    collect(all, m_transfer.SetDebugVelocity(0));
    collect(all, writeCell(0.0f));
    collect(all, m_transfer.SetOutputTestMode(LeaveMode));
    return all;
}

// Splits the 80-byte image into three writes: bytes 0-15 and 16-31 to the two analogue blocks,
// bytes 32-79 to the frequency address in one piece. Both addresses must be known, otherwise
// nothing is written.
TLinkStatus TOutputSequences::ApplySlipSensor(const OutputBlocks::TSlipImage& image)
{
    using namespace OutputBlocks;
    const std::int32_t analogue = m_info.SetupTabInfo.Analogue[0].Address;
    const std::int32_t frequency = m_info.SetupTabInfo.Frequency[0].Address;
    if (analogue <= 0 || frequency <= 0)
        return failed("IDS_OPCONFIG_DOWNLOADFAIL");
    const QByteArray bytes = EncodeSlipImage(image);
    std::vector<TMemoryWrite> writes;
    for (int output = 0; output < 2; ++output)
        writes.push_back({static_cast<std::uint32_t>(analogue + output * SlipAnalogueBlockLength),
                          bytes.mid(output * SlipAnalogueBlockLength, SlipAnalogueBlockLength)});
    writes.push_back({static_cast<std::uint32_t>(frequency), bytes.mid(SlipFrequencyOffset, FrequencyBlocksLength)});
    const TLinkStatus written = m_transfer.Execute(writes);
    if (!written.ok())
        return downloadFailure(written);
    // Reads both block pairs back into the model. The cast selects the double-to-double form of
    // KmhToSpeed; the frequency read gets no converter.
    TLinkStatus read = m_transfer.ReadZVLOutputSettings(OutputKind::Voltage, static_cast<double (*)(double)>(&KmhToSpeed));
    read.add(m_transfer.ReadZVLOutputSettings(OutputKind::Frequency, nullptr));
    read.Verdict = LinkVerdict::Done; // the write is done; a failed read-back only leaves the model as it was
    return read;
}

// The cells lie at analogue + 8 and + 24 and at frequency + 16 and + 40. SendSlipTestValues relies
// on this order to match its four values.
std::optional<std::array<std::uint32_t, 4>> TOutputSequences::slipTestCells() const
{
    using namespace OutputBlocks;
    const std::int32_t analogue = m_info.SetupTabInfo.Analogue[0].Address;
    const std::int32_t frequency = m_info.SetupTabInfo.Frequency[0].Address;
    if (analogue <= 0 || frequency <= 0)
        return std::nullopt;
    const auto a = static_cast<std::uint32_t>(analogue) + SlipTestCellOffset;
    const auto f = static_cast<std::uint32_t>(frequency) + SlipFrequencyTestOffset;
    return std::array<std::uint32_t, 4>{a, a + SlipAnalogueBlockLength, f, f + SlipFrequencyBlockLength};
}

// Only switches the receiver; no output test mode is entered, so EndSlipTest has none to leave.
TLinkStatus TOutputSequences::StartSlipTest()
{
    if (!m_gps.SetGPSNmeaOutput(NmeaOn))
        return failed("IDS_OPCONFIG_RECEIVERFAIL");
    return {};
}

TLinkStatus TOutputSequences::SendSlipTestValues(const std::array<float, 4>& values)
{
    const std::optional<std::array<std::uint32_t, 4>> cells = slipTestCells();
    if (!cells)
        return failed("IDS_OPCONFIG_SETVALUEFAIL");
    TLinkStatus all;
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const TLinkStatus written = m_transfer.Execute({{(*cells)[i], OutputBlocks::SingleLe(values[i])}});
        // A failed cell does not end the loop, so the remaining cells still get their values,
        // which matters when EndSlipTest is zeroing them.
        if (!written.ok()) {
            TLinkStatus step = failed("IDS_OPCONFIG_SETVALUEFAIL");
            step.Verdict = written.Verdict;
            collect(all, step);
        }
    }
    return all;
}

// The cells are zeroed even when the receiver command fails, so no test value is left behind for
// that reason.
TLinkStatus TOutputSequences::EndSlipTest()
{
    TLinkStatus all;
    if (!m_gps.SetGPSNmeaOutput(NmeaOff))
        collect(all, failed("IDS_OPCONFIG_RECEIVERFAIL"));
    collect(all, SendSlipTestValues({0.0f, 0.0f, 0.0f, 0.0f}));
    return all;
}

/*
 * Carries bytes from the serial port through the framer and the packet decoders into the shared
 * live sample, then tells the consumers. A main packet fills the sample without announcing it; the
 * extra-channel packet after it completes, counts and announces it. Telemetry records bypass the
 * framer but end in the same announcement. The shared TComms object holds the counters, the
 * backlog and the pause and busy flags that steer this path. Whenever the byte stream is
 * interrupted, the framer and the pairing flag must be reset together.
 */
#include "uLiveReader.h"

#include "uCOMPort.h"
#include "uLinkConstants.h"

#include "core/uGlobal_Variables.h"
#include "core/uMathsFunctions.h"
#include "core/uUnitConversion.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <utility>

namespace
{
// An unset function and one that returns null both come out as null, so callers have one case to
// test.
QObject* call(const std::function<QObject*()>& f)
{
    return f ? f() : nullptr;
}
} // namespace

TLiveReader::TLiveReader(TCOMPort& port, TComms& comms, TGlobalVariables& globals, TMathsFunctions* maths,
                         QObject* parent)
    : QObject(parent), m_port(port), m_comms(comms), m_globals(globals), m_maths(maths),
      m_decoder(comms, globals, maths),
      m_framer(globals.Constants.CRCPolynomial)
{
    m_noComms.setInterval(LinkConstants::NoCommsIntervalMs);
    // Single shot: one silence gives one report, and the next fed receive event arms the timer
    // again.
    m_noComms.setSingleShot(true);
    connect(&m_noComms, &QTimer::timeout, this, &TLiveReader::commsTimeout);
}

void TLiveReader::Attach()
{
    // A second connect of the same signal would run ReceiveData twice for one receive event.
    if (m_attached)
        return;
    m_attached = true;
    breakStream();
    connect(&m_port.Comm1(), &SerialPort::rxChar, this, &TLiveReader::ReceiveData);
}

void TLiveReader::Detach()
{
    if (!m_attached)
        return;
    m_attached = false;
    disconnect(&m_port.Comm1(), &SerialPort::rxChar, this, &TLiveReader::ReceiveData);
}

void TLiveReader::discardInput()
{
    SerialPort& port = m_port.Comm1();
    port.purge(QSerialPort::Input);
    (void)port.readAll();
    breakStream();
}

void TLiveReader::breakStream()
{
    // A packet begun before the break would be completed with bytes from after it.
    m_framer.clear();
    m_mainAwaitsExtra = false;
    m_comms.SamplesInStream = 0;
}

void TLiveReader::PortOpened()
{
    if (m_attached)
        discardInput();
}

void TLiveReader::ConversationStarts()
{
    breakStream();
}

// The order of the tests matters. A pause returns before the timer is stopped, so a running timer
// can still expire; the mode and busy exits leave it stopped. While the command layer is busy the
// bytes stay in the port for it.
void TLiveReader::ReceiveData()
{
    if (m_comms.Paused) {
        discardInput();
        return;
    }
    m_noComms.stop();
    SerialPort& port = m_port.Comm1();
    m_comms.BytesQueued = static_cast<std::int32_t>(port.bytesAvailable() + m_framer.buffered());
    if (!m_globals.RealTimeMode) {
        discardInput();
        return;
    }
    if (m_comms.Busy)
        return; // the command layer reads the port now
    Feed(port.readAll());
    // Started after Feed, so the time spent decoding and telling consumers does not count as
    // silence.
    m_noComms.start();
}

void TLiveReader::Feed(QByteArrayView bytes)
{
    m_framer.setPolynomial(m_globals.Constants.CRCPolynomial);
    m_framer.append(bytes);
    while (std::optional<RawPacket> packet = m_framer.next()) {
        // Refreshed per packet, so the threshold tests see the backlog left behind it: 100 bytes
        // fed, a 60-byte packet taken and an empty port give 40.
        m_comms.BytesQueued = static_cast<std::int32_t>(m_port.Comm1().bytesAvailable() + m_framer.buffered());
        handlePacket(*packet);
    }
}

void TLiveReader::showState(const char* key, const QColor& colour)
{
    if (Consumers.ShowSourceState)
        Consumers.ShowSourceState(Translations::tr(key), colour);
}

void TLiveReader::handlePacket(const RawPacket& packet)
{
    const std::optional<DecodedPacket> decoded = decodePacket(packet);
    if (!decoded)
        return;
    if (const auto* extra = std::get_if<ExtraChannelFields>(&*decoded)) {
        // Reads and clears the flag in one step: for main, extra, extra, the second extra packet
        // is announced but neither counted nor logged.
        const bool withItsMain = std::exchange(m_mainAwaitsExtra, false);
        m_decoder.ApplyExtraChannels(*extra, packet.CrcGood);
        // Without its main packet (lost to the line, or to a break between the two) it completes the sample
        // before again: no sample of the stream, which the log holds already, or which came before the break.
        if (withItsMain)
            ++m_comms.SamplesInStream;
        notifyConsumers(true);
        if (withItsMain && m_comms.PCLogging && Consumers.LogLiveSample) Consumers.LogLiveSample();
    } else if (std::holds_alternative<SpeedSensorFields>(*decoded)) {
        showState("IDS_SPEEDSENSOR", SourceGreen);
    } else if (const auto* position = std::get_if<ReferencePositionFields>(&*decoded)) {
        m_decoder.ApplyReferencePosition(*position, packet.CrcGood);
    } else if (const auto* main = std::get_if<MainPacketFields>(&*decoded)) {
        handleMainPacket(packet, *main);
    }
}

void TLiveReader::handleMainPacket(const RawPacket& packet, const MainPacketFields& fields)
{
    m_decoder.SetLoggerType(packet.Kind);
    // The count rises below, so ten packets are decoded and the eleventh starts the read. The flag
    // is set before returning; otherwise the count, still 10, would stop the next packet here too.
    if (!m_comms.ChannelNamesRead && m_comms.PacketsDecoded == 10) {
        // The read is a conversation with the logger: it starts once this receive event is over. This
        // packet is not decoded, as the conversation will take the port.
        m_comms.ChannelNamesRead = true;
        m_mainAwaitsExtra = false;
        QTimer::singleShot(0, this, &TLiveReader::channelNamesDue);
        return;
    }
    m_mainAwaitsExtra = true;
    ++m_comms.PacketsDecoded;
    m_comms.ExpectedPacketLength = static_cast<std::int32_t>(packet.Bytes.size());
    const MainPacketOutcome outcome = m_decoder.ApplyMainPacket(fields, packet.CrcGood);
    // Encoded only for a connected link: most of the time nobody listens.
    if (outcome.Telemetry && m_telemetry != nullptr && m_telemetry->Connected())
        m_telemetry->Offer(encodeTelemetryRecord(*outcome.Telemetry));
    // With a backlog at or above the threshold the label stays as it is, so a buffer-full text is
    // not overwritten.
    if (m_comms.BytesQueued < m_comms.QueueThreshold)
        showState("IDS_COMMSOK", SourceGreen);
}

void TLiveReader::channelNamesDue()
{
    if (Consumers.ReadChannelNames)
        Consumers.ReadChannelNames();
    if (Consumers.LiveWindows)
        for (QObject* window : Consumers.LiveWindows())
            sendAppMessage(window, WM_CHANNELSCHANGED, 0, 0);
    sendAppMessage(call(Consumers.ReportGenerator), WM_CHANNELSCHANGED, 0, 0);
}

// One path is taken: lap timing first, then the deviation set-up, otherwise the report generator
// and the live windows. With testThreshold set, a backlog at the threshold or above skips the live
// windows and shows the warning instead, but sampleReady is emitted in all cases.
void TLiveReader::notifyConsumers(bool testThreshold)
{
    if (QObject* lapTiming = call(Consumers.LapTiming)) {
        sendAppMessage(lapTiming, WM_NEWLIVEDATA, 0, 0);
    } else if (QObject* deviation = call(Consumers.Deviation)) {
        sendAppMessage(deviation, WM_NEWLIVEDATA, 0, 0);
    } else {
        sendAppMessage(call(Consumers.ReportGenerator), WM_NEWLIVEDATA, 0, 0);
        if (Consumers.LiveManagerExists && Consumers.LiveManagerExists()) {
            if (!testThreshold || m_comms.BytesQueued < m_comms.QueueThreshold) {
                if (Consumers.LiveWindows)
                    for (QObject* window : Consumers.LiveWindows())
                        sendAppMessage(window, WM_NEWLIVEDATA, 0, 0);
            } else {
                showState("IDS_COMBUFFULL", SourceRed);
                if (Consumers.ShowBufferWarning)
                    Consumers.ShowBufferWarning();
            }
        }
    }
    emit sampleReady();
}

// Clearing PacketsDecoded makes LoggerStreaming false and restarts the count towards the
// channel-name read. During a pause the state is reset just the same, but nobody is told.
void TLiveReader::commsTimeout()
{
    m_comms.ExtraPacketSeen = false;
    m_comms.PacketsDecoded = 0;
    m_comms.SamplesInStream = 0;
    m_globals.SplitInfo.OriginSet = false;
    if (!m_comms.Paused) {
        sendAppMessage(call(Consumers.MainWindow), WM_NOCOMMS, 0, 0);
        if (Consumers.LiveWindows)
            for (QObject* window : Consumers.LiveWindows())
                sendAppMessage(window, WM_NOCOMMS, 0, 0);
        sendAppMessage(call(Consumers.DiskLogging), WM_NOCOMMS, 0, 0);
        sendAppMessage(call(Consumers.Deviation), WM_NOCOMMS, 0, 0);
        sendAppMessage(call(Consumers.LapTiming), WM_NOCOMMS, 0, 0);
        emit noComms();
    }
    m_comms.SetCentreLineDeviation(0);
    m_noComms.stop();
}

bool TLiveReader::LoggerStreaming() const
{
    return m_comms.PacketsDecoded > 0 && m_port.Comm1().isOpen();
}

void TLiveReader::ReceiveTelemetry(const TelemetryRecord& record)
{
    TComms& c = m_comms;
    // The old sample must be saved before the assignments below overwrite it; the trigger and the
    // speed are saved the same way, just before their new values.
    c.CopyPreviousSample();
    c.StatusByte = record.Status;
    c.StatusBit7 = record.Status & 0x80;
    c.PreviousTrigger = c.Trigger;
    c.Trigger = record.Status & 0x40;
    c.SetStatusBit5(record.Status & 0x20, m_globals.ZAVOType);
    // The low five bits are the satellite count: status 0x4A has the trigger bit 0x40 set and 10
    // satellites.
    c.Satellites = record.Status & 0x1F;
    c.RawTime = record.Time;
    c.Time = record.Time / 100.0;
    c.Latitude = record.Latitude / 100000.0;
    c.Longitude = record.Longitude / 100000.0;
    c.PreviousSpeedKnots = c.SpeedKnots;
    c.SpeedKnots = record.Speed / 100.0;
    // Speed comes in hundredths of a knot: 5000 is 50 knots, or 92.6 km/h, which is then converted
    // to Speed's unit.
    c.Speed = KmhToSpeed(c.SpeedKnots * 1.852);
    ++c.SamplesInStream;
    if (!m_globals.SplitInfo.OriginSet && c.Latitude != 0 && c.Longitude != 0 && m_maths != nullptr)
        m_maths->SetTrackOrigin(c.Latitude, c.Longitude);
    // BytesQueued describes the serial link, so a telemetry sample is announced without testing
    // it.
    notifyConsumers(false);
    showState("IDS_COMMSOK", SourceGreen);
}

#pragma once
// The live-stream reader: runs on every receive event of the logger's port while the logger is the data
// source, takes whole packets from the stream, puts them into the live sample and announces each complete
// sample (after its extra-channel packet) with WM_NEWLIVEDATA. A silent link is reported with WM_NOCOMMS.
// Nothing here lets the event loop run, so no other event can see a packet half-decoded; the channel-name
// read of a new connection is started after the receive event has returned.
#include "uComms.h"
#include "uLiveDecoder.h"
#include "uLivePackets.h"
#include "uTelemetry.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TCOMPort;
class TGlobalVariables;
class TMathsFunctions;

/// Who is told of live samples; each member may be empty (nobody of that kind).
struct TLiveConsumers {
    std::function<QObject*()> LapTiming;       ///< lap timing's window while it is open
    std::function<QObject*()> Deviation;       ///< the centre-line deviation set-up while open
    std::function<QObject*()> ReportGenerator; ///< the report generator while open
    std::function<QObject*()> DiskLogging;     ///< the disk-logging window while open
    std::function<QObject*()> MainWindow;
    std::function<bool()> LiveManagerExists;
    std::function<QList<QObject*>()> LiveWindows; ///< in list order
    /// Shows a text in the main window's source state label.
    std::function<void(const QString& text, const QColor& colour)> ShowSourceState;
    /// Shows the buffer warning unless it shows already or was switched off.
    std::function<void()> ShowBufferWarning;
    /// Reads the logger's channel names (a conversation with the logger).
    std::function<void()> ReadChannelNames;
    /// PC logging of one sample.
    std::function<void()> LogLiveSample;
};

inline const QColor SourceGreen{0, 128, 0};
inline const QColor SourceRed{255, 0, 0};

class TLiveReader : public QObject
{
    Q_OBJECT
public:
    /// maths may be nullptr.
    TLiveReader(TCOMPort& port, TComms& comms, TGlobalVariables& globals, TMathsFunctions* maths,
                QObject* parent = nullptr);

    /// Attaches the reader to the port's receive event, or detaches it.
    void Attach();
    void Detach();
    [[nodiscard]] bool Attached() const { return m_attached; }

    /// The receive-event handler.
    void ReceiveData();
    /// Feeds bytes as if they had been read from the port (replay, tests of the decoding alone).
    void Feed(QByteArrayView bytes);
    /// The port was opened: what it held was sent before and is dropped, so that the stream starts with
    /// what the logger sends from now on.
    void PortOpened();
    /// A conversation takes the link and drops what the logger sends meanwhile: the packet in flight cannot
    /// be completed.
    void ConversationStarts();
    /// A telemetry record received: fills the sample and announces it like a serial one.
    void ReceiveTelemetry(const TelemetryRecord& record);
    /// The logger is the source of the live sample: its packets arrive on the open port, and the link has not
    /// fallen silent since the first of them (the no-data time ends that).
    [[nodiscard]] bool LoggerStreaming() const;

    /// Time without a receive event after which the link counts as silent (2000 ms).
    void SetNoCommsInterval(int ms) { m_noComms.setInterval(ms); }
    [[nodiscard]] int NoCommsInterval() const { return m_noComms.interval(); }
    void StopNoCommsTimer() { m_noComms.stop(); }
    void StartNoCommsTimer() { m_noComms.start(); }
    [[nodiscard]] bool NoCommsTimerActive() const { return m_noComms.isActive(); }

    /// Where the record of each good main packet goes; nullptr sends none.
    void SetTelemetry(TTelemetryLink* telemetry) { m_telemetry = telemetry; }

    TLiveConsumers Consumers;
    [[nodiscard]] TLiveDecoder& Decoder() { return m_decoder; }
    [[nodiscard]] const LiveStreamFramer& Framer() const { return m_framer; }

signals:
    /// A complete sample was announced.
    void sampleReady();
    /// The link fell silent.
    void noComms();

private:
    void handlePacket(const RawPacket& packet);
    void handleMainPacket(const RawPacket& packet, const MainPacketFields& fields);
    void notifyConsumers(bool testThreshold);
    void channelNamesDue();
    void commsTimeout();
    void showState(const char* key, const QColor& colour);
    void discardInput();
    void breakStream();

    TCOMPort& m_port;
    TComms& m_comms;
    TGlobalVariables& m_globals;
    TMathsFunctions* m_maths;
    TLiveDecoder m_decoder;
    LiveStreamFramer m_framer;
    QTimer m_noComms;
    TTelemetryLink* m_telemetry = nullptr;
    bool m_attached = false;
    /// The last main packet decoded (after the last break in the stream) waits for its extra-channel packet.
    bool m_mainAwaitsExtra = false;
};

#pragma once
// The link to one module over the serial port: the wait for a reply of known length, the input drain and the
// conversations of the settings protocol (quiet and noise, serial number, seed, unlock, reload, block read and
// write). Each conversation returns its outcome with the message the user should see; the caller decides
// whether to show it. Waits run the event loop (platform Waiting), so the window stays live.
#include "platform/Dialogs.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class SerialPort;

namespace Ostrelle
{

/// Outcome of one conversation.
struct TLinkResult {
    bool Ok = false;
    QByteArray Data; ///< the reply's data on success
    QString Message; ///< what went wrong, translated; empty when nothing is to be said
    MessageKind Kind = MessageKind::Error;
};

/// The link state the receive event and the waits share.
struct TComms {
    qint64 RxCount = 0;      ///< received bytes waiting, as last seen
    bool TimerFired = false; ///< the last wait ran out
};

class TZAVO_Comms : public QObject
{
    Q_OBJECT
public:
    /// Longest wait for one reply.
    static constexpr int DefaultReplyTimeoutMs = 1250;
    /// Pause between sending a serial-number request and waiting for its reply.
    static constexpr int SerialReplyPauseMs = 5;
    /// Quiet attempts before giving up, and the silence that proves the unit has stopped sending.
    static constexpr int QuietAttempts = 5;
    static constexpr int QuietSettleMs = 50;
    static constexpr int QuietSilenceMs = 500;
    /// Sends of the serial-number and unlock requests; waits of the seed, reload, read and write replies.
    static constexpr int SerialSends = 3;
    static constexpr int UnlockSends = 3;
    static constexpr int SeedWaits = 3;
    static constexpr int ReloadWaits = 7;
    static constexpr int BlockWaits = 3;

    /// port must outlive the link.
    explicit TZAVO_Comms(SerialPort& port, QObject* parent = nullptr);

    [[nodiscard]] SerialPort& Port() { return m_port; }
    [[nodiscard]] TComms& Comms() { return m_comms; }
    void SetReplyTimeout(int ms) { m_replyTimeout = ms; }
    [[nodiscard]] int ReplyTimeout() const { return m_replyTimeout; }

    /// True once the port reported that its device went away (unplugged, switched off), until the port is
    /// opened or closed again or ForgetDeviceLoss() is called. Every wait ends at once while it holds, and
    /// the conversations fail with DeviceLostMessage().
    [[nodiscard]] bool DeviceLost() const { return m_lost; }
    /// A new operation starts: a loss reported before it no longer counts.
    void ForgetDeviceLoss() { m_lost = false; }
    /// "The connection to the module on <device> was lost" and what to check.
    [[nodiscard]] QString DeviceLostMessage() const;

    /// Called at every wait of the serial-number, seed, unlock, reload and quiet conversations.
    std::function<void()> StepMainProgress;

    /// Runs the event loop for ms milliseconds.
    void Delay(int ms);
    /// Lets the event loop run until the unit has sent something, at most limitMs (ends early when the unit is
    /// lost); true when bytes are queued.
    bool AwaitInput(int limitMs);
    /// Waits up to ReplyTimeout() for count bytes and takes exactly them; empty on time-out (what arrived
    /// stays queued). earlyEnd, when given, may end the wait sooner on the bytes queued so far; the wait then
    /// returns empty too and the bytes stay queued for the caller to look at with Queued().
    [[nodiscard]] QByteArray ReadReply(qsizetype count,
                                       const std::function<bool(QByteArrayView)>& earlyEnd = {});
    /// The bytes received and not yet taken.
    [[nodiscard]] QByteArrayView Queued();
    /// While bytes were seen waiting (RxCount), throws away everything received until nothing more is.
    void DrainInput();
    /// Writes a frame; false when the port refuses it.
    bool Send(const QByteArray& frame);

    /// Quiet (true) asks the unit to stop sending and succeeds once it has been silent; noise (false) lets it
    /// talk again and always succeeds.
    [[nodiscard]] TLinkResult QuietNoiseTest(bool quiet);
    /// The 8 data bytes of the serial-number reply.
    [[nodiscard]] TLinkResult GetSerial();
    /// The seed reply without its first byte and CRC: status, seed high, seed low.
    [[nodiscard]] TLinkResult GetSeed();
    /// Unlocks with the key computed from the seed.
    [[nodiscard]] TLinkResult UnlockUnit(std::uint16_t seed);
    /// Tells the unit to reload its settings; Data is the one byte 01 on success.
    [[nodiscard]] TLinkResult Reload();
    /// Reads count (1..256) bytes of settings memory at address.
    [[nodiscard]] TLinkResult UploadBlock(std::uint32_t address, int count);
    /// Writes data (1..255 bytes) at address.
    [[nodiscard]] TLinkResult DownloadBlock(std::uint32_t address, const QByteArray& data);

private:
    void stepMain();
    /// The failure of a conversation that got no reply: the lost device, or no response.
    [[nodiscard]] TLinkResult noReply() const;
    QByteArray waitReply(qsizetype count, int waits, bool stepMainEachWait,
                         const std::function<bool(QByteArrayView)>& earlyEnd = {});

    SerialPort& m_port;
    TComms m_comms;
    QByteArray m_rx; // received bytes not yet taken, in order
    int m_replyTimeout = DefaultReplyTimeoutMs;
    bool m_lost = false; // the abort flag of every wait
};

} // namespace Ostrelle

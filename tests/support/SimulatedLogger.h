#pragma once
// A simulated logger on the far end of a pseudo-terminal. The program opens devicePath() as its serial port
// and meets a logger that sends the live stream (a main packet and its extra-channel packet per sample, at
// a chosen rate, under any of the 13 tags, with the chosen fields), answers command frames, holds a settings
// memory at 3-byte addresses, refuses writes while locked and unlocks on the right key, and answers text
// passed through to its GPS receiver. It can drop, corrupt, split or delay what it sends, go silent or
// answer late.
//
// Its packet and reply encoders are its own, written from the protocol description, so that the program's
// decoders are checked against a second reading rather than against themselves.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

class SimulatedLogger : public QObject
{
    Q_OBJECT
public:
    /// The fields of one sample as sent (unscaled).
    struct Sample {
        std::uint8_t Status = 0x08; ///< 8 satellites
        std::uint32_t Time = 0;     ///< hundredths of a second since midnight
        std::uint32_t Latitude = 0; ///< as sent: two's complement (third generation) or sign and magnitude
        std::uint32_t Longitude = 0;
        std::uint16_t Velocity = 0; ///< hundredths of a knot
        std::uint16_t Heading = 0;  ///< hundredths of a degree
        std::int32_t Height = 0;    ///< hundredths of a metre
        std::int8_t VerticalVelocity = 0, LongAccel = 0, LatAccel = 0;
        std::array<std::uint32_t, 4> Analogue{};
        std::uint8_t GlonassSats = 0, GPSSats = 0;
        std::int16_t YawRate = 0, YawLatAcc = 0, Spare1 = 0, Spare2 = 0, SolutionType = 0;
        std::int32_t VelocityQuality = 0;
        std::uint16_t CardBufferSize = 0;
        std::uint32_t RamAddress = 0;
        std::uint32_t Event1 = 0;
        std::array<std::uint32_t, 32> Mask2Values{}; ///< by mask-2 bit
        std::array<std::uint32_t, 32> Extra{};       ///< extra channel n at index n - 1
    };

    explicit SimulatedLogger(QObject* parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_pty.isOpen(); }
    [[nodiscard]] QString devicePath() const { return m_pty.slavePath(); }
    [[nodiscard]] PseudoTerminal& terminal() { return m_pty; }

    // ---- live stream ----
    QByteArray Tag = "$ZAVOL$";      ///< one of the 13 tags
    std::uint32_t Mask1 = 0x3F;       ///< satellites, time, latitude, longitude, velocity, heading
    std::uint32_t Mask2 = 0;
    std::uint32_t ExtraMask = 0;
    Sample Current;
    /// Hundredths added to the time after each sample (5 at 20 Hz).
    std::uint32_t TimeStep = 5;

    /// The packets of the current sample, with their CRCs.
    [[nodiscard]] QByteArray mainPacket() const;
    [[nodiscard]] QByteArray extraPacket() const;
    /// Sends the current sample (main and extra-channel packet) and advances the time. A sample finds the
    /// line full when nobody has read it for long: it is not sent.
    void sendSample();
    /// True while nothing sent earlier waits to be taken by the program: a sample sent now goes out. A test
    /// that streams a drive of its own sends its next sample only then, so that a busy program loses none.
    [[nodiscard]] bool lineFree() const { return m_pty.bytesToWrite() == 0; }
    /// Sends samples at rateHz from the event loop while the serial output is on.
    void startStream(int rateHz);
    void stopStream();
    /// The logger's serial output, switched by the program's command.
    [[nodiscard]] bool serialOutputOn() const { return m_outputOn; }
    void setSerialOutputOn(bool on) { m_outputOn = on; }

    // ---- faults ----
    void dropNextBytes(int count) { m_dropBytes = count; }
    /// Flips a byte in the middle of the next packet sent.
    void corruptNextPacket() { m_corruptNext = true; }
    /// Writes everything in pieces of chunk bytes, gapMs apart (0: at once).
    void setChunking(int chunk, int gapMs);
    /// Sends nothing at all: no stream, no replies.
    void setSilent(bool silent) { m_silent = silent; }
    /// Answers commands this much later.
    void setReplyDelay(int ms) { m_replyDelayMs = ms; }
    /// Writes bytes as they are (through the faults above).
    void writeRaw(const QByteArray& bytes);
    /// How the answers to command frames go wrong; the stream is not touched.
    enum class AnswerFault {
        None,
        Unanswered, ///< the frame is ignored, as if it never came
        Garbled,    ///< a byte of each answer is flipped
        Cut,        ///< each answer loses its last bytes
        Foreign,    ///< another program's text comes before each answer
    };
    /// Spoils the answers to the next \a frames command frames as \a fault says (None: no longer).
    void spoilAnswers(AnswerFault fault, int frames);
    /// Command frames still to be spoiled.
    [[nodiscard]] int framesToSpoil() const { return m_spoilFrames; }

    // ---- command side ----
    int Polynomial = 0x1021;
    bool Locked = false;
    bool LockReads = false; ///< a locked logger also refuses reads
    std::uint16_t Seed = 0x1234;
    /// Polynomial of the key the logger expects; another value makes every key wrong.
    int KeyPolynomial;
    /// The serial-number reply: unit-type code, type letter, six digits. A third-generation logger by default,
    /// as its default tag says; SimulatedLoggerSettings gives it the whole identity of a profile.
    QByteArray SerialNumber = "\x16L012345";
    std::uint8_t CardByte = 0x01;
    /// Second byte of the status that follows the acknowledgement of a card close or open.
    std::uint8_t CardCloseOutcome = 0x02;
    /// Answers to pass-through texts: the first key that the text starts with gives the answer.
    QList<QPair<QByteArray, QByteArray>> PassThroughAnswers;
    /// Every whole frame received, in order.
    QList<QByteArray> Frames;
    /// Every byte received, frames or not, in order.
    QByteArray Received;
    [[nodiscard]] std::uint8_t memory(std::uint32_t address) const;
    void setMemory(std::uint32_t address, const QByteArray& bytes);
    /// Every byte of the settings memory ever set, by address.
    [[nodiscard]] const std::map<std::uint32_t, std::uint8_t>& memoryImage() const { return m_memory; }
    void clearMemory() { m_memory.clear(); }
    /// A further part of the logger (its settings, its module bus) sees each trusted frame first and returns
    /// true when it has answered it.
    std::function<bool(const QByteArray& frame)> FrameHook;
    /// Sends a reply as the command side does (after the reply delay).
    void reply(const QByteArray& bytes);

    /// CRC-16 of the protocol (MSB first, initial value 0) with a polynomial.
    [[nodiscard]] static std::uint16_t crc16(QByteArrayView bytes, int polynomial);
    /// bytes followed by their CRC, high byte first.
    [[nodiscard]] QByteArray withCrc(QByteArray bytes) const;

signals:
    void frameReceived(const QByteArray& frame);

private:
    void receive();
    void handleFrame(const QByteArray& frame);
    void answerFrame(const QByteArray& frame);
    void handleCommand(std::uint8_t command, QByteArrayView data);
    void send(QByteArray bytes);
    void pump();
    [[nodiscard]] QByteArray spoiled(QByteArray answer) const;

    PseudoTerminal m_pty;
    QTimer m_stream;
    QTimer m_chunkTimer;
    QByteArray m_incoming;
    QByteArray m_outgoing;
    std::map<std::uint32_t, std::uint8_t> m_memory;
    bool m_outputOn = true;
    bool m_silent = false;
    bool m_corruptNext = false;
    int m_dropBytes = 0;
    int m_chunk = 0;
    int m_replyDelayMs = 0;
    AnswerFault m_fault = AnswerFault::None;
    int m_spoilFrames = 0;
    bool m_spoiling = false; ///< the frame being answered is one to spoil
};

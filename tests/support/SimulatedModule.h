#pragma once
// A simulated add-on module on the far end of a pseudo-terminal, for the module program. It chatters until
// told to be quiet, answers the settings protocol (serial number, seed and unlock, reload, 256-byte block
// reads and byte writes of a 4096-byte settings memory, the locked refusal) and, as the maker's USB unit, the
// fast transfer (identity, seed, unlock, 1024-byte blocks of 0x10000-0x2FFFF, numbered error replies).
//
// A pty carries bytes at any speed, so the module reads the speed the program set on its end with every
// whole frame, records it, and answers only when it matches its own. Its frames and CRC are built from its
// own reading of the protocol, never with the program's codecs.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

class SimulatedModule : public QObject
{
    Q_OBJECT
public:
    /// One whole frame the program sent, with the speed its port was set to at that moment.
    struct Frame {
        QByteArray Bytes;
        int Baud = 0;
    };
    /// Faults applied to every reply while set.
    enum class Fault {
        None,
        Silent, ///< no reply at all (noise goes on)
        Short,  ///< the reply's last byte is left off
        Late,   ///< the reply comes after LateMs
        BadCrc, ///< the reply's CRC high byte is flipped
    };

    /// Size of the settings memory and of the fast-transfer range.
    static constexpr int MemorySize = 4096;
    static constexpr std::uint32_t FastBase = 0x10000;
    static constexpr int FastSize = 0x20000;

    explicit SimulatedModule(QObject* parent = nullptr);
    ~SimulatedModule() override;

    [[nodiscard]] bool isOpen() const { return m_pty.isOpen() && m_slaveFd >= 0; }
    [[nodiscard]] QString devicePath() const { return m_pty.slavePath(); }
    [[nodiscard]] PseudoTerminal& terminal() { return m_pty; }

    // ---- identity and state ----
    std::uint8_t UnitType = 4;          ///< first data byte of the serial-number reply
    std::uint8_t SecondByte = '0';      ///< second data byte ('x' marks a speed sensor)
    QByteArray Serial = "123456";       ///< six characters
    int Baud = 115200;                  ///< the speed the settings protocol is answered at
    bool UsbUnit = false;               ///< answers the fast transfer at FastBaud
    int FastBaud = 1000000;
    QByteArray FastSerial = "A01234567"; ///< nine characters: the first and characters 3..9 travel
    bool FastIdentityBlank = false;     ///< identity of sixteen FF bytes (no serial number)
    bool Locked = true;                 ///< refuses memory access until unlocked
    std::uint16_t Seed = 0x2A5C;
    std::uint8_t SeedStatus = 1;
    QByteArray Memory;                  ///< MemorySize bytes
    QByteArray FastMemory;              ///< FastSize bytes, from FastBase
    int Reloads = 0;                    ///< reload commands obeyed

    // ---- talking ----
    /// False: the module never actually chatters, whatever the quiet and noise commands say (chatter races the
    /// first serial-number request of a search, which tests about other things keep out of their way).
    bool Chatters = true;
    /// True while the module sends its noise; the quiet command stops it, the noise command starts it.
    [[nodiscard]] bool noisy() const { return m_noisy; }
    void setNoisy(bool noisy);

    // ---- faults ----
    Fault CurrentFault = Fault::None;
    int LateMs = 1500;
    /// Settings block reads answered before the module falls silent to them, as if stopped mid-read
    /// (negative: all are answered).
    int BlockReadsBeforeSilence = -1;
    /// Fast-transfer error code to answer the next block read or write with (0: none).
    std::uint32_t FastErrorCode = 0;

    /// Plausible settings (every channel named) in the settings memory and, for the USB unit, at the start
    /// of its fast range, which is the same memory there. Set UsbUnit first.
    void FillDemoSettings();

    /// Every whole frame received, in order.
    QList<Frame> Frames;
    /// Just the speeds of those frames.
    [[nodiscard]] QList<int> frameBauds() const;

    /// CRC-16/XMODEM.
    [[nodiscard]] static std::uint16_t crc(QByteArrayView bytes);
    /// CRC-16 with another polynomial (MSB first, initial 0), for the unlock keys.
    [[nodiscard]] static std::uint16_t crcWith(QByteArrayView bytes, std::uint16_t polynomial);
    /// The speed the program's end of the pty is set to (0 when unreadable).
    [[nodiscard]] int programBaud() const;

private:
    void receive();
    qsizetype frameLength(QByteArrayView bytes) const;
    void handleFrame(const QByteArray& frame);
    void handleSettingsFrame(const QByteArray& frame);
    void handleFastFrame(const QByteArray& frame);
    void reply(QByteArray body);
    void fastError(std::uint32_t code);
    void sendNoise();

    PseudoTerminal m_pty;
    int m_slaveFd = -1; // our own handle on the program's end, to read its speed
    QByteArray m_incoming;
    QTimer m_noise;
    bool m_noisy = true;
    QElapsedTimer m_lastFrame; // last frame answered at our speed
};

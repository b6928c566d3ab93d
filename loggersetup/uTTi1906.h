#pragma once
// The bench multimeter of the production calibration: a serial instrument at 9600 baud that takes text
// commands ended by a line feed ("VDC\n", "RANGE n\n", "READ?\n") and answers a reading with an 18-byte line
// whose first 11 characters are the value and whose 12th is a space.
//
// Received bytes collect in a bounded ring between requests; a read moves them into a bounded line. Neither
// ever overwrites bytes not yet taken: once full they stop storing and the read fails.
#include "platform/SerialPort.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <optional>

class TTTi1906Form : public QObject
{
    Q_OBJECT
public:
    static constexpr int RingSize = 256;
    static constexpr int LineCapacity = 256;
    static constexpr int ReadTimeoutMs = 1000;
    static constexpr int ReplyLength = 18;
    static constexpr int ValueLength = 11;
    static constexpr qint32 BaudRate = 9600;

    explicit TTTi1906Form(QObject* parent = nullptr);

    /// The meter's port (9600 baud, no flow control, DTR and RTS off); the COM Port menu binds to it.
    [[nodiscard]] SerialPort& TTiCommPort() { return m_port; }

    /// Purges the port, empties the ring, writes bytes and waits until they have left. False when the
    /// port is closed or refuses them.
    bool SendText(const QByteArray& bytes);
    /// Selects DC volts; no reply is awaited.
    bool SelectVDC();
    /// Selects range n; no reply is awaited.
    bool SetRange(int n);
    /// Collects received bytes into the line until a pass stored a line feed (bytes after it included).
    /// False on time-out, or when the ring or the line ran full on the way.
    bool ReadLine(int timeoutMs);
    /// Asks for one reading and waits up to timeoutMs for its line: exactly 18 bytes with a space at the 12th,
    /// whose first 11 characters are a number written with '.'. Nothing when the meter is silent or the line
    /// is not a reading.
    [[nodiscard]] std::optional<double> ReadValue(int timeoutMs = ReadTimeoutMs);

    /// The last line collected by ReadLine().
    [[nodiscard]] const QByteArray& Line() const { return m_line; }

private:
    void TTiCommPortRxChar();
    void emptyRing();

    SerialPort m_port;
    std::array<char, RingSize> m_ring{};
    int m_writeIndex = 0;
    int m_readIndex = 0;
    int m_count = 0;
    bool m_ringOverflow = false;
    QByteArray m_line;
};

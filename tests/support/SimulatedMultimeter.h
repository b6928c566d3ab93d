#pragma once
// A bench multimeter on a pseudo-terminal: it takes "VDC\n", "RANGE n\n" and "READ?\n" and answers a reading
// with an 18-byte line: the value in 11 characters, a space, " VDC\r\n" padding. Its volts come from a source
// (a fixed value, or the simulated logger's output when bound to it). It can be told to misbehave the ways
// a real meter or its cable does.
#include "PseudoTerminal.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

class SimulatedMultimeter : public QObject
{
    Q_OBJECT
public:
    /// How the next readings go wrong.
    enum class Fault {
        None,
        Silent,        ///< no answer at all
        ShortLine,     ///< 17 bytes
        LongLine,      ///< 19 bytes
        NotANumber,    ///< 18 bytes whose value field is no number
        TrailingBytes, ///< the line followed at once by more bytes
        Flood,         ///< more than 256 bytes at once, ending in a line feed
    };

    explicit SimulatedMultimeter(QObject* parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_pty.isOpen(); }
    /// The device path the program opens as the meter's port.
    [[nodiscard]] QString portPath() const { return m_pty.slavePath(); }

    /// Where a reading's volts come from; Volts when empty.
    std::function<double()> VoltsSource;
    /// The reading without a source.
    double Volts = 0.0;
    /// Added to every reading (a meter out of calibration).
    double Error = 0.0;
    /// Delay of each answer in milliseconds.
    int ReplyDelayMs = 0;
    Fault CurrentFault = Fault::None;

    /// Every command line received, without its line feed, in order.
    QList<QByteArray> Commands;
    /// The state the commands left.
    bool DcVolts = false;
    int Range = -1;

    /// The answer line to a reading of volts (exactly 18 bytes).
    [[nodiscard]] static QByteArray readingLine(double volts);

private:
    void receive();
    void command(const QByteArray& line);
    void answer();

    PseudoTerminal m_pty;
    QByteArray m_pending;
};

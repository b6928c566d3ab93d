#pragma once
// The internal A/D channels of a simulated third-generation logger: command 31 answers the four live values
// (FF, 01, four singles least significant byte first, CRC). The values can be chosen, and replies made late,
// refused (status 00) or left out. The naming records live in the logger's settings memory like any block.
// Sits in front of whatever part answered frames before it and hands every other frame on.
#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>

class SimulatedLogger;

class SimulatedInternalAD : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedInternalAD(SimulatedLogger& logger, QObject* parent = nullptr);
    ~SimulatedInternalAD() override;

    /// The live values of channels 0-3.
    std::array<float, 4> Values{};
    /// The status byte of the reply (01 good).
    quint8 Status = 0x01;
    /// Leaves the live request unanswered.
    bool Silent = false;
    /// Delay of each live reply in milliseconds.
    int ReplyDelayMs = 0;
    /// Live requests received so far.
    int Requests = 0;

    /// The 27-byte naming record as the logger stores it, from its own layout.
    [[nodiscard]] static QByteArray record(float scale, float offset, const QByteArray& name,
                                           const QByteArray& units);
    /// Puts a record into the logger's memory for channel (0-3).
    void setRecord(int channel, const QByteArray& record);

private:
    bool handle(const QByteArray& frame);

    SimulatedLogger& m_logger;
    std::function<bool(const QByteArray&)> m_next;
};

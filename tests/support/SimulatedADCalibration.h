#pragma once
// The internal A/D calibration of a simulated third-generation logger: command 30 says whether it is
// offered, 28 takes a reading of the four channels (status 01 done), 29 hands it over as FF, status and
// four doubles (least significant byte first, 500 times the counts), CRC. Each taking moves on to the next
// reading of the list. Sits in front of whatever part answered frames before it.
#include <QByteArray>
#include <QList>
#include <QObject>

#include <array>
#include <functional>

class SimulatedLogger;

class SimulatedADCalibration : public QObject
{
    Q_OBJECT
public:
    explicit SimulatedADCalibration(SimulatedLogger& logger, QObject* parent = nullptr);
    ~SimulatedADCalibration() override;

    bool Offered = true;
    /// Counts of channels 0-3 at each taking, in order (the last one repeats).
    QList<std::array<double, 4>> Readings;
    /// Status of the taking's reply (01 done).
    quint8 TakeStatus = 0x01;
    /// Leaves the fetch unanswered.
    bool FetchSilent = false;
    int Takes = 0;

private:
    bool handle(const QByteArray& frame);

    SimulatedLogger& m_logger;
    std::function<bool(const QByteArray&)> m_next;
    std::array<double, 4> m_current{};
};

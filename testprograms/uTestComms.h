#pragma once
// The reduced live link of the two vehicle test programs: it only listens. Whole packets come from the
// shared live-stream framer and decoders of link/; this unit keeps the programs' own live-sample record,
// sets the logger type from each main-packet tag, derives speed, rate and distance, and after every
// CRC-good main packet calls the test window's per-sample routine exactly once.
#include "core/uGlobal_Variables.h"
#include "core/uSampleClock.h"
#include "link/uLivePackets.h"

#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class SerialPort;

namespace TestPrograms
{

/// Which program the link serves: the aquaplaning one does not know "$ZVLTR3" and keeps no IMU mask.
enum class LinkVariant { Coastdown, Aquaplaning };

/// The state the test programs keep of the logger and the display units.
struct TTestGlobals {
    TZAVOType ZAVOType;
    TUnitsOfMeasurement Units;
};

/// The live sample of a test program; written only by the link.
class TComms
{
public:
    /// Extra channel of a slot 1..32; 0 for slot 0 and above 32.
    [[nodiscard]] double GetChannel(int slot) const;

    std::uint32_t ExtraChannelMask = 0;
    std::int32_t ExtraChannelCount = 0;
    bool ExtraChannelsSeen = false;
    std::int32_t PacketErrors = 0;
    std::int32_t ExtraChannelErrors = 0;
    std::int32_t ExpectedPacketLength = 43;
    std::int32_t ExtraPacketLength = 0;

    std::uint8_t Satellites = 0;
    bool Trigger = false, PreviousTrigger = false;
    double TimeOfDay = 0;      ///< seconds since midnight
    std::uint32_t RawTime = 0; ///< hundredths
    bool RawTimeSeen = false;
    double Latitude = 0, Longitude = 0; ///< minutes
    double SpeedKnots = 0;
    double Speed = 0; ///< display unit
    double DistanceMetres = 0, Distance = 0, PreviousDistance = 0, PreviousSpeedKnots = 0;
    double SampleRate = 20;
    std::array<float, 33> ExtraChannels{}; ///< 0: event value
    bool Identified = false;
    std::int32_t DecodedCount = 0;
    std::int64_t GoodPackets = 0; ///< CRC-good main packets since start
};

class TZAVO_Comms : public QObject
{
    Q_OBJECT
public:
    TZAVO_Comms(LinkVariant variant, TComms& comms, TTestGlobals& globals, QObject* parent = nullptr);

    /// Reads from port on every receive event (the port is not owned).
    void Attach(SerialPort& port);
    /// Bytes as they came from the port: every whole packet in them is handled.
    void ReceiveData(QByteArrayView bytes);
    /// Clears the stream state as the 2 s without data do.
    void Timeout();

    /// The test window's per-sample routine; called once per CRC-good main packet.
    std::function<void()> ProcessLiveTest;
    /// Coastdown only: the mask of every extra-channel packet (the IMU channel mask).
    std::function<void(std::uint32_t mask)> ImuMaskChanged;

    [[nodiscard]] QTimer& CommsTimeout_Timer() { return m_timeout; }
    [[nodiscard]] const LiveStreamFramer& Framer() const { return m_framer; }

    /// Degrees x 100 + minutes into minutes, sign kept; 0 for 0 and NaN.
    [[nodiscard]] static double ConvertDegMin(double value);

private:
    void handle(const RawPacket& packet);
    void decodeLivePacket(const MainPacketFields& fields, bool crcGood);
    void decodeExtraChannels(const RawPacket& packet);
    void decodePosition(const RawPacket& packet);
    void storeGood(const MainPacketFields& f);
    void clearBad();
    void deriveValues();
    /// Speeds in knots, seconds between them.
    void addStep(double fromKnots, double knots, double seconds);
    /// Steps from the last sample placed to one at \a knots that the clock placed by \a tick.
    void stepTo(const TClockTick& tick, double knots);
    [[nodiscard]] float extraValue(std::uint32_t raw) const;

    LinkVariant m_variant;
    TComms& m_comms;
    TTestGlobals& m_globals;
    LiveStreamFramer m_framer;
    QTimer m_timeout;
    bool m_inReceive = false;
    std::uint32_t m_lastRawTime = 0;
    bool m_packetTimed = false; ///< the main packet being handled carried a time
    /// The stream's clock, holding samples by their speed (knots), at the logger's rate.
    TClockQueue<double> m_clock;
    TStreamRate m_rate;
};

} // namespace TestPrograms

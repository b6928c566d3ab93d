#pragma once
// Puts decoded live packets into the live sample: scaling, signs and limits of every field, the logger type
// set by each main-packet tag, the zeroed sample of a packet whose CRC failed, and the values derived from
// consecutive samples (acceleration, distance, lateral acceleration, vertical distance, centre-line
// deviation, unwrapped and smoothed heading, radius of turn).
#include "uComms.h"
#include "uLivePackets.h"
#include "uTelemetry.h"

#include <QByteArray>

#include <functional>

#include <optional>

class TGlobalVariables;
class TMathsFunctions;

/// What a main packet led to.
struct MainPacketOutcome {
    bool CrcGood = false;
    std::optional<::TelemetryRecord> Telemetry; ///< the record to send; only after a good packet
};

class TLiveDecoder
{
public:
    /// maths may be nullptr (no track origin is then set).
    TLiveDecoder(TComms& comms, TGlobalVariables& globals, TMathsFunctions* maths);

    /// Sets the logger type from a main-packet tag.
    void SetLoggerType(PacketKind kind);
    /// A main packet: copies the previous sample, then decodes it (good CRC) or zeroes the sample (bad).
    MainPacketOutcome ApplyMainPacket(const MainPacketFields& fields, bool crcGood);
    /// An extra-channel packet; a bad CRC zeroes extra channels 1-32.
    void ApplyExtraChannels(const ExtraChannelFields& fields, bool crcGood);
    /// A reference-position packet.
    void ApplyReferencePosition(const ReferencePositionFields& fields, bool crcGood);

    /// Sounds the system's beep when an event time arrives; none when empty.
    std::function<void()> Beep;

private:
    void applyGood(const MainPacketFields& f);
    void applyBad();
    void restoreAfterBadPacket();
    void updateLogRate(std::uint32_t rawTime);
    void computeDerivedValues();
    [[nodiscard]] float extraChannelValue(std::uint32_t raw) const;

    TComms& m_comms;
    TGlobalVariables& m_globals;
    TMathsFunctions* m_maths;
    // The fields a bad packet zeroes, as the last good packet left them: derivations continue from these,
    // so one bad packet does not put a spike into acceleration or a step into the accumulated heading.
    std::optional<TComms> m_lastGood;
};

/// Derived values of the sample now in comms, in their fixed order. Exposed for tests.
struct DerivedInputs {
    double Rate = 20.0;          ///< sample rate in Hz
    bool Feet = false;           ///< distance unit
    double DeviationHeading = 0; ///< degrees
    double MaxRadius = 1000.0;
    int SmoothingCount = 1;
};
/// Returns true when the track origin should be set from this sample.
bool ComputeDerivedValues(TComms& comms, const DerivedInputs& in, bool originSet);

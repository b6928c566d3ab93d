#pragma once
// The one live sample of the program: the latest decoded sample of the logger's live stream, the values
// derived from consecutive samples, a copy of the sample before, the 32 extra channels, the stream counters
// and the flags that tell every window what the link is doing. The live-stream decoder and the telemetry
// parser write it; live windows, lap timing, the report generator and PC logging read it.
#include "core/uSampleClock.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class TZAVOType;

/// One named extra channel of the connected logger.
struct TAvailableCAN {
    QString Name;
    QString Units;
    QString ModuleSerial;
    int ChannelTag = 0;
    bool operator==(const TAvailableCAN&) const = default;
};

/// The fields kept of the sample before the current one.
struct TPreviousSample {
    std::uint8_t Satellites = 0, GlonassSats = 0, GPSSats = 0;
    bool Trigger = false, StatusBit5 = false, StatusBit7 = false;
    double Time = 0, Latitude = 0, Longitude = 0, Speed = 0, Heading = 0, Height = 0, VerticalVelocity = 0;
    double LoggerLongAccel = 0, LoggerLatAccel = 0;
    std::array<std::int32_t, 4> AnalogueRaw{};
    double YawRate1 = 0, YawLatAcc1 = 0, Event1Time = 0, Distance = 0;
    float VelocityQuality = 0;
    std::int16_t Spare2 = 0;
    double Spare1 = 0, MemoryAddress = 0, AccumulatedHeading = 0, SmoothedAccumulatedHeading = 0;
    std::array<float, 32> ExtraChannels{};
};

class TComms
{
public:
    TComms();

    // ---- accessors: 0 for an index outside the range ----
    [[nodiscard]] float GetAnalogue(int index) const;       ///< 1..4
    [[nodiscard]] double GetYawRate(int index) const;       ///< 1..2
    [[nodiscard]] double GetYawLatAcc(int index) const;     ///< 1..2
    [[nodiscard]] float GetExtraChannel(int index) const;   ///< 1..32; 0 gives 0 too

    // ---- setters ----
    /// Busy: a logger transaction runs; the live-stream reader stays out of the port. BusyChanged is told of
    /// every change (the main window disables its toolbars and its Options menu while busy).
    void SetBusy(bool value);
    /// Paused: the live stream is ignored. PausedChanged drains the input (installed by the link).
    void SetPaused(bool value);
    void SetStatusBit5(bool value, TZAVOType& type); ///< also hands the value to type.SetGPSMode
    void SetYawRate(int index, double value);
    void SetYawLatAcc(int index, double value);
    void SetExtraChannel(int index, float value);
    void SetEvent1Time(float value) { ExtraChannels[0] = value; }
    void SetPositionReset(bool value) { PositionReset = value; }
    void SetCentreLineDeviation(double value) { CentreLineDeviation = value; }

    /// Copies the current sample into Previous.
    void CopyPreviousSample();

    std::function<void(bool busy)> BusyChanged;
    std::function<void()> PausedChanged;

    // ---- stream ----
    std::uint32_t ExtraChannelMask = 0;
    std::int32_t ExtraChannelCount = 0;
    bool ExtraPacketSeen = false;
    bool Busy = false;
    bool Paused = false;
    bool PCLogging = false;
    std::uint32_t MainCrcErrors = 0;
    std::uint32_t ExtraCrcErrors = 0;
    std::int32_t ExpectedPacketLength = 43;
    std::int32_t ExtraPacketLength = 0;
    bool ReplyTimedOut = false;
    std::uint32_t Mask1 = 0, Mask2 = 0;
    QList<TAvailableCAN> AvailableChannels;
    bool ChannelNamesRead = false;
    std::int32_t PacketsDecoded = 0;
    /// Samples announced since the stream last broke off (the port opened, a conversation took the link, the
    /// link fell silent, the stream was paused), each with its main packet: an extra-channel packet whose main
    /// packet was lost is none. From 2 on, the sample before is the one the logger sent just before the
    /// current one.
    std::int32_t SamplesInStream = 0;
    [[nodiscard]] bool PreviousInStream() const { return SamplesInStream >= 2; }
    /// The logger's rate as the steps of the stream's times show it, for the clock of every live caller (the
    /// logger record's sample rate, taken from the last step alone, halves for a lost packet).
    TStreamRate StreamRate;
    std::int32_t BytesQueued = 0;
    std::uint8_t USBPortSetting = 0;
    std::int32_t QueueThreshold = 32768;

    // ---- sample ----
    std::uint8_t StatusByte = 0; ///< as received: satellites and status bits
    std::uint8_t Satellites = 0, GlonassSats = 0, GPSSats = 0;
    bool Trigger = false, PreviousTrigger = false, StatusBit5 = false, StatusBit7 = false;
    double Time = 0;           ///< seconds of the day
    std::uint32_t RawTime = 0; ///< hundredths, as sent
    double Latitude = 0, Longitude = 0; ///< minutes; longitude positive west
    double SpeedKnots = 0, Speed = 0;   ///< Speed in display units
    float VelocityQuality = 0;
    double Heading = 0, PreviousHeading = 0;
    double Height = 0; ///< metres, or feet
    double VerticalVelocity = 0;
    double LoggerLongAccel = 0, LoggerLatAccel = 0; ///< g, as sent
    std::array<float, 4> Analogue{};
    std::array<std::int32_t, 4> AnalogueRaw{};
    std::array<double, 2> YawRate{};
    std::array<double, 2> YawLatAcc{};
    std::int16_t SolutionType = 0, Spare2 = 0;
    double Spare1 = 0;
    double MemoryAddress = 0;
    std::int32_t CardBufferSize = 0;
    std::array<float, 33> ExtraChannels{}; ///< 0 is "Event 1 time"

    // ---- derived ----
    double Acceleration = 0, PreviousAcceleration = 0; ///< m/s²
    double Distance = 0, DistanceMetres = 0;           ///< Distance in display units
    double LongAcc = 0, LatAcc = 0;                     ///< g
    double CentreLineDeviation = 0;
    double DistanceAccumulator = 0, VerticalAccumulator = 0;
    double PreviousSpeedKnots = 0;
    bool PositionReset = false;
    double RadiusOfTurn = 0;
    double AccumulatedHeading = 0, SmoothedAccumulatedHeading = 0, HeadingSum = 0;
    double DeviationStep = 0;
    double VerticalDistance = 0;
    double ReplayValue1 = 0, ReplayValue2 = 0, ReplayValue3 = 0;

    TPreviousSample Previous;

    // ---- PC logging state (owned by PC logging) ----
    bool PCLogFileOpen = false, PCLogFileKept = false;
    std::int32_t PCLogCountDown = 20;
    QString PCLogPrefix = QStringLiteral("zvlog_");
    QString PCLogFileName;
    std::int32_t PCLogFileIndex = 0;
    bool WaitingForMovement = true, Moving = false;
    /// Logging that waits for the link: asked for before the logger's channel names were known or while a
    /// conversation held the link, or stopped by a conversation. It starts once that is over (a conversation
    /// that stopped it: in a new file), unless the user stops logging before that.
    enum class TPCLogStart { None, NewFile, LastFile };
    TPCLogStart PCLogStartDue = TPCLogStart::None;
};

#pragma once
// The in-memory picture of a connected logger's settings: channel masks, log rate and conditions, GPS filter
// choices, CAN settings, outputs, the information tab and the sixteen module slots with their channels.
// Plain data with the accessor guards callers rely on; no widget lives here (grids and tabs are views kept
// by the set-up forms, keyed by slot number). The "as read" copies hold what the last read found, so the
// writers can tell what the user changed.
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// The module channel a module dialog works on; exists only while such a dialog is open.
class TSelectedChannel
{
public:
    [[nodiscard]] std::uint8_t GetChannel() const { return m_channel; }
    [[nodiscard]] std::uint8_t GetModule() const { return m_module; }
    [[nodiscard]] std::uint32_t GetIdentifier() const { return m_identifier; }
    void SetChannel(std::uint8_t value) { m_channel = value; }
    void SetModule(std::uint8_t value) { m_module = value; }
    void SetIdentifier(std::uint32_t value) { m_identifier = value; }

private:
    std::uint8_t m_channel = 0;
    std::uint8_t m_module = 0;
    std::uint32_t m_identifier = 0;
};

/// One channel of an add-on module.
class TModuleChannel
{
public:
    static constexpr int NameLength = 10;  ///< characters; position 11 is the terminator 11-character readers meet
    static constexpr int UnitsLength = 9;  ///< characters; position 10 is the terminator
    static constexpr std::uint16_t LoggedFlag = 0x80;

    /// Name character i (1..11); outside that range 0.
    [[nodiscard]] char GetNameChar(int i) const;
    /// Sets name character i (1..10); position 11 stays the terminator, other positions are ignored.
    void SetNameChar(int i, char c);
    /// Units character i (1..10); outside that range 0.
    [[nodiscard]] char GetUnitsChar(int i) const;
    /// Sets units character i (1..9); position 10 stays the terminator.
    void SetUnitsChar(int i, char c);
    /// The name up to its first zero character (at most 10).
    [[nodiscard]] QString NameText() const;
    /// The units up to their first zero character (at most 9).
    [[nodiscard]] QString UnitsText() const;
    /// Sets the name from text: Latin-1, cut to 10, zero-padded.
    void SetNameText(const QString& text);
    void SetUnitsText(const QString& text);

    /// A stored NaN reads as 0.
    [[nodiscard]] float GetScale() const;
    [[nodiscard]] float GetOffset() const;
    /// A NaN is stored as 0.
    void SetScale(float value);
    void SetOffset(float value);

    [[nodiscard]] std::uint8_t GetStatusByte() const { return m_status; }
    void SetStatusByte(std::uint8_t value) { m_status = value; }
    /// Parameter word i (1..5); outside: get 0, set nothing.
    [[nodiscard]] std::uint16_t GetParameter(int i) const;
    void SetParameter(int i, std::uint16_t value);
    [[nodiscard]] std::uint32_t GetLongParameter() const { return m_longParameter; }
    void SetLongParameter(std::uint32_t value) { m_longParameter = value; }
    [[nodiscard]] std::uint16_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint16_t value) { m_flags = value; }

    /// The Log tick of the channel grids: flag 0x80.
    [[nodiscard]] bool Logged() const { return (m_flags & LoggedFlag) != 0; }
    void SetLogged(bool logged);
    /// The Serial tick of the channel grids; kept here so the grids only reflect it.
    bool SerialTicked = false;
    /// For a channel taken from the CAN log list of a module not on the bus: its index in that module
    /// (-1 otherwise), so rewriting the list keeps it.
    int LogListIndex = -1;

private:
    std::array<char, NameLength + 1> m_name{};
    std::array<char, UnitsLength + 1> m_units{};
    float m_scale = 0.0f;
    float m_offset = 0.0f;
    std::uint8_t m_status = 0;
    std::array<std::uint16_t, 5> m_parameter{};
    std::uint32_t m_longParameter = 0;
    std::uint16_t m_flags = 0;
};

/// One module slot (1..16).
class TCorvantisModule
{
public:
    /// Information byte i (1..7); outside: get 0, set nothing.
    [[nodiscard]] std::uint8_t GetInfoByte(int i) const;
    void SetInfoByte(int i, std::uint8_t value);
    /// Configuration byte i (1..8); outside: get 0, set nothing.
    [[nodiscard]] std::uint8_t GetConfigByte(int i) const;
    void SetConfigByte(int i, std::uint8_t value);
    void SetScanned(bool value) { Scanned = value; }
    /// Firmware in whole hundredths (major * 100 + minor), the form comparisons use.
    [[nodiscard]] int FirmwareHundredths() const { return m_info[0] * 100 + m_info[1]; }
    /// Makes ChannelCount empty channels (the old ones are dropped).
    void MakeChannels(int count);
    /// Appends one empty channel and returns it.
    TModuleChannel& AppendChannel();

    bool LogListOnly = false;
    bool NotPresent = false;
    std::uint8_t Kind = 0;
    std::uint32_t SerialNumber = 0;
    double Firmware = 0.0;
    std::uint16_t Build = 0;
    bool Scanned = false;
    QString Name; ///< the slot's name as the module list gave it
    std::vector<TModuleChannel> Channels;

    [[nodiscard]] int ChannelCount() const { return static_cast<int>(Channels.size()); }

private:
    std::array<std::uint8_t, 7> m_info{};
    std::array<std::uint8_t, 8> m_config{};
};

/// One output block: the voltage output, and the base of the frequency outputs.
class TOP_Config
{
public:
    void SetRegister1(double value) { Register1 = value; }
    void SetRegister2(double value) { Register2 = value; }
    void SetMaxVelocity(double value) { MaxVelocity = value; }
    void SetMinVelocity(double value) { MinVelocity = value; }
    void SetMaxVelocityKnots(std::int32_t value) { MaxVelocityKnots = value; }
    void SetMinVelocityKnots(std::int32_t value) { MinVelocityKnots = value; }

    std::int32_t Address = 0; ///< 0: not known (no hardware revision read)
    double Register1 = 0.0;
    double Register2 = 0.0;
    double MaxVelocity = 0.0; ///< km/h
    double MinVelocity = 0.0; ///< km/h
    std::int32_t MaxVelocityKnots = 0; ///< knots x 100
    std::int32_t MinVelocityKnots = 0; ///< knots x 100
};

class TOP_ConfigFrequency : public TOP_Config
{
public:
    void SetPulsesPerMetre(double value) { PulsesPerMetre = value; }
    void SetFrequencyAtMax(double value) { FrequencyAtMax = value; }
    void SetSource(std::int32_t value) { Source = value; }

    double PulsesPerMetre = 0.0;
    double FrequencyAtMax = 0.0; ///< Hz
    std::int32_t Source = 0;
};

class TOP_ConfigZVLAnalogue
{
public:
    void SetValueAt5V(float value) { ValueAt5V = value; }
    void SetValueAt0V(float value) { ValueAt0V = value; }
    void SetSource(std::uint32_t value) { Source = value; }

    float ValueAt5V = 0.0f;
    float ValueAt0V = 0.0f;
    std::uint32_t Source = 0;
    std::int32_t Address = 0;
};

/// The level (digital) output. Source is held as the index of the output window's source list (255 none);
/// the logger's code is worked out only when the block is written, so a second write maps nothing twice.
class TOP_ConfigZVLLevel
{
public:
    static constexpr std::uint8_t NoSource = 255;

    void SetValue(double value) { Value = value; }
    void SetHysteresis(double value) { Hysteresis = value; }
    void SetCondition(std::uint8_t value) { Condition = value; }
    void SetSource(std::uint8_t value) { Source = value; }
    void SetSourceSerial(std::uint32_t value) { SourceSerial = value; }
    void SetSourceName(const QString& value) { SourceName = value; }

    double Value = 0.0;
    double Hysteresis = 0.0;
    std::uint8_t Condition = 0;
    std::uint8_t Source = 0;
    std::uint32_t SourceSerial = 0;
    QString SourceName;
};

class TSetupLog
{
public:
    void SetLogRate(std::uint8_t value) { LogRate = value; }
    void SetSerialRate(std::uint8_t value) { SerialRate = value; }
    void SetStopLogDelay(std::uint8_t value) { StopLogDelay = value; }
    void SetLogWhenMoving(std::uint8_t value) { LogWhenMoving = value; }

    std::uint8_t LogRate = 0;
    std::uint8_t SerialRate = 0;
    std::uint8_t LogRateRead = 0;
    std::uint8_t StopLogDelay = 0;
    std::uint8_t LogWhenMoving = 0; ///< 0 only when moving, 1 continuously, 2 advanced conditions
};

class TSetupGPS
{
public:
    static constexpr std::uint8_t MaxFilterLevel = 4;

    /// A level above 4 is ignored.
    void SetVelocityFilter(std::uint8_t value);
    void SetPositionFilter(std::uint8_t value);
    void SetOptimisation(std::uint8_t value) { Optimisation = value; }
    void SetGPSFormat(std::uint8_t value) { GPSFormat = value; }
    void SetIMUKalman1(std::uint8_t value) { IMUKalman1 = value; }
    void SetIMUKalman2(std::uint8_t value) { IMUKalman2 = value; }

    std::uint8_t VelocityFilter = 0;
    std::uint8_t PositionFilter = 0;
    std::uint8_t Optimisation = 0;
    std::uint8_t GPSFormat = 0;
    std::uint8_t IMUKalman1 = 0;
    std::uint8_t IMUKalman2 = 0;
    std::array<std::uint8_t, 4> Smoothing{}; ///< Smoothing[1..4] at index 0..3
};

class TSetupCAN
{
public:
    static constexpr int IdentCount = 7;

    /// Identifiers "301" to "307".
    TSetupCAN();

    void SetBusMode(std::uint8_t value) { BusMode = value; }
    void SetBaudRate(std::uint8_t value) { BaudRate = value; }
    void SetModuleBus(std::uint8_t value) { ModuleBus = value; }
    /// Identifier text i (0..6); above 6 the caller's text is left as it was.
    void GetTxIdent(int i, QString& text) const;
    [[nodiscard]] QString TxIdentText(int i) const;
    /// Above 6 nothing is set.
    void SetTxIdent(int i, const QString& text);
    /// Extended flag of identifier i; above 6 the flag of the first identifier.
    [[nodiscard]] std::uint8_t GetExtendedId(int i) const;
    void SetExtendedId(int i, std::uint8_t value);
    /// Bit-timing register i (0..1); outside: get 0, set nothing.
    [[nodiscard]] std::uint8_t GetBitTiming(int i) const;
    void SetBitTiming(int i, std::uint8_t value);

    std::uint8_t BusMode = 0; ///< 255 internal, 0 external
    std::uint8_t BusModeRead = 0;
    std::uint8_t BaudRate = 0; ///< 0 1 Mbit/s, 1 500k, 2 250k, 3 125k, 4 other
    std::array<std::uint8_t, 2> BitTiming{};
    std::array<std::uint8_t, 2> BitTimingRead{};
    std::uint8_t ModuleBus = 0;
    std::uint8_t ModuleBusRead = 0;
    bool ReinitPending = false;
    std::array<std::uint8_t, 2> TerminationRead{}; ///< [1..2] at index 0..1
    std::array<std::uint8_t, 2> Termination{};     ///< CAN port, RS232 port

private:
    std::array<QString, IdentCount> m_txIdent{};
    std::array<std::uint8_t, IdentCount> m_extendedId{};
};

/// One advanced log condition of third-generation loggers.
class TZAVOLLogSettings
{
public:
    void SetChannel(std::uint8_t value) { Channel = value; }
    void SetCondition(std::uint8_t value) { Condition = value; }
    void SetValue(float value) { Value = value; }

    std::uint8_t Channel = 0;
    std::uint8_t Condition = 0; ///< condition index + 1; 0 unused
    float Value = 0.0f;
};

struct TZAVOLLogOptions {
    std::array<TZAVOLLogSettings, 8> Conditions{};
};

struct TInfoTabInfo {
    double InternalBattery = 0.0;
    double ExternalBattery = 0.0;
    QString LoggerClock;
    QString PCClock;
    bool GPSColdStartNeeded = false;
};

struct TSetupTabInfo {
    TOP_Config Output;
    std::array<TOP_ConfigFrequency, 2> Frequency{}; ///< Frequency[1..2] at index 0..1
    std::array<TOP_ConfigZVLAnalogue, 2> Analogue{}; ///< Analogue[1..2] at index 0..1
    TOP_ConfigZVLLevel Level;
    TSetupLog Log;
    TSetupCAN CAN;
    TSetupGPS GPS;
};

/// The model root.
class TZAVO_Info
{
public:
    static constexpr int SlotCount = 16;
    static constexpr std::uint32_t Clock40MHz = 40000000;
    static constexpr std::uint32_t Clock14MHz = 14745600;

    void SetLogMask(std::uint32_t value) { LogMask = value; }
    void SetCANLogMask(std::uint32_t value) { CANLogMask = value; }
    void SetSerialMask(std::uint32_t value) { SerialMask = value; }
    void SetCANSerialMask(std::uint32_t value) { CANSerialMask = value; }
    void SetModuleChannelCount(std::uint8_t value) { ModuleChannelCount = value; }
    void SetChannelCount(std::uint8_t value) { ChannelCount = value; }
    void SetModuleChannelCapacity(std::uint8_t value) { ModuleChannelCapacity = value; }
    void SetStandardChannelCount(std::uint8_t value) { StandardChannelCount = value; }
    void SetModulesChanged(bool value) { ModulesChanged = value; }

    /// Slot 1..16.
    [[nodiscard]] TCorvantisModule& Module(int slot) { return Modules.at(static_cast<std::size_t>(slot - 1)); }
    [[nodiscard]] const TCorvantisModule& Module(int slot) const
    {
        return Modules.at(static_cast<std::size_t>(slot - 1));
    }
    /// Empties every slot (the module rescan makes them afresh).
    void ClearModules();

    std::uint32_t LogMask = 0;
    std::uint32_t CANLogMask = 0;
    std::uint32_t SerialMask = 0;
    std::uint32_t CANSerialMask = 0;
    std::uint32_t LogMaskRead = 0;
    std::uint32_t CANLogMaskRead = 0;
    std::uint32_t ClockFrequency = 0; ///< 0 until a hardware revision was read
    std::uint8_t ModuleChannelCount = 0;
    std::uint8_t ChannelCount = 0;
    std::uint8_t ModuleChannelCapacity = 32;
    std::uint8_t StandardChannelCount = 13;
    bool ModulesChanged = false;
    std::unique_ptr<TSelectedChannel> SelectedChannel; ///< only while a module dialog is open
    TZAVOLLogOptions LogOptions;
    TSetupTabInfo SetupTabInfo;
    TInfoTabInfo InfoTabInfo;
    std::array<TCorvantisModule, SlotCount> Modules{}; ///< slot n at index n - 1
};

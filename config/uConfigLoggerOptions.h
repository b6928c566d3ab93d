#pragma once
// The "[ZAVO Options]" section: the connected logger's settings. A "ZAVO" line names the logger kind (a file
// is only put onto a logger of the same kind), then CAN, logging with its eight log conditions, GPS filters,
// the outputs and, for third-generation loggers, the four internal A/D channels, the internal vehicle CAN
// module's channels and the CAN termination.
//
// The section is parsed whole into a copy of the settings first; only a section that converted completely
// and names the connected logger's kind is applied, so a bad line never leaves a logger half set.
#include "config/uConfigFile.h"

#include "loggersetup/uInternalADRecord.h"
#include "loggersetup/uLoggerSettings.h"

#include <array>
#include <optional>
#include <vector>

/// The connected logger as the section names it.
struct TLoggerIdentity {
    quint8 Model = 0;  ///< model code
    int UnitType = 0;  ///< unit-type character code
    int FirmwareRevision = 0;
    int HardwareRevision = 0;
    QString FirmwareVersion;
    QString GPSVersion;
    QString SerialNumber; ///< six digits
    quint8 VelocityUnit = 1; ///< display units: the older output layout stores knots and metres
    quint8 DistanceUnit = 0;

    [[nodiscard]] bool ThirdGeneration() const { return Model == 1 || Model == 2; }
    /// Loggers with the current output layout.
    [[nodiscard]] bool OutputUnit() const;
};

/// One internal A/D channel as the section carries it.
struct TIntADLine {
    TIntADRecord Record;
    bool Log = false;
    bool Serial = false;
    bool operator==(const TIntADLine& o) const
    {
        return Record.Scale == o.Record.Scale && Record.Offset == o.Record.Offset && Record.Name == o.Record.Name &&
               Record.Units == o.Record.Units && Log == o.Log && Serial == o.Serial;
    }
};

/// Everything a section changes, staged before it is applied.
struct TLoggerOptionsStage {
    std::uint32_t LogMask = 0;
    std::uint32_t SerialMask = 0;
    TZAVOLLogOptions LogOptions;
    bool LoggingRead = false; ///< the file's "Logging" line set the masks and the log conditions
    TSetupTabInfo Setup;
    std::optional<std::array<TIntADLine, IntAD::Channels>> InternalAD;
    /// The internal vehicle CAN module's slot (0 none) and its settings as the file holds them.
    int VCISlot = 0;
    std::array<std::uint8_t, 7> VCIInfo{};
    std::array<std::uint8_t, 7> VCIConfig{};
    std::vector<TModuleChannel> VCIChannels; ///< only those the file holds
};

/// The slot (1..16) of the internal vehicle CAN module: kind 11 with the logger's own serial number; 0 none.
[[nodiscard]] int InternalVCISlot(const TZAVO_Info& info, const QString& loggerSerial);

/// Appends the section. \a internalAD holds the four records read from the logger (third generation only).
void WriteLoggerOptionsSection(ConfigFile::TConfigWriter& writer, const TZAVO_Info& info,
                               const TLoggerIdentity& logger,
                               const std::array<TIntADRecord, IntAD::Channels>& internalAD = {});

struct TLoggerOptionsReadResult {
    enum class Status { Read, NoSection, TooNew, UnknownKind, WrongKind, BadLine };
    Status State = Status::NoSection;
    int LineNumber = 0; ///< 1-based line of the file that did not convert
    QString LineTitle;
    TLoggerOptionsStage Stage;
};
/// Parses the section of \a text over the settings \a info holds now, for the connected \a logger.
[[nodiscard]] TLoggerOptionsReadResult ReadLoggerOptionsSection(const ConfigFile::TConfigText& text,
                                                                const TZAVO_Info& info,
                                                                const TLoggerIdentity& logger);

/// Puts a staged section into the model: settings, masks and the channel count the internal A/D log ticks
/// change, and the internal vehicle CAN module's settings and channels less their Log and Serial ticks
/// (those go through the module grid's operations). Devices are not touched.
void ApplyLoggerOptions(const TLoggerOptionsStage& stage, TZAVO_Info& info);

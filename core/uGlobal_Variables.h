#pragma once
// The one object that holds what the windows of the main program share: constants and edition, the logger,
// the display units, the run slots with their channels, options, version texts, graph layout, gate lines,
// maths channels and the telemetry link settings.
#include "uChannelStorage.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// One monitor: its whole area and the part that windows may use.
struct TMonitorInfo {
    QRect Monitor;
    QRect WorkArea;
    bool Primary = false;
};

/// Conversion factors, protocol constants, the edition and the monitors.
class TConstants {
public:
    QString LineEnd = QStringLiteral("\r\n");
    double KmPerMile = 1.609344;
    double KmhPerKnot = 1.852;
    double KmhPerMetrePerSecond = 3.6;
    double MetresPerFoot = 0.3048;
    double MaxVelocity = 1800.0; ///< km/h; a loaded velocity above it is implausible
    double FeetPerSecondPerMph = 1.466666667;
    double MetresPerSecondSquaredPerG = 9.8065;
    double FeetPerSecondSquaredPerG = 32.17404856;
    double FeetPerMetre = 3.280839895;
    double NoValue = std::bit_cast<double>(0xFFF8000000000000ULL); ///< marks a missing sample; test with isnan
    int CRCPolynomial = 0x1021;       ///< logger frames; by edition
    int RecordCRCPolynomial = 0x1024; ///< records of binary data files, every edition
    int ModuleCommandWord = 1024;
    int NumberOfSplits = 20; ///< 0..255
    double MovingThreshold = 0.27;
    int StampConstant = 33;
    quint8 Edition = 0;
    int FirmwareRevisionThreshold = 31;
    std::vector<TMonitorInfo> MonitorInfos;
    QString MainCaption;

    /// The record of that monitor; an index outside the list gives monitor 0's (an empty record when there is
    /// no monitor at all).
    TMonitorInfo GetMonitorInfo(int monitor) const;
    void SetMainCaption(const QString& value) { MainCaption = value; }
};

/// An add-on module found on the logger.
struct TModules {
    QString Name;
    QString SerialNumber;
    QString Firmware;
};

/// The connected logger, or the logger that wrote the loaded file.
class TZAVOType {
public:
    static constexpr int ModuleCount = 16;

    void SetModel(quint8 value);
    void SetGPSEngine(quint8 value);
    void SetGPSVersion(const QString& value);
    void SetGPSRevision(int value);
    void SetGPSMode(quint8 value);
    void SetFirmwareRevision(int value);
    void SetLogRate(double value) { LogRate = value; }
    void SetSerialNumber(const QString& value) { SerialNumber = value; }
    void SetFirmwareVersion(const QString& value) { FirmwareVersion = value; }
    void SetHardwareRevision(quint8 value) { HardwareRevision = value; }

    /// GPS latency in seconds for a logger of these properties.
    static double LatencyFor(quint8 model, quint8 engine, int gpsRevision, int firmwareRevision, quint8 gpsMode);

    quint8 GPSEngine = 0;
    QString GPSVersion;
    double LogRate = 20.0;
    int FirmwareRevision = -1; ///< -1 when unknown
    quint8 HardwareRevision = 0;
    QString SerialNumber;
    quint8 Model = 0;
    int GPSRevision = 0; ///< unit-type code: a character code
    quint8 GPSMode = 0;
    double GPSLatency = 0.025;
    QString FirmwareVersion;
    std::array<TModules, ModuleCount> Modules; ///< module n at index n - 1

private:
    void recompute();
};

/// Display units and the unit factors of the loaded file's columns.
class TUnitsOfMeasurement {
public:
    enum Velocity : quint8 { Mph = 0, Kmh = 1, Knots = 2 };
    enum Distance : quint8 { Metres = 0, Feet = 1 };

    void SetDistanceUnit(quint8 value) { DistanceUnit = value; }
    /// Remembers the unit in force before, also when the value is the same.
    void SetVelocityUnit(quint8 value);
    /// The factor setters ignore 0.
    void SetFileVelocityFactor(double value);
    void SetFileVerticalVelocityFactor(double value);
    void SetFileDistanceFactor(double value);

    quint8 DistanceUnit = Metres;
    quint8 VelocityUnit = Kmh;
    quint8 PreviousVelocityUnit = Kmh;
    double FileVelocityFactor = 1.0;
    double FileVerticalVelocityFactor = 1.0;
    double FileDistanceFactor = 1.0;
};

class TGlobalVariables;

/// User options; the setters write what changed to the settings store.
class TOptions {
public:
    explicit TOptions(TGlobalVariables& owner) : m_owner(owner) {}

    void SetLanguage(quint8 value) { Language = value; }
    void SetDiskLogging(bool value);
    void SetWideScreen(bool value);
    void SetAutoGenerateBodyAngle(bool value);
    void SetLargeButtons(bool value);
    /// Accepts ".ZAV" and ".KSN" in any letter case; any other text is ignored.
    void SetFileType(const QString& value);

    quint8 Language = 0; ///< 0 English, 1 French, 2 German, 3 Italian
    bool DiskLogging = false;
    bool WideScreen = false;
    bool AutoGenerateBodyAngle = false;
    bool LargeButtons = false;
    QString FileType = QStringLiteral(".ZAV");

private:
    TGlobalVariables& m_owner;
};

/// Program, component and system version texts.
class TVersionInfo {
public:
    /// "a.b.c (Build nnn)" of this build.
    static QString GetProgramVersion();
    /// Processor clock as "%.1f MHz"; empty when the system does not tell.
    static QString GetCPUSpeed();
    /// Processor name; "Unknown" when the system does not tell.
    static QString GetCPUText();

    QString ProgramVersion;
    QString LiveDataVersion = QStringLiteral("1.1.3 (Build 001)");
    QString ZAVOSetUpVersion = QStringLiteral("1.3.1 (Build 001)");
    QString SummaryVersion = QStringLiteral("1.1.0 (Build 001)");
    QString TerminalVersion = QStringLiteral("1.2.1 (Build 001)");
    QString GraphModuleVersion = QStringLiteral("1.0.3 (Build 001)");
    QString ReportGeneratorVersion = QStringLiteral("2.0.1 (Build 001)");
    QString KalmanFilterVersion = QStringLiteral("1.0.3 (Build 001)");
    QString ConfigVersion = QStringLiteral("1.1.0 (Build 001)");
    QString DiskLoggingVersion = QStringLiteral("1.0.2 (Build 001)");
    QString RealTimePlotVersion = QStringLiteral("1.1.0 (Build 001)");
    QString UnlistedVersion = QStringLiteral("1.0.0 (Build 006)");
    /// GetCPUSpeed() of this machine, read on first asking: the system makes its processor table afresh on
    /// every read, which is slow beside the rest of a start.
    [[nodiscard]] const QString& CPUSpeed() const;
    void SetCPUSpeed(const QString& text) { m_cpuSpeed = text; }
    bool ProductionMode = false;
    bool DesignMode = false;
    struct TWinVer {
        QString Text;
    } WinVer;

private:
    mutable std::optional<QString> m_cpuSpeed;
};

/// Stored settings of one graph axis.
struct TExtraAxis {
    QString Title;
    double Maximum = 0.0;
    double Minimum = 0.0;
    quint8 OtherSide = 0;
    double Position = 0.0;
    quint8 Symmetric = 0;
    quint8 AutoScale = 0;
    quint8 Visible = 0;
};

/// The graph layout kept for the configuration files.
struct TGraphModuleData {
    static constexpr int AxisCount = 66; ///< one per graph channel slot 0..64, the last spare
    bool ShowSplitInfo = false;
    bool ShowSelectedOnly = false;
    int GraphType = 0;
    int LeftMargin = 0;
    int RightMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    TExtraAxis MainAxis{QString(), 30.0, 0.0};
    std::array<TExtraAxis, AxisCount> ExtraAxes;
};

/// One maths channel's working record.
struct TMathsChannel {
    int Smooth = 0;
    std::array<double, 256> RowValues{};
    std::array<double, 10> Statistics{};
    bool Accumulative = false;
};

/// The five maths channels; channel n at index n - 1.
struct TMathsData {
    static constexpr int ChannelCount = 5;
    std::array<TMathsChannel, ChannelCount> Channel;
    std::array<QString, ChannelCount> Formula;
    std::array<QString, ChannelCount> FormulaDisplay;
    std::array<bool, ChannelCount> ROC{};
};

/// Telemetry link settings and the bytes waiting to be sent.
struct TInternetDetails {
    enum Type : quint8 { None = 0, Server = 1, Client = 2 };
    bool Connected = false;
    quint8 ConnectionType = None;
    int Port = 0;
    int SkipCountdown = 0;
    int SkipCount = 0;
    QString Address;
    QByteArray Data; ///< binary records: never text
};

/// One gate line: point 1 is the gate point, point 2 gives the direction. All four coordinates 0: not set.
struct TSplitRecord {
    double Longitude1 = 0.0;
    double Latitude1 = 0.0;
    double Longitude2 = 0.0;
    double Latitude2 = 0.0;
    QString Name;

    bool IsSet() const { return Longitude1 != 0.0 || Latitude1 != 0.0 || Longitude2 != 0.0 || Latitude2 != 0.0; }
};

/// Local flat-earth origin in which positions are compared.
struct TTrackOrigin {
    double OriginLatitude = 0.0;  ///< minutes
    double OriginLongitude = 0.0; ///< minutes
    double LongitudeScale = 1.0;
    bool OriginSet = false;
};

/// Gate lines, the origin and the working fields of the crossing test.
struct TSplitInfo : TTrackOrigin {
    TTrackOrigin SavedOrigin; ///< kept for real-time mode
    TSplitRecord StartFinish;
    TSplitRecord Finish;
    std::vector<TSplitRecord> Splits; ///< NumberOfSplits + 1 entries; entry 0 is not a split
    double GateWidth = 25.0;          ///< metres
    double WorkLine2X = 0.0, WorkLine1X = 0.0, WorkLine2Y = 0.0, WorkLine1Y = 0.0;
    double WorkPosX = 0.0, WorkPosY = 0.0;
    double WorkPrevX = 0.0, WorkPrevY = 0.0;
    double WorkReference = 0.0;
    double WorkTime = 0.0;
    double WorkCrossTime = 0.0;
    double StartFinishTime = 0.0, SplitTime = 0.0, FinishTime = 0.0;
    /// Knots at the last start/finish, split and finish crossing that lap timing saw; the live windows show them.
    double StartFinishSpeed = 0.0, SplitSpeed = 0.0, FinishSpeed = 0.0;
};

/// Everything the windows of the main program share. One instance, made by the main window.
class TGlobalVariables {
public:
    /// Builds every part and reads the stored settings, creating the missing ones with their defaults.
    /// \a title is the application title; its words choose the edition.
    explicit TGlobalVariables(const QString& title);
    ~TGlobalVariables();
    TGlobalVariables(const TGlobalVariables&) = delete;
    TGlobalVariables& operator=(const TGlobalVariables&) = delete;

    /// The edition chosen by the words of an application title (first match wins).
    static quint8 EditionFromTitle(const QString& title);

    /// Stores the live-source flag and writes it when it changed.
    void SetRealTimeMode(bool value);
    /// Sets the split count from user text. Text that is not a whole number in 0..255 changes nothing and
    /// gives false.
    bool SetNumberOfSplits(const QString& text);
    /// Module channel n (1..32), or nullptr.
    TCANChannelData* CANChannel(int n) const;
    /// The standard or module channel with that id (module channels 301..332), or nullptr.
    TChannelBase* ChannelById(int id) const;

    bool RealTimeMode = false;
    bool IMUDebug = false;
    TZAVOType ZAVOType;
    TUnitsOfMeasurement UnitsOfMeasurement;
    TFileData FileData;
    std::array<std::unique_ptr<TCANChannelData>, CANChannelCount> CANChannels; ///< channel n at index n - 1
    TStandardChannel StandardChannel;
    TOptions Options{*this};
    TVersionInfo VersionInfo;
    TConstants Constants;
    TGraphModuleData GraphModuleData;
    TSplitInfo SplitInfo;
    TMathsData MathsData;
    QStringList MathsVariables;
    void* ActiveToolWindow = nullptr; ///< identity of the active tool window; compared, never dereferenced here
    double DeviationHeading = 0.0;
    double MaxTurnRadius = 1000.0;
    int SmoothBy = 1; ///< at least 1
    TInternetDetails InternetDetails;

    /// Called whenever the gate lines change, so the main window can redraw them.
    std::function<void()> RefreshSplits;
    /// Called when the large-button option is set: the main window's item takes the check state and caption.
    std::function<void(bool checked, const QString& caption)> LargeButtonsItemChanged;

private:
    void readStoredSettings();
    void setEdition(const QString& title);
    void nameSplits(int first);
    void fillMonitorInfos();
    void fillMathsVariables();
    void notifyRefreshSplits();
};

/// The program's instance; set by whoever owns it (the main window), nullptr before and after.
extern TGlobalVariables* GlobalVariables;

/*
 * Fills the shared program state at start-up and holds the setters that keep derived values,
 * stored settings and window callbacks in step with it. The constructor reads the stored settings
 * first, then derives the edition from the title, because the split count, the size of the split
 * table and the list of maths variable names follow from it. Later changes come through setters:
 * those of the logger recompute the GPS latency, those of the options write a value only when it
 * differs, and the split count setter resizes the table and calls RefreshSplits. Both callbacks
 * may be unset and are tested before they are called.
 */
#include "uGlobal_Variables.h"

#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "uRegistryRoutines.h"
#include "zavo_version.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

TGlobalVariables* GlobalVariables = nullptr;

namespace {
const QString OptionsSection = QStringLiteral("\\Options");
const QString RadiusSection = QStringLiteral("\\Options\\Radius of Turn");
const QString LapTimingSection = QStringLiteral("\\Lap Timing");
const QString InternetSection = QStringLiteral("\\Options\\Internet");
constexpr int DefaultNumberOfSplits = 20;
constexpr int MaxNumberOfSplits = 255;

// Setters write without write-back: the value lands only in a section that the start-up reads created.
void writeBool(const QString& name, bool value)
{
    RegistryRoutines.BoolValue(OptionsSection, name, value, RegistryWrite, false);
}
} // namespace

// ---- TConstants -------------------------------------------------------------------------------------------

TMonitorInfo TConstants::GetMonitorInfo(int monitor) const
{
    // This test must come first: with an empty list the fallback to index 0 below would read past
    // its end.
    if (MonitorInfos.empty())
        return {};
    if (monitor < 0 || monitor >= int(MonitorInfos.size()))
        monitor = 0;
    return MonitorInfos[size_t(monitor)];
}

// ---- TZAVOType --------------------------------------------------------------------------------------------

double TZAVOType::LatencyFor(quint8 model, quint8 engine, int gpsRevision, int firmwareRevision, quint8 gpsMode)
{
    // Models 1 and 2 are decided here completely, so firmware revision and GPS mode play no part
    // for them. Model 1 with engine 7 gives 0.0068 s, with engine 5 it gives 0.0125 s, and
    // revision '<' gives 0 whatever the engine.
    if (model == 1 || model == 2) {
        if (gpsRevision == '<')
            return 0.0;
        return engine == 7 || engine == 8 ? 0.0068 : 0.0125;
    }
    switch (engine) {
    case 2:
        return 0.054;
    case 4:
        // An unknown firmware revision is held as -1 and so takes the longer latency, 0.0475 s.
        return firmwareRevision >= 33 ? 0.0422 : 0.0475;
    case 5:
        // The extra millisecond needs both conditions: revision ')' or ':' and a GPS mode other
        // than 0. Revision ':' with mode 0 stays at 0.030516 s.
        return (gpsRevision == ')' || gpsRevision == ':') && gpsMode != 0 ? 0.031516 : 0.030516;
    case 6:
        return 0.041502;
    default:
        return 0.025;
    }
}

// The latency follows from the current fields alone, so every setter recomputes it: the result no longer
// depends on the order in which a logger's properties arrive.
void TZAVOType::recompute()
{
    // A new input to LatencyFor needs a setter that calls this too; writing one of the public
    // fields directly leaves GPSLatency at its old value.
    GPSLatency = LatencyFor(Model, GPSEngine, GPSRevision, FirmwareRevision, GPSMode);
}

void TZAVOType::SetModel(quint8 value)
{
    Model = value;
    recompute();
}

void TZAVOType::SetGPSEngine(quint8 value)
{
    GPSEngine = value;
    recompute();
}

void TZAVOType::SetGPSVersion(const QString& value)
{
    GPSVersion = value;
    recompute();
}

void TZAVOType::SetGPSRevision(int value)
{
    GPSRevision = value;
    recompute();
}

void TZAVOType::SetGPSMode(quint8 value)
{
    GPSMode = value;
    recompute();
}

void TZAVOType::SetFirmwareRevision(int value)
{
    FirmwareRevision = value;
    recompute();
}

// ---- TUnitsOfMeasurement ----------------------------------------------------------------------------------

void TUnitsOfMeasurement::SetVelocityUnit(quint8 value)
{
    // Must run before the assignment below, or the old unit is lost. Setting the same unit twice
    // makes both fields equal.
    PreviousVelocityUnit = VelocityUnit;
    VelocityUnit = value;
}

void TUnitsOfMeasurement::SetFileVelocityFactor(double value)
{
    // A 0 keeps the factor set before, which is not necessarily the initial 1.0.
    if (value != 0.0)
        FileVelocityFactor = value;
}

void TUnitsOfMeasurement::SetFileVerticalVelocityFactor(double value)
{
    if (value != 0.0)
        FileVerticalVelocityFactor = value;
}

void TUnitsOfMeasurement::SetFileDistanceFactor(double value)
{
    if (value != 0.0)
        FileDistanceFactor = value;
}

// ---- TOptions ---------------------------------------------------------------------------------------------

void TOptions::SetDiskLogging(bool value)
{
    // An unchanged value returns before the write, so the settings store is touched only by a real
    // change.
    if (value == DiskLogging)
        return;
    DiskLogging = value;
    writeBool(QStringLiteral("Disk Logging"), value);
}

void TOptions::SetWideScreen(bool value)
{
    if (value == WideScreen)
        return;
    WideScreen = value;
    writeBool(QStringLiteral("WideScreen"), value);
}

void TOptions::SetAutoGenerateBodyAngle(bool value)
{
    if (value == AutoGenerateBodyAngle)
        return;
    AutoGenerateBodyAngle = value;
    writeBool(QStringLiteral("Auto Generate BodyAngle Channels"), value);
}

void TOptions::SetLargeButtons(bool value)
{
    if (value != LargeButtons) {
        LargeButtons = value;
        writeBool(QStringLiteral("Large Buttons"), value);
    }
    // Runs even when the value did not change, so a call with the current value still brings the
    // menu item's check state and caption into line. The caption is the opposite of the state:
    // switched on, it takes the OFF text.
    if (m_owner.LargeButtonsItemChanged)
        m_owner.LargeButtonsItemChanged(value, value ? Translations::tr("IDS_BUTTONTEXTOFF") : Translations::tr("IDS_BUTTONTEXTON"));
}

void TOptions::SetFileType(const QString& value)
{
    // Upper case comes before both comparisons, so ".zav" equals a stored ".ZAV" and causes no
    // write, and FileType only ever takes one of the two upper-case forms here.
    const QString upper = value.toUpper();
    if (upper == FileType)
        return;
    if (upper != QLatin1String(".KSN") && upper != QLatin1String(".ZAV"))
        return;
    FileType = upper;
    RegistryRoutines.StringValue(OptionsSection, QStringLiteral("File Type"), FileType, RegistryWrite, false);
}

// ---- TVersionInfo -----------------------------------------------------------------------------------------

QString TVersionInfo::GetProgramVersion()
{
    // The build number is padded to at least three digits: 7 shows as 007, while 1234 is shown
    // whole.
    return QStringLiteral("%1.%2.%3 (Build %4)")
        .arg(ZAVO_VERSION_MAJOR)
        .arg(ZAVO_VERSION_MINOR)
        .arg(ZAVO_VERSION_PATCH)
        .arg(ZAVO_BUILD_NUMBER, 3, 10, QLatin1Char('0'));
}

namespace {
// First value of a "name : value" line of /proc/cpuinfo; empty when absent. Read line by line up to the
// first match: the whole file (every processor's block) is read twice at start-up otherwise.
QString cpuInfoField(const QString& field)
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray name = field.toLatin1();
    // A /proc file shows no size, so the end is the first empty read rather than atEnd().
    for (QByteArray line = file.readLine(4096); !line.isEmpty(); line = file.readLine(4096)) {
        if (!line.startsWith(name))
            continue;
        const qsizetype colon = line.indexOf(':');
        // Only blanks may stand between the name and the colon. Asked for "model", the line "model
        // name : x" starts with the right text but leaves "name" before the colon, so it is
        // skipped.
        if (colon < 0 || !line.mid(name.size(), colon - name.size()).trimmed().isEmpty())
            continue;
        return QString::fromLocal8Bit(line.mid(colon + 1)).trimmed();
    }
    return {};
}
} // namespace

// The clock is read from the system instead of timing the processor for a second at start-up.
QString TVersionInfo::GetCPUSpeed()
{
    bool ok = false;
    // The system file uses a decimal point whatever the user's language, hence the C locale. An
    // absent field gives an empty text, which fails the conversion and leaves ok false.
    const double mhz = QLocale::c().toDouble(cpuInfoField(QStringLiteral("cpu MHz")), &ok);
    // Written as a negated comparison so that a NaN is turned away along with 0 and negative
    // clocks.
    if (!ok || !(mhz > 0.0))
        return {};
    return RegionalSettings::ShownNumber(std::round(mhz), 1) + QStringLiteral(" MHz");
}

const QString& TVersionInfo::CPUSpeed() const
{
    // The optional tells "not asked yet" from "asked, but the system gave nothing": an empty
    // result is kept too and not read again. A text given to SetCPUSpeed beforehand prevents the
    // read altogether.
    if (!m_cpuSpeed)
        m_cpuSpeed = GetCPUSpeed();
    return *m_cpuSpeed;
}

QString TVersionInfo::GetCPUText()
{
    const QString name = cpuInfoField(QStringLiteral("model name"));
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

// ---- TGlobalVariables -------------------------------------------------------------------------------------

TGlobalVariables::TGlobalVariables(const QString& title)
{
    readStoredSettings();
    // Ids run from 301 at index 0; ChannelById relies on this when it subtracts 300.
    for (int n = 1; n <= CANChannelCount; ++n)
        CANChannels[size_t(n - 1)] = std::make_unique<TCANChannelData>(std::int16_t(300 + n));
    UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Metres);
    UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Kmh);
    // Model 0 with engine 0 reaches the default branch of LatencyFor, so the latency starts at
    // 0.025 s until a logger's properties arrive.
    ZAVOType.SetModel(0);
    ZAVOType.SetGPSEngine(0);
    ZAVOType.SetLogRate(20.0);
    VersionInfo.ProgramVersion = TVersionInfo::GetProgramVersion();
    SplitInfo.GateWidth = RegistryRoutines.FloatValue(LapTimingSection, QStringLiteral("Gate Width"), 25.0,
                                                      RegistryRead, true);
    // Must come before the split table is sized and the maths variables are listed, as both read
    // what it sets in Constants.
    setEdition(title);
    // One entry more than the count, so that split n sits at index n; entry 0 stays unnamed
    // because naming starts at 1.
    SplitInfo.Splits.resize(size_t(Constants.NumberOfSplits) + 1);
    nameSplits(1);
    fillMonitorInfos();
    fillMathsVariables();

    // Clamped while still an int: narrowing first would turn a stored 257 into 1. As it is, 257
    // becomes 2 and -1 becomes 0.
    InternetDetails.ConnectionType = quint8(std::clamp(
        RegistryRoutines.IntegerValue(InternetSection, QStringLiteral("Type"), 0, RegistryRead, true), 0, 2));
    // Set before the read because StringValue, unlike the integer reads, takes no separate
    // default.
    InternetDetails.Address = QStringLiteral("0.0.0.0");
    RegistryRoutines.StringValue(InternetSection, QStringLiteral("Address"), InternetDetails.Address, RegistryRead,
                                 true);
    InternetDetails.Port = RegistryRoutines.IntegerValue(InternetSection, QStringLiteral("Port"), 0, RegistryRead, true);
    InternetDetails.SkipCount =
        RegistryRoutines.IntegerValue(InternetSection, QStringLiteral("Skip Count"), 0, RegistryRead, true);
}

TGlobalVariables::~TGlobalVariables()
{
    // Clears the global pointer only if it still refers to this object, so destroying another
    // instance leaves it alone.
    if (GlobalVariables == this)
        GlobalVariables = nullptr;
}

void TGlobalVariables::readStoredSettings()
{
    DeviationHeading =
        RegistryRoutines.FloatValue(OptionsSection + QLatin1Char('\\'), QStringLiteral("Deviation Heading"), 0.0,
                                    RegistryRead, true);
    MaxTurnRadius =
        RegistryRoutines.FloatValue(RadiusSection, QStringLiteral("Max Turn Radius"), 1000.0, RegistryRead, true);
    // A smoothing below 1 would divide by zero later; 0 is what older settings hold for "none".
    SmoothBy = std::max(1, RegistryRoutines.IntegerValue(RadiusSection, QStringLiteral("Smooth By"), 1,
                                                         RegistryRead, true));
    IMUDebug = RegistryRoutines.BoolValue(OptionsSection, QStringLiteral("IMU Debug"), false, RegistryRead, true);
    // Production staff switch it on by hand; no default is written, so other users never see it.
    VersionInfo.ProductionMode =
        RegistryRoutines.BoolValue(OptionsSection, QStringLiteral("Production Mode"), false, RegistryRead, false);
}

quint8 TGlobalVariables::EditionFromTitle(const QString& title)
{
    static const std::array<QLatin1String, 4> words{QLatin1String("Kestrane"), QLatin1String("Pellarmont"),
                                                    QLatin1String("UNDQ"), QLatin1String("Pro")};
    // The order of the words is the priority and the position gives the number: a title with both
    // the first and the last word is edition 1, not 4. The match is case-sensitive and also finds
    // a word inside a longer one.
    for (size_t i = 0; i < words.size(); ++i)
        if (title.contains(words[i]))
            return quint8(i + 1);
    return 0;
}

void TGlobalVariables::setEdition(const QString& title)
{
    Constants.Edition = EditionFromTitle(title);
    const quint8 edition = Constants.Edition;
    Constants.CRCPolynomial = edition == 1 || edition == 4 ? 0x1024 : 0x1021;
    if (edition == 0 || edition == 3) {
        const int stored = RegistryRoutines.IntegerValue(LapTimingSection, QStringLiteral("Number of Splits"),
                                                         DefaultNumberOfSplits, RegistryRead, true);
        // A count that does not fit the split table is taken as the default, not wrapped.
        Constants.NumberOfSplits = stored >= 0 && stored <= MaxNumberOfSplits ? stored : DefaultNumberOfSplits;
    } else {
        // Editions 1, 2 and 4 start with six splits whatever the store holds, giving a table of
        // seven entries.
        Constants.NumberOfSplits = 6;
    }
}

void TGlobalVariables::nameSplits(int first)
{
    for (int n = first; n < int(SplitInfo.Splits.size()); ++n)
        SplitInfo.Splits[size_t(n)].Name = Translations::tr("IDS_SPLIT") + QLatin1Char(' ') + QString::number(n);
}

void TGlobalVariables::fillMonitorInfos()
{
    Constants.MonitorInfos.clear();
    // A program without a graphical application object has no screens to ask for; the list then
    // stays empty and GetMonitorInfo returns an empty record.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        Constants.MonitorInfos.push_back({screen->geometry(), screen->availableGeometry(), screen == primary});
}

void TGlobalVariables::fillMathsVariables()
{
    MathsVariables.clear();
    for (char c = 'A'; c <= 'T'; ++c) {
        // H and P are left out altogether, while S is added further down, after PI and U. The
        // order of the list therefore is not alphabetical.
        if (c == 'H' || c == 'P' || c == 'S')
            continue;
        MathsVariables << QString(QLatin1Char(c));
        if (c == 'R')
            MathsVariables << QStringLiteral("RA") << QStringLiteral("RB") << QStringLiteral("RC")
                           << QStringLiteral("RD") << QStringLiteral("RE");
    }
    MathsVariables << QStringLiteral("PI") << QStringLiteral("U") << QStringLiteral("S") << QStringLiteral("V")
                   << QStringLiteral("W") << QStringLiteral("X") << QStringLiteral("Y");
    for (char c = 'A'; c <= 'Z'; ++c)
        MathsVariables << QStringLiteral("Y") + QLatin1Char(c);
    for (char c = 'A'; c <= 'F'; ++c)
        MathsVariables << QStringLiteral("Z") + QLatin1Char(c);
    // M1 to M10 depend on the edition, so this must run after setEdition.
    if (Constants.Edition == 0 || Constants.Edition == 3)
        for (int n = 1; n <= 10; ++n)
            MathsVariables << QStringLiteral("M%1").arg(n);
}

void TGlobalVariables::notifyRefreshSplits()
{
    // Calling an empty std::function throws, and none is set yet while the constructor runs.
    if (RefreshSplits)
        RefreshSplits();
}

void TGlobalVariables::SetRealTimeMode(bool value)
{
    if (value == RealTimeMode)
        return;
    RealTimeMode = value;
    RegistryRoutines.BoolValue(OptionsSection, QStringLiteral("Real Time Mode"), value, RegistryWrite, false);
}

bool TGlobalVariables::SetNumberOfSplits(const QString& text)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // The count must fit the split table's byte; a larger one would wrap (300 would become 44).
    if (!ok || count < 0 || count > MaxNumberOfSplits)
        return false;
    const int current = Constants.NumberOfSplits;
    if (count < current) {
        // Going from 20 to 6 zeroes entries 7 to 20, so their IsSet() turns false. The names are
        // left alone.
        for (int n = count + 1; n <= current && n < int(SplitInfo.Splits.size()); ++n) {
            TSplitRecord& split = SplitInfo.Splits[size_t(n)];
            split.Longitude1 = split.Latitude1 = split.Longitude2 = split.Latitude2 = 0.0;
        }
        // Called while the table still has its old size, so the callback finds the dropped splits
        // present but unset; the second call below follows once count and table agree.
        notifyRefreshSplits();
    }
    Constants.NumberOfSplits = count;
    RegistryRoutines.IntegerValue(LapTimingSection, QStringLiteral("Number of Splits"), count, RegistryWrite, false);
    const int oldSize = int(SplitInfo.Splits.size());
    SplitInfo.Splits.resize(size_t(count) + 1);
    // Names only the entries just added: from 6 to 10 splits the old size is 7, so 7 to 10 get
    // names. When the table shrinks the loop does not run, and the remaining splits keep their
    // names and coordinates.
    nameSplits(oldSize);
    notifyRefreshSplits();
    return true;
}

TCANChannelData* TGlobalVariables::CANChannel(int n) const
{
    return n >= 1 && n <= CANChannelCount ? CANChannels[size_t(n - 1)].get() : nullptr;
}

TChannelBase* TGlobalVariables::ChannelById(int id) const
{
    // Id 300 itself still goes to the standard channels. Id 301 becomes module channel 1, and 333
    // becomes 33, which CANChannel answers with nullptr.
    if (id > 300)
        return CANChannel(id - 300);
    return StandardChannel.ById(id);
}

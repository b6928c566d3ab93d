/*
 * Turns a logger's settings into setting lines and reads them back for a connected logger of a
 * fitting kind. Reading works on a stage that starts as a copy of the logger's present settings,
 * so a setting whose line is missing keeps its value and the logger's own data is untouched until
 * ApplyLoggerOptions copies the stage over. The kind line has to come first, because it decides
 * whether the rest may be read. Each line has a writing and a reading function that must agree in
 * the order and units of their values. Logger model, unit type and the file's version number
 * choose between the layouts.
 */
#include "uConfigLoggerOptions.h"

#include "core/uGlobal_Variables.h"
#include "core/uUnitConversion.h"

using namespace ConfigFile;

namespace
{
struct TKindWord {
    quint8 Model;
    const char* Word;
};
// Models 7 and 8 have no word: their files are refused everywhere.
constexpr std::array<TKindWord, 8> KindWords{{
    {0, "ZVKA"}, {1, "ZVL"}, {2, "ZVLRP"}, {3, "Vesk"}, {4, "ProVesk"}, {5, "SpeedSensor"},
    {6, "100HzSpeedSensor"}, {9, "ZVS-RN"},
}};

constexpr std::uint32_t IntADMaskBits = 0xF000; ///< bits 12..15: internal A/D channels 1..4
constexpr int IntADFirstBit = 12;
constexpr int TxIdentsInFile = 6;
constexpr double KnotsToKmh = 1.852;
constexpr double FeetToMetres = 0.3048;
constexpr std::uint8_t VCIKind = 11;
constexpr int InertialUnitType = '<';

// Empty for a model outside the table. zavoLine then begins with the firmware revision, which
// modelOfWord does not find, so such a file is refused on reading.
QString kindWord(quint8 model)
{
    for (const TKindWord& k : KindWords)
        if (k.Model == model)
            return QString::fromLatin1(k.Word);
    return {};
}

// Compares the whole word without regard to case, so "zvl" gives 1 and "ZVLRP" gives 2 although it
// begins with the same letters.
std::optional<quint8> modelOfWord(QStringView word)
{
    for (const TKindWord& k : KindWords)
        if (word.compare(QLatin1String(k.Word), Qt::CaseInsensitive) == 0)
            return k.Model;
    return std::nullopt;
}

// Models 1 and 2 take each other's files; any other model needs a file of exactly its own kind.
bool fits(quint8 fileModel, quint8 connected)
{
    const auto third = [](quint8 m) { return m == 1 || m == 2; };
    return fileModel == connected || (third(fileModel) && third(connected));
}

// ---- the older output layout: speeds in knots, heights in metres ----

double analogueToFile(double value, std::uint32_t source, const TLoggerIdentity& logger)
{
    // Source 0 is a speed and source 2 a height; other sources pass unchanged. A speed of 185.2
    // km/h is stored as 100, a height of 1000 feet as 304.8.
    if (source == 0)
        return SpeedToKmh(value, logger.VelocityUnit) / KnotsToKmh;
    if (source == 2)
        return logger.DistanceUnit == TUnitsOfMeasurement::Feet ? value * FeetToMetres : value;
    return value;
}

// The inverse of analogueToFile, giving values back in the logger's own units: 304.8 under source
// 2 becomes 1000 when the logger works in feet. A change to one function needs the same change in
// the other.
double analogueFromFile(double value, std::uint32_t source, const TLoggerIdentity& logger)
{
    if (source == 0)
        return KmhToSpeed(value * KnotsToKmh, logger.VelocityUnit);
    if (source == 2)
        return logger.DistanceUnit == TUnitsOfMeasurement::Feet ? value / FeetToMetres : value;
    return value;
}

// Gives exactly the width asked for: a longer text is cut, a shorter one filled with blanks on the
// right.
QString padded(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// ---- writing ----

QString zavoLine(const TLoggerIdentity& logger)
{
    // Only the first word matters on reading; the revisions, versions and serial number after it
    // are not compared with the connected logger.
    const QString word = kindWord(logger.Model);
    return QStringLiteral("ZAVO - {") + (word.isEmpty() ? QString() : word + QLatin1Char(' ')) +
           QString::number(logger.FirmwareRevision) + QLatin1Char(' ') + QString::number(logger.HardwareRevision) +
           QStringLiteral(" (") + logger.FirmwareVersion + QStringLiteral(") (") + logger.GPSVersion +
           QStringLiteral(") (") + logger.SerialNumber + QStringLiteral(")}");
}

// The identifiers stand in brackets because they may hold blanks, and each is followed by its
// extended flag. readCAN relies on this pairing and on the two timing bytes coming last.
TValueLine canLine(const TSetupCAN& can)
{
    TValueLine line(QStringLiteral("CAN"));
    line.Int(can.BaudRate).Int(can.BusMode).Int(can.ModuleBus);
    for (int i = 0; i < TxIdentsInFile; ++i)
        line.Text(can.TxIdentText(i)).Bool(can.GetExtendedId(i) != 0);
    line.Int(can.GetBitTiming(0)).Int(can.GetBitTiming(1));
    return line;
}

TValueLine loggingLine(const TZAVO_Info& info, bool third)
{
    // The internal A/D bits are left out for a third generation logger because the "Internal AD"
    // line carries them per channel. A mask of 0x3005 is written as 5.
    const std::uint32_t keep = third ? ~IntADMaskBits : 0xFFFFFFFFU;
    const TSetupLog& log = info.SetupTabInfo.Log;
    TValueLine line(QStringLiteral("Logging"));
    line.Int(info.LogMask & keep).Int(info.SerialMask & keep);
    line.Int(log.LogRate).Int(log.SerialRate).Int(log.StopLogDelay).Int(log.LogWhenMoving);
    // The condition is written one lower than it is held, so 0 in memory becomes -1 in the file;
    // readLogging adds the 1 again.
    for (const TZAVOLLogSettings& c : info.LogOptions.Conditions)
        line.Int(c.Channel).Int(int(c.Condition) - 1).Real(double(c.Value));
    return line;
}

TValueLine outputLine(const TSetupTabInfo& setup, const TLoggerIdentity& logger)
{
    TValueLine line(QStringLiteral("OP Config"));
    // An output unit gets the newer layout, with values as they are held and each source after its
    // values. The layout below uses knots and metres and puts the analogue source first.
    // readOutputs must make the same choice.
    if (logger.OutputUnit()) {
        for (const TOP_ConfigFrequency& f : setup.Frequency)
            line.Real(f.PulsesPerMetre).Real(f.FrequencyAtMax).Real(f.Register1).Real(f.Register2)
                .Real(f.MaxVelocity).Real(f.MinVelocity).Int(std::uint32_t(f.Source));
        for (const TOP_ConfigZVLAnalogue& a : setup.Analogue)
            line.Real(double(a.ValueAt5V)).Real(double(a.ValueAt0V)).Int(a.Source);
        return line;
    }
    // The cast gives both addresses one type, so that the loop can run over the general output and
    // the first frequency output. The minimum speed comes before the maximum here, the reverse of
    // the newer layout.
    for (const TOP_Config* block : {&setup.Output, static_cast<const TOP_Config*>(&setup.Frequency[0])})
        line.Real(block->Register1).Real(block->Register2).Real(block->MinVelocity / KnotsToKmh)
            .Real(block->MaxVelocity / KnotsToKmh);
    if (logger.ThirdGeneration())
        for (const TOP_ConfigZVLAnalogue& a : setup.Analogue)
            line.Int(a.Source)
                .Real(analogueToFile(double(a.ValueAt5V), a.Source, logger))
                .Real(analogueToFile(double(a.ValueAt0V), a.Source, logger));
    return line;
}

TValueLine internalADLine(const TZAVO_Info& info, const std::array<TIntADRecord, IntAD::Channels>& records)
{
    TValueLine line(QStringLiteral("Internal AD"));
    for (int n = 0; n < IntAD::Channels; ++n) {
        const TIntADRecord& r = records[size_t(n)];
        // The ticks come from the logger's masks, not from the record: channel index 0 tests
        // 0x1000 and index 3 tests 0x8000.
        const std::uint32_t bit = 1U << (IntADFirstBit + n);
        line.Text(padded(r.Name, IntAD::NameLength)).Text(padded(r.Units, IntAD::UnitsLength));
        line.Real(double(r.Scale)).Real(double(r.Offset)).Bool(info.LogMask & bit).Bool(info.SerialMask & bit);
    }
    return line;
}

// Writes seven information bytes, eight configuration bytes and then a group of values for each
// channel. The line has no channel count, so readVCI goes by the connected module's channels and
// the line's end.
TValueLine vciLine(const TCorvantisModule& module)
{
    TValueLine line(QStringLiteral("Internal VCI"));
    for (int i = 1; i <= 7; ++i)
        line.Int(module.GetInfoByte(i));
    for (int i = 1; i <= 8; ++i)
        line.Int(module.GetConfigByte(i));
    for (const TModuleChannel& c : module.Channels) {
        line.Text(padded(c.NameText(), TModuleChannel::NameLength) + QLatin1Char(' '));
        line.Text(padded(c.UnitsText(), TModuleChannel::UnitsLength) + QLatin1Char(' '));
        line.Real(double(c.GetScale())).Real(double(c.GetOffset())).Int(c.GetStatusByte());
        for (int p = 1; p <= 5; ++p)
            line.Int(c.GetParameter(p));
        line.Int(c.GetLongParameter()).Int(c.GetFlags()).Bool(c.SerialTicked);
    }
    return line;
}

// ---- reading ----

template <typename T> bool readByte(TValueReader& in, T& out)
{
    // Goes through an int because the value reader offers no narrower type. On failure the target
    // keeps its value and the reader stays failed, so callers can read a run of values and test
    // once at the end.
    int value = 0;
    if (!in.Int(value))
        return false;
    out = T(value);
    return true;
}

bool readUnsigned(TValueReader& in, std::uint32_t& out)
{
    return in.Unsigned(out);
}

/// The writer pads names with blanks to their full width; the blanks are not part of the name.
QString withoutPadding(const QString& text)
{
    // Lines are split at runs of blanks and rejoined with single ones, so "(Oil     )" arrives as
    // "Oil " with one blank left to remove. A name of blanks alone becomes empty.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool readCAN(TValueReader& in, TSetupCAN& can)
{
    readByte(in, can.BaudRate);
    readByte(in, can.BusMode);
    readByte(in, can.ModuleBus);
    // A line may end after any complete pair of identifier and flag; the identifiers it does not
    // reach keep the logger's values.
    for (int i = 0; i < TxIdentsInFile && !in.Failed() && !in.AtEnd(); ++i) {
        QString ident;
        bool extended = false;
        in.ClosedText(ident);
        in.Bool(extended);
        can.SetTxIdent(i, ident);
        can.SetExtendedId(i, extended ? 1 : 0);
    }
    // The timing bytes are optional and taken only as a pair. With identifiers free of blanks, 15
    // values have been used here, so a line of 17 has the timing and one of 15 is still accepted.
    if (!in.Failed() && in.Position() + 2 <= in.Count()) {
        std::uint8_t b0 = 0, b1 = 0;
        readByte(in, b0);
        readByte(in, b1);
        can.SetBitTiming(0, b0);
        can.SetBitTiming(1, b1);
    }
    return !in.Failed();
}

bool readLogging(TValueReader& in, TLoggerOptionsStage& s, bool third)
{
    std::uint32_t log = 0, serial = 0;
    readUnsigned(in, log);
    readUnsigned(in, serial);
    if (third) {
        // The line's bits 12..15 are replaced by the stage's, which hold the logger's present
        // ticks. With 0x3000 in the stage, 0x5005 in the line gives 0x3005. ApplyLoggerOptions
        // needs the old ticks to see which channels change.
        log = (log & ~IntADMaskBits) | (s.LogMask & IntADMaskBits);
        serial = (serial & ~IntADMaskBits) | (s.SerialMask & IntADMaskBits);
    }
    s.LogMask = log;
    s.SerialMask = serial;
    TSetupLog& l = s.Setup.Log;
    readByte(in, l.LogRate);
    readByte(in, l.SerialRate);
    readByte(in, l.StopLogDelay);
    readByte(in, l.LogWhenMoving);
    for (TZAVOLLogSettings& c : s.LogOptions.Conditions) {
        int condition = 0;
        double value = 0;
        readByte(in, c.Channel);
        in.Int(condition);
        in.Real(value);
        // Undoes the subtraction in loggingLine, so -1 in the file becomes 0.
        c.Condition = std::uint8_t(condition + 1);
        c.Value = float(value);
    }
    return !in.Failed();
}

bool readGPS(TValueReader& in, TSetupGPS& gps)
{
    int velocity = 0, position = 0;
    in.Int(velocity);
    in.Int(position);
    readByte(in, gps.Optimisation);
    // A negative filter value leaves the logger's setting alone, and one above 255 is limited to
    // 255 before it is narrowed to a byte.
    if (velocity >= 0)
        gps.SetVelocityFilter(std::uint8_t(std::min(velocity, 255)));
    if (position >= 0)
        gps.SetPositionFilter(std::uint8_t(std::min(position, 255)));
    return !in.Failed();
}

bool readOutputs(TValueReader& in, TSetupTabInfo& setup, const TLoggerIdentity& logger, bool current)
{
    if (current) {
        for (TOP_ConfigFrequency& f : setup.Frequency) {
            std::uint32_t source = 0;
            in.Real(f.PulsesPerMetre);
            in.Real(f.FrequencyAtMax);
            in.Real(f.Register1);
            in.Real(f.Register2);
            in.Real(f.MaxVelocity);
            in.Real(f.MinVelocity);
            readUnsigned(in, source);
            // The writer stores a source of -1 as 4294967295. Reading it unsigned and casting
            // restores -1, and a file that holds "-1" gives the same result.
            f.Source = std::int32_t(source);
        }
        for (TOP_ConfigZVLAnalogue& a : setup.Analogue) {
            double at5 = 0, at0 = 0;
            in.Real(at5);
            in.Real(at0);
            readUnsigned(in, a.Source);
            a.ValueAt5V = float(at5);
            a.ValueAt0V = float(at0);
        }
        return !in.Failed();
    }
    // Both speeds come in knots and are held in km/h, so 100 in the file becomes 185.2. The values
    // are read in the order outputLine writes them.
    for (TOP_Config* block : {&setup.Output, static_cast<TOP_Config*>(&setup.Frequency[0])}) {
        double minimum = 0, maximum = 0;
        in.Real(block->Register1);
        in.Real(block->Register2);
        in.Real(minimum);
        in.Real(maximum);
        block->MinVelocity = minimum * KnotsToKmh;
        block->MaxVelocity = maximum * KnotsToKmh;
    }
    // The analogue part may be missing: a line that ends after the two blocks of four values is
    // accepted, and the analogue outputs stay as they are.
    if (logger.ThirdGeneration() && !in.Failed() && !in.AtEnd())
        for (TOP_ConfigZVLAnalogue& a : setup.Analogue) {
            double at5 = 0, at0 = 0;
            // The source has to be read before the values are converted, since it decides whether
            // they are speeds, heights or neither.
            readUnsigned(in, a.Source);
            in.Real(at5);
            in.Real(at0);
            a.ValueAt5V = float(analogueFromFile(at5, a.Source, logger));
            a.ValueAt0V = float(analogueFromFile(at0, a.Source, logger));
        }
    return !in.Failed();
}

bool readLevel(TValueReader& in, TOP_ConfigZVLLevel& level)
{
    readByte(in, level.Source);
    readByte(in, level.Condition);
    in.Real(level.Value);
    in.Real(level.Hysteresis);
    return !in.Failed();
}

bool readInternalAD(TValueReader& in, TLoggerOptionsStage& s)
{
    // The channels are gathered here and handed to the stage only when the whole line has
    // converted, so the stage holds either every channel of the line or none. ApplyLoggerOptions
    // goes by whether they are present.
    std::array<TIntADLine, IntAD::Channels> lines{};
    for (TIntADLine& line : lines) {
        double scale = 1, offset = 0;
        in.BalancedText(line.Record.Name);
        in.BalancedText(line.Record.Units);
        in.Real(scale);
        in.Real(offset);
        in.Bool(line.Log);
        in.Bool(line.Serial);
        line.Record.Name = withoutPadding(line.Record.Name.left(IntAD::NameLength));
        line.Record.Units = withoutPadding(line.Record.Units.left(IntAD::UnitsLength));
        line.Record.Scale = float(scale);
        line.Record.Offset = float(offset);
    }
    if (in.Failed())
        return false;
    s.InternalAD = lines;
    return true;
}

bool readVCI(TValueReader& in, TLoggerOptionsStage& s, const TZAVO_Info& info)
{
    // Without a matching internal module there is nothing to fill, so the line is passed over
    // unread and does not count as bad.
    if (s.VCISlot == 0)
        return true;
    for (std::uint8_t& b : s.VCIInfo)
        readByte(in, b);
    for (std::uint8_t& b : s.VCIConfig)
        readByte(in, b);
    std::uint8_t ignored = 0;
    readByte(in, ignored); // the eighth configuration byte is the module's own
    const TCorvantisModule& module = info.Module(s.VCISlot);
    // A second line of this kind replaces the channels of the first instead of adding to them.
    s.VCIChannels.clear();
    for (int n = 0; n < module.ChannelCount() && !in.Failed() && !in.AtEnd(); ++n) {
        // Starts from the module's own channel, so whatever the line does not carry is kept.
        // Channels beyond the module's count are ignored, and a shorter line yields fewer
        // channels.
        TModuleChannel c = module.Channels[size_t(n)];
        QString name, units;
        double scale = 0, offset = 0;
        std::uint32_t longParameter = 0;
        std::uint16_t flags = 0;
        in.BalancedText(name);
        in.BalancedText(units);
        in.Real(scale);
        in.Real(offset);
        std::uint8_t status = 0;
        readByte(in, status);
        for (int p = 1; p <= 5; ++p) {
            std::uint16_t word = 0;
            readByte(in, word);
            c.SetParameter(p, word);
        }
        readUnsigned(in, longParameter);
        readByte(in, flags);
        bool serial = false;
        in.Bool(serial);
        c.SetNameText(withoutPadding(name));
        c.SetUnitsText(withoutPadding(units));
        c.SetScale(float(scale));
        c.SetOffset(float(offset));
        c.SetStatusByte(status);
        c.SetLongParameter(longParameter);
        c.SetFlags(flags);
        // A serial tick is kept only on a logged channel. ApplyLoggerOptions later puts the
        // module's own ticks back in place of these.
        c.SerialTicked = c.Logged() && serial;
        s.VCIChannels.push_back(c);
    }
    return !in.Failed();
}

using Status = TLoggerOptionsReadResult::Status;

/// One line of the section; BadLine when it does not convert, else Read.
Status readLine(const QString& line, const TLoggerIdentity& logger, int version, const TZAVO_Info& info,
                TLoggerOptionsStage& s)
{
    const bool third = logger.ThirdGeneration();
    // The prefixes must be lower case and end in " - {", as MatchSettingLine lower-cases only the
    // line.
    auto match = [&line](const char* prefix) { return MatchSettingLine(QLatin1StringView(prefix), line); };
    auto done = [](bool ok) { return ok ? Status::Read : Status::BadLine; };
    if (auto v = match("can - {")) {
        TValueReader in(*v);
        return done(readCAN(in, s.Setup.CAN));
    }
    if (auto v = match("logging - {")) {
        TValueReader in(*v);
        // Set before the values are converted, so it is true even if the line then turns out bad.
        s.LoggingRead = true;
        return done(readLogging(in, s, third));
    }
    if (auto v = match("gps - {")) {
        TValueReader in(*v);
        return done(readGPS(in, s.Setup.GPS));
    }
    // For a logger that is not third generation the line is accepted without being read, so a bad
    // value in it raises no error. The two internal lines below are treated the same way.
    if (auto v = match("op config level settings - {"))
        return third ? done([&] { TValueReader in(*v); return readLevel(in, s.Setup.Level); }()) : Status::Read;
    // The prefix includes " - {", so a level settings line cannot match it and the order of these
    // two tests does not matter.
    if (auto v = match("op config - {")) {
        TValueReader in(*v);
        // Version 1 files have the older layout even for an output unit, so the newer one needs
        // both a later version and such a unit.
        return done(readOutputs(in, s.Setup, logger, version > 1 && logger.OutputUnit()));
    }
    if (auto v = match("internal ad - {"))
        return third ? done([&] { TValueReader in(*v); return readInternalAD(in, s); }()) : Status::Read;
    if (auto v = match("internal vci - {"))
        return third ? done([&] { TValueReader in(*v); return readVCI(in, s, info); }()) : Status::Read;
    if (auto v = match("can termination - {")) {
        if (!third)
            return Status::Read;
        TValueReader in(*v);
        bool a = false, b = false;
        in.Bool(a);
        in.Bool(b);
        s.Setup.CAN.Termination = {std::uint8_t(a ? 1 : 0), std::uint8_t(b ? 1 : 0)};
        return done(!in.Failed());
    }
    // A line with an unknown name is passed over, so it does not make the section unreadable.
    return Status::Read;
}
} // namespace

bool TLoggerIdentity::OutputUnit() const
{
    // True for the seven unit types listed as characters; zero is ruled out separately. The answer
    // selects the layout of the "OP Config" line for both writing and reading.
    return QByteArrayView("$')02:>").contains(char(UnitType)) && UnitType != 0;
}

// Finds the module that belongs to the logger itself by comparing serial numbers as text of at
// least six digits: 1234 is compared as "001234". Slots count from 1, the first match wins, and 0
// means there is none.
int InternalVCISlot(const TZAVO_Info& info, const QString& loggerSerial)
{
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot) {
        const TCorvantisModule& module = info.Module(slot);
        if (module.Kind == VCIKind &&
            QStringLiteral("%1").arg(module.SerialNumber, 6, 10, QLatin1Char('0')) == loggerSerial)
            return slot;
    }
    return 0;
}

void WriteLoggerOptionsSection(TConfigWriter& writer, const TZAVO_Info& info, const TLoggerIdentity& logger,
                               const std::array<TIntADRecord, IntAD::Channels>& internalAD)
{
    const bool third = logger.ThirdGeneration();
    const TSetupTabInfo& setup = info.SetupTabInfo;
    writer.Line(QString());
    writer.Line(Header(Section::LoggerOptions));
    // The kind line must stay first: the reader refuses the section when another line comes before
    // it.
    writer.Line(zavoLine(logger));
    writer.Line(canLine(setup.CAN));
    writer.Line(loggingLine(info, third));
    writer.Line(TValueLine(QStringLiteral("GPS"))
                    .Int(setup.GPS.VelocityFilter).Int(setup.GPS.PositionFilter).Int(setup.GPS.Optimisation));
    // Models 3 and 4 get no output line; a reader then leaves the output settings as they were.
    if (logger.Model != 3 && logger.Model != 4)
        writer.Line(outputLine(setup, logger));
    if (logger.Model == 1)
        writer.Line(TValueLine(QStringLiteral("OP Config Level Settings"))
                        .Int(setup.Level.Source).Int(setup.Level.Condition).Real(setup.Level.Value)
                        .Real(setup.Level.Hysteresis));
    if (!third)
        return;
    writer.Line(internalADLine(info, internalAD));
    // Slot 0 counts as false, so a logger without a matching module gets no "Internal VCI" line.
    if (const int slot = InternalVCISlot(info, logger.SerialNumber))
        writer.Line(vciLine(info.Module(slot)));
    if (logger.UnitType == InertialUnitType)
        writer.Line(TValueLine(QStringLiteral("CAN Termination"))
                        .Bool(setup.CAN.Termination[0] != 0).Bool(setup.CAN.Termination[1] != 0));
}

TLoggerOptionsReadResult ReadLoggerOptionsSection(const TConfigText& text, const TZAVO_Info& info,
                                                  const TLoggerIdentity& logger)
{
    TLoggerOptionsReadResult result;
    const qsizetype start = text.HeaderIndex(Section::LoggerOptions);
    if (start < 0)
        return result;
    // Only the fifth number of the version line matters here: "5.2.3.14.4.1" is refused because
    // its 4 is above the 3 this program writes.
    if (text.Version[LoggerVersion] > WrittenVersion[LoggerVersion]) {
        result.State = Status::TooNew;
        return result;
    }
    TLoggerOptionsStage& s = result.Stage;
    // The stage begins with the logger's present settings. These also supply the internal A/D bits
    // that readLogging keeps, so they must be in place before the first line is read.
    s.LogMask = info.LogMask;
    s.SerialMask = info.SerialMask;
    s.LogOptions = info.LogOptions;
    s.Setup = info.SetupTabInfo;
    if (logger.ThirdGeneration())
        s.VCISlot = InternalVCISlot(info, logger.SerialNumber);
    // Nothing is taken before the kind line has named the connected logger's kind.
    bool kindAccepted = false;
    const qsizetype end = text.SectionEnd(start + 1);
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString& line = text.Lines[i];
        if (const std::optional<TSettingValues> v = MatchSettingLine(QLatin1StringView("zavo - {"), line)) {
            // The test for an empty line comes first because first() needs at least one piece;
            // "ZAVO - {}" therefore ends as an unknown kind.
            const std::optional<quint8> model = v->isEmpty() ? std::nullopt : modelOfWord(v->first());
            if (!model) {
                result.State = Status::UnknownKind;
                return result;
            }
            if (!fits(*model, logger.Model)) {
                result.State = Status::WrongKind;
                return result;
            }
            kindAccepted = true;
            continue;
        }
        if (!kindAccepted) {
            result.State = Status::UnknownKind;
            return result;
        }
        if (readLine(line, logger, text.Version[LoggerVersion], info, s) == Status::BadLine) {
            result.State = Status::BadLine;
            result.LineNumber = int(i + 1);
            result.LineTitle = line.section(QStringLiteral(" - {"), 0, 0);
            return result;
        }
    }
    // A section with a header but no setting lines also ends as an unknown kind.
    result.State = kindAccepted ? Status::Read : Status::UnknownKind;
    return result;
}

// Copies a stage into the logger's data without checking it again, so it expects one from a
// completed read. The masks are finished in local copies first, because the internal A/D ticks
// still have to be merged in.
void ApplyLoggerOptions(const TLoggerOptionsStage& s, TZAVO_Info& info)
{
    std::uint32_t log = s.LogMask;
    std::uint32_t serial = s.SerialMask;
    if (s.InternalAD) {
        for (int n = 0; n < IntAD::Channels; ++n) {
            const std::uint32_t bit = 1U << (IntADFirstBit + n);
            const TIntADLine& line = (*s.InternalAD)[size_t(n)];
            // The channel count moves only when a log tick really changes. With 0x1000 set and
            // channels 1 and 2 ticked in the file, the mask becomes 0x3000 and the count rises by
            // one. Serial ticks do not affect it.
            if (line.Log != ((log & bit) != 0)) {
                log ^= bit;
                info.ChannelCount = std::uint8_t(info.ChannelCount + (line.Log ? 1 : -1));
            }
            serial = line.Serial ? serial | bit : serial & ~bit;
        }
    }
    info.LogMask = log;
    info.SerialMask = serial;
    info.LogOptions = s.LogOptions;
    info.SetupTabInfo = s.Setup;
    // Leaves before the module is touched or marked as changed when the file brought no channels
    // for it.
    if (s.VCISlot == 0 || s.VCIChannels.empty())
        return;
    TCorvantisModule& module = info.Module(s.VCISlot);
    for (int i = 1; i <= 7; ++i) {
        // The module's bytes are numbered from 1 and the stage's arrays from 0. The eighth
        // configuration byte is left as the module has it.
        module.SetInfoByte(i, s.VCIInfo[size_t(i - 1)]);
        module.SetConfigByte(i, s.VCIConfig[size_t(i - 1)]);
    }
    for (size_t n = 0; n < s.VCIChannels.size() && n < module.Channels.size(); ++n) {
        // The Log and Serial ticks stay as the logger has them: they change through the grid's operations,
        // which tell the module and keep the counts.
        TModuleChannel& channel = module.Channels[n];
        // Both ticks must be saved before the assignment below, which overwrites the whole
        // channel.
        const bool logged = channel.Logged();
        const bool serial = channel.SerialTicked;
        channel = s.VCIChannels[n];
        channel.SetLogged(logged);
        channel.SerialTicked = serial;
    }
    info.SetModulesChanged(true);
}

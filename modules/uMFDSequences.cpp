/*
 * Fills a TMFDInfo from a display's memory and later writes the edited values back, both through a
 * TDisplayExchange. TMFDReader::Run unlocks the display, refuses firmware that is too old, reads
 * group after group and ends with TakeSnapshot, so values and shadows agree only after a complete
 * read. TMFDApplier::Run compares values with those shadows, moves a group's shadows once its
 * write has succeeded and ends with the store command. The field order of each write has to mirror
 * the read of the same addresses. Inside the steps an abort looks like a failure; both Run methods
 * check the flag again to report it as Aborted.
 */
#include "uMFDSequences.h"

#include "core/uGlobal_Variables.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

#include <cmath>

namespace MFD
{
namespace
{
constexpr std::uint8_t Valid = 0xFF;
// A parameter name is fetched in two pieces, 7 + 3 = 10 characters, which has to stay equal to
// NameChars.
constexpr int NameFirstPiece = 7, NameSecondPiece = 3;
constexpr int TargetBytes = 11; // buzzer, minimum text, value text
// One lap time and one gate coordinate both take 4 bytes, so the gate transfers use this size too.
constexpr int LapBytes = 4;
// Four speed fields of 3 characters and one distance of 5: 4 * 3 + 5 = 17 bytes, addresses 381 to
// 397.
constexpr int AccelDecelBytes = 17;
constexpr int ScreenBlockBytes = 33; // 200..232
// Seven gates of four 4-byte coordinates make 112 bytes, addresses 234 to 345. Clearing covers 128
// bytes, up to 361, which still ends before the second language at 367.
constexpr int GateBytes = GateCount * 16;
// Fills address 224, which lies between brightness (223) and contrast (225), so that both go out
// in one write.
constexpr std::uint8_t BrightnessContrastSeparator = 5;
// Lap times are stored in hundredths of a second: a raw 6543 becomes 65.43.
constexpr double LapUnits = 100.0;

QString text(const char* key)
{
    return Translations::tr(key);
}

QString counted(const char* key, int n, int count)
{
    return text(key) + QStringLiteral(" %1/%2").arg(n).arg(count);
}

// Lowest byte first, the order Wire::readLe32 expects on download. A coordinate of -1.5 is
// -150000, or 0xFFFDB610 unsigned, and goes out as 10 B6 FD FF.
void appendLe32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Takes four code/CAN byte pairs starting at the given offset; the caller must have at least at +
// 8 bytes.
void decodeScreen(TMFDDisp& screen, const QByteArray& bytes, int at)
{
    for (int c = 0; c < 4; ++c)
        screen.Corners[size_t(c)] = {std::uint8_t(bytes[at + 2 * c]), std::uint8_t(bytes[at + 2 * c + 1])};
}

// The inverse of decodeScreen: 8 bytes, code before CAN flag for each corner.
QByteArray encodeScreen(const TMFDDisp& screen)
{
    QByteArray bytes;
    for (const TMFDCorner& c : screen.Corners) {
        bytes.append(char(c.Code));
        bytes.append(char(c.CAN));
    }
    return bytes;
}

// The order longitude 1, latitude 1, longitude 2, latitude 2 is also the order in display memory;
// setCoordinates must use the same one.
std::array<double, 4> coordinates(const TSplitRecord& gate)
{
    return {gate.Longitude1, gate.Latitude1, gate.Longitude2, gate.Latitude2};
}

void setCoordinates(TSplitRecord& gate, const TSplitPositions& p)
{
    gate.Longitude1 = p[0];
    gate.Latitude1 = p[1];
    gate.Longitude2 = p[2];
    gate.Latitude2 = p[3];
}
} // namespace

// ---- read ----

void TMFDReader::progress(const QString& t) const
{
    if (m_hooks.Progress)
        m_hooks.Progress(t);
}

// The unlock has to come first and the version second, because the version decides whether the
// later steps may run and whether presets are read.
TOutcome TMFDReader::Run()
{
    // The steps return the same failure for a broken exchange and for an abort; looking at the
    // flag again tells them apart.
    const auto fail = [this] { return aborted() ? TOutcome::Aborted : TOutcome::Failed; };
    if (aborted() || !UnlockDisplay())
        return fail();
    if (aborted())
        return TOutcome::Aborted;
    // OldVersion is passed on as it is; only a Failed can stand for an abort.
    if (const TOutcome v = ReadVersion(); v != TOutcome::Done)
        return v == TOutcome::Failed ? fail() : v;
    if (aborted() || !ReadParameterNames())
        return fail();
    if (aborted())
        return TOutcome::Aborted;
    if (const TOutcome s = ReadDisplaySettings(); s != TOutcome::Done)
        return s == TOutcome::Failed ? fail() : s;
    if (aborted() || !ReadPresetTests())
        return fail();
    // Reached only after a complete read. An earlier return leaves new values beside old shadows,
    // so Changed() on such an image does not tell what the user edited.
    m_info.TakeSnapshot();
    return TOutcome::Done;
}

bool TMFDReader::UnlockDisplay()
{
    return m_exchange.Unlock(m_info.Seed);
}

// Takes the version from the second of the three bytes. Versions 16 and 17 pass but are not asked
// for a second language, so that field keeps the value it had.
TOutcome TMFDReader::ReadVersion()
{
    const std::optional<QByteArray> bytes = m_exchange.Read(VersionAddress, VersionBytes);
    if (!bytes)
        return TOutcome::Failed;
    m_info.Version = std::uint8_t(bytes->at(1));
    if (m_info.Version < OldestVersion)
        return TOutcome::OldVersion;
    if (m_info.Version >= SecondLanguageVersion) {
        const std::optional<QByteArray> language = m_exchange.Read(SecondLanguageAddress, 1);
        if (!language)
            return TOutcome::Failed;
        m_info.SecondLanguage = std::uint8_t(language->at(0));
    }
    return TOutcome::Done;
}

bool TMFDReader::ReadParameterNames()
{
    // The length is given explicitly because the second byte is zero and would otherwise end the
    // string.
    const std::optional<QByteArray> reply = m_exchange.Exchange(QByteArray("\x16\x00", 2));
    if (!reply || std::uint8_t(reply->at(0)) != Valid || reply->at(1) != 1)
        return false;
    const int count = std::uint8_t(reply->at(2));
    m_info.ParameterCount = std::uint32_t(count);
    // All entries start as ten blanks. There is one more than the display reports, and that last
    // entry stays blank.
    m_info.Parameters = QList<QByteArray>(count + 1, QByteArray(NameChars, ' '));
    for (int n = 1; n <= count; ++n) {
        if (aborted())
            return false;
        progress(counted("IDS_PARAM_NAMES", n, count));
        QByteArray name;
        // Asks for characters 0 to 6, then 7 to 9. Each request carries the parameter number, the
        // offset and the length.
        for (const auto& [offset, length] : {std::pair{0, NameFirstPiece}, std::pair{NameFirstPiece, NameSecondPiece}}) {
            QByteArray frame;
            frame.append(char(NamesCommand)).append(char(n)).append(char(offset)).append(char(length));
            const std::optional<QByteArray> piece = m_exchange.Exchange(frame);
            if (!piece)
                return false;
            name += piece->left(length);
        }
        // The display counts parameters from 1 while codes start at 0, so parameter 1 becomes
        // entry 0. Padding and cutting keep every name at exactly ten characters.
        m_info.Parameters[n - 1] = name.leftJustified(NameChars, ' ', true);
    }
    const std::optional<QByteArray> bounds = m_exchange.Read(BoundsAddress, 7);
    if (!bounds)
        return false;
    // The display holds seven of the eight bounds. The first one, the start of the general
    // category, is 0 by definition, so the bytes read go to entries 1 to 7.
    m_info.CategoryBounds[0] = 0;
    for (int i = 0; i < 7; ++i)
        m_info.CategoryBounds[size_t(i + 1)] = std::uint8_t(bounds->at(i));
    return true;
}

// Reads addresses 200 to 232 as one run, collects the bytes and decodes them only when all have
// arrived, so a broken transfer leaves the image as it was.
bool TMFDReader::readScreens()
{
    // There is one transfer for each entry, so the list sets the number of transfers as well as
    // the texts. Together they must deliver all 33 bytes, because the decoding below indexes up to
    // the last one.
    static constexpr const char* Steps[] = {"IDS_DISP1", "IDS_DISP2", "IDS_MFD_LAP", "IDS_MFD_CONFIG", "IDS_MFD_CONFIG"};
    QByteArray bytes;
    QByteArray buffer(ReplyBytes, '\0');
    for (const char* key : Steps) {
        if (aborted())
            return false;
        progress(text(key));
        // The last transfer takes only what is left of the 33 bytes.
        const int n = std::min(MaxReadCount, ScreenBlockBytes - int(bytes.size()));
        // Only the first transfer names an address; the following ones continue where the previous
        // one ended, so none may be skipped or reordered.
        const bool ok = bytes.isEmpty()
                            ? m_exchange.SetAddressAndTransfer(TDisplayExchange::Mode::Read, ScreensAddress, buffer, n)
                            : m_exchange.TransferNext(TDisplayExchange::Mode::Read, n, buffer);
        if (!ok)
            return false;
        // The data starts at byte 1 of the reply buffer.
        bytes += buffer.mid(1, n);
    }
    decodeScreen(m_info.Main1, bytes, 0);
    decodeScreen(m_info.Main2, bytes, 8);
    m_info.Target.Code.Value = std::uint8_t(bytes[16]);
    m_info.Target.CAN.Value = std::uint8_t(bytes[17]);
    // Lap corners have a single code byte each (218 to 221) and no CAN byte, so the flag is set to
    // 0.
    for (int c = 0; c < 4; ++c)
        m_info.Lap.Corners[size_t(c)] = {std::uint8_t(bytes[18 + c]), 0};
    // Turns a display address into an index of the block: 223 is byte 23.
    const auto at = [&](std::uint32_t address) { return std::uint8_t(bytes[int(address - ScreensAddress)]); };
    m_info.Brightness.Value = at(223);
    m_info.Contrast.Value = at(225);
    m_info.VelocityUnits.Value = at(226);
    m_info.DistanceUnits.Value = at(227);
    m_info.ParamsPerScreen.Value = at(228);
    m_info.Language.Value = at(229);
    m_info.SplitFromStart.Value = at(230);
    m_info.DigitalOutput.Value = at(231);
    m_info.Spare = at(232);
    return true;
}

bool TMFDReader::readCANNames()
{
    progress(text("IDS_MFD_CAN"));
    const std::optional<QByteArray> count = m_exchange.Read(CANCountAddress, 1);
    if (!count)
        return false;
    // The image holds 32 names: a display reporting more is read up to the 32nd.
    const int reported = std::uint8_t(count->at(0));
    const int n = std::min(reported, MaxCANParameters);
    if (reported == 0)
        return true;
    m_info.CANCount = std::uint8_t(n);
    // Records are 26 bytes apart but only the first 11 are read: name 3 is at 405 + 2 * 26 = 457.
    for (int i = 1; i <= n; ++i) {
        if (aborted())
            return false;
        progress(counted("IDS_MFD_CAN", i, n));
        const std::optional<QByteArray> name =
            m_exchange.Read(CANNamesAddress + std::uint32_t(CANRecordBytes * (i - 1)), CANNameBytes);
        if (!name)
            return false;
        m_info.CANNames[size_t(i - 1)] = *name;
    }
    return true;
}

// Buzzer at 368, minimum text at 369 to 373, value text at 374 to 378. Both numbers are checked
// before any field is stored, so BadNumber leaves the target untouched.
TOutcome TMFDReader::readTarget()
{
    progress(text("IDS_TARGET"));
    const std::optional<QByteArray> bytes = m_exchange.Read(BuzzerAddress, TargetBytes);
    if (!bytes)
        return TOutcome::Failed;
    const std::optional<double> minimum = ParseField(bytes->mid(1, 5));
    const std::optional<double> value = ParseField(bytes->mid(6, 5));
    constexpr double MaxField = 99999.0; // five characters; an exponent form could reach past a float
    if (!minimum || !value || std::abs(*minimum) > MaxField || std::abs(*value) > MaxField)
        return TOutcome::BadNumber;
    m_info.Target.Buzzer.Value = std::uint8_t(bytes->at(0));
    m_info.Target.Minimum.Value = float(*minimum);
    m_info.Target.Value.Value = float(*value);
    return TOutcome::Done;
}

// Twenty times of 4 bytes in one run from 1328: the first transfer sets the address and the others
// follow on. Times are stored as they arrive, so a failure midway leaves the earlier laps updated.
bool TMFDReader::readLapTimes()
{
    QByteArray buffer(ReplyBytes, '\0');
    for (int lap = 1; lap <= LapCount; ++lap) {
        if (aborted())
            return false;
        progress(lap == 1 ? text("IDS_MFD_LAP") : counted("IDS_MFD_LAP", lap, LapCount));
        const bool ok = lap == 1 ? m_exchange.SetAddressAndTransfer(TDisplayExchange::Mode::Read, LapTimesAddress,
                                                                     buffer, LapBytes)
                                 : m_exchange.TransferNext(TDisplayExchange::Mode::Read, LapBytes, buffer);
        if (!ok)
            return false;
        m_info.LapTimes[size_t(lap - 1)] = Wire::readLe32(buffer, 1) / LapUnits;
    }
    return true;
}

TOutcome TMFDReader::ReadDisplaySettings()
{
    // An abort between the parts is returned as Failed here; Run turns it into Aborted.
    if (!readScreens() || aborted() || !readCANNames() || aborted())
        return TOutcome::Failed;
    if (const TOutcome t = readTarget(); t != TOutcome::Done)
        return t;
    if (aborted() || !readLapTimes() || aborted())
        return TOutcome::Failed;
    return ReadAccelDecel();
}

TOutcome TMFDReader::ReadAccelDecel()
{
    progress(text("IDS_ACCELDECEL"));
    const std::optional<QByteArray> bytes = m_exchange.Read(AccelDecelAddress, AccelDecelBytes);
    if (!bytes)
        return TOutcome::Failed;
    std::array<std::int32_t, 5> values{};
    // Accel end, accel start, decel end, decel start, then the accel distance. The end speed comes
    // before the start speed: "060100" means end 60, start 100.
    const int offsets[5] = {0, 3, 6, 9, 12};
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> v = ParseField(bytes->mid(offsets[i], i == 4 ? 5 : 3));
        // These fields must be whole numbers, so "1.5" is refused. Nothing reaches the image until
        // all five have passed.
        if (!v || *v != std::floor(*v) || std::abs(*v) > 99999.0)
            return TOutcome::BadNumber;
        values[size_t(i)] = std::int32_t(*v);
    }
    m_info.Accel.End.Value = values[0];
    m_info.Accel.Start.Value = values[1];
    m_info.Decel.End.Value = values[2];
    m_info.Decel.Start.Value = values[3];
    m_info.Accel.Distance.Value = values[4];
    return TOutcome::Done;
}

bool TMFDReader::ReadPresetTests()
{
    // Firmware 16 has no presets; skipping them counts as success so that Run can finish.
    if (m_info.Version < PresetVersion)
        return true;
    progress(text("IDS_PRESETTESTS"));
    const std::optional<QByteArray> block = m_exchange.Read(PresetAddress, PresetBlockBytes);
    if (!block)
        return false;
    m_info.PresetBlock = *block;
    m_info.PresetsFromBlock();
    return true;
}

// ---- apply ----

void TMFDApplier::progress(const QString& t) const
{
    if (m_hooks.Progress)
        m_hooks.Progress(t);
}

// Runs the body at most twice. The second run is cheap and harmless because each body skips the
// groups whose shadows or request flags were already moved by the first. A value that cannot be
// written as text also returns false, so it too leads to one unlock and retry before the sequence
// fails.
bool TMFDApplier::step(const std::function<bool()>& body)
{
    if (aborted())
        return false;
    if (body())
        return true;
    std::uint32_t seed = 0;
    if (aborted() || !m_exchange.Unlock(seed))
        return false;
    m_info.Seed = seed;
    return !aborted() && body();
}

TOutcome TMFDApplier::Run()
{
    // Storing has to stay last so that it covers what the steps before it wrote. It runs even when
    // nothing had changed.
    const std::function<bool()> steps[] = {
        [this] { return WriteMainScreen(1); }, [this] { return WriteMainScreen(2); },
        [this] { return WriteTarget(); },      [this] { return WriteLapScreen(); },
        [this] { return WriteConfig(); },      [this] { return WriteAccelDecel(); },
        [this] { return WritePresetTests(); }, [this] { return StoreSettings(); },
    };
    for (const auto& s : steps)
        if (!step(s))
            return aborted() ? TOutcome::Aborted : TOutcome::Failed;
    return TOutcome::Done;
}

bool TMFDApplier::WriteMainScreen(int screen)
{
    TMFDDisp& disp = screen == 1 ? m_info.Main1 : m_info.Main2;
    progress(text(screen == 1 ? "IDS_MFD_DISP1" : "IDS_MFD_DISP2"));
    if (!disp.Changed())
        return true;
    // Both corners and flags of the whole screen are sent even if a single corner changed. The
    // shadow follows only after the write, so a failed screen still counts as changed.
    if (!m_exchange.Write(screen == 1 ? ScreensAddress : Screen2Address, encodeScreen(disp)))
        return false;
    disp.Shadow = disp.Corners;
    return true;
}

// Two separate groups, at 216 and at 368, each with its own shadows: if the second write fails, a
// retry does not send the first again.
bool TMFDApplier::WriteTarget()
{
    TTargetDisp& t = m_info.Target;
    progress(text("IDS_TARGET"));
    if (t.Code.Changed() || t.CAN.Changed()) {
        QByteArray bytes;
        bytes.append(char(t.Code.Value)).append(char(t.CAN.Value));
        if (!m_exchange.Write(TargetCodeAddress, bytes))
            return false;
        t.Code.Take();
        t.CAN.Take();
    }
    if (t.Buzzer.Changed() || t.Minimum.Changed() || t.Value.Changed()) {
        // Both texts are made before anything of this group is sent. Each is 5 characters, which
        // with the buzzer byte gives the 11 bytes readTarget expects.
        const std::optional<QByteArray> minimum = TargetText(t.Minimum.Value);
        const std::optional<QByteArray> value = TargetText(t.Value.Value);
        if (!minimum || !value)
            return false;
        if (!m_exchange.Write(BuzzerAddress, QByteArray(1, char(t.Buzzer.Value)) + *minimum + *value))
            return false;
        t.Buzzer.Take();
        t.Minimum.Take();
        t.Value.Take();
    }
    return true;
}

bool TMFDApplier::WriteLapScreen()
{
    progress(text("IDS_MFD_LAP"));
    TMFDDisp& lap = m_info.Lap;
    if (lap.Changed()) {
        QByteArray codes;
        for (const TMFDCorner& c : lap.Corners)
            codes.append(char(c.Code));
        if (!m_exchange.Write(LapCodesAddress, codes))
            return false;
        lap.Shadow = lap.Corners;
    }
    // The request is cleared only after the write, so a retry clears the laps again only if that
    // write failed.
    if (m_requests.ClearLaps) {
        if (!m_exchange.Write(LapTimesAddress, QByteArray(LapCount * LapBytes, '\0'), LapBytes))
            return false;
        m_info.LapTimes.fill(0.0);
        m_requests.ClearLaps = false;
    }
    // Clearing comes before the transfer of the gates; the other way round it would wipe lines
    // uploaded in the same Apply.
    if (m_requests.ClearSplits) {
        if (!m_exchange.Write(GatesAddress, QByteArray(GateClearBytes, char(0xFF))))
            return false;
        m_requests.ClearSplits = false;
    }
    return DownloadSplits() && UploadSplits();
}

bool TMFDApplier::WriteConfig()
{
    progress(text("IDS_MFD_CONFIG"));
    TMFDInfo& i = m_info;
    if (i.Brightness.Changed() || i.Contrast.Changed()) {
        QByteArray bytes;
        bytes.append(char(i.Brightness.Value)).append(char(BrightnessContrastSeparator)).append(char(i.Contrast.Value));
        if (!m_exchange.Write(BrightnessAddress, bytes))
            return false;
        i.Brightness.Take();
        i.Contrast.Take();
    }
    // The order follows addresses 226 to 231 and must match readScreens. The six lie side by side,
    // so one change sends them all.
    const std::array six{&i.VelocityUnits, &i.DistanceUnits, &i.ParamsPerScreen, &i.Language, &i.SplitFromStart,
                         &i.DigitalOutput};
    bool changed = false;
    for (int k = 0; k < 6; ++k)
        changed = changed || six[size_t(k)]->Changed();
    if (changed) {
        QByteArray bytes;
        for (int k = 0; k < 6; ++k)
            bytes.append(char(six[size_t(k)]->Value));
        if (!m_exchange.Write(UnitsAddress, bytes))
            return false;
        for (int k = 0; k < 6; ++k)
            six[size_t(k)]->Take();
    }
    return true;
}

bool TMFDApplier::WriteAccelDecel()
{
    progress(text("IDS_ACCELDECEL"));
    TMFDAccel_Decel& a = m_info.Accel;
    TMFDAccel_Decel& d = m_info.Decel;
    if (a.Start.Changed() || a.End.Changed() || a.Distance.Changed()) {
        const auto end = DigitsText(a.End.Value, 3), start = DigitsText(a.Start.Value, 3);
        const auto distance = DigitsText(a.Distance.Value, 5);
        // Speeds and distance are not adjacent (381 and 393, with decel between them), hence two
        // writes. The shadows move only after both, so if the second fails the retry repeats the
        // first.
        if (!end || !start || !distance || !m_exchange.Write(AccelDecelAddress, *end + *start) ||
            !m_exchange.Write(AccelDistanceAddress, *distance))
            return false;
        a.Start.Take();
        a.End.Take();
        a.Distance.Take();
    }
    if (d.Start.Changed() || d.End.Changed()) {
        const auto end = DigitsText(d.End.Value, 3), start = DigitsText(d.Start.Value, 3);
        if (!end || !start || !m_exchange.Write(DecelAddress, *end + *start))
            return false;
        d.Start.Take();
        d.End.Take();
    }
    return true;
}

bool TMFDApplier::WritePresetTests()
{
    progress(text("IDS_PRESETTESTS"));
    if (m_info.PresetsChanged) {
        // Brings the block up to date from the working copy, including the beep digits.
        m_info.PresetsToBlock();
        if (!m_exchange.Write(PresetAddress, m_info.PresetBlock))
            return false;
        m_info.PresetsChanged = false;
    }
    if (m_info.BeepChanged) {
        // The digits also lie inside the preset block: 1752 + 184 = 1936. Copying them there keeps
        // the block in step with the display when only the beep velocity was changed.
        const QByteArray digits = m_info.PresetWork.mid(BeepOffset, 3);
        for (int k = 0; k < 3; ++k)
            m_info.PresetBlock[BeepOffset + k] = digits[k];
        if (!m_exchange.Write(BeepAddress, digits))
            return false;
        m_info.BeepChanged = false;
    }
    return true;
}

bool TMFDApplier::StoreSettings()
{
    return m_exchange.Command(StoreCommand);
}

// Does nothing unless a download was requested. Image and program lines change only after the
// whole read has succeeded.
bool TMFDApplier::DownloadSplits()
{
    if (m_requests.Sync != TSplitSync::Download)
        return true;
    const std::optional<QByteArray> bytes = m_exchange.Read(GatesAddress, GateBytes, LapBytes);
    if (!bytes)
        return false;
    for (int g = 0; g < GateCount; ++g)
        for (int v = 0; v < 4; ++v)
            m_info.Splits[size_t(g)][size_t(v)] =
                std::int32_t(Wire::readLe32(*bytes, 16 * g + 4 * v)) / CoordinateScale;
    if (m_splits != nullptr) {
        setCoordinates(m_splits->StartFinish, m_info.Splits[0]);
        // Entry 0 of the program's list is left alone, since start/finish has its own record.
        // Entries past the sixth split have no gate in the display and are set to zeros.
        for (size_t g = 1; g < m_splits->Splits.size(); ++g)
            setCoordinates(m_splits->Splits[g], g < size_t(GateCount) ? m_info.Splits[g] : TSplitPositions{});
    }
    m_requests.Sync = TSplitSync::None;
    return true;
}

bool TMFDApplier::UploadSplits()
{
    if (m_requests.Sync != TSplitSync::Upload)
        return true;
    // Gates start as zeros, so splits the program does not have are sent as zeros and replace what
    // the display held.
    std::array<TSplitPositions, GateCount> gates{};
    if (m_splits != nullptr) {
        gates[0] = coordinates(m_splits->StartFinish);
        for (size_t g = 1; g < size_t(GateCount) && g < m_splits->Splits.size(); ++g)
            gates[g] = coordinates(m_splits->Splits[g]);
    }
    QByteArray bytes;
    for (const TSplitPositions& gate : gates)
        for (double c : gate)
            appendLe32(bytes, std::uint32_t(GateValue(c)));
    if (!m_exchange.Write(GatesAddress, bytes, LapBytes))
        return false;
    // The image takes the new lines only once the display has them.
    for (int g = 0; g < GateCount; ++g)
        m_info.Splits[size_t(g)] = gates[size_t(g)];
    m_requests.Sync = TSplitSync::None;
    return true;
}
} // namespace MFD

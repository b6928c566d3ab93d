/*
 * Runs one operation on a module, from the port search to the final status text. Connect drives
 * it: it looks for a unit until GetSerial accepts a type, then a numbered step loop quiets,
 * identifies, unlocks, transfers and releases the unit, stopping at the first step that clears ok.
 * m_state carries the results between steps: UnitName and UnitType tell which unit is connected,
 * Image holds the settings read, and LoadedType records the type they came from, which Upload
 * compares. Failures pass through showFailure or deviceLost, so a lost port takes the place of the
 * ordinary error boxes.
 */
#include "uLoggerSetup.h"

#include "COMPortUnit.h"
#include "uCalibrationFile.h"
#include "uGlobal_Variables.h"
#include "uModuleFrames.h"
#include "uModuleState.h"
#include "uSTR71x.h"

#include "platform/Dialogs.h"
#include "platform/SafeSave.h"
#include "platform/Waiting.h"

#include <QFile>
#include <QScopeGuard>

namespace Ostrelle
{
namespace
{
const QString LineEnd = QStringLiteral("\r\n");
constexpr int ClosePauseMs = 100;
constexpr int BaudPauseMs = 10;
// Compared with the file size before anything is read, so a larger file is refused without being
// loaded; the limit is 4194304 bytes.
constexpr qint64 MaxCalibrationFileSize = 4 * 1024 * 1024;
// Bound of the step loop in Connect. It must stay above the highest case there, because step 4
// ends the loop by setting its counter to this value.
constexpr int LastStep = 15;

struct TypeRow {
    std::uint8_t Code;
    const char* Name;
    bool Accepted;
};
// Searched from the top by code, so a code must appear only once to be reachable. A null name
// means the text comes from the translations, and Accepted false makes UnitTypeName refuse the
// unit although its name is known.
constexpr TypeRow UnitTypes[] = {
    {1, "ZAVOKA", false},        {2, "ZAVOKA", false},      {3, "ADC41", true},
    {4, "ADC42", true},          {5, "TCQ8", true},         {6, "DAC41", false},
    {7, "MFD", false},           {8, nullptr, false},       {9, "ZAVO Speed Sensor", false},
    {11, "CAN41", false},        {12, nullptr, false},      {14, "ZAVO Speed Sensor 100Hz", false},
    {15, "ADC43", true},         {16, "ZAVOVesk", false},   {17, "FIM41", true},
    {18, "MFD", false},          {19, "FIM42", true},       {20, "HV MFD", false},
    {21, "HV ADC43", true},      {22, "ZAVO L", false},     {23, "IMU", true},
    {24, "ZVL RP", false},       {25, "YAW42", true},       {30, "FileManager", true},
    {31, "Traxel Adjuster", true}, {32, "FIM43", true},     {33, "CAN Display", true},
    {35, "CAN42", false},        {36, "ZVS-RN", true},      {38, "DAC42", false},
    {39, "Zavo KA RW", false},   {40, "Input Module", true},
};

// The logger kinds that identification marks in the global state.
std::optional<TZAVOType::Kind> loggerKind(std::uint8_t code)
{
    // Codes 1 and 2 share a kind, as do 22 and 24. For a code without a kind the caller leaves the
    // flags untouched.
    switch (code) {
    case 1: case 2: return TZAVOType::Kind::ZAVOKA;
    case 9: return TZAVOType::Kind::SpeedSensor;
    case 14: return TZAVOType::Kind::SpeedSensor100Hz;
    case 16: return TZAVOType::Kind::ZAVOVesk;
    case 22: case 24: return TZAVOType::Kind::ZAVOL;
    default: return std::nullopt;
    }
}
} // namespace

TUnitTypeEntry UnitTypeEntry(std::uint8_t code)
{
    for (const TypeRow& row : UnitTypes) {
        if (row.Code != code)
            continue;
        // Only codes 8 and 12 have no fixed name. A further row with a null name would get the
        // text chosen here for 12 unless this line is extended.
        if (!row.Name)
            return {qtTrId(code == 8 ? "IDS_MOTORSPORT" : "IDS_NEWTRACTION"), row.Accepted};
        return {QString::fromLatin1(row.Name), row.Accepted};
    }
    // A code missing from the table, such as 10 or 13, is refused like a known type that is not
    // accepted.
    return {qtTrId("IDS_UNKNOWN"), false};
}

TLoggerSetup::TLoggerSetup(TModuleState& state, TZAVO_Comms& link, TCOMPortForm& ports, TFastTransfer& fast,
                           TGlobalVariables& globals)
    : m_state(state), m_link(link), m_ports(ports), m_fast(fast), m_globals(globals)
{
}

void TLoggerSetup::info(const QString& text)
{
    dialogs().message(m_dialogParent, MessageKind::Information, QString(), text, QMessageBox::Ok);
}

void TLoggerSetup::error(const QString& text)
{
    dialogs().message(m_dialogParent, MessageKind::Error, QString(), text, QMessageBox::Ok);
}

void TLoggerSetup::showFailure(const TLinkResult& result)
{
    // deviceLost comes before the message on purpose: it shows its own box the first time, and the
    // failure that the loss caused is then not told as well.
    if (result.Ok || deviceLost()) return;
    if (!result.Message.isEmpty())
        dialogs().message(m_dialogParent, result.Kind, QString(), result.Message, QMessageBox::Ok);
}

bool TLoggerSetup::deviceLost()
{
    if (!m_link.DeviceLost()) return false;
    if (!m_lossTold) {
        // Set before the box opens, so a call arriving while the box is up finds the loss already
        // told.
        m_lossTold = true;
        // The status under the box already says what the box tells.
        forgetUnit();
        m_state.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
        // The extra paragraph appears only while Upload is sending its writes, when the settings
        // memory may hold a mix of old and new values.
        error(m_link.DeviceLostMessage() +
              (m_writing ? LineEnd + LineEnd + qtTrId("IDS_MODULE_PARTLYWRITTEN") : QString()));
    }
    return true;
}

void TLoggerSetup::forgetUnit()
{
    m_state.Unit.UnitName.clear();
    m_state.Unit.UnitType = 0;
}

bool TLoggerSetup::reopenAt(int baud)
{
    SerialPort& port = m_ports.Comm1();
    // The port is closed before the rate changes, and input left from the old rate is drained, so
    // stale bytes cannot be taken for the answer at the new rate.
    port.close();
    (void)Waiting::delay(ClosePauseMs);
    m_link.DrainInput();
    port.setBaudRate(baud);
    (void)Waiting::delay(BaudPauseMs);
    return port.open().ok;
}

bool TLoggerSetup::UnitTypeName(std::uint8_t code)
{
    const TUnitTypeEntry entry = UnitTypeEntry(code);
    // Done before the refusal below, because the codes that have a logger kind are all refused in
    // the table; after it, no flag would be set here.
    if (const std::optional<TZAVOType::Kind> kind = loggerKind(code))
        m_globals.ZAVOType.SetFlag(*kind);
    if (!entry.Accepted) {
        error(qtTrId("IDS_INCORRECT_UNIT") + QStringLiteral(" - ") + entry.Name);
        return false;
    }
    // Reached only for an accepted type. A refused one leaves the name and type as they were,
    // which is why Connect clears them before searching.
    m_state.Unit.UnitName = entry.Name;
    m_state.Unit.UnitType = code;
    m_state.ShowUnitStatus();
    return true;
}

bool TLoggerSetup::GetSerial(bool& found, bool showErrors, QString* failure)
{
    // Stays false both on success and when no usable reply came. Only a refused type sets it,
    // which lets Connect tell a wrong unit from a silent port.
    found = false;
    const TLinkResult reply = m_link.GetSerial();
    if (!reply.Ok) {
        if (showErrors)
            showFailure(reply);
        // Filled whether or not errors are shown, so a caller can keep this method quiet and put
        // the reason into its own box.
        if (failure)
            *failure = reply.Message;
        return false;
    }
    // Byte 0 of the data is the type code, byte 1 is compared with 'x' below, and bytes 2 to 7 are
    // the six serial characters.
    const auto code = static_cast<std::uint8_t>(reply.Data.at(0));
    if (!UnitTypeName(code)) {
        found = true;
        return false;
    }
    if (m_globals.ZAVOType.Flag(TZAVOType::Kind::ZAVOKA) && reply.Data.at(1) == 'x')
        m_globals.ZAVOType.SetFlag(TZAVOType::Kind::SpeedSensor);
    m_state.Unit.Serial = QString::fromLatin1(reply.Data.mid(2, 6));
    m_state.SetProgress(19);
    return true;
}

int TLoggerSetup::GetSeed()
{
    const TLinkResult reply = m_link.GetSeed();
    m_state.SetProgress(22);
    showFailure(reply);
    // The first byte must be 1 and the seed follows, high byte first: data 01 12 34 gives 0x1234,
    // or 4660. A seed lies between 0 and 65535, so -1 cannot be mistaken for one. A reply that
    // arrived but does not have this form gives -1 without a message.
    if (!reply.Ok || reply.Data.size() < 3 || reply.Data.at(0) != 1)
        return -1;
    return (static_cast<std::uint8_t>(reply.Data.at(1)) << 8) | static_cast<std::uint8_t>(reply.Data.at(2));
}

bool TLoggerSetup::Unlock(int seed)
{
    const TLinkResult reply = m_link.UnlockUnit(static_cast<std::uint16_t>(seed));
    m_state.SetProgress(25);
    showFailure(reply);
    return reply.Ok;
}

bool TLoggerSetup::QuietNoise(bool quiet)
{
    const TLinkResult result = m_link.QuietNoiseTest(quiet);
    showFailure(result);
    m_state.SetProgress(quiet ? 5 : 98);
    return result.Ok;
}

bool TLoggerSetup::ResetEeprom()
{
    const TLinkResult reply = m_link.Reload();
    showFailure(reply);
    // The reply must be exactly the single byte 01; an intact reply with other data counts as a
    // failed reload and shows no message here.
    return reply.Ok && reply.Data == QByteArray(1, '\x01');
}

bool TLoggerSetup::checkSlipSensorConfig()
{
    const TLinkResult config = m_link.UploadBlock(SlipSensorConfigAddress, 4);
    // Mask 6 tests bits 1 and 2 of the first byte, and at least one must be set: 0x01 is rejected,
    // 0x02 and 0x04 pass. A read that fails is not treated as a configuration error, and the
    // sequence goes on.
    if (config.Ok && (static_cast<std::uint8_t>(config.Data.at(0)) & 6) == 0) {
        error(qtTrId("IDS_ZVS_RNCONFIGERR") + LineEnd + qtTrId("IDS_ZVS_RNCONFIGERR2"));
        return false;
    }
    return true;
}

void TLoggerSetup::Connect(int operation)
{
    SerialPort& port = m_ports.Comm1();
    port.close();
    // Clears the loss noted on the link by an earlier operation, which would otherwise make
    // deviceLost true from the start of this one.
    m_link.ForgetDeviceLoss();
    (void)Waiting::delay(ClosePauseMs);
    m_link.DrainInput();
    port.setBaudRate(SearchBauds[0]);
    if (m_ports.SelectedPort().isEmpty()) {
        info(qtTrId("IDS_SELECTCOMPORT"));
        return;
    }
    if (!port.isOpen())
        (void)port.open();
    m_state.SetProgress(0);
    m_state.SetStatus(qtTrId("IDS_SEARCHING115200"));
    // Cleared before the search because the name decides at the end whether a unit is shown as
    // connected; an old name would survive a search that finds nothing.
    m_state.Unit.UnitName.clear();
    m_state.Unit.UnitType = 0;
    port.purge(QSerialPort::Input);

    bool found = false;
    bool fastFound = false;
    // Errors are kept quiet during the search, since no answer at one rate only means that the
    // next is tried.
    bool ok = port.isOpen() && GetSerial(found, false);
    // A refused unit has answered and has already been reported, so other rates are not tried for
    // it. A lost device ends the search too.
    if (!ok && !found && !deviceLost()) {
        (void)reopenAt(SearchBauds[1]);
        m_state.SetStatus(qtTrId("IDS_SEARCHING38400"));
        ok = port.isOpen() && GetSerial(found, false);
        if (!ok && !found) {
            m_state.SetStatus(qtTrId("IDS_SEARCHING1000000"));
            // The fast transfer receives the operation itself. ok stays false whatever it returns,
            // so the step loop below is skipped on this path.
            fastFound = m_fast.FastTransfer(operation, false);
        }
    }
    if (!ok && !found && !fastFound && !deviceLost()) {
        m_state.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
        info(qtTrId("IDS_NOUNIT") + LineEnd + qtTrId("IDS_CHECKCOMMPORT"));
    }
    // Each step runs only if the one before left ok true, so nothing is transferred before the
    // unit is quiet, identified and unlocked.
    for (int step = 0; ok && step < LastStep; ++step) {
        switch (step) {
        case 0:
            ok = QuietNoise(true);
            m_state.SetProgress(25);
            break;
        case 1: {
            // One box for one failure: the reason goes below "Unable to read serial number"; a refused type
            // has told its own.
            QString why;
            ok = GetSerial(found, false, &why);
            if (!ok && !found && !deviceLost())
                error(qtTrId("IDS_NOSERIAL") + (why.isEmpty() ? QString() : LineEnd + why));
            // The unit the search found is not shown as connected when its serial number could not be read.
            if (!ok) forgetUnit();
            m_state.SetProgress(50);
            break;
        }
        case 2: {
            const int seed = GetSeed();
            ok = seed != -1;
            m_state.SetProgress(75);
            // The unlock needs the seed just read, and is skipped when there is none.
            if (ok)
                ok = Unlock(seed);
            m_state.SetProgress(100);
            // The type was set again by step 1, so this check goes by the unit answering now.
            // Failing it stops the sequence before any transfer.
            if (ok && m_state.Unit.UnitType == SlipSensorType)
                ok = checkSlipSensorConfig();
            break;
        }
        case 3:
            // The results are dropped on purpose: a failed transfer has told its own error, and
            // step 4 must still let the unit talk again.
            if (operation == OperationRead)
                (void)Download();
            else if (operation == OperationWrite)
                (void)Upload();
            else if (operation == OperationCalibrate)
                LoadCalibrationData();
            break;
        case 4:
            ok = QuietNoise(false);
            // The loop's increment takes this to 16, which ends it; without this line the counter
            // would run idly through steps 5 to 14.
            step = LastStep;
            break;
        }
        // A unit that is gone ends the sequence at once, whatever step it was in.
        if (deviceLost()) {
            ok = false;
            forgetUnit();
        }
    }
    // The name is the mark of a connected unit, since forgetUnit and the start of the search both
    // clear it.
    if (!m_state.Unit.UnitName.isEmpty()) {
        m_state.ShowUnitStatus();
        m_state.SetProgress(m_state.ProgressMax());
    } else {
        m_state.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
        m_state.SetProgress(0);
    }
}

bool TLoggerSetup::Download()
{
    m_state.SetStatus(qtTrId("IDS_DOWNLOADING"));
    m_state.SetProgressMax(16);
    m_state.SetProgress(0);
    // Read aside: a read that fails half-way leaves the settings read before, and their sheets, as they were.
    QByteArray image = m_state.Unit.Image;
    // Presets the settings area and the one byte after it to FF. Both lengths are equal, so the
    // image keeps its size and whatever lies beyond is untouched.
    image.replace(0, TUnitImage::SettingsSize + 1, QByteArray(TUnitImage::SettingsSize + 1, '\xFF'));
    // One request per block, and the progress maximum of 16 matches 4096 bytes in blocks of 256. A
    // change to either size must be carried over to that maximum.
    for (int offset = 0; offset < TUnitImage::SettingsSize; offset += ModuleFrames::MaxBlock) {
        const TLinkResult block = m_link.UploadBlock(static_cast<std::uint32_t>(offset), ModuleFrames::MaxBlock);
        if (!block.Ok) {
            if (!deviceLost())
                error(qtTrId("IDS_DOWNLOAD_ERR") +
                      (block.Message.isEmpty() ? QString() : LineEnd + block.Message));
            m_state.SetProgressMax(100);
            return false;
        }
        image.replace(offset, ModuleFrames::MaxBlock, block.Data);
        m_state.StepProgress();
    }
    // Only now, with every block read, does the new image replace the old one; the sheets are
    // built from it afterwards.
    m_state.Unit.Image = image;
    m_state.Unit.FastImageSerial.clear();
    m_state.ShowUnitStatus();
    const QStringList messages = m_state.BuildUnitGrids();
    for (const QString& message : messages)
        info(message);
    m_state.SetProgressMax(100);
    // Upload refuses to write unless this equals the type of the unit then connected, so it is set
    // only after a complete read.
    m_state.Unit.LoadedType = m_state.Unit.UnitType;
    return true;
}

bool TLoggerSetup::Upload()
{
    const TUnitModel* model = m_state.Model();
    if (!model) {
        info(qtTrId("IDS_NODATA"));
        return false;
    }
    const TUnitImage& unit = m_state.Unit;
    if (unit.UnitType != unit.LoadedType) {
        info(qtTrId("IDS_UNITDATA") + model->TitleUnitName() + LineEnd + qtTrId("IDS_UNITFOUND") + unit.UnitName +
             LineEnd + LineEnd + qtTrId("IDS_UPLOADABORT"));
        return false;
    }
    // Settings go back only to the unit they belong to: sheets with serial 000123 are refused by
    // unit 000124. The serial 000000 is the exception and may be written to any unit of the same
    // type.
    if (model->TitleSerial() != unit.Serial && model->TitleSerial() != QLatin1String("000000")) {
        info(qtTrId("IDS_SERIALDATA") + model->TitleSerial() + LineEnd + qtTrId("IDS_SERIALFOUND") + unit.Serial +
             LineEnd + LineEnd + qtTrId("IDS_UPLOADABORT"));
        return false;
    }
    // Every value is checked before the first byte goes out, so a bad one never leaves the unit half written.
    const TUnitModel::TWrites writes = model->EncodeAll();
    if (!writes.Error.isEmpty()) {
        error(writes.Error);
        return false;
    }
    m_state.SetStatus(qtTrId("IDS_UPLOADING"));
    m_state.SetProgress(0);
    m_state.SetProgressMax(int(writes.Writes.size()) + 1);
    // Common ending for a failed write. It takes an optional first message, empty when showFailure
    // has already told the reason, and always returns false so that callers can return it
    // directly.
    const auto fail = [this](const QString& first) {
        m_state.ShowUnitStatus();
        if (!deviceLost()) {
            if (!first.isEmpty()) error(first);
            info(qtTrId("IDS_UPLOAD_ERR"));
        }
        m_state.SetProgress(m_state.ProgressMax());
        return false;
    };
    m_writing = true;
    // Clears the mark on every way out. It runs after the return value is worked out, so a loss
    // first noticed inside fail still gets the partly written text.
    const QScopeGuard written([this] { m_writing = false; });
    for (const TUnitModel::TWrite& write : writes.Writes) {
        const TLinkResult result = m_link.DownloadBlock(write.Address, write.Bytes);
        if (!result.Ok) {
            showFailure(result);
            return fail({});
        }
        (void)Waiting::delay(m_link.AfterWriteMs);
        m_state.StepProgress();
    }
    // Only the Input Module type is sent the reload; for others the first test is false and no
    // command goes out.
    if (unit.UnitType == InputModuleType && !ResetEeprom())
        return fail(qtTrId("IDS_EEPROM_RELOAD_FAIL") + LineEnd + qtTrId("IDS_POWERCYCLE"));
    m_state.SetProgressMax(100);
    m_state.SetProgress(100);
    m_state.ShowUnitStatus();
    info(qtTrId("IDS_UPLOAD_OK") + LineEnd + qtTrId("IDS_POWERCYCLE"));
    return true;
}

void TLoggerSetup::LoadCalibrationData()
{
    // Of the types in the table, only IMU (23) and YAW42 (25) take calibration data.
    if (m_state.Unit.UnitType != 23 && m_state.Unit.UnitType != 25) {
        error(qtTrId("IDS_NOCALIBRATION"));
        return;
    }
    const QString path = dialogs().openFileName(m_dialogParent, QString(), QString(),
                                                qtTrId("IDS_TEXTFILTER") + QStringLiteral(" (*.txt)"));
    // An empty path, as after a cancelled dialog, ends the operation without a message.
    if (!path.isEmpty())
        (void)WriteCalibrationFile(path);
}

bool TLoggerSetup::WriteCalibrationFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCalibrationFileSize) {
        // Whether the file is open tells the two causes apart: an open file can only have been too
        // large, otherwise the opening itself failed.
        error(CantOpenMessage(file, file.isOpen() ? qtTrId("IDS_FILETOOLARGE") : QString()));
        return false;
    }
    // The whole file is parsed before the first write, so a mistake near its end cannot leave the
    // unit with half the data.
    const TCalibrationFile calibration = ParseCalibrationFile(file.readAll());
    if (!calibration.Error.isEmpty()) {
        error(calibration.Error);
        return false;
    }
    const int count = calibration.WriteCount();
    m_state.SetProgress(0);
    // About a tenth is added so that the bar is not full before the end: 50 writes give a maximum
    // of 55.
    m_state.SetProgressMax(count + count / 10);
    for (const TCalibrationStep& step : calibration.Steps) {
        // A step with a status text only changes the status line and sends nothing, so it does not
        // move the bar.
        if (!step.Status.isEmpty()) {
            m_state.SetStatus(step.Status);
            continue;
        }
        m_state.StepProgress();
        const TLinkResult result = m_link.DownloadBlock(step.Address, step.Bytes);
        if (!result.Ok) {
            showFailure(result);
            m_state.ShowUnitStatus();
            if (!deviceLost()) info(qtTrId("IDS_UPLOAD_ERR"));
            m_state.SetProgress(m_state.ProgressMax());
            return false;
        }
    }
    m_state.SetProgressMax(100);
    m_state.SetProgress(100);
    info(qtTrId("IDS_CALIBRATION_OK"));
    return true;
}

} // namespace Ostrelle

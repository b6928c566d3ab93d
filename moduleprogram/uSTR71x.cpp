/*
 * Moves a USB unit's whole settings memory over the serial port. FastTransfer() finds the port,
 * raises the baud rate, reads the serial number, unlocks the unit and then runs ReadImageFast() or
 * WriteImageFast(). Every exchange with the unit goes through CommandTransaction(), which sends
 * one frame and checks its reply. The serial number read first ties the steps together: a read
 * stores it beside the image, and a write is refused unless it still matches.
 */
#include "uSTR71x.h"

#include "COMPortUnit.h"
#include "uModuleFrames.h"
#include "uModuleState.h"
#include "uSTR71xFrames.h"
#include "uUnlockKeys.h"
#include "uZAVO_Comms.h"

#include "platform/WireBytes.h"
#include "platform/Dialogs.h"
#include "platform/Waiting.h"

namespace Ostrelle
{
namespace
{
constexpr int StrClosePauseMs = 100;
// 0x20000 bytes in blocks of 1024 make 128 blocks, the unit of the progress bar.
constexpr int Blocks = int((STR71x::EndAddress - STR71x::FirstAddress) / STR71x::BlockSize);
} // namespace

TFastTransfer::TFastTransfer(TModuleState& state, TZAVO_Comms& link, TCOMPortForm& ports)
    : m_state(state), m_link(link), m_ports(ports)
{
}

void TFastTransfer::show(const QString& message)
{
    dialogs().message(m_dialogParent, MessageKind::Error, QString(), message, QMessageBox::Ok);
}

// Builds the frame, works out the reply length, sends, waits and checks. reply is cleared at the
// start and filled only on success, so a failed call leaves it empty.
bool TFastTransfer::CommandTransaction(int index, const QByteArray& data, QByteArray& reply, bool showErrors)
{
    reply.clear();
    const std::optional<QByteArray> frame = STR71x::buildFrame(index, data);
    const std::optional<int> expected = STR71x::replyLength(index, data);
    if (!frame)
        return false;
    if (!expected) {
        show(qtTrId("IDS_FASTERR_REPLYLENGTH") + QString::number(index));
        return false;
    }
    // Bytes left from an earlier exchange would otherwise be taken for the start of this reply.
    m_link.DrainInput();
    if (!m_ports.SendText(*frame)) {
        if (showErrors)
            show(STR71x::errorText(0));
        return false;
    }
    // Length 0 marks a command that gets no reply, so sending it is the whole transaction.
    if (*expected == 0)
        return true;
    QByteArray bytes;
    // Each wait steps the progress once, so a block answered at the first wait moves the bar by
    // one; further waits can only push it to its maximum, where SetProgress() stops it.
    for (int wait = 0; wait < STR71x::Commands[index].Waits && bytes.isEmpty(); ++wait) {
        bytes = m_link.ReadReply(*expected, STR71x::isErrorReply);
        m_state.StepProgress();
        // An error reply has 10 bytes, far fewer than the 1030 awaited for a block. When the long
        // read yields nothing but a whole error reply is queued, it is fetched at its own length
        // so that its code can be reported.
        if (bytes.isEmpty() && STR71x::isErrorReply(m_link.Queued())) {
            bytes = m_link.ReadReply(STR71x::ErrorReplyLength);
            break;
        }
    }
    STR71x::Checked checked = STR71x::checkReply(bytes, *expected);
    // A refusal to a command awaiting 6 bytes arrives cut off: the 4 missing bytes are read and
    // joined on before the error code is decoded.
    if (checked.MoreBytesNeeded > 0)
        checked = STR71x::checkErrorReply(bytes + m_link.ReadReply(checked.MoreBytesNeeded));
    if (!checked.Ok) {
        if (showErrors)
            show(checked.Error);
        return false;
    }
    reply = checked.Data;
    return true;
}

QString TFastTransfer::GetUnitSerial(bool showErrors)
{
    QByteArray identity;
    if (!CommandTransaction(STR71x::ReadIdentity, {}, identity, showErrors))
        return {};
    return STR71x::serialFromIdentity(identity);
}

bool TFastTransfer::ReadImageFast()
{
    m_state.SetStatus(qtTrId("IDS_DOWNLOADING"));
    m_state.SetProgressMax(Blocks);
    m_state.SetProgress(0);
    // Read aside: a read that fails half-way leaves the memory read before, and its sheets, as they were.
    QByteArray image(TUnitImage::ImageSize, '\xFF');
    bool ok = true;
    for (std::uint32_t address = STR71x::FirstAddress; ok && address < STR71x::EndAddress;
         address += STR71x::BlockSize) {
        QByteArray block;
        // The size must be exactly one block, or replace() would change the image's length and
        // shift all later offsets.
        ok = CommandTransaction(STR71x::ReadBlock, STR71x::readRequest(address), block, true) &&
             block.size() == STR71x::BlockSize;
        if (ok)
            image.replace(int(address - STR71x::FirstAddress), STR71x::BlockSize, block);
    }
    if (ok) {
        m_state.Unit.Image = image;
        // Marks the image as a full fast read of this unit; WriteImageFast() demands this match.
        m_state.Unit.FastImageSerial = m_state.Unit.Serial;
        m_state.BuildUnitGrids();
        // BuildUnitGrids() leaves neither a model nor a bare identity only when the type is 0 and
        // has no definition, that is, when the type is not known.
        if (!m_state.Model() && !m_state.UnitWithoutSheets())
            dialogs().message(m_dialogParent, MessageKind::Information, QString(), qtTrId("IDS_FASTUNKNOWNTYPE"),
                              QMessageBox::Ok);
    }
    m_state.ShowUnitStatus();
    // Going back to 100 also pulls the position down: a finished read at 128 of 128 ends at 100 of
    // 100, while one stopped at 40 stays at 40.
    m_state.SetProgressMax(100);
    if (ok)
        m_state.Unit.LoadedType = m_state.Unit.UnitType;
    return ok;
}

bool TFastTransfer::WriteImageFast()
{
    // Without a full read of this very unit the image holds 0xFF or another unit's memory.
    if (m_state.Unit.FastImageSerial.isEmpty() || m_state.Unit.FastImageSerial != m_state.Unit.Serial) {
        dialogs().message(m_dialogParent, MessageKind::Information, QString(), qtTrId("IDS_FASTWRITE_NOIMAGE"),
                          QMessageBox::Ok);
        return false;
    }
    // What the user edited is in the grids: it goes into a copy of the memory read, everything else as it was
    // read, and a value that cannot be encoded stops the write before the first block.
    QByteArray image = m_state.Unit.Image;
    if (const TUnitModel* model = m_state.Model()) {
        const QString error = model->WriteEditsToImage(image);
        if (!error.isEmpty()) {
            show(error);
            return false;
        }
    }
    m_state.SetStatus(qtTrId("IDS_UPLOADING"));
    // One step for each block written and one for each block read back: 256 in all.
    m_state.SetProgressMax(2 * Blocks);
    m_state.SetProgress(0);
    bool ok = true;
    for (std::uint32_t address = STR71x::FirstAddress; ok && address < STR71x::EndAddress;
         address += STR71x::BlockSize) {
        const QByteArrayView block =
            QByteArrayView(image).sliced(int(address - STR71x::FirstAddress), STR71x::BlockSize);
        QByteArray reply;
        ok = CommandTransaction(STR71x::WriteBlock, STR71x::writeRequest(address, block), reply, true);
    }
    // The read-back runs only when every block was accepted, and its result decides the outcome
    // told below.
    ok = ok && readBack(image);
    m_state.ShowUnitStatus();
    m_state.SetProgressMax(100);
    // The edited copy becomes the held image only once the unit has returned the same bytes;
    // otherwise the earlier read stays.
    if (ok)
        m_state.Unit.Image = image;
    dialogs().message(m_dialogParent, MessageKind::Information, QString(),
                      ok ? qtTrId("IDS_UPLOAD_OK") + QStringLiteral("\r\n") + qtTrId("IDS_POWERCYCLE")
                         : qtTrId("IDS_UPLOAD_ERR"),
                      QMessageBox::Ok);
    return ok;
}

bool TFastTransfer::readBack(const QByteArray& image)
{
    for (std::uint32_t address = STR71x::FirstAddress; address < STR71x::EndAddress;
         address += STR71x::BlockSize) {
        const int at = int(address - STR71x::FirstAddress);
        QByteArray block;
        if (!CommandTransaction(STR71x::ReadBlock, STR71x::readRequest(address), block, true))
            return false;
        if (block != image.mid(at, STR71x::BlockSize)) {
            int differs = 0;
            while (differs < block.size() && block[differs] == image[at + differs])
                ++differs;
            // Names the first differing byte by its address in the unit: offset 5 in the block at
            // 0x10400 is shown as 10405. Addresses in the range all have five hex digits.
            const std::uint32_t first = address + std::uint32_t(differs);
            show(qtTrId("IDS_FASTVERIFY_FAIL").arg(first, 5, 16, QLatin1Char('0')));
            return false;
        }
    }
    return true;
}

// A true result does not mean that the operation succeeded: failures at the baud check, seed,
// unlock or transfer also return true, after their own message.
bool TFastTransfer::FastTransfer(int operation, bool showErrors)
{
    SerialPort& port = m_ports.Comm1();
    port.close();
    (void)Waiting::delay(StrClosePauseMs);
    m_link.DrainInput();
    QString unitName;
    if (!m_ports.FindUsbUnitPort(&unitName)) {
        // No USB unit was found, so the port goes back to the normal rate and is reopened for the
        // ordinary link.
        port.setBaudRate(TCOMPortForm::NormalBaud);
        if (!port.isOpen())
            (void)port.open();
        return false;
    }
    if (!unitName.isEmpty())
        m_state.Unit.UnitName = unitName;
    if (!m_ports.CheckFastBaud()) {
        dialogs().message(m_dialogParent, MessageKind::Information, QString(), qtTrId("IDS_FASTBAUDFAIL"),
                          QMessageBox::Ok);
        return true;
    }
    port.setBaudRate(TCOMPortForm::FastBaud);
    if (!port.isOpen())
        (void)port.open();
    // One box for one failure: "Unable to read serial number" says it.
    const QString serial = GetUnitSerial(false);
    if (serial.isEmpty()) {
        if (showErrors)
            show(qtTrId("IDS_NOSERIAL"));
        return false;
    }
    // Must be set before the operation, since the read stores this serial number with the image
    // and the write compares against it.
    m_state.Unit.Serial = serial;
    m_state.ShowUnitStatus();
    QByteArray seed;
    if (!CommandTransaction(STR71x::ReadSeed, {}, seed, true) || seed.size() < 2)
        return true;
    // The two seed bytes, high byte first, give a 16-bit key that goes back in the same byte
    // order.
    const std::uint16_t key = ModuleFrames::unlockKey(Wire::readBe16(seed, 0), FastUnlockKey);
    QByteArray keyBytes;
    Wire::appendBe16(keyBytes, key);
    QByteArray unlocked;
    if (!CommandTransaction(STR71x::Unlock, keyBytes, unlocked, true))
        return true;
    if (operation == Read)
        (void)ReadImageFast();
    else if (operation == Write)
        (void)WriteImageFast();
    return true;
}

} // namespace Ostrelle

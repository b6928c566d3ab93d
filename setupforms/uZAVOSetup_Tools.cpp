// The Info page's tools of the set-up base form: the health check with its report, the clock
// synchronisation, and the output configuration entry.
#include "uZAVOSetup_Base.h"

#include "TTimeDate_Frame.h"

#include "uHealthCheck_Results.h"
#include "uOutputWindow.h"

#include "core/uGlobal_Variables.h"
#include "link/uCommandLayer.h"
#include "link/uGPSCommands.h"
#include "link/uLoggerCommands.h"
#include "loggersetup/uHealthCheck.h"
#include "loggersetup/uLoggerSetup.h"
#include "loggersetup/uSetupBaseLogic.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
constexpr quint8 CardRequestFrameLength = 5;
constexpr int NoCardModel = 4;
// The test is for a revision greater than this one, so revision 5 opens the window without a read
// and revision 6 is the first that is read.
constexpr int ToolsOutputBlocksRevision = 5;
constexpr int NoOutputBlocksModel = 3;

QString title()
{
    return QCoreApplication::applicationName();
}
} // namespace

// Both clock labels are kept as members because SynchroniseClock rewrites them later. Here they
// only show the texts already held in the model; nothing is asked of the logger.
void TZAVOSetupBase_Form::buildTimeDate(QVBoxLayout* layout)
{
    m_timeDate = new TTimeDate_Frame;
    m_pcClock = m_timeDate->PC_Label();
    m_pcClock->setText(m_context.Session.Info().InfoTabInfo.PCClock);
    m_loggerClock = m_timeDate->ZAVO_Label();
    m_loggerClock->setText(m_context.Session.Info().InfoTabInfo.LoggerClock);
    // Edition 3's logger is a Tindrel in every set-up form.
    if (TindrelEdition())
        m_timeDate->ZAVOCaption_Label()->setText(Translations::tr("IDS_TDLBOXTIMEDATE"));
    layout->addWidget(m_timeDate);
}

// Any answer other than Yes returns the not-tested text before a command is sent, so the health
// check goes on without a RAM result.
QString TZAVOSetupBase_Form::runRamTest()
{
    const QString question = Translations::tr("IDS_RAMTEST_WARNING") + QStringLiteral("\r\n") +
                             Translations::tr("IDS_45SECONDS") + QStringLiteral("\r\n\r\n") +
                             Translations::tr("IDS_CONTINUE");
    if (dialogs().message(this, MessageKind::Warning, title(), question, QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return RamNotTestedText();
    // The call returns only with the test's outcome, and a failed command is handed on as an empty
    // reply, which leaves the wording of both cases to RamTestText.
    const TCommandResult reply = m_context.Commands.RamTest();
    return RamTestText(reply.ok() ? reply.Value : QByteArray());
}

// Fills CardText on every path, but Card only when a card was found. HealthCheck relies on that
// difference and tests Card before it looks at the card's format.
void TZAVOSetupBase_Form::readCard(THealthReport& report)
{
    const TZAVOType& type = m_context.Globals.ZAVOType;
    if (type.Model == NoCardModel) {
        report.CardText = QStringLiteral("N/A");
        return;
    }
    QString text;
    const TLinkResult<bool> fitted = m_context.Commands.CheckCardFitted(text, {});
    // Stored before the result is tested, so the report carries the check's own text even when no
    // card is fitted and the function ends here.
    report.CardText = text;
    if (!fitted.Value)
        return;
    const TCommandResult reply = m_context.Layer.SendRequest(CardInfoCommand, CardRequestFrameLength, {}, true,
                                                             true, CardInfoWaits, CardInfoReplyLength);
    // The view points into reply and copies nothing, so reply has to live until the decoding is
    // done. A failed request goes in as an empty view.
    report.Card = DecodeCardInfo(reply.ok() ? QByteArrayView(reply.Value) : QByteArrayView(),
                                 type.FirmwareRevision);
    // A card is fitted but its data could not be decoded. The placeholder with an error text as
    // identification keeps this case apart from a missing card, for which Card stays empty.
    if (!report.Card) {
        report.Card = TCFType{};
        report.Card->Identification = Translations::tr("IDS_HC_INCORRECT");
    }
}

// Runs the RAM test and the card query first, since they talk to the logger, then adds values
// already held in the globals and the model. The finished report is turned into lines for a
// separate results window, which takes this form's place until it is gone.
void TZAVOSetupBase_Form::HealthCheck()
{
    const TZAVOType& type = m_context.Globals.ZAVOType;
    const TInfoTabInfo& info = m_context.Session.Info().InfoTabInfo;
    const bool edition3 = TindrelEdition();
    THealthReport report;
    report.RamResult = runRamTest();
    readCard(report);
    report.OperatingSystem = m_context.Globals.VersionInfo.WinVer.Text;
    report.ProcessorSpeed = m_context.Globals.VersionInfo.CPUSpeed();
    report.ProgramVersion = m_context.Globals.VersionInfo.ProgramVersion;
    report.LoggerVersion = type.FirmwareVersion;
    report.FirmwareRevision = type.FirmwareRevision;
    report.SerialNumber = type.SerialNumber;
    report.Supply = info.ExternalBattery;
    report.GPSRevision = type.GPSVersion;
    report.InternalBattery = info.InternalBattery;
    report.Edition3 = edition3;

    // The entry can be null, and then nothing opens. This has to be settled before hide(), or the
    // user would be left without any window.
    const auto open = ZAVO_PLOT_ENTRY(zavoHealthCheckResults, this);
    if (open == nullptr)
        return;
    // The report gets this form's parent, not the form itself, because the form is hidden in the
    // next step.
    TResults_Form* results = open(edition3, parentWidget());
    hide();
    results->SetLines(HealthReportLines(report));
    if (report.Card && report.Card->FormattedByWindows)
        dialogs().message(this, MessageKind::Warning, title(), Translations::tr("IDS_INCORRECT_CFFORMAT_NEW"),
                          QMessageBox::Ok);
    // Modal without a nested loop: the set-up form comes back when the report closes.
    results->setWindowModality(Qt::ApplicationModal);
    // The form returns on the report's destruction, not on its closing: a report that was only
    // hidden on close would leave the set-up form out of sight.
    connect(results, &QObject::destroyed, this, &TZAVOSetupBase_Form::show, Qt::UniqueConnection);
    results->show();
}

// Sends the given date and time, shows whatever messages the link returned, then refreshes both
// labels. The same date and time make the PC clock text, so it shows the moment that was sent and
// not the moment of display.
void TZAVOSetupBase_Form::SynchroniseClock(const QDate& date, const QTime& time)
{
    TInfoTabInfo& info = m_context.Session.Info().InfoTabInfo;
    const TLinkStatus set = m_context.Commands.SetClock(ClockBytes(date, time));
    for (const TLinkMessage& message : set.Messages)
        dialogs().message(this, message.Look == TLinkMessage::Kind::Error ? MessageKind::Error
                                                                           : MessageKind::Information,
                          title(), message.text(), QMessageBox::Ok);
    // Read back even when setting the clock failed, so the logger's label does not simply assume
    // the new time was taken. The info reference then gives the label its text from the model.
    m_context.Session.ReadLoggerClock();
    info.PCClock = PCClockText(date, time);
    m_loggerClock->setText(info.LoggerClock);
    m_pcClock->setText(info.PCClock);
}

void TZAVOSetupBase_Form::OutputConfiguration()
{
    const TZAVOType& type = m_context.Globals.ZAVOType;
    // A speed sensor holds its output blocks whatever revision its firmware reports (the older ones report
    // none): opened unread, the window would show zeros and Apply would write them as its minimum speeds.
    const bool blocksReadable =
        type.FirmwareRevision > ToolsOutputBlocksRevision || FormKind() == TSetupFormKind::SpeedSensor;
    // Model 3 skips the read whatever its revision. Other models need revision 6 or higher, or the
    // speed sensor form; for example model 4 at revision 5 goes straight to opening the window
    // with the values already in the model.
    if (type.Model != NoOutputBlocksModel && blocksReadable) {
        if (!ReadOutputs()) {
            // The window would show, and Apply would write, values that are not the logger's.
            dialogs().message(this, MessageKind::Error, title(), Translations::tr("IDS_OUTPUTS_READFAIL"),
                              QMessageBox::Ok);
            return;
        }
        // A window left open must not go on showing, and writing back, what it showed before the read.
        if (auto* open = findChild<TOutputWindow*>(QString(), Qt::FindDirectChildrenOnly))
            open->ShowOutputsRead();
    }
    if (OpenOutputConfiguration)
        OpenOutputConfiguration(*this);
}

// False means that the link was lost during at least one of the two reads. Without a transfer
// object nothing is read and the result is true, so OutputConfiguration still opens its window.
bool TZAVOSetupBase_Form::ReadOutputs()
{
    TSettingsTransfer* transfer = m_context.Session.Transfer();
    if (transfer == nullptr)
        return true;
    // A block whose address this logger does not have is refused, not missing.
    const bool voltage = !LinkLost(transfer->ReadOutputSettings(OutputBlocks::OutputKind::Voltage).Verdict);
    // Kept in a variable of its own so that the frequency blocks are requested even after the
    // voltage read has failed; a single && expression would skip them.
    const bool frequency = !LinkLost(transfer->ReadOutputSettings(OutputBlocks::OutputKind::Frequency).Verdict);
    return voltage && frequency;
}

// Adapts the form to the connected logger according to the form's kind, and tells the user about
// outdated firmware. It reads labels and hides widgets of the Info page, so that page has to be
// built and filled first.
void TZAVOSetupBase_Form::InitialiseSetupTab()
{
    TZAVOType& type = m_context.Globals.ZAVOType;
    const TSetupTabInfo& tab = m_context.Session.Info().SetupTabInfo;
    const auto tell = [this](const QString& text) {
        dialogs().message(this, MessageKind::Information, title(), text, QMessageBox::Ok);
    };
    switch (FormKind()) {
    case TSetupFormKind::SecondGeneration: {
        if (IsRWUnitType(type.GPSRevision)) {
            // These units have no supply reading, clock or health check of their own; the receiver tells
            // its serial instead.
            InfoLabel("ZAVOPowerSupply_Label")->hide();
            // Without a serial in the receiver's answer the label keeps the text it had.
            if (const std::optional<QString> serial =
                    ReceiverSerialText(m_context.GPS.SendTerminalText(QStringLiteral("$JI\r"), false)))
                InfoLabel("IntBatt_Label")->setText(*serial);
            // Found by object name, so the clock frame must already be in the form under exactly
            // this name.
            findChild<QWidget*>(QStringLiteral("TimeDate_Frame1"))->hide();
            m_synchroniseItem->setVisible(false);
            m_healthItem->setVisible(false);
            return;
        }
        // No minimum for a model means it is unknown here, which is reported instead of being
        // compared.
        const std::optional<TFirmwareAge> minimum = SecondGenerationMinimum(type.Model);
        if (!minimum)
            tell(QStringLiteral("Unknown F/W - see InitialisationFunctions.InitialiseZAVOKASetupTab"));
        else if (FirmwareOutOfDate(ParseFirmwareAge(type.FirmwareVersion, 'a'), *minimum))
            tell(OldFirmwareText(QStringLiteral(" ZAVO KA - "), type.SerialNumber));
        return;
    }
    case TSetupFormKind::ThirdGeneration: {
        // The version is taken from the label's text, not from the globals, so the result depends
        // on what the Info page shows at this moment.
        const TThirdGenerationChoices choices =
            ThirdGenerationChoices(InfoLabel("ZAVOVersion_Label")->text(), type.Model, type.GPSRevision,
                                   type.FirmwareRevision, tab.Log, tab.GPS);
        // Changes the model in the shared globals, not just in this form: whatever tests
        // type.Model afterwards sees the new number.
        if (choices.NewModel)
            type.SetModel(static_cast<quint8>(*choices.NewModel));
        if (!choices.OldFirmwareFamily.isEmpty())
            tell(OldFirmwareText(choices.OldFirmwareFamily, type.SerialNumber));
        return;
    }
    case TSetupFormKind::Entry:
        if (!TindrelEdition() &&
            FirmwareOutOfDate(ParseFirmwareAge(type.FirmwareVersion, 'a'), EntryMinimum()))
            tell(OldFirmwareText(QStringLiteral(" ZAVO VESK - "), type.SerialNumber));
        return;
    default:
        return;
    }
}

/*
 * Edits the settings of a multi-function display held in m_info, moving them between the display,
 * the controls and a configuration file. ReadSettings finds the display and fills m_info,
 * ApplyChanges writes m_info and m_requests back, and SaveConfigFile and LoadConfigFile do the
 * same with a file that also carries the logger options. Apply_Btn serves as the mark for
 * unwritten changes: editing or loading a file enables it, a successful apply disables it, and
 * saving or closing asks first while it is enabled.
 */
#include "TMFDSetup.h"

#include "TMFDOptions.h"

#include "core/uProgress.h"
#include "platform/RegionalSettings.h"
#include "platform/SafeSave.h"
#include "loggersetup/uLoggerSettings.h"
#include "modules/uMFDConfigRecords.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace MFD;

namespace
{
const QString CRLF = QStringLiteral("\r\n");

QString text(const char* key)
{
    return Translations::tr(key);
}

// Shows a message with just an OK button, for notices where the answer does not matter.
void tell(QWidget* parent, MessageKind kind, const QString& text)
{
    (void)dialogs().message(parent, kind, QString(), text, QMessageBox::Ok);
}
} // namespace

// The bus takes the exchange from m_context, as context has been moved from by then. Slot 1 is a
// placeholder until exchange() sets the real one.
TMFDSetup::TMFDSetup(TMFDSetupContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)), m_bus(std::make_unique<TModuleDisplayBus>(m_context.Exchange, 1)),
      m_exchange(std::make_unique<TDisplayExchange>(*m_bus))
{
    setObjectName(QStringLiteral("MFDSetup"));
    setWindowTitle(Translations::tr("IDS_MFDS_CAPTION"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar;
    Apply_Btn = bar->addAction(Translations::tr("IDS_APPLY"));
    Apply_Btn->setObjectName(QStringLiteral("Apply_Btn"));
    Load_Item = bar->addAction(Translations::tr("IDS_MFDS_LOADCONFIG"));
    Load_Item->setObjectName(QStringLiteral("Load_Item"));
    Save_Item = bar->addAction(Translations::tr("IDS_MFDS_SAVECONFIG"));
    Save_Item->setObjectName(QStringLiteral("Save_Item"));
    QAction* closeItem = bar->addAction(Translations::tr("IDS_CLOSE"));
    layout->addWidget(bar);
    auto* pages = new QTabWidget;
    layout->addWidget(pages);
    buildPages(pages);
    // Configuration files are offered for this logger model alone; for others both actions exist
    // but stay hidden.
    const bool thirdGeneration = m_context.LoggerModel == 1;
    Load_Item->setVisible(thirdGeneration);
    Save_Item->setVisible(thirdGeneration);
    m_picker = new TMFDOptions(this, m_context.LargeButtons);
    connect(Apply_Btn, &QAction::triggered, this, [this] { (void)ApplyChanges(); });
    connect(Save_Item, &QAction::triggered, this, &TMFDSetup::saveItemClicked);
    connect(Load_Item, &QAction::triggered, this, &TMFDSetup::loadItemClicked);
    connect(closeItem, &QAction::triggered, this, &QDialog::close);
    ShowSettings(false);
}

TMFDSetup::~TMFDSetup() = default;

int TMFDSetup::FindDisplaySlot(const TZAVO_Info& info)
{
    // Slots count from 1, which leaves 0 free to mean that no display was found. With several
    // displays the lowest slot wins.
    for (int slot = 1; slot <= TZAVO_Info::SlotCount; ++slot)
        if (IsMultiFunctionDisplay(info.Module(slot).Kind))
            return slot;
    return 0;
}

TDisplayExchange& TMFDSetup::exchange()
{
    // Conversations with the display should start here and not at m_exchange, so that the bus
    // addresses the slot now in m_info.
    m_bus->SetSlot(m_info.ModuleSlot);
    return *m_exchange;
}

void TMFDSetup::changed()
{
    // While m_filling is set the controls are being filled by code, which must not count as an
    // edit by the user.
    if (!m_filling)
        Apply_Btn->setEnabled(true);
}

void TMFDSetup::showProgress(const QString& text)
{
    Progress().SetCaption(text);
}

bool TMFDSetup::ReadSettings()
{
    m_info.PresetsChanged = false;
    // The rescan has to come before the search, so that the slot and serial number are taken from
    // Info as it stands afterwards.
    if (m_context.RescanModules)
        m_context.RescanModules();
    const int slot = FindDisplaySlot(m_context.Info);
    // Without a display the read ends quietly; the caller learns it from the result alone.
    if (slot == 0)
        return false;
    // Must be set before exchange() is called below, since that is where the bus gets its slot.
    m_info.ModuleSlot = slot;
    m_info.ModuleSerial = m_context.Info.Module(slot).SerialNumber;
    Progress().Show(text("IDS_READMFD"), QString(), 0);
    TMFDReader reader(exchange(), m_info, {[this](const QString& t) { showProgress(t); }, Progress().AbortFlag()});
    const TOutcome outcome = reader.Run();
    // The progress window goes away before a message box can appear.
    Progress().Hide();
    if (outcome == TOutcome::OldVersion)
        tell(this, MessageKind::Warning, text("IDS_MFDVER_ERR") + CRLF + text("IDS_MFDVER_ERR2") + CRLF + text("IDS_MFDVER_ERR3"));
    else if (outcome == TOutcome::BadNumber)
        tell(this, MessageKind::Error, text("IDS_MFDBADNUMBER"));
    else if (outcome == TOutcome::Failed)
        tell(this, MessageKind::Error, text("IDS_MFDERROR") + CRLF + m_bus->FailureReason());
    // An outcome not named above, such as the user's abort, ends here without a message, and the
    // controls are not refilled.
    if (outcome != TOutcome::Done)
        return false;
    ShowSettings(true);
    return true;
}

void TMFDSetup::ReadDisplay()
{
    // The window opens after a successful read, so the user does not face settings that did not
    // come from the display.
    if (ReadSettings())
        exec();
}

bool TMFDSetup::ApplyChanges()
{
    if (accelDecelInvalid())
        tell(this, MessageKind::Error, text("IDS_ACCELDECELERR") + CRLF + text("IDS_ACCELDECELERR2"));
    // Takes over the preset on screen before the applier gets m_info; without it, edits to that
    // preset could be missed.
    if (m_info.PresetsChanged)
        storePreset(m_shownPreset);
    Progress().Show(text("IDS_UPDATINGMFD"), QString(), 0);
    TMFDApplier applier(exchange(), m_info, m_requests, m_context.Splits,
                        {[this](const QString& t) { showProgress(t); }, Progress().AbortFlag()});
    const TOutcome outcome = applier.Run();
    Progress().Hide();
    {
        // The boxes are set from m_requests as the applier left it. The blocked signals keep this
        // from being handled as clicks by the user.
        const QSignalBlocker b1(ClearLaps_Item), b2(ClearSplits_Item);
        ClearLaps_Item->setChecked(m_requests.ClearLaps);
        ClearSplits_Item->setChecked(m_requests.ClearSplits);
    }
    Sync_Btn->setText(SyncText(m_requests.Sync));
    // Row 0 is left alone, so lap 3 sits in row 3 and comes from LapTimes[2]. The table owns its
    // items and deletes the replaced ones. This happens before the outcome is checked, so the
    // controls follow m_info after a failed run too.
    for (int lap = 1; lap <= LapCount; ++lap)
        LapTimes_Grid->setItem(lap, 1, new QTableWidgetItem(RegionalSettings::ShownNumber(m_info.LapTimes[size_t(lap - 1)], 2)));
    if (outcome != TOutcome::Done) {
        // After the user's Abort there is no failure to explain.
        QString message = text("IDS_MFDERROR");
        if (outcome == TOutcome::Failed)
            message += CRLF + m_bus->FailureReason();
        tell(this, MessageKind::Error, message);
        return false;
    }
    // Reached on success alone. After a failure Apply stays enabled, so the user can retry and is
    // still asked on closing.
    Apply_Btn->setEnabled(false);
    return true;
}

QString TMFDSetup::SaveConfigFile(const QString& path)
{
    // The shown preset must be stored before PresetsToBlock runs, and both before
    // WriteDisplayRecords reads m_info at the end. An empty result means the file was saved;
    // otherwise it is the text to show.
    storePreset(m_shownPreset);
    m_info.PresetsToBlock();
    ConfigFile::TConfigWriter writer;
    writer.Frame({ConfigFile::Section::LoggerOptions});
    writer.Line(QString());
    writer.Line(ConfigFile::Header(ConfigFile::Section::LoggerOptions));
    if (m_context.SaveLoggerOptions) {
        QString message;
        const std::optional<QStringList> lines = m_context.SaveLoggerOptions(message);
        // Returns before SaveBytes is reached, so a failure to collect the logger options leaves
        // an existing file as it was.
        if (!lines)
            return message;
        for (const QString& line : *lines)
            writer.Line(line);
    }
    writer.Line(QString());
    // The display records follow the logger options as bytes of the same file, which is why
    // LoadConfigFile runs two parsers over one buffer.
    return ConfigFile::SaveBytes(path, writer.Bytes() + WriteDisplayRecords(m_info));
}

bool TMFDSetup::LoadConfigFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(this, MessageKind::Error, text("IDS_INVALID_FILE"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const ConfigFile::TReadOutcome config = ConfigFile::ParseConfigText(bytes);
    // The result is kept apart in display, and m_info is replaced near the end, so the refusals
    // below leave the shown settings in place.
    const TFileOutcome display = ReadDisplayRecords(bytes, m_info);
    if (!config.Text || display.Error == TFileError::NoVersionLine) {
        tell(this, MessageKind::Error, text("IDS_INVALID_FILE"));
        return false;
    }
    if (display.Error == TFileError::OldVersion) {
        tell(this, MessageKind::Error,
             text("IDS_CANTLOADMFD") + CRLF + text("IDS_FORMAT_NOTRECOGNISED") + CRLF + text("IDS_PLEASEUPGRADE"));
        return false;
    }
    if (display.Error == TFileError::Damaged) {
        tell(this, MessageKind::Error, text("IDS_MFDFILEDAMAGED") + QLatin1Char(' ') + display.Detail);
        return false;
    }
    if (m_context.LoadLoggerOptions) {
        // The first call, with false, can refuse the options with a problem text; the second, with
        // true, follows when that text is empty. The display errors were checked before, so a file
        // with bad display records does not get this far.
        if (const QString problem = m_context.LoadLoggerOptions(*config.Text, false); !problem.isEmpty()) {
            tell(this, MessageKind::Error, problem);
            return false;
        }
        (void)m_context.LoadLoggerOptions(*config.Text, true);
    }
    // This is a notice and not a refusal: loading goes on after it.
    if (display.ParameterListDiffers)
        tell(this, MessageKind::Information, text("IDS_PARAMETERLISTDIFFERS") + CRLF + text("IDS_UNABLETOUPDATEPARAMS"));
    m_info = *display.Info;
    ShowSettings(false);
    // The loaded settings have not been written to the display here, so they count as unwritten
    // changes.
    Apply_Btn->setEnabled(true);
    return true;
}

void TMFDSetup::saveItemClicked()
{
    // An enabled Apply means the window holds changes the display does not have yet, so the user
    // confirms before they go into a file.
    if (Apply_Btn->isEnabled() &&
        dialogs().message(this, MessageKind::Question, QString(), text("IDS_DOWNLOADWITHOUTSAVING"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QString path = dialogs().saveFileName(this, Translations::tr("IDS_MFDS_SAVECONFIG"), QString(), fileFilter(Translations::tr("IDS_CVF_FILTER"), {QStringLiteral("cvf")}));
    if (path.isEmpty())
        return;
    // A name without a suffix gets one: "setup" becomes "setup.cvf", while "setup.txt" is kept.
    // This precedes the check for an existing file, which must look at the final name.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cvf");
    if (QFileInfo::exists(path) &&
        dialogs().message(this, MessageKind::Question, QString(),
                          path + QLatin1Char(' ') + text("IDS_FILEEXISTS") + CRLF + text("IDS_REPLACEQUERY"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (const QString problem = SaveConfigFile(path); !problem.isEmpty())
        tell(this, MessageKind::Error, text("IDS_MFD_CANTCREATE") + path + CRLF + problem);
}

void TMFDSetup::loadItemClicked()
{
    const QString path = dialogs().openFileName(this, Translations::tr("IDS_MFDS_LOADCONFIG"), QString(), fileFilter(Translations::tr("IDS_CVF_FILTER"), {QStringLiteral("cvf")}));
    if (!path.isEmpty())
        (void)LoadConfigFile(path);
}

void TMFDSetup::closeEvent(QCloseEvent* event)
{
    if (Apply_Btn->isEnabled() &&
        dialogs().message(this, MessageKind::Warning, QString(), text("IDS_MFD_WARNINGDATACHANGED"),
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        // An ignored event keeps the window open. The Close action comes through here as well,
        // since it calls close().
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

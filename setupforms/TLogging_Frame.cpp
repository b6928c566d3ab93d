/*
 * Joins the rate, stop-delay and serial settings on one page and runs the two memory actions of
 * its toolbar. The controls edit m_info.SetupTabInfo.Log directly, and LoadSettings copies it back
 * into them. Download reads the logger, decodes the bytes and stores them as the main run before
 * it calls SaveMainRun. ClearRam may run Download first, and clears only if that succeeded. The
 * owner sets the three callbacks, and each is tested before use, so an unset one is skipped.
 */
#include "TLogging_Frame.h"

#include "TInternalRAM_Frame.h"
#include "TLogRate_Frame.h"

#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "link/uCommandLayer.h"
#include "link/uLinkMessages.h"
#include "loggersetup/uLoggerMemory.h"
#include "loggersetup/uLoggerMemoryRun.h"
#include "loggersetup/uLoggerSettings.h"
#include "loggersetup/uSetupInitialisers.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace
{
// Log-rate items and their codes.
constexpr std::array<const char*, 6> LoggingRateTexts{"20", "10", "5", "2", "1", "0.5"};
// Other models make Download return false before the link is used. ClearRam treats that like any
// failed download and leaves the memory alone.
bool downloadable(quint8 model)
{
    return model == 0 || model == 3 || model == 4;
}

QMessageBox::StandardButton ask(QWidget* parent, MessageKind kind, const QString& text)
{
    return dialogs().message(parent, kind, QCoreApplication::applicationName(), text,
                             QMessageBox::Yes | QMessageBox::No);
}
} // namespace

TLogging_Frame::TLogging_Frame(TLoggerCommands& commands, TCommandLayer& layer, TGlobalVariables& globals,
                               TZAVO_Info& info, QWidget* parent)
    : QWidget(parent), m_commands(commands), m_layer(layer), m_globals(globals), m_info(info)
{
    setObjectName(QStringLiteral("Logging_Frame1"));
    buildControls();
    LoadSettings();
}

void TLogging_Frame::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    m_toolbar = new QToolBar(this);
    m_clearRam = m_toolbar->addAction(Translations::tr("IDS_CLEARRAM_ITEM"));
    m_clearRam->setObjectName(QStringLiteral("ClearRam_Item"));
    m_download = m_toolbar->addAction(Translations::tr("IDS_DOWNLOAD_ITEM"));
    m_download->setObjectName(QStringLiteral("Download_Item"));
    connect(m_clearRam, &QAction::triggered, this, [this] { ClearRam(true); });
    connect(m_download, &QAction::triggered, this, [this] { Download(); });
    layout->addWidget(m_toolbar);

    TSetupLog& log = m_info.SetupTabInfo.Log;
    m_rateFrame = new TLogRate_Frame(log, this);
    std::vector<TLogRate_Frame::TItem> rates;
    // The position in LoggingRateTexts is the stored code: "5" stands at position 2 and stores 2.
    // Reordering the texts would change what is written to the model.
    for (std::size_t code = 0; code < LoggingRateTexts.size(); ++code)
        rates.emplace_back(QString::fromLatin1(LoggingRateTexts[code]), int(code));
    m_rateFrame->SetItems(rates);
    QComboBox* rate = m_rateFrame->LogRate_ComboBox();
    rate->setEditable(true);
    // Both the list and its line edit are watched, as either may receive the key. The line edit
    // exists only once the list is editable, so setEditable comes first.
    rate->installEventFilter(this);
    if (rate->lineEdit())
        rate->lineEdit()->installEventFilter(this);
    layout->addWidget(m_rateFrame);

    // The GPS revision serves as the frame's unit type, which helps decide whether the stop delay
    // is shown.
    m_ramFrame = new TInternalRAM_Frame(log, m_globals.ZAVOType.GPSRevision, this);
    layout->addWidget(m_ramFrame);

    m_serialGroup = new QGroupBox(Translations::tr("IDS_SERIALOUTPUT"), this);
    m_serialGroup->setObjectName(QStringLiteral("SerialOP_GroupBox"));
    auto* serialLayout = new QHBoxLayout(m_serialGroup);
    m_serial = new QButtonGroup(m_serialGroup);
    const std::array<QString, 2> serialItems{QStringLiteral("5 Hz"), QStringLiteral("20 Hz")};
    for (std::size_t i = 0; i < serialItems.size(); ++i) {
        auto* button = new QRadioButton(serialItems[i], m_serialGroup);
        // The button's id is the value stored as the serial rate: 0 for 5 Hz, 1 for 20 Hz.
        m_serial->addButton(button, int(i));
        serialLayout->addWidget(button);
    }
    connect(m_serial, &QButtonGroup::idClicked, this, &TLogging_Frame::SerialOP_GroupBoxClick);
    layout->addWidget(m_serialGroup);
    layout->addStretch(1);
}

void TLogging_Frame::LoadSettings()
{
    const TSetupLog& log = m_info.SetupTabInfo.Log;
    m_rateFrame->ShowCode(log.LogRate);
    m_ramFrame->LoadSettings();
    const QSignalBlocker serial(m_serial);
    // A serial rate without a button, such as 2, finds nullptr and leaves the buttons as they are.
    if (QAbstractButton* button = m_serial->button(log.SerialRate))
        button->setChecked(true);
}

void TLogging_Frame::SerialOP_GroupBoxClick(int index)
{
    if (index >= 0)
        m_info.SetupTabInfo.Log.SetSerialRate(std::uint8_t(index));
}

QComboBox* TLogging_Frame::LogRate_ComboBox() const
{
    return m_rateFrame->LogRate_ComboBox();
}

QComboBox* TLogging_Frame::StopLogDelay_ComboBox() const
{
    return m_ramFrame->StopLogDelay_ComboBox();
}

QCheckBox* TLogging_Frame::LogOnlyWhenMoving_CheckBox() const
{
    return m_ramFrame->LogOnlyWhenMoving_CheckBox();
}

bool TLogging_Frame::eventFilter(QObject* watched, QEvent* event)
{
    // Only digits and Backspace get through to the rate list. Returning true drops the rest,
    // including Return, which would otherwise let an editable list add the typed text as a new
    // item.
    if (event->type() == QEvent::KeyPress && (watched == LogRate_ComboBox() || watched == LogRate_ComboBox()->lineEdit())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        if (!digit && key->key() != Qt::Key_Backspace)
            return true; // discarded
    }
    return QWidget::eventFilter(watched, event);
}

// The two ways in ask different questions. For the user's own request, No cancels. For the
// write-back, the question is whether to download first, so No goes on to clear without a
// download, and Yes clears only after a stored one.
bool TLogging_Frame::ClearRam(bool userAsked)
{
    if (userAsked) {
        if (ask(this, MessageKind::Warning, Translations::tr("IDS_CLEARRAMQUERY")) != QMessageBox::Yes)
            return false;
    } else {
        const QString text = Translations::tr("IDS_LOGSETTINGS_CHANGED") + QStringLiteral("\r\n") +
                             Translations::tr("IDS_RAMCLEAR") + QStringLiteral("\r\n\r\n") +
                             Translations::tr("IDS_DOWNLOADFIRST");
        // Data the user wanted to keep is not erased when its download failed.
        if (ask(this, MessageKind::Question, text) == QMessageBox::Yes && !Download())
            return false;
    }
    TLoggerMemory memory(m_commands, m_layer);
    const TLinkResult<bool> cleared = memory.ClearRam();
    ShowLinkMessages(cleared.Status, this);
    // Runs only on the logger's acknowledgement, since the owner relies on it to treat the memory
    // as empty.
    if (cleared.Value && RamCleared)
        RamCleared();
    // Tested apart from the result, so an Abort closes the form whether or not the clear was
    // acknowledged.
    if (m_layer.AbortRequested() && CloseSetupForm)
        CloseSetupForm();
    return cleared.Value;
}

// Success means that the run was stored, not merely read: a read that worked but could not be
// stored still returns false, which keeps ClearRam from erasing the data.
bool TLogging_Frame::Download()
{
    if (!downloadable(m_globals.ZAVOType.Model))
        return false;
    // Keeps a second download or a clear from being started from the toolbar while this one runs.
    // Every path below reaches the line that enables it again.
    m_toolbar->setEnabled(false);
    TLoggerMemory memory(m_commands, m_layer);
    const TLoggerMemory::TDownload read = memory.Download();
    ShowLinkMessages(read.Status, this);
    bool stored = false;
    if (read.ok()) {
        // The module names come over the link too, so they are read only after the memory itself
        // was read.
        const QStringList names = memory.ReadModuleNames(m_info.CANLogMaskRead);
        // The decoding does not watch the abort flag, so the toolbar offers no Abort; the bar follows the bytes.
        Progress().Show(Translations::tr("IDS_CREATEDATAFILE"), QString(), int(read.Length));
        Progress().SetAbortOffered(false);
        // The decoding takes LogMaskRead and CANLogMaskRead, not the LogMask that the tick boxes
        // edit, so ticks changed in the form do not alter how the records are interpreted.
        const LoggerMemory::TDecodedMemory decoded = LoggerMemory::DecodeRecords(
            read.Data, read.Length, m_info.LogMaskRead, m_info.CANLogMaskRead,
            m_globals.UnitsOfMeasurement.VelocityUnit, [](qint64 bytes) {
                Progress().SetPosition(int(bytes));
                // Lets the progress bar repaint during the long decoding, while clicks and keys
                // wait until later.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        const double rate = LoggerMemory::LogRateHz(m_info.SetupTabInfo.Log.LogRate);
        const TZAVOType& type = m_globals.ZAVOType;
        const QStringList comments = LoggerMemory::DownloadComments(
            {type.FirmwareVersion, type.GPSVersion, type.SerialNumber, rate, m_globals.VersionInfo.ProgramVersion});
        stored = LoggerMemory::StoreDownloadedRun(m_globals, decoded, names, comments, rate);
        // The bar goes before any error message appears, so it does not stay up behind the dialog.
        Progress().Hide();
        if (!stored)
            dialogs().message(this, MessageKind::Error, QCoreApplication::applicationName(),
                              Translations::tr("IDS_OUTOFMEMORY"), QMessageBox::Ok);
    }
    m_toolbar->setEnabled(true);
    // Comes after the toolbar is enabled again. When ClearRam asked for the download, this call is
    // made before the memory is cleared.
    if (stored && SaveMainRun)
        SaveMainRun();
    return stored;
}

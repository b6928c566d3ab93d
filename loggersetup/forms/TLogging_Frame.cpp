/*
 * Edits the logging part of the set-up and clears or downloads the logger's memory. The controls
 * are built first and then filled from SetupTabInfo.Log with their signals blocked; from then on a
 * change by the user goes straight back into that record through its setters, without touching the
 * link. The two toolbar actions do use the link: a download is read, decoded, stored as a run and
 * then handed to SaveMainRun, and clearing can run a download first. The callbacks to the owner
 * are optional and are tested before each call.
 */
#include "TLogging_Frame.h"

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
constexpr std::array<const char*, 6> LogRateItems{"20", "10", "5", "2", "1", "0.5"};
// Stop-delay items and the codes (50 ms steps) they store.
struct StopDelay {
    const char* Key;
    std::uint8_t Code;
};
// The code is the delay divided by 50 ms: 1 s is stored as 20, and 10 s as 200, which still fits
// the 8-bit field.
constexpr std::array<StopDelay, 5> StopDelays{{{"IDS_STOPDELAY_0", 0},
                                               {"IDS_STOPDELAY_1", 20},
                                               {"IDS_STOPDELAY_2", 40},
                                               {"IDS_STOPDELAY_5", 100},
                                               {"IDS_STOPDELAY_10", 200}}};
// The stored value runs against the tick box: a ticked box stores 0 and a cleared one stores 1.
constexpr std::uint8_t OnlyWhenMoving = 0;
constexpr std::uint8_t Continuously = 1;

// These are the same models for which hasLoggerMemoryFrame adds this frame, so the two lists have
// to change together.
bool downloadable(quint8 model)
{
    return model == 0 || model == 3 || model == 4;
}

// Closing the box without an answer does not count as Yes, so callers compare with Yes and treat
// anything else as a refusal.
QMessageBox::StandardButton ask(QWidget* parent, MessageKind kind, const QString& text)
{
    return dialogs().message(parent, kind, QCoreApplication::applicationName(), text,
                             QMessageBox::Yes | QMessageBox::No);
}
} // namespace

// The controls must exist before LoadSettings, which uses their pointers without testing them.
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

    auto* rateGroup = new QGroupBox(Translations::tr("IDS_LOGRATEGROUP"), this);
    auto* rateLayout = new QHBoxLayout(rateGroup);
    rateLayout->addWidget(new QLabel(Translations::tr("IDS_LOGRATEHERTZ"), rateGroup));
    m_logRate = new QComboBox(rateGroup);
    m_logRate->setObjectName(QStringLiteral("LogRate_ComboBox"));
    m_logRate->setEditable(true);
    // The position in the list is the rate code itself, kept as item data: "20" is code 0 and
    // "0.5" is code 5. Reordering the items would change what gets stored.
    for (std::size_t code = 0; code < LogRateItems.size(); ++code)
        m_logRate->addItem(QString::fromLatin1(LogRateItems[code]), int(code));
    // In an editable box the typing goes to the inner line edit, so the filter has to sit on both
    // objects.
    m_logRate->installEventFilter(this);
    if (m_logRate->lineEdit())
        m_logRate->lineEdit()->installEventFilter(this);
    // Connected only after the items are in: the first item added to an empty box becomes current,
    // and an earlier connection would write its code 0 into the set-up during construction.
    connect(m_logRate, &QComboBox::currentIndexChanged, this, &TLogging_Frame::LogRate_ComboBoxChange);
    rateLayout->addWidget(m_logRate);
    layout->addWidget(rateGroup);

    auto* ramGroup = new QGroupBox(Translations::tr("IDS_STOPLOGDELAYGROUP"), this);
    auto* ramLayout = new QVBoxLayout(ramGroup);
    m_whenMoving = new QCheckBox(Translations::tr("IDS_LOGONLYWHENMOVING"), ramGroup);
    m_whenMoving->setObjectName(QStringLiteral("LogOnlyWhenMoving_CheckBox"));
    connect(m_whenMoving, &QCheckBox::toggled, this, [this](bool on) {
        m_info.SetupTabInfo.Log.SetLogWhenMoving(on ? OnlyWhenMoving : Continuously);
    });
    m_stopDelay = new QComboBox(ramGroup);
    m_stopDelay->setObjectName(QStringLiteral("StopLogDelay_ComboBox"));
    for (const StopDelay& d : StopDelays)
        m_stopDelay->addItem(Translations::tr(d.Key), int(d.Code));
    connect(m_stopDelay, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_info.SetupTabInfo.Log.SetStopLogDelay(std::uint8_t(m_stopDelay->itemData(index).toInt()));
    });
    ramLayout->addWidget(m_whenMoving);
    ramLayout->addWidget(m_stopDelay);
    layout->addWidget(ramGroup);

    m_serialGroup = new QGroupBox(Translations::tr("IDS_SERIALOUTPUT"), this);
    m_serialGroup->setObjectName(QStringLiteral("SerialOP_GroupBox"));
    auto* serialLayout = new QHBoxLayout(m_serialGroup);
    m_serial = new QButtonGroup(m_serialGroup);
    const std::array<QString, 2> serialItems{QStringLiteral("5 Hz"), QStringLiteral("20 Hz")};
    for (std::size_t i = 0; i < serialItems.size(); ++i) {
        auto* button = new QRadioButton(serialItems[i], m_serialGroup);
        m_serial->addButton(button, int(i));
        serialLayout->addWidget(button);
    }
    // idClicked reports clicks by the user and not setChecked, so loading a stored rate does not
    // come back as a change.
    connect(m_serial, &QButtonGroup::idClicked, this, &TLogging_Frame::SerialOP_GroupBoxClick);
    layout->addWidget(m_serialGroup);
    layout->addStretch(1);
}

// Copies the set-up record into the controls. The blockers last until the function returns, so
// that selecting an item here does not write back through the change handlers.
void TLogging_Frame::LoadSettings()
{
    const TSetupLog& log = m_info.SetupTabInfo.Log;
    const QSignalBlocker rate(m_logRate), delay(m_stopDelay), moving(m_whenMoving), serial(m_serial);
    // A rate code that is not in the list gives index -1, which leaves the box without a selection
    // and the stored code untouched.
    m_logRate->setCurrentIndex(m_logRate->findData(int(log.LogRate)));
    m_stopDelay->setCurrentIndex(StopDelayIndex(log.StopLogDelay));
    // Without a value the box keeps the state it has.
    if (const std::optional<bool> tick = LogOnlyWhenMovingTick(log.LogWhenMoving))
        m_whenMoving->setChecked(*tick);
    // The button ids are 0 and 1; for another stored rate button() returns null and the selection
    // stays as it is.
    if (QAbstractButton* button = m_serial->button(log.SerialRate))
        button->setChecked(true);
}

void TLogging_Frame::LogRate_ComboBoxChange(int index)
{
    // Text typed into the box selects nothing: the model keeps its rate.
    if (index < 0)
        return;
    m_info.SetupTabInfo.Log.SetLogRate(std::uint8_t(m_logRate->itemData(index).toInt()));
}

void TLogging_Frame::SerialOP_GroupBoxClick(int index)
{
    if (index >= 0)
        m_info.SetupTabInfo.Log.SetSerialRate(std::uint8_t(index));
}

bool TLogging_Frame::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested first because the cast to QKeyEvent below is valid only for key
    // events.
    if (event->type() == QEvent::KeyPress && (watched == m_logRate || watched == m_logRate->lineEdit())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        // Everything but digits and Backspace is swallowed, including the arrow keys, Enter and
        // the decimal point, so 0.5 can be picked from the list but not typed.
        if (!digit && key->key() != Qt::Key_Backspace)
            return true; // discarded
    }
    return QWidget::eventFilter(watched, event);
}

// Erases the logger's memory after asking, and returns true only when the erase succeeded. With
// userAsked the question is whether to erase at all, and anything but Yes stops. Otherwise the
// settings have changed and the question is whether to download first: No goes on to erase, while
// Yes erases only after Download has returned true.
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
    if (cleared.Value && RamCleared)
        RamCleared();
    // Tested whatever the erase returned, so an abort requested during it closes the form even
    // when the result is false.
    if (m_layer.AbortRequested() && CloseSetupForm)
        CloseSetupForm();
    return cleared.Value;
}

// Returns true only once the run has been stored, which ClearRam relies on before it erases. A
// model without readable memory returns false before the link is used.
bool TLogging_Frame::Download()
{
    if (!downloadable(m_globals.ZAVOType.Model))
        return false;
    // Both actions stay disabled until the single re-enable further down. A return added in
    // between would leave the toolbar dead.
    m_toolbar->setEnabled(false);
    TLoggerMemory memory(m_commands, m_layer);
    const TLoggerMemory::TDownload read = memory.Download();
    ShowLinkMessages(read.Status, this);
    bool stored = false;
    if (read.ok()) {
        const QStringList names = memory.ReadModuleNames(m_info.CANLogMaskRead);
        // The decoding does not watch the abort flag, so the toolbar offers no Abort; the bar follows the bytes.
        Progress().Show(Translations::tr("IDS_CREATEDATAFILE"), QString(), int(read.Length));
        Progress().SetAbortOffered(false);
        const LoggerMemory::TDecodedMemory decoded = LoggerMemory::DecodeRecords(
            read.Data, read.Length, m_info.LogMaskRead, m_info.CANLogMaskRead,
            m_globals.UnitsOfMeasurement.VelocityUnit, [](qint64 bytes) {
                Progress().SetPosition(int(bytes));
                // Lets the progress bar repaint during the long decode while clicks and keys wait,
                // so the user cannot start anything else halfway through.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        const double rate = LoggerMemory::LogRateHz(m_info.SetupTabInfo.Log.LogRate);
        const TZAVOType& type = m_globals.ZAVOType;
        const QStringList comments = LoggerMemory::DownloadComments(
            {type.FirmwareVersion, type.GPSVersion, type.SerialNumber, rate, m_globals.VersionInfo.ProgramVersion});
        stored = LoggerMemory::StoreDownloadedRun(m_globals, decoded, names, comments, rate);
        // The progress display goes away before the error box opens.
        Progress().Hide();
        if (!stored)
            dialogs().message(this, MessageKind::Error, QCoreApplication::applicationName(),
                              Translations::tr("IDS_OUTOFMEMORY"), QMessageBox::Ok);
    }
    m_toolbar->setEnabled(true);
    // Called after the toolbar is usable again. What it does has no influence on the result, which
    // speaks only for the stored run.
    if (stored && SaveMainRun)
        SaveMainRun();
    return stored;
}

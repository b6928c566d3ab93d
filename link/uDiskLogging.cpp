/*
 * Shows the state of PC logging in a small tool window and passes the user's commands to the
 * logger. The Start, Stop, Graph, New file, Filter and voice tag buttons only post function keys
 * through a hook; FunctionKey then runs the action. The logger reports back through the Show
 * methods, for which the window registers itself as the view at the end of construction and
 * withdraws when it closes. Both sides share TComms, whose PCLogging and PCLogStartDue decide what
 * an action may do. While files are handed over for graphing or filtering, m_busy blocks a second
 * handover and the closing of the window.
 */
#include "uDiskLogging.h"

#include "core/uRegistryRoutines.h"
#include "core/uWindowPositions.h"
#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/GridFit.h"
#include "platform/Translations.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace
{
const QString LogFileSection = QStringLiteral("\\Options\\LogFile");
const QString PositionSection = QStringLiteral("\\Window Positions\\Disk Logging");
// About 0.5 km/h (0.27 x 1.852). m_threshold takes this value, or 0.0 while continuous logging is
// ticked.
constexpr double MovingThreshold = 0.27; // knots
constexpr int HeightWithVoiceTags = 385;
constexpr int HeightWithoutVoiceTags = 215;

using Translations::ids;
} // namespace

// The order matters: readSettings needs the check boxes made by buildWindow, and the window
// becomes the logger's view last, when all its widgets exist. An accepted close deletes the
// object, so code that may outlive a close has to guard its pointer.
TDiskLogging::TDiskLogging(TPCLogger& logger, TComms& comms, TDiskLoggingHooks hooks,
                           std::unique_ptr<IVoiceTagRecorder> recorder, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_logger(logger), m_comms(comms),
      m_hooks(std::move(hooks)), m_recorder(std::move(recorder))
{
    setObjectName(QStringLiteral("DiskLogging"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ids("IDS_DL_CAPTION"));
    buildWindow();
    readSettings();
    // A log may already be running when the window opens, so its file is shown from the shared
    // state instead of waiting for the logger's next report.
    if (m_comms.PCLogging) {
        ShowArmed(true);
        const QFileInfo info(m_comms.PCLogFileName);
        ShowFile(info.fileName(), m_logger.PCLogFileSizeText(), info.absolutePath());
    } else if (m_comms.PCLogStartDue != TComms::TPCLogStart::None) {
        ShowStartDue();
    } else {
        ShowArmed(false);
    }
    m_logger.SetView(this);
}

TDiskLogging::~TDiskLogging()
{
    // Another window may have become the view since, and closeEvent has normally withdrawn this
    // one already, so only its own registration is removed.
    if (m_logger.View() == this)
        m_logger.SetView(nullptr);
    // Covers destruction without a close event, for example together with the parent; after a
    // normal close m_recording is already false.
    if (m_recorder && m_recording)
        m_recorder->Stop();
}

void TDiskLogging::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    // Rows are file name, size and folder. Column 0 holds the labels, column 1 the values, and
    // column 2 only the prefix button in row 0.
    m_grid = new QTableWidget(3, 3, this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const char* labels[] = {"IDS_DL_FILENAME", "IDS_SIZE", "IDS_LOCATION"};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QTableWidgetItem(ids(labels[row]));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        m_grid->setItem(row, 0, label);
        m_grid->setItem(row, 1, new QTableWidgetItem);
        // Rows 1 and 2 have no button, so their value also takes the width of column 2.
        if (row > 0)
            m_grid->setSpan(row, 1, 1, 2);
    }
    m_prefix = new QPushButton(QStringLiteral("..."), m_grid);
    m_prefix->setObjectName(QStringLiteral("Prefix_Btn"));
    m_grid->setCellWidget(0, 2, m_prefix);
    m_grid->setColumnWidth(2, 35);
    m_grid->setColumnWidth(1, 220);
    GridFit::WidenColumns(*m_grid); // the labels in the user's language
    m_grid->setToolTip(ids("IDS_DL_FILENAME") + QStringLiteral(": "));
    m_grid->setFixedHeight(m_grid->rowHeight(0) * 3 + 4);
    layout->addWidget(m_grid);
    connect(m_prefix, &QPushButton::clicked, this, &TDiskLogging::GridButtonClick);

    const auto button = [this](const char* name, const char* key) {
        auto* b = new QPushButton(ids(key), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_start = button("Start_Btn", "IDS_DL_START");
    m_stop = button("Stop_Btn", "IDS_DL_STOP");
    m_graph = button("Graph_Btn", "IDS_DL_GRAPH");
    m_newFile = button("NewFile_Btn", "IDS_DL_NEWFILE");
    m_filter = button("Filter_Btn", "IDS_DL_FILTER");
    m_filter->setVisible(false); // reached by F8 and by the automatic filter only
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_start, m_stop, m_graph, m_newFile, m_filter})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Makes a click handler that posts the given key. The hook is looked up at the click, so
    // without one the buttons simply do nothing.
    const auto post = [this](int key, qintptr parameter) {
        return [this, key, parameter] {
            if (m_hooks.PostKey)
                m_hooks.PostKey(key, parameter);
        };
    };
    connect(m_start, &QPushButton::clicked, this, post(Qt::Key_F2, -1));
    connect(m_stop, &QPushButton::clicked, this, post(Qt::Key_F3, 1));
    connect(m_graph, &QPushButton::clicked, this, post(Qt::Key_F5, 0));
    connect(m_newFile, &QPushButton::clicked, this, post(Qt::Key_F7, 0));
    connect(m_filter, &QPushButton::clicked, this, post(Qt::Key_F8, 0));

    m_autoFilter = new QCheckBox(ids("IDS_DL_AUTOFILTER"), this);
    m_autoFilter->setObjectName(QStringLiteral("AutoFilter_CheckBox"));
    m_logContinuous = new QCheckBox(ids("IDS_DL_LOGCONTINUOUS"), this);
    m_logContinuous->setObjectName(QStringLiteral("LogContinuous_CheckBox"));
    m_voiceTagging = new QCheckBox(ids("IDS_DL_ENABLEVOICE"), this);
    m_voiceTagging->setObjectName(QStringLiteral("VoiceTagging_CheckBox"));
    for (QCheckBox* box : {m_autoFilter, m_logContinuous, m_voiceTagging})
        layout->addWidget(box);
    // The boxes use clicked, which setChecked does not emit. Loading the settings therefore writes
    // nothing back, but readSettings has to set the threshold and the voice tag group itself.
    connect(m_autoFilter, &QCheckBox::clicked, this, [this](bool on) { storeBool("AutoFilter", on); });
    connect(m_logContinuous, &QCheckBox::clicked, this, [this](bool on) {
        storeBool("Log Continuous", on);
        m_threshold = on ? 0.0 : MovingThreshold;
    });
    connect(m_voiceTagging, &QCheckBox::clicked, this, [this](bool on) {
        storeBool("Voice Tagging", on);
        showVoiceTagGroup(on);
    });

    m_voiceGroup = new QGroupBox(ids("IDS_DL_VOICETAGGING"), this);
    auto* voice = new QHBoxLayout(m_voiceGroup);
    m_record = new QPushButton(ids("IDS_DL_RECORD"), m_voiceGroup);
    m_record->setObjectName(QStringLiteral("Record_VoiceTag"));
    // Stays disabled until EnableVoiceTag allows it.
    m_record->setEnabled(false);
    m_stopRecord = new QPushButton(ids("IDS_DL_STOPRECORD"), m_voiceGroup);
    m_stopRecord->setObjectName(QStringLiteral("Stop_VoiceTag"));
    // Record and Stop share one place and exactly one of them is meant to show; ToggleVoiceTag
    // reads from that which action is due.
    m_stopRecord->setVisible(false);
    voice->addWidget(m_record);
    voice->addWidget(m_stopRecord);
    layout->addWidget(m_voiceGroup);
    connect(m_record, &QPushButton::clicked, this, post(Qt::Key_F12, -1));
    connect(m_stopRecord, &QPushButton::clicked, this, post(Qt::Key_F12, -1));

    m_status = new QStatusBar(this);
    m_statusLabel = new QLabel(ids("IDS_DL_WAITINGCOMMS"), m_status);
    m_statusLabel->setMinimumWidth(175);
    m_status->addWidget(m_statusLabel);
    m_status->setSizeGripEnabled(false);
    layout->addWidget(m_status);
}

// Loads the options and places the window. The voice tag group is set before the placing, because
// it changes the height from which the position is worked out.
void TDiskLogging::readSettings()
{
    TRegistryRoutines settings;
    m_autoFilter->setChecked(settings.BoolValue(LogFileSection, QStringLiteral("AutoFilter"), false, RegistryRead, false));
    m_logContinuous->setChecked(
        settings.BoolValue(LogFileSection, QStringLiteral("Log Continuous"), false, RegistryRead, false));
    m_threshold = m_logContinuous->isChecked() ? 0.0 : MovingThreshold;
    m_voiceTagRequested = false;
    m_recording = false;
    m_voiceTagging->setChecked(
        settings.BoolValue(LogFileSection, QStringLiteral("Voice Tagging"), false, RegistryRead, false));
    showVoiceTagGroup(m_voiceTagging->isChecked());
    // The default of -1 marks a position that was never stored, which leads to the first-opening
    // placement below.
    const int top = settings.IntegerValue(PositionSection, QStringLiteral("Top"), -1, RegistryRead, false);
    const int left = settings.IntegerValue(PositionSection, QStringLiteral("Left"), -1, RegistryRead, false);
    if (top < 0 || left < 0) {
        // First opening: at the work area's right edge, just below the main window's strip, which it would
        // otherwise cover.
        const QWidget* main = parentWidget();
        const QRect area = PrimaryScreenArea();
        if (main != nullptr && main->isVisible() && area.isValid()) {
            // adjustSize would replace a size that was set explicitly, so it runs only when there
            // is none.
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            resize(size().expandedTo(minimumSizeHint())); // what showing it would give
            // This window has no frame before it is shown, so the main window's border is
            // borrowed. QRect::right() is the last pixel inside, hence the + 1: with right() 1919
            // and a framed width of 316 the left edge is 1604, and the frame ends exactly at pixel
            // 1919.
            const QSize frame = size() + (main->frameGeometry().size() - main->size());
            move(area.right() + 1 - frame.width(), main->frameGeometry().bottom() + 1);
        }
    } else {
        // The stored place is the frame's. Before this window has a frame the desktop may take a move for
        // the inside and put the frame above it: the inside is placed instead, by the main window's frame.
        const QWidget* main = parentWidget();
        // The offset from the frame's corner to the inside, for example (8, 31). It stays null
        // when there is no visible main window to measure.
        const QPoint inside = main != nullptr && main->isVisible()
                                  ? main->geometry().topLeft() - main->frameGeometry().topLeft()
                                  : QPoint();
        if (!testAttribute(Qt::WA_Resized))
            adjustSize(); // the size showing it would give
        resize(size().expandedTo(minimumSizeHint()));
        // Kept on the screen at the size of this language, which may be wider than the one it was left in.
        QRect shown = StoredFrameOnScreens(*this, QPoint(left, top), QSize(), main);
        // Below the strip, which may have grown since.
        if (main != nullptr && main->isVisible())
            shown = KeptBelowStrip(shown, main->frameGeometry(), PrimaryScreenArea());
        NoteShownFrame(*this, QRect(QPoint(left, top), shown.size()), shown);
        const QPoint frame = shown.topLeft();
        // setGeometry places the inside, so the offset is added: a frame wanted at (100, 200) with
        // an offset of (8, 31) puts the inside at (108, 231). Without an offset, move places the
        // frame directly.
        if (inside.isNull())
            move(frame);
        else
            setGeometry(QRect(frame + inside, size()));
    }
}

// The name must be spelled exactly as in readSettings, or the choice is not found at the next
// opening.
void TDiskLogging::storeBool(const char* name, bool value) const
{
    (void)TRegistryRoutines().BoolValue(LogFileSection, QString::fromLatin1(name), value, RegistryWrite, true);
}

// Only the height changes; a width the user has chosen is kept.
void TDiskLogging::showVoiceTagGroup(bool shown)
{
    m_voiceGroup->setVisible(shown);
    resize(width(), shown ? HeightWithVoiceTags : HeightWithoutVoiceTags);
}

bool TDiskLogging::AutoFilter() const
{
    return m_autoFilter->isChecked();
}

// ---- view -------------------------------------------------------------------------------------------------

void TDiskLogging::ShowFile(const QString& name, const QString& size, const QString& folder)
{
    // The value cells are created in buildWindow and never removed, so item() is not null here.
    m_grid->item(0, 1)->setText(name);
    m_grid->item(1, 1)->setText(size);
    m_grid->item(2, 1)->setText(folder);
    m_grid->setToolTip(ids("IDS_DL_FILENAME") + QStringLiteral(": ") + name);
}

void TDiskLogging::ShowSize(const QString& size)
{
    m_grid->item(1, 1)->setText(size);
}

// Stop is enabled exactly when the other buttons are not. The actions still test the state
// themselves, since a function key reaches them whether or not its button is enabled.
void TDiskLogging::ShowArmed(bool armed)
{
    for (QPushButton* b : {m_start, m_newFile, m_graph, m_filter})
        b->setEnabled(!armed);
    m_stop->setEnabled(armed);
}

// No log is running yet, so the other buttons keep their state; only Stop has to become usable.
void TDiskLogging::ShowStartDue()
{
    m_stop->setEnabled(true); // gives the start up
    ShowStatus(ids("IDS_DL_WAITINGCOMMS"));
}

void TDiskLogging::ShowStatus(const QString& text)
{
    // Any new status replaces the no-comms text, so the flag falls and CommsResumed will not put
    // an older text over it.
    m_noCommsShown = false;
    m_statusLabel->setText(text);
}

// Puts back the status that the no-comms message replaced. It does nothing if another status has
// been shown since, because ShowStatus has then cleared the flag.
void TDiskLogging::CommsResumed()
{
    // A start that waits for the link still waits: the names run comes after the first packets.
    if (!m_noCommsShown || m_comms.PCLogStartDue != TComms::TPCLogStart::None)
        return;
    if (!m_statusBeforeNoComms.isEmpty())
        ShowStatus(m_statusBeforeNoComms);
    else // nothing was shown before the first packet
        ShowStatus(ids(m_comms.PCLogging ? "IDS_WAITINGMOVE" : "IDS_DL_STOPPED"));
}

QString TDiskLogging::StatusText() const
{
    return m_statusLabel->text();
}

QString TDiskLogging::CellText(int row, int column) const
{
    // item() gives null outside the grid and for a cell without an item, such as row 0, column 2,
    // which holds just the button.
    const QTableWidgetItem* item = m_grid->item(row, column);
    return item != nullptr ? item->text() : QString();
}

void TDiskLogging::EnableVoiceTag(bool enabled)
{
    m_record->setEnabled(enabled);
}

void TDiskLogging::ShowError(const QString& text)
{
    dialogs().message(this, MessageKind::Error, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

// Posts the same key and parameter as the Stop button, so the automatic filter takes the same
// path: StopLogging ends the log and, with the box ticked, goes on to FilterAndRescan.
void TDiskLogging::AutoFilterDue()
{
    if (m_hooks.PostKey)
        m_hooks.PostKey(Qt::Key_F3, 1);
}

// Carries out a request made by ToggleVoiceTag, now that there is a file name for the tag.
void TDiskLogging::StartVoiceTag(const QString& fileName)
{
    // Cleared before anything can fail, so one request leads to one attempt at most.
    m_voiceTagRequested = false;
    if (!m_recorder)
        return;
    if (!m_recorder->Start(fileName)) {
        ShowError(ids("IDS_DL_VOICEFAILED") + QLatin1Char(' ') + fileName + QStringLiteral("\r\n") +
                  m_recorder->Error());
        // ToggleVoiceTag swapped the buttons when the tag was asked for; a failed start swaps them
        // back so the user can try again.
        m_record->setVisible(true);
        m_stopRecord->setVisible(false);
        return;
    }
    // Set only after a successful start, since the stopping code relies on it to know that the
    // recorder runs.
    m_recording = true;
}

// ---- actions ----------------------------------------------------------------------------------------------

bool TDiskLogging::FunctionKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F2: StartLogging(); return true;
    case Qt::Key_F3: StopLogging(); return true;
    case Qt::Key_F5: GraphLastFile(); return true;
    case Qt::Key_F7: NewFile(); return true;
    case Qt::Key_F8: FilterAndRescan(); return true;
    case Qt::Key_F12: ToggleVoiceTag(); return true;
    default: return false;
    }
}

// Goes on with ContinuePCLog, where NewFile calls StartPCLog. It is refused while a report scan, a
// filter run or a log is under way.
void TDiskLogging::StartLogging()
{
    const bool scanning = m_hooks.ReportGeneratorScanning && m_hooks.ReportGeneratorScanning();
    if (m_filtering || scanning || m_comms.PCLogging)
        return;
    m_logger.ContinuePCLog();
}

void TDiskLogging::StopLogging()
{
    // Stop while a start waits for the link (a conversation holds the log stopped): the user wants it
    // stopped after that too.
    using Start = TComms::TPCLogStart;
    // Reads and clears the waiting start in one step, before the test below, so it is given up
    // whether or not a log is running.
    const bool startWaited = std::exchange(m_comms.PCLogStartDue, Start::None) != Start::None;
    if (!m_comms.PCLogging) {
        // With no log running, the window is updated here, as StopPCLog is not called on this
        // path. If nothing waited either, the status stays as it is.
        if (startWaited) {
            ShowArmed(false);
            ShowStatus(ids("IDS_DL_STOPPED"));
        }
        return;
    }
    // A running tag ends before its log does. Record is hidden during a recording, so the toggle
    // takes its stopping branch and also restores the buttons.
    if (m_recording)
        ToggleVoiceTag();
    // Must come before the filter, because FilterAndRescan returns at once while PCLogging is set.
    m_logger.StopPCLog();
    if (m_autoFilter->isChecked())
        FilterAndRescan();
}

void TDiskLogging::NewFile()
{
    const bool scanning = m_hooks.ReportGeneratorScanning && m_hooks.ReportGeneratorScanning();
    if (scanning || m_comms.PCLogging)
        return;
    m_logger.StartPCLog();
}

void TDiskLogging::StartDueLog()
{
    // PCLogStartDue is left untouched, so a start refused during a scan remains due.
    if (m_hooks.ReportGeneratorScanning && m_hooks.ReportGeneratorScanning())
        return;
    m_logger.StartDueLog();
}

// With Record showing, this only notes the request; the recorder is started later by
// StartVoiceTag. With Stop showing, it ends the recording or withdraws the request.
void TDiskLogging::ToggleVoiceTag()
{
    if (m_record->isVisible()) {
        m_voiceTagRequested = true;
    } else {
        // A tag asked for but not yet started is dropped with the stop, so it never starts later.
        m_voiceTagRequested = false;
        if (m_recording && m_recorder)
            m_recorder->Stop();
        m_recording = false;
    }
    // Read once before the swap, because the first setVisible changes what isVisible would return.
    const bool recordShown = m_record->isVisible();
    m_record->setVisible(!recordShown);
    m_stopRecord->setVisible(recordShown);
}

// The name outlives the log, so the file may have been moved or deleted since.
bool TDiskLogging::lastFileExists() const
{
    return !m_comms.PCLogFileName.isEmpty() && QFileInfo::exists(m_comms.PCLogFileName);
}

void TDiskLogging::GraphLastFile()
{
    const bool scanning = m_hooks.ReportGeneratorScanning && m_hooks.ReportGeneratorScanning();
    if (scanning || m_comms.PCLogging)
        return;
    // Asked for by the user, unlike the automatic filter: a press that cannot graph anything says why.
    if (!lastFileExists()) {
        const QString text = m_comms.PCLogFileName.isEmpty()
                                 ? ids("IDS_DL_NOTHINGLOGGED")
                                 : ids("IDS_FILENOTFOUND") + QStringLiteral(" - ") + m_comms.PCLogFileName;
        dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(), text,
                          QMessageBox::Ok);
        return;
    }
    handOver({m_comms.PCLogFileName}, false);
}

void TDiskLogging::FilterAndRescan()
{
    // Returns without a message, since this also runs automatically after a stop, when the user
    // has not asked for anything.
    const bool scanning = m_hooks.ReportGeneratorScanning && m_hooks.ReportGeneratorScanning();
    if (scanning || m_comms.PCLogging || m_busy)
        return;
    // A run split where the channels changed is filtered whole, file by file.
    const QStringList files = m_logger.FilesToFilter();
    if (!files.isEmpty())
        handOver(files, true);
}

// Gives the files to the HandOver hook and closes the window if they were taken. m_filtering is
// set only for a filter run and keeps StartLogging from starting a log meanwhile.
void TDiskLogging::handOver(const QStringList& paths, bool filter)
{
    if (!m_hooks.HandOver || m_busy)
        return;
    m_busy = true;
    m_filtering = filter;
    // The window may be destroyed during the hook. The QPointer then becomes null, and no member
    // may be touched any more.
    const QPointer<TDiskLogging> self(this);
    const bool handedOver = m_hooks.HandOver(paths, filter);
    if (!self)
        return;
    // Must be cleared before close(), because closeEvent refuses to close while m_busy is set. If
    // the files were not taken, the window stays open and usable.
    m_busy = false;
    m_filtering = false;
    if (handedOver)
        close();
}

// Asks for a new file name prefix and passes it to the logger if it is valid. Not possible while
// logging, when a file with the current prefix is in use.
void TDiskLogging::GridButtonClick()
{
    if (m_comms.PCLogging)
        return;
    const QString caption = ids("IDS_DL_ENTERNAME");
    const QString prompt = ids("IDS_FILEEXTAUTOMATIC");
    // Keeps a cancelled dialog (no value) apart from an empty text confirmed with OK, which goes
    // on to the validity check.
    std::optional<QString> text;
    if (m_hooks.AskText) {
        text = m_hooks.AskText(caption, prompt);
    } else {
        bool ok = false;
        const QString typed = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, QString(), &ok);
        if (ok)
            text = typed;
    }
    if (!text)
        return;
    const QString name = *text;
    if (!PCLogFormat::ValidPrefix(name)) {
        dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(),
                          name + QLatin1Char(' ') + ids("IDS_INVALIDNAME"), QMessageBox::Ok);
        return;
    }
    m_logger.SetLogFilePrefix(name);
    dialogs().message(this, MessageKind::Information, QCoreApplication::applicationName(),
                      name + QLatin1Char(' ') + ids("IDS_NAMESET"), QMessageBox::Ok);
}

// ---- window -----------------------------------------------------------------------------------------------

bool TDiskLogging::event(QEvent* event)
{
    if (event->type() == WM_NOCOMMS) {
        // The message can arrive repeatedly. Only the first one saves the status; a second would
        // save the waiting text itself, and CommsResumed would then restore that.
        if (!m_noCommsShown)
            m_statusBeforeNoComms = m_statusLabel->text();
        // ShowStatus clears m_noCommsShown, so the flag has to be set after this call.
        ShowStatus(ids("IDS_DL_WAITINGCOMMS"));
        m_noCommsShown = true;
        return true;
    }
    return QWidget::event(event);
}

void TDiskLogging::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again whenever a hidden window reappears; without this test each one could
    // start another new log.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Opening the window arms a new log.
    if (!(m_hooks.TransactionRunning && m_hooks.TransactionRunning()))
        NewFile();
}

// Declining the question leaves the log, the recording and the window as they were, so nothing is
// changed before the answer is known.
void TDiskLogging::closeEvent(QCloseEvent* event)
{
    if (m_busy) {
        event->ignore();
        return;
    }
    if (m_hooks.AskBeforeClosing && m_hooks.AskBeforeClosing()) {
        const QString text = ids("IDS_CLOSEWARNING");
        if (dialogs().message(this, MessageKind::Question, ids("IDS_CONFIRMATION"), text,
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        if (m_hooks.DiskLoggingOff)
            m_hooks.DiskLoggingOff();
    }
    m_comms.PCLogStartDue = TComms::TPCLogStart::None; // closing the window disables logging
    // The view is still registered here, so whatever the logger reports while stopping reaches a
    // complete window.
    if (m_comms.PCLogging)
        m_logger.StopPCLog();
    if (m_recording && m_recorder)
        m_recorder->Stop();
    m_recording = false;
    m_voiceTagRequested = false;
    // Saves the frame's corner, which readSettings expects, rather than that of the inside.
    const QPoint frame = StoredWindowFrame(*this, parentWidget()).topLeft();
    (void)TRegistryRoutines().IntegerValue(PositionSection, QStringLiteral("Top"), frame.y(), RegistryWrite, true);
    (void)TRegistryRoutines().IntegerValue(PositionSection, QStringLiteral("Left"), frame.x(), RegistryWrite, true);
    // Withdrawn before the close is accepted, since acceptance leads to deletion and the logger
    // must not keep a pointer to this window.
    m_logger.SetView(nullptr);
    event->accept();
}

void TDiskLogging::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+F4 goes to the base class. close() passes
    // through closeEvent, so the question and the m_busy test apply here too.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

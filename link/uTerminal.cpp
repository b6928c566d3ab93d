/*
 * Runs the terminal window, which shows what arrives on the first serial port, sends typed text
 * once or on a timer, and can log what it receives. ReceiveText converts each chunk and adds it to
 * bounded text buffers; RefreshViews later moves the changes of all three buffers into their
 * views, so receiving does not wait for painting. Send_TransmitClick, which the send timer also
 * calls, writes a frame to the port or hands receiver text to SendGPSText. The menu actions are
 * lent to the main window through a hook and taken back on closing.
 */
#include "uTerminal.h"

#include "uASCII.h"
#include "uCOMPort.h"
#include "uComms.h"
#include "uGPSCommands.h"

#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace
{
using Translations::ids;

// The views keep this much of what arrived; the log file keeps everything. While bytes pour in the views are
// shown at most every RefreshMs; once the line has been quiet for QuietMs what arrived is shown at once, so
// the last bytes of a burst do not wait for the next turn of the throttle.
constexpr qsizetype ReceiveViewLimit = 64 * 1024;
constexpr int RefreshMs = 50;
constexpr int QuietMs = 2;
constexpr qsizetype SideViewLimit = 64 * 1024;
constexpr qsizetype HistoryLimit = 64 * 1024;
constexpr int ReceiverTwo = 2;
constexpr int TwoReceiverUnitType = 58;
const QString TransmitFileName = QStringLiteral("TERMINAL.TXT");
const QString LedOn = QStringLiteral("background: rgb(0, 255, 0); border: 1px solid gray;");
const QString LedOff = QStringLiteral("background: rgb(0, 64, 0); border: 1px solid gray;");

// Width of the display lines of the receive view: 32 bytes in hex.
constexpr int ReceiveDisplayWidth = 96;
constexpr int PlainDisplayWidth = 4096;

// Brings one view up to date with its buffer. On Replace the text starts anew, so the line state
// kept in lines is reset with it; otherwise only the new text is added and lines carries on from
// the previous chunk.
void showUpdate(QPlainTextEdit& memo, Terminal::DisplayLines& lines, const Terminal::BoundedText::Update& update)
{
    if (update.Replace) {
        lines.reset();
        memo.setPlainText(lines.convert(update.Text));
    } else if (!update.Text.isEmpty()) {
        // insertPlainText writes at the text cursor, which a click in the view may have moved away
        // from the end.
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText(lines.convert(update.Text));
    }
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
}
} // namespace

TTerminalForm::TTerminalForm(TCOMPort& port, TComms& comms, TGPSCommands& gps, TTerminalHooks hooks,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), m_port(port), m_comms(comms), m_gps(gps), m_hooks(std::move(hooks)),
      m_receive(ReceiveViewLimit), m_side(SideViewLimit), m_history(HistoryLimit),
      m_receiveLines(ReceiveDisplayWidth), m_sideLines(PlainDisplayWidth), m_historyLines(PlainDisplayWidth)
{
    setObjectName(QStringLiteral("TerminalForm"));
    // The form is deleted once a close is accepted, so closeEvent has to finish everything that
    // still needs its widgets.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ids("IDS_TERMINAL"));
    buildMenu();
    buildWindow();
    m_led->setStyleSheet(LedOff);
    m_timer.setInterval(Terminal::transmitDelayMs(0));
    connect(&m_timer, &QTimer::timeout, this, &TTerminalForm::Timer1Timer);
    // Fires once per request; scheduleRefresh arms it again when there is something new to show.
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, &TTerminalForm::RefreshViews);
    m_quiet.setSingleShot(true);
    m_quiet.setTimerType(Qt::PreciseTimer);
    m_quiet.setInterval(QuietMs);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        RefreshViews();
        setLamp(false);
    });
    // Set before loadTransmitList, which keeps the edit text while it refills the list.
    if (m_hooks.DevelopmentBuild)
        m_transmitEdit->setEditText(QStringLiteral("zavo debug screen"));
    loadTransmitList();
    if (m_hooks.LinkNavigator)
        m_hooks.LinkNavigator(MenuActions());
}

TTerminalForm::~TTerminalForm()
{
    delete m_chart.data();
}

// ---- building -------------------------------------------------------------------------------------------------

void TTerminalForm::buildMenu()
{
    const auto item = [this](const char* name, const char* key, const std::function<void()>& slot) {
        auto* action = new QAction(ids(key), this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_connectItem = item("Connect_Item", "IDS_TERM_CONNECT", [this] {
        if (m_hooks.ToggleConnection)
            m_hooks.ToggleConnection();
    });
    m_clearItem = item("Clear_Item", "IDS_TERM_CLEARSCREEN", [this] { Clear_ItemClick(); });
    m_logItem = item("Log_Item", "IDS_TERM_LOG", [this] { Log_ItemClick(); });
    m_logItem->setCheckable(true);
    m_asciiItem = item("Ascii_Item", "IDS_TERM_ASCIICHART", [this] { AsciiChart_ItemClick(); });
    m_closeItem = new QAction(ids("IDS_TERM_CLOSE"), this);
    m_closeItem->setObjectName(QStringLiteral("CloseTerminal_Item"));
    m_closeItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    m_closeItem->setShortcutContext(Qt::WindowShortcut);
    connect(m_closeItem, &QAction::triggered, this, &QWidget::close);
    // Qt acts on a window shortcut only when the action belongs to a widget, so the action is
    // added to the form as well as handed out by MenuActions.
    addAction(m_closeItem);
    // The port may already be open when the window is made, so the connect item starts from its
    // present state.
    ShowConnection(m_port.Comm1().isOpen());
}

QList<QAction*> TTerminalForm::MenuActions() const
{
    return {m_connectItem, m_clearItem, m_logItem, m_asciiItem, m_closeItem};
}

void TTerminalForm::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(buildReceivePanel());
    splitter->addWidget(buildTransmitPanel());
    splitter->setStretchFactor(0, 2); // the receive panel takes two thirds
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
}

void TTerminalForm::PlaceBelow(const QWidget& mainWindow)
{
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr)
        return;
    const QRect work = screen->availableGeometry();
    // Starts just under the main window but keeps 200 pixels of height. With a work area ending at
    // 1039, a main window ending at 599 gives top 600 and height 439; one ending at 1039 gives top
    // 839 and height 200.
    const int top = std::min(mainWindow.frameGeometry().bottom() + 1, work.bottom() - 200);
    setGeometry(work.left(), top, work.width(), work.bottom() - top);
}

// ---- receiving ------------------------------------------------------------------------------------------------

void TTerminalForm::ReceiveText()
{
    // A logger conversation (receiver text) reads its own answer.
    SerialPort& comm = m_port.Comm1();
    if (m_comms.Busy || !comm.isOpen() || comm.bytesAvailable() == 0)
        return;
    setLamp(true);
    const QByteArray bytes = comm.readAll();
    // In debug mode the bytes go to the decoder alone: they are not counted, logged or shown in
    // the side view.
    if (m_debug) {
        appendReceived(m_debugDecoder.feed(bytes));
    } else {
        // Counts the raw bytes, so the numbers do not depend on the chosen display format.
        if (m_counterCheck->isChecked())
            m_counters.count(bytes);
        // The button id is cast straight to the enum, as it is for the side view and the line end,
        // so the ids given to the buttons must match the enum values.
        const QString text =
            Terminal::receiveText(bytes, static_cast<Terminal::ReceiveFormat>(m_output->checkedId()));
        if (m_log.isOpen() && !m_log.write(text)) {
            // The menu item goes back to its idle state before the message is shown.
            m_logItem->setChecked(false);
            m_logItem->setText(ids("IDS_TERM_LOG"));
            dialogs().message(this, MessageKind::Error, windowTitle(),
                              ids("IDS_TERM_LOGFAILED") + QLatin1Char(' ') + QDir::toNativeSeparators(m_log.path()),
                              QMessageBox::Ok);
        }
        // The same bytes in a second format. The refresh that appendReceived asks for shows this
        // buffer too.
        m_side.append(Terminal::sideText(bytes, static_cast<Terminal::SideFormat>(m_sideFormat->checkedId())));
        appendReceived(text);
    }
    if (m_counterCheck->isChecked())
        showCounters();
}

void TTerminalForm::setLamp(bool lit)
{
    // Restyling a widget is costly, and lighting and putting out within one handler shows nothing: the lamp
    // stays lit while bytes keep coming and goes out when the line is quiet.
    if (lit == m_lampLit)
        return;
    m_lampLit = lit;
    m_led->setStyleSheet(lit ? LedOn : LedOff);
}

void TTerminalForm::appendReceived(const QString& text)
{
    m_receive.append(text);
    scheduleRefresh();
    m_quiet.start();
}

void TTerminalForm::scheduleRefresh()
{
    // A pending refresh is left alone; starting it again for each chunk would put it off for as
    // long as bytes keep coming.
    if (m_refresh.isActive())
        return;
    // A refresh 20 ms ago leaves 30 ms to wait; one 200 ms ago, or none yet, gives 0, which means
    // the next turn of the event loop.
    const qint64 since = m_lastRefresh.isValid() ? m_lastRefresh.elapsed() : RefreshMs;
    m_refresh.start(int(std::max<qint64>(0, RefreshMs - since)));
}

void TTerminalForm::RefreshViews()
{
    // This call shows whatever the pending refresh would have shown, so that one is cancelled, and
    // the throttle counts from now.
    m_refresh.stop();
    m_quiet.stop();
    m_lastRefresh.start();
    showUpdate(*m_memo1, m_receiveLines, m_receive.take());
    showUpdate(*m_charMemo, m_sideLines, m_side.take());
    showUpdate(*m_transmitMemo, m_historyLines, m_history.take());
}

void TTerminalForm::showCounters()
{
    m_charLabel->setText(QString::number(m_counters.Total));
    m_specialCharLabel->setText(QString::number(m_counters.Special));
}

void TTerminalForm::ShowConnection(bool open)
{
    // The text names what a click will do, while the icon shows the present state.
    m_connectItem->setText(ids(open ? "IDS_TERM_DISCONNECT" : "IDS_TERM_CONNECT"));
    m_connectItem->setIcon(style()->standardIcon(open ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
}

// ---- menu -----------------------------------------------------------------------------------------------------

void TTerminalForm::Clear_ItemClick()
{
    // Only the receive and side buffers are emptied; an open log, the counters and the transmit
    // history are left as they are.
    m_receive.clear();
    m_side.clear();
    RefreshViews();
}

void TTerminalForm::Log_ItemClick()
{
    if (m_log.isOpen())
        stopLog();
    else
        startLog();
}

void TTerminalForm::startLog()
{
    // Qt has already ticked the checkable item by the time its click arrives. It is unticked here
    // and ticked again only once the log is open, so each early return leaves it right.
    m_logItem->setChecked(false);
    QString path = dialogs().saveFileName(this, ids("IDS_TERM_LOG"), QDir(m_hooks.DataFolder).filePath(QStringLiteral("terminal")),
                                          ids("IDS_TERM_TEXTFILTER") + QStringLiteral("(*.txt)"));
    if (path.isEmpty())
        return;
    // Done before the check for an existing file, so that the check sees the final name: "flight"
    // is looked up as "flight.txt".
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    if (QFileInfo::exists(path) &&
        dialogs().message(this, MessageKind::Question, windowTitle(),
                          QDir::toNativeSeparators(path) + QLatin1Char(' ') + ids("IDS_FILEEXISTS") +
                              QStringLiteral("\r\n") + ids("IDS_TERM_OVERWRITE"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!m_log.start(path)) {
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          ids("IDS_CANTCREATE") + QLatin1Char(' ') + QDir::toNativeSeparators(path), QMessageBox::Ok);
        return;
    }
    m_logItem->setChecked(true);
    m_logItem->setText(ids("IDS_TERM_STOPLOG"));
}

void TTerminalForm::stopLog()
{
    // Read before stop, so that the failure message can name the file whatever stop does with the
    // path.
    const QString path = m_log.path();
    const bool ok = m_log.stop();
    m_logItem->setChecked(false);
    m_logItem->setText(ids("IDS_TERM_LOG"));
    if (!ok)
        dialogs().message(this, MessageKind::Error, windowTitle(),
                          ids("IDS_TERM_LOGFAILED") + QLatin1Char(' ') + QDir::toNativeSeparators(path), QMessageBox::Ok);
}

TASCII* TTerminalForm::Chart() const
{
    return m_chart.data();
}

void TTerminalForm::AsciiChart_ItemClick()
{
    // Created on first use and then reused; a later click only shows it and brings it to the
    // front.
    if (m_chart.isNull())
        m_chart = new TASCII(this);
    m_chart->show();
    m_chart->raise();
}

// ---- counters and views ---------------------------------------------------------------------------------------

void TTerminalForm::Button1Click()
{
    m_counters.reset();
    showCounters();
}

void TTerminalForm::SpecialChar_EditChange()
{
    // Counts made with the former byte are kept until Button1Click resets them.
    m_counters.SpecialByte = static_cast<std::uint8_t>(m_specialCharEdit->value());
}

void TTerminalForm::RadioGroup1Click()
{
    // The buffer holds converted text and not the bytes, so old content cannot be shown in the new
    // format. It is dropped rather than mixed with it.
    m_side.clear();
    RefreshViews();
}

// ---- sending --------------------------------------------------------------------------------------------------

Terminal::LineEnd TTerminalForm::lineEnd() const
{
    return static_cast<Terminal::LineEnd>(m_crlf->checkedId());
}

void TTerminalForm::Send_TransmitClick()
{
    using Kind = Terminal::TransmitRequest::Kind;
    const QString text = m_transmitEdit->currentText();
    // Parsing comes before the port check, so the debug switch and the error message also work
    // without a connection.
    const Terminal::TransmitRequest request = Terminal::parseTransmit(text, lineEnd(), m_hooks.Polynomial);
    switch (request.Action) {
    case Kind::Nothing:
        return;
    case Kind::DebugOn:
    case Kind::DebugOff:
        m_debug = request.Action == Kind::DebugOn;
        // Clears what the decoder holds, so that a new debug session does not continue a sequence
        // left from the last one.
        m_debugDecoder.clear();
        return;
    case Kind::Error:
        // Stopped before the message, so that the timer does not send the same bad text again
        // while the message is up.
        stopTimedSending();
        dialogs().message(this, MessageKind::Information, windowTitle(), ids("IDS_TERM_TXERROR"), QMessageBox::Ok);
        return;
    default:
        break;
    }
    if (!m_port.Comm1().isOpen()) {
        stopTimedSending();
        dialogs().message(this, MessageKind::Warning, windowTitle(), ids("IDS_NOTCONNECTED"), QMessageBox::Ok);
        return;
    }
    if (request.Action == Kind::ReceiverText) {
        SendGPSText(request.Bytes);
    } else {
        m_port.WriteFrame(request.Bytes);
        // An empty result means that the frame says nothing about logger output, and the flag
        // keeps its value.
        if (const std::optional<bool> on = Terminal::loggerOutputSetBy(request.Bytes, m_hooks.Polynomial))
            m_loggerOutputOff = !*on;
        m_history.append(text + QStringLiteral("\r\n"));
    }
    ++m_transmitCount;
    scheduleRefresh();
}

void TTerminalForm::SendGPSText(const QByteArray& text)
{
    const QString latin = QString::fromLatin1(text);
    m_history.append(QStringLiteral("<GPS>") + latin + QStringLiteral("\r\n"));
    // The mark goes in before anything is sent, so that the answer added below follows it.
    m_receive.append(QStringLiteral("\r\n<GPS>"));
    bool direct = false;
    if (m_hooks.UnitType && m_hooks.UnitType() == TwoReceiverUnitType && m_hooks.ChooseReceiver) {
        // 0 means no receiver was chosen and nothing is sent; 2 sends directly, and another value
        // takes the same way as a unit with one receiver.
        const int receiver = m_hooks.ChooseReceiver();
        if (receiver == 0)
            return;
        direct = receiver == ReceiverTwo;
    }
    bool tooLong = false;
    const QByteArray answer = m_gps.SendTerminalText(latin, direct, &tooLong);
    if (tooLong)
        dialogs().message(this, MessageKind::Information, windowTitle(), ids("IDS_TERM_TXERROR"), QMessageBox::Ok);
    // The answer is a return value and does not pass through ReceiveText, so it reaches neither
    // the log, the counters nor the side view.
    m_receive.append(QString::fromLatin1(answer));
    scheduleRefresh();
}

void TTerminalForm::SaveTxText_BtnClick()
{
    const QString text = m_transmitEdit->currentText();
    QStringList list = TransmitList();
    // The list is a copy used to decide; the combo box gets the text only when it was accepted.
    if (Terminal::addToTransmitList(list, text))
        m_transmitEdit->addItem(text);
    m_transmitEdit->setEditText(text);
}

void TTerminalForm::Clear_TransmitClick()
{
    m_history.clear();
    m_transmitCount = 0;
    RefreshViews();
}

QStringList TTerminalForm::TransmitList() const
{
    // The combo box itself holds the transmit list, so this reads its entries in display order for
    // merging and saving.
    QStringList list;
    for (int i = 0; i < m_transmitEdit->count(); ++i)
        list << m_transmitEdit->itemText(i);
    return list;
}

void TTerminalForm::TrackBar1Change()
{
    const int ms = Terminal::transmitDelayMs(m_trackBar->value());
    // On a running timer Qt starts the wait again with the new interval, so moving the slider also
    // puts off the next send.
    m_timer.setInterval(ms);
    m_delayLabel->setText(QString::number(ms) + QStringLiteral("ms"));
}

void TTerminalForm::CheckBox1Click()
{
    if (m_checkBox1->isChecked()) {
        // The other box is cleared before the timer starts, because CheckBox2Click stops the timer
        // when it runs with its box unticked.
        m_checkBox2->setChecked(false);
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void TTerminalForm::CheckBox2Click()
{
    if (!m_checkBox2->isChecked()) {
        m_timer.stop();
        return;
    }
    m_checkBox1->setChecked(false);
    // Loaded anew at each tick of the box, so an interrupted series does not resume. A count of 0
    // unticks the box and sends nothing.
    m_repeatCount = m_repeatEdit->value();
    if (m_repeatCount == 0) {
        m_checkBox2->setChecked(false);
        m_timer.stop();
        return;
    }
    m_timer.start();
}

void TTerminalForm::Timer1Timer()
{
    // Noted before sending, because Send_TransmitClick unticks the boxes on an error or a closed
    // port. The count goes down only if the box was ticked before the send and still is after it.
    const bool repeating = m_checkBox2->isChecked();
    Send_TransmitClick();
    if (!repeating || !m_checkBox2->isChecked())
        return;
    // With a count of 3 it falls to 2, 1 and 0, so the third send ends the series.
    if (--m_repeatCount <= 0)
        stopTimedSending();
}

void TTerminalForm::stopTimedSending()
{
    m_timer.stop();
    m_checkBox1->setChecked(false);
    m_checkBox2->setChecked(false);
}

// ---- transmit list and closing --------------------------------------------------------------------------------

void TTerminalForm::loadTransmitList()
{
    const QString path = QDir(m_hooks.DataFolder).filePath(TransmitFileName);
    const Terminal::TransmitFile file = Terminal::readTransmitFile(path);
    const Terminal::MergedTransmitList merged = Terminal::mergeTransmitList(TransmitList(), file.Lines);
    // Clearing the box also clears its edit text, so the text is kept aside and put back after the
    // refill.
    const QString text = m_transmitEdit->currentText();
    m_transmitEdit->clear();
    m_transmitEdit->addItems(merged.List);
    m_transmitEdit->setEditText(text);
    // Told once the window is up, over it.
    if (file.Truncated || merged.Truncated)
        QTimer::singleShot(0, this, [this, path] {
            // The timer is tied to the form, so the message is dropped if the form is destroyed
            // before the event loop gets to it.
            dialogs().message(this, MessageKind::Information, windowTitle(), Terminal::transmitListTruncatedText(path),
                              QMessageBox::Ok);
        });
}

void TTerminalForm::saveTransmitList()
{
    (void)QDir().mkpath(m_hooks.DataFolder); // a failure is told by the save
    // An empty string means success; otherwise the text is the message to show.
    const QString failure =
        Terminal::writeTransmitFile(QDir(m_hooks.DataFolder).filePath(TransmitFileName), TransmitList());
    if (!failure.isEmpty())
        dialogs().message(this, MessageKind::Warning, windowTitle(), failure, QMessageBox::Ok);
}

void TTerminalForm::closeEvent(QCloseEvent* event)
{
    // The timers stop first, so that nothing is sent or redrawn while a message from stopLog or
    // saveTransmitList is up.
    m_timer.stop();
    m_refresh.stop();
    m_quiet.stop();
    if (m_log.isOpen())
        stopLog();
    if (!m_chart.isNull())
        m_chart->close();
    // button(0) looks up by id, so the group must have a button with id 0.
    m_sideFormat->button(0)->setChecked(true);
    // An empty list takes the actions back from the main window before they are destroyed with the
    // form.
    if (m_hooks.LinkNavigator)
        m_hooks.LinkNavigator({});
    emit closing();
    // Reads the combo box, so it has to run while the widgets still exist.
    saveTransmitList();
    event->accept();
}

void TTerminalForm::keyPressEvent(QKeyEvent* event)
{
    // Needs Ctrl alone: with Shift or Alt held as well, the key goes on to the base class.
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::ControlModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

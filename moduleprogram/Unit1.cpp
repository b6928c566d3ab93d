/*
 * Builds the main window and steers the module operations from it. The read, write and calibration
 * items all reach Upload_MenuClick(), which chooses between the fast USB transfer and the normal
 * connection; status and progress come back as signals of the shared state object, which the
 * status bar displays. m_busy marks a running operation and holds off a second one, the port menu
 * rebuild, a handed-over command line and closing. Command lines, from this start or a later one,
 * are joined and go through openCommandLine().
 */
#include "Unit1.h"

#include "About.h"
#include "COMPortUnit.h"
#include "uGlobal_Variables.h"
#include "uLoggerSetup.h"
#include "uModuleState.h"
#include "uSTR71x.h"
#include "uUnitGrids.h"
#include "uZAVO_Comms.h"

#include "core/uCheckPrevInst.h"
#include "platform/Dialogs.h"
#include "platform/SerialPort.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QProgressBar>
#include <QSerialPort>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ostrelle
{
namespace
{
constexpr int PanelWidths[] = {120, 160, 50};
}

TForm1::TForm1(const TForm1Parts& parts, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), m_parts(parts), m_arguments(arguments), m_pendingLoad(!arguments.isEmpty())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QLatin1String(Caption));
    setFixedWidth(FixedWidth);
    setMinimumHeight(MinimumHeight);
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(centre);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    auto* unitInfo = new QLabel(centre);
    unitInfo->setObjectName(QStringLiteral("UnitInfo"));
    layout->addWidget(m_pages);
    layout->addWidget(unitInfo);
    setCentralWidget(centre);
    m_grids = std::make_unique<TUnitGrids>(*m_pages, *unitInfo, m_parts.State);
    m_parts.Fast.SetDialogParent(this);
    buildToolbar();
    buildStatusBar();
    // Comes after buildStatusBar(), which connects statusChanged to the label; a status set
    // earlier would not reach it.
    m_parts.State.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
    // A unit unplugged between operations is not shown as connected, whether its port was open or closed at
    // the last activation; an operation tells its own loss.
    connect(&m_parts.Ports, &TCOMPortForm::deviceGone, this, [this] {
        if (!m_busy) m_parts.State.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
    });
}

// Defined here because the header only declares TUnitGrids, and unique_ptr needs the full type to
// delete it. The grids go before the widgets they were given, as members are destroyed before
// QWidget deletes its children.
TForm1::~TForm1() = default;

void TForm1::buildToolbar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Main"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Every item fits the fixed width of the window without an overflow button.
    bar->setStyleSheet(QStringLiteral("QToolButton { padding: 1px 0px; }"));
    bar->layout()->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    // The object names are what Item() searches for. showCalibrationItems() and setItemsEnabled()
    // rely on finding theirs, so a name changed here must be changed there too.
    const auto item = [this](const char* name, const char* key) {
        auto* action = new QAction(qtTrId(key), this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    m_file = new QMenu(qtTrId("IDS_FILE"), this);
    m_file->menuAction()->setObjectName(QStringLiteral("File_Item"));
    QAction* load = item("Load_Item", "IDS_LOAD");
    QAction* save = item("Save_Item", "IDS_SAVE");
    QAction* calibration = item("LoadCalibration_Item", "IDS_LOADCALIBRATION");
    m_file->addAction(load);
    m_file->addAction(save);
    m_calibrationSeparator = m_file->addSeparator();
    m_file->addAction(calibration);
    m_options = new QMenu(qtTrId("IDS_OPTIONS"), this);
    m_options->menuAction()->setObjectName(QStringLiteral("Options_Item"));
    for (QMenu* menu : {m_file, m_options}) {
        auto* button = new QToolButton(bar);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setText(menu->title());
        bar->addWidget(button);
    }
    QAction* read = item("Read_Item", "IDS_READEEPROM");
    QAction* write = item("Write_Item", "IDS_WRITEEEPROM");
    QAction* about = item("About_Item", "IDS_ABOUT_MODULE");
    QAction* exit = item("Exit_Item", "IDS_EXIT");
    bar->addActions({read, write, about, exit});
    showCalibrationItems(false);

    connect(load, &QAction::triggered, this, &TForm1::Load_ItemClick);
    connect(save, &QAction::triggered, this, &TForm1::Save_ItemClick);
    connect(read, &QAction::triggered, this, [this] { Upload_MenuClick(TLoggerSetup::OperationRead); });
    connect(write, &QAction::triggered, this, [this] { Upload_MenuClick(TLoggerSetup::OperationWrite); });
    connect(calibration, &QAction::triggered, this, [this] { Upload_MenuClick(TLoggerSetup::OperationCalibrate); });
    connect(about, &QAction::triggered, this, [this] { ShowAbout(m_parts.Globals, this); });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(&m_parts.State, &TModuleState::calibrationModeChanged, this, &TForm1::showCalibrationItems);
}

void TForm1::buildStatusBar()
{
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(PanelWidths[0]);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusText"));
    m_statusLabel->setMinimumWidth(PanelWidths[1]);
    m_portLabel = new QLabel(this);
    m_portLabel->setObjectName(QStringLiteral("PortText"));
    m_portLabel->setMinimumWidth(PanelWidths[2]);
    statusBar()->addWidget(m_progress);
    statusBar()->addWidget(m_statusLabel, 1);
    statusBar()->addWidget(m_portLabel);
    connect(&m_parts.State, &TModuleState::statusChanged, m_statusLabel, &QLabel::setText);
    connect(&m_parts.State, &TModuleState::progressChanged, this, [this](int position, int maximum) {
        // QProgressBar ignores a value beyond its maximum. For position 150 of 300 after a range
        // of 100, setting the value first would lose it, so the maximum goes first.
        m_progress->setMaximum(maximum);
        m_progress->setValue(position);
    });
    connect(&m_parts.Ports, &TCOMPortForm::portTextChanged, m_portLabel, &QLabel::setText);
}

QAction* TForm1::Item(const QString& name) const
{
    return findChild<QAction*>(name);
}

QString TForm1::StatusText() const
{
    return m_statusLabel->text();
}

void TForm1::showCalibrationItems(bool visible)
{
    m_calibrationSeparator->setVisible(visible);
    Item(QStringLiteral("LoadCalibration_Item"))->setVisible(visible);
}

void TForm1::setItemsEnabled(bool enabled)
{
    m_file->menuAction()->setEnabled(enabled);
    m_options->menuAction()->setEnabled(enabled);
    // The menu buttons do not follow the enabled state of their menu's action, so they are set
    // themselves. About and Exit stay enabled during an operation; closeEvent() turns an Exit down
    // then.
    for (QToolButton* button : findChildren<QToolButton*>())
        if (button->menu())
            button->setEnabled(enabled);
    Item(QStringLiteral("Read_Item"))->setEnabled(enabled);
    Item(QStringLiteral("Write_Item"))->setEnabled(enabled);
    Item(QStringLiteral("LoadCalibration_Item"))->setEnabled(enabled);
}

void TForm1::Upload_MenuClick(int tag)
{
    if (m_busy)
        return;
    // Set before the work starts. While it is true, a window activation does not rebuild the port
    // menu, which would close the port in use, and a lost device leaves the status to the
    // operation.
    m_busy = true;
    m_parts.State.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
    setItemsEnabled(false);
    // The sheets stay until a read brings new ones: a failed read must not take what was read before.
    const QString chosen = m_parts.Ports.SelectedPort();
    const bool usb = m_parts.Ports.FindUsbUnitPort();
    TLoggerSetup setup(m_parts.State, m_parts.Link, m_parts.Ports, m_parts.Fast, m_parts.Globals);
    setup.SetDialogParent(this);
    if (usb) {
        // Only a read asks for the unit's type first, and a refused type cancels the transfer.
        // Write and calibrate go straight to it.
        if (tag != TLoggerSetup::OperationRead || identifyUsbUnit(setup))
            (void)m_parts.Fast.FastTransfer(tag, true);
    } else {
        m_parts.Ports.Comm1().setPortName(chosen);
        setup.Connect(tag);
    }
    // A unit that went while the operation had done with it (a box of its end still up) is not connected.
    if (m_parts.Link.DeviceLost()) m_parts.State.SetStatus(qtTrId("IDS_NOTCONNECTED_MODULE"));
    setItemsEnabled(true);
    m_busy = false;
}

bool TForm1::identifyUsbUnit(TLoggerSetup& setup)
{
    // The fast transfer does not tell the unit's type, which the sheets need; the unit's serial-number reply
    // at the normal speed does. A unit that does not answer keeps the type known before (a loaded file's).
    SerialPort& port = m_parts.Ports.Comm1();
    port.close();
    port.setBaudRate(TCOMPortForm::NormalBaud);
    // A port that cannot be opened counts as not refused, so the fast transfer still gets its
    // turn.
    if (!port.open().ok)
        return true;
    port.purge(QSerialPort::Input);
    bool refused = false;
    // A reply mixed with the unit's chatter is asked for once more; the unit holds its chatter after a reply.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString why;
        // The loop ends early on a serial number, a refusal or silence; only another failure, such
        // as a garbled reply, gets the second attempt. Silence at the first attempt therefore
        // returns true without asking again.
        if (setup.GetSerial(refused, false, &why) || refused || why == qtTrId("IDS_NORESPONSE_MODULE"))
            break;
    }
    port.close();
    return !refused;
}

bool TForm1::event(QEvent* event)
{
    // Shown counts as activated too: a window manager may never activate us (and tests run without one).
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !m_busy)
        formActivate();
    return QMainWindow::event(event);
}

void TForm1::formActivate()
{
    if (m_pendingLoad) {
        // Cleared before the command line is opened: that can show a message box, and the window's
        // activation after it comes back here. With the flag still set, the same command line
        // would be run again.
        m_pendingLoad = false;
        openCommandLine(JoinCommandLine(m_arguments));
    }
    // Repeated at each activation outside an operation, so that a USB unit plugged in or removed
    // meanwhile hides or shows the port menu.
    m_parts.Ports.BuildMenus(m_options);
}

void TForm1::HandOver(const QStringList& arguments)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // During an operation the window still comes forward, but the arguments are dropped.
    if (!m_busy)
        openCommandLine(JoinCommandLine(arguments));
}

void TForm1::openCommandLine(const QString& joined)
{
    // A new command line starts with the calibration mode off, and only an exact match of the
    // phrase turns it on again. Handing over a file, or nothing, thus leaves the mode.
    m_parts.State.SetCalibrationMode(false);
    if (joined == QLatin1String(CalibrationPhrase)) {
        m_parts.State.SetCalibrationMode(true);
        dialogs().message(this, MessageKind::Information, windowTitle(), qtTrId("IDS_CALIBRATIONMODE"),
                          QMessageBox::Ok);
        return;
    }
    if (joined.isEmpty())
        return;
    const TCommandLineFile file = SplitCommandLinePath(joined);
    if (file.FileName.isEmpty())
        return;
    // The question about losing changes comes only when a settings file was loaded earlier, and
    // any answer but Yes keeps the present sheets.
    if (!m_lastFileName.isEmpty() &&
        dialogs().message(this, MessageKind::Warning, windowTitle(), qtTrId("IDS_FILEOPEN_LOSECHANGES"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    (void)LoadFile(file.Folder + file.FileName);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Upload_MenuClick() is still on the stack and goes on using this window's members, so closing
    // is turned down until it ends.
    if (m_busy) {
        event->ignore();
        return;
    }
    m_parts.Ports.Comm1().close();
    m_parts.State.ClearUnitGrids();
    QMainWindow::closeEvent(event);
}

} // namespace Ostrelle

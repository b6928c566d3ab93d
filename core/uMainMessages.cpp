// The main window's window messages, the program-wide function keys and the command-line files.
#include "uMain.h"

#include "platform/AppMessages.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"
#include "uFunctionKeys.h"
#include "uGlobal_Variables.h"
#include "uProgress.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>

namespace
{
const QColor Red(255, 0, 0);
} // namespace

bool TMain::event(QEvent* event)
{
    if (AppMessageEvent::cast(event) != nullptr)
        return handleAppMessage(event);
    return QMainWindow::event(event);
}

bool TMain::handleAppMessage(QEvent* event)
{
    const AppMessageEvent* message = AppMessageEvent::cast(event);
    const TMainServices& s = m_services;
    switch (int(message->type())) {
    case WM_AFTERCREATE:
        AfterCreate(message->wParam());
        return true;
    case WM_COMPORTSTATE:
        if (s.LoggerLink != nullptr)
            s.LoggerLink->ComPortStateChanged(message->wParam(), message->lParam());
        return true;
    case WM_NOCOMMS:
        if (GlobalVariables != nullptr && GlobalVariables->RealTimeMode &&
            !(s.LoggerLink != nullptr && s.LoggerLink->TerminalOpen()))
            SetSourceLabels(m_sourceLabel->text(), Translations::tr("IDS_NOCOMMS"), Red);
        return true;
    case WM_REPGENFILELOADED:
        if (s.ReportGenerator != nullptr && s.ReportGenerator->Exists())
            sendAppMessage(s.ReportGenerator->Window(), WM_REPGENFILELOADED, message->wParam(), message->lParam());
        return true;
    default:
        return QMainWindow::event(const_cast<QEvent*>(event));
    }
}

// Installed on the application: sees the key presses of every window of the program.
bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    // A key first reaches the window object, then the widget: act on the widget's copy only, once.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return handleFunctionKeyPress(event);
    return QMainWindow::eventFilter(watched, event);
}

bool TMain::handleFunctionKeyPress(QEvent* event)
{
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = key->key();
    if (code < Qt::Key_F1 || code > Qt::Key_F12 || key->isAutoRepeat())
        return false;
    if (!FunctionKeyAllowed(code, key->modifiers(), QGuiApplication::mouseButtons(), SourceSwitching))
        return false;
    return FunctionKey(code, qintptr(KeyPressParameter(code)));
}

bool TMain::FunctionKey(int qtKey, qintptr parameter)
{
    ILoggerLinkService* link = m_services.LoggerLink;
    IReportGeneratorService* repGen =
        m_services.ReportGenerator != nullptr && m_services.ReportGenerator->Exists() ? m_services.ReportGenerator
                                                                                        : nullptr;
    auto diskLogging = [link, qtKey] { return link != nullptr && link->DiskLoggingKey(qtKey); };
    bool handled = false;
    switch (qtKey) {
    case Qt::Key_F2:
        handled = diskLogging();
        if (repGen != nullptr) {
            repGen->StartRun(int(parameter));
            handled = true;
        }
        break;
    case Qt::Key_F3:
        if (repGen != nullptr) {
            repGen->TogglePause((parameter & 0xFF) != 0);
            handled = true;
        }
        handled = diskLogging() || handled;
        break;
    case Qt::Key_F4:
    case Qt::Key_F6:
        if (repGen != nullptr) {
            qtKey == Qt::Key_F4 ? repGen->PickTest() : repGen->RunBatchTest();
            handled = true;
        }
        break;
    case Qt::Key_F7:
        if (link != nullptr) {
            link->SetPositionReset();
            handled = true;
        }
        if (repGen != nullptr) {
            repGen->Reset();
            handled = true;
        }
        handled = diskLogging() || handled;
        break;
    case Qt::Key_F5:
    case Qt::Key_F8:
    case Qt::Key_F12:
        handled = diskLogging();
        break;
    case Qt::Key_F11:
        if (link != nullptr) {
            link->RequestSourceSwitch();
            handled = true;
        }
        break;
    default:
        break;
    }
    return handled;
}

void TMain::PostFunctionKey(int qtKey, qintptr parameter)
{
    QMetaObject::invokeMethod(
        this,
        [this, qtKey, parameter] {
            if (FunctionKeyAllowed(qtKey, Qt::NoModifier, Qt::NoButton, SourceSwitching))
                FunctionKey(qtKey, parameter);
        },
        Qt::QueuedConnection);
}

// ---- command-line files -----------------------------------------------------------------------------------

void TMain::RaiseMainWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool TMain::ReadyToOpen() const
{
    return QApplication::activeModalWidget() == nullptr && !SourceSwitching && !Progress().IsVisible() &&
           !(m_services.LoggerLink != nullptr && m_services.LoggerLink->TransactionRunning());
}

void TMain::OpenCommandLineFile(TCommandLineFileKind kind, const QString& path)
{
    auto tell = [this](const char* key, const QString& file) {
        dialogs().message(this, MessageKind::Information, windowTitle(), Translations::tr(key).arg(file), QMessageBox::Ok);
    };
    if (kind == TCommandLineFileKind::None)
        return;
    // Whatever the file, a hand-over brings the program back to files, as a click on the source item would.
    const bool fileSource = switchToFile();
    switch (kind) {
    case TCommandLineFileKind::DataFile:
        if (m_services.DataFiles == nullptr) {
            tell("IDS_CANNOTOPENYET", path);
            return;
        }
        // A refused switch (a logger conversation runs) must not load a file under a live source.
        if (!fileSource) {
            tell("IDS_SOURCENOTSWITCHED", path);
            return;
        }
        // Loaded as the Load item loads the main run, so that a graph already open draws it too.
        m_services.DataFiles->WithPresetFile(path, [this] { LoadRun(1); });
        // A file opened from outside (a file manager) is there to be seen: where the graph is not open yet, it
        // opens on the run just loaded.
        if (QString loaded; m_services.Graph != nullptr && !m_services.Graph->Exists() &&
                            GlobalVariables->FileData.GetFileName(1, loaded) &&
                            loaded == QFileInfo(path).fileName()) {
            Graph_ItemClick();
            // The load report was opened for the user to read: it stays in front of the graph.
            m_services.DataFiles->FocusLoadReport();
        }
        return;
    case TCommandLineFileKind::SplitFile:
        if (m_services.SplitFiles == nullptr) {
            tell("IDS_CANNOTOPENYET", path);
            return;
        }
        m_services.SplitFiles->LoadSplitFile(path);
        return;
    case TCommandLineFileKind::ConfigFile:
        if (m_services.Configuration == nullptr) {
            tell("IDS_CANNOTOPENYET", path);
            return;
        }
        m_services.Configuration->OpenConfigurationFile(path);
        return;
    case TCommandLineFileKind::TextFile:
        openInTextEditor(path);
        return;
    case TCommandLineFileKind::Other:
    case TCommandLineFileKind::None:
        return;
    }
}

/*
 * Opens and drives the Kalman and maths channel windows and runs the body angle calculation, all
 * over the same shared globals. Each window is created when first asked for and then reused, and
 * several commands depend on whether the Kalman window exists. The main window is reached only
 * through the hooks, and the callbacks among them are tested before each call because they may be
 * unset. Long work is bracketed by SetBusy, and new results end in UpdateRunTimeLabel.
 */
#include "uPostProcessingService.h"

#include "TKalmanFilter_Form.h"
#include "TMathsChannel_Form.h"
#include "core/uGlobal_Variables.h"
#include "core/uProgress.h"
#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "uBodyAngle.h"

#include <QAction>
#include <QWidget>

TPostProcessingService::TPostProcessingService(TGlobalVariables& globals, TCalcExpress& express,
                                               TPostProcessingHooks hooks)
    : m_globals(globals), m_express(express), m_hooks(std::move(hooks))
{
}

TPostProcessingService::~TPostProcessingService()
{
    // Deleting a null pointer does nothing, so a window that was never opened needs no test.
    delete m_kalman.data();
    delete m_maths.data();
}

TKalmanFilter_Form* TPostProcessingService::KalmanWindow() const
{
    return m_kalman.data();
}

TMathsChannel_Form* TPostProcessingService::MathsWindow() const
{
    return m_maths.data();
}

void TPostProcessingService::ShowKalmanFilter()
{
    if (!m_kalman) m_kalman = new TKalmanFilter_Form(m_globals, *this, m_hooks.MainWindow);
    m_kalman->show();
    m_kalman->raise();
}

bool TPostProcessingService::AnalyseWithKalman()
{
    if (!m_kalman) return false;
    m_kalman->AnalyseFile();
    return true;
}

// Runs the filter without showing a window, and only while no Kalman window exists. The temporary
// window lives on the stack and is gone on return, so its outcome is passed back as the result.
// Auto-run is set before the analysis starts.
bool TPostProcessingService::FilterAutomatically()
{
    if (m_kalman) return false;
    TKalmanFilter_Form window(m_globals, *this, m_hooks.MainWindow);
    window.SetAutoRun(true);
    window.AnalyseFile();
    // The state of the menu item after the analysis tells whether the filter can run; if it is
    // disabled, nothing is filtered.
    if (!window.Item(QStringLiteral("RunFilter_Item2"))->isEnabled()) return false;
    window.RunFilter_Item2Click();
    return window.Filtered();
}

// True means that the request was handed to the open window, not that a file was written; on false
// the caller still has the save to do.
bool TPostProcessingService::SaveThroughKalman(int tag)
{
    // The window saves the main run; a compare run chosen in the Save menu is saved as chosen.
    if (!m_kalman || tag != 1) return false;
    m_kalman->SaveResult();
    return true;
}

void TPostProcessingService::CreateBodyChannels(QAction* item)
{
    // The callbacks below can process events in the middle of the calculation, so the item and the
    // main commands are blocked first; otherwise the same command could start again inside itself.
    if (item != nullptr) item->setEnabled(false);
    SetBusy(true);
    Progress().Show(Translations::tr("IDS_CALCROLLPITCH"), QString(), m_globals.FileData.GetSampleCount(0));
    const auto step = [this](const char* key) {
        Progress().SetCaption(Translations::tr(key));
        if (m_hooks.ProcessEvents) m_hooks.ProcessEvents();
    };
    const TBodyAngleResult result = CreateBodyAngleChannels(
        m_globals,
        [this](int position, int maximum) {
            Progress().SetMaximum(maximum);
            Progress().SetPosition(position);
            if (m_hooks.ProcessEvents) m_hooks.ProcessEvents();
        },
        step);
    // The progress display and the busy state are cleared before any message appears, so the
    // message does not wait behind them.
    Progress().Hide();
    SetBusy(false);
    if (item != nullptr) item->setEnabled(true);
    QString text;
    switch (result.Status) {
    case TBodyAngleStatus::Done:
        break;
    case TBodyAngleStatus::NoInertialData:
        text = Translations::tr("IDS_NOINERTIALDATA") + u'\n' + Translations::tr("IDS_REQUIREDCHANNELS");
        break;
    default:
        text = Translations::tr(result.MessageKey.toLatin1().constData());
        break;
    }
    if (!text.isEmpty())
        dialogs().message(m_hooks.MainWindow, MessageKind::Information, QString(), text, QMessageBox::Ok);
    // A status other than Done still refreshes the graph and label when Slip is set.
    if (result.Status == TBodyAngleStatus::Done || result.Slip) UpdateRunTimeLabel();
}

void TPostProcessingService::ShowMathsChannel(TMathsOwner owner)
{
    QString name;
    // Real-time mode needs no file; otherwise slot 0 must give a name that is not empty.
    if (!m_globals.RealTimeMode && !(m_globals.FileData.GetFileName(0, name) && !name.isEmpty())) {
        dialogs().message(m_hooks.MainWindow, MessageKind::Information, QString(),
                          Translations::tr("IDS_NOFILELOADED"), QMessageBox::Ok);
        return;
    }
    // The owner takes effect only when the window is created; later calls just bring the existing
    // one forward.
    if (!m_maths) m_maths = new TMathsChannel_Form(m_globals, m_express, *this, owner, m_hooks.MainWindow);
    m_maths->show();
    m_maths->raise();
}

void TPostProcessingService::SetBusy(bool busy)
{
    if (m_hooks.MainCommandsBusy) m_hooks.MainCommandsBusy(busy);
}

void TPostProcessingService::UpdateRunTimeLabel()
{
    // The graph is refreshed even when there is no label hook, so this comes before the early
    // return.
    if (m_hooks.RefreshGraph) m_hooks.RefreshGraph();
    if (!m_hooks.SetRunTimeLabel) return;
    QString name;
    const int count = m_globals.FileData.GetSampleCount(0);
    QString text = Translations::tr("IDS_RUNTIME") + u' ';
    // The run time is the elapsed time at the last sample, index 499 for 500 samples. Without a
    // file name or samples the label keeps only its caption, and the count test also prevents an
    // index of -1.
    if (m_globals.FileData.GetFileName(0, name) && !name.isEmpty() && count > 0)
        text += RegionalSettings::ShownNumber(m_globals.StandardChannel.ElapsedTime.GetValue(0, count - 1), 2);
    m_hooks.SetRunTimeLabel(text);
}

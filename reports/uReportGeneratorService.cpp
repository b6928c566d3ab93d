/*
 * Relays requests to one report generator window, which Create makes and a QPointer follows, so
 * that a destroyed window reads as null. Calls reach it through RepGen, which treats a closed
 * window as missing, or through keyTarget, which also requires that the window accepts keys. With
 * no window to reach, the relayed calls do nothing and the queries answer false or null, so Create
 * has to come first.
 */
#include "uReportGeneratorService.h"

#include "core/uMain.h"

#include <QAction>
#include <QCoreApplication>

TReportGeneratorService::TReportGeneratorService(TGlobalVariables& globals, TComms& comms, TRepGenHooks hooks)
    : m_globals(globals), m_comms(comms), m_hooks(std::move(hooks))
{
}

TReportGeneratorService::~TReportGeneratorService()
{
    // The QPointer is already null if the window was destroyed elsewhere, and deleting null does
    // nothing.
    delete m_window.data();
}

TRepGen* TReportGeneratorService::RepGen() const
{
    // A closed window can still be allocated. Treating it as absent keeps calls away from it and
    // lets Create make a new one.
    return m_window && !m_window->Closed() ? m_window.data() : nullptr;
}

// Function keys are refused from the window's creation until its first show has been handled.
TRepGen* TReportGeneratorService::keyTarget() const
{
    TRepGen* window = RepGen();
    return window != nullptr && window->KeysEnabled() ? window : nullptr;
}

bool TReportGeneratorService::Exists() const
{
    return RepGen() != nullptr;
}

void TReportGeneratorService::Create()
{
    if (Exists())
        return;
    // m_window may still point at a closed window here; the assignment stops following it but does
    // not delete it.
    m_window = new TRepGen(m_globals, m_comms, m_hooks, m_hooks.Main);
}

void TReportGeneratorService::ShowReportGenerator()
{
    if (TRepGen* window = RepGen())
        window->ShowReportGenerator();
}

void TReportGeneratorService::StartRun(int replaySpeed)
{
    if (TRepGen* window = keyTarget())
        window->StartRun(replaySpeed);
}

void TReportGeneratorService::StartHandedOverRun(int replaySpeed)
{
    if (TRepGen* window = keyTarget()) window->StartHandedOverRun(replaySpeed);
}

void TReportGeneratorService::TogglePause(bool pausedByUser)
{
    if (TRepGen* window = keyTarget())
        window->TogglePause(pausedByUser);
}

void TReportGeneratorService::PickTest()
{
    // Going through the menu's own action gives the key the same effect as choosing the item; a
    // missing or disabled item swallows the key.
    if (TRepGen* window = keyTarget())
        if (QAction* item = window->MenuItem(QStringLiteral("PickTest2_Item")); item && item->isEnabled())
            item->trigger();
}

void TReportGeneratorService::RunBatchTest()
{
    if (TRepGen* window = keyTarget())
        if (QAction* item = window->MenuItem(QStringLiteral("BatchTest_Menu")); item && item->isEnabled())
            item->trigger();
}

void TReportGeneratorService::Reset()
{
    if (TRepGen* window = keyTarget())
        window->Reset();
}

bool TReportGeneratorService::Scanning() const
{
    const TRepGen* window = RepGen();
    return window != nullptr && window->Scanning();
}

void TReportGeneratorService::SuspendWindows(bool suspend, bool hide)
{
    if (TRepGen* window = RepGen())
        window->SuspendWindows(suspend, hide);
}

void TReportGeneratorService::Close()
{
    if (TRepGen* window = RepGen())
        window->close();
}

QObject* TReportGeneratorService::Window()
{
    return RepGen();
}

bool TReportGeneratorService::FocusIfActive(void* activeToolWindow)
{
    TRepGen* window = RepGen();
    return window != nullptr && window->FocusIfActive(activeToolWindow);
}

void TReportGeneratorService::ClickTestItem(TRepGenTestItem item)
{
    TRepGen* window = RepGen();
    if (window == nullptr)
        return;
    switch (item) {
    case TRepGenTestItem::BrakeTest: window->DefaultTestClick(1); break;
    case TRepGenTestItem::AccelTest: window->DefaultTestClick(4); break;
    case TRepGenTestItem::ZeroToZeroTest: window->DefaultTestClick(5); break;
    }
}

void TReportGeneratorService::SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed)
{
    if (TRepGen* window = RepGen())
        window->SetGraphTestConditions(endIsDistance, endValue, startSpeed);
}

void TReportGeneratorService::SetStartSpeedAtLeast(double speed)
{
    if (TRepGen* window = RepGen())
        window->SetStartSpeedAtLeast(speed);
}

void TReportGeneratorService::ScanFile()
{
    if (TRepGen* window = RepGen())
        window->StartClick(0);
}

void TReportGeneratorService::FocusIfVisible()
{
    // A window that exists but is hidden stays hidden; one that is already visible is shown again.
    if (TRepGen* window = RepGen(); window != nullptr && window->isVisible())
        window->ShowReportGenerator();
}

void TReportGeneratorService::CircuitTest()
{
    if (TRepGen* window = RepGen())
        window->DefaultTestClick(3);
}

void TReportGeneratorService::SetLapTimingConditions(const TLapTimingConditions& conditions)
{
    TRepGen* window = RepGen();
    if (window == nullptr)
        return;
    TTestConditions& c = window->Model().Conditions();
    c.EndFinishLineOn = conditions.CrossFinishLine;
    // The exact text "mm:ss" selects 1, the minutes format of the time column; other text falls
    // back to seconds.
    c.TimeFormat = conditions.TimeFormat == QStringLiteral("mm:ss") ? 1 : 0;
    c.LineSplitLinesOn = conditions.CrossSplitLine;
    c.HideStartRow = conditions.HideStartLine;
    c.NoBlankRowBetweenTests = conditions.NoLineBetweenTests;
    // Columns count from 0, so index 3 is the fourth column.
    TColumnData& column = window->Model().Grid().Columns[3];
    column.SetKind(conditions.Column4Parameter);
    column.Label = conditions.Column4Label;
}

void TReportGeneratorService::SaveResults()
{
    // Results are not saved while a scan is still adding rows; the request is dropped, not
    // postponed.
    if (TRepGen* window = RepGen(); window != nullptr && !window->Scanning())
        (void)window->Grid()->SaveResults();
}

// During a scan the highlight waits for runStopped. The connection is single-shot, so a later run
// does not repeat it, and it has the window as its context, so it goes when the window is
// destroyed.
void TReportGeneratorService::HighlightBestLap()
{
    TRepGen* window = RepGen();
    if (window == nullptr)
        return;
    // A scan runs in slices between events: its fastest lap is known once it has stopped.
    if (window->Scanning())
        QObject::connect(
            window, &TRepGen::runStopped, window, [window] { window->Grid()->HighlightBestLap(); },
            Qt::SingleShotConnection);
    else
        window->Grid()->HighlightBestLap();
}

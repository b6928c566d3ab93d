#pragma once
// The report generator as the main window sees it: made on demand, freed when closed, one at a time. Its
// function keys reach the window only once its first show has been handled.
#include "reports/uRepGen.h"

#include "core/uMainServices.h"

#include <QPointer>

class TReportGeneratorService : public IReportGeneratorService
{
public:
    /// \a globals and \a comms outlive the service; \a hooks are handed to every window made.
    TReportGeneratorService(TGlobalVariables& globals, TComms& comms, TRepGenHooks hooks);
    ~TReportGeneratorService() override;

    [[nodiscard]] bool Exists() const override;
    void Create() override;
    void ShowReportGenerator() override;
    void StartRun(int replaySpeed) override;
    void StartHandedOverRun(int replaySpeed) override;
    void TogglePause(bool pausedByUser) override;
    void PickTest() override;
    void RunBatchTest() override;
    void Reset() override;
    [[nodiscard]] bool Scanning() const override;
    void SuspendWindows(bool suspend, bool hide) override;
    void Close() override;
    QObject* Window() override;
    bool FocusIfActive(void* activeToolWindow) override;
    void ClickTestItem(TRepGenTestItem item) override;
    void SetGraphTestConditions(bool endIsDistance, double endValue, double startSpeed) override;
    void SetStartSpeedAtLeast(double speed) override;
    void ScanFile() override;
    void FocusIfVisible() override;
    void CircuitTest() override;
    void SetLapTimingConditions(const TLapTimingConditions& conditions) override;
    void SaveResults() override;
    void HighlightBestLap() override;

    /// The window while it exists, else nullptr.
    [[nodiscard]] TRepGen* RepGen() const;
    /// The window also while it closes (its defaults are saved then); nullptr once freed.
    [[nodiscard]] TRepGen* WindowWhileClosing() const { return m_window.data(); }
    /// What every window made is given; the program fills it before the first window.
    TRepGenHooks& Hooks() { return m_hooks; }

private:
    [[nodiscard]] TRepGen* keyTarget() const;

    TGlobalVariables& m_globals;
    TComms& m_comms;
    TRepGenHooks m_hooks;
    QPointer<TRepGen> m_window;
};

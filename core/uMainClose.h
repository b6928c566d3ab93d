#pragma once
// When the main window may close, and the close sequence: a list of independent steps, each run on its own,
// so that one that fails (a desktop that cannot be saved, a window that will not close) never keeps the
// steps after it from saving the gates, the window position and the memory stores.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

/// What keeps the main window open.
struct TCloseConditions {
    bool TransactionRunning = false; ///< a logger transaction runs
    bool SourceSwitching = false;    ///< a source switch runs
    bool ReportScanRunning = false;  ///< the report generator exists and its file scan is on
};

/// True when nothing keeps the main window open.
[[nodiscard]] bool MainMayClose(const TCloseConditions& conditions);

class TCloseSequence
{
public:
    /// One step; returns false when it failed. A step that throws counts as failed.
    using Step = std::function<bool()>;

    /// What a run did.
    struct Result {
        int Ran = 0;        ///< steps run (always all of them)
        QStringList Failed; ///< names of the steps that failed, in order
    };

    /// Appends a step.
    void Add(const QString& name, Step step);
    /// Runs every step in order, whatever the earlier ones did.
    [[nodiscard]] Result Run() const;

private:
    std::vector<std::pair<QString, Step>> m_steps;
};

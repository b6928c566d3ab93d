#pragma once
// A logger sequence written as a table of steps: each step is one conversation that returns its verdict.
// The sequence stops at the first step that fails, and can be run again from that step, so a window can
// offer Retry (uLinkMessages.h) without repeating the steps that went through.
#include "uLinkVerdict.h"

#include <QList>
#include <QString>

#include <functional>

/// One step of a sequence.
struct TLinkStep {
    QString Name;                     ///< what the step does, for the transcript and the tests
    std::function<TLinkStatus()> Run; ///< the conversation; an empty one counts as done
};

/// Where a sequence stopped.
struct TLinkStepsOutcome {
    qsizetype Stopped = -1; ///< index of the step that failed; -1 when every step was done
    TLinkStatus Status;     ///< that step's status (the messages of every step run, in order)
    [[nodiscard]] bool ok() const { return Stopped < 0; }
};

/// Runs steps from index first until one fails or all are done.
[[nodiscard]] TLinkStepsOutcome RunLinkSteps(const QList<TLinkStep>& steps, qsizetype first = 0);

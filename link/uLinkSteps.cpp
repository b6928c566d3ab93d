/*
 * Runs the steps in order, gathering their messages, and stops at the first failure with its
 * index.
 */
#include "uLinkSteps.h"

TLinkStepsOutcome RunLinkSteps(const QList<TLinkStep>& steps, qsizetype first)
{
    TLinkStepsOutcome outcome;
    for (qsizetype i = std::max<qsizetype>(first, 0); i < steps.size(); ++i) {
        if (!steps[i].Run)
            continue;
        const TLinkStatus status = steps[i].Run();
        outcome.Status.add(status);
        // add() takes over messages only, so the verdict is copied separately.
        outcome.Status.Verdict = status.Verdict;
        if (!status.ok()) {
            outcome.Stopped = i;
            return outcome;
        }
    }
    return outcome;
}

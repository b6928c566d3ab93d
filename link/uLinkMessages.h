#pragma once
// The window side of the logger conversations: a window that asked for a conversation tells the user what
// it returned, through the program's message box service.
#include "uLinkSteps.h"
#include "uLinkVerdict.h"

class QWidget;

/// Shows each message of a conversation in order, as information or error boxes; parent may be nullptr.
void ShowLinkMessages(const TLinkStatus& status, QWidget* parent = nullptr);

/// For a step that failed: shows the step's messages in one box with Retry and Cancel. True when the user
/// chose Retry. A step without messages is not retried.
[[nodiscard]] bool OfferRetry(const TLinkStatus& status, QWidget* parent = nullptr);

/// Runs a sequence of steps; when a step fails with a message, offers Retry and goes on from that step, until
/// every step is done, the user cancels or a step fails without a message (aborted, refused). Returns the
/// status of the last run.
TLinkStepsOutcome RunLinkStepsOfferingRetry(const QList<TLinkStep>& steps, QWidget* parent = nullptr);

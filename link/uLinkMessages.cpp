/*
 * Shows the user what a logger conversation reported, through the program's message box service,
 * and drives the retry of a failed sequence. Plain reporting opens one box per message, while the
 * retry question joins the messages into a single box whose answer decides whether the sequence
 * goes on from the step that stopped.
 */
#include "uLinkMessages.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{
QMessageBox::StandardButton show(const TLinkMessage& message, QWidget* parent, QMessageBox::StandardButtons buttons)
{
    const MessageKind kind =
        message.Look == TLinkMessage::Kind::Error ? MessageKind::Error : MessageKind::Information;
    return dialogs().message(parent, kind, QCoreApplication::applicationName(), message.text(), buttons);
}
} // namespace

void ShowLinkMessages(const TLinkStatus& status, QWidget* parent)
{
    for (const TLinkMessage& message : status.Messages)
        show(message, parent, QMessageBox::Ok);
}

bool OfferRetry(const TLinkStatus& status, QWidget* parent)
{
    if (status.Messages.isEmpty())
        return false;
    // One box with every message of the step, so that the question comes once.
    QStringList lines;
    bool error = false;
    for (const TLinkMessage& message : status.Messages) {
        lines << message.text();
        // One error among the messages makes the whole box an error box.
        error = error || message.Look == TLinkMessage::Kind::Error;
    }
    const QMessageBox::StandardButton answer =
        dialogs().message(parent, error ? MessageKind::Error : MessageKind::Information,
                          QCoreApplication::applicationName(), lines.join(QStringLiteral("\r\n")),
                          QMessageBox::Retry | QMessageBox::Cancel);
    return answer == QMessageBox::Retry;
}

TLinkStepsOutcome RunLinkStepsOfferingRetry(const QList<TLinkStep>& steps, QWidget* parent)
{
    TLinkStepsOutcome outcome = RunLinkSteps(steps);
    // Each retry replaces the outcome, so the status returned holds the messages of the last run
    // alone.
    while (!outcome.ok() && OfferRetry(outcome.Status, parent))
        outcome = RunLinkSteps(steps, outcome.Stopped);
    return outcome;
}

/*
 * Answers whether the main window may close and runs the named close steps in the order they were
 * added, collecting the names of those that fail.
 */
#include "uMainClose.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcMainClose, "zavo.core.close", QtInfoMsg)

bool MainMayClose(const TCloseConditions& conditions)
{
    return !conditions.TransactionRunning && !conditions.SourceSwitching && !conditions.ReportScanRunning;
}

void TCloseSequence::Add(const QString& name, Step step)
{
    m_steps.emplace_back(name, std::move(step));
}

TCloseSequence::Result TCloseSequence::Run() const
{
    Result result;
    for (const auto& [name, step] : m_steps) {
        ++result.Ran;
        bool ok = false;
        try {
            // An empty Step tests false here, so it is listed as failed instead of throwing
            // std::bad_function_call.
            ok = step && step();
        } catch (const std::exception& error) {
            qCWarning(lcMainClose) << "close step" << name << "failed:" << error.what();
        } catch (...) {
            qCWarning(lcMainClose) << "close step" << name << "failed";
        }
        if (!ok)
            result.Failed.append(name);
    }
    return result;
}

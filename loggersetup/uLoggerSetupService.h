#pragma once
// The logger set-up service as the main window, the summary window and the live reader reach it: each run
// makes one read session (TLoggerSetup) over the link's port and command layer, which exists until the run
// ends or, for a set-up, until the set-up ends with the write-back. Messages of the sequence go to the user
// as message boxes; captions, locks and the channels-changed message go to the main window's services.
#include "uLoggerSetup.h"

#include "core/uMainServices.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class TGlobalVariables;
class TLoggerLinkService;
class TMain;

class TLoggerSetupService : public QObject, public ILoggerSetupService
{
public:
    TLoggerSetupService(TMain& main, TLoggerLinkService& link, TGlobalVariables& globals);
    ~TLoggerSetupService() override;

    /// Opens the set-up window for a session read to its end; the window calls EndSetup() when it closes.
    /// Empty: the service tells what was read and ends the set-up at once.
    std::function<bool(TLoggerSetup& session)> OpenSetupWindow;
    /// Closes the set-up window OpenSetupWindow opened without writing anything back.
    std::function<void()> DiscardSetupWindow;
    /// The module parameter exchange the sessions use (see TLoggerSetupHooks::ModuleGroup).
    decltype(TLoggerSetupHooks::ModuleGroup) ModuleGroup;

    // ---- ILoggerSetupService ----
    void ReadSetup(int mode) override;
    [[nodiscard]] std::optional<TZAVOSummarySettings> SummarySettings() const override { return m_summary; }

    /// Ends a set-up: writes the user's changes back; a write that fails offers Retry, and Cancel gives the
    /// logger back as it is. True when the changes reached the logger. From the set-up window (backToForm)
    /// Cancel keeps the session and its edits for the window, and Abort gives the logger back.
    bool EndSetup(bool backToForm = false);
    /// The open session, nullptr when none.
    [[nodiscard]] TLoggerSetup* Session() const { return m_session.get(); }
    /// How the last read ended.
    [[nodiscard]] std::optional<TLoggerSetup::Outcome> LastOutcome() const { return m_lastOutcome; }

private:
    /// A read or write of the session runs: it gives the logger back after an Abort and tells the user itself.
    class AbortToldByRun
    {
    public:
        explicit AbortToldByRun(TLoggerLinkService& link);
        ~AbortToldByRun();
        AbortToldByRun(const AbortToldByRun&) = delete;
        AbortToldByRun& operator=(const AbortToldByRun&) = delete;

    private:
        TLoggerLinkService& m_link;
    };

    TLoggerSetupHooks makeHooks();
    void tell(const TLinkMessage& message);
    /// An aborted read: the logger's settings unchanged, and a power cycle when it was not given back.
    void tellReadAborted(bool givenBack);
    void lockWindows(bool lock);
    void postChannelsChanged();
    void reportWhatWasRead();
    /// Frees the session; PC logging a run stopped starts again in a new file.
    void endSession();

    TMain& m_main;
    TLoggerLinkService& m_link;
    TGlobalVariables& m_globals;
    std::unique_ptr<TLoggerSetup> m_session;
    std::optional<TZAVOSummarySettings> m_summary;
    std::optional<TLoggerSetup::Outcome> m_lastOutcome;
    bool m_namesRun = false;
};

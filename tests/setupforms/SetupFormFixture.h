#pragma once
// A set-up form over a session with the simulated logger on a pseudo-terminal: either a session of the
// test's own making or one read from the logger as a set-up run reads it.
#include "link/LinkOverPty.h"

#include "support/SimulatedLoggerSettings.h"

#include "link/uGPSCommands.h"
#include "setupforms/uZAVOSetup_Base.h"
#include "loggersetup/uLoggerSetup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class SetupFormTest : public LinkOverPty
{
protected:
    void SetUp() override
    {
        LinkOverPty::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        form.reset();
        session.reset();
        LinkOverPty::TearDown();
    }
    TLoggerSetupHooks sessionHooks()
    {
        TLoggerSetupHooks hooks;
        hooks.TranscriptFolder = folder.path();
        hooks.Tell = [this](const TLinkMessage& message) { told << message.text(); };
        hooks.ShowSetupForm = [] { return true; };
        return hooks;
    }
    /// A session of the test's own making, not read from the logger.
    TLoggerSetup& makeSession()
    {
        session = std::make_unique<TLoggerSetup>(layer, commands, gps, comms, globals(), sessionHooks());
        return *session;
    }
    /// A set-up run of the simulated logger with a profile, read to its end (the session stays open).
    bool readSession(const char* profile)
    {
        if (!settings.load(QString::fromLatin1(profile)))
            return false;
        sim.startStream(StreamHz);
        makeSession();
        return session->ReadSetup(TLoggerSetup::RunKind::SetUp).End == TLoggerSetup::Outcome::SetupOpen;
    }
    TZAVOSetupBase_Form& makeForm(TSetupFormHooks hooks = {})
    {
        if (!session)
            makeSession();
        if (!hooks.EndSetup)
            hooks.EndSetup = [this] {
                ++endSetups;
                return session->WriteSetup(true).ok();
            };
        form = std::make_unique<TZAVOSetupBase_Form>(
            TSetupFormContext{*session, globals(), layer, commands, gps, comms, std::move(hooks)});
        return *form;
    }

    static constexpr int StreamHz = 20;
    QTemporaryDir folder;
    TGPSCommands gps{layer, globals().ZAVOType};
    SimulatedLoggerSettings settings{sim};
    std::unique_ptr<TLoggerSetup> session;
    std::unique_ptr<TZAVOSetupBase_Form> form;
    QStringList told;
    int endSetups = 0;
};

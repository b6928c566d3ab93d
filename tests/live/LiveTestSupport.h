/*
 * Runs the live-window manager in a test without real beeps, flashes or dialogs. SetUp fixes
 * locale, language, log rate and speed before it builds the manager with the result of hooks(). A
 * test then sends sample messages, enters text or converts a window, and reads the effect from the
 * windows, the alerter's counters and the navigator list. TearDown destroys the manager while the
 * members it works with still exist.
 */
#pragma once
// What the live-window tests share: an alerter that counts beeps and flashes and answers the colour
// dialog from a queue, and a manager on its own live sample and global state.
#include "core/uGlobal_Variables.h"
#include "link/uComms.h"
#include "live/uLiveAlerter.h"
#include "live/uLiveWindow.h"
#include "live/uZAVODataMenu.h"
#include "platform/AppMessages.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QQueue>
#include <gtest/gtest.h>

#include <memory>

class CountingAlerter : public ILiveAlerter
{
public:
    CountingAlerter() { SetLiveAlerter(this); }
    ~CountingAlerter() override { SetLiveAlerter(nullptr); }
    void Beep() override { ++beeps; }
    void Flash(QWidget&) override { ++flashes; }
    // An empty queue answers like a cancelled dialog, with no colour.
    std::optional<QColor> ChooseColour(QWidget*, const QColor&) override
    {
        if (colours.isEmpty())
            return std::nullopt;
        return colours.dequeue();
    }
    int beeps = 0;
    int flashes = 0;
    QQueue<QColor> colours;
};

class LiveWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        (void)Translations::load(Translations::English);
        globals.ZAVOType.LogRate = 20;
        comms.SpeedKnots = 10;
        manager = std::make_unique<TZAVODataMenu>(comms, globals, hooks());
    }
    void TearDown() override
    {
        manager.reset();
        (void)Translations::load(Translations::English);
    }
    // Called from SetUp, not from a constructor, so an override in a derived fixture takes effect.
    virtual TLiveManagerHooks hooks()
    {
        TLiveManagerHooks h;
        h.ReportColumn = [this](int column) { return column == 3 ? reportValue : 0.0; };
        h.LinkNavigator = [this](const QList<QAction*>& actions) { navigator = actions; };
        return h;
    }
    void sample() { sendAppMessage(manager->Windows().isEmpty() ? nullptr : manager->Windows().last(), WM_NEWLIVEDATA); }
    void sampleAll()
    {
        for (TLiveWindow* window : manager->Windows())
            sendAppMessage(window, WM_NEWLIVEDATA);
    }
    static void enter(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
        // setText() alone does not emit this signal, so the Enter key is imitated here.
        emit edit->returnPressed();
    }
    TLiveWindow* convert(TLiveWindow* window, TDisplayTypeItem item)
    {
        QAction* action = window->Item(QStringLiteral("DisplayType_%1").arg(int(item)));
        EXPECT_NE(action, nullptr);
        action->trigger();
        // Carries out pending deleteLater() calls now, as no event loop runs to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return manager->Windows().isEmpty() ? nullptr : manager->Windows().last();
    }

    TComms comms;
    TGlobalVariables globals{QStringLiteral("ZAVO Tools")};
    CountingAlerter alerter;
    std::unique_ptr<TZAVODataMenu> manager;
    QList<QAction*> navigator;
    double reportValue = 0;
};

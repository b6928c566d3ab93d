#pragma once
// ZavoTools as assembled, on the test program's own display under a window manager: windows there have frames
// around their client areas, as on a user's desktop. The tests skip when the display's programs are not
// installed, and fail when they are but do not start.
#include "apps/AssembledProgram.h"
#include "desktop/DesktopReady.h"

#include "support/SimulatedLogger.h"
#include "support/SimulatedLoggerSettings.h"
#include "support/TestSupport.h"
#include "support/VirtualDesktop.h"

#include "link/uDiskLogging.h"
#include "live/uLiveDisplayService.h"
#include "live/uLiveWindow.h"
#include "platform/ProgramFolders.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class FramedProgram : public AssembledProgram
{
protected:
    void SetUp() override
    {
        RequireFramingDesktop();
        if (HasFatalFailure() || IsSkipped()) return;
        AssembledProgram::SetUp();
    }

    /// True once window is shown inside its frame.
    static bool framed(const QWidget& window) { return VirtualDesktop::WaitUntilFramed(window); }
    /// "x,y wxh" of a frame, for failure messages.
    static std::string text(const QRect& r) { return frameText(r); }

    /// The window manager's stacking order of the framed windows, bottom first, as the client windows it
    /// lists.
    static QList<WId> stackingOrder()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 == nullptr) return {};
        xcb_connection_t* connection = x11->connection();
        const QByteArray name("_NET_CLIENT_LIST_STACKING");
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.constData()),
                                  nullptr),
            &free);
        if (!atom) return {};
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096),
                nullptr),
            &free);
        QList<WId> order;
        if (!reply) return order;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        for (uint32_t i = 0; reply->format == 32 && i < reply->value_len; ++i)
            order.append(windows[i]);
        return order;
    }

    /// The live windows, in the order of their records.
    QList<TLiveWindow*> liveWindows() const
    {
        QList<TLiveWindow*> windows;
        if (subsystems.LiveDisplays == nullptr) return windows;
        for (QObject* window : subsystems.LiveDisplays->LiveWindows())
            windows.append(qobject_cast<TLiveWindow*>(window));
        return windows;
    }
    /// Quits the program as the user does, its layout stored, for a start again.
    void closeProgram()
    {
        main->close();
        main->SetServices({});
        subsystems.Free();
        main.reset();
    }
    /// Clicks at a place of the screen.
    static bool clickAt(const QPoint& place)
    {
        // A move to where the pointer is already is never reported: xdotool would wait for it.
        if (QCursor::pos() == place) return xdotool({QStringLiteral("click"), QStringLiteral("1")});
        return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(place.x()),
                        QString::number(place.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
};

// The same, with the simulated logger streaming on the chosen port.
class FramedLoggerProgram : public FramedProgram
{
protected:
    void SetUp() override
    {
        FramedProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(settings.load(profile()));
        sim.startStream(20);
    }
    [[nodiscard]] virtual QString profile() const { return QStringLiteral("third-generation"); }

    /// "Graph Last File" in the Disk Logging window, the last file logged a fixture's copy; returns once the
    /// window has handed the file over.
    void graphLastFile()
    {
        TDiskLogging* logging = subsystems.LoggerLink->DiskLogging();
        ASSERT_NE(logging, nullptr);
        // The last file logged; the logger's channel names have been read.
        const QString last =
            ProgramFolders().filePath(ProgramFolders::Folder::LogFiles, QStringLiteral("zvlog_001.zav"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(last).absolutePath()));
        QFile::remove(last);
        ASSERT_TRUE(QFile::copy(TestSupport::fixture(QStringLiteral("steady_10hz.zav")), last));
        link().Comms().PCLogFileName = last;
        ASSERT_TRUE(waitFor([&] { return !link().Comms().Busy; }));
        logging->findChild<QPushButton*>(QStringLiteral("Graph_Btn"))->click();
        ASSERT_TRUE(waitFor([&] { return subsystems.LoggerLink->DiskLogging() == nullptr; }));
    }
    SimulatedLogger sim;
    SimulatedLoggerSettings settings{sim};
};

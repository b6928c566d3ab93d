#pragma once
// A display of its own with a window manager on it, for the tests that need windows framed as on a user's
// desktop (where a window's frame and its client area differ; the offscreen platform draws no frames).
// Made in main() before the application object: it starts Xvfb on a free display and the window manager on
// that display, and points the program at it through the xcb platform.
#include <QString>

#include <sys/types.h>

class QWidget;

class VirtualDesktop
{
public:
    /// Starts the server and the window manager. When one of them is not installed nothing starts and
    /// Missing() says which; when one does not start, Failure() says why. Either way the program goes on
    /// with the platform it had.
    VirtualDesktop();
    /// Ends the window manager, then the server.
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    /// The desktop of this test program; nullptr when main() made none.
    static const VirtualDesktop* instance();

    /// Which program is not installed (empty when both are): the tests then skip.
    [[nodiscard]] QString Missing() const { return m_missing; }
    /// Why the desktop did not start although both programs are installed (empty when it runs).
    [[nodiscard]] QString Failure() const { return m_failure; }
    [[nodiscard]] bool Running() const { return m_missing.isEmpty() && m_failure.isEmpty(); }

    /// Waits until window is shown with its frame around it: exposed on the display, the window manager's
    /// frame placed around its client area. False after timeoutMs: long, as a window manager sharing a busy
    /// machine with the tests can take many seconds to frame a window.
    static bool WaitUntilFramed(const QWidget& window, int timeoutMs = 60000);
    /// Waits until the window manager is managing windows (a probe window gets a frame). False after
    /// timeoutMs.
    static bool WaitForWindowManager(int timeoutMs = 20000);

    /// Holds the window manager (true) or lets it go on (false), as a busy desktop is late to manage the
    /// windows a program shows: what the program asks of it meanwhile waits, in order, behind their mapping.
    void HoldWindowManager(bool hold) const;

    /// The title of a window the window manager shows without a frame, as one that draws no frames does:
    /// a window mapped with it is never told of a frame. Empty when the window manager's own settings could
    /// not be read to add that rule to them.
    [[nodiscard]] QString FramelessTitle() const { return m_framelessTitle; }

private:
    bool startServer(const QString& program);
    bool startWindowManager(const QString& program);
    QString writeWindowManagerSettings();

    QString m_missing;
    QString m_failure;
    QString m_framelessTitle;
    QString m_settingsFolder;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
};

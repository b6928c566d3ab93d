#include "WindowSettle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowSettle
{
namespace
{
// The frame window's widget knows: none while its frame is read as its inside, or while what it reads is
// smaller than the window (a frame the window manager is still building).
bool frameKnown(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return frame != inside && frame.contains(inside);
}

bool framesWindows()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A window told of no move since it was framed: a move to where it is has its widget read the frame from
// the window system.
void readFrameAgain(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.isWindow() || !window.isVisible() || !handle->isExposed()) return;
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins known(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                         frame.bottom() - inside.bottom());
    if (known == handle->frameMargins()) return;
    QMoveEvent move(handle->position(), handle->position());
    QCoreApplication::sendEvent(handle, &move);
}

// Waits for one window to settle, for one caller.
class Watch : public QObject
{
public:
    Watch(QWidget& window, const QObject& context, std::function<void(bool)> done)
        : QObject(&window), m_window(&window), m_context(&context), m_done(std::move(done))
    {
        window.installEventFilter(this);
        watchHandle();
        connect(&context, &QObject::destroyed, this, [this] { end(); });
        m_poll.setInterval(IntervalMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_since.start();
        m_poll.start();
    }

    void look()
    {
        if (m_looking || m_done == nullptr) return;
        m_looking = true;
        if (m_window != nullptr) readFrameAgain(*m_window);
        m_looking = false;
        if (m_window != nullptr && Settled(*m_window))
            finish(true);
        else if (m_since.hasExpired(LimitMs))
            finish(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window && (type == QEvent::Show || type == QEvent::WinIdChange)) watchHandle();
        // A move or resize is looked at once the window has taken it in; an exposure at once, as the window
        // system's events after it may be the user's.
        if (watched == m_window && (type == QEvent::Move || type == QEvent::Resize))
            QMetaObject::invokeMethod(this, &Watch::look, Qt::QueuedConnection);
        if (watched == m_handle && type == QEvent::Expose) look();
        return false;
    }

private:
    void watchHandle()
    {
        QWindow* handle = m_window != nullptr ? m_window->windowHandle() : nullptr;
        if (handle == nullptr || handle == m_handle) return;
        if (m_handle != nullptr) m_handle->removeEventFilter(this);
        m_handle = handle;
        handle->installEventFilter(this);
    }

    void finish(bool settled)
    {
        std::function<void(bool)> done = std::move(m_done);
        const bool told = m_context != nullptr && m_window != nullptr;
        end();
        if (told && done) done(settled);
    }

    void end()
    {
        m_done = nullptr;
        m_poll.stop();
        if (m_window != nullptr) m_window->removeEventFilter(this);
        if (m_handle != nullptr) m_handle->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    QPointer<const QObject> m_context;
    std::function<void(bool)> m_done;
    QTimer m_poll;
    QElapsedTimer m_since;
    bool m_looking = false;
};

// Every window of the program, as it is exposed.
class FrameReader : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        // Once the window has taken the exposure in.
        QMetaObject::invokeMethod(
            watched,
            [handle = QPointer<QWindow>(static_cast<QWindow*>(watched))] {
                if (handle == nullptr) return;
                if (QWidget* window = QWidget::find(handle->winId())) readFrameAgain(*window);
            },
            Qt::QueuedConnection);
        return false;
    }
};
} // namespace

bool Settled(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle != nullptr && handle->isExposed() &&
           (frameKnown(window) || !framesWindows());
}

void WhenSettled(QWidget& window, const QObject& context, std::function<void(bool settled)> done)
{
    if (Settled(window)) {
        done(true);
        return;
    }
    new Watch(window, context, std::move(done));
}

void Install()
{
    static FrameReader* reader = nullptr;
    if (reader != nullptr || QCoreApplication::instance() == nullptr) return;
    reader = new FrameReader(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(reader);
    QObject::connect(reader, &QObject::destroyed, [] { reader = nullptr; });
}

} // namespace WindowSettle

#pragma once
// The moment a top-level window's first frame is on the screen: painted into the window's backing store and
// flushed to the screen. The programs report that moment (ZAVO_REPORT_SHOWN), and work that need not hold
// up the first sight of the window runs after it. Header only, on Qt alone: the start-up benchmark's bare
// peer window reports the same moment the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <utility>

namespace FirstFrame
{
namespace Detail
{
// Sees the window's own paint event, which Qt's backing store sends while it paints the exposed window and
// flushes the frame to the screen right after, in the same pass: a call posted then runs after the flush.
class Watch final : public QObject
{
public:
    Watch(QWidget& window, std::function<void()> then)
        : QObject(&window), m_window(window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint && m_window.windowHandle() != nullptr &&
            m_window.windowHandle()->isExposed()) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, &m_window, std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window; // the parent: outlives the watch
    std::function<void()> m_then;
};
} // namespace Detail

/// Calls \a then once from the event loop, after the first frame of the top-level \a window has been painted
/// and flushed to the screen. Not called when the window goes first, nor while it never reaches the screen.
inline void AfterFirstFrame(QWidget& window, std::function<void()> then)
{
    new Detail::Watch(window, std::move(then));
}

/// The line that tells a watching process (the start-up benchmark, tests) that the first frame is shown.
inline void ReportShown()
{
    std::fputs("ZAVO_SHOWN\n", stdout);
    std::fflush(stdout);
}
} // namespace FirstFrame

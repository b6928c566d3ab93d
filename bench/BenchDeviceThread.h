#pragma once
// A simulated device on a thread of its own: built, run and destroyed there, with its own event loop, so that
// it answers the program as a device on the far end of a cable would. The program's thread then waits for
// the answer in its own event loop, and the device's work and event-loop rounds do not count against the
// program's link in a timing. Everything the benchmark asks of the device goes through call().
#include <QEventLoop>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <ctime>

#include <memory>
#include <type_traits>

template <class Device>
class DeviceThread
{
public:
    /// Starts the thread and builds a Device (default-constructed) on it; returns once it is built.
    DeviceThread()
    {
        m_thread.reset(QThread::create([this] {
            Device device;
            QObject context;
            QEventLoop loop;
            m_device = &device;
            m_context = &context;
            m_loop = &loop;
            m_ready.release();
            loop.exec();
            m_device = nullptr;
        }));
        m_thread->start();
        m_ready.acquire();
    }

    /// Stops the device's event loop and destroys the device on its thread.
    ~DeviceThread()
    {
        QEventLoop* loop = m_loop;
        QMetaObject::invokeMethod(m_context, [loop] { loop->quit(); }, Qt::QueuedConnection);
        m_thread->wait();
    }

    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    /// Runs f(device) on the device's thread and returns its result once it has run.
    template <class F>
    auto call(F f)
    {
        using Result = std::invoke_result_t<F, Device&>;
        if constexpr (std::is_void_v<Result>) {
            QMetaObject::invokeMethod(m_context, [&] { f(*m_device); }, Qt::BlockingQueuedConnection);
        } else {
            Result result{};
            QMetaObject::invokeMethod(m_context, [&] { result = f(*m_device); }, Qt::BlockingQueuedConnection);
            return result;
        }
    }

private:
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_ready;
    Device* m_device = nullptr;
    QObject* m_context = nullptr;
    QEventLoop* m_loop = nullptr;
};

/// Nanoseconds of processor time the calling thread has used so far: what the program's own thread spends,
/// whatever the waits for the device and the scheduler cost.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

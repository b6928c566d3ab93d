#pragma once
// A serial cable at a given baud rate between the program and a simulated device: the program opens path(),
// and a thread each way hands on what it read from one end once the last of those bytes would have crossed
// the wire (ten bits a byte: start, eight data, stop), the wire being busy with earlier bytes until then.
// The device answers as fast as it likes; the program meets the bytes at the pace of the cable.
#include "BenchPty.h"

#include <QString>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/prctl.h>

class PacedWire
{
public:
    PacedWire(const QString& devicePath, int baud) : m_byteNs(10'000'000'000LL / baud)
    {
        m_device = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (m_device < 0 || m_near.slave < 0)
            return;
        termios raw{};
        tcgetattr(m_device, &raw);
        cfmakeraw(&raw);
        tcsetattr(m_device, TCSANOW, &raw);
        m_toDevice = std::thread([this] { relay(m_near.master, m_device, m_bytesToDevice); });
        m_toProgram = std::thread([this] { relay(m_device, m_near.master, m_bytesToProgram); });
    }
    ~PacedWire()
    {
        m_stop = true;
        if (m_toDevice.joinable())
            m_toDevice.join();
        if (m_toProgram.joinable())
            m_toProgram.join();
        if (m_device >= 0)
            ::close(m_device);
    }
    PacedWire(const PacedWire&) = delete;
    PacedWire& operator=(const PacedWire&) = delete;

    [[nodiscard]] bool ok() const { return m_device >= 0 && m_near.slave >= 0; }
    /// The program's end of the cable.
    [[nodiscard]] QString path() const { return m_near.slavePath; }
    /// Bytes carried so far each way.
    [[nodiscard]] qint64 bytesToDevice() const { return m_bytesToDevice; }
    [[nodiscard]] qint64 bytesToProgram() const { return m_bytesToProgram; }
    /// Nanoseconds one byte takes on the wire.
    [[nodiscard]] qint64 byteNs() const { return m_byteNs; }

    static qint64 nowNs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

private:
    void relay(int from, int to, std::atomic<qint64>& carried)
    {
        // The default slack of a sleep (50 us) is half a byte's time at 115 200 baud.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        std::vector<char> buffer(4096);
        qint64 wireFree = 0;
        while (!m_stop) {
            pollfd wait{from, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const ssize_t n = ::read(from, buffer.data(), buffer.size());
            if (n <= 0) {
                if (n < 0 && (errno == EINTR || errno == EAGAIN))
                    continue;
                return;
            }
            wireFree = std::max(wireFree, nowNs()) + qint64(n) * m_byteNs;
            const timespec until{time_t(wireFree / 1'000'000'000), long(wireFree % 1'000'000'000)};
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
            }
            if (!writeAll(to, buffer.data(), int(n)))
                return;
            carried += n;
        }
    }

    qint64 m_byteNs;
    Pty m_near;
    int m_device = -1;
    std::atomic<bool> m_stop = false;
    std::atomic<qint64> m_bytesToDevice = 0;
    std::atomic<qint64> m_bytesToProgram = 0;
    std::thread m_toDevice;
    std::thread m_toProgram;
};

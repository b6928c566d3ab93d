#pragma once
// A raw pseudo-terminal pair for the benchmarks' bare round trips: no echo, no line editing, both ends open.
#include <QString>

#include <sys/types.h>

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

struct Pty {
    int master = -1;
    int slave = -1;
    QString slavePath;
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        slavePath = QString::fromLocal8Bit(ptsname(master));
        slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        termios raw{};
        for (int fd : {master, slave}) {
            tcgetattr(fd, &raw);
            cfmakeraw(&raw);
            tcsetattr(fd, TCSANOW, &raw);
        }
    }
    ~Pty()
    {
        for (int fd : {master, slave})
            if (fd >= 0)
                ::close(fd);
    }
};

/// Writes all of count bytes to fd; false when the write fails.
inline bool writeAll(int fd, const char* bytes, int count)
{
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, static_cast<size_t>(count));
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<int>(n);
    }
    return true;
}

/// Reads exactly count bytes from fd; false when the read fails.
inline bool readAll(int fd, char* bytes, int count)
{
    while (count > 0) {
        const ssize_t n = ::read(fd, bytes, static_cast<size_t>(count));
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<int>(n);
    }
    return true;
}

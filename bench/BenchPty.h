#pragma once
// A raw pseudo-terminal pair for the benchmarks' bare round trips: no echo, no line editing, both ends open.
#include <QString>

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

// The program's speed as the kernel holds it: termios2 carries any rate, also one without a B constant. Kept
// apart because the kernel's termios header clashes with the C library's.
#include <asm/termbits.h>
#include <sys/ioctl.h>

int simulatedModuleReadBaud(int fd)
{
    struct termios2 settings {};
    if (fd < 0 || ioctl(fd, TCGETS2, &settings) != 0)
        return 0;
    return static_cast<int>(settings.c_ospeed);
}

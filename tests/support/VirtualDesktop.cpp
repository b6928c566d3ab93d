#include "VirtualDesktop.h"

#include "platform/Waiting.h"
#include "platform/WindowPlacing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace
{
const VirtualDesktop* current = nullptr;
// A cold machine running the other tests beside it can take seconds to start a server.
constexpr int ServerStartMs = 30000;
constexpr char ServerProgram[] = "Xvfb";
constexpr char WindowManagerProgram[] = "openbox";
// The window manager's own settings, which the desktop's copy adds its rule to.
constexpr char WindowManagerSettings[] = "openbox/rc.xml";
constexpr char FramelessWindowTitle[] = "zavo frameless window";

// Starts program with arguments, its output dropped, keepFd left open in it; the child ends with this process
// (a test that aborts must not leave a server behind). -1 when it could not be started.
pid_t spawn(const QString& program, const QStringList& arguments, int keepFd = -1)
{
    QList<QByteArray> storage{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        storage.append(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    // Only calls that are safe between fork and exec from here on.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    execv(argv[0], argv.data());
    _exit(127);
}

void end(pid_t& child)
{
    if (child <= 0) return;
    kill(child, SIGTERM);
    kill(child, SIGCONT); // a held one ends too
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    child = -1;
}

// The display number the server writes to its -displayfd once it accepts connections; -1 on time-out or
// when the server ended first.
int readDisplayNumber(int fd)
{
    QByteArray text;
    pollfd reading{fd, POLLIN, 0};
    while (!text.contains('\n')) {
        if (poll(&reading, 1, ServerStartMs) <= 0) return -1;
        char buffer[16];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return -1;
        text.append(buffer, n);
    }
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : -1;
}
} // namespace

VirtualDesktop::VirtualDesktop()
{
    current = this;
    const QString server = QStandardPaths::findExecutable(QLatin1String(ServerProgram));
    const QString windowManager = QStandardPaths::findExecutable(QLatin1String(WindowManagerProgram));
    for (const auto& [path, name] :
         {std::pair{server, ServerProgram}, std::pair{windowManager, WindowManagerProgram}})
        if (path.isEmpty())
            m_missing += (m_missing.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1String(name);
    if (!m_missing.isEmpty()) {
        m_missing += QStringLiteral(" not installed (packages.txt, set test)");
        return;
    }
    if (startServer(server) && startWindowManager(windowManager)) qputenv("QT_QPA_PLATFORM", "xcb");
}

VirtualDesktop::~VirtualDesktop()
{
    end(m_windowManager);
    end(m_server);
    if (!m_settingsFolder.isEmpty()) QDir(m_settingsFolder).removeRecursively();
    current = nullptr;
}

const VirtualDesktop* VirtualDesktop::instance()
{
    return current;
}

bool VirtualDesktop::startServer(const QString& program)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        m_failure =
            QStringLiteral("no pipe for the display number: ") + QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    m_server = spawn(program,
                     {QStringLiteral("-displayfd"), QString::number(ends[1]), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")},
                     ends[1]);
    close(ends[1]);
    const int display = m_server > 0 ? readDisplayNumber(ends[0]) : -1;
    close(ends[0]);
    if (display < 0) {
        m_failure = program + QStringLiteral(" did not start a display");
        end(m_server);
        return false;
    }
    qputenv("DISPLAY", ":" + QByteArray::number(display));
    return true;
}

QString VirtualDesktop::writeWindowManagerSettings()
{
    const QString system =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QLatin1String(WindowManagerSettings));
    QFile in(system);
    if (system.isEmpty() || !in.open(QIODevice::ReadOnly)) return {};
    QByteArray settings = in.readAll();
    // Windows of that title without decorations, and without the border kept around undecorated windows.
    const QByteArray rule = "<application title=\"" + QByteArray(FramelessWindowTitle) +
                            "\"><decor>no</decor></application>\n</applications>";
    if (!settings.contains("</applications>") || !settings.contains("<keepBorder>yes</keepBorder>")) return {};
    settings.replace("</applications>", rule);
    settings.replace("<keepBorder>yes</keepBorder>", "<keepBorder>no</keepBorder>");
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/zavo-desktop-XXXXXX"));
    if (mkdtemp(folder.data()) == nullptr) return {};
    m_settingsFolder = QFile::decodeName(folder);
    QFile out(m_settingsFolder + QStringLiteral("/rc.xml"));
    if (!out.open(QIODevice::WriteOnly) || out.write(settings) != settings.size()) return {};
    return out.fileName();
}

bool VirtualDesktop::startWindowManager(const QString& program)
{
    // No session manager: the desktop ends with the test program.
    QStringList arguments{QStringLiteral("--sm-disable")};
    if (const QString settings = writeWindowManagerSettings(); !settings.isEmpty()) {
        arguments << QStringLiteral("--config-file") << settings;
        m_framelessTitle = QLatin1String(FramelessWindowTitle);
    }
    m_windowManager = spawn(program, arguments);
    if (m_windowManager > 0) return true;
    m_failure = program + QStringLiteral(" did not start");
    end(m_server);
    return false;
}

bool VirtualDesktop::WaitUntilFramed(const QWidget& window, int timeoutMs)
{
    return Waiting::waitUntil(
               [&window] {
                   const QWindow* handle = window.windowHandle();
                   return window.isVisible() && handle != nullptr && handle->isExposed() &&
                          WindowPlacing::FrameKnown(window);
               },
               timeoutMs) == Waiting::WaitResult::Done;
}

void VirtualDesktop::HoldWindowManager(bool hold) const
{
    if (m_windowManager > 0) kill(m_windowManager, hold ? SIGSTOP : SIGCONT);
}

bool VirtualDesktop::WaitForWindowManager(int timeoutMs)
{
    static bool managed = false;
    // A window mapped before the window manager took over the display stays unframed: each try maps a new
    // one.
    constexpr int TryMs = 1000;
    for (int waited = 0; !managed && waited < timeoutMs; waited += TryMs) {
        QWidget probe;
        probe.resize(100, 50);
        probe.show();
        managed = WaitUntilFramed(probe, TryMs);
    }
    return managed;
}

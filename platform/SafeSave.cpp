#include "SafeSave.h"

#include "platform/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qsizetype BufferSize = 1 << 20;
qint64 FailureAfterBytes = -1;

/// The process's file mode mask, read once (nothing in the suite changes it); -1 when the system does not
/// tell it, and every new file then gets its permissions set explicitly.
int fileModeMask()
{
    static const int mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const int value = line.mid(6).trimmed().toInt(&ok, 8);
                return ok ? value : -1;
            }
        return -1;
    }();
    return mask;
}
} // namespace

TSafeSave::TSafeSave(const QString& path) : m_path(path) {}

TSafeSave::~TSafeSave()
{
    dropTemporary();
}

void TSafeSave::SetFailureAfterBytes(qint64 bytes) { FailureAfterBytes = bytes; }

bool TSafeSave::Open()
{
    if (m_fd >= 0 || m_failed)
        return !m_failed;
    m_target = QFile::encodeName(m_path);
    struct stat old {};
    bool exists = ::lstat(m_target.constData(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        // The link stays; the file it names is the one replaced.
        const QFileInfo link(m_path);
        const QString canonical = link.canonicalFilePath();
        const QString target = canonical.isEmpty() ? link.symLinkTarget() : canonical;
        if (!target.isEmpty())
            m_target = QFile::encodeName(target);
        exists = ::stat(m_target.constData(), &old) == 0;
    }
    if (exists && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    // An old file its owner may write needs no further question; any other is asked about.
    static const uid_t user = ::geteuid();
    const bool ownWritable = exists && old.st_uid == user && (old.st_mode & S_IWUSR) != 0;
    if (exists && !ownWritable && ::access(m_target.constData(), W_OK) != 0)
        return fail(errno);
    // A name no other save uses (drawn from the system: the global generator's first use seeds itself with
    // hundreds of numbers); a new file gets the usual permissions less the user's mask.
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = m_target + '.';
        quint64 random = QRandomGenerator::system()->generate64();
        for (int i = 0; i < 6; ++i, random /= 62)
            m_temporary += Letters[random % 62];
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? old.st_mode & 0777 : 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_temporary.clear();
        return fail(error);
    }
    // The old file's permissions, set again only where the mask took some away or special bits are wanted.
    const int mask = fileModeMask();
    const mode_t wanted = old.st_mode & 07777;
    if (exists && (mask < 0 || (wanted & 0777 & ~mode_t(mask)) != wanted) && ::fchmod(m_fd, wanted) != 0)
        return fail(errno);
    return true;
}

bool TSafeSave::Write(QByteArrayView bytes)
{
    if (m_failed || m_fd < 0)
        return false;
    if (m_buffer.capacity() < BufferSize)
        m_buffer.reserve(BufferSize);
    m_buffer.append(bytes);
    return m_buffer.size() < BufferSize || flush();
}

bool TSafeSave::Write(const QByteArray& bytes)
{
    if (m_failed || m_fd < 0)
        return false;
    if (!m_buffer.isEmpty())
        return Write(QByteArrayView(bytes));
    m_buffer = bytes; // shared, not copied; flush writes straight from it
    return m_buffer.size() < BufferSize || flush();
}

bool TSafeSave::flush()
{
    if (m_failed)
        return false;
    qsizetype count = m_buffer.size();
    bool injected = false;
    if (FailureAfterBytes >= 0 && m_written + count > FailureAfterBytes) {
        count = qsizetype(std::max<qint64>(0, FailureAfterBytes - m_written));
        injected = true;
    }
    const char* data = m_buffer.constData();
    for (qsizetype done = 0; done < count;) {
        const ssize_t n = ::write(m_fd, data + done, size_t(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += n;
    }
    if (injected)
        return fail(ENOSPC);
    m_written += count;
    m_buffer.clear();
    return true;
}

bool TSafeSave::Commit()
{
    if (m_failed || m_fd < 0 || !flush())
        return false;
    if (::fdatasync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || ::rename(m_temporary.constData(), m_target.constData()) != 0)
        return fail(errno);
    m_temporary.clear();
    return true;
}

void TSafeSave::Cancel()
{
    dropTemporary();
}

bool TSafeSave::fail(int error)
{
    m_failed = true;
    m_error = qt_error_string(error);
    dropTemporary();
    return false;
}

void TSafeSave::dropTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

QString TSafeSave::ErrorText() const { return m_error; }

QString TSafeSave::failureMessage(const char* key) const
{
    QString text = Translations::tr(key) + QLatin1Char(' ') + QDir::toNativeSeparators(m_path);
    const QString reason = ErrorText();
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

QString CantOpenMessage(const QFile& file, const QString& reason)
{
    const QFileInfo info(file.fileName());
    QString why = reason;
    if (why.isEmpty())
        why = !info.exists()      ? Translations::tr("IDS_FILENOTFOUND")
              : info.isDir()      ? Translations::tr("IDS_FILEISFOLDER")
              : !info.isReadable() ? Translations::tr("IDS_FILENOTREADABLE")
                                   : file.errorString();
    return Translations::tr("IDS_CANT_OPEN") + QLatin1Char(' ') + QDir::toNativeSeparators(file.fileName()) +
           QStringLiteral("\r\n") + why;
}

#include "SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <bit>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

Q_LOGGING_CATEGORY(lcSettings, "zavo.platform.settings")

constexpr int LockWaitMs = 2000;
constexpr int StaleLockMs = 10000; // a write takes milliseconds; an older lock was left by a crash
constexpr int MaxAsideAttempts = 1000;

bool pathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Reads at most limit bytes of an open regular file; nullopt for anything else (a folder, a fifo, a device)
// or a read error. The buffer grows with what is read, so a small file costs a small buffer.
std::optional<QByteArray> readRegularFile(int fd, qint64 limit)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(std::clamp<qint64>(qint64(info.st_size) + 1, 0, limit));
    char piece[16 * 1024];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd, piece, size_t(std::min<qint64>(sizeof piece, limit - bytes.size())));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(piece, got);
    }
    return bytes;
}

} // namespace

using SettingsFormat::Document;

SettingsStore::SettingsStore(const QString& title) : m_title(title), m_path(filePathFor(title)) {}

SettingsStore::~SettingsStore()
{
    (void)flush();
}

SettingsStore::Batch::Batch(SettingsStore& store) : m_store(store)
{
    ++m_store.m_batchDepth;
}

SettingsStore::Batch::~Batch()
{
    if (--m_store.m_batchDepth == 0) (void)m_store.flush();
}

SettingsStore::Snapshot::Snapshot(SettingsStore& store) : m_store(store)
{
    ++m_store.m_snapshotDepth;
}

SettingsStore::Snapshot::~Snapshot()
{
    if (--m_store.m_snapshotDepth == 0) m_store.m_snapshotRead = false;
}

QString SettingsStore::folder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + QLatin1StringView("/Corvantis");
}

QString SettingsStore::filePathFor(const QString& title)
{
    const QString base = folder();
    if (title.isEmpty() || base.isEmpty()) return {};
    QString name = title;
    name.replace(u'/', u'_').replace(QChar(u'\0'), u'_');
    return base + u'/' + name + QLatin1StringView(".ini");
}

SettingsStore::FileState SettingsStore::state()
{
    reload();
    return m_state;
}

bool SettingsStore::sectionExists(const QString& section)
{
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path || m_path.isEmpty()) return false;
    reload();
    return m_state == FileState::Ok && m_document.contains(*path);
}

bool SettingsStore::createSection(const QString& section)
{
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path) return false;
    (void)flush();
    if (sectionExists(*path)) return true;
    return update([&](Document& document) {
        // the program key is the file itself; it needs no header
        if (!path->isEmpty()) document.ensure(*path);
        return Change::Done;
    });
}

std::optional<QStringList> SettingsStore::valueNames(const QString& section)
{
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path || !sectionExists(*path)) return std::nullopt;
    QStringList names;
    if (const SettingsFormat::Section* stored = m_document.find(*path))
        for (const SettingsFormat::Entry& entry : stored->entries())
            names.append(entry.name);
    return names;
}

SettingsStore::ReadResult SettingsStore::read(const QString& section, const QString& name, Kind kind)
{
    ReadResult result;
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path || m_path.isEmpty()) return result;
    result.status = ReadStatus::NoSection;
    reload();
    if (m_state != FileState::Ok) return result;
    const SettingsFormat::Section* stored = m_document.find(*path);
    if (!stored && !m_document.contains(*path)) return result;
    result.status = ReadStatus::NoValue;
    const SettingsFormat::Entry* entry = stored ? stored->find(name) : nullptr;
    if (!entry) return result;
    result.status = SettingsFormat::kindOf(entry->value) == kind ? ReadStatus::Found : ReadStatus::WrongKind;
    result.value = entry->value;
    result.storedName = entry->name;
    return result;
}

bool SettingsStore::write(const QString& section, const QString& name, const Value& value)
{
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path) return false;
    // Most writes store what the file already holds (the settings written back at every start and close):
    // those need neither the lock nor a new file.
    if (holds(*path, name, value)) return true;
    if (m_batchDepth > 0 && !m_path.isEmpty()) {
        // holds() has read the file; the reading takes the value as the saved file will
        m_document.at(m_document.ensure(*path)).set(name, value);
        m_state = FileState::Ok;
        m_held.push_back({*path, name, value});
        return true;
    }
    return update([&](Document& document) {
        document.at(document.ensure(*path)).set(name, value);
        return Change::Done;
    });
}

bool SettingsStore::flush()
{
    if (m_held.empty()) return true;
    const std::vector<Held> held = std::exchange(m_held, {});
    // The reading holds values the file does not: whatever happens below, the next access reads the file.
    setLoaded(FileState::Missing, {}, {});
    m_snapshotRead = false;
    return update([&](Document& document) {
        for (const Held& value : held)
            document.at(document.ensure(value.path)).set(value.name, value.value);
        return Change::Done;
    });
}

bool SettingsStore::removeSection(const QString& section)
{
    (void)flush();
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path || !sectionExists(*path)) return false;
    if (path->isEmpty()) {
        // the program key itself: the whole file goes, as deleting the key would remove everything below it
        QLockFile lock(m_path + QLatin1StringView(".lock"));
        lock.setStaleLockTime(StaleLockMs);
        if (!lock.tryLock(LockWaitMs) || !QFile::remove(m_path)) {
            qCWarning(lcSettings) << "cannot delete" << m_path;
            return false;
        }
        setLoaded(FileState::Missing, {}, {});
        return true;
    }
    return update(
        [&](Document& document) { return document.removeTree(*path) ? Change::Done : Change::Failed; });
}

bool SettingsStore::removeValue(const QString& section, const QString& name)
{
    (void)flush();
    const std::optional<QString> path = SettingsFormat::normalizeSectionPath(section);
    if (!path || !sectionExists(*path)) return false;
    return update([&](Document& document) {
        const SettingsFormat::Section* stored = document.find(*path);
        if (!stored) return Change::Failed;
        return document.at(document.ensure(*path)).remove(name) ? Change::Done : Change::Failed;
    });
}

bool SettingsStore::holds(const QString& path, const QString& name, const Value& value)
{
    if (m_path.isEmpty()) return false;
    reload();
    if (m_state != FileState::Ok) return false;
    const SettingsFormat::Section* stored = m_document.find(path);
    const SettingsFormat::Entry* entry = stored ? stored->find(name) : nullptr;
    if (!entry || entry->value.index() != value.index()) return false;
    // bit for bit, so that 0 and -0 or two NaNs of other bits count as different
    if (const double* number = std::get_if<double>(&value))
        return std::bit_cast<quint64>(*number) == std::bit_cast<quint64>(std::get<double>(entry->value));
    return entry->value == value;
}

void SettingsStore::reload(bool force)
{
    // values held by a batch are in the reading only
    if (!force && !m_held.empty()) return;
    if (!force && m_snapshotDepth > 0 && m_snapshotRead) return;
    m_snapshotRead = m_snapshotDepth > 0;
    if (m_path.isEmpty()) {
        setLoaded(FileState::Unreadable, {}, {});
        return;
    }
    // Plain system calls: this runs for every value read, a few hundred times while a program starts.
    const QByteArray name = QFile::encodeName(m_path);
    // O_NONBLOCK: a fifo in place of the file must not block the open
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat link {};
        // a dangling link is a file that cannot be read, not a missing one
        if ((error == ENOENT || error == ENOTDIR) && ::lstat(name.constData(), &link) != 0) {
            setLoaded(FileState::Missing, {}, {});
            return;
        }
        if (m_state != FileState::Unreadable)
            qCWarning(lcSettings) << "cannot read" << m_path << "- defaults are used";
        setLoaded(FileState::Unreadable, {}, {});
        return;
    }
    const std::optional<QByteArray> read = readRegularFile(fd, MaxFileSize + 1);
    ::close(fd);
    if (!read) {
        if (m_state != FileState::Unreadable)
            qCWarning(lcSettings) << "cannot read" << m_path << "- defaults are used";
        setLoaded(FileState::Unreadable, {}, {});
        return;
    }
    const QByteArray& bytes = *read;
    if (bytes == m_raw && (m_state == FileState::Ok || m_state == FileState::Damaged)) return;
    if (bytes.size() > MaxFileSize) {
        qCWarning(lcSettings) << m_path << "is larger than" << MaxFileSize << "bytes - treated as damaged";
        setLoaded(FileState::Damaged, bytes, {});
        return;
    }
    SettingsFormat::ParseResult parsed = SettingsFormat::parse(bytes);
    if (!parsed.document) {
        qCWarning(lcSettings) << m_path << "is damaged at line" << parsed.errorLine << ":" << parsed.error
                              << "- defaults are used";
        setLoaded(FileState::Damaged, bytes, {});
        return;
    }
    setLoaded(FileState::Ok, bytes, std::move(*parsed.document));
}

void SettingsStore::setLoaded(FileState state, const QByteArray& bytes, Document document)
{
    m_state = state;
    m_raw = bytes;
    m_document = std::move(document);
}

bool SettingsStore::update(const Editor& edit)
{
    if (m_path.isEmpty()) return false;
    if (!QDir().mkpath(folder())) {
        qCWarning(lcSettings) << "cannot create" << folder();
        return false;
    }
    // the lock keeps two programs from losing each other's changes between their read and their write
    QLockFile lock(m_path + QLatin1StringView(".lock"));
    lock.setStaleLockTime(StaleLockMs);
    if (!lock.tryLock(LockWaitMs)) {
        qCWarning(lcSettings) << "cannot lock" << m_path << "- nothing written";
        return false;
    }
    return updateLocked(edit);
}

bool SettingsStore::updateLocked(const Editor& edit)
{
    reload(true);
    Document document = m_state == FileState::Ok ? m_document : Document();
    if (edit(document) == Change::Failed) return false;
    if (m_state == FileState::Damaged || m_state == FileState::Unreadable) {
        if (!setAside()) return false;
    }
    return save(std::move(document));
}

bool SettingsStore::setAside()
{
    const QString base = m_path + QLatin1StringView(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = base;
    for (int n = 1; pathTaken(target); ++n) {
        if (n > MaxAsideAttempts) return false;
        target = base + u'-' + QString::number(n);
    }
    // plain rename: the damaged thing may be a directory or a fifo, which QFile::rename would copy or refuse
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0) {
        qCWarning(lcSettings) << "cannot move damaged" << m_path << "aside - nothing written";
        return false;
    }
    qCWarning(lcSettings) << "damaged settings kept as" << target;
    setLoaded(FileState::Missing, {}, {});
    return true;
}

bool SettingsStore::save(Document document)
{
    const QByteArray bytes = SettingsFormat::serialize(document);
    if (m_state == FileState::Ok && bytes == m_raw) return true;
    if (bytes.size() > MaxFileSize) {
        qCWarning(lcSettings) << "settings would exceed" << MaxFileSize << "bytes - nothing written";
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcSettings) << "cannot write" << m_path << file.errorString();
        return false;
    }
    setLoaded(FileState::Ok, bytes, std::move(document));
    return true;
}

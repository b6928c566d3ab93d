#include "uRegistryRoutines.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>

TRegistryRoutines RegistryRoutines;

namespace
{

// Title for deleting: only its last path component, so a title given as a path names the same program.
QString lastComponent(const QString& title)
{
    const qsizetype cut = std::max(title.lastIndexOf(u'\\'), title.lastIndexOf(u':'));
    return title.sliced(cut + 1);
}

bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

} // namespace

struct TRegistryRoutines::Access {
    const QString& section;
    const QString& name;
    quint8 mode;
    bool writeDefault;
    bool rewriteOtherKind; // a value of another kind is replaced by the one passed in
};

TRegistryRoutines::TRegistryRoutines() = default;
TRegistryRoutines::~TRegistryRoutines() = default;

void TRegistryRoutines::StringValue(const QString& section, const QString& name, QString& value, quint8 mode,
                                    bool writeDefault)
{
    value = access<QString>({section, name, mode, writeDefault, false}, value);
}

bool TRegistryRoutines::BoolValue(const QString& section, const QString& name, bool value, quint8 mode,
                                  bool writeDefault)
{
    return access<bool>({section, name, mode, writeDefault, true}, value);
}

qint32 TRegistryRoutines::IntegerValue(const QString& section, const QString& name, qint32 value, quint8 mode,
                                       bool writeDefault)
{
    return access<qint32>({section, name, mode, writeDefault, true}, value);
}

double TRegistryRoutines::FloatValue(const QString& section, const QString& name, double value, quint8 mode,
                                     bool writeDefault)
{
    return access<double>({section, name, mode, writeDefault, true}, value);
}

template <typename T> T TRegistryRoutines::access(const Access& request, T value)
{
    if (request.mode != RegistryWrite && request.mode != RegistryRead) return value;
    SettingsStore& settings = store();
    // One call sees one state of the file, as one registry handle would.
    const SettingsStore::Snapshot snapshot(settings);
    const SettingsStore::Value given(value);
    const auto writeGiven = [&] { (void)settings.write(request.section, request.name, given); };
    // a write into a section that was never created is dropped unless writeDefault asks for it
    if (request.mode == RegistryWrite) {
        if (request.writeDefault || settings.sectionExists(request.section)) writeGiven();
        return value;
    }
    const SettingsStore::ReadResult read =
        settings.read(request.section, request.name, SettingsFormat::kindOf(given));
    if (read.status == SettingsStore::ReadStatus::NoSection ||
        read.status == SettingsStore::ReadStatus::Unavailable) {
        if (request.writeDefault) writeGiven();
        return value;
    }
    // reads match the name exactly; the store itself ignores case, so a default written here replaces that
    // value
    const bool exactName = read.storedName == request.name;
    if (read.status == SettingsStore::ReadStatus::Found && exactName) return std::get<T>(*read.value);
    if (read.status == SettingsStore::ReadStatus::WrongKind && exactName) {
        if (request.rewriteOtherKind) writeGiven();
        return value;
    }
    if (read.status != SettingsStore::ReadStatus::Unavailable && request.writeDefault) writeGiven();
    return value;
}

bool TRegistryRoutines::DeleteKey(const QString& section)
{
    return onStoreOf(lastComponent(title()), [&](SettingsStore& settings) { return settings.removeSection(section); });
}

bool TRegistryRoutines::DeleteValue(const QString& section, const QString& name)
{
    return onStoreOf(lastComponent(title()),
                     [&](SettingsStore& settings) { return settings.removeValue(section, name); });
}

bool TRegistryRoutines::KeyMissing(RegistryRoot rootKey, const QString& key)
{
    if (rootKey != RegistryRoot::CurrentUser) return true;
    const QStringList parts = key.split(u'\\', Qt::SkipEmptyParts);
    if (parts.size() < 2 || !sameName(parts[0], "Software") || !sameName(parts[1], "Corvantis")) return true;
    if (parts.size() == 2) return !QDir(SettingsStore::folder()).exists();
    return onStoreOf(parts[2], [&](SettingsStore& settings) {
        return !settings.sectionExists(parts.sliced(3).join(u'\\'));
    });
}

bool TRegistryRoutines::onStoreOf(const QString& title, const std::function<bool(SettingsStore&)>& act)
{
    // the current store's own reading holds what a batch has not saved yet
    if (m_store && SettingsStore::filePathFor(title) == m_store->filePath()) return act(*m_store);
    if (m_store) (void)m_store->flush();
    SettingsStore settings(title);
    return act(settings);
}

void TRegistryRoutines::setTitle(const QString& title)
{
    m_title = title;
}

QString TRegistryRoutines::title() const
{
    return m_title.isEmpty() ? QCoreApplication::applicationName() : m_title;
}

SettingsStore& TRegistryRoutines::store()
{
    const QString current = title();
    // a store held by a reading stays until the reading ends
    if (!m_store || (m_store->title() != current && m_readings == 0))
        m_store = std::make_unique<SettingsStore>(current);
    return *m_store;
}

struct TRegistryRoutines::OneReading::Held {
    explicit Held(SettingsStore& store) : Snapshot(store), Writes(store) {}
    SettingsStore::Snapshot Snapshot;
    SettingsStore::Batch Writes;
};

TRegistryRoutines::OneReading::OneReading(TRegistryRoutines& routines) : m_routines(routines)
{
    m_held = std::make_unique<Held>(routines.store());
    ++m_routines.m_readings;
}

TRegistryRoutines::OneReading::~OneReading()
{
    m_held.reset();
    --m_routines.m_readings;
}

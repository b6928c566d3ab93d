// Feeds arbitrary bytes to the settings store as a program's settings file: looks values up, writes, reads
// again. Also writes a value under a section, name and text made of arbitrary UTF-16 from the input and reads
// it back. Any broken promise (a value that does not read back, a damaged file not kept aside) stops the run.
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace FuzzSettings
{
namespace
{

// One title names the file the entry function writes, the file the stores open and the pattern in
// asideFiles, so the three stay in step.
const QString Title = QStringLiteral("Fuzz");

// Held by a static in the entry function and built before the settings folder is first asked for
// there. The temporary directory is deleted with this object, so it has to outlive every input.
struct Environment {
    // Where /dev/shm exists it is memory-backed, so the file writes of each input stay off the
    // disk. Qt replaces the X characters with random ones, which gives parallel processes separate
    // folders.
    QTemporaryDir home{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zavo-fuzz-XXXXXX")
                                                                 : QDir::tempPath() + "/zavo-fuzz-XXXXXX"};
    Environment()
    {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        QLoggingCategory::setFilterRules(QStringLiteral("zavo.platform.settings=false"));
    }
};

void require(bool condition)
{
    if (!condition) std::abort();
}

bool sameValue(const SettingsStore::Value& a, const SettingsStore::Value& b)
{
    if (a.index() != b.index()) return false;
    // Doubles are compared by their bits: a NaN that reads back unchanged counts as equal, and 0.0
    // differs from -0.0. The == below would decide both cases the other way.
    if (const double* d = std::get_if<double>(&a))
        return std::bit_cast<quint64>(*d) == std::bit_cast<quint64>(std::get<double>(b));
    return a == b;
}

// Takes whole UTF-16 units from a byte offset and drops an odd last byte: size 53 and offset 48
// give (53 - 48) / 2 = 2 units. Surrogates are not checked, so unpaired ones reach the store too.
QString utf16Piece(const uint8_t* data, size_t size, size_t offset, size_t maxChars)
{
    if (offset >= size) return {};
    const size_t chars = std::min((size - offset) / 2, maxChars);
    QString out(static_cast<qsizetype>(chars), Qt::Uninitialized);
    std::memcpy(out.data(), data + offset, chars * 2);
    return out;
}

// Returns bare file names, so a caller has to join them with the folder before opening one.
QStringList asideFiles()
{
    return QDir(SettingsStore::folder())
        .entryList({Title + QStringLiteral(".ini.damaged-*")}, QDir::AllEntries);
}

// Every value the parser sees must be what the store reads, under its own name and kind.
void checkLookups(SettingsStore& store, const SettingsFormat::Document& document)
{
    for (const SettingsFormat::Section& section : document.sections()) {
        require(store.sectionExists(section.path()));
        for (const SettingsFormat::Entry& entry : section.entries()) {
            const SettingsStore::ReadResult read =
                store.read(section.path(), entry.name, SettingsFormat::kindOf(entry.value));
            require(read.status == SettingsStore::ReadStatus::Found && sameValue(*read.value, entry.value));
        }
    }
    // what is written must parse back to the same document
    const QByteArray once = SettingsFormat::serialize(document);
    // Compares two serialised texts, not the text with the input, so a file spelled differently
    // from what serialize writes still passes.
    const SettingsFormat::ParseResult again = SettingsFormat::parse(once);
    require(again.document.has_value() && SettingsFormat::serialize(*again.document) == once);
}

void checkFile(const QByteArray& bytes)
{
    SettingsStore store(Title);
    const SettingsStore::FileState state = store.state();
    // Parsing the same bytes apart from the store gives the reference for its state and for the
    // lookups.
    const SettingsFormat::ParseResult parsed = SettingsFormat::parse(bytes);
    require((state == SettingsStore::FileState::Ok) == parsed.document.has_value());
    if (parsed.document) checkLookups(store, *parsed.document);
    (void)store.valueNames(QStringLiteral("\\Options"));
    (void)store.read(QStringLiteral("\\Options\\"), QStringLiteral("Real Time Mode"),
                     SettingsStore::Kind::Bool);

    // The write has to succeed on a damaged file as well. The state was taken before it, so the
    // test below still speaks of the file as it was fed.
    require(store.write(QStringLiteral("\\Options"), QStringLiteral("Fuzz"), qint32(bytes.size())));
    if (state != SettingsStore::FileState::Ok) {
        const QStringList aside = asideFiles();
        // The entry function empties the folder for each input, so exactly one file can be
        // expected here, holding the input byte for byte.
        require(aside.size() == 1);
        QFile kept(QDir(SettingsStore::folder()).filePath(aside.first()));
        require(kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes);
    }
    // A second store reads the number back under a section and name in other letter case than they
    // were written, so lookups must ignore case.
    SettingsStore other(Title);
    require(other.state() == SettingsStore::FileState::Ok);
    const SettingsStore::ReadResult read =
        other.read(QStringLiteral("\\OPTIONS"), QStringLiteral("fuzz"), SettingsStore::Kind::Integer);
    require(read.status == SettingsStore::ReadStatus::Found && sameValue(*read.value, qint32(bytes.size())));
}

// The pieces lie side by side: 24 units fill bytes 0 to 47 for the section and 48 to 95 for the
// name, and the text starts at 96. A shorter input leaves the later ones empty.
void checkRoundTrip(const uint8_t* data, size_t size)
{
    const QString section = utf16Piece(data, size, 0, 24);
    const QString name = utf16Piece(data, size, 48, 24);
    const QString text = utf16Piece(data, size, 96, 200);
    SettingsStore store(Title);
    // The section path alone decides whether the write may succeed; a name or text of any content,
    // even empty, must be accepted.
    const bool usable = SettingsFormat::normalizeSectionPath(section).has_value();
    require(store.write(section, name, text) == usable);
    if (!usable) return;
    SettingsStore other(Title);
    const SettingsStore::ReadResult read = other.read(section, name, SettingsStore::Kind::Text);
    require(read.status == SettingsStore::ReadStatus::Found && std::get<QString>(*read.value) == text);
    require(other.removeValue(section, name));
    require(other.read(section, name, SettingsStore::Kind::Text).status ==
            SettingsStore::ReadStatus::NoValue);
    // Removing the section must still succeed after the value written to it is gone.
    require(other.removeSection(section));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Environment environment;
    QDir(SettingsStore::folder()).removeRecursively();
    require(QDir().mkpath(SettingsStore::folder()));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        // The enclosing block closes the file, which flushes it, before checkFile opens a store on
        // it.
        QFile file(SettingsStore::filePathFor(Title));
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    checkFile(bytes);
    checkRoundTrip(data, size);
    return 0;
}
} // namespace FuzzSettings

#pragma once
// The settings of one program: a text file <config>/Corvantis/<title>.ini (see SettingsFormat for its form),
// sections named like registry key paths, section and value names compared without regard to case, each value
// kept with its kind. Every call reads the file again, so writes by another instance or process are seen;
// every write replaces the file atomically (temporary file, then rename) under a lock file, so a failed write
// leaves the old file as it was. A damaged or unreadable file reads as empty and is renamed aside
// ("<title>.ini.damaged-<yyyyMMdd-hhmmss>") before a fresh one is written. Nothing here raises or shows
// anything.
#include "platform/SettingsFormat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class SettingsStore
{
public:
    using Kind = SettingsFormat::Kind;
    using Value = SettingsFormat::Value;

    /// While one lives, the store reads its file once, at the first access, and answers from that reading:
    /// the view of one registry call. Writes still read the file again under their lock.
    class Snapshot
    {
    public:
        explicit Snapshot(SettingsStore& store);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        SettingsStore& m_store;
    };

    /// While one lives, a write changes the store's reading only; the values written are saved together, in one
    /// replacement of the file, when the outermost one ends (or at flush()): the many values a program writes
    /// at its first start or as it closes then cost one new file, not one each. Reads see them at once. Other
    /// changes (sections created or removed, values removed) save the held values first and act at once.
    class Batch
    {
    public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsStore& m_store;
    };

    /// Files larger than this are treated as damaged, and writes that would make one fail.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    /// What a read found.
    enum class ReadStatus {
        Found,      // stored with the asked kind
        WrongKind,  // stored, but with another kind
        NoValue,    // the section exists, the value does not
        NoSection,  // the section does not exist (also when the file is missing, damaged or unreadable)
        Unavailable // the title or the section cannot name anything in the store
    };

    /// Outcome of a read.
    struct ReadResult {
        ReadStatus status = ReadStatus::Unavailable;
        std::optional<Value> value; // the stored value, for Found and WrongKind
        QString storedName;         // the name as stored, for Found and WrongKind
    };

    /// State of the file at the last access.
    enum class FileState { Missing, Ok, Damaged, Unreadable };

    /// Opens the store of a program title ("ZAVO Tools"). Nothing is read until the first call.
    explicit SettingsStore(const QString& title);
    /// Saves the values a batch still holds.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Folder of all settings files: <config>/Corvantis, <config> honouring XDG_CONFIG_HOME.
    [[nodiscard]] static QString folder();
    /// File of a title; empty when the title is empty. '/' and NUL in the title become '_'.
    [[nodiscard]] static QString filePathFor(const QString& title);

    /// The title this store was opened with.
    [[nodiscard]] const QString& title() const { return m_title; }
    /// The file of this store; empty when the title cannot name one.
    [[nodiscard]] const QString& filePath() const { return m_path; }
    /// Reads the file again and tells its state.
    [[nodiscard]] FileState state();

    /// True when the section (given like "\Options\Internet\", "" = the program key) exists. A section exists
    /// when it or a section below it is stored; the program key exists when the file is readable and sound.
    [[nodiscard]] bool sectionExists(const QString& section);
    /// Creates the section (its parents are implied). True when it exists afterwards.
    [[nodiscard]] bool createSection(const QString& section);
    /// Names of the section's values as stored, in file order; nullopt when the section does not exist.
    [[nodiscard]] std::optional<QStringList> valueNames(const QString& section);
    /// Reads a value; the name is compared without regard to case.
    [[nodiscard]] ReadResult read(const QString& section, const QString& name, Kind kind);
    /// Writes a value, creating the section when missing. A value whose name differs only in letter case is
    /// replaced and keeps its stored name. False when nothing could be written.
    [[nodiscard]] bool write(const QString& section, const QString& name, const Value& value);
    /// Deletes a section and every section below it; "" deletes the whole file. False when it did not exist
    /// or could not be deleted.
    [[nodiscard]] bool removeSection(const QString& section);
    /// Deletes a value (name compared without regard to case). False when it did not exist or on failure.
    [[nodiscard]] bool removeValue(const QString& section, const QString& name);
    /// Saves the values written in a batch so far. True when none were held or they were saved; on failure they
    /// are lost, as a failed write's value is, and the file is read again.
    bool flush();

private:
    enum class Change { Failed, Done };
    struct Held {
        QString path; // normalised
        QString name;
        Value value;
    };
    using Editor = std::function<Change(SettingsFormat::Document&)>;

    /// Reads the file again unless a snapshot already did (force: always).
    void reload(bool force = false);
    /// True when the file already holds value under name in the section at path (normalised).
    [[nodiscard]] bool holds(const QString& path, const QString& name, const Value& value);
    void setLoaded(FileState state, const QByteArray& bytes, SettingsFormat::Document document);
    [[nodiscard]] bool update(const Editor& edit);
    [[nodiscard]] bool updateLocked(const Editor& edit);
    [[nodiscard]] bool setAside();
    [[nodiscard]] bool save(SettingsFormat::Document document);

    QString m_title;
    QString m_path;
    FileState m_state = FileState::Missing;
    QByteArray m_raw; // bytes the current document was parsed from, to skip parsing an unchanged file
    SettingsFormat::Document m_document;
    int m_snapshotDepth = 0;
    bool m_snapshotRead = false; // the file was read since the outermost snapshot began
    int m_batchDepth = 0;
    std::vector<Held> m_held; // written in a batch, not saved yet; the reading already holds them
};

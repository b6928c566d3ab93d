#pragma once
// Saving a file so that a failure never costs the user the file already there: everything goes to a
// temporary file in the same folder, which replaces the old file only once it is complete and synced to
// disk. Cancel or a write error leaves the old file as it was. Every writer of user files goes through this.
// The new file takes the old one's permissions; a symbolic link keeps pointing at the file it named, which
// is the one replaced.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TSafeSave {
public:
    explicit TSafeSave(const QString& path);
    ~TSafeSave();
    TSafeSave(const TSafeSave&) = delete;
    TSafeSave& operator=(const TSafeSave&) = delete;

    /// Creates the temporary file. False when the folder cannot take it (read-only folder, missing folder).
    [[nodiscard]] bool Open();
    /// Buffers and writes bytes; after the first failure every call gives false and writes nothing.
    bool Write(QByteArrayView bytes);
    /// The same; a whole file given at once is written from \a bytes itself, without a copy.
    bool Write(const QByteArray& bytes);
    bool Write(const QString& latin1Text) { return Write(QByteArrayView(latin1Text.toLatin1())); }
    /// Writes what is buffered and puts the new file in place of the old one. False on any failure, the old
    /// file then being untouched.
    [[nodiscard]] bool Commit();
    /// Drops the temporary file; the old file stays.
    void Cancel();
    /// The system's text of the failure; empty when none.
    QString ErrorText() const;
    /// What the user is told when Open failed: "Unable to create", the path and the system's text.
    QString CantCreateMessage() const { return failureMessage("IDS_CANTCREATE"); }
    /// What the user is told when Write or Commit failed; the old file is then unchanged.
    QString SaveFailedMessage() const { return failureMessage("IDS_SAVEFAILED"); }
    bool Failed() const { return m_failed; }

    /// Tests only: every save made from now on fails once \a bytes bytes have been written, as a full disk
    /// would; -1 turns that off.
    static void SetFailureAfterBytes(qint64 bytes);

private:
    bool flush();
    /// Records the failure \a error (an errno value) and drops the temporary file.
    bool fail(int error);
    void dropTemporary();
    QString failureMessage(const char* key) const;

    QString m_path;
    /// The file replaced: m_path, or the file a symbolic link there names.
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    QByteArray m_buffer;
    qint64 m_written = 0;
    bool m_failed = false;
    QString m_error;
};

class QFile;

/// What the user is told when \a file could not be opened to read: "Can't open", its path and why: \a reason
/// when given, else a missing file, a folder or a file the user may not read in the user's language, the
/// system's text for anything else.
[[nodiscard]] QString CantOpenMessage(const QFile& file, const QString& reason = QString());

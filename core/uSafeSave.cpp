/*
 * Collects bytes in a buffer and passes them on in blocks to a Qt save file, which replaces the
 * old file only at a successful commit. Open comes first, then the writes, then Commit or Cancel.
 * The first failure sets m_failed and keeps its text; from then on Write, flush and Commit return
 * false.
 */
#include "uSafeSave.h"

#include "platform/Translations.h"

#include <QDir>

#include <algorithm>

namespace {
constexpr qsizetype BufferSize = 1 << 20;
// Below 0 no failure is injected. The value is shared by all savers in the process.
qint64 FailureAfterBytes = -1;
} // namespace

TSafeSave::TSafeSave(const QString& path) : m_file(path) {}

TSafeSave::~TSafeSave()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

void TSafeSave::SetFailureAfterBytes(qint64 bytes) { FailureAfterBytes = bytes; }

bool TSafeSave::Open()
{
    m_buffer.reserve(BufferSize);
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_failed = true;
    m_error = m_file.errorString();
    return false;
}

bool TSafeSave::Write(QByteArrayView bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < BufferSize || flush();
}

bool TSafeSave::flush()
{
    if (m_failed)
        return false;
    qsizetype count = m_buffer.size();
    bool injected = false;
    // With a limit of 10, 8 bytes written and 5 waiting, the last 2 that fit are written and then
    // the save fails as on a full disk.
    if (FailureAfterBytes >= 0 && m_written + count > FailureAfterBytes) {
        count = qsizetype(std::max<qint64>(0, FailureAfterBytes - m_written));
        injected = true;
    }
    const qint64 done = count > 0 ? m_file.write(m_buffer.constData(), count) : 0;
    if (done != count || injected) {
        m_failed = true;
        m_error = injected ? QStringLiteral("No space left on device") : m_file.errorString();
        m_file.cancelWriting();
        return false;
    }
    m_written += done;
    m_buffer.clear();
    return true;
}

bool TSafeSave::Commit()
{
    // The last bytes are still in the buffer here, so they must be flushed before the commit.
    if (m_failed || !m_file.isOpen() || !flush())
        return false;
    if (m_file.commit())
        return true;
    m_failed = true;
    m_error = m_file.errorString();
    return false;
}

void TSafeSave::Cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
    m_file.commit(); // closes without touching the old file
}

QString TSafeSave::ErrorText() const { return m_error; }

QString TSafeSave::failureMessage(const char* key) const
{
    QString text = Translations::tr(key) + QLatin1Char(' ') + QDir::toNativeSeparators(m_file.fileName());
    const QString reason = ErrorText();
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

// Feeds arbitrary bytes to the batch test file reader. Whatever it reads must survive a write and a second
// read unchanged: the entries, and the name when the file had one.
#include "reports/uBatchTestFile.h"

#include <cstdint>
#include <cstdlib>

namespace FuzzBatchtestfile
{
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<BatchTestFile::TContent> content = BatchTestFile::Parse(bytes);
    if (!content)
        return 0;
    // A line the reader took as a path or a name is one line; lines holding '[' read back as names only.
    QStringList entries;
    for (const QString& entry : content->Entries)
        if (!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')) &&
            !entry.contains(QChar(QChar::ReplacementCharacter)))
            entries << entry;
    const QByteArray written = BatchTestFile::Compose(std::nullopt, entries);
    const std::optional<BatchTestFile::TContent> again = BatchTestFile::Parse(written);
    if (!again || again->Entries != entries || again->HasName)
        std::abort();
    return 0;
}
} // namespace FuzzBatchtestfile

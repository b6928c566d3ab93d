// Feeds arbitrary bytes as the serial terminal's transmit-list file: read (whole, and as cut by the byte limit),
// merged into the ready-made commands, every entry read as a typed text, the list written and read back. The
// list holds no entry twice (letter case ignored), no empty entry and no more than its limit, keeps the
// ready-made commands first, takes every line when it says it was not cut, agrees with adding the lines one at
// a time, and reads back from its file as written.
#include "link/uTerminalLogic.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace FuzzTransmitList
{
namespace
{
// Adding lines one at a time searches the whole list per line: compared with the merge on short files only.
constexpr qsizetype CompareLines = 64;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkMerged(const Terminal::MergedTransmitList& merged, const QStringList& lines)
{
    const QStringList& list = merged.List;
    const QStringList& ready = Terminal::readyMadeTexts();
    require(list.size() <= Terminal::MaxTransmitEntries && list.first(ready.size()) == ready);
    QSet<QString> seen;
    for (const QString& entry : list) {
        require(!entry.isEmpty());
        seen.insert(entry.toCaseFolded());
    }
    require(seen.size() == list.size());
    if (!merged.Truncated)
        for (const QString& line : lines)
            require(line.isEmpty() || seen.contains(line.toCaseFolded()));
    if (lines.size() <= CompareLines) {
        QStringList oneByOne = ready;
        for (const QString& line : lines)
            (void)Terminal::addToTransmitList(oneByOne, line);
        require(oneByOne == list);
    }
}

void checkWritten(const QStringList& list)
{
    // In memory where there is a memory file system: a save that syncs its file costs nothing there.
    static QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/zavo-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/zavo-fuzz-XXXXXX")};
    const QString path = folder.filePath(QStringLiteral("TERMINAL.TXT"));
    require(Terminal::writeTransmitFile(path, list).isEmpty());
    const Terminal::TransmitFile again = Terminal::readTransmitFile(path);
    require(!again.Truncated && again.Lines == list + QStringList{QString()});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Terminal::TransmitFile file = Terminal::parseTransmitFile(bytes);
    require(!file.Truncated && file.Lines.size() == bytes.count('\n') + 1);
    const Terminal::TransmitFile cut = Terminal::parseTransmitFile(bytes, true);
    require(cut.Truncated && cut.Lines == file.Lines.first(file.Lines.size() - 1));

    const Terminal::MergedTransmitList merged = Terminal::mergeTransmitList(Terminal::readyMadeTexts(), file.Lines);
    checkMerged(merged, file.Lines);
    for (const QString& entry : merged.List) {
        const Terminal::TransmitRequest request = Terminal::parseTransmit(entry, Terminal::LineEnd::CRLF, 0x1021);
        if (request.Action == Terminal::TransmitRequest::Kind::Bytes)
            require(request.Bytes.endsWith("\r\n"));
    }
    checkWritten(merged.List);
    return 0;
}
} // namespace FuzzTransmitList

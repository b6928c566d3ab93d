// Feeds arbitrary bytes as the user's formula library file: it is read as the maths-channel dialog reads it
// (UTF-8, else Latin-1), gives no more items than it has lines, and every item it yields is taken apart and
// written back as a library line without harm.
#include "graph/uMathsChannel.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace FuzzFormulalibrary
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Formulas.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    const QStringList items = ReadFormulaLibrary(path);
    require(items.size() <= qsizetype(std::count(data, data + size, '\n')) + 1);
    for (const QString& item : items) {
        const TLibraryFormula parts = ParseLibraryItem(item);
        const QString line = FormulaLibraryLine(QStringLiteral("x"), parts.Formula, parts.TrigUnit.value_or(0) == 1,
                                                parts.Accumulative.value_or(false));
        (void)LibraryItemFromLine(line);
    }
    return 0;
}
} // namespace FuzzFormulalibrary

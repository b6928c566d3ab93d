#pragma once
// Small helpers of the module program's tests.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QMap>

namespace ModuleFixtures
{
/// Bytes written as hex pairs with blanks ("07 05 06").
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

/// The hand-written frame table (tests/fixtures/module_frames.txt), by name.
inline QMap<QString, QByteArray> frameTable()
{
    QMap<QString, QByteArray> table;
    QFile file(TestSupport::fixture(QStringLiteral("module_frames.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype blank = line.indexOf(' ');
        table.insert(QString::fromLatin1(line.left(blank)), hex(line.mid(blank + 1).constData()));
    }
    return table;
}
} // namespace ModuleFixtures

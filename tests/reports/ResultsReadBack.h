#pragma once
// Reads a results file back through tests/reports/read_results.py (python csv, xlrd, html.parser, a word
// processor for the Word document) and compares its cells with what was written.
#include "reports/uResultsExport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>

#include <gtest/gtest.h>

using ReadBackRows = QVector<QVector<QJsonValue>>;

/// Runs a python3 script (the system's interpreter, which has the readers) and returns its output.
inline QString RunReader(const QString& script, const QStringList& arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    if (!python.waitForFinished(240000)) {
        ADD_FAILURE() << "reader did not finish";
        return {};
    }
    if (python.exitCode() != 0)
        ADD_FAILURE() << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

/// The cells of a results file as its reader sees them.
inline ReadBackRows ReadResultsBack(const QString& path)
{
    const QString script = QString::fromLocal8Bit(qgetenv("ZAVO_FIXTURES")) +
                           QStringLiteral("/../reports/read_results.py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!python.waitForFinished(240000) || python.exitCode() != 0) {
        ADD_FAILURE() << "reading " << path.toStdString() << " failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    ReadBackRows rows;
    const QJsonArray array = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    for (const QJsonValue& row : array) {
        QVector<QJsonValue> cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell);
        rows.append(cells);
    }
    return rows;
}

/// Compares one read-back cell with the text (or tick box: tick >= 0) that was written. Excel gives plain
/// numbers back as numbers; a Word document's reader collapses white space.
inline void ExpectCellReadBack(const QJsonValue& read, int tick, const QString& text, TResultsFileFormat format,
                               int row, int column)
{
    SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
    if (tick >= 0) {
        if (format == TResultsFileFormat::Text || format == TResultsFileFormat::Csv)
            EXPECT_EQ(read.toString(), tick > 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        else
            EXPECT_EQ(read.toBool(!tick), tick > 0);
        return;
    }
    if (read.isDouble()) {
        bool number = false;
        const double value = text.toDouble(&number);
        EXPECT_TRUE(number) << text.toStdString();
        EXPECT_DOUBLE_EQ(read.toDouble(), value);
        return;
    }
    QString expected = text;
    if (format == TResultsFileFormat::Word)
        expected = expected.simplified();
    EXPECT_EQ(read.toString().toStdString(), expected.toStdString());
}

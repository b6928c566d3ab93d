/*
 * Writes and reads the lines that tie a run number to its graph file's path; reading skips a line
 * of another form instead of failing.
 */
#include "uConfigGraphRuns.h"

using namespace ConfigFile;

void WriteGraphRunsSection(TConfigWriter& writer, const QList<TGraphRunFile>& runs)
{
    writer.Line(QString());
    writer.Line(Header(Section::GraphRuns));
    for (const TGraphRunFile& run : runs)
        writer.Line(QString::number(run.Run) + QStringLiteral(" - {") + run.Path + QLatin1Char('}'));
}

QList<TGraphRunFile> ReadGraphRunsSection(const TConfigText& text)
{
    QList<TGraphRunFile> runs;
    const std::optional<QStringList> lines = text.SectionLines(Header(Section::GraphRuns));
    if (!lines)
        return runs;
    for (const QString& line : *lines) {
        if (line.size() < 5 || line[0] < QLatin1Char('1') || line[0] > QLatin1Char('4') ||
            !line.mid(1).startsWith(QStringLiteral(" - {")))
            continue;
        const qsizetype end = line.lastIndexOf(QLatin1Char('}'));
        if (end < 5)
            continue;
        // In "2 - {ab}" the path starts at index 5 and the brace is at 7, so two characters are
        // taken; "2 - {}" gives an empty path.
        runs.append({line[0].digitValue(), line.mid(5, end - 5)});
    }
    return runs;
}

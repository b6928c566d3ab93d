// Save Results as CSV of a full results grid (15 000 rows x 37 columns, cells as the engine formats them),
// from the results model to the file, beside pandas.DataFrame.to_csv writing the same cells, both timed in
// this run. The best of a few repetitions of each side counts.
#include "reports/uRepGenModel.h"
#include "reports/uResultsExport.h"
#include "reports/uResultsGridOps.h"

#include "BenchPython.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace
{

// Used by the loop in main and put into the Python script, so both sides get the same number of
// tries.
constexpr int Repetitions = 3;

void fillGrid(TRepGenModel& model)
{
    TGridInfo& grid = model.Grid();
    grid.SetRowCountSetting(15000);
    for (int c = 0; c < TGridInfo::ColumnCount; ++c) {
        grid.Columns[size_t(c)].SetKind(c == 0 ? ColumnKind::Description : ColumnKind::Speed);
        grid.Columns[size_t(c)].Label = QStringLiteral("Column %1").arg(c);
    }
    // Starts at 1, so MaxRows - 1 rows get cells here. The peer later expects MaxRows lines in the
    // saved file, which is one more than these.
    for (int r = 1; r < TGridInfo::MaxRows; ++r) {
        // Text alternates by odd and even row, and the numbers differ from cell to cell: row 2
        // holds "Distance Line", and its column 3 holds (2 * 37 + 3) * 0.01 = "0.77".
        grid.cell(0, r).Text = r % 2 ? QStringLiteral("Speed Line") : QStringLiteral("Distance Line");
        for (int c = 1; c < TGridInfo::ColumnCount; ++c)
            grid.cell(c, r).Text = QString::number((r * 37 + c) * 0.01, 'f', 2);
    }
    // The cells were written directly and not by an engine, so the extent of the grid has to be
    // set by hand.
    grid.Length = grid.RowCount = TGridInfo::MaxRows;
}

// Reads the CSV that our side saved and times only to_csv, not the reading. With dtype=str and
// keep_default_na=False the cells stay strings and empty ones do not become NaN; header=None
// counts the first line as data. Returns the best time in seconds, or -1 on failure.
double peerSeconds(const QString& csvPath, const QString& outPath)
{
    const QString script = QStringLiteral(
                               "import sys, time, pandas\n"
                               "frame = pandas.read_csv(sys.argv[1], header=None, dtype=str, keep_default_na=False)\n"
                               "best = 1e9\n"
                               "for _ in range(%1):\n"
                               "    start = time.perf_counter()\n"
                               "    frame.to_csv(sys.argv[2], header=False, index=False)\n"
                               "    best = min(best, time.perf_counter() - start)\n"
                               "print(best, frame.shape[0], frame.shape[1])\n")
                               .arg(Repetitions);
    const QList<QByteArray> words = RunPythonPeer(script, {csvPath, outPath});
    // The size is tested first, so words[1] and words[2] are read only when they exist. A wrong
    // shape means that the two sides would not be writing the same table.
    if (words.size() != 3 || words[1].toInt() != TGridInfo::MaxRows || words[2].toInt() != TGridInfo::ColumnCount) {
        std::fprintf(stderr, "pandas read an unexpected table\n");
        return -1.0;
    }
    return words[0].toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    auto model = std::make_unique<TRepGenModel>();
    fillGrid(*model);
    const QString path = folder.filePath(QStringLiteral("results.csv"));

    double ours = 1e9;
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        // The timed span covers building the sheet from the model as well as writing it to the
        // file.
        const auto start = std::chrono::steady_clock::now();
        const TResultsSaveOutcome outcome =
            SaveResultsFile(ResultsGrid::ResultsSheet(*model), TResultsFileFormat::Csv, path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.Ok) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(outcome.Message));
            return 1;
        }
        ours = std::min(ours, seconds);
    }
    // Has to come after the loop, because the peer's input is the file that the last repetition
    // left at path.
    const double peer = peerSeconds(path, folder.filePath(QStringLiteral("pandas.csv")));
    if (peer < 0)
        return 1;
    // The ratio is peer over ours, so above 1 means that our side is faster: 0.3 s against 0.1 s
    // prints 3.00. The goal is printed, not enforced.
    std::printf("BENCH results_csv_15000x37_s ours=%.3f peer=%.3f ratio=%.2f goal=1\n", ours, peer, peer / ours);
    return 0;
}

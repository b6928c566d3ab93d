#pragma once
// The results files: the cells of the results grid written as plain text, CSV, an Excel workbook, an HTML
// table or a Word document. The writers read a sheet taken from the results model (never the visible grid),
// in the order a file shows them: comment rows first, then the header row, then the result rows. Every file
// is written through the safe save, so a failed write keeps the file that was there.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// The five kinds of results file, numbered as the auto-save settings store them.
enum class TResultsFileFormat : int { Text = 0, Csv = 1, Excel = 2, Html = 3, Word = 4 };

/// The extension of a kind with its dot (".txt", ".csv", ".xls", ".html", ".doc").
[[nodiscard]] QString ResultsFileExtension(TResultsFileFormat format);
/// The kind of a "Results Format" choice (1 to 5); nullopt for anything else (a cancel).
[[nodiscard]] std::optional<TResultsFileFormat> ResultsFormatFromChoice(int choice);

/// The cells of a file, row by row in file order. A sheet is read only; the results model gives one without
/// copying its cells (ResultsGrid::ResultsSheet), TResultsCells holds its own.
class TResultsSheet
{
public:
    virtual ~TResultsSheet() = default;
    [[nodiscard]] virtual int Rows() const = 0;
    [[nodiscard]] virtual int Columns() const = 0;
    /// The text of a cell without tick box.
    [[nodiscard]] virtual const QString& Text(int row, int column) const = 0;
    /// -1 no tick box, 0 unticked box, 1 ticked box.
    [[nodiscard]] virtual qint8 Tick(int row, int column) const = 0;
};

/// One cell of TResultsCells.
struct TResultsSheetCell {
    QString Text;
    qint8 Tick = -1; ///< -1 no tick box, 0 unticked box, 1 ticked box
};

/// A sheet that holds its cells.
class TResultsCells final : public TResultsSheet
{
public:
    TResultsCells(int rows, int columns);

    int Rows() const override { return m_rows; }
    int Columns() const override { return m_columns; }
    const QString& Text(int row, int column) const override { return Cell(row, column).Text; }
    qint8 Tick(int row, int column) const override { return Cell(row, column).Tick; }
    [[nodiscard]] const TResultsSheetCell& Cell(int row, int column) const
    {
        return m_cells[size_t(row) * size_t(m_columns) + size_t(column)];
    }
    TResultsSheetCell& Cell(int row, int column) { return m_cells[size_t(row) * size_t(m_columns) + size_t(column)]; }

private:
    int m_rows = 0;
    int m_columns = 0;
    std::vector<TResultsSheetCell> m_cells;
};

/// The bytes of a file of the given kind. Text: tab-separated UTF-8 lines, line breaks inside a cell become
/// spaces. CSV: comma-separated UTF-8, fields quoted when they hold a comma, quote or line break. Excel: a
/// workbook of one sheet "Results" (numbers as numbers, tick boxes as TRUE/FALSE). HTML: one bordered table,
/// UTF-8. Word: a document with one bordered table (rich text, which word processors open as a document).
/// Tick boxes read "TRUE"/"FALSE" in text and CSV, as a disabled check box in HTML and "[X]"/"[ ]" in Word.
[[nodiscard]] QByteArray EncodeResults(const TResultsSheet& sheet, TResultsFileFormat format);

/// What a save gave: Ok, or the translated message to show.
struct TResultsSaveOutcome {
    bool Ok = false;
    QString Message; ///< "Unable to create <file>..." or the save-failed text; empty when Ok
};

/// Writes the sheet to path in the given kind through the safe save.
[[nodiscard]] TResultsSaveOutcome SaveResultsFile(const TResultsSheet& sheet, TResultsFileFormat format,
                                                  const QString& path);

/// The file name a save dialog's answer stands for: the chosen extension appended when the name has none,
/// and any other extension replaced by the chosen one.
[[nodiscard]] QString ForceResultsExtension(const QString& path, TResultsFileFormat format);

/// A label made fit to be one file-name component: path separators, reserved characters and control
/// characters become '_', line breaks a space, and "." or ".." alone become "_".
[[nodiscard]] QString SafeFileNameComponent(const QString& label);

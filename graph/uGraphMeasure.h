#pragma once
// The measure results window: for each loaded run, a grid of the figures between the two points marked on
// the graph chart (time, speed, distance and every shown channel slot). The figures are computed once, when
// the window is made; it saves the main run's grid as CSV or text and prints it.
#include <QWidget>

#include <array>
#include <functional>

class QPrinter;
class QTabWidget;
class QTableWidget;
class QMenuBar;
class TGraphMenu;

class TGraphMeasure : public QWidget
{
    Q_OBJECT
public:
    /// Builds the pages of every loaded run of \a menu from its measure records. \a parent keeps the window
    /// alive no longer than the graph.
    TGraphMeasure(TGraphMenu& menu, QWidget* parent);

    static constexpr int ColumnCount = 7;
    static constexpr int FirstChannelRow = 5;

    /// The results grid of run 1..4, or nullptr when the run has no page.
    QTableWidget* Grid(int run) const;
    QTabWidget* Pages() const { return m_pages; }
    /// Lets the user choose a printer; false when cancelled. Unset: the print dialog.
    std::function<bool(QPrinter&)> ChoosePrinter;

    /// Asks for a file and saves the main run's grid: ".txt" as tab-separated text, otherwise comma
    /// separated (".csv" added to a name without an ending). Safe: a failed save keeps the old file.
    void Save();
    /// Writes the main run's grid to \a path; false with the reason in \a error.
    [[nodiscard]] bool SaveTo(const QString& path, QString& error) const;
    /// Asks for a printer and prints the main run's grid.
    void Print();
    /// Prints the main run's grid with single borders, centred on the page.
    void PrintOn(QPrinter& printer) const;

    /// The window's menu, which the graph links into the main toolbar while the window lives.
    QList<QAction*> MenuActions() const;
    /// Shows every caption and title in the current language; the figures stay.
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMenuBar* m_bar = nullptr;
    void build();
    void buildRun(int run);
    void fitWidth();
    void writeTitles(int run);
    QString cell(int row, int column) const;

    TGraphMenu& m_menu;
    QTabWidget* m_pages = nullptr;
    std::array<QTableWidget*, 5> m_grids{}; ///< index 1..4
};

#pragma once
// The ASCII chart beside the terminal: the 128 codes in a grid of 16 columns by 8 rows under their
// hexadecimal digits, coloured by class. It stays on top of the terminal; a right-click shows the legend of
// the abbreviations; Ctrl+F4 closes it and gives the focus back to the terminal.
#include <QPointer>
#include <QWidget>

class QTableWidget;

class TASCII : public QWidget
{
    Q_OBJECT
public:
    /// A chart owned by \a terminal, placed at its top right corner.
    explicit TASCII(QWidget* terminal);

    [[nodiscard]] QTableWidget* Grid() const { return m_grid; }
    /// Shows the legend in an information box (the right-click).
    void ShowLegend();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGrid();

    QPointer<QWidget> m_terminal;
    QTableWidget* m_grid = nullptr;
};

#pragma once
// The custom graph's range dialog: fixed minimum and maximum of the X axis and of every Y axis in use, one
// page per Y axis. Boxes accept only what can make a number; Apply checks each page and says what it
// refused; closing with changes not applied asks first.
#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QTabWidget;
class TCustomGraph;

class TCustomRange : public QDialog
{
    Q_OBJECT
public:
    /// Filled from the graph's current ranges; freed when it closes.
    explicit TCustomRange(TCustomGraph& graph);

    QTabWidget* Pages() const { return m_pages; }
    QPushButton* ApplyButton() const { return m_apply; }
    /// The boxes of page 1..4: 0 MaxX, 1 MinX (page 1 only, else nullptr), 2 MaxY, 3 MinY.
    QLineEdit* Box(int page, int which) const;
    /// Applies every shown page; each refusal is shown after its page's caption.
    void Apply_ItemClick();
    /// Closes, asking first when changes are not applied.
    void Close_ItemClick();
    /// Shows every caption in the current language; page captions follow the graph's axis names.
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* addBox(QWidget* page, class QFormLayout* form, const char* key, double value);

    TCustomGraph& m_graph;
    QTabWidget* m_pages = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    std::array<std::array<QLineEdit*, 4>, 5> m_boxes{}; ///< page 1..4
    std::array<int, 5> m_pageIndex{};                   ///< tab of page 1..4, -1 when not shown
};

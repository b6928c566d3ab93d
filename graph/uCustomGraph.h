#pragma once
// The custom X-Y graph window: any channel of the main run on the X axis against up to four channels on
// four Y axes, each optionally smoothed, as lines or as points, with zoom, a sample cursor and the range
// dialog. Every opening starts from the defaults (X speed, no Y channel). The arithmetic is in
// uCustomGraph_Model; this window only shows it.
#include "uCustomGraph_Model.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCPAxis;
class QCPCurve;
class QCPItemTracer;
class QCustomPlot;
class QLineEdit;
class QMenu;
class QPrinter;
class QMenuBar;
class TCustomRange;
class TGraphMenu;

/// One axis's choice: channel, smoothing and the entry text (its title).
struct TCustomGraphAxis {
    int ChannelId = -1; ///< -1: none
    int Smoothing = 0;
    QString Name;
    int Entry = -1; ///< the menu entry chosen; its text follows the language
};

class TCustomGraph : public QWidget
{
    Q_OBJECT
public:
    TCustomGraph(TGlobalVariables& globals, QWidget* parent);
    ~TCustomGraph() override;

    static constexpr int YAxisCount = 4;

    QCustomPlot* Plot() const { return m_plot; }
    /// Axis 0 is X, 1..4 the Y axes.
    const TCustomGraphAxis& Axis(int axis) const { return m_axes[size_t(axis)]; }
    /// The text an entry shows in the menus (in the current language and units).
    static QString EntryText(const TGlobalVariables& globals, int entry);
    /// The entries offered for the main run, as the menus show them.
    QStringList OfferedEntryTexts() const;
    /// Chooses the entry whose text is \a text for \a axis; no match changes nothing, entry 0 clears it.
    void XAxis_ListClick(int axis, const QString& text);
    /// A smoothing typed into \a axis's box: a whole number 0..999 is kept (true); anything else puts the
    /// box back to the axis's value (false).
    bool SetSmoothing(int axis, const QString& text);
    /// Redraws every Y axis against X from the choices.
    void UpdateGraph();
    /// Line graph or point graph; redraws at once.
    void SetPointGraph(bool points);
    bool PointGraph() const { return m_points; }
    /// The series drawn for Y axis 1..4, or nullptr.
    QCPCurve* Series(int axis) const { return m_series[size_t(axis)]; }
    /// The value axis of Y axis 1..4.
    QCPAxis* ValueAxis(int axis) const;
    /// The sample under the cursor; -1 without a cursor (point graph or nothing drawn).
    int CursorIndex() const;
    /// Creates the range dialog when there is none and shows it.
    void OpenRange();
    TCustomRange* RangeDialog() const { return m_range; }
    /// Lets the user choose a printer; false when cancelled. Unset: the print dialog.
    std::function<bool(QPrinter&)> ChoosePrinter;
    /// Prints the chart, landscape.
    void PrintOn(QPrinter& printer);
    void ZoomIn(bool coarse);
    void ZoomOut(bool coarse);
    void MoveCursor(TCursorKey key, bool coarse);

    /// The window's menu, which the graph links into the main toolbar while the window lives.
    QList<QAction*> MenuActions() const;
    /// Keeps the window square on every resize (the G circle): the longer side takes the shorter one's
    /// length.
    void SetKeepSquare(bool on);
    /// Turns the window into the G circle: \a caption as title, "Close G-circle", points only, the type,
    /// update, axis and range items hidden, lateral g across and longitudinal g up on fixed -1.5..1.5 axes.
    void BecomeGCircle(const QString& caption);
    bool KeepsSquare() const { return m_keepSquare; }
    /// Shows every caption, menu and axis title in the current language, and so does an open range dialog.
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMenuBar* m_bar = nullptr;
    void buildMenus();
    static QAction* keyed(QAction* item, const char* key);
    QMenu* axisMenu(int axis, QMenu* parent, const QString& title);
    void fillChannelMenus();
    void drawAxis(int axis);
    void placeCursor();
    void placeExtraAxes();
    void exportChart();
    void print();

    TGlobalVariables& m_globals;
    QCustomPlot* m_plot = nullptr;
    std::array<TCustomGraphAxis, YAxisCount + 1> m_axes;
    std::array<QCPCurve*, YAxisCount + 1> m_series{};
    std::array<QCPAxis*, YAxisCount + 1> m_valueAxes{};
    std::array<QLineEdit*, YAxisCount + 1> m_smoothEdits{};
    std::array<QMenu*, YAxisCount + 1> m_channelMenus{};
    std::array<QMenu*, YAxisCount + 1> m_yMenus{};
    QCPItemTracer* m_cursor = nullptr;
    int m_cursorIndex = 0;
    bool m_points = false;
    bool m_keepSquare = false;
    bool m_gCircle = false;
    TCustomAxisLayout m_axisLayout;
    QPointer<TCustomRange> m_range;
};

#pragma once
// The window arrangement dialog: a scaled map of the monitors (black) with a picture of each open window;
// the user drags the pictures, which snap to each other and to monitor edges, and Apply moves the windows
// whose pictures were moved (never resizing them). While it is open the tool windows are hidden.
#include "uArrangeLogic.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class TMain;

class TArrangeWindows : public QWidget
{
    Q_OBJECT
public:
    /// One window on the map.
    struct Picture {
        QLabel* Image = nullptr;
        QPointer<QWidget> Window; ///< the window it stands for
        QRect Original;           ///< where the picture was placed
    };

    /// Pictures windows (the main window first) on the map of monitors (their work areas) below the main
    /// window.
    TArrangeWindows(TMain& main, const QList<QWidget*>& windows, const std::vector<QRect>& monitors);

    [[nodiscard]] const QList<Picture>& Pictures() const { return m_pictures; }
    [[nodiscard]] const TArrangeExtent& Extent() const { return m_extent; }
    [[nodiscard]] const std::vector<QRect>& MonitorPictures() const { return m_monitorPictures; }

    /// Moves the windows whose pictures were moved, then closes.
    void Apply_ItemClick();
    void Cancel_ItemClick() { close(); }

    // The drag, in dialog coordinates.
    void SelectImage(const QPoint& at);
    void DragMove(const QPoint& at);
    void DropImage();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TMain& m_main;
    TArrangeExtent m_extent;
    std::vector<QRect> m_monitorPictures;
    QList<Picture> m_pictures;
    QFrame* m_border = nullptr;
    int m_target = -1;
    QPoint m_anchor;
    bool m_dragging = false;
};

/// The open arrangement dialog, nullptr while it is closed.
[[nodiscard]] TArrangeWindows* ArrangeWindows();
/// The Arrange Windows item: hides the tool windows and opens the dialog (on Wayland, where the window
/// system places windows itself, it only says so).
void OpenArrangeWindows(TMain& main);

/*
 * Shows the open windows as draggable pictures on a map of the monitors and moves the real windows
 * on Apply. OpenArrangeWindows collects windows and monitors, builds the dialog, locks the tool
 * windows and then shows it; closeEvent releases those locks. A drag runs from SelectImage through
 * DragMove to DropImage, sharing the target index, the anchor point and the dragging flag. During
 * a drag only the red border moves, and the picture follows on the drop. Real windows stay where
 * they are until Apply_ItemClick maps the moved pictures back to the screen.
 */
#include "uArrangeWindows.h"

#include "uMain.h"
#include "uProgress.h"
#include "platform/Dialogs.h"
#include "platform/Translations.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace
{
// The dialog deletes itself when closed, and QPointer then turns null on its own, so no code has
// to reset this.
QPointer<TArrangeWindows> OpenDialog;

// The geometry of every picture but the one at index except, in dialog coordinates.
std::vector<QRect> pictureRects(const QList<TArrangeWindows::Picture>& pictures, int except)
{
    std::vector<QRect> rects;
    for (int i = 0; i < pictures.size(); ++i)
        if (i != except)
            rects.push_back(pictures[i].Image->geometry());
    return rects;
}
} // namespace

TArrangeWindows* ArrangeWindows()
{
    return OpenDialog.data();
}

TArrangeWindows::TArrangeWindows(TMain& main, const QList<QWidget*>& windows, const std::vector<QRect>& monitors)
    : QWidget(nullptr, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("ArrangeWindows"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_ARRANGEWINDOWS"));
    setStyleSheet(QStringLiteral("TArrangeWindows { background: #fff8dc; }"));
    setAttribute(Qt::WA_StyledBackground);
    // The windows' frames count as well as the monitors, so a window partly or wholly off the
    // monitors still lies within the mapped area.
    std::vector<QRect> all = monitors;
    for (const QWidget* window : windows)
        all.push_back(window->frameGeometry());
    m_extent = ArrangeLogic::ExtentOf(all);

    // Below the main window on its monitor, as wide as the monitor's work area.
    const QRect mainRect = main.frameGeometry();
    // The first monitor, or a fixed area without monitors, serves when no monitor contains the
    // main window's centre.
    QRect area = monitors.empty() ? QRect(0, 0, 1024, 768) : monitors.front();
    for (const QRect& m : monitors)
        if (m.contains(mainRect.center()))
            area = m;
    const int top = mainRect.top() + mainRect.height();
    // At least 200 pixels high, even if the main window reaches down to the bottom of the work
    // area. KeepAspect then cuts one side to the extent's proportions.
    const QSize wanted(area.width(), std::max(200, area.top() + area.height() - top));
    setGeometry(QRect(QPoint(area.left(), top), ArrangeLogic::KeepAspect(wanted, m_extent)));

    // ToDialog uses size(), so the geometry must be set before this loop and the next one.
    for (const QRect& m : monitors)
        m_monitorPictures.push_back(ArrangeLogic::ToDialog(m, m_extent, size()));
    for (QWidget* window : windows) {
        Picture picture;
        picture.Window = window;
        picture.Image = new QLabel(this);
        picture.Image->setObjectName(QStringLiteral("WindowImage"));
        picture.Image->setToolTip(window->windowTitle());
        picture.Image->setGeometry(ArrangeLogic::ToDialog(window->frameGeometry(), m_extent, size()));
        picture.Image->setScaledContents(true);
        picture.Image->setFrameShape(QFrame::Box);
        picture.Image->setPixmap(window->grab());
        // Presses pass through the picture to the dialog, whose handlers then get positions in
        // dialog coordinates.
        picture.Image->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Apply compares with this rectangle to find out whether the picture was moved.
        picture.Original = picture.Image->geometry();
        m_pictures << picture;
    }

    auto* apply = new QAction(Translations::tr("IDS_APPLY"), this);
    apply->setObjectName(QStringLiteral("Apply_Item"));
    connect(apply, &QAction::triggered, this, &TArrangeWindows::Apply_ItemClick);
    auto* cancel = new QAction(Translations::tr("IDS_CANCEL"), this);
    cancel->setObjectName(QStringLiteral("Cancel_Item"));
    connect(cancel, &QAction::triggered, this, &TArrangeWindows::Cancel_ItemClick);
    // The title and the hint are disabled actions: they show text next to Apply and Cancel but
    // cannot be triggered.
    auto* title = new QAction(Translations::tr("IDS_ARRANGEWINDOWS"), this);
    title->setEnabled(false);
    auto* hint = new QAction(Translations::tr("IDS_ARRANGEHINT"), this);
    hint->setEnabled(false);
    main.LinkNavigator({title, apply, cancel, hint});
}

void TArrangeWindows::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only the monitors are painted here. The pictures are child widgets and so appear on top of
    // the black areas.
    for (const QRect& m : m_monitorPictures)
        painter.fillRect(m, Qt::black);
    QWidget::paintEvent(event);
}

void TArrangeWindows::SelectImage(const QPoint& at)
{
    int found = -1;
    // Runs backwards because a label created later lies above the earlier ones: where pictures
    // overlap, the topmost is picked.
    for (int i = int(m_pictures.size()) - 1; i >= 0 && found < 0; --i)
        if (m_pictures[i].Image->geometry().contains(at))
            found = i;
    if (found < 0)
        return;
    // One border is made at the first selection and reused for each later one. It ignores the
    // mouse too, so it does not take presses meant for the dialog.
    if (m_border == nullptr) {
        m_border = new QFrame(this);
        m_border->setObjectName(QStringLiteral("Border"));
        m_border->setStyleSheet(QStringLiteral("border: 2px solid red;"));
        m_border->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_target = found;
    m_border->setGeometry(m_pictures[found].Image->geometry());
    m_border->show();
    m_border->raise();
    m_anchor = at;
    m_dragging = true;
    setWindowTitle(m_pictures[found].Image->toolTip());
}

void TArrangeWindows::DragMove(const QPoint& at)
{
    if (m_border == nullptr || !m_dragging)
        return;
    // Moves by the step since the last event, then takes the new point as anchor, which keeps the
    // grabbed spot under the mouse. From anchor 120, 80 to 125, 78 the border shifts by 5, -2.
    m_border->move(m_border->pos() + (at - m_anchor));
    m_anchor = at;
}

void TArrangeWindows::DropImage()
{
    if (m_border == nullptr || !m_dragging || m_target < 0)
        return;
    // Cleared before both ways out, so later mouse moves no longer drag the border.
    m_dragging = false;
    QLabel* image = m_pictures[m_target].Image;
    // A plain click, or a shift of one pixel, counts as no move: the border returns to the
    // picture, which keeps its exact place and is not seen as moved by Apply.
    if (ArrangeLogic::DroppedInPlace(m_border->geometry(), image->geometry())) {
        m_border->setGeometry(image->geometry());
        return;
    }
    // The picture's own rectangle is left out; otherwise the border could snap beside the place it
    // was just dragged from.
    const QPoint place =
        ArrangeLogic::Drop(m_border->geometry(), size(), pictureRects(m_pictures, m_target), m_monitorPictures);
    m_border->move(place);
    image->move(place);
}

void TArrangeWindows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SelectImage(event->position().toPoint());
}

void TArrangeWindows::mouseMoveEvent(QMouseEvent* event)
{
    DragMove(event->position().toPoint());
}

void TArrangeWindows::mouseReleaseEvent(QMouseEvent*)
{
    DropImage();
}

// A window destroyed while the dialog was open has a null pointer and is passed over. The map was
// built from frame geometry, and QWidget::move also places a top-level window by its frame, so
// both use the same corner.
void TArrangeWindows::Apply_ItemClick()
{
    // Only moved pictures move their windows: mapping there and back would shift the others by rounding.
    for (const Picture& picture : m_pictures)
        if (picture.Window && picture.Image->geometry().topLeft() != picture.Original.topLeft())
            picture.Window->move(ArrangeLogic::ToScreen(picture.Image->pos(), m_extent, size()));
    close();
}

// Apply, Cancel and the window's own close button all end here, so this is the one place that
// undoes the locks. Each lock call in OpenArrangeWindows needs its counterpart with false here,
// and the disabled toolbar has to be enabled again.
void TArrangeWindows::closeEvent(QCloseEvent* event)
{
    m_main.LinkNavigator({});
    m_main.LockReportGeneratorWindows(false, true);
    m_main.LockLiveWindowsEx(false, true);
    m_main.LockDiskLoggingWindow(false, true);
    m_main.LockGraphWindows(false, true);
    if (QWidget* modules = m_main.findChild<QWidget*>(QStringLiteral("TBToolbar2")))
        modules->setEnabled(true);
    QWidget::closeEvent(event);
    m_main.LinkToolbarToActiveWindow();
}

void OpenArrangeWindows(TMain& main)
{
    // A second call brings the open dialog forward; another one would repeat the locks.
    if (OpenDialog) {
        OpenDialog->raise();
        return;
    }
    // Leaves before anything is locked or built, so there is nothing to undo.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        dialogs().message(&main, MessageKind::Information, main.windowTitle(), Translations::tr("IDS_WAYLANDPLACES"),
                          QMessageBox::Ok);
        return;
    }
    // The pictures are taken before the tool windows are hidden.
    QList<QWidget*> windows{&main};
    // Untitled windows, popups and tooltips get no picture. The main window is excluded here
    // because it already heads the list.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &main && widget->isVisible() && !widget->windowTitle().isEmpty() &&
            widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            windows << widget;
    std::vector<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back(screen->availableGeometry());
    // Set before processEvents below, so a repeated call arriving there finds the dialog and does
    // not build a second one.
    OpenDialog = new TArrangeWindows(main, windows, monitors);
    Progress().Show(Translations::tr("IDS_LOADINGARRANGEWINDOWS"), QString(), 100);
    Progress().SetCountText(Translations::tr("IDS_PLEASEWAIT"));
    // Lets the progress window paint before the lock calls occupy this thread.
    QCoreApplication::processEvents();
    main.LockReportGeneratorWindows(true, true);
    main.LockLiveWindowsEx(true, true);
    main.LockDiskLoggingWindow(true, true);
    main.LockGraphWindows(true, true);
    if (QWidget* modules = main.findChild<QWidget*>(QStringLiteral("TBToolbar2")))
        modules->setEnabled(false);
    Progress().Hide();
    OpenDialog->show();
}

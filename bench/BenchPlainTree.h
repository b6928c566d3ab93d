#pragma once
// A window's widget tree copied plainly, for benchmarks whose peer is "the same widgets, no logic": the tree is
// described once from a finished window (kind, place, text of every widget the window made itself), and the
// description is built again out of stock Qt widgets, with no connection, model or link behind them. Widgets
// that stock composites make on their own (viewports, scroll bars, tab bars, tool buttons of actions) are left
// to those composites, so the copy ends up with the same count of each kind; KindCounts lets a benchmark check
// that before it prints a ratio.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace PlainTree
{

/// How a widget sits in its parent.
enum class Place { Loose, Layout, GridCell, Tab, Stacked, ScrollWidget, Central, ToolBar, StatusBar, ToolBarWidget, Cell };

struct Node {
    QByteArray Kind;
    int Parent = -1; ///< index of the parent node; -1 for the window itself
    Place Where = Place::Loose;
    QString Text;
    bool Hidden = false;
    QRect Geometry;
    int Row = 0, Column = 0, RowSpan = 1, ColumnSpan = 1; ///< grid layout and table cells
    QBoxLayout::Direction Direction = QBoxLayout::TopToBottom;
    QByteArray LayoutKind;            ///< the layout this widget holds: "", "box", "grid", "form"
    QStringList Items;                ///< combo box entries, table item texts (row-major)
    struct Item {
        QString Text;
        bool Visible = true;
        bool Separator = false;
    };
    std::vector<Item> Actions; ///< tool bar and menu items
    int Rows = 0, Columns = 0;        ///< table size
    bool RowHeader = true, ColumnHeader = true; ///< a table's headers shown
    QString TabCaption;               ///< a tab page's caption
    bool TabHidden = false;
    int PageIndex = -1;               ///< a tab or stacked page's place among its container's pages
    bool CurrentPage = false;         ///< the page its container shows
};

/// The stock Qt class a widget is made of (its own class when that is Qt's).
inline QByteArray KindOf(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    while (meta != nullptr && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta != nullptr ? QByteArray(meta->className()) : QByteArray("QObject");
}

/// How many widgets of each kind root holds, root included.
/// visibleOnly: only the widgets on screen, which are the ones painted.
inline std::map<QByteArray, int> KindCounts(const QWidget& root, bool visibleOnly = false)
{
    std::map<QByteArray, int> counts;
    ++counts[KindOf(root)];
    for (const QWidget* child : root.findChildren<QWidget*>())
        if (!visibleOnly || child->isVisible())
            ++counts[KindOf(*child)];
    return counts;
}

namespace detail
{
/// True for a widget a stock composite made itself.
inline bool madeByQt(const QWidget& widget)
{
    if (widget.objectName().startsWith(QLatin1String("qt_")))
        return true;
    static const QByteArrayList internal{"QScrollBar", "QHeaderView", "QTabBar", "QToolBarExtension",
                                         "QTableCornerButton", "QFocusFrame", "QStackedWidget", "QToolBarSeparator",
                                         "QComboBoxPrivateContainer", "QComboBoxListView", "QStatusBar",
                                         "QMainWindowLayoutSeparatorHelper", "QTipLabel", "QSizeGrip"};
    const QByteArray kind = KindOf(widget);
    QWidget* parent = widget.parentWidget();
    if (kind == "QStackedWidget")
        return parent != nullptr && KindOf(*parent) == "QTabWidget";
    if (kind == "QStatusBar")
        return false;
    if (internal.contains(kind))
        return true;
    // A tool bar makes a button for each action it shows.
    if (auto* toolBar = qobject_cast<QToolBar*>(parent); toolBar != nullptr && kind == "QToolButton") {
        const QList<QAction*> actions = toolBar->actions();
        return std::any_of(actions.begin(), actions.end(), [&](QAction* a) {
            return qobject_cast<QWidgetAction*>(a) == nullptr && toolBar->widgetForAction(a) == &widget;
        });
    }
    // Spin boxes and editable combo boxes hold their own line edit.
    return parent != nullptr && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent));
}

inline bool holdsOwnWidgets(const QWidget& widget)
{
    const QString name = widget.objectName();
    return name == QLatin1String("qt_scrollarea_viewport") || name == QLatin1String("qt_tabwidget_stackedwidget");
}

inline QString textOf(const QWidget& w)
{
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
    return {};
}

inline void describeLayout(const QWidget& w, Node& node)
{
    if (auto* box = qobject_cast<QBoxLayout*>(w.layout())) {
        node.LayoutKind = "box";
        node.Direction = box->direction();
    } else if (qobject_cast<QGridLayout*>(w.layout())) {
        node.LayoutKind = "grid";
    } else if (qobject_cast<QFormLayout*>(w.layout())) {
        node.LayoutKind = "form";
    }
}

inline void describeContents(const QWidget& w, Node& node)
{
    if (auto* combo = qobject_cast<const QComboBox*>(&w))
        for (int i = 0; i < combo->count(); ++i)
            node.Items << combo->itemText(i);
    if (auto* table = qobject_cast<const QTableWidget*>(&w)) {
        node.Rows = table->rowCount();
        node.Columns = table->columnCount();
        node.RowHeader = !table->verticalHeader()->isHidden();
        node.ColumnHeader = !table->horizontalHeader()->isHidden();
        for (int r = 0; r < node.Rows; ++r)
            for (int c = 0; c < node.Columns; ++c)
                node.Items << (table->item(r, c) ? table->item(r, c)->text() : QString());
    }
    if (qobject_cast<const QToolBar*>(&w) || qobject_cast<const QMenu*>(&w))
        for (QAction* a : w.actions())
            if (qobject_cast<QWidgetAction*>(a) == nullptr)
                node.Actions.push_back({a->text(), a->isVisible(), a->isSeparator()});
}

/// Where child sits in parent (the nearest ancestor that is described).
inline void placeOf(const QWidget& child, const QWidget& parent, Node& node)
{
    if (auto* window = qobject_cast<const QMainWindow*>(&parent)) {
        if (window->centralWidget() == &child) { node.Where = Place::Central; return; }
        if (qobject_cast<const QToolBar*>(&child)) { node.Where = Place::ToolBar; return; }
        if (qobject_cast<const QStatusBar*>(&child)) { node.Where = Place::StatusBar; return; }
    }
    if (auto* tabs = qobject_cast<const QTabWidget*>(&parent); tabs && tabs->indexOf(&child) >= 0) {
        node.Where = Place::Tab;
        node.TabCaption = tabs->tabText(tabs->indexOf(&child));
        node.TabHidden = !tabs->isTabVisible(tabs->indexOf(&child));
        node.PageIndex = tabs->indexOf(&child);
        node.CurrentPage = tabs->currentWidget() == &child;
        return;
    }
    if (auto* stack = qobject_cast<const QStackedWidget*>(&parent); stack && stack->indexOf(&child) >= 0) {
        node.Where = Place::Stacked;
        node.PageIndex = stack->indexOf(&child);
        node.CurrentPage = stack->currentWidget() == &child;
        return;
    }
    if (auto* scroll = qobject_cast<const QScrollArea*>(&parent); scroll && scroll->widget() == &child) {
        node.Where = Place::ScrollWidget;
        return;
    }
    if (auto* table = qobject_cast<const QTableWidget*>(&parent))
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->cellWidget(r, c) == &child) {
                    node.Where = Place::Cell;
                    node.Row = r;
                    node.Column = c;
                    node.RowSpan = table->rowSpan(r, c);
                    node.ColumnSpan = table->columnSpan(r, c);
                    return;
                }
    if (qobject_cast<const QToolBar*>(&parent)) { node.Where = Place::ToolBarWidget; return; }
    if (qobject_cast<const QStatusBar*>(&parent)) { node.Where = Place::StatusBar; return; }
    QLayout* layout = child.parentWidget() ? child.parentWidget()->layout() : nullptr;
    const int at = layout ? layout->indexOf(&child) : -1;
    if (at < 0) { node.Where = Place::Loose; return; }
    node.Where = Place::Layout;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        node.Where = Place::GridCell;
        grid->getItemPosition(at, &node.Row, &node.Column, &node.RowSpan, &node.ColumnSpan);
    }
}
} // namespace detail

/// Describes root's tree, root first, every parent before its children.
inline std::vector<Node> Describe(const QWidget& root)
{
    std::vector<Node> nodes;
    std::function<void(const QWidget&, int)> walk = [&](const QWidget& widget, int parentNode) {
        for (QObject* object : widget.children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr)
                continue;
            if (detail::madeByQt(*child)) {
                // A scroll area's viewport and a tab widget's stack hold the window's own widgets; what else a
                // composite made holds is the composite's too.
                if (detail::holdsOwnWidgets(*child))
                    walk(*child, parentNode);
                continue;
            }
            Node node;
            node.Kind = KindOf(*child);
            node.Parent = parentNode;
            node.Text = detail::textOf(*child);
            node.Hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
            node.Geometry = child->geometry();
            detail::describeLayout(*child, node);
            detail::describeContents(*child, node);
            const QWidget* parent = parentNode < 0 ? &root : nullptr;
            if (parent == nullptr) {
                // The nearest described ancestor is the node's parent; find the widget again by walking up.
                for (QWidget* up = child->parentWidget(); up != nullptr; up = up->parentWidget())
                    if (up == &root || !detail::madeByQt(*up)) {
                        parent = up;
                        break;
                    }
            }
            detail::placeOf(*child, *parent, node);
            nodes.push_back(node);
            walk(*child, static_cast<int>(nodes.size()) - 1);
        }
    };
    walk(root, -1);
    return nodes;
}

namespace detail
{
inline QWidget* make(const Node& node)
{
    const QByteArray& k = node.Kind;
    const QString& text = node.Text;
    if (k == "QLabel") return new QLabel(text);
    if (k == "QPushButton") return new QPushButton(text);
    if (k == "QCheckBox") return new QCheckBox(text);
    if (k == "QRadioButton") return new QRadioButton(text);
    if (k == "QToolButton") { auto* b = new QToolButton; b->setText(text); return b; }
    if (k == "QGroupBox") return new QGroupBox(text);
    if (k == "QLineEdit") return new QLineEdit(text);
    if (k == "QComboBox") {
        auto* c = new QComboBox;
        c->addItems(node.Items);
        return c;
    }
    if (k == "QSpinBox") return new QSpinBox;
    if (k == "QDoubleSpinBox") return new QDoubleSpinBox;
    if (k == "QSlider") return new QSlider(Qt::Horizontal);
    if (k == "QProgressBar") return new QProgressBar;
    if (k == "QTabWidget") return new QTabWidget;
    if (k == "QStackedWidget") return new QStackedWidget;
    if (k == "QScrollArea") return new QScrollArea;
    if (k == "QTextEdit") return new QTextEdit;
    if (k == "QToolBar") return new QToolBar;
    if (k == "QStatusBar") return new QStatusBar;
    if (k == "QMenu") return new QMenu;
    if (k == "QFrame") return new QFrame;
    if (k == "QTableWidget") {
        auto* t = new QTableWidget(node.Rows, node.Columns);
        int i = 0;
        for (int r = 0; r < node.Rows; ++r)
            for (int c = 0; c < node.Columns; ++c, ++i)
                if (!node.Items[i].isEmpty())
                    t->setItem(r, c, new QTableWidgetItem(node.Items[i]));
        t->verticalHeader()->setVisible(node.RowHeader);
        t->horizontalHeader()->setVisible(node.ColumnHeader);
        return t;
    }
    return new QWidget;
}

inline void giveLayout(QWidget& widget, const Node& node)
{
    if (widget.layout() != nullptr)
        return; // status bars, tool bars and the like come with their own
    if (node.LayoutKind == "box")
        new QBoxLayout(node.Direction, &widget);
    else if (node.LayoutKind == "grid")
        new QGridLayout(&widget);
    else if (node.LayoutKind == "form")
        new QFormLayout(&widget);
}

inline void put(QWidget& parent, QWidget& child, const Node& node)
{
    switch (node.Where) {
    case Place::Central: static_cast<QMainWindow&>(parent).setCentralWidget(&child); return;
    case Place::ToolBar: static_cast<QMainWindow&>(parent).addToolBar(static_cast<QToolBar*>(&child)); return;
    case Place::StatusBar:
        if (auto* window = qobject_cast<QMainWindow*>(&parent))
            window->setStatusBar(static_cast<QStatusBar*>(&child));
        else
            static_cast<QStatusBar&>(parent).addWidget(&child);
        return;
    case Place::Tab: {
        auto& tabs = static_cast<QTabWidget&>(parent);
        const int at = tabs.addTab(&child, node.TabCaption);
        if (node.TabHidden)
            tabs.setTabVisible(at, false);
        return;
    }
    case Place::Stacked: static_cast<QStackedWidget&>(parent).addWidget(&child); return;
    case Place::ScrollWidget: static_cast<QScrollArea&>(parent).setWidget(&child); return;
    case Place::Cell: {
        auto& table = static_cast<QTableWidget&>(parent);
        if (node.RowSpan > 1 || node.ColumnSpan > 1)
            table.setSpan(node.Row, node.Column, node.RowSpan, node.ColumnSpan);
        table.setCellWidget(node.Row, node.Column, &child);
        return;
    }
    case Place::ToolBarWidget: static_cast<QToolBar&>(parent).addWidget(&child); return;
    case Place::GridCell:
        if (auto* grid = qobject_cast<QGridLayout*>(parent.layout())) {
            grid->addWidget(&child, node.Row, node.Column, node.RowSpan, node.ColumnSpan);
            return;
        }
        break;
    case Place::Layout:
        if (auto* box = qobject_cast<QBoxLayout*>(parent.layout())) {
            box->addWidget(&child);
            return;
        }
        if (auto* form = qobject_cast<QFormLayout*>(parent.layout())) {
            form->addRow(&child);
            return;
        }
        break;
    case Place::Loose: break;
    }
    child.setParent(&parent);
    child.setGeometry(node.Geometry);
}
} // namespace detail

/// Builds nodes again out of stock widgets under a new window of rootKind ("QMainWindow" or "QWidget").
inline std::unique_ptr<QWidget> Build(const std::vector<Node>& nodes, const QByteArray& rootKind, QSize size)
{
    std::unique_ptr<QWidget> root;
    if (rootKind == "QMainWindow")
        root = std::make_unique<QMainWindow>();
    else
        root = std::make_unique<QWidget>();
    root->resize(size);
    std::vector<QWidget*> made;
    made.reserve(nodes.size());
    for (const Node& node : nodes) {
        QWidget* widget = detail::make(node);
        detail::giveLayout(*widget, node);
        for (const Node::Item& item : node.Actions) {
            auto* action = new QAction(item.Text, widget);
            action->setSeparator(item.Separator);
            action->setVisible(item.Visible);
            widget->addAction(action);
        }
        QWidget& parent = node.Parent < 0 ? *root : *made[static_cast<std::size_t>(node.Parent)];
        detail::put(parent, *widget, node);
        // A container shows and hides its pages itself.
        if (node.Hidden && node.Where != Place::Tab && node.Where != Place::Stacked)
            widget->hide();
        made.push_back(widget);
    }
    // The pages were added in the order of the window's children, which showing a page changes: put the tabs
    // back in their order and show the pages the window shows.
    std::vector<std::size_t> tabPages;
    for (std::size_t n = 0; n < nodes.size(); ++n)
        if (nodes[n].Where == Place::Tab && nodes[n].PageIndex >= 0)
            tabPages.push_back(n);
    // In their places' order: a tab moved into place then never moves again.
    std::sort(tabPages.begin(), tabPages.end(),
              [&](std::size_t a, std::size_t b) { return nodes[a].PageIndex < nodes[b].PageIndex; });
    for (const std::size_t n : tabPages) {
        auto* tabs = static_cast<QTabWidget*>(made[static_cast<std::size_t>(nodes[n].Parent)]);
        const int at = tabs->indexOf(made[n]);
        if (at >= 0 && nodes[n].PageIndex < tabs->count() && at != nodes[n].PageIndex)
            tabs->tabBar()->moveTab(at, nodes[n].PageIndex);
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        const Node& node = nodes[n];
        if (!node.CurrentPage)
            continue;
        QWidget* parent = node.Parent < 0 ? root.get() : made[static_cast<std::size_t>(node.Parent)];
        if (node.Where == Place::Tab)
            static_cast<QTabWidget*>(parent)->setCurrentWidget(made[n]);
        else if (node.Where == Place::Stacked)
            static_cast<QStackedWidget*>(parent)->setCurrentWidget(made[n]);
    }
    return root;
}

} // namespace PlainTree

#pragma once
// What a window shows a user: every text on it (caption, labels, buttons, group titles, tab names, toolbar
// items, list, combo and grid entries, headers, hints), and which of them the window cuts at its size. The
// pages of tab widgets and stacks count as shown; a widget hidden otherwise does not.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <qcustomplot.h>

#include "platform/WindowFit.h"

#include <map>

namespace WindowWalk
{

/// A text and where it was seen ("class objectName").
struct Shown {
    QString Text;
    QString Where;
};

/// The text as the user reads it: mnemonic marks gone ("&&" is one ampersand), rich text as plain text.
inline QString readable(const QString& text)
{
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == QLatin1Char('&') && i + 1 < plain.size()) {
            out += plain[++i];
            continue;
        }
        out += plain[i];
    }
    return out.trimmed();
}

inline QString whereOf(const QObject& object)
{
    return QString::fromLatin1(object.metaObject()->className()) + QLatin1Char(' ') + object.objectName();
}

/// True when w is on window and not hidden, the pages of stacks counting as shown.
inline bool shownOn(const QWidget& w, const QWidget& window)
{
    for (const QWidget* at = &w; at != nullptr && at != &window; at = at->parentWidget()) {
        if (at->isWindow()) return false;
        if (at->isHidden() && qobject_cast<const QStackedWidget*>(at->parentWidget()) == nullptr)
            return false;
    }
    return true;
}

inline void addText(QList<Shown>& out, const QString& text, const QObject& where)
{
    for (const QString& line : readable(text).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) out.push_back({line.trimmed(), whereOf(where)});
}

inline void addModelTexts(QList<Shown>& out, const QAbstractItemModel& model, const QObject& where,
                          const QHeaderView* horizontal, const QHeaderView* vertical)
{
    constexpr int MostRows = 60; // a grid of results shows its first rows at opening
    const int rows = std::min(model.rowCount(), MostRows);
    for (int c = 0; c < model.columnCount(); ++c) {
        if (horizontal != nullptr && !horizontal->isHidden() && !horizontal->isSectionHidden(c))
            addText(out, model.headerData(c, Qt::Horizontal).toString(), where);
        for (int r = 0; r < rows; ++r)
            addText(out, model.index(r, c).data().toString(), where);
    }
    if (vertical != nullptr && !vertical->isHidden())
        for (int r = 0; r < rows; ++r)
            addText(out, model.headerData(r, Qt::Vertical).toString(), where);
}

inline void addActionTexts(QList<Shown>& out, const QList<QAction*>& actions, const QObject& where, int depth = 0)
{
    constexpr int DeepestMenu = 4;
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator()) {
            addText(out, action->text(), where);
            if (action->toolTip() != readable(action->text())) addText(out, action->toolTip(), where);
            // A toolbar's or menu bar's menus open from it: their entries are the window's too.
            if (action->menu() != nullptr && depth < DeepestMenu)
                addActionTexts(out, action->menu()->actions(), where, depth + 1);
        }
}

/// The titles of a chart's axes and text elements.
inline void addPlotTexts(QList<Shown>& out, const QCustomPlot& plot)
{
    for (const QCPAxisRect* rect : plot.axisRects())
        for (const QCPAxis* axis : rect->axes())
            if (axis->visible()) addText(out, axis->label(), plot);
    for (int i = 0; i < plot.plotLayout()->elementCount(); ++i)
        if (const auto* title = qobject_cast<const QCPTextElement*>(plot.plotLayout()->elementAt(i)))
            addText(out, title->text(), plot);
}

/// Every text the window shows, its caption first.
inline QList<Shown> shownTexts(const QWidget& window)
{
    QList<Shown> out;
    addText(out, window.windowTitle(), window);
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (w != &window && !shownOn(*w, window)) continue;
        addText(out, w->toolTip(), *w);
        if (const auto* label = qobject_cast<const QLabel*>(w))
            addText(out, label->text(), *w);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            addText(out, button->text(), *w);
            if (const auto* tool = qobject_cast<const QToolButton*>(w); tool && tool->menu() && !tool->defaultAction())
                addActionTexts(out, tool->menu()->actions(), *w);
        }
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            addText(out, group->title(), *w);
        else if (const auto* tabs = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                addText(out, tabs->tabText(i), *w);
        else if (const auto* bar = qobject_cast<const QToolBar*>(w))
            addActionTexts(out, bar->actions(), *w);
        else if (const auto* menuBar = qobject_cast<const QMenuBar*>(w))
            addActionTexts(out, menuBar->actions(), *w);
        else if (const auto* plot = qobject_cast<const QCustomPlot*>(w))
            addPlotTexts(out, *plot);
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                addText(out, combo->itemText(i), *w);
        else if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                addText(out, list->item(i)->text(), *w);
        else if (const auto* tree = qobject_cast<const QTreeWidget*>(w))
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addText(out, tree->topLevelItem(i)->text(0), *w);
        else if (const auto* table = qobject_cast<const QTableView*>(w); table && table->model())
            addModelTexts(out, *table->model(), *w, table->horizontalHeader(), table->verticalHeader());
    }
    return out;
}

/// The English texts of the catalogues that a user of language (its two-letter code) should never see:
/// sources whose translation differs, less every text that language uses itself.
inline QSet<QString> untranslatedEnglish(const QString& code)
{
    const auto read = [](const QString& path) {
        std::map<QString, std::pair<QString, QString>> entries; // id -> source, translation
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return entries;
        QXmlStreamReader xml(&file);
        QString id, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("message"))
                id = xml.attributes().value(QLatin1String("id")).toString();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                entries[id] = {source, xml.readElementText()};
        }
        return entries;
    };
    const QString folder = QStringLiteral(ZAVO_SOURCE_DIR "/translations/zavo_%1.ts");
    const auto english = read(folder.arg(QStringLiteral("en")));
    const auto other = read(folder.arg(code));
    QSet<QString> theirs;
    for (const auto& [id, pair] : other)
        theirs << readable(pair.second);
    QSet<QString> out;
    for (const auto& [id, pair] : english) {
        const auto found = other.find(id);
        const QString source = readable(pair.first);
        if (found != other.end() && readable(found->second.second) != source && !theirs.contains(source) &&
            source.size() > 1)
            out << source;
    }
    return out;
}

// ---- cut texts ----

inline void cutIf(QList<Shown>& out, bool cut, const QString& text, const QWidget& w, int need, int have)
{
    if (cut)
        out.push_back(
            {QStringLiteral("%1 (needs %2, has %3)").arg(readable(text)).arg(need).arg(have), whereOf(w)});
}

inline int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : readable(text).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline void headerCuts(QList<Shown>& out, const QHeaderView& header)
{
    const QAbstractItemModel* model = header.model();
    if (model == nullptr || header.isHidden() || header.orientation() != Qt::Horizontal) return;
    const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int c = 0; c < header.count(); ++c) {
        if (header.isSectionHidden(c)) continue;
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        const QVariant font = model->headerData(c, Qt::Horizontal, Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : header.font());
        const int need = widestLine(metrics, text) + margin;
        cutIf(out, !text.isEmpty() && header.sectionSize(c) < need, text, header, need,
              header.sectionSize(c));
    }
}

/// A small table shows all its columns, and each of its cells' texts whole.
inline void tableCuts(QList<Shown>& out, const QTableView& table)
{
    constexpr int SmallTableColumns = 12;
    const QAbstractItemModel* model = table.model();
    if (model == nullptr || model->columnCount() > SmallTableColumns) return;
    const QHeaderView& header = *table.horizontalHeader();
    if (header.length() > table.viewport()->width() + 1)
        cutIf(out, true, QStringLiteral("columns"), table, header.length(), table.viewport()->width());
    if (qobject_cast<const QTableWidget*>(&table) == nullptr) return;
    constexpr int MostRows = 60;
    for (int r = 0; r < std::min(model->rowCount(), MostRows); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data().toString();
            if (text.isEmpty() || table.isRowHidden(r) || table.isColumnHidden(c) ||
                table.indexWidget(index) != nullptr)
                continue;
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table.font());
            const int need = widestLine(metrics, text) + 6;
            const int have = table.visualRect(index).width();
            cutIf(out, need > have, text, table, need, have);
        }
}

/// A title wider than the window's frame, which the window manager cuts.
inline void titleCut(QList<Shown>& out, const QWidget& window)
{
    if (window.windowTitle().isEmpty() || !WindowFit::HasTitleBar(window)) return;
    int need = WindowFit::TitleBarWidth(window.windowTitle());
    if (window.screen() != nullptr) need = std::min(need, window.screen()->availableGeometry().width());
    const int have = window.frameGeometry().width();
    cutIf(out, have < need, QStringLiteral("title ") + window.windowTitle(), window, need, have);
}

/// The items of a tool bar that it hides behind its extension button for want of room.
inline void toolBarCuts(QList<Shown>& out, const QToolBar& bar)
{
    for (QAction* action : bar.actions()) {
        const QWidget* item = bar.widgetForAction(action);
        if (action->isVisible() && !action->isSeparator() && item != nullptr && !item->isVisible())
            cutIf(out, true, QStringLiteral("tool bar item ") + action->text(), bar, 0, 0);
    }
}

/// The lines of a read-only text box that it wraps for want of width.
inline void wrapCuts(QList<Shown>& out, const QTextEdit& edit)
{
    if (!edit.isReadOnly() || edit.lineWrapMode() == QTextEdit::NoWrap) return;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        if (block.layout() != nullptr && block.layout()->lineCount() > 1)
            cutIf(out, true, QStringLiteral("wrapped line ") + block.text(), edit, 0, 0);
}

/// The items of a menu bar that it hides behind its extension button for want of room: those that do not
/// end before the button.
inline void menuBarCuts(QList<Shown>& out, const QMenuBar& bar)
{
    const auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (extension == nullptr || !extension->isVisible()) return;
    for (QAction* action : bar.actions()) {
        const QRect item = bar.actionGeometry(action);
        if (action->isVisible() && !action->isSeparator() && (item.isEmpty() || item.right() >= extension->x()))
            cutIf(out, true, QStringLiteral("menu bar item ") + action->text(), bar, item.right(), extension->x());
    }
}

/// The texts a window cuts at its present size: its title, lines a read-only text box wraps, labels, buttons, group titles and table headers narrower
/// than their text, and small tables wider than their view, tool bars that hide items. Pages of tab widgets are each looked at.
inline QList<Shown> cutTexts(QWidget& window)
{
    QList<Shown> out;
    titleCut(out, window);
    const auto look = [&out, &window] {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != &window) continue;
            const QFontMetrics metrics(w->font());
            if (const auto* label = qobject_cast<QLabel*>(w);
                label && !label->wordWrap() && !label->text().isEmpty()) {
                const int have =
                    label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
                const int need = widestLine(metrics, label->text());
                cutIf(out, need > have + 1, label->text(), *w, need, have);
            } else if (const auto* button = qobject_cast<QPushButton*>(w);
                       button && !button->text().isEmpty()) {
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                const int need = widestLine(metrics, button->text()) + icon + 4;
                cutIf(out, need > button->width(), button->text(), *w, need, button->width());
            } else if (auto* check = qobject_cast<QAbstractButton*>(w);
                       check && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
                       !check->text().isEmpty()) {
                const int need = check->minimumSizeHint().width();
                cutIf(out, need > check->width() + 1, check->text(), *w, need, check->width());
            } else if (const auto* group = qobject_cast<QGroupBox*>(w); group && !group->title().isEmpty()) {
                const int need = widestLine(metrics, group->title()) + 12;
                cutIf(out, need > group->width(), group->title(), *w, need, group->width());
            } else if (const auto* header = qobject_cast<QHeaderView*>(w)) {
                headerCuts(out, *header);
            } else if (const auto* table = qobject_cast<QTableView*>(w)) {
                tableCuts(out, *table);
            } else if (const auto* bar = qobject_cast<QToolBar*>(w); bar && bar->orientation() == Qt::Horizontal) {
                toolBarCuts(out, *bar);
            } else if (const auto* menuBar = qobject_cast<QMenuBar*>(w)) {
                menuBarCuts(out, *menuBar);
            } else if (const auto* edit = qobject_cast<QTextEdit*>(w)) {
                wrapCuts(out, *edit);
            }
        }
    };
    QList<QTabWidget*> tabs;
    for (QTabWidget* t : window.findChildren<QTabWidget*>())
        if (t->isVisible()) tabs << t;
    look();
    for (QTabWidget* t : tabs) {
        const int shown = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == shown) continue;
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            look();
        }
        t->setCurrentIndex(shown);
    }
    // The same widget seen on several passes is told once.
    QList<Shown> once;
    QSet<QString> seen;
    for (const Shown& s : out)
        if (!seen.contains(s.Where + s.Text)) {
            seen << s.Where + s.Text;
            once << s;
        }
    return once;
}

} // namespace WindowWalk

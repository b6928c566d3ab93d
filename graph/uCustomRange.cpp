/*
 * Shows the plot's axis ranges in text boxes and writes the edited ones back to the axes. The
 * constructor builds a page for Y1 and for each other visible Y axis, and records the tab of each
 * in m_pageIndex, which the later loops use to skip axes without a page. Typed keys pass through
 * eventFilter, and Apply_ItemClick hands the whole texts to ApplyCustomRange. Whether the Apply
 * button is enabled doubles as the mark for changes not yet applied: typing sets it, applying
 * clears it and Close_ItemClick reads it.
 */
#include "uCustomRange.h"

#include "uCustomGraph.h"

#include "platform/Dialogs.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

TCustomRange::TCustomRange(TCustomGraph& graph) : QDialog(&graph), m_graph(graph)
{
    setObjectName(QStringLiteral("CustomRange"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Translations::tr("IDS_SETRANGE"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);
    for (int n = 1; n <= TCustomGraph::YAxisCount; ++n) {
        QCPAxis* axis = graph.ValueAxis(n);
        // Set before the skip below, because the array starts as zeros and 0 would be taken for
        // the first tab. Tab and axis numbers differ once an axis is hidden: with only Y1 and Y3
        // shown, Y3 has tab 1.
        m_pageIndex[size_t(n)] = -1;
        // Y1 gets its page even when hidden, since that page also carries the X boxes.
        if (n > 1 && !axis->visible()) continue;
        auto* page = new QWidget(m_pages);
        auto* form = new QFormLayout(page);
        if (n == 1) {
            const QCPRange x = graph.Plot()->xAxis->range();
            m_boxes[1][0] = addBox(page, form, "IDS_MAXX", x.upper);
            m_boxes[1][1] = addBox(page, form, "IDS_MINX", x.lower);
        }
        m_boxes[size_t(n)][2] = addBox(page, form, "IDS_MAXY", axis->range().upper);
        m_boxes[size_t(n)][3] = addBox(page, form, "IDS_MINY", axis->range().lower);
        m_pageIndex[size_t(n)] = m_pages->addTab(page, graph.Axis(n).Name);
    }
    auto* buttons = new QHBoxLayout;
    m_apply = new QPushButton(Translations::tr("IDS_APPLY"), this);
    m_apply->setObjectName(QStringLiteral("Apply_Item"));
    auto* close = new QPushButton(Translations::tr("IDS_CLOSE"), this);
    close->setObjectName(QStringLiteral("Close_Item"));
    m_close = close;
    buttons->addStretch();
    buttons->addWidget(m_apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, &TCustomRange::Apply_ItemClick);
    connect(close, &QPushButton::clicked, this, &TCustomRange::Close_ItemClick);
    // The boxes were filled from the axes just now, so there is nothing to apply yet.
    m_apply->setEnabled(false);
}

// Makes one labelled box whose keys go through this dialog's eventFilter.
QLineEdit* TCustomRange::addBox(QWidget* page, QFormLayout* form, const char* key, double value)
{
    auto* box = new QLineEdit(RegionalSettings::ShownNumber(value, 4), page);
    // The object name is the translation key, which Retranslate reads back to find the label's
    // text. Pages share these names, so a box can't be found by name alone.
    box->setObjectName(QString::fromLatin1(key));
    box->installEventFilter(this);
    // textEdited comes from the user's editing and not from setText, so filling a box in code
    // doesn't count as a change.
    connect(box, &QLineEdit::textEdited, this, [this] { m_apply->setEnabled(true); });
    form->addRow(Translations::tr(key), box);
    return box;
}

// Typed values stay as they are; only captions change. The row labels aren't kept as members, so
// each is looked up through the form layout its box stands in.
void TCustomRange::Retranslate()
{
    setWindowTitle(Translations::tr("IDS_SETRANGE"));
    m_apply->setText(Translations::tr("IDS_APPLY"));
    m_close->setText(Translations::tr("IDS_CLOSE"));
    for (int n = 1; n <= TCustomGraph::YAxisCount; ++n) {
        if (m_pageIndex[size_t(n)] < 0) continue;
        m_pages->setTabText(m_pageIndex[size_t(n)], m_graph.Axis(n).Name);
        for (QLineEdit* box : m_boxes[size_t(n)]) {
            // Pages 2 to 4 have no X boxes, so their first two places are null.
            if (!box) continue;
            auto* form = qobject_cast<QFormLayout*>(box->parentWidget()->layout());
            if (auto* label = form ? qobject_cast<QLabel*>(form->labelForField(box)) : nullptr)
                label->setText(Translations::tr(box->objectName().toLatin1().constData()));
        }
    }
}

// Also gives nullptr for an axis that had no page when the dialog was built, so callers must test
// the result.
QLineEdit* TCustomRange::Box(int page, int which) const
{
    if (page < 1 || page > TCustomGraph::YAxisCount || which < 0 || which > 3) return nullptr;
    return m_boxes[size_t(page)][size_t(which)];
}

// Returning true swallows the key before the box sees it. Pasting doesn't arrive as a printable
// character and so isn't filtered here, which is one more reason for Apply to read the whole text.
bool TCustomRange::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Editing and moving keys pass; typed characters go through the number filter.
        if (text.size() == 1 && text[0].isPrint() &&
            !AcceptRangeKey(box->text(), box->cursorPosition(), text[0], QLocale().decimalPoint().at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Pages are handled one by one, so a refused page doesn't stop the others, and a page's accepted
// axis is set before its message for the refused one appears.
void TCustomRange::Apply_ItemClick()
{
    for (int n = 1; n <= TCustomGraph::YAxisCount; ++n) {
        if (m_pageIndex[size_t(n)] < 0) continue;
        const auto& boxes = m_boxes[size_t(n)];
        TRangePage page;
        // Only page 1 has X boxes; on the other pages these pointers are null and must not be
        // read.
        if (n == 1) {
            page.MaxX = boxes[0]->text();
            page.MinX = boxes[1]->text();
        }
        page.MaxY = boxes[2]->text();
        page.MinY = boxes[3]->text();
        const TRangeApply result = ApplyCustomRange(page, n == 1);
        if (result.X) m_graph.Plot()->xAxis->setRange(result.X->Minimum, result.X->Maximum);
        if (result.Y) m_graph.ValueAxis(n)->setRange(result.Y->Minimum, result.Y->Maximum);
        for (const QString& key : result.MessageKeys)
            dialogs().message(this, MessageKind::Information, windowTitle(),
                              m_pages->tabText(m_pageIndex[size_t(n)]) + QStringLiteral("\r\n") +
                                  Translations::tr(key.toLatin1().constData()),
                              QMessageBox::Ok);
    }
    // setRange doesn't redraw by itself, so one replot after the loop shows all the new ranges
    // together.
    m_graph.Plot()->replot();
    m_apply->setEnabled(false);
}

// The question is asked only while Apply is enabled; any answer but OK leaves the dialog open with
// its texts kept.
void TCustomRange::Close_ItemClick()
{
    if (m_apply->isEnabled() && dialogs().message(this, MessageKind::Warning, windowTitle(),
                                                  Translations::tr("IDS_WARNINGDATACHANGED"),
                                                  QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    close();
}

// Both keys are handled here and not passed on, because QDialog itself answers Escape by rejecting
// the dialog, without the question.
void TCustomRange::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::ControlModifier)) {
        Close_ItemClick();
        return;
    }
    // Escape asks like Close does instead of dropping the changes.
    if (event->key() == Qt::Key_Escape) {
        Close_ItemClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

/*
 * Turns a port's state into its menu item's tick, lamp and tool tip, then lets the in-use marking
 * override the tip.
 */
#include "uPortMenuItems.h"

#include "platform/Translations.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

namespace
{
// A round lamp: green while the port is open, red while it is chosen but closed.
QIcon lamp(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    // Spans 2.5 to 13.5, so the one-pixel outline fills whole pixels 2 to 14.
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    return QIcon(pixmap);
}
} // namespace

void ShowPortItemState(QAction& item, const TPortItemState& state)
{
    item.setCheckable(true);
    item.setChecked(state.Chosen);
    if (state.Chosen) {
        item.setIcon(lamp(state.Open ? QColor(0, 160, 0) : QColor(200, 0, 0)));
        item.setToolTip(Translations::tr(state.Open ? "IDS_PORTOPEN" : "IDS_PORTCLOSED"));
    } else {
        item.setIcon(QIcon());
        item.setToolTip(QString());
    }
    // A chosen, open port stays enabled even when reported held; a chosen but closed one is
    // disabled and keeps its red lamp.
    if (state.HeldElsewhere && !(state.Chosen && state.Open)) {
        item.setEnabled(false);
        // Appends to the current text, so each call expects the plain port name.
        item.setText(item.text() + QStringLiteral(" (") + Translations::tr("IDS_PORTINUSE") + QLatin1Char(')'));
        item.setToolTip(Translations::tr("IDS_PORTINUSE"));
    }
}

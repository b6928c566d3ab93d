/*
 * Draws a dial once into m_dial and moves a needle over it. rebuildDial() paints ring, ticks,
 * labels and caption into the picture; paintEvent() copies it and adds needle, hub and centre dot,
 * so a new position costs only a repaint. Both steps place their parts through centre(), radius()
 * and pointAt(), which follow the widget's current size.
 */
#include "CvCompass.h"

#include "platform/Translations.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace
{
// Steps of 360 / 64 = 5.625 degrees put every eighth tick on a label direction.
constexpr int TickCount = 64;
constexpr int TickPhase = 4;
constexpr int ShortTick = 3, MediumTick = 9, LongTick = 18;
} // namespace

TCvCompass::TCvCompass(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(310, 250);
    QFont font = this->font();
    setFont(font);
}

int TCvCompass::radius() const
{
    // The inset leaves room outside the radius: at 310 x 250 it is 125 - 45 = 80, so the ring ends
    // at 98 and the labels are centred at 110.
    return std::max(1, std::min(width() / 2, height() / 2) - LabelInset);
}

QPoint TCvCompass::pointAt(double r, double angle) const
{
    // Screen y grows downwards, hence the minus before the cosine: r = 80 at 45 degrees gives the
    // offset (56, -56).
    const double a = angle * std::numbers::pi / 180.0;
    return centre() + QPoint(int(std::trunc(r * std::sin(a))), int(std::trunc(-r * std::cos(a))));
}

void TCvCompass::setPosition(double value)
{
    // NaN would pass through the clamp and never equal the stored value, so it is replaced first;
    // infinities become 0 too.
    if (!std::isfinite(value))
        value = 0;
    value = std::clamp(value, 0.0, 360.0);
    if (value == m_position)
        return;
    m_position = value;
    update();
    emit changed();
}

void TCvCompass::setTicksColor(const QColor& colour)
{
    if (colour != m_ticks) {
        m_ticks = colour;
        rebuildDial();
    }
}

void TCvCompass::setColorZone1(const QColor& colour)
{
    m_zone1 = colour;
    rebuildDial();
}

void TCvCompass::setNeedleColor(const QColor& colour)
{
    m_needle = colour;
    update();
}

void TCvCompass::setNeedleBaseWidth(int width)
{
    m_needleBase = std::max(0, width);
    update();
}

void TCvCompass::setNeedleLength(int length)
{
    // A negative length is a valid setting: paintEvent() then uses the radius.
    m_needleLength = length;
    update();
}

void TCvCompass::setCenterDotColor(const QColor& colour)
{
    m_centreDot = colour;
    update();
}

void TCvCompass::setCenterDotWidth(int width)
{
    m_centreDotWidth = std::max(0, width);
    update();
}

void TCvCompass::setCaption(const QString& caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        rebuildDial();
    }
}

void TCvCompass::setBackground(const QColor& colour)
{
    m_background = colour;
    rebuildDial();
}

void TCvCompass::resizeEvent(QResizeEvent*)
{
    rebuildDial();
}

QStringList TCvCompass::DirectionLabels()
{
    QStringList labels;
    // rebuildDial() puts label i at i * 45 degrees, so the order of the keys matters.
    for (const char* key : {"IDS_COMPASS_N", "IDS_COMPASS_NE", "IDS_COMPASS_E", "IDS_COMPASS_SE", "IDS_COMPASS_S",
                            "IDS_COMPASS_SW", "IDS_COMPASS_W", "IDS_COMPASS_NW"})
        labels << Translations::tr(key);
    return labels;
}

void TCvCompass::rebuildDial()
{
    if (width() <= 0 || height() <= 0)
        return;
    m_dial = QPixmap(size());
    m_dial.fill(m_background);
    QPainter p(&m_dial);
    const int r = radius();
    const QPoint c = centre();
    // The ring spans radii R - 2 to R + 18.
    p.setPen(m_zone1);
    p.setBrush(m_zone1);
    p.drawEllipse(c, r + RingWidth, r + RingWidth);
    p.setPen(m_background);
    p.setBrush(m_background);
    p.drawEllipse(c, r - 2, r - 2);

    p.setPen(QPen(m_ticks, 1));
    for (int k = 0; k <= TickCount; ++k) {
        const double angle = 360.0 + k * 360.0 / TickCount;
        // k = 0, 8, 16 and so on get the long tick under a label, k = 4, 12, 20 the medium one
        // halfway between, the rest the short one.
        const int length = (k + TickPhase) % 8 == 0 ? MediumTick : (k + TickPhase) % 4 == 0 ? LongTick : ShortTick;
        p.drawLine(pointAt(r, angle), pointAt(r + length, angle));
    }
    p.setPen(Qt::white);
    const QFontMetrics metrics(font());
    const QStringList labels = DirectionLabels();
    for (int i = 0; i < int(labels.size()); ++i) {
        const QPoint at = pointAt(r + LabelDistance, 360.0 + i * 45.0);
        const QString& label = labels[i];
        p.drawText(at.x() - metrics.horizontalAdvance(label) / 2, at.y() - metrics.height() / 2 + metrics.ascent(),
                   label);
    }
    int top = height() / 2 + m_needleBase;
    // An empty part still moves down one line, so "A||B" leaves a gap.
    for (const QString& line : m_caption.split(QLatin1Char('|'))) {
        if (!m_caption.isEmpty())
            p.drawText(c.x() - metrics.horizontalAdvance(line) / 2, top + metrics.ascent(), line);
        top += metrics.height();
    }
    update();
}

void TCvCompass::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_dial.size() != size())
        rebuildDial();
    p.drawPixmap(0, 0, m_dial);
    p.setRenderHint(QPainter::Antialiasing);
    const int length = m_needleLength < 0 ? radius() : m_needleLength;
    const double angle = m_position;
    QPainterPath needle;
    // The tip lies at the needle's length, the base corners half the base width to either side of
    // the hub. With a base width of 1 both corners truncate to the centre, and the pen alone draws
    // the needle as a line.
    needle.moveTo(pointAt(length, angle));
    needle.lineTo(pointAt(m_needleBase / 2.0, angle - 90));
    needle.lineTo(pointAt(m_needleBase / 2.0, angle + 90));
    needle.closeSubpath();
    p.setPen(QPen(m_needle, 1));
    p.setBrush(m_needle);
    p.drawPath(needle);
    p.drawEllipse(centre(), m_needleBase, m_needleBase);
    p.setPen(m_centreDot);
    p.setBrush(m_centreDot);
    p.drawEllipse(centre(), m_centreDotWidth, m_centreDotWidth);
}

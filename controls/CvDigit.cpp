/*
 * Turns a number into text and draws that text as seven-segment cells. displayText() rounds, pads
 * and drops a meaningless minus; paintEvent() walks the result, turns each character into a bit
 * mask and hands it to drawCell(), which draws one polygon per bit. The decimal point gets no cell
 * of its own but is drawn with the digit before it.
 */
#include "CvDigit.h"

#include <algorithm>

#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>

#include <cmath>

TCvDigitGroup::TCvDigitGroup(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(120, 35);
}

void TCvDigitGroup::setValue(double value)
{
    // The comparison is exact, so a change too small to show in the decimals still emits
    // changed().
    if (value == m_value)
        return;
    m_value = value;
    update();
    emit changed();
}

void TCvDigitGroup::setDigits(int digits)
{
    // At least one digit is kept, because paintEvent() divides the width by this count.
    digits = std::max(1, digits);
    if (digits != m_digits) {
        m_digits = digits;
        update();
    }
}

void TCvDigitGroup::setDecimals(int decimals)
{
    decimals = std::max(0, decimals);
    if (decimals != m_decimals) {
        m_decimals = decimals;
        update();
    }
}

void TCvDigitGroup::setLeadingZero(bool on)
{
    m_leadingZero = on;
    update();
}

void TCvDigitGroup::setActiveOnly(bool on)
{
    m_activeOnly = on;
    update();
}

void TCvDigitGroup::setOutlineColor(const QColor& colour)
{
    m_outline = colour;
    update();
}

void TCvDigitGroup::setPalette(const QColor& low, const QColor& high)
{
    m_low = low;
    m_high = high;
    update();
}

void TCvDigitGroup::setBackground(const QColor& colour)
{
    m_background = colour;
    update();
}

QString TCvDigitGroup::displayText() const
{
    if (!std::isfinite(m_value))
        return QString();
    QString text = QString::number(m_value, 'f', std::min(m_decimals, 99));
    // A small negative value can round to zero: -0.0004 with 3 decimals gives "-0.000", which is
    // shown as "0.000".
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    // The separator takes no cell: without decimals there is none to pad for.
    const qsizetype width = m_digits + (m_decimals > 0 ? 1 : 0);
    if (text.size() < width) {
        // Zeros go in after the minus: with 4 digits and 1 decimal the width is 5, so -1.5 becomes
        // "-01.5" and 1.5 becomes "001.5".
        if (m_leadingZero)
            text.insert(text.startsWith(QLatin1Char('-')) ? 1 : 0, QString(width - text.size(), QLatin1Char('0')));
        else
            text.prepend(QString(width - text.size(), QLatin1Char(' ')));
    }
    return text;
}

void TCvDigitGroup::drawCell(QPainter& p, int x0, int cellWidth, quint8 segments, bool point) const
{
    // About a sixth of the cell stays free on the right for the point. A cell 30 wide in a widget
    // 35 high gives w = 25, h = 34, e = 2 and strokes f = 4 thick.
    const int w = cellWidth - cellWidth / 6;
    const int h = height() - 1;
    const int e = std::max(1, std::min(w / 12, h / 12));
    const int f = 2 * e;
    const auto horizontal = [&](int t) {
        return QPolygon({QPoint(x0 + 2 + e, t + e), QPoint(x0 + 2 + f, t), QPoint(x0 + w - f - 2, t),
                         QPoint(x0 + w - e - 2, t + e), QPoint(x0 + w - f - 2, t + f), QPoint(x0 + 2 + f, t + f)});
    };
    const auto vertical = [&](int s, int t) {
        return QPolygon({QPoint(x0 + s, t + f + 2), QPoint(x0 + s + e, t + e + 2), QPoint(x0 + s + f, t + f + 2),
                         QPoint(x0 + s + f, t + h / 2 - e - 2), QPoint(x0 + s + e, t + h / 2 - 2),
                         QPoint(x0 + s, t + h / 2 - e - 2)});
    };
    // The position in this array is the bit number in the segment mask, so the order must match
    // the bits of Segments.
    const QPolygon shapes[8] = {horizontal(0),       horizontal(h / 2 - e), horizontal(h - f),
                                vertical(0, 0),      vertical(w - f, 0),    vertical(0, h / 2 - e),
                                vertical(w - f, h / 2 - e),
                                QPolygon(QRect(QPoint(x0 + w, h - f), QPoint(x0 + w + f, h)))};
    p.setPen(m_outline);
    for (int bit = 0; bit < 8; ++bit) {
        const bool lit = (segments >> bit) & 1;
        if (bit == 7 && !point)
            continue;
        if (!lit && m_activeOnly)
            continue;
        p.setBrush(lit ? m_high : m_low);
        p.drawPolygon(shapes[bit]);
    }
}

void TCvDigitGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    const QString text = displayText();
    // A number longer than the cells gets narrower cells: a cut-off digit would show another number.
    const qsizetype cells = text.size() - text.count(QLatin1Char('.'));
    // At 120 wide with 4 digits a cell is 30 wide; 12345.678 needs 8 cells and gets 15 each.
    const int cellWidth = width() / int(std::max<qsizetype>(m_digits, cells));
    int x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.'))
            continue;
        const bool point = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('.');
        // A padding blank takes its space but shows no unlit segments either.
        if (c == QLatin1Char(' ')) {
            x += cellWidth;
            continue;
        }
        quint8 segments = c == QLatin1Char('-') ? MinusSegments : c.isDigit() ? Segments[c.digitValue()] : 0;
        if (point && c.isDigit())
            segments |= 0x80;
        drawCell(p, x, cellWidth, segments, point);
        x += cellWidth;
    }
}

/*
 * Paints a bar of LEDs from stored state: paintEvent asks litLeds how many to light and styleOf
 * which colours each one takes, and the setters keep the values those two work from.
 */
#include "TLevelIndicator.h"

#include <QPainter>

#include <cmath>

TLevelIndicator::TLevelIndicator(QWidget* parent) : QWidget(parent)
{
    resize(257, 30);
}

void TLevelIndicator::setLedCount(int count)
{
    m_leds = std::clamp(count, 1, 100);
    update();
}

void TLevelIndicator::setRange(int minimum, int maximum)
{
    if (minimum >= maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    update();
}

void TLevelIndicator::setPosition(int position)
{
    if (position != m_position) {
        m_position = position;
        update();
    }
}

void TLevelIndicator::setStyles(const Style& low, const Style& middle, const Style& high, int percent1, int percent2)
{
    m_styles[0] = low;
    m_styles[1] = middle;
    m_styles[2] = high;
    m_percent1 = std::clamp(percent1, 0, 100);
    m_percent2 = std::clamp(percent2, 0, 100 - m_percent1);
    update();
}

int TLevelIndicator::litLeds() const
{
    // The position is stored as given and limited only here. Flooring lights an LED once its whole
    // share is reached: 149 of 0..150 with 15 LEDs gives 14.
    const double share = double(std::clamp(m_position, m_minimum, m_maximum) - m_minimum) / (m_maximum - m_minimum);
    return int(std::floor(share * m_leds));
}

int TLevelIndicator::styleOf(int led) const
{
    // The LED's middle decides its band: of 15 LEDs with 26 per cent low, LED 3 (23.3) is low and
    // LED 4 (30) is not.
    const double share = (led + 0.5) * 100.0 / m_leds;
    if (share < m_percent1)
        return 1;
    if (share < m_percent1 + m_percent2)
        return 2;
    return 3;
}

void TLevelIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const int lit = litLeds();
    const double pitch = double(width()) / m_leds;
    const int gap = pitch > 4 ? 2 : 0;
    for (int i = 0; i < m_leds; ++i) {
        const Style& s = m_styles[styleOf(i) - 1];
        const QRectF led(i * pitch + gap / 2.0, 2, pitch - gap, height() - 4);
        p.fillRect(led, i < lit ? s.Lit : s.Unlit);
    }
}

/*
 * Draws a dial gauge wholly from stored state: the setters limit what they are given, keep it in
 * members and request a repaint, and paintEvent rebuilds the picture from those members. Angles
 * are measured clockwise from straight up, so the sweep runs from -135 to +135 degrees and a point
 * at radius r and angle a lies at (r sin a, -r cos a) from the centre.
 */
#include "TAngularMeter.h"

#include "platform/RegionalSettings.h"

#include <QPainter>

#include <cmath>
#include <numbers>

TAngularMeter::TAngularMeter(QWidget* parent) : QWidget(parent)
{
    resize(165, 165);
}

void TAngularMeter::setRange(double minimum, double maximum)
{
    // The negated test also refuses NaN bounds. Keeping the minimum below the maximum keeps the
    // divisor in zoneOf and needleAngle above zero.
    if (!(minimum < maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    update();
}

void TAngularMeter::setPosition(double value)
{
    // std::clamp would let NaN through. Either infinity also lands on the minimum, so +infinity
    // does not show as full scale.
    if (!std::isfinite(value))
        value = m_minimum;
    value = std::clamp(value, m_minimum, m_maximum);
    if (value != m_position) {
        m_position = value;
        update();
    }
}

void TAngularMeter::setZones(const QColor& zone1, const QColor& zone2, const QColor& zone3, int percent1, int percent2)
{
    m_zones[0] = zone1;
    m_zones[1] = zone2;
    m_zones[2] = zone3;
    m_percent1 = std::clamp(percent1, 0, 100);
    // The second zone gets at most what the first leaves: 70 and 50 are stored as 70 and 30, and
    // zone 3 is then empty.
    m_percent2 = std::clamp(percent2, 0, 100 - m_percent1);
    update();
}

void TAngularMeter::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TAngularMeter::setScale(int majorTicks, int labels, int decimals, const QColor& textColour)
{
    // paintEvent divides by m_majorTicks - 1, so two is the least it can take.
    m_majorTicks = std::max(2, majorTicks);
    m_labels = std::max(0, labels);
    m_decimals = std::clamp(decimals, 0, 6);
    m_textColour = textColour;
    update();
}

int TAngularMeter::zoneOf(double value) const
{
    // A share on a boundary belongs to the higher zone: with 30 and 10 per cent, 35 gives zone 2
    // and exactly 40 gives zone 3.
    const double share = (value - m_minimum) / (m_maximum - m_minimum) * 100.0;
    if (share < m_percent1)
        return 1;
    if (share < m_percent1 + m_percent2)
        return 2;
    return 3;
}

double TAngularMeter::needleAngle() const
{
    return -SweepDegrees / 2 + (m_position - m_minimum) / (m_maximum - m_minimum) * SweepDegrees;
}

void TAngularMeter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const int side = std::max(10, std::min(width(), height()) - 10);
    const QRectF dial((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    const double band = std::max(4.0, side / 14.0);
    // Qt's angles run counter-clockwise from three o'clock in sixteenths of a degree.
    const auto qtAngle = [](double clockwiseFromUp) { return int((90.0 - clockwiseFromUp) * 16.0); };
    double start = -SweepDegrees / 2;
    const double shares[3] = {double(m_percent1), double(m_percent2), 100.0 - m_percent1 - m_percent2};
    for (int zone = 0; zone < 3; ++zone) {
        const double sweep = shares[zone] / 100.0 * SweepDegrees;
        if (sweep > 0) {
            p.setPen(QPen(m_zones[zone], band, Qt::SolidLine, Qt::FlatCap));
            // The pen straddles its path, so the path moves in by half the band to keep the stroke
            // inside the dial.
            const QRectF arc = dial.adjusted(band / 2, band / 2, -band / 2, -band / 2);
            // A negative span runs clockwise; 30 per cent sweeps 81 degrees, passed as -1296.
            p.drawArc(arc, qtAngle(start), -int(sweep * 16.0));
        }
        start += sweep;
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int tick = 0; tick < m_majorTicks; ++tick) {
        const double a =
            (-SweepDegrees / 2 + tick * SweepDegrees / (m_majorTicks - 1)) * std::numbers::pi / 180.0;
        const QPointF c = dial.center();
        const double r = side / 2.0 - band;
        p.drawLine(c + QPointF(r * std::sin(a), -r * std::cos(a)), c + QPointF((r - 6) * std::sin(a), -(r - 6) * std::cos(a)));
    }
    const QColor text = m_textColour.isValid() ? m_textColour : palette().color(QPalette::WindowText);
    p.setPen(text);
    // Testing for more than one label protects the division by m_labels - 1.
    for (int label = 0; label < m_labels && m_labels > 1; ++label) {
        const double share = double(label) / (m_labels - 1);
        const double a = (-SweepDegrees / 2 + share * SweepDegrees) * std::numbers::pi / 180.0;
        const double r = side / 2.0 - band - 18;
        const QPointF at = dial.center() + QPointF(r * std::sin(a), -r * std::cos(a));
        const QString value = RegionalSettings::ShownNumber(m_minimum + share * (m_maximum - m_minimum), m_decimals);
        p.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, value);
    }
    if (!m_caption.isEmpty())
        p.drawText(QRectF(dial.left(), dial.center().y() + side / 6.0, dial.width(), 20), Qt::AlignCenter,
                   m_caption);
    const double a = needleAngle() * std::numbers::pi / 180.0;
    const QPointF c = dial.center();
    const double r = side / 2.0 - band - 4;
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(c, c + QPointF(r * std::sin(a), -r * std::cos(a)));
    p.setBrush(Qt::black);
    p.drawEllipse(c, 4, 4);
}

#include "uTestIcons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <QStyle>
#include <QStyleOption>

#include <array>
#include <cmath>

namespace
{
// Every picture is drawn on a 32 x 32 grid and scaled.
constexpr double Grid = 32.0;

const QColor Outline(60, 60, 60);
const QColor Steel(170, 175, 182);
const QColor Red(200, 30, 30);
const QColor Green(30, 150, 60);
const QColor Blue(30, 90, 200);

// An arrow with its tip at \a tip, \a length long downwards (negative: upwards, pointing down), its head
// \a head long and as wide as long.
QPainterPath verticalArrow(QPointF tip, double length, double head)
{
    const double headY = tip.y() + (length > 0 ? head : -head);
    const double endY = tip.y() + length;
    const double halfShaft = head / 3.0;
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip.x() + head * 0.8, headY);
    arrow.lineTo(tip.x() + halfShaft, headY);
    arrow.lineTo(tip.x() + halfShaft, endY);
    arrow.lineTo(tip.x() - halfShaft, endY);
    arrow.lineTo(tip.x() - halfShaft, headY);
    arrow.lineTo(tip.x() - head * 0.8, headY);
    arrow.closeSubpath();
    return arrow;
}

// A gauge with its needle swung up to the right and an arrow pointing up.
void drawAccel(QPainter& p)
{
    p.setPen(QPen(Outline, 2.0));
    p.setBrush(QColor(245, 245, 245));
    p.drawPie(QRectF(2, 6, 28, 28), 0, 180 * 16);
    p.setPen(QPen(Outline, 1.2));
    for (int k = 0; k <= 6; ++k) {
        const double a = M_PI * k / 6.0;
        p.drawLine(QPointF(16 - 12 * std::cos(a), 20 - 12 * std::sin(a)),
                   QPointF(16 - 9.5 * std::cos(a), 20 - 9.5 * std::sin(a)));
    }
    p.setPen(QPen(Red, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 20), QPointF(24, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(16, 20), 2.2, 2.2);
    p.setBrush(Green);
    p.drawPath(verticalArrow(QPointF(26, 21), 10.0, 6.0));
}

// A push button on its base with an arrow pressing it down.
void drawTrigger(QPainter& p)
{
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Steel);
    p.drawRoundedRect(QRectF(5, 24, 22, 6), 2, 2);
    p.setBrush(Red);
    p.drawRoundedRect(QRectF(9, 17, 14, 8), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(11, 18.5, 6, 2.5), 1, 1);
    p.setBrush(Outline);
    p.drawPath(verticalArrow(QPointF(16, 15), -13.0, 7.0));
}

// Speed over time: up from standstill and down to standstill again.
void drawZeroToZero(QPainter& p)
{
    p.setPen(QPen(Outline, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(3, 29));
    p.drawLine(QPointF(3, 29), QPointF(30, 29));
    QPainterPath curve;
    curve.moveTo(5, 28);
    curve.cubicTo(9, 20, 11, 7, 15, 6);
    curve.lineTo(20, 6);
    curve.cubicTo(23, 7, 25, 18, 28, 28);
    p.setPen(QPen(Blue, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(5, 28), 2.3, 2.3);
    p.setBrush(Red);
    p.drawEllipse(QPointF(28, 28), 2.3, 2.3);
}

// A closed track with its start/finish flag.
void drawCircuit(QPainter& p)
{
    QPainterPath track;
    track.moveTo(8, 26);
    track.cubicTo(2, 24, 2, 10, 8, 7);
    track.cubicTo(13, 4, 16, 12, 21, 8);
    track.cubicTo(27, 4, 31, 12, 28, 18);
    track.cubicTo(26, 23, 20, 20, 17, 25);
    track.cubicTo(15, 28, 11, 27, 8, 26);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(track);
    p.setPen(QPen(Qt::white, 0.9, Qt::DashLine));
    p.drawPath(track);
    // Chequered flag on a pole.
    p.setPen(QPen(Outline, 1.2));
    p.drawLine(QPointF(12, 30), QPointF(12, 14));
    constexpr double Square = 2.5;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            p.setPen(Qt::NoPen);
            p.setBrush((row + col) % 2 == 0 ? Qt::black : Qt::white);
            p.drawRect(QRectF(12 + col * Square, 14 + row * Square, Square, Square));
        }
    p.setPen(QPen(Outline, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12, 14, 4 * Square, 3 * Square));
}

// A drilled brake disc with its calliper.
void drawBrake(QPainter& p)
{
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Steel);
    p.drawEllipse(QPointF(15, 17), 13, 13);
    p.setBrush(QColor(120, 124, 130));
    p.drawEllipse(QPointF(15, 17), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * M_PI * k / 8.0;
        p.drawEllipse(QPointF(15 + 9 * std::cos(a), 17 + 9 * std::sin(a)), 1.1, 1.1);
    }
    p.drawEllipse(QPointF(15, 17), 1.6, 1.6);
    p.setPen(QPen(Outline, 1.2));
    p.setBrush(Red);
    QPainterPath calliper;
    calliper.moveTo(18, 3);
    calliper.cubicTo(26, 3, 31, 9, 31, 15);
    calliper.lineTo(26, 15);
    calliper.cubicTo(26, 11, 23, 8, 18, 8);
    calliper.closeSubpath();
    p.drawPath(calliper);
}

void drawStopwatch(QPainter& p, int icon)
{
    const QColor face = QColor::fromHsv((icon * 47) % 360, 90, 235);
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(Steel);
    p.drawRect(QRectF(14, 1.5, 4, 4));
    p.setBrush(face);
    p.drawEllipse(QPointF(16, 18), 12, 12);
    p.setPen(QPen(Outline, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 18), QPointF(16, 9));
    p.drawLine(QPointF(16, 18), QPointF(21, 21));
}
} // namespace

namespace
{
// The sizes the pictures come in, as if each had been drawn once at each of them.
constexpr std::array<int, 4> PictureSides{16, 24, 32, 48};

// A picture is drawn when a size of it is first asked for, not when the icon is made: a report generator
// makes sixteen test buttons' icons at every start, and most are not seen until a menu opens.
class PictureIconEngine final : public QIconEngine
{
public:
    explicit PictureIconEngine(int icon) : m_icon(icon) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(drawnSide(size), std::min(size.width(), size.height()));
        return {std::max(side, 0), std::max(side, 0)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty())
            return {};
        const bool generated = mode == QIcon::Disabled || mode == QIcon::Selected;
        const quint64 key = (quint64(actual.width()) << 8) | (generated ? quint64(mode) + 1 : 0);
        if (const auto found = m_cache.constFind(key); found != m_cache.cend())
            return *found;
        QPixmap picture = TestIcons::Picture(m_icon, drawnSide(size));
        if (picture.size() != actual)
            picture = picture.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (generated) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_cache.insert(key, picture);
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(rect.size(), mode, state);
        QRect placed(QPoint(), picture.size());
        placed.moveCenter(rect.center());
        painter->drawPixmap(placed, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : PictureSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_icon); }
    QString key() const override { return QStringLiteral("TestIcons"); }

private:
    // The smallest side that covers the size asked for, else the largest: a smaller size is scaled down from it.
    static int drawnSide(const QSize& size)
    {
        const int wanted = std::min(size.width(), size.height());
        for (const int side : PictureSides)
            if (side >= wanted)
                return side;
        return PictureSides.back();
    }

    int m_icon;
    QHash<quint64, QPixmap> m_cache;
};
} // namespace

namespace TestIcons
{
QPixmap Picture(int icon, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / Grid, side / Grid);
    switch (icon) {
    case Accel:
        drawAccel(painter);
        break;
    case Trigger:
        drawTrigger(painter);
        break;
    case ZeroToZero:
        drawZeroToZero(painter);
        break;
    case Circuit:
        drawCircuit(painter);
        break;
    case Brake:
        drawBrake(painter);
        break;
    default:
        drawStopwatch(painter, icon);
        break;
    }
    return pixmap;
}

QIcon Icon(int icon)
{
    return QIcon(new PictureIconEngine(icon));
}
} // namespace TestIcons

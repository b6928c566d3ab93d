#pragma once
// A compass dial: ticks, eight direction labels, a coloured ring, a needle pointing at Position (degrees
// clockwise from straight up, held within 0..360) and a caption of '|'-separated lines below the hub. The
// dial is drawn once into a picture and rebuilt only when its size, colours, labels or caption change.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class TCvCompass : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LabelInset = 45;
    static constexpr int RingWidth = 18;
    static constexpr int LabelDistance = 30;

    explicit TCvCompass(QWidget* parent = nullptr);

    /// Stores the value within 0..360; emits changed() when the stored value changed.
    void setPosition(double value);
    [[nodiscard]] double position() const { return m_position; }
    void setTicksColor(const QColor& colour);
    void setColorZone1(const QColor& colour);
    void setNeedleColor(const QColor& colour);
    void setNeedleBaseWidth(int width);
    void setNeedleLength(int length);
    void setCenterDotColor(const QColor& colour);
    void setCenterDotWidth(int width);
    void setCaption(const QString& caption);
    void setBackground(const QColor& colour);

    /// The eight direction labels the dial draws, clockwise from north, in the user's language.
    [[nodiscard]] static QStringList DirectionLabels();

    /// The dial's centre and radius for the current size (radius at least 1).
    [[nodiscard]] QPoint centre() const { return {width() / 2, height() / 2}; }
    [[nodiscard]] int radius() const;
    /// The point at distance r and angle a (degrees clockwise from up), offsets truncated.
    [[nodiscard]] QPoint pointAt(double r, double angle) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildDial();

    double m_position = 0;
    QColor m_ticks{Qt::white};
    QColor m_zone1{Qt::black};
    QColor m_needle{Qt::white};
    QColor m_centreDot{Qt::white};
    QColor m_background{Qt::black};
    int m_needleBase = 1;
    int m_needleLength = -1;
    int m_centreDotWidth = 2;
    QString m_caption;
    QPixmap m_dial;
};

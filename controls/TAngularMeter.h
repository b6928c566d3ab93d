#pragma once
// An angular meter: a needle over a 270-degree dial from Minimum to Maximum with three coloured zones from
// the minimum upward: zone 1 over Percent1 per cent of the range, zone 2 over the next Percent2 per cent,
// zone 3 over the rest.
#include <QColor>
#include <QWidget>

class TAngularMeter : public QWidget
{
    Q_OBJECT
public:
    static constexpr double SweepDegrees = 270.0;

    explicit TAngularMeter(QWidget* parent = nullptr);

    void setRange(double minimum, double maximum);
    [[nodiscard]] double minimum() const { return m_minimum; }
    [[nodiscard]] double maximum() const { return m_maximum; }
    /// The needle's value, held within the range.
    void setPosition(double value);
    [[nodiscard]] double position() const { return m_position; }
    void setZones(const QColor& zone1, const QColor& zone2, const QColor& zone3, int percent1, int percent2);
    [[nodiscard]] QColor zoneColour(int zone) const { return m_zones[std::clamp(zone, 1, 3) - 1]; }
    [[nodiscard]] int percent1() const { return m_percent1; }
    [[nodiscard]] int percent2() const { return m_percent2; }
    /// The zone (1..3) a value lies in.
    [[nodiscard]] int zoneOf(double value) const;
    /// The needle's angle in degrees clockwise from straight up.
    [[nodiscard]] double needleAngle() const;
    /// Text under the needle's hub; empty shows none.
    void setCaption(const QString& caption);
    [[nodiscard]] QString caption() const { return m_caption; }
    /// Scale: \a majorTicks ticks over the sweep, \a labels values written along it (0 none) with
    /// \a decimals decimals, in \a textColour (labels and caption).
    void setScale(int majorTicks, int labels, int decimals, const QColor& textColour);
    [[nodiscard]] int labelCount() const { return m_labels; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_minimum = 0, m_maximum = 10, m_position = 0;
    QColor m_zones[3] = {Qt::red, Qt::yellow, Qt::green};
    int m_percent1 = 30, m_percent2 = 10;
    QString m_caption;
    int m_majorTicks = 11, m_labels = 0, m_decimals = 0;
    QColor m_textColour;
};

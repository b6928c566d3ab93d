#pragma once
// An LED level bar: a row of LEDs over Minimum..Maximum lit up to Position, in three styles of lit and unlit
// colour by band: the low band over Percent1 per cent of the LEDs, the middle band over the next Percent2,
// the high band over the rest.
#include <QColor>
#include <QWidget>

class TLevelIndicator : public QWidget
{
    Q_OBJECT
public:
    struct Style {
        QColor Lit, Unlit;
    };

    explicit TLevelIndicator(QWidget* parent = nullptr);

    void setLedCount(int count);
    [[nodiscard]] int ledCount() const { return m_leds; }
    void setRange(int minimum, int maximum);
    [[nodiscard]] int minimum() const { return m_minimum; }
    [[nodiscard]] int maximum() const { return m_maximum; }
    void setPosition(int position);
    [[nodiscard]] int position() const { return m_position; }
    /// Styles 1 (low), 2 (middle), 3 (high) and the band percentages.
    void setStyles(const Style& low, const Style& middle, const Style& high, int percent1, int percent2);
    [[nodiscard]] int percent1() const { return m_percent1; }
    [[nodiscard]] int percent2() const { return m_percent2; }
    /// The LEDs lit at the current position.
    [[nodiscard]] int litLeds() const;
    /// The style (1..3) of LED i (0-based).
    [[nodiscard]] int styleOf(int led) const;
    [[nodiscard]] Style style(int number) const { return m_styles[std::clamp(number, 1, 3) - 1]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_leds = 15;
    int m_minimum = 0, m_maximum = 150, m_position = 0;
    Style m_styles[3] = {{Qt::red, QColor(128, 0, 0)}, {Qt::yellow, QColor(128, 128, 0)}, {Qt::green, QColor(0, 128, 0)}};
    int m_percent1 = 26, m_percent2 = 20;
};

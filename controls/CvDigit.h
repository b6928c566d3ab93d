#pragma once
// A row of seven-segment digits showing a number with a fixed count of digits and decimals, padded with
// zeros (after a leading '-') or blanks. The value is shown as given for every number of decimals.
#include <QColor>
#include <QWidget>

class TCvDigitGroup : public QWidget
{
    Q_OBJECT
public:
    /// Segment bits: 0 top, 1 middle, 2 bottom, 3 upper left, 4 upper right, 5 lower left, 6 lower right,
    /// 7 decimal point.
    static constexpr quint8 Segments[10] = {0x7D, 0x50, 0x37, 0x57, 0x5A, 0x4F, 0x6F, 0x51, 0x7F, 0x5F};
    static constexpr quint8 MinusSegments = 0x02;

    explicit TCvDigitGroup(QWidget* parent = nullptr);

    /// Emits changed() when the value changed.
    void setValue(double value);
    [[nodiscard]] double value() const { return m_value; }
    void setDigits(int digits);
    [[nodiscard]] int digits() const { return m_digits; }
    void setDecimals(int decimals);
    [[nodiscard]] int decimals() const { return m_decimals; }
    void setLeadingZero(bool on);
    void setActiveOnly(bool on);
    void setOutlineColor(const QColor& colour);
    void setPalette(const QColor& low, const QColor& high);
    [[nodiscard]] QColor paletteLow() const { return m_low; }
    [[nodiscard]] QColor paletteHigh() const { return m_high; }
    void setBackground(const QColor& colour);
    [[nodiscard]] QColor background() const { return m_background; }

    /// The text the cells show: the value with its decimals, padded to digits characters plus the separator ('.' as the
    /// separator); empty for a value that is not a finite number.
    [[nodiscard]] QString displayText() const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawCell(QPainter& painter, int x0, int cellWidth, quint8 segments, bool point) const;

    double m_value = 0;
    int m_digits = 4;
    int m_decimals = 3;
    bool m_leadingZero = true;
    bool m_activeOnly = false;
    QColor m_outline{Qt::black};
    QColor m_low{0, 128, 0};
    QColor m_high{0, 255, 0};
    QColor m_background{Qt::black};
};

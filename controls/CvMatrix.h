#pragma once
// LED dot-matrix text: a row (or column) of 5 x 7 LED cells showing a short line of text, each character in
// a colour of its own, optionally scrolling. Inline colour codes: '%' + '1'..'9' or 'A'..'G' (either case)
// switches the colour, '%%' is a per cent sign, '%' + anything else returns to the default colour. The
// control takes the size of its cells and bevel whatever size it is given.
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

class TCvMatrix : public QWidget
{
    Q_OBJECT
public:
    enum class LedStyle { ls9x13, ls14x20, ls19x27 };
    enum class Alignment { LeftJustify, RightJustify, Center };
    enum class TextStyle { UpperCase, LowerCase, AsIs, ProperCase };
    enum class Orientation { Horizontal, Vertical };
    enum class ScrollDirection { RightToLeft, LeftToRight };

    /// The frame around the cells; its inset is outer width + inner space + inner width on every side.
    struct Bevel {
        int OuterWidth = 0;
        int InnerSpace = 0;
        int InnerWidth = 2;
        QColor InnerColour = Qt::black;
        [[nodiscard]] int Inset() const { return OuterWidth + InnerSpace + InnerWidth; }
    };

    explicit TCvMatrix(QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }
    /// The characters shown after colour codes and text style, and their colour codes ('-' default).
    [[nodiscard]] QString shownText() const { return m_shown; }
    [[nodiscard]] QString colourCodes() const { return m_codes; }

    void setLeds(int leds);
    [[nodiscard]] int leds() const { return m_leds; }
    void setSpacing(int spacing);
    [[nodiscard]] int spacing() const { return m_spacing; }
    void setLedStyle(LedStyle style);
    [[nodiscard]] LedStyle ledStyle() const { return m_style; }
    void setLedsVisible(bool visible);
    void setAlignment(Alignment alignment);
    void setTextStyle(TextStyle style);
    void setOrientation(Orientation orientation);
    void setScrollDirection(ScrollDirection direction) { m_direction = direction; }
    void setAutoScroll(bool on);
    void setTimeInterval(int ms) { m_timer.setInterval(ms); }
    /// Unlit dots (low) and the default lit colour (high).
    void setPalette(const QColor& low, const QColor& high);
    [[nodiscard]] QColor paletteLow() const { return m_low; }
    [[nodiscard]] QColor paletteHigh() const { return m_high; }
    void setBackground(const QColor& colour);
    void setBevel(const Bevel& bevel);

    /// Index (1-based, may lie outside the text) of the character in the first cell.
    [[nodiscard]] int firstIndex() const { return m_first; }
    /// Width and height of one cell for the style.
    [[nodiscard]] static QSize cellSize(LedStyle style);
    /// The control's size for its cells and bevel.
    [[nodiscard]] QSize requiredSize() const;
    /// The colour of a colour code.
    [[nodiscard]] QColor codeColour(QChar code) const;
    /// One scroll step, as the timer runs it.
    void scrollStep();

signals:
    void scrollDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void parse();
    void applyAlignment();
    void adjustSize();
    void drawCell(QPainter& painter, int x, int y, int index) const;
    /// One cell with its unlit dots and, for a code of 0..255, that character lit in colour.
    [[nodiscard]] const QPixmap& cellPixmap(int code, QColor colour) const;

    QString m_text, m_shown, m_codes;
    int m_first = 1;
    LedStyle m_style = LedStyle::ls14x20;
    int m_leds = 15;
    bool m_ledsVisible = true;
    int m_spacing = 2;
    Alignment m_alignment = Alignment::LeftJustify;
    QColor m_low{0, 128, 0};
    QColor m_high{0, 255, 0};
    QColor m_background{Qt::black};
    bool m_autoScroll = false;
    ScrollDirection m_direction = ScrollDirection::RightToLeft;
    TextStyle m_textStyle = TextStyle::UpperCase;
    Orientation m_orientation = Orientation::Horizontal;
    Bevel m_bevel;
    QTimer m_timer;
    mutable QHash<quint64, QPixmap> m_cells;
};

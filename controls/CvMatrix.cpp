/*
 * Shows text on a row or column of 5 x 7 dot cells, with colour codes inside the text and optional
 * scrolling. parse() splits m_text into the characters to show and one colour code for each, and
 * paintEvent() draws m_leds cells starting at character m_first, which comes from the alignment
 * or, while scrolling, from the timer. The cells are copied from pictures cached in m_cells. A
 * setter that changes the geometry must end in adjustSize(), and one that changes how a cell looks
 * must clear m_cells.
 */
#include "CvMatrix.h"

#include "CvMatrixFont.h"

#include <QPainter>

namespace
{
// Dot size d and cell size belong together: with one pixel between dots a cell is 5 * (d + 1) - 1
// wide and 7 * (d + 1) - 1 high, so d = 3 gives 19 x 27. A new style needs both values.
int dotSize(TCvMatrix::LedStyle style)
{
    switch (style) {
    case TCvMatrix::LedStyle::ls9x13: return 1;
    case TCvMatrix::LedStyle::ls14x20: return 2;
    default: return 3;
    }
}

// Windows colour values of the codes '1'..'9', 'A'..'G'.
QColor tableColour(int index)
{
    static const QRgb Table[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    return QColor(Table[index]);
}
} // namespace

TCvMatrix::TCvMatrix(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &TCvMatrix::scrollStep);
    adjustSize();
}

QSize TCvMatrix::cellSize(LedStyle style)
{
    switch (style) {
    case LedStyle::ls9x13: return {9, 13};
    case LedStyle::ls14x20: return {14, 20};
    default: return {19, 27};
    }
}

QSize TCvMatrix::requiredSize() const
{
    const QSize cell = cellSize(m_style);
    const int inset = m_bevel.Inset();
    const int run = [&](int size) { return size * m_leds + (m_leds - 1) * m_spacing; }(
        m_orientation == Orientation::Horizontal ? cell.width() : cell.height());
    if (m_orientation == Orientation::Horizontal)
        return {run + 2 * inset, cell.height() + 2 * inset};
    return {cell.width() + 2 * inset, run + 2 * inset};
}

void TCvMatrix::adjustSize()
{
    // The size is fixed to the cells and the bevel, so a layout cannot stretch the widget.
    setFixedSize(requiredSize());
    update();
}

void TCvMatrix::setText(const QString& text)
{
    m_text = text;
    parse();
    update();
}

// Fills m_shown and m_codes in step, one code per shown character, since drawCell() uses one index
// for both. For example "%AHi%%%-x" gives the characters "Hi%x" with the codes "AAA-".
void TCvMatrix::parse()
{
    m_shown.clear();
    m_codes.clear();
    QChar code = QLatin1Char('-');
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (c != QLatin1Char('%')) {
            m_shown += c;
            m_codes += code;
            continue;
        }
        // A lone '%' at the end shows nothing.
        if (i + 1 >= m_text.size()) {
            code = QLatin1Char('-');
            break;
        }
        const QChar next = m_text.at(++i);
        if (next == QLatin1Char('%')) {
            m_shown += next;
            m_codes += code;
            continue;
        }
        // A character that is no code is swallowed as well and switches back to the default
        // colour.
        code = QLatin1Char('-');
        const QChar upper = next.toUpper();
        if ((upper >= QLatin1Char('0') && upper <= QLatin1Char('9')) ||
            (upper >= QLatin1Char('A') && upper <= QLatin1Char('G')))
            code = upper;
    }
    // Case is changed only after the codes are taken out, and one character at a time, so m_shown
    // keeps the length of m_codes.
    for (qsizetype i = 0; i < m_shown.size(); ++i) {
        QChar& c = m_shown[i];
        switch (m_textStyle) {
        case TextStyle::UpperCase: c = c.toUpper(); break;
        case TextStyle::LowerCase:
        case TextStyle::ProperCase: c = c.toLower(); break;
        case TextStyle::AsIs: break;
        }
    }
    if (m_textStyle == TextStyle::ProperCase)
        for (QChar& c : m_shown)
            if (c != QLatin1Char(' ')) {
                c = c.toUpper();
                break;
            }
}

QColor TCvMatrix::codeColour(QChar code) const
{
    // '1' to '9' are table entries 0 to 8 and 'A' to 'G' entries 9 to 15. The codes '-' and '0'
    // fall through to the palette's high colour, which is looked up at each paint and so needs no
    // new parse().
    if (code >= QLatin1Char('1') && code <= QLatin1Char('9'))
        return tableColour(code.unicode() - '1');
    if (code >= QLatin1Char('A') && code <= QLatin1Char('G'))
        return tableColour(9 + code.unicode() - 'A');
    return m_high;
}

void TCvMatrix::setLeds(int leds)
{
    leds = std::max(1, leds);
    if (leds == m_leds)
        return;
    m_leds = leds;
    parse();
    adjustSize();
}

void TCvMatrix::setSpacing(int spacing)
{
    spacing = std::max(0, spacing);
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    adjustSize();
}

void TCvMatrix::setLedStyle(LedStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    m_cells.clear();
    adjustSize();
}

void TCvMatrix::setLedsVisible(bool visible)
{
    if (visible != m_ledsVisible) {
        m_ledsVisible = visible;
        m_cells.clear();
        update();
    }
}

void TCvMatrix::setAlignment(Alignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        update();
    }
}

void TCvMatrix::setTextStyle(TextStyle style)
{
    if (style != m_textStyle) {
        m_textStyle = style;
        // m_shown holds the characters with their case already changed, so it is built again from
        // the untouched m_text.
        parse();
        update();
    }
}

void TCvMatrix::setOrientation(Orientation orientation)
{
    if (orientation != m_orientation) {
        m_orientation = orientation;
        adjustSize();
    }
}

void TCvMatrix::setAutoScroll(bool on)
{
    m_autoScroll = on;
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

void TCvMatrix::setPalette(const QColor& low, const QColor& high)
{
    m_low = low;
    m_high = high;
    // The low colour and the background are painted into the cached cells but are not part of
    // their key, so old pictures would stay in use without this.
    m_cells.clear();
    update();
}

void TCvMatrix::setBackground(const QColor& colour)
{
    m_background = colour;
    m_cells.clear();
    update();
}

void TCvMatrix::setBevel(const Bevel& bevel)
{
    m_bevel = bevel;
    adjustSize();
}

// Sets m_first, the 1-based number of the character in the first cell; it may be below 1, which
// leaves blank cells in front. With 8 cells and 5 characters, right alignment gives -2 and
// centring gives 0, that is one blank before the text and two after it.
void TCvMatrix::applyAlignment()
{
    const int length = int(m_shown.size());
    switch (m_alignment) {
    case Alignment::LeftJustify: m_first = 1; break;
    case Alignment::RightJustify: m_first = length - m_leds + 1; break;
    case Alignment::Center: m_first = 1 - (m_leds - length) / 2; break;
    }
}

// Moves the text one cell. m_first runs between 1 - m_leds, where all cells are blank, and the
// text length, where the last character stands in the first cell; at the end of a pass it reports
// scrollDone() and jumps to the other end.
void TCvMatrix::scrollStep()
{
    const int length = int(m_shown.size());
    if (m_direction == ScrollDirection::RightToLeft) {
        if (m_first < length) {
            ++m_first;
        } else {
            emit scrollDone();
            m_first = 1 - m_leds;
        }
    } else if (m_first > 1 - m_leds) {
        --m_first;
    } else {
        emit scrollDone();
        m_first = length;
    }
    update();
}

const QPixmap& TCvMatrix::cellPixmap(int code, QColor colour) const
{
    // A handful of characters and colours make up every text, so each cell is painted dot by dot once.
    const quint64 key = (quint64(quint32(code + 1)) << 32) | colour.rgba();
    if (const auto found = m_cells.constFind(key); found != m_cells.constEnd())
        return *found;
    const QSize cell = cellSize(m_style);
    QPixmap pixmap(cell);
    pixmap.fill(m_background);
    QPainter painter(&pixmap);
    const int d = dotSize(m_style);
    // Column 0 is the rightmost one, so bit 0 of a glyph row is its right dot.
    const auto dotLeft = [&](int column) { return cell.width() - d - column * (d + 1); };
    if (m_ledsVisible) {
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column) {
                const int left = dotLeft(column), top = row * (d + 1);
                // Unlit dots are thinner than lit ones where there is room: two diagonal pixels at
                // size 2, a plus sign at size 3. Lit dots are full squares painted over them.
                if (d == 1) {
                    painter.fillRect(left, top, 1, 1, m_low);
                } else if (d == 2) {
                    painter.fillRect(left, top, 1, 1, m_low);
                    painter.fillRect(left + 1, top + 1, 1, 1, m_low);
                } else {
                    painter.fillRect(left + 1, top, 1, 3, m_low);
                    painter.fillRect(left, top + 1, 3, 1, m_low);
                }
            }
    }
    if (code >= 0) {
        const TMatrixGlyph& glyph = MatrixGlyph(quint8(code));
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if ((glyph[std::size_t(row)] >> column) & 1)
                    painter.fillRect(dotLeft(column), row * (d + 1), d, d, colour);
    }
    // Painting must have ended before the pixmap is copied into the cache.
    painter.end();
    return *m_cells.insert(key, pixmap);
}

void TCvMatrix::drawCell(QPainter& painter, int x, int y, int index) const
{
    int code = -1;
    QColor colour;
    // Any index is allowed: one outside the text gives a blank cell, which alignment and scrolling
    // rely on.
    if (index >= 1 && index <= m_shown.size() && m_shown.at(index - 1) != QLatin1Char(' ')) {
        code = MatrixCode(m_shown.at(index - 1));
        colour = codeColour(m_codes.at(index - 1));
    }
    painter.drawPixmap(x, y, cellPixmap(code, colour));
}

void TCvMatrix::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_bevel.OuterWidth > 0) {
        painter.setPen(QPen(palette().color(QPalette::Light), m_bevel.OuterWidth));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (m_bevel.InnerWidth > 0) {
        // The inner frame is a set of nested one-pixel rectangles; the extra -1 keeps the right
        // and bottom edges inside the widget.
        const int inner = m_bevel.OuterWidth + m_bevel.InnerSpace;
        painter.setPen(QPen(m_bevel.InnerColour.isValid() ? QColor(Qt::darkGray) : QColor(Qt::black), 1));
        for (int i = 0; i < m_bevel.InnerWidth; ++i)
            painter.drawRect(rect().adjusted(inner + i, inner + i, -inner - i - 1, -inner - i - 1));
    }
    // While scrolling, m_first belongs to scrollStep(); aligning here would undo each step.
    if (!m_autoScroll)
        applyAlignment();
    const QSize cell = cellSize(m_style);
    const bool horizontal = m_orientation == Orientation::Horizontal;
    // The cells are centred, and at requiredSize() that leaves exactly the bevel inset on each
    // side.
    int x = horizontal ? (width() - (cell.width() * m_leds + m_spacing * (m_leds - 1))) / 2 : (width() - cell.width()) / 2;
    int y = horizontal ? (height() - cell.height()) / 2
                       : (height() - (cell.height() * m_leds + m_spacing * (m_leds - 1))) / 2;
    for (int n = 0; n < m_leds; ++n) {
        drawCell(painter, x, y, m_first + n);
        if (horizontal)
            x += cell.width() + m_spacing;
        else
            y += cell.height() + m_spacing;
    }
}

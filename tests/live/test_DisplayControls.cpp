// The painted display controls rendered into images: the LED matrix (colour codes, alignment, size,
// scrolling, font), the compass (clamping, geometry, needle) and the seven-segment digits.
#include "controls/CvCompass.h"
#include "controls/CvDigit.h"
#include "controls/CvMatrix.h"
#include "controls/CvMatrixFont.h"
#include "controls/TAngularMeter.h"
#include "controls/TLevelIndicator.h"

#include "RenderedImage.h"

#include <QImage>
#include <QSignalSpy>
#include <gtest/gtest.h>

// Codes are taken out of the text: shownText() is what reaches the cells, and colourCodes() has
// one entry per shown character, so the two strings match in length.
TEST(LedMatrix, ColourCodesAndCase)
{
    TCvMatrix matrix;
    // %A colours the characters after it up to the next code, here 3 and 4; %- returns to the
    // default.
    matrix.setText(QStringLiteral("12%A34%-5"));
    EXPECT_EQ(matrix.shownText(), QStringLiteral("12345"));
    EXPECT_EQ(matrix.colourCodes(), QStringLiteral("--AA-"));
    // Read in pairs, %% is a literal percent sign, %x names no colour and is dropped without
    // changing any, and the lowercase %c counts as %C for the 9.
    matrix.setText(QStringLiteral("%%%x7%c9"));
    EXPECT_EQ(matrix.shownText(), QStringLiteral("%79"));
    EXPECT_EQ(matrix.colourCodes(), QStringLiteral("--C"));
    EXPECT_EQ(matrix.codeColour(QLatin1Char('C')), QColor(255, 255, 0));
    matrix.setText(QStringLiteral("abc"));
    EXPECT_EQ(matrix.shownText(), QStringLiteral("ABC"));
}

TEST(LedMatrix, AlignmentSizeAndScrolling)
{
    TCvMatrix matrix;
    matrix.setLeds(11);
    matrix.setAlignment(TCvMatrix::Alignment::Center);
    matrix.setText(QStringLiteral("ABCD"));
    (void)render(matrix);
    EXPECT_EQ(matrix.firstIndex(), -2); // cells 1..3 blank, text in 4..7
    matrix.setText(QStringLiteral("ABCDEFGHIJKLMN"));
    (void)render(matrix);
    // Cell n shows character firstIndex() + n - 1. Fourteen characters are three too many for
    // eleven cells: centred, 2 to 12 show, with one lost on the left and two on the right;
    // right-justified, 4 to 14 show.
    EXPECT_EQ(matrix.firstIndex(), 2);
    matrix.setAlignment(TCvMatrix::Alignment::RightJustify);
    (void)render(matrix);
    EXPECT_EQ(matrix.firstIndex(), 4);

    matrix.setSpacing(3);
    matrix.setLedStyle(TCvMatrix::LedStyle::ls19x27);
    const int inset = TCvMatrix::Bevel{}.Inset();
    // Spacing lies only between cells: eleven cells have ten gaps of 3 pixels, hence the 30.
    EXPECT_EQ(matrix.size(), QSize(19 * 11 + 30 + 2 * inset, 27 + 2 * inset));

    TCvMatrix scroll;
    scroll.setLeds(3);
    scroll.setText(QStringLiteral("AB"));
    scroll.setAutoScroll(true);
    QSignalSpy done(&scroll, &TCvMatrix::scrollDone);
    QList<int> firsts;
    for (int i = 0; i < 6; ++i) {
        scroll.scrollStep();
        firsts << scroll.firstIndex();
    }
    // At 2 only the B is left, in the first cell. The next step wraps to -2, where all three cells
    // are blank, and the A enters on the right at -1. Six steps hold one such wrap and one
    // scrollDone.
    EXPECT_EQ(firsts, QList<int>({2, -2, -1, 0, 1, 2}));
    EXPECT_EQ(done.count(), 1);
}

TEST(LedMatrix, FontAndLitDots)
{
    EXPECT_EQ(MatrixGlyph('0'), (TMatrixGlyph{0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}));
    EXPECT_EQ(MatrixGlyph(0x80), (TMatrixGlyph{0x0E, 0x0A, 0x0E, 0, 0, 0, 0}));
    EXPECT_EQ(MatrixGlyph(':'), (TMatrixGlyph{0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}));
    // The loop variable is an int so that a failure prints the code as a number; a std::uint8_t
    // would be streamed as a character.
    for (int blank : {0x20, 0x81, 0x99, 0xBF, 0xF7})
        EXPECT_EQ(MatrixGlyph(std::uint8_t(blank)), TMatrixGlyph{}) << blank;
    // 0x21, 0x9A and 0xC0 directly follow blank codes tested above, so a blank range that ends one
    // code late fails here.
    for (int code : {0x21, 0x7F, 0x8A, 0x9A, 0xC0, 0xFF})
        EXPECT_NE(MatrixGlyph(std::uint8_t(code)), TMatrixGlyph{}) << code;
    EXPECT_EQ(MatrixCode(QChar(0x00B0)), 0x80);
    EXPECT_EQ(MatrixCode(QChar(0x4E2D)), 0x20) << "characters outside the font draw as blanks";

    TCvMatrix matrix;
    matrix.setLeds(1);
    // In this style a dot is a single pixel, so counting pixels of the lit colour counts dots.
    matrix.setLedStyle(TCvMatrix::LedStyle::ls9x13);
    matrix.setPalette(QColor(0, 64, 0), QColor(0, 255, 0));
    matrix.setText(QStringLiteral("1"));
    const QImage one = render(matrix);
    EXPECT_EQ(countColour(one, one.rect(), QColor(0, 255, 0)), 10); // the dots of the glyph '1'
    // The code takes no cell, so the 1 still fits the single LED; its red replaces the palette's
    // lit colour.
    matrix.setText(QStringLiteral("%A1"));
    EXPECT_EQ(countColour(render(matrix), one.rect(), QColor(255, 0, 0)), 10);
}

TEST(Compass, ClampedPositionGeometryAndNeedle)
{
    TCvCompass compass;
    QSignalSpy changed(&compass, &TCvCompass::changed);
    compass.setPosition(400);
    EXPECT_EQ(compass.position(), 360);
    compass.setPosition(-5);
    EXPECT_EQ(compass.position(), 0);
    compass.setPosition(0);
    // The signal follows the clamped value: 400 and -5 each changed it, the final 0 did not.
    EXPECT_EQ(changed.count(), 2);

    compass.resize(266, 374);
    EXPECT_EQ(compass.centre(), QPoint(133, 187));
    EXPECT_EQ(compass.radius(), 88);
    compass.setNeedleBaseWidth(8);
    compass.setPosition(90);
    const QImage image = render(compass);
    // Positions run clockwise from the top. Both probes lie 60 pixels from the centre, inside the
    // radius of 88: one on the needle, one where it would stand at 0.
    EXPECT_EQ(image.pixelColor(133 + 60, 187), QColor(Qt::white)) << "the needle points right";
    EXPECT_EQ(image.pixelColor(133, 187 - 60), QColor(Qt::black));
    compass.resize(40, 40); // smaller than the labels: no inverted dial, no crash
    (void)render(compass);
    EXPECT_EQ(compass.radius(), 1);
}

TEST(DigitGroup, PaddingSignsAndDecimals)
{
    TCvDigitGroup digits;
    digits.setDigits(4);
    digits.setDecimals(1);
    digits.setValue(7.2);
    // The four digits include the decimal, and the point takes no cell of its own.
    EXPECT_EQ(digits.displayText(), QStringLiteral("007.2"));
    digits.setLeadingZero(false);
    EXPECT_EQ(digits.displayText(), QStringLiteral("  7.2"));
    digits.setValue(-3);
    EXPECT_EQ(digits.displayText(), QStringLiteral(" -3.0"));
    digits.setLeadingZero(true);
    // With leading zeros the sign moves to the first cell and the zeros fill up behind it; without
    // them it stands next to the number.
    EXPECT_EQ(digits.displayText(), QStringLiteral("-03.0"));
    // no decimals: the value shows as it is, not ten times
    digits.setDecimals(0);
    digits.setValue(42);
    EXPECT_EQ(digits.displayText(), QStringLiteral("0042"));
    digits.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(digits.displayText().isEmpty());
    (void)render(digits);
}

TEST(DigitGroup, LitAndUnlitSegments)
{
    TCvDigitGroup digits;
    // With one digit in this size, the point (60, 4) used below falls on its top bar.
    digits.resize(120, 40);
    digits.setDigits(1);
    digits.setDecimals(0);
    digits.setPalette(QColor(0, 0, 255), QColor(255, 0, 0));
    digits.setValue(1);
    const QImage image = render(digits);
    // '1' lights only the right-hand segments: the top bar stays unlit
    EXPECT_EQ(image.pixelColor(60, 4), QColor(0, 0, 255));
    digits.setValue(7);
    EXPECT_EQ(render(digits).pixelColor(60, 4), QColor(255, 0, 0));
}

TEST(DigitGroup, ANumberLongerThanItsCellsIsShownWhole)
{
    // Two cells for 126: drawn as three cells would draw it, not with the 6 past the right edge.
    const auto picture = [](int cells) {
        // A new widget for each picture leaves the cell count as the only difference between the
        // two images.
        TCvDigitGroup digits;
        digits.resize(120, 40);
        digits.setDigits(cells);
        digits.setDecimals(0);
        digits.setLeadingZero(false);
        digits.setPalette(QColor(0, 0, 255), QColor(255, 0, 0));
        digits.setValue(126);
        return render(digits);
    };
    EXPECT_EQ(picture(2), picture(3));
}

TEST(MeterAndIndicator, ZonesAndLitLeds)
{
    TAngularMeter meter;
    meter.setRange(0, 200);
    meter.setZones(Qt::red, Qt::green, Qt::blue, 25, 50);
    meter.setPosition(175);
    // 175 is 87.5 % of the range and falls in the last zone; 10 is 5 %, below the first limit of
    // 25 %.
    EXPECT_EQ(meter.zoneOf(meter.position()), 3);
    EXPECT_EQ(meter.zoneOf(10), 1);
    meter.setZones(Qt::red, Qt::green, Qt::blue, 150, 241);
    EXPECT_EQ(meter.percent1(), 100);
    EXPECT_EQ(meter.percent2(), 0);
    (void)render(meter);

    TLevelIndicator bar;
    bar.setRange(0, 150);
    bar.setLedCount(15);
    bar.setPosition(75);
    // Each LED stands for 10 units, so 75 reaches halfway into the eighth, which stays dark.
    EXPECT_EQ(bar.litLeds(), 7);
    const QImage image = render(bar);
    // The bar keeps its default size, on which both points depend: x = 5 is in the first LED and x
    // = 250 in the last.
    EXPECT_EQ(image.pixelColor(5, 15), bar.style(bar.styleOf(0)).Lit);
    EXPECT_EQ(image.pixelColor(250, 15), bar.style(bar.styleOf(14)).Unlit);
}

// The zoomed readout: its layout and LED digits rendered into an image, the value fitted to its 12 cells,
// the ways it closes, and a holder that stays harmless without a readout.
#include "controls/CvMatrix.h"
#include "live/uLiveData.h"
#include "live/uLiveWindowModel.h"
#include "platform/Translations.h"
#include "support/TestSupport.h"

#include "RenderedImage.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The area of one cell (1-based) of the readout's matrix, in the readout's coordinates.
QRect cellArea(const TLiveData& readout, int cell)
{
    const TCvMatrix& display = readout.Display1();
    const QSize size = TCvMatrix::cellSize(TCvMatrix::LedStyle::ls19x27);
    const int inset = (display.height() - size.height()) / 2;
    const QPoint origin = display.geometry().topLeft() + QPoint(inset, inset);
    return QRect(origin + QPoint((cell - 1) * (size.width() + display.spacing()), 0), size);
}
} // namespace

TEST(LiveData, LayoutAndFirstText)
{
    (void)Translations::load(Translations::English);
    TLiveData readout;
    readout.show();
    EXPECT_EQ(readout.size(), QSize(309, 135));
    EXPECT_EQ(readout.Display1().leds(), 12);
    EXPECT_EQ(readout.Display1().text(), QStringLiteral("  000.0"));
    const auto* toolBar = readout.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    EXPECT_FALSE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->iconSize(), QSize(24, 24));
    const QImage image = render(readout);

    // The bar under the toolbar: light blue inside a grey outline.
    const int barMiddle = toolBar->geometry().bottom() + 4;
    EXPECT_EQ(image.pixelColor(readout.width() / 2, barMiddle), QColor(0xC9, 0xDE, 0xF5));
    EXPECT_EQ(image.pixelColor(0, barMiddle), QColor(Qt::gray));

    // "  000.0": two dark cells, then lit red digits over unlit dots on black.
    const QColor lit(255, 0, 0), unlit(0x40, 0, 0);
    EXPECT_EQ(countColour(image, cellArea(readout, 1), lit), 0);
    EXPECT_GT(countColour(image, cellArea(readout, 1), unlit), 0);
    EXPECT_GT(countColour(image, cellArea(readout, 3), lit), 0);
    EXPECT_EQ(countColour(image, cellArea(readout, 8), lit), 0);
    const QRect first = cellArea(readout, 1);
    EXPECT_EQ(image.pixelColor(first.right() + 2, first.center().y()), QColor(Qt::black)) << "between the cells";
}

TEST(LiveData, ValuesFitTwelveCells)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "000000.00000"},          // one padding zero gives way to the point
        {12.345678, "000012.34568"},    // rounded at the fifth decimal
        {-1.5, "-00001.50000"},         // the sign takes a padding zero too
        {999999.999999, "1000000.0000"}, // rounding carries into a seventh digit: one decimal goes
        {12345678.9, "12345678.900"},
        {-0.000001, "000000.00000"},    // no minus sign on a value that shows as zero
        {1e13, "------------"},         // too wide for the cells
        {nan, "------------"},
    };
    {
        const TestSupport::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(TLiveData::ReadoutText(1.25), QStringLiteral("000001,25000"));
    }
    const TestSupport::DefaultLocale english(QLocale::c());
    for (const auto& c : cases)
        EXPECT_EQ(TLiveData::ReadoutText(c.value), QString::fromLatin1(c.text)) << c.value;

    TLiveData readout;
    readout.WriteValue(3.5);
    EXPECT_EQ(readout.Display1().text(), QStringLiteral("000003.50000"));
    readout.show();
    const QImage image = render(readout);
    EXPECT_GT(countColour(image, cellArea(readout, 12), QColor(255, 0, 0)), 0); // the last decimal is drawn
}

TEST(LiveData, CloseItemAndCtrlF4CloseIt)
{
    (void)Translations::load(Translations::English);
    TLiveData readout;
    QSignalSpy closed(&readout, &TLiveData::closed);
    auto* item = readout.findChild<QAction*>(QStringLiteral("Close_Item"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Close"));
    readout.show();
    item->trigger();
    EXPECT_FALSE(readout.isVisible());
    EXPECT_EQ(closed.count(), 1);

    readout.show();
    readout.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&readout));
    QTest::keyClick(&readout, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(readout.isVisible());
    EXPECT_EQ(closed.count(), 2);
}

TEST(LiveData, TakesTheLanguageLoaded)
{
    ASSERT_TRUE(Translations::load(Translations::French));
    TLiveData readout;
    auto* item = readout.findChild<QAction*>(QStringLiteral("Close_Item"));
    EXPECT_EQ(item->text(), QStringLiteral("Fermer"));
    ASSERT_TRUE(Translations::load(Translations::English));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(item->text(), QStringLiteral("Close"));
}

TEST(LiveData, HolderWithoutReadoutDoesNothing)
{
    TLiveDataReadout holder;
    holder.Show();
    EXPECT_FALSE(holder.NewReading(5.0));
    holder.Close();
    EXPECT_FALSE(holder.IsShown());
    EXPECT_EQ(holder.Window(), nullptr);
}

TEST(LiveData, HolderWritesWhileActiveAndClosesWhenNot)
{
    TLiveDataReadout holder;
    bool active = true;
    holder.SetActiveQuery([&active](const QWidget&) { return active; });
    holder.Create();
    ASSERT_NE(holder.Window(), nullptr);
    QSignalSpy closed(holder.Window(), &TLiveData::closed);
    EXPECT_FALSE(holder.NewReading(1.0)); // not shown yet: nothing written
    EXPECT_EQ(holder.Window()->Display1().text(), QStringLiteral("  000.0"));

    holder.Show();
    EXPECT_TRUE(holder.IsShown());
    EXPECT_TRUE(holder.NewReading(42.125));
    EXPECT_EQ(holder.Window()->Display1().text(), QStringLiteral("000042.12500"));

    active = false; // the user clicked elsewhere: the reading closes the readout
    EXPECT_FALSE(holder.NewReading(43.0));
    EXPECT_FALSE(holder.IsShown());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(holder.Window()->Display1().text(), QStringLiteral("000042.12500"));

    holder.Show();
    holder.Close();
    EXPECT_FALSE(holder.IsShown());
    EXPECT_EQ(closed.count(), 2);

    delete holder.Window(); // a readout destroyed elsewhere leaves a harmless holder
    EXPECT_EQ(holder.Window(), nullptr);
    EXPECT_FALSE(holder.NewReading(1.0));
}

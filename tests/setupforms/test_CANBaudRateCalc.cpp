/*
 * Drives the CAN bit rate calculator as its user would and checks what it shows and what it hands
 * back. A register pair and a unit type go in before the window is shown, a rate and a tolerance
 * are typed, and the calculation fills the grid with the register pairs found. Taking a row by
 * double click or Return puts its pair into the window's registers and accepts the dialog, while
 * closing leaves the old pair. Expected texts use a decimal point, so the tests that compare rates
 * first fix the default locale.
 */
#include "setupforms/uCANBaudRateCalc.h"

#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
constexpr int ClassicUnit = 0;
// This goes into UnitType and is not a clock setting; unit type 62 in the rate text test is
// another one whose first register is 0x3A.
constexpr int Unit48MHz = 48;

struct Calc {
    // The window is constructed before this body runs and takes the unit type and registers as
    // plain fields, so they must be filled in before show() for it to open on the stored rate.
    explicit Calc(int unitType, quint8 r0, quint8 r1)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        window.UnitType = unitType;
        window.Register0 = r0;
        window.Register1 = r1;
        window.show();
    }
    // Gives null when no child has that object name, and the callers use the result unchecked, so
    // renaming a control in the form means renaming it here.
    template <typename T> T* find(const char* name) { return window.findChild<T*>(QLatin1String(name)); }
    QLineEdit* freq() { return find<QLineEdit>("freq_edit"); }
    QLineEdit* tolerance() { return find<QLineEdit>("Tolerance_edit"); }
    QTableWidget* grid() { return find<QTableWidget>("Grid"); }
    QColor base(QLineEdit* box) { return box->palette().color(QPalette::Base); }
    void calculate(const char* rate, const char* tol)
    {
        freq()->setText(QLatin1String(rate));
        tolerance()->setText(QLatin1String(tol));
        find<QAction>("Calc_Button")->trigger();
    }
    void doubleClick(int row)
    {
        // Item rectangles are in viewport coordinates, so the mouse events go to the viewport and
        // not to the table itself.
        const QRect cell = grid()->visualItemRect(grid()->item(row, 0));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Declared before the window so that it is there while the window is built and is destroyed
    // after it.
    ScriptedDialogs dialogs;
    TCANBaudRateCalc window;
};

const QColor Red(0xFF, 0x00, 0x00);
const QColor Orange(0xFF, 0x77, 0x11);
} // namespace

TEST(CANBaudRateCalc, ShowsTheStoredRateAndCloseKeepsIt)
{
    // With the 16 MHz clock, 0x81 divides by 2 and gives quanta of 0.25 µs; 0xB2 makes a bit of 1
    // + 3 + 4 = 8 quanta, which is 2 µs or 500 kbit/s.
    Calc calc(ClassicUnit, 0x81, 0xB2);
    EXPECT_EQ(calc.freq()->text(), QStringLiteral("500.000"));
    EXPECT_EQ(calc.tolerance()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(calc.find<QLineEdit>("Clock_Edit")->text(), QStringLiteral("16"));
    EXPECT_TRUE(calc.find<QGroupBox>("Samples_RadioGroup")->isVisible());
    EXPECT_TRUE(calc.window.findChildren<QRadioButton*>().at(1)->isChecked()); // bit 7: three samples
    EXPECT_EQ(calc.window.width(), 430);

    // A calculation alone must not touch the registers; they are compared after closing with a
    // filled-in search behind them.
    calc.calculate("1000", "0");
    calc.find<QAction>("Close_Button")->trigger();
    EXPECT_EQ(calc.window.result(), QDialog::Rejected);
    EXPECT_EQ(calc.window.Register0, 0x81);
    EXPECT_EQ(calc.window.Register1, 0xB2);
    EXPECT_TRUE(calc.dialogs.calls().isEmpty());
}

TEST(CANBaudRateCalc, DoubleClickTakesTheRow)
{
    Calc calc(ClassicUnit, 0x80, 0x32);
    calc.calculate("500", "0");
    QTableWidget* grid = calc.grid();
    ASSERT_EQ(grid->rowCount(), 33);
    EXPECT_TRUE(calc.find<QLabel>("Select_Label")->isVisible());
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), QStringLiteral(" Bit Rate "));
    // $40 with $76 is a bit of 1 + 7 + 8 = 16 quanta of 0.125 µs, so 500 kbit/s, sampled after 8
    // of the 16: 50.00%.
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("$40"));
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("50.00%"));

    calc.doubleClick(1);
    EXPECT_EQ(calc.window.result(), QDialog::Accepted);
    EXPECT_EQ(calc.window.Register0, 0x40);
    EXPECT_EQ(calc.window.Register1, 0x76);
    ASSERT_EQ(calc.dialogs.calls().size(), 1);
    EXPECT_EQ(calc.dialogs.calls()[0].text, Translations::tr("IDS_CANCALC_BAUDSET"));
}

TEST(CANBaudRateCalc, EnterTakesTheMarkedRowAfterSorting)
{
    Calc calc(ClassicUnit, 0x80, 0x32);
    calc.calculate("500", "0");
    QTableWidget* grid = calc.grid();
    // A click on the sample point header sorts by its number; the choice then reads the row's own texts.
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->horizontalHeader()->sectionViewportPosition(4) + 5, 5));
    EXPECT_EQ(grid->item(0, 4)->text(), QStringLiteral("50.00%"));
    EXPECT_EQ(grid->item(grid->rowCount() - 1, 4)->text(), QStringLiteral("87.50%"));
    for (int row = 1; row < grid->rowCount(); ++row)
        EXPECT_LE(grid->item(row - 1, 4)->text().chopped(1).toDouble(), grid->item(row, 4)->text().chopped(1).toDouble());
    grid->setFocus();
    grid->setCurrentCell(grid->rowCount() - 1, 0);
    // The current cell is in column 0 but the colour is checked in column 2: the mark covers more
    // than the current cell.
    EXPECT_EQ(grid->item(grid->rowCount() - 1, 2)->background().color(), QColor(0xA6, 0xCA, 0xF0));
    const QString btr0 = grid->item(grid->rowCount() - 1, 0)->text();
    const QString btr1 = grid->item(grid->rowCount() - 1, 1)->text();
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(calc.window.result(), QDialog::Accepted);
    // Writes the register in the grid's own form, "$" and two capital hex digits, so that 0x40
    // compares equal to "$40".
    EXPECT_EQ(QStringLiteral("$%1").arg(calc.window.Register0, 2, 16, QLatin1Char('0')).toUpper(), btr0);
    EXPECT_EQ(QStringLiteral("$%1").arg(calc.window.Register1, 2, 16, QLatin1Char('0')).toUpper(), btr1);
}

TEST(CANBaudRateCalc, BadInputTurnsRedNothingFoundOrange)
{
    Calc calc(ClassicUnit, 0x80, 0x32);
    // The normal colour is taken before anything is calculated, to tell later that a warning
    // colour has gone again.
    const QColor window = calc.base(calc.freq());
    calc.calculate("fast", "0");
    EXPECT_EQ(calc.base(calc.freq()), Red);
    EXPECT_EQ(calc.grid()->rowCount(), 0);

    calc.calculate("500", "x");
    EXPECT_EQ(calc.base(calc.tolerance()), Red);

    // With 16 MHz the rate is 8000 kbit/s divided by a whole number; 8000 / 24 is 333.33, so at
    // zero tolerance nothing matches 333. The text itself is valid, hence orange, and the
    // tolerance box loses its red.
    calc.calculate("333", "0");
    EXPECT_EQ(calc.base(calc.freq()), Orange);
    EXPECT_EQ(calc.base(calc.tolerance()), window);
    EXPECT_EQ(calc.grid()->rowCount(), 0);
    EXPECT_FALSE(calc.find<QLabel>("Select_Label")->isVisible());

    calc.calculate("250", "0");
    EXPECT_EQ(calc.base(calc.freq()), window);
    EXPECT_EQ(calc.grid()->rowCount(), 33);
    EXPECT_TRUE(calc.dialogs.calls().isEmpty());
}

TEST(CANBaudRateCalc, The48MHzControllerHasNoSamplesChoice)
{
    Calc calc(Unit48MHz, 0x3A, 0xC2);
    EXPECT_EQ(calc.freq()->text(), QStringLiteral("1000.000"));
    EXPECT_EQ(calc.find<QLineEdit>("Clock_Edit")->text(), QStringLiteral("48"));
    EXPECT_FALSE(calc.find<QGroupBox>("Samples_RadioGroup")->isVisible());
    calc.calculate("250", "0");
    ASSERT_EQ(calc.grid()->rowCount(), 6);
    // Row 4 is checked before it is taken, so the registers below are tied to a known line of the
    // grid.
    EXPECT_EQ(calc.grid()->item(4, 1)->text(), QStringLiteral("$0F"));
    calc.doubleClick(4);
    EXPECT_EQ(calc.window.Register0, 0x27);
    EXPECT_EQ(calc.window.Register1, 0x0F);
}

TEST(CANBaudRateCalc, RateTextWithoutAWindow)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(TCANBaudRateCalc::CurrentBitRateText(ClassicUnit, 0x87, 0x32), QStringLiteral("125.000"));
    EXPECT_EQ(TCANBaudRateCalc::CurrentBitRateText(62, 0x3A, 0xCB), QStringLiteral("250.000"));
}

TEST(CANBaudRateCalc, LargeButtonsWidenTheWindow)
{
    // The second constructor argument asks for large buttons: 516 wide against 430 in the first
    // test, already set without showing the window.
    TCANBaudRateCalc calc(nullptr, true);
    EXPECT_EQ(calc.width(), 516);
    EXPECT_EQ(calc.minimumHeight(), 0);
}

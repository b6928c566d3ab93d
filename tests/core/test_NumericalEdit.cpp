// The number-only edit box: what it lets in by typing or pasting, and what its switches do to the text.
#include "core/uNumericalEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

TEST(NumericalEdit, AcceptsOnlyNumbersOfItsKind)
{
    // As the cases below show, the default rules allow a minus sign and a decimal separator but no
    // hexadecimal text, so "$1A" is refused.
    const TNumericalRules decimal;
    TNumericalRules whole;
    whole.AllowDecimalSeparator = false;
    whole.AllowNegative = false;
    TNumericalRules hex;
    hex.AllowHexadecimal = true;
    struct Case {
        const char* text;
        const TNumericalRules& rules;
        bool accepted;
    };
    const Case cases[] = {
        {"", decimal, true},       {"-12.5", decimal, true}, {"12.5.", decimal, false}, {"1-2", decimal, false},
        {"--1", decimal, false},   {"12a", decimal, false},  {"$1A", decimal, false},   {"12", whole, true},
        {"12.5", whole, false},    {"-3", whole, false},     {"$1aF", hex, true},       {"$-1", hex, true},
        {"12$", hex, false},       {"1G", hex, false},       {"-", decimal, true},      {".", decimal, true},
        {"\u0663", decimal, false}, // a digit of another script
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericalTextAcceptable(QString::fromUtf8(c.text), c.rules), c.accepted) << c.text;
}

TEST(NumericalEdit, SwitchesConvertTheText)
{
    // The fraction is cut off towards zero, so "-3.9" becomes "-3" and not "-4". Text that holds
    // no number becomes "0".
    const std::pair<const char*, const char*> whole[] = {{"12.7", "12"}, {"-3.9", "-3"}, {"abc", "0"}, {"", "0"}};
    for (const auto& [in, out] : whole)
        EXPECT_EQ(WholeNumberText(QString::fromLatin1(in)), QLatin1String(out)) << in;
    EXPECT_EQ(HexText(QStringLiteral("26")), QStringLiteral("$0000001A"));
    EXPECT_EQ(HexText(QStringLiteral("-1")), QStringLiteral("$FFFFFFFF"));
    // The way back takes the digits with or without "$" and reads eight of them as a signed 32-bit
    // number, so "$FFFFFFFF" is -1. Nine digits no longer fit and give "0".
    const std::pair<const char*, const char*> decimal[] = {
        {"$0000001A", "26"}, {"1A", "26"}, {"xyz", "0"}, {"", "0"}, {"$FFFFFFFF", "-1"}, {"$123456789", "0"}};
    for (const auto& [in, out] : decimal)
        EXPECT_EQ(DecimalFromHexText(QString::fromLatin1(in)), QLatin1String(out)) << in;
}

TEST(NumericalEdit, TypedAndPastedTextIsFiltered)
{
    TNumericalEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    // Emptied first, since a minus typed behind the initial "0" would be a sign after a digit and
    // be refused.
    edit.setText(QString());
    // Each key is judged by itself: "x" and the second point are dropped, and the "6" after them
    // still goes in.
    QTest::keyClicks(&edit, QStringLiteral("-1x2.5.6"));
    EXPECT_EQ(edit.text(), QStringLiteral("-12.56"));
    edit.selectAll();
    // The selected text already has a point. The new one is accepted because it replaces that
    // text.
    QTest::keyClicks(&edit, QStringLiteral("."));
    EXPECT_EQ(edit.text(), QStringLiteral("."));

    edit.setText(QStringLiteral("5"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_Minus); // a sign after a digit
    EXPECT_EQ(edit.text(), QStringLiteral("5"));

    edit.SetAllowDecimalSeparator(false);
    edit.setText(QStringLiteral("7"));
    // With the cursor at the end the paste would give "71.5". It is refused as a whole, so not
    // even its digits arrive.
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("7"));

    edit.setText(QStringLiteral("26"));
    edit.SetAllowHexadecimal(true);
    EXPECT_EQ(edit.text(), QStringLiteral("$0000001A"));
    edit.SetAllowHexadecimal(false);
    EXPECT_EQ(edit.text(), QStringLiteral("26"));
    // The front is where a "$" may stand in hexadecimal text, so its refusal here shows that the
    // switch is off again.
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("A$"));
    EXPECT_EQ(edit.text(), QStringLiteral("26"));
}

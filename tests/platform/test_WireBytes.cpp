// The byte-order helpers every layer reads and writes its byte layouts with: numbers written out by hand in
// both byte orders and widths, read back from the offset given.
#include "platform/WireBytes.h"

#include <gtest/gtest.h>

namespace
{
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
} // namespace

TEST(WireBytes, BigEndianReadsOfEveryWidthAtAnOffset)
{
    const QByteArray bytes = hex("AA 12 34 56 78 9A BC DE F0 11");
    EXPECT_EQ(Wire::readU8(bytes, 0), 0xAA);
    EXPECT_EQ(Wire::readBe16(bytes, 1), 0x1234);
    EXPECT_EQ(Wire::readBe24(bytes, 1), 0x123456u);
    EXPECT_EQ(Wire::readBe32(bytes, 1), 0x12345678u);
    EXPECT_EQ(Wire::readBeN(bytes, 2, 3), 0x345678u);
    EXPECT_EQ(Wire::readBeWide(bytes, 1, 8), 0x123456789ABCDEF0ull);
    EXPECT_EQ(Wire::readBeWide(bytes, 9, 1), 0x11u);
    // the top bit of a byte must not spread into the bytes above it
    EXPECT_EQ(Wire::readBe32(hex("80 FF FF FF"), 0), 0x80FFFFFFu);
}

TEST(WireBytes, WritesGiveBackWhatReadsTake)
{
    QByteArray out;
    Wire::appendU8(out, 0x1FF); // only the low byte
    Wire::appendBe16(out, 0xBEEF);
    Wire::appendBe24(out, 0x010203);
    Wire::appendBe32(out, 0xCAFEF00D);
    Wire::appendBeN(out, 0x0A0B, 2);
    EXPECT_EQ(out, hex("FF BE EF 01 02 03 CA FE F0 0D 0A 0B"));
    QByteArray le;
    Wire::appendLeDouble(le, 1.5);
    EXPECT_EQ(le, hex("00 00 00 00 00 00 F8 3F"));
    EXPECT_EQ(Wire::readLeDouble(le, 0), 1.5);
}

TEST(WireBytes, SignExtensionAndSingles)
{
    EXPECT_EQ(Wire::signExtend(0xFFFFFF, 24), -1);
    EXPECT_EQ(Wire::signExtend(0x7FFFFF, 24), 0x7FFFFF);
    EXPECT_EQ(Wire::signExtend(0x80, 8), -128);
    EXPECT_EQ(Wire::bitsToSingle(0x3FC00000u), 1.5f);
    EXPECT_EQ(Wire::hexDump(hex("07 05 0A")), QStringLiteral("$07 $05 $0A "));
}

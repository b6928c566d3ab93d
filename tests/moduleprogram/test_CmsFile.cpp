// Module settings files byte for byte, and the calibration file reader.
#include "ModuleFixtures.h"

#include "moduleprogram/uCalibrationFile.h"
#include "moduleprogram/uCmsFile.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Ostrelle;

namespace
{
QByteArray sampleImage()
{
    QByteArray image(4096, '\0');
    // 31 is odd, so the bytes run through all 256 values before they repeat. Most shifts of the
    // image would therefore show up as a difference, which an image of equal bytes would hide.
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 31);
    return image;
}
} // namespace

TEST(CmsFile, TheHeaderIsPaddedToSixteenBytes)
{
    // The text is 20 characters and the line end 2, so ten blanks go in before the line end to
    // reach 32. The type is written as two hexadecimal digits.
    const QByteArray header = CmsHeader("ADC42", 4, "123456");
    EXPECT_EQ(header, QByteArray("ADC42 - $04 - 123456          \r\n"));
    EXPECT_EQ(header.size(), 32);
    // a header that already fills its block gets no blanks
    EXPECT_EQ(CmsHeader("InputMod", 0x28, "000001").size() % 16, 0);
    // The line end counts towards the padding: "ZVS-RN - $24 - 1" is exactly 16 characters, but 18
    // with its line end, so the header grows to 32.
    EXPECT_EQ(CmsHeader("ZVS-RN", 36, "1").size(), 32);
    // the USB unit's nine-character serial number
    EXPECT_EQ(CmsHeader("ADC42", 4, "A01234567"), QByteArray("ADC42 - $04 - A01234567       \r\n"));
}

TEST(CmsFile, LoadThenSaveGivesTheSameBytes)
{
    // Several names contain blanks, so the parser cannot end the name at the first one. The last
    // name is 23 characters; with type, nine-character serial number and line end that makes 43,
    // which needs a third block of 16.
    const struct {
        const char* Name;
        std::uint8_t Type;
        const char* Serial;
        int HeaderSize;
    } cases[] = {
        {"ADC42", 4, "123456", 32},
        {"ADC42", 4, "A01234567", 32},
        {"HV ADC43", 0x15, "B07654321", 32},
        {"Input Module", 0x28, "000001", 32},
        {"ZAVO Speed Sensor 100Hz", 0x0E, "A01234567", 48},
    };
    for (const auto& c : cases) {
        const QByteArray file = CmsFile(c.Name, c.Type, c.Serial, sampleImage());
        ASSERT_EQ(file.size(), c.HeaderSize + 4096) << c.Serial;
        // Parsing must drop the padding from the serial number, or the comparison below would fail
        // and saving again would not give the same file.
        const TCmsContent content = ParseCms(file);
        ASSERT_TRUE(content.Ok) << c.Name << ' ' << c.Serial;
        EXPECT_EQ(content.UnitName, QLatin1String(c.Name));
        EXPECT_EQ(content.UnitType, c.Type) << c.Name;
        EXPECT_EQ(content.Serial, QLatin1String(c.Serial));
        ASSERT_TRUE(content.Image);
        EXPECT_EQ(CmsFile(content.UnitName, content.UnitType, content.Serial, *content.Image), file) << c.Name;
    }
}

TEST(CmsFile, BadHeadersAndImagesOfAnotherSizeAreRefused)
{
    // Each text breaks one or more rules of the header line: a missing line end, a type that is
    // not two hexadecimal digits, missing separators, or a missing serial number. A full 4096-byte
    // image follows each of them, so only the header can be the reason for the refusal.
    for (const char* bad :
         {"", "ADC42 - $04 - 123456", "$04 - 12345\r\n", "ADC42 - $G1 - 123456\r\n", "short\r\n", "\r\n", " - $\r\n",
          "ADC42 - $0\r\n", "ADC42 - $04\r\n", "ADC42 - $04 -\r\n", "ADC42 - $04-123456\r\n",
          "ADC42 - $4 - A01234567\r\n", "ADC42 $04 - A01234567\r\n", "ADC42 - $04 - \r\n"}) {
        const TCmsContent content = ParseCms(QByteArray(bad) + QByteArray(4096, '\0'));
        EXPECT_FALSE(content.Ok) << bad;
        EXPECT_EQ(content.Error,
                  QStringLiteral("It is not a module settings file: its first line gives no unit "
                                 "type and serial number."))
            << bad;
    }
    // The header is valid here, so the image size alone is at fault. 4095 and 4097 show that
    // neither a short nor an overlong image is taken, and Image stays empty instead of holding
    // part of it.
    for (const int size : {0, 100, 4095, 4097}) {
        const QByteArray bytes = CmsHeader("TCQ8", 5, "000042") + QByteArray(size, '\0');
        const TCmsContent content = ParseCms(bytes);
        EXPECT_FALSE(content.Ok) << size;
        EXPECT_FALSE(content.Image.has_value()) << size;
        EXPECT_EQ(content.Error,
                  QStringLiteral("After its header line it holds %1 bytes of settings, where a "
                                 "module's settings are 4096 bytes.")
                      .arg(size))
            << size;
    }
}

// Writes a file for the Python reader (run by ctest with ZAVO_CMS_OUT set).
TEST(CmsPeer, WritesTheSampleFile)
{
    const QByteArray path = qgetenv("ZAVO_CMS_OUT");
    // Without the variable the test is skipped instead of failing, so an ordinary run of the test
    // program needs no output path.
    if (path.isEmpty())
        GTEST_SKIP() << "ZAVO_CMS_OUT not set";
    QFile file(QString::fromLocal8Bit(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when the QFile goes out of scope, so the reader must run
    // after this test has ended.
    file.write(CmsFile("ADC42", 4, "123456", sampleImage()));
}

TEST(CalibrationFile, TheWholeFileIsCheckedFirst)
{
    struct Case {
        const char* Text;
        int Writes;
        const char* Error;
    };
    // One bad value discards the whole file: in the third case the 1 before "12a" is valid, yet no
    // write remains. Its error names address 104 because that first value took four bytes from 100
    // on.
    const Case cases[] = {
        {"\"int offsets\"\n[100]\n{1,2,-1}\n", 3, ""},
        {"[100]\n{}\n{5}\n", 1, ""},                       // empty braces write nothing
        {"[100]\n{1,12a,3}\n", 0, "Data is not a valid integer :- 12aaddress = 104"},
        {"{1,2}\n", 0, "Address is not valid"},            // a value before any address
        {"[x]\n{1}\n", 0, "Address is not valid"},
        {"ignored line\n", 0, ""},
    };
    for (const Case& c : cases) {
        const TCalibrationFile file = ParseCalibrationFile(c.Text);
        EXPECT_EQ(file.WriteCount(), c.Writes) << c.Text;
        EXPECT_EQ(file.Error, QString::fromLatin1(c.Error)) << c.Text;
    }
    // Under "char int" each value takes two bytes, low byte first: 258 is 0x0102 and becomes 02 01
    // at $10, which is 16, so the next value goes to 18. The status line is a step of its own but
    // not a write, hence three steps and two writes.
    const TCalibrationFile sized = ParseCalibrationFile("\"char int\"\n[$10]\n{258,3}\n");
    ASSERT_EQ(sized.WriteCount(), 2);
    EXPECT_EQ(sized.Steps[0].Status, QStringLiteral("char int"));
    EXPECT_EQ(sized.Steps[1].Address, 16u);
    EXPECT_EQ(sized.Steps[1].Bytes, QByteArray::fromHex("0201"));
    EXPECT_EQ(sized.Steps[2].Address, 18u);
}

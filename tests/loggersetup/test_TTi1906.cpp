// The multimeter driver over a pty against the simulated meter, whose lines are built by its own formatter.
#include "loggersetup/uTTi1906.h"

#include "platform/Waiting.h"
#include "support/PseudoTerminal.h"
#include "support/SimulatedMultimeter.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
using Fault = SimulatedMultimeter::Fault;

class TTi1906Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(meter.isOpen());
        driver.TTiCommPort().setPortName(meter.portPath());
        ASSERT_TRUE(driver.TTiCommPort().open().ok);
    }
    SimulatedMultimeter meter;
    TTTi1906Form driver;
};

// The driver on a bare pty, so a test can send any bytes it likes.
class TTi1906RawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.isOpen());
        driver.TTiCommPort().setPortName(pty.slavePath());
        ASSERT_TRUE(driver.TTiCommPort().open().ok);
    }
    void arrive(const QByteArray& bytes)
    {
        pty.write(bytes);
        ASSERT_TRUE(pty.waitForBytesWritten(1000));
        (void)Waiting::delay(50);
    }
    PseudoTerminal pty;
    TTTi1906Form driver;
};
} // namespace

TEST_F(TTi1906Test, CommandsAndAReading)
{
    EXPECT_EQ(driver.TTiCommPort().baudRate(), 9600);
    EXPECT_TRUE(driver.SelectVDC());
    EXPECT_TRUE(driver.SetRange(2));
    EXPECT_TRUE(driver.SetRange(12));
    meter.Volts = 2.46;
    const std::optional<double> value = driver.ReadValue();
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, 2.46);
    EXPECT_EQ(driver.Line(), QByteArray("   +2.46000 VDC \r\n"));
    EXPECT_EQ(meter.Commands, (QList<QByteArray>{"VDC", "RANGE 2", "RANGE 12", "READ?"}));
    EXPECT_TRUE(meter.DcVolts);
    EXPECT_EQ(meter.Range, 12);
}

// The reading is written with '.', whatever language the program runs in.
TEST_F(TTi1906Test, ReadingIgnoresTheLanguage)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    meter.Volts = -0.125;
    const std::optional<double> value = driver.ReadValue();
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, -0.125);
}

TEST_F(TTi1906Test, LinesThatAreNoReadingFail)
{
    struct Case {
        Fault fault;
        const char* why;
    };
    const Case cases[] = {{Fault::Silent, "silent"},           {Fault::ShortLine, "17 bytes"},
                          {Fault::LongLine, "19 bytes"},       {Fault::NotANumber, "no number"},
                          {Fault::TrailingBytes, "bytes after the line feed"},
                          {Fault::Flood, "more than 256 bytes"}};
    meter.Volts = 1.0;
    for (const Case& c : cases) {
        meter.CurrentFault = c.fault;
        EXPECT_FALSE(driver.ReadValue().has_value()) << c.why;
        // The next request is answered only by what comes after it.
        meter.CurrentFault = Fault::None;
        const std::optional<double> next = driver.ReadValue();
        ASSERT_TRUE(next.has_value()) << "after " << c.why;
        EXPECT_DOUBLE_EQ(*next, 1.0);
    }
}

TEST_F(TTi1906Test, LateAnswer)
{
    meter.Volts = 3.3;
    meter.ReplyDelayMs = 300;
    EXPECT_TRUE(driver.ReadValue().has_value());
    meter.ReplyDelayMs = 1300;
    EXPECT_FALSE(driver.ReadValue().has_value());
}

TEST_F(TTi1906Test, ClosedPortFailsQuietly)
{
    driver.TTiCommPort().close();
    EXPECT_FALSE(driver.SelectVDC());
    EXPECT_FALSE(driver.ReadValue().has_value());
}

// Bytes that arrive between requests are purged with the next request.
TEST_F(TTi1906RawTest, StaleBytesArePurged)
{
    arrive("+9.99999 VDC \r\n");
    ASSERT_TRUE(driver.SendText("READ?\n"));
    ASSERT_TRUE(pty.waitForBytes(6, 1000));
    EXPECT_EQ(pty.readAll(), QByteArray("READ?\n"));
    arrive(SimulatedMultimeter::readingLine(0.5));
    ASSERT_TRUE(driver.ReadLine(1000));
    EXPECT_EQ(driver.Line(), SimulatedMultimeter::readingLine(0.5));
}

TEST_F(TTi1906RawTest, RingWrapsInOrder)
{
    ASSERT_TRUE(driver.SendText("READ?\n"));
    QByteArray first(199, 'a');
    first += '\n';
    arrive(first);
    ASSERT_TRUE(driver.ReadLine(1000));
    EXPECT_EQ(driver.Line(), first);
    QByteArray second;
    for (int i = 0; i < 120; ++i)
        second += char('A' + i % 26);
    second += '\n';
    arrive(second); // runs over the end of the ring
    ASSERT_TRUE(driver.ReadLine(1000));
    EXPECT_EQ(driver.Line(), second);
}

// More than the ring holds while nobody reads: the unread bytes stay as they came, and the read fails.
TEST_F(TTi1906RawTest, FullRingKeepsUnreadBytesAndFails)
{
    ASSERT_TRUE(driver.SendText("READ?\n"));
    QByteArray flood;
    for (int i = 0; i < 300; ++i)
        flood += char('0' + i % 10);
    flood[255] = '\n';
    arrive(flood);
    EXPECT_FALSE(driver.ReadLine(300));
    EXPECT_EQ(driver.Line(), flood.left(256));
}

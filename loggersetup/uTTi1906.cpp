/*
 * Talks to a serial meter by request and reply. The receive handler stores incoming bytes in a
 * ring, and ReadLine drains that ring into m_line while it waits. SendText empties the ring before
 * each request, so a reply has to be collected before the next command is sent; ReadValue does
 * both steps in order and then checks and converts the line.
 */
#include "loggersetup/uTTi1906.h"

#include "platform/Waiting.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr char LineFeed = '\n';
constexpr char ValueEnd = ' ';
// How long the written request may take to leave; a stuck port fails the send.
constexpr int SendTimeoutMs = 1000;

} // namespace

TTTi1906Form::TTTi1906Form(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TTTi1906Form"));
    m_port.setBaudRate(BaudRate);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_port.setDtr(false);
    m_port.setRts(false);
    connect(&m_port, &SerialPort::rxChar, this, &TTTi1906Form::TTiCommPortRxChar);
}

void TTTi1906Form::TTiCommPortRxChar()
{
    while (m_port.bytesAvailable() > 0) {
        const QByteArray bytes = m_port.read(m_port.bytesAvailable());
        if (bytes.isEmpty())
            return;
        for (const char byte : bytes) {
            // Fullness is judged by the count, because the two indexes are equal both when the
            // ring is full and when it is empty.
            if (m_count == RingSize) {
                m_ringOverflow = true; // keep the unread bytes; the read that follows fails
                continue;
            }
            m_ring[std::size_t(m_writeIndex)] = byte;
            m_writeIndex = (m_writeIndex + 1) % RingSize;
            ++m_count;
        }
    }
}

void TTTi1906Form::emptyRing()
{
    m_count = m_writeIndex = m_readIndex = 0;
    m_ringOverflow = false;
}

bool TTTi1906Form::SendText(const QByteArray& bytes)
{
    // Only what came in is dropped: purging the output could drop the previous command still on its way.
    m_port.purge(QSerialPort::Input);
    (void)Waiting::delay(0);
    // Comes after the purge and the delay, so that bytes stored up to now, and an old overflow
    // mark, cannot spoil the next reply.
    emptyRing();
    if (m_port.write(bytes) != bytes.size())
        return false;
    return Waiting::waitUntil([this] { return m_port.bytesToWrite() == 0; }, SendTimeoutMs)
           == Waiting::WaitResult::Done;
}

bool TTTi1906Form::SelectVDC()
{
    return SendText(QByteArrayLiteral("VDC\n"));
}

bool TTTi1906Form::SetRange(int n)
{
    return SendText("RANGE " + QByteArray::number(n) + LineFeed);
}

bool TTTi1906Form::ReadLine(int timeoutMs)
{
    m_line.clear();
    bool lineFull = false;
    bool lineFeed = false;
    // lineFeed outlives a single call, so a reply may arrive in pieces over several polls.
    auto takeRing = [&] {
        while (m_count > 0) {
            const char byte = m_ring[std::size_t(m_readIndex)];
            m_readIndex = (m_readIndex + 1) % RingSize;
            --m_count;
            if (m_line.size() == LineCapacity) {
                lineFull = true;
                continue;
            }
            m_line.append(byte);
            lineFeed = lineFeed || byte == LineFeed;
        }
        return lineFeed;
    };
    const bool arrived = Waiting::waitUntil(takeRing, timeoutMs) == Waiting::WaitResult::Done;
    return arrived && !lineFull && !m_ringOverflow;
}

std::optional<double> TTTi1906Form::ReadValue(int timeoutMs)
{
    if (!SendText(QByteArrayLiteral("READ?\n")) || !ReadLine(timeoutMs))
        return std::nullopt;
    // The size is tested first, which keeps at() in range. It also turns away a line with further
    // bytes behind the reply.
    if (m_line.size() != ReplyLength || m_line.at(ValueLength) != ValueEnd)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(QString::fromLatin1(m_line.left(ValueLength)).trimmed(), &ok);
    // The conversion accepts texts such as "inf" and "nan", which are no usable reading.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

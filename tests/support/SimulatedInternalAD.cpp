/*
 * Answers live A/D requests by putting itself first in the logger's frame hook and passing other
 * frames to the hook it found there. The hook holds a pointer to this object and the destructor
 * writes to the logger, so the logger must outlive it and parts hooked in later must be destroyed
 * first.
 */
#include "SimulatedInternalAD.h"

#include "SimulatedLogger.h"

#include <QTimer>

#include <bit>
#include <cstring>

namespace
{
constexpr std::uint8_t InternalADCommandStart = 0x07;
constexpr std::uint8_t LiveCommand = 0x1F;
constexpr std::uint32_t RecordBase = 3940;
constexpr std::uint32_t Stride = 43;

void appendSingle(QByteArray& out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((bits >> shift) & 0xFF));
}
} // namespace

SimulatedInternalAD::SimulatedInternalAD(SimulatedLogger& logger, QObject* parent)
    : QObject(parent), m_logger(logger), m_next(logger.FrameHook)
{
    m_logger.FrameHook = [this](const QByteArray& frame) { return handle(frame); };
}

SimulatedInternalAD::~SimulatedInternalAD()
{
    m_logger.FrameHook = m_next;
}

QByteArray SimulatedInternalAD::record(float scale, float offset, const QByteArray& name, const QByteArray& units)
{
    QByteArray out;
    appendSingle(out, scale);
    appendSingle(out, offset);
    // Fixed widths keep the record at 4 + 4 + 10 + 9 = 27 bytes; longer texts are cut.
    out += name.left(10).leftJustified(10, '\0');
    out += units.left(9).leftJustified(9, '\0');
    return out;
}

void SimulatedInternalAD::setRecord(int channel, const QByteArray& bytes)
{
    // Channel 1 starts at 3940 + 43 = 3983.
    m_logger.setMemory(RecordBase + Stride * static_cast<std::uint32_t>(channel), bytes);
}

bool SimulatedInternalAD::handle(const QByteArray& frame)
{
    const bool live = frame.size() >= 3 && static_cast<std::uint8_t>(frame[0]) == InternalADCommandStart
                      && static_cast<std::uint8_t>(frame[2]) == LiveCommand;
    if (!live)
        return m_next && m_next(frame);
    ++Requests;
    // Returning true counts as answered; otherwise the logger would send its default
    // acknowledgement.
    if (Silent)
        return true;
    QByteArray reply("\xFF", 1);
    reply.append(static_cast<char>(Status));
    for (const float value : Values)
        appendSingle(reply, value);
    reply = m_logger.withCrc(reply);
    // The late reply bypasses the logger's own reply delay and answer spoiling, and carries the
    // values held when the request came.
    if (ReplyDelayMs > 0)
        QTimer::singleShot(ReplyDelayMs, this, [this, reply] { m_logger.writeRaw(reply); });
    else
        m_logger.reply(reply);
    return true;
}

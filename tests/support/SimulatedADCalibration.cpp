/*
 * Puts itself into the logger's FrameHook and answers three calibration commands there, passing
 * other frames to the hook it found. A take selects the reading that later fetches send. Hooks
 * stacked on one logger must be removed in reverse order, because the destructor restores the
 * saved one.
 */
#include "SimulatedADCalibration.h"

#include "SimulatedLogger.h"

#include <bit>
#include <cstdint>

namespace
{
constexpr std::uint8_t CommandStart = 0x07;
constexpr std::uint8_t Offer = 30;
constexpr std::uint8_t Take = 28;
constexpr std::uint8_t Fetch = 29;
constexpr double CountScale = 500.0;
} // namespace

SimulatedADCalibration::SimulatedADCalibration(SimulatedLogger& logger, QObject* parent)
    : QObject(parent), m_logger(logger), m_next(logger.FrameHook)
{
    m_logger.FrameHook = [this](const QByteArray& frame) { return handle(frame); };
}

SimulatedADCalibration::~SimulatedADCalibration()
{
    m_logger.FrameHook = m_next;
}

bool SimulatedADCalibration::handle(const QByteArray& frame)
{
    const bool ours = frame.size() >= 3 && static_cast<std::uint8_t>(frame[0]) == CommandStart;
    // 0 is none of the three commands, so a short or foreign frame falls through to the earlier
    // hook.
    const std::uint8_t command = ours ? static_cast<std::uint8_t>(frame[2]) : 0;
    if (command != Offer && command != Take && command != Fetch)
        return m_next && m_next(frame);
    QByteArray reply("\xFF", 1);
    if (command == Offer) {
        reply.append(static_cast<char>(Offered ? 1 : 0));
    } else if (command == Take) {
        // The last reading is never removed: with A and B queued, the first take gives A and later
        // ones B. An empty list leaves the current reading as it was.
        if (!Readings.isEmpty())
            m_current = Readings.size() > 1 ? Readings.takeFirst() : Readings.first();
        ++Takes;
        reply.append(static_cast<char>(TakeStatus));
    } else {
        // Returning true claims the frame, so it stays unanswered.
        if (FetchSilent)
            return true;
        reply.append('\x01');
        for (const double counts : m_current) {
            const auto bits = std::bit_cast<std::uint64_t>(counts * CountScale);
            for (int shift = 0; shift < 64; shift += 8)
                reply.append(static_cast<char>((bits >> shift) & 0xFF));
        }
    }
    m_logger.reply(m_logger.withCrc(reply));
    return true;
}

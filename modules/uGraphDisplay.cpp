/*
 * Decodes, reads and stores the settings of the graph display. A read unlocks the display, sets
 * the read address, asks for five bytes and decodes the reply; an apply writes the five bytes in
 * one block and then sends the store command.
 */
#include "uGraphDisplay.h"

namespace MFD
{
TGraphSettings GraphSettingsFromReply(const QByteArray& reply)
{
    TGraphSettings settings;
    if (reply.size() < 1 + GraphSettingsBytes || std::uint8_t(reply[0]) != Transfer)
        return settings;
    settings.Index[0] = reply[1] == 1 ? 1 : 0; // 1 is right hand, anything else left hand
    for (int i = 1; i < GraphSettingsBytes; ++i) {
        const int index = std::uint8_t(reply[1 + i]);
        // Reply 05 01 03 04 01 00 decodes to indexes 1, 3, 4, 1, 0; with 04 as the time base,
        // which has four entries, the whole result would fall back to zeros.
        if (index >= GraphListSizes[i])
            return {};
        settings.Index[size_t(i)] = index;
    }
    return settings;
}

std::optional<TGraphSettings> TGraphDisplay::ReadSettings(std::uint32_t& seed, const bool* abort)
{
    const auto aborted = [abort] { return abort != nullptr && *abort; };
    if (aborted() || !m_exchange.Unlock(seed) || aborted())
        return std::nullopt;
    QByteArray address;
    address.append(char(SetReadAddress)).append('\0').append(char(GraphSettingsAddress >> 8)).append(char(GraphSettingsAddress & 0xFF));
    if (!m_exchange.Exchange(address))
        return std::nullopt;
    // Taken raw: a reply that is no transfer answer still counts as read, with every index 0.
    const std::optional<QByteArray> reply = m_exchange.Exchange(QByteArray("\x05\x05", 2));
    if (!reply)
        return std::nullopt;
    return GraphSettingsFromReply(*reply);
}

bool TGraphDisplay::Apply(const TGraphSettings& settings)
{
    QByteArray bytes;
    for (int index : settings.Index)
        bytes.append(char(index));
    // The store command goes out only once every byte was accepted for sending, so a broken write
    // is not stored.
    return m_exchange.Write(GraphSettingsAddress, bytes) && m_exchange.Command(StoreCommand);
}
} // namespace MFD

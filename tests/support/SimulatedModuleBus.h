#pragma once
// The module bus behind the simulated logger: the modules of a profile answer the parameter exchange that
// travels inside logger commands 32 (request) and 33 (fetch). Each module holds 8 bytes per parameter group
// and channel; a write stores its bytes and answers them as its echo; a fetch answers 26 bytes: four status
// bytes, "$ZAVOKA,CAN,", the data count, one spare byte and the 8 data bytes. The identifier is the
// module's serial x 2048 + group x 16 + channel - 1, with 0x200 for a write and 0x400 on the fetch, least
// significant byte first.
#include "SimulatedLoggerProfiles.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

class SimulatedModuleBus
{
public:
    /// One exchange a module took.
    struct Exchange {
        std::uint32_t Serial = 0;
        int Group = 0;
        int Channel = 0; ///< from 1
        bool Write = false;
        QByteArray Data; ///< written bytes (empty for a read)
    };

    /// Gives every module its channels (names, units, scale 1, offset 0) by its kind.
    void load(const QList<SimModule>& modules);
    /// The 8 bytes a module holds for a group and channel; empty for an unknown module.
    [[nodiscard]] QByteArray parameter(std::uint32_t serial, int group, int channel) const;
    void setParameter(std::uint32_t serial, int group, int channel, const QByteArray& bytes);
    /// How many channels a module of this kind carries here.
    [[nodiscard]] static int channelsOf(std::uint8_t kind);

    /// Takes command 32's identifier; true (acknowledge) always: the logger accepted the request.
    bool request(std::uint32_t identifier);
    /// Answers command 33: the 26 answer bytes, or nothing when no module answers.
    [[nodiscard]] std::optional<QByteArray> fetch(std::uint8_t lengthByte, std::uint32_t identifier,
                                                  QByteArrayView data);

    [[nodiscard]] const QList<Exchange>& exchanges() const { return m_exchanges; }
    void clearExchanges() { m_exchanges.clear(); }
    /// Serial numbers of modules that stay silent.
    QList<std::uint32_t> Silent;

private:
    using Key = std::tuple<std::uint32_t, int, int>;
    std::map<Key, QByteArray> m_parameters;
    QList<std::uint32_t> m_serials;
    std::optional<std::uint32_t> m_pending;
    QList<Exchange> m_exchanges;
};

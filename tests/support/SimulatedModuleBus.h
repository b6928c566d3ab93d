#pragma once
// The module bus behind the simulated logger: the modules of a profile answer the parameter exchange that
// travels inside logger commands 32 (request) and 33 (fetch). Each module holds 8 bytes per parameter group
// and channel; a write stores its bytes and answers them as its echo; a fetch answers 26 bytes: four status
// bytes, "$ZAVOKA,CAN,", the data count, one spare byte and the 8 data bytes. The identifier is the
// module's serial x 2048 + group x 16 + channel - 1, with 0x200 for a write and 0x400 on the fetch, least
// significant byte first. Live values: command 32 with a group-0 identifier starts the pair it names
// (identifier 0 stops), command 33 on 0x180B01 with length byte 0 readies the next pair (acknowledge 01),
// then a fetch on the pair's identifier + 0x400 answers both values, most significant byte first.
//
// A slip-angle sensor module (kinds 36, 41, 58) also holds its 80-byte output image at memory addresses
// 448..527: a group-7 exchange of channel 1 whose payload bytes 5 and 6 name such an address (high byte
// first) reads the byte (answered as the payload with the byte in place of byte 7) or, as a write, stores
// byte 7 and echoes the payload. The image is the simulator's own, built from its own table.
#include "SimulatedLoggerProfiles.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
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
    /// Serial numbers of modules whose write echo differs from what was written (its last byte).
    QList<std::uint32_t> WrongEcho;
    /// Serial numbers of modules that answer "$zavoka,can," in lower case.
    QList<std::uint32_t> LowerCase;
    /// Serial numbers of modules whose answer carries a text other than the module answer's.
    QList<std::uint32_t> WrongText;
    /// Displays: group-8 exchanges of these serials go to the handler (data sent -> 8 reply bytes, or
    /// nothing for silence).
    std::map<std::uint32_t, std::function<std::optional<QByteArray>(const QByteArray&)>> Displays;
    /// Module commands (group-6 writes to channel 1 starting 00 04 00 00) taken: serial and bytes 4-7.
    QList<std::pair<std::uint32_t, QByteArray>> Commands;

    // ---- slip-angle sensor output image ----
    static constexpr std::uint16_t SlipImageAddress = 448;
    static constexpr int SlipImageSize = 80;
    /// The module's 80 image bytes (empty for a module that holds none).
    [[nodiscard]] QByteArray slipImage(std::uint32_t serial) const;
    void setSlipImage(std::uint32_t serial, const QByteArray& image);
    /// Addresses of a module's image that never answer (a bad cell), by serial.
    std::map<std::uint32_t, QList<std::uint16_t>> SlipFailAddresses;
    /// Image bytes written, in order: serial, address, byte.
    QList<std::tuple<std::uint32_t, std::uint16_t, std::uint8_t>> SlipWrites;
    /// The image the simulator gives a slip-angle module at load: analogue 1 speed -200..+200 km/h,
    /// analogue 2 source 1 -10..+10, both pulse outputs speed at 400 pulses per metre (40 MHz), 0.5 to 250.
    [[nodiscard]] static QByteArray defaultSlipImage();

    // ---- live values ----
    /// The 32-bit word a channel (from 1) sends as its live value.
    void setLiveWord(std::uint32_t serial, int channel, std::uint32_t word);
    /// An IEEE single live value.
    void setLiveValue(std::uint32_t serial, int channel, float value);
    /// A packed live value: exponent in the high byte, signed 24-bit mantissa below.
    void setLivePacked(std::uint32_t serial, int channel, std::int32_t mantissa, std::int8_t exponent);
    /// A vehicle CAN module's current vehicle message: its live values are then its channels' signals in
    /// that frame, read by their parameter words (group 2) and scale and offset (group 1).
    void setVehicleFrame(std::uint32_t serial, const QByteArray& frame) { m_vehicleFrames[serial] = frame; }
    /// The identifier of the live pair running; nothing when stopped.
    [[nodiscard]] std::optional<std::uint32_t> liveIdentifier() const { return m_live; }
    int LiveStarts = 0, LiveStops = 0, LiveFetches = 0;

private:
    [[nodiscard]] std::optional<QByteArray> liveFetch(std::uint8_t lengthByte, std::uint32_t identifier);
    [[nodiscard]] QByteArray answer(std::uint32_t serial, const QByteArray& data) const;
    [[nodiscard]] std::uint32_t liveWord(std::uint32_t serial, int channel) const;
    /// A group-7 exchange that names an image address: the answer data, or nothing for silence; not an
    /// image exchange: the outer optional is empty.
    [[nodiscard]] std::optional<std::optional<QByteArray>> slipExchange(std::uint32_t serial, bool write,
                                                                        const QByteArray& payload);

    using Key = std::tuple<std::uint32_t, int, int>;
    std::map<Key, QByteArray> m_parameters;
    QList<std::uint32_t> m_serials;
    std::optional<std::uint32_t> m_pending;
    std::optional<std::uint32_t> m_live;
    bool m_liveReady = false;
    std::map<std::pair<std::uint32_t, int>, std::uint32_t> m_liveWords;
    std::map<std::uint32_t, QByteArray> m_vehicleFrames;
    std::map<std::uint32_t, QByteArray> m_slipImages;
    QList<Exchange> m_exchanges;
};

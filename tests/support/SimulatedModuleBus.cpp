/*
 * Plays the modules behind the logger in two steps: request() remembers an identifier, and the
 * fetch() after it takes serial, group and channel from that identifier and builds the answer, so
 * a parameter fetch without its matching request gets silence. fetch() hands live identifiers to
 * liveFetch(), group-8 display traffic to a handler and slip image addresses to slipExchange();
 * the rest reads or writes the parameter map. load() must run first, because modules it did not
 * register stay silent. The public lists and maps are consulted during the fetch, so a test can
 * change them between exchanges.
 */
#include "SimulatedModuleBus.h"

#include "SimulatedVehicleCan.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

namespace
{
constexpr int GroupBytes = 8;
constexpr std::uint32_t WriteFlag = 0x200;
constexpr std::uint32_t FetchFlag = 0x400;
constexpr int SerialShift = 11;
constexpr std::uint8_t DataCountMask = 0x7F;
constexpr std::uint8_t ParameterExchange = 0x80;
// Bytes 0-3 of a group-6 write to channel 1 that make it a module command rather than a parameter.
const QByteArray ModuleCommandWord("\x00\x04\x00\x00", 4);
const QByteArray AnswerText("$ZAVOKA,CAN,");
constexpr std::uint32_t LiveReady = 0x180B01;
constexpr std::uint32_t GroupMask = 0x1F0;

struct KindNames {
    std::uint8_t Kind;
    int Channels;
    const char* Name; // %1 = channel number, two places
    const char* Units;
};
// load() cuts names at 10 characters and units at 9, so longer entries here lose their tail.
constexpr KindNames Kinds[] = {
    {4, 10, "Analogue%1", "Volts"}, {5, 8, "Thermo %1", "degC"}, {11, 8, "VCI %1", ""},
    {15, 8, "ADC %1", "Volts"},     {17, 4, "Freq %1", "Hz"},    {19, 4, "Freq %1", "Hz"},
    {21, 7, "HV %1", "Volts"},      {23, 9, "IMU %1", "g"},      {25, 4, "Yaw %1", "deg/s"},
    {27, 8, "Slip %1", "deg"},      {28, 8, "Slip %1", "deg"},   {32, 6, "Freq %1", "Hz"},
    {35, 16, "VCI %1", ""},         {36, 12, "Slip %1", "deg"},  {40, 13, "Input %1", "Hz"},
    {41, 12, "Slip %1", "deg"},     {43, 6, "Slip %1", "deg"},   {58, 13, "Slip %1", "deg"},
    {63, 11, "Sep %1", "m"},
};

constexpr std::uint8_t SlipKinds[] = {36, 41, 58};
constexpr int SlipAddressHigh = 5; // payload bytes 5 and 6: the address, high byte first
constexpr int SlipData = 7;

// Overwrites in place, so out must already reach at + 4; appendLe32() grows its array instead.
void putLe32(QByteArray& out, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

const KindNames* kindOf(std::uint8_t kind)
{
    for (const KindNames& k : Kinds)
        if (k.Kind == kind) return &k;
    return nullptr;
}

// Gives stored parameters their fixed length: longer input loses its tail, shorter or empty input
// is filled with zeros. liveWord() indexes up to byte 7 and relies on this.
QByteArray eightBytes(QByteArray bytes)
{
    bytes.truncate(GroupBytes);
    return bytes.leftJustified(GroupBytes, '\0');
}

void appendLe32(QByteArray& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

int SimulatedModuleBus::channelsOf(std::uint8_t kind)
{
    const KindNames* k = kindOf(kind);
    return k ? k->Channels : 0;
}

// Drops what the modules held and the live state, while the exchange log, Commands, the live
// counters and the fault lists keep their contents across a reload.
void SimulatedModuleBus::load(const QList<SimModule>& modules)
{
    m_parameters.clear();
    m_serials.clear();
    m_pending.reset();
    m_live.reset();
    m_liveReady = false;
    m_liveWords.clear();
    m_vehicleFrames.clear();
    m_slipImages.clear();
    SlipWrites.clear();
    for (const SimModule& module : modules) {
        m_serials << module.Serial;
        // Without an image entry, slipExchange() leaves group-7 traffic to the ordinary
        // parameters.
        if (std::find(std::begin(SlipKinds), std::end(SlipKinds), module.Kind) != std::end(SlipKinds))
            m_slipImages[module.Serial] = defaultSlipImage();
        const KindNames* kind = kindOf(module.Kind);
        setParameter(module.Serial, 7, 1, QByteArray(GroupBytes, '\0'));
        // An unknown kind leaves the pointer null, which ends the loop before its first pass: the
        // module is still registered and its channels read as zeros.
        for (int ch = 1; kind && ch <= kind->Channels; ++ch) {
            // The width of 2 pads with a space: channel 1 of "Analogue%1" becomes "Analogue 1",
            // channel 10 "Analogue10".
            const QByteArray name = QString::fromLatin1(kind->Name).arg(ch, 2).toLatin1().left(10);
            const QByteArray units = QByteArray(kind->Units).left(9);
            QByteArray scale;
            appendLe32(scale, std::bit_cast<std::uint32_t>(1.0f));
            appendLe32(scale, std::bit_cast<std::uint32_t>(0.0f));
            setParameter(module.Serial, 1, ch, scale);
            setParameter(module.Serial, 2, ch, {});
            setParameter(module.Serial, 3, ch, name.left(8));
            setParameter(module.Serial, 4, ch, units.left(8));
            // Group 5 takes what groups 3 and 4 have no room for: name characters 9 and 10, then
            // unit character 9. "Analogue 1" leaves a space and "1"; a nine-character name leaves
            // its second byte zero.
            QByteArray five;
            five.append(name.size() > 8 ? name[8] : '\0');
            five.append(name.size() > 9 ? name[9] : '\0');
            five.append(units.size() > 8 ? units[8] : '\0');
            setParameter(module.Serial, 5, ch, five);
            setParameter(module.Serial, 6, ch, {});
        }
    }
}

QByteArray SimulatedModuleBus::defaultSlipImage()
{
    // Two 16-byte analogue blocks at 0 and 16 and two 24-byte frequency blocks at 32 and 56 fill
    // the 80 bytes. Fields not written below stay zero.
    QByteArray image(SlipImageSize, '\0');
    // Analogue blocks: gain, offset, test value (singles), source. -200..+200 over 0..5 and -10..+10.
    const std::array<std::tuple<float, float, std::uint32_t>, 2> analogue{{{0.0125f, 2.5f, 0}, {0.25f, 2.5f, 1}}};
    // Gain and offset map the range ends onto 0 and 5: -200 x 0.0125 + 2.5 = 0 and 200 x 0.0125 +
    // 2.5 = 5.
    for (int q = 0; q < 2; ++q) {
        putLe32(image, 16 * q, std::bit_cast<std::uint32_t>(std::get<0>(analogue[q])));
        putLe32(image, 16 * q + 4, std::bit_cast<std::uint32_t>(std::get<1>(analogue[q])));
        putLe32(image, 16 * q + 12, std::get<2>(analogue[q]));
    }
    // Frequency blocks: registers of 400 pulses per metre at 40 MHz, minimum, maximum, test value, source.
    for (int q = 0; q < 2; ++q) {
        const int at = 32 + 24 * q;
        // The registers' ratio is 4294800000 / 23860 = 180000, equal to 3.6 x 40000000 / (2 x
        // 400). With 23861 the first register would no longer fit 32 bits.
        putLe32(image, at, 4294800000u);
        putLe32(image, at + 4, 23860);
        putLe32(image, at + 8, std::bit_cast<std::uint32_t>(0.5f));
        putLe32(image, at + 12, std::bit_cast<std::uint32_t>(250.0f));
        putLe32(image, at + 20, 0);
    }
    return image;
}

QByteArray SimulatedModuleBus::slipImage(std::uint32_t serial) const
{
    const auto it = m_slipImages.find(serial);
    return it == m_slipImages.end() ? QByteArray() : it->second;
}

// Cuts or zero-fills to exactly 80 bytes, because slipExchange() checks the address range but not
// the image's length.
void SimulatedModuleBus::setSlipImage(std::uint32_t serial, const QByteArray& image)
{
    m_slipImages[serial] = image.leftJustified(SlipImageSize, '\0', true);
}

// The nested optionals separate three outcomes: outer empty, fetch() carries on with the plain
// parameter; inner empty, the module stays silent; otherwise the reply bytes.
std::optional<std::optional<QByteArray>> SimulatedModuleBus::slipExchange(std::uint32_t serial, bool write,
                                                                          const QByteArray& payload)
{
    const auto image = m_slipImages.find(serial);
    if (image == m_slipImages.end() || payload.size() < GroupBytes)
        return std::nullopt;
    // Bytes 01 C0 give 448, the first image byte, and 02 0F give 527, the last. The unsigned casts
    // keep a byte such as C0 from turning negative.
    const int address = (std::uint8_t(payload[SlipAddressHigh]) << 8) | std::uint8_t(payload[SlipAddressHigh + 1]);
    if (address < SlipImageAddress || address >= SlipImageAddress + SlipImageSize)
        return std::nullopt;
    // Checked before the write, so a failing address neither changes the image nor enters
    // SlipWrites.
    const auto failing = SlipFailAddresses.find(serial);
    if (failing != SlipFailAddresses.end() && failing->second.contains(static_cast<std::uint16_t>(address)))
        return std::optional<QByteArray>();
    QByteArray reply = payload;
    if (write) {
        image->second[address - SlipImageAddress] = payload[SlipData];
        SlipWrites.append({serial, static_cast<std::uint16_t>(address), std::uint8_t(payload[SlipData])});
    } else {
        reply[SlipData] = image->second[address - SlipImageAddress];
    }
    return std::optional<QByteArray>(reply);
}

QByteArray SimulatedModuleBus::parameter(std::uint32_t serial, int group, int channel) const
{
    if (!m_serials.contains(serial)) return {};
    const auto it = m_parameters.find({serial, group, channel});
    return it == m_parameters.end() ? QByteArray(GroupBytes, '\0') : it->second;
}

void SimulatedModuleBus::setParameter(std::uint32_t serial, int group, int channel, const QByteArray& bytes)
{
    m_parameters[{serial, group, channel}] = eightBytes(bytes);
}

// Requests outside group 0 leave a running live pair running. Any request clears m_liveReady,
// though, so the ready step must follow the latest request.
bool SimulatedModuleBus::request(std::uint32_t identifier)
{
    m_pending = identifier;
    if (identifier == 0) {
        ++LiveStops;
        m_live.reset();
    } else if ((identifier & (GroupMask | WriteFlag | FetchFlag)) == 0) {
        ++LiveStarts;
        m_live = identifier;
    }
    m_liveReady = false;
    return true;
}

void SimulatedModuleBus::setLiveWord(std::uint32_t serial, int channel, std::uint32_t word)
{
    m_liveWords[{serial, channel}] = word;
}

void SimulatedModuleBus::setLiveValue(std::uint32_t serial, int channel, float value)
{
    setLiveWord(serial, channel, std::bit_cast<std::uint32_t>(value));
}

void SimulatedModuleBus::setLivePacked(std::uint32_t serial, int channel, std::int32_t mantissa,
                                       std::int8_t exponent)
{
    // The mask keeps a negative mantissa's sign bits out of the exponent byte: mantissa -1 with
    // exponent -2 gives 0xFEFFFFFF.
    setLiveWord(serial, channel,
                (std::uint32_t(std::uint8_t(exponent)) << 24) | (std::uint32_t(mantissa) & 0xFFFFFF));
}

std::optional<QByteArray> SimulatedModuleBus::liveFetch(std::uint8_t lengthByte, std::uint32_t identifier)
{
    if (identifier == LiveReady && lengthByte == 0) {
        if (!m_live) return std::nullopt;
        m_liveReady = true;
        return QByteArray("\x01\x00", 2);
    }
    if (!m_live || !m_liveReady || identifier != (*m_live | FetchFlag)) return std::nullopt;
    // One ready step serves one fetch. It is spent before the silence check, so a silent module
    // uses it up too, without counting in LiveFetches.
    m_liveReady = false;
    const std::uint32_t serial = identifier >> SerialShift;
    if (!m_serials.contains(serial) || Silent.contains(serial)) return std::nullopt;
    ++LiveFetches;
    // Dropping the lowest bit finds the pair's first channel: channel 6 travels as 5, 5 & 0xE = 4,
    // plus 1 = 5, so channels 5 and 6 are sent.
    const int even = static_cast<int>(identifier & 0xE) + 1;
    QByteArray values;
    for (int ch = even; ch <= even + 1; ++ch) {
        const std::uint32_t word = liveWord(serial, ch);
        for (int shift = 24; shift >= 0; shift -= 8)
            values.append(static_cast<char>((word >> shift) & 0xFF));
    }
    return answer(serial, values);
}

// A vehicle frame takes precedence over words set by hand. Its parameters are read anew on each
// call, so a newly written scale shows in the next live value.
std::uint32_t SimulatedModuleBus::liveWord(std::uint32_t serial, int channel) const
{
    const auto frame = m_vehicleFrames.find(serial);
    if (frame != m_vehicleFrames.end()) {
        const QByteArray words = parameter(serial, 2, channel);
        const QByteArray scale = parameter(serial, 1, channel);
        const auto le16 = [&](int i) {
            return static_cast<std::uint16_t>(std::uint8_t(words[i]) | (std::uint8_t(words[i + 1]) << 8));
        };
        const auto single = [&](int i) {
            std::uint32_t bits = 0;
            for (int b = 3; b >= 0; --b)
                bits = (bits << 8) | std::uint8_t(scale[i + b]);
            return double(std::bit_cast<float>(bits));
        };
        const double value =
            SimulatedVehicleCan::decode({le16(0), le16(2), le16(4), le16(6)}, single(0), single(4), frame->second);
        return std::bit_cast<std::uint32_t>(static_cast<float>(value));
    }
    const auto it = m_liveWords.find({serial, channel});
    return it == m_liveWords.end() ? 0 : it->second;
}

// The answer reaches 26 bytes (4 + 12 + 1 + 1 + 8) only with 8 bytes of data, which the callers
// supply. A serial in both text lists gets the wrong text, as that test comes last.
QByteArray SimulatedModuleBus::answer(std::uint32_t serial, const QByteArray& data) const
{
    QByteArray text = AnswerText;
    if (LowerCase.contains(serial)) text = text.toLower();
    if (WrongText.contains(serial)) text = QByteArray("$ZAVOKA,GPS,");
    QByteArray bytes("\x01\x00\x00\x00", 4);
    bytes += text;
    bytes.append(static_cast<char>(ParameterExchange | GroupBytes));
    bytes.append('\0');
    bytes += data;
    return bytes;
}

std::optional<QByteArray> SimulatedModuleBus::fetch(std::uint8_t lengthByte, std::uint32_t identifier,
                                                    QByteArrayView data)
{
    // Must come first: the ready identifier has no matching request and would be refused by the
    // pending check.
    if (identifier == LiveReady || (m_live && identifier == (*m_live | FetchFlag)))
        return liveFetch(lengthByte, identifier);
    // A fetch answers the request before it (again when fetched again); without one the logger has nothing
    // to hand back.
    if (!m_pending || *m_pending != (identifier & ~FetchFlag) || (lengthByte & ParameterExchange) == 0)
        return std::nullopt;
    // Serial 1000, group 2, channel 3 travels as 1000 x 2048 + 32 + 2 = 2048034. The write and
    // fetch bits lie between group and serial, so these shifts and masks drop them.
    const std::uint32_t serial = identifier >> SerialShift;
    if (!m_serials.contains(serial) || Silent.contains(serial)) return std::nullopt;
    const int group = static_cast<int>((identifier >> 4) & 0x1F);
    const int channel = static_cast<int>(identifier & 0xF) + 1;
    // The handler gets the bytes unpadded. A display's silence leaves no entry in m_exchanges,
    // whereas a failing image address is logged first.
    if (const auto display = Displays.find(serial); group == 8 && display != Displays.end()) {
        const QByteArray sent = data.first(std::min<qsizetype>(data.size(), lengthByte & DataCountMask)).toByteArray();
        const std::optional<QByteArray> reply = display->second(sent);
        if (!reply)
            return std::nullopt;
        m_exchanges.append({serial, group, channel, false, sent});
        return answer(serial, eightBytes(*reply));
    }
    const bool write = (identifier & WriteFlag) != 0;
    const QByteArray written =
        eightBytes(data.first(std::min<qsizetype>(data.size(), lengthByte & DataCountMask)).toByteArray());
    m_exchanges.append({serial, group, channel, write, write ? written : QByteArray()});
    // Comes before the parameter branch, so that an image write does not overwrite the stored
    // group-7 parameter.
    if (group == 7 && channel == 1) {
        if (const std::optional<std::optional<QByteArray>> memory = slipExchange(serial, write, written)) {
            if (!*memory)
                return std::nullopt;
            return answer(serial, **memory);
        }
    }
    QByteArray answerData;
    if (write) {
        const bool command = group == 6 && channel == 1 && written.startsWith(ModuleCommandWord);
        if (command) Commands.append({serial, written.mid(4)});
        // Commands are recorded, not stored, so group 6 channel 1 keeps its bytes. A WrongEcho
        // module also keeps its old value, which a later read shows.
        if (!command && !WrongEcho.contains(serial)) setParameter(serial, group, channel, written);
        answerData = written; // the echo
        // The XOR with a nonzero constant guarantees a difference: 00 becomes 5A.
        if (WrongEcho.contains(serial)) answerData[GroupBytes - 1] = static_cast<char>(answerData[GroupBytes - 1] ^ 0x5A);
    } else {
        answerData = parameter(serial, group, channel);
    }
    return answer(serial, answerData);
}

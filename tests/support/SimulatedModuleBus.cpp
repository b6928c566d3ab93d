#include "SimulatedModuleBus.h"

#include <QString>

#include <bit>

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

struct KindNames {
    std::uint8_t Kind;
    int Channels;
    const char* Name; // %1 = channel number, two places
    const char* Units;
};
constexpr KindNames Kinds[] = {
    {4, 10, "Analogue%1", "Volts"}, {5, 8, "Thermo %1", "degC"}, {11, 8, "VCI %1", ""},
    {15, 8, "ADC %1", "Volts"},     {17, 4, "Freq %1", "Hz"},    {19, 4, "Freq %1", "Hz"},
    {21, 7, "HV %1", "Volts"},      {23, 9, "IMU %1", "g"},      {25, 4, "Yaw %1", "deg/s"},
    {27, 8, "Slip %1", "deg"},      {28, 8, "Slip %1", "deg"},   {32, 6, "Freq %1", "Hz"},
    {35, 16, "VCI %1", ""},         {36, 12, "Slip %1", "deg"},  {40, 13, "Input %1", "Hz"},
    {41, 12, "Slip %1", "deg"},     {43, 6, "Slip %1", "deg"},   {58, 13, "Slip %1", "deg"},
    {63, 11, "Sep %1", "m"},
};

const KindNames* kindOf(std::uint8_t kind)
{
    for (const KindNames& k : Kinds)
        if (k.Kind == kind) return &k;
    return nullptr;
}

QByteArray eight(QByteArray bytes)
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

void SimulatedModuleBus::load(const QList<SimModule>& modules)
{
    m_parameters.clear();
    m_serials.clear();
    m_pending.reset();
    for (const SimModule& module : modules) {
        m_serials << module.Serial;
        const KindNames* kind = kindOf(module.Kind);
        setParameter(module.Serial, 7, 1, QByteArray(GroupBytes, '\0'));
        for (int ch = 1; kind && ch <= kind->Channels; ++ch) {
            const QByteArray name = QString::fromLatin1(kind->Name).arg(ch, 2).toLatin1().left(10);
            const QByteArray units = QByteArray(kind->Units).left(9);
            QByteArray scale;
            appendLe32(scale, std::bit_cast<std::uint32_t>(1.0f));
            appendLe32(scale, std::bit_cast<std::uint32_t>(0.0f));
            setParameter(module.Serial, 1, ch, scale);
            setParameter(module.Serial, 2, ch, {});
            setParameter(module.Serial, 3, ch, name.left(8));
            setParameter(module.Serial, 4, ch, units.left(8));
            QByteArray five;
            five.append(name.size() > 8 ? name[8] : '\0');
            five.append(name.size() > 9 ? name[9] : '\0');
            five.append(units.size() > 8 ? units[8] : '\0');
            setParameter(module.Serial, 5, ch, five);
            setParameter(module.Serial, 6, ch, {});
        }
    }
}

QByteArray SimulatedModuleBus::parameter(std::uint32_t serial, int group, int channel) const
{
    if (!m_serials.contains(serial)) return {};
    const auto it = m_parameters.find({serial, group, channel});
    return it == m_parameters.end() ? QByteArray(GroupBytes, '\0') : it->second;
}

void SimulatedModuleBus::setParameter(std::uint32_t serial, int group, int channel, const QByteArray& bytes)
{
    m_parameters[{serial, group, channel}] = eight(bytes);
}

bool SimulatedModuleBus::request(std::uint32_t identifier)
{
    m_pending = identifier;
    return true;
}

std::optional<QByteArray> SimulatedModuleBus::fetch(std::uint8_t lengthByte, std::uint32_t identifier,
                                                    QByteArrayView data)
{
    // A fetch answers the request before it; without one the logger has nothing to hand back.
    if (!m_pending || *m_pending != (identifier & ~FetchFlag) || (lengthByte & ParameterExchange) == 0)
        return std::nullopt;
    m_pending.reset();
    const std::uint32_t serial = identifier >> SerialShift;
    if (!m_serials.contains(serial) || Silent.contains(serial)) return std::nullopt;
    const int group = static_cast<int>((identifier >> 4) & 0x1F);
    const int channel = static_cast<int>(identifier & 0xF) + 1;
    const bool write = (identifier & WriteFlag) != 0;
    const QByteArray written =
        eight(data.first(std::min<qsizetype>(data.size(), lengthByte & DataCountMask)).toByteArray());
    m_exchanges.append({serial, group, channel, write, write ? written : QByteArray()});
    QByteArray answerData;
    if (write) {
        const bool command = group == 6 && channel == 1 && written.startsWith(ModuleCommandWord);
        if (!command) setParameter(serial, group, channel, written);
        answerData = written; // the echo
    } else {
        answerData = parameter(serial, group, channel);
    }
    QByteArray answer("\x01\x00\x00\x00", 4);
    answer += AnswerText;
    answer.append(static_cast<char>(ParameterExchange | GroupBytes));
    answer.append('\0');
    answer += answerData;
    return answer;
}

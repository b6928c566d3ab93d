/*
 * Implements the guarded accessors of the settings model, which let callers use the 1-based
 * numbering of module names, units, parameters and bytes while the arrays start at 0. Positions
 * out of range are mostly answered with a neutral value on reading and ignored on writing, without
 * any error. The CAN identifiers and bit-timing registers are numbered from 0 instead.
 */
#include "uLoggerSettings.h"

#include <algorithm>
#include <cmath>

namespace
{

// Stops at length even when no zero was met, so a name that uses all 10 characters is returned
// whole.
QString textUpToZero(const char* chars, int length)
{
    int n = 0;
    while (n < length && chars[n] != '\0')
        ++n;
    return QString::fromLatin1(chars, n);
}

template <std::size_t N>
void setPadded(std::array<char, N>& field, int length, const QString& text)
{
    // The whole field is zeroed first, so a shorter text leaves no tail of the old one. As length
    // is one less than the array size, the last character stays zero as the terminator.
    field.fill('\0');
    const QByteArray latin = text.toLatin1();
    for (int i = 0; i < length && i < latin.size(); ++i)
        field[static_cast<std::size_t>(i)] = latin[i];
}

// A NaN compares unequal even to itself, so one left in the model would upset any later test for a
// changed value. The setters and the getters both filter it.
float zeroForNaN(float value)
{
    return std::isnan(value) ? 0.0f : value;
}

} // namespace

char TModuleChannel::GetNameChar(int i) const
{
    // Reading reaches one position further than SetNameChar does: position 11 can be read as the
    // terminator but not overwritten.
    return (i >= 1 && i <= NameLength + 1) ? m_name[static_cast<std::size_t>(i - 1)] : '\0';
}

void TModuleChannel::SetNameChar(int i, char c)
{
    if (i >= 1 && i <= NameLength)
        m_name[static_cast<std::size_t>(i - 1)] = c;
}

char TModuleChannel::GetUnitsChar(int i) const
{
    return (i >= 1 && i <= UnitsLength + 1) ? m_units[static_cast<std::size_t>(i - 1)] : '\0';
}

void TModuleChannel::SetUnitsChar(int i, char c)
{
    if (i >= 1 && i <= UnitsLength)
        m_units[static_cast<std::size_t>(i - 1)] = c;
}

QString TModuleChannel::NameText() const
{
    return textUpToZero(m_name.data(), NameLength);
}

QString TModuleChannel::UnitsText() const
{
    return textUpToZero(m_units.data(), UnitsLength);
}

void TModuleChannel::SetNameText(const QString& text)
{
    setPadded(m_name, NameLength, text);
}

void TModuleChannel::SetUnitsText(const QString& text)
{
    setPadded(m_units, UnitsLength, text);
}

float TModuleChannel::GetScale() const
{
    return zeroForNaN(m_scale);
}

float TModuleChannel::GetOffset() const
{
    return zeroForNaN(m_offset);
}

void TModuleChannel::SetScale(float value)
{
    m_scale = zeroForNaN(value);
}

void TModuleChannel::SetOffset(float value)
{
    m_offset = zeroForNaN(value);
}

std::uint16_t TModuleChannel::GetParameter(int i) const
{
    return (i >= 1 && i <= 5) ? m_parameter[static_cast<std::size_t>(i - 1)] : 0;
}

void TModuleChannel::SetParameter(int i, std::uint16_t value)
{
    if (i >= 1 && i <= 5)
        m_parameter[static_cast<std::size_t>(i - 1)] = value;
}

void TModuleChannel::SetLogged(bool logged)
{
    // Changes only bit 0x80 and keeps the other flags: clearing it in 0x85 leaves 0x05.
    m_flags = logged ? (m_flags | LoggedFlag) : (m_flags & ~LoggedFlag);
}

std::uint8_t TCorvantisModule::GetInfoByte(int i) const
{
    return (i >= 1 && i <= 7) ? m_info[static_cast<std::size_t>(i - 1)] : 0;
}

void TCorvantisModule::SetInfoByte(int i, std::uint8_t value)
{
    if (i >= 1 && i <= 7)
        m_info[static_cast<std::size_t>(i - 1)] = value;
}

std::uint8_t TCorvantisModule::GetConfigByte(int i) const
{
    return (i >= 1 && i <= 8) ? m_config[static_cast<std::size_t>(i - 1)] : 0;
}

void TCorvantisModule::SetConfigByte(int i, std::uint8_t value)
{
    if (i >= 1 && i <= 8)
        m_config[static_cast<std::size_t>(i - 1)] = value;
}

void TCorvantisModule::MakeChannels(int count)
{
    // A negative count makes no channels. The old channels are replaced, so references to them
    // must not be used afterwards.
    Channels.assign(static_cast<std::size_t>(std::max(count, 0)), TModuleChannel{});
}

TModuleChannel& TCorvantisModule::AppendChannel()
{
    // The reference holds only until the vector grows again, so finish with it before appending
    // the next channel.
    return Channels.emplace_back();
}

void TSetupGPS::SetVelocityFilter(std::uint8_t value)
{
    // A level above the limit leaves the previous one in force; it is not cut down to 4.
    if (value <= MaxFilterLevel)
        VelocityFilter = value;
}

void TSetupGPS::SetPositionFilter(std::uint8_t value)
{
    if (value <= MaxFilterLevel)
        PositionFilter = value;
}

void TSetupCAN::GetTxIdent(int i, QString& text) const
{
    if (i >= 0 && i < IdentCount)
        text = m_txIdent[static_cast<std::size_t>(i)];
}

QString TSetupCAN::TxIdentText(int i) const
{
    // GetTxIdent leaves the text alone for an index out of range, so starting from an empty string
    // makes that case return an empty text.
    QString text;
    GetTxIdent(i, text);
    return text;
}

void TSetupCAN::SetTxIdent(int i, const QString& text)
{
    if (i >= 0 && i < IdentCount)
        m_txIdent[static_cast<std::size_t>(i)] = text;
}

std::uint8_t TSetupCAN::GetExtendedId(int i) const
{
    // Beyond the last identifier the first one's flag answers, as callers of old expect.
    return (i >= 0 && i < IdentCount) ? m_extendedId[static_cast<std::size_t>(i)] : m_extendedId[0];
}

void TSetupCAN::SetExtendedId(int i, std::uint8_t value)
{
    if (i >= 0 && i < IdentCount)
        m_extendedId[static_cast<std::size_t>(i)] = value;
}

std::uint8_t TSetupCAN::GetBitTiming(int i) const
{
    return (i == 0 || i == 1) ? BitTiming[static_cast<std::size_t>(i)] : 0;
}

void TSetupCAN::SetBitTiming(int i, std::uint8_t value)
{
    if (i == 0 || i == 1)
        BitTiming[static_cast<std::size_t>(i)] = value;
}

TSetupCAN::TSetupCAN()
{
    // The texts are hexadecimal without a prefix: i = 6 gives 0x307, stored as "307".
    for (int i = 0; i < IdentCount; ++i)
        m_txIdent[static_cast<std::size_t>(i)] = QString::number(0x301 + i, 16);
}

void TZAVO_Info::ClearModules()
{
    // Puts fresh slots in place of all sixteen, channels included, so references to channels end
    // here. The masks, the channel counts and SelectedChannel are left as they were.
    Modules = {};
}

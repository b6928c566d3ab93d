#pragma once
// Shorthand for writing the definition tables.
#include "uUnitData.h"

#include <initializer_list>

namespace Ostrelle::DefinitionTables
{
inline constexpr std::uint8_t dec = FormatDec;
inline constexpr std::uint8_t hex = FormatHex;
inline constexpr std::uint8_t onoff = FormatOnOff;

/// One row of a table: name, data type, address, format, kind.
struct Row {
    QString Name;
    const char* Type;
    qint32 Address;
    std::uint8_t Format = hex;
    std::uint8_t Kind = 0;
};

inline TItemData item(const Row& row)
{
    return {row.Name, QLatin1String(row.Type), row.Address, 1.0, row.Format, row.Kind};
}

inline TSheetData sheet(const QString& name, std::initializer_list<Row> rows)
{
    TSheetData data{name, {}};
    for (const Row& row : rows)
        data.Items.push_back(item(row));
    return data;
}

/// "Channel " + k, with 10, 11 and 12 read as A, B and C where the tables say so.
inline QString channelName(int k, bool letters)
{
    if (letters && k >= 10 && k <= 12)
        return QStringLiteral("Channel ") + QChar(u'A' + (k - 10));
    return QStringLiteral("Channel %1").arg(k);
}
} // namespace Ostrelle::DefinitionTables

/*
 * Turns calibration text into an ordered list of steps, each one either a name to show or one
 * value's bytes with an address. The parser goes through the lines once and carries the current
 * address and value size from line to line, so the order of the lines decides where and how wide
 * each value is. The first bad line drops the steps gathered so far and returns the message alone.
 */
#include "uCalibrationFile.h"

#include <QList>

#include <optional>

namespace Ostrelle
{
namespace
{
constexpr int DefaultValueSize = 4;
constexpr std::int64_t HighestAddress = 0xFFFFFF;

std::optional<std::int64_t> integer(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    std::int64_t value = 0;
    if (trimmed.startsWith(QLatin1Char('$')))
        value = trimmed.mid(1).toLongLong(&ok, 16);
    else if (trimmed.startsWith(QLatin1String("-$")))
        value = -trimmed.mid(2).toLongLong(&ok, 16);
    else
        value = trimmed.toLongLong(&ok, 10);
    // The range joins signed and unsigned 32 bits, so -1 and $FFFFFFFF both pass and later give
    // the same four bytes. Empty text fails the conversion and is refused too.
    if (!ok || value < INT32_MIN || value > UINT32_MAX)
        return std::nullopt;
    return value;
}

QString inner(const QString& line)
{
    return line.size() >= 2 ? line.mid(1, line.size() - 2) : QString();
}

int sizeOf(const QString& line)
{
    // Each quoted line starts again from the default, so a name without a type word sets the size
    // back to 4 instead of keeping the last one.
    int size = DefaultValueSize;
    for (const auto& [word, bytes] : {std::pair{"char", 1}, {"int", 2}, {"long", 4}, {"float", 4}})
        if (line.contains(QLatin1String(word)))
            size = bytes;
    return size;
}

TCalibrationFile failed(const QString& message)
{
    return {{}, message};
}
} // namespace

int TCalibrationFile::WriteCount() const
{
    int count = 0;
    for (const TCalibrationStep& step : Steps)
        count += step.Status.isEmpty() ? 1 : 0;
    return count;
}

TCalibrationFile ParseCalibrationFile(const QByteArray& text)
{
    TCalibrationFile file;
    std::optional<std::int64_t> address; // none until an address line
    int size = DefaultValueSize;
    for (QByteArray raw : text.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        // The order of the tests matters: a line with both "[" and "{" is read as an address.
        if (line.contains(QLatin1Char('['))) {
            address = integer(inner(line));
            if (!address || *address < 0 || *address > HighestAddress)
                return failed(qtTrId("IDS_INVALIDADDRESS"));
        } else if (line.contains(QLatin1Char('{'))) {
            for (const QString& value : inner(line).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const std::optional<std::int64_t> number = integer(value);
                // Checked before the number, because the message for a bad number prints the
                // address.
                if (!address)
                    return failed(qtTrId("IDS_INVALIDADDRESS"));
                if (!number)
                    return failed(qtTrId("IDS_INVALIDDATA") + QStringLiteral(" :- ") + value.trimmed() +
                                  QStringLiteral("address = ") + QString::number(*address));
                // Tests the value's last byte: at size 4 the highest address accepted is $FFFFFC.
                if (*address + size - 1 > HighestAddress)
                    return failed(qtTrId("IDS_INVALIDADDRESS"));
                QByteArray bytes;
                // At size 2 the value 258 becomes 02 01. Higher bytes are dropped without an
                // error, so 300 at size 1 is stored as 2C.
                for (int i = 0; i < size; ++i)
                    bytes.append(static_cast<char>((static_cast<std::uint64_t>(*number) >> (8 * i)) & 0xFF));
                file.Steps.push_back({{}, static_cast<std::uint32_t>(*address), bytes});
                *address += size;
            }
        } else if (line.contains(QLatin1Char('"'))) {
            size = sizeOf(line);
            file.Steps.push_back({inner(line), 0, {}});
        }
    }
    return file;
}

} // namespace Ostrelle

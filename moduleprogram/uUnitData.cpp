/*
 * Translates raw settings bytes into the texts and radio choices a grid shows, and back.
 * DecodeItem and EncodeItem are the two directions: both branch on Kind first and, for plain
 * items, on words found in DataType, so a new kind or type needs matching branches in both and in
 * ItemByteCount. TUnitModel decodes a whole definition once, in its constructor, into a table with
 * the same sheet and item indices as the definition. Edits change only that table; bytes appear
 * when EncodeAll, WriteToImage or WriteEditsToImage runs, and that is also when a typed text is
 * first checked.
 */
#include "uUnitData.h"

#include "platform/RegionalSettings.h"

#include <QLocale>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

namespace Ostrelle
{
namespace
{
const QString UnitDataLineEnd = QStringLiteral("\r\n");
// First entry of KindOptions(7) and KindOptions(8); reordering those lists would change which mode
// unlocks Multiplier and Offset in CanEdit.
constexpr int OptionFrequency = 0;
// Last entry of KindOptions(9), the one choice that lets the user edit the conversion values of a
// thermocouple sheet.
constexpr int OptionUserDefined = 3;
const QChar DegreeSign(0xB0);
// Same order as KindOptions(3), because a radio index is used directly as an index here. One-byte
// items also store that index, so reordering would change the meaning of settings already held in
// a unit.
constexpr int BaudRates[] = {125, 250, 500, 1000};
constexpr int DefaultBaudOption = 2; // what an unknown stored rate shows: 500 kBit

// A baud rate stored in one byte has no room for the rate itself: it holds the option's index, as every other
// one-byte choice does.
bool isOneByteRate(const TItemData& item)
{
    return item.Kind == KindBaudRate &&
           (item.DataType.contains(QLatin1String("char")) || item.DataType.contains(QLatin1String("bool")));
}

// Positions outside the image read as 0xFF, the same value TUnitImage fills its memory with, so an
// item beyond the end decodes like an unwritten one. Count may be at most 4, as the result has 32
// bits.
std::uint32_t readLe(const QByteArray& image, qint32 address, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        const qint32 position = address + i;
        const std::uint8_t byte =
            position >= 0 && position < image.size() ? static_cast<std::uint8_t>(image[position]) : 0xFF;
        // Going from the highest address down puts the first byte lowest: F4 01 gives 0x01, then
        // 0x01F4, which is 500.
        value = (value << 8) | byte;
    }
    return value;
}

// Working on the unsigned form keeps the two's complement bits of negative numbers, so -2 in two
// bytes becomes FE FF. Higher bytes are cut off silently; callers check the range first.
QByteArray leBytes(std::int64_t value, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
    return bytes;
}

QString notInteger(const QString& text)
{
    return qtTrId("IDS_NOTINTEGER").arg(text);
}

// A leading "$" selects base 16, so the text decodeNumber produces for hexadecimal items can be
// read back: "$01F4" gives 500. Text with anything left over after the number gives no value.
std::optional<std::int64_t> parseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    const std::int64_t value = trimmed.startsWith(QLatin1Char('$')) ? trimmed.mid(1).toLongLong(&ok, 16)
                                                                    : trimmed.toLongLong(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

// Infinity and not-a-number are refused here, so they can reach neither the division by Scale nor
// a stored float.
std::optional<double> parseReal(const QString& text)
{
    const std::optional<double> value = RegionalSettings::ReadNumber(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Plain numbers as the Value column shows them.
QString decodeNumber(const TItemData& item, const QByteArray& image, int count, bool isSigned)
{
    const std::uint32_t raw = readLe(image, item.Address, count);
    if (item.Format == FormatOnOff)
        return readLe(image, item.Address, 1) != 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    // Two digits per byte, padded with zeros, so the width tells the item's size: 500 in a
    // two-byte item shows as "$01F4".
    if (item.Format == FormatHex)
        return QStringLiteral("$") + QStringLiteral("%1").arg(raw, count * 2, 16, QLatin1Char('0')).toUpper();
    if (isSigned) {
        const int bits = count * 8;
        // Subtracts the full range when the sign bit is set: a two-byte FE FF is 65534, less 65536
        // gives -2. Four bytes take the cast instead.
        const std::int64_t value = bits >= 32 ? std::int64_t(std::int32_t(raw))
                                              : std::int64_t(raw) - ((raw >> (bits - 1)) & 1 ? (1LL << bits) : 0);
        return QString::number(value);
    }
    return QString::number(raw);
}

// The type is recognised by a word inside its name, so "uint" also takes the "int" branch and the
// exact comparison there decides that it is unsigned. A type with none of these words gives an
// empty text.
TItemValue decodePlain(const TItemData& item, const QByteArray& image)
{
    const QString& type = item.DataType;
    if (type.contains(QLatin1String("bool")) || type.contains(QLatin1String("char")))
        return {decodeNumber(item, image, 1, false)};
    if (type.contains(QLatin1String("int")))
        return {decodeNumber(item, image, 2, type != QLatin1String("uint"))};
    if (type.contains(QLatin1String("long")))
        return {decodeNumber(item, image, 4, type != QLatin1String("ulong"))};
    if (type.contains(QLatin1String("float")))
        return {FormatReal(std::bit_cast<float>(readLe(image, item.Address, 4)))};
    if (type.contains(QLatin1String("string"))) {
        const int length = StringLength(type);
        QByteArray bytes = image.mid(item.Address, length);
        // A zero byte ends the text early. Trailing blanks are kept, so a text padded by
        // EncodeItem comes back with its padding.
        if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
            bytes.truncate(end);
        return {QString::fromLatin1(bytes)};
    }
    return {};
}

int decodeOption(const TItemData& item, const QByteArray& image)
{
    const std::uint32_t byte = readLe(image, item.Address, 1);
    switch (item.Kind) {
    case KindBaudRate: {
        // The byte is itself the index; 0xFF from unwritten memory is past the list and falls back
        // to the default.
        if (isOneByteRate(item))
            return byte < std::size(BaudRates) ? int(byte) : DefaultBaudOption;
        // Here the rate itself is stored: F4 01 is 500, found at index 2. A rate not in the list
        // also shows as index 2, which is why only WriteEditsToImage can leave such a rate in
        // place.
        const int stored = int(readLe(image, item.Address, 2));
        const auto* rate = std::find(std::begin(BaudRates), std::end(BaudRates), stored);
        return rate != std::end(BaudRates) ? int(rate - std::begin(BaudRates)) : DefaultBaudOption;
    }
    case 6:
        return byte != 0 ? 1 : 0;
    case 7:
    case 8:
    case 10:
        // These kinds are stored counting from one: 1 selects the first option, while 0 gives -1,
        // no selection. EncodeItem adds the one back.
        return int(byte) - 1;
    default:
        return int(byte);
    }
}

// Takes "ON" and "OFF" in either case, "$" hexadecimal and decimal when Scale is 1, otherwise a
// real number that is divided by Scale. A type without a known word yields no bytes and no error,
// which EncodeAll takes as nothing to store.
TEncoded encodeNumber(const TItemData& item, const QString& text)
{
    int count = 0;
    for (const auto& [word, bytes] : {std::pair{"bool", 1}, {"char", 1}, {"int", 2}, {"long", 4}})
        if (item.DataType.contains(QLatin1String(word)))
            count = bytes;
    if (count == 0)
        return {};
    std::int64_t number = 0;
    if (item.Scale == 1.0) {
        if (text.trimmed().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0)
            number = 1;
        else if (text.trimmed().compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
            number = 0;
        else if (const std::optional<std::int64_t> parsed = parseInteger(text))
            number = *parsed;
        else
            return {{}, notInteger(text)};
    } else {
        const std::optional<double> real = parseReal(text);
        if (!real || item.Scale == 0.0)
            return {{}, qtTrId("IDS_NOTFLOAT").arg(text)};
        // Clamping comes before the cast because converting a double outside the 64-bit range is
        // undefined. The limit is still far above four bytes, so a clamped value fails the range
        // check below. With Scale 0.5, "1.2" gives 2.4 and is cut to 2.
        number = static_cast<std::int64_t>(std::trunc(std::clamp(*real / item.Scale, -9.0e15, 9.0e15)));
    }
    // Anything wider than the item would run into the next setting.
    const std::int64_t highest = (std::int64_t{1} << (8 * count)) - 1;
    // The limits join the signed and unsigned ranges, so one check serves both: two bytes accept
    // -32768 to 65535, and 70000 is refused.
    const std::int64_t lowest = -(std::int64_t{1} << (8 * count - 1));
    if (number > highest || number < lowest)
        return {{}, qtTrId("IDS_VALUETOOLARGE").arg(text, item.Name)};
    return {leBytes(number, count), {}};
}
} // namespace

int TUnitData::ItemCount() const
{
    int count = 0;
    for (const TSheetData& sheet : Sheets)
        count += int(sheet.Items.size());
    return count;
}

std::uint8_t TUnitImage::GetByte(int position) const
{
    return position >= 0 && position < Image.size() ? static_cast<std::uint8_t>(Image[position]) : 0xFF;
}

// A position outside the image is ignored, so the image never grows through this call.
void TUnitImage::SetByte(int position, std::uint8_t value)
{
    if (position >= 0 && position < Image.size())
        Image[position] = static_cast<char>(value);
}

// The position of a text is its option number, used as button id and by EncodeItem to form the
// stored value. New texts can only go at the end without changing what stored settings mean, and
// KindRowHeight has to grow with them.
QStringList KindOptions(std::uint8_t kind)
{
    switch (kind) {
    case 1: return {"Corvantis", "Polled", "Timed"};
    case 2:
        return {"32-bit float", "unsigned 32-bit integer", "signed 16-bit integer", "unsigned 16-bit integer",
                "Corvantis float", "signed 32-bit integer"};
    case 3: return {"125 kBit", "250 kBit", "500 kBit", "1 MBit"};
    case 4: return {"OFF", "225Hz - 17kHz", "28Hz - 17kHz", "4Hz - 7.5kHz", "1Hz - 2kHz", "1Hz - 500Hz"};
    case 5: return {"Velocity", "Slip", "Pitch"};
    case 6: return {"False", "True"};
    case 7: return {"Frequency", "Pulse Counter", "State"};
    case 8: return {"Frequency", "Pulse Counter"};
    case 9: return {"Degrees Celsius", "Degrees Fahrenheit", "Degrees Kelvin", "User Defined"};
    case 10: return {"Falling", "Rising"};
    default: return {};
    }
}

// Fifteen pixels per radio button: the six options of kind 2 need 90, the two of kind 6 need 30.
int KindRowHeight(std::uint8_t kind)
{
    switch (kind) {
    case 1: case 5: case 7: return 45;
    case 2: case 4: return 90;
    case 3: case 9: return 60;
    case 6: case 8: case 10: return 30;
    default: return 21;
    }
}

// "string_16" gives 16. A missing, malformed, zero or negative length gives 0, which makes the
// item encode to no bytes.
int StringLength(const QString& dataType)
{
    if (!dataType.startsWith(QLatin1String("string_")))
        return 0;
    bool ok = false;
    const int length = dataType.mid(7).toInt(&ok);
    return ok && length > 0 ? length : 0;
}

// Has to agree with the number of bytes EncodeItem produces for the same item. Radio kinds are
// settled before the type is looked at; only a baud rate depends on both.
int ItemByteCount(const TItemData& item)
{
    switch (item.Kind) {
    case 0: break;
    case 3: return isOneByteRate(item) ? 1 : 2;
    case 7: case 8: case 10: return 2;
    case 9: return 0;
    default: return 1;
    }
    const QString& type = item.DataType;
    if (type.contains(QLatin1String("string")))
        return StringLength(type);
    if (type.contains(QLatin1String("float")) || type.contains(QLatin1String("long")))
        return 4;
    if (type.contains(QLatin1String("int")))
        return 2;
    if (type.contains(QLatin1String("bool")) || type.contains(QLatin1String("char")))
        return 1;
    return 0;
}

QString FormatReal(double value)
{
    if (!std::isfinite(value))
        return QLocale::c().toString(value);
    // Rounds to five significant digits by way of a text in exponent form, written and parsed in
    // the C locale so that the language's decimal sign plays no part. 1.23456 becomes 1.2346 and
    // is then shown with three decimals as 1.235.
    const double rounded = QLocale::c().toDouble(QString::number(value, 'e', 4));
    // Tests the rounded value, since rounding can reach the limit: 99999.6 becomes 100000 and
    // takes the exponent form.
    if (std::fabs(rounded) >= 1e5)
        return RegionalSettings::ShownNumber(value, 4, 'E');
    return RegionalSettings::ShownNumber(rounded, 3);
}

// Temperature units and an address of -1 belong together, and either without the other is an
// error. Such an item still gets a value, with empty text and no option. Units are not stored, so
// they always start unselected.
TDecoded DecodeItem(const TItemData& item, const QByteArray& image)
{
    if (item.Address == -1) {
        if (item.Kind == KindTemperatureUnits)
            return {{QString(), -1}, {}};
        return {{}, QStringLiteral("Error EEPROM address = -1") + UnitDataLineEnd +
                        QStringLiteral("data type must be set to Temperature Units for this to be valid")};
    }
    if (item.Kind == KindTemperatureUnits)
        return {{}, QStringLiteral("Temperature Units type MUST have an EEPROM address of -1")};
    if (item.Kind != KindPlain)
        return {{QString(), decodeOption(item, image)}, {}};
    return {decodePlain(item, image), {}};
}

TEncoded EncodeItem(const TItemData& item, const TItemValue& value)
{
    // No selection (-1) is encoded as the first option.
    const int option = std::max(value.Option, 0);
    switch (item.Kind) {
    case KindPlain:
        if (item.DataType.contains(QLatin1String("string"))) {
            const int length = StringLength(item.DataType);
            // Pads with blanks or cuts so that the text fills its field exactly: "AB" in a
            // string_4 item becomes "AB" and two blanks, leaving nothing of a longer old text
            // behind.
            const QString text = value.Text.leftJustified(length, QLatin1Char(' '), true);
            return {text.toLatin1(), {}};
        }
        if (item.DataType.contains(QLatin1String("float"))) {
            const std::optional<double> real = parseReal(value.Text);
            if (!real)
                return {{}, qtTrId("IDS_NOTFLOAT").arg(value.Text)};
            return {leBytes(std::bit_cast<std::uint32_t>(static_cast<float>(*real)), 4), {}};
        }
        return encodeNumber(item, value.Text);
    case KindBaudRate: {
        const bool listed = value.Option >= 0 && value.Option < int(std::size(BaudRates));
        const int chosen = listed ? value.Option : DefaultBaudOption;
        if (isOneByteRate(item))
            return {leBytes(chosen, 1), {}};
        return {leBytes(BaudRates[chosen], 2), {}};
    }
    case 7:
    case 8:
    case 10:
        // The option goes into the low byte counting from one and the high byte becomes zero;
        // decodeOption reads only the low byte.
        return {leBytes(option + 1, 2), {}};
    case KindTemperatureUnits:
        return {{}, QStringLiteral("ERROR - temperature units MUST have an EEPROM address of -1")};
    default:
        return {leBytes(option, 1), {}};
    }
}

TUnitModel::TUnitModel(TUnitData definition, const QByteArray& image, std::uint8_t unitType,
                       const QString& unitName, const QString& serial)
    : m_definition(std::move(definition)), m_unitType(unitType), m_unitName(unitName), m_serial(serial)
{
    for (const TSheetData& sheet : m_definition.Sheets) {
        std::vector<TItemValue>& values = m_values.emplace_back();
        for (const TItemData& item : sheet.Items) {
            const TDecoded decoded = DecodeItem(item, image);
            if (!decoded.Error.isEmpty())
                m_messages << decoded.Error;
            // Stored even after an error, because m_values must keep the same item indices as the
            // definition.
            values.push_back(decoded.Value);
        }
    }
}

// Sheet numbers count from zero. No sheet satisfies both this test and isDigitalInputSheet, so at
// most one set of editing rules applies.
bool TUnitModel::isThermocoupleSheet(int sheet) const
{
    return (m_unitType == 5 && sheet > 0) || (m_unitType == 40 && (sheet == 9 || sheet == 10));
}

bool TUnitModel::isDigitalInputSheet(int sheet) const
{
    return m_unitType == 40 && (sheet == 11 || sheet == 12);
}

// Gives the first match or -1. The sheet number is not checked here, so callers must have done
// that.
int TUnitModel::findItem(int sheet, bool (*match)(const TItemData&)) const
{
    const std::vector<TItemData>& items = m_definition.Sheets[sheet].Items;
    for (int i = 0; i < int(items.size()); ++i)
        if (match(items[i]))
            return i;
    return -1;
}

bool TUnitModel::CanEdit(int sheet, int item) const
{
    if (sheet < 0 || sheet >= SheetCount() || item < 0 || item >= int(m_values[sheet].size()))
        return false;
    const TItemData& data = Item(sheet, item);
    // The units selector itself is exempt: its own name may contain "Units", and locking it would
    // leave no way to choose another option.
    if (isThermocoupleSheet(sheet) && data.Kind != KindTemperatureUnits) {
        const int units = findItem(sheet, [](const TItemData& i) { return i.Kind == KindTemperatureUnits; });
        const bool guarded = data.Name.contains(QLatin1String("Multiplier")) ||
                             data.Name.contains(QLatin1String("Offset")) || data.Name.contains(QLatin1String("Units"));
        // After decoding, the units option is -1, so these items stay locked until User Defined is
        // picked. On a sheet without a selector they remain editable.
        if (guarded && units >= 0)
            return m_values[sheet][units].Option == OptionUserDefined;
    }
    if (isDigitalInputSheet(sheet) && data.Kind != 7 && data.Kind != 8) {
        const int mode = findItem(sheet, [](const TItemData& i) { return i.Kind == 7 || i.Kind == 8; });
        const bool guarded =
            data.Name.contains(QLatin1String("Multiplier")) || data.Name.contains(QLatin1String("Offset"));
        if (guarded && mode >= 0)
            return m_values[sheet][mode].Option == OptionFrequency;
    }
    return true;
}

std::vector<int> TUnitModel::SelectOption(int sheet, int item, int option)
{
    std::vector<int> changed;
    if (sheet < 0 || sheet >= SheetCount() || item < 0 || item >= int(m_values[sheet].size()))
        return changed;
    m_values[sheet][item].Option = option;
    changed.push_back(item);
    const TItemData& data = Item(sheet, item);
    // Overwrites the text of items whose name contains the word and records them for the grid to
    // refresh. Skipping radio items matters because the selector's own name can match "Units".
    const auto setWhere = [&](const char* word, const QString& text, bool skipRadio) {
        const std::vector<TItemData>& items = m_definition.Sheets[sheet].Items;
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[i].Name.contains(QLatin1String(word)) && !(skipRadio && items[i].Kind != KindPlain)) {
                m_values[sheet][i].Text = text;
                changed.push_back(i);
            }
        }
    };
    if (isThermocoupleSheet(sheet) && data.Kind == KindTemperatureUnits) {
        // The three tables are indexed by the options of KindOptions(9) and must stay in that
        // order; a null unit stands for the "---" text of User Defined.
        static const char* const Multipliers[] = {"1.0", "1.799276", "1.0", "1.0"};
        static const char* const Offsets[] = {"0.0", "32.072357", "273.15", "0.0"};
        static const char* const Units[] = {"C", "F", "K", nullptr};
        if (option >= 0 && option < 4) {
            setWhere("Multiplier", QLatin1String(Multipliers[option]), true);
            setWhere("Offset", QLatin1String(Offsets[option]), true);
            setWhere("Units", Units[option] ? DegreeSign + QLatin1String(Units[option]) : QStringLiteral("---"),
                     true);
        }
    }
    // Leaving Frequency resets both values, and CanEdit then locks them. Going back to Frequency
    // unlocks them but does not restore the earlier numbers.
    if (isDigitalInputSheet(sheet) && (data.Kind == 7 || data.Kind == 8) && option != OptionFrequency) {
        setWhere("Multiplier", QStringLiteral("1.0"), true);
        setWhere("Offset", QStringLiteral("0.0"), true);
    }
    return changed;
}

TUnitModel::TWrites TUnitModel::EncodeAll() const
{
    TWrites result;
    for (int s = 0; s < SheetCount(); ++s) {
        for (int i = 0; i < int(m_values[s].size()); ++i) {
            const TItemData& item = Item(s, i);
            if (item.Address == -1)
                continue;
            TEncoded encoded = EncodeItem(item, m_values[s][i]);
            if (!encoded.Error.isEmpty()) {
                result.Error = encoded.Error;
                return result;
            }
            if (!encoded.Bytes.isEmpty())
                result.Writes.push_back({static_cast<std::uint32_t>(item.Address), std::move(encoded.Bytes)});
        }
    }
    return result;
}

QString TUnitModel::WriteEditsToImage(QByteArray& image) const
{
    // Comparison is against the image as it was on entry. If two items share bytes, writing the
    // edited one would otherwise make the untouched one look changed, and its old value would be
    // written back over the edit.
    const QByteArray held = image;
    for (int s = 0; s < SheetCount(); ++s) {
        for (int i = 0; i < int(m_values[s].size()); ++i) {
            const TItemData& item = Item(s, i);
            const TItemValue& value = m_values[s][i];
            if (item.Address == -1)
                continue;
            const TItemValue before = DecodeItem(item, held).Value;
            // Skipping equal values keeps what the display can't show: the full precision of a
            // float, an unlisted baud rate, or an unwritten float whose not-a-number text
            // EncodeItem would refuse.
            if (before.Text == value.Text && before.Option == value.Option)
                continue;
            const TEncoded encoded = EncodeItem(item, value);
            if (!encoded.Error.isEmpty())
                return encoded.Error;
            if (item.Address + encoded.Bytes.size() <= image.size())
                image.replace(item.Address, encoded.Bytes.size(), encoded.Bytes);
        }
    }
    return {};
}

QString TUnitModel::WriteToImage(QByteArray& image) const
{
    const TWrites writes = EncodeAll();
    // Everything is encoded before the first byte is replaced, so an error here leaves the image
    // untouched.
    if (!writes.Error.isEmpty())
        return writes.Error;
    for (const TWrite& write : writes.Writes)
        if (write.Address + write.Bytes.size() <= std::uint32_t(image.size()))
            image.replace(write.Address, write.Bytes.size(), write.Bytes);
    return {};
}

} // namespace Ostrelle

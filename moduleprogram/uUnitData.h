#pragma once
// A module's settings as named values. The definition (TUnitData: sheets of items, each saying where a
// setting lives in the settings image and how it is shown) comes from the tables of uModuleDefinitions; the
// image (TUnitImage) holds the unit's raw settings memory. TUnitModel is what the grids show and edit: one
// value per item, decoded from the image, with the editing rules of the thermocouple and digital-input sheets,
// encoded back to bytes item by item. Multi-byte numbers in the image are least significant byte first,
// floats single-precision; texts are one byte per character (the degree sign is 0xB0).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace Ostrelle
{

/// One setting.
struct TItemData {
    QString Name;      ///< shown in the Description column
    QString DataType;  ///< "bool", "uchar", "int", "uint", "ulong", "float" or "string_" + length
    qint32 Address = -1; ///< position in the settings image; -1: no storage
    double Scale = 1.0;
    std::uint8_t Format = 0; ///< 0 decimal, 1 hexadecimal, 2 "ON"/"OFF"
    std::uint8_t Kind = 0;   ///< 0 plain value; 1..10 an enumeration shown as radio buttons
};

/// Display formats.
inline constexpr std::uint8_t FormatDec = 0;
inline constexpr std::uint8_t FormatHex = 1;
inline constexpr std::uint8_t FormatOnOff = 2;

/// Item kinds with their own handling.
inline constexpr std::uint8_t KindPlain = 0;
inline constexpr std::uint8_t KindBaudRate = 3;
inline constexpr std::uint8_t KindTemperatureUnits = 9;

struct TSheetData {
    QString Name;
    std::vector<TItemData> Items;
};

/// A module definition.
struct TUnitData {
    std::vector<TSheetData> Sheets;
    bool ServiceSheet = false; ///< the last sheet is for the maker's service use
    [[nodiscard]] int ItemCount() const;
};

/// The settings image and the identity of the unit or file it belongs to.
struct TUnitImage {
    /// Positions 0..0x20000; the normal read and the settings files use 0..SettingsSize-1.
    static constexpr int ImageSize = 131073;
    static constexpr int SettingsSize = 4096;
    QByteArray Image = QByteArray(ImageSize, '\xFF');
    QString UnitName;
    QString Serial;
    std::uint8_t UnitType = 0;   ///< of the identified unit or loaded file, 0 = none
    std::uint8_t LoadedType = 0; ///< of the data in the image and the grids
    /// Serial number of the unit whose whole fast-transfer range the image holds; empty when it holds none.
    QString FastImageSerial;

    /// Fills positions 0..count-1 with 0xFF.
    void Clear(int count) { Image.replace(0, count, QByteArray(count, '\xFF')); }
    [[nodiscard]] std::uint8_t GetByte(int position) const;
    void SetByte(int position, std::uint8_t value);
};

/// The radio-button texts of a kind (1..10); empty for kind 0 and unknown kinds.
[[nodiscard]] QStringList KindOptions(std::uint8_t kind);
/// Row height of a kind in the grid (21 for plain values).
[[nodiscard]] int KindRowHeight(std::uint8_t kind);
/// Byte count of a plain item's storage (1, 2, 4, the string length); 0 when the type names none.
[[nodiscard]] int ItemByteCount(const TItemData& item);
/// Length N of a "string_N" type; 0 for any other type.
[[nodiscard]] int StringLength(const QString& dataType);

/// What a grid row shows in its Value column.
struct TItemValue {
    QString Text;    ///< plain items
    int Option = -1; ///< radio items: the selected option, -1 none
};

/// A number in the grids' notation: fixed, at most 5 significant digits and 3 decimals ("1.235"), in the
/// language's form.
[[nodiscard]] QString FormatReal(double value);

/// An item decoded from the image; Error holds the message for an item that cannot be shown.
struct TDecoded {
    TItemValue Value;
    QString Error;
};
[[nodiscard]] TDecoded DecodeItem(const TItemData& item, const QByteArray& image);

/// An item encoded for the image or the unit. Bytes empty with no error: nothing to store.
struct TEncoded {
    QByteArray Bytes;
    QString Error; ///< a value that is not a number or does not fit its item
};
[[nodiscard]] TEncoded EncodeItem(const TItemData& item, const TItemValue& value);

/// The values of one definition, as the grids show them.
class TUnitModel
{
public:
    /// Decodes every item of definition from image. unitType chooses the editing rules. Messages of items
    /// that cannot be shown are collected in BuildMessages().
    TUnitModel(TUnitData definition, const QByteArray& image, std::uint8_t unitType, const QString& unitName,
               const QString& serial);

    [[nodiscard]] const TUnitData& Definition() const { return m_definition; }
    [[nodiscard]] std::uint8_t UnitType() const { return m_unitType; }
    [[nodiscard]] const QString& TitleUnitName() const { return m_unitName; }
    [[nodiscard]] const QString& TitleSerial() const { return m_serial; }
    [[nodiscard]] const QStringList& BuildMessages() const { return m_messages; }
    [[nodiscard]] int SheetCount() const { return int(m_definition.Sheets.size()); }
    [[nodiscard]] const TItemData& Item(int sheet, int item) const { return m_definition.Sheets[sheet].Items[item]; }
    [[nodiscard]] const TItemValue& Value(int sheet, int item) const { return m_values[sheet][item]; }

    /// Sets a plain item's text.
    void SetText(int sheet, int item, const QString& text) { m_values[sheet][item].Text = text; }
    /// Selects a radio item's option and applies the sheet's rules; returns the items whose values changed.
    std::vector<int> SelectOption(int sheet, int item, int option);
    /// True when the item's value may be edited now.
    [[nodiscard]] bool CanEdit(int sheet, int item) const;

    /// Encodes every item with storage into image. Returns the first error, if any (image then partly
    /// written).
    [[nodiscard]] QString WriteToImage(QByteArray& image) const;
    /// Encodes into image only the items whose value differs from what image holds for them, so that the
    /// bytes of everything not edited stay as they are. Returns the first error, if any (image then partly
    /// written).
    [[nodiscard]] QString WriteEditsToImage(QByteArray& image) const;

    /// One write of an item: address and bytes.
    struct TWrite {
        std::uint32_t Address = 0;
        QByteArray Bytes;
    };
    /// Every item with storage encoded, in sheet and item order; Error set (and the list incomplete) when an
    /// item cannot be encoded.
    struct TWrites {
        std::vector<TWrite> Writes;
        QString Error;
    };
    [[nodiscard]] TWrites EncodeAll() const;

private:
    [[nodiscard]] bool isThermocoupleSheet(int sheet) const;
    [[nodiscard]] bool isDigitalInputSheet(int sheet) const;
    [[nodiscard]] int findItem(int sheet, bool (*match)(const TItemData&)) const;

    TUnitData m_definition;
    std::vector<std::vector<TItemValue>> m_values;
    std::uint8_t m_unitType = 0;
    QString m_unitName;
    QString m_serial;
    QStringList m_messages;
};

} // namespace Ostrelle

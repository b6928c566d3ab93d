#pragma once
// Module settings files (".cms"): a header line (the unit type name, " - $", the type code as two upper-case
// hexadecimal digits, " - ", the serial number of six characters, nine for the maker's USB unit, blanks so that
// the line with its CR LF fills a whole multiple of 16 bytes, CR LF) followed by the 4096-byte settings image.
// Nothing follows.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace Ostrelle
{

/// Bytes of the settings image in a file.
inline constexpr int CmsImageSize = 4096;

/// The padded header line with its CR LF.
[[nodiscard]] QByteArray CmsHeader(const QString& unitName, std::uint8_t unitType, const QString& serial);
/// A whole file.
[[nodiscard]] QByteArray CmsFile(const QString& unitName, std::uint8_t unitType, const QString& serial,
                                 const QByteArray& image);

/// A file read back.
struct TCmsContent {
    bool Ok = false;
    QString Error; ///< why nothing was loaded (translated), to follow the file's name
    QString UnitName;
    std::uint8_t UnitType = 0;
    QString Serial;
    std::optional<QByteArray> Image; ///< the 4096 bytes, whenever Ok
};
/// Reads a file's bytes. Refused: a file without a header line ending in a line feed, or whose header is not
/// "<name> - $<two hexadecimal digits> - <serial>", or whose data after the header line is not exactly the
/// 4096 bytes of the image.
[[nodiscard]] TCmsContent ParseCms(const QByteArray& bytes);

} // namespace Ostrelle

#include "uCmsFile.h"

namespace Ostrelle
{
namespace
{
constexpr int HeaderBlock = 16;
// The separators of the header line: "<name> - $<two hexadecimal digits> - <serial>".
constexpr QLatin1StringView TypeSeparator(" - $");
constexpr QLatin1StringView SerialSeparator(" - ");
constexpr int TypeDigits = 2;

TCmsContent refused()
{
    TCmsContent content;
    content.Error = qtTrId("IDS_CMS_NOTSETTINGS");
    return content;
}
} // namespace

QByteArray CmsHeader(const QString& unitName, std::uint8_t unitType, const QString& serial)
{
    QByteArray header = (unitName + QStringLiteral(" - $") +
                         QStringLiteral("%1").arg(unitType, 2, 16, QLatin1Char('0')).toUpper() +
                         QStringLiteral(" - ") + serial)
                            .toLatin1();
    const qsizetype whole = header.size() + 2;
    if (whole % HeaderBlock != 0)
        header.append(QByteArray(HeaderBlock - whole % HeaderBlock, ' '));
    return header + "\r\n";
}

QByteArray CmsFile(const QString& unitName, std::uint8_t unitType, const QString& serial, const QByteArray& image)
{
    return CmsHeader(unitName, unitType, serial) + image.left(CmsImageSize);
}

TCmsContent ParseCms(const QByteArray& bytes)
{
    const qsizetype lineFeed = bytes.indexOf('\n');
    if (lineFeed < 0)
        return refused();
    QByteArray line = bytes.left(lineFeed + 1);
    while (!line.isEmpty() && static_cast<std::uint8_t>(line.back()) <= ' ')
        line.chop(1);
    const QString header = QString::fromLatin1(line);
    // The serial number is as long as the unit's own (six characters, nine for the USB unit), so the fields
    // are found by their separators, not at fixed distances from the end. The last type separator counts: a
    // unit name may hold one, a serial number never does.
    const qsizetype typeSeparator = header.lastIndexOf(TypeSeparator);
    if (typeSeparator < 0)
        return refused();
    const qsizetype typeAt = typeSeparator + TypeSeparator.size();
    const QString typeText = header.mid(typeAt, TypeDigits);
    const auto isHexDigit = [](QChar c) { return c.isDigit() || (c.toUpper() >= u'A' && c.toUpper() <= u'F'); };
    if (typeText.size() != TypeDigits || !isHexDigit(typeText[0]) || !isHexDigit(typeText[1]))
        return refused();
    const QString rest = header.mid(typeAt + TypeDigits);
    if (!rest.startsWith(SerialSeparator))
        return refused();
    // Any other size is no image of a module: loaded, it would show (and a write would send) bytes the unit
    // never held.
    const qsizetype imageBytes = bytes.size() - (lineFeed + 1);
    if (imageBytes != CmsImageSize) {
        TCmsContent content;
        content.Error = qtTrId("IDS_CMS_WRONGSIZE").arg(imageBytes).arg(CmsImageSize);
        return content;
    }
    const int type = typeText.toInt(nullptr, 16);
    TCmsContent content;
    content.Ok = true;
    content.UnitType = static_cast<std::uint8_t>(type);
    content.Serial = rest.mid(SerialSeparator.size());
    content.UnitName = header.left(typeSeparator);
    content.Image = bytes.mid(lineFeed + 1, CmsImageSize);
    return content;
}

} // namespace Ostrelle

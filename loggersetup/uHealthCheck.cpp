/*
 * Turns the logger's raw health-check replies into display text, and a date and time into clock
 * bytes and text. DecodeCardInfo checks the reply's length once, then cuts it at fixed positions
 * into a TCFType of finished, translated lines. HealthReportLines sets those lines last, after the
 * system, logger and GPS sections, and takes the RAM verdict as ready text, for which RamTestText
 * and RamNotTestedText supply the wordings. Nothing is kept between calls.
 */
#include "uHealthCheck.h"

#include "platform/RegionalSettings.h"
#include "platform/Translations.h"
#include "platform/WireBytes.h"

namespace
{
// Positions in the card reply, counted from 1 at the status byte.
constexpr int IdentificationAt = 2;
constexpr int IdentificationLength = 41;
// The 41 characters before it fill positions 2 to 42, so this field follows without a gap.
constexpr int SecondTextAt = 43;
constexpr int SecondTextLength = 9;
constexpr int BytesPerSectorAt = 52;
constexpr int BufferSizeAt = 54;
constexpr int BPBAddressAt = 56;
constexpr int RootDirectorySectorsAt = 60;
constexpr int RootDirectorySectorAt = 62;
constexpr int FirstDataSectorAt = 64;
constexpr int SectorsPerClusterAt = 66;
constexpr int DataSectorsAt = 67;
constexpr int ClustersAt = 69;
constexpr int SizeAt = 71;
constexpr int FATLocationsAt = 72; // begins at the size's second byte
// The last 16-bit number starts at 72 and takes 72 and 73, so 73 bytes is the shortest reply that
// all the reads below fit into.
constexpr int LastPosition = 73;
constexpr int FATLocationsRevision = 20;
constexpr int WindowsClusterLimit = 3;

// Translated texts with a blank after or before them (the catalogues keep no outer blanks).
QString label(const char* key)
{
    return Translations::tr(key) + QLatin1Char(' ');
}
QString unit(const char* key)
{
    return QLatin1Char(' ') + Translations::tr(key);
}

QString text(QByteArrayView reply, int at, int length)
{
    // Positions count from 1 and the view from 0, hence the minus one. The range must lie inside
    // the reply, which DecodeCardInfo's length check ensures.
    return QString::fromLatin1(reply.sliced(at - 1, length));
}
QString be16(QByteArrayView reply, int at)
{
    return QString::number(Wire::readBe16(reply, at - 1));
}
} // namespace

QStringList TCFType::Lines() const
{
    return {Identification, SecondText,      BytesPerSector,    BufferSize,  BPBAddress,
            RootDirectorySectors, RootDirectorySector, FirstDataSector, SectorsPerCluster, DataSectors,
            Clusters,       Size,            FATLocations};
}

std::optional<TCFType> DecodeCardInfo(QByteArrayView reply, int firmwareRevision)
{
    if (reply.size() < LastPosition)
        return std::nullopt;
    TCFType card;
    card.Identification = text(reply, IdentificationAt, IdentificationLength);
    card.SecondText = text(reply, SecondTextAt, SecondTextLength);
    card.BytesPerSector = be16(reply, BytesPerSectorAt) + unit("IDS_HC_BYTESPERSECTOR");
    card.BufferSize = label("IDS_HC_BUFFERSIZE") + be16(reply, BufferSizeAt);
    card.BPBAddress = label("IDS_HC_BPBADDRESS") + QString::number(Wire::readBe32(reply, BPBAddressAt - 1));
    card.RootDirectorySectors = be16(reply, RootDirectorySectorsAt) + unit("IDS_HC_ROOTSECTORS");
    card.RootDirectorySector = label("IDS_HC_ROOTSECTOR") + be16(reply, RootDirectorySectorAt);
    card.FirstDataSector = label("IDS_HC_FIRSTDATA") + be16(reply, FirstDataSectorAt);
    // Kept as a number because it serves twice, for the line and for the comparison that sets
    // FormattedByWindows: 3 sets the flag, 4 does not.
    const int perCluster = Wire::readU8(reply, SectorsPerClusterAt - 1);
    card.SectorsPerCluster = QString::number(perCluster) + unit("IDS_HC_PERCLUSTER");
    card.DataSectors = be16(reply, DataSectorsAt) + unit("IDS_HC_DATASECTORS");
    card.Clusters = be16(reply, ClustersAt) + unit("IDS_HC_CLUSTERS");
    card.Size = be16(reply, SizeAt) + unit("IDS_HC_MBYTES");
    // At revision 20 the comparison fails and the line is the unknown text; at 21 the number is
    // read.
    card.FATLocations = firmwareRevision > FATLocationsRevision
                            ? be16(reply, FATLocationsAt) + unit("IDS_HC_FATLOCATIONS")
                            : Translations::tr("IDS_HC_UNKNOWNFAT");
    card.FormattedByWindows = perCluster <= WindowsClusterLimit;
    return card;
}

QString RamTestText(const QByteArray& reply)
{
    if (reply.isEmpty())
        return Translations::tr("IDS_HC_NORESPONSE");
    return reply.at(0) == 1 ? Translations::tr("IDS_HC_RAMPASS") : Translations::tr("IDS_HC_RAMFAIL");
}

QString RamNotTestedText()
{
    return Translations::tr("IDS_HC_RAMNOTTESTED");
}

QStringList HealthReportLines(const THealthReport& r)
{
    const auto volts = [](double v) { return RegionalSettings::ShownNumber(v, 2) + unit("IDS_VOLTS"); };
    QStringList lines;
    // Each << adds a line of its own, so the processor label stands above the speed, while a label
    // joined to its value by + shares one line with it.
    lines << Translations::tr("IDS_HC_OS") << r.OperatingSystem << label("IDS_HC_CPU")
          << r.ProcessorSpeed << QString();
    lines << (r.Edition3 ? Translations::tr("IDS_HC_TINDRELINFO") : Translations::tr("IDS_HC_ZAVOINFO"));
    lines << label("IDS_HC_SOFTWARE") + r.ProgramVersion << r.LoggerVersion
          << label("IDS_HC_REVISION") + QString::number(r.FirmwareRevision)
          << label("IDS_HC_SERIAL") + r.SerialNumber << label("IDS_HC_SUPPLY") + volts(r.Supply)
          << r.RamResult << QString();
    lines << Translations::tr("IDS_HC_GPSINFO") << label("IDS_HC_REVISION") + r.GPSRevision
          << label("IDS_HC_INTBATT") + volts(r.InternalBattery) << QString();
    lines << Translations::tr("IDS_HC_CFINFO") << r.CardText;
    if (r.Card)
        lines << r.Card->Lines();
    return lines;
}

QByteArray ClockBytes(const QDate& date, const QTime& time)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(date.day()));
    bytes.append(static_cast<char>(date.month()));
    // 2024 gives 24. The bytes are plain binary values, not digits, and the century is dropped.
    bytes.append(static_cast<char>(date.year() % 100));
    bytes.append(static_cast<char>(time.hour()));
    bytes.append(static_cast<char>(time.minute()));
    return bytes;
}

QString PCClockText(const QDate& date, const QTime& time)
{
    // In Qt's formats capital MM is the month and small mm the minutes; with no AM/PM mark, hh
    // runs from 00 to 23.
    return date.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("   ") + time.toString(QStringLiteral("hh:mm"));
}

#include "uHealthCheck.h"

#include "platform/WireBytes.h"

namespace
{
// Positions in the card reply, counted from 1 at the status byte.
constexpr int IdentificationAt = 2;
constexpr int IdentificationLength = 41;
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
constexpr int LastPosition = 73;
constexpr int FATLocationsRevision = 20;
constexpr int WindowsClusterLimit = 3;

QString text(QByteArrayView reply, int at, int length)
{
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
    card.BytesPerSector = be16(reply, BytesPerSectorAt) + QStringLiteral(" bytes per sector");
    card.BufferSize = QStringLiteral("buffer size = ") + be16(reply, BufferSizeAt);
    card.BPBAddress = QStringLiteral("BPB Address = ") + QString::number(Wire::readBe32(reply, BPBAddressAt - 1));
    card.RootDirectorySectors = be16(reply, RootDirectorySectorsAt) + QStringLiteral(" Root directory sectors");
    card.RootDirectorySector = QStringLiteral("Root directory sector = ") + be16(reply, RootDirectorySectorAt);
    card.FirstDataSector = QStringLiteral("First data sector = ") + be16(reply, FirstDataSectorAt);
    const int perCluster = Wire::readU8(reply, SectorsPerClusterAt - 1);
    card.SectorsPerCluster = QString::number(perCluster) + QStringLiteral(" BPB sectors per cluster");
    card.DataSectors = be16(reply, DataSectorsAt) + QStringLiteral(" Data sectors");
    card.Clusters = be16(reply, ClustersAt) + QStringLiteral(" clusters");
    card.Size = be16(reply, SizeAt) + QStringLiteral(" Mbytes");
    card.FATLocations = firmwareRevision > FATLocationsRevision
                            ? be16(reply, FATLocationsAt) + QStringLiteral(" FAT Locations")
                            : QStringLiteral("Unknown FAT Locations");
    card.FormattedByWindows = perCluster <= WindowsClusterLimit;
    return card;
}

QString RamTestText(const QByteArray& reply)
{
    if (reply.isEmpty())
        return QStringLiteral("No response from ZAVO");
    return reply.at(0) == 1 ? QStringLiteral("RAM passes test") : QStringLiteral("RAM test failure");
}

QString RamNotTestedText()
{
    return QStringLiteral("RAM Not Tested");
}

QStringList HealthReportLines(const THealthReport& r)
{
    const auto volts = [](double v) { return QString::number(v, 'f', 2) + QStringLiteral(" volts"); };
    QStringList lines;
    lines << QStringLiteral("Operating System :") << r.OperatingSystem << QStringLiteral("Processor Speed (Approx) : ")
          << r.ProcessorSpeed << QString();
    lines << (r.Edition3 ? QStringLiteral("Tindrel Info :") : QStringLiteral("ZAVO Info :"));
    lines << QStringLiteral("Software Version :- ") + r.ProgramVersion << r.LoggerVersion
          << QStringLiteral("Revision : ") + QString::number(r.FirmwareRevision)
          << QStringLiteral("Serial number : ") + r.SerialNumber << QStringLiteral("Power Supply : ") + volts(r.Supply)
          << r.RamResult << QString();
    lines << QStringLiteral("GPS Info :") << QStringLiteral("Revision : ") + r.GPSRevision
          << QStringLiteral("Internal Battery Voltage : ") + volts(r.InternalBattery) << QString();
    lines << QStringLiteral("CF Info :") << r.CardText;
    if (r.Card)
        lines << r.Card->Lines();
    return lines;
}

QByteArray ClockBytes(const QDate& date, const QTime& time)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(date.day()));
    bytes.append(static_cast<char>(date.month()));
    bytes.append(static_cast<char>(date.year() % 100));
    bytes.append(static_cast<char>(time.hour()));
    bytes.append(static_cast<char>(time.minute()));
    return bytes;
}

QString PCClockText(const QDate& date, const QTime& time)
{
    return date.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("   ") + time.toString(QStringLiteral("hh:mm"));
}

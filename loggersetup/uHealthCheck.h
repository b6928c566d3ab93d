#pragma once
// The health check's pieces without a window: the RAM test's verdict, the memory card's geometry decoded
// from the logger's 76-byte card reply, the report's lines in their order, and the clock bytes of the
// synchronisation.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

/// The card geometry of one health check, each line formatted for the report.
struct TCFType {
    QString Identification;
    QString SecondText;
    QString BytesPerSector;
    QString BufferSize;
    QString BPBAddress;
    QString RootDirectorySectors;
    QString RootDirectorySector;
    QString FirstDataSector;
    QString SectorsPerCluster;
    QString DataSectors;
    QString Clusters;
    QString Size;
    QString FATLocations;
    /// Three sectors per cluster or fewer: the card was formatted by another system's own tool.
    bool FormattedByWindows = false;

    /// The thirteen lines in report order.
    [[nodiscard]] QStringList Lines() const;
};

/// The card request's command and the length of its reply.
inline constexpr int CardInfoCommand = 20;
inline constexpr int CardInfoReplyLength = 76;
inline constexpr int CardInfoWaits = 5;

/// Decodes the card reply as the command layer gives it (status byte first, then the payload; positions of
/// the geometry counted from 1 at the status byte, numbers most significant byte first). A reply shorter
/// than the full payload gives nothing. The FAT locations are known from firmware revision 21 on.
[[nodiscard]] std::optional<TCFType> DecodeCardInfo(QByteArrayView reply, int firmwareRevision);

/// The RAM test's line: "No response from ZAVO" without a reply, "RAM passes test" when its first byte is 1,
/// else "RAM test failure".
[[nodiscard]] QString RamTestText(const QByteArray& reply);
/// The line when the user declined the test.
[[nodiscard]] QString RamNotTestedText();

/// What the health report shows.
struct THealthReport {
    QString OperatingSystem;
    QString ProcessorSpeed;
    QString ProgramVersion;
    QString LoggerVersion;
    int FirmwareRevision = 0;
    QString SerialNumber;
    double Supply = 0.0;
    QString RamResult;
    QString GPSRevision;
    double InternalBattery = 0.0;
    QString CardText;
    std::optional<TCFType> Card; ///< the geometry lines follow the card text when a card was read
    bool Edition3 = false;
};
/// The report's lines in order (an empty string is an empty line).
[[nodiscard]] QStringList HealthReportLines(const THealthReport& report);

/// The five clock bytes the logger is set with: day, month, two-digit year, hours, minutes (no seconds).
[[nodiscard]] QByteArray ClockBytes(const QDate& date, const QTime& time);
/// The PC clock as the form shows it: "dd/mm/yy   hh:mm".
[[nodiscard]] QString PCClockText(const QDate& date, const QTime& time);

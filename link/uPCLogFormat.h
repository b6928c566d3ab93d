#pragma once
// The text of a PC log file: the logged-data text format as a logger writes it to its card, made from the
// live sample. Header names come from the live stream's channel-name table (one per presence-mask bit), the
// data lines hold one field per column, each followed by one blank, numbers with the given decimal
// separator. Plain functions; the writer (uPCLogger) owns the file.
#include "uComms.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace PCLogFormat {

/// Header name and column-name token of presence-mask bit 0..31 (trailing blanks belong to them).
QString HeaderName(int bit);
QString ShortName(int bit);

/// The values a data line is made of, from the current sample or from the copy of the sample before.
struct TLineSample {
    int Satellites = 0;
    bool StatusBit5 = false, Trigger = false, StatusBit7 = false;
    double Time = 0, Latitude = 0, Longitude = 0, Speed = 0, Heading = 0, Height = 0, VerticalVelocity = 0;
    double LongAccel = 0, LatAccel = 0, Distance = 0;
    std::array<std::int32_t, 4> AnalogueRaw{};
    int GlonassSats = 0, GPSSats = 0;
    double YawRate = 0, YawLatAcc = 0, Spare1 = 0, Spare2 = 0, VelocityQuality = 0, MemoryAddress = 0;
    double Event1Time = 0;
    std::array<float, 32> Extra{}; ///< extra channel n at index n - 1
    bool Previous = false;         ///< taken from the sample before
};
TLineSample CurrentSample(const TComms& comms);
TLineSample PreviousSample(const TComms& comms);

/// The columns of a log file, fixed when its header is written: every line of the file has these.
struct TColumns {
    std::uint32_t Mask1 = 0;
    std::uint32_t ExtraMask = 0; ///< the extra channels with a column: the first set bits, one per descriptor
    QList<TAvailableCAN> Descriptors;
    bool operator==(const TColumns&) const = default;
};
/// The columns of a stream that sends the fields of \a mask1 and the extra channels of \a extraMask, whose
/// logger named \a descriptors.
TColumns StreamColumns(std::uint32_t mask1, std::uint32_t extraMask, const QList<TAvailableCAN>& descriptors);

/// What the columns depend on besides the sample.
struct TLineContext {
    std::uint32_t Mask1 = 0;
    std::uint32_t ExtraMask = 0;
    int Descriptors = 0;        ///< channel descriptors known: extra columns stop there
    std::uint32_t NamedBits = 0; ///< bits 12-15, 18, 19 whose descriptor gave the header a column
    int Model = 0;
    int UnitType = 0;
    int VelocityUnit = 1;
    bool HeightInFeet = false;
    QChar DecimalPoint = QLatin1Char('.');
};

/// The time field: hhmmss, the separator and the hundredths, rounded to the hundredth before the split
/// (59.996 s is the next minute, never "59.100").
QString TimeField(double secondsOfDay, QChar decimalPoint);

/// One data line with its line end, as the file holds it. \a voiceTag marks the line at which a voice tag
/// starts.
QByteArray DataLine(const TLineSample& sample, const TLineContext& context, bool voiceTag);

/// The lines before [data]: the created line, [header], [channel units], [comments], [column names].
struct THeaderInput {
    QDateTime Created;
    std::uint32_t Mask1 = 0;
    std::uint32_t ExtraMask = 0;
    QList<TAvailableCAN> Descriptors;
    int VelocityUnit = 1;
    int Model = 0;
    int UnitType = 0;
    int GPSEngine = 0;
    QString FirmwareVersion, GPSVersion, SerialNumber, SoftwareVersion, DiskLoggingVersion;
    int FirmwareRevision = 0;
    int Polynomial = 0x1021;
    int StampConstant = 33;
};
struct THeader {
    QString Text;                 ///< everything up to and including "[data]" and its line end
    std::uint32_t NamedBits = 0;  ///< optional bits that got a column from a descriptor
};
THeader Header(const THeaderInput& input);

/// The size of a log file as the window shows it: "1.50 Kbytes", "-1 bytes"; \a bytesWord is the
/// translated word.
QString FileSizeText(qint64 size, const QString& bytesWord);

/// A prefix may not hold a double quote or any of * . / : < > ? \ |.
bool ValidPrefix(const QString& prefix);

} // namespace PCLogFormat

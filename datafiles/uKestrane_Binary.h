#pragma once
// The compact binary data file of the small loggers (".ksn"). A text header, lines ending in CR LF:
//   File created on <date> at <time>, an empty line,
//   [HEADER]           one NAME(width) line per record field, in record order, the width in bytes;
//   [CHANNEL UNITS]    optional, one unit per field but CHKSUM;
//   [COMMENTS]         free lines;
//   [DATA]             and right after its line end the records.
// A record is "$", the fields as big-endian integers of their widths, then CR LF. Its last field, CHKSUM,
// holds the CRC-16 (MSB first, initial 0, polynomial 0x1024) of the field bytes before it, high byte first.
// This unit reads the header sections, frames and checks the records, finds the log rate and decodes a
// record into the numbers of its columns. The writer comes with saving.
#include "uVar_To_Load.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TZAV_FileReader;

/// One record field: width in bytes, column position, and 1-based offset in the record after its "$".
struct TBinaryChannelField {
    std::uint8_t Width = 0;
    int Column = -1;
    int Offset = 0;
};

/// The record layout of one binary file, read from its [HEADER].
struct TKestrane_Channels {
    enum Field : int { SATS, TIME, LATITUDE, LONGITUDE, VELOCITY, HEADING, HEIGHT, YAW, SLIP, VERT_SPEED, CHKSUM };
    static constexpr int StandardFieldCount = 11;
    static constexpr int MaxModuleFields = 1024; ///< a longer header is not a logger's

    std::array<TBinaryChannelField, StandardFieldCount> Standard; ///< width 0: the header lacks the field
    std::vector<TBinaryChannelField> Modules;
    int ColumnCount = 0; ///< 0 for an unusable header

    bool HasVertSpeed() const { return Standard[VERT_SPEED].Width > 0; }
    /// "$" plus the widths of every field (CHKSUM included); a record on disk is this plus CR LF.
    int RecordLength() const;
};

/// What the [HEADER] reading gives besides the layout.
struct TBinaryHeader {
    TKestrane_Channels Layout;
    TVar_To_Load Vars;
    int ModuleCount = 0;              ///< module lines read (also beyond 32)
    std::array<QString, 32> ModuleNames; ///< in the file's own case, the text before "("
};

/// Reads the [HEADER] lines one by one (each as written and lower-cased), then Finish().
class TKestrane_HeaderReader {
public:
    void Line(const QString& original, const QString& lowered);
    /// Checks the header: usable only with exactly the ten standard fields (eleven with VERT_SPEED), CHKSUM
    /// last and two bytes wide, every width 1 to 4 bytes. Gives the column count, 0 when unusable.
    int Finish();
    const TBinaryHeader& Result() const { return m_result; }

private:
    TBinaryHeader m_result;
    int m_position = 0;
    bool m_tooWide = false;
};

/// The module units of the [CHANNEL UNITS] lines: the non-empty lines without the first seven (eight with
/// VERT_SPEED) and without the YAW and SLIP units that follow module channels 1 and 2. Unit i is module
/// channel i + 1's, for i below the module count and below 32.
QStringList BinaryModuleUnits(const QStringList& nonEmptyLines, bool hasVertSpeed, int moduleCount);

/// Frames the records after the header and checks their CRC. A damaged stretch is skipped by looking for
/// CR LF "$"; a record with a wrong CRC is dropped; a cut-off last record is ignored.
class TKestrane_RecordReader {
public:
    TKestrane_RecordReader(TZAV_FileReader& file, qint64 firstRecord, int recordLength, int polynomial);
    /// The field bytes (without "$", CHKSUM included) of the next good record; empty at the end.
    std::span<const std::uint8_t> Next();

private:
    bool framed() const;
    bool take(std::uint8_t* target, qint64 count);

    TZAV_FileReader& m_file;
    int m_length;
    int m_polynomial;
    qint64 m_remaining = 0;
    std::vector<std::uint8_t> m_buffer;
};

/// Finds the log rate from the records: the reciprocal of a time step seen unchanged 20 times over records
/// with TIME not 0 and more than 3 satellites; only 5 or 10 Hz count. Feed every good record, then Result().
/// The last record is never judged, so a rate settled only there gives 0.
class TKestrane_RateDetector {
public:
    explicit TKestrane_RateDetector(const TKestrane_Channels& layout) : m_layout(layout) {}
    void Record(std::span<const std::uint8_t> fields);
    double Result() const { return m_rate; }

private:
    void judge(std::uint64_t sats, std::uint64_t time);

    const TKestrane_Channels& m_layout;
    bool m_havePending = false;
    std::uint64_t m_pendingSats = 0;
    std::uint64_t m_pendingTime = 0;
    bool m_havePrevious = false;
    std::uint64_t m_previousTime = 0;
    std::optional<double> m_previousStep;
    int m_run = 0;
    double m_rate = 0.0;
};

/// The unsigned big-endian value of a field; 0 for a field outside the record.
std::uint64_t BinaryFieldValue(std::span<const std::uint8_t> fields, const TBinaryChannelField& field);

/// Where a column's value sits in a record and how it is coded.
struct TBinaryColumn {
    int StandardField = -1; ///< a TKestrane_Channels::Field, or -1 for a module field
    TBinaryChannelField Field;
};

/// The field of a column; nothing for CHKSUM or a column the layout does not have.
std::optional<TBinaryColumn> FindBinaryColumn(const TKestrane_Channels& layout, int column);

/// The value the sample pass reads from a record's field: the standard fields scaled as the logger wrote them
/// (time as hhmmss.ss; latitude, longitude, height and vertical speed signed at their width; longitude with
/// the program's sign), module fields of width 4 as singles and of other widths as signed hundredths.
double DecodeBinaryValue(const TBinaryColumn& column, std::span<const std::uint8_t> fields);

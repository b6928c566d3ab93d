#pragma once
// Vehicle CAN signal databases: the program's own ".vci" signal lists and imported ".dbc" CAN databases.
//
// ".vci": plain text without a header, 11 lines per signal in this order: name, identifier, units, start bit,
// length, offset, scale, maximum, minimum, sign, byte order.
// ".dbc": only three kinds of line are read, each split at blanks:
//   BO_ <identifier> <name>: <DLC> <sender>                  a message (extended identifiers carry bit 31)
//   SG_ <name> [mux] : <start>|<length>@<order><sign> (<scale>,<offset>) [<min>|<max>] "<units>" <receivers>
//   SIG_VALTYPE_ <identifier> <name> : <1 = 32-bit float, 2 = 64-bit float>;
// Start bits are kept in the vehicle CAN dialog's numbering: the signal's least significant bit, Intel
// counted from byte 0 (8 x byte + bit), Motorola counted from byte 7 (8 x (7 - byte) + bit).
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

/// One signal of a database. Text fields keep the file's text.
struct TDataBaseInfo {
    QString Name;
    QString Units;
    QString Identifier; ///< decimal text
    QString StartBit;
    QString Length;
    QString Offset;
    QString Scale;
    QString Maximum;
    QString Minimum;
    QString Sign;      ///< "signed" or "unsigned"
    QString ByteOrder; ///< "intel" or "motorola"
    std::uint8_t DLC = 8;
    bool Float64 = false;
    bool Float32 = false;
    int Message = -1; ///< index into the messages of a ".dbc" import; -1 for ".vci" records
};

/// One message of a ".dbc" import.
struct TDataBaseMessage {
    QString Name;
    QString Identifier;
    QString DLC;
};

/// Something of the file that was left out.
struct TDataBaseWarning {
    enum class Kind {
        IncompleteRecord,     ///< a ".vci" file ends inside a record (line = its first line)
        SignalWithoutMessage, ///< a ".dbc" signal before any message
    };
    Kind What;
    int Line = 0; ///< from 1
    /// IDS_ key of the message; %1 is the line.
    [[nodiscard]] const char* MessageKey() const;
};

struct TDataBase {
    QList<TDataBaseMessage> Messages;
    std::vector<TDataBaseInfo> Records;
    QList<TDataBaseWarning> Warnings;
    bool Stopped = false; ///< the user stopped the import; what was read is kept
};

/// Told the number of lines done every so often; returns false to stop.
using TDataBaseProgress = std::function<bool(int linesDone, int lineCount)>;

namespace VCIDatabase
{
constexpr int ProgressEvery = 512; ///< lines between progress reports
constexpr int VciLinesPerRecord = 11;

enum class FileType { None, Vci, Dbc };
/// By the file name's extension, in any letter case.
[[nodiscard]] FileType TypeOf(const QString& fileName);

/// The records of a ".vci" file's lines; a tail shorter than a record is reported, not read.
[[nodiscard]] TDataBase LoadVCI(const QList<QByteArray>& lines, const TDataBaseProgress& progress = {});
/// The messages and signals of a ".dbc" file's lines.
[[nodiscard]] TDataBase ImportDBC(const QList<QByteArray>& lines, const TDataBaseProgress& progress = {});

/// A ".dbc" start bit (Motorola: the most significant bit in the file's numbering) in the dialog's numbering.
[[nodiscard]] int MotorolaStart(int start, int length);

/// The lines of a file's bytes, split at LF, a trailing CR dropped from each.
[[nodiscard]] QList<QByteArray> SplitLines(const QByteArray& bytes);

/// Why a file gave no database.
enum class LoadError { None, InvalidType, Unreadable };
struct TDataBaseLoad {
    TDataBase DataBase;
    LoadError Error = LoadError::None;
    [[nodiscard]] const char* MessageKey() const; ///< IDS_ key of the error; nullptr when none
};
/// Reads a ".vci" or ".dbc" file by its extension.
[[nodiscard]] TDataBaseLoad LoadFile(const QString& path, const TDataBaseProgress& progress = {});
} // namespace VCIDatabase

#pragma once
// The display part of a display configuration file, after the logger part: the line "MFD ConfigVer - 1.01"
// and seven one-line records "Prefix - {v1 v2 ... vn}", every line ended by CR LF:
//   EEPROM      version, parameter count, the eight category bounds (10)
//   Display     main screens 1 and 2 (code, CAN flag per corner), target code and flag, lap codes (22)
//   Config      brightness, contrast, velocity and distance units, parameters per screen, language,
//               split time from start/finish, digital output, spare byte (9)
//   Target      buzzer, then the 5 characters of the minimum and of the value, one item each (11)
//   Accel/Decel accel end, accel start, decel end, decel start (3 digits each), accel distance (5) (17)
//   Splits      per gate (start/finish, splits 1..6) and coordinate the 4 bytes, least significant first, of
//               the coordinate x 100000 rounded half to even (112)
//   PreSet      the 190 bytes of the preset block
// Numbers are written with "." and read with "." or ",". A file is checked whole before anything is taken:
// the outcome carries a complete image or an error, never half of one.
#include "uMFDInfo.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace MFD
{
enum class TFileError {
    None,
    NoVersionLine, ///< no "MFD ConfigVer - " line, or nothing after it
    OldVersion,    ///< below 1.01
    Damaged,       ///< a cut record, too few items, an item that is no number, line ends other than CR LF
};

struct TFileOutcome {
    /// The image with the file's records applied; nullopt on an error.
    std::optional<TMFDInfo> Info;
    TFileError Error = TFileError::None;
    /// The EEPROM record did not match the display: its Display record was not taken.
    bool ParameterListDiffers = false;
    /// For a damaged file: the record (or line) at fault.
    QString Detail;
};

/// The version line and the seven records, each ended by CR LF.
[[nodiscard]] QByteArray WriteDisplayRecords(const TMFDInfo& info);
/// Reads the display part of a whole file (lines before the version line are skipped) onto a copy of
/// current. The copy's working presets come from the loaded block and its presets-changed flag is set.
[[nodiscard]] TFileOutcome ReadDisplayRecords(const QByteArray& file, const TMFDInfo& current);
} // namespace MFD

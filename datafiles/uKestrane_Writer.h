#pragma once
// Saving a run that came from a binary data file (".ksn") in the same layout: the text header with the
// record fields and their widths as the file that filled the slot had them, then one "$"-framed record per
// sample with its CRC-16. Values are rounded to the field's resolution, so a run saved and loaded again
// keeps its values exactly. Writes through a temporary file, as every save does.
#include "uKestrane_Binary.h"
#include "uZAV_Writer.h"

#include <QByteArray>
#include <cstdint>

struct TBinaryWriteSettings {
    int Slot = 1;
    int First = -1; ///< -1 with Last -1: the whole run
    int Last = -1;
    QDateTime Created; ///< invalid: now
    std::function<bool()> Cancelled;                       ///< asked every 1024 samples
    std::function<void(qint64 done, qint64 total)> Progress; ///< every 1024 samples
};

/// The layout the writer uses for \a slot: the widths of \a read (the layout of the file that filled the
/// slot) where it has the field, the loggers' usual widths otherwise; VERT_SPEED and module channels only
/// when the slot holds their data.
TKestrane_Channels BinaryWriteLayout(const TGlobalVariables& globals, int slot, const TKestrane_Channels& read);

/// Writes \a slot to \a path as a binary data file.
[[nodiscard]] TWriteOutcome WriteBinaryRun(TGlobalVariables& globals, const QString& path,
                                           const TKestrane_Channels& readLayout, const TBinaryWriteSettings& settings);

/// \a value as the low-order \a width bytes of its two's complement, most significant first.
void AppendBigEndian(QByteArray& out, std::int64_t value, int width);

#pragma once
// A downloaded logging memory becomes the main run: the decoded columns go into run slots 1 and 0, the
// module channels take the names the logger keeps for them, and the run gets its comment lines, so the save
// panel can store it as a logged-data file.
#include "uLoggerMemory.h"

#include <QStringList>

class TGlobalVariables;

namespace LoggerMemory
{

/// What the comment lines of a downloaded run say.
struct TDownloadIdentity {
    QString FirmwareVersion;
    QString GPSRevision;
    QString SerialNumber;
    double LogRate = 0.0; ///< Hz
    QString ProgramVersion;
};

/// The five comment lines: version text, "GPS Revision : ", "Serial number : ", "Log Rate (Hz) : " (two
/// decimals), "Software Version : ".
[[nodiscard]] QStringList DownloadComments(const TDownloadIdentity& identity);

/// Replaces the run in slots 1 and 0 with the decoded memory: arrays sized for its records, module channel
/// n named names[n - 1] (missing names empty), the module channel count, sample count, log rate and
/// comments. False when the arrays cannot be had; the slots are then empty.
[[nodiscard]] bool StoreDownloadedRun(TGlobalVariables& globals, const TDecodedMemory& memory,
                                      const QStringList& names, const QStringList& comments, double logRate);

} // namespace LoggerMemory

/*
 * Puts a decoded logging memory into the program's run storage as the main run. StoreDownloadedRun
 * first describes which channels exist, has the run slots sized from that, and only then copies
 * the samples, names, counts, rate and comments. Slots 1 and 0 get the same data throughout.
 */
#include "uLoggerMemoryRun.h"

#include "core/uGlobal_Variables.h"
#include "datafiles/uVar_To_Load.h"
#include "datafiles/uZAV_RunSlots.h"

namespace
{
constexpr int MainSlot = 1;

/// Marks the column of a standard channel present (the sizing reads the column indexes).
void markPresent(TVar_To_Load& vars, int channelId, int column)
{
    switch (channelId) {
    case 0: vars.SatsCol = column; break;
    case 1: vars.TimeCol = column; break;
    case 2: vars.LatitudeCol = column; break;
    case 3: vars.LongitudeCol = column; break;
    case 4: vars.VelocityCol = column; break;
    case 5: vars.HeadingCol = column; break;
    case 6: vars.HeightCol = column; break;
    case 7: vars.VertVelocityCol = column; break;
    case 8: vars.LongAccelCol = column; break;
    case 9: vars.LatAccelCol = column; break;
    case 16: vars.GlonassSatsCol = column; break;
    case 17: vars.GpsSatsCol = column; break;
    case 28: vars.EventTimeCol = column; break;
    default: break; // the DGPS flag and the yaw channels are written where sized, never marked
    }
}

// Writes by sample index into arrays that ClearRunSlot must have sized already. A null channel is
// passed over, so a column without a channel in the set is dropped.
void fill(TChannelBase* channel, const std::vector<double>& values)
{
    if (!channel)
        return;
    for (std::size_t n = 0; n < values.size(); ++n) {
        channel->SetValueFromDouble(MainSlot, qint64(n), values[n]);
        channel->SetValueFromDouble(0, qint64(n), values[n]);
    }
}
} // namespace

namespace LoggerMemory
{

QStringList DownloadComments(const TDownloadIdentity& identity)
{
    return {identity.FirmwareVersion, QStringLiteral("GPS Revision : ") + identity.GPSRevision,
            QStringLiteral("Serial number : ") + identity.SerialNumber,
            QStringLiteral("Log Rate (Hz) : ") + QString::number(identity.LogRate, 'f', 2),
            QStringLiteral("Software Version : ") + identity.ProgramVersion};
}

bool StoreDownloadedRun(TGlobalVariables& globals, const TDecodedMemory& memory, const QStringList& names,
                        const QStringList& comments, double logRate)
{
    TVar_To_Load vars;
    vars.Reset();
    // Columns are numbered in the order they were decoded, and the DGPS flag uses up a number
    // although markPresent ignores it: satellites, flag and time give SatsCol 0 and TimeCol 2. The
    // module channels go on from there.
    int column = 0;
    for (const TMemoryColumn& c : memory.Standard)
        markPresent(vars, c.ChannelId, column++);
    for (std::size_t k = 0; k < memory.Module.size() && k < vars.ModuleCol.size(); ++k)
        vars.ModuleCol[k] = column++;
    // Sizing has to succeed before anything is filled. If it fails, the slots are cleared again
    // for 0 records; that result is ignored because the answer is false either way.
    if (!RunSlots::ClearRunSlot(globals, MainSlot, true, vars, memory.Records)) {
        (void)RunSlots::ClearRunSlot(globals, MainSlot, true, vars, 0);
        return false;
    }
    const TChannelSet set = TChannelSet::Of(globals);
    for (const TMemoryColumn& c : memory.Standard)
        fill(set.ById(c.ChannelId), c.Values);
    // Column k goes to CAN channel k and takes name k, so names must be in the same counting order
    // as the module columns. Columns beyond the channels of the set are not stored.
    for (std::size_t k = 0; k < memory.Module.size() && k < set.CAN.size(); ++k) {
        fill(set.CAN[k], memory.Module[k].Values);
        set.CAN[k]->SetName(qsizetype(k) < names.size() ? names[qsizetype(k)] : QString());
    }
    TFileData& files = globals.FileData;
    files.SetCANChannelCount(static_cast<quint8>(memory.Module.size()));
    // The sample count is a count here, so every record is kept when the run is saved.
    files.SetSampleCount(MainSlot, int(memory.Records));
    files.SetSampleCount(0, int(memory.Records));
    files.SetLogRate(MainSlot, logRate);
    files.SetLogRate(0, logRate);
    files.Comments[0] = comments;
    files.Comments[MainSlot] = comments;
    return true;
}

} // namespace LoggerMemory

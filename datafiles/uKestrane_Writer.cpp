/*
 * Writes one slot's samples as a text header followed by framed binary records.
 * BinaryWriteLayout() first settles which fields exist and how wide they are; header, units and
 * records are then built from that one layout in the same field order, because the loader places a
 * field's bytes by the order of the header lines. Values are scaled and signed as the inverse of
 * the decoding in uKestrane_Binary.cpp, so both sides must change together. The run is renamed
 * only after Commit() has succeeded.
 */
#include "uKestrane_Writer.h"

#include "core/uMathsFunctions.h"
#include "platform/SafeSave.h"
#include "core/uSplitFiles.h"
#include "core/uUnitConversion.h"
#include "platform/Translations.h"
#include "uZAV_Format.h"

#include <QDir>
#include <QFileInfo>

#include <bit>
#include <cmath>

namespace {
using Field = TKestrane_Channels::Field;

// Widths of the small loggers' own files, for a run that did not come from one.
constexpr std::array<std::uint8_t, TKestrane_Channels::StandardFieldCount> UsualWidths{1, 4, 4, 4, 2, 2, 3, 2, 2, 2, 2};
// Indexed by Field, so the order must stay the enum's. The header reader has to find its own
// lower-case names in these: "YAW(2)" holds "yaw(".
constexpr const char* KestraneFieldNames[] = {"SATS", "TIME", "LATITUDE", "LONGITUDE", "VELOCITY", "HEADING",
                                      "HEIGHT", "YAW", "SLIP", "VERT_SPEED", "CHKSUM"};

std::int64_t rounded(double value)
{
    // std::llround has no defined result for NaN or infinity, so those are stored as 0.
    return std::isfinite(value) ? std::llround(value) : 0;
}

// hhmmss.ss as hundredths of a second since midnight.
std::int64_t timeHundredths(double hhmmss)
{
    // Rounds to whole hundredths before splitting: 123506.78 becomes 12350678, then 12 * 360000 +
    // 35 * 6000 + 678 = 4530678, which decodeTime() turns back.
    const std::int64_t all = rounded(hhmmss * 100.0);
    return all / 1000000 * 360000 + all / 10000 % 100 * 6000 + all % 10000;
}

bool hasData(const TGlobalVariables& globals, int id, int slot)
{
    const TChannelBase* channel = globals.ChannelById(id);
    return channel != nullptr && channel->HasData(slot);
}

// A module channel n's value: width 4 holds the single's bits, any other width signed hundredths.
std::int64_t moduleCode(double value, int width)
{
    // The single's bits are kept as they are, not its number: 1.0 gives 0x3F800000.
    if (width == 4)
        return std::int64_t(std::bit_cast<std::uint32_t>(float(value)));
    return rounded(value * 100.0);
}

struct ModuleOut {
    int Channel; ///< 1..32
    int Width;
};

// Expects a layout from BinaryWriteLayout(), where a module's Column is its channel number; in a
// layout read from a file it is a column position.
std::vector<ModuleOut> moduleOrder(const TKestrane_Channels& layout)
{
    std::vector<ModuleOut> modules;
    for (const TBinaryChannelField& field : layout.Modules)
        modules.push_back({field.Column, field.Width});
    return modules;
}
} // namespace

// For example, -100 at width 3 gives FF FF 9C, and width 0 appends nothing. Higher bytes are
// dropped, so the width has to be large enough for the value.
void AppendBigEndian(QByteArray& out, std::int64_t value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        out.append(char(std::uint64_t(value) >> shift & 0xFF));
}

// The result is for writing only: standard fields keep Column -1 and no field gets an Offset, so
// it cannot serve FindBinaryColumn() or BinaryFieldValue().
TKestrane_Channels BinaryWriteLayout(const TGlobalVariables& globals, int slot, const TKestrane_Channels& read)
{
    TKestrane_Channels layout;
    for (int f = 0; f < TKestrane_Channels::StandardFieldCount; ++f) {
        const std::uint8_t width = read.Standard[size_t(f)].Width;
        layout.Standard[size_t(f)].Width = width > 0 ? width : UsualWidths[size_t(f)];
    }
    // Fixed, because the record loop appends the CRC as exactly two bytes.
    layout.Standard[Field::CHKSUM].Width = 2;
    // Width 0 makes both the header and the records leave the field out.
    if (!hasData(globals, 7, slot))
        layout.Standard[Field::VERT_SPEED].Width = 0;
    // Module fields keep their channel number in Column here.
    const int count = std::min<int>(globals.FileData.CANChannelCount, CANChannelCount);
    for (int n = 1; n <= count; ++n) {
        if (!hasData(globals, 300 + n, slot))
            continue;
        // Widths are looked up by position, so channel 3 uses the third module read. Without one,
        // channels 1 and 2 get two bytes for hundredths and the others four for a single.
        const bool read_ = size_t(n) <= read.Modules.size() && read.Modules[size_t(n - 1)].Width > 0;
        const int width = read_ ? read.Modules[size_t(n - 1)].Width : (n <= 2 ? 2 : 4);
        layout.Modules.push_back({std::uint8_t(width), n, 0});
    }
    return layout;
}

TWriteOutcome WriteBinaryRun(TGlobalVariables& globals, const QString& path, const TKestrane_Channels& readLayout,
                             const TBinaryWriteSettings& settings)
{
    TWriteOutcome outcome;
    const int slot = settings.Slot;
    const qint64 count = globals.FileData.GetSampleCount(slot);
    qint64 first = settings.First, last = settings.Last;
    // Either bound below 0 selects the whole run. With a sample count of 0, last becomes -1, the
    // loop does not run and only the header is written.
    if (first < 0 || last < 0) {
        first = 0;
        last = count - 1;
    }
    last = std::min(last, count - 1);
    const TKestrane_Channels layout = BinaryWriteLayout(globals, slot, readLayout);
    const std::vector<ModuleOut> modules = moduleOrder(layout);
    const QDateTime created = settings.Created.isValid() ? settings.Created : QDateTime::currentDateTime();

    TSafeSave save(path);
    if (!save.Open()) {
        outcome.Message = save.CantCreateMessage();
        return outcome;
    }
    // Header order: the seven first fields, VERT_SPEED, module channels 1 and 2, YAW, SLIP, the others.
    QStringList head{ZavFormat::CreatedLine(created), QString(), QStringLiteral("[HEADER]")};
    QStringList units;
    // Adds name and unit together so that the two lists stay in step.
    const auto field = [&](Field f, const char* unit) {
        const int width = layout.Standard[size_t(f)].Width;
        if (width == 0)
            return;
        head << QStringLiteral("%1(%2)").arg(QLatin1String(KestraneFieldNames[f])).arg(width);
        units << QLatin1String(unit);
    };
    const auto module = [&](const ModuleOut& m) {
        const TCANChannelData* channel = globals.CANChannel(m.Channel);
        head << QStringLiteral("%1(%2)").arg(channel->Name).arg(m.Width);
        units << (m.Channel <= 2 ? QStringLiteral("Deg/s") : channel->Units);
    };
    // Holds the modules as the header lists them, channels 1 and 2 first; the sample loop relies
    // on that split.
    std::vector<ModuleOut> order;
    const char* standardUnits[] = {"Sats", "UTC", "Degrees", "Degrees", "kmph", "Degrees", "metres"};
    for (int f = Field::SATS; f <= Field::HEIGHT; ++f)
        field(Field(f), standardUnits[f]);
    field(Field::VERT_SPEED, "m/s");
    for (const ModuleOut& m : modules)
        if (m.Channel <= 2) {
            module(m);
            order.push_back(m);
        }
    field(Field::YAW, "Deg/s");
    field(Field::SLIP, "Degrees");
    for (const ModuleOut& m : modules)
        if (m.Channel > 2) {
            module(m);
            order.push_back(m);
        }
    // CHKSUM gets a header line but no unit, so the unit list is one shorter than the field list.
    head << QStringLiteral("CHKSUM(2)") << QString();
    if (globals.ZAVOType.Model == 8)
        head << QStringLiteral("[CHANNEL UNITS]") << units << QString();
    head << QStringLiteral("[COMMENTS]") << globals.FileData.Comments[size_t(slot)] << QString()
         << QStringLiteral("[DATA]");
    // join() puts no line end after [DATA], so it is added here; the first "$" must follow it
    // directly.
    save.Write(SplitFiles::ToWindows1252(head.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));

    const TStandardChannel& s = globals.StandardChannel;
    const auto width = [&](Field f) { return int(layout.Standard[size_t(f)].Width); };
    QByteArray record;
    QByteArray fields;
    const int polynomial = globals.Constants.RecordCRCPolynomial;
    const qint64 total = std::max<qint64>(0, last - first + 1);
    for (qint64 i = first; i <= last; ++i) {
        if (WriteCancelledAt(i - first, total, settings.Cancelled, settings.Progress)) {
            save.Cancel();
            outcome.Status = TWriteStatus::Cancelled;
            return outcome;
        }
        // The appends below must keep the header's field order, or the loader reads the wrong
        // bytes for a column.
        fields.clear();
        AppendBigEndian(fields, s.Sats.GetValue(slot, i), width(Field::SATS));
        AppendBigEndian(fields, timeHundredths(s.UTCTime.GetValue(slot, i)), width(Field::TIME));
        AppendBigEndian(fields, rounded(s.Latitude.GetValue(slot, i) * 100000.0), width(Field::LATITUDE));
        // Negated because decodeStandard() negates it on loading.
        AppendBigEndian(fields, rounded(-s.Longitude.GetValue(slot, i) * 100000.0), width(Field::LONGITUDE));
        AppendBigEndian(fields, rounded(SpeedToKmh(s.Velocity.GetValue(slot, i)) * 100.0), width(Field::VELOCITY));
        AppendBigEndian(fields, rounded(s.Heading.GetValue(slot, i) * 100.0), width(Field::HEADING));
        AppendBigEndian(fields, rounded(DistanceToMetres(s.Height.GetValue(slot, i)) * 100.0), width(Field::HEIGHT));
        // Dividing km/h by 3.6 gives m/s, so 36 km/h is stored as 1000.
        if (width(Field::VERT_SPEED) > 0)
            AppendBigEndian(fields, rounded(SpeedToKmh(s.VerticalVelocity.GetValue(slot, i)) / 3.6 * 100.0),
                            width(Field::VERT_SPEED));
        size_t m = 0;
        for (; m < order.size() && order[m].Channel <= 2; ++m)
            AppendBigEndian(fields, moduleCode(globals.CANChannel(order[m].Channel)->GetValue(slot, i), order[m].Width),
                            order[m].Width);
        AppendBigEndian(fields, rounded(s.YawRate.GetValue(slot, i) * 100.0), width(Field::YAW));
        AppendBigEndian(fields, rounded(s.SlipAngle.GetValue(slot, i) * 100.0), width(Field::SLIP));
        // Goes on where m stopped, at the first channel above 2.
        for (; m < order.size(); ++m)
            AppendBigEndian(fields, moduleCode(globals.CANChannel(order[m].Channel)->GetValue(slot, i), order[m].Width),
                            order[m].Width);
        // Covers the field bytes without the "$" and goes out high byte first, as Next() reads it.
        const std::uint16_t crc = TMathsFunctions::CRC16(fields, fields.size(), polynomial);
        record.clear();
        record.append('$').append(fields).append(char(crc >> 8)).append(char(crc & 0xFF)).append("\r\n");
        // A failed write ends the loop, and the outcome then rests on Commit().
        if (!save.Write(record))
            break;
        ++outcome.LinesWritten;
    }
    if (!save.Commit()) {
        outcome.Message = save.SaveFailedMessage();
        return outcome;
    }
    outcome.Status = TWriteStatus::Written;
    RenameSavedRun(globals, slot, path);
    return outcome;
}

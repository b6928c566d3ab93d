#include "uMathsFunctions.h"

#include "CalcExpress.h"
#include "uGlobal_Variables.h"
#include "uProgress.h"
#include "uSampleStep.h"
#include "uSectorTable.h"
#include "uUnitConversion.h"

#include "platform/AppMessages.h"
#include "platform/SideBySide.h"
#include "platform/Translations.h"
#include "platform/VectorState.h"
#include "platform/WireBytes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>

TMathsFunctions* MathsFunctions = nullptr;

TMathsFunctions::TMathsFunctions(TGlobalVariables& globals)
    : m_globals(globals), m_express(std::make_unique<TCalcExpress>())
{
}

TMathsFunctions::~TMathsFunctions()
{
    if (MathsFunctions == this)
        MathsFunctions = nullptr;
}

namespace {
// The video index and sync time and the IMU Kalman status are bookkeeping, not signals: never smoothed.
bool isSmoothable(int channelId)
{
    return channelId != 25 && channelId != 115 && channelId != 116;
}
} // namespace

bool TMathsFunctions::Smoothable(int channelId) { return isSmoothable(channelId); }

bool TMathsFunctions::SmoothChannel(int channelId, int first, int slot, int halfWidth, int last)
{
    TChannelBase* channel = isSmoothable(channelId) ? m_globals.ChannelById(channelId) : nullptr;
    if (!channel || first != 0)
        return false;
    std::vector<double>& buffer = m_globals.StandardChannel.SmoothBuffer;
    // Samples actually held: a short or absent array must never be read beyond its end.
    const qint64 held = std::min<qint64>(m_globals.FileData.GetSampleCount(slot), channel->GetLength(slot));
    // A caller's Last beyond the run would only allocate garbage.
    last = int(std::clamp<qint64>(last, first - 1, std::max<qint64>(held, m_globals.FileData.GetSampleCount(slot))));
    buffer.assign(size_t(last - first + 5), 0.0);
    if (held <= 0) {
        std::fill(buffer.begin(), buffer.begin() + (last - first + 1), m_globals.Constants.NoValue);
        return false;
    }
    // The channel's own array is read where it lies (a day's run holds millions of samples).
    return VisitChannel(channel, [&](const auto& typed) {
        const TMovingAverage average(std::as_const(typed).GetData(slot), held, halfWidth);
        for (int b = first; b <= last; ++b)
            buffer[size_t(b - first)] = average.At(b);
    });
}

namespace
{
// The CRC of each possible top byte followed by 0..7 zero bytes, for one polynomial: long frames (the
// module's 1 KB blocks, the live stream) are checked eight bytes at a time instead of a bit at a time.
// A few polynomials are in use at most (protocol and unlock key).
using CrcTables = std::array<std::array<std::uint16_t, 256>, 8>;

const CrcTables& crcTables(int polynomial)
{
    struct Entry {
        int polynomial = -1;
        CrcTables tables{};
    };
    thread_local std::array<Entry, 4> cache;
    thread_local std::size_t nextSlot = 0;
    for (const Entry& entry : cache)
        if (entry.polynomial == polynomial)
            return entry.tables;
    Entry& entry = cache[nextSlot];
    nextSlot = (nextSlot + 1) % cache.size();
    entry.polynomial = polynomial;
    auto& first = entry.tables[0];
    for (int top = 0; top < 256; ++top) {
        auto crc = std::uint16_t(top << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ polynomial) : std::uint16_t(crc << 1);
        first[std::size_t(top)] = crc;
    }
    for (std::size_t k = 1; k < entry.tables.size(); ++k)
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint16_t previous = entry.tables[k - 1][i];
            entry.tables[k][i] = std::uint16_t((previous << 8) ^ first[previous >> 8]);
        }
    return entry.tables;
}
} // namespace

std::uint16_t TMathsFunctions::CRC16(QByteArrayView data, qsizetype length, int polynomial)
{
    length = std::min(length, data.size());
    const CrcTables& t = crcTables(polynomial);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::uint16_t crc = 0;
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        const auto* b = bytes + i;
        const std::uint16_t x = crc ^ std::uint16_t((b[0] << 8) | b[1]);
        crc = std::uint16_t(t[7][x >> 8] ^ t[6][x & 0xFF] ^ t[5][b[2]] ^ t[4][b[3]] ^ t[3][b[4]] ^ t[2][b[5]] ^
                            t[1][b[6]] ^ t[0][b[7]]);
    }
    for (; i < length; ++i)
        crc = std::uint16_t((crc << 8) ^ t[0][((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

bool TMathsFunctions::CheckCRC(QByteArrayView data, qsizetype length) const
{
    if (length < 2 || length > data.size())
        return false;
    const std::uint16_t stored = Wire::readBe16(data, length - 2);
    return CRC16(data, length - 2, m_globals.Constants.CRCPolynomial) == stored;
}

QString TMathsFunctions::PackedFloatToStr(std::int32_t packed)
{
    const int exponent = std::int8_t(std::uint32_t(packed) >> 24);
    std::int32_t mantissa = std::int32_t(std::uint32_t(packed) & 0xFFFFFF);
    if (mantissa & 0x800000)
        mantissa -= 0x1000000;
    QString text = (mantissa < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                   QString::number(std::abs(qint64(mantissa)));
    if (text.size() > 2)
        text.insert(2, QLocale().decimalPoint());
    text += QLatin1Char('E');
    if (exponent > 0)
        text += QLatin1Char('+');
    return text + QString::number(exponent);
}

bool TMathsFunctions::IsNumber(const QString& text, bool allowZero)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        return false;
    return value != 0.0 || allowZero;
}

std::optional<QByteArray> TMathsFunctions::HexToBytes(const QString& hexText, int count)
{
    const QString text = hexText.trimmed();
    if (count < 1 || count > 4 || text.isEmpty() || text.size() > 16)
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | quint64(digit);
    }
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

QStringList TMathsFunctions::SplitString(const QString& text, const QString& delimiter, int maxCount)
{
    if (delimiter.isEmpty())
        return {};
    QStringList pieces = (text + delimiter).split(delimiter, Qt::SkipEmptyParts);
    if (maxCount != 0 && pieces.size() > maxCount)
        return {};
    return pieces;
}

double TMathsFunctions::UTCToSeconds(double value)
{
    if (!(value >= 0.0) || std::isinf(value))
        return std::nan("");
    // Worked on whole hundredths, as the logger writes them, so no locale or text step is involved.
    const double hundredths = std::round(value * 100.0);
    const double hours = std::floor(hundredths / 1e6);
    const double rest = hundredths - hours * 1e6;
    const double minutes = std::floor(rest / 1e4);
    const double seconds = (rest - minutes * 1e4) / 100.0;
    return hours * 3600.0 + minutes * 60.0 + seconds;
}

void TMathsFunctions::CopyBytes(void* dest, const void* source, std::uint8_t count)
{
    std::memcpy(dest, source, count);
}

void TMathsFunctions::SetTrackOrigin(double latitude, double longitude)
{
    TSplitInfo& info = m_globals.SplitInfo;
    TTrackOrigin& origin = info;
    if (m_globals.RealTimeMode && info.SavedOrigin.OriginSet) {
        origin = info.SavedOrigin;
    } else {
        origin = trackOriginAt(latitude, longitude);
        // A live session keeps its first origin, so gates set earlier in the session stay where they were.
        if (m_globals.RealTimeMode)
            info.SavedOrigin = origin;
    }
    info.OriginSet = true;
    info.WorkReference = 0.0;
    if (m_globals.RefreshSplits)
        m_globals.RefreshSplits();
}

bool TMathsFunctions::GateCrossed(int lineIndex, bool sectorMode)
{
    return LineCrossed(lineIndex, sectorMode).crossed;
}

CrossingResult TMathsFunctions::LineCrossed(int lineIndex, bool sectorMode)
{
    const std::optional<GateLineType> lineType = gateLineType(lineIndex, sectorMode);
    if (!lineType)
        return {};
    return CrossingTest(*lineType);
}

std::optional<GateLineType> TMathsFunctions::gateLineType(int lineIndex, bool sectorMode) const
{
    if (sectorMode) {
        const TSectorRecord* sector = SectorTable.Sector(lineIndex);
        return sector && sector->IsComplete() ? std::optional(GateLineType::Sector) : std::nullopt;
    }
    const TSplitInfo& info = m_globals.SplitInfo;
    if (lineIndex == 0)
        return info.StartFinish.IsSet() ? std::optional(GateLineType::StartFinish) : std::nullopt;
    // Any index past the splits is the finish, however large: it is never wrapped onto a split.
    if (lineIndex > m_globals.Constants.NumberOfSplits)
        return info.Finish.IsSet() ? std::optional(GateLineType::Finish) : std::nullopt;
    if (lineIndex < 0 || size_t(lineIndex) >= info.Splits.size())
        return std::nullopt;
    return info.Splits[size_t(lineIndex)].IsSet() ? std::optional(GateLineType::Split) : std::nullopt;
}

CrossingResult TMathsFunctions::CrossingTest(GateLineType lineType)
{
    TSplitInfo& info = m_globals.SplitInfo;
    info.WorkTime = UTCToSeconds(info.WorkTime);
    const GateGeometry minutes{{info.WorkLine1X, info.WorkLine1Y},
                               {info.WorkLine2X, info.WorkLine2Y},
                               {info.WorkPrevX, info.WorkPrevY},
                               {info.WorkPosX, info.WorkPosY}};
    const CrossingResult result = crossGate(minutes, info.LongitudeScale, info.GateWidth);
    if (!result.atOrigin) {
        const GateGeometry& m = result.metres;
        info.WorkLine1X = m.line1.x;
        info.WorkLine1Y = m.line1.y;
        info.WorkLine2X = m.line2.x;
        info.WorkLine2Y = m.line2.y;
        info.WorkPrevX = m.previous.x;
        info.WorkPrevY = m.previous.y;
        info.WorkPosX = m.current.x;
        info.WorkPosY = m.current.y;
    }
    if (!result.crossed || lineType == GateLineType::Sector)
        return result;
    storeCrossingTime(lineType);
    notifyLiveWindows();
    return result;
}

void TMathsFunctions::storeCrossingTime(GateLineType lineType)
{
    TSplitInfo& info = m_globals.SplitInfo;
    switch (lineType) {
    case GateLineType::StartFinish:
        info.StartFinishTime = info.WorkCrossTime;
        break;
    case GateLineType::Finish:
        info.FinishTime = info.WorkCrossTime;
        break;
    case GateLineType::Split:
        info.SplitTime = info.WorkCrossTime;
        break;
    case GateLineType::Sector:
        break;
    }
}

void TMathsFunctions::notifyLiveWindows()
{
    if (!OpenLiveWindows)
        return;
    // A window may close another while handling the message: a guarded snapshot skips it instead of touching
    // freed memory, and a window that ignores the message does not stop the rest.
    QList<QPointer<QObject>> windows;
    for (QObject* window : OpenLiveWindows())
        windows.append(QPointer<QObject>(window));
    for (const QPointer<QObject>& window : windows) {
        if (window)
            sendAppMessage(window.data(), WM_NEWLIVEDATA, 0, 0);
    }
}

namespace {
// Sideways movement (metres) over \a periods sample intervals, relative to the reference heading. A missing
// heading or speed moves nothing, so one gap does not spoil the rest of the measurement.
double deviationStep(double referenceHeading, double heading, double speedKmh, double logRate, double periods)
{
    const double angle = (referenceHeading - heading) * std::numbers::pi / 180.0;
    const double metresPerSample = speedKmh / 3.6 / logRate;
    const double step = std::sin(angle) * (metresPerSample * periods);
    return std::isfinite(step) ? step : 0.0;
}

// The sample periods from sample i - 1 to sample \a i of a run logged at \a logRate, by their elapsed times.
double periodsInto(std::span<const double> elapsed, qint64 i, double logRate)
{
    const auto at = [elapsed](qint64 k) { return size_t(k) < elapsed.size() ? elapsed[size_t(k)] : 0.0; };
    return ElapsedPeriods(at(i - 1), at(i), 1.0 / logRate);
}

// What the steps of a run are made from. Anything past an array reads as 0.
struct DeviationInputs {
    std::span<const double> Heading, Velocity, Elapsed;
    double Reference = 0.0, KmhPerSpeedUnit = 1.0, LogRate = 1.0;

    /// The step into sample \a i from sample i - 1.
    double Step(qint64 i) const
    {
        const auto at = [](std::span<const double> values, qint64 k) {
            return size_t(k) < values.size() ? values[size_t(k)] : 0;
        };
        return deviationStep(Reference, at(Heading, i - 1), at(Velocity, i - 1) * KmhPerSpeedUnit, LogRate,
                             periodsInto(Elapsed, i, LogRate));
    }
    /// The steps into samples \a from .. \a to - 1, each into its place in \a steps.
    void Steps(std::span<double> steps, qint64 from, qint64 to) const
    {
        VectorState::ClearUpperHalves(); // a sine per sample
        for (qint64 i = from; i < to; ++i)
            steps[size_t(i)] = Step(i);
    }
};

// From this many samples the later half of the steps is worked out on a second thread.
constexpr int StepsOnTwoThreadsFrom = 1 << 16;

// The steps of samples 1 .. count - 1 into \a steps, the sines being most of the work of the deviation: on two
// threads where the run is long and the machine has a second core.
void stepsAhead(const DeviationInputs& inputs, std::span<double> steps, int count)
{
    const int half = count >= StepsOnTwoThreadsFrom ? count / 2 : count;
    SideBySide::Run(half < count ? 2 : 1, 1, [&](size_t k) {
        if (k == 0)
            inputs.Steps(steps, 1, half);
        else
            inputs.Steps(steps, half, count);
    });
}
} // namespace

void TDeviationSteps::To(qint64 end)
{
    const auto at = [](auto values, qint64 i) { return size_t(i) < values.size() ? values[size_t(i)] : 0; };
    const auto store = [this](qint64 i) {
        if (size_t(i) < Deviation.size())
            Deviation[size_t(i)] = Feet ? m_deviation / MetresPerFoot : m_deviation;
    };
    if (m_done == 0 && end > 0) {
        store(0);
        m_done = 1;
    }
    for (qint64 i = m_done; i < end; ++i) {
        // A brake trigger starts the measurement again.
        if (at(Trigger, i) == 1 && at(Trigger, i - 1) == 0)
            m_deviation = 0.0;
        else
            m_deviation += deviationStep(Reference, at(Heading, i - 1), at(Velocity, i - 1) * KmhPerSpeedUnit,
                                         LogRate, periodsInto(Elapsed, i, LogRate));
        store(i);
    }
    m_done = std::max(m_done, end);
}

bool TMathsFunctions::CalcCentreLineDeviation(quint8 mode, int slot)
{
    const double logRate = m_globals.FileData.GetLogRate(slot);
    if (!IsRunSlot(slot) || !(logRate > 0.0) || !std::isfinite(logRate))
        return false;
    const int count = m_globals.FileData.GetSampleCount(slot);
    TStandardChannel& channels = m_globals.StandardChannel;
    TProgress& progress = Progress();
    progress.Show(Translations::tr("IDS_CALC_CENTRELINEDEVIATION"), QString(), count);
    const bool inFeet = m_globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    const double metresPerFoot = m_globals.Constants.MetresPerFoot;
    const int progressStep = std::max(512, count / 200);
    // Written through spans taken once; an empty array is left alone, as a write past it would be.
    const auto target = [&channels](int s) {
        return std::as_const(channels.CentreLineDeviation).GetData(s).empty()
                   ? std::span<double>()
                   : channels.CentreLineDeviation.GetData(s);
    };
    std::span<double> own = target(slot);
    std::span<double> copy = mode != 0 ? target(0) : std::span<double>();
    const auto store = [&](qint64 index, double metres) {
        const double value = inFeet ? metres / metresPerFoot : metres;
        if (size_t(index) < own.size())
            own[size_t(index)] = value;
        if (size_t(index) < copy.size())
            copy[size_t(index)] = value;
    };
    // Arrays read directly: this runs over every sample of every load.
    const std::span<const std::uint8_t> trigger = std::as_const(channels.BrakeTrigger).GetData(slot);
    const auto at = [](auto values, int i) { return size_t(i) < values.size() ? values[size_t(i)] : 0; };
    DeviationInputs inputs;
    inputs.Heading = std::as_const(channels.Heading).GetData(slot);
    inputs.Velocity = std::as_const(channels.Velocity).GetData(slot);
    inputs.Elapsed = std::as_const(channels.ElapsedTime).GetData(slot);
    inputs.Reference = m_globals.DeviationHeading;
    // The unit does not change during the pass.
    inputs.KmhPerSpeedUnit = SpeedToKmh(1.0, m_globals.UnitsOfMeasurement.VelocityUnit);
    inputs.LogRate = logRate;
    // The steps go ahead into the array itself, each read just before its sum overwrites it; should the
    // events give the array new memory or the reference change, the rest are worked out one by one again.
    const double* ahead = own.size() >= size_t(std::max(count, 0)) && count > 1 ? own.data() : nullptr;
    if (ahead)
        stepsAhead(inputs, own, count);
    double deviation = 0.0; // metres
    if (count > 0)
        store(0, deviation);
    VectorState::ClearUpperHalves(); // a sine per sample
    // The next index due for progress, counted instead of a division per sample.
    int nextDue = progressStep;
    for (int i = 1; i < count; ++i) {
        const bool triggered = at(trigger, i) == 1 && at(trigger, i - 1) == 0;
        if (triggered)
            deviation = 0.0;
        else
            deviation += ahead ? own[size_t(i)] : inputs.Step(i);
        store(i, deviation);
        if (i == nextDue) {
            nextDue = i <= INT_MAX - progressStep ? i + progressStep : INT_MAX;
            progress.SetPosition(i);
            progress.SetCountText(Translations::tr("IDS_LINES_LOADED") + QLatin1Char(' ') + QString::number(i) +
                                  QStringLiteral(" / ") + QString::number(count));
            if (QCoreApplication::instance())
                QCoreApplication::processEvents();
            // The events may have given the arrays new memory.
            own = target(slot);
            copy = mode != 0 ? target(0) : std::span<double>();
            if (own.data() != ahead || m_globals.DeviationHeading != inputs.Reference)
                ahead = nullptr;
            inputs.Reference = m_globals.DeviationHeading;
            VectorState::ClearUpperHalves();
        }
    }
    progress.Hide();
    return true;
}

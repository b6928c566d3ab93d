#include "uZAV_Samples.h"

#include "core/uMathsFunctions.h"
#include "core/uSampleClock.h"
#include "core/uSampleStep.h"
#include "core/uUnitConversion.h"
#include "uZAV_Numbers.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr double MaxLoadedVelocity = 1800.0; ///< km/h; a faster sample repeats the previous speed
constexpr double KmhPerMetrePerSecond = 3.6;
constexpr double MetresPerSecondSquaredPerG = 9.8065;
constexpr double FeetPerSecondPerMph = 1.466666667;
constexpr double SampleMetresPerFoot = 0.3048;
constexpr double SecondsPerDay = 86400.0;
constexpr double LastTimeOfDay = 236000.0; ///< hhmmss.ss; later times are not a logger's
// Times are logged to the hundredth, so a step within the rounding of two times is a step of one period.
// Below one hundredth, so a missing sample is still seen at 100 Hz.
constexpr double StepTolerance = 0.0095;
constexpr double SeparateRunSpeed = 2.5; ///< display units: a gap at a standstill is a stop between runs
constexpr double SpeedSpike = 20.0;      ///< km/h rise per sample; more is a glitch, not an acceleration
constexpr double AccelerationSpike = 30.0; ///< g
constexpr qint64 ReportedTimeErrorsFrom = 25;

enum class ErrorClass { BufferOverflow, ChannelCount, Dropout, Unreliable };

bool lowerEquals(std::string_view text, std::string_view lowered)
{
    if (text.size() != lowered.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != lowered[i])
            return false;
    }
    return true;
}

bool containsBuffer(std::string_view text)
{
    for (size_t i = 0; i + 6 <= text.size(); ++i)
        if (lowerEquals(text.substr(i, 6), "buffer"))
            return true;
    return false;
}

float toFloat(double value)
{
    constexpr double largest = double(std::numeric_limits<float>::max());
    if (value > largest)
        return std::numeric_limits<float>::infinity();
    if (value < -largest)
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

// Byte channels take the low byte of the truncated value, as they always have (-1 is stored as 255).
std::uint8_t toByte(double value) { return std::uint8_t(ZavNumbers::TruncateToInteger(value)); }

template <typename T>
struct Out {
    T* data = nullptr;
    size_t size = 0;
    void Bind(TChannelSet set, int id, int slot)
    {
        auto* channel = dynamic_cast<TChannelData<T>*>(set.ById(id));
        if (channel && IsRunSlot(slot)) {
            data = channel->Data[size_t(slot)].data();
            size = channel->Data[size_t(slot)].size();
        }
    }
    // A negative index, taken as unsigned, is past any array: one comparison rejects both.
    void Set(qint64 i, T value)
    {
        if (size_t(i) < size)
            data[i] = value;
    }
    T Get(qint64 i) const { return size_t(i) < size ? data[i] : T(0); }
};

struct Outputs {
    Out<std::uint8_t> Sats, BrakeTrigger, DGPS, StatusBit5, VoiceMemo, GlonassSats, GPSSats, SolutionType,
        AviFileIndex, ImuKalmanStatus;
    Out<double> UTCTime, Latitude, Longitude, Velocity, Heading, Height, VelocityQuality, Event1Time, LongAccCalc,
        LatAccCalc, Distance, ElapsedTime, SlipAngleRaw, SlipAngle, TurnRadius, CentreLineDeviation, AviSyncTime;
    Out<float> VerticalVelocity, LongAcc, LatAcc, YawRate, YawLatAcc, YawRate2, YawLatAcc2, RelativeHeight, SpeedAcc;
    std::array<Out<double>, PreKalmanCount> PreKalman;
    Out<float> PreKalmanVerticalVelocity;
    std::array<Out<float>, ModuleColumnCount> Module;

    void Bind(TChannelSet set, int slot)
    {
        Sats.Bind(set, 0, slot);
        UTCTime.Bind(set, 1, slot);
        Latitude.Bind(set, 2, slot);
        Longitude.Bind(set, 3, slot);
        Velocity.Bind(set, 4, slot);
        Heading.Bind(set, 5, slot);
        Height.Bind(set, 6, slot);
        VerticalVelocity.Bind(set, 7, slot);
        LongAcc.Bind(set, 8, slot);
        LatAcc.Bind(set, 9, slot);
        GlonassSats.Bind(set, 16, slot);
        GPSSats.Bind(set, 17, slot);
        YawRate.Bind(set, 18, slot);
        YawLatAcc.Bind(set, 19, slot);
        YawRate2.Bind(set, 21, slot);
        YawLatAcc2.Bind(set, 22, slot);
        SolutionType.Bind(set, 23, slot);
        VelocityQuality.Bind(set, 24, slot);
        ImuKalmanStatus.Bind(set, 25, slot);
        Event1Time.Bind(set, 28, slot);
        BrakeTrigger.Bind(set, 100, slot);
        DGPS.Bind(set, 101, slot);
        RelativeHeight.Bind(set, 102, slot);
        LongAccCalc.Bind(set, 103, slot);
        LatAccCalc.Bind(set, 104, slot);
        SpeedAcc.Bind(set, 105, slot);
        Distance.Bind(set, 106, slot);
        ElapsedTime.Bind(set, 107, slot);
        SlipAngleRaw.Bind(set, 109, slot);
        SlipAngle.Bind(set, 110, slot);
        TurnRadius.Bind(set, 111, slot);
        CentreLineDeviation.Bind(set, 112, slot);
        StatusBit5.Bind(set, 113, slot);
        VoiceMemo.Bind(set, 114, slot);
        AviFileIndex.Bind(set, 115, slot);
        AviSyncTime.Bind(set, 116, slot);
        for (int k = 0; k < PreKalmanCount; ++k)
            if (k != 4)
                PreKalman[size_t(k)].Bind(set, 117 + k, slot);
        PreKalmanVerticalVelocity.Bind(set, 121, slot);
        for (int m = 0; m < ModuleColumnCount; ++m)
            Module[size_t(m)].Bind(set, 301 + m, slot);
    }
};

// The state the derived channels carry from sample to sample.
struct Derived {
    double PreviousSpeed = 0.0;        ///< km/h
    double PreviousAcceleration = 0.0; ///< g
    double PreviousHeading = 0.0;
    bool HaveHeading = false;
    double Distance = 0.0; ///< metres, or feet when the speed unit is mph
};

// A read field: absent (the file has no such column), read, or not a number.
struct SampleField {
    bool Present = false;
    bool Ok = false;
    double Value = 0.0;
};

double clampTo(double value, double limit) { return std::clamp(value, -limit, limit); }

double rawCount(double value) { return value > 32767.0 ? value - 65536.0 : value; }

// std::round without a library call, where every double's fraction is exact (below 2^52); std::round
// elsewhere. Half rounds away from zero and the sign of a zero is kept, as std::round does.
double roundHalfAway(double x)
{
    if (!(std::fabs(x) < 4503599627370496.0))
        return std::round(x);
    const double whole = double(static_cast<long long>(x));
    const double fraction = x - whole;
    const double rounded = fraction >= 0.5 ? whole + 1.0 : fraction <= -0.5 ? whole - 1.0 : whole;
    return std::copysign(rounded, x);
}

// Steps are compared as the logger's time text gives them: three decimals.
double roundStep(double step)
{
    if (std::fabs(step) < 99.0)
        return roundHalfAway(step * 1000.0) / 1000.0;
    return ZavNumbers::RoundFixed(step, 5, 3);
}

QString videoNumber(long long n)
{
    const QString digits = QStringLiteral("%1").arg(n < 0 ? -n : n, 4, 10, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

void TLineFields::SetWanted(std::vector<int> columns)
{
    m_wanted = std::move(columns);
    m_views.assign(m_wanted.size(), std::string_view());
    m_present.assign(m_wanted.size(), 0);
    m_shapes.assign(m_wanted.size(), ZavNumbers::TNumberShape());
}

int TLineFields::Split(std::string_view line)
{
    std::fill(m_present.begin(), m_present.end(), 0);
    m_first = std::string_view();
    // Quoted fields are unquoted into one buffer; reserving the line's length keeps earlier views valid.
    m_unquoted.clear();
    m_unquoted.reserve(line.size());
    const char* p = line.data();
    const char* const end = p + line.size();
    int count = 0;
    size_t next = 0;
    while (true) {
        while (p < end && static_cast<unsigned char>(*p) <= ' ')
            ++p;
        if (p == end)
            break;
        std::string_view field;
        if (*p == '"') {
            const size_t start = m_unquoted.size();
            ++p;
            while (p < end) {
                if (*p == '"') {
                    if (p + 1 < end && p[1] == '"') {
                        m_unquoted.push_back('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                m_unquoted.push_back(*p++);
            }
            // In the comma-delimited kind a comma closes a quoted value, as a blank does.
            while (p < end && static_cast<unsigned char>(*p) <= ' ')
                ++p;
            if (p < end && *p == ',')
                ++p;
            field = std::string_view(m_unquoted.data() + start, m_unquoted.size() - start);
        } else {
            const char* start = p;
            while (p < end && static_cast<unsigned char>(*p) > ' ')
                ++p;
            field = std::string_view(start, size_t(p - start));
        }
        if (count == 0)
            m_first = field;
        if (next < m_wanted.size() && m_wanted[next] == count) {
            m_views[next] = field;
            m_present[next] = 1;
            ++next;
        }
        if (count < INT_MAX)
            ++count;
    }
    return count;
}

int TLineFields::SplitAndRead(std::string_view line, char separator, double* values, char* ok)
{
    const size_t wanted = m_wanted.size();
    if (std::memchr(line.data(), '"', line.size())) {
        const int count = Split(line);
        for (size_t rank = 0; rank < wanted; ++rank) {
            std::string_view text;
            ok[rank] = Get(int(rank), text) && ZavNumbers::ParseNumber(text, separator, values[rank], true);
        }
        return count;
    }
    // No quotes: each wanted field is read where it starts, in the one walk over the line.
    const char* p = line.data();
    const char* const end = p + line.size();
    m_first = std::string_view();
    int count = 0;
    size_t next = 0;
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    for (;;) {
        while (p < end && blank(*p))
            ++p;
        if (p == end)
            break;
        const char* const start = p;
        if (next < wanted && m_wanted[next] == count) {
            // Most fields look like the same column's field on the line before; checking that is cheaper
            // than reading them afresh.
            const bool room = end - p >= ZavNumbers::ShapedReadLength;
            const char* shaped = room ? ZavNumbers::ReadShaped(m_shapes[next], p, separator, values[next]) : nullptr;
            if (shaped) {
                p = shaped;
                ok[next] = 1;
            } else {
                const char* read = ZavNumbers::ScanNumber(p, end, separator, values[next]);
                const bool whole = read && (read == end || blank(*read));
                p = whole ? read : p;
                while (p < end && !blank(*p))
                    ++p;
                ok[next] = whole || ZavNumbers::ParseNumber(std::string_view(start, size_t(p - start)), separator,
                                                            values[next], true);
                if (whole && room)
                    m_shapes[next] = ZavNumbers::LearnShape(start, p, separator);
            }
            ++next;
        } else {
            while (p < end && !blank(*p))
                ++p;
        }
        if (count == 0)
            m_first = std::string_view(start, size_t(p - start));
        if (count < INT_MAX)
            ++count;
    }
    for (; next < wanted; ++next)
        ok[next] = 0;
    return count;
}

TSplitLine TLineFields::Read(std::string_view line, char separator, double* values, char* ok)
{
    TSplitLine split;
    split.Count = SplitAndRead(line, separator, values, ok);
    if (split.Count > 0) {
        split.BufferOverflow = lowerEquals(m_first, "buffer overflow");
        split.MentionsBuffer = containsBuffer(m_first);
    }
    return split;
}

// The columns the stage stores as they are read (after the position, speed and heading), in its order.
constexpr LoadInput ColumnOrder[] = {
    LoadInput::Height,        LoadInput::VertVelocity, LoadInput::LongAccel,    LoadInput::LatAccel,
    LoadInput::GlonassSats,   LoadInput::GpsSats,      LoadInput::SolutionType, LoadInput::ImuKalmanStatus,
    LoadInput::VelQuality,    LoadInput::CentreLineDev, LoadInput::EventTime,   LoadInput::YawRate,
    LoadInput::LatAccYaw,     LoadInput::YawRate2,     LoadInput::LatAccYaw2,   LoadInput::SlipAngle,
    LoadInput::TurnRadius,    LoadInput::LongAccCalc,  LoadInput::LatAccCalc,   LoadInput::RelHeight};

struct TSamplePass::Impl {
    TSamplePass& pass;
    TPassSettings& s;
    TColumnPlan plan;
    TLineFields fields;
    std::vector<double> values; ///< this pass's own reading of a line or record
    std::vector<char> ok;
    // The line being staged: this pass's own arrays, or a reading made on another thread.
    const double* lineValues = nullptr;
    const char* lineOk = nullptr;
    std::vector<std::optional<TBinaryColumn>> binaryColumns;
    Outputs out;
    Derived derived;
    /// Elapsed time, from the kept samples' times; it holds the samples by their index.
    TClockQueue<qint64> clock;
    double period = 0.05;
    double previousSeconds = 0.0;
    bool havePreviousSeconds = false;
    bool rememberedBufferOverflow = false;
    bool warned = false;
    long long lastCheckedVideo = LLONG_MIN;
    long long lastListedVideo = LLONG_MIN;
    bool unreliable = false;
    double speedKmh = 0.0; ///< the speed of the sample being derived, for the lateral acceleration
    double sampleSeconds = 0.0; ///< the time of day of the sample being staged; NaN for none
    bool mph = false;
    bool hasVelocity = false;
    bool hasHeading = false;
    bool hasPosition = false;
    // Most files have neither: their 41 columns need not be looked for on every line.
    bool hasPreKalman = false;
    bool hasModules = false;
    /// The columns readColumns stores that the file has, in the order it reads them.
    std::vector<LoadInput> columnInputs;
    /// Whether the file has any column readColumns stores after those.
    bool hasRareColumns = false;
    // The speed unit's conversions, as SpeedToKmh and KmhToSpeed make them, without a call per sample.
    double kmhPerSpeedUnit = 1.0;
    bool convertsSpeed = false;
    double toKmh(double speed) const { return speed * kmhPerSpeedUnit; }
    double toSpeedUnit(double kmh) const { return convertsSpeed ? kmh / kmhPerSpeedUnit : kmh; }

    Impl(TSamplePass& owner, TChannelSet stage) : pass(owner), s(owner.m_settings)
    {
        plan = TColumnPlan::From(s.Vars);
        fields.SetWanted(plan.Columns);
        values.assign(plan.Columns.size(), 0.0);
        ok.assign(plan.Columns.size(), 0);
        lineValues = values.data();
        lineOk = ok.data();
        if (s.BinaryLayout)
            for (const int column : plan.Columns)
                binaryColumns.push_back(FindBinaryColumn(*s.BinaryLayout, column));
        out.Bind(stage, s.Slot);
        for (int k = 0; k < PreKalmanCount; ++k)
            hasPreKalman = hasPreKalman || plan.Rank[size_t(int(LoadInput::PreKalman1) + k)] >= 0;
        for (int m = 0; m < ModuleColumnCount; ++m)
            hasModules = hasModules || plan.Rank[size_t(int(LoadInput::Module1) + m)] >= 0;
        for (const LoadInput input : ColumnOrder)
            if (plan.Rank[size_t(input)] >= 0)
                columnInputs.push_back(input);
        const auto present = [this](LoadInput input) { return plan.Rank[size_t(input)] >= 0; };
        hasRareColumns = present(LoadInput::AviFileIndex) || present(LoadInput::AviSyncTime) || hasPreKalman ||
                         hasModules || (s.Vars.YawRateCol < 0 && present(LoadInput::ModuleYawRate)) ||
                         (s.Vars.LatAccYawCol < 0 && present(LoadInput::ModuleLatAcc));
        // 1 km/h is exactly the unit's factor, and x * 1.0 and x / 1.0 are x.
        kmhPerSpeedUnit = SpeedToKmh(1.0, s.VelocityUnit);
        convertsSpeed = s.VelocityUnit == TUnitsOfMeasurement::Mph || s.VelocityUnit == TUnitsOfMeasurement::Knots;
        period = 1.0 / s.LogRate;
        clock.Clock().SetRate(s.LogRate);
        hasVelocity = plan.Rank[size_t(LoadInput::Velocity)] >= 0;
        hasHeading = plan.Rank[size_t(LoadInput::Heading)] >= 0;
        hasPosition =
            plan.Rank[size_t(LoadInput::Latitude)] >= 0 && plan.Rank[size_t(LoadInput::Longitude)] >= 0;
        mph = s.VelocityUnit == TUnitsOfMeasurement::Mph;
        if (s.Append)
            seedFromSlot();
    }

    void seedFromSlot()
    {
        const qint64 last = s.StartIndex - 1;
        derived.PreviousSpeed = toKmh(out.Velocity.Get(last));
        derived.PreviousAcceleration = 0.0;
        const double metres = DistanceToMetres(out.Distance.Get(last), s.DistanceUnit);
        derived.Distance = mph ? metres / SampleMetresPerFoot : metres;
        const double lastTime = s.Vars.TimeCol >= 0 ? out.UTCTime.Get(last) : 0.0;
        clock.Clock().ContinueFrom(TMathsFunctions::UTCToSeconds(lastTime), out.ElapsedTime.Get(last));
    }

    [[gnu::always_inline]] SampleField field(LoadInput input) const
    {
        const int rank = plan.Rank[size_t(input)];
        if (rank < 0)
            return {};
        return {true, lineOk[size_t(rank)] != 0, lineValues[size_t(rank)]};
    }

    void readBinaryValues(std::span<const std::uint8_t> record)
    {
        for (size_t rank = 0; rank < plan.Columns.size(); ++rank) {
            const std::optional<TBinaryColumn>& column = binaryColumns[rank];
            values[rank] = column ? DecodeBinaryValue(*column, record) : 0.0;
            ok[rank] = column ? 1 : 0;
        }
        lineValues = values.data();
        lineOk = ok.data();
    }

    [[gnu::noinline]] void addError(ErrorClass kind)
    {
        if (!pass.Errors.Wants()) {
            ++pass.Errors.Count;
            return;
        }
        static constexpr const char* Texts[4][3] = {
            {"Error Buffer Overflow  - Last good time = ", "Error Buffer Overflow - Line 0",
             "Error Buffer Overflow  - Index = "},
            {"Error Channel Count  - Last good time = ", "Error Channel Count - Line 0",
             "Error Channel Count  - Index = "},
            {"Sats dropout - Last good time = ", "Sats dropout - Line 0", "Sats dropout - Index = "},
            {"Error Unreliable Data  - Last good time = ", "Error Unreliable Data - Line 0",
             "Error Unreliable Data  - Index = "},
        };
        const auto& text = Texts[int(kind)];
        const qint64 index = pass.m_index;
        if (index == 0)
            pass.Errors.Add(QString::fromLatin1(text[1]));
        else if (s.Vars.TimeCol < 0)
            pass.Errors.Add(QString::fromLatin1(text[2]) + QString::number(index));
        else
            pass.Errors.Add(QString::fromLatin1(text[0]) +
                            ZavNumbers::FixedText(out.UTCTime.Get(index - 1), 8, 2, s.Separator));
    }

    // Whether a step between two times is one period, as the logger's three decimals give it. A step well
    // within the tolerance needs no rounding: three decimals move it by half a thousandth at most.
    bool steppedInOrder(double step) const
    {
        if (std::fabs(step) < 99.0 && std::fabs(step - period) < StepTolerance - 0.0006)
            return true;
        return std::fabs(roundStep(step) - period) < StepTolerance;
    }

    // The time from the sample before to sample \a i, as the elapsed time worked out for them has it.
    double step(qint64 i) const
    {
        return i == 0 ? period
                      : period * ElapsedPeriods(out.ElapsedTime.Get(i - 1), out.ElapsedTime.Get(i), period);
    }

    // Taken into stage(), which runs once a sample: the calls cost a tenth of its work.
    [[gnu::always_inline]] inline bool readSatellites(qint64 i, int& satellites);
    [[gnu::always_inline]] inline bool readTime(qint64 i, int satellites);
    [[gnu::always_inline]] inline bool readVelocity(qint64 i);
    [[gnu::always_inline]] inline bool readHeading(qint64 i);
    // The channels derived from the step to a sample, once the clock has settled where the sample lies.
    [[gnu::always_inline]] inline void deriveSpeed(qint64 i);
    [[gnu::always_inline]] inline void deriveHeading(qint64 i);
    [[gnu::always_inline]] inline void derive(qint64 i);
    /// What sample \a i tells the clock of the vehicle.
    TClockEvidence evidence(qint64 i) const;
    /// Puts sample \a i on the run's clock; the samples it places get their elapsed time and derived
    /// channels.
    void place(qint64 i);
    /// The run's end: the samples the clock still holds are placed.
    void finish();
    [[gnu::always_inline]] inline bool readColumns(qint64 i);
    void storeColumn(qint64 i, LoadInput input, double value);
    bool readYawSensor(qint64 i);
    void readVideo(const SampleField& index);
    void stage();
};

bool TSamplePass::Impl::readSatellites(qint64 i, int& satellites)
{
    const SampleField f = field(LoadInput::Sats);
    satellites = -1;
    if (!f.Present)
        return true;
    if (!f.Ok)
        return false;
    const long long raw = ZavNumbers::TruncateToInteger(f.Value);
    long long v = raw;
    const auto flag = [&v](long long bit) {
        const bool set = (v & bit) != 0;
        if (set)
            v -= bit;
        return std::uint8_t(set ? 1 : 0);
    };
    out.VoiceMemo.Set(i, flag(256));
    out.DGPS.Set(i, flag(128));
    out.BrakeTrigger.Set(i, flag(64));
    const std::uint8_t statusBit5 = flag(32);
    out.StatusBit5.Set(i, statusBit5);
    out.Sats.Set(i, std::uint8_t(v));
    // 99 satellites is the logger's mark for a sample without a fix.
    if (raw == 99)
        unreliable = true;
    if (v == 0) {
        if (statusBit5) {
            out.StatusBit5.Set(i, 0);
        } else {
            ++pass.Counters.Dropouts;
            addError(ErrorClass::Dropout);
        }
    }
    satellites = int(std::clamp<long long>(v, INT_MIN, INT_MAX));
    return true;
}

bool TSamplePass::Impl::readTime(qint64 i, int satellites)
{
    const SampleField f = field(LoadInput::Time);
    if (!f.Present) {
        sampleSeconds = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const double t = f.Value;
    // hhmmss.ss: a negative or enormous time is no time of day at all.
    if (!f.Ok || !(t >= 0.0) || t >= 1e9)
        return false;
    if (t > LastTimeOfDay - period + 1e-6 || (t == 0.0 && s.Vars.SatsCol >= 0 && satellites == 0))
        unreliable = true;
    out.UTCTime.Set(i, t);
    // t is below 1e9 here, so its hundredths are whole doubles.
    const long long hundredths = static_cast<long long>(roundHalfAway(t * 100.0));
    const double seconds = double(hundredths / 1000000) * 3600.0 + double(hundredths / 10000 % 100) * 60.0 +
                           double(hundredths % 10000) / 100.0;
    if (havePreviousSeconds) {
        bool inOrder = steppedInOrder(seconds - previousSeconds);
        if (!inOrder)
            inOrder = std::fabs(roundStep(seconds + SecondsPerDay - previousSeconds) - period) < StepTolerance;
        if (!inOrder && !unreliable) {
            if (s.Vars.VelocityCol >= 0 && out.Velocity.Get(i - 1) < SeparateRunSpeed) {
                ++pass.Counters.SeparateRuns;
            } else {
                if (i > ReportedTimeErrorsFrom)
                    ++pass.Counters.TimeErrors;
                pass.Errors.Add(QStringLiteral("Sample Rate  - Time = ") + ZavNumbers::FixedText(t, 15, 2, s.Separator));
            }
        }
    }
    previousSeconds = seconds;
    havePreviousSeconds = true;
    sampleSeconds = seconds;
    return true;
}

bool TSamplePass::Impl::readVelocity(qint64 i)
{
    const SampleField f = field(LoadInput::Velocity);
    if (!f.Present)
        return true;
    if (!f.Ok)
        return false;
    const double v = f.Value * s.VelocityFactor;
    out.Velocity.Set(i, v > MaxLoadedVelocity ? out.Velocity.Get(i - 1) : toSpeedUnit(v));
    return true;
}

void TSamplePass::Impl::deriveSpeed(qint64 i)
{
    const double speed = toKmh(out.Velocity.Get(i));
    const double previous = derived.PreviousSpeed;
    speedKmh = speed;
    const double step = this->step(i);
    // A rise of more than 20 km/h in one sample period is a glitch: keep the previous acceleration. A drop
    // that size is kept as it is: at a low log rate hard braking loses that much between two samples.
    double acceleration = (speed - previous) / KmhPerMetrePerSecond / MetresPerSecondSquaredPerG / step;
    if (speed - previous > SpeedSpike * (step / period)) acceleration = derived.PreviousAcceleration;
    derived.PreviousAcceleration = acceleration;
    derived.PreviousSpeed = speed;
    if (i == 0) {
        out.SpeedAcc.Set(i, 0.0f);
        out.Distance.Set(i, 0.0);
        derived.Distance = 0.0;
        return;
    }
    const double change = mph ? (toSpeedUnit(speed) - toSpeedUnit(previous)) * FeetPerSecondPerMph
                              : (speed - previous) / KmhPerMetrePerSecond;
    const double previousPerSecond =
        mph ? toSpeedUnit(previous) * FeetPerSecondPerMph : previous / KmhPerMetrePerSecond;
    const TSpeedStep integrated = IntegrateSpeed(previousPerSecond, change, step);
    out.SpeedAcc.Set(i, toFloat(integrated.Acceleration));
    derived.Distance = integrated.Distance + derived.Distance;
    double storedDistance = derived.Distance;
    if (!mph && s.DistanceUnit == TUnitsOfMeasurement::Feet)
        storedDistance /= SampleMetresPerFoot;
    else if (mph && s.DistanceUnit == TUnitsOfMeasurement::Metres)
        storedDistance *= SampleMetresPerFoot;
    out.Distance.Set(i, storedDistance);
    double longAcc = acceleration;
    if (std::fabs(longAcc) > AccelerationSpike)
        longAcc = 0.0;
    out.LongAccCalc.Set(i, longAcc);
    if (i == 1)
        out.LongAccCalc.Set(0, longAcc);
}

bool TSamplePass::Impl::readHeading(qint64 i)
{
    const SampleField f = field(LoadInput::Heading);
    if (!f.Present)
        return true;
    if (!f.Ok)
        return false;
    out.Heading.Set(i, f.Value);
    pass.Hints.GpsLatAccUnticked = true;
    pass.Hints.LateralGTicked = true;
    return true;
}

void TSamplePass::Impl::deriveHeading(qint64 i)
{
    const double heading = out.Heading.Get(i);
    if (!derived.HaveHeading) {
        derived.PreviousHeading = heading;
        derived.HaveHeading = true;
    }
    double d = heading - derived.PreviousHeading;
    if (d > 300.0)
        d -= 360.0;
    if (d < -300.0)
        d += 360.0;
    // Without a speed column there is no speed to turn with: the lateral acceleration stays 0.
    const double metresPerSecond = s.Vars.VelocityCol >= 0 ? speedKmh / KmhPerMetrePerSecond : 0.0;
    double latAcc = -metresPerSecond * (d / step(i) * std::numbers::pi / 180.0) / MetresPerSecondSquaredPerG;
    if (std::fabs(latAcc) > AccelerationSpike)
        latAcc = 0.0;
    out.LatAccCalc.Set(i, latAcc);
    derived.PreviousHeading = heading;
}

void TSamplePass::Impl::derive(qint64 i)
{
    if (hasVelocity)
        deriveSpeed(i);
    if (hasHeading)
        deriveHeading(i);
}

TClockEvidence TSamplePass::Impl::evidence(qint64 i) const
{
    TClockEvidence e;
    if (hasVelocity) e.SpeedKmh = toKmh(out.Velocity.Get(i));
    if (hasHeading) e.Heading = out.Heading.Get(i);
    if (hasPosition) {
        e.Latitude = out.Latitude.Get(i);
        e.Longitude = out.Longitude.Get(i);
    }
    return e;
}

void TSamplePass::Impl::place(qint64 i)
{
    // The clock sees the kept samples only. A held sample's place is provisional until the clock settles it;
    // what is derived from the step to a sample waits until then.
    const TClockTick tick =
        clock.Next(sampleSeconds, evidence(i), i, [this](qint64 j, const TClockTick& settled) {
            out.ElapsedTime.Set(j, settled.Elapsed);
            derive(j);
        });
    if (tick.Kind == TClockStep::Pending) out.ElapsedTime.Set(i, tick.Elapsed);
}

void TSamplePass::Impl::finish()
{
    clock.Finish([this](qint64 j, const TClockTick& settled) {
        out.ElapsedTime.Set(j, settled.Elapsed);
        derive(j);
    });
}

bool TSamplePass::Impl::readYawSensor(qint64 i)
{
    if (s.Vars.YawRateCol < 0) {
        const SampleField f = field(LoadInput::ModuleYawRate);
        if (f.Present) {
            if (!f.Ok)
                return false;
            // The module's yaw rate arrives two samples late.
            out.YawRate.Set(i + 2, toFloat(clampTo(rawCount(f.Value) * 100.0 / 500.0, 100.0)));
            pass.Hints.YawRateTicked = true;
            pass.Hints.ModuleBoxUntickedYaw = s.Vars.ModuleYawRateIndex;
        }
    }
    if (s.Vars.LatAccYawCol < 0) {
        const SampleField f = field(LoadInput::ModuleLatAcc);
        if (f.Present) {
            if (!f.Ok)
                return false;
            out.YawLatAcc.Set(i, toFloat(clampTo(rawCount(f.Value) * -2.0 / 500.0, 2.0)));
            pass.Hints.LatAccFromYawTicked = true;
            pass.Hints.ModuleBoxUntickedLatAcc = s.Vars.ModuleLatAccIndex;
        }
    }
    return true;
}

void TSamplePass::Impl::storeColumn(qint64 i, LoadInput input, double v)
{
    const bool feet = s.DistanceUnit == TUnitsOfMeasurement::Feet;
    switch (input) {
    case LoadInput::Height:
        out.Height.Set(i, feet ? v / SampleMetresPerFoot : v);
        break;
    case LoadInput::VertVelocity:
        out.VerticalVelocity.Set(i, toFloat(toSpeedUnit(v * s.VerticalVelocityFactor)));
        break;
    case LoadInput::LongAccel:
        out.LongAcc.Set(i, toFloat(v));
        if (s.Vars.VelocityCol < 0)
            out.LongAccCalc.Set(i, v);
        break;
    case LoadInput::LatAccel:
        out.LatAcc.Set(i, toFloat(v));
        if (s.Vars.HeadingCol < 0)
            out.LatAccCalc.Set(i, v);
        break;
    case LoadInput::GlonassSats:
        out.GlonassSats.Set(i, toByte(v));
        break;
    case LoadInput::GpsSats:
        out.GPSSats.Set(i, toByte(v));
        break;
    case LoadInput::SolutionType:
        out.SolutionType.Set(i, toByte(v));
        break;
    case LoadInput::ImuKalmanStatus:
        out.ImuKalmanStatus.Set(i, toByte(v));
        break;
    case LoadInput::VelQuality:
        out.VelocityQuality.Set(i, toSpeedUnit(v * s.VelocityFactor));
        break;
    case LoadInput::CentreLineDev:
        out.CentreLineDeviation.Set(i, v);
        break;
    case LoadInput::EventTime:
        out.Event1Time.Set(i, v);
        break;
    case LoadInput::YawRate:
        out.YawRate.Set(i, toFloat(v));
        break;
    case LoadInput::LatAccYaw:
        out.YawLatAcc.Set(i, toFloat(clampTo(v, 2.0)));
        break;
    case LoadInput::YawRate2:
        out.YawRate2.Set(i, toFloat(clampTo(rawCount(v) * 100.0 / 500.0, 100.0)));
        break;
    case LoadInput::LatAccYaw2:
        out.YawLatAcc2.Set(i, toFloat(clampTo(rawCount(v) * -2.0 / 500.0, 2.0)));
        break;
    case LoadInput::SlipAngle:
        out.SlipAngle.Set(i, v);
        out.SlipAngleRaw.Set(i, v);
        break;
    case LoadInput::TurnRadius:
        out.TurnRadius.Set(i, v);
        break;
    case LoadInput::LongAccCalc:
        if (s.Vars.VelocityCol < 0)
            out.LongAccCalc.Set(i, v);
        break;
    case LoadInput::LatAccCalc:
        if (s.Vars.HeadingCol < 0)
            out.LatAccCalc.Set(i, v);
        break;
    case LoadInput::RelHeight: {
        const double metres = v * s.DistanceFactor;
        out.RelativeHeight.Set(i, toFloat(feet ? metres / SampleMetresPerFoot : metres));
        break;
    }
    default:
        break;
    }
}

bool TSamplePass::Impl::readColumns(qint64 i)
{
    // Each column the file has, in the order the stage reads them: a value that is not a number ends the
    // stage.
    for (const LoadInput input : columnInputs) {
        const auto rank = size_t(plan.Rank[size_t(input)]);
        if (lineOk[rank] == 0)
            return false;
        storeColumn(i, input, lineValues[rank]);
    }
    if (!hasRareColumns)
        return true;
    // The rest are rarer: their rank is looked at first.
    const auto each = [this](LoadInput input, auto&& store) {
        const int rank = plan.Rank[size_t(input)];
        if (rank < 0)
            return true;
        if (lineOk[size_t(rank)] == 0)
            return false;
        store(lineValues[size_t(rank)]);
        return true;
    };
    const SampleField video = field(LoadInput::AviFileIndex);
    if (video.Present) {
        if (!video.Ok)
            return false;
        out.AviFileIndex.Set(i, toByte(video.Value));
    }
    bool more = each(LoadInput::AviSyncTime, [&](double v) { out.AviSyncTime.Set(i, v / 1000.0); });
    for (int k = 0; more && hasPreKalman && k < PreKalmanCount; ++k)
        more = each(LoadInput(int(LoadInput::PreKalman1) + k), [&](double v) {
            if (k == 4)
                out.PreKalmanVerticalVelocity.Set(i, toFloat(v));
            else
                out.PreKalman[size_t(k)].Set(i, v);
        });
    for (int m = 0; more && hasModules && m < ModuleColumnCount; ++m)
        more = each(LoadInput(int(LoadInput::Module1) + m),
                    [&](double v) { out.Module[size_t(m)].Set(i, toFloat(v)); });
    if (!more || !readYawSensor(i))
        return false;
    if (video.Present)
        readVideo(video);
    return true;
}

void TSamplePass::Impl::readVideo(const SampleField& index)
{
    const long long n = ZavNumbers::TruncateToInteger(index.Value);
    if (n == -1)
        return;
    // The piece's file is looked up once per index, not once per sample.
    if (s.FirstVideoIndex == -1 && n != lastCheckedVideo) {
        lastCheckedVideo = n;
        const QString name = s.VideoFileName + videoNumber(n) + QStringLiteral(".AVI");
        if (QFileInfo::exists(s.VideoFolder + name))
            s.FirstVideoIndex = int(std::clamp<long long>(n, INT_MIN + 1, INT_MAX));
    }
    if (s.FirstVideoIndex != -1 && n != lastListedVideo) {
        lastListedVideo = n;
        const QString name = s.VideoFileName + videoNumber(n) + QStringLiteral(".AVI");
        if (!s.VideoFiles.contains(name))
            s.VideoFiles.append(name);
    }
}

void TSamplePass::Impl::stage()
{
    const qint64 i = pass.m_index;
    const Derived before = derived;
    unreliable = false;
    int satellites = -1;
    const bool complete = readSatellites(i, satellites) && readTime(i, satellites) &&
                          [&] {
                              const SampleField lat = field(LoadInput::Latitude);
                              const SampleField lon = field(LoadInput::Longitude);
                              if ((lat.Present && !lat.Ok) || (lon.Present && !lon.Ok))
                                  return false;
                              if (lat.Present)
                                  out.Latitude.Set(i, lat.Value);
                              if (lon.Present)
                                  out.Longitude.Set(i, lon.Value);
                              return true;
                          }() &&
                          readVelocity(i) && readHeading(i) && readColumns(i);
    if (!complete || unreliable) {
        // The sample is not kept, so the next one must not integrate from it either.
        derived = before;
        ++pass.Counters.BadLines;
        addError(ErrorClass::Unreliable);
        return;
    }
    place(i);
    ++pass.m_index;
    if (pass.m_index % AcceptedStep == 0 && pass.OnAccepted)
        pass.OnAccepted(pass.m_index);
}

TSamplePass::TSamplePass(TChannelSet stage, TPassSettings settings) : m_settings(std::move(settings))
{
    if (!(m_settings.LogRate > 0.0) || !std::isfinite(m_settings.LogRate))
        m_settings.LogRate = 20.0;
    m_index = m_settings.StartIndex;
    d = std::make_unique<Impl>(*this, stage);
}

TSamplePass::~TSamplePass() = default;

bool TSamplePass::TextLine(std::string_view line, bool overlong, bool isLast)
{
    const TSplitLine split = d->fields.Read(line, m_settings.Separator, d->values.data(), d->ok.data());
    return ReadLine(split, d->values.data(), d->ok.data(), overlong, isLast);
}

const std::vector<int>& TSamplePass::WantedColumns() const { return d->plan.Columns; }

TTimeGaps TSamplePass::TimeGaps() const
{
    const TSampleClock& clock = d->clock.Clock();
    return {clock.Holes(), clock.HoleSeconds(), clock.Restarts()};
}

qint64 TSamplePass::SettledSamples() const
{
    return m_index - d->clock.Held();
}

void TSamplePass::Finish()
{
    d->finish();
}

bool TSamplePass::ReadLine(const TSplitLine& split, const double* values, const char* ok, bool overlong,
                           bool isLast)
{
    d->lineValues = values;
    d->lineOk = ok;
    if (split.Count > 0) {
        d->rememberedBufferOverflow = split.BufferOverflow;
        if (split.MentionsBuffer) {
            ++Counters.BufferOverflows;
            d->addError(ErrorClass::BufferOverflow);
            if (!d->warned) {
                d->warned = true;
                if (OnBufferOverflow)
                    OnBufferOverflow();
            }
        }
    }
    if (!isLast && d->rememberedBufferOverflow)
        return true;
    if (isLast && split.Count == 0)
        return false;
    if (split.Count == m_settings.ColumnCount && !overlong) {
        d->stage();
        return true;
    }
    ++Counters.BadLines;
    d->addError(ErrorClass::ChannelCount);
    return !isLast;
}

void TSamplePass::BinaryRecord(std::span<const std::uint8_t> fields)
{
    d->readBinaryValues(fields);
    d->stage();
}

void TSamplePass::MemorySample(qint64 index)
{
    m_index = index;
    d->deriveSpeed(index);
    m_index = index + 1;
}

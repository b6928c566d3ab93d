// Runs the test engine over random samples under random test conditions: speeds with gaps, NaN and jumps,
// headings wrapping through north, trigger presses with odd event times, maths values that may be anything.
// The run must never write outside the grid or the span table, must never pass the row limit, and the same
// samples fed as a file and as a live stream must both finish.
#include "reports/uRepGenModel.h"
#include "reports/uSampleFeeder.h"
#include "reports/uTestEngine.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace FuzzTestengine
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Past the end each byte reads as 0, so a short input still gives a full set-up. A value is then
// -128 times its scale, not 0.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t byte() { return at < size ? data[at++] : 0; }
    bool bit() { return byte() & 1; }
    double value(double scale) { return (byte() - 128) * scale; }
    bool done() const { return at >= size; }
};

// The order of the reads is the input format: one byte per flag, then the numbers, then two bytes
// for each of eight columns. Moving a read changes what every stored input means.
void randomConditions(Reader& in, TTestConditions& tc, TGridInfo& grid)
{
    bool* flags[] = {&tc.StartAtSpeedOn, &tc.StartSpeedRising, &tc.StartSpeedFalling, &tc.StartTriggerOn,
                     &tc.StartNowOn, &tc.MinSpeedOn, &tc.StartMaths1AboveOn, &tc.EndAtSpeedOn, &tc.EndSpeedRising,
                     &tc.EndSpeedFalling, &tc.EndTriggerOn, &tc.EndDistanceOn, &tc.EndTimeOn,
                     &tc.EndOfAccelerationOn, &tc.SpeedLinesOn, &tc.DistanceLinesOn, &tc.TimeLinesOn,
                     &tc.TriggerLineOn, &tc.LineMaths1AboveOn, &tc.LineMaths2BelowOn, &tc.MathsLinesMayReset,
                     &tc.HideStartRow, &tc.HideEndRow, &tc.HideLineRows, &tc.NoBlankRowBetweenTests, &tc.HideResets,
                     &tc.LinesOnlyDuringTrigger, &tc.AutoCorrectedStartSpeed, &tc.ContinuousTesting};
    for (bool* flag : flags)
        *flag = in.bit();
    // A byte maps to its distance from 128, so 28 gives |28 - 128| = 100 and the range is 0 to 128
    // times the scale.
    tc.StartSpeed = std::fabs(in.value(1.0));
    tc.EndSpeed = std::fabs(in.value(1.0));
    tc.MinSpeed = std::fabs(in.value(1.0));
    tc.EndDistance = std::fabs(in.value(2.0));
    tc.EndTime = std::fabs(in.value(0.1));
    tc.SpeedLineStep = std::fabs(in.value(0.2));
    // Zero is a possible step here (byte 0 or 20) and for the speed and time steps (byte 128), so
    // the engine has to cope with lines that have no spacing.
    tc.DistanceLineStep = in.byte() % 20;
    tc.TimeLineStep = std::fabs(in.value(0.01));
    tc.SpeedLine[0] = std::fabs(in.value(1.0));
    tc.DistanceLine[0] = std::fabs(in.value(1.0));
    tc.TimeLine[0] = std::fabs(in.value(0.05));
    tc.StartTriggerSpeedFrom = std::fabs(in.value(0.5));
    tc.StartTriggerSpeedBelow = std::fabs(in.value(1.0));
    // The start percentage can reach 255 and may lie below the end percentage, which goes up to
    // 19.
    tc.MFDDStartPercent = in.byte();
    tc.MFDDEndPercent = in.byte() % 20;
    tc.CommentRows = in.byte() % 11;
    tc.AccelerationSmoothing = in.byte() % 4;
    tc.TimeFormat = in.bit();
    tc.AccelerationUnit = in.byte() % 3;
    tc.SpeedColumnMode = in.bit();
    tc.SpeedColumns[0].Kind = in.byte() % 5;
    tc.SpeedColumns[0].StartValue = std::fabs(in.value(1.0));
    tc.SpeedColumns[0].EndValue = std::fabs(in.value(1.0));
    // The setting runs from 100 to 100 + 255 * 4 = 1120 rows.
    grid.SetRowCountSetting(100 + in.byte() * 4);
    // Needs CommentRows, chosen above: 3 comment rows make the grid start with Length and RowCount
    // at 4.
    grid.Length = grid.RowCount = tc.CommentRows + 1;
    static const int kinds[] = {ColumnKind::Time, ColumnKind::Distance, ColumnKind::Speed, ColumnKind::Description,
                                ColumnKind::Sats, ColumnKind::LongAcc, ColumnKind::MFDD, ColumnKind::Maths1,
                                ColumnKind::UseBox, ColumnKind::SaveRun, ColumnKind::AvgLongAcc,
                                ColumnKind::FileExtraFirst, ColumnKind::LiveExtraFirst, ColumnKind::SpeedColumnFirst,
                                ColumnKind::MemoryStoreFirst, ColumnKind::UserText, ColumnKind::TriggerEventTime};
    for (int c = 0; c < 8; ++c) {
        TColumnData& column = grid.Columns[static_cast<size_t>(c)];
        // The kind is set before the options, so the flags below hold whatever SetKind does to the
        // column.
        column.SetKind(kinds[in.byte() % std::size(kinds)]);
        const uint8_t options = in.byte();
        column.Delta = options & 1;
        column.Max = options & 2;
        column.AvgBetweenLines = options & 4;
        column.MaxBetweenLines = options & 8;
        column.ShowColumnAverage = options & 16;
        column.ShowStdDev = options & 32;
        // Shares bits 16 and 32 with the two flags above: options 48 sets both and gives 48 >> 4 =
        // 3 here.
        column.AutoText = options >> 4;
    }
}

// Speed, heading and seconds carry over from one sample to the next through the references. The
// kind byte picks the speed case, and its single bits also steer the status, the time step and the
// event time.
TSampleValues randomSample(Reader& in, double& speed, double& heading, double& seconds)
{
    TSampleValues v;
    const uint8_t kind = in.byte();
    // Kinds 0 to 7 give NaN, 8 to 15 zero, 16 to 23 a speed up to 510. The rest move by -6.4 to
    // 6.35 within 0 to 400, starting again from 0 after a NaN.
    if (kind < 8)
        speed = std::numeric_limits<double>::quiet_NaN();
    else if (kind < 16)
        speed = 0.0; // a gap
    else if (kind < 24)
        speed = in.byte() * 2.0; // a jump
    else
        speed = std::clamp((std::isfinite(speed) ? speed : 0.0) + in.value(0.05), 0.0, 400.0);
    // Adding 360 first keeps the result from going negative: 10 - 64 + 360 gives 306, where fmod
    // alone would leave -54.
    heading = std::fmod(heading + in.value(0.5) + 360.0, 360.0);
    // Time moves forward with every sample, by 0.05 to 0.2 s. A kind with its top bit set takes
    // the shortest step and reads no further byte.
    seconds += (kind & 0x80) ? 0.05 : 0.05 * (1 + in.byte() % 4);
    v[SampleChannel::Speed] = speed;
    v[SampleChannel::Heading] = heading;
    // Status is 0 only for odd kinds below 16, so only beside a NaN or zero speed; otherwise it is
    // 9 or 73.
    v[SampleChannel::Status] = (kind < 16 && (kind & 1)) ? 0.0 : 9 + ((kind & 0x40) ? 64 : 0);
    v[SampleChannel::Time] = 100000.0 + seconds;
    v[SampleChannel::SecondsOfDay] = 36000.0 + seconds;
    v[SampleChannel::EventTime] = (kind & 0x20) ? in.value(0.001) : 0.0;
    v[SampleChannel::ExtraFirst] = in.value(1.0);
    return v;
}

void runOnce(const uint8_t* data, size_t size, bool live)
{
    Reader in{data, size};
    // One model for every input: building its grid costs far more than a run.
    static TRepGenModel& model = *new TRepGenModel;
    // Rows are only ever written up to a few past Length.
    const int used = std::min(TGridInfo::MaxRows, std::max(model.Grid().Length, model.Grid().RowCount) + 4);
    for (int r = 0; r < used; ++r)
        model.Grid().ClearRow(r);
    // The model outlives the run, so whatever a run changes in it must be reset here or by
    // ResetRunState. Otherwise a failing input might not fail again on its own.
    model.Conditions() = TTestConditions{};
    model.Grid().Columns = {};
    model.Grid().GridFullSeen = false;
    model.Data().SampleCount = 0;
    std::array<TMemoryStores, MemoryStoreCount> stores{};
    stores[0].Column = 1;
    stores[0].Flags = in.byte() & 15;
    uint8_t mathsMode = in.byte();
    TEngineHooks hooks;
    // The hook holds the reader by reference and shares its position. Once the samples are drawn
    // the input is normally used up, so the last mode then returns -128, unless the sample cap
    // left bytes over.
    hooks.Evaluate = [&in, mathsMode](const QString&, std::span<const double> vars) -> std::optional<double> {
        require(vars.size() == TTestEngine::MathsVariableCount);
        switch (mathsMode % 4) {
        case 0: return std::nullopt;
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return vars[2];
        default: return in.value(1.0);
        }
    };
    TTestEngine engine(model, hooks, stores);
    // One byte steers several settings and the hook: 50 makes the hook return vars[2] (50 % 4 =
    // 2), sets smoothing and velocity unit to 2 (50 % 3), picks unit type '<' (bit 0x10) and
    // distance unit 1 (bit 5).
    engine.Settings().MathsEnabled = true;
    engine.Settings().Maths.Formula[0] = QStringLiteral("A");
    engine.Settings().Maths.Channel[0].Smooth = mathsMode % 3;
    engine.Settings().Maths.ROC[1] = true;
    engine.Settings().Maths.Formula[1] = QStringLiteral("roc(A)");
    engine.Settings().Logger.UnitType = (mathsMode & 0x10) ? '<' : 'A';
    engine.Settings().Units.Velocity = mathsMode % 3;
    engine.Settings().Units.Distance = (mathsMode >> 5) & 1;
    randomConditions(in, model.Conditions(), model.Grid());
    static const double rates[] = {1, 5, 10, 20, 50, 100};
    model.Window().Rate = rates[in.byte() % std::size(rates)];
    // Both resets follow the conditions, columns and rate, so anything they work out from these
    // uses this input's values.
    model.ResetRunState();
    engine.ResetRun();
    TSampleFeeder feeder(model, engine);
    feeder.Reset();

    std::vector<TSampleValues> samples;
    // The heading starts 10 degrees short of north, so a small turn already wraps it.
    double speed = 0.0, heading = 350.0, seconds = 0.0;
    // All samples are drawn before feeding, so the file source can serve them by index. The cap
    // bounds the time a long input takes.
    while (!in.done() && samples.size() < 4000)
        samples.push_back(randomSample(in, speed, heading, seconds));
    TSampleFeeder::FileSource source = [&samples](int n, TSampleValues& v) {
        // Refuses an index on either side of the samples and leaves v untouched, so the feeder may
        // ask before the first or past the last.
        if (n < 0 || n >= static_cast<int>(samples.size()))
            return false;
        v = samples[static_cast<size_t>(n)];
        return true;
    };
    if (live) {
        for (const TSampleValues& v : samples)
            feeder.FeedLive(v, true);
    } else {
        // The file path needs its order: prime once, then for each sample copy it and advance. The
        // live path hands over each sample in a single call.
        feeder.PrimeFile(source);
        for (int n = 0; n < static_cast<int>(samples.size()); ++n) {
            feeder.CopyFileSample(source, n, true);
            feeder.Advance();
        }
    }
    const TGridInfo& grid = model.Grid();
    // Length may end one past the row limit, but no further.
    require(grid.Length >= 0 && grid.Length <= grid.RowLimit + 1);
    require(model.PutLine().QueueCount == 0);
    // NaN speeds and infinite maths results do go in, so this checks that neither reaches a cell
    // as text. The search is for lower-case letters anywhere, so a cell text such as "info" would
    // stop the run as well.
    for (int r = 0; r < grid.Length && r < TGridInfo::MaxRows; ++r)
        for (int c = 0; c < TGridInfo::ColumnCount; ++c)
            require(!grid.cell(c, r).Text.contains(QStringLiteral("nan")) &&
                    !grid.cell(c, r).Text.contains(QStringLiteral("inf")));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both runs decode the same bytes from the start, so they share conditions and samples. Their
    // grids are not compared; each run has to pass its own checks.
    runOnce(data, size, false);
    runOnce(data, size, true);
    return 0;
}
} // namespace FuzzTestengine

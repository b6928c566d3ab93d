/*
 * Builds a TTestEngine with a feeder around one model and plays drives through them, so that tests
 * can check the resulting grid and what the engine asked of its surroundings. A test sets units,
 * columns and conditions first, then calls scan or live. Both reset the run through prepareRun,
 * turn samples into channel values and pass them to the feeder. Afterwards text and rowsOf read
 * the grid, while the counters and lists hold the calls of the hooks.
 */
#pragma once
// An engine with its model, memory stores and feeder, whose hooks record what the engine asked for; and the
// drives of tests/support fed to it as a file scan or a live stream.
#include "support/ReportDrives.h"
#include "core/uMemoryStore.h"
#include "reports/uRepGenModel.h"
#include "reports/uSampleFeeder.h"
#include "reports/uTestEngine.h"

#include <QStringList>

#include <cmath>
#include <memory>

// The engine and feeder are built from the model and stores, so these are declared first and
// destroyed last.
struct EngineHarness {
    std::unique_ptr<TRepGenModel> model = std::make_unique<TRepGenModel>();
    std::array<TMemoryStores, MemoryStoreCount> stores{};
    QStringList messages;
    int pauses = 0;
    int beeps = 0;
    int notices = 0;
    // Every value passed to SetTestActive, in order, so that repeated starts and ends can be told
    // apart.
    std::vector<bool> activity;
    std::unique_ptr<TTestEngine> engine;
    std::unique_ptr<TSampleFeeder> feeder;
    // Decides the unit in which values() gives the speed. Change it through useUnits, which keeps
    // the engine's velocity setting in step.
    bool mph = false;

    EngineHarness()
    {
        // The hooks capture this, so the harness must stay where it was built: after a move they
        // would still write to the old object.
        TEngineHooks hooks;
        hooks.ShowInformation = [this](const QString& key) { messages << key; };
        hooks.PostPause = [this] { ++pauses; };
        hooks.Beep = [this] { ++beeps; };
        hooks.NotifyLiveWindows = [this] { ++notices; };
        hooks.SetTestActive = [this](bool active) { activity.push_back(active); };
        engine = std::make_unique<TTestEngine>(*model, hooks, stores);
        feeder = std::make_unique<TSampleFeeder>(*model, *engine);
    }

    TTestConditions& tc() { return model->Conditions(); }
    TGridInfo& grid() { return model->Grid(); }
    QString text(int column, int row) const { return model->Grid().cell(column, row).Text; }

    void useUnits(bool inMph, bool inFeet)
    {
        mph = inMph;
        engine->Settings().Units.Velocity = inMph ? TUnitsOfMeasurement::Mph : TUnitsOfMeasurement::Kmh;
        engine->Settings().Units.Distance = inFeet ? TUnitsOfMeasurement::Feet : TUnitsOfMeasurement::Metres;
    }

    /// Columns by kind from column 0 on.
    void setColumns(std::initializer_list<int> kinds)
    {
        // Columns beyond the list keep the kind they had. The list must not be longer than
        // Columns.
        int c = 0;
        for (int kind : kinds)
            model->Grid().Columns[static_cast<size_t>(c++)].SetKind(kind);
    }

    // Packs seconds of the day into the digits of one number, keeping fractions: 3725.5 is 1 h, 2
    // min and 5.5 s, which gives 10205.5.
    static double hhmmss(double seconds)
    {
        const double h = std::floor(seconds / 3600.0);
        const double m = std::floor((seconds - 3600.0 * h) / 60.0);
        return h * 10000.0 + m * 100.0 + (seconds - 3600.0 * h - 60.0 * m);
    }

    TSampleValues values(const ReportDrives::Sample& s) const
    {
        TSampleValues v;
        // The count and the trigger flag share one channel. Adding works like setting a bit only
        // while sats stays below TriggerBit.
        v[SampleChannel::Status] = s.sats + (s.trigger ? SampleChannel::TriggerBit : 0);
        v[SampleChannel::Speed] = mph ? s.speedKmh / ReportDrives::KmhPerMph : s.speedKmh;
        v[SampleChannel::Heading] = s.heading;
        v[SampleChannel::Height] = s.height;
        v[SampleChannel::Time] = hhmmss(s.seconds);
        v[SampleChannel::SecondsOfDay] = s.seconds;
        v[SampleChannel::Latitude] = s.latitude;
        v[SampleChannel::Longitude] = s.longitude;
        v[SampleChannel::EventTime] = s.eventTime;
        return v;
    }

    void prepareRun(const ReportDrives::Drive& drive)
    {
        model->Window().Rate = drive.rateHz;
        model->ResetRunState();
        // Copied from the conditions after ResetRunState, so the reset cannot overwrite it.
        // RepeatCount must therefore be set before scan or live is called.
        model->Data().RemainingRepeats = tc().RepeatCount;
        engine->ResetRun();
        feeder->Reset();
    }

    /// The whole drive as a file scan at full speed.
    void scan(const ReportDrives::Drive& drive)
    {
        prepareRun(drive);
        // Returns false outside the drive's samples and leaves v untouched, which is how the
        // feeder learns where the file ends. It refers to the drive and is used only within this
        // call.
        TSampleFeeder::FileSource source = [&](int n, TSampleValues& v) {
            if (n < 0 || n >= static_cast<int>(drive.samples.size()))
                return false;
            v = values(drive.samples[static_cast<size_t>(n)]);
            return true;
        };
        feeder->PrimeFile(source);
        for (int n = 0; n < static_cast<int>(drive.samples.size()); ++n) {
            feeder->CopyFileSample(source, n, true);
            feeder->Advance();
        }
    }

    /// The drive as a live stream, with as many samples again of standstill so the delayed steps catch up.
    void live(const ReportDrives::Drive& drive)
    {
        prepareRun(drive);
        // Set after prepareRun so that its resets cannot undo it.
        model->Data().LiveMode = true;
        for (const ReportDrives::Sample& s : drive.samples)
            feeder->FeedLive(values(s), true);
        // Needs a drive with at least one sample. The copy keeps the last speed and position and
        // only its clock moves on: at 10 Hz the 64 extra samples add 6.4 s.
        ReportDrives::Sample last = drive.samples.back();
        for (int k = 0; k < 64; ++k) {
            last.seconds += 1.0 / drive.rateHz;
            feeder->FeedLive(values(last), true);
        }
    }

    /// Rows of the given kind, in grid order.
    std::vector<int> rowsOf(RowKind kind) const
    {
        std::vector<int> rows;
        // Starts at 1, so row 0 is never listed, whatever its kind.
        for (int r = 1; r < model->Grid().Length; ++r)
            if (model->Grid().Rows[static_cast<size_t>(r)].Kind == kind)
                rows.push_back(r);
        return rows;
    }
};

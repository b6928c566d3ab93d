#pragma once
// The centre-line deviation and the radius of turn of a long run, worked out on a thread of their own while the
// sample pass is still reading the file: a sample the pass has accepted, once the run's clock has settled where
// it lies, does not change any more, so these need not wait for the last line. The values are those the
// calculations after the pass give.
#include "core/uMathsFunctions.h"
#include "uZAV_AfterLoad.h"
#include "uZAV_RunSlots.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class TFollowingCalculations {
public:
    /// What the calculations after a load would work out, and with what.
    struct Settings {
        bool Deviation = false;
        bool TurnRadius = false;
        double Reference = 0.0; ///< the deviation's reference heading
        double KmhPerSpeedUnit = 1.0;
        double LogRate = 0.0;
        bool Feet = false;
        double MetresPerFoot = 0.3048;
        double MaxTurnRadius = 0.0;
        int SmoothBy = 1;
        bool HasSatellites = false;
        bool operator==(const Settings&) const = default;

        /// As the program stands now, for a file with \a vars logged at \a logRate.
        static Settings Now(const TGlobalVariables& globals, const TVar_To_Load& vars, double logRate);
    };

    /// Runs of fewer samples are worked out after the pass: starting a thread would cost more than it saves.
    static constexpr qint64 FewestSamples = qint64(1) << 16;

    /// Starts working on the arrays of \a slot in \a stage, which hold room for \a length samples and do not
    /// move until Finish. A calculation whose arrays are shorter is left to the calculations after the pass.
    TFollowingCalculations(TChannelSet stage, int slot, qint64 length, const Settings& settings);
    ~TFollowingCalculations();
    TFollowingCalculations(const TFollowingCalculations&) = delete;
    TFollowingCalculations& operator=(const TFollowingCalculations&) = delete;

    /// Samples 0 .. \a count - 1 are final: none the clock still holds (TSamplePass::SettledSamples).
    void Accepted(qint64 count);
    /// The pass ended with \a count samples: works out the rest and returns once everything is done.
    void Finish(qint64 count);
    /// What was worked out to the end, with what; nothing before Finish.
    [[nodiscard]] const Settings& Done() const { return m_done; }

private:
    void work();

    Settings m_settings;
    Settings m_done;
    TDeviationSteps m_deviation;
    TTurnRadiusSteps m_turnRadius;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    qint64 m_accepted = 0; ///< guarded by m_mutex
    qint64 m_final = -1;   ///< the run's samples once the pass ended; guarded by m_mutex
    bool m_stop = false;   ///< guarded by m_mutex
    bool m_turnRadiusDone = false;
    std::thread m_thread;
};

/*
 * Runs deviation and turn-radius steps on a worker thread that sleeps until the owner reports more
 * samples. The constructor binds the steps to the slot's arrays and drops a calculation whose
 * arrays are too short, then starts the thread. Accepted raises the sample count the worker may
 * read up to, and Finish gives the last count, joins the thread and fills in what Done reports.
 * The counts and the stop flag pass through one mutex; the arrays are worked on outside it.
 */
#include "uZAV_FollowingCalculations.h"

#include "core/uUnitConversion.h"
#include "platform/VectorState.h"

#include <QLoggingCategory>

#include <cmath>
#include <system_error>

Q_LOGGING_CATEGORY(lcFollowing, "zavo.datafiles.following", QtInfoMsg)

TFollowingCalculations::Settings TFollowingCalculations::Settings::Now(const TGlobalVariables& globals,
                                                                       const TVar_To_Load& vars, double logRate)
{
    Settings s;
    // A negative column index means the file has no such column.
    const bool hasHeading = vars.HeadingCol >= 0;
    // A deviation column is read as it is; without one it is calculated from speed and heading.
    s.Deviation = vars.CentreLineDevCol < 0 && vars.VelocityCol >= 0 && hasHeading && logRate > 0.0 &&
                  std::isfinite(logRate);
    s.TurnRadius = vars.TurnRadiusCol < 0 && hasHeading;
    s.Reference = globals.DeviationHeading;
    // Converting a speed of 1 gives the factor itself, so the steps need not know the unit.
    s.KmhPerSpeedUnit = SpeedToKmh(1.0, globals.UnitsOfMeasurement.VelocityUnit);
    s.LogRate = logRate;
    s.Feet = globals.UnitsOfMeasurement.DistanceUnit == TUnitsOfMeasurement::Feet;
    s.MetresPerFoot = globals.Constants.MetresPerFoot;
    s.MaxTurnRadius = globals.MaxTurnRadius;
    s.SmoothBy = globals.SmoothBy;
    s.HasSatellites = vars.SatsCol >= 0;
    return s;
}

TFollowingCalculations::TFollowingCalculations(TChannelSet stage, int slot, qint64 length, const Settings& settings)
    : m_settings(settings)
{
    TStandardChannel& channels = *stage.Standard;
    const auto fits = [length](auto span) { return qint64(span.size()) >= length; };
    const std::span<const double> heading = std::as_const(channels.Heading).GetData(slot);
    const std::span<const double> velocity = std::as_const(channels.Velocity).GetData(slot);
    const std::span<const double> elapsed = std::as_const(channels.ElapsedTime).GetData(slot);

    m_deviation.Heading = heading;
    m_deviation.Velocity = velocity;
    m_deviation.Elapsed = elapsed;
    m_deviation.Trigger = std::as_const(channels.BrakeTrigger).GetData(slot);
    m_deviation.Deviation = channels.CentreLineDeviation.GetData(slot);
    m_deviation.Reference = settings.Reference;
    m_deviation.KmhPerSpeedUnit = settings.KmhPerSpeedUnit;
    m_deviation.LogRate = settings.LogRate;
    m_deviation.Feet = settings.Feet;
    m_deviation.MetresPerFoot = settings.MetresPerFoot;
    // The request is narrowed to what the arrays can hold, and Finish later reports this narrowed
    // setting, not the one asked for.
    m_settings.Deviation = settings.Deviation && fits(m_deviation.Deviation) && fits(heading) && fits(velocity);

    m_turnRadius.Heading = heading;
    m_turnRadius.Velocity = velocity;
    m_turnRadius.Elapsed = elapsed;
    m_turnRadius.Sum = channels.HeadingSum.GetData(slot);
    m_turnRadius.Radius = channels.TurnRadius.GetData(slot);
    m_turnRadius.KmhPerSpeedUnit = settings.KmhPerSpeedUnit;
    m_turnRadius.LogRate = settings.LogRate;
    m_turnRadius.MaxTurnRadius = settings.MaxTurnRadius;
    m_turnRadius.SmoothBy = settings.SmoothBy;
    m_turnRadius.HasSatellites = settings.HasSatellites;
    m_turnRadius.Feet = settings.Feet;
    m_settings.TurnRadius =
        settings.TurnRadius && fits(m_turnRadius.Sum) && fits(m_turnRadius.Radius) && fits(heading);

    // With nothing to work out there is no thread; Finish then returns at once and Done stays all
    // false.
    if (!m_settings.Deviation && !m_settings.TurnRadius)
        return;
    try {
        // Started last, because work() reads the settings and both step objects without the lock.
        m_thread = std::thread([this] { work(); });
    } catch (const std::system_error& e) {
        // Worked out after the pass instead.
        qCInfo(lcFollowing) << "no thread for the calculations during the load:" << e.what();
    }
}

TFollowingCalculations::~TFollowingCalculations()
{
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. It is looked at between batches only, so the join waits for a batch in
        // progress.
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void TFollowingCalculations::Accepted(qint64 count)
{
    {
        const std::lock_guard lock(m_mutex);
        // The count is a total, not an increment. Calls of 1000 and then 2000 before the worker
        // wakes become one batch up to 2000.
        m_accepted = count;
    }
    m_changed.notify_one();
}

void TFollowingCalculations::Finish(qint64 count)
{
    {
        const std::lock_guard lock(m_mutex);
        // Any value from 0 up ends the work, so an empty run finishes too.
        m_final = count;
    }
    m_changed.notify_one();
    if (!m_thread.joinable())
        return;
    m_thread.join();
    // The join makes the worker's results visible here without the lock. The radius counts as done
    // only if its last step succeeded.
    m_done = m_settings;
    m_done.TurnRadius = m_settings.TurnRadius && m_turnRadiusDone;
}

void TFollowingCalculations::work()
{
    VectorState::ClearUpperHalves(); // a sine per sample
    // The smoothing of a radius reaches this far past it.
    const qint64 reach = std::max(0, m_settings.SmoothBy);
    qint64 done = 0;
    for (;;) {
        qint64 end = 0;
        bool last = false;
        {
            std::unique_lock lock(m_mutex);
            // Testing the counts against what is done also covers a notification sent while the
            // worker was busy calculating.
            m_changed.wait(lock, [&] { return m_stop || m_final >= 0 || m_accepted > done; });
            if (m_stop)
                return;
            last = m_final >= 0;
            end = last ? m_final : m_accepted;
        }
        if (m_settings.Deviation)
            m_deviation.To(end);
        if (m_settings.TurnRadius) {
            m_turnRadius.SumTo(end);
            // Before the end, radii stop short by the smoothing reach: with SmoothBy 5 and 1000
            // samples they go to 995. The last batch goes right to the end, and only its result
            // decides whether the radius is reported as done.
            if (last)
                m_turnRadiusDone = m_turnRadius.RadiiTo(end, end);
            else if (end - reach > 1 && m_turnRadius.Summed() >= end)
                (void)m_turnRadius.RadiiTo(end - reach, end);
        }
        done = end;
        if (last)
            return;
    }
}

/*
 * Turns the column numbers found in a header into a compact reading plan, and clears those numbers
 * for another load. TColumnPlan::From gathers the column of each LoadInput, lists the distinct
 * columns in ascending order and gives each input its position in that list. The two methods share
 * nothing beyond the TVar_To_Load they work on.
 */
#include "uVar_To_Load.h"

#include <algorithm>

void TVar_To_Load::Reset()
{
    // Both module numbers are put aside first, because the assignment below sets every member back
    // to its default.
    const quint8 yawIndex = ModuleYawRateIndex;
    const quint8 latAccIndex = ModuleLatAccIndex;
    *this = TVar_To_Load{};
    ModuleYawRateIndex = yawIndex;
    ModuleLatAccIndex = latAccIndex;
}

TColumnPlan TColumnPlan::From(const TVar_To_Load& v)
{
    std::array<int, LoadInputCount> columns{};
    const auto set = [&columns](LoadInput input, int column) { columns[size_t(input)] = column; };
    set(LoadInput::Sats, v.SatsCol);
    set(LoadInput::Time, v.TimeCol);
    set(LoadInput::Latitude, v.LatitudeCol);
    set(LoadInput::Longitude, v.LongitudeCol);
    set(LoadInput::Velocity, v.VelocityCol);
    set(LoadInput::Heading, v.HeadingCol);
    set(LoadInput::Height, v.HeightCol);
    set(LoadInput::VertVelocity, v.VertVelocityCol);
    set(LoadInput::LongAccel, v.LongAccelCol);
    set(LoadInput::LatAccel, v.LatAccelCol);
    set(LoadInput::GlonassSats, v.GlonassSatsCol);
    set(LoadInput::GpsSats, v.GpsSatsCol);
    set(LoadInput::SolutionType, v.SolutionTypeCol);
    set(LoadInput::VelQuality, v.VelQualityCol);
    set(LoadInput::CentreLineDev, v.CentreLineDevCol);
    set(LoadInput::EventTime, v.EventTimeCol);
    set(LoadInput::YawRate, v.YawRateCol);
    set(LoadInput::LatAccYaw, v.LatAccYawCol);
    set(LoadInput::YawRate2, v.YawRate2Col);
    set(LoadInput::LatAccYaw2, v.LatAccYaw2Col);
    set(LoadInput::SlipAngle, v.SlipAngleCol);
    set(LoadInput::TurnRadius, v.TurnRadiusCol);
    set(LoadInput::LongAccCalc, v.LongAccCalcCol);
    set(LoadInput::LatAccCalc, v.LatAccCalcCol);
    set(LoadInput::RelHeight, v.RelHeightCol);
    set(LoadInput::AviFileIndex, v.AviFileIndexCol);
    set(LoadInput::AviSyncTime, v.AviSyncTimeCol);
    set(LoadInput::ModuleYawRate, v.ModuleYawRateCol);
    set(LoadInput::ModuleLatAcc, v.ModuleLatAccCol);
    set(LoadInput::ImuKalmanStatus, v.ImuKalmanStatusCol);
    // Relies on PreKalman1 and Module1 each starting an unbroken run of enumerators, so that entry
    // k lands on PreKalman1 + k.
    for (int k = 0; k < PreKalmanCount; ++k)
        columns[size_t(int(LoadInput::PreKalman1) + k)] = v.PreKalmanCol[size_t(k)];
    for (int m = 0; m < ModuleColumnCount; ++m)
        columns[size_t(int(LoadInput::Module1) + m)] = v.ModuleCol[size_t(m)];

    TColumnPlan plan;
    for (const int column : columns)
        if (column >= 0)
            plan.Columns.push_back(column);
    std::sort(plan.Columns.begin(), plan.Columns.end());
    // Needs the sort above, as unique drops only neighbours. Inputs on columns 5, 2 and 5 leave
    // {2, 5}, and their ranks below are 1, 0 and 1.
    plan.Columns.erase(std::unique(plan.Columns.begin(), plan.Columns.end()), plan.Columns.end());
    for (size_t i = 0; i < columns.size(); ++i) {
        // For -1 this search gives position 0, so the next line tests the column itself before
        // using the result.
        const auto found = std::lower_bound(plan.Columns.begin(), plan.Columns.end(), columns[i]);
        plan.Rank[i] = columns[i] < 0 ? -1 : int(found - plan.Columns.begin());
    }
    return plan;
}

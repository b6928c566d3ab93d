#pragma once
// Which column of a data line feeds which channel: filled from the [header] names of a text file (or the
// [HEADER] fields of a binary one) and read by the sample pass. -1 marks a column the file does not have.
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int PreKalmanCount = 9;
inline constexpr int ModuleColumnCount = 32;

/// N column indexes, all -1.
template <size_t N>
constexpr std::array<int, N> NoColumns()
{
    std::array<int, N> columns{};
    for (int& column : columns)
        column = -1;
    return columns;
}

struct TVar_To_Load {
    bool YawSensorSeen = false;
    bool SecondYawSensorSeen = false;
    bool HasAbsoluteHeading = false;
    bool HasDistance = false;
    bool HasGpsDistance = false;
    bool HasIncrementalTime = false;
    bool HasXPosition = false;
    bool HasYPosition = false;
    int ModuleYawRateCol = -1;
    int YawRate2Col = -1;
    int ModuleLatAccCol = -1;
    int SatsCol = -1;
    int TimeCol = -1;
    int LatitudeCol = -1;
    int LongitudeCol = -1;
    int VelocityCol = -1;
    int HeadingCol = -1;
    int HeightCol = -1;
    int VertVelocityCol = -1;
    int LongAccelCol = -1;
    int LatAccelCol = -1;
    int YawRateCol = -1;
    int LatAccYawCol = -1;
    int LatAccYaw2Col = -1;
    int SlipAngleCol = -1;
    int SlipUnitsIndex = -1;
    int TurnRadiusCol = -1;
    int LongAccCalcCol = -1;
    int LatAccCalcCol = -1;
    int SolutionTypeCol = -1;
    int VelQualityCol = -1;
    int CentreLineDevCol = -1;
    int EventTimeCol = -1;
    int GlonassSatsCol = -1;
    int GpsSatsCol = -1;
    int RelHeightCol = -1;
    int AviFileIndexCol = -1;
    int AviSyncTimeCol = -1;
    int ImuKalmanStatusCol = -1;
    std::array<int, PreKalmanCount> PreKalmanCol = NoColumns<PreKalmanCount>(); ///< pre-filter channel n at n - 1
    std::array<int, ModuleColumnCount> ModuleCol = NoColumns<ModuleColumnCount>(); ///< module channel n at n - 1
    quint8 ModuleYawRateIndex = 0; ///< module channel (1..32) that a yaw-sensor yaw-rate name also fills
    quint8 ModuleLatAccIndex = 0;  ///< module channel (1..32) that a yaw-sensor lateral-acceleration name fills
    /// After a load: a yaw-sensor module column fed YawRate / YawLatAcc. Kept apart from the column indexes,
    /// so that no code reads the yaw rate from a column that holds something else.
    bool YawRateFromModule = false;
    bool LatAccYawFromModule = false;

    /// Every column to -1 and every flag cleared; the two module numbers keep their values.
    void Reset();
};

/// The inputs of the sample pass, each fed by at most one column.
enum class LoadInput : int {
    Sats,
    Time,
    Latitude,
    Longitude,
    Velocity,
    Heading,
    Height,
    VertVelocity,
    LongAccel,
    LatAccel,
    GlonassSats,
    GpsSats,
    SolutionType,
    VelQuality,
    CentreLineDev,
    EventTime,
    YawRate,
    LatAccYaw,
    YawRate2,
    LatAccYaw2,
    SlipAngle,
    TurnRadius,
    LongAccCalc,
    LatAccCalc,
    RelHeight,
    AviFileIndex,
    AviSyncTime,
    ModuleYawRate,
    ModuleLatAcc,
    ImuKalmanStatus,
    PreKalman1,
    Module1 = PreKalman1 + PreKalmanCount,
    Count = Module1 + ModuleColumnCount
};
inline constexpr int LoadInputCount = int(LoadInput::Count);

/// The distinct file columns the pass reads, in column order, and for every input the position of its
/// column in that list (-1 when the file does not have it).
struct TColumnPlan {
    std::vector<int> Columns;
    std::array<int, LoadInputCount> Rank;

    /// The plan of a header reading.
    static TColumnPlan From(const TVar_To_Load& vars);
    /// File column of an input, or -1.
    int Column(LoadInput input) const
    {
        const int rank = Rank[size_t(input)];
        return rank < 0 ? -1 : Columns[size_t(rank)];
    }
};

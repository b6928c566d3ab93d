// The sections before the samples: the header vocabulary as a table of names and the columns they take, the
// comment lines the loader reads, and the data-file stamp.
#include "LoadTestSupport.h"

#include "datafiles/uZAV_FileReader.h"
#include "datafiles/uZAV_Format.h"
#include "datafiles/uZAV_Sections.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace LoadTest;

namespace {

// Joins the lines with CR LF and ends the last one as well, then lets ParseSections read them from
// memory, so no test here needs a file on disk. Slot 1 is a main run; the higher slots used below
// are compare runs, which treat the track offset and the logger details differently.
TSectionResult parse(const QStringList& lines, int slot = 1, quint8 distanceUnit = TUnitsOfMeasurement::Metres,
                     const QString& dateSeparator = QStringLiteral("/"))
{
    QBuffer buffer;
    // The bytes go in before open, because QBuffer refuses setData while it is open.
    buffer.setData((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    buffer.open(QIODevice::ReadOnly);
    TZAV_FileReader reader(buffer);
    TSectionContext context;
    context.Slot = slot;
    context.DistanceUnit = distanceUnit;
    context.DistanceUnitName = distanceUnit == TUnitsOfMeasurement::Metres ? QStringLiteral("metres") : QStringLiteral("feet");
    context.ProgramVersion = QStringLiteral("1.0.0 (Build 1)");
    context.DateSeparator = dateSeparator;
    return ParseSections(reader, context);
}

// Puts the names between [header] and a blank line followed by [data], so a name's position in the
// list, counted from 0, is the column number a test expects.
TSectionResult header(const QStringList& names)
{
    return parse(QStringList{QStringLiteral("[header]")} + names + QStringList{QString(), QStringLiteral("[data]")});
}

} // namespace

struct NameCase {
    const char* name;
    int TVar_To_Load::*field; ///< the column the name takes, or nullptr for a module channel
    int modules;              ///< module channels the name makes
    // Expected multiplier that brings the speed to km/h: 1.609344 for mph, 1.852 for knots, and 1
    // for km/h or for a name that has no speed unit.
    double velocityFactor;
    // The same for vertical speed, kept apart from the other factor: a name in m/s gives 3.6,
    // since 1 m/s is 3.6 km/h.
    double verticalFactor;
};

class HeaderNames : public ::testing::TestWithParam<NameCase> {};

// Each name after "satellites" and "time": the column it takes (2), or the module channel it becomes.
TEST_P(HeaderNames, TakeTheirColumn)
{
    const NameCase& c = GetParam();
    const TSectionResult result = header({QStringLiteral("satellites"), QStringLiteral("time"), QLatin1String(c.name)});
    // The count is 3 even for the empty name. Its list reads satellites, time, blank, blank,
    // [data], and just one of the two blanks counts as a column.
    EXPECT_EQ(result.ColumnCount, 3);
    EXPECT_EQ(result.ModuleCount, c.modules);
    // Module cases hold a null member pointer, which must not be applied to Vars, so the column
    // check runs for standard columns alone.
    if (c.field) {
        EXPECT_EQ(result.Vars.*(c.field), 2);
    }
    // Entry 0 is looked at only where a module is expected. The module keeps its name as written,
    // so "Brake" keeps its capital.
    if (c.modules > 0) {
        EXPECT_EQ(result.Vars.ModuleCol[0], 2);
        EXPECT_EQ(result.ModuleNames[0], QLatin1String(c.name));
    }
    // Both factors are checked for each name, so "vertical velocity mph" must set the vertical one
    // and leave the other at 1.
    EXPECT_DOUBLE_EQ(result.VelocityFactor, c.velocityFactor);
    EXPECT_DOUBLE_EQ(result.VerticalVelocityFactor, c.verticalFactor);
}

// Some rows are near misses: "yaw rate 2" takes a standard column while "yaw rate2 deg/s" becomes
// a module, and a second "time" also becomes a module, as the first one holds the time column.
// Upper and lower case are mixed to show that matching ignores case. The cases are named by index
// because GoogleTest does not accept blanks or punctuation in test names.
INSTANTIATE_TEST_SUITE_P(
    Sections, HeaderNames,
    ::testing::Values(NameCase{"latitude", &TVar_To_Load::LatitudeCol, 0, 1, 1},
                      NameCase{"LONGITUDE", &TVar_To_Load::LongitudeCol, 0, 1, 1},
                      NameCase{"velocity kmh", &TVar_To_Load::VelocityCol, 0, 1, 1},
                      NameCase{"Velocity MPH", &TVar_To_Load::VelocityCol, 0, 1.609344, 1},
                      NameCase{"velocity knots", &TVar_To_Load::VelocityCol, 0, 1.852, 1},
                      NameCase{"vertical velocity m/s", &TVar_To_Load::VertVelocityCol, 0, 1, 3.6},
                      NameCase{"vertical velocity mph", &TVar_To_Load::VertVelocityCol, 0, 1, 1.609344},
                      NameCase{"velocity quality mph", &TVar_To_Load::VelQualityCol, 0, 1.609344, 1},
                      NameCase{"heading", &TVar_To_Load::HeadingCol, 0, 1, 1},
                      NameCase{"IMU Kalman Filter Status", &TVar_To_Load::ImuKalmanStatusCol, 0, 1, 1},
                      NameCase{"gps_latacc", &TVar_To_Load::LatAccelCol, 0, 1, 1},
                      NameCase{"gps_longacc", &TVar_To_Load::LongAccelCol, 0, 1, 1},
                      NameCase{"yaw rate deg/s", &TVar_To_Load::YawRateCol, 0, 1, 1},
                      NameCase{"yaw rate 2", &TVar_To_Load::YawRate2Col, 0, 1, 1},
                      NameCase{"yaw rate2 deg/s", nullptr, 1, 1, 1},
                      NameCase{"lateral accel (yaw sensor)", &TVar_To_Load::LatAccYawCol, 0, 1, 1},
                      NameCase{"latacc_2", &TVar_To_Load::LatAccYaw2Col, 0, 1, 1},
                      NameCase{"slip_angle", &TVar_To_Load::SlipAngleCol, 0, 1, 1},
                      NameCase{"Radius of Turn", &TVar_To_Load::TurnRadiusCol, 0, 1, 1},
                      NameCase{"trigger event time in clock counts", &TVar_To_Load::EventTimeCol, 0, 1, 1},
                      NameCase{"event 1 time", &TVar_To_Load::EventTimeCol, 0, 1, 1},
                      NameCase{"relative height feet", &TVar_To_Load::RelHeightCol, 0, 1, 1},
                      NameCase{"Centre Line Deviation", &TVar_To_Load::CentreLineDevCol, 0, 1, 1},
                      NameCase{"avisynctime", &TVar_To_Load::AviSyncTimeCol, 0, 1, 1},
                      NameCase{"time", nullptr, 1, 1, 1},
                      NameCase{"", nullptr, 1, 1, 1},
                      NameCase{"Brake", nullptr, 1, 1, 1}),
    [](const auto& info) { return "n" + std::to_string(info.index); });

TEST(Sections, YawRateWithoutBlankFeedsTheModuleYawRate)
{
    const TSectionResult result = header({QStringLiteral("satellites"), QStringLiteral("yaw rate2 deg/s")});
    // The name is second in the list, hence column 1. The sensor counts as seen although both
    // standard yaw rate columns stay at -1, the value for a column that is not there.
    EXPECT_EQ(result.Vars.ModuleYawRateCol, 1);
    EXPECT_EQ(result.Vars.ModuleYawRateIndex, 1);
    EXPECT_TRUE(result.Vars.YawSensorSeen);
    EXPECT_EQ(result.Vars.YawRateCol, -1);
    EXPECT_EQ(result.Vars.YawRate2Col, -1);
}

TEST(Sections, FortyUnknownNamesLoadThirtyTwoModules)
{
    QStringList names;
    for (int n = 1; n <= 40; ++n)
        names << QStringLiteral("m%1").arg(n);
    const TSectionResult result = header(names);
    // Both counts cover all forty names. Columns start at 0 and the names at m1, so entry 31, the
    // thirty-second module, is column 31 and is called "m32".
    EXPECT_EQ(result.ColumnCount, 40);
    EXPECT_EQ(result.ModuleCount, 40);
    EXPECT_EQ(result.Vars.ModuleCol[31], 31);
    EXPECT_EQ(result.ModuleNames[31], QStringLiteral("m32"));
}

TEST(Sections, PreKalmanNames)
{
    const TSectionResult result = header({QStringLiteral("_latitude"), QStringLiteral("_velocity kmh"),
                                          QStringLiteral("_vertical velocity kmh"), QStringLiteral("_yaw"),
                                          QStringLiteral("_other")});
    // The index into PreKalmanCol is fixed by the name and the value is the column where it was
    // found: the second name, "_velocity kmh", puts 1 into entry 3. An underscore alone is not
    // enough, so "_other" ends up as a module.
    EXPECT_EQ(result.Vars.PreKalmanCol[0], 0);
    EXPECT_EQ(result.Vars.PreKalmanCol[3], 1);
    EXPECT_EQ(result.Vars.PreKalmanCol[4], 2);
    EXPECT_EQ(result.Vars.PreKalmanCol[8], 3);
    EXPECT_EQ(result.ModuleCount, 1);
}

TEST(Sections, ListEndingInsideTheHeaderIsNoData)
{
    // Neither a blank line nor [data] follows the names. Both columns are still counted, so a
    // caller has to look at DataFound and not at the column count to know whether samples follow.
    const TSectionResult result = parse({QStringLiteral("[header]"), QStringLiteral("satellites"), QStringLiteral("time")});
    EXPECT_EQ(result.ColumnCount, 2);
    EXPECT_FALSE(result.DataFound);
}

TEST(Sections, CommentsOfAMainRun)
{
    const TSectionResult result =
        parse({QStringLiteral("[comments]"), QStringLiteral("Log Rate (Hz) : 19.999"), QStringLiteral("Serial Number : ABC123"),
               QStringLiteral("Firmware Revision : 42"), QStringLiteral("Unit : ZVKA RW-10 logger"),
               QStringLiteral("GPS Firmware : 3.1 beta"), QStringLiteral("Track Offset (feet):10;-5"), QString(),
               QStringLiteral("[data]")});
    EXPECT_EQ(result.LogRate, 19.999);
    // The serial number is stored in lower case, so later comparisons must use that form.
    EXPECT_EQ(result.Logger.SerialNumber, QStringLiteral("abc123"));
    EXPECT_EQ(result.Logger.FirmwareRevision, 42);
    EXPECT_EQ(result.Logger.GPSEngine, 6);
    // Only the number is taken from the GPS firmware line; the word after it is dropped.
    EXPECT_EQ(result.Logger.GPSVersion, QStringLiteral("3.1"));
    // A main run keeps its offsets at 0.
    EXPECT_EQ(result.TrackOffsetX, 0.0);
    // Six comment lines were given and the seventh is the software version, appended from the
    // context's ProgramVersion. The blank line is not stored.
    EXPECT_EQ(result.Comments.size(), 7);
    EXPECT_EQ(result.Comments.last(), QStringLiteral("Software Version : 1.0.0 (Build 1)"));
}

TEST(Sections, TrackOffsetOfACompareRunInTheDisplayUnit)
{
    const QStringList lines{QStringLiteral("[comments]"), QStringLiteral("Track Offset (feet):10;-5"),
                            QStringLiteral("Serial Number : ABC123"), QStringLiteral("[data]")};
    const TSectionResult metres = parse(lines, 3);
    // The offset is written in feet but shown in metres: 10 * 0.3048 = 3.048 and -5 * 0.3048 =
    // -1.524. The part before the semicolon is X, the part after it Y.
    EXPECT_DOUBLE_EQ(metres.TrackOffsetX, 3.048);
    EXPECT_DOUBLE_EQ(metres.TrackOffsetY, -1.524);
    // The list has a serial number, yet a compare run does not take over the logger details.
    EXPECT_FALSE(metres.OwnsLogger);
    const TSectionResult feet = parse(lines, 3, TUnitsOfMeasurement::Feet);
    EXPECT_DOUBLE_EQ(feet.TrackOffsetX, 10.0);
    // The unit name in another of the program's languages is the same unit.
    const TSectionResult french =
        parse({QStringLiteral("[comments]"), QStringLiteral("Track Offset (pieds):10;-5"), QStringLiteral("[data]")}, 2,
              TUnitsOfMeasurement::Feet);
    // Had "pieds" been taken for metres, showing it in feet would give 10 / 0.3048, about 32.81,
    // instead of 10.
    EXPECT_DOUBLE_EQ(french.TrackOffsetX, 10.0);
}

TEST(Sections, CommaLogRate)
{
    const TSectionResult result =
        parse({QStringLiteral("[comments]"), QStringLiteral("Log Rate (Hz) : 20,00"), QStringLiteral("[data]")});
    // A decimal comma is accepted whatever the machine's locale: "20,00" is 20, not 2000 and not a
    // failed read.
    EXPECT_EQ(result.LogRate, 20.0);
}

TEST(Sections, DefaultComments)
{
    // The whole list is compared, so order, spacing and digits all count: the rate loses its empty
    // decimals (20.0 gives "20"), while the offsets have two (1.5 gives "1.50").
    EXPECT_EQ(MakeDefaultComments(20.0, 1.5, -2.25, QStringLiteral("metres"), QStringLiteral("1.0.0 (Build 1)"),
                                  QLatin1Char('.')),
              (QStringList{QStringLiteral("Log Rate (Hz) : 20"), QStringLiteral("Software Version : 1.0.0 (Build 1)"),
                           QStringLiteral("UnitType: ZAVO Teko / Kestrane"),
                           QStringLiteral("Track Offset (metres):1.50;-2.25")}));
}

// The stamp's worked example: 15 March 2009, 14:27:38, with both polynomials.
// The file's date is kept with the user's date separator; the time is untouched.
TEST(Sections, CreatedLineTakesTheUsersDateSeparator)
{
    struct Case {
        const char* separator;
        const char* line;
        const char* date;
        const char* time;
    };
    // In the third row the blanks after the time must not end up in FileTime, and the fourth shows
    // that dashes in the file are not exchanged for the user's dot.
    const Case cases[] = {
        {"/", "File created on 15/03/2009 at 14:27:38", "15/03/2009", "14:27:38"},
        {".", "File created on 15/03/2009 at 14:27:38", "15.03.2009", "14:27:38"},
        {"-", "File created on 15/03/2009 at 14:27:38   ", "15-03-2009", "14:27:38"},
        // A date already written with another separator stays as it is.
        {".", "File created on 2009-03-15 at 14:27:38", "2009-03-15", "14:27:38"},
        // Found on any line, in any case.
        {".", "file CREATED on 01/02/2010 at 09:05:00", "01.02.2010", "09:05:00"},
    };
    for (const Case& c : cases) {
        const TSectionResult result =
            parse({QLatin1String(c.line), QString(), QStringLiteral("[header]"), QStringLiteral("time"), QString(),
                   QStringLiteral("[data]")},
                  1, TUnitsOfMeasurement::Metres, QLatin1String(c.separator));
        // The separator and the line go into the message because all rows share this one check.
        EXPECT_EQ(result.FileDate, QLatin1String(c.date)) << c.separator << " " << c.line;
        EXPECT_EQ(result.FileTime, QLatin1String(c.time)) << c.separator << " " << c.line;
    }
}

TEST(Sections, SecurityCodeOfTheWorkedExample)
{
    const QDateTime created(QDate(2009, 3, 15), QTime(14, 27, 38));
    // Turns the code into character numbers, so a mismatch prints as readable values and the
    // expected lists need no escaping.
    const auto codes = [](const QString& text) {
        std::vector<int> out;
        for (const QChar c : text)
            out.push_back(c.unicode());
        return out;
    };
    EXPECT_EQ(codes(ZavFormat::SecurityCode(created, 0x1021, 33)),
              (std::vector<int>{40, 36, 40, 36, 36, 43, 39, 48, 35, 34, 46, 44, 41, 34}));
    // The polynomial affects only the end of this code: the first ten values equal those above and
    // the last four differ.
    EXPECT_EQ(codes(ZavFormat::SecurityCode(created, 0x1024, 33)),
              (std::vector<int>{40, 36, 40, 36, 36, 43, 39, 48, 35, 34, 36, 43, 35, 37}));
    // One second later, 14:27:39, gives the same code, because the seconds count in steps of two
    // and 39 falls back to 38. The writer relies on this when its first line shows the even
    // second.
    EXPECT_EQ(ZavFormat::SecurityCode(created.addSecs(1), 0x1021, 33), ZavFormat::SecurityCode(created, 0x1021, 33));
}

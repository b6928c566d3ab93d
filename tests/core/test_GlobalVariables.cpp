/*
 * Builds the program-wide settings object TGlobalVariables from a window title and checks the
 * values it starts with, what it writes to the settings store and how its setters react to good
 * and bad input. The fixture empties the settings directory first, so a constructor finds defaults
 * unless the case has written entries beforehand. Reads go back through RegistryRoutines, which
 * shows what was really stored and not just what the object holds in memory. The free unit
 * functions take their instance from a global pointer, so cases that call them set that pointer
 * first.
 */
#include "core/uGlobal_Variables.h"
#include "core/uRegistryRoutines.h"
#include "core/uUnitConversion.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {
// Each case starts from a machine without settings.
class GlobalVariablesTest : public ::testing::Test {
protected:
    // The whole folder is deleted, so XDG_CONFIG_HOME must point at a scratch directory before the
    // tests run.
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
    }
    // The fallback -12345 is a value no case expects, so an entry that was never written fails the
    // comparison instead of matching by chance.
    static int readInt(const char* section, const char* name)
    {
        return RegistryRoutines.IntegerValue(QString::fromLatin1(section), QString::fromLatin1(name), -12345,
                                             RegistryRead, false);
    }
    static double readFloat(const char* section, const char* name)
    {
        return RegistryRoutines.FloatValue(QString::fromLatin1(section), QString::fromLatin1(name), -12345.0,
                                           RegistryRead, false);
    }
};

// Makes an instance the program-wide one for the duration of a test.
struct GlobalScope {
    // Keeps the address, not a copy, so the instance must outlive the scope. Declared after the
    // instance, it is destroyed first and the pointer is cleared while the object still exists.
    // The destructor sets null rather than the earlier pointer, so two scopes must not be nested.
    explicit GlobalScope(TGlobalVariables& g) { GlobalVariables = &g; }
    ~GlobalScope() { GlobalVariables = nullptr; }
};
} // namespace

TEST_F(GlobalVariablesTest, FirstStartCreatesDefaultSettings)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    EXPECT_EQ(globals.Constants.Edition, 0);
    EXPECT_EQ(globals.Constants.CRCPolynomial, 0x1021);
    EXPECT_EQ(globals.Constants.NumberOfSplits, 20);
    // Splits are numbered from 1 and slot 0 is extra: 20 splits give 21 entries.
    EXPECT_EQ(globals.SplitInfo.Splits.size(), 21u);
    EXPECT_EQ(globals.SplitInfo.GateWidth, 25.0);
    EXPECT_EQ(globals.MaxTurnRadius, 1000.0);
    EXPECT_EQ(globals.SmoothBy, 1);
    EXPECT_EQ(globals.InternetDetails.Address, QStringLiteral("0.0.0.0"));

    // From here on the store is read, not the object: the constructor must also have written the
    // defaults it chose.
    EXPECT_EQ(readFloat("\\Options\\Radius of Turn", "Max Turn Radius"), 1000.0);
    EXPECT_EQ(readInt("\\Options\\Radius of Turn", "Smooth By"), 1);
    EXPECT_EQ(readFloat("\\Lap Timing", "Gate Width"), 25.0);
    EXPECT_EQ(readInt("\\Lap Timing", "Number of Splits"), 20);
    EXPECT_EQ(readInt("\\Options\\Internet", "Type"), 0);
    EXPECT_EQ(readInt("\\Options\\Internet", "Port"), 0);
    EXPECT_EQ(readInt("\\Options\\Internet", "Skip Count"), 0);
    QString address;
    RegistryRoutines.StringValue(QStringLiteral("\\Options\\Internet"), QStringLiteral("Address"), address,
                                 RegistryRead, false);
    EXPECT_EQ(address, QStringLiteral("0.0.0.0"));
}

TEST_F(GlobalVariablesTest, ConstantsExactly)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    const TConstants& c = globals.Constants;
    EXPECT_EQ(c.KmPerMile, 1.609344);
    EXPECT_EQ(c.KmhPerKnot, 1.852);
    EXPECT_EQ(c.KmhPerMetrePerSecond, 3.6);
    EXPECT_EQ(c.MetresPerFoot, 0.3048);
    // The comparisons are exact, so this rounded figure must stay as it is; replacing it by the
    // quotient 1 / 0.3048 would give a slightly different double and fail.
    EXPECT_EQ(c.FeetPerMetre, 3.280839895);
    EXPECT_EQ(c.MetresPerSecondSquaredPerG, 9.8065);
    EXPECT_EQ(c.FeetPerSecondSquaredPerG, 32.17404856);
    EXPECT_EQ(c.FeetPerSecondPerMph, 1.466666667);
    EXPECT_EQ(c.RecordCRCPolynomial, 0x1024);
    // A NaN is unequal even to itself, so the value can only be pinned down through its bits: a
    // quiet NaN with the sign bit set.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.NoValue), 0xFFF8000000000000ULL);
    EXPECT_TRUE(std::isnan(c.NoValue));
}

TEST_F(GlobalVariablesTest, EditionTableFirstMatchWins)
{
    struct Case {
        const char* title;
        int edition, polynomial, splits;
    };
    // Titles that hold several key words show the precedence. "Kestrane UNDQ Pro" gives edition 1,
    // so Kestrane outranks UNDQ (3) and Pro; "Pellarmont Pro" gives 2, not the 4 of "ZAVO Tools
    // Pro". Reordering the matches in the constructor would change these results.
    const Case cases[] = {{"ZAVO Tools", 0, 0x1021, 20},       {"ZAVO Kestrane", 1, 0x1024, 6},
                          {"Pellarmont Pro", 2, 0x1021, 6},     {"UNDQ Tools", 3, 0x1021, 20},
                          {"ZAVO Tools Pro", 4, 0x1024, 6},     {"Kestrane UNDQ Pro", 1, 0x1024, 6}};
    for (const Case& c : cases) {
        TGlobalVariables globals(QString::fromLatin1(c.title));
        EXPECT_EQ(globals.Constants.Edition, c.edition) << c.title;
        EXPECT_EQ(globals.Constants.CRCPolynomial, c.polynomial) << c.title;
        EXPECT_EQ(globals.Constants.NumberOfSplits, c.splits) << c.title;
        // Editions 0 and 3 have ten names more than the others, 71 against 61, as many as the M1
        // to M10 entries that MathsVariablesOrder finds at index 61 to 70.
        EXPECT_EQ(globals.MathsVariables.size(), c.edition == 0 || c.edition == 3 ? 71 : 61) << c.title;
    }
}

TEST_F(GlobalVariablesTest, MathsVariablesOrder)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    const QStringList& v = globals.MathsVariables;
    // Stops the case on a wrong size, since the fixed indices below reach up to 70.
    ASSERT_EQ(v.size(), 71);
    EXPECT_EQ(v.mid(0, 8).join(','), QStringLiteral("A,B,C,D,E,F,G,I"));
    // Covers index 14 to 22, and the next check goes on at 23. PI stands between T and U, and S
    // comes after U, so sorting the list would break it.
    EXPECT_EQ(v.mid(14, 9).join(','), QStringLiteral("Q,R,RA,RB,RC,RD,RE,T,PI"));
    EXPECT_EQ(v.mid(23, 6).join(','), QStringLiteral("U,S,V,W,X,Y"));
    // YA to YZ take 26 places, 29 to 54; ZA to ZF take six, 55 to 60; M1 to M10 take the last ten.
    EXPECT_EQ(v[29], QStringLiteral("YA"));
    EXPECT_EQ(v[54], QStringLiteral("YZ"));
    EXPECT_EQ(v[55], QStringLiteral("ZA"));
    EXPECT_EQ(v[60], QStringLiteral("ZF"));
    EXPECT_EQ(v[61], QStringLiteral("M1"));
    EXPECT_EQ(v[70], QStringLiteral("M10"));
}

TEST_F(GlobalVariablesTest, StoredValuesAreUsedAndBadOnesReplaced)
{
    // The entries are written before the object is built, because the constructor is what reads
    // them. 12.5 is kept, while a smoothing of 0 is replaced by 1.
    RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), 12.5, RegistryWrite,
                                true);
    RegistryRoutines.IntegerValue(QStringLiteral("\\Options\\Radius of Turn"), QStringLiteral("Smooth By"), 0,
                                  RegistryWrite, true);
    // 300 does not fit in a byte and would turn into 300 - 256 = 44, a believable count. The range
    // must therefore be checked before the value is narrowed.
    RegistryRoutines.IntegerValue(QStringLiteral("\\Lap Timing"), QStringLiteral("Number of Splits"), 300,
                                  RegistryWrite, true);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    EXPECT_EQ(globals.SplitInfo.GateWidth, 12.5);
    EXPECT_EQ(globals.SmoothBy, 1);
    EXPECT_EQ(globals.Constants.NumberOfSplits, 20); // never wrapped to 44
}

TEST_F(GlobalVariablesTest, SetNumberOfSplits)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Kestrane")); // 6 splits
    int refreshes = 0;
    globals.RefreshSplits = [&] { ++refreshes; };
    // Marks each split with its own number (101 to 106), so that later checks can tell a kept
    // entry from a cleared one.
    for (int n = 1; n <= 6; ++n)
        globals.SplitInfo.Splits[size_t(n)].Latitude1 = 100.0 + n;

    // Text that is no number, a count that is too large and a negative one are refused with false,
    // and neither the count nor the display callback is touched.
    EXPECT_FALSE(globals.SetNumberOfSplits(QStringLiteral("x")));
    EXPECT_FALSE(globals.SetNumberOfSplits(QStringLiteral("300")));
    EXPECT_FALSE(globals.SetNumberOfSplits(QStringLiteral("-1")));
    EXPECT_EQ(globals.Constants.NumberOfSplits, 6);
    EXPECT_EQ(refreshes, 0);

    EXPECT_TRUE(globals.SetNumberOfSplits(QStringLiteral("3")));
    EXPECT_EQ(globals.Constants.NumberOfSplits, 3);
    EXPECT_EQ(globals.SplitInfo.Splits.size(), 4u);
    // Shrinking from 6 to 3 keeps the entries up to the new count, so slot 3 still holds 103.
    EXPECT_EQ(globals.SplitInfo.Splits[3].Latitude1, 103.0);
    // One accepted change calls the callback twice; the three refused ones added nothing.
    EXPECT_EQ(refreshes, 2);

    // Growing again from 3 to 5 gives slots 4 and 5 back empty, although slot 4 held 104 before
    // the shrink.
    EXPECT_TRUE(globals.SetNumberOfSplits(QStringLiteral("5")));
    EXPECT_EQ(globals.SplitInfo.Splits.size(), 6u);
    EXPECT_FALSE(globals.SplitInfo.Splits[4].IsSet()); // cleared, not brought back
    EXPECT_EQ(readInt("\\Lap Timing", "Number of Splits"), 5);
}

TEST_F(GlobalVariablesTest, GpsLatencyFollowsTheLoggerWhateverTheOrder)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    TZAVOType& logger = globals.ZAVOType;
    EXPECT_EQ(logger.GPSLatency, 0.025);
    // The latency is derived again after a setter runs, so it moves from the starting 0.025 to
    // 0.0068 for model 1 with engine 8, and to 0 once the revision is '<'.
    logger.SetModel(1);
    logger.SetGPSEngine(8);
    EXPECT_EQ(logger.GPSLatency, 0.0068);
    logger.SetGPSRevision('<');
    EXPECT_EQ(logger.GPSLatency, 0.0);

    // Here the revision arrives before the engine. The result must depend on the stored fields
    // together, not on which setter ran last. The firmware limit lies between 32 (0.0475) and 33
    // (0.0422).
    TZAVOType other;
    other.SetGPSRevision('2'); // unit code that chooses engine 4
    other.SetGPSEngine(4);
    other.SetFirmwareRevision(32);
    EXPECT_EQ(other.GPSLatency, 0.0475);
    other.SetFirmwareRevision(33);
    EXPECT_EQ(other.GPSLatency, 0.0422);

    struct Case {
        int model, engine, revision, firmware, mode;
        double latency;
    };
    // Calls the lookup directly, without setters. For engine 5 the revision character decides: ')'
    // gives 0.031516, ':' and 'a' give 0.030516. The last row ends at 0.025, the value a new
    // logger starts with.
    const Case cases[] = {{2, 0, 0, 0, 0, 0.0125}, {0, 2, 0, 0, 0, 0.054},  {0, 5, ')', 0, 1, 0.031516},
                          {0, 5, ':', 0, 0, 0.030516}, {0, 5, 'a', 0, 1, 0.030516}, {0, 6, 0, 0, 0, 0.041502},
                          {3, 7, 0, 0, 0, 0.025}};
    for (const Case& c : cases)
        EXPECT_EQ(TZAVOType::LatencyFor(quint8(c.model), quint8(c.engine), c.revision, c.firmware, quint8(c.mode)),
                  c.latency)
            << c.model << ' ' << c.engine;
}

TEST_F(GlobalVariablesTest, UnitsSetters)
{
    TUnitsOfMeasurement units;
    units.SetVelocityUnit(2);
    units.SetVelocityUnit(2);
    EXPECT_EQ(units.PreviousVelocityUnit, 2);
    units.SetFileVelocityFactor(1.5);
    // A factor of zero is ignored and 1.5 stays, whereas the negative distance factor below is
    // taken as given.
    units.SetFileVelocityFactor(0.0);
    EXPECT_EQ(units.FileVelocityFactor, 1.5);
    units.SetFileDistanceFactor(-2.0);
    EXPECT_EQ(units.FileDistanceFactor, -2.0);
}

TEST_F(GlobalVariablesTest, OptionSettersWriteWhatChanged)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    // The options section exists once the program has started (it reads "IMU Debug" there).
    globals.Options.SetWideScreen(true);
    EXPECT_TRUE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("WideScreen"), false,
                                           RegistryRead, false));
    // The extension is stored in upper case. The later ".csv" is not accepted, so ".KSN" must
    // remain both in memory and in the store.
    globals.Options.SetFileType(QStringLiteral(".ksn"));
    EXPECT_EQ(globals.Options.FileType, QStringLiteral(".KSN"));
    globals.Options.SetFileType(QStringLiteral(".csv"));
    EXPECT_EQ(globals.Options.FileType, QStringLiteral(".KSN"));
    QString stored;
    RegistryRoutines.StringValue(QStringLiteral("\\Options"), QStringLiteral("File Type"), stored, RegistryRead,
                                 false);
    EXPECT_EQ(stored, QStringLiteral(".KSN"));

    // Starts as false, so that true can only have come from the callback.
    bool checked = false;
    QString caption;
    globals.LargeButtonsItemChanged = [&](bool c, const QString& text) {
        checked = c;
        caption = text;
    };
    globals.Options.SetLargeButtons(true);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(caption.isEmpty());

    globals.SetRealTimeMode(true);
    EXPECT_TRUE(RegistryRoutines.BoolValue(QStringLiteral("\\Options"), QStringLiteral("Real Time Mode"), false,
                                           RegistryRead, false));
}

TEST_F(GlobalVariablesTest, MonitorInfoIndexOutsideGivesMonitorZero)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    ASSERT_FALSE(globals.Constants.MonitorInfos.empty());
    // One past the last valid index; together with -1 it covers both sides of the range. The
    // assertion above protects the use of element 0.
    const int count = int(globals.Constants.MonitorInfos.size());
    EXPECT_EQ(globals.Constants.GetMonitorInfo(count).Monitor, globals.Constants.MonitorInfos[0].Monitor);
    EXPECT_EQ(globals.Constants.GetMonitorInfo(-1).Monitor, globals.Constants.MonitorInfos[0].Monitor);
}

TEST_F(GlobalVariablesTest, ChannelById)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    // Compares addresses: the caller gets the channel object itself, not a copy, so changes made
    // through the pointer reach the shared channel.
    EXPECT_EQ(globals.ChannelById(4), &globals.StandardChannel.Velocity);
    EXPECT_EQ(globals.ChannelById(301)->Id, 301);
    EXPECT_EQ(globals.ChannelById(332)->Id, 332);
    // The CAN channels use ids 301 to 332. The ids just outside, 300 and 333, and the unused 20
    // give null, which callers must expect.
    EXPECT_EQ(globals.ChannelById(333), nullptr);
    EXPECT_EQ(globals.ChannelById(300), nullptr);
    EXPECT_EQ(globals.ChannelById(20), nullptr);
    ASSERT_EQ(globals.CANChannels.size(), 32u);
    for (int n = 1; n <= 32; ++n) {
        // Channel n lies at index n - 1 and has id 300 + n, so the first is index 0 with id 301
        // and the last index 31 with id 332.
        EXPECT_EQ(globals.CANChannels[size_t(n - 1)]->Id, 300 + n) << n;
        EXPECT_EQ(globals.ChannelById(300 + n), globals.CANChannels[size_t(n - 1)].get()) << n;
    }
}

TEST_F(GlobalVariablesTest, VersionTexts)
{
    // The pattern is anchored at both ends and wants exactly three build digits, as in "1.2.3
    // (Build 045)".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+ \\(Build \\d{3}\\)$"))
                    .match(TVersionInfo::GetProgramVersion())
                    .hasMatch());
    const QString speed = TVersionInfo::GetCPUSpeed();
    // An empty text is allowed for machines where no clock can be read; otherwise the figure is a
    // whole number of MHz.
    EXPECT_TRUE(speed.isEmpty() || speed.endsWith(QStringLiteral(".0 MHz"))) << speed.toStdString();
    EXPECT_FALSE(TVersionInfo::GetCPUText().isEmpty());
}

// The processor clock is read when first shown, not while the program starts; a text set first stands.
TEST_F(GlobalVariablesTest, ProcessorSpeedIsReadOnFirstAsking)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    EXPECT_EQ(globals.VersionInfo.CPUSpeed(), TVersionInfo::GetCPUSpeed());
    TVersionInfo set;
    set.SetCPUSpeed(QStringLiteral("1.0 MHz"));
    EXPECT_EQ(set.CPUSpeed(), QStringLiteral("1.0 MHz"));
}

TEST_F(GlobalVariablesTest, UnitConversion)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    // The conversion functions below have no parameter for the settings and find the chosen units
    // through the global pointer.
    GlobalScope scope(globals);
    globals.UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Mph);
    EXPECT_DOUBLE_EQ(SpeedToKmh(100.0), 160.9344);
    EXPECT_DOUBLE_EQ(KmhToSpeed(160.9344), 100.0);
    globals.UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Knots);
    // Dividing by the knot factor: 100 / 1.852 is about 53.9957. The way back multiplies, 10 *
    // 1.852 = 18.52.
    EXPECT_NEAR(KmhToSpeed(100.0), 53.99568034557235, 1e-12);
    EXPECT_DOUBLE_EQ(SpeedToKmh(10.0), 18.52);
    globals.UnitsOfMeasurement.SetVelocityUnit(TUnitsOfMeasurement::Kmh);
    // With km/h chosen the number must pass through unchanged, hence the exact comparison.
    EXPECT_EQ(SpeedToKmh(42.0), 42.0);
    globals.UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Feet);
    EXPECT_DOUBLE_EQ(DistanceToMetres(1000.0), 304.8);
    globals.UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Metres);
    EXPECT_EQ(DistanceToMetres(1000.0), 1000.0);
    // The result is one higher than the language, 0 to 1 and 3 to 4; a language outside the four,
    // such as 9, falls back to 1.
    EXPECT_EQ(LanguageToSiLangIndex(0), 1);
    EXPECT_EQ(LanguageToSiLangIndex(3), 4);
    EXPECT_EQ(LanguageToSiLangIndex(9), 1);
}

TEST_F(GlobalVariablesTest, UnitNamesInFourLanguages)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    GlobalScope scope(globals);
    // The row is the unit number and the column the language number, so both must keep the order
    // of the values passed to the setters below.
    const char* speed[3][4] = {{"mph", "mil/h", "Meilen/h", "mph"},
                               {"km/h", "km/h", "km/h", "km/h"},
                               {"knots", "n\u0153uds", "Knoten", "knot"}};
    const char* distance[2][4] = {{"metres", "m\u00e8tres", "meter", "metri"},
                                  {"feet", "pieds", "fu\u00df", "piedi"}};
    for (quint8 language = 0; language < 4; ++language) {
        globals.Options.SetLanguage(language);
        for (quint8 unit = 0; unit < 3; ++unit) {
            globals.UnitsOfMeasurement.SetVelocityUnit(unit);
            EXPECT_EQ(SpeedUnitName(), QString::fromUtf8(speed[unit][language]));
        }
        for (quint8 unit = 0; unit < 2; ++unit) {
            globals.UnitsOfMeasurement.SetDistanceUnit(unit);
            EXPECT_EQ(DistanceUnitName(), QString::fromUtf8(distance[unit][language]));
        }
    }
    // Tests one bad index at a time: first language 7 with the valid unit 2 left by the loop, then
    // unit 5 with language 0. Either one gives an empty name instead of reading past the table.
    globals.Options.SetLanguage(7);
    EXPECT_EQ(SpeedUnitName(), QString());
    globals.UnitsOfMeasurement.SetVelocityUnit(5);
    globals.Options.SetLanguage(0);
    EXPECT_EQ(SpeedUnitName(), QString());
}

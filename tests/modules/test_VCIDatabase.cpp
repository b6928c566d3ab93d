// The vehicle CAN database readers: ".vci" records, the ".dbc" import of messages, signals and value types,
// what is left out of a damaged file, stopping a long import, and every record of the .dbc fixtures checked
// against an independent reading of the same files (python3-canmatrix).
#include "modules/uVCIDatabase.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace VCIDatabase;

namespace
{
// Cuts the text with SplitLines from the code under test, so the imports get their lines as that
// function delivers them.
QList<QByteArray> lines(const char* text)
{
    return SplitLines(QByteArray(text));
}

// Returns the first record of that name, or nullptr if there is none. The pointer goes into
// db.Records, so db has to outlive it and stay unchanged while it is used.
const TDataBaseInfo* find(const TDataBase& db, const QString& name)
{
    for (const TDataBaseInfo& r : db.Records)
        if (r.Name == name)
            return &r;
    return nullptr;
}

// Gives the float type in the spelling of the last column of the oracle's output; a plain integer
// signal gives an empty string.
QString floatKind(const TDataBaseInfo& r)
{
    return r.Float32 ? QStringLiteral("f32") : r.Float64 ? QStringLiteral("f64") : QString();
}
} // namespace

TEST(VCIDatabase, VciRecordsAreElevenLinesMaximumBeforeMinimum)
{
    // The first record ends its lines with LF and the second with CR LF, so one load covers both.
    // The values stay text exactly as written, "0.01" included.
    const TDataBase db = LoadVCI(SplitLines(QByteArray(
        "Speed\n256\nkm/h\n48\n16\n0\n0.01\n655.35\n0\nunsigned\nmotorola\n"
        "WheelFL\r\n256\r\nrpm\r\n8\r\n8\r\n-40\r\n1\r\n215\r\n-40\r\nsigned\r\nintel\r\n")));
    ASSERT_EQ(db.Records.size(), 2u);
    EXPECT_TRUE(db.Warnings.isEmpty());
    const TDataBaseInfo& speed = db.Records[0];
    EXPECT_EQ(speed.Name, "Speed");
    EXPECT_EQ(speed.Identifier, "256");
    EXPECT_EQ(speed.Units, "km/h");
    EXPECT_EQ(speed.StartBit, "48");
    EXPECT_EQ(speed.Length, "16");
    EXPECT_EQ(speed.Offset, "0");
    EXPECT_EQ(speed.Scale, "0.01");
    EXPECT_EQ(speed.Maximum, "655.35");
    EXPECT_EQ(speed.Minimum, "0");
    EXPECT_EQ(speed.Sign, "unsigned");
    EXPECT_EQ(speed.ByteOrder, "motorola");
    // This format has no messages, so the message index is -1, and as no line holds a DLC each
    // record gets 8.
    EXPECT_EQ(speed.Message, -1);
    EXPECT_EQ(db.Records[1].ByteOrder, "intel"); // CR LF lines lose their CR
    for (const TDataBaseInfo& r : db.Records) {
        EXPECT_EQ(r.DLC, 8);
        EXPECT_FALSE(r.Float32 || r.Float64);
    }
}

TEST(VCIDatabase, VciTailShorterThanARecordIsReportedNotRead)
{
    struct Case {
        int Lines;
        std::size_t Records;
        int WarningLine; // 0: none
    };
    const Case cases[] = {{0, 0, 0}, {10, 0, 1}, {11, 1, 0}, {23, 2, 23}, {32, 2, 23}, {33, 3, 0}};
    for (const Case& c : cases) {
        QList<QByteArray> input;
        for (int i = 0; i < c.Lines; ++i)
            input << QByteArray::number(i);
        const TDataBase db = LoadVCI(input);
        EXPECT_EQ(db.Records.size(), c.Records) << c.Lines;
        if (c.WarningLine == 0) {
            EXPECT_TRUE(db.Warnings.isEmpty()) << c.Lines;
        } else {
            ASSERT_EQ(db.Warnings.size(), 1) << c.Lines;
            EXPECT_EQ(db.Warnings[0].What, TDataBaseWarning::Kind::IncompleteRecord);
            EXPECT_EQ(db.Warnings[0].Line, c.WarningLine);
            EXPECT_STREQ(db.Warnings[0].MessageKey(), "IDS_DB_INCOMPLETERECORD");
        }
    }
}

TEST(VCIDatabase, DbcSignalsTakeTheirMessageAndPositions)
{
    // In the position field @0 means motorola and @1 intel, followed by + for unsigned or - for
    // signed. The SIG_VALTYPE_ lines come after the signals and find theirs by message identifier
    // and signal name; type 1 is a 32-bit float and type 2 a 64-bit one.
    const TDataBase db = ImportDBC(lines("BO_ 256 Wheels: 8 Engine\n"
                                         " SG_ Speed : 7|16@0+ (0.01,0) [0|655.35] \"km/h\" Logger\n"
                                         " SG_ WheelFL : 8|8@1- (1,-40) [-40|215] \"rpm\" Logger\n"
                                         "BO_ 2566848512 Extended: 12 Gateway\n"
                                         " SG_ Pressure : 0|32@1- (1,0) [0|0] \"\" Logger\n"
                                         "SIG_VALTYPE_ 256 Speed : 1;\n"
                                         "SIG_VALTYPE_ 2566848512 Pressure : 2;\n"));
    ASSERT_EQ(db.Messages.size(), 2);
    EXPECT_EQ(db.Messages[0].Name, "Wheels");
    EXPECT_EQ(db.Messages[0].Identifier, "256");
    EXPECT_EQ(db.Messages[0].DLC, "8");
    ASSERT_EQ(db.Records.size(), 3u);
    const TDataBaseInfo& speed = db.Records[0];
    EXPECT_EQ(speed.Identifier, "256");
    // The file's start bit 7 is the most significant bit of a motorola signal; it is converted to
    // the least significant one, as MotorolaStart does. The intel signal below keeps its 8.
    EXPECT_EQ(speed.StartBit, "48");
    EXPECT_EQ(speed.Length, "16");
    EXPECT_EQ(speed.ByteOrder, "motorola");
    EXPECT_EQ(speed.Sign, "unsigned");
    EXPECT_EQ(speed.Scale, "0.01");
    EXPECT_EQ(speed.Offset, "0");
    EXPECT_EQ(speed.Minimum, "0");
    EXPECT_EQ(speed.Maximum, "655.35");
    EXPECT_EQ(speed.Units, "km/h");
    EXPECT_EQ(speed.Message, 0);
    // The float type is taken as the file gives it, even though this signal is only 16 bits long.
    EXPECT_TRUE(speed.Float32);
    EXPECT_FALSE(speed.Float64);
    const TDataBaseInfo& wheel = db.Records[1];
    EXPECT_EQ(wheel.StartBit, "8");
    EXPECT_EQ(wheel.ByteOrder, "intel");
    EXPECT_EQ(wheel.Sign, "signed");
    EXPECT_EQ(wheel.Offset, "-40");
    EXPECT_FALSE(wheel.Float32 || wheel.Float64);
    const TDataBaseInfo& pressure = db.Records[2];
    // The identifier keeps bit 31, which marks an extended one in a .dbc file: 2566848512 is
    // 0x98FF0000, for the 29-bit identifier 0x18FF0000.
    EXPECT_EQ(pressure.Identifier, "2566848512");
    EXPECT_EQ(pressure.DLC, 8); // a message's DLC is at most 8
    EXPECT_EQ(pressure.Message, 1);
    EXPECT_TRUE(pressure.Float64);
}

TEST(VCIDatabase, MotorolaStartBitsInTheDialogsNumbering)
{
    struct Case {
        int Start, Length, Expected;
    };
    // Most significant bit in the file's numbering -> least significant bit counted from byte 7.
    const Case cases[] = {{7, 16, 48}, {19, 4, 40}, {39, 8, 24}, {52, 10, 3}, {7, 1, 63}, {0, 1, 56}, {63, 8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MotorolaStart(c.Start, c.Length), c.Expected) << c.Start << "|" << c.Length;
    // A signal running past byte 7 wraps as a byte rather than going negative.
    EXPECT_EQ(MotorolaStart(57, 16), 242);
    // Start 300 gives (7 - 37) * 8 + 4 = -236, less 7 is -243, and that wraps to 13.
    EXPECT_EQ(MotorolaStart(300, 8), 13);
}

TEST(VCIDatabase, DamagedDbcLinesAreSkippedWithoutHarm)
{
    // A signal with 20000 receivers after its units makes one very long line; it must still give
    // an ordinary record.
    QByteArray longLine = " SG_ Long : 0|8@1+ (1,0) [0|255] \"\" ";
    for (int i = 0; i < 20000; ++i)
        longLine += "Receiver" + QByteArray::number(i) + ' ';
    const TDataBase db = ImportDBC(QList<QByteArray>{
        " SG_ Orphan : 0|8@1+ (1,0) [0|1] \"\" X", // before any message
        "BO_",                                     // no identifier, name or DLC
        "BO_ 300 Short: x Node",
        " SG_ NoPosition : (2,3) \"u\"",
        // units that look like a position, a scale and a range must not overwrite the real ones
        " SG_ Tricky : 1|2@1+ (4,5) [6|7] \"a|9@0- (8,8) [9|9]\" X",
        longLine,
        " SG_",
        "SIG_VALTYPE_ 300",
        "SIG_VALTYPE_ 999 Missing : 1;",
    });
    // The orphan signal is the one line that warns. The two SIG_VALTYPE_ lines that match no
    // signal are passed over silently.
    ASSERT_EQ(db.Warnings.size(), 1);
    EXPECT_EQ(db.Warnings[0].What, TDataBaseWarning::Kind::SignalWithoutMessage);
    EXPECT_EQ(db.Warnings[0].Line, 1);
    // The bare "BO_" still counts as a message, with an empty name, so "Short" is the second one.
    ASSERT_EQ(db.Messages.size(), 2);
    EXPECT_EQ(db.Messages[0].Name, QString());
    // These are NoPosition, Tricky, Long and one for the bare " SG_"; the orphan has no record.
    ASSERT_EQ(db.Records.size(), 4u);
    const TDataBaseInfo* none = find(db, "NoPosition");
    ASSERT_TRUE(none);
    // The missing position leaves its fields empty, and the scale after it is still read.
    EXPECT_EQ(none->StartBit, QString());
    EXPECT_EQ(none->Length, QString());
    EXPECT_EQ(none->Scale, "2");
    EXPECT_EQ(none->DLC, 8); // "x" is no DLC
    const TDataBaseInfo* tricky = find(db, "Tricky");
    ASSERT_TRUE(tricky);
    EXPECT_EQ(tricky->StartBit, "1");
    EXPECT_EQ(tricky->Length, "2");
    EXPECT_EQ(tricky->ByteOrder, "intel");
    EXPECT_EQ(tricky->Scale, "4");
    EXPECT_EQ(tricky->Minimum, "6");
    EXPECT_EQ(tricky->Units, "a|9@0- (8,8) [9|9]");
    EXPECT_TRUE(find(db, "Long"));
}

TEST(VCIDatabase, StoppedImportKeepsWhatWasRead)
{
    QList<QByteArray> input{"BO_ 1 M: 8 N"};
    for (int i = 0; i < 2000; ++i)
        input << QByteArray(" SG_ S") + QByteArray::number(i) + " : 0|8@1+ (1,0) [0|1] \"\" N";
    QList<int> reports;
    const TDataBase db = ImportDBC(input, [&](int done, int count) {
        EXPECT_EQ(count, 2001);
        reports << done;
        // The import goes on while this returns true, so it ends at the second report.
        return done < 2 * ProgressEvery;
    });
    EXPECT_TRUE(db.Stopped);
    EXPECT_EQ(reports, (QList<int>{ProgressEvery, 2 * ProgressEvery}));
    // Of the 2 * ProgressEvery lines read, the first is the BO_ line and each of the others gives
    // one record.
    EXPECT_EQ(db.Records.size(), std::size_t(2 * ProgressEvery - 1));

    const TDataBase vci = LoadVCI(QList<QByteArray>(44, "x"), [](int done, int) { return done < 22; });
    EXPECT_TRUE(vci.Stopped);
    EXPECT_EQ(vci.Records.size(), 2u);
}

TEST(VCIDatabase, FilesByExtensionAndUnreadableFiles)
{
    QTemporaryDir dir;
    // The upper-case extension shows that the file type is found without regard to case.
    const QString vci = dir.filePath(QStringLiteral("Signals.VCI"));
    QFile file(vci);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("A\n1\nu\n0\n8\n0\n1\n255\n0\nunsigned\nintel\n"));
    // Closing writes out what QFile still buffers, so LoadFile sees the whole record.
    file.close();
    TDataBaseLoad load = LoadFile(vci);
    EXPECT_EQ(load.Error, LoadError::None);
    EXPECT_EQ(load.DataBase.Records.size(), 1u);
    EXPECT_EQ(load.MessageKey(), nullptr);

    // This file does not exist either, yet the answer is InvalidType: the extension is judged
    // before the file is opened.
    load = LoadFile(dir.filePath(QStringLiteral("Signals.txt")));
    EXPECT_EQ(load.Error, LoadError::InvalidType);
    EXPECT_STREQ(load.MessageKey(), "IDS_INVALID_FILETYPE");
    load = LoadFile(dir.filePath(QStringLiteral("missing.dbc")));
    EXPECT_EQ(load.Error, LoadError::Unreadable);
    EXPECT_STREQ(load.MessageKey(), "IDS_UNABLE_TOREAD");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dbc")));
    // A folder with a fitting name passes the extension test and then fails to open as a file.
    EXPECT_EQ(LoadFile(dir.filePath(QStringLiteral("folder.dbc"))).Error, LoadError::Unreadable);
}

TEST(VCIDatabase, EveryDbcRecordMatchesAnIndependentReading)
{
    for (const char* name : {"vehicle.dbc", "vehicle_crlf.dbc"}) {
        const QString path = TestSupport::fixture(QStringLiteral("candb/%1").arg(QLatin1String(name)));
        QProcess oracle;
        oracle.start(QStringLiteral("/usr/bin/python3"),
                     {TestSupport::fixture(QStringLiteral("../modules/candb_oracle.py")), QStringLiteral("records"),
                      path});
        // This is also false if the interpreter could not be started, so a machine without it
        // fails the test instead of skipping it.
        ASSERT_TRUE(oracle.waitForFinished(60000));
        ASSERT_EQ(oracle.exitCode(), 0) << oracle.readAllStandardError().toStdString();
        const QStringList expected =
            QString::fromUtf8(oracle.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        const TDataBaseLoad load = LoadFile(path);
        ASSERT_EQ(load.Error, LoadError::None);
        const TDataBase& db = load.DataBase;
        // Equal counts, together with a lookup for each expected line below, rule out extra
        // records as long as signal names do not repeat in a fixture.
        ASSERT_EQ(db.Records.size(), std::size_t(expected.size())) << name;
        for (const QString& line : expected) {
            // Empty parts are kept here, so a signal without units or float type still has its 12
            // fields. They are identifier, name, start, length, byte order, sign, scale, offset,
            // minimum, maximum, units and float type.
            const QStringList f = line.split(QLatin1Char('|'));
            ASSERT_EQ(f.size(), 12);
            const TDataBaseInfo* r = find(db, f[1]);
            ASSERT_TRUE(r) << f[1].toStdString();
            const std::string where = (QLatin1String(name) + QLatin1Char(' ') + f[1]).toStdString();
            EXPECT_EQ(r->Identifier, f[0]) << where;
            EXPECT_EQ(r->StartBit, f[2]) << where;
            EXPECT_EQ(r->Length, f[3]) << where;
            EXPECT_EQ(r->ByteOrder, f[4]) << where;
            EXPECT_EQ(r->Sign, f[5]) << where;
            // The four numbers are compared by value because the two readers may spell the same
            // number differently, such as 1 and 1.0.
            EXPECT_DOUBLE_EQ(r->Scale.toDouble(), f[6].toDouble()) << where;
            EXPECT_DOUBLE_EQ(r->Offset.toDouble(), f[7].toDouble()) << where;
            EXPECT_DOUBLE_EQ(r->Minimum.toDouble(), f[8].toDouble()) << where;
            EXPECT_DOUBLE_EQ(r->Maximum.toDouble(), f[9].toDouble()) << where;
            EXPECT_EQ(r->Units, f[10]) << where;
            EXPECT_EQ(floatKind(*r), f[11]) << where;
        }
        // The oracle's lines have no DLC column, so the DLC is checked on this one signal by hand.
        const TDataBaseInfo* pump = find(db, QStringLiteral("Pump"));
        ASSERT_TRUE(pump);
        EXPECT_EQ(pump->DLC, 6);
    }
}

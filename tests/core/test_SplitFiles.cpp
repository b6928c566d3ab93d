// Start/finish and split files: both kinds, either line end, case of names, all-or-nothing loading, atomic
// saving.
#include "core/uGlobal_Variables.h"
#include "core/uRegistryRoutines.h"
#include "platform/SafeSave.h"
#include "core/uSplitFiles.h"
#include "platform/Translations.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char* text) { return QByteArray(text); }

// Builds a gate from two points, with the longitude before the latitude in each pair. The name
// stays empty unless given.
TSplitRecord gate(double x1, double y1, double x2, double y2, const QString& name = QString())
{
    TSplitRecord g;
    g.Longitude1 = x1;
    g.Latitude1 = y1;
    g.Longitude2 = x2;
    g.Latitude2 = y2;
    g.Name = name;
    return g;
}

// Compares the four coordinates and ignores the names, which tests check separately. The tolerance
// can be widened for values that were rounded in a file.
bool sameGate(const TSplitRecord& a, const TSplitRecord& b, double tolerance = 1e-9)
{
    return std::fabs(a.Longitude1 - b.Longitude1) <= tolerance && std::fabs(a.Latitude1 - b.Latitude1) <= tolerance &&
           std::fabs(a.Longitude2 - b.Longitude2) <= tolerance && std::fabs(a.Latitude2 - b.Latitude2) <= tolerance;
}

// Each test gets its own globals, service and temporary folder. The service works on the globals
// by reference, so it is declared after them and destroyed first.
class SplitFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/Corvantis")).removeRecursively();
        globals = std::make_unique<TGlobalVariables>(QStringLiteral("ZAVO Tools"));
        // Counts redraw requests, so a test can tell that a change of gates was announced.
        globals->RefreshSplits = [this] { ++refreshes; };
        service = std::make_unique<TSplitFileService>(*globals);
    }
    // The simulated write failure is a static switch that would outlast the test. Setting -1 turns
    // it off for the next one.
    void TearDown() override { TSafeSave::SetFailureAfterBytes(-1); }

    // Writes a file into the temporary folder and returns its path. The QFile closes as it goes
    // out of scope, so the content is on disk before the caller loads it.
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    TSplitInfo& gates() { return globals->SplitInfo; }

    QTemporaryDir folder;
    std::unique_ptr<TGlobalVariables> globals;
    std::unique_ptr<TSplitFileService> service;
    ScriptedDialogs dialogs;
    int refreshes = 0;
};

// A sample with a start/finish line, an all-zero finish and two named splits. The name follows the
// byte 0xAC, and the bytes 0xE9 and 0x80 must read back as "é" and "€".
const QByteArray SplFile = bytes("Start finish line and splits datafile\r\n"
                                 "File created on 01/02/2010 at 10:00:00\r\n\r\n"
                                 "[Start finish]\r\n3000.12345 3112.5 3000.2 3112.6\r\n\r\n"
                                 "[finish]\r\n0.00000 0.00000 0.00000 0.00000\r\n\r\n"
                                 "[Split 1 \xAC Hairpin]\r\n3001.5 3113.25 3001.6 3113.35\r\n\r\n"
                                 "[Split 2 \xAC Caf\xE9 \x80]\r\n3002 3114 3002.1 3114.1\r\n\r\n");

TEST_F(SplitFilesTest, ReadsEitherLineEnd)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {{"crlf.spl", SplFile},
                 {"lf.spl", QByteArray(SplFile).replace("\r\n", "\n")},
                 {"cr.spl", QByteArray(SplFile).replace("\r\n", "\r")}};
    for (const auto& c : cases) {
        // Clears the gates left by the previous line end, so that coordinates which failed to load
        // cannot pass as loaded.
        service->ClearSplits();
        service->LoadSplitFile(write(QString::fromLatin1(c.name), c.content));
        EXPECT_TRUE(sameGate(gates().StartFinish, gate(3000.12345, 3112.5, 3000.2, 3112.6))) << c.name;
        EXPECT_TRUE(sameGate(gates().Splits[2], gate(3002, 3114, 3002.1, 3114.1))) << c.name;
        // Names keep their case, and the code page's characters come through.
        EXPECT_EQ(gates().Splits[1].Name, QStringLiteral("Hairpin")) << c.name;
        EXPECT_EQ(gates().Splits[2].Name, QString::fromUtf8("Café €")) << c.name;
    }
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(SplitFilesTest, FewerSplitsClearTheOldOnes)
{
    // Splits are counted from 1. Five are filled here and the file holds two, so 3 to 5 must end
    // up unset and not keep their old lines.
    for (int n = 1; n <= 5; ++n)
        gates().Splits[size_t(n)] = gate(1000 + n, 2000 + n, 1000.5 + n, 2000.5 + n, QStringLiteral("old"));
    service->LoadSplitFile(write(QStringLiteral("two.spl"), SplFile));
    EXPECT_TRUE(gates().Splits[2].IsSet());
    for (int n = 3; n <= 5; ++n)
        EXPECT_FALSE(gates().Splits[size_t(n)].IsSet()) << n;
}

TEST_F(SplitFilesTest, DamagedFileChangesNoGate)
{
    // Each entry breaks one rule. The last but one has a valid start and finish and fails in the
    // split, with two numbers instead of four, so the gates read before it must be dropped too.
    const QByteArray damaged[] = {
        bytes("[Start finish]\r\n3000 3100 3000 3100\r\n"),                                  // no [finish]
        bytes("[Start finish] \r\n3000 3100 3000 3100\r\n[finish]\r\n0 0 0 0\r\n"),           // trailing blank
        bytes("[Start finish]\r\n3000 3100 3000 3100\r\n[finish]\r\n0 0 zero 0\r\n"),         // not a number
        bytes("[Start finish]\r\n3000 3100 3000 3100\r\n[finish]\r\n0 0 0 0\r\n[Split 1 \xAC A]\r\n1 2\r\n"),
        bytes(""),
    };
    const TSplitRecord before = gate(10, 20, 30, 40);
    for (const QByteArray& content : damaged) {
        // The gates are set again for each file, so damage done by one case cannot hide or cause a
        // failure in the next.
        gates().StartFinish = before;
        gates().Splits[1] = gate(1, 2, 3, 4, QStringLiteral("kept"));
        dialogs.clearCalls();
        service->LoadSplitFile(write(QStringLiteral("bad.spl"), content));
        EXPECT_TRUE(sameGate(gates().StartFinish, before)) << content.constData();
        EXPECT_TRUE(sameGate(gates().Splits[1], gate(1, 2, 3, 4)));
        EXPECT_EQ(gates().Splits[1].Name, QStringLiteral("kept"));
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_EQ(dialogs.calls()[0].text, QStringLiteral("An error occurred whilst loading split information, the file is invalid"));
    }
}

TEST_F(SplitFilesTest, DecimalSeparatorComesFromTheFirstNumber)
{
    // The first number settles the separator for the file: "3000,5" means a comma although the
    // program uses a point. "3000" has none, so the third case falls back to the program's own
    // comma.
    const struct {
        QByteArray line;
        QChar program;
        double x1;
    } cases[] = {{"3000,5 3112,25 1,5 2,5", QLatin1Char('.'), 3000.5},
                 {"3000.5 3112.25 1.5 2.5", QLatin1Char(','), 3000.5},
                 {"3000 3112,25 1,5 2,5", QLatin1Char(','), 3000.0}};
    for (const auto& c : cases) {
        const std::optional<TGateSet> set = SplitFiles::Parse(
            "[Start finish]\r\n" + c.line + "\r\n[finish]\r\n0 0 0 0\r\n", TSplitFileKind::Spl, 20, c.program,
            QStringLiteral("Split"));
        ASSERT_TRUE(set.has_value()) << c.line.constData();
        EXPECT_DOUBLE_EQ(set->StartFinish.Longitude1, c.x1);
        EXPECT_DOUBLE_EQ(set->StartFinish.Latitude1, 3112.25);
    }
}

TEST_F(SplitFilesTest, KsfScalingAndRange)
{
    const std::optional<TGateSet> set = SplitFiles::Parse(
        "[Start Finish]\r\n250 250 1200000000 -5\r\n[Finish]\r\n0 0 0 0\r\n[Split 1]\r\n1 2 3 4\r\n",
        TSplitFileKind::Ksf, 20, QLatin1Char('.'), QStringLiteral("Split"));
    ASSERT_TRUE(set.has_value());
    // A Ksf number is divided by 100000 and the longitude changes sign, so 250 becomes -0.0025 as
    // a longitude and 0.0025 as a latitude.
    EXPECT_DOUBLE_EQ(set->StartFinish.Longitude1, -0.0025);
    EXPECT_DOUBLE_EQ(set->StartFinish.Latitude1, 0.0025);
    // An out-of-range value is read as 0 and does not make the file invalid. The latitude next to
    // it is still taken.
    EXPECT_EQ(set->StartFinish.Longitude2, 0.0); // 12000 minutes: out of range
    EXPECT_DOUBLE_EQ(set->StartFinish.Latitude2, -0.00005);
    ASSERT_EQ(set->Splits.size(), 1u);
    // The header has no name part, so the name is made from the word passed in and the split's
    // number.
    EXPECT_EQ(set->Splits[0].Name, QStringLiteral("Split 1"));
}

TEST_F(SplitFilesTest, SaveAndLoadRoundTripBothKinds)
{
    gates().StartFinish = gate(-3000.12345, 3112.54321, -3000.2, 3112.6);
    gates().Finish = gate(-3001, 3113, -3001.5, 3113.5);
    for (int n = 1; n <= 20; ++n)
        gates().Splits[size_t(n)] = gate(-3000 - n, 3100 + n, -3000.5 - n, 3100.5 + n, QStringLiteral("Turn %1").arg(n));
    // A full copy to compare with, because the loop clears and reloads the live gates.
    const TSplitInfo saved = gates();
    const struct {
        const char* name;
        TSplitFileKind kind;
        QChar decimal;
        int splitsBack;
    } cases[] = {{"a.spl", TSplitFileKind::Spl, QLatin1Char('.'), 20},
                 {"b.spl", TSplitFileKind::Spl, QLatin1Char(','), 20},
                 {"c.ksf", TSplitFileKind::Ksf, QLatin1Char('.'), 6}};
    for (const auto& c : cases) {
        // Case b is saved with a comma and loaded below with a point as the program's separator,
        // so the load must take the separator from the file.
        service->DecimalSeparator = c.decimal;
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(service->SaveSplitFile(path, c.kind));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("[Split 3 \xAC Turn 3]\r\n")) << c.name;
        // Equal counts mean that no line feed stands without its carriage return, whatever the
        // platform.
        EXPECT_EQ(content.count("\n"), content.count("\r\n"));
        service->ClearSplits();
        service->DecimalSeparator = QLatin1Char('.');
        service->LoadSplitFile(path);
        // Ksf files store whole steps of 0.00001, so the comparison allows one such step.
        EXPECT_TRUE(sameGate(gates().StartFinish, saved.StartFinish, 1e-5)) << c.name;
        EXPECT_TRUE(sameGate(gates().Finish, saved.Finish, 1e-5)) << c.name;
        for (int n = 1; n <= 20; ++n) {
            const bool expected = n <= c.splitsBack;
            EXPECT_EQ(gates().Splits[size_t(n)].IsSet(), expected) << c.name << " split " << n;
            if (expected) {
                EXPECT_EQ(gates().Splits[size_t(n)].Name, QStringLiteral("Turn %1").arg(n));
            }
        }
        // The Ksf case brings back 6 of the 20 splits. Restoring the copy lets a further case
        // start from the full set.
        gates() = saved;
    }
}

TEST_F(SplitFilesTest, KsfSaveWritesSixSplitsAsIntegers)
{
    gates().StartFinish = gate(-0.0025, 0.0025, 1, 2);
    const QByteArray content = SplitFiles::Format(gates(), TSplitFileKind::Ksf, 20, QLatin1Char('.'), QDateTime());
    // The longitude is negated on writing too: -0.0025 becomes 250 and 1 becomes -100000, while
    // the latitude 2 becomes 200000. The content starts with the first header, so a null date does
    // no harm here.
    EXPECT_TRUE(content.startsWith("[Start Finish]\r\n250 250 -100000 200000\r\n\r\n[Finish]\r\n"));
    // Six splits are written although 20 are passed in as the count, and unset ones are written as
    // well.
    EXPECT_EQ(content.count("[Split "), 6);
}

TEST_F(SplitFilesTest, FailedSaveKeepsTheOldFile)
{
    const QString path = write(QStringLiteral("keep.spl"), SplFile);
    // Makes the write fail after 40 bytes, part way through the new content. The old file must
    // survive byte for byte.
    TSafeSave::SetFailureAfterBytes(40);
    EXPECT_FALSE(service->SaveSplitFile(path, TSplitFileKind::Spl));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), SplFile);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.calls()[0].text.startsWith(QStringLiteral("The file could not be saved"))) << dialogs.calls()[0].text.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1); // no temporary file left behind
}

TEST_F(SplitFilesTest, ClearKeepsNamesAndRedraws)
{
    gates().Splits[1] = gate(1, 2, 3, 4, QStringLiteral("Hairpin"));
    // Reset so that the count below covers the one call to ClearSplits(), which must ask for a
    // single redraw.
    refreshes = 0;
    service->ClearSplits();
    EXPECT_FALSE(gates().Splits[1].IsSet());
    EXPECT_EQ(gates().Splits[1].Name, QStringLiteral("Hairpin"));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(SplitFilesTest, MissingFileIsIgnored)
{
    gates().StartFinish = gate(1, 2, 3, 4);
    // No file of this name was written. Unlike a damaged file, a missing one gives no message.
    service->LoadSplitFile(folder.filePath(QStringLiteral("none")));
    EXPECT_TRUE(sameGate(gates().StartFinish, gate(1, 2, 3, 4)));
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

} // namespace

namespace {
TEST_F(SplitFilesTest, GateWidthFromTheDisplayUnit)
{
    globals->UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Metres);
    EXPECT_TRUE(service->SetGateWidth(QStringLiteral("12.5")));
    EXPECT_DOUBLE_EQ(gates().GateWidth, 12.5);
    EXPECT_EQ(service->GateWidthCaption(), Translations::tr("IDS_GATEWIDTH") + QStringLiteral(" (m)"));
    EXPECT_EQ(service->GateWidthText(), QStringLiteral("12.50"));
    // The width is saved as soon as it is set, and read back here from the settings with 0.0 as
    // the fallback.
    EXPECT_DOUBLE_EQ(RegistryRoutines.FloatValue(QStringLiteral("\\Lap Timing"), QStringLiteral("Gate Width"), 0.0,
                                                 RegistryRead, false),
                     12.5);

    globals->UnitsOfMeasurement.SetDistanceUnit(TUnitsOfMeasurement::Feet);
    EXPECT_TRUE(service->SetGateWidth(QStringLiteral("100")));
    // The width is kept in metres whatever the display unit: 100 feet * 0.3048 = 30.48. The text
    // is converted back for display and shows "100.00".
    EXPECT_DOUBLE_EQ(gates().GateWidth, 30.48);
    EXPECT_EQ(service->GateWidthText(), QStringLiteral("100.00"));
    EXPECT_TRUE(service->GateWidthCaption().endsWith(QStringLiteral(" (f)")));

    // A width must be a number above zero. "nan" needs a check of its own, since Qt's conversion
    // accepts it, and a refused text leaves the last width in place.
    for (const char* text : {"wide", "", "-3", "0", "nan"}) {
        EXPECT_FALSE(service->SetGateWidth(QLatin1String(text))) << text;
        EXPECT_DOUBLE_EQ(gates().GateWidth, 30.48) << text;
    }
}

TEST_F(SplitFilesTest, SplitCountAskedAndChecked)
{
    QString shown;
    const QString before = QString::number(globals->Constants.NumberOfSplits);
    // The function passed in takes the place of the input box. It receives the current count as
    // its second argument, recorded here, and returns the text the user would have typed.
    EXPECT_TRUE(service->AskMaxSplits([&shown](const QString&, const QString& text) {
        shown = text;
        return std::optional<QString>(QStringLiteral("8"));
    }));
    EXPECT_EQ(shown, before);
    EXPECT_EQ(globals->Constants.NumberOfSplits, 8);
    EXPECT_EQ(service->MaxSplitsCaption(), Translations::tr("IDS_SETMAXSPLITS") + QStringLiteral(" - 8"));
    // 300 and -1 are numbers but out of range, and "many" is no number. The answer is false for
    // each, and the count of 8 must survive.
    for (const char* text : {"300", "-1", "many"})
        EXPECT_FALSE(service->AskMaxSplits([text](const QString&, const QString&) {
            return std::optional<QString>(QLatin1String(text));
        }));
    // An empty optional means that the user cancelled, which also gives false and changes nothing.
    EXPECT_FALSE(service->AskMaxSplits([](const QString&, const QString&) { return std::optional<QString>(); }));
    EXPECT_EQ(globals->Constants.NumberOfSplits, 8);
}
} // namespace

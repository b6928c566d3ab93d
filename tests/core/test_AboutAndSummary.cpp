// What the About and summary windows compute: caption, placing, the support mail, the operating-system
// line, the memory read, and the logger summary's sections, tables and padding.
#include "core/uAboutLogic.h"
#include "core/uGlobal_Variables.h"
#include "core/uLoggerSummary.h"
#include "core/uWindowsVersion.h"
#include "platform/SystemInfo.h"
#include "platform/Translations.h"

#include <QDir>
#include <QLocale>
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

// The folder goes in both cases, the extension only where there is one; cutting a fixed four
// characters would spoil the first name.
TEST(AboutLogic, CaptionKeepsANameWithoutExtensionWhole)
{
    EXPECT_EQ(AboutLogic::Caption(QStringLiteral("/usr/bin/ZavoTools")), QStringLiteral("About ZavoTools"));
    EXPECT_EQ(AboutLogic::Caption(QStringLiteral("C:/Tools/ZavoTools.exe")), QStringLiteral("About ZavoTools"));
}

TEST(AboutLogic, CentresOnTheMonitorThatShowsTheMainWindow)
{
    // The second monitor lies at negative x in this layout, where centring and the choice of
    // monitor must still work.
    const std::vector<QRect> leftOfPrimary = {QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
    const std::vector<QRect> rightOfPrimary = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize about(416, 392);
    struct Case {
        const std::vector<QRect>* monitors;
        QRect main;
        int monitor;
        QPoint place;
    };
    // The place is the monitor's corner plus half the space left over: on the left monitor -1280 +
    // (1280 - 416) / 2 = -848 and (1024 - 392) / 2 = 316. In the fourth row the window spans x
    // 1500 to 2609, with 420 pixels on the first monitor and 689 on the second, so the second is
    // chosen.
    const Case cases[] = {
        {&leftOfPrimary, QRect(-1200, 0, 1109, 165), 1, QPoint(-848, 316)},
        {&rightOfPrimary, QRect(2000, 0, 1109, 165), 1, QPoint(2352, 316)},
        {&rightOfPrimary, QRect(100, 0, 1109, 165), 0, QPoint(752, 344)},
        {&rightOfPrimary, QRect(1500, 0, 1109, 165), 1, QPoint(2352, 316)}, // mostly on the second
        {&rightOfPrimary, QRect(9000, 9000, 100, 100), 1, QPoint(2352, 316)}, // off every monitor
    };
    for (const Case& c : cases) {
        const int index = AboutLogic::NearestMonitor(*c.monitors, c.main);
        EXPECT_EQ(index, c.monitor);
        EXPECT_EQ(AboutLogic::CentreOn((*c.monitors)[size_t(index)], about), c.place);
    }
    // With no monitors the answer is still 0, so a caller must not use it as an index before
    // checking that the list has entries.
    EXPECT_EQ(AboutLogic::NearestMonitor({}, QRect(0, 0, 10, 10)), 0);
    // Halves are cut toward zero on a monitor left of the primary one.
    EXPECT_EQ(AboutLogic::CentreOn(QRect(-1281, -3, 1281, 1), QSize(0, 0)), QPoint(-640, -2));
}

TEST(AboutLogic, SupportMailCarriesTheLoggerAndTheComputer)
{
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    globals.ZAVOType.Model = 8;
    // The ampersand here and the hash in the GPS version come out unchanged in the body; any
    // escaping for a mail link has to happen after this function.
    globals.ZAVOType.SerialNumber = QStringLiteral("A&B 12");
    globals.ZAVOType.FirmwareVersion = QStringLiteral("2.1");
    globals.ZAVOType.FirmwareRevision = 33;
    globals.ZAVOType.HardwareRevision = 4;
    globals.ZAVOType.GPSVersion = QStringLiteral("G7#");
    // One slot in the middle is filled: the empty ones before and after it must add no lines.
    globals.ZAVOType.Modules[2] = {QStringLiteral("Yaw"), QStringLiteral("Y1"), QStringLiteral("1.0")};
    globals.VersionInfo.ProgramVersion = QStringLiteral("3.0.0 (Build 1)");
    globals.VersionInfo.WinVer.Text = QStringLiteral("Debian (Build 6.1)");
    globals.VersionInfo.SetCPUSpeed(QStringLiteral("2400.0 MHz"));
    // The processor name is that of the machine running the test, so it is asked for and put in
    // rather than written out.
    const QString expected = QStringLiteral(
        "\r\nZAVOTeko  Serial Number - A&B 12\r\nFirmware Version - 2.1 Revision 33\r\nHardware Revision - 4\r\n"
        "GPS Version - G7#\r\n\r\nModules -\r\nYaw Serial Number - Y1 Firmware Revision - 1.0\r\n\r\n"
        "Software Version - 3.0.0 (Build 1)\r\nComputer Details - Debian (Build 6.1)\r\n"
        "Processor Details - %1 2400.0 MHz\r\n")
                                 .arg(TVersionInfo::GetCPUText());
    EXPECT_EQ(AboutLogic::SupportMailBody(globals), expected);
    // The logger's data is still set, yet in this edition the body shrinks to a single line break.
    globals.Constants.Edition = 2;
    EXPECT_EQ(AboutLogic::SupportMailBody(globals), QStringLiteral("\r\n"));
    EXPECT_EQ(AboutLogic::ModelWord(9), QStringLiteral("ZVS-RN "));
    // A model without a word gives an empty string, not a placeholder.
    EXPECT_TRUE(AboutLogic::ModelWord(10).isEmpty());
    EXPECT_NE(AboutLogic::Contacts(0).SupportAddress, AboutLogic::Contacts(0).MailAddress);
}

// The parts are name, edition, build in brackets and service pack. A missing part takes its own
// blank or wording with it, so the Debian text has one blank before the bracket and no trailing
// "with". Two blanks before "with" are expected.
TEST(OperatingSystemText, JoinsOnlyThePartsThereAre)
{
    EXPECT_EQ(TOSInfo::VersionText(QStringLiteral("Windows XP"), QStringLiteral("Professional"),
                                   QStringLiteral("2600"), QStringLiteral("Service Pack 3")),
              QStringLiteral("Windows XP Professional (Build 2600)  with Service Pack 3"));
    EXPECT_EQ(TOSInfo::VersionText(QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QString(),
                                   QStringLiteral("6.1.0-18-amd64"), QString()),
              QStringLiteral("Debian GNU/Linux 12 (bookworm) (Build 6.1.0-18-amd64)"));
    // This reads the machine running the test, so only the form can be checked: some text, and no
    // "with" left hanging without a service pack.
    EXPECT_FALSE(TOSInfo::FillVersionInfo().endsWith(QStringLiteral("with ")));
    EXPECT_FALSE(TOSInfo::FillVersionInfo().isEmpty());
}

// The values are given in kB and returned in bytes, 1024 to one. The second MemTotal has no number
// and must not replace the first, and the line without a colon is passed over.
TEST(SystemMemory, ReadsTotalAndAvailableKilobytes)
{
    const SystemInfo::MemoryStatus status = SystemInfo::parseMeminfo(
        "MemTotal:       16318312 kB\nMemFree:  100 kB\nMemAvailable:   12000000 kB\nbad line\nMemTotal: x kB\n");
    EXPECT_EQ(status.TotalBytes, 16318312ULL * 1024);
    // Comes from MemAvailable; the MemFree line with its 100 kB is there to show that it is not
    // taken instead.
    EXPECT_EQ(status.AvailableBytes, 12000000ULL * 1024);
    EXPECT_EQ(SystemInfo::parseMeminfo("").TotalBytes, 0U);
    EXPECT_GT(SystemInfo::memoryStatus().TotalBytes, 0U);
}

TEST(LoggerSummaryTables, LogRateBySettingAndModel)
{
    struct Case {
        int model, code;
        double hz;
    };
    const Case cases[] = {{1, 0, 100}, {1, 2, 33.3}, {1, 8, 1},  {1, 9, 100}, {8, 0, 10}, {8, 200, 10},
                          {0, 0, 20},  {3, 5, 0.5},  {3, 6, 20}, {3, -1, 20}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LoggerSummary::LogRate(c.model, c.code), c.hz) << c.model << " " << c.code;
}

// For model 0 the revision character picks the table, so code 9 gives 20 for '2', 10 for '0' and 5
// for '>'. Models 1 and 8 have rates of their own. Codes without an entry must still give a rate:
// 7 on model 1 gives 20.
TEST(LoggerSummaryTables, SerialOutputByModelAndUnitType)
{
    struct Case {
        int model;
        char revision;
        int code, hz;
    };
    const Case cases[] = {{1, 'A', 0, 5},  {1, 'A', 3, 100}, {1, 'A', 7, 20}, {8, 'A', 2, 10}, {0, '$', 0, 20},
                          {0, ':', 4, 1},  {0, '2', 9, 20},  {0, '0', 0, 10}, {0, '0', 9, 10}, {0, '>', 1, 5},
                          {0, '>', 3, 2},  {0, '>', 9, 5},   {0, 'Q', 0, 5},  {0, 'Q', 2, 20}, {0, 'Q', 9, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(LoggerSummary::SerialOutputRate(c.model, c.revision, c.code), c.hz)
            << c.model << " " << c.revision << " " << c.code;
}

// The result is the free share in percent of 980991. Half of that used leaves 50; 2,000,000 used
// would come to about -104 and is held at 0.
TEST(LoggerSummaryTables, MemoryFreeStaysWithinItsRange)
{
    EXPECT_DOUBLE_EQ(LoggerSummary::MemoryFree(0), 100.0);
    EXPECT_NEAR(LoggerSummary::MemoryFree(980991 / 2.0), 50.0, 1e-9);
    EXPECT_DOUBLE_EQ(LoggerSummary::MemoryFree(2'000'000), 0.0);
}

TEST(LoggerSummaryPadding, LabelsArePaddedToAtLeastTheTemplate)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    const QFontMetrics metrics(font);
    // The measuring function is passed in, so the padding follows whatever font the caller draws
    // with.
    const auto width = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    const QString templateText = QStringLiteral("Report Generator") + QString(10, QLatin1Char(' '));
    const QString item = LoggerSummary::Item(QStringLiteral("Summary"), QStringLiteral("1.0"), templateText, width);
    ASSERT_TRUE(item.endsWith(QStringLiteral("1.0")));
    // Cuts off the three characters of "1.0", leaving the label with its blanks.
    const QString padded = item.chopped(3);
    EXPECT_GE(width(padded), width(templateText));
    EXPECT_LT(width(padded.chopped(1)), width(templateText)); // no blank more than needed
    const QString wide = QStringLiteral("A label much wider than the template text");
    // A label already wider than the template gets no blank at all, so the value follows it
    // directly.
    EXPECT_EQ(LoggerSummary::Item(wide, QStringLiteral("v"), templateText, width), wide + QStringLiteral("v"));
    // Without a label the whole row is empty and the value is dropped with it.
    EXPECT_TRUE(LoggerSummary::Item(QString(), QStringLiteral("v"), templateText, width).isEmpty());
}

namespace
{
struct SummaryCase {
    int model;
    char revision;
    // Covers both the log rate and the log conditions rows, which come and go together.
    bool rateRows;
    // The Kalman filter and high dynamics rows, expected for model 1 alone.
    bool modelOneRows;
    size_t sections;
};

// Keeps each row's text up to its first blank, so a label of several words is known by its first.
QStringList labelsOf(const TSummarySection& section)
{
    QStringList labels;
    for (const QString& item : section.Items)
        labels << item.section(QLatin1Char(' '), 0, 0);
    return labels;
}
} // namespace

TEST(FillLoggerSummary, RowsAndSectionsFollowModelAndUnitType)
{
    (void)Translations::load(Translations::English);
    const SummaryCase cases[] = {{1, 'A', true, true, 4},   {0, 'A', true, false, 4}, {5, 'A', false, false, 4},
                                 {6, 'A', false, false, 4}, {9, 'A', false, false, 4}, {0, ':', false, false, 4},
                                 {0, '2', false, false, 4}, {8, 'A', true, false, 3}};
    // One unit for each character, so the padding does not depend on the fonts installed.
    const auto width = [](const QString& text) { return int(text.size()); };
    // The numbers in the form of the locale of the language chosen.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const SummaryCase& c : cases) {
        TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
        globals.ZAVOType.Model = quint8(c.model);
        globals.ZAVOType.GPSRevision = c.revision;
        TSummaryInputs inputs;
        // Code 2 is 33.3 Hz for model 1, which the German locale set above turns into "33,3 Hz".
        inputs.Settings.LogRateCode = 2;
        inputs.Settings.Dynamics = 10;
        const std::vector<TSummarySection> sections = FillLoggerSummary(globals, inputs, width);
        ASSERT_EQ(sections.size(), c.sections) << c.model;
        const QString settings = sections[0].Items.join(QLatin1Char('\n'));
        EXPECT_EQ(settings.contains(QStringLiteral("Log Rate")), c.rateRows) << c.model << c.revision;
        EXPECT_EQ(settings.contains(QStringLiteral("Log Conditions")), c.rateRows) << c.model << c.revision;
        EXPECT_EQ(settings.contains(QStringLiteral("Kalman Filter")), c.modelOneRows) << c.model;
        EXPECT_EQ(settings.contains(QStringLiteral("High Dynamics")), c.modelOneRows) << c.model;
        EXPECT_TRUE(settings.contains(QStringLiteral("100,00 %"))) << settings.toStdString();
        if (c.model == 1) {
            EXPECT_TRUE(settings.contains(QStringLiteral("33,3 Hz")));
        }
        EXPECT_EQ(sections.back().Caption, QStringLiteral("Computer Details"));
        // Counted from the end, because model 8 has one section fewer and an index from the front
        // would shift.
        EXPECT_EQ(sections[sections.size() - 2].Items.size(), 11);
        EXPECT_EQ(sections[0].Colour, QColor(201, 222, 245));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST(FillLoggerSummary, ModulesOrNoneFound)
{
    (void)Translations::load(Translations::English);
    TGlobalVariables globals(QStringLiteral("ZAVO Tools"));
    const auto width = [](const QString& text) { return int(text.size()); };
    std::vector<TSummarySection> sections = FillLoggerSummary(globals, {}, width);
    // With no module set the section keeps one row that says so, rather than being empty.
    EXPECT_EQ(sections[1].Items, QStringList{QStringLiteral("None Found")});
    globals.ZAVOType.Modules[0] = {QStringLiteral("Yaw"), QStringLiteral("Y7"), QStringLiteral("2")};
    // Has a name and a revision but no serial number, and is left out of the rows expected below.
    globals.ZAVOType.Modules[5] = {QStringLiteral("Temp"), QString(), QStringLiteral("1")};
    sections = FillLoggerSummary(globals, {}, width);
    EXPECT_EQ(sections[1].Items,
              QStringList{QStringLiteral("Yaw Serial Number - Y7 Firmware Revision - 2")});
    EXPECT_EQ(labelsOf(sections[2]).first(), QStringLiteral("Software"));
}

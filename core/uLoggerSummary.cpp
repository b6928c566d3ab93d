/*
 * Turns the logger record, the settings read from the logger and the system figures into
 * captioned, coloured lists of text lines. Each section except the modules first collects label
 * and value pairs, then picks a padding template wide enough for all its labels, and last has Item
 * pad each label so that the values line up. Widths are measured through the function the caller
 * passes, so the result fits only the font that function measures. FillLoggerSummary puts the
 * sections in order; the rate and memory functions are plain calculations and keep no state.
 */
#include "uLoggerSummary.h"

#include "uGlobal_Variables.h"
#include "platform/RegionalSettings.h"
#include "platform/Translations.h"

#include <algorithm>

namespace
{
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString generalNumber(double value)
{
    return RegionalSettings::ShownGeneral(value, 15);
}

// The template a section's labels are padded to: the given one, or wider where a label in the user's
// language would otherwise run into its value.
QString roomyTemplate(const QString& templateText, const QStringList& labels,
                      const std::function<int(const QString&)>& width)
{
    constexpr int LeastGap = 2; // blanks between the widest label and its value
    // Grows to the widest label plus the gap and never shrinks below the given template. If width
    // counts characters, a template of 18 with labels of 12 and 20 ends at 22, the longer label
    // and its two blanks.
    QString roomy = templateText;
    for (const QString& label : labels)
        if (width(label + blanks(LeastGap)) > width(roomy))
            roomy = label + blanks(LeastGap);
    return roomy;
}

// Takes a vector or a plain array of pairs alike. The labels must be the ones later passed to
// Item, or the template would be measured on other texts.
template <typename Rows>
QStringList labelsOf(const Rows& rows)
{
    QStringList labels;
    for (const auto& [label, value] : rows)
        labels << label;
    return labels;
}

// The revision is a character code held in an int: '2' stands for 50 here, not for the number 2.
bool isUnitTypeGroup(int revision)
{
    return revision == '$' || revision == '\'' || revision == ')' || revision == '2' || revision == ':';
}

// Values other than 1 and 2, 0 among them, count as logging only when moving.
QString logConditionText(int condition)
{
    if (condition == 1)
        return Translations::tr("IDS_LOGCONTINUOUS");
    if (condition == 2)
        return Translations::tr("IDS_LOGADVANCED");
    return Translations::tr("IDS_LOGWHENMOVING");
}

QString dynamicsText(int dynamics)
{
    if (dynamics == 4)
        return Translations::tr("IDS_LOWDYNAMICS");
    if (dynamics == 10)
        return Translations::tr("IDS_HIGHDYNAMICS");
    return Translations::tr("IDS_NORMAL");
}

// The rows depend on the model and the GPS revision, so they are collected first and the template
// is chosen afterwards. Model 1 has two rows of its own, for the filter values and the dynamics.
TSummarySection settingsSection(const TGlobalVariables& globals, const TSummaryInputs& in,
                                const std::function<int(const QString&)>& width)
{
    const TZAVOType& logger = globals.ZAVOType;
    const int language = globals.Options.Language;
    // The label the template starts from depends on the language: one text for languages 1 and 2,
    // another for the rest. The ten blanks are the usual distance to the values; roomyTemplate
    // widens it where a label needs more.
    const QString givenTemplate =
        Translations::tr(language == 1 || language == 2 ? "IDS_LOGCONDITIONS" : "IDS_HARDWARE_REVISION") + blanks(10);
    const bool modelOne = logger.Model == 1;
    // Models 5, 6 and 9 show neither log rate nor log condition, and nor does any model whose
    // revision is ':' or '2'.
    const bool rateRows = !(logger.Model == 5 || logger.Model == 6 || logger.Model == 9 ||
                            logger.GPSRevision == ':' || logger.GPSRevision == '2');
    const TZAVOSummarySettings& s = in.Settings;
    std::vector<std::pair<QString, QString>> rows = {
        {Translations::tr("IDS_VERSION"), logger.FirmwareVersion},
        {Translations::tr("IDS_REVISION"), QString::number(logger.FirmwareRevision)},
        {Translations::tr("IDS_SERIALNUMBER"), logger.SerialNumber},
        {Translations::tr("IDS_HARDWARE_REVISION"), QString::number(logger.HardwareRevision)}};
    if (rateRows) {
        const double rate = LoggerSummary::LogRate(logger.Model, s.LogRateCode);
        rows.push_back({Translations::tr("IDS_LOGRATE"),
                        RegionalSettings::ShownNumber(rate, 1) + QStringLiteral(" Hz")});
        rows.push_back({Translations::tr("IDS_LOGCONDITIONS"), logConditionText(s.LogCondition)});
    }
    rows.push_back({Translations::tr("IDS_MEMFREE"),
                    RegionalSettings::ShownNumber(LoggerSummary::MemoryFree(in.MemoryUsed), 2) + QStringLiteral(" %")});
    if (modelOne)
        rows.push_back({Translations::tr("IDS_KALMANFILTER"),
                        QStringLiteral("Pf - %1 Vf - %2").arg(s.Pf).arg(s.Vf)});
    rows.push_back({Translations::tr("IDS_GPSVERSION"), logger.GPSVersion});
    if (modelOne)
        rows.push_back({Translations::tr("IDS_GPSOPTIMISATION"), dynamicsText(s.Dynamics)});
    rows.push_back({Translations::tr("IDS_SERIALOUTPUT"),
                    QString::number(LoggerSummary::SerialOutputRate(logger.Model, logger.GPSRevision,
                                                                    s.SerialOutputCode)) +
                        QStringLiteral(" Hz")});
    // Must stay below the last push_back: a row added later would not be measured, and its label
    // could run into its value.
    const QString templateText = roomyTemplate(givenTemplate, labelsOf(rows), width);
    TSummarySection section;
    section.Caption = globals.Constants.Edition == 3 ? Translations::tr("IDS_TDLBOXSETTINGS")
                                                     : Translations::tr("IDS_SUM_ZAVOSETTINGS");
    section.Colour = QColor(201, 222, 245);
    // Item returns nothing for an empty label, which would leave a blank line in the list, so such
    // a row is skipped.
    for (const auto& [label, value] : rows)
        if (!label.isEmpty())
            section.Items << LoggerSummary::Item(label, value, templateText, width);
    return section;
}

// These lines are plain sentences without padding, so no width function is needed. A module
// without a serial number is left out, and if none remains a single line says so, which keeps the
// section from being empty.
TSummarySection modulesSection(const TGlobalVariables& globals)
{
    TSummarySection section;
    section.Caption = globals.Constants.Edition == 3 ? Translations::tr("IDS_UNDQMODULES")
                                                     : Translations::tr("IDS_SUM_MODULES");
    section.Colour = QColor(245, 201, 222);
    for (const TModules& module : globals.ZAVOType.Modules)
        if (!module.SerialNumber.isEmpty())
            section.Items << module.Name + QLatin1Char(' ') + Translations::tr("IDS_SERIALNUMBER") +
                                 QStringLiteral(" - ") + module.SerialNumber + QLatin1Char(' ') + Translations::tr("IDS_SUM_FIRMWAREREVISION") + QStringLiteral(" - ") +
                                 module.Firmware;
    if (section.Items.isEmpty())
        section.Items << Translations::tr("IDS_NONEFOUND");
    return section;
}

// Unlike the settings, these rows are the same for each model; the edition changes just one label.
TSummarySection softwareSection(const TGlobalVariables& globals, const std::function<int(const QString&)>& width)
{
    const TVersionInfo& v = globals.VersionInfo;
    const std::pair<QString, QString> rows[] = {
        {Translations::tr("IDS_SUM_SOFTWAREVERSION"), v.ProgramVersion},
        {globals.Constants.Edition == 3 ? Translations::tr("IDS_SUM_TINDRELSETUP") : Translations::tr("IDS_SUM_ZAVOSETUP"),
         v.ZAVOSetUpVersion},
        {Translations::tr("IDS_SUMMARY"), v.SummaryVersion},
        {Translations::tr("IDS_SUM_LIVEDATA"), v.LiveDataVersion},
        {Translations::tr("IDS_SUM_REALTIMEPLOT"), v.RealTimePlotVersion},
        {Translations::tr("IDS_TERMINAL"), v.TerminalVersion},
        {Translations::tr("IDS_REPGEN"), v.ReportGeneratorVersion},
        {Translations::tr("IDS_SUM_GRAPHMODULE"), v.GraphModuleVersion},
        {Translations::tr("IDS_KALMANFILTER"), v.KalmanFilterVersion},
        {Translations::tr("IDS_SUM_CONFIG"), v.ConfigVersion},
        {Translations::tr("IDS_DL_CAPTION"), v.DiskLoggingVersion}};
    const QString templateText = roomyTemplate(Translations::tr("IDS_REPGEN") + blanks(10), labelsOf(rows), width);
    TSummarySection section{Translations::tr("IDS_SUM_SOFTWAREVERSION"), QColor(231, 214, 180), {}};
    for (const auto& [label, value] : rows)
        section.Items << LoggerSummary::Item(label, value, templateText, width);
    return section;
}

// The memory figures arrive in bytes and are divided as doubles, so a part of a KB is kept: 1536
// bytes give 1.5 before the number is formatted.
TSummarySection computerSection(const TGlobalVariables& globals, const TSummaryInputs& in,
                                const std::function<int(const QString&)>& width)
{
    const std::pair<QString, QString> rows[] = {
        {Translations::tr("IDS_SUM_OPERATINGSYSTEM"), globals.VersionInfo.WinVer.Text},
        {Translations::tr("IDS_SUM_PROCESSORTYPE"), TVersionInfo::GetCPUText()},
        {Translations::tr("IDS_SUM_PROCESSORSPEED"), globals.VersionInfo.CPUSpeed()},
        {Translations::tr("IDS_SUM_AVAILABLEMEMORY"), generalNumber(double(in.AvailableMemory) / 1024) + QStringLiteral(" KB")},
        {Translations::tr("IDS_SUM_TOTALMEMORY"), generalNumber(double(in.TotalMemory) / 1024) + QStringLiteral(" KB")}};
    const QString templateText =
        roomyTemplate(Translations::tr("IDS_SUM_PROCESSORSPEED") + blanks(5), labelsOf(rows), width);
    TSummarySection section{Translations::tr("IDS_SUM_COMPUTERDETAILS"), QColor(177, 205, 179), {}};
    for (const auto& [label, value] : rows)
        section.Items << LoggerSummary::Item(label, value, templateText, width);
    return section;
}
} // namespace

namespace LoggerSummary
{
// The code is an index into the model's table, so code 2 is 33.3 Hz for model 1 but 5 Hz for the
// others. A code outside the table gives that table's first rate, 100 or 20, and model 8 has 10 Hz
// whatever the code.
double LogRate(int model, int code)
{
    static constexpr double modelOne[] = {100, 50, 33.3, 25, 20, 10, 5, 2, 1};
    static constexpr double others[] = {20, 10, 5, 2, 1, 0.5};
    if (model == 8)
        return 10;
    if (model == 1)
        return code >= 0 && code < 9 ? modelOne[code] : 100;
    return code >= 0 && code < 6 ? others[code] : 20;
}

// The model decides before the GPS revision: models 8 and 1 never reach the revision tests. Code 1
// gives 20 Hz for model 1, 10 Hz for revision '0' and 5 Hz for '>'.
int SerialOutputRate(int model, int gpsRevision, int code)
{
    static constexpr int modelOne[] = {5, 20, 50, 100, 20};
    static constexpr int group[] = {20, 10, 5, 2, 1};
    static constexpr int zero[] = {10, 10, 5, 2, 1};
    static constexpr int greater[] = {5, 5, 5, 2, 1};
    static constexpr int other[] = {5, 20, 20, 20, 20};
    // One test guards all five tables, so each must keep five entries. The rate for an unknown
    // code is not always the first entry: model 1 falls back to 20 Hz, while its code 0 means 5
    // Hz.
    const bool known = code >= 0 && code < 5;
    if (model == 8)
        return 10;
    if (model == 1)
        return known ? modelOne[code] : 20;
    if (isUnitTypeGroup(gpsRevision))
        return known ? group[code] : 20;
    if (gpsRevision == '0')
        return known ? zero[code] : 10;
    if (gpsRevision == '>')
        return known ? greater[code] : 5;
    return known ? other[code] : 20;
}

// Works out the used share of 980991 and subtracts it from 100: a count of 98099.1 leaves 90 per
// cent, and one of 1200000 is held at 0.
double MemoryFree(double memoryUsed)
{
    // A count beyond the memory's size would show below 0 per cent.
    return std::clamp(100.0 - memoryUsed / 980991.0 * 100.0, 0.0, 100.0);
}

// Adds blanks until the label is at least as wide as the template. Counting characters, a label of
// 4 and a template of 12 give 8 blanks. In a proportional font the label can end up to one blank
// too wide, so values line up to within a blank. A label already as wide as the template gets no
// blank at all, which is why the sections call roomyTemplate first.
QString Item(const QString& label, const QString& value, const QString& templateText,
             const std::function<int(const QString&)>& width)
{
    if (label.isEmpty())
        return {};
    QString text = label;
    const int wanted = width(templateText);
    // Each blank widens the label; the guard ends a width function that never grows.
    for (int guard = 0; width(text) < wanted && guard < 1000; ++guard)
        text += QLatin1Char(' ');
    return text + value;
}
} // namespace LoggerSummary

// width is called many times, once per added blank and more, so it should be cheap, and it must
// hold a callable function: an empty one throws when the first label is measured.
std::vector<TSummarySection> FillLoggerSummary(const TGlobalVariables& globals, const TSummaryInputs& inputs,
                                               const std::function<int(const QString&)>& width)
{
    std::vector<TSummarySection> sections;
    sections.push_back(settingsSection(globals, inputs, width));
    if (globals.ZAVOType.Model != 8)
        sections.push_back(modulesSection(globals));
    sections.push_back(softwareSection(globals, width));
    sections.push_back(computerSection(globals, inputs, width));
    return sections;
}

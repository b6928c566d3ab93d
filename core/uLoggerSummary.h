#pragma once
// The logger summary's four sections (logger settings, modules, software versions, computer) built from the
// logger record, the settings the summary read returns and the system texts. No widgets: the label widths
// come from a function the window passes.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TGlobalVariables;

/// The logger settings the summary read returns (bytes as the logger keeps them).
struct TZAVOSummarySettings {
    int LogRateCode = 0;
    int LogCondition = 0; ///< 1 continuous, 2 advanced options, else only when moving
    int SerialOutputCode = 0;
    int Pf = 0; ///< GPS filter values (model 1)
    int Vf = 0;
    int Dynamics = 0; ///< 4 low, 10 high, else normal (model 1)
};

/// Everything the summary shows besides the logger record.
struct TSummaryInputs {
    TZAVOSummarySettings Settings;
    double MemoryUsed = 0.0;     ///< the live sample's memory-used count
    quint64 TotalMemory = 0;     ///< bytes
    quint64 AvailableMemory = 0; ///< bytes
};

/// One section: caption, colour and its lines.
struct TSummarySection {
    QString Caption;
    QColor Colour;
    QStringList Items;
};

namespace LoggerSummary
{
/// Log rate in Hz of a log-rate code for a model.
[[nodiscard]] double LogRate(int model, int code);
/// Serial-output rate in Hz of a code for a model and unit-type code.
[[nodiscard]] int SerialOutputRate(int model, int gpsRevision, int code);
/// Free memory in per cent of a memory-used count, kept within 0..100.
[[nodiscard]] double MemoryFree(double memoryUsed);
/// label padded with blanks while its width is below the template's, then value; nothing for an empty
/// label.
[[nodiscard]] QString Item(const QString& label, const QString& value, const QString& templateText,
                           const std::function<int(const QString&)>& width);
} // namespace LoggerSummary

/// The sections in order; model 8 has no modules section. width measures a text in the items' font.
[[nodiscard]] std::vector<TSummarySection> FillLoggerSummary(const TGlobalVariables& globals,
                                                             const TSummaryInputs& inputs,
                                                             const std::function<int(const QString&)>& width);

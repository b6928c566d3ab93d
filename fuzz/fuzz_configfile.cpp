// Feeds arbitrary bytes to the configuration file reader: the frame, every section reader (desktop, channels
// and axes, advanced graph, graph runs, report generator, logger settings). Whatever the input, a section that reads writes out again in a form that reads back to the same
// bytes, and CR LF line ends read as LF ones do.
#include "config/uConfigAdvancedGraph.h"
#include "config/uConfigChannelAxis.h"
#include "config/uConfigDesktop.h"
#include "config/uConfigFile.h"
#include "config/uConfigLoggerOptions.h"
#include "config/uConfigGraphRuns.h"
#include "config/uConfigReportGenerator.h"

#include <QByteArray>

#include <cstdlib>

namespace FuzzConfigfile
{
namespace
{
void require(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray written(const TReportSettings& settings)
{
    ConfigFile::TConfigWriter writer;
    writer.Frame({ConfigFile::Section::ReportGenerator});
    WriteReportSection(writer, settings, true);
    return writer.Bytes();
}

void checkReportSection(const ConfigFile::TConfigText& text, bool optionsOnly)
{
    TReportSettings settings;
    if (ReadReportSection(text, optionsOnly, QLatin1Char('.'), settings).State != TReportReadResult::Status::Read)
        return;
    const QByteArray first = written(settings);
    const std::optional<ConfigFile::TConfigText> again = ConfigFile::ParseConfigText(first).Text;
    require(again.has_value());
    TReportSettings reread;
    require(ReadReportSection(*again, false, QLatin1Char('.'), reread).State == TReportReadResult::Status::Read);
    require(written(reread) == first);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ConfigFile::TReadOutcome outcome = ConfigFile::ParseConfigText(bytes);
    if (!outcome.Text)
        return 0;
    checkReportSection(*outcome.Text, false);
    checkReportSection(*outcome.Text, true);
    (void)ReadGraphRunsSection(*outcome.Text);
    for (bool loggerSource : {false, true})
        (void)ReadDesktopSection(*outcome.Text, loggerSource);
    TChannelAxisSettings axes;
    (void)ReadChannelAxisSection(*outcome.Text, true, axes);
    TAdvancedGraphSettings look;
    (void)ReadAdvancedGraphSection(*outcome.Text, {}, look);
    TZAVO_Info info;
    info.Module(2).Kind = 11;
    info.Module(2).SerialNumber = 12345;
    info.Module(2).MakeChannels(3);
    TLoggerIdentity logger;
    logger.SerialNumber = QStringLiteral("012345");
    for (quint8 model : {quint8(1), quint8(5)}) {
        logger.Model = model;
        const TLoggerOptionsReadResult read = ReadLoggerOptionsSection(*outcome.Text, info, logger);
        if (read.State == TLoggerOptionsReadResult::Status::Read)
            ApplyLoggerOptions(read.Stage, info);
    }

    if (!bytes.contains('\r')) {
        QByteArray crlf = bytes;
        crlf.replace("\n", "\r\n");
        const ConfigFile::TReadOutcome windows = ConfigFile::ParseConfigText(crlf);
        require(windows.Text.has_value() && windows.Text->Lines == outcome.Text->Lines);
    }
    return 0;
}
} // namespace FuzzConfigfile

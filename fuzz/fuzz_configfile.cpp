// Feeds arbitrary bytes to the configuration file reader: the frame, the report generator section and the
// graph runs. Whatever the input, a section that reads writes out again in a form that reads back to the same
// bytes, and CR LF line ends read as LF ones do.
#include "config/uConfigFile.h"
#include "config/uConfigGraphRuns.h"
#include "config/uConfigReportGenerator.h"

#include <QByteArray>

#include <cstdlib>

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

    if (!bytes.contains('\r')) {
        QByteArray crlf = bytes;
        crlf.replace("\n", "\r\n");
        const ConfigFile::TReadOutcome windows = ConfigFile::ParseConfigText(crlf);
        require(windows.Text.has_value() && windows.Text->Lines == outcome.Text->Lines);
    }
    return 0;
}

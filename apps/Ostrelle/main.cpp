// Ostrelle: configures one add-on module over a serial port. One instance per user: a second start hands its
// settings file (or the calibration phrase) to the first and ends.
#include "core/uCheckPrevInst.h"
#include "core/uProgramStart.h"
#include "core/uSingleInstance.h"
#include "moduleprogram/uOstrelleProgram.h"
#include "platform/FontConfiguration.h"
#include "platform/IconStyle.h"
#include "platform/Translations.h"

#include <QApplication>

ZAVO_READ_FONT_CONFIGURATION_AT_LOAD

int main(int argc, char** argv)
{
    // The calibration phrase is an argument like a file's name, and so not among the options the help lists.
    const TCommandLineSyntax syntax{QStringLiteral("Ostrelle"), "IDS_CMD_OS_ABOUT", {}, "IDS_CMD_FILE",
                                  "IDS_CMD_OS_FILE"};
    const QString title = QLatin1String(Ostrelle::TOstrelleProgram::Title);
    // "--help" and "--version" need no display: answered before the windows' application object exists.
    if (const std::optional<int> end =
            ProgramStart::AnswerWithoutDisplay(argc, argv, [&](const QStringList& arguments) {
                return ProgramStart::TEarlyCommandLine{title, syntax,
                                                       ProgramStart::ParseCommandLine(syntax, arguments)};
            }))
        return *end;
    QApplication app(argc, argv);
    FontConfigurationReader fontConfiguration(FontConfigurationReader::Preload::UdevModule);
    QApplication::setStyle(new IconStyle);
    QApplication::setApplicationName(title);
    const TCommandLine line = ProgramStart::ParseCommandLine(syntax, QCoreApplication::arguments().mid(1));
    if (line.Do != TCommandLine::Action::Run)
        return ProgramStart::AnswerCommandLine(syntax, line);
    const QStringList& arguments = line.Arguments;

    TSingleInstance instance{QLatin1String(Ostrelle::TForm1::Caption)};
    QStringList handOver;
    const QString joined = JoinCommandLine(arguments);
    if (joined == QLatin1String(Ostrelle::TForm1::CalibrationPhrase)) {
        handOver << joined;
    } else if (!joined.isEmpty()) {
        const TCommandLineFile file = SplitCommandLinePath(joined);
        handOver << file.Folder + file.FileName;
    }
    if (instance.Check(handOver) == TSingleInstance::Outcome::HandedOver)
        return 0;

    ProgramStart::InstallWindowHelpers();
    ProgramStart::LoadStoredLanguage(true);

    fontConfiguration.Wait();
    Ostrelle::TOstrelleProgram program(handOver, &instance);
    program.Form().show();
    return QApplication::exec();
}
